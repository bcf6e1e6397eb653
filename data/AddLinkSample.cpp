#include "data/AddLinkSample.h"

#include "core/COMDB.h"
#include "data/classEDS.h"
#include "platform/Vb.h"

#include <algorithm>

namespace AddLinkSample {

QStringList Sorted(QStringList entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return entries;
}

QStringList MatchingColumns(const classEDS& eds, const QString& sFromTable, const QString& sFromColumn,
                            const QString& sToTable)
{
    QStringList out;
    const clsTable* from = nullptr;
    for (const clsTable& t : eds.DBTables)
        if (!from && t.TableName == sFromTable)
            from = &t;
    const clsField* column = nullptr;
    if (from)
        for (const clsField& f : from->Fields)
            if (!column && f.FieldName == sFromColumn)
                column = &f;
    if (!column)
        return out;
    for (const clsTable& t : eds.DBTables) {
        if (t.TableName != sToTable)
            continue;
        for (const clsField& f : t.Fields)
            if (f.DataType == column->DataType)
                out << f.FieldName;
        break;
    }
    return out;
}

QString SampleSQL(const QString& sTable, const QStringList& columns)
{
    QString sql = QStringLiteral("SELECT ");
    for (int i = 0; i < columns.size(); ++i) {
        sql += QLatin1Char(' ') + COMDB::QuoteSqlName(columns[i]);
        if (i + 1 < columns.size())
            sql += QLatin1Char(',');
    }
    return sql + QStringLiteral(" FROM ") + COMDB::QuoteSqlName(sTable);
}

int LeadingField(const QList<source::Column>& fields, const QString& sTable, const QString& sColumn)
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name == sColumn)
            return i;
    const QString dotted = sTable + QLatin1Char('.') + sColumn;
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name == dotted)
            return i;
    // Else the second field; a result of one field has only the first.
    if (fields.isEmpty())
        return -1;
    return fields.size() > 1 ? 1 : 0;
}

namespace {
QString cellText(const QVariant& v, int16_t type)
{
    if (type == 11 || v.isNull() || !v.isValid())
        return {};
    return Vb::CStr(v);
}
}

Sample FromRecordset(source::Recordset& rs, int nLeading, int nMaxRows)
{
    Sample s;
    const QList<source::Column> cols = rs.Columns();
    if (nLeading < 0 || nLeading >= cols.size())
        return s;
    QList<int> order{nLeading};
    for (int i = 0; i < cols.size(); ++i)
        if (i != nLeading)
            order << i;
    for (int i : order)
        s.headers << cols[i].name;
    if (rs.RecordCount() == 0) {
        s.bWidenFirst = true;
        s.rows << QStringList(s.headers.size(), QString());
        return s;
    }
    if (cols[nLeading].type == 11)
        return s;
    int n = 0;
    for (rs.MoveFirst(); !rs.Eof() && n < nMaxRows; rs.MoveNext(), ++n) {
        QStringList row;
        for (int i : order)
            row << cellText(rs.Value(i), cols[i].type);
        s.rows << row;
    }
    return s;
}

Sample HeadersOnly(const QString& sChosen, const QStringList& entries)
{
    Sample s;
    if (entries.isEmpty())
        return s;
    s.headers << sChosen;
    for (const QString& e : entries)
        if (e != sChosen)
            s.headers << e;
    return s;
}

int HeaderClickEntry(const QStringList& entries, const QString& sTable, const QString& sHeader)
{
    if (entries.isEmpty())
        return -1;
    const int exact = entries.indexOf(sHeader);
    if (exact >= 0)
        return exact;
    for (int i = 0; i < entries.size(); ++i)
        if (sTable + QLatin1Char('.') + entries[i] == sHeader)
            return i;
    return 0;
}

}

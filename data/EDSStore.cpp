/*
 * Reads and creates the label-file tables of a description. ForEachStoredRow selects the valid
 * rows in one query and passes the record set to a callback, which can wrap it in a Row to read
 * columns by name. Row's readers write to the member only on success, so defaults set beforehand
 * survive missing, Null or unconvertible columns. A Row keeps a reference to the record set, so it
 * must not outlive it and reads whatever record is current.
 */
#include "data/EDSStore.h"

#include "core/classTrace.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace EDSStore {

QVariant BoolValue(bool b) { return QVariant::fromValue<int16_t>(b ? -1 : 0); }
QString BoolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

bool Row::Has(const char* column) const { return m_rs.FieldIndex(QString::fromLatin1(column)) >= 0; }

QVariant Row::value(const char* column) const
{
    const int i = m_rs.FieldIndex(QString::fromLatin1(column));
    return i < 0 ? QVariant() : m_rs.Fields(i).Value();
}

// Without a report name the refusal is silent; otherwise it is logged as error 13, type mismatch,
// with the column's name.
void Row::refused(const char* column, const QVariant& v) const
{
    if (m_sReportName.isEmpty() || v.isNull())
        return;
    classTrace::Current().SysError(
        m_sReportName,
        TraceErr{13, QStringLiteral("Type mismatch (") + QString::fromLatin1(column) + QLatin1Char(')'), QString()}, m_bShow);
}

bool Row::Text(const char* column, QString& member) const
{
    const QVariant v = value(column);
    if (v.isNull() || !v.isValid())
        return false;
    member = v.toString();
    return true;
}

bool Row::Bool(const char* column, bool& member) const
{
    const QVariant v = value(column);
    if (v.isNull() || !v.isValid())
        return false;
    // Text columns may hold the words BoolText writes. Other text must be a number: "0" gives
    // false, "-1" gives true, and "yes" is refused.
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
            member = true;
            return true;
        }
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            member = false;
            return true;
        }
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) {
        refused(column, v);
        return false;
    }
    member = d != 0;
    return true;
}

bool Row::Long(const char* column, int32_t& member) const
{
    const QVariant v = value(column);
    if (v.isNull() || !v.isValid())
        return false;
    bool ok = false;
    const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (!ok || d < -2147483648.0 || d > 2147483647.0) {
        refused(column, v);
        return false;
    }
    // Rounds halves to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    member = static_cast<int32_t>(std::nearbyint(d));
    return true;
}

bool Row::Short(const char* column, int16_t& member) const
{
    // A local takes the 32-bit result, so 40000 passes Long but leaves the member unchanged.
    int32_t n = member;
    if (!Long(column, n) || n < -32768 || n > 32767)
        return false;
    member = static_cast<int16_t>(n);
    return true;
}

void CreateTable(jet::Database& db, const QString& sName, std::initializer_list<Column> columns)
{
    QList<jet::FieldDef> fields;
    for (const Column& c : columns) {
        jet::FieldDef f;
        f.name = QString::fromLatin1(c.name);
        // No length cap: a long connect text or path must not lose the description.
        f.type = c.type == jet::DataType::Text ? jet::DataType::Memo : c.type;
        f.allowZeroLength = true;
        fields << f;
    }
    db.CreateTable(sName, fields);
}

void DropTable(jet::Database& db, const QString& sName)
{
    if (db.TableExists(sName))
        db.DropTable(sName);
}

void ForEachStoredRow(jet::Database& db, const QString& sTable, int32_t nCount,
                      const std::optional<QString>& sTableName, const std::function<void(const jet::Recordset&)>& onRow)
{
    if (nCount <= 0 || !db.TableExists(sTable))
        return;
    // A text or real "Index" counts where it equals a whole number, as it did when each index
    // was asked for by value.
    const QString table = jet::QuoteName(sTable);
    // An "Index" of 2.5 casts to 2, differs from it and is left out.
    QString where = QStringLiteral("\"Index\" = CAST(\"Index\" AS INTEGER) AND CAST(\"Index\" AS INTEGER) BETWEEN 1 AND ?");
    QVariantList params{nCount};
    if (sTableName) {
        where += QStringLiteral(" AND \"TableName\" = ? COLLATE BINARY");
        // Appended after nCount because the placeholders are filled in order.
        params << *sTableName;
    }
    // MAX(rowid) picks one row per index: with nCount 3, indexes 1, 2, 2 and 5 yield row 1 and the
    // later row 2. Both texts go into one arg call, which substitutes in a single pass, so a "%2"
    // inside a table name is not expanded.
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE rowid IN (SELECT MAX(rowid) FROM %1 WHERE %2 "
                                       "GROUP BY CAST(\"Index\" AS INTEGER)) ORDER BY CAST(\"Index\" AS INTEGER)")
                            .arg(table, where);
    jet::Recordset rs = db.OpenRecordset(sql, jet::RecordsetType::Snapshot, 0, params);
    for (; !rs.Eof(); rs.MoveNext())
        onRow(rs);
}

}

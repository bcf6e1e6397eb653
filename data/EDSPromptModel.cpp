/*
 * Turns the records of a query into the entries of a value prompt, and the text the user leaves
 * there back into a filter value. Values builds pairs of shown text and answer. Answer looks the
 * edit text up in such pairs, so it needs the list that was shown.
 */
#include "data/EDSPromptModel.h"

#include "data/classEDS.h"
#include "data/criteria/classFilterNew.h"
#include "model/AtomColRecords.h"
#include "model/classAtomCol.h"
#include "platform/Vb.h"
#include "platform/source/SourceDb.h"

#include <QSet>

namespace EDSPromptModel {

namespace {
constexpr int kDate = 8;
}

QString AddQuotes(const QString& s) { return QLatin1Char('\'') + s + QLatin1Char('\''); }
QString AddPoundSigns(const QString& s) { return QLatin1Char('#') + s + QLatin1Char('#'); }

int GetFieldDataType(const classEDS& eds, const QString& sTableName, const QString& sFieldName)
{
    return eds.GetTableFieldType(sTableName, sFieldName);
}

QList<Entry> Values(classEDS& eds, const QString& sTableName, const QString& sFieldName, const QString& sSelectSQL)
{
    QList<Entry> out;
    std::shared_ptr<source::Recordset> rs = eds.Get_RS_BySQL(sSelectSQL);
    if (!rs)
        return out;
    const bool isDate = GetFieldDataType(eds, sTableName, sFieldName) == kDate;
    const bool odbc = eds.Get_nDBType() == classEDS::kODBC;
    int col = rs->FieldIndex(sFieldName);
    // A lone column is taken even when its name differs from sFieldName, as an aliased one would.
    // With two or more columns and no match the list stays empty.
    if (col < 0 && rs->FieldCount() == 1)
        col = 0;
    if (col < 0) {
        eds.ReSetCurrentRecord2Nothing();
        return out;
    }
    QSet<QString> days;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const QVariant& v = rs->Value(col);
        if (v.isNull() || !v.isValid())
            continue;
        if (isDate) {
            const QDateTime dt = Vb::CDate(v);
            const QString shown = Vb::Format(QVariant(dt), QStringLiteral("Short Date"));
            // Records at 08:00 and 17:30 of one day format to the same short date, so the second
            // is skipped.
            if (days.contains(shown.trimmed()))
                continue;
            days.insert(shown.trimmed());
            const QString iso = dt.date().toString(Qt::ISODate);
            out.append({odbc ? AddQuotes(shown) : AddPoundSigns(shown), odbc ? AddQuotes(iso) : AddPoundSigns(iso)});
            continue;
        }
        const QString text = AtomColRecords::RecordCellText(v, rs->ColumnAt(col).type);
        out.append({text, text});
    }
    eds.ReSetCurrentRecord2Nothing();
    return out;
}

QString Answer(const QString& sEditText, const QList<Entry>& entries)
{
    const QString t = sEditText.trimmed();
    if (t.isEmpty())
        return classFilterNew::IgnoreMarker();
    // The first match wins. Text that matches no entry goes back as typed, with no quotes or "#"
    // signs added.
    for (const Entry& e : entries)
        if (e.text.trimmed() == t)
            return e.value.trimmed();
    return t;
}

}

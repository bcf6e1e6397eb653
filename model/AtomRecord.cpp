/*
 * Moves an object row between AtomRecord's members and a jet record set by column name, and
 * supplies the matching table layout and row factory through Format(). Loading goes through
 * ReadNumber and ReadText, which leave a member untouched when its column is absent or Null, so a
 * table with fewer columns still loads. The column names are spelled out separately for saving,
 * loading and table creation, and have to agree in all three.
 */
#include "model/AtomRecord.h"

#include "platform/VbError.h"
#include "platform/jet/Database.h"

#include <limits>
#include <type_traits>

namespace {

// A missing column gives an invalid QVariant, whose isNull() is true, so callers treat it exactly
// like a stored Null.
QVariant ColumnValue(const jet::Recordset& rs, const char* name)
{
    const int index = rs.FieldIndex(QString::fromLatin1(name));
    if (index < 0)
        return {};
    return rs.Fields(index).Value();
}

// A value that does not convert to a number raises VbError 13. Integer targets are range-checked
// as well: 40000 for the int16_t nAtomType raises error 6 instead of wrapping.
template <typename T>
void ReadNumber(const jet::Recordset& rs, const char* name, T& target)
{
    const QVariant v = ColumnValue(rs, name);
    if (v.isNull())
        return;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw VbError(13, QStringLiteral("Type mismatch (column %1)").arg(QString::fromLatin1(name)));
    if constexpr (std::is_integral_v<T>) {
        // The d != d test catches NaN, which passes both range comparisons and would make the cast
        // undefined.
        if (d < double(std::numeric_limits<T>::min()) || d > double(std::numeric_limits<T>::max()) || d != d)
            throw VbError(6, QStringLiteral("Overflow (column %1)").arg(QString::fromLatin1(name)));
        // The cast drops the fraction, so 2.9 is read as 2.
        target = static_cast<T>(d);
    } else {
        target = static_cast<T>(d);
    }
}

void ReadText(const jet::Recordset& rs, const char* name, QString& target)
{
    const QVariant v = ColumnValue(rs, name);
    if (!v.isNull())
        target = v.toString();
}

}

void AtomRecord::DBT_SaveData(jet::Recordset& rs) const
{
    rs.Fields(QStringLiteral("AtomID")).SetValue(nAtomID);
    rs.Fields(QStringLiteral("nAtomType")).SetValue(nAtomType);
    rs.Fields(QStringLiteral("AtomName")).SetValue(sName);
    rs.Fields(QStringLiteral("X1")).SetValue(dX1);
    rs.Fields(QStringLiteral("Y1")).SetValue(dY1);
    rs.Fields(QStringLiteral("X2")).SetValue(dX2);
    rs.Fields(QStringLiteral("Y2")).SetValue(dY2);
    rs.Fields(QStringLiteral("Props")).SetValue(sProps);
}

// Members are filled one after another, so an error in a later column leaves the earlier ones
// already replaced.
void AtomRecord::DBT_OpenData(const jet::Recordset& rs)
{
    ReadNumber(rs, "AtomID", nAtomID);
    ReadNumber(rs, "nAtomType", nAtomType);
    ReadText(rs, "AtomName", sName);
    ReadNumber(rs, "X1", dX1);
    ReadNumber(rs, "Y1", dY1);
    ReadNumber(rs, "X2", dX2);
    ReadNumber(rs, "Y2", dY2);
    ReadText(rs, "Props", sProps);
}

AtomRowFormat AtomRecord::Format()
{
    AtomRowFormat f;
    f.tableName = [](int16_t mode) {
        return mode == kAtomTblTemplate ? QStringLiteral("AtomTmplate") : QStringLiteral("AtomBucket");
    };
    // The lambda holds its own copy of the tableName function, because f is a local that no longer
    // exists when the table is created.
    f.createTable = [name = f.tableName](jet::Database& db, int16_t mode) {
        using jet::DataType;
        QList<jet::FieldDef> fields;
        fields.append({QStringLiteral("AtomID"), DataType::Long});
        fields.append({QStringLiteral("nAtomType"), DataType::Integer});
        jet::FieldDef nameField{QStringLiteral("AtomName"), DataType::Text, 64};
        nameField.allowZeroLength = true;
        fields.append(nameField);
        fields.append({QStringLiteral("X1"), DataType::Double});
        fields.append({QStringLiteral("Y1"), DataType::Double});
        fields.append({QStringLiteral("X2"), DataType::Double});
        fields.append({QStringLiteral("Y2"), DataType::Double});
        jet::FieldDef props{QStringLiteral("Props"), DataType::Memo};
        props.allowZeroLength = true;
        fields.append(props);
        db.CreateTable(name(mode), fields);
    };
    f.newRow = [] { return std::make_shared<AtomRecord>(); };
    return f;
}

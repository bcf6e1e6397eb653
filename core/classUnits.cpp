/*
 * Holds the chosen unit of length, converts between it and inches, and stores it in a one-row
 * database table. Setting the unit or taking the default marks the object dirty; a valid load or a
 * finished save clears the mark. Any code other than millimetres and centimetres is treated as
 * inches in texts and conversions. OpenData and SaveData report a VbError through classTrace and
 * return its number, or 0 when none occurred.
 */
#include "core/classUnits.h"

#include "core/WindowServices.h"
#include "core/mod_Localization.h"
#include "core/classTrace.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "text/PtText.h"

// Returns the former unit, so a caller can switch for a while and set it back. The new value is
// stored before the windows are told, so they already read it when they refresh.
int16_t classUnits::SetUnits(int16_t nUnits, bool bNotify)
{
    const int16_t old = m_nUnits;
    m_nUnits = nUnits;
    m_bDirty = true;
    if (bNotify)
        WindowServices::RefreshUnits();
    return old;
}

void classUnits::InitDefaultUnitsForCurrentLanguage()
{
    // The language's default uses its own codes: 2 for millimetres, 3 for centimetres, anything
    // else for inches.
    switch (g_nDefaultUnits) {
    case 2:
        m_nUnits = kMillimetres;
        break;
    case 3:
        m_nUnits = kCentimetres;
        break;
    default:
        m_nUnits = kInches;
        break;
    }
    m_bDirty = true;
}

QString classUnits::UnitsText(int16_t nUnits)
{
    switch (nUnits) {
    case kMillimetres:
        return PtText("ID_UNIT_MM_WORD");
    case kCentimetres:
        return PtText("ID_UNIT_CM_WORD");
    default:
        return PtText("ID_UNIT_INCHES_WORD");
    }
}

QString classUnits::GetUnitsText() const { return UnitsText(m_nUnits); }

QString classUnits::GetSummary() const { return QStringLiteral("Units: ") + GetUnitsText() + QStringLiteral("\r\n"); }

// With millimetres set, 2 inches give 50.8. The product is worked out in double and only then
// narrowed to float, so converting there and back may differ in the last digits.
float classUnits::fConvertUnits(float fInches) const
{
    switch (m_nUnits) {
    case kMillimetres:
        return static_cast<float>(fInches * 25.4);
    case kCentimetres:
        return static_cast<float>(fInches * 2.54);
    default:
        return fInches;
    }
}

float classUnits::fConvert2Inches(float fValue) const
{
    switch (m_nUnits) {
    case kMillimetres:
        return static_cast<float>(fValue / 25.4);
    case kCentimetres:
        return static_cast<float>(fValue / 2.54);
    default:
        return fValue;
    }
}

namespace {
const QString kTable = QStringLiteral("Units");
const QString kColumn = QStringLiteral("nUnits");
}

int16_t classUnits::OpenData(jet::Database& db)
{
    try {
        // A database without the table is no error: the present unit stays, and the dirty mark
        // shows it has yet to be stored.
        if (!db.TableExists(kTable)) {
            m_bDirty = true;
            return 0;
        }
        jet::Recordset rs = db.OpenRecordset(kTable, jet::RecordsetType::Snapshot);
        if (rs.Eof() || rs.FieldIndex(kColumn) < 0) {
            m_bDirty = true;
            return 0;
        }
        const QVariant v = rs.Fields(kColumn).Value();
        bool ok = false;
        const int n = v.toInt(&ok);
        // Only the three known codes are taken over. Text that is no number, or another code,
        // leaves the unit as it was and the object dirty.
        if (ok && (n == kInches || n == kMillimetres || n == kCentimetres)) {
            m_nUnits = static_cast<int16_t>(n);
            m_bDirty = false;
        } else {
            m_bDirty = true;
        }
        return 0;
    } catch (const VbError& e) {
        // SysError picks up the exception in flight, so it has to be called inside this catch
        // block.
        classTrace::Current().SysError(QStringLiteral("classUnits::OpenData()"));
        return static_cast<int16_t>(e.Number());
    }
}

int16_t classUnits::SaveData(jet::Database& db)
{
    try {
        if (!db.TableExists(kTable)) {
            jet::FieldDef f;
            f.name = kColumn;
            f.type = jet::DataType::Integer;
            db.CreateTable(kTable, {f});
        } else {
            bool has = false;
            // The column name is compared ignoring case, so a column spelt "NUNITS" is not added a
            // second time.
            for (const jet::FieldDef& f : db.GetTableDef(kTable).fields)
                has = has || f.name.compare(kColumn, Qt::CaseInsensitive) == 0;
            if (!has) {
                jet::FieldDef f;
                f.name = kColumn;
                f.type = jet::DataType::Integer;
                db.AddField(kTable, f);
            }
        }
        // All rows are removed before one is added, so the first row, which OpenData reads, is the
        // current unit.
        db.Execute(QStringLiteral("DELETE FROM \"Units\""));
        jet::Recordset rs = db.OpenRecordset(kTable, jet::RecordsetType::Table);
        rs.AddNew();
        rs.Fields(kColumn).SetValue(static_cast<int>(m_nUnits));
        rs.Update();
        // Cleared only after the row is written; an error before this point leaves the dirty mark
        // as it was.
        m_bDirty = false;
        return 0;
    } catch (const VbError& e) {
        classTrace::Current().SysError(QStringLiteral("classUnits::SaveData()"));
        return static_cast<int16_t>(e.Number());
    }
}

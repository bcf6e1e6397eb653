// The ZPL II driver's settings: per printer in the property bag (class 1),
// per label in the label file's table classZPL, and their display text.
#include "printers/zpl/classZPL.h"

#include "core/AppInfo.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "print/classPrinterMDI.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/PrinterObjects.h"
#include "printers/ThermalWindowService.h"
#include "printers/classNWPPBagList.h"
#include "text/classPtResource.h"

#include <limits>

namespace {
const QString kPre = QStringLiteral("classZPL::");
const QString kTable = QStringLiteral("classZPL");

// The bag's vertical resolution (the other settings: ThermalPrinterSettings).
constexpr int16_t kResV = 2;

// A length as the user reads it: short form, the user's decimal separator.
QString lengthText(float v)
{
    // The leading zero is added while the separator is still a point, so the replacement has to
    // come last. With a decimal comma ".5" becomes "0,5" and "-.5" becomes "-0,5".
    QString s = Vb::CStr(v);
    if (s.startsWith(QLatin1Char('.')))
        s.prepend(QLatin1Char('0'));
    else if (s.startsWith(QStringLiteral("-.")))
        s.insert(1, QLatin1Char('0'));
    return s.replace(QLatin1Char('.'), Vb::CurrentLocale().decimalSep);
}

float toUnits(float inches)
{
    // Without a current document the inches are returned unchanged. unitsText() asks the same
    // object, so a value and its unit name switch together.
    const classUnits* u = CurrentDocument::Units();
    return u ? u->fConvertUnits(inches) : inches;
}

QString unitsText()
{
    const classUnits* u = CurrentDocument::Units();
    return u ? u->GetUnitsText() : classUnits::UnitsText(5);
}
}

classNWPPBagList* classZPL::bag() const
{
    if (classNWPPBagList* b = ProgramObjects::PBagList())
        return b;
    // Throws instead of returning null, so callers can use the pointer without a test.
    throw VbError(91, QStringLiteral("Object variable or With block variable not set"), kPre + QStringLiteral("bag"));
}


int32_t classZPL::lPrinterResV() const { return getLong(kResV, 203); }
void classZPL::SetPrinterResV(int32_t v) { putLong(kResV, v); }

// Orientation 2 swaps the sides: stock 4 wide and 6 high gives a page 6 wide and 4 high.
float classZPL::fPageWidth() const { return m_nOrient == 2 ? fStockHeight() : fStockWidth(); }
float classZPL::fPageHeight() const { return m_nOrient == 2 ? fStockWidth() : fStockHeight(); }

QString classZPL::sPWidthTitle() { return g_objPtResource.ID_EXTRA_String75(); }
QString classZPL::sPHeightTitle() { return g_objPtResource.ID_EXTRA_String76(); }

// --- per-label settings --------------------------------------------------------

void classZPL::DefaultSettings()
{
    // Assigns the fields directly and not through the setters, so m_bDirty keeps its value.
    m_sUSS = DefaultUSS();
    m_nNWP_Opt = 2;
    m_nOrient = 1;
}

void classZPL::SetUSS(const QString& s)
{
    // Cut before the comparison, so a longer text that differs only beyond kMaxUSS does not mark
    // the settings as changed. The limit is also the column size in NLO_SaveData().
    const QString v = s.left(kMaxUSS);
    if (v != m_sUSS) {
        m_sUSS = v;
        m_bDirty = true;
    }
}

void classZPL::SetNWP_Opt(int16_t n)
{
    if (n != m_nNWP_Opt) {
        m_nNWP_Opt = n;
        m_bDirty = true;
    }
}

void classZPL::SetOrient(int16_t n)
{
    if (n != m_nOrient) {
        m_nOrient = n;
        m_bDirty = true;
    }
}

void classZPL::NLO_NewData()
{
    trace(kPre + QStringLiteral("NLO_NewData()"));
    DefaultSettings();
}

void classZPL::NLO_OpenData(jet::Database& db)
{
    trace(kPre + QStringLiteral("OpenData()"));
    // Without a table the fields keep their values and count as unchanged. A table without a row
    // also leaves them alone but marks them as changed.
    if (!db.TableExists(kTable)) {
        m_bDirty = false;
        return;
    }
    jet::Recordset rs = db.OpenRecordset(kTable, jet::RecordsetType::Snapshot);
    if (rs.Eof()) {
        rs.Close();
        m_bDirty = true;
        return;
    }
    // Each column is read on its own, so one that is missing or null does not stop the others.
    // Only VbError is caught; other exceptions leave the function.
    auto read = [&](const char* column, auto apply) {
        try {
            const QVariant v = rs.Fields(QString::fromLatin1(column)).Value();
            if (!v.isNull())
                apply(v);
        } catch (const VbError&) {
            // a missing column keeps the field's value
        }
    };
    read("sUSS", [&](const QVariant& v) { m_sUSS = v.toString().left(kMaxUSS); });
    read("nNWP_Opt", [&](const QVariant& v) { m_nNWP_Opt = int16_t(v.toInt()); });
    read("nNWP_Orient", [&](const QVariant& v) { m_nOrient = int16_t(v.toInt()); });
    rs.Close();
    m_bDirty = false;
}

void classZPL::NLO_SaveData(jet::Database& db)
{
    trace(kPre + QStringLiteral("SaveData()"));
    // The table is dropped and built anew, so it ends up with exactly these three columns and one
    // row, whatever layout was there before. The column names must match those in NLO_OpenData().
    if (db.TableExists(kTable))
        db.DropTable(kTable);
    trace(kPre + QStringLiteral("NLO_CreateTbl()"));
    jet::FieldDef uss;
    uss.name = QStringLiteral("sUSS");
    uss.type = jet::DataType::Text;
    uss.size = kMaxUSS;
    // Jet refuses an empty string in a text column unless this is set, and m_sUSS may be empty.
    uss.allowZeroLength = true;
    jet::FieldDef opt;
    opt.name = QStringLiteral("nNWP_Opt");
    opt.type = jet::DataType::Integer;
    jet::FieldDef orient;
    orient.name = QStringLiteral("nNWP_Orient");
    orient.type = jet::DataType::Integer;
    db.CreateTable(kTable, {uss, opt, orient});
    jet::Recordset rs = db.OpenRecordset(kTable, jet::RecordsetType::Dynaset);
    rs.AddNew();
    rs.Fields(QStringLiteral("sUSS")).SetValue(m_sUSS);
    rs.Fields(QStringLiteral("nNWP_Opt")).SetValue(int(m_nNWP_Opt));
    rs.Fields(QStringLiteral("nNWP_Orient")).SetValue(int(m_nOrient));
    rs.Update();
    rs.Close();
    // Reached only when every step has succeeded; after an exception the settings still count as
    // changed.
    m_bDirty = false;
}

void classZPL::NLO_EquateMeTo(const IThermalDriver& other)
{
    trace(kPre + QStringLiteral("EquateMeTo()"));
    // A driver of another type is ignored and leaves this object untouched.
    const auto* src = dynamic_cast<const classZPL*>(&other);
    if (!src)
        return;
    m_sUSS = src->m_sUSS;
    m_nNWP_Opt = src->m_nNWP_Opt;
    m_nOrient = src->m_nOrient;
    // The flag is copied too, so this object counts as changed exactly when the source does.
    m_bDirty = src->m_bDirty;
}

// --- screens and texts ---------------------------------------------------------

void classZPL::ShowSetupScreen()
{
    if (IThermalWindows* w = ThermalWindows::Current())
        w->ShowZplSettings(*this);
    // Runs even when there is no window service and no screen was shown.
    saveBag();
}

void classZPL::ShowAbout() const
{
    DialogService::Current().MsgBox(NWP_BAS::GetPLangName(kClassID) + g_objPtResource.ID_EXTRA_String183(),
                                    Vb::vbOKOnly, AppInfo::ProgramTitle());
}

QString classZPL::sNWP_DispSettings() const
{
    const QString crlf = QStringLiteral("\r\n");
    QString s = g_objPtResource.ID_EXTRA_String21() + NWP_BAS::GetPLangName(kClassID) + crlf;
    s += g_objPtResource.ID_EXTRA_String22() + Globals1::fnbTextModeStr(m_nNWP_Opt) + crlf + crlf;
    const QString unit = unitsText();
    // Shows the stock size, not fPageWidth(), so these two lines do not swap with the orientation,
    // which has its own line below.
    s += sPWidthTitle() + QStringLiteral(" =  ") + lengthText(toUnits(fStockWidth())) + QStringLiteral(" (") + unit +
         QStringLiteral(")") + crlf;
    s += sPHeightTitle() + QStringLiteral(" =  ") + lengthText(toUnits(fStockHeight())) + QStringLiteral(" (") + unit +
         QStringLiteral(")") + crlf;
    s += g_objPtResource.ID_EXTRA_String178() +
         (m_nOrient == 2 ? g_objPtResource.ID_EXTRA_String16() : g_objPtResource.ID_EXTRA_String17()) + crlf + crlf;
    s += g_objPtResource.ID_EXTRA_String74() + QStringLiteral(" (dpi) =  ") + QString::number(lPrinterResH());
    return s;
}

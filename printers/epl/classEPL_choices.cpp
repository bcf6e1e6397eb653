// EPL setting choices, titles and validation; the native-job pre-check and
// the printer's error texts; the recommended memory partitions.
#include "printers/epl/classEPL.h"

#include "core/AppInfo.h"
#include "core/AtomSymbology.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/ThermalChoices.h"
#include "text/classPtResource.h"

namespace {
const QString kPre = QStringLiteral("classEPL::");
const QString kCrLf = QStringLiteral("\r\n");

void msg(const QString& text) { DialogService::Current().MsgBox(text, Vb::vbOKOnly, AppInfo::ProgramTitle()); }

using ThermalChoices::Fill;
}

// ---- texts of the values --------------------------------------------------------------

QString classEPL::fn_sOORRText(int16_t n) { return ThermalChoices::OORR(n); }
// The value texts come from ThermalChoices, with the speeds as the exception. Top-of-form backup
// and error reporting share the OnOff texts, so a change there shows in both lists.
QString classEPL::fn_sPrntDirText(int16_t n) { return ThermalChoices::PrntDir(n); }
QString classEPL::fn_sTOFBackupText(int16_t n) { return ThermalChoices::OnOff(n); }
QString classEPL::fn_sErrRepText(int16_t n) { return ThermalChoices::OnOff(n); }
QString classEPL::fn_sSetFormLenTypeText(int16_t n) { return ThermalChoices::SetFormLenType(n); }
QString classEPL::fn_sClearImageEachLabelText(int16_t n) { return ThermalChoices::ClearImageEachLabel(n); }
QString classEPL::fn_sDencityText(int16_t n) { return ThermalChoices::Dencity(n); }

QString classEPL::fn_sSpeeedText(int16_t n)
{
    // Indexed directly by the setting's value, so 3 gives "3.0 ips". The bound below and the
    // values in Fill_nSpeeed_cbo must stay in step with this table.
    static const char* const speeds[] = {"1.0 ips", "1.5 ips", "2.0 ips", "3.0 ips", "4.0 ips", "5.0 ips", "6.0 ips"};
    if (n >= 0 && n <= 6)
        return QString::fromLatin1(speeds[n]);
    return QString::number(n) + QStringLiteral(" ???");
}

QString classEPL::fn_sApplyUSSText(int16_t n) { return ThermalChoices::ApplyUSS(n); }

// ---- the lists -----------------------------------------------------------------------

int classEPL::Fill_nOORR_cbo(ChoiceList& l) const { return Fill(l, {1, 2}, fn_sOORRText, m_nOORR); }
// The returned index is not the value. These lists start at 1, so a current value of 2 is at index
// 1; only in the lists that start at 0 do the two coincide.
int classEPL::Fill_nPrntDir_cbo(ChoiceList& l) const { return Fill(l, {1, 2, 3}, fn_sPrntDirText, m_nPrntDir); }
int classEPL::Fill_nTOFBackup_cbo(ChoiceList& l) const { return Fill(l, {1, 2, 3}, fn_sTOFBackupText, m_nTOFBackup); }
int classEPL::Fill_nErrRep_cbo(ChoiceList& l) const { return Fill(l, {1, 2, 3}, fn_sErrRepText, m_nErrRep); }
int classEPL::Fill_nSetFormLenType_cbo(ChoiceList& l) const
{
    return Fill(l, {1, 2}, fn_sSetFormLenTypeText, nSetFormLenType());
}
int classEPL::Fill_nDencity_cbo(ChoiceList& l) const
{
    return Fill(l, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, fn_sDencityText, m_nDencity);
}
int classEPL::Fill_nSpeeed_cbo(ChoiceList& l) const { return Fill(l, {0, 1, 2, 3, 4, 5, 6}, fn_sSpeeedText, m_nSpeeed); }
int classEPL::Fill_nClearImageEachLabel_cbo(ChoiceList& l) const
{
    return Fill(l, {1, 2}, fn_sClearImageEachLabelText, nClearImageEachLabel());
}
int classEPL::Fill_nApplyUSS_cbo(ChoiceList& l) const
{
    return Fill(l, {0, 1, 2, 3, 4, 5, 6, 7, 8}, fn_sApplyUSSText, m_nApplyUSS);
}

// ---- titles and validators -------------------------------------------------------------

QString classEPL::sPWidthTitle() { return g_objPtResource.ID_EXTRA_String75(); }
QString classEPL::sPHeightTitle() { return g_objPtResource.ID_EXTRA_String76(); }

QString classEPL::fn_sSetFormLenP2Hdr(int16_t nVal) { return ThermalChoices::SetFormLenP2Hdr(nVal); }

bool classEPL::bVal_lPrinterResH(const QString& sVal) const
{
    return ThermalChoices::WholeIn(sVal, 1, 1200, g_objPtResource.ID_EXTRA_String94());
}

bool classEPL::bVal_lPrinterResV(const QString& sVal) const
{
    return ThermalChoices::WholeIn(sVal, 1, 1200, g_objPtResource.ID_EXTRA_String92());
}

bool classEPL::bVal_lMaxCopies(const QString& sVal) const
{
    return ThermalChoices::WholeIn(sVal, 1, 9999, g_objPtResource.ID_EXTRA_String95());
}

// The value is narrowed to float before the test, so 200.000001 becomes 200 and passes, while a
// positive number too small for a float becomes 0 and is refused. NaN fails both comparisons.
bool classEPL::ValidStockInches(double fInches)
{
    const float f = float(fInches);
    return f > 0.0f && f <= 200.0f;
}

bool classEPL::bVal_fStockWidth(const QString& sVal) const
{
    // Text that Val turns into 0 is refused, because the range excludes zero.
    if (ValidStockInches(Vb::Val(sVal)))
        return true;
    msg(sPWidthTitle() + g_objPtResource.ID_EXTRA_String184() + QStringLiteral(" 200 "));
    return false;
}

bool classEPL::bVal_fStockHeight(const QString& sVal) const
{
    if (ValidStockInches(Vb::Val(sVal)))
        return true;
    msg(sPHeightTitle() + g_objPtResource.ID_EXTRA_String184() + QStringLiteral(" 200"));
    return false;
}

// nSFL_Type changes only the name used in the message; the range is the same for either type.
bool classEPL::bVal_lSetFormLenP2(const QString& sVal, int16_t nSFL_Type) const
{
    return ThermalChoices::WholeIn(sVal, 1, 9999,
                                   QStringLiteral("The ") + fn_sSetFormLenP2Hdr(nSFL_Type) +
                                       g_objPtResource.ID_EXTRA_String185() + QStringLiteral(" [1, 9999]"));
}

// Unlike the second parameter, this one is an offset and may be zero or negative.
bool classEPL::bVal_lSetFormLenP3(const QString& sVal) const
{
    return ThermalChoices::WholeIn(sVal, -9999, 9999, ThermalChoices::OffsetLengthMessage());
}

void classEPL::ShowAbout() const
{
    msg(g_objPtResource.ID_EXTRA_String91() + NWP_BAS::GetPLangName(kClassID) + QStringLiteral("\r\n\r\n") +
        g_objPtResource.ID_EXTRA_String93());
}

// ---- pre-check ---------------------------------------------------------------------------

int16_t classEPL::NativeJobPreValidate(classAtomCol& bucket, int32_t nLabelsSoFar)
{
    const classPtResource& r = g_objPtResource;
    // Starts with a line break and is therefore never empty; the flags, not this text, tell
    // whether anything was found.
    QString problems = kCrLf;
    bool abort = false, warning = false;
    // Adds one line for a single property: symbology, object name, property title, then the value
    // given by the caller.
    auto propLine = [&](const classAtom& a, int16_t nProp, const QString& value) {
        problems += kCrLf + QStringLiteral("\t") + r.ID_EXTRA_String124() + Globals1::fnbBcSymStr(a.GetBcSym()) +
                    r.ID_EXTRA_String125() + a.GetName() + r.ID_EXTRA_String126() + a.PropTitle(nProp) +
                    r.ID_EXTRA_String127() + value;
    };
    // Objects that will not print cannot hold up the job, so they are passed over along with null
    // entries.
    for (classAtom* a : bucket.AtomList()) {
        if (!a || !a->IsToBePrinted())
            continue;
        if (a->GetType() == 4) {
            problems += kCrLf + QStringLiteral("\t\t") + r.ID_EXTRA_String125() + a->GetName() + QStringLiteral(" - ") +
                        r.ID_EXTRA_String131();
            warning = true;
        } else if (a->GetType() == 6) {
            switch (a->GetBcSym()) {
            // These two symbologies stop the job whatever their settings, so no property is named
            // in the line.
            case AtomSym::kMsi:
            case AtomSym::kDataMatrix:
                problems += kCrLf + QStringLiteral("\t") + r.ID_EXTRA_String124() + Globals1::fnbBcSymStr(a->GetBcSym()) +
                            r.ID_EXTRA_String125() + a->GetName() + QStringLiteral(" - ") + r.ID_EXTRA_String129();
                abort = true;
                break;
            case AtomSym::kPdf417:
            case AtomSym::kMicroPdf:
                // Truncation is checked for both symbologies, rotation for PDF417 only. The tests
                // are independent, so a truncated and turned PDF417 adds two lines.
                if (a->Get2DTruncate()) {
                    propLine(*a, 40, r.ID_EXTRA_String130());
                    warning = true;
                }
                if (a->GetBcSym() == AtomSym::kPdf417 && a->GetRotation() != 0) {
                    propLine(*a, 5, r.ID_EXTRA_String128());
                    warning = true;
                }
                break;
            case AtomSym::kMaxiCode:
                // Modes other than 2 and 3 abort, while rotation only warns. A turned symbol in
                // mode 4 adds two lines and sets both flags.
                if (a->GetBcMaxiMode() != 2 && a->GetBcMaxiMode() != 3) {
                    propLine(*a, 41, QStringLiteral("2 , 3"));
                    abort = true;
                }
                if (a->GetRotation() != 0) {
                    propLine(*a, 5, r.ID_EXTRA_String128());
                    warning = true;
                }
                break;
            default: break;
            }
        }
    }
    // The third argument is true for either kind of finding, so an abort also counts as something
    // to report.
    return ThermalGraphics::PreCheckReport(problems, abort, abort || warning, nLabelsSoFar, sPreenterName(), kPre);
}

QString classEPL::fn_sErrDesc() { return ThermalGraphics::ErrorDescriptions(NWP_BAS::GetPLangName(kClassID)); }

void classEPL::ShowErrDesc() const { msg(fn_sErrDesc()); }

// ---- recommended memory ------------------------------------------------------------------

int16_t classEPL::nAutoMemImage(int16_t nMmTotal) const
{
    if (nMmTotal < 1)
        return 0;
    // Exactly 2 inches still takes the smaller factor. Stock 4 wide and 6 high gives 6 * 22 = 132;
    // 2 wide and 6 high gives 72.
    const double factor = fStockWidth() > 2.0f ? 22.0 : 12.0;
    // Halves go to the even number: a height of 6.25 on wide stock is 137.5 and gives 138, while
    // 6.75 is 148.5 and gives 148.
    const double v = Vb::RoundHalfEven(double(fStockHeight()) * factor);
    // The floor of 22 serves short labels: 1 inch high on narrow stock would otherwise get 12.
    return int16_t(std::max(v, 22.0));
}

// A fixed share, whatever the total.
int16_t classEPL::nAutoMemForms(int16_t) { return 4; }

int16_t classEPL::nAutoMemGraphics(int16_t nMmTotal) const
{
    if (nMmTotal < 1)
        return 0;
    // What is left after the image buffer, the forms and a further 4. A total of 512 with 4 by 6
    // stock leaves 512 - 132 - 4 - 4 = 372; a total of 128 comes to -12 and is raised to 0.
    const int32_t g = int32_t(nMmTotal) - nAutoMemImage(nMmTotal) - nAutoMemForms(nMmTotal) - 4;
    return int16_t(std::max<int32_t>(g, 0));
}

QString classEPL::sAutoMemGraphics(int16_t nMnTotal) const
{
    const int32_t g = nAutoMemGraphics(nMnTotal);
    if (g <= 0)
        return QStringLiteral("0");
    if (g <= 10)
        return QString::number(g);
    // Above 10 the text is a range from about nine tenths up to the full amount: 372 gives
    // "335...372". Half-even rounding applies here too, so 25 takes off 2 and gives "23...25",
    // while 35 takes off 4 and gives "31...35".
    const int32_t tenth = int32_t(Vb::RoundHalfEven(double(g) / 10.0));
    return QString::number(g - tenth) + QStringLiteral("...") + QString::number(g);
}

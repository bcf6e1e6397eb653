// KRX setting option lists, the validators of the settings dialog and the
// printer's error texts.
#include "printers/krx/classKRX.h"

#include "core/AppInfo.h"
#include "core/ProgramObjects.h"
#include "core/classUnits.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/ThermalChoices.h"
#include "text/classPtResource.h"

namespace {
using ThermalChoices::Fill;

// Shows a text with a single OK button under the program's title. The validators in this file that
// check their own range call it just before they return false.
void msg(const QString& text) { DialogService::Current().MsgBox(text, Vb::vbOKOnly, AppInfo::ProgramTitle()); }

// A typed length as a Single (the leading number).
float single(const QString& s) { return float(Vb::Val(s)); }

QString sb(float f) { return ThermalChoices::StrSng(f); }
}

// ---- lists ------------------------------------------------------------------------------

QString classKRX::fn_sSpeeed(int16_t n)
{
    static const char* const speeds[] = {"2.0 ips", "3.0 ips", "4.0 ips", "5.0 ips", "6.0 ips"};
    if (n >= 0 && n <= 4)
        return QString::fromLatin1(speeds[n]);
    return QString::number(n) + QStringLiteral(" ???");
}

QString classKRX::fn_sSetFormLenP2Hdr(int16_t n) { return ThermalChoices::SetFormLenP2Hdr(n); }

// Fill() takes the values in list order, the function that names a value, and the current value.
// Here the values start at 1, so the returned index is one less than the setting: a setting of 2
// selects index 1.
int classKRX::Fill_nOORR_cbo(ChoiceList& l) const { return Fill(l, {1, 2}, ThermalChoices::OORR, m_nOORR); }
int classKRX::Fill_nPrntDir_cbo(ChoiceList& l) const { return Fill(l, {1, 2}, ThermalChoices::PrntDir, m_nPrntDir); }
int classKRX::Fill_nTOFBackup_cbo(ChoiceList& l) const
{
    return Fill(l, {1, 2, 3}, ThermalChoices::OnOff, m_nTOFBackup);
}
int classKRX::Fill_nErrRep_cbo(ChoiceList& l) const { return Fill(l, {1, 2, 3}, ThermalChoices::OnOff, m_nErrRep); }
int classKRX::Fill_nSetFormLenType_cbo(ChoiceList& l) const
{
    return Fill(l, {1, 2}, ThermalChoices::SetFormLenType, nSetFormLenType());
}
int classKRX::Fill_nDencity_cbo(ChoiceList& l) const
{
    // These values start at 0 without a gap, so index and setting are the same number.
    return Fill(l, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, ThermalChoices::Dencity, m_nDencity);
}
int classKRX::Fill_nSpeeed_cbo(ChoiceList& l) const { return Fill(l, {0, 1, 2, 3, 4}, fn_sSpeeed, m_nSpeeed); }
int classKRX::Fill_nClearImageEachLabel_cbo(ChoiceList& l) const
{
    return Fill(l, {1, 2}, ThermalChoices::ClearImageEachLabel, nClearImageEachLabel());
}
int classKRX::Fill_nApplyUSS_cbo(ChoiceList& l) const
{
    return Fill(l, {0, 1, 2, 3, 4, 5, 6, 7, 8}, ThermalChoices::ApplyUSS, m_nApplyUSS);
}

// ---- validators ---------------------------------------------------------------------------

float classKRX::fConvertUnits(float f)
{
    // Without a current document the unit counts as 5, which like any unit other than 6 and 7
    // leaves the inches as they are. For 4.25 inches, unit 6 gives 107.95 and unit 7 gives 10.795.
    const classUnits* u = CurrentDocument::Units();
    switch (u ? u->GetUnits() : 5) {
    case 6: return float(double(f) * 25.4);
    case 7: return float(double(f) * 2.54);
    default: return f;
    }
}

bool classKRX::bVal_lPrinterResH(const QString& sVal) const
{
    // Dots per inch are whole numbers from 1 to 1200; the resource text goes along for the
    // message.
    return ThermalChoices::WholeIn(sVal, 1, 1200, g_objPtResource.ID_EXTRA_String94());
}

bool classKRX::bVal_lPrinterResV(const QString& sVal) const
{
    return ThermalChoices::WholeIn(sVal, 1, 1200, g_objPtResource.ID_EXTRA_String92());
}

bool classKRX::bVal_lMaxCopies(const QString& sVal) const
{
    return ThermalChoices::WholeIn(sVal, 1, 9999, g_objPtResource.ID_EXTRA_String95());
}

namespace {
// Greater than 0 (or at least 0) and at most hi.
bool upTo(const QString& title, const QString& sVal, float hi, bool bZeroOk)
{
    // Val reads the leading number and gives 0 when there is none, so text without a number fails
    // where zero is not allowed and passes where it is.
    const float v = single(sVal);
    if ((bZeroOk ? v >= 0.0f : v > 0.0f) && v <= hi)
        return true;
    // The limit in the message is already in the document's unit, the same unit the user typed in.
    msg(title + g_objPtResource.ID_EXTRA_String184() + sb(hi));
    return false;
}
}

bool classKRX::bVal_fStockWidth(const QString& sVal) const
{
    // The widest stock is 4.25 inches. In millimetres any width above 0 up to 107.95 passes.
    return upTo(sPWidthTitle(), sVal, fConvertUnits(4.25f), false);
}

bool classKRX::bVal_fStockHeight(const QString& sVal) const
{
    return upTo(sPHeightTitle(), sVal, fConvertUnits(100.0f), false);
}

bool classKRX::bVal_fGapM(const QString& sVal) const { return upTo(sGapMTitle(), sVal, fConvertUnits(1.0f), true); }

bool classKRX::bVal_fGapN(const QString& sVal) const
{
    // The limit follows the stock height held by the driver, converted from inches, so a change of
    // height also changes which gaps pass.
    return upTo(sGapNTitle(), sVal, fConvertUnits(fStockHeight()), true);
}

bool classKRX::bVal_fBlineM(const QString& sVal) const
{
    // 0 or less switches the black line off; read like every other box.
    const float v = single(sVal);
    if (v <= 0.0f)
        return true;
    // A black line that is switched on must be 0.1 to 1 inch high. In millimetres that is 2.54 to
    // 25.4, so a typed 2 is refused although 0 is accepted.
    const float lo = fConvertUnits(0.1f), hi = fConvertUnits(1.0f);
    if (v >= lo && v <= hi)
        return true;
    msg(sBlineMTitle() + g_objPtResource.ID_EXTRA_String185() + QStringLiteral("[") + sb(lo) + QStringLiteral(", ") +
        sb(hi) + QStringLiteral("]"));
    return false;
}

bool classKRX::bVal_fBlineN(const QString& sVal) const
{
    return upTo(sBlineNTitle(), sVal, fConvertUnits(fStockHeight()), true);
}

bool classKRX::bVal_fOffset(const QString& sVal) const
{
    const float v = single(sVal);
    // The offset may go either way by up to one inch, so in centimetres the range is -2.54 to
    // 2.54. The bounds are converted like the other lengths, as the typed value is not.
    const float lo = fConvertUnits(-1.0f), hi = fConvertUnits(1.0f);
    if (v >= lo && v <= hi)
        return true;
    msg(sOffsetTitle() + g_objPtResource.ID_EXTRA_String185() + QStringLiteral(" [") + sb(lo) + QStringLiteral(", ") +
        sb(hi) + QStringLiteral("]"));
    return false;
}

bool classKRX::bVal_lSetFormLenP2(const QString& sVal, int16_t nSflType) const
{
    // nSflType changes just the heading of the message; the range is 1 to 9999 for both types.
    return ThermalChoices::WholeIn(sVal, 1, 9999,
                                   fn_sSetFormLenP2Hdr(nSflType) + g_objPtResource.ID_EXTRA_String185() +
                                       QStringLiteral(" [1, 9999]"));
}

bool classKRX::bVal_lSetFormLenP3(const QString& sVal) const
{
    // Unlike the second length this one is signed, so 0 and negative values pass.
    return ThermalChoices::WholeIn(sVal, -9999, 9999, ThermalChoices::OffsetLengthMessage());
}

// ---- printer error codes ----------------------------------------------------------------------

QString classKRX::fn_sErrDesc() { return ThermalGraphics::ErrorDescriptions(NWP_BAS::GetPLangName(kClassID)); }

void classKRX::ShowErrDesc() const { msg(fn_sErrDesc()); }

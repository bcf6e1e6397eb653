// The checked bar-size setters of a barcode object: narrow bar width (or the
// percentage of nominal for the UPC/EAN family), bar height and ratio. RSS
// symbols keep their bar height a fixed multiple of the narrow bar.

#include "model/classAtom.h"

#include "core/AppInfo.h"
#include "core/AtomSymbology.h"
#include "core/COMutils.h"
#include "core/classUnits.h"
#include "model/classAtom_props_util.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "text/classPtResource.h"

namespace {

// Checks a new bar width, bar height or ratio, stores it when it is in range, and otherwise shows
// a message and keeps the old value. Lengths are held in inches, the UPC/EAN width as a percentage
// and the ratio in tenths. For RSS symbols the height setter turns a height into a width and sends
// it through the width setter first, so both values change or neither does. A result of false
// means the user has seen a message; the reset path of the height setter returns true even then.
constexpr float kMinBarWidth = 0.0026f;   // inches
constexpr float kMaxBarWidth = 1.0f;
constexpr float kMinPercent = 80.0f;
constexpr float kMaxPercent = 200.0f;
constexpr float kMaxBarHeight = 5.0f;     // inches
constexpr int16_t kMinRatio = 20;         // tenths
constexpr int16_t kMaxRatio = 30;

void showCritical(const QString& sText)
{
    DialogService::Current().MsgBox(sText, Vb::vbCritical, AppInfo::ProgramTitle());
}

}

// Callers divide by this factor, so each symbology that AtomSym::IsRss() accepts needs a case
// here: the 0 of the default would make the width infinite.
float classAtom::RssHeightFactor(int16_t nSym)
{
    // Symbol height in narrow-bar widths fixed by the GS1 DataBar standard.
    using namespace AtomSym;
    switch (nSym) {
    case kRss14: return 33;
    case kRss14Truncated: return 13;
    case kRss14Limited: return 10;
    case kRssExpanded: return 34;
    case kRss14Stacked: return 13; // each row
    case kRss14StackedOmni: return 69;
    default: return 0;
    }
}

bool classAtom::SetBcBarWidthChecked(bool bDelta, float fValue, bool bConvertUnits)
{
    bool bResult = true;
    float v = 0;
    if (m_nType == AtomKind::Devezor && AtomSym::IsUpcEanFamily(m_nBcSym)) {
        v = bDelta ? m_fBcBarWidth_Percent + fValue : fValue;
        // A delta that cancels the stored percentage ends here without a message; 100 plus -30
        // gives 70 and is refused below.
        if (v == 0)
            return true;
        if (PropsUtil::InRange(v, kMinPercent, kMaxPercent)) {
            Store_fBcBarWidth_Percent(v);
            SetDirty(true);
        } else {
            showCritical(PropTitle(AtomProp::kPropBcBarWidth) + QLatin1Char(' ') +
                         g_objPtResource.ID_CLS_ATOM_PROP_MUST_BE_IN_80_TO_200());
            bResult = false;
        }
    } else {
        const int16_t u = PropsUtil::DocUnits();
        // A delta is added to the stored inches as it is; bConvertUnits counts only for an
        // absolute value.
        if (bDelta)
            v = m_fBcBarWidth + fValue;
        else
            v = bConvertUnits ? COMutils::ConvertUnitsValue(fValue, u, classUnits::kInches) : fValue;
        // Nothing given: nothing to store (and no bar height follows from it).
        if (v == 0)
            return true;
        if (PropsUtil::InRange(v, kMinBarWidth, kMaxBarWidth)) {
            Store_fBcBarWidth(v);
            SetDirty(true);
        } else {
            showCritical(g_objPtResource.ID_CLS_ATOM_BC_WIDTH_OUT_OF_RANGE() + QLatin1Char(' ') +
                         PropsUtil::RangeText(kMinBarWidth, kMaxBarWidth, u));
            bResult = false;
        }
    }
    // Reached with an accepted width only, so a refused one leaves the height too. A 0.01 inch bar
    // in kRss14 gives 0.01 * 33 = 0.33 inch.
    if (bResult && AtomSym::IsRss(m_nBcSym))
        Store_fBcBarHeight(v * RssHeightFactor(m_nBcSym));
    return bResult;
}

bool classAtom::SetBcBarHeightChecked(float fHeight, bool bResetForSymbology)
{
    if (bResetForSymbology) {
        if (m_nType != AtomKind::Devezor)
            return true;
        float h = 0;
        SampleBarHeight(h);
        // An RSS height is replaced even after the user entered one; other symbols keep theirs
        // once m_bBcHeightOperHasChanged is set.
        if (AtomSym::IsRss(m_nBcSym)) {
            const float k = RssHeightFactor(m_nBcSym);
            if (!SetBcBarWidthChecked(false, h / k, false))
                return true;
            Store_fBcBarHeight(h);
            Store_fBcBarWidth(h / k);
            SetBcBarWidthChecked(false, GetBcBarWidth(), false);
        } else if (!m_bBcHeightOperHasChanged) {
            Store_fBcBarHeight(h);
        }
        return true;
    }

    const int16_t u = PropsUtil::DocUnits();
    // The negated comparison refuses NaN along with zero and negative heights.
    if (!(fHeight > 0) || !PropsUtil::InRange(fHeight, 0, kMaxBarHeight)) {
        showCritical(g_objPtResource.ID_CLS_ATOM_BC_HEIGHT_OUT_OF_RANGE() + QStringLiteral(" (") +
                     PropsUtil::LengthText(0, u) + QStringLiteral(", ") +
                     PropsUtil::LengthText(kMaxBarHeight, u) + QLatin1Char(')'));
        return false;
    }
    if (AtomSym::IsUpcEanFamily(m_nBcSym)) {
        Store_fBcUpcEanBarHeight(fHeight);
    } else if (AtomSym::IsRss(m_nBcSym)) {
        // For kRss14 a height of 0.66 needs bars of 0.66 / 33 = 0.02 inch; 0.066 would need 0.002,
        // below kMinBarWidth.
        const float w = fHeight / RssHeightFactor(m_nBcSym);
        // The width this height needs is out of range: nothing changes.
        if (!SetBcBarWidthChecked(false, w, false))
            return false;
        Store_fBcBarHeight(fHeight);
        Store_fBcBarWidth(w);
        SetBcBarWidthChecked(false, GetBcBarWidth(), false);
    } else {
        Store_fBcBarHeight(fHeight);
    }
    Store_bBcHeightOperHasChanged(true);
    SetDirty(true);
    return true;
}

bool classAtom::SetBcRatioChecked(int16_t nRatio)
{
    // Both limits are allowed: 20 means 2.0 to 1, 30 means 3.0 to 1.
    if (nRatio < kMinRatio || nRatio > kMaxRatio) {
        showCritical(g_objPtResource.ID_CLS_ATOM_BC_RATIO_OUT_OF_RANGE());
        return false;
    }
    Store_nBcRatio(nRatio);
    SetDirty(true);
    return true;
}

// A barcode object's symbology change, its character density and the fitting
// of its bars to a new box.

#include "model/AtomProtons.h"
#include "model/classAtom.h"
#include "model/IAtomDocument.h"

#include "barform/barform32.h"
#include "core/AppInfo.h"
#include "core/AtomSymbology.h"
#include "core/COMutils.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/mod_Chars.h"
#include "model/classAtom_props_util.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "text/classPtResource.h"

#include <cmath>

namespace {

constexpr float kMinBarWidth = 0.0026f;   // inches
constexpr float kMaxBarWidth = 1.0f;

bool rotatedQuarter(int16_t nRotation) { return nRotation == 1 || nRotation == 3; }

}

void classAtom::SetBcSym(int16_t nVal)
{
    const int16_t nOld = m_nBcSym;
    Store_nBcSym(nVal);
    SetSValue(QStringLiteral("UnusedJunk"), true, false);
    SetFontName(QString(), true);
    SetBcBarHeightChecked(0, true);

    // PostNet has no caption and RSS starts without one: the position they replace is saved,
    // and every other change takes the saved position.
    int16_t nPos = m_nBcCapAlignSaved;
    if (nVal == AtomSym::kPostnet && nOld != AtomSym::kPostnet) {
        m_nBcCapAlignSaved = m_nBcCapAlign;
        nPos = 0;
    } else if (nVal != AtomSym::kPostnet && nOld != AtomSym::kPostnet && AtomSym::IsRss(nVal)) {
        if (m_nBcCapAlign != 0)
            m_nBcCapAlignSaved = m_nBcCapAlign;
        nPos = 0;
    }
    Store_nBcCapAlign(nPos);

    // A MaxiCode barcode keeps its postal code, country code and class of service in linked
    // sub-values of its document: made as the symbol becomes MaxiCode.
    if (nVal == 13 && nOld != 13)
        if (IAtomDocument* doc = AtomDocuments::Find(m_nInternalID); doc && doc->AtomList().contains(this))
            for (int16_t n = 1; n <= 3; ++n)
                AtomProtons::FindOrAdd(doc, *this, n, QStringLiteral("SetBcSym()"));
}

float classAtom::GetBcDensity()
{
    if (m_fBcBarWidth == 0)
        return 0;
    QString sData;
    try {
        sData = GimmeTextBCStringValue(AtomTarget::Screen, 2, true);
    } catch (const VbError&) {
        // A value that cannot be computed now: the stored value decides
        // whether the data is numeric.
        sData = m_sSValue;
    }
    float fResult = 0;
    Globals1::fnbBarWidthDensityConvert(m_fBcBarWidth, m_nBcRatio, m_nBcSym, sData, fResult);
    return fResult;
}

bool classAtom::SetBcDensity(float fVal)
{
    if (!IsProp(AtomProp::kPropBcDensity))
        return true;
    DialogService& dialogs = DialogService::Current();
    if (!(fVal > 0)) {
        dialogs.MsgBox(PropTitle(AtomProp::kPropBcDensity) + QLatin1Char(' ') +
                           g_objPtResource.ID_CLS_ATOM_MUST_BE_GREATER_THAN_ZERO(),
                       Vb::vbCritical, AppInfo::ProgramTitle());
        return false;
    }
    QString sData;
    try {
        sData = GimmeTextBCStringValue(AtomTarget::Screen, 2, true);
    } catch (const VbError&) {
        sData = m_sSValue;
    }
    float w = 0;
    Globals1::fnbBarWidthDensityConvert(fVal, m_nBcRatio, m_nBcSym, sData, w);
    if (!std::isfinite(w) || !PropsUtil::InRange(w, kMinBarWidth, kMaxBarWidth)) {
        dialogs.MsgBox(g_objPtResource.ID_CLS_ATOM_CHARS_PER_UNIT_INVALID() + mod_Chars::LocalizedColon() +
                           QLatin1Char(' ') + PropsUtil::RangeText(kMinBarWidth, kMaxBarWidth, PropsUtil::DocUnits()),
                       Vb::vbCritical, AppInfo::ProgramTitle());
        return false;
    }
    Store_fBcBarWidth(w);
    SetDirty(true);
    return true;
}

bool classAtom::FitBarHeightToBox(float fLeft, float fTop, float fRight, float fBottom)
{
    const bool bUpc = AtomSym::IsUpcEanFamily(m_nBcSym);
    const float h = bUpc ? m_fBcUpcEanBarHeight : m_fBcBarHeight;
    const float d = rotatedQuarter(m_nRotation) ? (fRight - fLeft) - m_fWidth : (fBottom - fTop) - m_fHeight;
    if (d == 0)
        return false;
    // A box shrunk by more than the bars are high has no bar height to give.
    const float fNew = d + h;
    if (!(fNew > 0))
        return false;
    if (!SetBcBarHeightChecked(fNew, false))
        return false;
    if (bUpc)
        SetBcSpecifyHeight(true);
    return true;
}

bool classAtom::FitBarWidthToBox(float fLeft, float fTop, float fRight, float fBottom)
{
    float f = 0;
    float g = 0;
    if (rotatedQuarter(m_nRotation)) {
        f = fBottom - fTop;
        g = m_fHeight;
    } else {
        f = fRight - fLeft;
        g = m_fWidth;
    }
    const float d = f - g;
    if (d == 0)
        return false;
    if (AtomSym::IsUpcEanFamily(m_nBcSym)) {
        if (!(g > 0))
            return false;
        const float fNew = m_fBcBarWidth_Percent * f / g;
        return fNew > 0 && SetBcBarWidthChecked(false, fNew, false);
    }
    const float b = m_fBcBarWidth;
    if (!(b > 0))
        return false;
    // Narrow-bar widths across the symbol now; the new width spreads them over the new extent.
    const double n = Vb::RoundHalfEven(double(g) / double(b));
    if (n < 1)
        return false;
    const float fNew = float(double(g + d) / n);
    return fNew > 0 && SetBcBarWidthChecked(false, fNew, false);
}

bool classAtom::FitDevezorToBox(float fLeft, float fTop, float fRight, float fBottom)
{
    const bool bHeight = FitBarHeightToBox(fLeft, fTop, fRight, fBottom);
    const bool bWidth = FitBarWidthToBox(fLeft, fTop, fRight, fBottom);
    return bHeight || bWidth;
}

bool classAtom::Does_CR_Apply() const
{
    if (m_nType == AtomKind::Text)
        return true;
    if (m_nType != AtomKind::Devezor)
        return false;
    return BC_Sym_CR(Globals1::fnbBcSymDLLConvert(m_nBcSym)) != 0;
}

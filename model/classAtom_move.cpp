// Moving, rotating and typing into a label object, and whether it lies
// outside the label.

#include "model/classAtom.h"

#include "core/AppInfo.h"
#include "core/AtomSymbology.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "core/ProgramObjects.h"
#include "model/IAtomDocument.h"
#include "model/ModelServices.h"
#include "model/classAtom_props_util.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "text/classPtResource.h"

#include <cmath>
#include <utility>

namespace {

// Virtual-key codes of the arrow keys and the key-state bits of a key event.
constexpr int16_t kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40;
constexpr int16_t kShiftMask = 1, kCtrlMask = 2;

// The two new ends of a line moved by a distance; when one would fall below 0
// the line is put against that edge with its extent kept.
std::pair<float, float> movedEnds(float a, float b, float fDelta)
{
    const float na = a + fDelta, nb = b + fDelta;
    if (na >= 0 && nb >= 0)
        return {na, nb};
    const float fExtent = std::fabs(b - a);
    return na > nb ? std::pair{fExtent, 0.0f} : std::pair{0.0f, fExtent};
}

}

void classAtom::MoveMe(float fDeltaX, float fDeltaY)
{
    if (m_nType == AtomKind::Line) {
        const auto [x1, x2] = movedEnds(m_fLeft, m_fWidth, fDeltaX);
        SetX1(x1);
        SetX2(x2);
        const auto [y1, y2] = movedEnds(m_fTop, m_fHeight, fDeltaY);
        SetY1(y1);
        SetY2(y2);
        return;
    }
    if (fDeltaX <= 0 && -fDeltaX >= m_fLeft)
        SetLeft(0);
    else
        SetLeft(m_fLeft + fDeltaX);
    if (fDeltaY <= 0 && -fDeltaY >= m_fTop)
        SetTop(0);
    else
        SetTop(m_fTop + fDeltaY);
}

bool classAtom::Arrow_KeyDown(int16_t KeyCode, int16_t Shift)
{
    if (!m_bSelected)
        return false;
    const float fStep = 1.0f / float(PropsUtil::GridDivisions(AtomDocuments::Find(m_nInternalID)));
    const float fFactor = (Shift & kCtrlMask) ? 5.0f : 1.0f;
    const bool bResize = (Shift & kShiftMask) != 0;
    switch (KeyCode) {
    case kVkUp:
        if (bResize)
            return PropChangeSpin(AtomProp::kPropHeight, 0);
        MoveNorthTo(MyNorth() - fFactor * fStep);
        return true;
    case kVkDown:
        if (bResize)
            return PropChangeSpin(AtomProp::kPropHeight, 1);
        MoveNorthTo(MyNorth() + fFactor * fStep);
        return true;
    case kVkRight:
        if (bResize)
            return PropChangeSpin(AtomProp::kPropWidth, 1);
        MoveWestTo(MyWest() + fFactor * fStep);
        return true;
    case kVkLeft:
        if (bResize)
            return PropChangeSpin(AtomProp::kPropWidth, 0);
        MoveWestTo(MyWest() - fFactor * fStep);
        return true;
    default: return false;
    }
}

void classAtom::ResizeMe(float fLeft, float fTop, float fRight, float fBottom)
{
    if (m_nType == AtomKind::Line || m_nType == AtomKind::Proton)
        return;
    if (m_nType == AtomKind::Devezor) {
        if (AtomSym::IsPdf417Family(m_nBcSym) || m_nBcSym == AtomSym::kDataMatrix) {
            DialogService::Current().MsgBox(Globals1::fnbBcSymStr(m_nBcSym) + QLatin1Char(' ') +
                                                g_objPtResource.ID_CLS_ATOM_BC_OBJS_NOT_RESIZED_BY_MOUSE() +
                                                QStringLiteral(".\r\n\r\n") +
                                                g_objPtResource.ID_CLS_ATOM_RESIZE_BC_BY_MODIFYING(),
                                            Vb::vbOKOnly, AppInfo::ProgramTitle());
            return;
        }
        if (m_nBcSym == AtomSym::kMaxiCode) {
            DialogService::Current().MsgBox(Globals1::fnbBcSymStr(m_nBcSym) + QLatin1Char(' ') +
                                                g_objPtResource.ID_CLS_ATOM_BC_OBJS_CANNOT_BE_RESIZED() +
                                                QLatin1Char('.'),
                                            Vb::vbOKOnly, AppInfo::ProgramTitle());
            return;
        }
    }
    if (fRight < fLeft)
        std::swap(fLeft, fRight);
    if (fBottom < fTop)
        std::swap(fTop, fBottom);
    if (m_nType == AtomKind::Devezor) {
        FitBarHeightToBox(fLeft, fTop, fRight, fBottom);
        FitBarWidthToBox(fLeft, fTop, fRight, fBottom);
    } else {
        if (fRight - fLeft != m_fWidth)
            SetWidth(fRight - fLeft);
        if (fBottom - fTop != m_fHeight)
            SetHeight(fBottom - fTop);
    }
    if (fLeft != m_fLeft)
        SetLeft(fLeft);
    if (fTop != m_fTop)
        SetTop(fTop);
}

bool classAtom::KeyPress(int16_t nKey)
{
    if (!m_bSelected || m_nType != AtomKind::Text)
        return false;
    QString sValue = m_sSValue;
    if (nKey == 127) {
        if (sValue.isEmpty())
            return false;
        sValue.chop(1);
    } else {
        sValue += QChar(char16_t(nKey));
    }
    SetSValue(sValue, false, true);
    return true;
}

void classAtom::SetRotation(int16_t n)
{
    if (m_nType == AtomKind::Line) {
        DialogService::Current().MsgBox(g_objPtResource.ID_CLS_ATOM_LINES_CANNOT_BE_ROTATED() +
                                            QStringLiteral(".  (") + m_sName + QLatin1Char(')'),
                                        Vb::vbOKOnly, AppInfo::ProgramTitle());
        return;
    }
    if (m_fWidth != m_fHeight && Globals1::fnbRotationIsCrosswise(m_nRotation, n)) {
        // Width and height trade places at the next draw: keep the centre.
        const float c = std::fabs(m_fWidth - m_fHeight) / 2;
        const float oldLeft = m_fLeft, oldTop = m_fTop, oldRight = m_fLeft + m_fWidth, oldBottom = m_fTop + m_fHeight;
        float left = m_fWidth >= m_fHeight ? m_fLeft + c : m_fLeft - c;
        float top = m_fWidth >= m_fHeight ? m_fTop - c : m_fTop + c;
        // A side the turn pushes off the label comes back to its edge (the turned box is
        // height wide and width high).
        float fLabelWidth = 0, fLabelHeight = 0;
        CurrentLabelSize(fLabelWidth, fLabelHeight);
        if (fLabelWidth > 0 && oldRight <= fLabelWidth && left + m_fHeight > fLabelWidth)
            left = fLabelWidth - m_fHeight;
        if (fLabelHeight > 0 && oldBottom <= fLabelHeight && top + m_fWidth > fLabelHeight)
            top = fLabelHeight - m_fWidth;
        if (oldLeft >= 0 && left < 0)
            left = 0;
        if (oldTop >= 0 && top < 0)
            top = 0;
        Store_fTop(top);
        Store_fLeft(left);
    }
    Store_nRotation(n);
    SetDirty(true);
}

void classAtom::RotateClockwise(bool bClockwise)
{
    int16_t n = 0;
    switch (m_nRotation) {
    case 0: n = bClockwise ? 3 : 1; break;
    case 1: n = bClockwise ? 0 : 2; break;
    case 2: n = bClockwise ? 1 : 3; break;
    case 3: n = bClockwise ? 2 : 0; break;
    default: n = 0; break;
    }
    SetRotation(n);
}

void classAtom::CurrentLabelSize(float& fWidth, float& fHeight)
{
    fWidth = 0.0f;
    fHeight = 0.0f;
    ModelServices::Printing().Current().LabelSize(fWidth, fHeight);
}

bool classAtom::OuttaBorderBounds() const
{
    if (IsUnselectable())
        return false;
    float fLabelWidth = 0.0f, fLabelHeight = 0.0f;
    CurrentLabelSize(fLabelWidth, fLabelHeight);

    bool bOut = false;
    if (m_nType == AtomKind::Line) {
        bOut = MyWest() < 0 || MyNorth() < 0 || MyEast() > fLabelWidth || MySouth() > fLabelHeight;
    } else {
        // Text and barcodes whose value is known only at print time are
        // judged by their top-left corner alone.
        bool bWholeBox = true;
        if (m_nType == AtomKind::Text || m_nType == AtomKind::Devezor) {
            switch (m_nSVType) {
            case AtomSource::Static:
            case AtomSource::SerialNumeric:
            case AtomSource::DateTime:
            case AtomSource::SerialAlpha: break;
            default: bWholeBox = false; break;
            }
        }
        const float fRight = m_fLeft + m_fWidth, fBottom = m_fTop + m_fHeight;
        bOut = m_fTop < 0 || m_fTop > fLabelHeight || m_fLeft < 0 || m_fLeft > fLabelWidth;
        if (bWholeBox)
            bOut = bOut || fBottom < 0 || fBottom > fLabelHeight || fRight < 0 || fRight > fLabelWidth;
    }
    if (bOut && g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtom::") + QStringLiteral("OuttaBorderBounds() atom is outside border...(") +
                                  m_sName + QLatin1Char(')'));
    return bOut;
}

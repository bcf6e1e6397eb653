// Selection of a label object: its flag and the reports to its document,
// its selection marks, and its position on the surface it is drawn on.

#include "model/classAtom.h"

#include "core/AppState.h"
#include "core/COMutils.h"
#include "core/ProgramOptions.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/classUnits.h"
#include "core/modVeltraneCommon.h"
#include "core/drawing.h"
#include "model/AtomDrawContext.h"
#include "model/IAtomDocument.h"
#include "platform/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Keeps a label object's selected flag, reports changes of it to the document, draws the selection
// marks and works out where the object stands on a surface. Positions are stored relative to the
// margins, in inches; the two margin helpers read AtomDrawContext's offsets and the Relative
// methods add them. SelectMe sets the flag that SeeIfIamSelected later reads while drawing, and
// HandleReach tells the drawing how far outside the box the handles go.
float marginLeft() { return float(AtomDrawContext::Margins().x()); }
float marginTop() { return float(AtomDrawContext::Margins().y()); }

int16_t documentUnits()
{
    const auto* units = CurrentDocument::Units();
    return units ? units->GetUnits() : classUnits::kInches;
}

}

// Relies on the numeric order of the AtomKind values: a kind numbered above Picture can't be
// selected, and neither can a substring kid.
bool classAtom::IsUnselectable() const { return Is_SubS_Kid() || m_nType > AtomKind::Picture; }

// With nWho 1 the change is reported to the document; with another value, or when no document is
// found, just the flag changes.
void classAtom::SelectMe(bool bNewSelectValue, int16_t nWho)
{
    if (IsUnselectable()) {
        m_bSelected = false;
        return;
    }
    m_bSelected = bNewSelectValue;
    IAtomDocument* doc = nWho == 1 ? AtomDocuments::Find(m_nInternalID) : nullptr;
    if (doc)
        doc->AtomSelectionChanged(*this, bNewSelectValue);
    const bool bLine = m_nType == AtomKind::Line;
    // Asked after AtomSelectionChanged, so the count is the one the document holds once it has
    // heard of this change.
    if (doc && bNewSelectValue && doc->SelectCount() == 1) {
        if (bLine) {
            modVeltraneCommon::lc_StsMouseDelta(0, 0);
        } else {
            const int16_t nUnits = documentUnits();
            modVeltraneCommon::lc_StsMouseDelta(COMutils::ConvertUnitsValue(MyWidth(), classUnits::kInches, nUnits),
                                                COMutils::ConvertUnitsValue(MyHeight(), classUnits::kInches, nUnits));
        }
        if (!g_bPlivant)
            if (IPropertiesWindow* prop = WindowServices::PropertiesWindow())
                prop->HideBtns(true);
    }
}

void classAtom::SeeIfIamSelected(DeviceContext& surface, bool bMultiSelected) const
{
    if (!m_bSelected)
        return;
    std::optional<QString> sCaption;
    if (g_bShowNames)
        sCaption = GetSelectionCaption();
    const bool bLine = m_nType == AtomKind::Line;
    const QMarginsF out = HandleReach(&surface);
    const double x1 = RelativeLeft() - out.left(), y1 = RelativeTop() - out.top();
    const double x2 = bLine ? RelativeX2() : RelativeRight() + out.right();
    const double y2 = bLine ? RelativeY2() : RelativeBottom() + out.bottom();
    drawing::DrawRubberBand(surface, m_nType, sCaption, x1, y1, x2, y2,
                            {.bOutline = false, .lColor = 0x000000, .bHandles = true, .bDotted = false,
                             .bGreyHandles = bMultiSelected});
}

QMarginsF classAtom::HandleReach(const DeviceContext* surface) const
{
    if (m_nType == AtomKind::Line)
        return {};
    // The size of one device pixel in the surface's scale, positive even on a scale that runs
    // backwards. Without a surface a pixel counts as 1/96 inch.
    const double pxX = surface ? std::fabs(surface->DeviceToScaleX(1) - surface->DeviceToScaleX(0)) : 1.0 / 96;
    const double pxY = surface ? std::fabs(surface->DeviceToScaleY(1) - surface->DeviceToScaleY(0)) : 1.0 / 96;
    // A handle's square takes in its last column and row: on the left and top it stands a
    // pixel further out to leave the same clear gap.
    const double out = drawing::kHandleHalf;
    QMarginsF reach = m_inkPast
        + QMarginsF(out + (drawing::kHandleGapPx + 1) * pxX, out + (drawing::kHandleGapPx + 1) * pxY,
                    out + drawing::kHandleGapPx * pxX, out + drawing::kHandleGapPx * pxY);
    if (surface) {
        // At the surface's left and top edges the handles stay whole in sight, within the box
        // when they must, never past its other side.
        const double minX = surface->DeviceToScaleX(0) + out, minY = surface->DeviceToScaleY(0) + out;
        // Example with out 0.05, a surface starting at 0 and a width of 1: at RelativeLeft 0 the
        // reach is at most -0.05, which puts the handle inside the box; at RelativeLeft -2 the
        // limit is max(-2.05, -1) = -1, the box's right edge.
        reach.setLeft(std::min(reach.left(), std::max(RelativeLeft() - minX, -double(m_fWidth))));
        reach.setTop(std::min(reach.top(), std::max(RelativeTop() - minY, -double(m_fHeight))));
    }
    return reach;
}

float classAtom::RelativeLeft() const { return marginLeft() + m_fLeft; }
float classAtom::RelativeTop() const { return marginTop() + m_fTop; }
float classAtom::RelativeRight() const { return marginLeft() + m_fLeft + m_fWidth; }
float classAtom::RelativeBottom() const { return marginTop() + m_fTop + m_fHeight; }
// A line keeps its second end's own coordinate in m_fWidth, not an extent, so m_fLeft must not be
// added here.
float classAtom::RelativeX2() const { return marginLeft() + m_fWidth; }
float classAtom::RelativeY2() const { return marginTop() + m_fHeight; }

float classAtom::RelScrollLeft(float fSurfaceLeft, int16_t nWP) const
{
    return RelativeLeft() + (nWP == AtomTarget::Screen ? fSurfaceLeft : 0.0f);
}

float classAtom::RelScrollTop(float fSurfaceTop, int16_t nWP) const
{
    return RelativeTop() + (nWP == AtomTarget::Screen ? fSurfaceTop : 0.0f);
}

float classAtom::SurfaceScaleLeft(const DeviceContext& oSurface, int16_t nWorkPal)
{
    return nWorkPal == AtomTarget::Screen ? float(oSurface.ScaleLeft()) : 0.0f;
}

float classAtom::SurfaceScaleTop(const DeviceContext& oSurface, int16_t nWorkPal)
{
    return nWorkPal == AtomTarget::Screen ? float(oSurface.ScaleTop()) : 0.0f;
}

void classAtom::RelLeftMils(const DeviceContext& oSurface, int16_t nWorkPal, float& f) const
{
    f = (RelativeLeft() - SurfaceScaleLeft(oSurface, nWorkPal)) * 1000;
}

void classAtom::RelTopMils(const DeviceContext& oSurface, int16_t nWorkPal, float& f) const
{
    f = (RelativeTop() - SurfaceScaleTop(oSurface, nWorkPal)) * 1000;
}

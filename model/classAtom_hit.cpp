// Hit tests of a label object in label inches: a point under the mouse and a
// dragged marquee.

#include "model/classAtom.h"

#include "core/COMutils.h"

#include <cmath>

namespace {

constexpr float kLineTolerance = 0.0625f;    // across a line, for a point
constexpr float kLineSampleStep = 0.0625f;   // along a line, for a marquee
constexpr float kSmallestMarquee = 1.0f / 12;

struct Box {
    float left, top, width, height;
};

// The object's box with a negative width or height turned the right way.
Box normalisedBox(float fLeft, float fTop, float fWidth, float fHeight)
{
    Box b{fLeft, fTop, fWidth, fHeight};
    if (b.width < 0) {
        b.left += b.width;
        b.width = -b.width;
    }
    if (b.height < 0) {
        b.top += b.height;
        b.height = -b.height;
    }
    return b;
}

}

bool classAtom::IsAHit(float X_mouse, float Y_mouse) const
{
    if (IsUnselectable())
        return false;
    if (m_nType == AtomKind::Line)
        return COMutils::PointNearLine(X_mouse, Y_mouse, m_fLeft, m_fTop, m_fWidth, m_fHeight, kLineTolerance);
    const Box b = normalisedBox(m_fLeft, m_fTop, MyWidth(), MyHeight());
    return b.left <= X_mouse && X_mouse <= b.left + b.width && b.top <= Y_mouse && Y_mouse <= b.top + b.height;
}

bool classAtom::IsWithinBox(float Box_X1, float Box_X2, float Box_Y1, float Box_Y2) const
{
    if (IsUnselectable())
        return false;
    if (std::fabs(Box_X1 - Box_X2) < kSmallestMarquee && std::fabs(Box_Y1 - Box_Y2) < kSmallestMarquee)
        return false;
    if (m_nType == AtomKind::Line)
        return COMutils::LineCrossesRect(Box_X1, Box_Y1, Box_X2, Box_Y2, m_fLeft, m_fTop, m_fWidth, m_fHeight,
                                         kLineSampleStep);
    const Box b = normalisedBox(m_fLeft, m_fTop, MyWidth(), MyHeight());
    return COMutils::RangesOverlap(Box_X1, Box_X2, b.left, b.left + b.width)
        && COMutils::RangesOverlap(Box_Y1, Box_Y2, b.top, b.top + b.height);
}

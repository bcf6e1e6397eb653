/*
 * Works out window places from the passed numbers alone, touching no window.
 */
#include "wizard/TipsPlacement.h"

#include <cmath>

namespace TipsPlacement {

std::optional<QPoint> PositionBesideLabel(const Geometry& g)
{
    // Outer less client width is border room. With main borders 200, left 100, child left 50,
    // child borders 100 and a 4 inch label, left is 200 + 100 + 50 + 100 + 5760 = 6210.
    const int left = int(std::lround((g.mainOuter.width() - g.mainClient.width()) + g.mainOuter.left()
                                     + g.childOuter.left() + (g.childOuter.width() - g.childClient.width())
                                     + double(g.fLabelWidthInches) * 1440.0));
    const int top = (g.mainOuter.height() - g.mainClient.height()) + g.mainOuter.top() + g.childOuter.top()
                    + (g.childOuter.height() - g.childClient.height());
    // The bounds are strict: touching a screen edge, or a left or top of 0, already gives nothing.
    if (left + g.nTipsWidth < g.nScreenWidth && top + g.nTipsHeight < g.nScreenHeight && left > 0 && top > 0)
        return QPoint(left, top);
    return std::nullopt;
}

int FoldedHeight(int nFullHeight, int nHideTipsTop, int nShowTipsTop) { return nFullHeight - (nHideTipsTop - nShowTipsTop); }

QPoint Centred(int nWidth, int nHeight, int nScreenWidth, int nScreenHeight)
{
    return QPoint((nScreenWidth - nWidth) / 2, (nScreenHeight - nHeight) / 2);
}

}

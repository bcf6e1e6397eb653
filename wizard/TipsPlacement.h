#pragma once
// Where the label wizard's tips window goes, and its folded height (twips).

#include <QRect>
#include <optional>

namespace TipsPlacement {

struct Geometry {
    QRect mainOuter;      // the main window: outer left, top, width, height
    QRect mainClient;     // its client width and height (left and top unused)
    QRect childOuter;     // the document window, relative to the main window's client area
    QRect childClient;    // its client width and height
    double fLabelWidthInches = 0;
    int nTipsWidth = 0, nTipsHeight = 0;
    int nScreenWidth = 0, nScreenHeight = 0;
};

// Beside the current label in its document window; nothing when that would leave the screen
// (the window is then centred).
std::optional<QPoint> PositionBesideLabel(const Geometry& g);
// The window's height folded: the full height less the distance between the Hide Tips and the
// Show Tips buttons.
int FoldedHeight(int nFullHeight, int nHideTipsTop, int nShowTipsTop);
// The centred place (CenterForm).
QPoint Centred(int nWidth, int nHeight, int nScreenWidth, int nScreenHeight);

}

#pragma once
// The geometry of a document window's design area, free of widgets: the ruler margin, the
// white label area with the surface and tray around it, the scroll bars, the barcode error
// line and the pointer position text.
//
// Lengths inside the ruler area are label inches: one inch of the label at the zoom, so one
// unit is zoom percent / 100 inches on screen. The back panel, the ruler area's outer size and
// the scroll bars measure in twips (1440 to the screen inch).

#include <QString>
#include <cstdint>

namespace SurfaceLayout {

// The thickness of each scroll bar and the side of the corner square (twips).
inline constexpr double kBarThickness = 245;
// The small change of both scroll bars (twips of label, an eighth of an inch).
inline constexpr int32_t kSmallChange = 180;

// The ruler margin (the rulers' thickness and the tray's offset) in label inches: 0.3 inch on
// screen at every zoom. Zoom 0 counts as 100.
float fn_AdjRulerMargin(int16_t nZoomPct);

// The white label area, the surface and the tray for a label of fWidth x fHeight label inches
// inside a ruler area of the given outer size (twips) at the zoom.
struct WhiteLabelSizes {
    float fVirtualBorderWidth = 0, fVirtualBorderHeight = 0;
    float fDrawWidth = 0, fDrawHeight = 0;   // the surface
    float fTrayWidth = 0, fTrayHeight = 0;
};
WhiteLabelSizes Refresh_WhiteLabel_Sizes(float fWidth, float fHeight, double fRulerWidthTwips,
                                         double fRulerHeightTwips, int16_t nZoomPct);

// What the scroll-bar layout looks at.
struct ScrollInput {
    double fBackWidth = 0, fBackHeight = 0;     // the back panel (twips)
    double fRulerWidth = 0, fRulerHeight = 0;   // the ruler area (twips)
    double fStatusBarHeight = 0;                // the main window's status bar (twips)
    float fMargin = 0;                          // the ruler margin (label inches; 0 without rulers)
    int16_t nZoomPct = 100;
    float fVirtualWidth = 0, fVirtualHeight = 0;   // the white label area (label inches)
    float fMaxRight = 0, fMaxBottom = 0;           // the objects' extents (label inches)
    float fDrawWidth = 0, fDrawHeight = 0;         // the surface as it is (label inches)
    int32_t nHsValue = 1, nVsValue = 1;            // the bars' current positions
};

struct ScrollBar {
    bool bVisible = false;
    double fLeft = 0, fTop = 0, fWidth = kBarThickness, fHeight = kBarThickness;   // twips
    int32_t nMin = 1, nMax = 1, nSmallChange = kSmallChange, nLargeChange = 1, nValue = 1;
};

struct ScrollLayout {
    ScrollBar hs, vs;
    bool bSquare = false;
    double fSquareLeft = 0, fSquareTop = 0;   // twips
    // A hidden bar puts the surface back at offset 0 along its direction.
    bool bResetDrawLeft = false, bResetDrawTop = false;
    float fDrawWidth = 0, fDrawHeight = 0;   // the surface afterwards (label inches)
};

// The label or an object lies beyond the visible ruler area.
bool PicDrawTooWide(const ScrollInput& in);
bool PicDrawTooTall(const ScrollInput& in);
// Which bars show, where, and their ranges.
ScrollLayout SetScrollBars(const ScrollInput& in);

// The surface offset (label inches) for a scroll position: the lowest position 1 gives 0.
float ScrollOffset(int32_t nValue);

// The top of the barcode error line (label inches, the surface's container scale) for a line
// of fLineHeight: 4.5 line heights above the surface's bottom with the horizontal bar shown,
// 3.5 without it.
float ErrorLineTop(float fDrawTop, float fDrawHeight, float fLineHeight, bool bHsVisible);

// The status-bar text for a pointer position given in inches, in the document's units
// (5 inches, 6 millimetres, 7 centimetres): "1.250, 0.500".
QString PointerText(float fXInches, float fYInches, int16_t nUnits);

}

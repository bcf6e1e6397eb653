#include "design/SurfaceLayout.h"

#include "core/COMutils.h"
#include "core/modVeltraneCommon.h"

#include <algorithm>
#include <cmath>

namespace SurfaceLayout {

namespace {
int16_t zoomOf(int16_t nZoomPct) { return nZoomPct > 0 ? nZoomPct : int16_t(100); }

// A whole number as a property takes it: halves to even.
int32_t toWhole(double v) { return int32_t(std::nearbyint(v)); }

// A bar's maximum: the label (or the objects, when they reach further) less the bar's
// visible length, in twips of label; never below the minimum.
int32_t rangeMax(float fExtent, double fBarLength, double f)
{
    return std::max<int32_t>(1, toWhole(1440.0 * double(fExtent) - fBarLength / f));
}
}

float fn_AdjRulerMargin(int16_t nZoomPct)
{
    const float ratio = static_cast<float>(100.0 / zoomOf(nZoomPct));
    return static_cast<float>(double(ratio) * 0.3);
}

WhiteLabelSizes Refresh_WhiteLabel_Sizes(float fWidth, float fHeight, double fRulerWidthTwips,
                                         double fRulerHeightTwips, int16_t nZoomPct)
{
    const int16_t z = zoomOf(nZoomPct);
    WhiteLabelSizes s;
    s.fVirtualBorderHeight = fHeight;
    s.fVirtualBorderWidth = fWidth;
    // The surface covers at least the whole ruler area.
    s.fDrawWidth = static_cast<float>(fRulerWidthTwips / 1440.0 / z * 100.0);
    s.fDrawHeight = static_cast<float>(fRulerHeightTwips / 1440.0 / z * 100.0);
    if (fHeight > s.fDrawHeight)
        s.fDrawHeight = fHeight + 1;
    if (fWidth > s.fDrawWidth)
        s.fDrawWidth = fWidth;
    s.fTrayHeight = s.fDrawHeight + 1;
    s.fTrayWidth = s.fDrawWidth;
    return s;
}

bool PicDrawTooWide(const ScrollInput& in)
{
    const double f = zoomOf(in.nZoomPct) / 100.0;
    return (double(in.fMargin) + in.fVirtualWidth) * f * 1440.0 > in.fRulerWidth ||
           double(in.fMaxRight) * f * 1440.0 > in.fRulerWidth - kBarThickness;
}

bool PicDrawTooTall(const ScrollInput& in)
{
    const double f = zoomOf(in.nZoomPct) / 100.0;
    return (double(in.fMargin) + in.fVirtualHeight) * f * 1440.0 > in.fRulerHeight ||
           double(in.fMaxBottom) * f * 1440.0 > in.fRulerHeight - kBarThickness - in.fStatusBarHeight;
}

ScrollLayout SetScrollBars(const ScrollInput& in)
{
    const double f = zoomOf(in.nZoomPct) / 100.0;
    const double R = double(in.fMargin) * f * 1440.0;   // the ruler band (twips)
    ScrollLayout out;
    out.fDrawWidth = in.fDrawWidth;
    out.fDrawHeight = in.fDrawHeight;
    out.hs.nValue = in.nHsValue;
    out.vs.nValue = in.nVsValue;

    if (PicDrawTooWide(in) && in.fBackHeight > kBarThickness && in.fBackWidth > R) {
        out.hs.bVisible = true;
        out.hs.fTop = in.fBackHeight - kBarThickness;
        out.hs.fLeft = R;
        out.hs.fWidth = in.fBackWidth - R;
        out.hs.fHeight = kBarThickness;
    } else {
        out.bResetDrawLeft = true;
    }
    if (PicDrawTooTall(in) && in.fBackWidth > kBarThickness && in.fBackHeight > R) {
        out.vs.bVisible = true;
        out.vs.fTop = R;
        out.vs.fLeft = in.fBackWidth - kBarThickness;
        out.vs.fHeight = in.fBackHeight - R;
        out.vs.fWidth = kBarThickness;
    } else {
        out.bResetDrawTop = true;
    }
    if (out.hs.bVisible && out.vs.bVisible) {
        out.vs.fHeight = std::max(kBarThickness, out.vs.fHeight - kBarThickness);
        out.hs.fWidth = std::max(kBarThickness, out.hs.fWidth - kBarThickness);
        out.bSquare = true;
        out.fSquareTop = out.hs.fTop;
        out.fSquareLeft = out.vs.fLeft;
    }

    if (out.hs.bVisible) {
        const bool beyond = in.fMaxRight > in.fVirtualWidth;
        out.hs.nMax = rangeMax(beyond ? in.fMaxRight : in.fVirtualWidth, out.hs.fWidth, f);
        if (beyond)   // the surface reaches the farthest object (it never shrinks here)
            out.fDrawWidth = std::max(in.fDrawWidth, in.fMaxRight);
        out.hs.nLargeChange = std::max<int32_t>(1, toWhole(out.hs.fWidth));
        out.hs.nValue = std::clamp(in.nHsValue, out.hs.nMin, out.hs.nMax);
    } else {
        out.hs.nValue = 1;
    }
    if (out.vs.bVisible) {
        const bool beyond = in.fMaxBottom > in.fVirtualHeight;
        out.vs.nMax = rangeMax(beyond ? in.fMaxBottom : in.fVirtualHeight, out.vs.fHeight, f);
        if (beyond)
            out.fDrawHeight = std::max(in.fDrawHeight, in.fMaxBottom);
        out.vs.nLargeChange = std::max<int32_t>(1, toWhole(out.vs.fHeight));
        out.vs.nValue = std::clamp(in.nVsValue, out.vs.nMin, out.vs.nMax);
    } else {
        out.vs.nValue = 1;
    }
    return out;
}

float ScrollOffset(int32_t nValue) { return -static_cast<float>((double(nValue) - 1.0) / 1440.0); }

float ErrorLineTop(float fDrawTop, float fDrawHeight, float fLineHeight, bool bHsVisible)
{
    return fDrawTop + fDrawHeight - fLineHeight * (bHsVisible ? 4.5f : 3.5f);
}

QString PointerText(float fXInches, float fYInches, int16_t nUnits)
{
    return modVeltraneCommon::StsMousePosText(COMutils::ConvertUnitsValue(fXInches, 5, nUnits),
                                              COMutils::ConvertUnitsValue(fYInches, 5, nUnits));
}

}

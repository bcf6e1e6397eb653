/*
 * Supplies the length arithmetic of bar drawing: unit factors, dots per inch, rounding and steps
 * along the text. PointsToPixels takes its resolution from GetResolution, which uses the caller's
 * BarResolution as a cache, so a nonzero entry spares the canvas query.
 */
#include "barpaint/BarLengths.h"

#include "barpaint/BarCanvas.h"

namespace BarPaint {

float UnitsPerInch(int32_t unit)
{
    switch (unit) {
    case 2: return 254.0f;
    case 3: return 2540.0f;
    case 4: return 100.0f;
    case 5: return 1000.0f;
    case 6: return 1440.0f;
    default: return 1.0f;
    }
}

int32_t GetResolution(const BarCanvas& canvas, int32_t index, BarResolution* res)
{
    if (index == LOGPIXELSX) {
        if (!res)
            return canvas.LogPixelsX();
        if (res->nResX == 0)
            res->nResX = canvas.LogPixelsX();
        return res->nResX;
    }
    if (index == LOGPIXELSY) {
        if (!res)
            return canvas.LogPixelsY();
        if (res->nResY == 0)
            res->nResY = canvas.LogPixelsY();
        return res->nResY;
    }
    return 96;
}

int32_t RoundHalfAway(float v)
{
    const int32_t n = static_cast<int32_t>(v);
    if (v > 0.0f) {
        if (static_cast<int32_t>(v + 0.5f) > n)
            return n + 1;
    } else if (static_cast<int32_t>(v - 0.5f) < n) {
        return n - 1;
    }
    return n;
}

int32_t PointsToPixels(const BarCanvas& canvas, float points, int32_t rotation, BarResolution* res)
{
    // Rotations 1 and 3 read along y, so the text height lies along x. 12 points at 96 dots per
    // inch give 12 * 20 * 96 / 1440 = 16.
    const int32_t r = (rotation == 1 || rotation == 3) ? GetResolution(canvas, LOGPIXELSX, res)
                                                       : GetResolution(canvas, LOGPIXELSY, res);
    if (r <= 0)
        return 0;
    return static_cast<int32_t>(points * 20.0f * static_cast<float>(r) / 1440.0f);
}

void StepAlong(float& x, float& y, float d, int32_t rotation)
{
    switch (rotation) {
    case 1: y -= d; break;
    case 2: x -= d; break;
    case 3: y += d; break;
    default: x += d; break;
    }
}

}

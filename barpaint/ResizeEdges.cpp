// New edges of an object dragged by one of its eight handles.

#include "barpaint/barpaint32.h"

#include <algorithm>

namespace {
// Numbered clockwise from the top edge; the range check below relies on Top being the lowest value
// and TopLeft the highest.
enum Handle { Top = 1, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft };
}

BARPAINT32_API void fnResizeCalculateEdges(int32_t nMode, int32_t nHandle, float x, float y, float top, float left,
                                           float bottom, float right, float* newTop, float* newLeft,
                                           float* newBottom, float* newRight)
{
    // With a bad handle or a null result pointer none of the four results is written.
    if (nHandle < Top || nHandle > TopLeft || !newTop || !newLeft || !newBottom || !newRight)
        return;
    float t = top, l = left, b = bottom, r = right;
    const float width = right - left;
    const float height = bottom - top;
    // Mode 4 drags freely: just the edges of the handle follow the pointer, and they may cross the
    // opposite ones. The other modes keep the proportions.
    if (nMode == 4) {
        switch (nHandle) {
        case Top: t = y; break;
        case TopRight: t = y; r = x; break;
        case Right: r = x; break;
        case BottomRight: r = x; b = y; break;
        case Bottom: b = y; break;
        case BottomLeft: l = x; b = y; break;
        case Left: l = x; break;
        case TopLeft: l = x; t = y; break;
        }
    } else {
        // Proportional. An edge whose divisor is 0 stays where it was.
        switch (nHandle) {
        case Top:
            t = y;
            // The relative growth in height is applied to the width, and the right edge takes it
            // up: for a box 100 wide and 50 high, raising the top by 10 moves the right edge out
            // by 20.
            if (height != 0.0f)
                r = right + (top - y) / height * width;
            break;
        case Right:
            r = x;
            if (width != 0.0f)
                b = bottom + (x - right) / width * height;
            break;
        case Bottom:
            b = y;
            if (height != 0.0f)
                r = right + (y - bottom) / height * width;
            break;
        case Left:
            l = x;
            // The left edge follows the pointer, and the height is matched at the bottom, so the
            // top stays fixed.
            if (width != 0.0f)
                b = bottom + (left - x) / width * height;
            break;
        default: {
            const bool east = nHandle == TopRight || nHandle == BottomRight;
            const bool south = nHandle == BottomRight || nHandle == BottomLeft;
            // Both distances count outward as positive, whichever corner is held.
            const float gx = east ? x - right : left - x;
            const float gy = south ? y - bottom : top - y;
            const float fx = width != 0.0f ? gx / width : 0.0f;
            const float fy = height != 0.0f ? gy / height : 0.0f;
            // The larger fraction drives both edges, and the opposite corner stays put. Dragging
            // the bottom right corner of a 100 by 50 box by (10, 10) gives 0.1 and 0.2, so the
            // right edge moves 20 and the bottom 10.
            const float f = std::max(fx, fy);
            if (east)
                r = right + f * width;
            else
                l = left - f * width;
            if (south)
                b = bottom + f * height;
            else
                t = top - f * height;
            break;
        }
        }
    }
    *newTop = t;
    *newLeft = l;
    *newBottom = b;
    *newRight = r;
}

// The properties window's geometry.

#include "design/PropLayout.h"

#include <algorithm>
#include <cmath>

namespace PropLayout {

int RoundTwips(double v) { return int(std::nearbyint(v)); }

Result Compute(const Input& in)
{
    Result r;
    // The last row's top plus one pitch must fit in the panel.
    const int lastTop = in.rows > 0 ? (in.rows - 1) * kRowPitch : 0;
    r.scrollVisible = in.rows > 0 && lastTop + kRowPitch > in.panelHeight;
    r.scrollMax = std::max(in.rows - 1, 0);
    if (r.scrollVisible) {
        r.scrollValue = std::clamp(in.scrollValue, 0, r.scrollMax);
        r.scaleTop = RoundTwips(double(r.scrollValue) / double(r.scrollMax + 1) * double(in.rows * kRowPitch));
    }
    r.largeChange = std::max(std::min(RoundTwips(double(in.panelHeight) / kRowPitch), r.scrollMax), 1);
    int w = in.panelWidth - kCaptionWidth - kButtonWidth;
    if (r.scrollVisible)
        w -= kScrollWidth + 30;
    r.entryWidth = std::max(w, 0);
    return r;
}

int ListLines(int panelHeight, int listTop, int entries)
{
    const int n = std::max(RoundTwips(double(panelHeight - listTop - kRowHeight) / kRowHeight), 1);
    return std::min(entries, std::min(6, n));
}

}

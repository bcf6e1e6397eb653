#pragma once
// The properties window's geometry as arithmetic, in twips: the rows of the current tab at a
// fixed pitch inside its panel, the value boxes' width, the tab's vertical scroll bar (which
// scrolls by whole rows), the lines of a dropped list and the window's smallest client size.

#include <cstdint>

namespace PropLayout {

inline constexpr int kRowPitch = 225;       // a row is 195 high, 30 below it are the gap
inline constexpr int kRowHeight = 195;
inline constexpr int kCaptionLeft = 120;
inline constexpr int kCaptionWidth = 3000;
inline constexpr int kButtonWidth = 240;     // room for a row button right of the box
inline constexpr int kScrollWidth = 240;
inline constexpr int kMinClientWidth = 2385 + 2715 + 30;   // the object list's right edge + 30
inline constexpr int kTabTop = 600;

// One layout pass of a tab.
struct Input {
    int panelWidth = 0;
    int panelHeight = 0;
    int rows = 0;          // rows the tab shows
    int scrollValue = 0;   // the scroll bar's value before the pass
};
struct Result {
    bool scrollVisible = false;
    int scrollMax = 0;      // recomputed on every pass, so every row stays reachable
    int largeChange = 1;
    int scrollValue = 0;    // back to 0 when the rows fit
    int scaleTop = 0;       // the panel's scroll offset
    int entryWidth = 0;     // every value box's width
    int RowTop(int k) const { return k * kRowPitch - scaleTop; }
};
Result Compute(const Input& in);

// The lines a dropped list shows: at most 6, at least 1, no more than its entries and no
// more than fit below its top (listTop: its distance from the panel's visible top).
int ListLines(int panelHeight, int listTop, int entries);

// Whole twips, halves to even (the 16-bit conversions of the layout).
int RoundTwips(double v);

}

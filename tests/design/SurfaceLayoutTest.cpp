/*
 * Checks the arithmetic that places the label on the design surface: ruler margin, surface size,
 * scroll bars, error line and pointer text. The functions are called with plain numbers, so no
 * window is needed. Window measures are in twips, 1440 to the inch, while label measures are in
 * label inches, and the zoom converts between them. The helper area() passes the sizes from
 * Refresh_WhiteLabel_Sizes on to SetScrollBars, so the scroll bar cases depend on both functions.
 */
#include "design/SurfaceLayout.h"

#include <gtest/gtest.h>

namespace {
using namespace SurfaceLayout;

// The margin in label inches is 0.3 divided by the zoom factor. At 200 % it is 0.15, which the
// zoom enlarges to 0.3 on screen again.
TEST(SurfaceLayout, RulerMarginIsAThirdOfAnInchOnScreenAtEveryZoom)
{
    const struct {
        int16_t zoom;
        float margin;   // label inches
    } cases[] = {{100, 0.3f}, {200, 0.15f}, {150, 0.2f}, {75, 0.4f}, {50, 0.6f}, {25, 1.2f}, {0, 0.3f}};
    for (const auto& c : cases) {
        const float m = fn_AdjRulerMargin(c.zoom);
        EXPECT_FLOAT_EQ(m, c.margin) << c.zoom;
        // Zoom 0 is treated as 100 %, so the check has to put in 100 as well; multiplying by 0
        // could never give 0.3.
        const int16_t z = c.zoom ? c.zoom : 100;
        EXPECT_NEAR(m * z / 100.0, 0.3, 1e-6) << c.zoom;
    }
}

// The surface is as wide as the wider of area and label. Its height is that of the area while the
// label fits, otherwise the label's height plus one inch, and the tray is always one inch higher
// still. At 200 % the area is only 6000 / 1440 / 2 = 2.08 label inches high, so a 3 inch label
// gives a surface of 4 and a tray of 5.
TEST(SurfaceLayout, SurfaceCoversTheRulerAreaAndGrowsOnlyInHeightPastTheLabel)
{
    // A ruler area of 9000 x 6000 twips: 6.25 x 4.1667 screen inches.
    const struct {
        const char* what;
        float w, h;
        int16_t zoom;
        float drawW, drawH, trayW, trayH;
    } cases[] = {
        {"smaller label", 3.0f, 2.0f, 100, 6.25f, 6000.0f / 1440, 6.25f, 6000.0f / 1440 + 1},
        {"larger label: one inch taller, exactly as wide", 10.0f, 8.0f, 100, 10.0f, 9.0f, 10.0f, 10.0f},
        {"wider only", 8.0f, 2.0f, 100, 8.0f, 6000.0f / 1440, 8.0f, 6000.0f / 1440 + 1},
        {"taller only", 3.0f, 5.0f, 100, 6.25f, 6.0f, 6.25f, 7.0f},
        {"the area in label inches at 200 %", 3.0f, 2.0f, 200, 3.125f, 3000.0f / 1440, 3.125f, 3000.0f / 1440 + 1},
        {"at 200 % a 3 inch label is taller", 3.0f, 3.0f, 200, 3.125f, 4.0f, 3.125f, 5.0f},
        {"at 50 % the area doubles", 3.0f, 2.0f, 50, 12.5f, 12000.0f / 1440, 12.5f, 12000.0f / 1440 + 1},
    };
    for (const auto& c : cases) {
        const WhiteLabelSizes s = Refresh_WhiteLabel_Sizes(c.w, c.h, 9000, 6000, c.zoom);
        EXPECT_FLOAT_EQ(s.fVirtualBorderWidth, c.w) << c.what;
        EXPECT_FLOAT_EQ(s.fVirtualBorderHeight, c.h) << c.what;
        EXPECT_NEAR(s.fDrawWidth, c.drawW, 1e-4) << c.what;
        EXPECT_NEAR(s.fDrawHeight, c.drawH, 1e-4) << c.what;
        EXPECT_NEAR(s.fTrayWidth, c.trayW, 1e-4) << c.what;
        EXPECT_NEAR(s.fTrayHeight, c.trayH, 1e-4) << c.what;
    }
}

// Describes a window of 9000 x 6000 twips with a status bar of 300. The object extents and scroll
// positions keep their defaults, and a case sets those it needs.
ScrollInput area(int16_t zoom, float margin, float w, float h)
{
    ScrollInput in;
    in.fBackWidth = in.fRulerWidth = 9000;
    in.fBackHeight = in.fRulerHeight = 6000;
    in.fStatusBarHeight = 300;
    in.nZoomPct = zoom;
    in.fMargin = margin;
    in.fVirtualWidth = w;
    in.fVirtualHeight = h;
    const WhiteLabelSizes s = Refresh_WhiteLabel_Sizes(w, h, 9000, 6000, zoom);
    in.fDrawWidth = s.fDrawWidth;
    in.fDrawHeight = s.fDrawHeight;
    return in;
}

TEST(SurfaceLayout, ScrollBarsShowWhenTheLabelOrAnObjectDoesNotFit)
{
    // The maxima of a hidden bar are not compared, so the 1 in those rows is only a filler. The
    // value of a hidden bar is compared.
    struct Case {
        const char* what;
        ScrollInput in;
        bool hs, vs;
        int32_t hsMax, vsMax, hsValue, vsValue;
        float drawW;   // the surface's width afterwards
    };
    ScrollInput fits = area(100, 0.3f, 3, 2);
    fits.fMaxRight = 2.5f;
    fits.fMaxBottom = 1.5f;
    // The label needs more than the window at this zoom. The horizontal position 5000 is cut to
    // the new maximum 1599, while the vertical position 100 lies within its range and stays.
    ScrollInput zoomed = area(200, 0.15f, 4, 3);
    zoomed.nHsValue = 5000;   // beyond the new maximum
    zoomed.nVsValue = 100;
    ScrollInput objectRight = area(100, 0.3f, 3, 2);
    // 8 inches are 11520 twips and 9000 - 432 = 8568 are visible beside the ruler, so the bar's
    // maximum is 2952. The surface also widens from 6.25 to 8 inches to hold the object.
    objectRight.fMaxRight = 8;
    objectRight.nHsValue = 7;
    // 6.1 inches are 8784 twips, which is less than 9000. The ruler margin adds 432 and makes it
    // 9216, which is too much.
    ScrollInput noRulers = area(100, 0, 6.1f, 2);        // 6.1 inch fits without the margin
    ScrollInput withRulers = area(100, 0.3f, 6.1f, 2);   // but not with it
    ScrollInput tallObject = area(100, 0.3f, 3, 2);
    tallObject.fMaxBottom = 3.9f;   // 5616 twips: hidden under the bar and the status bar
    // The two cases differ only in the status bar, so it alone decides whether the vertical bar
    // appears.
    ScrollInput tallNoStatus = tallObject;
    tallNoStatus.fStatusBarHeight = 0;
    ScrollInput hiddenResets = area(100, 0.3f, 3, 2);
    hiddenResets.nHsValue = 300;
    hiddenResets.nVsValue = 40;
    const Case cases[] = {
        {"everything inside the label at 100 %", fits, false, false, 1, 1, 1, 1, 6.25f},
        // (0.15 + 4) x 2 x 1440 > 9000 and (0.15 + 3) x 2880 > 6000. The bars lose the corner:
        // hs 9000 - 432 - 245 = 8323, vs 6000 - 432 - 245 = 5323; maxima 5760 - 4161.5 and
        // 4320 - 2661.5, where the single-precision margin (0.15 is a little more) tips the
        // halves up.
        {"zoomed to 200 %: both bars and the corner", zoomed, true, true, 1599, 1659, 1599, 100, 4.0f},
        {"an object beyond the right edge", objectRight, true, false, 11520 - 8568, 1, 7, 1, 8.0f},
        {"rulers off: the label fits", noRulers, false, false, 1, 1, 1, 1, 6.25f},
        {"rulers on: the margin pushes it out", withRulers, true, false, 8784 - 8568, 1, 1, 1, 6.25f},
        {"an object under the status bar", tallObject, false, true, 1, 5616 - 5568, 1, 1, 6.25f},
        {"without a status bar it shows", tallNoStatus, false, false, 1, 1, 1, 1, 6.25f},
        {"hidden bars go back to 1", hiddenResets, false, false, 1, 1, 1, 1, 6.25f},
    };
    for (const Case& c : cases) {
        const ScrollLayout out = SetScrollBars(c.in);
        EXPECT_EQ(out.hs.bVisible, c.hs) << c.what;
        EXPECT_EQ(out.vs.bVisible, c.vs) << c.what;
        EXPECT_EQ(out.bSquare, c.hs && c.vs) << c.what;
        // A hidden bar can no longer be used to scroll back, so the layout asks for the surface to
        // return to its start in that direction.
        EXPECT_EQ(out.bResetDrawLeft, !c.hs) << c.what;
        EXPECT_EQ(out.bResetDrawTop, !c.vs) << c.what;
        EXPECT_EQ(out.hs.nValue, c.hsValue) << c.what;
        EXPECT_EQ(out.vs.nValue, c.vsValue) << c.what;
        EXPECT_FLOAT_EQ(out.fDrawWidth, c.drawW) << c.what;
        if (c.hs) {
            EXPECT_EQ(out.hs.nMax, std::max(1, c.hsMax)) << c.what;
            EXPECT_EQ(out.hs.nMin, 1) << c.what;
            EXPECT_EQ(out.hs.nSmallChange, 180) << c.what;
            // A large change moves by one bar length. The bound of 0.5 allows for rounding to a
            // whole number.
            EXPECT_NEAR(out.hs.nLargeChange, out.hs.fWidth, 0.5) << c.what;
            // The bars are 245 twips thick and lie along the bottom and right edges.
            EXPECT_DOUBLE_EQ(out.hs.fTop, 6000 - 245) << c.what;
            EXPECT_DOUBLE_EQ(out.hs.fHeight, 245) << c.what;
        }
        if (c.vs) {
            EXPECT_EQ(out.vs.nMax, std::max(1, c.vsMax)) << c.what;
            EXPECT_DOUBLE_EQ(out.vs.fLeft, 9000 - 245) << c.what;
        }
    }
    // The corner square sits where the two bars meet.
    const ScrollLayout both = SetScrollBars(zoomed);
    // Both bars begin behind the rulers, whose width on screen is 0.15 x 2 x 1440 = 432 twips.
    EXPECT_NEAR(both.hs.fLeft, 432, 1e-3);
    EXPECT_NEAR(both.hs.fWidth, 8323, 1e-3);
    EXPECT_NEAR(both.vs.fTop, 432, 1e-3);
    EXPECT_NEAR(both.vs.fHeight, 5323, 1e-3);
    EXPECT_DOUBLE_EQ(both.fSquareLeft, 9000 - 245);
    EXPECT_DOUBLE_EQ(both.fSquareTop, 6000 - 245);
}

TEST(SurfaceLayout, TheLowestScrollPositionPutsTheSurfaceAtZero)
{
    // Positions start at 1, so the offset is (1 - position) / 1440 inches. Position 181 is one
    // small change of 180 twips from the start and gives -0.125.
    EXPECT_FLOAT_EQ(ScrollOffset(1), 0.0f);
    EXPECT_FLOAT_EQ(ScrollOffset(1441), -1.0f);
    EXPECT_FLOAT_EQ(ScrollOffset(181), -0.125f);
}

TEST(SurfaceLayout, TheErrorLineRisesOneLineWithTheHorizontalBar)
{
    // The line sits 3.5 text lines above the bottom edge, or 4.5 with the bar showing. With lines
    // of 0.2 inch that is 0.7 and 0.9.
    const struct {
        bool hs;
        float top;
    } cases[] = {{false, 5.0f - 0.7f}, {true, 5.0f - 0.9f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ErrorLineTop(0, 5, 0.2f, c.hs), c.top) << c.hs;
    EXPECT_FLOAT_EQ(ErrorLineTop(-1, 5, 0.2f, false), 4.0f - 0.7f);   // scrolled by an inch
}

TEST(SurfaceLayout, PointerTextInTheDocumentsUnits)
{
    // Unit 5 shows inches, 6 millimetres and 7 centimetres: 1.25 inches become 31.750 or 3.175.
    // Three decimals are kept in each unit, and positions left of the origin keep their minus
    // sign.
    const struct {
        float x, y;
        int16_t units;
        const char* text;
    } cases[] = {
        {1.25f, 0.5f, 5, "1.250, 0.500"},   {1.25f, 0.5f, 6, "31.750, 12.700"}, {1.25f, 0.5f, 7, "3.175, 1.270"},
        {0.0f, 0.0f, 5, "0.000, 0.000"},    {-0.125f, 1.0f, 5, "-0.125, 1.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointerText(c.x, c.y, c.units), QString::fromLatin1(c.text)) << c.text;
}
}

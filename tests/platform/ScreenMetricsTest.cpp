/*
 * Checks the conversions between twips, pixels and physical units, and the shared twips-per-pixel
 * setting behind them. That setting is global, so tests change it through a scoped override or
 * reset it afterwards.
 */
#include "platform/ScreenMetrics.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenMetrics, DefaultsAre96Dpi)
{
    // An inch has 1440 twips, so 1440 / 96 gives 15 per pixel.
    EXPECT_EQ(ScreenMetrics::TwipsPerPixelX(), 15.0f);
    EXPECT_EQ(ScreenMetrics::TwipsPerPixelY(), 15.0f);
    EXPECT_DOUBLE_EQ(ScreenMetrics::DpiX(), 96.0);
    EXPECT_DOUBLE_EQ(ScreenMetrics::DpiY(), 96.0);
}

TEST(ScreenMetrics, Conversions)
{
    // The row with 10 and 20 keeps the axes apart: 1440 twips are 144 pixels across but 72 down.
    const struct {
        float tppX, tppY;
        double twips;
        double pixelsX, pixelsY;
    } rows[] = {
        {15, 15, 1440, 96, 96},    {15, 15, 150, 10, 10}, {12, 12, 1440, 120, 120},
        {10, 20, 1440, 144, 72},   {15, 15, 0, 0, 0},     {15, 15, -300, -20, -20},
    };
    for (const auto& r : rows) {
        // Lives for one pass of the loop, so the defaults are back before the next row.
        ScreenMetrics::Override metrics(r.tppX, r.tppY);
        EXPECT_DOUBLE_EQ(ScreenMetrics::TwipsToPixelsX(r.twips), r.pixelsX);
        EXPECT_DOUBLE_EQ(ScreenMetrics::TwipsToPixelsY(r.twips), r.pixelsY);
        EXPECT_DOUBLE_EQ(ScreenMetrics::PixelsToTwipsX(r.pixelsX), r.twips);
        EXPECT_DOUBLE_EQ(ScreenMetrics::PixelsToTwipsY(r.pixelsY), r.twips);
    }
    EXPECT_EQ(ScreenMetrics::TwipsPerPixelX(), 15.0f) << "the override restores";
    EXPECT_DOUBLE_EQ(ScreenMetrics::TwipsToInches(2160), 1.5);
    EXPECT_DOUBLE_EQ(ScreenMetrics::InchesToTwips(0.25), 360);
    EXPECT_DOUBLE_EQ(ScreenMetrics::TwipsToPoints(240), 12);
    EXPECT_DOUBLE_EQ(ScreenMetrics::PointsToTwips(8.5), 170);
    EXPECT_DOUBLE_EQ(ScreenMetrics::MillimetersToTwips(25.4), 1440);
    EXPECT_DOUBLE_EQ(ScreenMetrics::TwipsToMillimeters(720), 12.7);
}

TEST(ScreenMetrics, RefusesNonPositive)
{
    // One bad value refuses the pair: Y must stay 15 although 10 would be acceptable.
    ScreenMetrics::SetTwipsPerPixel(0, 10);
    ScreenMetrics::SetTwipsPerPixel(-1, -1);
    EXPECT_EQ(ScreenMetrics::TwipsPerPixelX(), 15.0f);
    EXPECT_EQ(ScreenMetrics::TwipsPerPixelY(), 15.0f);
    ScreenMetrics::SetTwipsPerPixel(12, 12);
    EXPECT_DOUBLE_EQ(ScreenMetrics::DpiX(), 120.0);
    // Puts the defaults back for tests that run later in this process.
    ScreenMetrics::Reset();
    EXPECT_EQ(ScreenMetrics::TwipsPerPixelX(), 15.0f);
}

}

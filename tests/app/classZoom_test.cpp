/*
 * Checks how classZoom limits an assigned percentage and walks its steps up and down.
 */
#include "core/classZoom.h"

#include <QList>
#include <gtest/gtest.h>

namespace {
TEST(Zoom, AssignedPercentStaysInRange)
{
    // 0 means the normal 100 %, while other values below the range, such as -5, become 25.
    const std::pair<int32_t, int16_t> cases[] = {{0, 100}, {10, 25}, {300, 200}, {80, 80}, {25, 25}, {200, 200}, {-5, 25}};
    for (const auto& [in, want] : cases) {
        classZoom z;
        z.SetZoomPct(in);
        EXPECT_EQ(z.ZoomPct(), want) << in;
    }
}

TEST(Zoom, Steps)
{
    struct Case {
        int32_t start;
        bool in;
        QList<int16_t> seen;
    };
    // 80 is not a step, so it moves to the neighbour in the chosen direction. The walk stops at
    // either end.
    const Case cases[] = {
        {100, true, {150, 200, 200}}, {100, false, {75, 50, 25, 25}}, {80, true, {100}}, {80, false, {75}},
    };
    for (const Case& c : cases) {
        classZoom z;
        z.SetZoomPct(c.start);
        for (int16_t want : c.seen) {
            c.in ? z.NextStep() : z.PreviousStep();
            EXPECT_EQ(z.ZoomPct(), want) << c.start;
        }
    }
    classZoom z;
    // Past the last step comes the lowest one, and a negative index gives the highest.
    EXPECT_EQ(z.GetStep(7), 25);
    EXPECT_EQ(z.GetStep(-1), 200);
    EXPECT_EQ(z.Steps(), 6);
    EXPECT_EQ(z.Max(), 200);
    EXPECT_EQ(z.Min(), 25);
}
}

/*
 * Checks the conversions between colour longs and QColor, along with RGB, QBColor, the system
 * colours and the two predicates. A plain long holds red in its low byte, then green, then blue,
 * while a system colour has the high bit set and an index below it, looked up in a QPalette. The
 * tests are independent and mostly table-driven, and where the code should refuse an argument they
 * catch VbError and compare its number.
 */
#include "platform/VbColor.h"

#include "platform/VbError.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

TEST(VbColor, LongsAndQColors)
{
    // The row 0x123456 has three different bytes, so swapped channels would show: the low byte
    // 0x56 is red, 0x34 green and 0x12 blue.
    const struct {
        int32_t vb;
        int r, g, b;
    } rows[] = {
        {0x000000, 0, 0, 0},       {0xFFFFFF, 255, 255, 255}, {0x0000FF, 255, 0, 0}, {0x00FF00, 0, 255, 0},
        {0xFF0000, 0, 0, 255},     {0x123456, 0x56, 0x34, 0x12}, {VbColor::vbYellow, 255, 255, 0},
        {VbColor::vbCyan, 0, 255, 255}, {VbColor::vbMagenta, 255, 0, 255},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(VbColor::ToQColor(r.vb), QColor(r.r, r.g, r.b)) << std::hex << r.vb;
        // The same row is read backwards here, so a value must survive the trip in both
        // directions.
        EXPECT_EQ(VbColor::FromQColor(QColor(r.r, r.g, r.b)), r.vb) << std::hex << r.vb;
        EXPECT_EQ(VbColor::RGB(r.r, r.g, r.b), r.vb);
    }
    // Alpha is dropped; other colour models convert.
    EXPECT_EQ(VbColor::FromQColor(QColor(1, 2, 3, 4)), 0x030201);
    // Hue 0 at full saturation and value is pure red, which lands in the low byte.
    EXPECT_EQ(VbColor::FromQColor(QColor::fromHsv(0, 255, 255)), 0x0000FF);
    // A palette-index high byte is ignored, as GDI does with COLORREFs.
    EXPECT_EQ(VbColor::ToQColor(0x02123456), QColor(0x56, 0x34, 0x12));
}

TEST(VbColor, RgbClampsAndRefusesNegatives)
{
    // Components above 255 are cut to 255, not wrapped: 256 wrapped to a byte would give 0.
    EXPECT_EQ(VbColor::RGB(300, 256, 1000), 0xFFFFFF);
    EXPECT_EQ(VbColor::RGB(255, 0, 256), 0xFF00FF);
    // A negative value is tried in each of the three positions, so one unchecked component is
    // enough to fail.
    for (const auto& args : {std::array{-1, 0, 0}, std::array{0, -1, 0}, std::array{0, 0, -300}}) {
        try {
            VbColor::RGB(args[0], args[1], args[2]);
            // Reached only when the call above did not throw. ADD_FAILURE is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), 5);
        }
    }
}

TEST(VbColor, QBColor)
{
    // VB's QBColor table.
    const int32_t expected[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                  0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(VbColor::QBColor(i), expected[i]) << i;
    // -1 and 16 lie directly outside the accepted range of 0 to 15.
    for (int bad : {-1, 16, 100}) {
        try {
            VbColor::QBColor(bad);
            ADD_FAILURE() << bad;
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), 5);
        }
    }
}

TEST(VbColor, SystemColours)
{
    // Each role gets its own grey, so the number in a failing comparison tells which role was read
    // instead.
    QPalette pal;
    pal.setColor(QPalette::Active, QPalette::Base, QColor(1, 1, 1));
    pal.setColor(QPalette::Active, QPalette::Text, QColor(2, 2, 2));
    pal.setColor(QPalette::Active, QPalette::Button, QColor(3, 3, 3));
    pal.setColor(QPalette::Active, QPalette::ButtonText, QColor(4, 4, 4));
    pal.setColor(QPalette::Active, QPalette::Highlight, QColor(5, 5, 5));
    pal.setColor(QPalette::Active, QPalette::HighlightedText, QColor(6, 6, 6));
    // This is the one colour set in the Disabled group. Active Text is 2, so vbGrayText must come
    // from the other group to give 7.
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(7, 7, 7));
    pal.setColor(QPalette::Active, QPalette::ToolTipBase, QColor(8, 8, 8));
    pal.setColor(QPalette::Active, QPalette::ToolTipText, QColor(9, 9, 9));
    pal.setColor(QPalette::Active, QPalette::Dark, QColor(10, 10, 10));

    const struct {
        int32_t vb;
        QColor expected;
    } rows[] = {
        {VbColor::vbWindowBackground, QColor(1, 1, 1)},
        {VbColor::vbWindowText, QColor(2, 2, 2)},
        {VbColor::vbButtonFace, QColor(3, 3, 3)},
        {VbColor::vbButtonText, QColor(4, 4, 4)},
        {VbColor::vbHighlight, QColor(5, 5, 5)},
        {VbColor::vbHighlightText, QColor(6, 6, 6)},
        {VbColor::vbGrayText, QColor(7, 7, 7)},
        {VbColor::vbInfoBackground, QColor(8, 8, 8)},
        {VbColor::vbInfoText, QColor(9, 9, 9)},
        {VbColor::vbButtonShadow, QColor(10, 10, 10)},
        // No palette role: the standard Windows colours.
        {VbColor::vbActiveTitleBar, QColor(10, 36, 106)},
        {VbColor::vbTitleBarText, QColor(255, 255, 255)},
        {VbColor::vbWindowFrame, QColor(0, 0, 0)},
        {VbColor::vbApplicationWorkspace, QColor(128, 128, 128)},
        {VbColor::vbDesktop, QColor(58, 110, 165)},
        // Unknown system index.
        {static_cast<int32_t>(0x80000063u), QColor(0, 0, 0)},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(VbColor::ToQColor(r.vb, &pal), r.expected) << std::hex << r.vb;
        // Resolve gives a plain long instead of a QColor: the title bar's (10, 36, 106) becomes
        // 0x6A240A.
        EXPECT_EQ(VbColor::Resolve(r.vb, &pal), VbColor::FromQColor(r.expected));
    }
    // Without a palette the application's palette answers.
    EXPECT_EQ(VbColor::ToQColor(VbColor::vbWindowBackground), QGuiApplication::palette().color(QPalette::Active, QPalette::Base));
    // The high bit of 0x7F123456 is clear, so this is no system colour, and the high byte is
    // simply removed.
    EXPECT_EQ(VbColor::Resolve(0x7F123456), 0x123456);
}

TEST(VbColor, Validity)
{
    // Index 0x1E is the last valid system colour; 0x1F still counts as a system colour but is not
    // valid. 0xFFFFFFFF shows that a set high bit alone does not make one. The field is unsigned
    // because these literals do not fit an int32_t without narrowing.
    const struct {
        uint32_t vb;
        bool system;
        bool valid;
    } rows[] = {
        {0x00000000u, false, true}, {0x00FFFFFFu, false, true}, {0x80000000u, true, true}, {0x80000018u, true, true},
        {0x8000001Eu, true, true},  {0x8000001Fu, true, false}, {0x01000000u, false, false}, {0xFFFFFFFFu, false, false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(VbColor::IsSystemColor(static_cast<int32_t>(r.vb)), r.system) << std::hex << r.vb;
        EXPECT_EQ(VbColor::IsValid(static_cast<int32_t>(r.vb)), r.valid) << std::hex << r.vb;
    }
}

}

// Families: the bar painter, translation tables, measures and the frame.

#include "barpaint/CodabarFamily.h"
#include "barpaint/Code39Family.h"
#include "barpaint/Itf25Family.h"
#include "barpaint/ModuleFamily.h"
#include "barpaint/MsiFamily.h"
#include "barpaint/PostnetFamily.h"
#include "barpaint/SymbolContext.h"
#include "barpaint/UpcEanFamily.h"

#include <QImage>
#include "platform/DeviceContext.h"
#include <gtest/gtest.h>

#include <vector>

using namespace BarPaint;

namespace {

// The painted pixels of an image as (x, y) pairs.
std::vector<std::pair<int, int>> Painted(const QImage& img)
{
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                out.emplace_back(x, y);
    return out;
}

// Both ends count, so Span(5, 8, 5, 5) gives four pixels. The row by row order has to match that
// of Painted, because the test compares the two vectors position by position.
std::vector<std::pair<int, int>> Span(int x1, int x2, int y1, int y2)
{
    std::vector<std::pair<int, int>> out;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            out.emplace_back(x, y);
    return out;
}

// The bar's x2 and y2 lie one past the paint, while px2 and py2 are the last painted pixels: the
// box 2, 3, 5, 7 covers columns 2 to 4 and rows 3 to 6.
struct PaintBarCase {
    int x1, y1, x2, y2;
    int px1, px2, py1, py2; // painted span, px1 > px2 for none
};

class PaintBarTest : public ::testing::TestWithParam<PaintBarCase> {};

TEST_P(PaintBarTest, PaintsGdiArea)
{
    const PaintBarCase& c = GetParam();
    QImage img(30, 30, QImage::Format_RGB32);
    // A QImage made from a size starts with undefined pixels, so without the fill Painted could
    // report dark pixels that no bar drew.
    img.fill(Qt::white);
    {
        // The inner block ends the canvas and the device context before the image is read. The
        // context is declared first because the canvas is built on its address and must go before
        // it.
        DeviceContext dc(&img, 96, 96);
        BarCanvas canvas(&dc);
        canvas.SelectBarColor(0);
        canvas.PaintBar(c.x1, c.y1, c.x2, c.y2);
        dc.End();
    }
    const auto expected = c.px1 > c.px2 ? std::vector<std::pair<int, int>>{} : Span(c.px1, c.px2, c.py1, c.py2);
    EXPECT_EQ(Painted(img), expected);
}

// Zero width and a width of one paint the same column, but a box of one by one pixel paints
// nothing, so the width alone does not decide whether a bar shows.
INSTANTIATE_TEST_SUITE_P(Degenerate, PaintBarTest,
                         ::testing::Values(PaintBarCase{5, 5, 6, 6, 1, 0, 0, 0},      // a point: nothing
                                           PaintBarCase{5, 5, 5, 20, 5, 5, 5, 19},    // zero width: one column
                                           PaintBarCase{5, 5, 6, 20, 5, 5, 5, 19},    // one pixel wide
                                           PaintBarCase{5, 5, 9, 6, 5, 8, 5, 5},      // one pixel high: a row
                                           PaintBarCase{2, 3, 5, 7, 2, 4, 3, 6}));    // a filled box

// Translation of encoder codes into pattern indices.
struct TranslateCase {
    const char* name;
    int32_t symbology;
    std::vector<uint8_t> codes;
    std::vector<uint8_t> indices; // empty with ok false: refused
    // When false, the call must answer -1 and the indices are not compared.
    bool ok;
};

class TranslateTest : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(TranslateTest, Indices)
{
    const TranslateCase& c = GetParam();
    BarCanvas canvas(300, 300);
    BarFont font;
    BarResolution res{300, 300};
    BarBearerInfo bearer{0, 0};
    SymbolContext ctx;
    SymbolArgs a;
    // The arguments carry addresses of locals, which are declared in this scope and so outlive the
    // calls on the context below.
    a.dc = &canvas;
    a.symbology = c.symbology;
    a.narrow = 2;
    a.barHeight = 50;
    a.ratio = 30;
    a.captionFont = &font;
    a.bearer = &bearer;
    a.resolution = &res;
    ASSERT_TRUE(ctx.Create(a));
    uint8_t out[500] = {};
    // The result is the number of indices written, or -1 for a refusal. It can exceed the number
    // of codes, as one code may give two indices.
    const int32_t n = ctx.TranslatePattern(c.codes.data(), int32_t(c.codes.size()), out, 500);
    if (!c.ok) {
        EXPECT_EQ(n, -1);
        return;
    }
    // This must stop the test on a mismatch: with n at -1, the range out to out + n on the next
    // line would run backwards.
    ASSERT_EQ(n, int32_t(c.indices.size()));
    EXPECT_EQ(std::vector<uint8_t>(out, out + n), c.indices);
}

// Code 39 takes its blank as 95 (index 38) and refuses byte 32. In the extended form the single
// code 97 becomes the pair 41, 10. The start, stop and frame indices seen here, such as 47 and 48
// for Code 93 or 100 and 101 for Interleaved 2 of 5, are the ones the measure tests pass in
// directly.
INSTANTIATE_TEST_SUITE_P(
    Tables, TranslateTest,
    ::testing::Values(
        TranslateCase{"CodabarLowerStart", BARSYM_CODABAR, {'a', '1', 'A'}, {16, 1, 16}, true},
        TranslateCase{"CodabarSpace", BARSYM_CODABAR, {'A', ' ', 'A'}, {}, false},
        TranslateCase{"Code39Space95", BARSYM_CODE39_STANDARD, {95}, {38}, true},
        TranslateCase{"Code39Byte32", BARSYM_CODE39_STANDARD, {32}, {}, false},
        TranslateCase{"Code39LowerA", BARSYM_CODE39_EXTENDED, {97}, {41, 10}, true},
        TranslateCase{"Code39Stars", BARSYM_CODE39_EXTENDED, {42, 96, 126}, {43, 43, 43}, true},
        TranslateCase{"Code39Dollar", BARSYM_CODE39_EXTENDED, {168, 172, 178}, {39, 10, 39, 25, 39}, true},
        TranslateCase{"Code39Unknown0", 0, {65}, {10}, true},
        TranslateCase{"Code93Stop", BARSYM_CODE93, {125, 126}, {47, 48}, true},
        TranslateCase{"Code93Lower", BARSYM_CODE93, {161 + ('a' - 33)}, {46, 10}, true},
        TranslateCase{"Code93Invalid", BARSYM_CODE93, {100}, {}, false},
        TranslateCase{"Code128Forms", BARSYM_CODE128, {33, 243, 234, 242, 252}, {0, 0, 106, 99, 32}, true},
        TranslateCase{"Code128Invalid", BARSYM_CODE128, {235}, {}, false},
        TranslateCase{"ItfStartPairsStop", BARSYM_I2OF5, {151, 146, 255, 152}, {100, 0, 99, 101}, true},
        TranslateCase{"MsiStartStop", BARSYM_MSI, {96, '3', 126}, {10, 3, 11}, true},
        TranslateCase{"MsiInvalid", BARSYM_MSI, {65}, {}, false},
        TranslateCase{"PostnetFrame", BARSYM_POSTNET, {'*', '9', '*'}, {10, 9, 10}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Measures along the reading direction, in device units.
TEST(FamilyMeasures, CodabarCharacterAndEmpty)
{
    CodabarFamily f(2, 50, 30, 0, 0, 0);
    const uint8_t two_wide[] = {0}; // "0": two wide and five narrow elements
    // The ratio is in tenths: 30 makes a wide element 3 x 2 = 6 units, so the sum is 2 x 6 + 5 x 2
    // = 22.
    EXPECT_FLOAT_EQ(f.GetBarWidth(two_wide, 1), 22.0f);
    EXPECT_FLOAT_EQ(f.GetFullWidth(nullptr, 0), 38.0f); // 19 narrow widths
    Code39Family c39(2, 50, 30, 0, 0, 0);
    EXPECT_FLOAT_EQ(c39.GetFullWidth(nullptr, 0), 38.0f);
}

TEST(FamilyMeasures, ModuleFamilies)
{
    Code93Family c93(1, 50, 0, 0, 0);
    const uint8_t sym[] = {47, 0, 48}; // start, one character, stop with bar
    // The outer tens are the quiet zones of ten modules. The start and the character take 9
    // modules, the stop 10 because of its closing bar.
    EXPECT_FLOAT_EQ(c93.GetFullWidth(sym, 3), 10 + 9 + 9 + 10 + 10);
    // With no symbols the two quiet zones remain.
    EXPECT_FLOAT_EQ(c93.GetFullWidth(nullptr, 0), 20);
    Code128Family c128(1, 50, 0, 0, 0, BARSYM_CODE128);
    const uint8_t stop[] = {106};
    EXPECT_FLOAT_EQ(c128.GetBarWidth(stop, 1), 13);
    EXPECT_FLOAT_EQ(c128.GetFullWidth(nullptr, 0), 20);
}

TEST(FamilyMeasures, InterleavedAndBearers)
{
    BarBearerInfo none{0, 0};
    Itf25Family f(2, 50, 25, 0, 0, 0, &none);
    const uint8_t pair[] = {33}; // "33": two wide bars and two wide spaces
    const uint8_t start[] = {100}, stop[] = {101};
    // Ratio 25 makes a wide element 5 units. The pair has ten elements, four of them wide: 4 x 5 +
    // 6 x 2 = 32.
    EXPECT_FLOAT_EQ(f.GetBarWidth(pair, 1), 32);
    EXPECT_FLOAT_EQ(f.GetBarWidth(start, 1), 8);
    // One wide and two narrow elements: 5 + 2 + 2.
    EXPECT_FLOAT_EQ(f.GetBarWidth(stop, 1), 9);
    EXPECT_FLOAT_EQ(f.GetQuietZone(), 20);
    BarBearerInfo boxed{2, 4};
    Itf25Family g(2, 50, 25, 0, 0, 0, &boxed);
    EXPECT_FLOAT_EQ(g.GetQuietZone(), 24.99f);
    BarBearerInfo negative{-1, 4};
    Itf25Family n(2, 50, 25, 0, 0, 0, &negative);
    // A negative first field gives the same quiet zone as no bearer at all, although the second
    // field is still 4.
    EXPECT_FLOAT_EQ(n.GetQuietZone(), 20);
}

TEST(FamilyMeasures, MsiAndPostnet)
{
    MsiFamily msi(2, 50, 30, 0, 0, 0);
    const uint8_t d0[] = {0}, d9[] = {9}, start[] = {10}, stop[] = {11};
    // Four bits at one narrow and one wide element apiece give 4 x (2 + 6) = 32, so the digits 0
    // and 9 are equally wide.
    EXPECT_FLOAT_EQ(msi.GetBarWidth(d0, 1), 32);
    EXPECT_FLOAT_EQ(msi.GetBarWidth(d9, 1), 32);
    EXPECT_FLOAT_EQ(msi.GetBarWidth(start, 1), 8);
    EXPECT_FLOAT_EQ(msi.GetBarWidth(stop, 1), 10);

    PostnetFamily pn(6, 37.5f, 0, 0, 0);
    EXPECT_FLOAT_EQ(pn.Bar(), 6);
    EXPECT_FLOAT_EQ(pn.Gap(), 8);
    EXPECT_FLOAT_EQ(pn.Tall(), 38);
    EXPECT_FLOAT_EQ(pn.Short(), 15);
    // Frame bar, five digits, check digit, frame bar: 32 bars.
    const uint8_t zip[] = {10, 1, 2, 3, 4, 5, 5, 10};
    // The full width adds 120 units of margin to the bars' 440. The check digit 5 brings the digit
    // sum 1 + 2 + 3 + 4 + 5 to 20, a multiple of ten.
    EXPECT_FLOAT_EQ(pn.GetFullWidth(zip, 8), 560);
    // 32 bars of 6 and the 31 gaps of 8 between them: 192 + 248. No gap follows the last bar.
    EXPECT_FLOAT_EQ(pn.GetBarWidth(zip, 8), 440);
}

TEST(FamilyMeasures, PostnetNeverLosesItsBars)
{
    // Both sizes would round to zero, so a lower limit of one unit has to hold for the bars to
    // stay visible.
    PostnetFamily pn(0.3f, 0.2f, 0, 0, 0);
    EXPECT_GE(pn.Bar(), 1);
    EXPECT_GE(pn.Gap(), 1);
    EXPECT_GE(pn.Short(), 1);
}

TEST(UpcEanFamilyTest, CreationArithmetic)
{
    BarCanvas canvas(300, 300);
    BarResolution res{300, 300};
    UpcEanFamily f(canvas, 4, 306, 0, BarFont{}, BARSYM_UPCA, &res);
    // A module of 4 at 300 dpi is 0.01333 inch. Divided by the nominal 0.013 inch this gives
    // 1.0256.
    EXPECT_NEAR(f.Magnification(), 1.0256, 1e-4);
    EXPECT_NEAR(f.GuardHeight(), 284.08, 0.01);
    // The digit bars end 20 units, five modules of 4, above the foot of the guards.
    EXPECT_NEAR(f.DigitHeight(), 264.08, 0.01);
    EXPECT_NEAR(f.AddOnHeight(), 232.54, 0.01);
    EXPECT_NEAR(f.OutsideTextTop(), 276.08, 0.01);
    EXPECT_NEAR(f.DigitTextGap(), 3.69, 0.01);
    EXPECT_NEAR(f.AddOnTextGap(), 4.62, 0.01);
    EXPECT_EQ(f.OutsideDigitHeight(canvas), 34);
}

TEST(UpcEanFamilyTest, TooLowForTheGuards)
{
    BarCanvas canvas(300, 300);
    BarResolution res{300, 300};
    UpcEanFamily f(canvas, 3.9f, 10, 0, BarFont{}, BARSYM_UPCA, &res); // K = 300
    EXPECT_NEAR(f.GuardHeight(), 0.055 * 300 + 1, 0.01);
    // The guards are 17.5 units high here, less than the five modules (19.5) by which digit bars
    // are shorter. The height would turn negative and is held at 1.
    EXPECT_FLOAT_EQ(f.DigitHeight(), 1);
    EXPECT_FLOAT_EQ(f.AddOnHeight(), 1);
}

TEST(UpcEanFamilyTest, WidthsByItemCount)
{
    BarCanvas canvas(300, 300);
    BarResolution res{300, 300};
    UpcEanFamily f(canvas, 1, 300, 0, BarFont{}, BARSYM_UPCA, &res);
    // The width follows from the item count, so no pattern is needed: 95 modules of symbol and 9
    // of quiet zone on either side. 22 items add 25 modules and 28 items add 52.
    EXPECT_FLOAT_EQ(f.GetFullWidth(nullptr, 17), 113);
    EXPECT_FLOAT_EQ(f.GetFullWidth(nullptr, 22), 138);
    EXPECT_FLOAT_EQ(f.GetFullWidth(nullptr, 28), 165);
    // A count that matches no add-on length falls back to the width of the plain symbol.
    EXPECT_FLOAT_EQ(f.GetFullWidth(nullptr, 20), 113);
    EXPECT_FLOAT_EQ(f.GetQuietZone(), 9);
    EXPECT_FLOAT_EQ(f.GetBarWidth(nullptr, 17), 95);
    UpcEanFamily e(canvas, 1, 300, 0, BarFont{}, BARSYM_UPCE, &res);
    EXPECT_FLOAT_EQ(e.GetFullWidth(nullptr, 10), 69);
    UpcEanFamily e8(canvas, 1, 300, 0, BarFont{}, BARSYM_EAN8, &res);
    EXPECT_FLOAT_EQ(e8.GetFullWidth(nullptr, 13), 85);
}

TEST(UpcEanFamilyTest, TranslationKinds)
{
    BarCanvas canvas(300, 300);
    BarResolution res{300, 300};
    UpcEanFamily f(canvas, 1, 300, 0, BarFont{}, BARSYM_UPCA, &res);
    const uint8_t codes[] = {95, 33, 171, 42, 126, 124, 94, 61, 64, 107, 161, 60, 75};
    uint8_t out[32] = {};
    ASSERT_EQ(f.TranslatePattern(codes, 13, out, 32), 13);
    // Kinds and indices run in parallel, one of each per code. Both are needed: 95 and 42 share
    // index 30 but have kinds 10 and 1.
    EXPECT_EQ(f.ItemKinds(), (std::vector<int32_t>{10, 2, 5, 1, 1, 4, 9, 6, 7, 8, 8, 11, 12}));
    EXPECT_EQ(std::vector<uint8_t>(out, out + 13),
              (std::vector<uint8_t>{30, 0, 0, 30, 30, 31, 32, 33, 34, 0, 10, 8, 20}));
    const uint8_t bad[] = {200};
    EXPECT_EQ(f.TranslatePattern(bad, 1, out, 32), -1);
}

TEST(UpcEanFamilyTest, DrawAnswersTheLastItemsWidth)
{
    BarCanvas canvas(300, 300);
    BarResolution res{300, 300};
    struct Case {
        std::vector<uint8_t> codes;
        int32_t width; // device units at a module of 2
    } cases[] = {
        {{33, 42}, 6},       // a normal guard, 3 modules
        {{42, 95}, 18},      // a blank, 9 modules
        {{42, 124, 48}, 14}, // a digit, 7 modules
    };
    for (const Case& c : cases) {
        // Draw receives indices alone, yet 42 and 95 both translate to 30 and differ in width. It
        // therefore relies on the kinds kept by the last TranslatePattern on the same object, and
        // the two calls must stay paired.
        UpcEanFamily f(canvas, 2, 300, 0, BarFont{}, BARSYM_UPCA, &res);
        uint8_t out[8] = {};
        const int32_t n = f.TranslatePattern(c.codes.data(), int32_t(c.codes.size()), out, 8);
        ASSERT_EQ(n, int32_t(c.codes.size()));
        // The cast prints the code as a number in a failure message, not as a character.
        EXPECT_EQ(f.Draw(canvas, 0, 0, out, n), c.width) << int(c.codes.back());
    }
}

TEST(Dispatch, FamilyTable)
{
    // This is why the Code39Unknown0 case above can translate 65 under symbology 0.
    EXPECT_EQ(FamilyOf(0), FamilyKind::Code39);
    EXPECT_EQ(FamilyOf(1), FamilyKind::Code39);
    EXPECT_EQ(FamilyOf(12), FamilyKind::Code39);
    EXPECT_EQ(FamilyOf(16), FamilyKind::Code39);
    EXPECT_EQ(FamilyOf(30), FamilyKind::Code39);
    EXPECT_EQ(FamilyOf(29), FamilyKind::UpcEan);
    EXPECT_EQ(FamilyOf(28), FamilyKind::Itf25);
    EXPECT_EQ(FamilyOf(27), FamilyKind::Code128);
    EXPECT_EQ(FamilyOf(21), FamilyKind::MicroPdf);
    EXPECT_EQ(FamilyOf(23), FamilyKind::Rss);
    EXPECT_EQ(RssVariant(22), 4);
    EXPECT_EQ(RssVariant(20), 3);
}

TEST(Lengths, RoundHalfAwayAndSteps)
{
    EXPECT_EQ(RoundHalfAway(2.5f), 3);
    // Halves move away from zero on both sides, unlike a floor of the value plus 0.5, which would
    // give -2 here.
    EXPECT_EQ(RoundHalfAway(-2.5f), -3);
    EXPECT_EQ(RoundHalfAway(2.49f), 2);
    EXPECT_EQ(RoundHalfAway(0.0f), 0);
    EXPECT_EQ(RoundHalfAway(-0.4f), 0);
    // Steps for rotations 0 to 3: right, up, left, down, with y growing downwards.
    const float d[4][2] = {{5, 0}, {0, -5}, {-5, 0}, {0, 5}};
    for (int r = 0; r < 4; ++r) {
        float x = 0, y = 0;
        StepAlong(x, y, 5, r);
        EXPECT_FLOAT_EQ(x, d[r][0]);
        EXPECT_FLOAT_EQ(y, d[r][1]);
    }
    BarCanvas canvas(96, 96);
    BarResolution res{0, 300};
    // Rotation 0 uses the vertical resolution: 12 / 72 x 300 = 50.
    EXPECT_EQ(PointsToPixels(canvas, 12, 0, &res), 50);
    // Rotation 1 uses the horizontal one. It was given as 0, so the canvas's 96 stands in: 12 / 72
    // x 96 = 16.
    EXPECT_EQ(PointsToPixels(canvas, 12, 1, &res), 16);
    // The replacement is written back to the caller's struct, so this check has to follow the
    // calls above.
    EXPECT_EQ(res.nResX, 96);
    EXPECT_EQ(UnitsPerInch(5), 1000.0f);
    EXPECT_EQ(UnitsPerInch(9), 1.0f);
}

}

/*
 * Checks a device context pixel by pixel: shapes, lines, hatches, pens, mix modes, clipping, saved
 * state, text and bitmap copies on images, then output to PDF pages. Helpers build a white page,
 * read its colours back and turn an area into rows of characters, so that a mismatch can be read
 * as a picture. Tests that depend on resolution run at two resolutions and derive their
 * expectations from the dpi. The PDF tests write two pages, close the file, render it with an
 * external tool and look at the resulting images.
 */
#include "tests/common/ToolCheck.h"
#include "platform/DeviceContext.h"

#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
constexpr ColorRef kDcWhite = 0xFFFFFF;
constexpr ColorRef kDcBlack = 0x000000;
// ColorRef keeps red in the low byte and blue in the high one, the reverse of QRgb, so pixels go
// through px before they are compared.
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kBlue = 0xFF0000;

QImage whitePage(int w, int h, int dpi = 96)
{
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(Qt::white);
    // The resolution is set explicitly because the context's dpi, and with it font sizes and scale
    // modes, follows the image.
    im.setDotsPerMeterX(qRound(dpi / 0.0254));
    im.setDotsPerMeterY(qRound(dpi / 0.0254));
    return im;
}

ColorRef px(const QImage& im, int x, int y)
{
    const QRgb p = im.pixel(x, y);
    return Gdi::Rgb(qRed(p), qGreen(p), qBlue(p));
}

// The bounding box of every pixel that is not white.
QRect inked(const QImage& im)
{
    // Uniting with a null rectangle returns the other one, so the first inked pixel starts the
    // box. An all-white image gives a null rectangle, which isEmpty() reports as empty.
    QRect r;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (px(im, x, y) != kDcWhite)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

// Rows of the image as text: '.' white, '#' black, 'r' red, 'b' blue, '?' other.
std::string picture(const QImage& im, QRect area)
{
    std::string s;
    // QRect's bottom() and right() are the last row and column inside it, hence the <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const ColorRef c = px(im, x, y);
            // Any blended colour shows up as '?', so an antialiased edge fails a comparison.
            s += c == kDcWhite ? '.' : c == kDcBlack ? '#' : c == kRed ? 'r' : c == kBlue ? 'b' : '?';
        }
        s += '\n';
    }
    return s;
}

TEST(DeviceContext, RectangleFillEndsOnePixelShort)
{
    QImage im = whitePage(12, 10);
    DeviceContext dc(&im);
    dc.SetPen(Gdi::PS_SOLID, 1, kDcBlack);
    dc.SetSolidBrush(kRed);
    // The box from (2, 3) to (9, 8) inks columns 2 to 8 and rows 3 to 7: a black frame of 7 by 5
    // pixels around a fill of 5 by 3.
    ASSERT_TRUE(dc.Rectangle(2, 3, 9, 8));
    EXPECT_EQ(picture(im, im.rect()),
              "............\n"
              "............\n"
              "............\n"
              "..#######...\n"
              "..#rrrrr#...\n"
              "..#rrrrr#...\n"
              "..#rrrrr#...\n"
              "..#######...\n"
              "............\n"
              "............\n");
}

TEST(DeviceContext, FillRectAndPatBltEndOnePixelShort)
{
    QImage im = whitePage(10, 10);
    DeviceContext dc(&im);
    ASSERT_TRUE(dc.FillRect(1, 1, 4, 3, kDcBlack));
    EXPECT_EQ(inked(im), QRect(QPoint(1, 1), QPoint(3, 2)));
    dc.SetSolidBrush(kRed);
    // PatBlt takes a width and height where FillRect takes a second corner: 3 by 2 from (5, 5)
    // covers columns 5 to 7 and rows 5 to 6.
    ASSERT_TRUE(dc.PatBlt(5, 5, 3, 2, Gdi::PATCOPY));
    EXPECT_EQ(px(im, 5, 5), kRed);
    EXPECT_EQ(px(im, 7, 6), kRed);
    EXPECT_EQ(px(im, 8, 6), kDcWhite);
    EXPECT_EQ(px(im, 7, 7), kDcWhite);
}

TEST(DeviceContext, EllipseExcludesRightAndBottom)
{
    QImage im = whitePage(16, 12);
    DeviceContext dc(&im);
    dc.SetPen(Gdi::PS_SOLID, 1, kDcBlack);
    dc.SetSolidBrush(kRed);
    ASSERT_TRUE(dc.Ellipse(1, 2, 13, 10));
    // The inked columns are 1 to 12 and the rows 2 to 9. Mirror partners therefore add up to 13
    // across and 11 down, which are the constants in the loop below.
    EXPECT_EQ(inked(im), QRect(QPoint(1, 2), QPoint(12, 9)));
    // Symmetric about the box's centre, outline black, inside red.
    for (int y = 2; y <= 9; ++y)
        for (int x = 1; x <= 12; ++x) {
            EXPECT_EQ(px(im, x, y), px(im, 13 - x, y)) << x << "," << y;
            EXPECT_EQ(px(im, x, y), px(im, x, 11 - y)) << x << "," << y;
        }
    EXPECT_EQ(px(im, 1, 5), kDcBlack);
    EXPECT_EQ(px(im, 12, 6), kDcBlack);
    EXPECT_EQ(px(im, 7, 2), kDcBlack);
    EXPECT_EQ(px(im, 7, 9), kDcBlack);
    EXPECT_EQ(px(im, 7, 6), kRed);
    EXPECT_EQ(px(im, 1, 2), kDcWhite);
}

TEST(DeviceContext, LinesCoverTheFirstPointNotTheLast)
{
    struct Case {
        QPoint a, b;
    };
    const Case cases[] = {
        {{2, 2}, {10, 2}}, {{10, 4}, {2, 4}}, {{5, 1}, {5, 12}}, {{6, 12}, {6, 1}},
        {{1, 1}, {9, 9}}, {{12, 2}, {3, 7}}, {{4, 4}, {4, 4}},
    };
    for (const Case& c : cases) {
        QImage im = whitePage(14, 14);
        DeviceContext dc(&im);
        // Width 0 still draws a line one pixel wide, which the pixel count below relies on.
        dc.SetPen(Gdi::PS_SOLID, 0, kDcBlack);
        dc.MoveTo(c.a.x(), c.a.y());
        ASSERT_TRUE(dc.LineTo(c.b.x(), c.b.y()));
        int count = 0;
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 14; ++x)
                count += px(im, x, y) == kDcBlack;
        // A line has one pixel for each step along its longer axis, with the end point left out.
        // From (12, 2) to (3, 7) the distances are 9 and 5, so 9 pixels; from (4, 4) to itself
        // there are none.
        const int expected = std::max(std::abs(c.b.x() - c.a.x()), std::abs(c.b.y() - c.a.y()));
        EXPECT_EQ(count, expected) << c.a.x() << "," << c.a.y() << " -> " << c.b.x() << "," << c.b.y();
        EXPECT_EQ(px(im, c.b.x(), c.b.y()), kDcWhite);
        // A line of no length leaves its start white as well, so the start is checked only when
        // something was drawn.
        if (expected > 0) {
            EXPECT_EQ(px(im, c.a.x(), c.a.y()), kDcBlack);
        }
        // The position moves to the end point even though that pixel stays white, so a following
        // LineTo starts there and inks it.
        EXPECT_EQ(dc.GetCurrentPosition(), c.b);
    }
}

TEST(DeviceContext, EachHatchIsItsPatternAlignedToTheDevice)
{
    struct Case {
        int hatch;
        const char* rows; // 8 rows of 8 pixels from the device origin
    };
    const Case cases[] = {
        {Gdi::HS_HORIZONTAL, "........" "........" "........" "########" "........" "........" "........" "........"},
        {Gdi::HS_VERTICAL, "....#..." "....#..." "....#..." "....#..." "....#..." "....#..." "....#..." "....#..."},
        {Gdi::HS_FDIAGONAL, "#......." ".#......" "..#....." "...#...." "....#..." ".....#.." "......#." ".......#"},
        {Gdi::HS_BDIAGONAL, ".......#" "......#." ".....#.." "....#..." "...#...." "..#....." ".#......" "#......."},
        {Gdi::HS_CROSS, "....#..." "....#..." "....#..." "########" "....#..." "....#..." "....#..." "....#..."},
        {Gdi::HS_DIAGCROSS, "#......#" ".#....#." "..#..#.." "...##..." "...##..." "..#..#.." ".#....#." "#......#"},
    };
    for (const Case& c : cases) {
        QImage im = whitePage(24, 24);
        DeviceContext dc(&im);
        dc.SetPen(Gdi::PS_NULL, 0, kDcBlack);
        dc.SetHatchBrush(c.hatch, kDcBlack);
        ASSERT_TRUE(dc.Rectangle(3, 5, 21, 22));
        for (int y = 5; y < 22; ++y)
            for (int x = 3; x < 21; ++x) {
                // The pattern index comes from the device coordinates, not from the rectangle's
                // corner. The first pixel (3, 5) reads entry 5 * 8 + 3 = 43, so neighbouring
                // shapes share one continuous hatch.
                const bool ink = c.rows[(y % 8) * 8 + (x % 8)] == '#';
                ASSERT_EQ(px(im, x, y), ink ? kDcBlack : kDcWhite) << "hatch " << c.hatch << " at " << x << "," << y;
            }
        // Corners (3, 5) and (21, 22) give a box of 18 by 17 pixels; with no pen, no ink may fall
        // outside it.
        EXPECT_TRUE(QRect(3, 5, 18, 17).contains(inked(im))) << "hatch " << c.hatch;
        // An opaque background fills the gaps with the background colour.
        QImage im2 = whitePage(8, 8);
        DeviceContext dc2(&im2);
        dc2.SetHatchBrush(c.hatch, kDcBlack);
        dc2.SetBkMode(Gdi::OPAQUE);
        dc2.SetBkColor(kRed);
        // PatBlt paints with the brush alone, so this context needs no pen. The 8 by 8 image
        // starts at the device origin and holds exactly one tile.
        ASSERT_TRUE(dc2.PatBlt(0, 0, 8, 8, Gdi::PATCOPY));
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(px(im2, i % 8, i / 8), c.rows[i] == '#' ? kDcBlack : kRed) << "hatch " << c.hatch;
    }
}

TEST(DeviceContext, InsideFramePenStaysInsideTheBox)
{
    QImage im = whitePage(40, 40);
    DeviceContext dc(&im);
    dc.SetPen(Gdi::PS_INSIDEFRAME, 5, kDcBlack);
    dc.SetSolidBrush(kRed);
    ASSERT_TRUE(dc.Rectangle(10, 10, 30, 30));
    EXPECT_EQ(inked(im), QRect(QPoint(10, 10), QPoint(29, 29)));
    for (int i = 10; i < 30; ++i) {
        // The box covers pixels 10 to 29. A pen of 5 that grows inwards takes 10 to 14 on one side
        // and 25 to 29 on the other.
        const bool pen = i < 15 || i >= 25;
        EXPECT_EQ(px(im, i, 20), pen ? kDcBlack : kRed) << i;
        EXPECT_EQ(px(im, 20, i), pen ? kDcBlack : kRed) << i;
    }

    // A solid pen of the same width is centred on the outline instead.
    QImage im2 = whitePage(40, 40);
    DeviceContext dc2(&im2);
    dc2.SetPen(Gdi::PS_SOLID, 5, kDcBlack);
    dc2.SetNullBrush();
    ASSERT_TRUE(dc2.Rectangle(10, 10, 30, 30));
    // The outline itself runs through pixels 10 and 29, and a centred pen of 5 adds two pixels on
    // each side: 8 to 31.
    EXPECT_EQ(inked(im2), QRect(QPoint(8, 8), QPoint(31, 31)));

    // The inside frame of an ellipse: the ring stays in the box.
    QImage im3 = whitePage(40, 40);
    DeviceContext dc3(&im3);
    dc3.SetPen(Gdi::PS_INSIDEFRAME, 4, kDcBlack);
    dc3.SetSolidBrush(kRed);
    ASSERT_TRUE(dc3.Ellipse(5, 5, 35, 25));
    // The ellipse's box spans columns 5 to 34. Row 15, next to its middle, crosses the ring where
    // it is upright, so the pen takes 4 pixels at each end.
    EXPECT_EQ(inked(im3), QRect(QPoint(5, 5), QPoint(34, 24)));
    for (int x = 5; x < 35; ++x)
        EXPECT_EQ(px(im3, x, 15), (x < 9 || x >= 31) ? kDcBlack : kRed) << x;
}

TEST(DeviceContext, PenStylesDrawTheirDashesAndWidePensDrawSolid)
{
    struct Case {
        int style;
        const char* row; // the first 24 pixels of a horizontal line
    };
    // Dash and gap lengths are multiples of three pixels: a dash is 18 on and 6 off, a dash-dot 9,
    // 6, 3, 6. The 24 pixels compared hold one full period of the dash, dash-dot and dash-dot-dot
    // styles and four of the dot.
    const Case cases[] = {
        {Gdi::PS_SOLID, "########################"},
        {Gdi::PS_DASH, "##################......"},
        {Gdi::PS_DOT, "###...###...###...###..."},
        {Gdi::PS_DASHDOT, "#########......###......"},
        {Gdi::PS_DASHDOTDOT, "#########...###...###..."},
        {Gdi::PS_NULL, "........................"},
    };
    for (const Case& c : cases) {
        QImage im = whitePage(30, 3);
        DeviceContext dc(&im);
        dc.SetPen(c.style, 1, kDcBlack);
        dc.MoveTo(0, 1);
        dc.LineTo(30, 1);
        EXPECT_EQ(picture(im, QRect(0, 1, 24, 1)), std::string(c.row) + "\n") << "style " << c.style;
    }
    QImage im = whitePage(30, 5);
    DeviceContext dc(&im);
    // A dotted pen wider than one pixel has to draw without gaps. The loop leaves out two pixels
    // at each end, so the shape of the line's ends does not matter.
    dc.SetPen(Gdi::PS_DOT, 3, kDcBlack);
    dc.MoveTo(2, 2);
    dc.LineTo(28, 2);
    for (int x = 4; x < 26; ++x)
        EXPECT_EQ(px(im, x, 2), kDcBlack) << x;
}

// Draws a little scene used by the mix-mode checks.
void scene(DeviceContext& dc)
{
    // The overlapping colours give the mix-mode test a surface that is not uniform, so a restore
    // that only worked on white would be noticed.
    dc.SetPen(Gdi::PS_SOLID, 1, kBlue);
    dc.SetSolidBrush(kRed);
    dc.Rectangle(2, 2, 30, 20);
    dc.SetHatchBrush(Gdi::HS_DIAGCROSS, kDcBlack);
    dc.Ellipse(20, 10, 45, 38);
}

TEST(DeviceContext, XorAndInvertTwiceRestoreTheSurface)
{
    // These three modes are their own inverse: (d ^ p) ^ p is d, and inverting twice also gives d.
    // The second pass must therefore touch the same pixels as often as the first, dashes and
    // crossings included.
    for (int rop : {int(Gdi::R2_XORPEN), int(Gdi::R2_NOT), int(Gdi::R2_NOTXORPEN)}) {
        QImage im = whitePage(50, 40);
        DeviceContext dc(&im);
        scene(dc);
        // copy() makes a deep copy, so later drawing into the surface cannot reach the reference
        // image.
        const QImage before = im.copy();
        dc.SetROP2(rop);
        dc.SetPen(Gdi::PS_DOT, 1, 0x00FFFF);
        dc.SetNullBrush();
        for (int pass = 0; pass < 2; ++pass) {
            dc.Rectangle(5, 5, 40, 30);
            dc.Ellipse(8, 3, 44, 33);
            dc.MoveTo(0, 39);
            dc.LineTo(49, 0);
            dc.Polygon({QPoint(10, 10), QPoint(30, 12), QPoint(20, 35)});
            if (pass == 0) {
                // Without this check, drawing that did nothing at all would pass as a perfect
                // restore.
                EXPECT_NE(im, before) << "rop " << rop;
            }
        }
        EXPECT_EQ(im, before) << "rop " << rop;
    }
}

TEST(DeviceContext, MixModesCombinePenAndSurface)
{
    struct Case {
        int rop;
        ColorRef surface, pen, expected;
    };
    // The pen is FF in the middle byte and 00 in the others, so one case shows a mode against both
    // set and clear bits. XOR turns 34 into 34 ^ FF = CB and keeps 12 and 56; OR gives 12FF56 and
    // AND gives 003400.
    const Case cases[] = {
        {Gdi::R2_COPYPEN, 0x123456, 0x00FF00, 0x00FF00}, {Gdi::R2_XORPEN, 0x123456, 0x00FF00, 0x12CB56},
        {Gdi::R2_NOT, 0x123456, 0x00FF00, 0xEDCBA9},     {Gdi::R2_NOTXORPEN, 0x123456, 0x00FF00, 0xED34A9},
        {Gdi::R2_MERGEPEN, 0x123456, 0x00FF00, 0x12FF56}, {Gdi::R2_MASKPEN, 0x123456, 0x00FF00, 0x003400},
        {Gdi::R2_BLACK, 0x123456, 0x00FF00, 0x000000},   {Gdi::R2_WHITE, 0x123456, 0x00FF00, 0xFFFFFF},
        {Gdi::R2_NOP, 0x123456, 0x00FF00, 0x123456},     {Gdi::R2_NOTCOPYPEN, 0x123456, 0x00FF00, 0xFF00FF},
    };
    for (const Case& c : cases) {
        QImage im = whitePage(4, 4);
        DeviceContext dc(&im);
        // The surface is laid down before the mix mode is set, so it starts as exactly the listed
        // colour.
        dc.FillRect(0, 0, 4, 4, c.surface);
        dc.SetROP2(c.rop);
        dc.SetPen(Gdi::PS_SOLID, 1, c.pen);
        dc.MoveTo(0, 1);
        dc.LineTo(4, 1);
        EXPECT_EQ(px(im, 2, 1), c.expected) << "rop " << c.rop;
        EXPECT_EQ(px(im, 2, 2), c.surface);
    }
}

TEST(DeviceContext, SetPixelOutsideTheClipIsRefused)
{
    QImage im = whitePage(10, 10);
    DeviceContext dc(&im);
    // SetPixel returns the colour it set, and CLR_INVALID for a point outside the surface or the
    // clip. Column 10 is the first one past a width of 10.
    EXPECT_EQ(dc.SetPixel(3, 4, kRed), kRed);
    EXPECT_EQ(dc.GetPixel(3, 4), kRed);
    EXPECT_EQ(dc.SetPixel(10, 4, kRed), Gdi::CLR_INVALID);
    EXPECT_EQ(dc.GetPixel(-1, 0), Gdi::CLR_INVALID);
    dc.IntersectClipRect(0, 0, 5, 5);
    EXPECT_EQ(dc.SetPixel(6, 6, kRed), Gdi::CLR_INVALID);
    dc.FillRect(0, 0, 10, 10, kDcBlack);
    // The clip ends at pixel 4, so a fill of the whole surface inks only the 5 by 5 corner.
    EXPECT_EQ(inked(im), QRect(0, 0, 5, 5));
}

TEST(DeviceContext, SaveAndRestoreTheState)
{
    QImage im = whitePage(10, 10);
    DeviceContext dc(&im);
    dc.SetPen(Gdi::PS_DOT, 1, kRed);
    dc.SetROP2(Gdi::R2_XORPEN);
    // SaveDC returns the depth of the saved states, which is 1 for the first.
    const int level = dc.SaveDC();
    EXPECT_EQ(level, 1);
    dc.SetPen(Gdi::PS_SOLID, 3, kBlue);
    dc.SetROP2(Gdi::R2_COPYPEN);
    dc.SetMapMode(Gdi::MM_HIENGLISH);
    // The argument -1 names the most recently saved state and removes it. Pen, mix mode and map
    // mode come back together, and a second call finds nothing left and fails.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetPenStyle(), Gdi::PS_DOT);
    EXPECT_EQ(dc.GetPenColor(), kRed);
    EXPECT_EQ(dc.GetROP2(), Gdi::R2_XORPEN);
    EXPECT_EQ(dc.GetMapMode(), Gdi::MM_TEXT);
    EXPECT_FALSE(dc.RestoreDC(-1));
}

// --- at two resolutions ------------------------------------------------------------

class DeviceContextAtDpi : public ::testing::TestWithParam<int> {};

TEST_P(DeviceContextAtDpi, ScaleModesMapToDevicePixels)
{
    const int dpi = GetParam();
    // The page is two inches square at either resolution, so positions given in inches scale with
    // the dpi.
    QImage im = whitePage(dpi * 2, dpi * 2, dpi);
    DeviceContext dc(&im);
    EXPECT_EQ(dc.DpiX(), dpi);
    EXPECT_EQ(dc.GetDeviceCaps(Gdi::LOGPIXELSY), dpi);

    // A box from 0.5 to 1.5 inch, both corners included, in inches and in twips.
    for (auto [mode, a, b] : {std::tuple{int(Gdi::vbInches), 0.5, 1.5}, std::tuple{int(Gdi::vbTwips), 720.0, 2160.0}}) {
        im.fill(Qt::white);
        dc.SetScaleMode(mode);
        dc.FillRectF(a, a, b, b, kDcBlack);
        // Half an inch is 720 twips, at 1440 to the inch. At 96 dpi the corners fall on pixels 48
        // and 144; both are inked, which makes the box 97 pixels wide.
        EXPECT_EQ(inked(im), QRect(QPoint(dpi / 2, dpi / 2), QPoint(dpi * 3 / 2, dpi * 3 / 2))) << "mode " << mode;
    }
    // The scale origin shifts the drawing.
    im.fill(Qt::white);
    dc.SetScaleMode(Gdi::vbInches);
    // The origin is the logical coordinate of the top-left corner. Logical 0 therefore lies 0.25
    // inch to the right and 0.5 inch down, at pixel (24, 48) for 96 dpi.
    dc.SetScaleOrigin(-0.25, -0.5);
    dc.FillRectF(0, 0, 0.25, 0.25, kDcBlack);
    EXPECT_EQ(inked(im).topLeft(), QPoint(dpi / 4, dpi / 2));

    // MM_HIENGLISH: thousandths of an inch, y upwards from the viewport origin.
    im.fill(Qt::white);
    dc.SetMapMode(Gdi::MM_HIENGLISH);
    // With y growing upwards the origin is moved to the bottom edge, otherwise the box would lie
    // above the page. At 96 dpi, 500 units up from row 192 puts its top at row 144.
    dc.SetViewportOrg(0, dpi * 2);
    dc.FillRect(0, 0, 1000, 500, kDcBlack);
    EXPECT_EQ(inked(im), QRect(0, dpi * 2 - dpi / 2, dpi, dpi / 2));
    // Anisotropic with the viewport equal to the window: logical units are pixels.
    dc.SetMapMode(Gdi::MM_ANISOTROPIC);
    const QSize win = dc.GetWindowExt();
    // Mapping multiplies by viewport over window extent, so equal extents give a factor of one
    // whatever the window's size or sign. The origin set for the previous mode has to be cleared
    // too, or the point would be shifted.
    dc.SetViewportExt(win.width(), win.height());
    dc.SetViewportOrg(0, 0);
    EXPECT_EQ(dc.LPtoDP(QPoint(7, 9)), QPoint(7, 9));
}

TEST_P(DeviceContextAtDpi, FontSizeFollowsTheResolution)
{
    const int dpi = GetParam();
    QImage im = whitePage(dpi * 3, dpi, dpi);
    DeviceContext dc(&im);
    ASSERT_TRUE(dc.SelectFont(QStringLiteral("Arial"), 12.0));
    // A negative height asks for the em size instead of the cell height. Twelve points are 16
    // pixels at 96 dpi and 50 at 300.
    EXPECT_EQ(dc.GetFont().height, -qRound(12.0 * dpi / 72.0));
    const QSize ext = dc.GetTextExtentPoint(QStringLiteral("HHHH"));
    const TextMetrics tm = dc.GetTextMetrics();
    EXPECT_EQ(ext.height(), tm.height);
    // The cell is a little taller than the em (12 points).
    EXPECT_GE(tm.height, 12 * dpi / 72);
    // The cell may be up to one and a half times the em: 16 to 24 pixels at 96 dpi.
    EXPECT_LE(tm.height, 12 * dpi / 72 * 3 / 2);
    EXPECT_GT(ext.width(), 2 * 12 * dpi / 72);
    // A longer face name than GDI holds is refused.
    EXPECT_FALSE(dc.SelectFont(QString(32, QLatin1Char('A')), 10.0));
    // The limit is 32 characters including the terminator, so 31 fit. No font needs to have this
    // name: only its length is refused.
    EXPECT_TRUE(dc.SelectFont(QString(31, QLatin1Char('A')), 10.0));
}

TEST_P(DeviceContextAtDpi, TextTurnsWithTheEscapementAroundItsReferencePoint)
{
    const int dpi = GetParam();
    const int size = dpi * 2;
    const QString text = QStringLiteral("Veltrane");
    struct Case {
        int escapement;
    };
    // Escapement is in tenths of a degree, so these are quarter turns.
    for (int esc : {0, 900, 1800, 2700}) {
        QImage im = whitePage(size, size, dpi);
        DeviceContext dc(&im);
        ASSERT_TRUE(dc.SelectFont(QStringLiteral("Arial"), 10.0, false, false, false, false, esc));
        // The extent is used as width along the baseline and height across it whatever the turn,
        // which is why the boxes for 900 and 2700 swap the two.
        const QSize ext = dc.GetTextExtentPoint(text);
        const int x = size / 2, y = size / 2;
        dc.SetTextAlign(Gdi::TA_TOP | Gdi::TA_LEFT);
        ASSERT_TRUE(dc.TextOut(x, y, text));
        const QRect ink = inked(im);
        ASSERT_FALSE(ink.isEmpty()) << esc;
        // The box the text may cover, by the turn of its baseline (counter-clockwise).
        QRect box;
        // The reference point stays the text's own top-left corner. At 900 the text runs upwards
        // from it with its height to the right; at 1800 it runs left and its height points up; at
        // 2700 it runs down with its height to the left.
        switch (esc) {
        case 0: box = QRect(x, y, ext.width(), ext.height()); break;
        case 900: box = QRect(x, y - ext.width(), ext.height(), ext.width()); break;
        case 1800: box = QRect(x - ext.width(), y - ext.height(), ext.width(), ext.height()); break;
        default: box = QRect(x - ext.height(), y, ext.height(), ext.width()); break;
        }
        // One pixel of slack on each side covers rounding in the turned outlines.
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink)) << esc << " box " << box.x() << "," << box.y() << " "
                                                                << box.width() << "x" << box.height() << " ink "
                                                                << ink.x() << "," << ink.y() << " " << ink.width()
                                                                << "x" << ink.height();
        // The text fills most of its box along the reading direction.
        const int along = (esc == 0 || esc == 1800) ? ink.width() : ink.height();
        // Containment alone would accept a few stray pixels, so the ink must also cover three
        // quarters of the measured width.
        EXPECT_GT(along, ext.width() * 3 / 4) << esc;
    }
}

TEST_P(DeviceContextAtDpi, DrawTextAlignsAndWrapsInItsBox)
{
    const int dpi = GetParam();
    QImage im = whitePage(dpi * 3, dpi * 2, dpi);
    DeviceContext dc(&im);
    ASSERT_TRUE(dc.SelectFont(QStringLiteral("Arial"), 10.0));
    const QRect box(dpi / 4, dpi / 4, dpi * 2, dpi);
    const QString word = QStringLiteral("Label");
    const int wordWidth = dc.GetTextExtentPoint(word).width();
    const int lineHeight = dc.GetTextExtentPoint(word).height();

    for (int align : {int(Gdi::DT_LEFT), int(Gdi::DT_CENTER), int(Gdi::DT_RIGHT)}) {
        im.fill(Qt::white);
        // DrawText gets its own copy of the box, because it can write the rectangle back, as it
        // does to report a size with DT_CALCRECT.
        QRect b = box;
        EXPECT_EQ(dc.DrawText(word, b, align | Gdi::DT_SINGLELINE), lineHeight);
        const QRect ink = inked(im);
        const int expectedLeft = align == Gdi::DT_LEFT ? box.left()
                                 : align == Gdi::DT_RIGHT ? box.left() + box.width() - wordWidth
                                                          : box.left() + (box.width() - wordWidth) / 2;
        // The ink starts a side bearing away from the text's edge. The tolerance grows with the
        // resolution: 4 pixels at 96 dpi and 8 at 300.
        EXPECT_NEAR(ink.left(), expectedLeft, dpi / 48 + 2) << "align " << align;
        EXPECT_TRUE(box.contains(ink));
    }
    // Word wrap: as many words as fit on a line, whole words only.
    QString many;
    for (int i = 0; i < 12; ++i)
        many += word + QLatin1Char(' ');
    // This first call only measures: it returns the wrapped height, which must be a whole number
    // of lines and at least two. The drawing follows on a cleared page with an untouched copy of
    // the box.
    QRect calc = box;
    const int h = dc.DrawText(many.trimmed(), calc, Gdi::DT_WORDBREAK | Gdi::DT_CALCRECT);
    EXPECT_EQ(h % lineHeight, 0);
    EXPECT_GE(h / lineHeight, 2);
    im.fill(Qt::white);
    QRect draw = box;
    dc.DrawText(many.trimmed(), draw, Gdi::DT_WORDBREAK);
    const QRect ink = inked(im);
    EXPECT_TRUE(box.contains(ink));
    EXPECT_LE(ink.width(), box.width());
    EXPECT_GT(ink.height(), lineHeight);
}

TEST_P(DeviceContextAtDpi, StretchBltScalesAndMonochromeTakesTheColours)
{
    const int dpi = GetParam();
    // A 4 x 2 monochrome bitmap: 1 bits white, 0 bits black.
    QImage mono(4, 2, QImage::Format_Mono);
    mono.setColorCount(2);
    mono.setColor(0, qRgb(0, 0, 0));
    mono.setColor(1, qRgb(255, 255, 255));
    // On a monochrome image the values given to fill and setPixel are colour table indexes, so
    // this makes all pixels white and the next two lines set single black ones.
    mono.fill(1);
    mono.setPixel(0, 0, 0);
    mono.setPixel(3, 1, 0);
    QImage im = whitePage(20, 20, dpi);
    DeviceContext dc(&im);
    // Stretching 4 by 2 to 8 by 4 turns each source pixel into a block of 2 by 2, without blending
    // at the edges.
    ASSERT_TRUE(dc.StretchDIBits(2, 2, 8, 4, mono, 0, 0, 4, 2));
    EXPECT_EQ(picture(im, QRect(2, 2, 8, 4)), "##......\n##......\n......##\n......##\n");
    // Without its colour table a monochrome bitmap takes the text and background colours.
    dc.SetTextColor(kRed);
    dc.SetBkColor(kBlue);
    // The zero source size stands for the whole bitmap, and the final false leaves the colour
    // table out. Bits of 0 then take the text colour and bits of 1 the background colour, so the
    // first row reads red, blue, blue, blue.
    ASSERT_TRUE(dc.StretchDIBits(10, 10, 4, 2, mono, 0, 0, 0, 0, Gdi::SRCCOPY, false));
    EXPECT_EQ(picture(im, QRect(10, 10, 4, 2)), "rbbb\nbbbr\n");

    // BitBlt between contexts, and SRCINVERT twice restores.
    auto mem = DeviceContext::CreateCompatible(dc, 6, 6);
    ASSERT_TRUE(mem);
    EXPECT_EQ(mem->DpiX(), dpi);
    // This inks pixels 1 to 4 and leaves a border of one pixel, which stays white and shows after
    // the copy that the whole 6 by 6 area arrived in place.
    mem->FillRect(1, 1, 5, 5, kDcBlack);
    const QImage before = im.copy();
    ASSERT_TRUE(dc.BitBlt(12, 0, 6, 6, *mem, 0, 0, Gdi::SRCCOPY));
    EXPECT_EQ(inked(im.copy(12, 0, 6, 6)), QRect(1, 1, 4, 4));
    im = before.copy();
    DeviceContext dc2(&im);
    // SRCINVERT XORs the source into the surface, so the same copy made twice cancels itself; the
    // check in between proves that the first one had an effect.
    dc2.BitBlt(0, 0, 6, 6, *mem, 0, 0, Gdi::SRCINVERT);
    EXPECT_NE(im, before);
    dc2.BitBlt(0, 0, 6, 6, *mem, 0, 0, Gdi::SRCINVERT);
    EXPECT_EQ(im, before);
    // Inverting the destination needs no source or brush: the white corner pixel turns black.
    dc2.PatBlt(0, 0, 20, 20, Gdi::DSTINVERT);
    EXPECT_EQ(px(im, 19, 19), kDcBlack);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, DeviceContextAtDpi, ::testing::Values(96, 300));

// Pages of the given size in inches, no margins.
void SetUpPdfPage(QPdfWriter& writer, int dpi, QSizeF inches)
{
    writer.setResolution(dpi);
    writer.setPageSize(QPageSize(inches, QPageSize::Inch));
    // Without margins the device origin is the corner of the paper, so drawing coordinates and
    // rendered pixels differ only by the ratio of the resolutions.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

// Pages 1 and 2 of a PDF at 100 dpi as p-1.png and p-2.png in dir, by poppler.
bool RenderTwoPages(const QString& pdf, const QTemporaryDir& dir)
{
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"), QStringLiteral("1"),
                    QStringLiteral("-l"), QStringLiteral("2"), QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("p"))});
    // A tool that cannot be started, runs past 20 seconds or exits with an error gives false
    // alike, and the callers treat all of these as the tool being unavailable.
    return pdftoppm.waitForFinished(20000) && pdftoppm.exitCode() == 0;
}

TEST(DeviceContext, DrawsAPdfPage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    {
        // Context and writer live in their own scope, so the file is finished before it is opened
        // and rendered below.
        QPdfWriter writer(path);
        SetUpPdfPage(writer, 300, QSizeF(4, 2));
        DeviceContext dc(&writer);
        EXPECT_EQ(dc.DpiX(), 300);
        EXPECT_FALSE(dc.IsRaster());
        dc.SetScaleMode(Gdi::vbInches);
        dc.SetPen(Gdi::PS_SOLID, 1, kDcBlack);
        dc.SetSolidBrush(kDcBlack);
        ASSERT_TRUE(dc.RectangleF(0.5, 0.5, 1.5, 1.5));
        ASSERT_TRUE(dc.SelectFont(QStringLiteral("Arial"), 12.0));
        ASSERT_TRUE(dc.TextOutF(2.0, 0.5, QStringLiteral("Veltrane")));
        EXPECT_TRUE(dc.NewPage());
        // The integer FillRect works in device units here and not in the inches of the scale mode:
        // 300 units are one inch, or pixels 0 to 99 once page 2 is rendered at 100 dpi.
        dc.FillRect(0, 0, 300, 300, kDcBlack);
        dc.End();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF-"));
    f.close();
    // Render the first page at 100 dpi with poppler and look at the box.
    if (!RenderTwoPages(path, dir))
        SKIP_OR_FAIL_IN_CI("pdftoppm not available");
    const QImage page1(dir.filePath(QStringLiteral("p-1.png")));
    const QImage page2(dir.filePath(QStringLiteral("p-2.png")));
    ASSERT_FALSE(page1.isNull());
    ASSERT_FALSE(page2.isNull());
    EXPECT_EQ(page1.size(), QSize(400, 200));
    // At 100 dpi the box from 0.5 to 1.5 inch covers pixels 50 to 150. The three probes hit its
    // centre and ten pixels outside its left and right edges.
    EXPECT_EQ(qGray(page1.pixel(100, 100)), 0);
    EXPECT_EQ(qGray(page1.pixel(40, 100)), 255);
    EXPECT_EQ(qGray(page1.pixel(160, 100)), 255);
    // The text starts at (200, 50) after rendering. Counting dark pixels there shows that glyphs
    // were drawn without tying the test to their exact shapes.
    int textInk = 0;
    for (int y = 50; y < 75; ++y)
        for (int x = 200; x < 380; ++x)
            textInk += qGray(page1.pixel(x, y)) < 128;
    EXPECT_GT(textInk, 50);
    EXPECT_EQ(qGray(page2.pixel(50, 50)), 0);
    EXPECT_EQ(qGray(page2.pixel(150, 150)), 255);
}

// FillRects paints what one FillRect a box paints: overlapping, reversed and
// empty boxes included, on an image and on a PDF page.
TEST(DeviceContext, FillRectsPaintsWhatFillRectPaintsBoxByBox)
{
    // The third box has its corners reversed, the fourth crosses the first three, and the fifth
    // has no width.
    const std::vector<DeviceContext::Box> boxes = {
        {10, 10, 14, 90}, {20, 10, 21, 90}, {30, 90, 26, 10}, {12, 50, 40, 60}, {50, 50, 50, 70}, {60, 10, 95, 12},
    };
    // The lambda returns nothing, as ASSERT_TRUE requires; a failure leaves only the lambda, and
    // the test around it goes on.
    const auto byHand = [&](DeviceContext& dc) {
        for (const DeviceContext::Box& b : boxes)
            ASSERT_TRUE(dc.FillRect(b.l, b.t, b.r, b.b, kBlue));
    };
    QImage one = whitePage(100, 100), all = whitePage(100, 100);
    {
        DeviceContext dc(&one);
        byHand(dc);
    }
    {
        DeviceContext dc(&all);
        ASSERT_TRUE(dc.FillRects(boxes, kBlue));
    }
    EXPECT_EQ(picture(all, all.rect()), picture(one, one.rect()));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("boxes.pdf"));
    {
        QPdfWriter writer(path);
        // One inch at 100 dpi gives a page of 100 by 100 units, rendered at the same 100 dpi, so
        // its pixels can be compared one to one with the image.
        SetUpPdfPage(writer, 100, QSizeF(1, 1));
        DeviceContext dc(&writer);
        byHand(dc);
        EXPECT_TRUE(dc.NewPage());
        ASSERT_TRUE(dc.FillRects(boxes, kBlue));
        dc.End();
    }
    // Poppler snaps a lone rectangle's edges to whole pixels, not those of a
    // path of several: a bar must come out as wide as FillRect's.
    if (!RenderTwoPages(path, dir))
        SKIP_OR_FAIL_IN_CI("pdftoppm not available");
    const QImage page1(dir.filePath(QStringLiteral("p-1.png")));
    const QImage page2(dir.filePath(QStringLiteral("p-2.png")));
    ASSERT_FALSE(page1.isNull());
    ASSERT_FALSE(page2.isNull());
    // Both pages are compared with the raster image and not with each other, so an error common to
    // the two PDF paths is still found. The conversion brings the loaded PNG to the format of the
    // reference.
    EXPECT_EQ(picture(page2.convertToFormat(QImage::Format_RGB32), page2.rect()),
              picture(one, one.rect()));
    EXPECT_EQ(picture(page1.convertToFormat(QImage::Format_RGB32), page1.rect()),
              picture(one, one.rect()));
}
}

// The text service: line breaking as pure functions with a fixed-width
// metric, then whole blocks drawn onto images at two resolutions, checked by
// where the ink falls (not by glyph shapes, which differ between fonts).

#include "model/DrawText.h"

#include "platform/DeviceContext.h"
#include "tests/common/ImageInk.h"

#include <QImage>
#include <gtest/gtest.h>
#include <climits>

namespace {

using DrawText::DrawTextExtent;
using DrawText::DrawTextRec;

// A metric of 10 units for every character, blanks included, so the expected breaks can be worked
// out by hand: "aaa bbb" is 70 wide.
int Fixed10(const QString& s) { return int(s.size()) * 10; }

TEST(DrawTextLines, WrapAtBreaks)
{
    // The rows agree with measuring a word together with the break after it. "aaa bbb " is 80 and
    // misses 75, so bbb moves down, while "bbb ccc" ends the text at 70 and fits. The long word
    // has 12 letters, 120 units, and with its break widens the block to 130.
    const struct {
        const char* what;
        QString text;
        int width;
        QStringList lines;
        int widthAfter;
    } rows[] = {
        {"two lines", QStringLiteral("aaa bbb ccc"), 75, {"aaa", "bbb ccc"}, 75},
        {"everything fits", QStringLiteral("aaa bbb"), 200, {"aaa bbb"}, 200},
        {"a word wider than the box widens the block", QStringLiteral("a verylongword b"), 50,
         {"a", "verylongword", "b"}, 130},
        {"carriage return ends a line", QStringLiteral("ab\rcd"), 100, {"ab", "cd"}, 100},
        {"trailing carriage return", QStringLiteral("ab\r"), 100, {"ab"}, 100},
        {"tab breaks", QStringLiteral("aaaa\tbbbb"), 60, {"aaaa", "bbbb"}, 60},
        {"a line feed is a break, not a line end", QStringLiteral("aa\nbb cc"), 50, {"aa", "bb cc"}, 50},
    };
    for (const auto& r : rows) {
        // The width is passed in and may come back larger, so each row works on its own copy.
        int w = r.width;
        EXPECT_EQ(DrawText::WrapLines(r.text, w, Fixed10), r.lines) << r.what;
        EXPECT_EQ(w, r.widthAfter) << r.what;
    }
}

TEST(DrawTextLines, CarriageReturnsAndPairs)
{
    // A carriage return at the very start doesn't split and stays in the text. One at the end
    // yields an empty last piece, unlike WrapLines above, which drops it.
    EXPECT_EQ(DrawText::SplitAtCarriageReturns(QStringLiteral("abc\rdef")), (QStringList{"abc", "def"}));
    EXPECT_EQ(DrawText::SplitAtCarriageReturns(QStringLiteral("\rabc")), (QStringList{"\rabc"}));
    EXPECT_EQ(DrawText::SplitAtCarriageReturns(QStringLiteral("abc\r")), (QStringList{"abc", ""}));
    EXPECT_EQ(DrawText::SplitAtCarriageReturns(QStringLiteral("a\r\rb")), (QStringList{"a", "", "b"}));
    EXPECT_EQ(DrawText::CollapseCrLf(QStringLiteral("abc\r\ndef")), QStringLiteral("abc\rdef"));
    // The first line feed has no carriage return before it and stays; the two pairs after it
    // become one carriage return each.
    EXPECT_EQ(DrawText::CollapseCrLf(QStringLiteral("\n\r\n\r\n")), QStringLiteral("\n\r\r"));
    EXPECT_EQ(DrawText::CollapseCrLf(QStringLiteral("plain")), QStringLiteral("plain"));
}

TEST(DrawTextLines, SmallRoutines)
{
    // Mode 0 gives the first edge, 1 the midpoint and 2 the second edge; another value gives 0.
    // Midpoints that end in a half go to the even number, which is why 15.5 and 16.5 both become
    // 16.
    EXPECT_EQ(DrawText::JustifiedStart(0, 10, 20), 10);
    EXPECT_EQ(DrawText::JustifiedStart(1, 10, 20), 15);
    EXPECT_EQ(DrawText::JustifiedStart(1, 10, 21), 16);   // 15.5 to even
    EXPECT_EQ(DrawText::JustifiedStart(1, 10, 23), 16);   // 16.5 to even
    EXPECT_EQ(DrawText::JustifiedStart(2, 10, 20), 20);
    EXPECT_EQ(DrawText::JustifiedStart(3, 10, 20), 0);
    // Quarter turns become tenths of a degree, the unit of a font's escapement: 3 turns are 270
    // degrees, or 2700.
    EXPECT_EQ(DrawText::RotationToEscapement(0), 0);
    EXPECT_EQ(DrawText::RotationToEscapement(1), 900);
    EXPECT_EQ(DrawText::RotationToEscapement(2), 1800);
    EXPECT_EQ(DrawText::RotationToEscapement(3), 2700);
    for (char16_t c : {u'\t', u' ', u'\n', u'\r'})
        EXPECT_TRUE(DrawText::fnbIsBreakChar(QChar(c)));
    // A hyphen is no break, so a hyphenated word wraps as a whole.
    for (char16_t c : {u'a', u'-', u'\v', u'\0'})
        EXPECT_FALSE(DrawText::fnbIsBreakChar(QChar(c)));
}

// ---- drawn ----

struct Page {
    // A square white page, 384 pixels a side at 96 dpi and the default 4 inches. The image is
    // declared before the context that points to it, so it outlives it; a Page is drawn on in
    // place.
    explicit Page(int dpi, double inches = 4) : image(int(inches * dpi), int(inches * dpi), QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        dc = std::make_unique<DeviceContext>(&image, dpi, dpi);
    }
    QImage image;
    std::unique_ptr<DeviceContext> dc;
};

// Turns an extent in inches into inclusive pixel corners, hence the -1. At 96 dpi, edges 0.5 and
// 2.5 become columns 48 to 239, 192 pixels wide. z is for zoomed pages, because the extent itself
// doesn't grow with the zoom.
QRect Px(const DrawTextExtent& e, int dpi, double z = 1.0)
{
    auto p = [&](float v) { return int(std::lround(v * dpi * z)); };
    return QRect(QPoint(p(e.left), p(e.top)), QPoint(p(e.right) - 1, p(e.bottom) - 1));
}

// Autosize, rotation and zoom keep the record's own defaults. Tests in which the width must count
// set autosize to 0 themselves.
DrawTextRec Rec(const QString& text)
{
    DrawTextRec r;
    r.text = text;
    r.face = QStringLiteral("Arial");
    r.size = 12;
    r.x = 0.5f;
    r.y = 0.5f;
    r.width = 2.0f;
    return r;
}

// The parameter is the resolution in dots per inch. Tolerances below are mostly written as 1.0 /
// dpi, one pixel in inches.
class DrawTextDrawn : public ::testing::TestWithParam<int> {};

TEST_P(DrawTextDrawn, RotationsAndJustificationPlaceTheInk)
{
    const int dpi = GetParam();
    // In a 2-inch wide box a short text starts where its reading direction begins.
    struct Row {
        int16_t rotation, justification;
        char side;   // where the ink lies in the box: l r t b, or c for the middle
    };
    const Row rows[] = {
        {0, 0, 'l'}, {0, 2, 'r'}, {0, 1, 'c'}, {1, 0, 'b'}, {1, 2, 't'}, {1, 1, 'c'},
        {2, 0, 'r'}, {2, 2, 'l'}, {3, 0, 't'}, {3, 2, 'b'},
    };
    for (const Row& r : rows) {
        Page page(dpi);
        DrawTextRec rec = Rec(QStringLiteral("Wxy"));
        // Without autosize the box keeps its 2 inches. A box shrunk to the text would leave no
        // room to see which side the ink is on.
        rec.autosize = 0;
        rec.rotation = r.rotation;
        rec.justification = r.justification;
        DrawTextExtent e;
        ASSERT_EQ(DrawText::DrawTextRecord(*page.dc, rec, e, false), 0);
        const QRect box = Px(e, dpi);
        const QRect ink = InkBox(page.image);
        const std::string what = "rotation " + std::to_string(r.rotation) + " justification "
            + std::to_string(r.justification) + " at " + std::to_string(dpi);
        ASSERT_FALSE(ink.isNull()) << what;
        // One pixel of slack on every side covers the rounding of edges to pixels.
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink)) << what;
        // An odd number of quarter turns makes the text run vertically, so width and height swap
        // roles in the checks below.
        const bool sideways = r.rotation % 2 == 1;
        // The box is 2 inches along the text and one line across it.
        EXPECT_NEAR(sideways ? e.bottom - e.top : e.right - e.left, 2.0, 1.0 / dpi) << what;
        // 12 points are 1/6 inch, so 0.4 leaves room for the spacing of one line.
        EXPECT_LT(sideways ? e.right - e.left : e.bottom - e.top, 0.4) << what;
        const QPoint c = ink.center(), m = box.center();
        // A third of the box along the text: 64 of 192 pixels at 96 dpi. The ink's centre must lie
        // in the third at the expected end.
        const int third = 2 * dpi / 3;
        switch (r.side) {
        case 'l': EXPECT_LT(c.x(), box.left() + third) << what; break;
        case 'r': EXPECT_GT(c.x(), box.right() - third) << what; break;
        case 't': EXPECT_LT(c.y(), box.top() + third) << what; break;
        case 'b': EXPECT_GT(c.y(), box.bottom() - third) << what; break;
        default:
            // Centred text may be off by a tenth of an inch, 9 pixels at 96 dpi, since ink needn't
            // fill the measured text width evenly.
            EXPECT_NEAR(sideways ? c.y() : c.x(), sideways ? m.y() : m.x(), dpi / 10) << what;
            break;
        }
    }
}

TEST_P(DrawTextDrawn, AutosizeBlockFitsItsLines)
{
    const int dpi = GetParam();
    Page one(dpi), two(dpi);
    DrawTextExtent e1, e2;
    ASSERT_EQ(DrawText::DrawTextRecord(*one.dc, Rec(QStringLiteral("abc")), e1, false), 0);
    ASSERT_EQ(DrawText::DrawTextRecord(*two.dc, Rec(QStringLiteral("abc\r\ndef")), e2, false), 0);
    // A carriage-return line-feed pair is one break: two lines, twice the height.
    EXPECT_NEAR(e2.bottom - e2.top, 2 * (e1.bottom - e1.top), 1.0 / dpi);
    EXPECT_FLOAT_EQ(e1.left, 0.5f);
    EXPECT_FLOAT_EQ(e1.top, 0.5f);
    // Block as wide as the text, whatever the box width.
    EXPECT_LT(e1.right - e1.left, 0.6);
    EXPECT_TRUE(Px(e2, dpi).adjusted(-1, -1, 1, 1).contains(InkBox(two.image)));
    // A trailing carriage return adds an empty line.
    Page three(dpi);
    DrawTextExtent e3;
    // Matches the split above, where "abc\r" gives "abc" and an empty piece: the block is as high
    // as the one with two lines of text.
    ASSERT_EQ(DrawText::DrawTextRecord(*three.dc, Rec(QStringLiteral("abc\r")), e3, false), 0);
    EXPECT_NEAR(e3.bottom - e3.top, e2.bottom - e2.top, 1.0 / dpi);
}

TEST_P(DrawTextDrawn, WrappingMakesMoreLinesInANarrowBox)
{
    const int dpi = GetParam();
    Page wide(dpi), narrow(dpi);
    DrawTextRec rec = Rec(QStringLiteral("one two three four five six"));
    rec.autosize = 0;
    rec.width = 3.0f;
    DrawTextExtent ew, en;
    ASSERT_EQ(DrawText::DrawTextRecord(*wide.dc, rec, ew, false), 0);
    rec.width = 0.6f;
    ASSERT_EQ(DrawText::DrawTextRecord(*narrow.dc, rec, en, false), 0);
    // Serves as the height of one line, so the ratio below counts lines as long as 3 inches hold
    // the whole text without wrapping. The 0.01 taken off allows for float error.
    const double line = ew.bottom - ew.top;
    EXPECT_GE((en.bottom - en.top) / line, 3.0 - 0.01);
    EXPECT_NEAR(en.right - en.left, 0.6, 1.0 / dpi);
    EXPECT_TRUE(Px(en, dpi).adjusted(-1, -1, 1, 1).contains(InkBox(narrow.image)));
}

TEST_P(DrawTextDrawn, ZoomScalesTheInkNotTheExtent)
{
    const int dpi = GetParam();
    for (int16_t rotation : {int16_t(0), int16_t(1)}) {
        // Twice the page size, because at zoom 200 the position doubles along with the text: 0.5
        // inch lands at 1 inch.
        Page at100(dpi), at200(dpi, 8);
        DrawTextRec rec = Rec(QStringLiteral("Zoom me"));
        rec.rotation = rotation;
        DrawTextExtent e1, e2;
        ASSERT_EQ(DrawText::DrawTextRecord(*at100.dc, rec, e1, false), 0);
        rec.zoom = 200;
        ASSERT_EQ(DrawText::DrawTextRecord(*at200.dc, rec, e2, false), 0);
        // The extent is reported in unzoomed inches, so it stays equal within a pixel while the
        // ink doubles.
        EXPECT_NEAR(e2.left, e1.left, 1.0 / dpi);
        EXPECT_NEAR(e2.right, e1.right, 1.0 / dpi);
        EXPECT_NEAR(e2.bottom, e1.bottom, 1.0 / dpi);
        const QRect i1 = InkBox(at100.image), i2 = InkBox(at200.image);
        // Glyphs are drawn in whole pixels, so the ink's size rarely doubles exactly; a ratio
        // between 1.75 and 2.25 passes.
        EXPECT_NEAR(double(i2.width()) / i1.width(), 2.0, 0.25) << rotation;
        EXPECT_NEAR(double(i2.height()) / i1.height(), 2.0, 0.25) << rotation;
        EXPECT_TRUE(Px(e2, dpi, 2.0).adjusted(-2, -2, 2, 2).contains(i2)) << rotation;
    }
}

TEST_P(DrawTextDrawn, StyleAndColour)
{
    const int dpi = GetParam();
    Page plain(dpi), bold(dpi);
    DrawTextRec rec = Rec(QStringLiteral("Heavy"));
    rec.color = 0x0000FF;   // red
    DrawTextExtent e;
    ASSERT_EQ(DrawText::DrawTextRecord(*plain.dc, rec, e, false), 0);
    rec.style = 1;
    ASSERT_EQ(DrawText::DrawTextRecord(*bold.dc, rec, e, false), 0);
    // Counts pure red pixels and pixels that are neither red nor white. The record's colour has
    // red in its low byte, whereas QRgb has it above green and blue, so 0x0000FF is looked for as
    // FF0000. Any blended edge pixel would land in the second count.
    auto count = [](const QImage& img) {
        int n = 0, other = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y) & 0xFFFFFF;
                n += p == 0xFF0000;
                other += p != 0xFF0000 && p != 0xFFFFFF;
            }
        return std::pair{n, other};
    };
    const auto [nPlain, otherPlain] = count(plain.image);
    const auto [nBold, otherBold] = count(bold.image);
    EXPECT_GT(nPlain, 0);
    EXPECT_GT(nBold, nPlain);
    EXPECT_EQ(otherPlain, 0);   // no antialiasing: text pixels are the text colour
    EXPECT_EQ(otherBold, 0);
}

// The name function makes test names end in Dpi96 or Dpi300 instead of an index. GoogleTest
// requires such names to be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Resolutions, DrawTextDrawn, ::testing::Values(96, 300),
                         [](const auto& info) { return "Dpi" + std::to_string(info.param); });

TEST(DrawTextErrors, ChecksInOrder)
{
    // The first string gets 100 lines from 99 carriage returns, the second one line more, so the
    // two sit on either side of the limit.
    QString hundred, hundredOne;
    for (int i = 0; i < 100; ++i)
        hundred += (i ? QStringLiteral("\r") : QString()) + QStringLiteral("x");
    hundredOne = hundred + QStringLiteral("\rx");
    struct Row {
        const char* what;
        std::function<void(DrawTextRec&)> change;
        bool check;
        int16_t want;
    };
    // Each row changes a valid record and names the code it must return. Where two values are
    // wrong, the earlier check wins: empty text with rotation 4 gives 30004, not 30000. The zoom
    // range is enforced just when the check flag is set. At x = 400 inches and 96 dpi the device
    // coordinate is 38400, beyond the 16-bit maximum of 32767.
    const Row rows[] = {
        {"valid", [](DrawTextRec&) {}, false, 0},
        {"empty text", [](DrawTextRec& r) { r.text.clear(); }, false, 30004},
        {"empty text before rotation 4", [](DrawTextRec& r) { r.text.clear(); r.rotation = 4; }, false, 30004},
        {"face of 33 characters", [](DrawTextRec& r) { r.face = QString(33, QLatin1Char('F')); }, false, 9},
        {"autosize 2", [](DrawTextRec& r) { r.autosize = 2; }, false, 30008},
        {"justification 3", [](DrawTextRec& r) { r.justification = 3; }, false, 30008},
        {"rotation 4", [](DrawTextRec& r) { r.rotation = 4; }, false, 30000},
        {"zoom 250 checked", [](DrawTextRec& r) { r.zoom = 250; }, true, 30002},
        {"zoom 250 unchecked", [](DrawTextRec& r) { r.zoom = 250; }, false, 0},
        {"zoom 20 checked", [](DrawTextRec& r) { r.zoom = 20; }, true, 30002},
        {"zoom 25 checked", [](DrawTextRec& r) { r.zoom = 25; }, true, 0},
        {"100 lines", [&](DrawTextRec& r) { r.text = hundred; r.size = 4; }, false, 0},
        {"101 lines", [&](DrawTextRec& r) { r.text = hundredOne; r.size = 4; }, false, 30006},
        {"beyond 16-bit device coordinates", [](DrawTextRec& r) { r.x = 400; }, false, 6},
    };
    for (const Row& r : rows) {
        Page page(96, 2);
        DrawTextRec rec = Rec(QStringLiteral("abc"));
        // Set before the row's change, so that a row can still override the position.
        rec.x = rec.y = 0.1f;
        r.change(rec);
        DrawTextExtent e;
        // Preset to -1, a value the record's position can't produce, so that a refused call which
        // writes to the extent is noticed. Such a call must not leave ink either.
        e.left = e.top = e.right = e.bottom = -1;
        EXPECT_EQ(DrawText::DrawTextRecord(*page.dc, rec, e, r.check), r.want) << r.what;
        if (r.want != 0) {
            EXPECT_TRUE(InkBox(page.image).isNull()) << r.what;
            EXPECT_EQ(e.left, -1) << r.what;
        }
    }
}

TEST(DrawTextState, ContextIsLeftAsItWas)
{
    Page page(96);
    // The context gets its own font, colour, background mode and alignment first, so that state
    // left over from the drawing would stand out.
    page.dc->SelectFont(QStringLiteral("DejaVu Sans"), 9, false, true);
    page.dc->SetTextColor(0x00FF00);
    page.dc->SetBkMode(Gdi::OPAQUE);
    page.dc->SetTextAlign(Gdi::TA_BASELINE);
    const LogFont before = page.dc->GetFont();
    DrawTextRec rec = Rec(QStringLiteral("State"));
    // Rotation and zoom force a font with another escapement and height than the selected one,
    // which makes a font that isn't put back visible in the checks on height and escapement.
    rec.rotation = 1;
    rec.zoom = 150;
    DrawTextExtent e;
    ASSERT_EQ(DrawText::DrawTextRecord(*page.dc, rec, e, false), 0);
    EXPECT_EQ(page.dc->GetFont().faceName, before.faceName);
    EXPECT_EQ(page.dc->GetFont().height, before.height);
    EXPECT_EQ(page.dc->GetFont().escapement, 0);
    EXPECT_EQ(page.dc->GetTextColor(), 0x00FF00u);
    EXPECT_EQ(page.dc->GetBkMode(), int(Gdi::OPAQUE));
    EXPECT_EQ(page.dc->GetTextAlign(), int(Gdi::TA_BASELINE));
}

}

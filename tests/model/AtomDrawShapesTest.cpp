// Lines, rectangles and ellipses drawn by the objects onto image targets at
// two resolutions and a zoom: where the ink goes, pen styles and widths,
// fills and hatches, mix modes; the skip rules; the turned-box exchange.

#include "AtomDrawFixture.h"

#include <QDir>

namespace {

// Two byte orders meet in these tests. Pixels read from the image are 0xRRGGBB, while SetFillColor
// and SetForeColor take 0xBBGGRR. kRed and kVbBlue therefore share the value 0xFF0000, and
// swapping them compiles without complaint but tests the wrong colour.
constexpr QRgb kRed = 0xFF0000;     // QRgb of VB red (0x0000FF)
constexpr int32_t kVbRed = 0x0000FF;
constexpr int32_t kVbBlue = 0xFF0000;

// One target to draw on: dots per inch, and zoom in percent, where 100 is unscaled. The two are
// kept apart because positions follow both, while a screen pen's width follows the zoom alone.
struct Resolution {
    int dpi;
    int mag;
};

// Tests on this fixture run once per Resolution in the instantiation below. Those written on plain
// AtomDrawTest fix their own surface and run once.
class AtomDrawShapes : public AtomDrawTest, public ::testing::WithParamInterface<Resolution> {};

// The box of a shape with a one-pixel pen is its own box, both corners included.
TEST_P(AtomDrawShapes, OnePixelOutlinesCoverTheirBox)
{
    const auto [dpi, mag] = GetParam();
    for (int16_t nType : {AtomKind::Line, AtomKind::Rectangle, AtomKind::Ellipse}) {
        DrawSurface s(dpi, 2, 1.5, mag);
        classAtom* a = Shape(nType, 0.5f, 0.25f, 1.0f, 0.75f);
        Set(*a, "m_nDrawWidth", QStringLiteral("0"));   // one pixel at any zoom
        ASSERT_EQ(Draw(*a, s, AtomTarget::Screen, int16_t(mag)), 0);
        // QRect built from two points includes both of them, so the far corner is a drawn pixel,
        // not one past the end. At 96 dpi and zoom 100 the box runs from (48, 24) to (144, 96),
        // which is 97 by 73 pixels.
        const QRect want(QPoint(Px(0.5, dpi, mag), Px(0.25, dpi, mag)), QPoint(Px(1.5, dpi, mag), Px(1.0, dpi, mag)));
        const QRect got = InkBox(s.image);
        // A curve may touch its extreme row or column one pixel off after rounding. Lines and
        // rectangles have to land exactly.
        const int slack = nType == AtomKind::Ellipse ? 1 : 0;
        EXPECT_LE(std::abs(got.left() - want.left()), slack) << nType << " at " << dpi;
        EXPECT_LE(std::abs(got.top() - want.top()), slack) << nType << " at " << dpi;
        EXPECT_LE(std::abs(got.right() - want.right()), slack) << nType << " at " << dpi;
        EXPECT_LE(std::abs(got.bottom() - want.bottom()), slack) << nType << " at " << dpi;
        // Transparent fill: the middle stays white; an ellipse leaves its box's corners white.
        if (nType != AtomKind::Line) {
            // A line is left out because this one is the diagonal of its box and passes through
            // the centre.
            EXPECT_TRUE(IsWhite(s.image.pixel(want.center()))) << nType;
        }
        if (nType == AtomKind::Ellipse) {
            // Two pixels in from the corner is clear of the curve at all tested sizes, so ink here
            // would mean a rectangle was drawn instead.
            EXPECT_TRUE(IsWhite(s.image.pixel(want.topLeft() + QPoint(2, 2))));
            EXPECT_TRUE(IsWhite(s.image.pixel(want.bottomRight() - QPoint(2, 2))));
        }
        // The next kind starts with an empty object list. This stays at the end of the pass, after
        // the last use of the object.
        m_doc.m_atoms.clear();
    }
}

// The label's place on the page (working palette margins) moves every shape.
TEST_P(AtomDrawShapes, MarginsMoveTheLabel)
{
    const auto [dpi, mag] = GetParam();
    // The margins differ on purpose. Left 0.5 + 0.25 and top 0.25 + 0.5 both give 0.75; exchanged
    // margins would put the corner at (1.0, 0.5) and fail the comparison.
    SetMargins(0.25f, 0.5f);
    DrawSurface s(dpi, 2, 1.5, mag);
    classAtom* a = Shape(AtomKind::Rectangle, 0.5f, 0.25f, 1.0f, 0.5f);
    Set(*a, "m_nDrawWidth", QStringLiteral("0"));
    ASSERT_EQ(Draw(*a, s, AtomTarget::Preview, int16_t(mag)), 0);
    EXPECT_EQ(InkBox(s.image),
              QRect(QPoint(Px(0.75, dpi, mag), Px(0.75, dpi, mag)), QPoint(Px(1.75, dpi, mag), Px(1.25, dpi, mag))));
}

// A wide solid pen is centred on the outline; inside-solid keeps it within the box.
TEST_P(AtomDrawShapes, WidePensAndInsideSolid)
{
    const auto [dpi, mag] = GetParam();
    const QRect nominal(QPoint(Px(0.5, dpi, mag), Px(0.5, dpi, mag)), QPoint(Px(1.5, dpi, mag), Px(1.0, dpi, mag)));
    // Style 0 is the solid pen, 6 the inside-solid one. Both get the same box and width, so the
    // two results differ by the placement of the pen alone.
    for (int16_t style : {int16_t(0), int16_t(6)}) {
        DrawSurface s(dpi, 2, 1.5, mag);
        classAtom* a = Shape(AtomKind::Rectangle, 0.5f, 0.5f, 1.0f, 0.5f);
        Set(*a, "m_nDrawStyle", QString::number(style));
        Set(*a, "m_nDrawWidth", QStringLiteral("4"));
        ASSERT_EQ(Draw(*a, s, AtomTarget::Clipboard, int16_t(mag)), 0);
        const QRect got = InkBox(s.image);
        // The expected thickness comes from the object itself, and the PenWidthPixels table checks
        // that calculation separately. On the clipboard the resolutions have no effect, so at zoom
        // 100 a width of 4 stays 4 pixels on the 300 dpi surface too.
        const int pen = a->GetPenWidthPixels(AtomTarget::Clipboard, int16_t(mag), 96, int16_t(dpi));
        if (style == 6) {
            EXPECT_TRUE(nominal.contains(got)) << "inside solid at " << dpi;
        } else {
            EXPECT_TRUE(got.contains(nominal)) << dpi;
            // Half the pen should stick out on the left, give or take one pixel for rounding. A
            // 4-pixel pen may start 1 to 3 pixels outside the nominal edge.
            EXPECT_LE(nominal.left() - got.left(), pen / 2 + 1);
            EXPECT_GE(nominal.left() - got.left(), pen / 2 - 1);
        }
        // The pen is as thick as asked: count ink along the middle row's left edge.
        int run = 0;
        // The middle row meets the left edge away from the top and bottom edges. The fill is
        // transparent, so the run of ink ends where the pen does; with a filled box it would go on
        // across the whole width.
        const int y = nominal.center().y();
        for (int x = got.left(); x <= got.right() && IsInk(s.image.pixel(x, y)); ++x)
            ++run;
        EXPECT_EQ(run, pen) << "style " << style << " at " << dpi;
        m_doc.m_atoms.clear();
    }
}

// Dashed and dotted one-pixel pens leave gaps along an edge; solid does not;
// transparent draws no outline.
TEST_P(AtomDrawShapes, PenStyles)
{
    const auto [dpi, mag] = GetParam();
    struct Row {
        int16_t style;
        bool gaps;
        bool ink;
    };
    // Columns are style, gaps expected, ink expected. Styles 1 to 4 are the broken lines, 5 draws
    // nothing.
    for (const Row& r : {Row{0, false, true}, Row{1, true, true}, Row{2, true, true}, Row{3, true, true},
                         Row{4, true, true}, Row{5, false, false}}) {
        DrawSurface s(dpi, 2, 1.5, mag);
        classAtom* a = Shape(AtomKind::Rectangle, 0.25f, 0.25f, 1.5f, 1.0f);
        Set(*a, "m_nDrawStyle", QString::number(r.style));
        ASSERT_EQ(Draw(*a, s, AtomTarget::Screen, int16_t(mag)), 0);
        // A pen wider than one pixel draws solid whatever its style (zoomed in).
        const bool gaps = r.gaps && a->GetPenWidthPixels(AtomTarget::Screen, int16_t(mag), 0, 0) == 1;
        const int y = Px(0.25, dpi, mag);
        // Both end pixels count towards len. At 96 dpi and zoom 100 the edge runs from x = 24 to
        // 168, so len is 145.
        int ink = 0, len = 0;
        for (int x = Px(0.25, dpi, mag); x <= Px(1.75, dpi, mag); ++x, ++len)
            ink += IsInk(s.image.pixel(x, y));
        if (!r.ink) {
            // The whole image is checked here, not just the top edge, so a stray side or fill also
            // fails.
            EXPECT_TRUE(InkBox(s.image).isNull()) << "style " << r.style;
        } else if (gaps) {
            // The bounds are loose because dash lengths differ between styles. With len 145, a
            // broken line needs more than 29 inked pixels and fewer than 145.
            EXPECT_GT(ink, len / 5) << "style " << r.style;
            EXPECT_LT(ink, len) << "style " << r.style;
        } else {
            EXPECT_EQ(ink, len) << "style " << r.style;
        }
        m_doc.m_atoms.clear();
    }
}

// Solid fills take the fill colour; each hatch has its own direction.
TEST_P(AtomDrawShapes, FillsAndHatches)
{
    const auto [dpi, mag] = GetParam();
    // Up and Down are named as seen on the page, going from left to right: Up rises, Down falls.
    enum Pattern { Solid, Rows, Columns, Up, Down, Cross, DiagCross };
    const struct {
        int16_t fill;
        Pattern shape;
    } rows[] = {{0, Solid}, {2, Rows}, {3, Columns}, {4, Up}, {5, Down}, {6, Cross}, {7, DiagCross}};
    for (int16_t nType : {AtomKind::Rectangle, AtomKind::Ellipse}) {
        for (const auto& r : rows) {
            DrawSurface s(dpi, 2, 1.5, mag);
            classAtom* a = Shape(nType, 0.25f, 0.25f, 1.5f, 1.0f);
            Set(*a, "m_nFillStyle", QString::number(r.fill));
            a->SetFillColor(kVbRed);
            ASSERT_EQ(Draw(*a, s, AtomTarget::Preview, int16_t(mag)), 0);
            // A square in the middle, well inside the outline.
            const QPoint c(Px(1.0, dpi, mag), Px(0.75, dpi, mag));
            // The sample is 25 by 25 pixels, both ends included, whatever the resolution. It fits
            // inside the ellipse as well as the rectangle even at 96 dpi, so no outline pixel or
            // page outside the shape is counted.
            const QRect in(c - QPoint(12, 12), c + QPoint(12, 12));
            // The mask drops the alpha byte, which kRed does not carry.
            auto red = [&](int x, int y) { return (s.image.pixel(x, y) & 0xFFFFFF) == kRed; };
            // True when no pixel differs from its right neighbour, that is, when the rows are each
            // of one colour. The loop stops before the last column because it reads x + 1.
            auto uniformRows = [&] {
                for (int y = in.top(); y <= in.bottom(); ++y)
                    for (int x = in.left(); x < in.right(); ++x)
                        if (red(x, y) != red(x + 1, y))
                            return false;
                return true;
            };
            auto uniformColumns = [&] {
                for (int x = in.left(); x <= in.right(); ++x)
                    for (int y = in.top(); y < in.bottom(); ++y)
                        if (red(x, y) != red(x, y + 1))
                            return false;
                return true;
            };
            // True when the colour is kept on stepping one pixel right and dy down. Since y grows
            // downwards, -1 follows a rising line and 1 a falling one. The first and last rows are
            // skipped so that y + dy stays inside the square.
            auto along = [&](int dy) {
                for (int y = in.top() + 1; y < in.bottom(); ++y)
                    for (int x = in.left(); x < in.right(); ++x)
                        if (red(x, y) != red(x + 1, y + dy))
                            return false;
                return true;
            };
            const int nRed = CountColor(s.image, kRed, in);
            const int nAll = in.width() * in.height();
            const std::string what = std::to_string(nType) + "/" + std::to_string(r.fill) + " at " + std::to_string(dpi);
            switch (r.shape) {
            case Solid: EXPECT_EQ(nRed, nAll) << what; break;
            // The second half of the condition matters: a square of a single colour is uniform
            // both ways and would pass the first half even with no hatch drawn. The next three
            // cases pair their checks for the same reason.
            case Rows: EXPECT_TRUE(uniformRows() && !uniformColumns()) << what; break;
            case Columns: EXPECT_TRUE(uniformColumns() && !uniformRows()) << what; break;
            case Up: EXPECT_TRUE(along(-1) && !along(1)) << what; break;
            case Down: EXPECT_TRUE(along(1) && !along(-1)) << what; break;
            case Cross:
            case DiagCross:
                // Crossed lines break all four patterns, so a hatch with lines in a single
                // direction fails here.
                EXPECT_FALSE(uniformRows() || uniformColumns() || along(1) || along(-1)) << what;
                break;
            }
            if (r.shape != Solid) {
                EXPECT_GT(nRed, 0) << what;
                // Of the 625 sampled pixels fewer than 312 may be red, so a hatch painted over an
                // opaque background of the fill colour fails.
                EXPECT_LT(nRed, nAll / 2) << what;   // the gaps show the page
            }
            m_doc.m_atoms.clear();
        }
    }
}

// Resolution and zoom are raised one at a time from the 96 dpi, zoom 100 case, so a failure in one
// of the others points to the scaling at fault.
INSTANTIATE_TEST_SUITE_P(Targets, AtomDrawShapes,
                         ::testing::Values(Resolution{96, 100}, Resolution{300, 100}, Resolution{96, 200}),
                         [](const auto& info) {
                             // The suffix, such as Dpi96Zoom200, must be unique and made of
                             // letters and digits, as GoogleTest requires of parameter names.
                             return "Dpi" + std::to_string(info.param.dpi) + "Zoom" + std::to_string(info.param.mag);
                         });

TEST_F(AtomDrawTest, MixModeInvertDrawnTwiceRestoresThePage)
{
    DrawSurface s(96, 2, 1.5);
    classAtom* under = Shape(AtomKind::Rectangle, 0.25f, 0.25f, 1.0f, 0.5f);
    Set(*under, "m_nFillStyle", QStringLiteral("0"));
    under->SetFillColor(kVbBlue);
    ASSERT_EQ(Draw(*under, s, AtomTarget::Screen), 0);
    // Taken after the blue rectangle and before the ellipse, since both comparisons below rest on
    // it.
    const QImage before = s.image.copy();
    classAtom* inv = Shape(AtomKind::Ellipse, 0.5f, 0.5f, 1.0f, 0.75f);
    // The property holds the mix mode less one, so 5 selects mode 6. Inverting flips the bits
    // already on the page: blue 0x0000FF becomes 0xFFFF00, and a second pass flips them back.
    Set(*inv, "m_nDrawMode", QStringLiteral("5"));   // mix mode 6: invert
    Set(*inv, "m_nFillStyle", QStringLiteral("0"));
    ASSERT_EQ(Draw(*inv, s, AtomTarget::Screen), 0);
    EXPECT_NE(s.image, before);
    // Blue under the ellipse turned yellow.
    EXPECT_GT(CountColor(s.image, 0xFFFF00), 0);
    ASSERT_EQ(Draw(*inv, s, AtomTarget::Screen), 0);
    EXPECT_EQ(s.image, before);
}

TEST_F(AtomDrawTest, MixModeBlackIgnoresThePenColour)
{
    DrawSurface s(96, 2, 1);
    classAtom* a = Shape(AtomKind::Line, 0.25f, 0.5f, 1.5f, 0);
    a->SetForeColor(kVbRed);
    // By the same offset, 0 selects mix mode 1, which paints black whatever the pen colour.
    Set(*a, "m_nDrawMode", QStringLiteral("0"));
    ASSERT_EQ(Draw(*a, s, AtomTarget::Screen), 0);
    EXPECT_EQ(CountColor(s.image, kRed), 0);
    // The line is 1.5 inches long, about 144 pixels at 96 dpi, so 100 leaves room at its ends.
    EXPECT_GT(CountColor(s.image, 0x000000), 100);
}

TEST_F(AtomDrawTest, PenWidthPixels)
{
    // The width is drawWidth * mag / 100, times resPrinter / resScreen on the printer, rounded
    // with halves to even and raised to at least 1. For example 3 * 6.25 = 18.75 gives 19. Screen
    // and preview rows pass 0 for both resolutions, so dividing by them there would show up.
    const struct {
        int16_t target, drawWidth, mag, resScreen, resPrinter, want;
    } rows[] = {
        {AtomTarget::Screen, 1, 100, 0, 0, 1},
        {AtomTarget::Screen, 3, 200, 0, 0, 6},
        {AtomTarget::Screen, 0, 100, 0, 0, 1},          // 0 draws with one pixel
        {AtomTarget::Preview, 1, 25, 0, 0, 1},          // 0.25 rounds to 0: one pixel
        {AtomTarget::Preview, 3, 50, 0, 0, 2},          // 1.5 rounds half to even
        {AtomTarget::Preview, 5, 50, 0, 0, 2},          // 2.5 rounds half to even
        {AtomTarget::Printer, 2, 100, 96, 600, 12},     // 12.5 -> 12
        {AtomTarget::Printer, 1, 100, 96, 300, 3},      // 3.125
        {AtomTarget::Printer, 3, 625, 96, 96, 19},      // page picture: 18.75
        {AtomTarget::Clipboard, 4, 100, 96, 600, 4},    // resolutions count on the printer only
    };
    for (const auto& r : rows) {
        classAtom* a = Shape(AtomKind::Line, 0, 0, 1, 1);
        Set(*a, "m_nDrawWidth", QString::number(r.drawWidth));
        EXPECT_EQ(a->GetPenWidthPixels(r.target, r.mag, r.resScreen, r.resPrinter), r.want)
            << r.target << " " << r.drawWidth << " " << r.mag;
    }
}

TEST_F(AtomDrawTest, WhatIsNotDrawn)
{
    struct Row {
        const char* what;
        int16_t target;
        // Builds the object when its row is reached, not when the table is set up, because the
        // object list is emptied after each row.
        std::function<classAtom*()> make;
        bool drawn;
    };
    const Row rows[] = {
        {"substring member", AtomTarget::Screen,
         [&] {
             classAtom* a = Shape(AtomKind::Rectangle, 0.25f, 0.25f, 1, 0.5f);
             Set(*a, "m_nSubSMode", QStringLiteral("1"));
             return a;
         },
         false},
        {"invisible on the printer", AtomTarget::Printer,
         [&] {
             classAtom* a = Shape(AtomKind::Rectangle, 0.25f, 0.25f, 1, 0.5f);
             a->SetVisible(false);
             return a;
         },
         false},
        {"invisible in the preview", AtomTarget::Preview,
         [&] {
             classAtom* a = Shape(AtomKind::Rectangle, 0.25f, 0.25f, 1, 0.5f);
             a->SetVisible(false);
             return a;
         },
         false},
        {"invisible on the clipboard", AtomTarget::Clipboard,
         [&] {
             classAtom* a = Shape(AtomKind::Rectangle, 0.25f, 0.25f, 1, 0.5f);
             a->SetVisible(false);
             return a;
         },
         false},
        {"invisible on the design screen", AtomTarget::Screen,
         [&] {
             // Visibility counts on output targets but not while designing, where a hidden object
             // still has to be seen to be edited.
             classAtom* a = Shape(AtomKind::Rectangle, 0.25f, 0.25f, 1, 0.5f);
             a->SetVisible(false);
             return a;
         },
         true},
        {"circle", AtomTarget::Screen, [&] { return Shape(AtomKind::Circle, 0.25f, 0.25f, 1, 1); }, false},
        {"row holder", AtomTarget::Screen, [&] { return Shape(AtomKind::DBSlave, 0.25f, 0.25f, 1, 1); }, false},
        {"linked sub-value", AtomTarget::Screen, [&] { return Shape(AtomKind::Proton, 0.25f, 0.25f, 1, 1); }, false},
    };
    for (const Row& r : rows) {
        DrawSurface s(96, 2, 1.5);
        classAtom* a = r.make();
        // Skipping an object is not an error: the result is 0 for drawn and undrawn rows alike,
        // and the final check confirms that no dialog was requested.
        EXPECT_EQ(Draw(*a, s, r.target), 0) << r.what;
        EXPECT_EQ(!InkBox(s.image).isNull(), r.drawn) << r.what;
        m_doc.m_atoms.clear();
    }
    EXPECT_TRUE(m_requests.empty());
}

TEST_F(AtomDrawTest, FlatEllipseDrawsNothingButFollowsTheRotation)
{
    DrawSurface s(96, 2, 1.5);
    classAtom* a = Shape(AtomKind::Ellipse, 0.5f, 0.5f, 0, 0.5f);
    Set(*a, "m_nRotation", QStringLiteral("2"));
    ASSERT_EQ(Draw(*a, s, AtomTarget::Screen), 0);
    EXPECT_TRUE(InkBox(s.image).isNull());
    // The rotation is recorded even though there was nothing to paint. Otherwise a later draw
    // would compare against an outdated turn and could exchange the sides wrongly.
    EXPECT_EQ(a->GetTempRotation(), 2);
}

// A quarter turn since the last draw exchanges the stored sides; drawing
// neither snaps them to the grid nor marks the object changed.
TEST_F(AtomDrawTest, TurnedBoxExchangesItsSidesWithoutChangingTheDocument)
{
    m_doc.m_nDivisions = 4;   // a quarter-inch grid that 0.3 is not on
    for (int16_t nType : {AtomKind::Rectangle, AtomKind::Ellipse}) {
        classAtom* a = Shape(nType, 0.25f, 0.25f, 1.0f, 0.5f);
        // Snapping to the grid would turn 0.3 into 0.25, so the checks below can tell whether
        // drawing went through it.
        Set(*a, "m_fHeight", QStringLiteral("0.3"));
        Set(*a, "m_nRotation", QStringLiteral("1"));
        // Cleared after the property changes, so that a dirty flag found later can come only from
        // drawing.
        a->SetDirty(false);
        DrawSurface s(96, 2, 2);
        ASSERT_EQ(Draw(*a, s, AtomTarget::Printer), 0);
        // Rotation went from 0 to 1, an odd number of quarter turns, so 1.0 by 0.3 becomes 0.3 by
        // 1.0. The top left corner stays at 0.25, 0.25.
        EXPECT_FLOAT_EQ(a->GetWidth(), 0.3f);
        EXPECT_FLOAT_EQ(a->GetHeight(), 1.0f);
        EXPECT_EQ(a->GetTempRotation(), 1);
        EXPECT_FALSE(a->IsDirty());
        if (nType == AtomKind::Rectangle) {
            EXPECT_EQ(InkBox(s.image), QRect(QPoint(24, 24), QPoint(Px(0.55, 96), 120)));
        }
        // Drawn again at the same rotation: unchanged.
        ASSERT_EQ(Draw(*a, s, AtomTarget::Printer), 0);
        EXPECT_FLOAT_EQ(a->GetWidth(), 0.3f);
        // Turned by two more quarters: parity unchanged, no exchange.
        Set(*a, "m_nRotation", QStringLiteral("3"));
        ASSERT_EQ(Draw(*a, s, AtomTarget::Printer), 0);
        // From 1 to 3 is two quarter turns, and the sides stay as they are.
        EXPECT_FLOAT_EQ(a->GetWidth(), 0.3f);
        // A stored rotation outside 0 to 3 exchanges nothing.
        Set(*a, "m_nTempRotation", QStringLiteral("7"));
        Set(*a, "m_nRotation", QStringLiteral("0"));
        // Called directly, without a draw. From 7 to 0 is an odd difference, so parity alone would
        // exchange the sides; the range check has to come first.
        a->SwapSidesIfTurned();
        EXPECT_FLOAT_EQ(a->GetWidth(), 0.3f);
    }
}

TEST_F(AtomDrawTest, SelectionCaption)
{
    classAtom* t = Shape(AtomKind::Text, 0, 0, 1, 1);
    Set(*t, "m_sName", QStringLiteral("Title"));
    EXPECT_EQ(t->GetSelectionCaption(), QStringLiteral("Title"));
    // With this value type a text object's caption is led by its database field, or by a
    // placeholder until one is set. The rectangle below has the same type and still shows just its
    // name.
    Set(*t, "m_nSVType", QStringLiteral("4"));
    EXPECT_EQ(t->GetSelectionCaption(), QStringLiteral("<not mapped> : Title"));
    Set(*t, "m_sDbTableDotField", QStringLiteral("[Parts].[Name]"));
    EXPECT_EQ(t->GetSelectionCaption(), QStringLiteral("[Parts].[Name] : Title"));
    classAtom* r = Shape(AtomKind::Rectangle, 0, 0, 1, 1);
    Set(*r, "m_sName", QStringLiteral("Box"));
    Set(*r, "m_nSVType", QStringLiteral("4"));
    EXPECT_EQ(r->GetSelectionCaption(), QStringLiteral("Box"));
}

// A small label of shapes against its checked-in image (the drawing has no
// fonts, so it is the same on every machine). VELTRANE_WRITE_GOLDEN=1 writes
// the image anew.
TEST_F(AtomDrawTest, ShapesLabelMatchesItsGoldenImage)
{
    DrawSurface s(96, 2, 1);
    classAtom* frame = Shape(AtomKind::Rectangle, 0.05f, 0.05f, 1.9f, 0.9f);
    Set(*frame, "m_nDrawWidth", QStringLiteral("2"));
    classAtom* hatch = Shape(AtomKind::Rectangle, 0.2f, 0.2f, 0.6f, 0.6f);
    Set(*hatch, "m_nFillStyle", QStringLiteral("7"));
    hatch->SetFillColor(kVbBlue);
    hatch->SetForeColor(kVbRed);
    Set(*hatch, "m_nDrawStyle", QStringLiteral("1"));
    classAtom* oval = Shape(AtomKind::Ellipse, 1.0f, 0.2f, 0.8f, 0.6f);
    Set(*oval, "m_nFillStyle", QStringLiteral("0"));
    oval->SetFillColor(0x00FF00);
    Set(*oval, "m_nDrawStyle", QStringLiteral("6"));
    Set(*oval, "m_nDrawWidth", QStringLiteral("3"));
    classAtom* diag = Shape(AtomKind::Line, 0.1f, 0.9f, 1.9f, 0.1f);
    Set(*diag, "m_nDrawStyle", QStringLiteral("2"));
    // The list order is the painting order. Later shapes cover earlier ones where they overlap, so
    // reordering it changes the image.
    for (classAtom* a : {frame, hatch, oval, diag})
        ASSERT_EQ(Draw(*a, s, AtomTarget::Preview), 0);
    // The path is built from a source directory fixed at compile time, so the test does not depend
    // on the folder it is started from.
    const QString path = QStringLiteral(VELTRANE_SOURCE_DIR "/tests/model/golden/shapes96.png");
    // An unset or non-numeric variable reads as 0 and leaves the file alone. After writing, the
    // test goes on to load the new file and compare it, which also checks that it can be read
    // back.
    if (qEnvironmentVariableIntValue("VELTRANE_WRITE_GOLDEN") == 1) {
        ASSERT_TRUE(s.image.save(path));
    }
    const QImage golden(path);
    // A file that cannot be loaded gives a null image; stopping here reports the path instead of a
    // bare mismatch.
    ASSERT_FALSE(golden.isNull()) << "missing " << path.toStdString();
    // Both sides are brought to one pixel format first, because a loaded PNG may use another
    // format than the drawing surface.
    EXPECT_EQ(s.image.convertToFormat(QImage::Format_RGB32), golden.convertToFormat(QImage::Format_RGB32));
}

}

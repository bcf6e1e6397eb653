// The design surface's small drawing routines: engine error texts, caption
// placement, handles, rubber bands in invert mode, rounded outlines.

#include "core/drawing.h"

#include "platform/DeviceContext.h"
#include "tests/common/ImageInk.h"

#include <QImage>
#include <gtest/gtest.h>
#include <climits>

namespace {

// Checks the drawing helpers by painting on small white in-memory images and reading the pixels
// back. Coordinates go in as inches through the device context, and the assertions turn them into
// pixels by multiplying by the dpi, so inch 1 is pixel 96 at the default setting. The tests of
// texts, caption placement and corner radius need no image and compare returned values. The
// context draws through a pointer to the image, so the image is declared first and destroyed last.
struct Surface {
    explicit Surface(int dpi = 96) : image(3 * dpi, 2 * dpi, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        dc = std::make_unique<DeviceContext>(&image, dpi, dpi);
        dc->SetScaleMode(Gdi::vbInches);
    }
    QImage image;
    std::unique_ptr<DeviceContext> dc;
};

TEST(EngineErrorText, ByNumber)
{
    // Besides known numbers, the rows probe the borders of the range: 32499 and 32561 lie just
    // outside it, while 32527 and 32528 are gaps inside it. These must give the unknown-error
    // text, as must small, zero and negative numbers.
    const struct {
        int32_t n;
        const char* text;
    } rows[] = {
        {32500, "ERROR: Incomplete number of UPC-A characters, must be 11, 13 (2 Digit supplement) or 16 (5 Digit "
                "supplement) digits."},
        {32506, "ERROR: Illegal character for this symbology.  Character must be in ASCII range 0...127."},
        {32529, "ERROR: Out of Memory."},
        {32541, "ERROR: String length of zero."},
        {32544, "ERROR: Clipboard format could not be registered.."},
        {32558, "ERROR: The specified number of rows/columns is invalid for MicroPDF417"},
        {32560, "ERROR: Incomplete number of character"},
        {32540, "ERROR: Two-dimensional symbologies are not supported in this version."},
        {32527, "ERROR: Unknown error."},
        {32528, "ERROR: Unknown error."},
        {32499, "ERROR: Unknown error."},
        {32561, "ERROR: Unknown error."},
        {32, "ERROR: Unknown error."},   // a catalogue member of that name exists, but is no engine text
        {7, "ERROR: Unknown error."},
        {0, "ERROR: Unknown error."},
        {-1, "ERROR: Unknown error."},
    };
    for (const auto& r : rows)
        EXPECT_EQ(drawing::GetEngineErrorText(r.n), QString::fromUtf8(r.text)) << r.n;
    // Runs over the gaps as well, so the fallback text is held to the same 128-character limit.
    for (int32_t n = 32500; n <= 32560; ++n)
        EXPECT_LE(drawing::GetEngineErrorText(n).size(), 128) << n;
}

TEST(ObjectCaption, Placement)
{
    // A box caption starts at x1 and 0.2 above y1. A line is labelled from its midpoint: the steep
    // line from (1,1) to (2,3) has its middle at (1.5,2) and gets (1.7,1.95), while the shallow
    // one with its middle at (2,1.5) gets (2,1.25). A position off the surface is pulled in to
    // 0.05 and marked with "^" or "<". When both edges are crossed, the text carries just the "<".
    const struct {
        const char* what;
        QString caption;
        int16_t kind;
        double x1, y1, x2, y2;
        double x, y;
        const char* text;
    } rows[] = {
        {"box", QStringLiteral("Box1"), 2, 1, 1, 2, 2, 1, 0.8, "Box1"},
        {"empty caption: the kind word", QString(), 6, 1, 1, 2, 2, 1, 0.8, "DevEzor"},
        {"vertical line", QStringLiteral("L"), 1, 1, 1, 1, 2, 1.05, 1.5, "L"},
        {"horizontal line", QStringLiteral("L"), 1, 1, 1, 3, 1, 2, 0.8, "L"},
        {"steep line", QStringLiteral("L"), 1, 1, 1, 2, 3, 1.7, 1.95, "L"},
        {"diagonal counts as steep", QStringLiteral("L"), 1, 1, 1, 2, 2, 1.7, 1.45, "L"},
        {"shallow line", QStringLiteral("L"), 1, 1, 1, 3, 2, 2, 1.25, "L"},
        {"top left corner", QStringLiteral("Text1"), 5, 0, 0, 1, 1, 0, 0.05, "^ Text1"},
        {"left of the surface", QStringLiteral("T"), 5, -0.5, 1, 1, 2, 0.05, 0.8, "< T"},
        {"left and above", QStringLiteral("T"), 5, -0.5, 0.1, 1, 2, 0.05, 0.05, "< T"},
    };
    for (const auto& r : rows) {
        const drawing::CaptionPlacement c = drawing::PlaceObjectCaption(r.caption, r.kind, r.x1, r.y1, r.x2, r.y2);
        EXPECT_NEAR(c.x, r.x, 1e-9) << r.what;
        EXPECT_NEAR(c.y, r.y, 1e-9) << r.what;
        EXPECT_EQ(c.text, QString::fromUtf8(r.text)) << r.what;
    }
}

TEST(ObjectCaption, DrawnInBlueOnlyWhenPresent)
{
    Surface s;
    drawing::DrawObjectCaption(std::nullopt, 2, *s.dc, 1, 1, 2, 2);
    // The same surface is used for the second call, so this must hold before the named caption is
    // drawn, or the ink measured later could come from the first call.
    EXPECT_TRUE(InkBox(s.image).isNull());
    drawing::DrawObjectCaption(QStringLiteral("Name"), 2, *s.dc, 1, 1, 2, 2);
    const QRect ink = InkBox(s.image);
    ASSERT_FALSE(ink.isNull());
    EXPECT_NEAR(ink.left(), 96, 3);
    EXPECT_GE(ink.top(), int(0.8 * 96) - 1);
    EXPECT_LT(ink.bottom(), 96);   // above the box
    // Any third colour would mean blended edge pixels. The mask drops the alpha byte, which would
    // otherwise make the comparisons with plain RGB values fail.
    bool blue = false, other = false;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const QRgb p = s.image.pixel(x, y) & 0xFFFFFF;
            blue |= p == 0x0000FF;
            other |= p != 0x0000FF && p != 0xFFFFFF;
        }
    EXPECT_TRUE(blue);
    EXPECT_FALSE(other);
}

TEST(Handles, SquareWithAWhiteCentre)
{
    for (bool grey : {false, true}) {
        Surface s;
        s.dc->FillRectF(0.5, 0.5, 1.5, 1.5, 0x00FF00);   // the centre keeps nothing of this green
        drawing::DrawHandle(*s.dc, 1, 1, grey);
        // Half of the handle is about 2.7 pixels, so an offset of 2 from the centre falls on its
        // edge and an offset of 4 falls outside it.
        const QRgb edge = s.image.pixel(96 - 2, 96) & 0xFFFFFF;
        EXPECT_EQ(edge, grey ? 0x808080u : 0x000000u);
        EXPECT_EQ(s.image.pixel(96, 96) & 0xFFFFFF, 0xFFFFFFu);
        // 1/18 inch wide: about 5 pixels at 96 dpi, the rest stays green.
        EXPECT_EQ(s.image.pixel(96 - 4, 96) & 0xFFFFFF, 0x00FF00u);
    }
}

TEST(RubberBand, DrawnTwiceLeavesTheSurfaceAsItWas)
{
    struct Row {
        int16_t kind;
        drawing::RubberBand band;
        double x1, y1, x2, y2;
    };
    const Row rows[] = {
        {2, {true, 0, false, false, false}, 0.5, 0.5, 2, 1.5},
        {2, {true, 0, true, true, true}, 0.5, 0.5, 2, 1.5},
        {1, {true, 0, true, true, false}, 0.5, 1.5, 2.5, 0.25},
        {4, {true, 0xFF, true, false, false}, 0.5, 0.5, 2.5, 1.5},
        {5, {false, 0, true, false, true}, 0.25, 0.25, 1, 1},
    };
    for (const Row& r : rows) {
        Surface s;
        // The patch lies under part of every band in the table, so the inversion is tried on a
        // colour as well as on white.
        s.dc->FillRectF(0.25, 0.25, 1.25, 1.25, 0x3366CC);
        const QImage before = s.image.copy();
        // A pen style other than solid is set first, so a routine that merely reset the pen to a
        // solid line would fail the check below.
        s.dc->SetPenStyle(Gdi::PS_DASHDOT);
        drawing::DrawRubberBand(*s.dc, r.kind, std::nullopt, r.x1, r.y1, r.x2, r.y2, r.band);
        EXPECT_NE(s.image, before) << r.kind;
        EXPECT_EQ(s.dc->GetROP2(), int(Gdi::R2_COPYPEN)) << "mix mode given back";
        EXPECT_EQ(s.dc->GetPenStyle(), int(Gdi::PS_DASHDOT)) << "pen style given back";
        // The second call must repeat the same arguments, because inverting the same pixels again
        // is what restores them. A change of coordinates or flags between the calls would leave
        // traces.
        drawing::DrawRubberBand(*s.dc, r.kind, std::nullopt, r.x1, r.y1, r.x2, r.y2, r.band);
        EXPECT_EQ(s.image, before) << r.kind;
    }
}

TEST(RubberBand, FlatEllipseDrawsHandlesButNoOutline)
{
    // With x1 equal to x2 the ellipse has no width. Its picture must match one drawn with bOutline
    // off, and the final ink check rules out two blank images passing as equal.
    Surface withOutline, handlesOnly;
    const drawing::RubberBand band{true, 0, true, false, false};
    drawing::DrawRubberBand(*withOutline.dc, 4, std::nullopt, 1, 0.5, 1, 1.5, band);
    drawing::RubberBand noOutline = band;
    noOutline.bOutline = false;
    drawing::DrawRubberBand(*handlesOnly.dc, 4, std::nullopt, 1, 0.5, 1, 1.5, noOutline);
    EXPECT_EQ(withOutline.image, handlesOnly.image);
    EXPECT_FALSE(InkBox(handlesOnly.image).isNull());
}

TEST(RubberBand, CaptionBesideTheBand)
{
    Surface s;
    // An empty QString still counts as a caption and brings out the kind word, unlike
    // std::nullopt, which writes none. The band's top edge is at pixel 96, so the copy of the
    // first 95 rows leaves it out.
    drawing::DrawRubberBand(*s.dc, 5, QString(), 1, 1, 2, 1.5, {true, 0, false, false, false});
    // The kind word is written 0.2 inch above the box.
    const QRect above = InkBox(s.image.copy(0, 0, s.image.width(), 95));
    ASSERT_FALSE(above.isNull());
    EXPECT_NEAR(above.left(), 96, 3);
}

TEST(RoundedRect, RadiusAndOutline)
{
    // The radius is 0.15 of the shorter side: a 4 by 2 box gives 0.15 * 2 = 0.3, and a 1 by 3 box
    // gives 0.15.
    EXPECT_DOUBLE_EQ(drawing::RoundedCornerRadius(1, 1), 0.15);
    EXPECT_DOUBLE_EQ(drawing::RoundedCornerRadius(2, 1), 0.15);
    EXPECT_DOUBLE_EQ(drawing::RoundedCornerRadius(4, 2), 0.3);
    EXPECT_DOUBLE_EQ(drawing::RoundedCornerRadius(1, 3), 0.15);
    for (int dpi : {96, 300}) {
        // Two resolutions show that the outline follows inches: its left edge is expected near
        // pixel 48 at 96 dpi and near pixel 150 at 300 dpi.
        Surface s(dpi);
        EXPECT_EQ(drawing::DrawRoundedRect(*s.dc, 0.5, 0.5, 2.5, 1.5, 0x808080), 1);
        const QRect ink = InkBox(s.image);
        EXPECT_NEAR(ink.left(), dpi / 2, 1);
        EXPECT_NEAR(ink.top(), dpi / 2, 1);
        EXPECT_NEAR(ink.right(), 5 * dpi / 2, 1);
        EXPECT_NEAR(ink.bottom(), 3 * dpi / 2, 1);
        // The corners are cut: the box's corner pixel stays white, the middle of each side is drawn.
        EXPECT_EQ(s.image.pixel(ink.topLeft()) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(s.image.pixel(ink.bottomRight()) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(s.image.pixel(ink.center().x(), ink.top()) & 0xFFFFFF, 0x808080u);
        EXPECT_EQ(s.image.pixel(ink.left(), ink.center().y()) & 0xFFFFFF, 0x808080u);
    }
}

}

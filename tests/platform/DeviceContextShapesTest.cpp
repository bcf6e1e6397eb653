/*
 * Draws shapes, text and single pixels through a device context onto small white images, then
 * judges the result from the pixels that are no longer white. Most expectations are exact bounding
 * boxes, so they fix which edge pixels belong to a shape. Later tests cover colour resolution and
 * send the same calls through the paint-device constructor, where the result is compared with the
 * raster one or with a fixed colour. There the context has to be finished before the image is
 * read.
 */
#include "platform/DeviceContext.h"
#include "tests/common/ImageInk.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kBlack = 0x000000;

QImage whiteImage(int w, int h, int dpi = 96)
{
    // QImage stores its resolution in dots per metre, so 96 dpi becomes 96 / 0.0254, rounded to
    // 3780.
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(Qt::white);
    im.setDotsPerMeterX(qRound(dpi / 0.0254));
    im.setDotsPerMeterY(qRound(dpi / 0.0254));
    return im;
}

// The mask drops the top byte, which pixel() returns as opaque alpha and which would otherwise
// make white compare unequal.
bool ink(const QImage& im, int x, int y) { return (im.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; }

TEST(DeviceContextShapes, PolygonFillsThePixelsWhoseCentresAreInside)
{
    QImage im = whiteImage(16, 16);
    DeviceContext dc(&im);
    // Without a pen only the fill is left, so the pixel rule can be checked without an outline
    // covering the border.
    dc.SetPen(Gdi::PS_NULL, 0, kBlack);
    dc.SetSolidBrush(kBlack);
    ASSERT_TRUE(dc.Polygon({QPoint(2, 2), QPoint(14, 2), QPoint(2, 14)}));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(ink(im, x, y), x >= 2 && y >= 2 && x + y <= 14) << x << "," << y;

    // With a pen the outline runs through the vertices themselves.
    im.fill(Qt::white);
    dc.SetPen(Gdi::PS_SOLID, 1, kBlack);
    dc.SetNullBrush();
    ASSERT_TRUE(dc.Polygon({QPoint(2, 2), QPoint(14, 2), QPoint(2, 14)}));
    EXPECT_TRUE(ink(im, 14, 2));
    EXPECT_TRUE(ink(im, 2, 14));
    EXPECT_FALSE(ink(im, 5, 5));
    // Unlike the fill, whose last column is 12, the outline reaches column and row 14.
    EXPECT_EQ(InkBox(im), QRect(QPoint(2, 2), QPoint(14, 14)));
}

TEST(DeviceContextShapes, FillModeDecidesTheMiddleOfAStar)
{
    // The points are listed in drawing order for a five-pointed star, whose edges cross and wind
    // twice around the middle. An even count leaves it empty under ALTERNATE, a non-zero one fills
    // it under WINDING. Pixel (20, 6) lies in the top tip, which is wound once and filled in both
    // modes.
    const QVector<QPoint> star{QPoint(20, 2), QPoint(32, 38), QPoint(2, 14), QPoint(38, 14), QPoint(8, 38)};
    for (auto [mode, filled] : {std::pair{int(Gdi::ALTERNATE), false}, std::pair{int(Gdi::WINDING), true}}) {
        QImage im = whiteImage(40, 40);
        DeviceContext dc(&im);
        dc.SetPen(Gdi::PS_NULL, 0, kBlack);
        dc.SetSolidBrush(kBlack);
        dc.SetPolyFillMode(mode);
        ASSERT_TRUE(dc.Polygon(star));
        EXPECT_EQ(ink(im, 20, 22), filled) << mode;
        EXPECT_TRUE(ink(im, 20, 6)) << mode;
    }
}

TEST(DeviceContextShapes, CircleArcDrawsOnlyItsQuarter)
{
    QImage im = whiteImage(60, 60);
    DeviceContext dc(&im);
    dc.SetScaleMode(Gdi::vbPixels);
    dc.SetPen(Gdi::PS_SOLID, 1, kBlack);
    // Top-left quarter of a circle of radius 20 around (30, 30), as the rounded label corners draw it.
    ASSERT_TRUE(dc.CircleF(30, 30, 20, 1.0, 1.570795, 3.14159));
    // The angles run from pi/2 to pi, counter-clockwise with y upwards, so the arc goes from the
    // top (30, 10) to the left (10, 30). The limit of 31 allows one pixel beyond the centre lines.
    const QRect r = InkBox(im);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_LE(r.right(), 31);
    EXPECT_LE(r.bottom(), 31);
    EXPECT_EQ(r.left(), 10);
    EXPECT_EQ(r.top(), 10);
    // Every pixel lies near the circle.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (ink(im, x, y)) {
                // Both positions are pixel centres: the circle's centre is the middle of pixel
                // (30, 30), hence 30.5.
                const double dist = std::hypot(x + 0.5 - 30.5, y + 0.5 - 30.5);
                EXPECT_NEAR(dist, 20.0, 1.6) << x << "," << y;
            }
    // The full circle is symmetric and closed.
    im.fill(Qt::white);
    ASSERT_TRUE(dc.CircleF(30, 30, 20));
    // Radius 20 on either side of pixel 30 gives columns and rows 10 to 50, both included, so the
    // box is 41 pixels wide.
    EXPECT_EQ(InkBox(im), QRect(QPoint(10, 10), QPoint(50, 50)));
}

TEST(DeviceContextShapes, VbLineIncludesItsLastPoint)
{
    QImage im = whiteImage(10, 4);
    DeviceContext dc(&im);
    dc.SetScaleMode(Gdi::vbPixels);
    dc.SetPen(Gdi::PS_SOLID, 1, kBlack);
    ASSERT_TRUE(dc.LineF(1, 1, 5, 1));
    // The F methods include the end point, so x from 1 to 5 inks five pixels; the integer LineTo
    // leaves its last pixel out.
    EXPECT_EQ(InkBox(im), QRect(QPoint(1, 1), QPoint(5, 1)));
    im.fill(Qt::white);
    ASSERT_TRUE(dc.RectangleF(1, 1, 5, 3));
    EXPECT_EQ(InkBox(im), QRect(QPoint(1, 1), QPoint(5, 3)));
}

TEST(DeviceContextShapes, TextAlignmentPlacesTheReferencePoint)
{
    const QString text = QStringLiteral("HIH");
    for (int align : {int(Gdi::TA_TOP | Gdi::TA_LEFT), int(Gdi::TA_BOTTOM | Gdi::TA_CENTER),
                      int(Gdi::TA_BASELINE | Gdi::TA_RIGHT), int(Gdi::TA_TOP | Gdi::TA_CENTER)}) {
        QImage im = whiteImage(200, 100);
        DeviceContext dc(&im);
        ASSERT_TRUE(dc.SelectFont(QStringLiteral("Arial"), 20.0));
        const QSize ext = dc.GetTextExtentPoint(text);
        const TextMetrics tm = dc.GetTextMetrics();
        dc.SetTextAlign(align);
        ASSERT_TRUE(dc.TextOut(100, 50, text));
        const QRect r = InkBox(im);
        ASSERT_FALSE(r.isEmpty());
        // The alignment values are bit groups, not single flags: TA_CENTER contains the bit of
        // TA_RIGHT, and TA_BASELINE that of TA_BOTTOM. Masking with the larger value isolates the
        // group, which is then compared as a whole.
        const int h = align & Gdi::TA_CENTER;
        const int v = align & Gdi::TA_BASELINE;
        if (h == Gdi::TA_CENTER) {
            // The right edge is inclusive, so the middle is (left + right + 1) / 2; two pixels
            // allow for uneven side bearings.
            EXPECT_NEAR((r.left() + r.right() + 1) / 2.0, 100.0, 2.0) << align;
        } else if (h == Gdi::TA_RIGHT) {
            EXPECT_LE(r.right(), 99) << align;
            EXPECT_GE(r.right(), 100 - ext.height() / 4) << align; // the side bearing
        } else {
            EXPECT_GE(r.left(), 100) << align;
            EXPECT_LE(r.left(), 100 + ext.height() / 4) << align;
        }
        if (v == Gdi::TA_BASELINE) {
            EXPECT_EQ(r.bottom(), 49) << align; // capitals stand on the baseline
        } else if (v == Gdi::TA_BOTTOM) {
            // The cell's bottom sits at y = 50 and capitals have no descender, so the ink ends
            // about one descent higher.
            EXPECT_LE(r.bottom(), 49 - tm.descent + 1) << align;
            EXPECT_GE(r.top(), 50 - ext.height()) << align;
        } else {
            EXPECT_GE(r.top(), 50) << align;
            EXPECT_LE(r.bottom(), 50 + ext.height()) << align;
        }
    }
}

TEST(DeviceContextShapes, HiEnglishGridPointsEndAtTheDeviceEdge)
{
    // At 100 dpi this is 2.5 by 1.5 inches, and ten logical units make one pixel: 2490 is column
    // 249, the last, while 2500 is column 250 and outside.
    QImage im = whiteImage(250, 150, 100);
    DeviceContext dc(&im);
    EXPECT_EQ(dc.SetMapMode(Gdi::MM_HIENGLISH), Gdi::MM_TEXT);
    // y grows upwards: a point 1.49 inch below the origin is the last row.
    EXPECT_EQ(dc.SetPixel(0, 0, kBlack), kBlack);
    EXPECT_EQ(dc.SetPixel(2490, -1490, kBlack), kBlack);
    EXPECT_EQ(dc.SetPixel(2500, 0, kBlack), Gdi::CLR_INVALID);
    EXPECT_EQ(dc.SetPixel(0, -1500, kBlack), Gdi::CLR_INVALID);
    // Ten units up from the origin is row -1, above the image.
    EXPECT_EQ(dc.SetPixel(0, 10, kBlack), Gdi::CLR_INVALID);
    EXPECT_TRUE(ink(im, 249, 149));
    EXPECT_EQ(dc.GetPixel(2490, -1490), kBlack);
}

TEST(DeviceContextShapes, AReplacedImageIsDrawnWithinItsOwnSize)
{
    QImage im = whiteImage(50, 50);
    DeviceContext dc(&im);
    // The assignment swaps the contents of the object the context points to. The context must
    // therefore take size and pixel memory from the image as it is now, since the old 50 by 50
    // bounds would reach past the new 5 by 4 pixels.
    im = whiteImage(5, 4);
    ASSERT_TRUE(dc.FillRect(0, 0, 100, 100, kBlack));
    EXPECT_EQ(InkBox(im), QRect(0, 0, 5, 4));
    EXPECT_EQ(dc.DeviceWidth(), 5);
    EXPECT_EQ(dc.SetPixel(10, 1, kBlack), Gdi::CLR_INVALID);
}

TEST(DeviceContextShapes, StateGuardRestoresOnLeavingTheScope)
{
    QImage im = whiteImage(10, 10);
    DeviceContext dc(&im);
    dc.SetTextAlign(Gdi::TA_BOTTOM);
    {
        // The guard is created after TA_BOTTOM is set, so that value has to come back, while
        // background mode and clip return to what a new context has.
        DeviceContext::StateGuard guard(dc);
        dc.SetTextAlign(Gdi::TA_TOP | Gdi::TA_CENTER);
        dc.SetBkMode(Gdi::OPAQUE);
        dc.IntersectClipRect(0, 0, 2, 2);
    }
    EXPECT_EQ(dc.GetTextAlign(), Gdi::TA_BOTTOM);
    EXPECT_EQ(dc.GetBkMode(), Gdi::TRANSPARENT);
    EXPECT_EQ(dc.GetClipBox(), QRect(0, 0, 10, 10));
}

TEST(DeviceContextShapes, VbFillStylesMapToHatches)
{
    // The index is the fill style, and -1 means that it has no hatch: solid, transparent, and 8,
    // which is past the last style.
    const int expected[] = {-1, -1, Gdi::HS_HORIZONTAL, Gdi::HS_VERTICAL, Gdi::HS_BDIAGONAL, Gdi::HS_FDIAGONAL,
                            Gdi::HS_CROSS, Gdi::HS_DIAGCROSS, -1};
    for (int fs = 0; fs < 9; ++fs)
        EXPECT_EQ(Gdi::HatchForFillStyle(fs), expected[fs]) << fs;
}
}

namespace {
TEST(DeviceContextShapes, SystemColoursAreResolved)
{
    QImage im = whiteImage(4, 4);
    DeviceContext dc(&im);
    // The set high bit marks a system colour, with its index in the low byte; resolving must yield
    // a plain RGB value whose top byte is zero.
    const ColorRef windowText = 0x80000008u;
    const ColorRef expected = Gdi::Resolve(windowText);
    EXPECT_EQ(expected & 0xFF000000u, 0u);
    dc.SetPen(Gdi::PS_SOLID, 1, windowText);
    EXPECT_EQ(dc.GetPenColor(), expected);
    ASSERT_TRUE(dc.FillRect(0, 0, 2, 2, 0x80000005u));
    EXPECT_EQ(dc.GetPixel(0, 0), Gdi::Resolve(0x80000005u));
    // The high byte of an RGB colour is ignored.
    EXPECT_EQ(Gdi::Resolve(0x01123456u), 0x123456u);
}
}

namespace {
// The vector path (PDF, printer) drawn onto an image through QPainter: the
// same areas as the raster path, within a pixel.
TEST(DeviceContextShapes, VectorTargetsDrawTheSameAreas)
{
    QImage rasterImage = whiteImage(60, 40);
    QImage vectorImage = whiteImage(60, 40);
    DeviceContext raster(&rasterImage);
    // The cast selects the paint-device constructor; passing the QImage pointer as it is would
    // give a raster context.
    DeviceContext vector(static_cast<QPaintDevice*>(&vectorImage), 96, 96);
    EXPECT_FALSE(vector.IsRaster());
    for (DeviceContext* dc : {&raster, &vector}) {
        dc->SetPen(Gdi::PS_SOLID, 1, kBlack);
        dc->SetHatchBrush(Gdi::HS_CROSS, kBlack);
        dc->Rectangle(5, 5, 25, 20);
        dc->SetSolidBrush(0x0000FF);
        dc->Ellipse(30, 5, 55, 35);
    }
    // Drawing has to be finished before the image's pixels are measured.
    vector.End();
    const QRect r = InkBox(rasterImage), v = InkBox(vectorImage);
    // Right and bottom are exclusive here, so the ellipse up to (55, 35) ends at pixel (54, 34).
    EXPECT_EQ(r, QRect(QPoint(5, 5), QPoint(54, 34)));
    EXPECT_LE(std::abs(v.left() - r.left()), 1);
    EXPECT_LE(std::abs(v.top() - r.top()), 1);
    EXPECT_LE(std::abs(v.right() - r.right()), 1);
    EXPECT_LE(std::abs(v.bottom() - r.bottom()), 1);
    // The rectangle's hatch is the same pattern on both.
    EXPECT_TRUE(ink(vectorImage, 12, 11));
    EXPECT_FALSE(ink(vectorImage, 10, 10));
}

TEST(DeviceContextShapes, VectorTargetsHonourTheCopyLikeMixModes)
{
    struct Case {
        int rop;
        QRgb expected;
    };
    // The brush is red on a white surface: copying gives red, the inverted copy cyan, no-operation
    // leaves white, and black ignores both colours.
    const Case cases[] = {
        {Gdi::R2_COPYPEN, qRgb(255, 0, 0)}, {Gdi::R2_NOTCOPYPEN, qRgb(0, 255, 255)},
        {Gdi::R2_NOP, qRgb(255, 255, 255)}, {Gdi::R2_BLACK, qRgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        QImage im = whiteImage(10, 10);
        {
            DeviceContext dc(static_cast<QPaintDevice*>(&im), 96, 96);
            dc.SetROP2(c.rop);
            dc.SetPen(Gdi::PS_NULL, 0, 0);
            dc.SetSolidBrush(0x0000FF);
            dc.Rectangle(0, 0, 10, 10);
        }
        // The context has left its scope by now, so the drawing is complete.
        EXPECT_EQ(im.pixel(5, 5) & 0xFFFFFF, c.expected & 0xFFFFFF) << "rop " << c.rop;
    }
}
}

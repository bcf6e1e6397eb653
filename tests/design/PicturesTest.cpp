// Pictures drawn through a device-independent copy: stretched larger and
// smaller onto image and PDF targets, full colour kept, bad sizes refused.

#include "design/Pictures.h"

#include "platform/DeviceContext.h"

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every pixel a different colour, so that any loss of depth shows.
QImage trueColour(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // 37 and 53 are odd, so red repeats only after 256 columns and green only after 256 rows. A 50
    // by 30 picture therefore holds 1500 distinct colours, more than a 256-entry palette could
    // keep.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 37) & 255, (y * 53) & 255, (x * y * 7 + 11) & 255));
    return img;
}

}

TEST(PicturesTest, StretchesLargerAndSmallerLikeAReferenceScaling)
{
    const QImage src = trueColour(50, 30);
    struct Row {
        const char* what;
        QRect dest;
        QRect source;
    };
    const Row rows[] = {
        {"same size", {5, 7, 50, 30}, {0, 0, 50, 30}},
        {"twice as large", {0, 0, 100, 60}, {0, 0, 50, 30}},
        {"three times, part of the source", {10, 10, 60, 30}, {10, 5, 20, 10}},
        {"half as large", {3, 3, 25, 15}, {0, 0, 50, 30}},
    };
    for (const Row& r : rows) {
        QImage target(160, 100, QImage::Format_RGB32);
        target.fill(Qt::white);
        DeviceContext dc(&target, 96, 96);
        DeviceContext source(const_cast<QImage*>(&src), 96, 96);
        // A return of 0 means success. ASSERT ends the whole test at the first failed row, because
        // the pixel checks below mean nothing if the picture was not drawn.
        ASSERT_EQ(Pictures::StretchPicToDC(dc, r.dest.x(), r.dest.y(), r.dest.width(), r.dest.height(), source,
                                           r.source.x(), r.source.y(), r.source.width(), r.source.height()),
                  0)
            << r.what;
        // Reference: nearest-neighbour sampling of the source rectangle at pixel centres.
        for (int y = 0; y < r.dest.height(); y += 3)
            for (int x = 0; x < r.dest.width(); x += 3) {
                // Adding 0.5 samples at the centre of the destination pixel. In the row with three
                // times the size, x = 3 gives 3.5 * 20 / 60 = 1.17, cut to 1, plus the source's
                // left edge 10 makes column 11. When halving, x = 0 gives 0.5 * 50 / 25 = 1, so
                // column 1 is expected and not column 0.
                const int sx = r.source.x() + int((x + 0.5) * r.source.width() / r.dest.width());
                const int sy = r.source.y() + int((y + 0.5) * r.source.height() / r.dest.height());
                ASSERT_EQ(target.pixel(r.dest.x() + x, r.dest.y() + y), src.pixel(sx, sy))
                    << r.what << " at " << x << "," << y;
            }
        // QRect::right() and bottom() name the last pixel inside, so adding 1 gives the first
        // pixel diagonally outside. For the same-size row that is (55, 37), which must keep the
        // white fill.
        EXPECT_EQ(target.pixel(r.dest.right() + 1, r.dest.bottom() + 1), qRgb(255, 255, 255)) << r.what;
    }
}

TEST(PicturesTest, FromAnImageWithAnyMappingModeOfTheDestination)
{
    const QImage src = trueColour(8, 8);
    QImage target(40, 40, QImage::Format_RGB32);
    target.fill(Qt::white);
    DeviceContext dc(&target, 96, 96);
    // A twip is 1/1440 inch, so at 96 dpi a 16-unit square would shrink to about one pixel if the
    // call used the mapping mode.
    dc.SetMapMode(Gdi::MM_TWIPS);
    ASSERT_EQ(Pictures::StretchPicToDC(dc, 4, 4, 16, 16, src, 0, 0, 8, 8), 0);
    // The picture starts at 4 and is doubled, so target pixel 5 has offset 1: 1.5 * 8 / 16 = 0.75,
    // which is source pixel 0.
    EXPECT_EQ(target.pixel(5, 5), src.pixel(0, 0)) << "device pixels, whatever the mapping mode";
    EXPECT_EQ(dc.GetMapMode(), Gdi::MM_TWIPS) << "the destination is left as it was";
}

TEST(PicturesTest, AnEmptySourceRectangleIsRefused)
{
    const QImage src = trueColour(8, 8);
    QImage target(10, 10, QImage::Format_RGB32);
    DeviceContext dc(&target, 96, 96);
    // The first call has a valid image but a source width of 0; the second has a proper rectangle
    // but a null image. Both must give the same error code.
    EXPECT_EQ(Pictures::StretchPicToDC(dc, 0, 0, 5, 5, src, 0, 0, 0, 8), Pictures::kErrMemoryBitmap);
    EXPECT_EQ(Pictures::StretchPicToDC(dc, 0, 0, 5, 5, QImage(), 0, 0, 8, 8), Pictures::kErrMemoryBitmap);
}

TEST(PicturesTest, APdfPageTakesThePictureAtFullDepth)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    {
        QPdfWriter writer(path);
        // At 300 dots per inch the 300 by 180 destination is 1 by 0.6 inch, and the picture is
        // enlarged six times.
        writer.setResolution(300);
        DeviceContext dc(&writer);
        ASSERT_EQ(Pictures::StretchPicToDC(dc, 100, 100, 300, 180, trueColour(50, 30), 0, 0, 50, 30), 0);
        // The drawing is ended here and the writer goes out of scope at the brace, so the PDF is
        // complete before it is read back.
        dc.End();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Image")) << "the picture is embedded as an image";
    // An image with a palette can also have 8 bits per component, so this check needs the one for
    // /Indexed to prove full colour.
    EXPECT_TRUE(pdf.contains("/BitsPerComponent 8"));
    EXPECT_FALSE(pdf.contains("/Indexed")) << "no palette: the colours are not reduced";
}

// Picture decoding: formats told by content, recorded resolutions, the
// formats we do not read, damaged files, quarter turns and colour reduction.

#include "platform/Imaging.h"
#include "platform/Pcx.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// A 6 x 4 picture with a distinct colour in each corner.
QImage corners()
{
    // Width and height differ, so a quarter turn shows in the size as well as in the corners.
    QImage img(6, 4, QImage::Format_RGB32);
    img.fill(qRgb(255, 255, 255));
    img.setPixel(0, 0, qRgb(255, 0, 0));
    img.setPixel(5, 0, qRgb(0, 255, 0));
    img.setPixel(0, 3, qRgb(0, 0, 255));
    img.setPixel(5, 3, qRgb(0, 0, 0));
    return img;
}

// A dpi of 0 leaves the resolution QImage set by itself, which a writer may still record. Files
// that must have none go through the helpers below.
QByteArray encode(const QImage& img, const char* format, int dpi)
{
    QImage copy = img;
    if (dpi > 0) {
        // An inch is 0.0254 m and QImage holds whole dots per metre: 150 dpi becomes 5906, which
        // reads back as 150.01. The tests therefore allow 0.5.
        copy.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        copy.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    }
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    // JPEG gets the highest quality; -1 leaves the other formats at their default. The QByteArray
    // makes this a comparison of text, not of pointers.
    EXPECT_TRUE(copy.save(&buf, format, format == QByteArray("jpeg") ? 100 : -1)) << format;
    return out;
}

// Removes the pHYs chunk of a PNG file.
QByteArray pngWithoutResolution(QByteArray png)
{
    // A PNG chunk is a 4-byte length, a 4-byte type, its data (9 bytes for pHYs) and a 4-byte
    // checksum. The match is on the type, so the cut starts 4 bytes earlier and takes 21 bytes,
    // leaving the other chunks whole.
    const qsizetype i = png.indexOf("pHYs");
    if (i > 4)
        png.remove(i - 4, 4 + 4 + 9 + 4);
    return png;
}

// A BMP file whose header records no resolution.
QByteArray bmpWithoutResolution(QByteArray bmp)
{
    // Bytes 38 to 45 are the horizontal and vertical pixels per metre, 4 bytes each.
    for (int i = 38; i < 46; ++i)
        bmp[i] = 0;
    return bmp;
}

// A JPEG file whose JFIF header gives only an aspect ratio.
QByteArray jpegWithoutResolution(QByteArray jpg)
{
    // The length is given because the marker ends in a zero byte. After its 5 bytes come 2 of
    // version, so i + 7 is the unit byte, and 0 there means the densities are only a ratio.
    const qsizetype i = jpg.indexOf(QByteArray("JFIF\0", 5));
    if (i > 0)
        jpg[i + 7] = 0;
    return jpg;
}

// The smallest GIF: one white pixel.
const QByteArray kGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00!\xF9\x04\x00\x00\x00\x00\x00"
                      ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                      43);

}

TEST(ImagingTest, FormatsAreToldByContent)
{
    struct Row {
        const char* what;
        QByteArray bytes;
        const char* format;
    };
    // The metafile and EPS rows are bare signatures, enough because the format is told from the
    // leading bytes alone. Lengths are passed where a literal holds zero bytes, which would
    // otherwise cut it short.
    const Row rows[] = {
        {"bmp", encode(corners(), "bmp", 0), "bmp"},
        {"png", encode(corners(), "png", 0), "png"},
        {"jpeg", encode(corners(), "jpeg", 0), "jpeg"},
        {"tiff", encode(corners(), "tiff", 0), "tiff"},
        {"gif", kGif, "gif"},
        {"pcx", Pcx::Write1Bit(corners()), "pcx"},
        {"placeable wmf", QByteArray("\xD7\xCD\xC6\x9A\x00\x00", 6), "wmf"},
        {"plain wmf", QByteArray("\x01\x00\x09\x00\x00\x03", 6), "wmf"},
        {"eps", QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n"), "eps"},
        {"dos eps", QByteArray("\xC5\xD0\xD3\xC6\x1E\x00", 6), "eps"},
        {"text", QByteArray("hello, world"), ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Imaging::DetectFormat(r.bytes.left(128)), QByteArray(r.format)) << r.what;
}

TEST(ImagingTest, EveryReadFormatDecodesWithTheResolutionItsFileRecords)
{
    struct Row {
        const char* what;
        QByteArray bytes;
        double dpi;   // 0: the file records none
    };
    const QImage img = corners();
    const Row rows[] = {
        {"png 150 dpi", encode(img, "png", 150), 150},
        {"png without pHYs", pngWithoutResolution(encode(img, "png", 150)), 0},
        {"bmp 300 dpi", encode(img, "bmp", 300), 300},
        {"bmp without resolution", bmpWithoutResolution(encode(img, "bmp", 300)), 0},
        {"jpeg 72 dpi", encode(img, "jpeg", 72), 72},
        {"jpeg aspect only", jpegWithoutResolution(encode(img, "jpeg", 72)), 0},
        {"tiff 200 dpi", encode(img, "tiff", 200), 200},
        {"gif", kGif, 0},
        {"pcx 203 dpi", Pcx::Write1Bit(img, 203, 203), 203},
        {"pcx without resolution", [] {
             QByteArray b = Pcx::Write1Bit(corners(), 0, 0);
             // Bytes 12 to 15 of a PCX header hold the two 16-bit resolutions; clearing them makes
             // sure that none is recorded whatever the writer puts there.
             for (int i = 12; i < 16; ++i)
                 b[i] = 0;
             return b;
         }(), 0},
    };
    for (const Row& r : rows) {
        Imaging::Picture pic;
        QString why;
        ASSERT_EQ(Imaging::LoadData(r.bytes, pic, &why), 0) << r.what << ": " << why.toStdString();
        EXPECT_FALSE(pic.IsNull()) << r.what;
        // A file without a resolution must give 0 and not a made-up default, so that callers can
        // tell the two apart.
        EXPECT_NEAR(pic.dpiX, r.dpi, 0.5) << r.what;
        EXPECT_NEAR(pic.dpiY, r.dpi, 0.5) << r.what;
        EXPECT_GT(pic.bits, 0) << r.what;
        // The GIF is a fixed one-pixel file, not an encoding of corners().
        if (QByteArray(r.what) != "gif") {
            EXPECT_EQ(pic.image.size(), img.size()) << r.what;
        }
    }
}

TEST(ImagingTest, LosslessFormatsKeepEveryPixel)
{
    const QImage img = corners();
    for (const char* f : {"png", "bmp", "tiff"}) {
        Imaging::Picture pic;
        ASSERT_EQ(Imaging::LoadData(encode(img, f, 96), pic), 0) << f;
        // The reader may choose another pixel layout, so both sides are brought to RGB32 before
        // comparing. JPEG is not in the list because it is lossy.
        EXPECT_EQ(pic.image.convertToFormat(QImage::Format_RGB32), img) << f;
        // This is the colour depth, 24, although RGB32 stores 32 bits for each pixel.
        EXPECT_EQ(pic.bits, 24) << f;
    }
}

TEST(ImagingTest, PicturesThatCannotBeReadGiveANumberAndAReason)
{
    const QByteArray png = encode(corners(), "png", 96);
    const QByteArray bmp = encode(corners(), "bmp", 96);
    QByteArray badPcx = Pcx::Write1Bit(corners());
    badPcx.chop(4);
    struct Row {
        const char* what;
        QByteArray bytes;
        int32_t error;
    };
    // Damaged or empty data gives kErrInvalid; a format that is recognised but not read, or not
    // recognised at all, gives kErrUnsupported. The overwritten PNG keeps its first 40 bytes,
    // which cover the 8-byte signature and the 25-byte header chunk, so its size is known and the
    // failure comes from the data after it.
    const Row rows[] = {
        {"empty file", QByteArray(), Imaging::kErrInvalid},
        {"wmf", QByteArray("\xD7\xCD\xC6\x9A\x00\x00\x00\x00", 8), Imaging::kErrUnsupported},
        {"eps", QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n"), Imaging::kErrUnsupported},
        {"unknown content", QByteArray(200, 'x'), Imaging::kErrUnsupported},
        {"png cut in its header", png.left(20), Imaging::kErrInvalid},
        {"png with its data overwritten", png.left(40) + QByteArray(png.size() - 40, '\x55'), Imaging::kErrInvalid},
        {"bmp cut in its header", bmp.left(20), Imaging::kErrInvalid},
        {"jpeg cut after its start", encode(corners(), "jpeg", 0).left(8), Imaging::kErrInvalid},
        {"pcx cut in its data", badPcx, Imaging::kErrInvalid},
    };
    for (const Row& r : rows) {
        Imaging::Picture pic;
        QString why;
        EXPECT_EQ(Imaging::LoadData(r.bytes, pic, &why), r.error) << r.what;
        // A failed load must not leave a half-decoded picture behind.
        EXPECT_TRUE(pic.IsNull()) << r.what;
        EXPECT_FALSE(why.isEmpty()) << r.what;
        EXPECT_FALSE(Imaging::ErrorText(r.error).isEmpty());
    }
    Imaging::Picture pic;
    QTemporaryDir dir;
    EXPECT_EQ(Imaging::Load(dir.filePath("missing.png"), pic), Imaging::kErrFileNotFound);
    EXPECT_EQ(Imaging::Load(dir.path(), pic), Imaging::kErrFileNotFound) << "a folder";
}

TEST(ImagingTest, TheFileNameDoesNotDecideTheFormat)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vtb1234.tmp");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(encode(corners(), "png", 120));
    // Closing flushes the buffered bytes; without it Load could find a short file.
    f.close();
    Imaging::Picture pic;
    ASSERT_EQ(Imaging::Load(path, pic), 0);
    EXPECT_EQ(pic.image.size(), QSize(6, 4));
    EXPECT_NEAR(pic.dpiX, 120, 0.5);
}

TEST(ImagingTest, QuarterTurnsCountClockwiseForPositiveAngles)
{
    struct Row {
        int32_t angle;
        QSize size;
        QPoint red;    // where the top-left (red) pixel ends up
    };
    // Angles are in hundredths of a degree. A clockwise quarter turn makes the 6 x 4 picture 4 x
    // 6, and the pixel at (0, 0) moves to the last column, x = 4 - 1 = 3. Three quarters
    // counter-clockwise (-27000) must end the same way.
    const Row rows[] = {
        {0, {6, 4}, {0, 0}},
        {9000, {4, 6}, {3, 0}},       // clockwise: top-left goes to top-right
        {-9000, {4, 6}, {0, 5}},      // counter-clockwise: top-left goes to bottom-left
        {18000, {6, 4}, {5, 3}},
        {-27000, {4, 6}, {3, 0}},
        {36000, {6, 4}, {0, 0}},
    };
    for (const Row& r : rows) {
        Imaging::Picture pic;
        pic.image = corners();
        pic.dpiX = 100;
        pic.dpiY = 200;
        ASSERT_EQ(Imaging::Rotate(pic, r.angle), 0) << r.angle;
        EXPECT_EQ(pic.image.size(), r.size) << r.angle;
        // The mask drops the alpha byte, which does not matter here.
        EXPECT_EQ(pic.image.pixel(r.red) & 0xFFFFFF, 0xFF0000u) << r.angle;
        // Tested against 0, not 1, because the remainder of a negative number is negative: -27000
        // / 9000 = -3, and -3 % 2 = -1.
        const bool odd = (r.angle / 9000) % 2 != 0;
        // The two resolutions change places with the axes, otherwise the turned picture would
        // print at the wrong proportions.
        EXPECT_EQ(pic.dpiX, odd ? 200 : 100) << r.angle;
    }
    Imaging::Picture pic;
    pic.image = corners();
    EXPECT_EQ(Imaging::Rotate(pic, 4500), Imaging::kErrRotate);
    // The angle is valid here, so the error can only come from the missing image.
    Imaging::Picture empty;
    EXPECT_EQ(Imaging::Rotate(empty, 9000), Imaging::kErrNoImage);
}

TEST(ImagingTest, ColourReductionToTheDisplayDepth)
{
    // Each of the 4096 pixels has its own colour, far more than 8 or 4 bits can hold, so those
    // rows cannot pass without a real reduction.
    QImage colourful(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            colourful.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    struct Row {
        int bits;
        int maxBits;
    };
    for (const Row r : {Row{16, 16}, Row{8, 8}, Row{4, 4}}) {
        Imaging::Picture pic;
        pic.image = colourful;
        pic.bits = 24;
        ASSERT_EQ(Imaging::ColorRes(pic, r.bits), 0) << r.bits;
        // An upper limit only: the result may use fewer bits than asked for.
        EXPECT_LE(pic.bits, r.maxBits) << r.bits;
        EXPECT_EQ(pic.image.size(), colourful.size());
    }
    Imaging::Picture pic;
    pic.image = colourful;
    ASSERT_EQ(Imaging::ColorRes(pic, 24), 0);
    EXPECT_EQ(pic.image, colourful) << "nothing to reduce";
}

// The GIF writer: every pixel and colour come back through Qt's reader, over more pixels than
// one clear-code run and one data block, and a transparent entry reads as transparent.
TEST(ImagingTest, GifFilesKeepEveryPixelAndTheTransparentEntry)
{
    QImage img(37, 29, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 200; ++i)
        table << qRgb(i, 255 - i, (i * 7) % 256);
    img.setColorTable(table);
    // The pattern reaches the entry made transparent below: x = 6, y = 25 gives 78 + 125 = 203,
    // and 203 % 200 = 3. Neighbours in a row always differ, so there are no long runs of one
    // value.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, uint((x * 13 + y * 5) % 200));

    // -1 means no transparent entry; no pixel index equals it, so in that pass each pixel is
    // compared by colour.
    for (const int transparent : {-1, 3}) {
        const QByteArray gif = Imaging::EncodeGif(img, transparent);
        ASSERT_TRUE(gif.startsWith("GIF89a"));
        ASSERT_TRUE(gif.endsWith(';'));
        QImage back;
        ASSERT_TRUE(back.loadFromData(gif, "GIF"));
        ASSERT_EQ(back.size(), img.size());
        // ARGB32 keeps the alpha channel. For the transparent entry only alpha is compared, as its
        // colour has no meaning once it is not drawn.
        const QImage rgb = back.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const int index = img.pixelIndex(x, y);
                if (index == transparent)
                    ASSERT_EQ(qAlpha(rgb.pixel(x, y)), 0) << x << ',' << y;
                else
                    ASSERT_EQ(rgb.pixel(x, y), table[index] | 0xFF000000u) << x << ',' << y;
            }
    }
}

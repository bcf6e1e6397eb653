// The exports besides drawing: entry-point checks, the sample, the grid,
// pixels as hex digits, block rotation, Code 128 for ZPL, resize edges,
// printer, memory and version helpers.

#include "barpaint/barpaint32.h"

#include "platform/DeviceContext.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

QImage White(int w, int h, int dpi = 96)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    img.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    return img;
}

int DarkPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qGray(img.pixel(x, y)) < 128;
    return n;
}

BarDrawRecord Code128(const char* data)
{
    BarDrawRecord r{};
    r.sData = data;
    r.nSymbology = BARSYM_CODE128;
    r.nUnits = 5;
    r.fBarWidth = 10;
    r.fBarHeight = 300;
    r.nZoomPercent = 100;
    r.lBackColor = 0xFFFFFF;
    r.sCaption = data;
    r.sFontName = "DejaVu Sans";
    r.nFontSize = 8;
    r.nCapAlign = 2;
    return r;
}

TEST(DrawEntryPoints, NullDeviceContextLeavesTheRecord)
{
    BarDrawRecord rec = Code128("AB");
    rec.nSymbology = 99; // would be corrected if the core ran
    BarPdfInfo pdf{};
    const std::vector<std::function<int32_t()>> calls = {
        [&] { return DrawTheDevEzor3(nullptr, 300, 300, &rec, &pdf, nullptr, nullptr); },
        [&] { return DrawTheDevEzorMiscInfo(nullptr, 300, 300, &rec, &pdf, nullptr, nullptr); },
        [&] { return DrawTheDevEzor(nullptr, 300, 300, &rec, &pdf); },
        [&] { return BC_DrawDevEzor(nullptr, &rec); },
        [&] { return BC_DrawDevEzorPrn(nullptr, nullptr, &rec); },
        [&] { return BC_DrawDevEzorRes(nullptr, 300, 300, &rec); },
        [&] { return BC_DrawPDF417(nullptr, &rec, &pdf); },
        [&] { return BC_DrawMaxiCode(nullptr, &rec, &pdf); },
        [&] { return BC_DrawDataMatrix(nullptr, &rec, &pdf); },
        [&] { return BC_DrawPDF417Res(nullptr, 300, 300, &rec, &pdf); },
        [&] { return BC_DrawMaxiCodeRes(nullptr, 300, 300, &rec, &pdf); },
        [&] { return BC_DrawDataMatrixRes(nullptr, 300, 300, &rec, &pdf); },
        [&] { return BC_DrawDevEzorExample(nullptr); },
        [&] { return BC_DrawGrid(nullptr, 4, 0); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(call(), 32515);
    EXPECT_EQ(rec.nSymbology, 99);
}

TEST(DrawEntryPoints, ZeroResolutionPairTakesTheDevice)
{
    QImage img = White(800, 300, 150);
    DeviceContext dc(&img, 150, 150);
    BarDrawRecord rec = Code128("Veltrane");
    BarBearerInfo bearer{};
    BarResolution res{0, 0};
    BarPdfInfo pdf{};
    EXPECT_EQ(DrawTheDevEzorMiscInfo(&dc, 300, 300, &rec, &pdf, &bearer, &res), 0);
    EXPECT_EQ(res.nResX, 150);
    EXPECT_EQ(res.nResY, 150);
    EXPECT_GT(DarkPixels(img), 0);
}

TEST(DrawEntryPoints, MaxiCodeModeOutOfRangeDrawsNothing)
{
    QImage img = White(400, 400);
    DeviceContext dc(&img, 96, 96);
    BarDrawRecord rec = Code128("HELLO");
    rec.nSymbology = BARSYM_MAXICODE;
    BarMaxiInfo maxi{};
    maxi.nMode = 7;
    EXPECT_EQ(BC_DrawMaxiCode(&dc, &rec, &maxi), 32536);
    maxi.nMode = 1;
    EXPECT_EQ(BC_DrawMaxiCodeRes(&dc, 300, 300, &rec, &maxi), 32536);
    EXPECT_EQ(DarkPixels(img), 0);
}

TEST(SampleBarcode, DrawsOnTheScreenAndRefusesABarlessPrint)
{
    QImage screen = White(300, 300);
    DeviceContext dc(&screen, 96, 96);
    EXPECT_EQ(BC_DrawDevEzorExample(&dc), 0);
    EXPECT_GT(DarkPixels(screen), 0);
    // At 600 dpi the 22-point caption is taller than the 100-pixel total.
    QImage printer = White(400, 400, 600);
    DeviceContext pdc(&printer, 600, 600);
    EXPECT_EQ(BC_DrawDevEzorExample(&pdc), 32522);
    EXPECT_EQ(DarkPixels(printer), 0);
}

TEST(Grid, CountsTriedPoints)
{
    QImage img = White(100, 50);
    DeviceContext dc(&img, 96, 96);
    EXPECT_EQ(BC_DrawGrid(&dc, 0, 0), 0);
    EXPECT_EQ(DarkPixels(img), 0);
    // 1/8 inch is 12 pixels: 9 points a row and the refused tenth, 5 rows
    // and the refused first point of the sixth.
    EXPECT_EQ(BC_DrawGrid(&dc, 8, 0), 51);
    EXPECT_EQ(DarkPixels(img), 45);
    EXPECT_EQ(dc.GetMapMode(), Gdi::MM_TEXT);
}

TEST(PelsToHex, FourPixelsInEachDirection)
{
    // A plus sign of pixels around (4, 4): black, white, black, black outward.
    QImage img = White(9, 9);
    const int pattern[4] = {1, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        const QRgb c = pattern[i] ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        img.setPixel(4 + i, 4, c);
        img.setPixel(4, 4 + i, c);
        img.setPixel(4 - i, 4, c);
        img.setPixel(4, 4 - i, c);
    }
    img.setPixel(0, 0, qRgb(1, 0, 0)); // not exactly black
    DeviceContext dc(&img, 96, 96);
    char buf[2] = {'x', 'x'};
    for (int direction = 0; direction < 4; ++direction) {
        fn4PelsToHex(&dc, 4, 4, direction, buf);
        EXPECT_STREQ(buf, "b") << direction;
    }
    fn4PelsToHex(&dc, 0, 0, 0, buf);
    EXPECT_STREQ(buf, "0");
    fn4PelsToHex(&dc, 7, 4, 0, buf); // the last pixel and three outside
    EXPECT_STREQ(buf, "8");
}

TEST(RotateBlock, QuarterTurnOfTenByFour)
{
    QImage src = White(10, 4);
    src.setPixel(0, 0, qRgb(0, 0, 0));
    src.setPixel(9, 3, qRgb(255, 0, 0));
    QImage dst = White(20, 20);
    DeviceContext s(&src, 96, 96), d(&dst, 96, 96);
    int32_t w = 0, h = 0;
    EXPECT_EQ(RotateRect(&s, 0, 0, 10, 4, 1, &d, 2, 3, &w, &h), 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 10);
    EXPECT_EQ(dst.pixel(2, 3 + 9), qRgb(0, 0, 0));      // top-left to bottom-left
    EXPECT_EQ(dst.pixel(2 + 3, 3), qRgb(255, 0, 0));    // bottom-right to top-right
    QImage dst2 = White(20, 20);
    DeviceContext d2(&dst2, 96, 96);
    EXPECT_EQ(RotateRectTransparent(&s, 0, 0, 10, 4, 2, &d2, 0, 0, &w, &h, 0xFFFFFF), 0);
    EXPECT_EQ(DarkPixels(dst2), 2); // the black and the red pixel; white was skipped
    EXPECT_EQ(dst2.pixel(9, 3), qRgb(0, 0, 0));
    EXPECT_EQ(dst2.pixel(0, 0), qRgb(255, 0, 0));
}

struct ZplCase {
    const char* data;
    int size;
    int result;
    const char* text;
};

class ZTrans128Test : public ::testing::TestWithParam<ZplCase> {};

TEST_P(ZTrans128Test, FieldData)
{
    const ZplCase& c = GetParam();
    char buf[64];
    std::memset(buf, ' ', sizeof buf);
    EXPECT_EQ(fnZTrans128(c.data, buf, c.size), c.result);
    if (c.result) {
        EXPECT_EQ(std::string(buf, std::strlen(c.text)), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, ZTrans128Test,
                         ::testing::Values(ZplCase{"123456", 64, 1, ">;123456"}, ZplCase{"AB", 64, 1, ">:AB"},
                                           ZplCase{"a>b^", 64, 1, ">:a>0b><"}, ZplCase{"123456", 7, 0, ""},
                                           ZplCase{"", 64, 0, ""}));

struct ResizeCase {
    int mode, handle;
    float x, y;
    float top, left, bottom, right; // expected
};

class ResizeTest : public ::testing::TestWithParam<ResizeCase> {};

// Old edges: top 0, left 0, bottom 1, right 2.
TEST_P(ResizeTest, NewEdges)
{
    const ResizeCase& c = GetParam();
    float t = -9, l = -9, b = -9, r = -9;
    fnResizeCalculateEdges(c.mode, c.handle, c.x, c.y, 0, 0, 1, 2, &t, &l, &b, &r);
    EXPECT_FLOAT_EQ(t, c.top);
    EXPECT_FLOAT_EQ(l, c.left);
    EXPECT_FLOAT_EQ(b, c.bottom);
    EXPECT_FLOAT_EQ(r, c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, ResizeTest,
    ::testing::Values(ResizeCase{5, 4, 3, 1.2f, 0, 0, 1.5f, 3},   // corner: the larger factor 0.5
                      ResizeCase{5, 8, -1, -0.1f, -0.5f, -1, 1, 2}, // top-left grows by 0.5
                      ResizeCase{5, 3, 3, 0, 0, 0, 1.5f, 3},       // right edge: bottom follows
                      ResizeCase{5, 1, 0, -1, -1, 0, 1, 4},        // top edge: right follows
                      ResizeCase{5, 7, 1, 0, 0, 1, 0.5f, 2},       // left edge inward
                      ResizeCase{4, 2, 3, -1, -1, 0, 1, 3},        // free corner
                      ResizeCase{4, 5, 9, 4, 0, 0, 4, 2},          // free bottom edge
                      ResizeCase{4, 6, -1, 2, 0, -1, 2, 2}));

TEST(ResizeEdges, OutsideHandlesAndZeroSizes)
{
    float t = -9, l = -9, b = -9, r = -9;
    fnResizeCalculateEdges(5, 9, 3, 3, 0, 0, 1, 2, &t, &l, &b, &r);
    EXPECT_EQ(t, -9);
    EXPECT_EQ(r, -9);
    // A zero-height object: the proportional edge stays where it was (setting it to 0 would
    // throw the object's far edge to the label's left or top edge).
    fnResizeCalculateEdges(5, 1, 0, -1, 1, 0, 1, 2, &t, &l, &b, &r);
    EXPECT_FLOAT_EQ(t, -1);
    EXPECT_FLOAT_EQ(r, 2);
    fnResizeCalculateEdges(5, 3, 5, 0, 0, 1, 1, 1, &t, &l, &b, &r);
    EXPECT_FLOAT_EQ(r, 5);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST(PrinterHelpers, MissingPrinterOrLibrary)
{
    char buf[8] = "keep";
    EXPECT_EQ(fnZx_GetPrnDrvName("No Such Printer 0815", buf, 8), 0);
    EXPECT_STREQ(buf, "keep");
    EXPECT_EQ(fnZx_SetDocProp(nullptr, nullptr, "No Such Printer 0815", 1, 1), 0);
    EXPECT_EQ(fnZx_DevCap("/nonexistent/libwinspool.so", "P", "LPT1:", 2, nullptr, nullptr), 0);
}

TEST(MemoryAndVersion, Helpers)
{
    char data[] = "abcdef";
    fn4Copy(data, data + 2, 4);
    EXPECT_STREQ(data, "ababcd");
    EXPECT_EQ(fn4AddressOf(12345), 12345);
    EXPECT_EQ(BARPNT_VersionMajor(), 5);
    EXPECT_EQ(BARPNT_VersionMinor(), 3);
    EXPECT_EQ(BARPNT_VersionRevision(), 0);
}

}

// PDF417, MicroPDF417 and Data Matrix through the draw entry points: measures, rows and
// modules on the canvas, every rotation read back by the readers, fnGetPdfRowCols.

#include "SymbolOracle.h"

#include "barpaint/DataMatrixFamily.h"
#include "barpaint/Pdf417Family.h"
#include "barpaint/barpaint32.h"
#include "platform/DeviceContext.h"

#include <QImage>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace BarPaint;
using namespace barpainttest;

namespace {

constexpr int kOrigin = 10; // pixels from the image's corner to the symbol box

BarDrawRecord Record(int32_t sym, const std::string& data, float module, float rowHeight, int32_t rotation)
{
    BarDrawRecord r{};
    r.sData = data.c_str();
    r.nSymbology = sym;
    r.nUnits = 1;
    r.fLeft = kOrigin;
    r.fTop = kOrigin;
    r.fBarWidth = module;
    r.fBarHeight = rowHeight;
    r.nRatio = 30;
    r.nRotation = rotation;
    r.nZoomPercent = 100;
    r.lBarColor = 0;
    r.lBackColor = 0xFFFFFF;
    r.sCaption = "";
    r.sFontName = "DejaVu Sans";
    r.nFontSize = 8;
    r.nCapAlign = 0;
    r.lTextColor = 0;
    return r;
}

struct Drawn {
    int32_t status = 0;
    QImage image; // the symbol box and a margin around it
    float width = 0, height = 0;
};

// Draws through BC_DrawPDF417Res / BC_DrawDataMatrixRes at 300 dpi on a 300-dpi image.
Drawn draw(int32_t sym, const std::string& data, void* extra, float module, float rowHeight, int32_t rotation)
{
    QImage img(1600, 1600, QImage::Format_RGB32);
    img.fill(Qt::white);
    BarDrawRecord rec = Record(sym, data, module, rowHeight, rotation);
    Drawn d;
    {
        DeviceContext dc(&img, 300, 300);
        d.status = sym == BARSYM_DATAMATRIX ? BC_DrawDataMatrixRes(&dc, 300, 300, &rec, extra)
                                            : BC_DrawPDF417Res(&dc, 300, 300, &rec, extra);
        dc.End();
    }
    d.width = rec.fDrawnWidth;
    d.height = rec.fDrawnHeight;
    if (d.status == 0) d.image = img.copy(0, 0, kOrigin * 2 + int(d.width), kOrigin * 2 + int(d.height));
    return d;
}

// Module rows sampled from a rotation-0 drawing: module and row sizes in pixels, the
// symbol's first module at (left, top).
std::vector<std::string> sample(const QImage& img, int left, int top, int cols, int rows, int module, int rowHeight)
{
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
        std::string row;
        for (int c = 0; c < cols; ++c)
            row += qGray(img.pixel(left + c * module, top + r * rowHeight)) < 128 ? '1' : '0';
        out.push_back(row);
    }
    return out;
}

std::string randomData(std::mt19937& rng, size_t n, int lo, int hi)
{
    std::string s;
    for (size_t i = 0; i < n; ++i) s += char(std::uniform_int_distribution<int>(lo, hi)(rng));
    return s;
}

} // namespace

TEST(TwoDDraw, MeasuresOfTheBoxes)
{
    struct Row {
        const char* name;
        int32_t sym;
        std::string data;
        BarPdfInfo pdf;
        float module;
        float width, height; // pixels, rotation 0
    };
    const std::vector<Row> rows = {
        // 1 column: 17 + 17 + 17 + 17 + 18 modules and 2 quiet modules a side.
        // "ABC" needs 11 codewords: 11 rows of one column.
        {"pdf417 one column", BARSYM_PDF417, "ABC", {1, 0, -1, 0, 0, 0}, 2, 90 * 2, 11 * 6 + 4 * 2},
        {"pdf417 truncated", BARSYM_PDF417, "ABC", {1, 0, -1, 1, 0, 0}, 2, 56 * 2, 11 * 6 + 4 * 2},
        // 1 x 11: 40 modules with the leading quiet zone, 2 more for the trailing one (a box that
        // ends at the final bar leaves the symbol without the quiet zone a reader needs there).
        {"micropdf 1x11", BARSYM_MICROPDF, "ABC", {1, 11, -1, 0, 0, 0}, 2, 42 * 2, 11 * 6 + 4 * 2},
        // 10 x 10 with one quiet module a side, module 3.
        {"data matrix 10x10", BARSYM_DATAMATRIX, "123456", {}, 3, 36, 36},
        {"data matrix module 2.5", BARSYM_DATAMATRIX, "123456", {}, 2.5f, 36, 36},
        {"data matrix module 2.4", BARSYM_DATAMATRIX, "123456", {}, 2.4f, 24, 24},
    };
    for (const Row& r : rows) {
        BarPdfInfo pdf = r.pdf;
        BarDmOption dm{0};
        for (int32_t rotation : {0, 1}) {
            const Drawn d = draw(r.sym, r.data, r.sym == BARSYM_DATAMATRIX ? static_cast<void*>(&dm) : &pdf, r.module, 6,
                                 rotation);
            ASSERT_EQ(d.status, 0) << r.name;
            EXPECT_FLOAT_EQ(rotation ? d.height : d.width, r.width) << r.name << " rotation " << rotation;
            EXPECT_FLOAT_EQ(rotation ? d.width : d.height, r.height) << r.name << " rotation " << rotation;
        }
    }
}

TEST(TwoDDraw, DataMatrixModulesOnTheirPixelsInEveryRotation)
{
    // Module (r, c) of an R x C symbol with module X and one quiet module a side covers, from
    // the box's corner: rotation 0 column 1 + c, row 1 + r; rotation 1 (a quarter turn
    // counter-clockwise: the top row at the left, drawn bottom to top) column 1 + r, row C - c;
    // rotation 2 column C - c, row R - r; rotation 3 column R - r, row 1 + c.
    const std::string data = "Veltrane 4711";
    DataMatrixSymbol sym;
    ASSERT_EQ(DataMatrixEncodeSymbol(reinterpret_cast<const uint8_t*>(data.data()), int32_t(data.size()), sym), 0);
    const int R = sym.rows, C = sym.cols;
    for (int X : {1, 2, 3})
        for (int32_t rotation = 0; rotation < 4; ++rotation) {
            BarDmOption dm{0};
            const Drawn d = draw(BARSYM_DATAMATRIX, data, &dm, float(X), 0, rotation);
            ASSERT_EQ(d.status, 0);
            const bool sideways = rotation % 2 == 1;
            ASSERT_EQ(int(d.width), (sideways ? R : C) * X + 2 * X);
            ASSERT_EQ(int(d.height), (sideways ? C : R) * X + 2 * X);
            int wrong = 0;
            for (int y = 0; y < d.image.height(); ++y)
                for (int x = 0; x < d.image.width(); ++x) {
                    const int mx = (x - kOrigin) >= 0 ? (x - kOrigin) / X : -1;
                    const int my = (y - kOrigin) >= 0 ? (y - kOrigin) / X : -1;
                    int r = -1, c = -1;
                    switch (rotation) {
                    case 0: r = my - 1; c = mx - 1; break;
                    case 1: r = mx - 1; c = C - my; break;
                    case 2: r = R - my; c = C - mx; break;
                    default: r = R - mx; c = my - 1; break;
                    }
                    const bool inside = mx >= 0 && my >= 0 && r >= 0 && r < R && c >= 0 && c < C;
                    const bool dark = inside && sym.at(r, c);
                    if ((qGray(d.image.pixel(x, y)) < 128) != dark && ++wrong <= 3)
                        ADD_FAILURE() << "module " << X << " rotation " << rotation << ": pixel " << x << "," << y;
                }
            EXPECT_EQ(wrong, 0) << "module " << X << " rotation " << rotation;
        }
}

TEST(TwoDDraw, LastPdfSize)
{
    BarPdfInfo pdf{0, 0, -1, 0, 0, 0};
    ASSERT_EQ(draw(BARSYM_PDF417, "ABC", &pdf, 2, 6, 0).status, 0);
    EXPECT_EQ(fnGetPdfRowCols(), (int64_t(2) << 32) | 6);
    pdf = {3, 0, -1, 0, 0, 0};
    ASSERT_EQ(draw(BARSYM_MICROPDF, "ABC", &pdf, 2, 6, 0).status, 0);
    EXPECT_EQ(fnGetPdfRowCols(), (int64_t(3) << 32) | 6);
    // A refused size leaves the request.
    pdf = {0, 0, 8, 0, 0, 0};
    EXPECT_EQ(draw(BARSYM_PDF417, std::string(1900, 'Q'), &pdf, 2, 6, 0).status, kPdfTooLong);
    EXPECT_EQ(fnGetPdfRowCols(), 0);
}

TEST(TwoDDraw, DataLengthOfTheCompanions)
{
    // The companion's length cuts the data; a length beyond the text reads no further.
    BarPdfInfo pdf{0, 0, -1, 0, 0, 2};
    Drawn d = draw(BARSYM_PDF417, "ABCDEF", &pdf, 2, 6, 0);
    ASSERT_EQ(d.status, 0);
    EXPECT_EQ(zxingDecode({d.image}, "PDF417")[0], std::optional<Bytes>(toBytes("AB")));
    pdf.nDataLength = 500;
    d = draw(BARSYM_PDF417, "ABCDEF", &pdf, 2, 6, 0);
    ASSERT_EQ(d.status, 0);
    EXPECT_EQ(zxingDecode({d.image}, "PDF417")[0], std::optional<Bytes>(toBytes("ABCDEF")));
    BarDmOption dm{3};
    d = draw(BARSYM_DATAMATRIX, "ABCDEF", &dm, 3, 0, 0);
    ASSERT_EQ(d.status, 0);
    EXPECT_EQ(zxingDecode({d.image}, "DataMatrix")[0], std::optional<Bytes>(toBytes("ABC")));
}

TEST(TwoDDraw, RefusalsReachTheCaller)
{
    BarPdfInfo pdf{0, 0, -1, 0, 0, 0};
    EXPECT_EQ(draw(BARSYM_PDF417, "", &pdf, 2, 6, 0).status, kPdfCompactionFailed);
    BarPdfInfo micro{2, 9, -1, 0, 0, 0};
    EXPECT_EQ(draw(BARSYM_MICROPDF, "ABC", &micro, 2, 6, 0).status, kMicroPdfBadSize);
    BarDmOption dm{0};
    EXPECT_EQ(draw(BARSYM_DATAMATRIX, std::string(1600, '\xC8'), &dm, 1, 0, 0).status, kDmTooLong);
}

TEST(TwoDDraw, MicroPdfRowsOnTheCanvasMatchZint)
{
    // Module 1 and rows 2 pixels high: each pixel column is a module.
    for (int cols = 1; cols <= 4; ++cols) {
        std::string data;
        for (int i = 0; i < 10 + cols * 9; ++i) data += char('0' + (i * 7 + cols) % 10);
        BarPdfInfo pdf{cols, 0, -1, 0, 0, 0};
        const Drawn d = draw(BARSYM_MICROPDF, data, &pdf, 1, 2, 0);
        ASSERT_EQ(d.status, 0);
        const int rows = (int(d.height) - 4) / 2;
        const int width = int(d.width) - 4;
        EXPECT_EQ(zintHex(sample(d.image, kOrigin + 2, kOrigin + 2, width, rows, 1, 2)),
                  zintDump({"-b", "84", "--cols=" + std::to_string(cols), "-d", data}))
            << cols << " columns";
    }
}

TEST(TwoDDraw, EveryRotationReadsBack)
{
    std::mt19937 rng(5);
    struct Sample {
        std::string label, data;
        Drawn drawn;
    };
    std::vector<Sample> pdf, dm;
    const std::vector<std::pair<const char*, std::string>> data = {
        {"text", randomData(rng, 120, 32, 126)},
        {"digits", randomData(rng, 200, '0', '9')},
        {"bytes", randomData(rng, 90, 1, 255)},
        {"mixed", "Lot 4711/B: " + randomData(rng, 20, 128, 255) + " 0123456789012345 ~end~"},
    };
    for (const auto& [name, value] : data)
        for (int32_t rotation = 0; rotation < 4; ++rotation) {
            const std::string label = std::string(name) + " rotation " + std::to_string(rotation);
            BarPdfInfo info{0, 0, -1, 0, 0, 0};
            pdf.push_back({label, value, draw(BARSYM_PDF417, value, &info, 2, 6, rotation)});
            BarDmOption option{0};
            dm.push_back({label, value, draw(BARSYM_DATAMATRIX, value, &option, 3, 0, rotation)});
        }
    for (auto* set : {&pdf, &dm}) {
        const bool isDm = set == &dm;
        std::vector<QImage> images;
        for (const Sample& s : *set) {
            ASSERT_EQ(s.drawn.status, 0) << s.label;
            images.push_back(s.drawn.image);
        }
        std::vector<std::vector<std::optional<Bytes>>> results = {zxingDecode(images, isDm ? "DataMatrix" : "PDF417")};
        if (isDm) results.push_back(dmtxDecode(images));
        for (const auto& decoded : results)
            for (size_t i = 0; i < set->size(); ++i)
                EXPECT_EQ(decoded[i], std::optional<Bytes>(toBytes((*set)[i].data)))
                    << (isDm ? "Data Matrix " : "PDF417 ") << (*set)[i].label;
    }
}

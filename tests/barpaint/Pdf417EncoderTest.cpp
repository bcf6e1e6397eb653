// PDF417 and MicroPDF417 encoding: codewords of the compaction rules, size and level
// choice, error correction, refusals.

#include "barpaint/Pdf417Encoder.h"
#include "barpaint/barpaint32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace BarPaint;

namespace {

std::vector<int> compact(const std::string &data, int threshold, int32_t *status = nullptr)
{
    std::vector<int> out;
    Pdf417Compactor c;
    const int32_t st = c.Compact(reinterpret_cast<const uint8_t *>(data.data()), int32_t(data.size()), out, threshold);
    if (status) *status = st;
    return out;
}

struct CompactCase {
    const char *name;
    std::string data;
    int threshold;
    std::vector<int> expected;
};

} // namespace

TEST(Pdf417Compaction, CodewordsOfTheRules)
{
    const std::vector<CompactCase> cases = {
        // A and B pair to 1, C pads with 29; no latch at the start of PDF417 text.
        {"text", "ABC", 13, {1, 89}},
        {"micro text latch", "ABC", 7, {900, 1, 89}},
        // A single high byte between letters is shifted in; the text goes on unlatched.
        {"byte shift", "AB\xE9" "CD", 13, {1, 913, 233, 63}},
        // After padding in Punctuation the reader is in Alpha (29 latches there), so the
        // "!" after the shifted byte is written from Alpha: 29 (punctuation shift), 10.
        {"punctuation then shift", "A!!!!\x80!", 13, {28, 760, 310, 329, 913, 128, 880}},
        {"lower then mixed", "ab1", 13, {27 * 30 + 0, 1 * 30 + 28, 1 * 30 + 29}},
    };
    for (const CompactCase &c : cases) {
        EXPECT_EQ(compact(c.data, c.threshold), c.expected) << c.name;
    }
}

TEST(Pdf417Compaction, ByteGroupsInBase900)
{
    std::vector<int> got = compact("\x80\x81\x82\x83\x84\x85", 13);
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0], 924);
    uint64_t v = 0;
    for (size_t i = 1; i < got.size(); ++i) v = v * 900 + uint64_t(got[i]);
    EXPECT_EQ(v, 0x808182838485ull);
    got = compact("\x80\x81\x82\x83\x84\x85\x86", 13);
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[0], 901);
    EXPECT_EQ(got[6], 0x86);
}

TEST(Pdf417Compaction, DigitThresholds)
{
    struct Row {
        int digits, threshold;
        bool numeric;
    };
    for (const Row &r : std::vector<Row>{{13, 13, false}, {14, 13, true}, {7, 7, false}, {8, 7, true}}) {
        const std::string data = "A" + std::string(size_t(r.digits), '7') + "A";
        const std::vector<int> got = compact(data, r.threshold);
        const bool hasNumeric = std::find(got.begin(), got.end(), 902) != got.end();
        EXPECT_EQ(hasNumeric, r.numeric) << r.digits << " digits, threshold " << r.threshold;
    }
    // Numeric compaction: "1" + the digits in base 900.
    const std::vector<int> got = compact("12345678901234", 13);
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], 902);
    unsigned __int128 v = 0;
    for (size_t i = 1; i < got.size(); ++i) v = v * 900 + unsigned(got[i]);
    EXPECT_TRUE(v == (unsigned __int128)112345678901234ull);
}

TEST(Pdf417Compaction, EmptyDataFails)
{
    int32_t st = 0;
    compact("", 13, &st);
    EXPECT_EQ(st, kPdfCompactionFailed);
}

TEST(Pdf417Compaction, FallsBackToOneByteSegment)
{
    // Alternating bytes and letters cost more as shifts than as one byte segment.
    const std::string data = "\x80" "a\x81" "b\x82" "c\x83" "d\x84" "e\x85" "f";
    const std::vector<int> got = compact(data, 13);
    EXPECT_EQ(got.size(), size_t(1 + 10));
    EXPECT_EQ(got[0], 924);
}

TEST(Pdf417Encode, SizeLevelAndLayout)
{
    Pdf417Symbol sym;
    ASSERT_EQ(Pdf417EncodeSymbol(reinterpret_cast<const uint8_t *>("ABC"), 3, {}, sym), 0);
    EXPECT_EQ(sym.cols, 2);
    EXPECT_EQ(sym.rows, 6);
    EXPECT_EQ(sym.level, 2);
    ASSERT_EQ(sym.codewords.size(), 12u);
    EXPECT_EQ((std::vector<int>(sym.codewords.begin(), sym.codewords.begin() + 4)), (std::vector<int>{4, 1, 89, 900}));
    EXPECT_EQ(fnGetPdfRowCols(), (int64_t(2) << 32) | 6);

    // Widths: start, indicators and stop around 17 modules per column.
    for (bool truncate : {false, true}) {
        Pdf417Request req;
        req.truncate = truncate;
        ASSERT_EQ(Pdf417EncodeSymbol(reinterpret_cast<const uint8_t *>("ABC"), 3, req, sym), 0);
        int modules = 0;
        for (uint8_t w : Pdf417RowElements(sym, 0)) modules += w;
        EXPECT_EQ(modules, truncate ? 17 * 2 + 35 : 17 * 2 + 69);
    }
}

TEST(Pdf417Encode, AutomaticLevelByDataCount)
{
    struct Row {
        size_t letters;
        int level;
    };
    for (const Row &r : std::vector<Row>{{80, 2}, {81, 3}, {320, 3}, {321, 4}, {640, 4}, {641, 5}}) {
        const std::string data(r.letters, 'Q');
        Pdf417Symbol sym;
        ASSERT_EQ(Pdf417EncodeSymbol(reinterpret_cast<const uint8_t *>(data.data()), int32_t(data.size()), {}, sym), 0);
        EXPECT_EQ(sym.level, r.level) << r.letters << " letters";
    }
}

TEST(Pdf417Encode, RequestedSizes)
{
    struct Row {
        Pdf417Request req;
        int cols, rows;
    };
    const std::string data(200, 'Q'); // 100 data codewords, level 3: 117 needed
    const std::vector<Row> rows = {
        {{5, 30, -1, false}, 5, 30},  // both given and large enough
        {{5, 3, -1, false}, 5, 24},   // rows too few: smallest rows for 5 columns
        {{1, 0, -1, false}, 7, 17},   // more than 90 rows needed: automatic
        {{0, 50, -1, false}, 7, 17},  // rows alone are ignored
        {{40, 0, -1, false}, 7, 17},  // beyond 30 columns: automatic
    };
    for (const Row &r : rows) {
        Pdf417Symbol sym;
        ASSERT_EQ(Pdf417EncodeSymbol(reinterpret_cast<const uint8_t *>(data.data()), int32_t(data.size()), r.req, sym), 0);
        EXPECT_EQ(sym.cols, r.cols) << r.req.cols << "x" << r.req.rows;
        EXPECT_EQ(sym.rows, r.rows) << r.req.cols << "x" << r.req.rows;
        EXPECT_LE(sym.cols * sym.rows - Pdf417EcCount(sym.level), 928);
    }
}

TEST(Pdf417Encode, TooMuchDataIsRefused)
{
    Pdf417Request req;
    req.errLevel = 8;
    const std::string data(1900, 'Q'); // 950 data codewords: more than 928
    Pdf417Symbol sym;
    EXPECT_EQ(Pdf417EncodeSymbol(reinterpret_cast<const uint8_t *>(data.data()), int32_t(data.size()), req, sym),
              kPdfTooLong);
    EXPECT_EQ(fnGetPdfRowCols(), 0); // the request's rows and columns, here 0 and 0
}

TEST(Pdf417ReedSolomon, CodewordsVanishAtTheGeneratorRoots)
{
    // The whole sequence, data then check codewords, is a multiple of prod(x - 3^i).
    for (int level = 0; level <= 8; ++level) {
        const int k = Pdf417EcCount(level);
        std::vector<int> cw;
        for (int i = 0; i < 30 + level * 7; ++i) cw.push_back((i * 397 + level * 31) % 929);
        std::vector<int> ec(static_cast<size_t>(k));
        Pdf417EcCodewords(level, cw.data(), int(cw.size()), ec.data());
        cw.insert(cw.end(), ec.begin(), ec.end());
        int root = 1;
        for (int i = 1; i <= k; ++i) {
            root = root * 3 % 929;
            long long v = 0;
            for (int c : cw) v = (v * root + c) % 929;
            ASSERT_EQ(v, 0) << "level " << level << " root 3^" << i;
        }
    }
}

TEST(MicroPdf417Encode, VariantChoice)
{
    struct Row {
        const char *name;
        std::string data;
        Pdf417Request req;
        int32_t status;
        int cols, rows;
    };
    const std::vector<Row> rows = {
        {"smallest area", "ABC", {}, 0, 1, 11},
        {"rows given", "ABC", {0, 8, -1, false}, 0, 2, 8},
        {"columns given", "ABC", {3, 0, -1, false}, 0, 3, 6},
        {"not a variant", "ABC", {2, 9, -1, false}, kMicroPdfBadSize, 0, 0},
        {"no variant with those rows", std::string(300, 'Q'), {0, 11, -1, false}, kMicroPdfTooLong, 0, 0},
        {"too long", std::string(400, '\x90'), {}, kMicroPdfTooLong, 0, 0},
    };
    for (const Row &r : rows) {
        MicroPdfSymbol sym;
        const int32_t st =
            MicroPdfEncodeSymbol(reinterpret_cast<const uint8_t *>(r.data.data()), int32_t(r.data.size()), r.req, sym);
        EXPECT_EQ(st, r.status) << r.name;
        if (st) continue;
        EXPECT_EQ(sym.cols, r.cols) << r.name;
        EXPECT_EQ(sym.rows, r.rows) << r.name;
        EXPECT_EQ(int(sym.codewords.size()), sym.cols * sym.rows) << r.name;
        int modules = 0;
        for (uint8_t w : MicroPdfRowElements(sym, 0)) modules += w;
        EXPECT_EQ(modules + 2, sym.variant->width()) << r.name;
    }
}

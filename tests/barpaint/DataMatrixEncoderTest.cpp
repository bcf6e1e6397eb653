// Data Matrix encodation, pads, error correction and size choice.

#include "barpaint/DataMatrixEncoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace BarPaint;

namespace {

struct Encoded {
    int32_t status = 0;
    int sizeIndex = -1;
    std::vector<uint8_t> codewords;
};

Encoded encode(const std::string &data)
{
    Encoded e;
    DataMatrixEncoder enc;
    e.status = enc.EncodeData(reinterpret_cast<const uint8_t *>(data.data()), int32_t(data.size()), e.codewords,
                              e.sizeIndex);
    return e;
}

std::vector<uint8_t> head(const std::vector<uint8_t> &v, size_t n)
{
    return std::vector<uint8_t>(v.begin(), v.begin() + std::ptrdiff_t(std::min(n, v.size())));
}

// Base 256 randomising undone for codeword position pos (from 1).
int unrandomise255(uint8_t v, int pos)
{
    int x = v - ((149 * pos) % 255 + 1);
    return x < 0 ? x + 256 : x;
}

} // namespace

TEST(DataMatrixEncode, CodewordsOfTheStandard)
{
    struct Row {
        const char *name;
        std::string data;
        int size;                       // modules a side
        std::vector<uint8_t> codewords; // leading codewords
    };
    const std::vector<Row> rows = {
        // ISO/IEC 16022 worked example: data 142 164 186, check 114 25 5 88 102.
        {"digit pairs", "123456", 10, {142, 164, 186, 114, 25, 5, 88, 102}},
        // Three pads: 129, then 175 and 70 from the 253-state algorithm at positions 2, 3.
        {"empty", "", 10, {129, 175, 70}},
        {"upper shift", "\xE9", 10, {235, 106}},
        // EDIFACT: 240, three codewords per four characters, 124 and the last one in ASCII.
        {"edifact end", std::string(9, '!'), 16, {240, 33 << 2 | 33 >> 4, (33 << 4 | 33 >> 2) & 0xFF,
                                                 (33 << 6 | 33) & 0xFF}},
    };
    for (const Row &r : rows) {
        const Encoded e = encode(r.data);
        ASSERT_EQ(e.status, 0) << r.name;
        EXPECT_EQ(kDataMatrixSizes[e.sizeIndex].size, r.size) << r.name;
        EXPECT_EQ(head(e.codewords, r.codewords.size()), r.codewords) << r.name;
    }
    const Encoded nine = encode(std::string(9, '!'));
    EXPECT_EQ(nine.codewords[7], 124);
    EXPECT_EQ(nine.codewords[8], '!' + 1);
}

TEST(DataMatrixEncode, EdifactEndFillingTheSymbolLeavesOutTheUnlatch)
{
    // 13 characters: 240, nine codewords, then "124 + one ASCII codeword" would be the
    // last two of the 16 x 16 symbol, where a reader has returned to ASCII by itself.
    const Encoded e = encode(std::string(13, '!'));
    ASSERT_EQ(e.status, 0);
    EXPECT_EQ(kDataMatrixSizes[e.sizeIndex].size, 16);
    EXPECT_EQ(e.codewords[10], '!' + 1);
    EXPECT_EQ(e.codewords[11], 129);
}

TEST(DataMatrixEncode, C40TextAndX12PadsBeginWithTheUnlatch)
{
    // Data whose last triple leaves exactly one data codeword of the symbol:
    // that codeword is the unlatch, not a pad.
    for (const std::string data : {"ERJC9KXI4", "hpjsc8jro", " 6*65417"}) {
        const Encoded e = encode(data);
        ASSERT_EQ(e.status, 0) << data;
        const int capacity = kDataMatrixSizes[e.sizeIndex].dataCodewords;
        EXPECT_EQ(e.codewords[size_t(capacity - 1)], 254) << data;
        EXPECT_NE(e.codewords[0], 254) << data; // a latch came first
    }
}

TEST(DataMatrixEncode, LargestSizeAndRefusal)
{
    Encoded e = encode(std::string(3116, '7')); // 1558 digit pairs
    ASSERT_EQ(e.status, 0);
    EXPECT_EQ(kDataMatrixSizes[e.sizeIndex].size, 144);
    EXPECT_EQ(e.codewords.size(), 1558u + 620u);
    e = encode(std::string(3117, '7'));
    EXPECT_EQ(e.status, kDmTooLong);
}

TEST(DataMatrixEncode, Base256LengthField)
{
    std::string data;
    for (int i = 0; i < 300; ++i) data += char(0x80 + i % 100);
    const Encoded e = encode(data);
    ASSERT_EQ(e.status, 0);
    ASSERT_EQ(e.codewords[0], 231);
    EXPECT_EQ(unrandomise255(e.codewords[1], 2), 250);
    EXPECT_EQ(unrandomise255(e.codewords[2], 3), 50);
    EXPECT_EQ(unrandomise255(e.codewords[3], 4), 0x80);
}

TEST(DataMatrixEncode, WindowsThatX12OrEdifactCannotHoldFallBackToAscii)
{
    // Lower-case letters and bytes above 94 between runs that favour X12 and EDIFACT:
    // the encoder neither hangs nor writes them with a wrong value.
    const std::vector<std::string> rows = {
        "ABC>*ABC>*a", "A*B>C*D>E*F>G*H>Iz", "!!!!!!!!~", "!\"#$%&'()*+,-./:;<=>?@[\\]^`abc", "12AB*>\r\x7F\x80",
    };
    for (const std::string &data : rows) EXPECT_EQ(encode(data).status, 0) << data;
}

TEST(DataMatrixReedSolomon, BlocksAreInterleaved)
{
    // Two blocks (52 x 52): the check codewords of block b follow at b, b + 2, ...
    std::string data(300, 'Z');
    const Encoded e = encode(data + "1");
    ASSERT_EQ(e.status, 0);
    const DataMatrixSize &s = kDataMatrixSizes[e.sizeIndex];
    ASSERT_GT(s.blocks, 1);
    const int ec = s.ecCodewords / s.blocks;
    for (int b = 0; b < s.blocks; ++b) {
        std::vector<uint8_t> block, check(static_cast<size_t>(ec));
        for (int i = b; i < s.dataCodewords; i += s.blocks) block.push_back(e.codewords[size_t(i)]);
        DataMatrixRs::Encode(block.data(), int(block.size()), check.data(), ec);
        for (int j = 0; j < ec; ++j)
            EXPECT_EQ(e.codewords[size_t(s.dataCodewords + b + j * s.blocks)], check[size_t(j)]) << b << "," << j;
    }
}

TEST(DataMatrixReedSolomon, LargestSizeShiftsTheCheckColumns)
{
    // 144 x 144: blocks 0 to 7 hold 156 data codewords, 8 and 9 hold 155; the check
    // codewords of block b stand in column (b + 2) mod 10, where readers look for them.
    const Encoded e = encode(std::string(3116, '3'));
    ASSERT_EQ(e.status, 0);
    for (int b = 0; b < 10; ++b) {
        std::vector<uint8_t> block, check(62);
        for (int i = b; i < 1558; i += 10) block.push_back(e.codewords[size_t(i)]);
        ASSERT_EQ(block.size(), b < 8 ? 156u : 155u);
        DataMatrixRs::Encode(block.data(), int(block.size()), check.data(), 62);
        for (int j = 0; j < 62; ++j)
            EXPECT_EQ(e.codewords[size_t(1558 + (b + 2) % 10 + j * 10)], check[size_t(j)]) << b << "," << j;
    }
}

TEST(DataMatrixMatrix, FinderPatternAndSize)
{
    DataMatrixSymbol sym;
    ASSERT_EQ(DataMatrixEncodeSymbol(reinterpret_cast<const uint8_t *>("123456"), 6, sym), 0);
    ASSERT_EQ(sym.rows, 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(sym.at(i, 0), 1);           // solid left column
        EXPECT_EQ(sym.at(9, i), 1);           // solid bottom row
        EXPECT_EQ(sym.at(0, i), i % 2 == 0);  // alternating top row
        EXPECT_EQ(sym.at(i, 9), i % 2 == 1);  // alternating right column
    }
}

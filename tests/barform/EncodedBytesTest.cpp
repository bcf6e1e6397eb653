// Exact encoder output for known values, byte by byte, in the drawing families'
// alphabets (see barform32.h). Module-level agreement with the standards is checked
// against zint in ZintModulesTest.
#include "ModuleReference.h"

#include <gtest/gtest.h>

using namespace barformtest;

namespace {

struct BytesCase {
    int32_t symbology;
    std::string data;
    bool check;
    std::vector<uint8_t> bytes;
};

TEST(EncodedBytes, KnownValues)
{
    const BytesCase cases[] = {
        // Code 39: '*', space as 95, '$' '/' '+' '%' as 178 177 176 179.
        {12, "A $/+%", false, {42, 65, 95, 178, 177, 176, 179, 42}},
        {12, "CODE39", true, {42, 'C', 'O', 'D', 'E', '3', '9', 'W', 42}},
        // Full ASCII: one byte per data character.
        {1, "a*b", true, {42, 97, 165, 98, 88, 42}},
        {1, "\x01\x0D\x1D_`~\x7F", false, {42, 168, 169, 173, 161, 162, 163, 166, 42}},
        {1, "\x02\x11\x1B !", false, {42, 130, 145, 155, 95, 33, 42}},
        // Codabar: framed with A when no start and stop are given; check before the stop.
        {3, "1234", false, {'A', '1', '2', '3', '4', 'A'}},
        {3, "a1b", false, {'a', '1', 'b'}},
        {3, "A37859B", true, {'A', '3', '7', '8', '5', '9', '+', 'B'}},
        // Code 93: 125 start, ASCII 33-127 as 128+a, C and K, 126 stop.
        {5, "TEST93", false, {125, 212, 197, 211, 212, 185, 179, 171, 182, 126}},
        // Interleaved 2 of 5 and ITF-14: 151 start, pairs, 152 stop.
        {2, "1234", true, {151, 147, 179, 204, 152}},
        {2, "00", false, {151, 146, 152}},
        {28, "1234567890123", false, {151, 168, 190, 212, 234, 246, 168, 187, 152}},
        // MSI: 96 start, two check digits with the check option, 126 stop.
        {4, "1234567", true, {96, '1', '2', '3', '4', '5', '6', '7', '4', '1', 126}},
        {4, "1234567", false, {96, '1', '2', '3', '4', '5', '6', '7', 126}},
        // PostNet: frame bars around the digits and the check digit.
        {8, "12345", false, {'*', '1', '2', '3', '4', '5', '5', '*'}},
        // UPC-A 036000291452.
        {6, "03600029145", false, {33, 42, 117, 51, 54, 48, 48, 48, 124, 67, 74, 66, 69, 70, 77, 42, 87}},
        // EAN-13 4006381333931: parity ABAABB for the leading 4.
        {10, "400638133393", false, {37, 42, 48, 97, 54, 51, 105, 98, 124, 68, 68, 68, 74, 68, 66, 42, 95}},
        // UPC-E 04252614: parity BABBAA for check digit 4.
        {7, "425261", false, {33, 42, 101, 50, 102, 99, 54, 49, 94, 89}},
        // EAN-8 96385074.
        {9, "9638507", false, {95, 42, 57, 54, 51, 56, 124, 70, 65, 72, 69, 42, 95}},
        // Add-ons: 12 (12 mod 4 = 0: AA) and 52495 (check 1: BABAA), then the blank.
        {9, "963850712", false, {95, 42, 57, 54, 51, 56, 124, 70, 65, 72, 69, 42, 95, 61, 108, 64, 109, 95}},
        {6, "0360002914552495", false, {33, 42, 117, 51, 54, 48, 48, 48, 124, 67, 74, 66, 69, 70, 77, 42, 87,
                                        61, 166, 64, 109, 64, 165, 64, 116, 64, 112, 95}},
        // Code 128: set B characters in the A/B form, pairs in the C form, 234 stop.
        {11, "Hello123456", false, {232, 168, 197, 204, 204, 207, 227, 45, 67, 89, 121, 234}},
        {11, " 1", false, {232, 243, 249, 163, 234}},
        {11, "99", false, {233, 242, 229, 234}}, // check 204 mod 103 = 101
    };
    for (const BytesCase &c : cases) {
        const EncodeResult r = encode(c.symbology, c.data, c.check);
        ASSERT_EQ(r.status, 0) << c.data;
        EXPECT_EQ(r.bytes, c.bytes) << "symbology " << c.symbology << " data '" << c.data << "'";
    }
}

// Mandatory check characters do not depend on the check option.
TEST(EncodedBytes, MandatoryChecksIgnoreTheOption)
{
    for (const auto &[sym, data] : std::vector<std::pair<int32_t, std::string>>{
             {5, "ABC"}, {6, "03600029145"}, {7, "425261"}, {8, "12345"}, {9, "9638507"},
             {10, "400638133393"}, {11, "abc"}, {24, "ABC"}, {25, "abc"}, {26, "1234"},
             {27, "0112345678901231"}, {28, "0629104150021"}, {29, "978030640615"}}) {
        EXPECT_EQ(encode(sym, data, false).bytes, encode(sym, data, true).bytes) << sym;
    }
}

// The UPC/EAN item counts that the drawing family measures by.
TEST(EncodedBytes, UpcEanItemCounts)
{
    const std::tuple<int32_t, std::string, size_t> cases[] = {
        {6, "12345678901", 17}, {6, "1234567890112", 22}, {6, "1234567890112345", 28},
        {10, "123456789012", 17}, {10, "12345678901212", 22}, {10, "12345678901212345", 28},
        {29, "978030640615", 17}, {9, "1234567", 13}, {9, "123456712", 18}, {9, "123456712345", 24},
        {7, "123456", 10}, {7, "12345612", 15}, {7, "12345612345", 21}, {7, "0123456", 10},
    };
    for (const auto &[sym, data, items] : cases)
        EXPECT_EQ(encode(sym, data, false).bytes.size(), items) << sym << " " << data;
}

} // namespace

// Check characters against published examples.
#include "barform/barform32.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Statuses come back negative here, so they cannot be taken for character codes: an unknown
// symbology gives -32511, where BC_Encode gives 32511.
struct CheckCase {
    int32_t symbology;
    const char *data;
    int32_t expected; // character code, or a negative status
    const char *source;
};

int32_t checkOf(int32_t symbology, const char *data)
{
    // The call needs a writable, terminated buffer, as MSI appends to it. Zero fill and a copy of
    // at most 63 characters leave a terminator in place.
    char buf[64] = {};
    std::strncpy(buf, data, sizeof buf - 1);
    return BC_GetCheckDigit(symbology, buf, sizeof buf);
}

TEST(CheckDigit, PublishedExamples)
{
    // With weights 3 and 1 from the right, 1234 gives 12 + 3 + 6 + 1 = 22, and 8 fills it up to
    // 30. The Code 128B entry expects value 55 as its set B character, 32 + 55 = 87, not as the
    // encoder's output byte.
    const CheckCase cases[] = {
        {10, "400638133393", '1', "EAN-13 4006381333931 (GS1 example)"},
        {10, "629104150021", '3', "GS1 General Specifications check digit example"},
        {29, "978030640615", '7', "ISBN 978-0-306-40615-7"},
        {6, "03600029145", '2', "UPC-A 0 36000 29145 2"},
        {9, "9638507", '4', "EAN-8 9638 5074"},
        {7, "425261", '4', "UPC-E 0 425261 4 (UPC-A 04210000526 4)"},
        {7, "0425261", '4', "UPC-E with its number system digit"},
        {28, "0629104150021", '3', "ITF-14 of the GS1 example with indicator 0"},
        {2, "1234", '8', "Interleaved 2 of 5, weights 3 and 1 from the right"},
        {8, "555551237", '2', "POSTNET ZIP+4 55555-1237"},
        {8, "12345", '5', "POSTNET 12345"},
        {5, "TEST93", '+', "Code 93 TEST93, check characters +6"},
        {12, "CODE39", 'W', "Code 39 modulo 43: 75 mod 43 = 32"},
        {12, "A", 'A', "Code 39: one character is its own check"},
        {12, "Z$", 'V', "Code 39: 35 + 39 = 74, 74 mod 43 = 31 (V)"},
        {4, "1234567", '4', "MSI modulo 10, 1234567 -> 4"},
        {3, "A37859B", '+', "Codabar modulo 16: 65 mod 16 = 1, check value 15"},
        {25, "PJJ123C", 32 + 55, "Code 128B: (104 + 48 + 84 + 126 + 68 + 90 + 114 + 245) mod 103 = 55"},
        {0, "1234", -32511, "no such symbology"},
        {12, "abc", -32505, "Code 39 standard has no lower case"},
    };
    for (const CheckCase &c : cases) {
        EXPECT_EQ(checkOf(c.symbology, c.data), c.expected) << c.source;
    }
}

// Code 39 check values that fall on "+", "/", "$", "%" and space are given as the
// encoder's single-character codes 176-179 and as 32 for space.
TEST(CheckDigit, Code39SpecialCheckCodes)
{
    // Values: '-' 36 + value v gives v + 36 mod 43.
    EXPECT_EQ(checkOf(12, "-2"), 32);  // 38 space
    // Codes 176 to 179 do not follow the order of the values: 39 to 42 give 178, 177, 176 and 179.
    EXPECT_EQ(checkOf(12, "-3"), 178); // 39 '$'
    EXPECT_EQ(checkOf(12, "-4"), 177); // 40 '/'
    EXPECT_EQ(checkOf(12, "-5"), 176); // 41 '+'
    EXPECT_EQ(checkOf(12, "-6"), 179); // 42 '%'
}

// MSI: each call appends its digit, so the second call gives the second check digit.
TEST(CheckDigit, MsiSecondDigitFromTheSameBuffer)
{
    // Every second digit from the right is doubled and the digits of the product added: 1234567
    // gives 5+6+1+4+6+2+2 = 26, so 4; 12345674 then gives 8+7+3+5+8+3+4+1 = 39, so 1.
    char buf[16] = "1234567";
    EXPECT_EQ(BC_GetCheckDigit(4, buf, sizeof buf), '4');
    EXPECT_STREQ(buf, "12345674");
    EXPECT_EQ(BC_GetCheckDigit(4, buf, sizeof buf), '1');
    EXPECT_STREQ(buf, "123456741");
}

TEST(CheckDigit, MsiWithoutRoomChangesNothing)
{
    // Seven digits and the terminator fill the eight bytes, so the check digit has no place.
    char buf[8] = "1234567";
    EXPECT_EQ(BC_GetCheckDigit(4, buf, sizeof buf), -32512);
    EXPECT_STREQ(buf, "1234567");
}

TEST(CheckDigit, OtherSymbologiesLeaveTheBufferAlone)
{
    char buf[16] = "CODE39";
    EXPECT_EQ(BC_GetCheckDigit(12, buf, sizeof buf), 'W');
    EXPECT_STREQ(buf, "CODE39");
}

TEST(CheckDigit, UnterminatedOrMissingBufferIsRefused)
{
    // No terminator lies within the four bytes, so only the size can stop the search for the end.
    char buf[4] = {'1', '2', '3', '4'};
    EXPECT_EQ(BC_GetCheckDigit(4, buf, sizeof buf), -32513);
    EXPECT_EQ(BC_GetCheckDigit(4, nullptr, 10), -32513);
}

} // namespace

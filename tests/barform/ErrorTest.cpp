// Status numbers from bad values, and their texts.
#include "ModuleReference.h"

#include "barform/barform32.h"

#include <gtest/gtest.h>

#include <string>

using namespace barformtest;

namespace {

struct ErrorCase {
    int32_t symbology;
    std::string data;
    bool check;
    int32_t status;
};

TEST(EncodeErrors, EachStatusFromABadValue)
{
    const ErrorCase cases[] = {
        {6, "1234567890", false, 32500},      // UPC-A needs 11, 13 or 16 digits
        {6, "123456789012", false, 32500},
        {7, "12345", false, 32501},           // UPC-E 6, 8 or 11
        {9, "123456", false, 32502},          // EAN-8 7, 9 or 12
        {10, "12345678901", false, 32503},    // EAN-13 12, 14 or 17
        {29, "97812345678", false, 32503},    // ISBN as EAN-13
        {8, "1234", false, 32504},            // PostNet 5, 9 or 11
        {8, "1234567890", false, 32504},
        {12, "abc", false, 32505},            // Code 39 standard: no lower case
        {12, "A*B", false, 32505},
        {3, "A12X4B", false, 32505},          // Codabar: X is no Codabar character
        {3, "A12B34B", false, 32505},         // a stop character inside the data
        {24, "abc", false, 32505},            // Code 128A: no lower case
        {25, "A\tB", false, 32505},           // Code 128B: no control characters
        {1, "caf\xE9", false, 32506},         // Code 39 extended: ASCII only
        {5, "\xE9", false, 32506},
        {6, "1234567890A", false, 32507},
        {2, "12A4", false, 32507},
        {26, "12AB", false, 32507},
        {4, "12.5", false, 32507},
        {7, "1123456", false, 32508},         // UPC-E number system must be 0
        {7, "120003", false, 32509},          // 3 as the last digit needs a third digit 3-9
        {7, "123405", false, 32509},          // 5-9 as the last digit needs a fifth digit not 0
        {7, "123044", false, 32509},          // 4 as the last digit needs a fourth digit not 0
        {6, "12345678901234567", false, 32510},
        {28, "12345678901234", false, 32510}, // ITF-14 takes 13 digits
        {8, "123456789012", false, 32510},
        {0, "1234", false, 32511},
        {13, "1234", false, 32511},           // PDF417 is not encoded here
        {99, "1234", false, 32511},
        {12, "", false, 32514},
        {11, "", false, 32514},
        {26, "123", false, 32514},            // Code 128C: odd digit count
        {3, "A1234", false, 32514},           // Codabar: start without stop
        {28, "123", false, 32514},
    };
    for (const ErrorCase &c : cases) {
        const EncodeResult r = encode(c.symbology, c.data, c.check);
        EXPECT_EQ(r.status, c.status) << "symbology " << c.symbology << " data '" << c.data << "'";
    }
}

TEST(EncodeErrors, BufferTooSmallNeverOverruns)
{
    const EncodeResult full = encode(11, "The quick brown fox 0123456789", false);
    ASSERT_EQ(full.status, 0);
    const int32_t needed = int32_t(full.bytes.size());
    for (int32_t size = 0; size < needed; ++size)
        EXPECT_EQ(encode(11, "The quick brown fox 0123456789", false, size).status, 32512) << size;
    EXPECT_EQ(encode(11, "The quick brown fox 0123456789", false, needed).status, 0);
}

TEST(EncodeErrors, NullArgumentsAreALogicError)
{
    uint8_t out[16];
    int32_t len = 7;
    EXPECT_EQ(BC_Encode(12, nullptr, 0, out, 16, &len), 32513);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(BC_Encode(12, "A", 0, nullptr, 16, &len), 32513);
    EXPECT_EQ(BC_Encode(12, "A", 0, out, 16, nullptr), 32513);
    EXPECT_EQ(BC_Encode(12, "A", 0, out, -1, &len), 32513);
}

TEST(ErrorTexts, EveryNumberHasItsText)
{
    const std::pair<int32_t, const char *> texts[] = {
        {32500, "ERROR: Incomplete number of UPC-A characters, must be 11, 13 (2 Digit supplement) or 16 (5 Digit supplement) digits."},
        {32501, "ERROR: Incomplete number of UPC-E characters, must be 6, 8 (2 Digit supplement) or 11 (5 Digit supplement) digits."},
        {32502, "ERROR: Incomplete number of EAN/JAN characters, must be 7, 9 (2 Digit supplement) or 12 (5 Digit supplement) digits."},
        {32503, "ERROR: Incomplete number of EAN/JAN characters, must be 12, 14 (2 Digit supplement) or 17 (5 Digit supplement) digits."},
        {32504, "ERROR: Incomplete number of PostNet characters, must be 5, 9 (Zip+4) or 11 (Zip+4+DP) digits."},
        {32505, "ERROR: Illegal character for this symbology."},
        {32506, "ERROR: Illegal character for this symbology.  Character must be in ASCII range 0...127."},
        {32507, "ERROR: Illegal character for this symbology.  All characters must be numeric."},
        {32508, "ERROR: Illegal character for this symbology.  First digit must be a '0'."},
        {32509, "ERROR: Missing a required placement of one or more zeros for UPC-E."},
        {32510, "ERROR: Too many characters for this symbology."},
        {32511, "ERROR: Unknown symbology type."},
        {32512, "ERROR: Returned string too long for given buffer."},
        {32513, "ERROR: Software Logic error, contact manufacturer."},
        {32514, "ERROR: Bar code value does not translate into a valid symbol for the current symbology."},
        {32515, "ERROR: Unknown error."},
        {0, "ERROR: Unknown error."},
    };
    for (const auto &[number, text] : texts) {
        char buf[256];
        EXPECT_EQ(BC_StrErr(number, buf, sizeof buf), int32_t(std::string(text).size()));
        EXPECT_STREQ(buf, text) << number;
    }
}

TEST(ErrorTexts, ShortBufferIsCutAndTerminated)
{
    char buf[10];
    EXPECT_EQ(BC_StrErr(32511, buf, sizeof buf), 30);
    EXPECT_STREQ(buf, "ERROR: Un");
    EXPECT_EQ(BC_StrErr(32511, nullptr, 0), 30);
}

} // namespace

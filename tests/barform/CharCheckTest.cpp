// Which characters each symbology accepts, and the text shown for them.
#include "barform/barform32.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A printable character is expected as itself, while a control character or the space has a name,
// such as CR for 13. In symbology 11 the codes 0x81 and 0xA0 come back as hex text.
struct CharCase {
    int32_t symbology;
    int32_t code;
    const char *text; // nullptr: refused
};

TEST(CharCheck, PerSymbology)
{
    const CharCase cases[] = {
        {1, 'a', "a"}, {1, 13, "CR"}, {1, 1, "SOH"}, {1, 127, "DEL"}, {1, ' ', "Space"},
        {1, 0, nullptr}, {1, 0xE9, nullptr},
        {12, 'A', "A"}, {12, '%', "%"}, {12, ' ', "Space"}, {12, 'a', nullptr}, {12, '*', nullptr},
        {16, '-', "-"}, {16, '#', nullptr},
        {2, '7', "7"}, {2, 'A', nullptr},
        {3, 'A', "A"}, {3, 'd', "d"}, {3, ':', ":"}, {3, 'E', nullptr}, {3, ' ', nullptr},
        {4, '0', "0"}, {4, '-', nullptr},
        {5, '\t', "HT"}, {5, '~', "~"}, {5, 0x80, nullptr},
        {6, '5', "5"}, {7, '5', "5"}, {9, 'x', nullptr}, {10, '9', "9"}, {29, '0', "0"},
        {8, '1', "1"}, {8, '-', nullptr},
        {11, 185, "FNC1"}, {11, 178, "FNC2"}, {11, 179, "FNC3"}, {11, 0xE9, "\xE9"}, {11, 27, "ESC"},
        {11, 0x81, "0x81"}, {11, 0xA0, "0xA0"},
        {24, 'A', "A"}, {24, 10, "LF"}, {24, 'a', nullptr}, {24, 185, "FNC1"}, {24, 0xC1, "\xC1"},
        {25, 'a', "a"}, {25, 10, nullptr}, {25, 0xE9, "\xE9"},
        {26, '4', "4"}, {26, 185, "FNC1"}, {26, 'A', nullptr}, {26, 178, nullptr},
        {27, 185, "FNC1"}, {27, '%', "%"}, {27, ' ', nullptr}, {27, '#', nullptr},
        {28, '3', "3"}, {28, ' ', nullptr},
        {13, 0xFF, "\xFF"}, {14, 13, "CR"}, {15, 200, "\xC8"}, {21, 'z', "z"},
        {17, '1', "1"}, {17, 'A', nullptr}, {20, 185, "FNC1"}, {20, '(', "("},
        {0, 'A', nullptr}, {99, 'A', nullptr},
    };
    for (const CharCase &c : cases) {
        char buf[36];
        // -1 is no possible length, so the check for 0 after a refusal shows that the call itself
        // wrote it.
        int32_t len = -1;
        const int32_t r = BC_CharCheck(c.symbology, c.code, 0, buf, sizeof buf, &len);
        if (!c.text) {
            EXPECT_EQ(r, 0) << c.symbology << " " << c.code;
            EXPECT_EQ(len, 0);
            continue;
        }
        EXPECT_NE(r, 0) << c.symbology << " " << c.code;
        // The text is taken by its reported length, not up to a terminator; max keeps a negative
        // length from turning into a huge size_t.
        EXPECT_EQ(std::string(buf, size_t(std::max(len, 0))), c.text) << c.symbology << " " << c.code;
    }
}

// What CharCheck accepts, Encode takes (one character of data, framed where needed).
TEST(CharCheck, AcceptedCharactersEncode)
{
    for (int32_t sym : {1, 5, 11, 12, 16, 24, 25}) {
        // Code 0 is left out because it would end the data string before its first character.
        for (int32_t code = 1; code < 256; ++code) {
            char buf[36];
            int32_t len = 0;
            // Refused codes are passed over, so the test holds in one direction only: it does not
            // ask Encode to refuse what CharCheck refuses.
            if (!BC_CharCheck(sym, code, 0, buf, sizeof buf, &len))
                continue;
            const char data[3] = {char(code), 'A', 0};
            uint8_t out[128];
            int32_t n = 0;
            EXPECT_EQ(BC_Encode(sym, data, 1, out, sizeof out, &n), 0) << sym << " " << code;
        }
    }
}

TEST(CharCheck, ShortBufferAndOutOfRange)
{
    // Three bytes hold two characters and the terminator, so FNC1 is cut to FN. The length reports
    // the 2 characters stored, not the 4 wanted, and the result still says accepted.
    char buf[3];
    int32_t len = 0;
    EXPECT_NE(BC_CharCheck(11, 185, 0, buf, sizeof buf, &len), 0);
    EXPECT_EQ(len, 2);
    EXPECT_STREQ(buf, "FN");
    // Cut down to a byte, 256 would be 0 and -1 would be 255, so the range has to be tested on the
    // full integer.
    EXPECT_EQ(BC_CharCheck(11, 256, 0, buf, sizeof buf, &len), 0);
    EXPECT_EQ(BC_CharCheck(11, -1, 0, buf, sizeof buf, &len), 0);
}

TEST(SymCR, CarriageReturnSymbologies)
{
    for (int32_t sym = 0; sym <= 30; ++sym) {
        const bool expected = sym == 1 || sym == 5 || sym == 11 || sym == 24 || sym == 13 || sym == 14
                              || sym == 15 || sym == 21;
        EXPECT_EQ(BC_Sym_CR(sym) != 0, expected) << sym;
    }
}

TEST(Version, Numbers)
{
    EXPECT_EQ(SYMQ_VersionMajor(), 3);
    EXPECT_EQ(SYMQ_VersionMinor(), 0);
    EXPECT_EQ(SYMQ_VersionRevision(), 0);
}

} // namespace

/*
 * Checks the letter numbering in both directions: number to text and text back to number. The
 * numbering has no zero digit, so each text length begins where the shorter one ends: with 26
 * letters, Z is 25 and AA is 26. Known pairs pin down the order of the characters in each set, a
 * long run shows that the two conversions undo each other, and the last test fixes the limits and
 * the answers for refused input.
 */
#include "core/classNumberSystem.h"

#include <gtest/gtest.h>

namespace {

struct Pair {
    int32_t charSetCode;  // -1: upper-case hexadecimal
    double value;
    const char* text;
};

TEST(NumberSystem, NamedPairsBothWays)
{
    // A text's value is the sum of (position + 1) * base^place, less 1. For AB in set 0 that is
    // 1*26 + 2 - 1 = 27; for FF in hexadecimal it is 16*16 + 16 - 1 = 271. Sets 2 and 3 hold the
    // same 52 letters and differ in which case comes first.
    const Pair pairs[] = {
        {0, 0, "A"}, {0, 25, "Z"}, {0, 26, "AA"}, {0, 27, "AB"}, {0, 701, "ZZ"}, {0, 702, "AAA"},
        {0, 18277, "ZZZ"}, {0, 18278, "AAAA"}, {0, 146813779479509.0, "ZZZZZZZZZZ"},
        {1, 0, "a"}, {1, 27, "ab"},
        {2, 25, "Z"}, {2, 26, "a"}, {2, 51, "z"}, {2, 52, "AA"},
        {3, 0, "a"}, {3, 26, "A"}, {3, 52, "aa"},
        {-1, 15, "F"}, {-1, 16, "00"}, {-1, 17, "01"}, {-1, 271, "FF"}, {-1, 272, "000"},
    };
    for (const Pair& p : pairs) {
        classNumberSystem ns;
        ns.SetCharacterSet(p.charSetCode < 0 ? classNumberSystem::CharSet_HexUpperCase()
                                             : classNumberSystem::CharSetForCode(p.charSetCode));
        EXPECT_EQ(ns.GetNumberSystemStrGivenDecimalValue(p.value), QString::fromLatin1(p.text)) << p.value;
        EXPECT_DOUBLE_EQ(ns.GetDecimalValueGivenNumberSystemStr(QString::fromLatin1(p.text)), p.value) << p.text;
    }
}

TEST(NumberSystem, RoundTripsEveryValueOfTheFirstLengths)
{
    for (int code = 0; code <= 3; ++code) {
        classNumberSystem ns;
        ns.SetCharacterSet(classNumberSystem::CharSetForCode(code));
        // 20000 lies past 18277, the last three-letter value of a 26-letter set, so those sets are
        // also tried with four letters.
        for (double v = 0; v < 20000; v += 1) {
            const QString s = ns.GetNumberSystemStrGivenDecimalValue(v);
            ASSERT_FALSE(s.isEmpty()) << v;
            ASSERT_DOUBLE_EQ(ns.GetDecimalValueGivenNumberSystemStr(s), v) << s.toStdString();
        }
    }
}

TEST(NumberSystem, OutOfRangeAndForeignCharacters)
{
    classNumberSystem ns;
    // One more than ten Z's. Ten characters is the longest text, and a number beyond it gives an
    // empty string.
    EXPECT_EQ(ns.GetNumberSystemStrGivenDecimalValue(146813779479510.0), QString());
    EXPECT_EQ(ns.GetNumberSystemStrGivenDecimalValue(-1), QString());
    // Empty text reads as 0, the same number as A, so a result of 0 does not prove that text was
    // given.
    EXPECT_DOUBLE_EQ(ns.GetDecimalValueGivenNumberSystemStr(QString()), 0);
    // A character outside the set is refused, not read as a wrong number.
    EXPECT_DOUBLE_EQ(ns.GetDecimalValueGivenNumberSystemStr(QStringLiteral("Aa")), -1);
    EXPECT_DOUBLE_EQ(ns.GetDecimalValueGivenNumberSystemStr(QStringLiteral("A1")), -1);
    ns.SetCharacterSet(classNumberSystem::CharSet_HexUpperCase());
    EXPECT_EQ(ns.GetNumberSystemStrGivenDecimalValue(1172812402959.0), QStringLiteral("FFFFFFFFFF"));
    EXPECT_EQ(ns.GetNumberSystemStrGivenDecimalValue(1172812402960.0), QString());
}

}  // namespace

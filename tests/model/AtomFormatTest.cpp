/*
 * Checks the string functions that take a bracketed operation such as [LEFT:3] out of a format
 * mask and apply it to a value. ParseFormatOperation splits the mask into its plain part and the
 * operation, and that result settles whether the operation acts before or after the plain mask.
 * MaskValue runs the pre-format step and the plain mask, while GetSampleTestFormat adds the
 * post-format step on top. The functions are free and share no state; TokenReader is the
 * exception, since it carries unread text from one call to the next.
 */
#include "model/AtomFormat.h"

#include <gtest/gtest.h>

using namespace AtomFormat;

TEST(AtomFormat, ParseFormatOperation)
{
    struct Row {
        const char* mask;
        const char* plain;
        const char* op;
        int first;
        int second;
        // False when the mask opens with '[', even if the bracket never closes; true otherwise,
        // including for an empty mask with no operation at all.
        bool after;
    };
    // A complete bracket pair is cut out of the plain mask even when its name is unknown: [FOO:3]
    // leaves both plain and op empty. The name keeps the case it was typed in, and one without a
    // colon keeps its closing bracket, hence "LTRIM]".
    const Row rows[] = {
        {"", "", "", 0, 0, true},
        {"###0", "###0", "", 0, 0, true},
        {"[LEFT:3", "[LEFT:3", "", 0, 0, false},     // no closing bracket
        {"LEFT:3]", "LEFT:3]", "", 0, 0, true},      // no opening bracket
        {"[LEFT:3]", "", "LEFT", 3, 0, false},
        {"[LEFT:3]###", "###", "LEFT", 3, 0, false},
        {"##[RIGHT:2]", "##", "RIGHT", 2, 0, true},
        {"000000[RIGHT:4]", "000000", "RIGHT", 4, 0, true},
        {"[MID:2,3]", "", "MID", 2, 3, false},
        {"[mid: 2 , 3 ]", "", "mid", 2, 3, false},
        {"[LTRIM]", "", "LTRIM]", 0, 0, false},
        {"[TRIM]", "", "TRIM]", 0, 0, false},
        {"@@[RTRIM]", "@@", "RTRIM]", 0, 0, true},
        {"[LEFT:-1]", "", "LEFT", -1, 0, false},
        {"[LEFT:2.5]", "", "LEFT", 2, 0, false},     // halves to even
        {"[LEFT:3.5]", "", "LEFT", 4, 0, false},
        {"[LEFT:x]", "", "LEFT", 0, 0, false},       // no number reads 0
        {"[FOO:3]", "", "", 0, 0, false},
        {"[RIGHT:2] left", " left", "RIGHT", 2, 0, false},
        // Letters of the format string never decide the operation.
        {"[MID:2,3]LEFT", "LEFT", "MID", 2, 3, false},
        {"]x[", "]x[", "", 0, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mask);
        const ParsedMask m = ParseFormatOperation(QString::fromUtf8(r.mask));
        EXPECT_EQ(m.plain, QString::fromUtf8(r.plain));
        EXPECT_EQ(m.opName, QString::fromUtf8(r.op));
        EXPECT_EQ(m.first, r.first);
        EXPECT_EQ(m.second, r.second);
        EXPECT_EQ(m.after, r.after);
    }
}

TEST(AtomFormat, TakeToken)
{
    // The calls below depend on their order. Text in the first argument starts a new read, and an
    // empty one continues behind the last delimiter: "MID:2,3]" gives MID, leaves "2,3]", then
    // gives 2 and 3 until nothing remains.
    TokenReader reader;
    EXPECT_EQ(reader.TakeToken("MID:2,3]", ":"), "MID");
    EXPECT_EQ(reader.TakeToken({}, ","), "2");
    EXPECT_EQ(reader.TakeToken({}, "]"), "3");
    EXPECT_EQ(reader.TakeToken({}, "]"), "");
    // Without the delimiter in the text, the whole remainder is the token, and it is used up.
    EXPECT_EQ(reader.TakeToken("abc", ";"), "abc");
    EXPECT_EQ(reader.TakeToken({}, ";"), "");
}

TEST(AtomFormat, MaskSteps)
{
    struct Row {
        const char* value;
        const char* mask;
        const char* masked;   // pre-format step and plain mask
        const char* sample;   // the format test: masked, then the post-format step
    };
    // The order of the steps shows in the digits. 123456 with [LEFT:3]00000 is cut to 123 and then
    // padded to 00123; 42 with 000000[RIGHT:4] is padded to 000042 and then cut to 0042. MID
    // counts from 1, a start of 0 or a negative count leaves the value alone, and a count past the
    // end stops there.
    const Row rows[] = {
        {"ABCDEF", "", "ABCDEF", "ABCDEF"},
        {"ABCDEF", "[LEFT:3]", "ABC", "ABC"},
        {"ABCDEF", "[RIGHT:2]", "EF", "EF"},
        {"ABCDEF", "[MID:2,3]", "BCD", "BCD"},
        {"ABCDEF", "[MID:0,3]", "ABCDEF", "ABCDEF"},
        {"ABCDEF", "[MID:5,9]", "EF", "EF"},
        {"ABCDEF", "[LEFT:-1]", "ABCDEF", "ABCDEF"},
        {"ABCDEF", "[LEFT:0]", "", ""},
        {"ABCDEF", "[FOO:3]", "ABCDEF", "ABCDEF"},
        {"  A  ", "[LTRIM]", "A  ", "A  "},
        {"  A  ", "[RTRIM]", "  A", "  A"},
        {"  A  ", "[TRIM]", "A", "A"},
        {"ABCDEF", "[RIGHT:2] left", "EF", "EF"},
        {"123456", "[LEFT:3]00000", "00123", "00123"},
        {"42", "000000[RIGHT:4]", "000042", "0042"},
        {"1234.5", "##[RIGHT:2]", "1235", "35"},
        {"7", "000", "007", "007"},
        {"abc", ">", "ABC", "ABC"},
        {"12345", "[MID:2,3]", "234", "234"},
        {"ABCDEF", "[MID:2,3]@@@ LEFT", "BCD LEFT", "BCD LEFT"},
        // A mask the formatter cannot read leaves the value as it was.
        {"100001", "\"", "100001", "100001"},
        {"100001", "\\", "100001", "100001"},
        {"100001", "00\\", "100001", "100001"},
        {"100001", "\"0", "100001", "100001"},
        {"100001", "[LEFT:3]\"", "100", "100"},
        {"7", "\"N\"000", "N007", "N007"},
        {"7", "\\N000", "N007", "N007"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.value) + " | " + r.mask);
        EXPECT_EQ(MaskValue(QString::fromUtf8(r.value), QString::fromUtf8(r.mask)), QString::fromUtf8(r.masked));
        EXPECT_EQ(GetSampleTestFormat(QString::fromUtf8(r.value), QString::fromUtf8(r.mask)), QString::fromUtf8(r.sample));
    }
}

TEST(AtomFormat, PreAndPostSteps)
{
    // An operation in front acts before formatting only; elsewhere after only.
    EXPECT_EQ(ApplyPreFormatOperation("ABCDEF", "[LEFT:2]##"), "AB");
    // The function for the other side returns its input unchanged, so running both steps on one
    // mask applies the operation once.
    EXPECT_EQ(ApplyPostFormatOperation("ABCDEF", "[LEFT:2]##"), "ABCDEF");
    EXPECT_EQ(ApplyPreFormatOperation("ABCDEF", "##[LEFT:2]"), "ABCDEF");
    EXPECT_EQ(ApplyPostFormatOperation("ABCDEF", "##[LEFT:2]"), "AB");
    // A blank name counts as no operation.
    EXPECT_EQ(ApplyPostFormatOperation("ABCDEF", "##[ :2]"), "ABCDEF");
}

// Val, CStr, rounding and conversions.
#include "platform/Vb.h"
#include "platform/VbError.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Gives the number of the VbError that f throws, or 0 when it returns normally, so a missing error
// shows up as 0 against the expected number. Other exception types pass through and fail the test
// in GoogleTest.
int errorNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const VbError& e) {
        return e.Number();
    }
    return 0;
}

struct ValRow {
    const char16_t* text;
    double expected;
};

void CheckVbVal(const ValRow& param)
{
    const ValRow row = param;
    // EXPECT_DOUBLE_EQ allows a few units in the last place, and the text is printed because the
    // values alone would not identify the input.
    EXPECT_DOUBLE_EQ(Vb::Val(QString::fromUtf16(row.text)), row.expected) << QString::fromUtf16(row.text).toStdString();
}

TEST(VbVal, Table)
{
    // Blanks, tabs and line breaks are skipped even inside a number, so "1 e 3" gives 1000.
    // Reading stops at the first character that does not fit: "1,234" gives 1. An exponent without
    // digits is dropped, and d works like e. Hex and octal values that fit 16 bits are read as
    // signed, so &HFFFF and &O177777 give -1 while &H10000 gives 65536. Leading zeros do not widen
    // the value: &H0000FFFF is also -1.
    const ValRow rows[] = {ValRow{u"", 0}, ValRow{u"abc", 0}, ValRow{u"  123abc", 123}, ValRow{u"1 2 3", 123},
        ValRow{u"\t-4.5e2x", -450}, ValRow{u"\r\n 42", 42}, ValRow{u"- 5", -5}, ValRow{u".5", 0.5},
        ValRow{u"-.5", -0.5}, ValRow{u"+7", 7}, ValRow{u"--5", 0}, ValRow{u"1.2.3", 1.2}, ValRow{u"1,234", 1},
        ValRow{u"12%", 12}, ValRow{u"12pt", 12}, ValRow{u"10.5", 10.5}, ValRow{u"1e", 1}, ValRow{u"1e+", 1},
        ValRow{u"2.5E-1", 0.25}, ValRow{u"1d2", 100}, ValRow{u"1 e 3", 1000}, ValRow{u"0.1", 0.1}, ValRow{u"&H1F", 31},
        ValRow{u"&h1f", 31}, ValRow{u"&HFF", 255}, ValRow{u"&HFFFF", -1}, ValRow{u"&H8000", -32768},
        ValRow{u"&H10000", 65536}, ValRow{u"&HFFFFFFFF", -1}, ValRow{u"&H0000FFFF", -1}, ValRow{u"&H1G", 1},
        ValRow{u"&O17", 15}, ValRow{u"&O177777", -1}, ValRow{u"&O8", 0}, ValRow{u"&", 0}, ValRow{u"&Z1", 0},
        ValRow{u"99999999999999999999", 1e20}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        // The trace adds the zero-based row index to a failure raised inside the helper, whose own
        // line is the same for each row.
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbVal(rows[i]);
    }
}

TEST(VbVal, OverflowRaisesError6)
{
    // Too large a number raises an error, in decimal as in hex, but one too small for a Double
    // quietly becomes 0, as the last check shows.
    EXPECT_EQ(errorNumber([] { Vb::Val(QStringLiteral("1e400")); }), 6);
    EXPECT_EQ(errorNumber([] { Vb::Val(QStringLiteral("&H12345678901234567")); }), 6);
    EXPECT_EQ(Vb::Val(QStringLiteral("1e-400")), 0.0);
}

struct CStrRow {
    double value;
    const char* expected;
};

void CheckVbCStrDouble(const CStrRow& param) { EXPECT_EQ(Vb::CStr(param.value), QString::fromLatin1(param.expected)); }

TEST(VbCStrDouble, Table)
{
    // A Double is written with at most 15 significant digits and without the zero before the
    // point, so 0.1 + 0.2 gives ".3". Exponent form starts at 1E+15 and, for small values, at
    // 1E-05. The choice is made after rounding: 999999999999999.9 has 15 digits before the point
    // but rounds up to "1E+15".
    const CStrRow rows[]
        = {CStrRow{0, "0"}, CStrRow{7, "7"}, CStrRow{-7, "-7"}, CStrRow{0.25, ".25"}, CStrRow{-0.5, "-.5"},
            CStrRow{-1234.5, "-1234.5"}, CStrRow{0.1 + 0.2, ".3"}, CStrRow{1.0 / 3, ".333333333333333"},
            CStrRow{2.0 / 3, ".666666666666667"}, CStrRow{123456789012345.0, "123456789012345"}, CStrRow{1e15, "1E+15"},
            CStrRow{1234567890123456.0, "1.23456789012346E+15"}, CStrRow{0.0001, ".0001"}, CStrRow{0.00001, "1E-05"},
            CStrRow{-1.5e-7, "-1.5E-07"}, CStrRow{1e100, "1E+100"}, CStrRow{999999999999999.9, "1E+15"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbCStrDouble(rows[i]);
    }
}

// Kept apart from CStrRow because the field must be a float to pick the Single overload. Widened
// to double, 0.1f would print as .100000001490116.
struct CStrSingleRow {
    float value;
    const char* expected;
};

void CheckVbCStrSingle(const CStrSingleRow& param)
{
    EXPECT_EQ(Vb::CStr(param.value), QString::fromLatin1(param.expected));
}

TEST(VbCStrSingle, Table)
{
    // A Single has 7 significant digits: 1234567 stays plain, while 16777216 needs eight and turns
    // into "1.677722E+07".
    const CStrSingleRow rows[] = {CStrSingleRow{0.1f, ".1"}, CStrSingleRow{1.0f / 3, ".3333333"},
        CStrSingleRow{2.5f, "2.5"}, CStrSingleRow{0.5f, ".5"}, CStrSingleRow{1234567.0f, "1234567"},
        CStrSingleRow{16777216.0f, "1.677722E+07"}, CStrSingleRow{1.1f, "1.1"}, CStrSingleRow{-0.75f, "-.75"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbCStrSingle(rows[i]);
    }
}

TEST(VbCStr, OtherTypes)
{
    EXPECT_EQ(Vb::CStr(int32_t(-32768)), QStringLiteral("-32768"));
    EXPECT_EQ(Vb::CStr(true), QStringLiteral("True"));
    EXPECT_EQ(Vb::CStr(false), QStringLiteral("False"));
    // A variant is converted by the type it holds, so this takes the Double rules and loses the
    // leading zero.
    EXPECT_EQ(Vb::CStr(QVariant(0.5)), QStringLiteral(".5"));
    EXPECT_EQ(Vb::CStr(QVariant(QStringLiteral("x"))), QStringLiteral("x"));
    // An invalid QVariant plays the part of Empty and gives an empty string. A variant holding
    // nullptr plays Null and raises error 94 further down.
    EXPECT_EQ(Vb::CStr(QVariant()), QString());
    // No locale is set in this test, so the US pattern depends on the locale in force when it
    // runs.
    EXPECT_EQ(Vb::CStr(QVariant(QDateTime(QDate(2024, 1, 5), QTime(14, 7, 9)))), QStringLiteral("1/5/2024 2:07:09 PM"));
    EXPECT_EQ(errorNumber([] { Vb::CStr(QVariant::fromValue(nullptr)); }), 94);
    // Str keeps a place for the sign: a blank for a positive number, the minus for a negative one.
    EXPECT_EQ(Vb::Str(5), QStringLiteral(" 5"));
    EXPECT_EQ(Vb::Str(-0.5), QStringLiteral("-.5"));
}

struct RoundRow {
    double value;
    double halfEven;
    double halfUp;
    double halfAway;
};

void CheckVbRounding(const RoundRow& param)
{
    const RoundRow r = param;
    EXPECT_EQ(Vb::RoundHalfEven(r.value), r.halfEven) << r.value;
    EXPECT_EQ(Vb::RoundHalfUp(r.value), r.halfUp) << r.value;
    EXPECT_EQ(Vb::RoundHalfAway(r.value), r.halfAway) << r.value;
}

TEST(VbRounding, Table)
{
    // The three modes differ only on ties. For -1.5, half-even gives -2, half-up goes towards plus
    // infinity and gives -1, and half-away gives -2. For 2.5 they give 2, 3 and 3. A result of
    // -0.0 would pass as 0, since the two compare equal.
    const RoundRow rows[] = {RoundRow{0, 0, 0, 0}, RoundRow{0.5, 0, 1, 1}, RoundRow{1.5, 2, 2, 2},
        RoundRow{2.5, 2, 3, 3}, RoundRow{3.5, 4, 4, 4}, RoundRow{-0.5, 0, 0, -1}, RoundRow{-1.5, -2, -1, -2},
        RoundRow{-2.5, -2, -2, -3}, RoundRow{2.4999, 2, 2, 2}, RoundRow{2.6, 3, 3, 3}, RoundRow{-2.6, -3, -3, -3},
        RoundRow{101.5, 102, 102, 102}, RoundRow{102.5, 102, 103, 103},
        // font sizes taken from text: 10.5 gives 10, 11.5 gives 12
        RoundRow{10.5, 10, 11, 11}, RoundRow{11.5, 12, 12, 12}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbRounding(rows[i]);
    }
}

TEST(VbRounding, ToDecimalPlaces)
{
    // 0.125 and 0.375 are exact in binary, so these are true ties: the last kept digit goes to the
    // even 2 in one and the even 8 in the other.
    EXPECT_DOUBLE_EQ(Vb::RoundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Vb::RoundHalfEven(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(Vb::RoundHalfEven(2.665, 2), 2.66);
    EXPECT_DOUBLE_EQ(Vb::RoundHalfEven(1.005, 2), 1.0); // 1.005 is stored just below
    // This pair rounds to eighths: 1.03125 * 8 is 8.25, giving 8 and so 1.0; 1.09375 * 8 is 8.75,
    // giving 9 and so 1.125.
    EXPECT_DOUBLE_EQ(Vb::RoundHalfEven(1.03125 * 8, 0) / 8, 1.0);
    EXPECT_DOUBLE_EQ(Vb::RoundHalfEven(1.09375 * 8, 0) / 8, 1.125);
    EXPECT_EQ(errorNumber([] { Vb::RoundHalfEven(1.0, 23); }), 5);
    EXPECT_EQ(errorNumber([] { Vb::RoundHalfEven(1.0, -1); }), 5);
}

TEST(VbConvert, CIntAndCLngRoundHalfEvenAndOverflow)
{
    EXPECT_EQ(Vb::CInt(2.5), 2);
    EXPECT_EQ(Vb::CInt(3.5), 4);
    EXPECT_EQ(Vb::CInt(-2.5), -2);
    // The range is checked after rounding. 32767.4 becomes 32767 and fits, and -32768.5 ties to
    // the even -32768, whereas 32767.5 rounds to 32768 and overflows.
    EXPECT_EQ(Vb::CInt(32767.4), 32767);
    EXPECT_EQ(Vb::CInt(-32768.5), -32768);
    EXPECT_EQ(errorNumber([] { Vb::CInt(32767.5); }), 6);
    EXPECT_EQ(errorNumber([] { Vb::CInt(-32768.6); }), 6);
    // NaN has no integer value and is reported as an overflow like the others.
    EXPECT_EQ(errorNumber([] { Vb::CInt(std::nan("")); }), 6);
    EXPECT_EQ(Vb::CLng(2147483646.5), 2147483646);
    EXPECT_EQ(Vb::CLng(-2147483648.5), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(errorNumber([] { Vb::CLng(2147483647.5); }), 6);
    EXPECT_EQ(errorNumber([] { Vb::CLng(1e12); }), 6);
}

TEST(VbConvert, VariantConversions)
{
    // The text is read as 12.5 first and then rounded half to even, hence 12 and not 13.
    EXPECT_EQ(Vb::CInt(QVariant(QStringLiteral("12.5"))), 12);
    EXPECT_EQ(Vb::CInt(QVariant(true)), -1);
    // Empty converts to 0, but an empty string raises error 13 below, so the two must be kept
    // apart.
    EXPECT_EQ(Vb::CLng(QVariant()), 0);
    EXPECT_DOUBLE_EQ(Vb::CDbl(QVariant(QStringLiteral("$1,234.50"))), 1234.5);
    // Parentheses and a trailing minus both mark a negative amount.
    EXPECT_DOUBLE_EQ(Vb::CDbl(QVariant(QStringLiteral("(5)"))), -5);
    EXPECT_DOUBLE_EQ(Vb::CDbl(QVariant(QStringLiteral(" 5- "))), -5);
    EXPECT_DOUBLE_EQ(Vb::CDbl(QVariant(QStringLiteral("1.5E3"))), 1500);
    EXPECT_DOUBLE_EQ(Vb::CDbl(QVariant(QStringLiteral("&HFF"))), 255);
    EXPECT_DOUBLE_EQ(Vb::CDbl(QVariant(QDateTime(QDate(2000, 1, 1), QTime(12, 0)))), 36526.5);
    EXPECT_FLOAT_EQ(Vb::CSng(QVariant(QStringLiteral("0.1"))), 0.1f);
    EXPECT_TRUE(Vb::CBool(QVariant(QStringLiteral("True"))));
    EXPECT_FALSE(Vb::CBool(QVariant(QStringLiteral("0"))));
    EXPECT_EQ(errorNumber([] { Vb::CDbl(QVariant(QStringLiteral("abc"))); }), 13);
    EXPECT_EQ(errorNumber([] { Vb::CDbl(QVariant(QString())); }), 13);
    EXPECT_EQ(errorNumber([] { Vb::CDbl(QVariant::fromValue(nullptr)); }), 94);
    // The text is a proper number, so the failure is the 16-bit range (6) and not a type mismatch
    // (13).
    EXPECT_EQ(errorNumber([] { Vb::CInt(QVariant(QStringLiteral("40000"))); }), 6);
    EXPECT_EQ(errorNumber([] { Vb::CSng(QVariant(1e300)); }), 6);
}

TEST(VbConvert, RegionalNumbersUnderAGermanLocale)
{
    // Held in a named variable so that it lives to the end of the test; a temporary would be
    // destroyed at the end of this statement. The dot now groups and the comma is the decimal
    // sign.
    Vb::ScopedLocale german(Vb::Locale::FromQLocale(QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_DOUBLE_EQ(Vb::CDbl(QVariant(QStringLiteral("1.234,5"))), 1234.5);
    EXPECT_DOUBLE_EQ(Vb::CDbl(QVariant(QStringLiteral("0,5"))), 0.5);
    // Val ignores the locale.
    EXPECT_DOUBLE_EQ(Vb::Val(QStringLiteral("0,5")), 0);
    EXPECT_DOUBLE_EQ(Vb::Val(QStringLiteral("0.5")), 0.5);
}

struct NumericRow {
    QVariant value;
    bool numeric;
};

void CheckVbIsNumeric(const NumericRow& param)
{
    EXPECT_EQ(Vb::IsNumeric(param.value), param.numeric) << param.value.toString().toStdString();
}

TEST(VbIsNumeric, Table)
{
    // IsNumeric needs the whole text to be a number, unlike Val, which takes a leading part: "12a"
    // and "1e" fail here though "1e" gives 1 in Val. Empty counts as numeric, an empty string and
    // a date do not.
    const NumericRow rows[]
        = {NumericRow{QVariant(QStringLiteral("12")), true}, NumericRow{QVariant(QStringLiteral(" 1e3 ")), true},
            NumericRow{QVariant(QStringLiteral("&HFF")), true}, NumericRow{QVariant(QStringLiteral("1,234")), true},
            NumericRow{QVariant(QStringLiteral("-.5")), true}, NumericRow{QVariant(QStringLiteral("$5")), true},
            NumericRow{QVariant(QStringLiteral("abc")), false}, NumericRow{QVariant(QString()), false},
            NumericRow{QVariant(QStringLiteral("1.2.3")), false}, NumericRow{QVariant(QStringLiteral("12a")), false},
            NumericRow{QVariant(QStringLiteral("1e")), false}, NumericRow{QVariant(QStringLiteral("&HG")), false},
            NumericRow{QVariant(), true}, NumericRow{QVariant(3.5), true}, NumericRow{QVariant(true), true},
            NumericRow{QVariant(QDate(2024, 1, 1)), false}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbIsNumeric(rows[i]);
    }
}

} // namespace

TEST(VbConvertLocale, BlankGroupSeparatorAcceptsAnyBlank)
{
    Vb::ScopedLocale french(Vb::Locale::FromQLocale(QLocale(QLocale::French, QLocale::France)));
    // The same number is written with a plain space, a no-break space and a narrow no-break space;
    // users type the first, while formatted text may hold either of the others.
    EXPECT_DOUBLE_EQ(Vb::CDbl(QVariant(QStringLiteral("1 234,5"))), 1234.5);
    EXPECT_DOUBLE_EQ(Vb::CDbl(QVariant(QString::fromUtf16(u"1\u00a0234,5"))), 1234.5);
    EXPECT_DOUBLE_EQ(Vb::CDbl(QVariant(QString::fromUtf16(u"1\u202f234,5"))), 1234.5);
    // In French the dot is neither decimal sign nor group separator, so the text is no number at
    // all.
    EXPECT_FALSE(Vb::IsNumeric(QVariant(QStringLiteral("1.5"))));
}

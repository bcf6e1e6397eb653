// Format: digit masks, literals, text placeholders, sections, named formats
// and date masks, under the en_US locale and a fixed clock. Rows marked
// "OLE" are results of the OLE Automation formatter that VB's Format uses.
#include "platform/Clock.h"
#include "platform/Vb.h"
#include "platform/VbError.h"

#include <gtest/gtest.h>

namespace {

// The value is a variant because its type takes part in the choice of rules: the same mask can
// treat a number, a text, a date or Null differently.
struct Row {
    QVariant value;
    const char* format;
    const char* expected;
};

// GoogleTest builds a new fixture for each TEST_F, so both settings are made before the body runs
// and their objects are destroyed after it. The locale tests at the end use plain TEST because
// they choose their own.
class VbFormat : public ::testing::Test {
protected:
    Vb::ScopedLocale m_locale{Vb::Locale::EnUS()};
    // Keeps results independent of the day on which the tests run.
    Clock::ScopedFix m_clock{QDateTime(QDate(2026, 6, 15), QTime(9, 30))};
};

void CheckVbFormat(const Row& param)
{
    const Row& r = param;
    // Value and mask are both printed on failure, since many rows share one or the other.
    EXPECT_EQ(Vb::Format(r.value, QString::fromUtf8(r.format)), QString::fromUtf8(r.expected))
        << r.value.toString().toStdString() << " | " << r.format;
}

// These short makers fix the type held by the variant, so a row shows whether a Double, an Integer
// or a text is being formatted.
QVariant D(double v) { return QVariant(v); }
QVariant I(int v) { return QVariant(v); }
QVariant S(const char* v) { return QVariant(QString::fromUtf8(v)); }
QVariant T(int y, int m, int d, int h = 0, int n = 0, int s = 0)
{
    return QVariant(QDateTime(QDate(y, m, d), QTime(h, n, s)));
}
// Null is a variant holding nullptr, which is different from the invalid QVariant() used for
// Empty.
QVariant Null() { return QVariant::fromValue(nullptr); }

// Ties round away from zero here, unlike in CInt: 2.5 gives "3" and -2.5 gives "-3". The rounding
// works on the decimal digits, not the binary value, so 1.005 gives "1.01" although RoundHalfEven
// in VbConvertTest.cpp gives 1.0.
TEST_F(VbFormat, DigitMasks)
{
    // A 0 pads and a # does not, and surplus whole digits are kept: 123456 under "00" stays whole.
    // The point stays even with nothing after it, as in "5.". A comma at the end divides by a
    // thousand. Digits 1 to 9 in a mask are literals: 1.7 under "#.33" rounds to 2 and then prints
    // ".33". That also explains "1.0000e+61", which is exponent 6 followed by a literal 1. The
    // number of whole places in the mask sets the exponent: with "#000" the mantissa is 4500.001
    // and the exponent 42.
    const Row rows[] = {Row{D(1234.5), "0.00", "1234.50"}, Row{D(1234.5), "#,##0.00", "1,234.50"},
        Row{D(1234567.891), "#,##0", "1,234,568"}, Row{D(0.5), "#.##", ".5"}, Row{D(0.5), "0.##", "0.5"},
        Row{D(5), "#.##", "5."}, Row{D(0.5), "0.00%", "50.00%"}, Row{D(7), "00000", "00007"},
        Row{D(123456), "00", "123456"}, Row{D(2.5), "0", "3"}, Row{D(-2.5), "0", "-3"}, Row{D(1.005), "0.00", "1.01"},
        Row{D(-5), "0.00", "-5.00"}, Row{D(-5), "$0.00", "-$5.00"}, Row{D(-0.001), "0.00", "-0.00"},
        Row{D(1234567), "#,##0,", "1,235"}, Row{D(1234567890), "#,##0,,", "1,235"},
        Row{D(1234.5678), "0.00E+00", "1.23E+03"}, Row{D(0.00012), "0.0E-00", "1.2E-04"},
        Row{D(12345), "0.0E-00", "1.2E04"}, Row{D(123456789), "000-00-0000", "123-45-6789"},
        Row{D(12), "###-##", "-12"}, Row{QVariant(1.1f), "0.000000", "1.100000"},
        Row{QVariant(qint64(1234567890123)), "#,##0", "1,234,567,890,123"}, Row{QVariant(true), "0", "-1"},
        Row{QVariant(false), "0.0", "0.0"},
        // OLE
        Row{I(1), "#", "1"}, Row{I(0), "#", ""}, Row{I(0), "#.#", "."}, Row{I(1), "#.#", "1."}, Row{I(1), "00", "01"},
        Row{I(1), "#00000000", "00000001"}, Row{I(1), "000###", "000001"}, Row{I(1), "#00##00#0", "00000001"},
        Row{I(1), "1#####0000", "10001"}, Row{I(100000), "#,###,###,###", "100,000"},
        Row{I(1), "0,000,000,000", "0,000,000,001"}, Row{I(123456789), "#,#.#", "123,456,789."},
        Row{I(123456789), "###, ###, ###", "123, 456, 789"}, Row{D(1.23456789), "0#.0#0#0#0#0", "01.234567890"},
        Row{D(1.2), "0#.0#0#0#0#0", "01.200000000"}, Row{D(9.87654321), "#0.#0#0#0#0#", "9.87654321"},
        Row{D(9.8), "#0.#0#0#0#0#", "9.80000000"}, Row{D(0.00000008), "#0.#0#0#0#0#0", "0.0000000800"},
        Row{D(0.00010705), "#0.##########", "0.00010705"}, Row{I(17), "#000", "017"}, Row{I(17), "#0000.00", "0017.00"},
        Row{D(0.17), "#.00", ".17"}, Row{I(17), "#3", "173"}, Row{I(17), "#3.33", "173.33"},
        Row{D(0.17), "#.33", ".33"}, Row{D(1.7), "#.33", "2.33"}, Row{D(1.7), "0.0000E-000", "1.7000E000"},
        Row{D(1.7), "0.0000e-1", "1.7000e01"}, Row{D(86.936849), "#0.000000000000e-000", "86.936849000000e000"},
        Row{D(1.73245), "0.0000E+000", "1.7325E+000"}, Row{D(9.9999999), "#0.000000", "10.000000"},
        Row{D(1.7), "0.0000e+0#", "1.7000e+0"}, Row{D(100.0001), "0.0000E+0", "1.0000E+2"},
        Row{D(1000001), "0.0000e+1", "1.0000e+61"}, Row{D(450.0001e+43), "#000.0000e+0", "4500.0010e+42"},
        Row{D(0.0001e-11), "##00.0000e-0", "1000.0000e-18"}, Row{D(0.0317e-11), "0000.0000e-0", "3170.0000e-16"},
        Row{D(47.11), ".0000E+0", ".4711E+2"}, Row{D(3.0401e-13), "#####.####e-0%", "30401.e-15%"},
        Row{D(-1.57), "#.##", "-1.57"}, Row{D(-0.1), ".#", "-.1"}, Row{D(0.099), "#.#", ".1"},
        Row{D(0.0049), "#.##", "."}, Row{D(0.0995), "#.##", ".1"}, Row{D(8.0995), "#.##", "8.1"},
        Row{D(1.00), "#,##0.00", "1.00"},
        // length inputs of the page setup ("##0.0##") and the pointer position ("#0.000\,")
        Row{D(3), "##0.0##", "3.0"}, Row{D(0.1), "##0.0##", "0.1"}, Row{D(2.625), "##0.0##", "2.625"},
        Row{D(1.23456), "##0.0##", "1.235"}, Row{D(66.675), "##0.0##", "66.675"}, Row{D(1.5), "#0.000\\,", "1.500,"},
        Row{D(0.25), "#0.000", "0.250"},
        // masks of text and barcode objects get their value as text
        Row{S("123"), "###", "123"}, Row{S("1234"), "000000", "001234"}, Row{S("12"), "##", "12"}};
    // The index counts from 0 across the whole table, so rows added at the end keep the earlier
    // numbers steady.
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbFormat(rows[i]);
    }
}

// Sections are split by semicolons, in the order positive, negative, zero, Null.
TEST_F(VbFormat, LiteralsAndSections)
{
    // The section is chosen from the value before rounding: 0.001 uses the first and prints
    // "0.00", not "nil". A filled negative section prints no minus of its own, so "(0.00)" gives
    // "(5.00)". An empty one falls back to the first section with the minus added, and an empty
    // zero section falls back to the first too. Without a Null section, Null gives an empty text.
    // A QString variant made without a value counts as Null, and invalid dates print nothing.
    const Row rows[] = {Row{D(12), "\\#0", "#12"}, Row{D(12), "0\" units\"", "12 units"}, Row{D(12), "0 kg", "12 kg"},
        Row{I(1), "00\\c\\o\\p\\y", "01copy"}, Row{I(1), "##abcdefghijklmnopqrstuvwxyz", "1abcdefghijklmnopqrstuvwxyz"},
        Row{D(5.5), "(0.0)", "(5.5)"}, Row{D(3), "\"<\"0\">\"", "<3>"}, Row{D(-5), "0.00;(0.00)", "(5.00)"},
        Row{D(5), "0.00;(0.00)", "5.00"}, Row{D(0), "0.00;(0.00);\\z\\e\\r\\o", "zero"},
        Row{D(0), "0.00;(0.00);", "0.00"}, Row{D(-5), "0.00;;\\z", "-5.00"},
        Row{D(0.001), "0.00;-0.00;\"nil\"", "0.00"}, Row{I(1), "\"pos\";\"neg\"", "pos"},
        Row{I(0), "\"pos\";\"neg\"", "pos"}, Row{I(-1), "\"pos\";\"neg\"", "neg"},
        Row{I(0), "\"pos\";\"neg\";\"zero\"", "zero"}, Row{I(-1), "\"pos\";\"neg\";\"zero\"", "neg"},
        Row{I(1), "#;-#", "1"}, Row{I(-1), "#;-#", "-1"}, Row{Null(), "0;0;0;\\N\\u\\l\\l", "Null"}, Row{QVariant(QMetaType::fromType<QString>()), "0;0;0;\\N\\u\\l\\l", "Null"},
        Row{QVariant(QDate()), "Short Date", ""}, Row{QVariant(QDateTime()), "", ""}, Row{QVariant(QTime()), "Long Time", ""},
        Row{Null(), "0.00", ""}, Row{QVariant(), "", ""}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbFormat(rows[i]);
    }
}

// In these masks @ stands for a character or a blank, and & for a character or nothing.
TEST_F(VbFormat, TextMasks)
{
    // Placeholders are filled from the right unless the mask has an exclamation mark. So "12345"
    // under "(&&&) &&&-&&&&" leaves the first five places empty and gives "() 1-2345". Text longer
    // than the mask is not cut: the rest follows the end of the mask, as in "txesting". In "<&>&"
    // the later > does not switch to capitals. The second section serves both the empty text and
    // Null. A number keeps its leading zero here, " 0.5", which CStr would drop.
    const Row rows[] = {Row{S("abc"), "@@@@@", "  abc"}, Row{S("abc"), "!@@@@@", "abc  "},
        Row{S("abc"), "&&&&&", "abc"}, Row{S("abc"), ">", "ABC"}, Row{S("ABC"), "<", "abc"},
        Row{S("abc"), ">@@@@", " ABC"}, Row{S("1234567890"), "(@@@) @@@-@@@@", "(123) 456-7890"},
        Row{S("12345"), "(&&&) &&&-&&&&", "() 1-2345"}, Row{S(""), "@;\\E\\m\\p\\t\\y", "Empty"},
        Row{Null(), "@;\\E\\m\\p\\t\\y", "Empty"}, Row{S("x"), "@;\\E\\m\\p\\t\\y", "x"}, Row{S("12"), "@@@@", "  12"},
        Row{D(1.5), "@", "1.5"}, Row{D(0.5), "@@@@", " 0.5"},
        // OLE
        Row{S("testing"), "", "testing"}, Row{S("testing"), "@", "testing"}, Row{S("testing"), "&", "testing"},
        Row{S("testing"), "\\x@\\x@", "xtxesting"}, Row{S("testing"), "\\x&\\x&", "xtxesting"},
        Row{S("testing"), "@\\x", "txesting"}, Row{S("testing"), "@@@@@@@@", " testing"},
        Row{S("testing"), "@\\x@@@@@@@", " xtesting"}, Row{S("testing"), "&&&&&&&&", "testing"},
        Row{S("testing"), "!&&&&&&&", "testing"}, Row{S("testing"), "&&&&&&&!", "testing"},
        Row{S("testing"), ">&&", "TESTING"}, Row{S("testing"), "<&&", "testing"}, Row{S("testing"), "<&>&", "testing"},
        Row{I(1), "<&>&", "1"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbFormat(rows[i]);
    }
}

// Text goes through a number mask only if the whole of it reads as a number; otherwise it comes
// back unchanged, as "12abc" does.
TEST_F(VbFormat, TextThatReadsAsANumber)
{
    // Digits are taken from the text itself, so 18 of them survive, while a Double is cut to 15
    // and padded with zeros. Under a date mask the text 39697.11 is a serial: .11 of a day is 2.64
    // hours, hence "02:38". Text that is a date by itself is parsed first.
    const Row rows[] = {Row{S("12.5"), "0.00", "12.50"}, Row{S("1,234.5"), "#,##0.0", "1,234.5"},
        Row{S("  7 "), "000", "007"},
        // a number text keeps every digit; a Double keeps 15
        Row{S("012345678901234567"), "000000000000000000", "012345678901234567"},
        Row{S("12345678901234567890"), "#,##0", "12,345,678,901,234,567,890"},
        Row{D(12345678901234567890.0), "0", "12345678901234600000"}, Row{S("1.005"), "0.00", "1.01"},
        Row{S("-0.0001"), "0.00", "-0.00"}, Row{S("&HFF"), "0000", "0255"}, Row{S("1.5e3"), "#,##0", "1,500"}, Row{S("-3"), "0;(0)", "(3)"}, Row{S("abc"), "0.00", "abc"},
        Row{S("12abc"), "000", "12abc"}, Row{S(""), "000", ""}, Row{S("0.125"), "Percent", "12.50%"},
        Row{S("1"), "Yes/No", "Yes"}, Row{S("0"), "On/Off", "Off"}, Row{S("maybe"), "Yes/No", "maybe"},
        // OLE: a number text under a date mask is a date serial
        Row{S("39697.11"), "hh:mm", "02:38"}, Row{S("39697.11"), "mm-dd-yy", "09-06-08"},
        Row{S("2024-01-05"), "d mmm yyyy", "5 Jan 2024"}, Row{S("1/5/2024"), "Long Date", "Friday, January 5, 2024"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbFormat(rows[i]);
    }
}

// Names are matched without regard to case.
TEST_F(VbFormat, NamedNumberFormats)
{
    // "General Number" and the empty format write a Double with 15 digits like CStr but keep the
    // zero before the point. Currency puts negatives in parentheses under this locale. The Yes/No
    // family looks only at zero or not zero, so 5 is "Yes". True prints as a word with the empty
    // format, whereas the mask "0" above gives "-1".
    const Row rows[] = {Row{D(1234.5), "General Number", "1234.5"}, Row{D(0.5), "general number", "0.5"},
        Row{D(1e20), "General Number", "1E+20"}, Row{D(1234.5), "Currency", "$1,234.50"},
        Row{D(-1234.5), "Currency", "($1,234.50)"}, Row{D(0), "Currency", "$0.00"},
        Row{D(1234.567), "Fixed", "1234.57"}, Row{D(0.5), "Fixed", "0.50"}, Row{D(1234.567), "Standard", "1,234.57"},
        Row{D(0.125), "Percent", "12.50%"}, Row{D(1234.5), "Scientific", "1.23E+03"},
        Row{I(0), "Scientific", "0.00E+00"}, Row{I(1), "Percent", "100.00%"}, Row{I(0), "Percent", "0.00%"},
        Row{I(1), "Standard", "1.00"}, Row{I(5), "Yes/No", "Yes"}, Row{I(0), "Yes/No", "No"},
        Row{QVariant(true), "True/False", "True"}, Row{QVariant(false), "True/False", "False"},
        Row{I(-1), "On/Off", "On"}, Row{I(0), "On/Off", "Off"}, Row{D(0.5), "", "0.5"}, Row{D(-0.25), "", "-0.25"},
        Row{QVariant(true), "", "True"}, Row{D(1234567890123456789.0), "", "1.23456789012346E+18"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbFormat(rows[i]);
    }
}

// "General Date" leaves out the part that carries nothing: the time at midnight and the date for a
// bare time. "Long Time" does print midnight, as 12:00:00 AM.
TEST_F(VbFormat, NamedDateFormats)
{
    // Numbers are accepted as serials, text that is no date comes back unchanged, and Empty gives
    // an empty text.
    const Row rows[] = {Row{T(2024, 1, 5, 14, 7, 9), "General Date", "1/5/2024 2:07:09 PM"},
        Row{T(2024, 1, 5), "General Date", "1/5/2024"}, Row{QVariant(QTime(9, 5)), "General Date", "9:05:00 AM"},
        Row{T(2024, 1, 5, 14, 7, 9), "Long Date", "Friday, January 5, 2024"},
        Row{T(2024, 1, 5, 14, 7, 9), "Medium Date", "05-Jan-24"},
        Row{T(2024, 1, 5, 14, 7, 9), "Short Date", "1/5/2024"}, Row{T(2024, 1, 5, 14, 7, 9), "Long Time", "2:07:09 PM"},
        Row{T(2024, 1, 5, 14, 7, 9), "Medium Time", "02:07 PM"}, Row{T(2024, 1, 5, 14, 7, 9), "Short Time", "14:07"},
        Row{T(2024, 12, 25, 0, 0, 0), "long time", "12:00:00 AM"},
        Row{QVariant(QDate(2024, 2, 29)), "Short Date", "2/29/2024"},
        Row{D(36526.5), "General Date", "1/1/2000 12:00:00 PM"}, Row{S("not a date"), "Short Date", "not a date"},
        Row{QVariant(), "Short Date", ""}, Row{T(2024, 1, 5, 14, 7, 9), "", "1/5/2024 2:07:09 PM"},
        // OLE (2.525 is 1 January 1900, 12:36)
        Row{D(2.525), "short time", "12:36"}, Row{D(2.525), "medium time", "12:36 PM"},
        Row{D(2.525), "long time", "12:36:00 PM"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbFormat(rows[i]);
    }
}

// "mm" means minutes only right after an hour code, and the month anywhere else; "nn" is minutes
// in any place.
TEST_F(VbFormat, DateMasks)
{
    // The hour is used up by the first "mm": "dd:hh :mm:mm" gives "01:12 :36:01", minutes and then
    // the month. Another date code in between cancels it, so "hh:dd :mm:mm" prints the month
    // twice, and seconds do not bring minutes back. Hours run to 24 unless the mask has an AM/PM
    // code, and that code's spelling sets the case of the output. Fractions of a second are
    // rounded: 9.6 seconds print as 10.
    const Row rows[] = {Row{T(2024, 1, 5, 14, 7, 9), "dd/mm/yyyy", "05/01/2024"},
        Row{T(2024, 1, 5, 14, 7, 9), "d-mmm-yy", "5-Jan-24"},
        Row{T(2024, 1, 5, 14, 7, 9), "dddd, mmmm d", "Friday, January 5"}, Row{T(2024, 1, 5, 14, 7, 9), "ddd", "Fri"},
        Row{T(2024, 1, 5, 14, 7, 9), "hh:nn:ss", "14:07:09"}, Row{T(2024, 1, 5, 14, 7, 9), "h:mm AM/PM", "2:07 PM"},
        Row{T(2024, 1, 5, 9, 7, 9), "h:mm am/pm", "9:07 am"}, Row{T(2024, 1, 5, 14, 7, 9), "h A/P", "2 P"},
        Row{T(2024, 1, 5, 0, 7, 9), "hh AMPM", "12 AM"}, Row{T(2024, 1, 5, 14, 7, 9), "hh:mm", "14:07"},
        Row{T(2024, 1, 5, 14, 7, 9), "mm", "01"}, Row{T(2024, 1, 5, 14, 7, 9), "m/d/yy h:m:s", "1/5/24 14:7:9"},
        Row{T(2024, 1, 5, 14, 7, 9), "q", "1"}, Row{T(2024, 1, 5, 14, 7, 9), "y", "5"},
        Row{T(2024, 1, 5, 14, 7, 9), "w", "6"}, Row{T(2024, 1, 5, 14, 7, 9), "ww", "1"},
        Row{T(2024, 1, 5, 14, 7, 9), "c", "1/5/2024 2:07:09 PM"}, Row{T(2024, 1, 5, 14, 7, 9), "ddddd", "1/5/2024"},
        Row{T(2024, 1, 5, 14, 7, 9), "dddddd", "Friday, January 5, 2024"},
        Row{T(2024, 1, 5, 14, 7, 9), "ttttt", "2:07:09 PM"}, Row{T(2024, 1, 5, 14, 7, 9), "\\D\\a\\y d", "Day 5"},
        Row{T(2024, 1, 5, 14, 7, 9), "\"Year \"yyyy", "Year 2024"},
        Row{T(2024, 1, 5, 14, 7, 9), "YYYY-MM-DD", "2024-01-05"},
        Row{QVariant(QDateTime(QDate(2024, 1, 5), QTime(14, 7, 9, 600))), "hh:nn:ss", "14:07:10"},
        Row{D(45296.5), "yyyy-mm-dd hh:nn", "2024-01-05 12:00"},
        // OLE (2.525 is 1 January 1900 12:36, a Monday)
        Row{D(2.525), "am/pm", "pm"}, Row{D(2.525), "AM/PM", "PM"}, Row{D(2.525), "A/P", "P"},
        Row{D(2.525), "a/p", "p"}, Row{D(2.525), "q", "1"}, Row{D(2.525), "d", "1"}, Row{D(2.525), "dd", "01"},
        Row{D(2.525), "ddd", "Mon"}, Row{D(2.525), "dddd", "Monday"}, Row{D(2.525), "mmm", "Jan"},
        Row{D(2.525), "mmmm", "January"}, Row{D(2.525), "y", "1"}, Row{D(2.525), "yy", "00"},
        Row{D(2.525), "yyy", "001"}, Row{D(2.525), "yyyy", "1900"},
        Row{D(2.525), "dd mm yyyy hh:mm:ss", "01 01 1900 12:36:00"}, Row{D(2.525), "dd mm yyyy mm", "01 01 1900 01"},
        Row{D(2.525), "dd mm yyyy :mm", "01 01 1900 :01"}, Row{D(2.525), "dd mm yyyy hh:mm", "01 01 1900 12:36"},
        Row{D(2.525), "mm mm", "01 01"}, Row{D(2.525), "mm :mm:ss", "01 :01:00"},
        Row{D(2.525), "mm :ss:mm", "01 :00:01"}, Row{D(2.525), "hh:mm :ss:mm", "12:36 :00:01"},
        Row{D(2.525), "hh:dd :mm:mm", "12:01 :01:01"}, Row{D(2.525), "dd:hh :mm:mm", "01:12 :36:01"},
        Row{D(2.525), "hh :mm:mm", "12 :36:01"}, Row{D(2.525), "dd :mm:mm", "01 :01:01"},
        Row{D(2.525), "dd :mm:nn", "01 :01:36"}, Row{D(2.725), "hh:nn:ss A/P", "05:24:00 P"},
        Row{D(40531.0), "dddd", "Sunday"}, Row{D(40531.0), "ddd", "Sun"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbFormat(rows[i]);
    }
}

TEST(VbFormatLocale, GermanSeparatorsAndNames)
{
    Vb::ScopedLocale german(Vb::Locale::FromQLocale(QLocale(QLocale::German, QLocale::Germany)));
    // In the mask, comma and dot are fixed symbols for grouping and decimal sign; the locale
    // decides what is printed for them.
    EXPECT_EQ(Vb::Format(1234.5, QStringLiteral("#,##0.00")), QStringLiteral("1.234,50"));
    // The text is read with the decimal comma and written with it again; without a comma in the
    // mask no grouping appears.
    EXPECT_EQ(Vb::Format(QStringLiteral("1234,5"), QStringLiteral("0.0")), QStringLiteral("1234,5"));
    EXPECT_EQ(Vb::Format(QVariant(1.5f), QStringLiteral("@")), QStringLiteral("1,5"));
    const QDateTime dt(QDate(2024, 1, 5), QTime(14, 7, 9));
    EXPECT_EQ(Vb::Format(dt, QStringLiteral("dddd d. mmmm yyyy")), QStringLiteral("Freitag 5. Januar 2024"));
    // The slash stands for the locale's date separator, so the mask that gives slashes in the US
    // table gives dots here.
    EXPECT_EQ(Vb::Format(dt, QStringLiteral("dd/mm/yyyy hh:nn")), QStringLiteral("05.01.2024 14:07"));
    EXPECT_EQ(Vb::Format(dt, QStringLiteral("Short Time")), QStringLiteral("14:07"));
}

TEST(VbFormatLocale, NamedFormatsFollowTheLocale)
{
    const QDateTime dt(QDate(2024, 1, 5), QTime(14, 7, 9));
    // Expected texts are UTF-8, since the euro sign and the narrow no-break space are not ASCII;
    // they are decoded with fromUtf8 when compared.
    struct {
        QLocale qt;
        const char* shortDate;
        const char* longDate;
        const char* longTime;
        const char* currency;
    } rows[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "1/5/2024", "Friday, January 5, 2024", "2:07:09 PM",
            "($1,234.50)"},
        {QLocale(QLocale::German, QLocale::Germany), "05.01.2024", "Freitag, 5. Januar 2024", "14:07:09",
            "-1.234,50 \u20ac"},
        {QLocale(QLocale::French, QLocale::France), "05/01/2024", "vendredi 5 janvier 2024", "14:07:09",
            "(1\u202f234,50 \u20ac)"}, // Qt gives fr_FR the accounting pattern
    };
    for (const auto& r : rows) {
        // Declared inside the loop, so each locale object is destroyed before the next row creates
        // its own.
        Vb::ScopedLocale scoped(Vb::Locale::FromQLocale(r.qt));
        // Used as the failure message, since several rows share the same checks.
        const std::string name = r.qt.name().toStdString();
        EXPECT_EQ(Vb::Format(dt, QStringLiteral("Short Date")), QString::fromUtf8(r.shortDate)) << name;
        EXPECT_EQ(Vb::Format(dt, QStringLiteral("Long Date")), QString::fromUtf8(r.longDate)) << name;
        EXPECT_EQ(Vb::Format(dt, QStringLiteral("Long Time")), QString::fromUtf8(r.longTime)) << name;
        EXPECT_EQ(Vb::Format(-1234.5, QStringLiteral("Currency")), QString::fromUtf8(r.currency)) << name;
        QDateTime back;
        // The short date must be readable again under the same locale. For French, "05/01/2024"
        // has to come back as 5 January and not 1 May.
        EXPECT_TRUE(Vb::TryParseDate(Vb::Format(dt, QStringLiteral("Short Date")), &back)) << name;
        // Only the dates are compared, because the short form has lost the time.
        EXPECT_EQ(back.date(), dt.date()) << name;
    }
}

TEST(VbFormatLocale, WeekArgumentsAndBadArguments)
{
    const QDateTime friday(QDate(2024, 1, 5), QTime(0, 0));
    // The optional argument changes the first day of the week: Friday is 5 from Monday, where the
    // default in the table above gives 6.
    EXPECT_EQ(Vb::Format(QVariant(friday), QStringLiteral("w"), Vb::vbMonday), QStringLiteral("5"));
    // The week rule is passed on as well: with four days required, 1 January 2021 still counts to
    // week 53. The empty QTime becomes midnight in QDateTime.
    EXPECT_EQ(Vb::Format(QVariant(QDateTime(QDate(2021, 1, 1), QTime())), QStringLiteral("ww"), Vb::vbMonday,
                  Vb::vbFirstFourDays),
        QStringLiteral("53"));
    try {
        // 9 is no weekday number, so the argument is refused even though value and mask are fine.
        Vb::Format(QVariant(friday), QStringLiteral("w"), 9);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), 5);
    }
}

} // namespace

// DateSerial, DateAdd, DateDiff, DatePart, serials and date parsing.
#include "platform/Clock.h"
#include "platform/Vb.h"
#include "platform/VbError.h"

#include <gtest/gtest.h>

namespace {

// Returns 0 when f finishes without a VbError, so an expected number can never match by accident.
int dateErrorNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const VbError& e) {
        return e.Number();
    }
    return 0;
}

// Time parts default to zero, which lets rows that only concern dates leave them out and mean
// midnight.
QDateTime at(int y, int m, int d, int h = 0, int n = 0, int s = 0) { return QDateTime(QDate(y, m, d), QTime(h, n, s)); }

struct SerialRow {
    int year, month, day;
    QDate expected;
};

void CheckVbDateSerial(const SerialRow& param)
{
    const SerialRow r = param;
    const QDateTime got = Vb::DateSerial(r.year, r.month, r.day);
    EXPECT_EQ(got.date(), r.expected) << r.year << "," << r.month << "," << r.day;
    // The result must be a pure date, so the time is checked along with the day.
    EXPECT_EQ(got.time(), QTime(0, 0));
}

TEST(VbDateSerial, Table)
{
    // Months carry into years and days into months, both ways: month 14 of 2024 is February 2025,
    // day 0 of it is 31 January, and day -30 is therefore 1 January. Day 400 of 2024 uses up 366
    // days and ends on 3 February 2025. Years 0 to 29 mean 2000 to 2029 and 30 to 99 mean 1930 to
    // 1999, while 100 is taken as it stands.
    const SerialRow rows[] = {SerialRow{2024, 1, 5, QDate(2024, 1, 5)}, SerialRow{2024, 13, 1, QDate(2025, 1, 1)},
        SerialRow{2024, 0, 1, QDate(2023, 12, 1)}, SerialRow{2024, -1, 1, QDate(2023, 11, 1)},
        SerialRow{2024, -12, 15, QDate(2022, 12, 15)}, SerialRow{2024, 3, 0, QDate(2024, 2, 29)},
        SerialRow{2023, 3, 0, QDate(2023, 2, 28)}, SerialRow{2024, 1, 32, QDate(2024, 2, 1)},
        SerialRow{2024, 1, -1, QDate(2023, 12, 30)}, SerialRow{2024, 14, -30, QDate(2025, 1, 1)},
        // 31 January plus one month carries into March
        SerialRow{2024, 2, 31, QDate(2024, 3, 2)}, SerialRow{2023, 2, 31, QDate(2023, 3, 3)},
        // the last day of a month plus one day
        SerialRow{2024, 4, 31, QDate(2024, 5, 1)}, SerialRow{2024, 12, 32, QDate(2025, 1, 1)},
        SerialRow{2024, 1, 400, QDate(2025, 2, 3)}, SerialRow{99, 1, 1, QDate(1999, 1, 1)},
        SerialRow{29, 6, 1, QDate(2029, 6, 1)}, SerialRow{30, 6, 1, QDate(1930, 6, 1)},
        SerialRow{0, 1, 1, QDate(2000, 1, 1)}, SerialRow{100, 1, 1, QDate(100, 1, 1)},
        SerialRow{9999, 12, 31, QDate(9999, 12, 31)}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbDateSerial(rows[i]);
    }
}

TEST(VbDateSerial, OutOfRangeRaises5)
{
    EXPECT_EQ(dateErrorNumber([] { Vb::DateSerial(10000, 1, 1); }), 5);
    // The limits hold for the carried result, not for the arguments: 32 December 9999 would be in
    // year 10000, and day 0 of January 100 would be in year 99.
    EXPECT_EQ(dateErrorNumber([] { Vb::DateSerial(9999, 12, 32); }), 5);
    EXPECT_EQ(dateErrorNumber([] { Vb::DateSerial(100, 1, 0); }), 5);
    // A month this large must end in the error and not wrap round into some valid date.
    EXPECT_EQ(dateErrorNumber([] { Vb::DateSerial(2024, 2000000000, 1); }), 5);
    EXPECT_EQ(dateErrorNumber([] { Vb::DateSerial(-5, 1, 1); }), 5);
}

TEST(VbDate, TimeSerialCarries)
{
    EXPECT_EQ(Vb::TimeSerial(14, 7, 9).time(), QTime(14, 7, 9));
    EXPECT_EQ(Vb::TimeSerial(12, -15, 0).time(), QTime(11, 45));
    // 61 seconds carry one minute and 91 minutes carry one hour, giving 1:31:01.
    EXPECT_EQ(Vb::TimeSerial(0, 90, 61).time(), QTime(1, 31, 1));
    // A bare time sits on 30 December 1899, the day with serial 0.
    EXPECT_EQ(Vb::TimeSerial(14, 0, 0).date(), QDate(1899, 12, 30));
}

struct SerialNumberRow {
    QDateTime date;
    double serial;
};

// Runs each row in both directions, so the two functions must be exact inverses on these values.
void CheckVbSerialNumber(const SerialNumberRow& param)
{
    const SerialNumberRow r = param;
    EXPECT_DOUBLE_EQ(Vb::ToSerial(r.date), r.serial);
    EXPECT_EQ(Vb::FromSerial(r.serial), r.date);
}

TEST(VbSerialNumber, Table)
{
    // The whole part counts days from 30 December 1899 and the fraction is the time of day. For
    // negative serials the fraction still runs forward from midnight: -1.25 is one day back, then
    // 6:00, not 18:00 on the 28th. In 2.525 the fraction has no exact binary form, yet FromSerial
    // must land on 12:36:00 precisely.
    const SerialNumberRow rows[] = {SerialNumberRow{at(1899, 12, 30), 0}, SerialNumberRow{at(2000, 1, 1), 36526},
        SerialNumberRow{at(2000, 1, 1, 12), 36526.5}, SerialNumberRow{at(1900, 1, 1, 12, 36), 2.525},
        SerialNumberRow{at(1899, 12, 29, 6), -1.25}, SerialNumberRow{at(100, 1, 1), -657434}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbSerialNumber(rows[i]);
    }
}

struct AddRow {
    const char* interval;
    double number;
    QDateTime from;
    QDateTime expected;
};

void CheckVbDateAdd(const AddRow& param)
{
    const AddRow r = param;
    EXPECT_EQ(Vb::DateAdd(QString::fromLatin1(r.interval), r.number, r.from), r.expected) << r.interval << r.number;
}

TEST(VbDateAdd, Table)
{
    // Month steps keep the day but cut it to the length of the target month: 31 January plus one
    // month is 29 February, where DateSerial would carry into March. "q" moves three months, and
    // "y" and "w" move plain days just like "d". Interval names ignore case, and the number is
    // rounded half to even, so 2.5 adds 2 days and 3.5 adds 4.
    const AddRow rows[] = {AddRow{"m", 1, at(2024, 1, 31), at(2024, 2, 29)},
        AddRow{"m", 1, at(2023, 1, 31), at(2023, 2, 28)}, AddRow{"m", -13, at(2024, 3, 31, 8), at(2023, 2, 28, 8)},
        AddRow{"yyyy", 1, at(2024, 2, 29), at(2025, 2, 28)}, AddRow{"q", 1, at(2024, 11, 30), at(2025, 2, 28)},
        AddRow{"d", -1, at(2024, 3, 1), at(2024, 2, 29)}, AddRow{"y", 365, at(2023, 1, 1), at(2024, 1, 1)},
        AddRow{"w", 3, at(2024, 1, 5), at(2024, 1, 8)}, AddRow{"ww", 2, at(2024, 12, 25), at(2025, 1, 8)},
        AddRow{"h", 25, at(2024, 1, 1), at(2024, 1, 2, 1)}, AddRow{"n", 90, at(2024, 1, 1, 23), at(2024, 1, 2, 0, 30)},
        AddRow{"s", -1, at(2024, 1, 1), at(2023, 12, 31, 23, 59, 59)}, AddRow{"D", 2.5, at(2024, 1, 1), at(2024, 1, 3)},
        AddRow{"d", 3.5, at(2024, 1, 1), at(2024, 1, 5)}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbDateAdd(rows[i]);
    }
}

TEST(VbDateAdd, BadIntervalOrRangeRaises5)
{
    EXPECT_EQ(dateErrorNumber([] { Vb::DateAdd(QStringLiteral("x"), 1, at(2024, 1, 1)); }), 5);
    // A valid interval still fails when the result leaves the years 100 to 9999; this one would
    // reach 10024.
    EXPECT_EQ(dateErrorNumber([] { Vb::DateAdd(QStringLiteral("yyyy"), 8000, at(2024, 1, 1)); }), 5);
    EXPECT_EQ(dateErrorNumber([] { Vb::DateAdd(QStringLiteral("d"), -1, at(100, 1, 1)); }), 5);
}

// Both settings go to DatePart: the weekday that starts a week, with 1 for Sunday, and the rule
// for which week is the first, with 1 for the one holding 1 January.
struct PartRow {
    const char* interval;
    int firstDay;
    int firstWeek;
    QDateTime date;
    int expected;
};

void CheckVbDatePart(const PartRow& param)
{
    const PartRow r = param;
    EXPECT_EQ(Vb::DatePart(QString::fromLatin1(r.interval), r.date, r.firstDay, r.firstWeek), r.expected)
        << r.interval << " " << r.date.toString(Qt::ISODate).toStdString();
}

// Shared by the later tests; its date and time parts mostly differ, so a mixed-up interval tends
// to show.
const QDateTime kFriday = at(2024, 1, 5, 14, 7, 9);

TEST(VbDatePart, Table)
{
    // The weekday number depends on the first day: Friday is 6 from Sunday, 5 from Monday and 7
    // from Saturday. With the default rule 1 to 6 January 2024 is week 1, so Sunday the 7th opens
    // week 2. Under vbFirstFullWeek the 7th opens week 1, and the 6th belongs to week 53 of 2023.
    const PartRow rows[] = {PartRow{"yyyy", 1, 1, kFriday, 2024}, PartRow{"q", 1, 1, kFriday, 1},
        PartRow{"m", 1, 1, kFriday, 1}, PartRow{"y", 1, 1, kFriday, 5}, PartRow{"d", 1, 1, kFriday, 5},
        PartRow{"w", 1, 1, kFriday, 6}, PartRow{"w", Vb::vbMonday, 1, kFriday, 5},
        PartRow{"w", Vb::vbSaturday, 1, kFriday, 7}, PartRow{"ww", 1, 1, kFriday, 1}, PartRow{"h", 1, 1, kFriday, 14},
        PartRow{"n", 1, 1, kFriday, 7}, PartRow{"s", 1, 1, kFriday, 9}, PartRow{"q", 1, 1, at(2024, 10, 1), 4},
        PartRow{"ww", 1, 1, at(2024, 12, 31), 53}, PartRow{"ww", 1, 1, at(2024, 1, 7), 2},
        // ISO-like weeks: 1 January 2021 (a Friday) lies in week 53 of 2020
        PartRow{"ww", Vb::vbMonday, Vb::vbFirstFourDays, at(2021, 1, 1), 53},
        PartRow{"ww", Vb::vbMonday, Vb::vbFirstFourDays, at(2021, 1, 4), 1},
        PartRow{"ww", Vb::vbSunday, Vb::vbFirstFullWeek, at(2024, 1, 7), 1},
        PartRow{"ww", Vb::vbSunday, Vb::vbFirstFullWeek, at(2024, 1, 6), 53}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbDatePart(rows[i]);
    }
}

TEST(VbDate, WeekdayAndDiff)
{
    EXPECT_EQ(Vb::Weekday(QDate(2024, 1, 7)), 1); // Sunday
    EXPECT_EQ(Vb::Weekday(QDate(2024, 1, 6)), 7);
    EXPECT_EQ(Vb::Weekday(QDate(2024, 1, 7), Vb::vbMonday), 7);
    // The first day must be a weekday number, so 8 is refused.
    EXPECT_EQ(dateErrorNumber([] { Vb::Weekday(QDate(2024, 1, 7), 8); }), 5);

    EXPECT_EQ(Vb::DateDiff(QStringLiteral("d"), at(2024, 1, 1), at(2024, 3, 1)), 60);
    // DateDiff counts the boundaries crossed, not the time elapsed: one day from 31 January to 1
    // February is already one month, and one minute across eleven o'clock is one hour.
    EXPECT_EQ(Vb::DateDiff(QStringLiteral("m"), at(2024, 1, 31), at(2024, 2, 1)), 1);
    EXPECT_EQ(Vb::DateDiff(QStringLiteral("yyyy"), at(2023, 12, 31), at(2024, 1, 1)), 1);
    EXPECT_EQ(Vb::DateDiff(QStringLiteral("h"), at(2024, 1, 1, 10, 59), at(2024, 1, 1, 11, 0)), 1);
    EXPECT_EQ(Vb::DateDiff(QStringLiteral("n"), at(2024, 1, 1, 11, 0), at(2024, 1, 1, 10, 59)), -1);
    // "ww" counts calendar weeks, so Saturday to Sunday gives 1. "w" in the next check counts full
    // spans of seven days: 13 days hold one.
    EXPECT_EQ(Vb::DateDiff(QStringLiteral("ww"), at(2024, 1, 6), at(2024, 1, 7)), 1);
    EXPECT_EQ(Vb::DateDiff(QStringLiteral("w"), at(2024, 1, 1), at(2024, 1, 14)), 1);
    EXPECT_EQ(Vb::DateDiff(QStringLiteral("q"), at(2024, 3, 31), at(2024, 4, 1)), 1);
}

// The expected value is read only for rows marked ok; the failing rows leave it empty.
struct ParseRow {
    const char* text;
    bool ok;
    QDateTime expected;
};

void CheckVbParseDate(const ParseRow& param)
{
    // Fixes today's date, because a text without a year takes the current one: "3/4" must give
    // 2026 whenever the test runs.
    Clock::ScopedFix fix(at(2026, 6, 15, 9));
    const ParseRow r = param;
    QDateTime got;
    const bool ok = Vb::TryParseDate(QString::fromUtf8(r.text), &got);
    EXPECT_EQ(ok, r.ok) << r.text;
    // IsDate has to agree with TryParseDate on each text, failures included.
    EXPECT_EQ(Vb::IsDate(QVariant(QString::fromUtf8(r.text))), r.ok) << r.text;
    // With a wrong ok flag already reported above, comparing the dates would only add noise.
    if (ok && r.ok) {
        EXPECT_EQ(got, r.expected) << r.text;
    }
}

TEST(VbParseDate, Table)
{
    // The month comes first, but "13/1/2024" is read day first because 13 cannot be a month. An
    // impossible day such as 30 February is refused and not carried over as in DateSerial. A time
    // alone falls on 30 December 1899. A bare number, a 13 with PM and trailing text all fail.
    const ParseRow rows[] = {ParseRow{"1/5/2024", true, at(2024, 1, 5)}, ParseRow{"01-05-2024", true, at(2024, 1, 5)},
        ParseRow{"2024-01-05", true, at(2024, 1, 5)}, ParseRow{"2024-01-05 14:07:09", true, kFriday},
        ParseRow{"2024-01-05T14:07:09", true, kFriday}, ParseRow{"January 5, 2024", true, at(2024, 1, 5)},
        ParseRow{"5-Jan-24", true, at(2024, 1, 5)}, ParseRow{"Friday, January 5, 2024", true, at(2024, 1, 5)},
        ParseRow{"1/5/24 2:07:09 PM", true, kFriday}, ParseRow{"1/5/2024 12:00 AM", true, at(2024, 1, 5)},
        ParseRow{"14:30", true, at(1899, 12, 30, 14, 30)}, ParseRow{"2 PM", true, at(1899, 12, 30, 14)},
        ParseRow{"3/4", true, at(2026, 3, 4)}, ParseRow{"13/1/2024", true, at(2024, 1, 13)},
        ParseRow{"2/30/2024", false, {}}, ParseRow{"abc", false, {}}, ParseRow{"", false, {}},
        ParseRow{"12", false, {}}, ParseRow{"25:00", false, {}}, ParseRow{"13:00 PM", false, {}},
        ParseRow{"1/5/2024 x", false, {}}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckVbParseDate(rows[i]);
    }
}

TEST(VbDate, IsDateAndCDateOfOtherTypes)
{
    EXPECT_TRUE(Vb::IsDate(QVariant(kFriday)));
    // IsDate refuses a number although CDate accepts one as a serial, so IsDate returning false
    // does not mean that CDate will raise.
    EXPECT_FALSE(Vb::IsDate(QVariant(5)));
    EXPECT_EQ(Vb::CDate(QVariant(36526.5)), at(2000, 1, 1, 12));
    // The text is no date by itself but reads as a number, and so is taken as a serial.
    EXPECT_EQ(Vb::CDate(QVariant(QStringLiteral("36526"))), at(2000, 1, 1));
    EXPECT_EQ(dateErrorNumber([] { Vb::CDate(QVariant(QStringLiteral("soon"))); }), 13);
}

} // namespace

// Dates: serials, DateSerial, DateAdd, DateDiff, DatePart, Weekday, IsDate.
#include "platform/Clock.h"
#include "platform/Vb_p.h"
#include "platform/VbError.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>

namespace {
constexpr qint64 kDayMs = 86400000;
// Serial 0. It also serves as the date of values that hold only a time, so that their serial is
// just the fraction of a day.
const QDate kEpoch(1899, 12, 30);

// Rounds toward negative infinity, where C++ division rounds toward zero. With a = -1 and b =
// kDayMs, q starts as 0 and drops to -1, so the remainder FromNaiveMsecs works out stays within
// one day.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
}  // namespace

namespace Vb {
namespace detail {

[[noreturn]] static void invalidArgument()
{
    throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
}

// Raises error 5 unless the date is valid and its year lies in 100 to 9999. Callers run it after
// their arithmetic, since QDate itself can hold years well outside that range.
void CheckDateRange(const QDate& date)
{
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        invalidArgument();
}

// Counts milliseconds from Julian day 0 using the clock reading alone, with no conversion to UTC.
// Sums and differences built on it therefore ignore daylight saving changes. An invalid time
// counts as midnight.
qint64 NaiveMsecs(const QDateTime& dt)
{
    const QTime t = dt.time().isValid() ? dt.time() : QTime(0, 0);
    return dt.date().toJulianDay() * kDayMs + t.msecsSinceStartOfDay();
}

// Inverse of NaiveMsecs. Only the time spec, offset or zone is taken from like, never its date or
// time; an invalid like gives local time.
QDateTime FromNaiveMsecs(qint64 msecs, const QDateTime& like)
{
    const qint64 jd = floorDiv(msecs, kDayMs);
    const QDate date = QDate::fromJulianDay(jd);
    // Because jd was floored, the remainder is between 0 and 86399999 even for negative msecs,
    // which fits an int and is a valid time of day.
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs - jd * kDayMs));
    if (!like.isValid())
        return QDateTime(date, time);
    switch (like.timeSpec()) {
    case Qt::UTC:
        return QDateTime(date, time, Qt::UTC);
    case Qt::OffsetFromUTC:
        return QDateTime(date, time, Qt::OffsetFromUTC, like.offsetFromUtc());
    case Qt::TimeZone:
        return QDateTime(date, time, like.timeZone());
    default:
        return QDateTime(date, time);
    }
}

// Counts weeks from the start of week one. With Monday first and vbFirstFourDays, 1 January 2023
// precedes week one (2 January), so it is counted from 3 January 2022: 363 days / 7 = 51, plus 1
// gives week 52.
int WeekOfYear(const QDate& date, int firstDayOfWeek, int firstWeekOfYear)
{
    auto weekOneStart = [&](int year) {
        const QDate jan1(year, 1, 1);
        const int wd = Weekday(jan1, firstDayOfWeek);
        // Steps back to the first day of the week that contains 1 January, which may fall in the
        // previous December. The default rule uses this start as it is.
        QDate start = jan1.addDays(-(wd - 1));
        // That week has 8 - wd days in the new year, so wd above 4 leaves fewer than four and week
        // one begins seven days later.
        if (firstWeekOfYear == vbFirstFourDays && wd > 4)
            start = start.addDays(7);
        else if (firstWeekOfYear == vbFirstFullWeek && wd != 1)
            start = start.addDays(7);
        return start;
    };
    QDate start = weekOneStart(date.year());
    // Days before week one belong to the last week of the preceding year, so the count restarts
    // from that year's week one.
    if (date < start)
        start = weekOneStart(date.year() - 1);
    return static_cast<int>(start.daysTo(date) / 7) + 1;
}

}  // namespace detail

using namespace detail;

namespace {
// Returns a value from vbSunday to vbSaturday or raises error 5. The "use system" setting means
// Sunday here; the locale is not consulted.
int checkedFirstDay(int firstDayOfWeek)
{
    if (firstDayOfWeek == vbUseSystemDayOfWeek)
        return vbSunday;
    if (firstDayOfWeek < vbSunday || firstDayOfWeek > vbSaturday)
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
    return firstDayOfWeek;
}

// Same contract for the week-one rule: "use system" becomes vbFirstJan1, and values outside the
// three rules raise error 5.
int checkedFirstWeek(int firstWeekOfYear)
{
    if (firstWeekOfYear == vbUseSystem)
        return vbFirstJan1;
    if (firstWeekOfYear < vbFirstJan1 || firstWeekOfYear > vbFirstFullWeek)
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
    return firstWeekOfYear;
}

QString lowerInterval(const QString& interval) { return interval.trimmed().toLower(); }

// Maps 0-29 to 2000-2029 and 30-99 to 1930-1999. Other values, negative ones included, pass
// through for the caller to check.
int twoDigitYear(int year)
{
    if (year >= 0 && year <= 29)
        return year + 2000;
    if (year >= 30 && year <= 99)
        return year + 1900;
    return year;
}
}  // namespace

// The fraction is always the time of day counted forward from midnight, even when the day number
// is negative, so it is subtracted there: 29 December 1899 06:00 is -1.25, not -0.75. An invalid
// date yields 0, the same as the epoch at midnight.
double ToSerial(const QDateTime& value)
{
    if (!value.date().isValid())
        return 0;
    const qint64 days = kEpoch.daysTo(value.date());
    const QTime t = value.time().isValid() ? value.time() : QTime(0, 0);
    const double frac = t.msecsSinceStartOfDay() / double(kDayMs);
    return days >= 0 ? double(days) + frac : double(days) - frac;
}

QDateTime FromSerial(double serial, Qt::TimeSpec spec)
{
    // The limits are 1 January 100 and, exclusive, 1 January 10000. Testing for NaN and infinity
    // first matters because casting them to an integer is undefined.
    if (!std::isfinite(serial) || serial < -657434.0 || serial >= 2958466.0)
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
    qint64 days = static_cast<qint64>(std::trunc(serial));
    // Taking the absolute value undoes the sign rule of ToSerial: -1.25 gives day -1 and 21600000
    // ms, which is 06:00 on 29 December 1899.
    qint64 ms = std::llround(std::fabs(serial - double(days)) * kDayMs);
    // Rounding can reach a full day, as with 0.9999999999, and QTime has no 24:00. The excess is
    // carried into the date, which is why the range is checked again below.
    if (ms >= kDayMs) {
        ms -= kDayMs;
        days += 1;
    }
    const QDate date = kEpoch.addDays(days);
    CheckDateRange(date);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)), spec);
}

// Out-of-range months and days roll over into neighbouring years and months. Month 0 of 2024 is
// December 2023, and day 0 is the last day of the month before. Two-digit years are expanded
// before any rolling.
QDateTime DateSerial(int year, int month, int day)
{
    const qint64 y = twoDigitYear(year);
    const qint64 months = y * 12 + (qint64(month) - 1);
    // Floor division by 12, so that mm lands in 1..12 for negative totals too: months = -1 gives
    // yy = -1 and mm = 12.
    const qint64 yy = months >= 0 ? months / 12 : -((-months + 11) / 12);
    const int mm = static_cast<int>(months - yy * 12) + 1;
    // Looser than the final range because the day offset can still bring the date back into it. It
    // also keeps the cast to int below from overflowing.
    if (yy < 0 || yy > 20000)
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
    const QDate date = QDate(static_cast<int>(yy), mm, 1).addDays(qint64(day) - 1);
    CheckDateRange(date);
    return QDateTime(date, QTime(0, 0));
}

// Parts may be negative or exceed their usual range, and the surplus moves the date away from the
// epoch: 25 hours gives 01:00 on 31 December 1899, and -1 minute gives 23:59 on 29 December 1899.
QDateTime TimeSerial(int hour, int minute, int second)
{
    const qint64 secs = qint64(hour) * 3600 + qint64(minute) * 60 + second;
    return FromNaiveMsecs(kEpoch.toJulianDay() * kDayMs + secs * 1000, QDateTime());
}

// The amount is converted to a whole number by CLng before use, then widened to 64 bits before
// multiplying. The time spec of the input date is carried over to the result.
QDateTime DateAdd(const QString& interval, double number, const QDateTime& date)
{
    const QString iv = lowerInterval(interval);
    const int32_t n = CLng(number);
    QDateTime result;
    auto addMonths = [&](qint64 months) {
        const qint64 total = qint64(date.date().year()) * 12 + (date.date().month() - 1) + months;
        // Counts months from year 0, so the limits are January 100 and December 9999. Past this
        // test total is positive, and plain / and % split it correctly.
        if (total < 100 * 12 || total > 9999 * 12 + 11)
            throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
        const int y = static_cast<int>(total / 12);
        const int m = static_cast<int>(total % 12) + 1;
        // Keeps the day within the target month: 31 January 2024 plus one month is 29 February
        // 2024, not a date in March.
        const int d = std::min(date.date().day(), QDate(y, m, 1).daysInMonth());
        return FromNaiveMsecs(QDate(y, m, d).toJulianDay() * kDayMs + date.time().msecsSinceStartOfDay(), date);
    };
    auto addMs = [&](qint64 ms) { return FromNaiveMsecs(NaiveMsecs(date) + ms, date); };
    if (iv == u"yyyy")
        result = addMonths(qint64(n) * 12);
    else if (iv == u"q")
        result = addMonths(qint64(n) * 3);
    else if (iv == u"m")
        result = addMonths(n);
    else if (iv == u"y" || iv == u"d" || iv == u"w")
        result = addMs(qint64(n) * kDayMs);
    else if (iv == u"ww")
        result = addMs(qint64(n) * 7 * kDayMs);
    else if (iv == u"h")
        result = addMs(qint64(n) * 3600000);
    else if (iv == u"n")
        result = addMs(qint64(n) * 60000);
    else if (iv == u"s")
        result = addMs(qint64(n) * 1000);
    else
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
    // The month branches have checked their range already, but the day, week and time branches
    // rely on this test.
    CheckDateRange(result.date());
    return result;
}

// Counts the interval boundaries crossed rather than elapsed time, so 31 December to 1 January is
// one "yyyy". Only "w" differs, counting whole seven-day spans. The result is negative when date2
// is the earlier.
int64_t DateDiff(const QString& interval, const QDateTime& date1, const QDateTime& date2, int firstDayOfWeek,
                 int firstWeekOfYear)
{
    const int fdw = checkedFirstDay(firstDayOfWeek);
    // Called only to reject a bad setting; no interval here depends on the week-one rule.
    checkedFirstWeek(firstWeekOfYear);
    const QString iv = lowerInterval(interval);
    const QDate a = date1.date();
    const QDate b = date2.date();
    if (iv == u"yyyy")
        return b.year() - a.year();
    if (iv == u"q")
        return (qint64(b.year()) * 4 + (b.month() - 1) / 3) - (qint64(a.year()) * 4 + (a.month() - 1) / 3);
    if (iv == u"m")
        return (qint64(b.year()) * 12 + b.month()) - (qint64(a.year()) * 12 + a.month());
    if (iv == u"y" || iv == u"d")
        return a.daysTo(b);
    if (iv == u"w")
        return a.daysTo(b) / 7;
    // Moves both dates back to the start of their weeks, so the gap is an exact multiple of seven.
    // From Saturday 6 to Sunday 7 January 2024, with Sunday first, this gives 1 where "w" gives 0.
    if (iv == u"ww") {
        const QDate sa = a.addDays(-(Weekday(a, fdw) - 1));
        const QDate sb = b.addDays(-(Weekday(b, fdw) - 1));
        return sa.daysTo(sb) / 7;
    }
    const qint64 ma = NaiveMsecs(date1);
    const qint64 mb = NaiveMsecs(date2);
    // Floors each moment to its unit before subtracting, so 10:59 to 11:00 is one hour in "h".
    // Dividing the difference instead would give 0.
    auto diffIn = [&](qint64 unit) {
        auto fl = [unit](qint64 v) {
            qint64 q = v / unit;
            if (v % unit != 0 && v < 0)
                --q;
            return q;
        };
        return fl(mb) - fl(ma);
    };
    if (iv == u"h")
        return diffIn(3600000);
    if (iv == u"n")
        return diffIn(60000);
    if (iv == u"s")
        return diffIn(1000);
    throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
}

int Weekday(const QDate& date, int firstDayOfWeek)
{
    const int fdw = checkedFirstDay(firstDayOfWeek);
    // Qt numbers Monday 1 to Sunday 7; the modulo turns Sunday into 0 before the shift.
    const int vbDay = date.dayOfWeek() % 7 + 1;  // Sunday 1 .. Saturday 7
    // Adding 7 keeps the left operand of % from going negative. With Monday (2) first, Sunday
    // gives (1 - 2 + 7) % 7 + 1 = 7.
    return (vbDay - fdw + 7) % 7 + 1;
}

int Weekday(const QDateTime& date, int firstDayOfWeek) { return Weekday(date.date(), firstDayOfWeek); }

// Both week settings are validated up front, so a bad one raises error 5 even for intervals that
// ignore it. Note that "m" is the month, "n" the minute and "y" the day of the year.
int DatePart(const QString& interval, const QDateTime& date, int firstDayOfWeek, int firstWeekOfYear)
{
    const int fdw = checkedFirstDay(firstDayOfWeek);
    const int fwy = checkedFirstWeek(firstWeekOfYear);
    const QString iv = lowerInterval(interval);
    const QDate d = date.date();
    const QTime t = date.time().isValid() ? date.time() : QTime(0, 0);
    if (iv == u"yyyy")
        return d.year();
    if (iv == u"q")
        return (d.month() - 1) / 3 + 1;
    if (iv == u"m")
        return d.month();
    if (iv == u"y")
        return d.dayOfYear();
    if (iv == u"d")
        return d.day();
    if (iv == u"w")
        return Weekday(d, fdw);
    if (iv == u"ww")
        return WeekOfYear(d, fdw, fwy);
    if (iv == u"h")
        return t.hour();
    if (iv == u"n")
        return t.minute();
    if (iv == u"s")
        return t.second();
    throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
}

// ------------------------------------------------------------- parsing --

namespace {
struct Token {
    enum Kind { Number, Word } kind;
    QString text;
    QChar sepBefore;  // the separator character before it (' ' when blanks only)
    int value = 0;
};

// Returns 1 to 12, or 0 when the word is no month, so callers can use the result as a condition.
// Full names and abbreviations both match, ignoring case.
int monthFromWord(const QString& w, const Locale& loc)
{
    for (int m = 0; m < 12; ++m) {
        if (w.compare(loc.monthNames.value(m), Qt::CaseInsensitive) == 0 ||
            w.compare(loc.monthAbbrev.value(m), Qt::CaseInsensitive) == 0)
            return m + 1;
    }
    return 0;
}

bool isDayWord(const QString& w, const Locale& loc)
{
    for (int d = 0; d < 7; ++d) {
        if (w.compare(loc.dayNames.value(d), Qt::CaseInsensitive) == 0 ||
            w.compare(loc.dayAbbrev.value(d), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The order of day, month and year in the short-date pattern: "MDY", "DMY" or "YMD".
QString dateOrder(const Locale& loc)
{
    QString order;
    // Records each letter at its first appearance, so "dd/MM/yyyy" becomes "DMY". A pattern
    // lacking one of the three falls back to "MDY".
    for (const QChar c : loc.shortDate) {
        const QChar u = c.toUpper();
        if ((u == u'M' || u == u'D' || u == u'Y') && !order.contains(u))
            order += u;
    }
    return order.size() == 3 ? order : QStringLiteral("MDY");
}

bool makeDate(int y, int m, int d, QDate* out)
{
    // Accepts day and month the other way round when only that reading can work: 25 as month with
    // 12 as day becomes 25 December. If both exceed 12 the date is refused. *out is written only
    // on success.
    if (m > 12 && d <= 12)
        std::swap(m, d);
    if (m < 1 || m > 12 || d < 1)
        return false;
    const QDate date(y, m, d);
    if (!date.isValid() || y < 100 || y > 9999)
        return false;
    *out = date;
    return true;
}
}  // namespace

// Tries the ISO form first, then splits the text into tokens and sorts them into time, month name
// and date numbers by the current locale. Returns false rather than raising an error, and sets
// *result only on success.
bool TryParseDate(const QString& input, QDateTime* result)
{
    const Locale& loc = CurrentLocale();
    const QString s = input.trimmed();
    if (s.isEmpty())
        return false;

    static const QRegularExpression iso(QStringLiteral(
        R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?)?$)"));
    const QRegularExpressionMatch im = iso.match(s);
    if (im.hasMatch()) {
        const QDate d(im.captured(1).toInt(), im.captured(2).toInt(), im.captured(3).toInt());
        // Text of ISO shape is settled here and never reaches the looser parsing, so "2024-13-05"
        // fails instead of having its day and month swapped.
        if (!d.isValid() || d.year() < 100)
            return false;
        QTime t(0, 0);
        if (im.hasCaptured(4)) {
            // Missing seconds are captured as empty text, which converts to 0. The fraction is
            // padded on the right, so ".5" means 500 ms rather than 5.
            t = QTime(im.captured(4).toInt(), im.captured(5).toInt(), im.captured(6).toInt(),
                      im.captured(7).leftJustified(3, u'0').toInt());
            if (!t.isValid())
                return false;
        }
        *result = QDateTime(d, t);
        return true;
    }

    // Split into numbers and words with the separator before each.
    QList<Token> tokens;
    QChar sep = u' ';
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c.isDigit()) {
            qsizetype j = i;
            while (j < s.size() && s.at(j).isDigit())
                ++j;
            // No date or time part has more than four digits. CDate can still read a longer run as
            // a serial number.
            if (j - i > 4)
                return false;
            tokens.append({Token::Number, s.mid(i, j - i), sep, s.mid(i, j - i).toInt()});
            sep = u' ';
            i = j;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < s.size() && s.at(j).isLetter())
                ++j;
            tokens.append({Token::Word, s.mid(i, j - i), sep, 0});
            sep = u' ';
            i = j;
        } else {
            if (!c.isSpace()) {
                if (sep != u' ')
                    return false;  // two separators in a row
                sep = c;
            }
            ++i;
        }
    }

    // An hour of -1 means no time has been found; the checks after the loop depend on it.
    int hour = -1, minute = 0, second = 0;
    int ampm = 0;  // 1 AM, 2 PM
    QList<int> dateNums;
    QList<int> dateLens;
    int month = 0;
    for (qsizetype k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        if (t.kind == Token::Word) {
            const QString w = t.text;
            if (w.compare(loc.am, Qt::CaseInsensitive) == 0 || w.compare(u"AM", Qt::CaseInsensitive) == 0 ||
                w.compare(u"A", Qt::CaseInsensitive) == 0) {
                ampm = 1;
            } else if (w.compare(loc.pm, Qt::CaseInsensitive) == 0 || w.compare(u"PM", Qt::CaseInsensitive) == 0 ||
                       w.compare(u"P", Qt::CaseInsensitive) == 0) {
                ampm = 2;
            } else if (const int m = monthFromWord(w, loc)) {
                if (month)
                    return false;
                // Weekday names are accepted and ignored, without comparison to the date; unknown
                // words make the whole text fail.
                month = m;
            } else if (!isDayWord(w, loc)) {
                return false;
            }
            continue;
        }
        const bool startsTime = k + 1 < tokens.size() && tokens[k + 1].kind == Token::Number &&
                                tokens[k + 1].sepBefore == loc.timeSep;
        // True for any following word that is not a month or weekday. If it turns out not to be an
        // AM/PM mark either, the next pass rejects the text.
        const bool beforeAmPm = k + 1 < tokens.size() && tokens[k + 1].kind == Token::Word &&
                                monthFromWord(tokens[k + 1].text, loc) == 0 && !isDayWord(tokens[k + 1].text, loc);
        // Only one time is taken. In "10:20:30:40", with ":" as time separator, 40 is left as a
        // lone date number, which fails later.
        if (hour < 0 && (startsTime || beforeAmPm) && t.sepBefore != loc.timeSep) {
            hour = t.value;
            if (startsTime) {
                minute = tokens[k + 1].value;
                ++k;
                if (k + 1 < tokens.size() && tokens[k + 1].kind == Token::Number &&
                    tokens[k + 1].sepBefore == loc.timeSep) {
                    second = tokens[k + 1].value;
                    ++k;
                }
            }
            continue;
        }
        dateNums.append(t.value);
        dateLens.append(static_cast<int>(t.text.size()));
    }

    if (hour >= 0) {
        if (ampm) {
            if (hour < 1 || hour > 12)
                return false;
            // The modulo handles twelve o'clock: 12 AM becomes 0 and 12 PM becomes 12.
            hour = hour % 12 + (ampm == 2 ? 12 : 0);
        }
        if (hour > 23 || minute > 59 || second > 59)
            return false;
    } else if (ampm) {
        return false;
    }

    // Stays in place when the text holds only a time, so "5 PM" becomes 17:00 on the epoch day.
    QDate date = kEpoch;
    if (month) {
        int day = 1;
        int year = Clock::Date().year();
        if (dateNums.size() == 1) {
            // A lone number beside a month name is a year if it cannot be a day: "March 2024" is 1
            // March 2024, while "March 5" falls in the current year.
            if (dateNums[0] > 31 || dateLens[0] > 2)
                year = dateNums[0];
            else
                day = dateNums[0];
        } else if (dateNums.size() == 2) {
            // "March 5, 2024", "5-Mar-24", "2024 March 5"
            if (dateNums[0] > 31 || dateLens[0] > 2) {
                year = dateNums[0];
                day = dateNums[1];
            } else {
                day = dateNums[0];
                year = dateLens[1] <= 2 ? twoDigitYear(dateNums[1]) : dateNums[1];
            }
        } else {
            return false;
        }
        if (!makeDate(year, month, day, &date) || date.month() != month)
            return false;
    } else if (!dateNums.isEmpty()) {
        const QString order = dateOrder(loc);
        int y = Clock::Date().year(), m = 0, d = 0;
        if (dateNums.size() == 3) {
            // A first number of more than two digits must be the year, so "2024/3/5" is read as
            // year, month, day whatever the locale's order.
            QString ord = order;
            if (dateLens[0] > 2)
                ord = QStringLiteral("YMD");
            int vals[3] = {dateNums[0], dateNums[1], dateNums[2]};
            int lens[3] = {dateLens[0], dateLens[1], dateLens[2]};
            for (int i = 0; i < 3; ++i) {
                if (ord[i] == u'Y')
                    y = lens[i] <= 2 ? twoDigitYear(vals[i]) : vals[i];
                else if (ord[i] == u'M')
                    m = vals[i];
                else
                    d = vals[i];
            }
        } else if (dateNums.size() == 2) {
            // With two numbers the year is the current one, and only the relative order of month
            // and day in the locale matters.
            const qsizetype mi = order.indexOf(u'M');
            const qsizetype di = order.indexOf(u'D');
            if (mi < di) {
                m = dateNums[0];
                d = dateNums[1];
            } else {
                d = dateNums[0];
                m = dateNums[1];
            }
        } else {
            return false;
        }
        if (!makeDate(y, m, d, &date))
            return false;
    } else if (hour < 0) {
        return false;
    }
    *result = QDateTime(date, hour >= 0 ? QTime(hour, minute, second) : QTime(0, 0));
    return true;
}

// True only for valid date values and text that TryParseDate accepts. Numbers give false even
// though CDate converts them.
bool IsDate(const QVariant& value)
{
    const Value v = Classify(value);
    if (v.kind == Value::Date)
        return v.date.date().isValid();
    if (v.kind == Value::Text) {
        QDateTime dt;
        return TryParseDate(v.text, &dt);
    }
    return false;
}

QDateTime CDate(const QVariant& value)
{
    const Value v = Classify(value);
    switch (v.kind) {
    case Value::Date:
        return v.date;
    case Value::Empty:
        return FromSerial(0);
    case Value::Null:
        throw VbError(94, QStringLiteral("Invalid use of Null"));
    case Value::Boolean:
        // True is -1 as a number, hence 29 December 1899; False is the epoch itself.
        return FromSerial(v.b ? -1 : 0);
    case Value::Integer:
        return FromSerial(static_cast<double>(v.i));
    case Value::Single:
    case Value::Double:
        return FromSerial(v.d);
    // A date reading takes precedence over a numeric one. "45000" has too many digits for a date
    // part, so it is tried as a number and becomes serial 45000, 15 March 2023. Text that is
    // neither ends in the type mismatch below.
    case Value::Text: {
        QDateTime dt;
        if (TryParseDate(v.text, &dt))
            return dt;
        double d;
        if (TryParseNumber(v.text, &d))
            return FromSerial(d);
        break;
    }
    }
    throw VbError(13, QStringLiteral("Type mismatch"));
}

}  // namespace Vb

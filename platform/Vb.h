#pragma once
// VB value semantics: Format, Val, CStr, the conversions and their rounding,
// and the date functions, under an injectable locale (en_US unless set).
//
// Errors are VbError with the VB run-time numbers: 5 invalid procedure call
// or argument, 6 overflow, 13 type mismatch, 94 invalid use of Null.
//
// Dates are QDateTime (QDate and QTime are accepted where a date is read).
// Internally a date is VB's serial: days since 30 December 1899, the time as
// the fraction of a day. Arithmetic ignores time zones and daylight saving,
// as VB does: the result keeps the time spec of the date it came from.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

namespace Vb {

// ---------------------------------------------------------------- locale --

// The regional settings that Format, CDbl, CDate and the named formats read.
// Patterns use the Windows picture syntax: d dd ddd dddd M MM MMM MMMM
// y yy yyyy h hh H HH m mm s ss t tt, text in single quotes.
struct Locale {
    QChar decimalSep = u'.';
    QChar groupSep = u',';
    QChar dateSep = u'/';
    QChar timeSep = u':';
    QString currencySymbol = QStringLiteral("$");
    int currencyDigits = 2;
    // Windows LOCALE_ICURRENCY: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
    int currencyPositive = 0;
    // Windows LOCALE_INEGCURR: 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)",
    // 5 "-1$", 6 "1-$", 7 "1$-", 8 "-1 $", 9 "-$ 1", 10 "1 $-", 11 "$ 1-",
    // 12 "$ -1", 13 "1- $", 14 "($ 1)", 15 "(1 $)".
    int currencyNegative = 0;
    QString shortDate = QStringLiteral("M/d/yyyy");
    QString longDate = QStringLiteral("dddd, MMMM d, yyyy");
    QString mediumDate = QStringLiteral("dd-MMM-yy");
    QString longTime = QStringLiteral("h:mm:ss tt");
    QString mediumTime = QStringLiteral("hh:mm tt");
    QString shortTime = QStringLiteral("HH:mm");
    QString am = QStringLiteral("AM");
    QString pm = QStringLiteral("PM");
    QStringList monthNames;   // January .. December
    QStringList monthAbbrev;  // Jan .. Dec
    QStringList dayNames;     // Sunday .. Saturday
    QStringList dayAbbrev;    // Sun .. Sat

    static Locale EnUS();
    // The settings of a Qt locale (names, separators, date and time patterns).
    static Locale FromQLocale(const QLocale& locale);
};

// The locale in force (en_US until SetLocale). Not thread-safe to change
// while another thread formats; set it at start-up.
const Locale& CurrentLocale();
void SetLocale(const Locale& locale);
void ResetLocale();

// Sets a locale for the life of the object, then restores the previous one.
class ScopedLocale {
public:
    explicit ScopedLocale(const Locale& locale);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    Locale m_saved;
};

// ---------------------------------------------------------------- format --

// VB's Format(expression, format). An invalid QVariant is Empty; a valid
// null QVariant (or std::nullptr_t) is Null. Number masks (0 # . , % E+ E-),
// date masks (d m y h n s w q c ttttt AM/PM ...), text masks (@ & < > !),
// literals (\x and "text"), up to four sections separated by ";", and the
// named formats ("General Number", "Currency", "Fixed", "Standard",
// "Percent", "Scientific", "Yes/No", "True/False", "On/Off", "General Date",
// "Long Date", "Medium Date", "Short Date", "Long Time", "Medium Time",
// "Short Time"). A text that reads as a number (in the locale) is formatted
// as that number under a number or date mask.
// firstDayOfWeek and firstWeekOfYear are as for DatePart (w and ww).
QString Format(const QVariant& value, const QString& format = {}, int firstDayOfWeek = 1,
               int firstWeekOfYear = 1);
inline QString Format(double value, const QString& format = {})
{
    return Format(QVariant(value), format);
}
inline QString Format(const QString& value, const QString& format = {})
{
    return Format(QVariant(value), format);
}
inline QString Format(const char* value, const QString& format = {})
{
    return Format(QVariant(QString::fromUtf8(value)), format);
}
inline QString Format(const QDateTime& value, const QString& format = {})
{
    return Format(QVariant(value), format);
}

// ------------------------------------------------------- numbers and text --

// VB's Val: blanks, tabs, CR and LF are skipped anywhere; an optional sign;
// digits with one "." (always the decimal point); an exponent E or D; "&H" and
// "&O" prefixes read hexadecimal and octal (up to 4 hex digits an Integer,
// up to 8 a Long, so "&HFFFF" is -1). Reading stops at the first character
// that cannot continue the number; no number reads 0. Overflow raises 6.
double Val(const QString& text);

// The short form of a number: "." as decimal point, no digit before it for
// values between -1 and 1 (.25, -.5), at most 15 significant digits for a
// Double and 7 for a Single, exponent form as VB prints it (1E+15, 1E-05).
QString CStr(double value);
QString CStr(float value);
QString CStr(int64_t value);
inline QString CStr(int32_t value) { return CStr(static_cast<int64_t>(value)); }
inline QString CStr(int16_t value) { return CStr(static_cast<int64_t>(value)); }
QString CStr(bool value);  // "True" / "False"
// CStr of a variant: numbers in short form, dates in general date form,
// texts as they are, Empty as "". Null raises 94.
QString CStr(const QVariant& value);

// VB's Str: the short form with a leading blank for values >= 0.
QString Str(double value);

// The three rounding rules, to a whole number.
// Halves to the even neighbour (VB Round, CInt, CLng): 2.5 -> 2, 3.5 -> 4.
double RoundHalfEven(double value);
// VB's Round(value, digits): halves to even at the given decimal place
// (digits 0 to 22, else error 5).
double RoundHalfEven(double value, int digits);
// Halves upward: floor(value + 0.5): 2.5 -> 3, -2.5 -> -2.
double RoundHalfUp(double value);
// Halves away from zero: 2.5 -> 3, -2.5 -> -3. Computed as n = trunc(v),
// n + 1 when v > 0 and trunc(v + 0.5) > n, n - 1 when v <= 0 and
// trunc(v - 0.5) < n.
double RoundHalfAway(double value);

// Conversions with banker's rounding; out of range (or NaN) raises 6.
int16_t CInt(double value);
int32_t CLng(double value);
// Variant forms: texts read in the locale (not a number: 13), Booleans -1/0,
// dates as serials, Empty 0, Null 94.
int16_t CInt(const QVariant& value);
int32_t CLng(const QVariant& value);
double CDbl(const QVariant& value);
float CSng(const QVariant& value);
bool CBool(const QVariant& value);

// Reads a text as a number the way CDbl does: blanks around, a sign in front
// or behind, the locale's group and decimal separators, the currency symbol,
// parentheses for negatives, an exponent, "&H"/"&O". False when it is none.
bool TryParseNumber(const QString& text, double* result);
// True for numbers, Booleans, Empty, and texts that TryParseNumber reads.
bool IsNumeric(const QVariant& value);

// ------------------------------------------------------- mouse pointers --

// The MousePointer values the drawing surface takes.
enum MousePointer : int16_t {
    vbDefault = 0,
    vbCrosshair = 2,
    vbSizePointer = 5,
    vbSizeNESW = 6,
    vbSizeNS = 7,
    vbSizeNWSE = 8,
    vbSizeWE = 9,
    vbHourglass = 11,
    vbNoDrop = 12,
    vbCustom = 99,
};

// ----------------------------------------------------------------- dates --

enum FirstDayOfWeek { vbUseSystemDayOfWeek = 0, vbSunday = 1, vbMonday, vbTuesday, vbWednesday,
                      vbThursday, vbFriday, vbSaturday };
enum FirstWeekOfYear { vbUseSystem = 0, vbFirstJan1 = 1, vbFirstFourDays = 2, vbFirstFullWeek = 3 };

// VB's date serial of a date and back (30 December 1899 is 0; before it the
// fraction still counts forward from midnight, so -1.25 is 29 December 1899
// 06:00). FromSerial gives local time; outside 100-01-01 .. 9999-12-31: 5.
double ToSerial(const QDateTime& value);
QDateTime FromSerial(double serial, Qt::TimeSpec spec = Qt::LocalTime);

// DateSerial with VB's carry: month 13 is January of the next year, month 0
// December of the year before, day 0 the last day of the previous month,
// negative values count back. Years 0-29 are 2000-2029, 30-99 1930-1999.
// A result outside the years 100 to 9999 raises 5.
QDateTime DateSerial(int year, int month, int day);
// TimeSerial with carry (minutes 60 is the next hour; may cross days).
QDateTime TimeSerial(int hour, int minute, int second);

// DateAdd(interval, number, date): "yyyy", "q", "m" (clamped to the month's
// last day), "y", "d", "w" (days), "ww", "h", "n", "s". The number is
// rounded half to even. An unknown interval or a result out of range: 5.
QDateTime DateAdd(const QString& interval, double number, const QDateTime& date);
// DateDiff in the interval's units (the number of boundaries crossed).
int64_t DateDiff(const QString& interval, const QDateTime& date1, const QDateTime& date2,
                 int firstDayOfWeek = vbSunday, int firstWeekOfYear = vbFirstJan1);
// DatePart: "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s".
int DatePart(const QString& interval, const QDateTime& date, int firstDayOfWeek = vbSunday,
             int firstWeekOfYear = vbFirstJan1);
// Weekday 1 to 7 counted from firstDayOfWeek (Sunday is 1 by default).
int Weekday(const QDateTime& date, int firstDayOfWeek = vbSunday);
int Weekday(const QDate& date, int firstDayOfWeek = vbSunday);

// Reads a text as a date and/or time in the locale: the short-date order
// with "/", "-" or "." (two-digit years as DateSerial), ISO yyyy-mm-dd,
// month names ("March 5, 2024", "5-Mar-24"), times h[:mm[:ss]] with AM/PM.
bool TryParseDate(const QString& text, QDateTime* result);
bool IsDate(const QVariant& value);
// CDate: dates as they are, numbers as serials, texts by TryParseDate (else
// a number text as a serial), otherwise 13.
QDateTime CDate(const QVariant& value);

}  // namespace Vb

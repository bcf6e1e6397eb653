#pragma once
// Shared helpers of the Vb module (not for use outside platform/Vb_*.cpp).

#include "platform/Vb.h"

#include <string>

namespace Vb::detail {

// A decimal number: value = 0.digits x 10^exponent, digits without trailing
// zeros; empty digits is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }
};

// Decimal digits of a double rounded to `significant` digits (at most 17).
Decimal ToDecimal(double value, int significant);
Decimal ToDecimal(int64_t value);
// Rounds (halves away from zero) to `places` digits after the point.
void RoundToPlaces(Decimal& d, int places);
// Rounds (halves away from zero) to `count` significant digits.
void RoundToSignificant(Decimal& d, int count);
// The exact decimal digits of a number text (as TryParseNumber reads it).
bool TryParseDecimal(const QString& text, Decimal* result);
// Plain or exponent text of the decimal as VB prints numbers: exponent form
// when the decimal exponent is below -4 or at least maxDigits.
QString GeneralText(const Decimal& d, int maxDigits, QChar point, bool leadingZero);

// A value as Format and the conversions see it.
struct Value {
    enum Kind { Empty, Null, Boolean, Integer, Single, Double, Date, Text };
    Kind kind = Empty;
    bool b = false;
    int64_t i = 0;
    double d = 0;       // Single, Double, Date serial
    QDateTime date;     // Date
    QString text;       // Text
};
Value Classify(const QVariant& v);

// Windows picture pattern (d M y h H m s t, 'text') expanded for a date.
QString ExpandPicture(const QString& picture, const QDateTime& dt, const Locale& loc);
// VB's general date text of a date.
QString GeneralDate(const QDateTime& dt, const Locale& loc);
// Naive calendar fields of a date, and back (ignores daylight saving).
qint64 NaiveMsecs(const QDateTime& dt);
QDateTime FromNaiveMsecs(qint64 msecs, const QDateTime& like);
void CheckDateRange(const QDate& date);
int WeekOfYear(const QDate& date, int firstDayOfWeek, int firstWeekOfYear);

}  // namespace Vb::detail

// Val, CStr, the rounding rules and the number conversions.
#include "platform/Vb_p.h"
#include "platform/VbError.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace Vb {
namespace detail {

Decimal ToDecimal(double value, int significant)
{
    Decimal d;
    if (!std::isfinite(value) || value == 0)
        return d;
    d.negative = value < 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(value));
    // buf: D.DDDDe+XX
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            digits += *p;
    }
    const int exp10 = *p == 'e' ? std::atoi(p + 1) : 0;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    d.digits = digits;
    d.exponent = digits.empty() ? 0 : exp10 + 1;
    return d;
}

Decimal ToDecimal(int64_t value)
{
    Decimal d;
    if (value == 0)
        return d;
    d.negative = value < 0;
    const uint64_t mag = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(mag);
    d.exponent = static_cast<int>(digits.size());
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    d.digits = digits;
    return d;
}

void RoundToSignificant(Decimal& d, int count)
{
    if (d.IsZero() || count >= static_cast<int>(d.digits.size()))
        return;
    if (count < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    const bool up = d.digits[count] >= '5';
    d.digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exponent += 1;
        } else {
            d.digits[i] += 1;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

void RoundToPlaces(Decimal& d, int places)
{
    if (d.IsZero())
        return;
    const int keep = d.exponent + places;
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    if (keep == 0) {
        // Only the rounding digit is left: 0.5 and above become one unit.
        if (d.digits[0] >= '5') {
            d.digits = "1";
            d.exponent += 1;
        } else {
            d.digits.clear();
            d.exponent = 0;
        }
        return;
    }
    RoundToSignificant(d, keep);
}

QString GeneralText(const Decimal& d, int maxDigits, QChar point, bool leadingZero)
{
    if (d.IsZero())
        return QStringLiteral("0");
    QString out;
    if (d.negative)
        out += u'-';
    const int sciExp = d.exponent - 1;
    const int n = static_cast<int>(d.digits.size());
    if (sciExp < -4 || sciExp >= maxDigits) {
        out += QChar(d.digits[0]);
        if (n > 1) {
            out += point;
            out += QString::fromLatin1(d.digits.data() + 1, n - 1);
        }
        out += u'E';
        out += sciExp < 0 ? u'-' : u'+';
        const int a = std::abs(sciExp);
        if (a < 10)
            out += u'0';
        out += QString::number(a);
        return out;
    }
    if (d.exponent <= 0) {
        if (leadingZero)
            out += u'0';
        out += point;
        out += QString(-d.exponent, u'0');
        out += QString::fromLatin1(d.digits.data(), n);
    } else if (d.exponent >= n) {
        out += QString::fromLatin1(d.digits.data(), n);
        out += QString(d.exponent - n, u'0');
    } else {
        out += QString::fromLatin1(d.digits.data(), d.exponent);
        out += point;
        out += QString::fromLatin1(d.digits.data() + d.exponent, n - d.exponent);
    }
    return out;
}

Value Classify(const QVariant& v)
{
    Value r;
    if (!v.isValid())
        return r;
    const int type = v.metaType().id();
    if (type == QMetaType::Nullptr || v.isNull()) {
        r.kind = Value::Null;
        return r;
    }
    switch (type) {
    case QMetaType::Bool:
        r.kind = Value::Boolean;
        r.b = v.toBool();
        return r;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        r.kind = Value::Integer;
        r.i = v.toLongLong();
        return r;
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        if (u <= static_cast<qulonglong>(std::numeric_limits<int64_t>::max())) {
            r.kind = Value::Integer;
            r.i = static_cast<int64_t>(u);
        } else {
            r.kind = Value::Double;
            r.d = static_cast<double>(u);
        }
        return r;
    }
    case QMetaType::Float:
        r.kind = Value::Single;
        r.d = v.toFloat();
        return r;
    case QMetaType::Double:
        r.kind = Value::Double;
        r.d = v.toDouble();
        return r;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        if (type == QMetaType::QDateTime)
            r.date = v.toDateTime();
        else if (type == QMetaType::QDate)
            r.date = QDateTime(v.toDate(), QTime(0, 0));
        else if (v.toTime().isValid())
            r.date = QDateTime(QDate(1899, 12, 30), v.toTime());
        if (!r.date.isValid())
            return {};  // an invalid date or time carries no value: Empty
        r.kind = Value::Date;
        r.d = ToSerial(r.date);
        return r;
    default:
        break;
    }
    if (v.canConvert<QString>()) {
        r.kind = Value::Text;
        r.text = v.toString();
        return r;
    }
    throw VbError(13, QStringLiteral("Type mismatch"));
}

}  // namespace detail

using namespace detail;

// ------------------------------------------------------------------ Val --

namespace {
bool isValBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == 0x3000;
}

double hexOrOctVal(const QString& s, qsizetype i)
{
    const qsizetype n = s.size();
    if (i >= n)
        return 0;
    const QChar kind = s.at(i).toUpper();
    const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (base == 0)
        return 0;
    ++i;
    uint64_t value = 0;
    int digits = 0;
    for (; i < n; ++i) {
        const QChar c = s.at(i);
        if (isValBlank(c))
            continue;
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        if (digit < 0 || digit >= base)
            break;
        if (digit == 0 && digits == 0)
            continue;  // leading zeros do not count
        ++digits;
        if ((base == 16 && digits > 16) || (base == 8 && digits > 22))
            throw VbError(6, QStringLiteral("Overflow"));
        value = value * base + digit;
    }
    // The literal's type follows its size: Integer, Long, then larger.
    if (base == 16) {
        if (digits <= 4)
            return static_cast<int16_t>(static_cast<uint16_t>(value));
        if (digits <= 8)
            return static_cast<int32_t>(static_cast<uint32_t>(value));
        return static_cast<double>(static_cast<int64_t>(value));
    }
    if (value <= 0xFFFF)
        return static_cast<int16_t>(static_cast<uint16_t>(value));
    if (value <= 0xFFFFFFFFull)
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    return static_cast<double>(static_cast<int64_t>(value));
}
}  // namespace

double Val(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isValBlank(text.at(i)))
        ++i;
    if (i >= n)
        return 0;
    if (text.at(i) == u'&')
        return hexOrOctVal(text, i + 1);

    std::string num;
    if (text.at(i) == u'-') {
        num += '-';
        ++i;
    } else if (text.at(i) == u'+') {
        ++i;
    }
    bool point = false;
    bool anyDigit = false;
    bool exponent = false;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (isValBlank(c))
            continue;
        if (c >= u'0' && c <= u'9') {
            num += static_cast<char>(c.unicode());
            anyDigit = true;
        } else if (c == u'.') {
            if (point)
                break;
            point = true;
            num += '.';
        } else if (c == u'e' || c == u'E' || c == u'd' || c == u'D') {
            exponent = true;
            ++i;
            break;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;
    if (exponent) {
        std::string exp;
        bool sign = false;
        for (; i < n; ++i) {
            const QChar c = text.at(i);
            if (isValBlank(c))
                continue;
            if (c >= u'0' && c <= u'9') {
                exp += static_cast<char>(c.unicode());
            } else if ((c == u'+' || c == u'-') && !sign && exp.empty()) {
                sign = true;
                if (c == u'-')
                    exp += '-';
            } else {
                break;
            }
        }
        if (!exp.empty() && exp != "-") {
            // Clamp absurd exponents; the overflow check below still applies.
            if (exp.size() > 6)
                exp = exp[0] == '-' ? "-99999" : "99999";
            num += 'e';
            num += exp;
        }
    }
    const double v = std::strtod(num.c_str(), nullptr);
    if (!std::isfinite(v))
        throw VbError(6, QStringLiteral("Overflow"));
    return v;
}

// ----------------------------------------------------------------- CStr --

QString CStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    return GeneralText(ToDecimal(value, 15), 15, u'.', false);
}

QString CStr(float value)
{
    if (!std::isfinite(value))
        return CStr(static_cast<double>(value));
    return GeneralText(ToDecimal(static_cast<double>(value), 7), 7, u'.', false);
}

QString CStr(int64_t value) { return QString::number(value); }

QString CStr(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

QString CStr(const QVariant& value)
{
    const Value v = Classify(value);
    switch (v.kind) {
    case Value::Empty:
        return {};
    case Value::Null:
        throw VbError(94, QStringLiteral("Invalid use of Null"));
    case Value::Boolean:
        return CStr(v.b);
    case Value::Integer:
        return CStr(v.i);
    case Value::Single:
        return CStr(static_cast<float>(v.d));
    case Value::Double:
        return CStr(v.d);
    case Value::Date:
        return GeneralDate(v.date, CurrentLocale());
    case Value::Text:
        return v.text;
    }
    return {};
}

QString Str(double value)
{
    const QString s = CStr(value);
    return value >= 0 || std::isnan(value) ? u' ' + s : s;
}

// ------------------------------------------------------------- rounding --

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double f = std::floor(value);
    const double diff = value - f;
    if (diff > 0.5)
        return f + 1;
    if (diff < 0.5)
        return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

double RoundHalfEven(double value, int digits)
{
    if (digits < 0 || digits > 22)
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
    if (digits == 0)
        return RoundHalfEven(value);
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    if (!std::isfinite(scaled))
        return value;
    return RoundHalfEven(scaled) / scale;
}

double RoundHalfUp(double value)
{
    if (!std::isfinite(value))
        return value;
    return std::floor(value + 0.5);
}

double RoundHalfAway(double value)
{
    if (!std::isfinite(value))
        return value;
    const double n = std::trunc(value);
    if (value > 0 && std::trunc(value + 0.5) > n)
        return n + 1;
    if (value <= 0 && std::trunc(value - 0.5) < n)
        return n - 1;
    return n;
}

// ---------------------------------------------------------- conversions --

namespace {
[[noreturn]] void overflow() { throw VbError(6, QStringLiteral("Overflow")); }
[[noreturn]] void typeMismatch() { throw VbError(13, QStringLiteral("Type mismatch")); }

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == QChar(0x00A0) || c == QChar(0x202F); }

// A blank group separator (French, Swiss) also matches the other blanks users type.
bool isSpaceLike(QChar c) { return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F); }

bool parseHexOct(const QString& s, double* result)
{
    if (s.size() < 3 || s.at(0) != u'&')
        return false;
    const QChar k = s.at(1).toUpper();
    if (k != u'H' && k != u'O')
        return false;
    for (qsizetype i = 2; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const bool ok = k == u'H' ? (c.isDigit() && c.unicode() < 128) ||
                                         (c.toUpper() >= u'A' && c.toUpper() <= u'F')
                                  : (c >= u'0' && c <= u'7');
        if (!ok)
            return false;
    }
    try {
        *result = Val(s);
    } catch (const VbError&) {
        return false;
    }
    return true;
}
}  // namespace

namespace {
// Reads a number text in the locale's conventions into a plain C number
// ("123.45e6", no sign) and its sign; hexadecimal and octal texts give their
// value in *hexValue instead (num left empty).
bool scanNumberText(const QString& input, std::string* numOut, bool* negativeOut, double* hexValue)
{
    const Locale& loc = CurrentLocale();
    QString s = input;
    qsizetype a = 0;
    qsizetype b = s.size();
    while (a < b && isBlank(s.at(a)))
        ++a;
    while (b > a && isBlank(s.at(b - 1)))
        --b;
    s = s.mid(a, b - a);
    if (s.isEmpty())
        return false;
    if (s.at(0) == u'&')
        return parseHexOct(s, hexValue);

    bool negative = false;
    bool sign = false;
    bool paren = false;
    bool currency = false;
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(s.at(i)))
            ++i;
    };
    auto takeCurrency = [&] {
        if (!currency && !loc.currencySymbol.isEmpty() && s.mid(i).startsWith(loc.currencySymbol)) {
            currency = true;
            i += loc.currencySymbol.size();
            skipBlanks();
        }
    };
    auto takeSign = [&] {
        if (!sign && !paren && i < n && (s.at(i) == u'-' || s.at(i) == u'+')) {
            sign = true;
            negative = s.at(i) == u'-';
            ++i;
            skipBlanks();
        }
    };
    if (s.at(0) == u'(') {
        paren = true;
        negative = true;
        ++i;
        skipBlanks();
    }
    takeSign();
    takeCurrency();
    takeSign();

    std::string num;
    bool anyDigit = false;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = s.at(i);
        if (c >= u'0' && c <= u'9') {
            num += static_cast<char>(c.unicode());
            anyDigit = true;
        } else if (c == loc.decimalSep && !point) {
            point = true;
            num += '.';
        } else if (!point && anyDigit && (c == loc.groupSep || (isSpaceLike(loc.groupSep) && isSpaceLike(c)))) {
            continue;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    if (i < n && (s.at(i) == u'e' || s.at(i) == u'E' || s.at(i) == u'd' || s.at(i) == u'D')) {
        qsizetype j = i + 1;
        std::string exp;
        if (j < n && (s.at(j) == u'+' || s.at(j) == u'-')) {
            if (s.at(j) == u'-')
                exp += '-';
            ++j;
        }
        qsizetype digits = 0;
        while (j < n && s.at(j) >= u'0' && s.at(j) <= u'9') {
            exp += static_cast<char>(s.at(j).unicode());
            ++j;
            ++digits;
        }
        if (digits == 0)
            return false;
        if (exp.size() > 6)
            exp = exp[0] == '-' ? "-99999" : "99999";
        num += 'e';
        num += exp;
        i = j;
    }
    skipBlanks();
    takeCurrency();
    takeSign();
    takeCurrency();
    if (paren) {
        if (i >= n || s.at(i) != u')')
            return false;
        ++i;
        skipBlanks();
    }
    if (i != n)
        return false;
    *numOut = num;
    *negativeOut = negative;
    return true;
}
}  // namespace

bool TryParseNumber(const QString& input, double* result)
{
    std::string num;
    bool negative = false;
    double hex = 0;
    if (!scanNumberText(input, &num, &negative, &hex))
        return false;
    if (num.empty()) {
        *result = hex;
        return true;
    }
    const double v = std::strtod(num.c_str(), nullptr);
    if (!std::isfinite(v))
        return false;
    *result = negative ? -v : v;
    return true;
}

namespace detail {
bool TryParseDecimal(const QString& text, Decimal* result)
{
    std::string num;
    bool negative = false;
    double hex = 0;
    if (!scanNumberText(text, &num, &negative, &hex))
        return false;
    if (num.empty()) {
        *result = ToDecimal(static_cast<int64_t>(hex));
        return true;
    }
    if (!std::isfinite(std::strtod(num.c_str(), nullptr)))
        return false;
    const std::size_t e = num.find('e');
    const std::string mant = num.substr(0, e);
    const int exp10 = e == std::string::npos ? 0 : std::atoi(num.c_str() + e + 1);
    const std::size_t point = mant.find('.');
    const std::string whole = mant.substr(0, point);
    const std::string frac = point == std::string::npos ? std::string() : mant.substr(point + 1);
    Decimal d;
    d.digits = whole + frac;
    d.exponent = static_cast<int>(whole.size()) + exp10;
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0')
        ++lead;
    d.digits.erase(0, lead);
    d.exponent -= static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
    else
        d.negative = negative;
    *result = d;
    return true;
}
}  // namespace detail

bool IsNumeric(const QVariant& value)
{
    const Value v = Classify(value);
    switch (v.kind) {
    case Value::Empty:
    case Value::Boolean:
    case Value::Integer:
    case Value::Single:
    case Value::Double:
        return true;
    case Value::Text: {
        double d;
        return TryParseNumber(v.text, &d);
    }
    default:
        return false;
    }
}

double CDbl(const QVariant& value)
{
    const Value v = Classify(value);
    switch (v.kind) {
    case Value::Empty:
        return 0;
    case Value::Null:
        throw VbError(94, QStringLiteral("Invalid use of Null"));
    case Value::Boolean:
        return v.b ? -1 : 0;
    case Value::Integer:
        return static_cast<double>(v.i);
    case Value::Single:
    case Value::Double:
    case Value::Date:
        return v.d;
    case Value::Text: {
        double d;
        if (TryParseNumber(v.text, &d))
            return d;
        typeMismatch();
    }
    }
    typeMismatch();
}

float CSng(const QVariant& value)
{
    const double d = CDbl(value);
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
        overflow();
    return static_cast<float>(d);
}

bool CBool(const QVariant& value)
{
    const Value v = Classify(value);
    if (v.kind == Value::Text) {
        const QString t = v.text.trimmed();
        if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    if (v.kind == Value::Boolean)
        return v.b;
    return CDbl(value) != 0;
}

int16_t CInt(double value)
{
    const double r = RoundHalfEven(value);
    if (std::isnan(r) || r < -32768.0 || r > 32767.0)
        overflow();
    return static_cast<int16_t>(r);
}

int32_t CLng(double value)
{
    const double r = RoundHalfEven(value);
    if (std::isnan(r) || r < -2147483648.0 || r > 2147483647.0)
        overflow();
    return static_cast<int32_t>(r);
}

int16_t CInt(const QVariant& value) { return CInt(CDbl(value)); }

int32_t CLng(const QVariant& value) { return CLng(CDbl(value)); }

}  // namespace Vb

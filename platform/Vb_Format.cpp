// Format: number, date and text masks, sections and the named formats.
#include "platform/Vb_p.h"
#include "platform/VbError.h"

#include <cmath>
#include <optional>
#include <vector>

namespace Vb {
using namespace detail;

namespace {

// ------------------------------------------------------------ sections --

QStringList splitSections(const QString& f)
{
    // Cuts the mask at each semicolon that is neither escaped nor quoted. Backslashes and quotes
    // stay in the pieces because the section readers parse them again. The list has at least one
    // entry: an empty mask gives one empty section, and "0;" gives "0" and an empty second
    // section, which formatNumber treats as absent.
    QStringList out;
    QString cur;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f.at(i);
        if (c == u'\\' && i + 1 < f.size()) {
            cur += c;
            cur += f.at(++i);
        } else if (c == u'"') {
            const qsizetype end = f.indexOf(u'"', i + 1);
            // A quote without a partner runs to the end of the mask, so semicolons after it belong
            // to the literal. Stopping on the last character lets the loop step end the scan.
            const qsizetype stop = end < 0 ? f.size() - 1 : end;
            cur += f.mid(i, stop - i + 1);
            i = stop;
        } else if (c == u';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

// Literal means that no character decided the kind. Format sends such a mask down the number path.
enum class MaskKind { Literal, Number, Date, Text };

bool matchesAt(const QString& s, qsizetype i, QStringView word)
{
    // mid() clips at the end of the string, so a remainder shorter than the word compares as
    // unequal and callers need no bounds check.
    return s.mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// The first token that only one kind of mask knows decides the kind, as in
// the OLE formatter: 0 # . for numbers, the date letters, / and : for dates,
// @ & < > ! for text.
MaskKind classify(const QString& section)
{
    // Escaped and quoted characters are skipped before any test, so a mask such as "d"0, with the
    // d in quotes, is a number mask and not a date mask. A comma, a percent sign or an exponent
    // marker decides nothing here.
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            i = end < 0 ? section.size() : end;
            continue;
        }
        if (c == u'0' || c == u'#' || c == u'.')
            return MaskKind::Number;
        if (c == u'@' || c == u'&' || c == u'<' || c == u'>' || c == u'!')
            return MaskKind::Text;
        // The letter t is missing from the date letters below, so a run of t counts as a date
        // token only at the length that formatDateSection expands, which is five.
        if (c == u'/' || c == u':' || matchesAt(section, i, u"am/pm") || matchesAt(section, i, u"a/p") ||
            matchesAt(section, i, u"ampm") || matchesAt(section, i, u"ttttt"))
            return MaskKind::Date;
        const char16_t l = c.toLower().unicode();
        if (l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u'n' || l == u's' || l == u'w' ||
            l == u'q' || l == u'c')
            return MaskKind::Date;
    }
    return MaskKind::Literal;
}

// The literal text of a section (escapes and quotes resolved).
QString literalText(const QString& section)
{
    // Used for the fourth section, shown for Null. Placeholders mean nothing here: an unquoted 0
    // or @ is copied as it stands.
    QString out;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == u'\\' && i + 1 < section.size()) {
            out += section.at(++i);
        } else if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            out += section.mid(i + 1, stop - i - 1);
            i = stop;
        } else {
            out += c;
        }
    }
    return out;
}

// -------------------------------------------------------------- numbers --

struct NTok {
    enum Type { Zero, Hash, Point, Comma, Percent, Exp, Literal } type;
    // The literal characters, or for Exp the two characters of the marker, such as E+. From these
    // the output takes the case of the letter and the sign rule. Empty for the other types.
    QString text;
    bool consumed = false;  // a comma used for grouping or scaling
};

std::vector<NTok> tokenizeNumber(const QString& s)
{
    // Turns one section into tokens so that formatNumberSection can count placeholders before it
    // writes anything. Characters without a numeric meaning, such as brackets, spaces and minus
    // signs, become literals and keep their place among the digits.
    std::vector<NTok> toks;
    bool point = false, exp = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'\\') {
            if (i + 1 < s.size())
                toks.push_back({NTok::Literal, QString(s.at(++i))});
        } else if (c == u'"') {
            const qsizetype end = s.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? s.size() : end;
            toks.push_back({NTok::Literal, s.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'0') {
            toks.push_back({NTok::Zero, {}});
        } else if (c == u'#') {
            toks.push_back({NTok::Hash, {}});
        } else if (c == u'.' && !point && !exp) {
            // A second point, or one after the exponent marker, falls through to a literal. The
            // whole part therefore ends at one definite token.
            point = true;
            toks.push_back({NTok::Point, {}});
        } else if (c == u',' && !exp) {
            toks.push_back({NTok::Comma, {}});
        } else if (c == u'%') {
            toks.push_back({NTok::Percent, {}});
        } else if ((c == u'E' || c == u'e') && !exp && i + 1 < s.size() &&
                   (s.at(i + 1) == u'+' || s.at(i + 1) == u'-')) {
            // An E counts as an exponent only with a sign right behind it; otherwise it is plain
            // text. The sign is part of the token, hence the extra step.
            exp = true;
            toks.push_back({NTok::Exp, s.mid(i, 2)});
            ++i;
        } else {
            toks.push_back({NTok::Literal, QString(c)});
        }
    }
    return toks;
}

bool isPlaceholder(const NTok& t) { return t.type == NTok::Zero || t.type == NTok::Hash; }

// Places the digits of a whole number onto the placeholders toks[from, to)
// from the right; the leftmost placeholder takes what is left over.
QString placeWhole(std::vector<NTok>& toks, size_t from, size_t to, const QString& digits, bool grouping,
                   QChar groupSep, QString* extraBeforeEnd = nullptr)
{
    // With the digits 1234567 on 00-000 the three right placeholders take 567, the dash is put in
    // front, the next takes 4 and the leftmost takes 123, giving 1234-567. The leftmost
    // placeholder must be known first, since it is the one that absorbs the overflow; without it
    // high digits would be lost.
    size_t firstPh = to;
    for (size_t k = from; k < to; ++k) {
        if (isPlaceholder(toks[k])) {
            firstPh = k;
            break;
        }
    }
    QString out;
    qsizetype pos = digits.size();
    int index = 0;  // digit index from the right
    // Groups are counted in digits written and not in mask positions, so literals between
    // placeholders do not shift them. The separator is added just before a further digit goes in
    // front, so the result cannot begin with one.
    auto prependDigit = [&](QChar d) {
        if (grouping && index > 0 && index % 3 == 0)
            out.prepend(groupSep);
        out.prepend(d);
        ++index;
    };
    if (firstPh == to) {
        // No placeholder: the digits stand at the end of this part.
        while (pos > 0)
            prependDigit(digits.at(--pos));
        const QString tail = out;
        out.clear();
        for (size_t k = from; k < to; ++k) {
            const NTok& t = toks[k];
            if (t.type == NTok::Literal)
                out += t.text;
            else if (t.type == NTok::Percent)
                out += u'%';
            else if (t.type == NTok::Comma && !t.consumed)
                out += u',';
        }
        if (extraBeforeEnd)
            *extraBeforeEnd = tail;
        else
            out += tail;
        return out;
    }
    for (size_t k = to; k-- > from;) {
        const NTok& t = toks[k];
        // A placeholder that finds no digit left writes nothing, whether it is 0 or #. The zeros a
        // mask demands must therefore already be in the digits, which is why callers run padLeft
        // first.
        if (isPlaceholder(t)) {
            if (k == firstPh) {
                while (pos > 0)
                    prependDigit(digits.at(--pos));
            } else if (pos > 0) {
                prependDigit(digits.at(--pos));
            }
        } else if (t.type == NTok::Literal) {
            out.prepend(t.text);
        } else if (t.type == NTok::Percent) {
            out.prepend(u'%');
        } else if (t.type == NTok::Comma && !t.consumed) {
            // A comma still unconsumed had no grouping or scaling role, for instance one ahead of
            // the first placeholder, and is printed as a plain character.
            out.prepend(u',');
        }
    }
    return out;
}

QString padLeft(const QString& digits, int minDigits)
{
    // Longer input is returned whole: the count is a minimum and digits are not cut.
    if (digits.size() >= minDigits)
        return digits;
    return QString(minDigits - digits.size(), u'0') + digits;
}

// Formats one chosen section. The decimal comes in without a sign, and minus tells whether to
// print one. The steps depend on their order: the tokens are counted, percent signs and scaling
// commas move the decimal exponent, then the value is rounded to the places the mask has, and last
// the digits are laid onto the tokens. Rounding before the shift would round at the wrong digit:
// 0.12345 under 0.00% must become 12.35% or 12.34%, not 12.00%.
QString formatNumberSection(const QString& section, Decimal dec, bool minus, const Locale& loc)
{
    std::vector<NTok> toks = tokenizeNumber(section);
    // The token count stands for "no exponent", and a point index equal to the exponent index
    // stands for "no point". The whole part is then [0, pointIdx) in all cases, and pointIdx <
    // expIdx is the test for a fraction.
    size_t expIdx = toks.size();
    for (size_t k = 0; k < toks.size(); ++k) {
        if (toks[k].type == NTok::Exp) {
            expIdx = k;
            break;
        }
    }
    size_t pointIdx = expIdx;
    for (size_t k = 0; k < expIdx; ++k) {
        if (toks[k].type == NTok::Point) {
            pointIdx = k;
            break;
        }
    }
    int intPh = 0, fracPh = 0, minInt = 0, percent = 0, scale = 0;
    bool grouping = false;
    // Every placeholder from the first 0 on shows a digit.
    int firstZero = -1;
    for (size_t k = 0; k < pointIdx; ++k) {
        if (isPlaceholder(toks[k])) {
            if (toks[k].type == NTok::Zero && firstZero < 0)
                firstZero = intPh;
            ++intPh;
        }
    }
    // For #0## the first zero is placeholder 1 of 4, so at least three digits show and 5 prints as
    // 005. For #,##0 the minimum is one digit.
    minInt = firstZero < 0 ? 0 : intPh - firstZero;
    // Commas of the whole part: between placeholders they group, after the
    // last placeholder each divides by a thousand.
    for (size_t k = 0; k < pointIdx; ++k) {
        if (toks[k].type != NTok::Comma)
            continue;
        bool before = false, after = false;
        for (size_t j = 0; j < k; ++j)
            before = before || isPlaceholder(toks[j]);
        for (size_t j = k + 1; j < pointIdx; ++j)
            after = after || isPlaceholder(toks[j]);
        // In #,##0,, the first comma groups and the last two scale, so 1234567 is divided by a
        // million and prints as 1. A comma with no placeholder before it is left unconsumed and
        // prints as itself.
        if (before && after) {
            grouping = true;
            toks[k].consumed = true;
        } else if (before) {
            ++scale;
            toks[k].consumed = true;
        }
    }
    // Index of the last 0 in the fraction, or -1 if there is none. Digits up to it must show;
    // trailing # places after it may be dropped.
    int lastZeroFrac = -1;
    for (size_t k = pointIdx + 1; k < expIdx && pointIdx < expIdx; ++k) {
        if (isPlaceholder(toks[k])) {
            if (toks[k].type == NTok::Zero)
                lastZeroFrac = fracPh;
            ++fracPh;
        }
    }
    for (const NTok& t : toks) {
        if (t.type == NTok::Percent)
            ++percent;
    }
    // The exponent is the number of digits before the point, as the loops below read it: the
    // digits 125 with exponent 0 are 0.125. One percent sign raises it to 2 and gives 12.5, and
    // each scaling comma lowers it by 3. No digit changes, so the shift is exact.
    if (!dec.IsZero())
        dec.exponent += 2 * percent - 3 * scale;

    QString wholeDigits;
    QString fracDigits;
    int expValue = 0;
    const bool scientific = expIdx < toks.size();
    if (scientific) {
        if (!dec.IsZero()) {
            // For 12345 under 0.00E+00 three digits are kept, 123, and the exponent 5 less one
            // whole place gives E+04. The exponent is read after rounding because a carry, as from
            // 9.999 to 10.0, raises it. The minimum of 1 covers a mask that has an exponent but no
            // placeholder before it.
            RoundToSignificant(dec, std::max(intPh + fracPh, 1));
            expValue = dec.exponent - intPh;
        }
        const std::string& d = dec.digits;
        for (int k = 0; k < intPh; ++k)
            wholeDigits += k < static_cast<int>(d.size()) ? QChar(d[k]) : QChar(u'0');
        // Zero has no leading digit to show, so padLeft alone decides: a 0 in the mask prints a
        // zero and a # prints nothing.
        if (dec.IsZero())
            wholeDigits.clear();
        for (int k = 0; k < fracPh; ++k) {
            const int idx = intPh + k;
            fracDigits += idx < static_cast<int>(d.size()) ? QChar(d[idx]) : QChar(u'0');
        }
    } else {
        RoundToPlaces(dec, fracPh);
        const std::string& d = dec.digits;
        // A value below one has an exponent of zero or less and yields no whole digits here. The
        // minimum count then decides on the leading zero: 0.5 prints as 0.50 under 0.00 and as .50
        // under #.00.
        for (int k = 0; k < dec.exponent; ++k)
            wholeDigits += k < static_cast<int>(d.size()) ? QChar(d[k]) : QChar(u'0');
        for (int k = 0; k < fracPh; ++k) {
            // The index is negative for the zeros between the point and the first digit. For 0.05
            // the digits are 5 with exponent -1, so the places read index -1 and 0 and give 05.
            const int idx = dec.exponent + k;
            fracDigits += (idx >= 0 && idx < static_cast<int>(d.size())) ? QChar(d[idx]) : QChar(u'0');
        }
    }
    wholeDigits = padLeft(wholeDigits, minInt);
    if (intPh == 0 && fracPh == 0 && !scientific)
        wholeDigits.clear();  // a section of literals only shows no number

    int keepFrac = lastZeroFrac + 1;
    // Looks from the right for the last nonzero digit beyond the required ones. Under 0.0## the
    // value 1.25 has the fraction 250 and keeps two places, while 1 keeps just the required one
    // and prints as 1.0.
    for (int k = fracPh - 1; k >= keepFrac; --k) {
        if (fracDigits.at(k) != u'0') {
            keepFrac = k + 1;
            break;
        }
    }

    QString out;
    // The sign goes ahead of the whole section, literals included: -5 under a quoted x followed by
    // 0 prints as -x5.
    if (minus)
        out += u'-';
    // Whole part. Without a placeholder before the point the digits stand
    // just before the point (or the exponent).
    QString loose;
    out += placeWhole(toks, 0, pointIdx, wholeDigits, grouping, loc.groupSep, intPh == 0 ? &loose : nullptr);
    out += loose;
    // Point and fraction.
    if (pointIdx < expIdx) {
        // The separator belongs to the mask and is written even if no fraction digit follows it: 5
        // under 0.## ends in the separator.
        out += loc.decimalSep;
        int k = 0;
        for (size_t j = pointIdx + 1; j < expIdx; ++j) {
            const NTok& t = toks[j];
            if (isPlaceholder(t)) {
                if (k < keepFrac)
                    out += fracDigits.at(k);
                ++k;
            } else if (t.type == NTok::Literal) {
                out += t.text;
            } else if (t.type == NTok::Percent) {
                out += u'%';
            } else if (t.type == NTok::Comma) {
                // Commas after the point take no part in grouping or scaling and are printed as
                // they are, not as the locale's group separator.
                out += u',';
            }
        }
    }
    if (scientific) {
        const QString& e = toks[expIdx].text;
        out += e.at(0);
        // A negative exponent shows its sign under both markers; a positive or zero one shows a
        // plus only under E+.
        if (expValue < 0)
            out += u'-';
        else if (e.at(1) == u'+')
            out += u'+';
        int zeros = 0, places = 0;
        for (size_t j = expIdx + 1; j < toks.size(); ++j) {
            if (isPlaceholder(toks[j])) {
                ++places;
                if (toks[j].type == NTok::Zero)
                    ++zeros;
            }
        }
        // A zero exponent starts as an empty string so that the placeholders decide: E+00 prints
        // two zeros, while E+# prints no exponent digit.
        const QString digits = expValue == 0 ? QString() : QString::number(std::abs(expValue));
        // Without a placeholder after the marker the exponent still has to appear, so it is
        // written straight behind the sign, ahead of the remaining literals.
        if (places == 0) {
            out += digits.isEmpty() ? QStringLiteral("0") : digits;
            for (size_t j = expIdx + 1; j < toks.size(); ++j) {
                if (toks[j].type == NTok::Literal)
                    out += toks[j].text;
                else if (toks[j].type == NTok::Percent)
                    out += u'%';
                else if (toks[j].type == NTok::Point)
                    out += loc.decimalSep;
            }
        } else {
            out += placeWhole(toks, expIdx + 1, toks.size(), padLeft(digits, zeros), false, loc.groupSep);
        }
    }
    return out;
}

// ---------------------------------------------------------------- dates --

QString twoDigits(int v) { return QString::number(v).rightJustified(2, u'0'); }

// Rounds on the millisecond count and not on the time fields, so that a carry runs through
// minutes, hours and the date: 23:59:59.600 becomes midnight of the next day. Half a second rounds
// up. An invalid time counts as having no milliseconds, and the value comes back unchanged.
QDateTime roundToSecond(const QDateTime& dt)
{
    const int ms = dt.time().isValid() ? dt.time().msec() : 0;
    if (ms == 0)
        return dt;
    const qint64 naive = NaiveMsecs(dt);
    return FromNaiveMsecs(ms >= 500 ? naive + (1000 - ms) : naive - ms, dt);
}

// Walks the section twice: first to learn whether the clock has twelve hours, then to write. In
// the second pass each token takes no more characters than its longest form, and the rest of a run
// is read again as a new token, so seven d give the long date followed by the day number.
QString formatDateSection(const QString& s, const QDateTime& dtIn, int fdw, int fwy, const Locale& loc)
{
    const QDateTime dt = roundToSecond(dtIn);
    const QDate date = dt.date();
    const QTime time = dt.time().isValid() ? dt.time() : QTime(0, 0);

    // Twelve-hour clock when the section holds an AM/PM marker.
    bool twelve = false;
    // This needs its own pass because the marker usually stands after the hour that it changes.
    // Quoted and escaped text is skipped, so a marker inside a literal has no effect.
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i) == u'\\') {
            ++i;
        } else if (s.at(i) == u'"') {
            const qsizetype end = s.indexOf(u'"', i + 1);
            i = end < 0 ? s.size() : end;
        } else if (matchesAt(s, i, u"am/pm") || matchesAt(s, i, u"a/p") || matchesAt(s, i, u"ampm")) {
            twelve = true;
        }
    }
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const bool pm = time.hour() >= 12;

    QString out;
    // Tells minutes from months for m and mm. It is set by an hour and cleared by the other date
    // and time letters, while separators, literals and AM/PM markers leave it alone. Thus hh:mm
    // gives minutes and yyyy-mm gives the month.
    bool afterHour = false;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c == u'\\') {
            if (i + 1 < s.size())
                out += s.at(i + 1);
            i += 2;
            continue;
        }
        if (c == u'"') {
            const qsizetype end = s.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? s.size() : end;
            out += s.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == u'/') {
            out += loc.dateSep;
            ++i;
            continue;
        }
        if (c == u':') {
            out += loc.timeSep;
            ++i;
            continue;
        }
        // The markers must be tried before the single letters; otherwise the a would be copied as
        // text and the m behind it read as a month. The case of the first character sets the case
        // of the result. The form without a slash prints the locale's own words instead.
        if (matchesAt(s, i, u"am/pm")) {
            const QString t = pm ? QStringLiteral("PM") : QStringLiteral("AM");
            out += c.isUpper() ? t : t.toLower();
            i += 5;
            continue;
        }
        if (matchesAt(s, i, u"a/p")) {
            const QString t = pm ? QStringLiteral("P") : QStringLiteral("A");
            out += c.isUpper() ? t : t.toLower();
            i += 3;
            continue;
        }
        if (matchesAt(s, i, u"ampm")) {
            out += pm ? loc.pm : loc.am;
            i += 4;
            continue;
        }
        const QChar l = c.toLower();
        // Upper and lower case count as the same letter, so Dd is a run of two.
        qsizetype run = 1;
        while (i + run < s.size() && s.at(i + run).toLower() == l)
            ++run;
        switch (l.unicode()) {
        case u'd': {
            const qsizetype n = std::min<qsizetype>(run, 6);
            // dayOfWeek() runs from 1 for Monday to 7 for Sunday; the remainder by 7 turns Sunday
            // into 0, so the name lists are indexed from Sunday. Five and six letters hand over to
            // the locale's short and long date pictures.
            if (n == 1)
                out += QString::number(date.day());
            else if (n == 2)
                out += twoDigits(date.day());
            else if (n == 3)
                out += loc.dayAbbrev.value(date.dayOfWeek() % 7);
            else if (n == 4)
                out += loc.dayNames.value(date.dayOfWeek() % 7);
            else if (n == 5)
                out += ExpandPicture(loc.shortDate, dt, loc);
            else
                out += ExpandPicture(loc.longDate, dt, loc);
            i += n;
            afterHour = false;
            continue;
        }
        case u'w': {
            const qsizetype n = std::min<qsizetype>(run, 2);
            // For the week number a setting of 0 is replaced by 1 in both arguments. Weekday gets
            // the first day as it was passed, 0 included.
            out += QString::number(n == 1 ? Weekday(date, fdw) : WeekOfYear(date, fdw == 0 ? 1 : fdw, fwy == 0 ? 1 : fwy));
            i += n;
            afterHour = false;
            continue;
        }
        case u'm': {
            const qsizetype n = std::min<qsizetype>(run, 4);
            // Just the one- and two-letter forms can mean minutes. Longer runs are month names
            // even right after an hour.
            if (n <= 2 && afterHour)
                out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            else if (n == 1)
                out += QString::number(date.month());
            else if (n == 2)
                out += twoDigits(date.month());
            else if (n == 3)
                out += loc.monthAbbrev.value(date.month() - 1);
            else
                out += loc.monthNames.value(date.month() - 1);
            i += n;
            afterHour = false;
            continue;
        }
        case u'y': {
            // A run of three is read as yy and then y: the two-digit year followed by the day of
            // the year.
            if (run >= 4) {
                out += QString::number(date.year()).rightJustified(4, u'0');
                i += 4;
            } else if (run >= 2) {
                out += twoDigits(date.year() % 100);
                i += 2;
            } else {
                out += QString::number(date.dayOfYear());
                i += 1;
            }
            afterHour = false;
            continue;
        }
        case u'q':
            // Integer division puts months 1 to 3 in quarter 1; month 5 gives 4 / 3 + 1 = 2.
            out += QString::number((date.month() - 1) / 3 + 1);
            i += 1;
            afterHour = false;
            continue;
        case u'h': {
            const qsizetype n = std::min<qsizetype>(run, 2);
            const int h = twelve ? hour12 : time.hour();
            out += n == 1 ? QString::number(h) : twoDigits(h);
            i += n;
            afterHour = true;
            continue;
        }
        case u'n': {
            const qsizetype n = std::min<qsizetype>(run, 2);
            out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            i += n;
            afterHour = false;
            continue;
        }
        case u's': {
            const qsizetype n = std::min<qsizetype>(run, 2);
            out += n == 1 ? QString::number(time.second()) : twoDigits(time.second());
            i += n;
            afterHour = false;
            continue;
        }
        case u't':
            // Shorter runs leave the switch and are copied as text, one character per round.
            if (run >= 5) {
                out += ExpandPicture(loc.longTime, dt, loc);
                i += 5;
                afterHour = false;
                continue;
            }
            break;
        case u'c':
            out += GeneralDate(dt, loc);
            i += 1;
            afterHour = false;
            continue;
        default:
            break;
        }
        // Copying leaves afterHour as it was, so the m in "h m" still means minutes despite the
        // space between.
        out += c;
        ++i;
    }
    return out;
}

// ----------------------------------------------------------------- text --

QString formatTextSection(const QString& s, QString text)
{
    struct TTok {
        bool placeholder;
        QChar ch;  // '@' or '&' for placeholders
        QString literal;
    };
    // The whole section is read into tokens first, because a case mark or the fill mark may stand
    // anywhere in it and yet governs the entire text. The placeholder count is also needed before
    // the first character can be placed.
    std::vector<TTok> toks;
    int places = 0;
    // The first < or > in the section wins; later ones are dropped without being printed.
    int caseMode = 0;  // 1 lower, 2 upper
    bool leftToRight = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'\\') {
            if (i + 1 < s.size())
                toks.push_back({false, {}, QString(s.at(++i))});
        } else if (c == u'"') {
            const qsizetype end = s.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? s.size() : end;
            toks.push_back({false, {}, s.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'@' || c == u'&') {
            toks.push_back({true, c, {}});
            ++places;
        } else if (c == u'<' || c == u'>') {
            if (caseMode == 0)
                caseMode = c == u'<' ? 1 : 2;
        } else if (c == u'!') {
            leftToRight = true;
        } else {
            toks.push_back({false, {}, QString(c)});
        }
    }
    if (caseMode == 1)
        text = text.toLower();
    else if (caseMode == 2)
        text = text.toUpper();

    // Measured after the case change, which can alter the length: a German sharp s becomes two
    // letters in upper case.
    const qsizetype len = text.size();
    // Right-to-left fill leaves the first placeholders empty when the text is
    // short; left-to-right fill leaves the last ones empty.
    const qsizetype blanks = (!leftToRight && len < places) ? places - len : 0;
    QString out;
    qsizetype next = 0;
    int ph = 0;
    for (const TTok& t : toks) {
        if (!t.placeholder) {
            out += t.literal;
            continue;
        }
        // For abc under @@@@@ there are two blanks, so the text is pushed right behind two spaces;
        // with ! it stands left and the last two places run out of text. An empty @ prints a space
        // and an empty & prints nothing.
        if (ph < blanks || next >= len) {
            if (t.ch == u'@')
                out += u' ';
        } else {
            out += text.at(next++);
        }
        ++ph;
    }
    // Text beyond the placeholders is appended after the last token, so abcd under @@- gives
    // ab-cd. A section without placeholders prints its literals and then the whole text.
    if (next < len)
        out += text.mid(next);
    return out;
}

// ------------------------------------------------------------- helpers --

bool numberOf(const Value& v, double* d, int* sig, bool* isInt, int64_t* i)
{
    *isInt = false;
    *sig = 15;
    // Reads a value as a number and returns false for Null and for text that does not parse. The
    // integer result is written just for the kinds that set isInt, so check that flag before using
    // it. True counts as -1 and Empty as 0. A Single reports 7 significant digits, the other kinds
    // 15.
    switch (v.kind) {
    case Value::Empty:
        *isInt = true;
        *i = 0;
        *d = 0;
        return true;
    case Value::Boolean:
        *isInt = true;
        *i = v.b ? -1 : 0;
        *d = double(*i);
        return true;
    case Value::Integer:
        *isInt = true;
        *i = v.i;
        *d = double(v.i);
        return true;
    case Value::Single:
        *sig = 7;
        *d = v.d;
        return true;
    case Value::Double:
    case Value::Date:
        *d = v.d;
        return true;
    case Value::Text:
        return TryParseNumber(v.text, d);
    case Value::Null:
        return false;
    }
    return false;
}

Decimal decimalOf(double d, int sig, bool isInt, int64_t i)
{
    // Integers take their own conversion, since a double cannot hold every 64-bit integer exactly.
    // The sign is dropped because formatNumberSection gets it separately.
    Decimal dec = isInt ? ToDecimal(i) : ToDecimal(d, sig);
    dec.negative = false;
    return dec;
}

QString generalNumber(const Value& v, const Locale& loc)
{
    double d;
    int sig;
    bool isInt;
    int64_t i;
    if (!numberOf(v, &d, &sig, &isInt, &i))
        return v.text;
    // Boolean and Empty come through here as numbers, so True prints as -1 and Empty as 0.
    // generalText catches both earlier and gives a word or an empty string.
    if (isInt)
        return QString::number(i);
    if (!std::isfinite(d))
        return CStr(d);
    return GeneralText(ToDecimal(d, sig), sig, loc.decimalSep, true);
}

// The plain display of a value, used for an empty format and as the fallback when a value cannot
// be read as the number or date that the mask asks for.
QString generalText(const Value& v, const Locale& loc)
{
    switch (v.kind) {
    case Value::Empty:
    case Value::Null:
        return {};
    case Value::Boolean:
        return v.b ? QStringLiteral("True") : QStringLiteral("False");
    case Value::Date:
        return GeneralDate(v.date, loc);
    case Value::Text:
        return v.text;
    default:
        return generalNumber(v, loc);
    }
}

std::optional<QDateTime> dateOf(const Value& v)
{
    if (v.kind == Value::Date)
        return v.date;
    if (v.kind == Value::Null)
        return std::nullopt;
    double d;
    int sig;
    bool isInt;
    int64_t i;
    // Text is tried as a number before it is tried as a date, so digits alone are taken as a date
    // serial. A VbError raised on the way, as for a serial out of range, becomes "no date", and
    // callers then show the value's general text instead of failing.
    try {
        if (v.kind == Value::Text) {
            if (TryParseNumber(v.text, &d))
                return FromSerial(d);
            QDateTime dt;
            if (TryParseDate(v.text, &dt))
                return dt;
            return std::nullopt;
        }
        if (numberOf(v, &d, &sig, &isInt, &i))
            return FromSerial(d);
    } catch (const VbError&) {
        return std::nullopt;
    }
    return std::nullopt;
}

QString formatNumber(const QStringList& sections, const Value& v, const Locale& loc)
{
    // Picks the section from the sign of the value and passes the value on without it. The choice
    // is made before rounding: 0.001 is not zero here, even if the mask then prints it as 0.00.
    double d;
    int sig;
    bool isInt;
    int64_t i;
    if (!numberOf(v, &d, &sig, &isInt, &i))
        return generalText(v, loc);
    if (!std::isfinite(d))
        return CStr(d);
    bool negative = isInt ? i < 0 : d < 0;
    bool zero = isInt ? i == 0 : d == 0;
    Decimal dec = decimalOf(d, sig, isInt, i);
    // A number text keeps all its digits: a mask on a long digit string (an
    // 18-digit shipping code) must not lose digits to a Double.
    Decimal exact;
    if (v.kind == Value::Text && TryParseDecimal(v.text, &exact)) {
        // The sign is read before it is cleared; the section choice below needs it and the digit
        // layout must not see it.
        negative = exact.negative;
        zero = exact.IsZero();
        exact.negative = false;
        dec = exact;
    }
    QString section = sections.value(0);
    bool minus = negative;
    // A section of its own has to show the negative in its own way, so no minus is added: -5 under
    // 0;(0) prints as (5). If the second section is missing or empty, the first one is used with a
    // minus in front.
    if (negative && sections.size() >= 2 && !sections.at(1).isEmpty()) {
        section = sections.at(1);
        minus = false;
    } else if (zero && sections.size() >= 3 && !sections.at(2).isEmpty()) {
        section = sections.at(2);
    }
    return formatNumberSection(section, dec, minus, loc);
}

QString currencyMask(const Locale& loc)
{
    // Builds a two-section mask from the locale's currency settings. The point and commas in it
    // are mask characters; formatNumberSection replaces them with the locale's separators. The
    // negative part is not empty in any case, so formatNumber picks it for negative values and
    // adds no minus of its own.
    QString num = QStringLiteral("#,##0");
    if (loc.currencyDigits > 0)
        num += u'.' + QString(loc.currencyDigits, u'0');
    QString sym = loc.currencySymbol;
    // The symbol is wrapped in quotes so that a point or a letter in it is not read as a mask
    // token. A quote inside it would end that literal early and is removed.
    sym.replace(u'"', QString());
    const QString q = u'"' + sym + u'"';
    const QString qs = u'"' + sym + u' ' + u'"';
    const QString sq = QStringLiteral("\" ") + sym + u'"';
    QString pos;
    switch (loc.currencyPositive) {
    case 1: pos = num + q; break;
    case 2: pos = qs + num; break;
    case 3: pos = num + sq; break;
    default: pos = q + num; break;
    }
    // Brackets, minus signs and spaces can stand unquoted because tokenizeNumber treats them as
    // literals. With setting 1, two currency digits and the symbol $, -1234.5 prints as -$1,234.50
    // in a locale with those separators.
    QString neg;
    switch (loc.currencyNegative) {
    case 1: neg = u'-' + q + num; break;
    case 2: neg = q + u'-' + num; break;
    case 3: neg = q + num + u'-'; break;
    case 4: neg = u'(' + num + q + u')'; break;
    case 5: neg = u'-' + num + q; break;
    case 6: neg = num + u'-' + q; break;
    case 7: neg = num + q + u'-'; break;
    case 8: neg = u'-' + num + sq; break;
    case 9: neg = u'-' + qs + num; break;
    case 10: neg = num + sq + u'-'; break;
    case 11: neg = qs + num + u'-'; break;
    case 12: neg = qs + u'-' + num; break;
    case 13: neg = num + QStringLiteral("- ") + q; break;
    case 14: neg = u'(' + qs + num + u')'; break;
    case 15: neg = u'(' + num + sq + u')'; break;
    default: neg = u'(' + q + num + u')'; break;
    }
    return pos + u';' + neg;
}

// None means that the string is not a name and has to be read as a mask.
enum class Named { None, GeneralNumber, Currency, Fixed, Standard, Percent, Scientific, YesNo, TrueFalse, OnOff,
                   GeneralDate, LongDate, MediumDate, ShortDate, LongTime, MediumTime, ShortTime };

Named namedFormat(const QString& f)
{
    static const struct {
        const char16_t* name;
        Named kind;
    } table[] = {
        {u"General Number", Named::GeneralNumber}, {u"Currency", Named::Currency},
        {u"Fixed", Named::Fixed},                   {u"Standard", Named::Standard},
        {u"Percent", Named::Percent},               {u"Scientific", Named::Scientific},
        {u"Yes/No", Named::YesNo},                  {u"True/False", Named::TrueFalse},
        {u"On/Off", Named::OnOff},                  {u"General Date", Named::GeneralDate},
        {u"Long Date", Named::LongDate},            {u"Medium Date", Named::MediumDate},
        {u"Short Date", Named::ShortDate},          {u"Long Time", Named::LongTime},
        {u"Medium Time", Named::MediumTime},        {u"Short Time", Named::ShortTime},
    };
    // The whole string has to match, in any case of letters. A name with extra text around it is
    // read as a mask.
    for (const auto& row : table) {
        if (f.compare(QStringView(row.name), Qt::CaseInsensitive) == 0)
            return row.kind;
    }
    return Named::None;
}

QString formatNamed(Named named, const Value& v, const Locale& loc)
{
    // Null gives an empty string under every name, so the code below can take it that there is a
    // value. The first switch deals with the number and yes/no names; the date names leave it
    // through the default branch.
    if (v.kind == Value::Null)
        return {};
    switch (named) {
    case Named::GeneralNumber:
        return v.kind == Value::Date ? generalNumber(Value{Value::Double, false, 0, v.d, {}, {}}, loc)
                                     : generalNumber(v, loc);
    case Named::Currency:
        return formatNumber(splitSections(currencyMask(loc)), v, loc);
    case Named::Fixed:
        return formatNumber({QStringLiteral("0.00")}, v, loc);
    case Named::Standard:
        return formatNumber({QStringLiteral("#,##0.00")}, v, loc);
    case Named::Percent:
        return formatNumber({QStringLiteral("0.00%")}, v, loc);
    case Named::Scientific:
        return formatNumber({QStringLiteral("0.00E+00")}, v, loc);
    case Named::YesNo:
    case Named::TrueFalse:
    case Named::OnOff: {
        double d;
        int sig;
        bool isInt;
        int64_t i;
        if (!numberOf(v, &d, &sig, &isInt, &i))
            return generalText(v, loc);
        const bool on = isInt ? i != 0 : d != 0;
        if (named == Named::YesNo)
            return on ? QStringLiteral("Yes") : QStringLiteral("No");
        if (named == Named::TrueFalse)
            return on ? QStringLiteral("True") : QStringLiteral("False");
        return on ? QStringLiteral("On") : QStringLiteral("Off");
    }
    default:
        break;
    }
    // Has to come before dateOf, which would read Empty as the number 0 and return a date for it.
    // The number names above do treat Empty as zero.
    if (v.kind == Value::Empty)
        return {};
    const std::optional<QDateTime> dt = dateOf(v);
    if (!dt)
        return generalText(v, loc);
    // ExpandPicture prints the time fields as they are and does not round, so the rounding has to
    // happen before it is called.
    const QDateTime r = roundToSecond(*dt);
    switch (named) {
    case Named::GeneralDate: return GeneralDate(r, loc);
    case Named::LongDate: return ExpandPicture(loc.longDate, r, loc);
    case Named::MediumDate: return ExpandPicture(loc.mediumDate, r, loc);
    case Named::ShortDate: return ExpandPicture(loc.shortDate, r, loc);
    case Named::LongTime: return ExpandPicture(loc.longTime, r, loc);
    case Named::MediumTime: return ExpandPicture(loc.mediumTime, r, loc);
    case Named::ShortTime: return ExpandPicture(loc.shortTime, r, loc);
    default: return {};
    }
}

}  // namespace

namespace detail {

QString ExpandPicture(const QString& p, const QDateTime& dt, const Locale& loc)
{
    // Expands a locale picture, whose rules differ from those of a mask. Case matters: M is the
    // month and m the minute, H the 24-hour clock and h the 12-hour clock with or without a
    // marker. Literals stand in single quotes. Each run is consumed whole, so extra letters just
    // select the longest form.
    const QDate date = dt.date();
    const QTime time = dt.time().isValid() ? dt.time() : QTime(0, 0);
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const QString& ampm = time.hour() >= 12 ? loc.pm : loc.am;
    QString out;
    for (qsizetype i = 0; i < p.size();) {
        const QChar c = p.at(i);
        if (c == u'\'') {
            const qsizetype end = p.indexOf(u'\'', i + 1);
            // Two quotes side by side stand for one quote character. An opening quote without a
            // partner takes the rest of the picture as literal text.
            if (end == i + 1) {
                out += u'\'';
                i += 2;
                continue;
            }
            const qsizetype stop = end < 0 ? p.size() : end;
            out += p.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < p.size() && p.at(i + run) == c)
            ++run;
        switch (c.unicode()) {
        case u'd':
            if (run == 1) out += QString::number(date.day());
            else if (run == 2) out += twoDigits(date.day());
            else if (run == 3) out += loc.dayAbbrev.value(date.dayOfWeek() % 7);
            else out += loc.dayNames.value(date.dayOfWeek() % 7);
            break;
        case u'M':
            if (run == 1) out += QString::number(date.month());
            else if (run == 2) out += twoDigits(date.month());
            else if (run == 3) out += loc.monthAbbrev.value(date.month() - 1);
            else out += loc.monthNames.value(date.month() - 1);
            break;
        case u'y':
            // A single y gives the year within the century without padding, so 2005 prints as 5.
            // Three or more give at least four digits.
            if (run == 1) out += QString::number(date.year() % 100);
            else if (run == 2) out += twoDigits(date.year() % 100);
            else out += QString::number(date.year()).rightJustified(4, u'0');
            break;
        // The era letter is accepted and prints nothing.
        case u'g':
            break;
        case u'h':
            out += run == 1 ? QString::number(hour12) : twoDigits(hour12);
            break;
        case u'H':
            out += run == 1 ? QString::number(time.hour()) : twoDigits(time.hour());
            break;
        case u'm':
            out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            break;
        case u's':
            out += run == 1 ? QString::number(time.second()) : twoDigits(time.second());
            break;
        case u't':
            out += run == 1 ? ampm.left(1) : ampm;
            break;
        default:
            out += QString(run, c);
            break;
        }
        i += run;
    }
    return out;
}

QString GeneralDate(const QDateTime& dtIn, const Locale& loc)
{
    // Rounding comes first because it can carry a time just before midnight into the next day, and
    // both tests below have to see the final date and time.
    const QDateTime dt = roundToSecond(dtIn);
    const bool noDate = dt.date() == QDate(1899, 12, 30);
    const bool noTime = !dt.time().isValid() || dt.time() == QTime(0, 0);
    // 30 December 1899 is day zero of the date serial, so a value on it is a time without a date.
    // This is tested before the midnight case, so serial 0 prints as a time and not as a date.
    if (noDate)
        return ExpandPicture(loc.longTime, dt, loc);
    if (noTime)
        return ExpandPicture(loc.shortDate, dt, loc);
    return ExpandPicture(loc.shortDate, dt, loc) + u' ' + ExpandPicture(loc.longTime, dt, loc);
}

}  // namespace detail

QString Format(const QVariant& value, const QString& format, int firstDayOfWeek, int firstWeekOfYear)
{
    // Both settings are checked before anything else, so a bad one raises error 5 even if the
    // format does not use it.
    if (firstDayOfWeek < 0 || firstDayOfWeek > 7 || firstWeekOfYear < 0 || firstWeekOfYear > 3)
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
    const Locale& loc = CurrentLocale();
    const Value v = Classify(value);
    if (format.isEmpty())
        return generalText(v, loc);
    // Names are looked up before the string is read as a mask; otherwise the d in Fixed would make
    // it a date mask. The trimmed copy serves the lookup alone, and a mask keeps its outer spaces
    // as literals.
    const Named named = namedFormat(format.trimmed());
    if (named != Named::None)
        return formatNamed(named, v, loc);

    const QStringList sections = splitSections(format);
    // The first section with a deciding character sets the kind for the whole mask, so a leading
    // section of pure text does not hide a number or date section after it.
    MaskKind kind = MaskKind::Literal;
    for (const QString& s : sections) {
        kind = classify(s);
        if (kind != MaskKind::Literal)
            break;
    }

    // Null is settled before the kinds are split. A fourth section wins under any kind of mask and
    // is printed as literal text; failing that, a text mask uses its second section with an empty
    // text. In all other cases the result is empty.
    if (v.kind == Value::Null) {
        if (sections.size() >= 4)
            return literalText(sections.at(3));
        if (kind == MaskKind::Text && sections.size() >= 2)
            return formatTextSection(sections.at(1), {});
        return {};
    }

    switch (kind) {
    case MaskKind::Number:
    case MaskKind::Literal:
        // Text that is not a number passes through a number mask unchanged, and through a mask of
        // pure literals too.
        if (v.kind == Value::Text) {
            double d;
            if (!TryParseNumber(v.text, &d))
                return v.text;
        }
        return formatNumber(sections, v, loc);
    case MaskKind::Date: {
        // Without this test Empty would be taken as serial 0 and print as a date.
        if (v.kind == Value::Empty)
            return {};
        const std::optional<QDateTime> dt = dateOf(v);
        if (!dt)
            return generalText(v, loc);
        return formatDateSection(sections.at(0), *dt, firstDayOfWeek, firstWeekOfYear, loc);
    }
    case MaskKind::Text: {
        // The mask works on the displayed form of the value, so the number 5 under @@@ prints as
        // two spaces and a 5. Empty and zero-length text both arrive here as an empty string and
        // use the second section if the mask has one.
        const QString text = generalText(v, loc);
        if (text.isEmpty() && sections.size() >= 2)
            return formatTextSection(sections.at(1), text);
        return formatTextSection(sections.at(0), text);
    }
    }
    return {};
}

}  // namespace Vb

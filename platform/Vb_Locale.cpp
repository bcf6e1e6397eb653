/*
 * Builds sets of regional settings (separators, date and time pictures, month and day names,
 * currency layout) and holds the one in force. FromQLocale starts from the EnUS values and
 * overwrites them with what Qt reports, translated into Windows pictures and pattern numbers. The
 * settings in force are a single static object behind current(): CurrentLocale hands it out, while
 * SetLocale, ResetLocale and ScopedLocale overwrite it, so a change reaches the whole process.
 */
#include "platform/Vb.h"

namespace Vb {
namespace {
// Built as US English at the first call. Callers share the one object, so a reference from
// CurrentLocale shows later changes too.
Locale& current()
{
    static Locale loc = Locale::EnUS();
    return loc;
}

// Qt date/time pattern to the Windows picture syntax: AP/ap become tt, the
// time zone (t) is dropped.
QString fromQtPattern(const QString& qt)
{
    QString out;
    const qsizetype n = qt.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = qt.at(i);
        if (c == u'\'') {
            // Quoted text is copied with its quotes, so letters inside it are not taken for
            // fields. Without a closing quote the rest of the pattern is copied and the loop ends.
            const qsizetype end = qt.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? n : end;
            out += qt.mid(i, stop - i + 1);
            i = stop;
        } else if (c == u'A' || c == u'a') {
            if (i + 1 < n && (qt.at(i + 1) == u'P' || qt.at(i + 1) == u'p'))
                ++i;
            out += QStringLiteral("tt");
        } else if (c == u't') {
            // The whole run of t goes. "HH:mm:ss t" leaves a blank at the end, which trimmed()
            // removes.
            while (i + 1 < n && qt.at(i + 1) == u't')
                ++i;
        } else {
            out += c;
        }
    }
    return out.trimmed();
}

// Finds '.' in "d.M.yyyy" and ':' in "h:mm:ss tt". A pattern of letters, spaces and quoted text
// gives the fallback.
QChar separatorIn(const QString& pattern, QChar fallback)
{
    bool inQuote = false;
    for (const QChar c : pattern) {
        if (c == u'\'')
            inQuote = !inQuote;
        else if (!inQuote && !c.isLetter() && !c.isSpace())
            return c;
    }
    return fallback;
}

// Qt may put no-break spaces between amount and symbol. The currency tables below use plain
// blanks, so the texts would not compare equal without this.
QString normalSpaces(QString s)
{
    s.replace(QChar(0x00A0), u' ');
    s.replace(QChar(0x202F), u' ');
    return s;
}
}  // namespace

// Fields not assigned here keep the initial values of Locale. The day lists start with Sunday at
// index 0.
Locale Locale::EnUS()
{
    Locale loc;
    loc.monthNames = {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                      QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                      QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                      QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    loc.monthAbbrev = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
                       QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                       QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    loc.dayNames = {QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                    QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                    QStringLiteral("Saturday")};
    loc.dayAbbrev = {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                     QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat")};
    return loc;
}

Locale Locale::FromQLocale(const QLocale& q)
{
    // US English keeps the Windows settings (the CLDR short date has a two-digit year).
    if (q.language() == QLocale::English && q.territory() == QLocale::UnitedStates)
        return EnUS();
    Locale loc = EnUS();
    const QString dp = q.decimalPoint();
    const QString gs = q.groupSeparator();
    loc.decimalSep = dp.isEmpty() ? QChar(u'.') : dp.at(0);
    loc.groupSep = gs.isEmpty() ? QChar(u',') : gs.at(0);
    loc.currencySymbol = q.currencySymbol();
    // The test below for exactly two y keeps a full year from being doubled: "dd.MM.yy" becomes
    // "dd.MM.yyyy", while "dd.MM.yyyy" stays.
    loc.shortDate = fromQtPattern(q.dateFormat(QLocale::ShortFormat));
    // Short dates show four-digit years, as Windows' regional defaults do.
    if (loc.shortDate.count(u'y') == 2)
        loc.shortDate.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    loc.longDate = fromQtPattern(q.dateFormat(QLocale::LongFormat));
    loc.longTime = fromQtPattern(q.timeFormat(QLocale::LongFormat));
    loc.dateSep = separatorIn(loc.shortDate, u'/');
    loc.timeSep = separatorIn(loc.longTime, u':');
    loc.am = q.amText();
    loc.pm = q.pmText();
    // The time zone letters are gone by now, so a t outside quotes comes from an AP or ap marker.
    const bool twelveHour = loc.longTime.contains(u't');
    loc.mediumTime = twelveHour ? QStringLiteral("hh:mm tt") : QStringLiteral("HH:mm");
    loc.mediumTime.replace(u':', loc.timeSep);
    loc.shortTime = QStringLiteral("HH") + loc.timeSep + QStringLiteral("mm");
    for (int m = 1; m <= 12; ++m) {
        loc.monthNames[m - 1] = q.monthName(m, QLocale::LongFormat);
        loc.monthAbbrev[m - 1] = q.monthName(m, QLocale::ShortFormat);
    }
    for (int d = 0; d < 7; ++d) {
        // Qt counts Monday as 1 and Sunday as 7, so index 0 asks for day 7 and indexes 1 to 6 map
        // to themselves.
        const int qtDay = d == 0 ? 7 : d;  // Sunday first
        loc.dayNames[d] = q.dayName(qtDay, QLocale::LongFormat);
        loc.dayAbbrev[d] = q.dayName(qtDay, QLocale::ShortFormat);
    }
    // Currency placement: find the Windows pattern numbers that print 1 and -1
    // as Qt does.
    const QString sym = loc.currencySymbol;
    // No decimals are asked for, which leaves just the digit, the symbol, the sign and blanks to
    // compare.
    const QString pos = normalSpaces(q.toCurrencyString(1.0, sym, 0));
    const QString neg = normalSpaces(q.toCurrencyString(-1.0, sym, 0));
    // The index of the matching entry is the pattern number: "1 €" gives 3. Without a match the
    // EnUS value stays.
    const QString positives[] = {sym + u'1', u'1' + sym, sym + QStringLiteral(" 1"), QStringLiteral("1 ") + sym};
    for (int i = 0; i < 4; ++i) {
        if (positives[i] == pos)
            loc.currencyPositive = i;
    }
    const QString negatives[] = {u'(' + sym + QStringLiteral("1)"), u'-' + sym + u'1', sym + QStringLiteral("-1"), sym + QStringLiteral("1-"),
                                 QStringLiteral("(1") + sym + u')', QStringLiteral("-1") + sym, QStringLiteral("1-") + sym, u'1' + sym + u'-',
                                 QStringLiteral("-1 ") + sym, u'-' + sym + QStringLiteral(" 1"), QStringLiteral("1 ") + sym + u'-', sym + QStringLiteral(" 1-"),
                                 sym + QStringLiteral(" -1"), QStringLiteral("1- ") + sym, u'(' + sym + QStringLiteral(" 1)"), QStringLiteral("(1 ") + sym + u')'};
    // Pattern 1 (-$1) stands when nothing matches, for instance when the locale writes other
    // digits. "-1 €" gives 8.
    loc.currencyNegative = 1;
    for (int i = 0; i < 16; ++i) {
        if (negatives[i] == neg)
            loc.currencyNegative = i;
    }
    return loc;
}

const Locale& CurrentLocale() { return current(); }

void SetLocale(const Locale& locale) { current() = locale; }

void ResetLocale() { current() = Locale::EnUS(); }

// m_saved is initialised before the body overwrites the settings. Nested scopes must end in
// reverse order, or an inner locale comes back into force.
ScopedLocale::ScopedLocale(const Locale& locale) : m_saved(current()) { SetLocale(locale); }

ScopedLocale::~ScopedLocale() { SetLocale(m_saved); }

}  // namespace Vb

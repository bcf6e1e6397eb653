/*
 * Translates the serial settings text to and from its four fields, supplies the dialog's choices
 * and passes the dialog itself on to the installed thermal windows. A field Parse cannot read
 * usually keeps its empty or -1 start value, so callers must expect partial results.
 */
#include "printers/CommCfg_Bas.h"

#include "printers/ThermalWindowService.h"

namespace CommCfg_Bas {

bool ShowCommCfg(const QString& sPName, const QString& sPort, QString& ioSettings, int16_t& ioFlow)
{
    IThermalWindows* w = ThermalWindows::Current();
    return w && w->ShowCommCfg(sPName, sPort, ioSettings, ioFlow);
}

Values Defaults() { return Values{QStringLiteral("9600"), QStringLiteral("N"), 8, QStringLiteral("1")}; }

Values Parse(const QString& s)
{
    Values v;
    // For "9600,N,8,1" p1 is 5, p2 is 7 and p3 is 9; each also serves as the 0-based index of the
    // character after its comma.
    const int p1 = int(s.indexOf(QLatin1Char(','))) + 1;   // positions from 1, 0 for none
    v.sBaud = p1 > 0 ? s.left(p1 - 1) : QString();
    const int p2 = p1 > 0 ? int(s.indexOf(QLatin1Char(','), p1)) + 1 : 0;
    // A difference of 2 means exactly one character between the commas.
    if (p2 > 0 && p2 - p1 == 2)
        v.sParity = s.mid(p1, 1).toUpper();
    const int p3 = p2 > 0 ? int(s.indexOf(QLatin1Char(','), p2)) + 1 : 0;
    if (p3 > 0 && p3 - p2 == 2) {
        const QChar c = s.at(p2);
        // The baud and parity already read are dropped as well.
        if (!c.isDigit())
            return Defaults();
        v.nData = int16_t(c.digitValue());
    }
    if (p3 > 0 && p3 < s.size())
        v.sStop = s.mid(p3);
    return v;
}

QString Build(const Values& v)
{
    return v.sBaud + QLatin1Char(',') + v.sParity + QLatin1Char(',') + QString::number(v.nData) + QLatin1Char(',') +
           v.sStop;
}

const QStringList& BaudChoices()
{
    static const QStringList l = {"110",  "300",   "600",   "1200",  "2400",   "9600",
                                  "14400", "19200", "38400", "56700", "115200", "230400"};
    return l;
}

const QStringList& DataChoices()
{
    static const QStringList l = {"4", "5", "6", "7", "8"};
    return l;
}

const QStringList& StopChoices()
{
    static const QStringList l = {"1", "1.5", "2"};
    return l;
}
}

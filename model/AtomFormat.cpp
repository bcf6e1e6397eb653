#include "model/AtomFormat.h"

#include "platform/Vb.h"
#include "platform/VbError.h"

namespace AtomFormat {

namespace {

// The whole number a token begins with, halves to even; 0 when it begins with
// none or the number does not fit.
int16_t tokenNumber(const QString& sToken, bool* ok)
{
    try {
        return Vb::CInt(Vb::Val(sToken));
    } catch (const VbError&) {
        *ok = false;
        return 0;
    }
}

QString ltrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    return s.mid(i);
}

QString rtrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}

QString trimBlanks(const QString& s)
{
    return ltrim(rtrim(s));
}

// Applies a trim when U holds its word, and takes the word out of U.
void trimWord(QString& sValue, QString& sUpper, const QString& sWord, QString (*fn)(const QString&))
{
    if (!sUpper.contains(sWord))
        return;
    sValue = fn(sValue);
    sUpper = trimBlanks(sUpper.replace(sWord, QStringLiteral(" ")));
}

}

QString TokenReader::TakeToken(const QString& sNew, const QString& sDelim)
{
    if (!sNew.isEmpty())
        m_sPending = sNew;
    const qsizetype at = sDelim.isEmpty() ? -1 : m_sPending.indexOf(sDelim);
    if (at < 0) {
        QString sAll = m_sPending;
        m_sPending.clear();
        return sAll;
    }
    QString sToken = m_sPending.left(at);
    m_sPending = m_sPending.mid(at + sDelim.size());
    return sToken;
}

ParsedMask ParseFormatOperation(const QString& sMask)
{
    ParsedMask r;
    r.after = !sMask.startsWith(u'[');
    const qsizetype p = sMask.indexOf(u'[');
    const qsizetype q = sMask.indexOf(u']');
    // Without both brackets, or with "]" before "[", there is no operation.
    if (p < 0 || q < 0 || q < p) {
        r.plain = sMask;
        return r;
    }
    // The bracket text runs to the "]" and one character beyond it.
    const QString sBracket = sMask.mid(p + 1, q - p + 1);
    // The operation word is looked for in the bracket text only, so letters of
    // the format string itself never decide how the numbers are read.
    const QString sUpper = sBracket.toUpper();
    TokenReader reader;
    const QString kColon = QStringLiteral(":");
    bool ok = true;
    if (sUpper.contains(QLatin1String("LEFT")) || sUpper.contains(QLatin1String("RIGHT"))) {
        r.opName = reader.TakeToken(sBracket, kColon);
        r.first = tokenNumber(reader.TakeToken({}, QStringLiteral("]")), &ok);
    } else if (sUpper.contains(QLatin1String("MID"))) {
        r.opName = reader.TakeToken(sBracket, kColon);
        r.first = tokenNumber(reader.TakeToken({}, QStringLiteral(",")), &ok);
        r.second = tokenNumber(reader.TakeToken({}, QStringLiteral("]")), &ok);
    } else if (sUpper.contains(QLatin1String("TRIM"))) {
        r.opName = reader.TakeToken(sBracket, kColon);
    }
    if (!ok) {
        r.opName.clear();
        r.first = r.second = 0;
    }
    r.plain = sMask.left(p) + sMask.mid(q + 1);
    return r;
}

QString ApplyFormatOperation(const QString& sValue, const QString& sOpName, int16_t nFirst, int16_t nSecond)
{
    QString sUpper = sOpName.toUpper();
    QString v = sValue;
    trimWord(v, sUpper, QStringLiteral("LTRIM"), ltrim);
    trimWord(v, sUpper, QStringLiteral("RTRIM"), rtrim);
    trimWord(v, sUpper, QStringLiteral("TRIM"), trimBlanks);
    if (sUpper == QLatin1String("LEFT")) {
        if (nFirst < 0)
            return sValue;
        return v.left(nFirst);
    }
    if (sUpper == QLatin1String("RIGHT")) {
        if (nFirst < 0)
            return sValue;
        return v.right(nFirst);
    }
    if (sUpper == QLatin1String("MID")) {
        if (nFirst < 1 || nSecond < 0)
            return sValue;
        return v.mid(nFirst - 1, nSecond);
    }
    return v;
}

QString ApplyPreFormatOperation(const QString& sValue, const QString& sMask)
{
    const ParsedMask m = ParseFormatOperation(sMask);
    if (m.after || trimBlanks(m.opName).isEmpty())
        return sValue;
    return ApplyFormatOperation(sValue, m.opName, m.first, m.second);
}

QString ApplyPostFormatOperation(const QString& sValue, const QString& sMask)
{
    const ParsedMask m = ParseFormatOperation(sMask);
    if (!m.after || trimBlanks(m.opName).isEmpty())
        return sValue;
    return ApplyFormatOperation(sValue, m.opName, m.first, m.second);
}

QString PlainFormat(const QString& sMask)
{
    return ParseFormatOperation(sMask).plain;
}

bool PlainMaskParses(const QString& sPlainMask)
{
    for (qsizetype i = 0; i < sPlainMask.size(); ++i) {
        const QChar c = sPlainMask.at(i);
        if (c == u'\\') {
            if (++i >= sPlainMask.size())
                return false;   // an escape with nothing to escape
        } else if (c == u'"') {
            i = sPlainMask.indexOf(u'"', i + 1);
            if (i < 0)
                return false;   // a quoted literal never closed
        }
    }
    return true;
}

QString FormatWithPlainMask(const QString& sValue, const QString& sPlainMask)
{
    if (sPlainMask.isEmpty() || !PlainMaskParses(sPlainMask))
        return sValue;
    return Vb::Format(QVariant(sValue), sPlainMask);
}

QString MaskValue(const QString& sValue, const QString& sMask)
{
    return FormatWithPlainMask(ApplyPreFormatOperation(sValue, sMask), PlainFormat(sMask));
}

QString GetSampleTestFormat(const QString& sInput, const QString& sMask)
{
    QString s = sInput;
    try {
        s = ApplyPreFormatOperation(s, sMask);
        const QString sPlain = PlainFormat(sMask);
        if (!trimBlanks(sPlain).isEmpty())
            s = FormatWithPlainMask(s, sPlain);
        s = ApplyPostFormatOperation(s, sMask);
    } catch (const VbError&) {
        // The test shows how far the value got; the dialog shows that text.
    }
    return s;
}

}

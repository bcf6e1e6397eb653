#include "core/COMutils.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScreen>
#include <QStringList>
#include <cmath>

namespace COMutils {

bool IsAllDigits(const QString& sText)
{
    if (sText.isEmpty())
        return false;
    for (QChar c : sText)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool IsAlphaNumeric(const QString& sText)
{
    if (sText.isEmpty())
        return false;
    for (QChar c : sText) {
        const ushort u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (!ok)
            return false;
    }
    return true;
}

QString CrLfToCr(const QString& sText)
{
    QString out;
    out.reserve(sText.size());
    for (qsizetype i = 0; i < sText.size(); ++i) {
        if (sText[i] == QLatin1Char('\n') && i > 0 && sText[i - 1] == QLatin1Char('\r'))
            continue;
        out.append(sText[i]);
    }
    return out;
}

QString StripLeadingChars(const QString& sText, int nCode1, int nCode2)
{
    qsizetype i = 0;
    while (i < sText.size() && (sText[i].unicode() == nCode1 || sText[i].unicode() == nCode2))
        ++i;
    return sText.mid(i);
}

QString RemoveChar(const QString& sText, int nCharCode)
{
    QString s = sText;
    s.remove(QChar(static_cast<char16_t>(nCharCode)));
    return s;
}

QString AllowedChars(const QString& sText, const QString& sAllowed)
{
    QString out;
    for (QChar c : sText)
        if (sAllowed.contains(c))
            out.append(c);
    return out;
}

QString NumericOnly(const QString& sText)
{
    QString out;
    for (qsizetype i = 0; i < sText.size(); ++i) {
        const QChar c = sText[i];
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (i == 0 && c == QLatin1Char('-')))
            out.append(c);
    }
    return out;
}

float ConvertUnitsValue(float fValue, int16_t nFromUnits, int16_t nToUnits)
{
    double factor = 1.0;
    switch (nToUnits) {
    case 6: // millimetres
        if (nFromUnits == 5)
            factor = 25.4;
        else if (nFromUnits == 7)
            factor = 10.0;
        break;
    case 7: // centimetres
        if (nFromUnits == 5)
            factor = 2.54;
        else if (nFromUnits == 6)
            factor = 0.1;
        break;
    default: // inches, and any other code
        if (nFromUnits == 7)
            factor = 1.0 / 2.54;
        else if (nFromUnits == 6)
            factor = 1.0 / 25.4;
        break;
    }
    return static_cast<float>(static_cast<double>(fValue) * factor);
}

float RoundSingle(float x) { return std::trunc(x + 0.5f); }

int16_t BoolToCheck(bool b) { return b ? 1 : 0; }
bool CheckToBool(int nValue) { return nValue == 1; }

namespace {
bool between(float v, float a, float b)
{
    return a <= b ? (v >= a && v <= b) : (v >= b && v <= a);
}
}

bool PointNearLine(float x, float y, float x1, float y1, float x2, float y2, float fTolerance)
{
    if (x1 == x2)
        return std::fabs(x - x1) <= fTolerance && between(y, y1, y2);
    if (y1 == y2)
        return std::fabs(y - y1) <= fTolerance && between(x, x1, x2);
    const float slope = (y2 - y1) / (x2 - x1);
    const float xAtY = x1 + (y - y1) / slope;
    const float yAtX = y1 + (x - x1) * slope;
    return std::fabs(xAtY - x) <= fTolerance && std::fabs(yAtX - y) <= fTolerance && between(x, x1, x2)
        && between(y, y1, y2);
}

bool LineCrossesRect(float fLeft, float fTop, float fRight, float fBottom, float x1, float y1, float x2, float y2,
                     float fStep)
{
    // A step that does not advance would never end: only the first sample is then tested.
    const bool advances = fStep > 0.0f;
    if (x1 == x2) {
        if (!between(x1, fLeft, fRight))
            return false;
        const float lo = std::min(y1, y2), hi = std::max(y1, y2);
        for (float yy = lo; yy <= hi; yy += fStep) {
            if (between(yy, fTop, fBottom))
                return true;
            if (!advances)
                break;
        }
        return false;
    }
    if (y1 == y2) {
        if (!between(y1, fTop, fBottom))
            return false;
        const float lo = std::min(x1, x2), hi = std::max(x1, x2);
        for (float xx = lo; xx <= hi; xx += fStep) {
            if (between(xx, fLeft, fRight))
                return true;
            if (!advances)
                break;
        }
        return false;
    }
    const float slope = (y2 - y1) / (x2 - x1);
    const float lo = std::min(x1, x2), hi = std::max(x1, x2);
    for (float xx = lo; xx <= hi; xx += fStep) {
        const float yy = y1 + (xx - x1) * slope;
        if (between(xx, fLeft, fRight) && between(yy, fTop, fBottom))
            return true;
        if (!advances)
            break;
    }
    return false;
}

bool RangesOverlap(float a1, float a2, float b1, float b2)
{
    return (a1 >= b1 && a1 <= b2) || (b1 >= a1 && b1 <= a2);
}

namespace {
float screenDpi(bool horizontal)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return 96.0f;
    const qreal dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? static_cast<float>(dpi) : 96.0f;
}
}

float GetScreenDpiX() { return screenDpi(true); }
float GetScreenDpiY() { return screenDpi(false); }

namespace {
bool isSep(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

struct SplitPath {
    QStringList parts; // components
    QList<QChar> seps; // separator after each component except the last
};

SplitPath split(const QString& s)
{
    SplitPath sp;
    QString cur;
    for (QChar c : s) {
        if (isSep(c)) {
            sp.parts << cur;
            sp.seps << c;
            cur.clear();
        } else {
            cur.append(c);
        }
    }
    sp.parts << cur;
    return sp;
}

QString join(const SplitPath& sp)
{
    QString out;
    for (qsizetype i = 0; i < sp.parts.size(); ++i) {
        out += sp.parts[i];
        if (i < sp.seps.size())
            out += sp.seps[i];
    }
    return out;
}

// Index of the first folder that may be abbreviated: after the drive or first folder;
// a leading empty component (a rooted path) keeps the folder after it too.
qsizetype firstAbbreviable(const SplitPath& sp)
{
    if (sp.parts.size() >= 2 && sp.parts[0].isEmpty()) {
        // "\\server\share" and "/home": keep the first named component.
        qsizetype i = 1;
        while (i < sp.parts.size() - 1 && sp.parts[i].isEmpty())
            ++i;
        return i + 1;
    }
    return 1;
}

void mergeRuns(SplitPath& sp)
{
    const QString dots = QStringLiteral("...");
    for (qsizetype i = sp.parts.size() - 2; i >= 1; --i) {
        if (sp.parts[i] == dots && sp.parts[i - 1] == dots && i - 1 >= firstAbbreviable(sp)) {
            sp.parts.removeAt(i);
            sp.seps.removeAt(i);
        }
    }
}

// Abbreviates one more folder; False when there was none left.
bool abbreviateOne(SplitPath& sp)
{
    for (qsizetype i = firstAbbreviable(sp); i < sp.parts.size() - 1; ++i) {
        if (sp.parts[i].size() > 3) {
            sp.parts[i] = QStringLiteral("...");
            mergeRuns(sp);
            return true;
        }
    }
    return false;
}
}

QString FileNameFromPath(const QString& sPath)
{
    for (qsizetype i = sPath.size() - 1; i >= 0; --i)
        if (isSep(sPath[i]))
            return sPath.mid(i + 1);
    return sPath;
}

QString AbbreviatePath(const QString& sPath)
{
    SplitPath sp = split(sPath);
    while (abbreviateOne(sp)) {
    }
    return join(sp);
}

QString FitPathToWidth(const QString& sText, int nWidth, const std::function<int(const QString&)>& measure)
{
    QString s = sText;
    while (!s.isEmpty() && measure(s) >= nWidth) {
        SplitPath sp = split(s);
        if (abbreviateOne(sp))
            s = join(sp);
        else
            s.chop(1);
    }
    return s;
}

QString FitPathToWidth(const QString& sText, int nWidthPixels, const QFontMetrics& metrics)
{
    return FitPathToWidth(sText, nWidthPixels, [&metrics](const QString& t) { return metrics.horizontalAdvance(t); });
}

bool ClipboardHasPicture()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QMimeData* md = QGuiApplication::clipboard()->mimeData();
    return md && md->hasImage();
}

bool SaveClipboardPicture(const QString& sFileName)
{
    if (!ClipboardHasPicture())
        return false;
    const QImage img = QGuiApplication::clipboard()->image();
    if (img.isNull())
        return false;
    return img.save(sFileName, "BMP");
}
}

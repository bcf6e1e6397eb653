#include "model/DrawText.h"

#include "model/AtomDrawContext.h"
#include "platform/DeviceContext.h"
#include "platform/Vb.h"

#include <algorithm>
#include <cmath>

namespace DrawText {
namespace {

constexpr QChar kCr(13);
constexpr QChar kLf(10);

// A device value as a 16-bit coordinate, rounded half to even; false beyond 16 bits.
bool toShort(double v, int& out)
{
    const double r = Vb::RoundHalfEven(v);
    if (r < -32768.0 || r > 32767.0)
        return false;
    out = int(r);
    return true;
}

int fontHeightFor(int16_t size, int dpiY) { return -int(Vb::RoundHalfEven(double(size) * dpiY / 72.0)); }

}

int16_t RotationToEscapement(int16_t rotation)
{
    switch (rotation) {
    case 1: return 900;
    case 2: return 1800;
    case 3: return 2700;
    default: return 0;
    }
}

QString CollapseCrLf(const QString& text)
{
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype i = text.indexOf(QStringLiteral("\r\n"), from);
        if (i < 0)
            break;
        out += QStringView(text).mid(from, i - from + 1);
        from = i + 2;
    }
    out += QStringView(text).mid(from);
    return out;
}

bool fnbIsBreakChar(QChar ch)
{
    const char16_t c = ch.unicode();
    return c == 9 || c == 32 || c == 10 || c == 13;
}

int16_t JustifiedStart(int16_t justification, int16_t a, int16_t b)
{
    switch (justification) {
    case 0: return a;
    case 1: return int16_t(Vb::RoundHalfEven((double(a) + double(b)) / 2.0));
    case 2: return b;
    default: return 0;
    }
}

QStringList SplitAtCarriageReturns(const QString& collapsed)
{
    QStringList lines;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype i = collapsed.indexOf(kCr, pos);
        // A carriage return at the very start does not break: the whole text is one line.
        if (i < 0 || i == 0) {
            lines << collapsed.mid(pos);
            return lines;
        }
        lines << collapsed.mid(pos, i - pos);
        pos = i + 1;
    }
}

QStringList WrapLines(const QString& collapsed, int& nWidth, const std::function<int(const QString&)>& measure)
{
    QString t = collapsed;
    if (t.isEmpty() || !fnbIsBreakChar(t.back()))
        t += QLatin1Char(' ');
    const qsizetype n = t.size();
    // Positions are 1-based below, as the scan is described.
    auto mid = [&](qsizetype from, qsizetype to) { return t.mid(from - 1, std::max<qsizetype>(0, to - from + 1)); };
    QStringList lines;
    qsizetype s = 1, b = 0, j = 1;
    while (j <= n) {
        const QChar ch = t.at(j - 1);
        if (!fnbIsBreakChar(ch)) {
            ++j;
            continue;
        }
        const QString seg = j == n ? mid(s, j - 1) : mid(s, j);
        const int h = measure(seg);
        if (h <= nWidth) {
            if (ch == kCr) {
                lines << mid(s, j - 1);
                s = j + 1;
                b = 0;
            } else {
                b = j;
            }
            ++j;
        } else if (b == 0) {
            lines << mid(s, j - 1);
            nWidth = h;
            s = j + 1;
            ++j;
        } else {
            lines << mid(s, b - 1);
            j = b + 1;
            s = b + 1;
            b = 0;
        }
    }
    if (s < n)
        lines << mid(s, n - 1);
    return lines;
}

int16_t DrawTextRecord(DeviceContext& hDC, const DrawTextRec& rec, DrawTextExtent& extent, bool bCheckZoom)
{
    // 1. Checks.
    if (rec.text.isEmpty())
        return kErrTextLength;
    if (rec.face.size() > kMaxFaceLength)
        return kErrSubscript;
    if (rec.autosize != 0 && rec.autosize != 1)
        return kErrAutosize;
    if (rec.justification < 0 || rec.justification > 2)
        return kErrAutosize;
    if (rec.rotation < 0 || rec.rotation > 3)
        return kErrRotation;
    if (bCheckZoom) {
        int16_t nMin = 0, nMax = 0;
        AtomDrawContext::ZoomRange(nMin, nMax);
        if (rec.zoom < nMin || rec.zoom > nMax)
            return kErrZoom;
    }
    if (rec.zoom <= 0)
        return kErrZoom;

    DeviceContext::StateGuard keep(hDC);

    // 2. and 3. The font, colour and transparent background.
    const int dpiX = hDC.GetDeviceCaps(Gdi::LOGPIXELSX);
    const int dpiY = hDC.GetDeviceCaps(Gdi::LOGPIXELSY);
    LogFont lf;
    lf.height = fontHeightFor(rec.size, dpiY);
    lf.escapement = RotationToEscapement(rec.rotation);
    lf.weight = (rec.style & 1) ? 700 : 0;
    lf.italic = rec.style & 2;
    lf.underline = rec.style & 4;
    lf.strikeOut = rec.style & 8;
    lf.faceName = rec.face;
    if (!hDC.SelectFont(lf))
        return kErrFont;
    hDC.SetTextColor(rec.color);
    hDC.SetBkMode(Gdi::TRANSPARENT);

    // 4. and 5. Lines.
    const QString text = CollapseCrLf(rec.text);
    auto measure = [&](const QString& s) { return hDC.GetTextExtentPoint(s).width(); };
    QStringList lines;
    double W = 0;
    if (rec.autosize == 1) {
        lines = SplitAtCarriageReturns(text);
        if (lines.size() > kMaxLines)
            return kErrLineCount;
        int widest = 0;
        for (const QString& l : lines) {
            const int w = measure(l);
            if (w > 32767)
                return kErrOverflow;
            widest = std::max(widest, w);
        }
        if (widest <= 0)
            return kErrTextWidth;
        W = widest;
    } else {
        int w = 0;
        if (!toShort(double(dpiX) * double(rec.width), w))
            return kErrOverflow;
        lines = WrapLines(text, w, measure);
        if (w > 32767)
            return kErrOverflow;
        W = w;
    }

    // 6. Line and block height.
    double L = hDC.GetTextExtentPoint(rec.text).height();
    double H = double(lines.size()) * L;

    // 7. Zoom.
    const double W1 = W, H1 = H;   // at zoom 100, for the extent
    const double z = float(rec.zoom) / 100.0f;
    if (rec.zoom != 100) {
        W *= z;
        H *= z;
        L *= z;
        lf.height = int(std::trunc(double(lf.height) * z));
        if (!hDC.SelectFont(lf))
            return kErrFont;
    }

    // 8. Alignment, top reference.
    static constexpr int kAlign[3] = {Gdi::TA_LEFT, Gdi::TA_CENTER, Gdi::TA_RIGHT};
    hDC.SetTextAlign(kAlign[rec.justification] | Gdi::TA_TOP);

    // 9. Placement.
    const double X = double(dpiX) * double(rec.x) * z;
    const double Y = double(dpiY) * double(rec.y) * z;
    const bool sideways = rec.rotation == 1 || rec.rotation == 3;
    int left = 0, top = 0, right = 0, bottom = 0;
    const double bottomEdge = rec.rotation == 0 ? Y + double(lines.size()) * L : Y + (sideways ? W : H);
    if (!toShort(X, left) || !toShort(Y, top) || !toShort(X + (sideways ? H : W), right)
        || !toShort(bottomEdge, bottom))
        return kErrOverflow;
    const int16_t j = rec.justification;
    double px = 0, py = 0, dx = 0, dy = 0;
    switch (rec.rotation) {
    case 0: px = JustifiedStart(j, int16_t(left), int16_t(right)); py = top; dy = L; break;
    case 1: px = left; py = JustifiedStart(j, int16_t(bottom), int16_t(top)); dx = L; break;
    case 2: px = JustifiedStart(j, int16_t(right), int16_t(left)); py = bottom; dy = -L; break;
    default: px = right; py = JustifiedStart(j, int16_t(top), int16_t(bottom)); dx = -L; break;
    }

    // 10. The lines.
    QRect ink;
    for (const QString& line : lines) {
        int ix = 0, iy = 0;
        if (!toShort(px, ix) || !toShort(py, iy))
            return kErrOverflow;
        if (!line.isEmpty() && !hDC.TextOut(ix, iy, line))
            return kErrTextOut;
        if (rec.measureInk)
            ink |= hDC.TextInkRect(ix, iy, line);
        px += dx;
        py += dy;
    }

    // 12. The extent in inches at zoom 100, placed and rounded as at zoom 100. Its size is the
    // block's own in whole pixels: a scrolled or zoomed view, whose origin falls between pixels,
    // does not change the size a caller stores.
    const double X1 = double(dpiX) * double(rec.x), Y1 = double(dpiY) * double(rec.y);
    int left1 = 0, top1 = 0, width1 = 0, height1 = 0, right1 = 0, bottom1 = 0;
    if (!toShort(X1, left1) || !toShort(Y1, top1) || !toShort(sideways ? H1 : W1, width1)
        || !toShort(sideways ? W1 : H1, height1) || !toShort(double(left1) + width1, right1)
        || !toShort(double(top1) + height1, bottom1))
        return kErrOverflow;
    extent.left = float(double(left1) / dpiX);
    extent.right = float(double(right1) / dpiX);
    extent.top = float(double(top1) / dpiY);
    extent.bottom = float(double(bottom1) / dpiY);
    extent.width = float(double(width1) / dpiX);
    extent.height = float(double(height1) / dpiY);
    extent.ink = ink;
    return 0;
}

}

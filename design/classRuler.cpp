/*
 * Works out where the ticks and numbers of two ruler strips go, paints them, and tells the window
 * through callbacks when to repaint or to place its indicators. MarksFor computes one strip; Draw
 * strokes its ticks, then paints over them the number placements that Texts derives from the same
 * marks in device pixels. Changing units, zoom, scroll offsets or visibility only sets fields, so
 * a Refresh must follow before the change shows.
 */
#include "design/classRuler.h"

#include "core/AppState.h"
#include "core/classTrace.h"
#include "platform/VbColor.h"
#include "text/classPtResource.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

classRuler::Marks classRuler::MarksFor(int16_t nUnits, int16_t nZoomPct, float fStart, float fEnd, float fWidth)
{
    Marks m;
    const float W = fWidth;
    if (nUnits == 6 || nUnits == 7) {
        float x = fStart;
        // c counts millimetres from the label edge: 10 gives a full-length tick, 5 three quarters,
        // 3 a half. A skipped tick still advances c and x, so the later ones keep their place and
        // length.
        for (int c = 0; x <= fEnd; ++c, x += 1.0f / 25.4f) {
            float len = W / 2;
            if (c % 10 == 0)
                len = W;
            else if (c % 5 == 0)
                len = 3 * W / 4;
            if (c % 5 != 0 && nZoomPct < 75)
                continue;
            m.ticks << Tick{x, len};
        }
        // Numbering starts one centimetre in, leaving the zero position to the unit word. Below 50
        // % zoom only 5, 10, 15 and so on remain.
        x = fStart + 1.0f / 2.54f;
        for (int n = 1; x <= fEnd; ++n, x += 1.0f / 2.54f)
            if (nZoomPct >= 50 || n % 5 == 0)
                m.numbers << Number{x, n};
        return m;
    }
    float x = fStart;
    // c counts sixteenths of an inch, and the tests run from the finest division up. For c = 12
    // (3/4 inch) the first two fail and 12 % 8 == 4 gives 3W/4; c = 8 gives 7W/8 and c = 16 the
    // full W.
    for (int c = 0; x <= fEnd; ++c, x += 1.0f / 16.0f) {
        float len;
        if (c % 2 == 1)
            len = W / 4;
        else if (c % 4 == 2)
            len = W / 2;
        else if (c % 8 == 4)
            len = 3 * W / 4;
        else if (c % 16 == 8)
            len = 7 * W / 8;
        else
            len = W;
        if (c % 2 == 1 && nZoomPct < 50)
            continue;
        m.ticks << Tick{x, len};
    }
    x = fStart + 1.0f;
    for (int n = 1; x <= fEnd; ++n, x += 1.0f)
        m.numbers << Number{x, n};
    return m;
}

classRuler::classRuler()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classRuler::Initialize"));
}

void classRuler::SetColor(uint32_t lColor)
{
    m_lColor = lColor;
    Refresh();
}

void classRuler::classRuler_Init2(float fXOrigin, float fYOrigin, float fWidth, float fXLen, float fYLen)
{
    m_fXOrigin = fXOrigin;
    m_fYOrigin = fYOrigin;
    m_fWidth = fWidth;
    m_fXLen = fXLen;
    m_fYLen = fYLen;
    // The colour goes back to the default here, so a SetColor made before this call is lost.
    m_lColor = 0x80FFFF;
    IndicatorVisibility(false);
}

void classRuler::Refresh()
{
    if (m_bSkip)
        return;
    // The indicators follow the ruler's own visibility, overriding an earlier IndicatorVisibility
    // call.
    IndicatorVisibility(m_bVisible);
    if (m_binding.repaint)
        m_binding.repaint();
}

void classRuler::SetIndicators(float fX, float fY)
{
    if (!g_bMainLoaded)
        return;
    m_fIndX = fX;
    m_fIndY = fY;
    if (m_binding.placeIndicators)
        m_binding.placeIndicators();
}

void classRuler::IndicatorVisibility(bool bState)
{
    m_bIndicators = bState;
    if (m_binding.placeIndicators)
        m_binding.placeIndicators();
}

QPointF classRuler::XIndicatorPos(float fX) const
{
    // The indicator is centred on the point and sits just above the strip's lower edge. With W =
    // 0.3, no origin or scroll and fX = 2, side is 0.1 and the left edge 0.3 + 2 - 0.05 = 2.25.
    const float side = m_fWidth / 3, gap = 1.0f / 48;
    fX = qMax(fX, 0.0f);
    return {m_fXOrigin + m_fWidth + fX - side / 2 - m_fScaleLeft, m_fYOrigin + m_fWidth - side - gap};
}

QPointF classRuler::YIndicatorPos(float fY) const
{
    const float side = m_fWidth / 3, gap = 1.0f / 48;
    fY = qMax(fY, 0.0f);
    return {m_fXOrigin + m_fWidth - side - gap, m_fYOrigin + m_fWidth + fY - side / 2 - m_fScaleTop};
}

QFont classRuler::FontFor(double fThicknessPx, QPaintDevice* device)
{
    // The first size whose digits are taller than half the thickness (72 at most).
    QFont f(QStringLiteral("Sans Serif"));
    int size = 1;
    for (; size < 72; ++size) {
        f.setPointSize(size);
        if (fThicknessPx / 2 < QFontMetricsF(f, device).height())
            break;
    }
    // If no size up to 71 is tall enough, the loop ends at 72 without having set it.
    f.setPointSize(size);
    return f;
}

QList<classRuler::PlacedText> classRuler::Texts(const QTransform& toDevice, QPaintDevice* device) const
{
    QList<PlacedText> out;
    if (!m_bVisible)
        return out;
    const float W = m_fWidth;
    // LX and LY are the label's zero edges after scrolling; they can lie before the strip's
    // visible start, which keeps the marks counted from the label edge.
    const float LX = m_fXOrigin + W - m_fScaleLeft, LY = m_fYOrigin + W - m_fScaleTop;
    const float EX = m_fXOrigin + W + m_fXLen, EY = m_fYOrigin + W + m_fYLen;
    const QFont f = FontFor(W * toDevice.m22(), device);
    const QFontMetricsF fm(f, device);
    // A text right of (top strip) or below (left strip) the tick at its point: its plate starts
    // a pixel past that tick, so the tick stays whole. A number whose plate would run into the
    // text before it on its strip is left out (low zooms, wide numbers).
    const auto plate = [](const QRectF& ink) { return ink.adjusted(-kTextMargin, -kTextMargin, kTextMargin, kTextMargin); };
    QRectF last;
    const auto place = [&](QPointF topLeft, const QString& s, bool bBelow) {
        const QPointF at = toDevice.map(topLeft);
        QPointF origin(at.x(), at.y() + fm.ascent());
        const QRectF box = fm.tightBoundingRect(s);
        // With a tick at pixel 100 and glyphs starting at 101, the text moves right by 2: ink
        // starts at 103 and its plate at 101.
        const double edge = 1 + kTextMargin;
        if (bBelow)
            origin.ry() += qMax(0.0, at.y() + edge - (origin.y() + box.top()));
        else
            origin.rx() += qMax(0.0, at.x() + edge - (origin.x() + box.left()));
        const QRectF ink = box.translated(origin);
        // Only a placed text becomes last, so a number left out doesn't block the next one.
        if (!last.isNull() && plate(ink).intersects(plate(last).adjusted(-1, -1, 1, 1)))
            return;
        last = ink;
        out << PlacedText{s, origin, ink};
    };
    const bool metric = m_nUnits == 6 || m_nUnits == 7;
    place(QPointF(LX, m_fYOrigin),
          u' ' + g_objPtResource.Text(metric ? QStringLiteral("ID_UNIT_CM_WORD") : QStringLiteral("ID_UNIT_INCHES_WORD")),
          false);
    for (const Number& n : MarksFor(m_nUnits, m_nZoom, LX, EX, W).numbers)
        place(QPointF(n.fPos, m_fYOrigin), u' ' + QString::number(n.nValue), false);
    // The left strip starts afresh; otherwise its first number would be tested against the last
    // text of the top strip.
    last = QRectF();
    for (const Number& n : MarksFor(m_nUnits, m_nZoom, LY, EY, W).numbers)
        place(QPointF(m_fXOrigin, n.fPos), u' ' + QString::number(n.nValue), true);
    return out;
}

void classRuler::Draw(QPainter& p) const
{
    if (!m_bVisible)
        return;
    const float W = m_fWidth;
    const float LX = m_fXOrigin + W - m_fScaleLeft, LY = m_fYOrigin + W - m_fScaleTop;
    const float EX = m_fXOrigin + W + m_fXLen, EY = m_fYOrigin + W + m_fYLen;
    const QColor back = VbColor::ToQColor(static_cast<int32_t>(m_lColor));
    const QColor fore = p.pen().color();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(LX, m_fYOrigin, EX - LX, W), back);
    p.fillRect(QRectF(m_fXOrigin, LY, W, EY - LY), back);

    QPen pen(fore);
    // Under a painter scaled to inches, a pen of width 1 would be an inch thick; a cosmetic one
    // stays one pixel wide.
    pen.setCosmetic(true);
    p.setPen(pen);

    const Marks h = MarksFor(m_nUnits, m_nZoom, LX, EX, W);
    const float B = m_fYOrigin + W;
    for (const Tick& t : h.ticks)
        p.drawLine(QPointF(t.fPos, B), QPointF(t.fPos, B - t.fLength));
    const Marks v = MarksFor(m_nUnits, m_nZoom, LY, EY, W);
    const float R = m_fXOrigin + W;
    for (const Tick& t : v.ticks)
        p.drawLine(QPointF(R, t.fPos), QPointF(R - t.fLength, t.fPos));

    // Text goes on in device pixels: a font scaled with the painter would be sized in inches.
    const QTransform toDevice = p.transform();
    p.save();
    p.resetTransform();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // This must be the font Texts measures with, or the plates would not fit the glyphs.
    p.setFont(FontFor(W * toDevice.m22(), p.device()));
    // Each text on a plate of the strip's colour: the ticks it spans stop short of it.
    for (const PlacedText& t : Texts(toDevice, p.device())) {
        p.fillRect(t.ink.adjusted(-kTextMargin, -kTextMargin, kTextMargin, kTextMargin).toAlignedRect(), back);
        p.drawText(t.origin, t.sText);
    }
    p.restore();

    // The corner covers the scrolled-away starts of both strips.
    p.fillRect(QRectF(m_fXOrigin, m_fYOrigin, W, W), back);
    QPen black(Qt::black);
    black.setCosmetic(true);
    p.setPen(black);
    p.drawLine(QPointF(m_fXOrigin, m_fYOrigin + W), QPointF(m_fXOrigin + W, m_fYOrigin + W));
    p.drawLine(QPointF(m_fXOrigin + W, m_fYOrigin), QPointF(m_fXOrigin + W, m_fYOrigin + W));
    p.restore();
}

#include "printers/ThermalCaption.h"

#include "model/classAtom.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace ThermalCaption {

bool bBcShowsCaption(const classAtom& a) { return a.GetBcCapAlign() != 0; }

QString Text(classAtom& a)
{
    const QString value = a.GimmeTextBCStringValue(AtomTarget::Printer, 1, true);
    a.GimmeTextBCStringValue(AtomTarget::Printer, 2, true);   // the caption rules read the last value
    return a.DeriveTheCaption(value);
}

int16_t Render(classAtom& a, int32_t dpi, QImage& out, float& fTextWidthIn)
{
    if (dpi < 1)
        dpi = 203;
    const QString text = Text(a);
    const int dpm = int(std::lround(dpi / 0.0254));
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(dpm);
    probe.setDotsPerMeterY(dpm);
    QFont font(a.GetFontName());
    font.setPointSizeF(a.GetFontSize() > 0 ? a.GetFontSize() : 10);
    font.setBold(a.GetFontBold());
    font.setItalic(a.GetFontItalic());
    font.setUnderline(a.GetFontUnder());
    font.setStrikeOut(a.GetFontStrike());
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetricsF fm(font, &probe);
    const double w = fm.horizontalAdvance(text);
    const double h = fm.height();
    fTextWidthIn = float(w / dpi);
    if (text.isEmpty()) {
        out = QImage();
        return 1;
    }
    out = QImage(std::max(1, int(std::ceil(w * 1.05))), std::max(1, int(std::ceil(h))), QImage::Format_RGB32);
    out.setDotsPerMeterX(dpm);
    out.setDotsPerMeterY(dpm);
    out.fill(Qt::white);
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(0, fm.ascent()), text);
    }
    // Nothing grey reaches the printer: whatever was drawn is black.
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = (line[x] & 0xFFFFFF) == 0xFFFFFF ? 0xFFFFFFFF : 0xFF000000;
    }
    return 0;
}
}

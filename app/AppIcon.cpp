/*
 * Paints the icon on a 64 by 64 design grid scaled to the requested side, so one set of
 * coordinates serves each size. Icon() draws the picture anew per size instead of shrinking one
 * bitmap.
 */
#include "app/AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace AppIcon {

QImage Draw(int side)
{
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(side / 64.0, side / 64.0);

    // The label: rounded, white, with a dark blue edge and a soft shadow.
    const QRectF label(6, 10, 52, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(label.translated(1.5, 2), 6, 6);
    QPainterPath body;
    body.addRoundedRect(label, 6, 6);
    p.fillPath(body, Qt::white);
    // The clip trims the band to the label's rounded top corners; restore() lifts it again so that
    // the 2-unit edge is not cut in half.
    p.save();
    p.setClipPath(body);
    p.fillRect(QRectF(label.left(), label.top(), label.width(), 12), QColor(0x1f, 0x5f, 0xbf));
    p.restore();
    p.setPen(QPen(QColor(0x16, 0x3a, 0x7a), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(label, 6, 6);

    // The bars: a short run of narrow and wide modules.
    static const int widths[] = {2, 1, 1, 3, 2, 1, 1, 2, 3, 1, 2, 1, 1, 2};
    // Bars and gaps alternate, a bar first. The 23 modules of 1.6 units run from 12 to 48.8; the
    // last entry is a gap, so the ink ends at 45.6.
    double x = 12;
    bool bar = true;
    for (int w : widths) {
        if (bar)
            p.fillRect(QRectF(x, 28, w * 1.6, 20), QColor(0x10, 0x10, 0x10));
        x += w * 1.6;
        bar = !bar;
    }
    return img;
}

QIcon Icon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(Draw(side)));
    return icon;
}
}

#include "core/ProgramPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace ProgramPictures {
namespace {
const QColor kNavy(0x16, 0x3a, 0x7a);
const QColor kBlue(0x1f, 0x5f, 0xbf);

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A label with a blue band and bars, in the rectangle r.
void drawLabel(QPainter& p, const QRectF& r)
{
    QPainterPath body;
    const double radius = r.height() / 7;
    body.addRoundedRect(r, radius, radius);
    p.fillPath(body, Qt::white);
    p.save();
    p.setClipPath(body);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.27), kBlue);
    p.restore();
    p.setPen(QPen(kNavy, std::max(1.0, r.height() / 22)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, radius, radius);
    static const int widths[] = {2, 1, 1, 3, 2, 1, 1, 2, 3, 1, 2, 1, 1, 2};
    const double unit = r.width() * 0.8 / 23.0;
    double x = r.left() + r.width() * 0.1;
    bool bar = true;
    for (int w : widths) {
        if (bar)
            p.fillRect(QRectF(x, r.top() + r.height() * 0.4, w * unit, r.height() * 0.45), QColor(0x10, 0x10, 0x10));
        x += w * unit;
        bar = !bar;
    }
}
}

QImage Splash()
{
    QImage img(500, 293, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, QColor(0xe8, 0xee, 0xf8));
    g.setColorAt(0.68, QColor(0xc4, 0xd3, 0xee));
    g.setColorAt(0.7, kNavy);
    g.setColorAt(1, QColor(0x0c, 0x22, 0x4a));
    p.fillRect(img.rect(), g);
    drawLabel(p, QRectF(34, 40, 150, 110));
    p.setPen(kNavy);
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(46);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(200, 48, 290, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Veltrane"));
    f.setPixelSize(15);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(202, 108, 290, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Labels, barcodes and serial numbers"));
    return img;
}

QImage WelcomeLogo(int w, int h)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, kBlue);
    g.setColorAt(1, kNavy);
    p.fillRect(img.rect(), g);
    const double side = w * 0.8;
    drawLabel(p, QRectF((w - side) / 2, h * 0.12, side, side * 0.72));
    drawLabel(p, QRectF((w - side) / 2 + side * 0.1, h * 0.12 + side * 0.85, side * 0.8, side * 0.58));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(std::max(8, w / 6));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, h * 0.75, w, h * 0.15), Qt::AlignCenter, QStringLiteral("Veltrane"));
    return img;
}

QImage ChoicePicture(int nChoice, int side)
{
    QImage img = blank(side, side);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = side;
    switch (nChoice) {
    case 0: {   // the wizard: a label and a star
        drawLabel(p, QRectF(s * 0.05, s * 0.3, s * 0.75, s * 0.55));
        QPainterPath star;
        const QPointF c(s * 0.75, s * 0.25);
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2 ? 0.09 : 0.22) * s, a = i * 3.14159265 / 5 - 3.14159265 / 2;
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.fillPath(star, QColor(0xf0, 0xb0, 0x20));
        break;
    }
    case 1:   // examples: two labels, one on the other
        drawLabel(p, QRectF(s * 0.25, s * 0.1, s * 0.7, s * 0.5));
        drawLabel(p, QRectF(s * 0.05, s * 0.42, s * 0.7, s * 0.5));
        break;
    case 2:   // a blank label
        p.setPen(QPen(kNavy, std::max(1.0, s / 16)));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(s * 0.1, s * 0.2, s * 0.8, s * 0.6), s / 10, s / 10);
        break;
    default: {   // open: a folder
        p.setPen(QPen(QColor(0x8a, 0x6a, 0x10), std::max(1.0, s / 20)));
        p.setBrush(QColor(0xf2, 0xc9, 0x4c));
        QPainterPath folder;
        folder.moveTo(s * 0.08, s * 0.25);
        folder.lineTo(s * 0.4, s * 0.25);
        folder.lineTo(s * 0.48, s * 0.35);
        folder.lineTo(s * 0.92, s * 0.35);
        folder.lineTo(s * 0.92, s * 0.85);
        folder.lineTo(s * 0.08, s * 0.85);
        folder.closeSubpath();
        p.drawPath(folder);
        break;
    }
    }
    return img;
}

QImage WizardQuestion(int side)
{
    QImage img = blank(side, side);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(side * 2 / 3);
    f.setBold(true);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return img;
}
}

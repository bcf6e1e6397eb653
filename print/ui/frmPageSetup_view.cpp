// The Page Setup dialog's sheet preview and its four margin markers.
#include "print/ui/frmPageSetup.h"

#include "platform/VbColor.h"
#include "print/classLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {
// Both sizes are twips at 15 to the pixel: 2535 / 15 = 169 and 3255 / 15 = 217, without remainder.
constexpr int kBoxW = 2535 / 15, kBoxH = 3255 / 15;   // the preview box
constexpr int kMarker = 10;
constexpr int kPad = 14;                              // room for the markers around the box

// A 10 x 10 black arrow: r points right onto a bar, l left away from a bar at its left,
// d down onto a bar, u up away from a bar at its top.
QPixmap arrow(char kind)
{
    QPixmap pm(kMarker, kMarker);
    // A new pixmap's content is undefined, so it is cleared first; the parts not drawn on let the
    // group box show through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    const bool horizontal = kind == 'r' || kind == 'l';
    QPolygon head;
    switch (kind) {
    case 'r': head << QPoint(4, 2) << QPoint(8, 5) << QPoint(4, 8); break;
    case 'l': head << QPoint(5, 2) << QPoint(1, 5) << QPoint(5, 8); break;
    case 'd': head << QPoint(2, 4) << QPoint(5, 8) << QPoint(8, 4); break;
    default: head << QPoint(2, 5) << QPoint(5, 1) << QPoint(8, 5); break;
    }
    p.drawPolygon(head);
    if (horizontal) {
        p.drawLine(0, 5, 8, 5);
        p.drawLine(kind == 'r' ? 9 : 0, 0, kind == 'r' ? 9 : 0, 9);
    } else {
        p.drawLine(5, 0, 5, 8);
        p.drawLine(0, kind == 'd' ? 9 : 0, 9, kind == 'd' ? 9 : 0);
    }
    return pm;
}
}

void frmPageSetup::buildPreview()
{
    fraView = new QGroupBox(this);
    fraView->setObjectName(QStringLiteral("fraView"));
    // The extra 14 pixels all lie above the box, which starts at y = 14 + 14 = 28; the group box
    // comes to 197 x 259.
    fraView->setFixedSize(kBoxW + 2 * kPad, kBoxH + 2 * kPad + 14);
    picLayoutPreview = new QLabel(fraView);
    picLayoutPreview->setObjectName(QStringLiteral("picLayoutPreview"));
    picLayoutPreview->setGeometry(kPad, kPad + 14, kBoxW, kBoxH);
    picLayoutPreview->setAutoFillBackground(true);
    QPalette pal = picLayoutPreview->palette();
    pal.setColor(QPalette::Window, VbColor::ToQColor(VbColor::vbButtonFace));
    picLayoutPreview->setPalette(pal);
    // The markers and picLayoutPreview share fraView as parent, so their positions compare without
    // mapping. The markers stay hidden until fnMarkLeftRight or fnMarkUpDown places them.
    const struct {
        QLabel** pic;
        const char* name;
        char kind;
    } markers[] = {{&picR, "picR", 'r'}, {&picU, "picU", 'u'}, {&picD, "picD", 'd'}, {&picL, "picL", 'l'}};
    for (const auto& m : markers) {
        *m.pic = new QLabel(fraView);
        (*m.pic)->setObjectName(QString::fromLatin1(m.name));
        (*m.pic)->setPixmap(arrow(m.kind));
        (*m.pic)->setFixedSize(kMarker, kMarker);
        (*m.pic)->hide();
    }
}

QSize frmPageSetup::PreviewPixelSize() const { return picLayoutPreview->size(); }

void frmPageSetup::SetPreviewImage(const QImage& image) { picLayoutPreview->setPixmap(QPixmap::fromImage(image)); }

bool frmPageSetup::markerOutside(const QWidget* m, bool bUp) const
{
    const QRect P = picLayoutPreview->geometry();
    // Positions are whole pixels, so a marker that just touches an edge stays: with the box at x =
    // 14 and a width of 10, x = 4 is inside and x = 3 is outside. picU hangs below its line, so
    // bUp allows it no room above the box.
    const double tol = 0.1 / 15;   // a tenth of a twip
    return m->x() > P.x() + P.width() + tol || m->y() > P.y() + P.height() + tol ||
           m->x() < P.x() - m->width() - tol || (bUp ? m->y() < P.y() - tol : m->y() < P.y() - m->height() - tol);
}

// xLeft and xRight count from m_fStartX and become pixels through m_fViewScale. With a scale of
// 20, a start of 0.5 and xLeft = 1, picR goes to 14 - 10 + 30 = 34, so its bar in pixel column 43
// ends right before the line at 44.
void frmPageSetup::fnMarkLeftRight(float xLeft, float xRight)
{
    if (!m_clsLayoutTmp)
        return;
    const QRect P = picLayoutPreview->geometry();
    const double s = m_clsLayoutTmp->m_fViewScale, x0 = m_clsLayoutTmp->m_fStartX, y0 = m_clsLayoutTmp->m_fStartY;
    const int top = int(std::lround(P.y() - picR->height() + y0 * s));
    picR->move(int(std::lround(P.x() - picR->width() + (x0 + xLeft) * s)), top);
    picL->move(int(std::lround(P.x() + (x0 + xRight) * s)), int(std::lround(P.y() - picL->height() + y0 * s)));
    picL->raise();
    picR->raise();
    // Showing comes before the test, as it would bring back a marker hidden for lying outside.
    fnShowMarkersLeftRight();
    for (QLabel* m : {picR, picL})
        if (markerOutside(m, false))
            m->hide();
}

void frmPageSetup::fnMarkUpDown(float yTop, float yBottom)
{
    if (!m_clsLayoutTmp)
        return;
    const QRect P = picLayoutPreview->geometry();
    const double s = m_clsLayoutTmp->m_fViewScale, x0 = m_clsLayoutTmp->m_fStartX, y0 = m_clsLayoutTmp->m_fStartY;
    const int left = int(std::lround(P.x() - picD->width() + x0 * s));
    // picD stands on the upper line with its lower edge and picU hangs from the lower line with
    // its upper edge, so picD alone subtracts its height.
    picD->move(left, int(std::lround(P.y() - picD->height() + (y0 + yTop) * s)));
    picU->move(int(std::lround(P.x() - picU->width() + x0 * s)), int(std::lround(P.y() + (y0 + yBottom) * s)));
    picU->raise();
    picD->raise();
    fnShowMarkersUpDown();
    if (markerOutside(picD, false))
        picD->hide();
    if (markerOutside(picU, true))
        picU->hide();
}

void frmPageSetup::fnShowMarkersLeftRight()
{
    // While values load, the markers are moved but not shown. The other pair is hidden in either
    // case, so these methods leave one pair at most visible.
    if (!m_bValuesLoading) {
        picL->show();
        picR->show();
    }
    fnHideMarkersUpDown();
}

void frmPageSetup::fnShowMarkersUpDown()
{
    if (!m_bValuesLoading) {
        picU->show();
        picD->show();
    }
    fnHideMarkersLeftRight();
}

void frmPageSetup::fnHideMarkersUpDown()
{
    picU->hide();
    picD->hide();
}

void frmPageSetup::fnHideMarkersLeftRight()
{
    picL->hide();
    picR->hide();
}

void frmPageSetup::fnInitMarkers()
{
    m_bValuesLoading = false;
    fnHideMarkersUpDown();
    fnHideMarkersLeftRight();
}

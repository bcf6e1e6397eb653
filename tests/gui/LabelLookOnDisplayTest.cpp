// How a label looks in its window on the X display.

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "app/modVeltraneCommon_menus.h"
#include "core/classGrid.h"
#include "core/classZoom.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "print/DemoLabel.h"
#include "tests/gui/LiveSession.h"

#include <QAction>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class LabelLookOnDisplay : public LiveSession {
protected:
    // A 4 x 3 inch label with the given objects, opened in the program.
    void openLabel(const QString& name, const std::function<void(classAtomCol&)>& add)
    {
        const QString path = Folder() + u'/' + name;
        QFile::remove(path);
        ASSERT_EQ(DemoLabel::WriteLabel(path, 4, 3, add), QString());
        Start({path});
        ASSERT_NE(Child(), nullptr);
        Child()->showMaximized();
        LiveDisplay::Settle(400);
    }
    classAtomCol& bucket() const { return *Child()->BucketLocal(); }
    // Screenshots for a look: into VELTRANE_TEST_SHOTS when set, else the test's folder.
    QString shot(const QString& name) const
    {
        const QString dir = qEnvironmentVariable("VELTRANE_TEST_SHOTS");
        return (dir.isEmpty() ? Folder() : dir) + u'/' + name;
    }
    // The object's box on the drawing surface, in its pixels.
    QRect boxOf(const classAtom& a) const
    {
        const double ppi = Child()->PixelsPerInch();
        auto px = [ppi](double v) { return int(std::floor(v * ppi + 0.5)); };
        return QRect(QPoint(px(a.GetLeft()), px(a.GetTop())),
                     QPoint(px(a.GetLeft() + a.GetWidth()) - 1, px(a.GetTop() + a.GetHeight()) - 1));
    }
};

// The texts' colours (as the objects store them) and whether a pixel, smoothed edges included,
// has that colour's hue rather than another's, grey or white.
enum class Hue { Red, Green, Magenta };
constexpr int kHueColor[] = {0x0000FF, 0x00B000, 0xFF00FF};
bool hasHue(QRgb p, Hue h)
{
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    switch (h) {
    case Hue::Red: return r > g + 40 && r > b + 40;
    case Hue::Green: return g > r + 40 && g > b + 40;
    default: return r > g + 40 && b > g + 40 && std::abs(r - b) < 60;
    }
}

QRect hueBox(const QImage& img, Hue h)
{
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (hasHue(img.pixel(x, y), h)) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

} // namespace

// With the grid shown, the label's edge still shows: the dots stay on the label and the surface
// just outside it keeps its own colour all along the right and bottom sides.
TEST_F(LabelLookOnDisplay, GridKeepsTheLabelEdge)
{
    openLabel(QStringLiteral("grid.lab"), [](classAtomCol&) {});
    classGrid* grid = Child()->LocalObjects().g_Grid.get();
    ASSERT_NE(grid, nullptr);
    QImage seen[2];
    for (bool show : {false, true}) {
        grid->SetShow(show);
        bucket().ReDrawAll();
        LiveDisplay::Settle(300);
        seen[show] = Child()->picDraw->grab().toImage().convertToFormat(QImage::Format_RGB32);
        seen[show].save(shot(QStringLiteral("grid-%1.png").arg(show ? "on" : "off")));
    }
    const double ppi = Child()->PixelsPerInch();
    const int right = int(std::lround(4 * ppi)), bottom = int(std::lround(3 * ppi));
    const QImage& on = seen[1];
    ASSERT_GT(on.width(), right + 12);
    ASSERT_GT(on.height(), bottom + 12);
    // The grid is drawn: dots on the label.
    int dots = 0;
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < right; ++x)
            dots += (on.pixel(x, y) & 0xFFFFFF) == 0;
    EXPECT_GT(dots, 100);
    const QRgb surface = seen[0].pixel(right + 6, bottom + 6);
    EXPECT_NE(surface & 0xFFFFFF, 0xFFFFFFu);
    int lost = 0;
    for (int y = 0; y <= bottom + 12; ++y)
        for (int x = right + 1; x <= right + 12; ++x)
            lost += on.pixel(x, y) != surface;
    for (int y = bottom + 1; y <= bottom + 12; ++y)
        for (int x = 0; x <= right; ++x)
            lost += on.pixel(x, y) != surface;
    EXPECT_EQ(lost, 0) << "pixels beside the label's edge that are not the surface's colour";
}

// Zoom and rulers as the user sees them: screenshots of the real windows on the X display,
// the pointer moved by xdotool.

#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/DesignSurface.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "print/DemoLabel.h"
#include "tests/gui/LiveSession.h"

#include <QAction>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace {
bool dark(QRgb c) { return qGray(c) < 80; }

// The first and last dark pixel of a row of the image, up to x = end.
std::pair<int, int> darkSpan(const QImage& img, int y, int end)
{
    int first = -1, last = -1;
    for (int x = 0; x < std::min(end, img.width()); ++x)
        if (dark(img.pixel(x, y))) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}

class ZoomOnDisplay : public LiveSession {
protected:
    void openBoxLabel()
    {
        const QString path = Folder() + QStringLiteral("/box.lab");
        // A 2-inch box from (0.5, 0.5) to (2.5, 1.5) on a 4 x 3-inch label.
        ASSERT_EQ(DemoLabel::WriteLabel(path, 4.0f, 3.0f,
                                        [](classAtomCol& bucket) {
                                            auto box = std::make_shared<classAtom>();
                                            box->AtomSetUp(AtomKind::Rectangle, 0.5f, 0.5f, 2.5f, 1.5f, false);
                                            bucket.AddAtom(box);
                                        }),
                  QString());
        Start({path});
        ASSERT_NE(Child(), nullptr);
        Child()->showMaximized();
        LiveDisplay::Settle(500);
    }
    void zoomTo(int pct)
    {
        for (int i = 0; QAction* a = Child()->MenuItem(QStringLiteral("mnuZoom"), i); ++i)
            if (a->text().remove(QRegularExpression(QStringLiteral("[^0-9]"))).toInt() == pct) {
                a->trigger();
                LiveDisplay::Settle(500);
                return;
            }
        ADD_FAILURE() << "no zoom item " << pct;
    }
    // Screen x of the box's left and right edges on the row through its middle.
    std::pair<int, int> boxEdges()
    {
        const QWidget* surface = Child()->findChild<QWidget*>(QStringLiteral("picDraw"));
        const QImage shot = GrabWidget(surface);
        const double ppi = Child()->PixelsPerInch();
        const auto span = darkSpan(shot, int(1.0 * ppi), int(4.0 * ppi));
        const QPoint origin = surface->mapToGlobal(QPoint(0, 0));
        return {origin.x() + span.first, origin.x() + span.second};
    }
};

TEST_F(ZoomOnDisplay, TheBoxScalesWithTheZoomAndThePointerPositionFitsTheDrawing)
{
    openBoxLabel();
    std::map<int, int> spans;
    for (int pct : {100, 200, 50, 25}) {
        zoomTo(pct);
        const auto [left, right] = boxEdges();
        ASSERT_GT(left, 0) << pct;
        spans[pct] = right - left;
        // The status bar shows the label position under the pointer on the box's left edge.
        LiveDisplay::MoveTo(QPoint(left, Child()->picDraw->mapToGlobal(QPoint(0, 0)).y() + int(Child()->PixelsPerInch())));
        const double tolerance = 1.5 / (96.0 * pct / 100.0) + 0.001;
        const auto shown = [&] { return Main().StatusText(2).section(u',', 0, 0).toDouble(); };
        LiveDisplay::WaitFor([&] { return std::abs(shown() - 0.5) <= tolerance; }, 3000);
        EXPECT_NEAR(shown(), 0.5, tolerance) << pct << "% shows " << Main().StatusText(2).toStdString();
    }
    EXPECT_NEAR(spans[100], 192, 2);
    EXPECT_NEAR(spans[200], 2 * spans[100], 3);
    EXPECT_NEAR(spans[50], spans[100] / 2.0, 2);
    EXPECT_NEAR(spans[25], spans[100] / 4.0, 2);
}

TEST_F(ZoomOnDisplay, TheRulersShowTheirNumbersAcrossTheWholeWindow)
{
    openBoxLabel();
    zoomTo(100);
    const QWidget* ruler = Child()->findChild<QWidget*>(QStringLiteral("picRuler"));
    const QImage shot = GrabWidget(ruler);
    shot.save(Folder() + QStringLiteral("/ruler.png"));
    ASSERT_GE(shot.width(), 1300);
    const int W = int(0.3 * 96);
    // The horizontal strip is pale yellow from the corner to the right end; nothing unpainted.
    const QRgb pale = qRgb(255, 255, 128);
    int yellow = 0, black = 0;
    for (int x = W + 2; x < shot.width() - 2; ++x) {
        const QRgb c = shot.pixel(x, 2);
        yellow += c == pale;
        black += qGray(c) < 30;
    }
    EXPECT_GT(yellow, (shot.width() - W) * 8 / 10);
    // Numbers: ink in the upper half of the strip right after each whole inch (the ticks sit in
    // the lower half of a short inch mark) up to the end.
    const int inches = (shot.width() - W) / 96;
    ASSERT_GE(inches, 13);
    for (int n = 1; n < inches; ++n) {
        int ink = 0;
        for (int x = W + n * 96 + 2; x < W + n * 96 + 20; ++x)
            for (int y = 1; y < W / 2; ++y)
                ink += qGray(shot.pixel(x, y)) < 128;
        EXPECT_GT(ink, 6) << "no number after inch " << n;
    }
    // The unit word sits at the label's left edge.
    int ink = 0;
    for (int x = W + 8; x < W + 60; ++x)
        for (int y = 1; y < W / 2; ++y)
            ink += qGray(shot.pixel(x, y)) < 128;
    EXPECT_GT(ink, 20);
}
}

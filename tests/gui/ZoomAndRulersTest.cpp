// Zoom and rulers as the user sees them: screenshots of the real windows on the X display,
// the pointer moved by xdotool.

#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/AppObjects.h"
#include "app/DesignSurface.h"
#include "app/classBoss.h"
#include "core/classZoom.h"
#include "design/classDesigner.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "print/DemoLabel.h"
#include "text/classPtResource.h"
#include "tests/gui/LiveSession.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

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

// Two labels open. A zoom typed into the box and ended with Enter applies at once to the label
// worked on; that label saved at 120 %, closed and opened again is drawn at 100 % and the box
// says so; the same zoom typed then is applied too.
TEST_F(ZoomOnDisplay, TheZoomBoxAppliesEnterAndShowsTheActiveLabelsZoom)
{
    const QString first = Folder() + QStringLiteral("/zoom-first.lab");
    const QString second = Folder() + QStringLiteral("/zoom-second.lab");
    for (const QString& p : {first, second}) {
        QFile::remove(p);
        ASSERT_EQ(DemoLabel::WriteLabel(p, 4.0f, 3.0f, [](classAtomCol&) {}), QString());
    }
    Start({first, second});
    classBoss* boss = ProgramObjects::Boss();
    ASSERT_NE(boss, nullptr);
    QComboBox* box = Main().ToolCombo(QStringLiteral("ZoomTool"));
    ASSERT_NE(box, nullptr);
    // The zoom a label is drawn at; its chosen zoom is the same.
    const auto zoomOf = [](frmChild* c) {
        EXPECT_EQ(c->LocalObjects().g_Designer->GetZoom(), c->LocalObjects().g_Zoom->ZoomPct());
        return c->LocalObjects().g_Designer->GetZoom();
    };
    const auto activate = [&](const QString& path) {
        frmChild* c = boss->FindOpenFile(path);
        ASSERT_NE(c, nullptr);
        Main().MdiArea()->setActiveSubWindow(c);
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child() == c; }, 5000));
        LiveDisplay::Settle(300);
    };
    // Typed into the box with the keys, ended with Enter: the focus stays in the box.
    const auto typeZoom = [&](const QString& text) {
        LiveDisplay::Click(ScreenRect(box->lineEdit()).center());
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->hasFocus(); }, 5000));
        LiveDisplay::Keys({QStringLiteral("ctrl+a")});
        LiveDisplay::Type(text);
        LiveDisplay::Keys({QStringLiteral("Return")});
        LiveDisplay::Settle(500);
        EXPECT_TRUE(box->hasFocus());
    };

    activate(first);
    frmChild* one = Child();
    // 120 is no step of the list: nothing completes it to an entry.
    typeZoom(QStringLiteral("120"));
    EXPECT_EQ(zoomOf(one), 120);
    EXPECT_EQ(box->currentText(), QStringLiteral("120%"));

    one->MenuItem(QStringLiteral("mnuFileSave"))->trigger();
    LiveDisplay::Settle(300);
    one->close();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return boss->FindOpenFile(first) == nullptr; }, 10000));
    activate(second);
    ASSERT_GE(boss->FileOpen(first, true), 0);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child() && Child()->LabFN() == first; }, 10000));
    LiveDisplay::Settle(500);
    EXPECT_EQ(zoomOf(Child()), 100);
    EXPECT_EQ(box->currentText(), QStringLiteral("100%"));
    GrabWidget(&Main()).save(Folder() + QStringLiteral("/zoom-reopened.png"));

    typeZoom(QStringLiteral("120"));
    EXPECT_EQ(zoomOf(Child()), 120);
    EXPECT_EQ(box->currentText(), QStringLiteral("120%"));
    EXPECT_EQ(zoomOf(boss->FindOpenFile(second)), 100);
}

// A zoom out of range typed into the box with the keys and ended with Enter: one message says
// so and the nearest end of the range applies; nothing completes 10 to 100 % or 15 to 150 %.
TEST_F(ZoomOnDisplay, ATypedZoomOutOfRangeWarnsOnceAndAppliesTheNearestEnd)
{
    openBoxLabel();
    if (HasFatalFailure())
        return;
    QComboBox* box = Main().ToolCombo(QStringLiteral("ZoomTool"));
    ASSERT_NE(box, nullptr);
    struct Row {
        const char* typed;
        int pct;
        const char* message;
    };
    const Row rows[] = {{"10", 25, "ID_BAS_LABCOM_ZOOM_VALUE_TOO_SMALL"},
                        {"15", 25, "ID_BAS_LABCOM_ZOOM_VALUE_TOO_SMALL"},
                        {"300", 200, "ID_BAS_LABCOM_ZOOM_VALUE_TOO_LARGE"}};
    for (const Row& r : rows) {
        zoomTo(100);
        ASSERT_EQ(box->currentText(), QStringLiteral("100%"));
        QStringList messages;
        QPointer<QMessageBox> handled;
        QTimer poll;
        poll.setInterval(100);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!mb || mb == handled || !mb->isVisible())
                return;
            handled = mb;
            messages << mb->text();
            LiveDisplay::Settle(200);
            if (QAbstractButton* ok = mb->button(QMessageBox::Ok))
                LiveDisplay::Click(ScreenRect(ok).center());
        });
        poll.start();
        LiveDisplay::Click(ScreenRect(box->lineEdit()).center());
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->hasFocus(); }, 5000));
        LiveDisplay::Keys({QStringLiteral("ctrl+a")});
        LiveDisplay::Type(QString::fromLatin1(r.typed));
        LiveDisplay::Keys({QStringLiteral("Return")});
        LiveDisplay::WaitFor([&] { return !messages.isEmpty() && !QApplication::activeModalWidget(); }, 10000);
        // Time for a second message, were one to come.
        LiveDisplay::Settle(1500);
        poll.stop();
        EXPECT_EQ(messages.join(u'|').toStdString(), g_objPtResource.Text(QString::fromLatin1(r.message)).toStdString())
            << r.typed;
        EXPECT_EQ(Child()->LocalObjects().g_Zoom->ZoomPct(), r.pct) << r.typed;
        EXPECT_EQ(Child()->LocalObjects().g_Designer->GetZoom(), r.pct) << r.typed;
        EXPECT_EQ(box->currentText().toStdString(), std::to_string(r.pct) + "%") << r.typed;
    }
}

// The only label open, zoomed to 200 % from the View menu, saved, closed and opened again from
// the File menu's recent list: it is drawn at 100 % and the box says 100 %.
TEST_F(ZoomOnDisplay, ALabelReopenedAloneShowsItsOwnZoomInTheBox)
{
    openBoxLabel();
    if (HasFatalFailure())
        return;
    classBoss* boss = ProgramObjects::Boss();
    ASSERT_NE(boss, nullptr);
    const QString path = Child()->LabFN();
    QComboBox* box = Main().ToolCombo(QStringLiteral("ZoomTool"));
    ASSERT_NE(box, nullptr);
    zoomTo(100);
    const auto [left100, right100] = boxEdges();
    zoomTo(200);
    ASSERT_EQ(box->currentText(), QStringLiteral("200%"));

    Child()->MenuItem(QStringLiteral("mnuFileSave"))->trigger();
    LiveDisplay::Settle(300);
    Child()->MenuItem(QStringLiteral("mnuFileClose"))->trigger();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return boss->FindOpenFile(path) == nullptr && !Child(); }, 10000));
    QAction* recent = Main().findChild<QAction*>(QStringLiteral("mnuFileRecent(0)"));
    ASSERT_NE(recent, nullptr);
    ASSERT_TRUE(recent->text().endsWith(QStringLiteral("box.lab"))) << recent->text().toStdString();
    recent->trigger();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child() && Child()->LabFN() == path; }, 10000));
    LiveDisplay::Settle(500);
    GrabWidget(&Main()).save(Folder() + QStringLiteral("/zoom-reopened-alone.png"));

    EXPECT_EQ(Child()->LocalObjects().g_Designer->GetZoom(), 100);
    EXPECT_EQ(box->currentText(), QStringLiteral("100%"));
    const auto [left, right] = boxEdges();
    EXPECT_NEAR(right - left, right100 - left100, 2);
}

// Two presses on a toolbar tool in quick succession are two clicks: Zoom Out pressed twice
// 50 ms apart steps from 100 % to 75 % and on to 50 %, and the pointer stays on the tool.
TEST_F(ZoomOnDisplay, AQuickSecondPressOnAToolIsASecondClick)
{
    openBoxLabel();
    ASSERT_EQ(Child()->LocalObjects().g_Zoom->ZoomPct(), 100);
    QAction* tool = Main().Tool(QStringLiteral("Zoom Out"));
    ASSERT_NE(tool, nullptr);
    QWidget* button = nullptr;
    for (QToolBar* tb : Main().findChildren<QToolBar*>())
        if (QWidget* w = tb->widgetForAction(tool))
            button = w;
    ASSERT_TRUE(button && button->isVisible());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return tool->isEnabled(); }, 5000));
    const QPoint at = ScreenRect(button).center();
    LiveDisplay::MoveTo(at);
    LiveDisplay::Settle(300);
    int exitCode = -1;
    LiveDisplay::Run(QStringLiteral("xdotool"),
                     {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                      QStringLiteral("50"), QStringLiteral("1")},
                     &exitCode);
    ASSERT_EQ(exitCode, 0);
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return Child()->LocalObjects().g_Zoom->ZoomPct() == 50; }, 10000))
        << Child()->LocalObjects().g_Zoom->ZoomPct();
    LiveDisplay::Settle(500);
    EXPECT_EQ(Child()->LocalObjects().g_Zoom->ZoomPct(), 50);
    EXPECT_EQ(Main().ToolCombo(QStringLiteral("ZoomTool"))->currentText(), QStringLiteral("50%"));
    EXPECT_EQ(QCursor::pos(), at);
}

// A zoom typed into the box need not be a step: from a typed 80 % Zoom In gives 100 % and Zoom
// Out 75 %; each applied zoom unselects the objects; Zoom In is disabled at 200 % and Zoom Out
// at 25 %.
TEST_F(ZoomOnDisplay, TheZoomToolsStepFromATypedZoomAndStopAtTheEnds)
{
    openBoxLabel();
    if (HasFatalFailure())
        return;
    QComboBox* box = Main().ToolCombo(QStringLiteral("ZoomTool"));
    ASSERT_NE(box, nullptr);
    classZoom* zoom = Child()->LocalObjects().g_Zoom.get();
    ASSERT_NE(zoom, nullptr);
    classAtom* atom = Child()->BucketLocal()->Atoms().value(0);
    ASSERT_NE(atom, nullptr);
    QAction* in = Main().Tool(QStringLiteral("Zoom In"));
    QAction* out = Main().Tool(QStringLiteral("Zoom Out"));
    ASSERT_TRUE(in && out);
    const auto click = [&](QAction* tool) {
        QWidget* button = nullptr;
        for (QToolBar* tb : Main().findChildren<QToolBar*>())
            if (QWidget* w = tb->widgetForAction(tool))
                button = w;
        ASSERT_TRUE(button && button->isVisible());
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return tool->isEnabled(); }, 5000));
        const int before = zoom->ZoomPct();
        LiveDisplay::Click(ScreenRect(button).center());
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return zoom->ZoomPct() != before; }, 10000));
        LiveDisplay::Settle(QApplication::doubleClickInterval() + 100);
    };
    const auto typeZoom = [&](const QString& text) {
        atom->SelectMe(true, 1);
        LiveDisplay::Click(ScreenRect(box->lineEdit()).center());
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->hasFocus(); }, 5000));
        LiveDisplay::Keys({QStringLiteral("ctrl+a")});
        LiveDisplay::Type(text);
        LiveDisplay::Keys({QStringLiteral("Return")});
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return zoom->ZoomPct() == text.toInt(); }, 10000)) << zoom->ZoomPct();
        EXPECT_FALSE(atom->IsSelected());
    };

    typeZoom(QStringLiteral("80"));
    EXPECT_EQ(Child()->LocalObjects().g_Designer->GetZoom(), 80);
    click(in);
    EXPECT_EQ(zoom->ZoomPct(), 100);
    EXPECT_EQ(box->currentText(), QStringLiteral("100%"));
    typeZoom(QStringLiteral("80"));
    atom->SelectMe(true, 1);
    click(out);
    EXPECT_EQ(zoom->ZoomPct(), 75);
    EXPECT_EQ(Child()->LocalObjects().g_Designer->GetZoom(), 75);
    EXPECT_FALSE(atom->IsSelected());

    for (const int pct : {100, 150, 200}) {
        click(in);
        EXPECT_EQ(zoom->ZoomPct(), pct);
    }
    EXPECT_FALSE(in->isEnabled());
    EXPECT_TRUE(out->isEnabled());
    for (const int pct : {150, 100, 75, 50, 25}) {
        click(out);
        EXPECT_EQ(zoom->ZoomPct(), pct);
    }
    EXPECT_FALSE(out->isEnabled());
    EXPECT_TRUE(in->isEnabled());
    EXPECT_EQ(box->currentText(), QStringLiteral("25%"));
}
}

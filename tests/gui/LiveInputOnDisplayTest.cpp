// The window tests' keys wait for the window they are meant for: keys sent while a window is still
// coming up (not yet mapped, not yet given the focus) reach it instead of getting lost, and a
// focus that never settles ends the wait with what was awaited.

#include "tests/gui/LiveDisplay.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window with a text box, placed on the screen.
struct BoxWindow {
    explicit BoxWindow(QPoint at)
    {
        window.setWindowTitle(QStringLiteral("Keys test"));
        auto* layout = new QVBoxLayout(&window);
        box = new QLineEdit(&window);
        layout->addWidget(box);
        window.setGeometry(QRect(at, QSize(320, 80)));
    }
    QWidget window;
    QLineEdit* box = nullptr;
};

// Keys asked for just before a window shows, before the window manager has mapped and focused it.
TEST(LiveInputOnDisplay, KeysSentAsAWindowComesUpReachIt)
{
    REQUIRE_TEST_DISPLAY();
    struct Case {
        const char* name;
        bool second;   // a second window comes up over a first one that has the focus
        bool target;   // the keys name the box they are for
    };
    for (const Case& c : {Case{"the only window", false, false}, Case{"the only window, its box named", false, true},
                          Case{"a window over another", true, true}}) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<BoxWindow> first;
        if (c.second) {
            first = std::make_unique<BoxWindow>(QPoint(100, 100));
            first->window.show();
            first->window.activateWindow();
            ASSERT_TRUE(LiveDisplay::WaitFor([&] { return first->box->hasFocus(); }, 15000));
        }
        // The window comes up a moment after the keys are asked for.
        BoxWindow w(QPoint(500, 300));
        w.box->setFocus();
        QTimer::singleShot(500, &w.window, [&w] {
            w.window.show();
            w.window.activateWindow();
        });
        const QStringList keys = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        ASSERT_TRUE(c.target ? LiveDisplay::Keys(w.box, keys) : LiveDisplay::Keys(keys));
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return w.box->text() == QLatin1String("abc"); }, 5000))
            << '"' << w.box->text().toStdString() << '"';
        if (first) {
            EXPECT_EQ(first->box->text(), QString());
        }
        w.window.hide();
        if (first)
            first->window.hide();
        LiveDisplay::Settle(100);
    }
}

// A box whose window never shows: the wait ends, and the failure says what it waited for.
TEST(LiveInputOnDisplay, KeysForAWindowThatNeverShowsFailWithWhatTheyAwaited)
{
    REQUIRE_TEST_DISPLAY();
    const QByteArray before = qgetenv("VELTRANE_TEST_SLOWNESS");
    qputenv("VELTRANE_TEST_SLOWNESS", "0.1");   // the 30 s wait cut to 3 s
    BoxWindow hidden(QPoint(100, 100));
    bool sent = true;
    EXPECT_NONFATAL_FAILURE(sent = LiveDisplay::Keys(hidden.box, {QStringLiteral("a")}),
                            "waited 3 s for the keyboard focus to settle on");
    EXPECT_FALSE(sent);
    if (before.isNull())
        qunsetenv("VELTRANE_TEST_SLOWNESS");
    else
        qputenv("VELTRANE_TEST_SLOWNESS", before);
    EXPECT_EQ(hidden.box->text(), QString());
}

// Deadlines follow VELTRANE_TEST_SLOWNESS when it is set.
TEST(LiveInputOnDisplay, DeadlinesScaleWithTheGivenSlowness)
{
    const QByteArray before = qgetenv("VELTRANE_TEST_SLOWNESS");
    qputenv("VELTRANE_TEST_SLOWNESS", "3");
    EXPECT_EQ(LiveDisplay::Scaled(1000), 3000);
    qunsetenv("VELTRANE_TEST_SLOWNESS");
    EXPECT_GE(LiveDisplay::Slowness(), 1.0);
    EXPECT_LE(LiveDisplay::Slowness(), 8.0);
    if (!before.isNull())
        qputenv("VELTRANE_TEST_SLOWNESS", before);
}

}

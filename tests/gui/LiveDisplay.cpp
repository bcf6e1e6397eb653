/*
 * Sends mouse and keyboard input to the X display with xdotool and counts the X events that reach
 * this process, so that lost input is noticed and sent again. Waits run the event loop while they
 * poll and stretch their limits with the machine's load, so windows keep reacting in the meantime.
 * A watch set up for each test closes a modal window left unanswered and raises g_modalStuck,
 * which makes the later waits of that test give up. LiveProgram drives a separate process, whose
 * input cannot be counted here, and ModalKeys answers modal windows from a timer.
 */
#include "tests/gui/LiveDisplay.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <iostream>

namespace LiveDisplay {
namespace {
QProcessEnvironment displayEnv()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), Display());
    return env;
}

// Set when a modal window nobody answered failed the running test.
bool g_modalStuck = false;

// The window of this process with this X id, or null.
QWindow* ourWindow(quint32 id)
{
    // xWindow() reports 0 for no window, so 0 must not match anything.
    if (id == 0)
        return nullptr;
    // winId() would create the native window of a QWindow that has none yet; testing handle()
    // first keeps this lookup free of that side effect.
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == id)
            return w;
    return nullptr;
}

// The top-level window a window of this process is in.
QWindow* topOf(QWindow* w)
{
    while (w && w->parent())
        w = w->parent();
    return w;
}

// Counts the key and button presses the X server delivers to this process's windows: core
// events and XInput2 ones (Qt takes the pointer through XInput2).
class InputCounter : public QAbstractNativeEventFilter {
public:
    static InputCounter& Get()
    {
        // Installed on first use, which needs the application object, and kept until the process
        // ends. Earlier presses are not counted, so callers compare two readings instead of using
        // the number itself.
        static InputCounter* counter = [] {
            auto* c = new InputCounter;
            QCoreApplication::instance()->installNativeEventFilter(c);
            return c;
        }();
        return *counter;
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !message)
            return false;
        const auto* bytes = static_cast<const unsigned char*>(message);
        // Copies four bytes out of the raw event, so that the offset need not suit a quint32
        // pointer.
        const auto word = [bytes](int at) {
            quint32 v;
            std::memcpy(&v, bytes + at, sizeof v);
            return v;
        };
        // The top bit marks an event another client sent with SendEvent. Masked off, 0x84 counts
        // as kind 4, a button press, just as 0x04 does.
        const int kind = bytes[0] & 0x7f;
        enum { KeyPress = 2, ButtonPress = 4, GenericEvent = 35 };
        if (kind == KeyPress || kind == ButtonPress) {
            // The event window follows the time and the root window.
            if (ourWindow(word(12)))
                ++(kind == KeyPress ? m_counts.keys : m_counts.buttons);
        } else if (kind == GenericEvent) {
            // An XInput2 event carries its own 16-bit type after the 8 bytes of header and length;
            // the first byte says just that it is a generic event.
            quint16 evtype;
            std::memcpy(&evtype, bytes + 8, sizeof evtype);
            enum { XiKeyPress = 2, XiButtonPress = 4 };
            // The event window is at byte 24 here: type and device take bytes 8 to 11, then time,
            // detail and root window take four bytes each.
            if ((evtype == XiKeyPress || evtype == XiButtonPress) && ourWindow(word(24)))
                ++(evtype == XiKeyPress ? m_counts.keys : m_counts.buttons);
        }
        // False leaves the event to Qt; the counter just looks on.
        return false;
    }
    Delivered m_counts;
};

// The test running now, for the names of screenshots.
QString testName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? QString::fromLatin1(info->test_suite_name()) + u'.' + QString::fromLatin1(info->name())
                : QStringLiteral("test");
}

// Fails the test with what it waited for and a screenshot of the whole screen.
void failWithShot(const QString& what)
{
    // Counts on over the whole run, so a second failure in the same test does not overwrite the
    // first picture. ADD_FAILURE does not end the test, so callers still have to return false
    // themselves.
    static int n = 0;
    const QString shot = ShotPath(QDir::tempPath() + QStringLiteral("/vtrn-gui-shots"),
                                  QStringLiteral("%1-input-%2.png").arg(testName()).arg(++n));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QImage image = Grab(screen ? screen->geometry() : QRect(0, 0, 1600, 1200));
    const bool saved = !image.isNull() && image.save(shot);
    ADD_FAILURE() << what.toStdString()
                  << (saved ? "; screenshot " + shot.toStdString() : std::string("; no screenshot"));
}

// The X window xdotool reports ("getwindowfocus -f", "getactivewindow"), 0 for none.
quint32 xWindow(const QStringList& args)
{
    // A command that fails, runs out of time or prints something other than a decimal number comes
    // out as 0, the same as no window.
    int rc = -1;
    const QByteArray out = Run(QStringLiteral("xdotool"), args, &rc, 10000);
    bool ok = false;
    const quint32 id = QString::fromLatin1(out).trimmed().toUInt(&ok);
    return rc == 0 && ok ? id : 0;
}

QString hex(quint32 id) { return QStringLiteral("0x%1").arg(id, 0, 16); }

QString describe(const QWindow* w)
{
    return w ? QStringLiteral("\"%1\" (%2)").arg(w->title(), QString::fromLatin1(w->metaObject()->className()))
             : QStringLiteral("none");
}

QString describe(const QWidget* w)
{
    return w ? QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
             : QStringLiteral("none");
}

// Sends input with xdotool once the keyboard has settled; sends it again when it was meant for
// this process and none of its windows received any of it.
bool sendKeys(const QWidget* target, const QStringList& args, const QString& what)
{
    // The waits below process events, in which the target can be destroyed. The raw pointer then
    // still tells that a target was given, while the guard tells that it is gone.
    QPointer<const QWidget> guard(target);
    constexpr int kTries = 4;
    for (int attempt = 1;; ++attempt) {
        if (target && !guard) {
            failWithShot(what + QStringLiteral(": the window they were meant for has gone"));
            return false;
        }
        const QString waited = WaitForKeyboard(guard.data());
        if (!waited.isEmpty()) {
            failWithShot(what + QStringLiteral(": ") + waited);
            return false;
        }
        // Keys bound for another program's window cannot be counted here, so they are sent once
        // and taken as arrived. The -f makes xdotool name the window that really has the focus,
        // even a child window.
        const bool ours = ourWindow(xWindow({QStringLiteral("getwindowfocus"), QStringLiteral("-f")})) != nullptr;
        // Read after the keyboard has settled and just before sending, so that presses from
        // earlier input do not pass for these.
        const quint64 before = Arrived().keys;
        Run(QStringLiteral("xdotool"), args);
        // One counted press is enough. If three of five keys arrived, sending all five again would
        // enter the first three twice, so a repeat is kept for the case where none came.
        if (!ours || Arrived().keys > before) {
            Settle(150);
            return true;
        }
        if (attempt == kTries) {
            failWithShot(what + QStringLiteral(" never reached the program's windows (%1 tries)").arg(kTries));
            return false;
        }
        std::cerr << "LiveDisplay: " << what.toStdString() << " did not arrive; sent again" << std::endl;
    }
}
}

QString Display() { return qEnvironmentVariable("VELTRANE_TEST_DISPLAY"); }

QString Unavailable()
{
    // The first obstacle found is returned as the reason; an empty string means the display can be
    // used. The xcb platform is needed because the input counter reads xcb events.
    if (Display().isEmpty())
        return QStringLiteral("no test display (scripts/test.sh starts one)");
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("the tests do not draw on the test display");
    for (const char* tool : {"xdotool", "import"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/install-deps.sh installs it)").arg(QLatin1String(tool));
    return {};
}

void Settle(int ms)
{
    // The loop body runs before the time is looked at, so even Settle(0) handles pending events
    // once. The short sleep keeps the wait from taking a whole processor.
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    } while (t.elapsed() < ms);
}

double Slowness()
{
    // A positive number in the variable is used as it stands, outside the 1 to 8 range too; text,
    // zero or a negative number falls through to the measured load.
    bool set = false;
    const double given = qEnvironmentVariable("VELTRANE_TEST_SLOWNESS").toDouble(&set);
    if (set && given > 0)
        return given;
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return 1.0;
    // The first field is the one-minute load average. A load of 12 on 4 threads gives 3; a load of
    // 2 on 4 gives 0.5, raised to 1, so limits are never shortened by an idle machine.
    const double load = QString::fromLatin1(f.readLine()).section(u' ', 0, 0).toDouble();
    return std::clamp(load / std::max(1, QThread::idealThreadCount()), 1.0, 8.0);
}

// 60000 ms at a slowness of 3 becomes 180000. The cap of one hour is applied before the
// conversion, so a huge factor cannot overflow the int.
int Scaled(int ms) { return int(std::min(double(ms) * Slowness(), 3600000.0)); }

bool WaitFor(const std::function<bool()>& cond, int ms)
{
    // Worked out once on entry, so a change of load during the wait does not move the deadline.
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of 0.
    const qint64 deadline = Scaled(ms);
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > deadline || g_modalStuck)
            return false;
        // Lets the program's windows handle their events between two tests of the condition.
        // Timers and slots therefore run inside a wait, and the condition must cope with widgets
        // destroyed in the meantime.
        Settle(20);
    }
    return true;
}

QByteArray Run(const QString& program, const QStringList& args, int* exitCode, int timeoutMs)
{
    // Waits through WaitFor rather than blocking in waitForFinished, so this process's windows go
    // on reacting while the program runs. Once g_modalStuck is set, a program still running at the
    // first check is killed at once.
    QProcess p;
    p.setProcessEnvironment(displayEnv());
    p.start(program, args);
    const bool done = p.waitForStarted(10000) && WaitFor([&] { return p.state() == QProcess::NotRunning; }, timeoutMs);
    if (!done)
        p.kill();
    // Gives a killed program time to end, so that its state and output can be read; one that has
    // already ended is not waited for.
    p.waitForFinished(1000);
    // -1 covers a program that did not start, ran out of time or crashed. Whatever it had written
    // by then is still returned.
    if (exitCode)
        *exitCode = done && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

std::shared_ptr<QProcess> Start(const QString& program, const QStringList& args)
{
    // The process lives as long as someone holds the pointer: letting go of the last one kills a
    // program still running. Callers must therefore keep it until the input has gone out.
    auto p = std::shared_ptr<QProcess>(new QProcess, [](QProcess* q) {
        if (q->state() != QProcess::NotRunning) {
            q->kill();
            q->waitForFinished(1000);
        }
        delete q;
    });
    p->setProcessEnvironment(displayEnv());
    p->start(program, args);
    p->waitForStarted(10000);
    return p;
}

std::shared_ptr<QProcess> WhenAnotherWindowIsActive(qulonglong window, const QString& script)
{
    // Polls in the shell, so this process is free to enter a modal loop. At a slowness of 1 there
    // are 20000 / 100 = 200 rounds with 0.1 s of sleep, after which the script runs even if no
    // other window became active. arg() fills the lowest marker first, so the window goes to %1
    // and the rounds to %2 although %2 stands first. The script is appended afterwards, so a % in
    // it stays untouched.
    const QString wait = QStringLiteral("for i in $(seq 1 %2); do a=$(xdotool getactivewindow 2>/dev/null); "
                                        "[ -n \"$a\" ] && [ \"$a\" != %1 ] && break; sleep 0.1; done; sleep 0.5; ")
                             .arg(window)
                             .arg(Scaled(20000) / 100);
    return Start(QStringLiteral("sh"), {QStringLiteral("-c"), wait + script});
}

Delivered Arrived()
{
    // Fetched before the events are processed, so that on the first call the filter is in place
    // for what is still queued.
    InputCounter& counter = InputCounter::Get();
    QCoreApplication::processEvents();
    // The round trip to the X server brings in what it has already sent, so a press delivered
    // before this call is in the count and not still on its way.
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    return counter.m_counts;
}

// Returns an empty string once the keyboard is settled, otherwise a text saying what was seen
// last. With a target, the focus must be on it; without one, X and Qt must agree on the window,
// or, for another program, X and the window manager must.
QString WaitForKeyboard(const QWidget* target, int ms)
{
    QPointer<const QWidget> guard(target);
    QString seen;
    QElapsedTimer asked;
    // Started on entry, so the window manager has two seconds to hand the focus over by itself
    // before the window is raised, and two more between repeats.
    asked.start();
    const bool ready = WaitFor(
        [&] {
            if (target && !guard) {
                seen = QStringLiteral("the target window has gone");
                return false;
            }
            // A shown window the window manager has not given the focus back to (a dialog over
            // it closed) is asked to take it, as a user would click on it.
            if (guard && guard->window()->isVisible() && !guard->window()->isActiveWindow() &&
                asked.elapsed() > 2000) {
                asked.restart();
                QWidget* top = const_cast<QWidget*>(guard->window());
                top->raise();
                top->activateWindow();
            }
            const quint32 focus = xWindow({QStringLiteral("getwindowfocus"), QStringLiteral("-f")});
            const quint32 active = xWindow({QStringLiteral("getactivewindow")});
            QWindow* ours = ourWindow(focus);
            seen = QStringLiteral("the X focus on %1 (%2), the active window %3, Qt's focus window %4, the focus widget %5")
                       .arg(hex(focus), ours ? describe(ours) : QStringLiteral("not ours"), hex(active),
                            describe(QGuiApplication::focusWindow()), describe(QApplication::focusWidget()));
            if (guard) {
                const QWidget* top = guard->window();
                // X, Qt and the widget must all agree: the X focus lies in the target's top-level
                // window, Qt holds that window active, and the target has the focus itself. A
                // target that is a window is let off the last, as the focus is usually on a child
                // of it.
                return ours && top->windowHandle() == topOf(ours) && top->isActiveWindow() &&
                       (guard->isWindow() || guard->hasFocus());
            }
            // Qt learns of a focus change through an event, so it can lag behind X. An open popup
            // passes too, whatever window Qt holds focused.
            if (ours)
                return topOf(QGuiApplication::focusWindow()) == topOf(ours) || QApplication::activePopupWidget() != nullptr;
            // Another program's window (or a native child of it): the one the window manager activated.
            return focus != 0 && active != 0 && (focus == active || xWindow({QStringLiteral("getwindowfocus")}) == active);
        },
        ms);
    if (ready)
        return {};
    // The limit is given as it was scaled, so 30 s at a slowness of 2 reads as 60 s.
    return QStringLiteral("waited %1 s for the keyboard focus to settle%2; saw %3")
        .arg(Scaled(ms) / 1000)
        .arg(guard ? QStringLiteral(" on ") + describe(guard.data()) : QString())
        .arg(seen);
}

bool Keys(const QStringList& keys) { return Keys(nullptr, keys); }

bool Keys(const QWidget* target, const QStringList& keys)
{
    return sendKeys(target, QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys,
                    QStringLiteral("the keys ") + keys.join(u' '));
}

void MoveTo(QPoint screen)
{
    Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screen.x()),
                                    QString::number(screen.y())});
    // Lets the move be handled, with its enter and hover events, before a click follows.
    Settle(150);
}

bool Click(QPoint screen, int button)
{
    // A window of this process there is waited for until it shows; a click none of its windows
    // received (the window was not in place yet) is sent again.
    QWindow* there = QGuiApplication::topLevelAt(screen);
    // The window can be destroyed while events are processed. The wait then ends as well, and the
    // click still goes out to whatever is at the point.
    QPointer<QWindow> guard(there);
    if (there && !WaitFor([&] { return !guard || guard->isExposed(); }, 30000)) {
        failWithShot(QStringLiteral("a click at %1,%2: the window %3 there never showed")
                         .arg(screen.x())
                         .arg(screen.y())
                         .arg(describe(guard.data())));
        return false;
    }
    constexpr int kTries = 4;
    for (int attempt = 1;; ++attempt) {
        MoveTo(screen);
        // Read after the move, which itself processes events, so that the difference comes from
        // this click.
        const quint64 before = Arrived().buttons;
        Run(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
        // With none of this process's windows at the point, nothing can be counted and one click
        // is taken as good. Otherwise a press in whichever of its windows is enough, as a popup
        // may have opened over the point.
        if (!there || Arrived().buttons > before) {
            Settle(150);
            return true;
        }
        if (attempt == kTries) {
            failWithShot(QStringLiteral("a click at %1,%2 never reached the program's window %3 (%4 tries)")
                             .arg(screen.x())
                             .arg(screen.y())
                             .arg(describe(guard.data()))
                             .arg(kTries));
            return false;
        }
        std::cerr << "LiveDisplay: a click at " << screen.x() << ',' << screen.y() << " did not arrive; sent again"
                  << std::endl;
    }
}

QImage Grab(const QRect& r)
{
    // Gives pending repaints time to reach the screen. The picture is taken from the root window,
    // so it also shows what lies over the program's windows.
    Settle(100);
    const QByteArray png =
        Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                                       QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()),
                                       QStringLiteral("+repage"), QStringLiteral("png:-")});
    // When import fails there is no data and the image is null, which callers test with isNull().
    // A rectangle at 10,20 of 300 by 200 was asked for as 300x200+10+20.
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

namespace {
// The presses Qt hands to a widget while it lives: where a click went.
class PressLog : public QObject {
public:
    // A filter on the application sees the events of its widgets before they do, so presses are
    // logged even if the widget ignores them.
    PressLog() { qApp->installEventFilter(this); }
    ~PressLog() override { qApp->removeEventFilter(this); }
    QString text;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Qt hands a press to the QWindow first and then to the widget; the type test leaves the
        // window's copy out.
        if (e->type() == QEvent::MouseButtonPress && o->isWidgetType()) {
            const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
            text += QStringLiteral(" %1 at %2,%3;").arg(describe(static_cast<QWidget*>(o))).arg(at.x()).arg(at.y());
        }
        return false;
    }
};
}

bool ClickTab(const QTabBar* bar, int i, const std::function<bool()>& done)
{
    // Without a condition from the caller, the click has worked once the tab is the current one.
    const std::function<bool()> came = done ? done : [bar, i] { return bar->currentIndex() == i; };
    // The tab where the strip shows it: a window still laying itself out may have it scrolled
    // aside or not yet placed.
    const auto reachable = [bar, i] { return bar->isVisible() && bar->rect().contains(bar->tabRect(i).center()); };
    QString seen;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // A strip that does not show the tab within the wait below uses up one of the three
        // attempts without a click.
        Settle(200);
        if (!WaitFor(reachable, 5000))
            continue;
        // Worked out anew for each attempt, since the window may have moved or the strip scrolled
        // since the last one.
        const QPoint at = bar->mapToGlobal(bar->tabRect(i).center());
        // A window over the tab is put behind, as a user brings the window to the front first.
        if (const QWidget* over = QApplication::widgetAt(at); over != bar && !bar->isAncestorOf(over)) {
            seen += QStringLiteral("\n  before click %1: %2 lay over the tab; the window was raised")
                        .arg(attempt)
                        .arg(over ? describe(over) : QStringLiteral("another program's window"));
            std::cerr << "LiveDisplay:" << seen.section(u'\n', -1).toStdString() << std::endl;
            QWidget* top = const_cast<QWidget*>(bar->window());
            top->raise();
            top->activateWindow();
            // The result is not looked at: if the tab is still covered, the click goes out all the
            // same and the log tells where it landed.
            WaitFor([bar, at] { return QApplication::widgetAt(at) == bar; }, 3000);
        }
        // Lives for this attempt alone, so the text holds the presses of this click and of the
        // wait after it.
        PressLog presses;
        // What decides is the condition below, not the result of the click: a press can arrive and
        // still leave the tab unchanged.
        Click(at);
        if (WaitFor(came, 5000))
            return true;
        const QWidget* modal = QApplication::activeModalWidget();
        seen += QStringLiteral("\n  click %1 at %2,%3 (the window at %4,%5): presses%6 modal %7, popup %8, active %9")
                    .arg(attempt)
                    .arg(at.x())
                    .arg(at.y())
                    .arg(bar->window()->x())
                    .arg(bar->window()->y())
                    .arg(presses.text.isEmpty() ? QStringLiteral(" none;") : presses.text)
                    .arg(modal ? QStringLiteral("\"%1\" ").arg(modal->windowTitle()) + describe(modal) : QStringLiteral("none"))
                    .arg(describe(QApplication::activePopupWidget()))
                    .arg(describe(QApplication::activeWindow()));
    }
    const QRect r = bar->tabRect(i);
    failWithShot(QStringLiteral("tab %1 at %2..%3 of a strip %4 wide, shown tab %5%6")
                     .arg(i)
                     .arg(r.left())
                     .arg(r.right())
                     .arg(bar->width())
                     .arg(bar->currentIndex())
                     .arg(seen));
    return false;
}

QRect OnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QString ShotPath(const QString& folder, const QString& name)
{
    // The environment variable takes precedence over the caller's folder. The folder is made here
    // because saving an image does not create it.
    const QString shots = qEnvironmentVariable("VELTRANE_TEST_SHOTS", folder);
    QDir().mkpath(shots);
    return QDir(shots).filePath(name);
}

bool Type(const QString& text) { return Type(nullptr, text); }

bool Type(const QWidget* target, const QString& text)
{
    return sendKeys(target, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text},
                    QStringLiteral("the text \"%1\"").arg(text));
}

bool ModalStuck() { return g_modalStuck; }
}

class ModalWatch::Impl : public QObject {
public:
    Impl(int limitMs, Report report) : m_limitMs(limitMs), m_report(std::move(report))
    {
        m_sinceInput.start();
        qApp->installEventFilter(this);
        // Looks twice a second, so a window is reported up to half a second after its limit.
        m_timer.setInterval(500);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
    }
    ~Impl() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Presses, releases and wheel turns count as an answer on the way, whichever object gets
        // them. Mouse moves and repaints do not, so a window that merely redraws itself still runs
        // into the limit.
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel: m_sinceInput.restart(); break;
        default: break;
        }
        return QObject::eventFilter(o, e);
    }

    void tick()
    {
        // Taking the screenshot processes events, in which this timer fires again; without the
        // flag the same window would be reported from inside its own report.
        if (m_busy)
            return;
        // Only a window that runs its own event loop holds the test: a progress window shown
        // modally while the job runs in the test's own call is not waiting for anyone.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || QThread::currentThread()->loopLevel() == 0) {
            // Restarted as long as nothing is waiting, so the limit counts from the opening of the
            // modal window, to within one tick, and not from the last input before it.
            m_sinceInput.restart();
            return;
        }
        if (m_sinceInput.elapsed() < m_limitMs)
            return;
        m_busy = true;
        fire(modal);
        m_busy = false;
        // A window that is still there, or the next one behind it, gets the full limit again.
        m_sinceInput.restart();
    }

    void fire(QWidget* modal)
    {
        QPointer<QWidget> guard(modal);
        const QString title = modal->windowTitle();
        QString text;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            text = box->text();
        const QString test = LiveDisplay::testName();
        // The count is raised here even if no picture can be saved; Fired() reads the same number.
        const QString shot = LiveDisplay::ShotPath(QDir::tempPath() + QStringLiteral("/vtrn-gui-shots"),
                                                   QStringLiteral("%1-unanswered-%2.png").arg(test).arg(++m_fired));
        // Adds room for the frame and title bar, then cuts off what lies left of or above the
        // screen: a window at 5,20 would start at -5,-20 and is grabbed from 0,0. This comes
        // before g_modalStuck is set, since after that Run() no longer waits for import.
        const QImage image = LiveDisplay::Grab(LiveDisplay::OnScreen(modal).adjusted(-10, -40, 10, 10).intersected(QRect(0, 0, 1 << 15, 1 << 15)));
        const bool saved = !image.isNull() && image.save(shot);
        const QString what = QStringLiteral("the modal window \"%1\" (%2) waited %3 s for an answer that never came")
                                 .arg(title, QString::fromLatin1(modal->metaObject()->className()))
                                 .arg(m_limitMs / 1000) +
                             (text.isEmpty() ? QString() : QStringLiteral(": ") + text) +
                             (saved ? QStringLiteral("; screenshot ") + shot : QStringLiteral("; no screenshot"));
        if (m_report) {
            // With a report function the test is not failed and its waits go on; the caller
            // decides what the finding means.
            m_report(what);
        } else {
            LiveDisplay::g_modalStuck = true;
            ADD_FAILURE() << what.toStdString();
        }
        // Closed, so that the call that opened it returns and the test ends.
        if (guard) {
            // reject() also closes a message box that has no escape button, which would ignore
            // close().
            if (auto* d = qobject_cast<QDialog*>(guard.data()))
                d->reject();
            else
                guard->close();
        }
    }

    int m_limitMs;
    Report m_report;
    int m_fired = 0;
    bool m_busy = false;
    QElapsedTimer m_sinceInput;
    QTimer m_timer;
};

ModalWatch::ModalWatch(int limitMs, Report report) : m(std::make_unique<Impl>(limitMs, std::move(report))) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
ModalWatch::~ModalWatch() = default;
bool ModalWatch::Fired() const { return m->m_fired > 0; }

namespace {
// Every window test runs under a watch for unanswered modal windows.
class WatchEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        // Cleared so that a stuck window in one test does not make the waits of the next give up.
        // The watch made below filters the application's events, so the application object must
        // exist before the first test starts.
        LiveDisplay::g_modalStuck = false;
        m_watch = std::make_unique<ModalWatch>(LiveDisplay::Scaled(90000));
    }
    void OnTestEnd(const ::testing::TestInfo&) override { m_watch.reset(); }
    std::unique_ptr<ModalWatch> m_watch;
};
// The initializer runs before main(), which registers the listener without a call from the tests.
// The listener list takes ownership of the object.
[[maybe_unused]] const bool kWatching = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new WatchEveryTest);
    return true;
}();
}

LiveProgram::LiveProgram(const QStringList& args, const QString& program)
{
    // The program gets its own home folder, and a fixed language and time zone, so that what it
    // shows does not depend on the machine's settings.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), LiveDisplay::Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("VELTRANE_HOME"), m_home.path());
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    m_proc.setProcessEnvironment(env);
    m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_proc.start(program, args);
    // A failed start is not reported here. WaitForWindow() then sees that the process is not
    // running and returns an empty id without using up its limit.
    m_proc.waitForStarted(10000);
}

LiveProgram::~LiveProgram()
{
    if (m_proc.state() != QProcess::NotRunning) {
        // Asks the program to end first and gives it five seconds to do so before killing it.
        m_proc.terminate();
        if (!m_proc.waitForFinished(5000)) {
            m_proc.kill();
            m_proc.waitForFinished(2000);
        }
    }
}

QStringList LiveProgram::Windows(const QString& titlePattern)
{
    // --all: the window must be the program's and match the title (xdotool takes either alone
    // by default).
    const QByteArray out = LiveDisplay::Run(
        QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--pid"), QString::number(m_proc.processId()), QStringLiteral("--name"),
                                    titlePattern});
    // Only a window the window manager manages: a native child window (an MDI document can be
    // one) carries a matching title too, but cannot be activated.
    QStringList ids;
    for (const QString& w : QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts)) {
        const QByteArray state =
            LiveDisplay::Run(QStringLiteral("xprop"), {QStringLiteral("-id"), w.trimmed(), QStringLiteral("WM_STATE")});
        // A minimized window is in the Iconic state and is left out, like one without the
        // property.
        if (state.contains("Normal"))
            ids << w.trimmed();
    }
    return ids;
}

QString LiveProgram::WaitForWindow(const QString& titlePattern, int ms)
{
    QString id;
    LiveDisplay::WaitFor(
        [&] {
            // The first match is taken if several windows fit; an empty list gives an empty
            // string. The wait also ends when the program has, so an empty id can mean either that
            // or a timeout.
            id = Windows(titlePattern).value(0);
            return !id.isEmpty() || m_proc.state() == QProcess::NotRunning;
        },
        ms);
    return id;
}

QString LiveProgram::WindowName(const QString& id)
{
    return QString::fromUtf8(LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id})).trimmed();
}

bool LiveProgram::Keys(const QString& titlePattern, const QStringList& keys)
{
    QString seen;
    QElapsedTimer asked;
    const bool focused = LiveDisplay::WaitFor(
        [&] {
            const QString window = Windows(titlePattern).value(0);
            // Base 0 takes decimal as well as 0x numbers. No window gives an empty string and so
            // 0, which the tests below treat as not shown.
            const quint32 id = window.toUInt(nullptr, 0);
            // (Its top-level window: the focus may be on a native child of it.)
            const quint32 focus = LiveDisplay::xWindow({QStringLiteral("getwindowfocus")});
            const quint32 active = LiveDisplay::xWindow({QStringLiteral("getactivewindow")});
            seen = QStringLiteral("its window %1, the X focus on %2, the active window %3")
                       .arg(id ? LiveDisplay::hex(id) : QStringLiteral("not shown"), LiveDisplay::hex(focus),
                            LiveDisplay::hex(active));
            // Both must name the window: the window manager may already call it active while the X
            // focus is still elsewhere, and keys follow the focus.
            if (id != 0 && focus == id && active == id)
                return true;
            // Shown but passed over by the window manager: it is asked to activate it.
            if (id != 0 && active != id && (!asked.isValid() || asked.elapsed() > 2000)) {
                // The clock is not valid at first, so the first request goes out at once; later
                // ones are two seconds apart, to give the window manager time to act.
                asked.start();
                LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), window});
            }
            return false;
        },
        30000);
    const QString what = QStringLiteral("the keys %1 to the window \"%2\"").arg(keys.join(u' '), titlePattern);
    if (!focused) {
        LiveDisplay::failWithShot(QStringLiteral("%1: waited %2 s for it to take the keyboard focus; saw %3")
                                      .arg(what)
                                      .arg(LiveDisplay::Scaled(30000) / 1000)
                                      .arg(seen));
        return false;
    }
    // The counter does not see another process's events, so the keys are sent once, and true means
    // they went out after the focus was right.
    LiveDisplay::Run(QStringLiteral("xdotool"),
                     QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys);
    return true;
}

ModalKeys::ModalKeys(Next next, int deadlineMs) : m_next(std::move(next)), m_deadlineMs(LiveDisplay::Scaled(deadlineMs))
{
    m_all.start();
    m_sinceKey.start();
    // The test is blocked inside the call that opened the modal window, but that window's event
    // loop still fires timers, so the keys are sent from one.
    m_timer.setInterval(200);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    m_timer.start();
}

ModalKeys::~ModalKeys()
{
    m_timer.stop();
    // Dropping the pointer would kill an xdotool still sending, so the remaining keys are let out
    // first.
    for (const std::shared_ptr<QProcess>& p : m_keys)
        if (p->state() != QProcess::NotRunning)
            p->waitForFinished(LiveDisplay::Scaled(10000));
}

void ModalKeys::CloseAll()
{
    // Rejects the visible modal dialogs, nested ones included, so that the calls that opened them
    // can return one after another.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal())
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
}

void ModalKeys::tick()
{
    // Repeated at each tick after the deadline, so a dialog that opens later is closed as well and
    // no more keys are sent.
    if (m_all.elapsed() > m_deadlineMs) {
        m_timedOut = true;
        CloseAll();
        return;
    }
    // The keys sent before are still on their way.
    if (!m_keys.empty() && m_keys.back()->state() != QProcess::NotRunning)
        return;
    if (!m_checked) {
        m_checked = true;
        // Checked once for each sending, after xdotool has ended. Keys that keep getting lost go
        // out again three times, with m_resent at 1, 2 and 3; after the fourth loss it returns to
        // 0 and m_next is asked anew.
        m_again = LiveDisplay::Arrived().keys == m_before && m_resent < 3;
        m_resent = m_again ? m_resent + 1 : 0;
    }
    QWidget* modal = QApplication::activeModalWidget();
    // Keys go to whatever has the focus, so the modal window must be active. The 800 ms since the
    // last sending leave it time to act on those keys, perhaps by closing.
    if (!modal || !modal->isActiveWindow() || m_sinceKey.elapsed() < 800)
        return;
    // Lost keys go again to the window they were for; another window gets its own.
    if (m_again && modal != m_sentTo)
        m_again = false;
    if (m_again)
        std::cerr << "ModalKeys: the keys " << m_sent.join(u' ').toStdString() << " did not arrive; sent again"
                  << std::endl;
    // Lost keys are repeated without asking m_next, so a callback that steps through a list does
    // not skip an entry. An empty answer sends nothing, and it is asked again at the next tick.
    const QStringList keys = m_again ? m_sent : m_next(modal);
    m_again = false;
    if (keys.isEmpty())
        return;
    m_sent = keys;
    m_sentTo = modal;
    // Read before xdotool starts, or keys that arrive quickly would be part of the starting count
    // and look lost.
    m_before = LiveDisplay::Arrived().keys;
    m_checked = false;
    // Started without waiting, so the modal window's loop is free to handle the keys. The list
    // keeps the process alive until they are out.
    m_keys.push_back(LiveDisplay::Start(QStringLiteral("xdotool"),
                                        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100")} +
                                            keys));
    m_sinceKey.restart();
}

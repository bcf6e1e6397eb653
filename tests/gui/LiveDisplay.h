#pragma once
// Window tests on a real X display with a window manager (scripts/xvfb-test.sh starts both):
// input through xdotool, screenshots through ImageMagick's import. The tests of this folder
// draw their own windows on that display (the test runner switches to it), and can start the
// program itself there.

#include "tests/common/TestEnv.h"
#include "tests/common/ToolCheck.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QTabBar;
class QWidget;

namespace LiveDisplay {
// The test display (":N"), or empty when the test script started none.
QString Display();
// Empty when this process draws on the test display; else why not.
QString Unavailable();
// Lets this process handle its events for a while.
void Settle(int ms = 100);
// How many times slower than a quiet machine this one runs now: the load per core, at least 1
// and at most 8 (VELTRANE_TEST_SLOWNESS sets it). Every deadline of these helpers is scaled by it.
double Slowness();
int Scaled(int ms);
// Handles events until cond holds or ms (scaled by Slowness) passed; whether it holds.
bool WaitFor(const std::function<bool()>& cond, int ms = 10000);
// Key and button presses the X server has delivered to this process's windows so far, read
// after a round trip to the server (what was sent before has arrived).
struct Delivered {
    quint64 keys = 0;
    quint64 buttons = 0;
};
Delivered Arrived();
// Waits until the keyboard focus has settled where keys can land: on a window of this process
// that Qt holds as its focus window (and on target, when given, with its window active), or
// else on the window the window manager made active. Empty, or what it waited for in vain.
QString WaitForKeyboard(const QWidget* target = nullptr, int ms = 30000);
// Runs a tool on the test display while this process keeps handling its events; its output.
QByteArray Run(const QString& program, const QStringList& args, int* exitCode = nullptr, int timeoutMs = 30000);
// Starts a tool on the display and returns at once (keys for a modal window about to open);
// the process ends with the test at the latest.
std::shared_ptr<QProcess> Start(const QString& program, const QStringList& args);
// Runs a shell script on the display once a window other than `window` is active (the modal
// window about to open), at most 20 seconds (scaled) on; returns at once. The script runs xdotool.
std::shared_ptr<QProcess> WhenAnotherWindowIsActive(qulonglong window, const QString& script);
// xdotool: keys by their X names ("Right", "Escape", "ctrl+s"), pointer moves and clicks in
// screen coordinates. Keys go out once the focus has settled (WaitForKeyboard); keys or a click
// meant for this process's windows that none of them received (the focus or the window was not
// there yet) are sent again, since nothing has seen them. A test fails (with what was awaited
// and a screenshot) when the focus never settles or the input never arrives; false then.
bool Keys(const QStringList& keys);
// The keys to target, once it has the focus in the active window (a window: once it is active).
bool Keys(const QWidget* target, const QStringList& keys);
void MoveTo(QPoint screen);
bool Click(QPoint screen, int button = 1);
// A click on tab i of bar where the strip shows it, once the window has settled, until done holds
// (empty: until the tab is the current one); a click that the window moving under it lost is made
// again, three times at most (a repeated click on a tab does what one does). Whether done came;
// when not, the test fails with where each press went and what window was in the way.
bool ClickTab(const QTabBar* bar, int i, const std::function<bool()>& done = {});
// A screenshot of a part of the screen (what the X server shows, window manager included).
QImage Grab(const QRect& screen);
// A widget's place on the screen.
QRect OnScreen(const QWidget* w);
// Where a screenshot of this name goes: VELTRANE_TEST_SHOTS when set, else folder.
QString ShotPath(const QString& folder, const QString& name);
// Types text with xdotool, as Keys sends keys.
bool Type(const QString& text);
bool Type(const QWidget* target, const QString& text);
// True once a modal window that nobody answered has failed this test (see ModalWatch): every wait
// gives up then.
bool ModalStuck();
// The modal window of type T once it is shown and ready holds (ms scaled as WaitFor), or null.
template <class T>
T* WaitForModal(int ms = 15000, const std::function<bool(T*)>& ready = {})
{
    T* d = nullptr;
    const bool shown = WaitFor([&] {
        d = qobject_cast<T*>(QApplication::activeModalWidget());
        return d && d->isVisible() && (!ready || ready(d));
    }, ms);
    return shown ? d : nullptr;
}
}

// A modal window nobody answers ends the test instead of holding it until the test runner's
// limit: when a window runs its own event loop (a question, a file chooser, a dialog) and has had
// no key or pointer press for the limit, the test fails with its title, a message box's text and a
// screenshot, and the window is closed so that the call that opened it returns. Every test of the
// window tests runs under one (90 s, scaled by Slowness); a test may make its own with another
// limit and reporter.
class ModalWatch {
public:
    using Report = std::function<void(const QString& what)>;
    // Report empty: the test fails (ADD_FAILURE) with the text.
    explicit ModalWatch(int limitMs, Report report = {});
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;
    bool Fired() const;

private:
    class Impl;
    std::unique_ptr<Impl> m;
};

// The program itself (vtrn32 of the build, or the one given) on the test display with its own
// data folder; its program folder is where it is installed.
class LiveProgram {
public:
    explicit LiveProgram(const QStringList& args, const QString& program = QStringLiteral(VELTRANE_BINARY_DIR "/app/vtrn32"));
    ~LiveProgram();
    QString Home() const { return m_home.path(); }
    QProcess& Process() { return m_proc; }
    // The X window ids of its visible, managed windows whose titles match the pattern.
    QStringList Windows(const QString& titlePattern);
    // The X window id of its first visible window whose title matches the pattern; empty
    // when none appeared in time.
    QString WaitForWindow(const QString& titlePattern, int ms = 30000);
    static QString WindowName(const QString& id);
    // Keys to its first window whose title matches the pattern, once the window manager has given
    // that window the keyboard focus (the window is looked up afresh while waiting: start-up may
    // replace one). The effect is the test's to check: the program is out of this process's sight.
    bool Keys(const QString& titlePattern, const QStringList& keys);

private:
    QTemporaryDir m_home;
    QProcess m_proc;
};

// Answers the program's modal windows with real keys as they come up. Every 200 ms, when a
// modal window is the active one and no key went out for a while, `next` gives the keys for it
// (none: wait). Keys none of the program's windows received are sent again as they were, without
// asking `next`. After the deadline (scaled) every modal window is closed, so a key that got
// lost for good fails the test instead of leaving it waiting in a dialog's loop.
class ModalKeys {
public:
    using Next = std::function<QStringList(QWidget* modal)>;
    explicit ModalKeys(Next next, int deadlineMs = 90000);
    // Lets keys still going out finish: xdotool ended between a press and its release would
    // leave the key held down, repeating into whatever window comes next.
    ~ModalKeys();
    ModalKeys(const ModalKeys&) = delete;
    ModalKeys& operator=(const ModalKeys&) = delete;
    bool TimedOut() const { return m_timedOut; }
    // Closes what is still open (the test is over).
    void CloseAll();

private:
    void tick();
    Next m_next;
    int m_deadlineMs;
    bool m_timedOut = false;
    QElapsedTimer m_all, m_sinceKey;
    QTimer m_timer;
    std::vector<std::shared_ptr<QProcess>> m_keys;
    // The keys of the last send, the window they were for, the presses received before it,
    // whether their arrival is checked, and whether they are to go again.
    QStringList m_sent;
    QPointer<QWidget> m_sentTo;
    quint64 m_before = 0;
    bool m_checked = true;
    bool m_again = false;
    int m_resent = 0;
};

// Fails (as root in CI, where the test script must start the display) or skips without it.
#define REQUIRE_TEST_DISPLAY()                                                   \
    do {                                                                         \
        const QString why_ = LiveDisplay::Unavailable();                         \
        if (!why_.isEmpty()) {                                                   \
            if (qEnvironmentVariableIsSet("VELTRANE_REQUIRE_TEST_DISPLAY"))     \
                FAIL() << why_.toStdString();                                    \
            SKIP_OR_FAIL_IN_CI(why_.toStdString());                              \
        }                                                                        \
    } while (0)

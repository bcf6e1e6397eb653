#include "tests/gui/LiveDisplay.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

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
}

QString Display() { return qEnvironmentVariable("VELTRANE_TEST_DISPLAY"); }

QString Unavailable()
{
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
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    } while (t.elapsed() < ms);
}

bool WaitFor(const std::function<bool()>& cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms || g_modalStuck)
            return false;
        Settle(20);
    }
    return true;
}

QByteArray Run(const QString& program, const QStringList& args, int* exitCode, int timeoutMs)
{
    QProcess p;
    p.setProcessEnvironment(displayEnv());
    p.start(program, args);
    const bool done = p.waitForStarted(10000) && WaitFor([&] { return p.state() == QProcess::NotRunning; }, timeoutMs);
    if (!done)
        p.kill();
    p.waitForFinished(1000);
    if (exitCode)
        *exitCode = done && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

std::shared_ptr<QProcess> Start(const QString& program, const QStringList& args)
{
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
    const QString wait = QStringLiteral("for i in $(seq 1 200); do a=$(xdotool getactivewindow 2>/dev/null); "
                                        "[ -n \"$a\" ] && [ \"$a\" != %1 ] && break; sleep 0.1; done; sleep 0.5; ")
                             .arg(window);
    return Start(QStringLiteral("sh"), {QStringLiteral("-c"), wait + script});
}

void Keys(const QStringList& keys)
{
    Run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys);
    Settle(150);
}

void MoveTo(QPoint screen)
{
    Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screen.x()),
                                    QString::number(screen.y())});
    Settle(150);
}

void Click(QPoint screen, int button)
{
    MoveTo(screen);
    Run(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
    Settle(150);
}

QImage Grab(const QRect& r)
{
    Settle(100);
    const QByteArray png =
        Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                                       QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()),
                                       QStringLiteral("+repage"), QStringLiteral("png:-")});
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

QRect OnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QString ShotPath(const QString& folder, const QString& name)
{
    const QString shots = qEnvironmentVariable("VELTRANE_TEST_SHOTS", folder);
    QDir().mkpath(shots);
    return QDir(shots).filePath(name);
}

void Type(const QString& text)
{
    Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

bool ModalStuck() { return g_modalStuck; }
}

class ModalWatch::Impl : public QObject {
public:
    Impl(int limitMs, Report report) : m_limitMs(limitMs), m_report(std::move(report))
    {
        m_sinceInput.start();
        qApp->installEventFilter(this);
        m_timer.setInterval(500);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
    }
    ~Impl() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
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
        if (m_busy)
            return;
        // Only a window that runs its own event loop holds the test: a progress window shown
        // modally while the job runs in the test's own call is not waiting for anyone.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || QThread::currentThread()->loopLevel() == 0) {
            m_sinceInput.restart();
            return;
        }
        if (m_sinceInput.elapsed() < m_limitMs)
            return;
        m_busy = true;
        fire(modal);
        m_busy = false;
        m_sinceInput.restart();
    }

    void fire(QWidget* modal)
    {
        QPointer<QWidget> guard(modal);
        const QString title = modal->windowTitle();
        QString text;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            text = box->text();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString test = info ? QString::fromLatin1(info->test_suite_name()) + u'.' + QString::fromLatin1(info->name())
                                  : QStringLiteral("test");
        const QString shot = LiveDisplay::ShotPath(QDir::tempPath() + QStringLiteral("/vtrn-gui-shots"),
                                                   QStringLiteral("%1-unanswered-%2.png").arg(test).arg(++m_fired));
        const QImage image = LiveDisplay::Grab(LiveDisplay::OnScreen(modal).adjusted(-10, -40, 10, 10).intersected(QRect(0, 0, 1 << 15, 1 << 15)));
        const bool saved = !image.isNull() && image.save(shot);
        const QString what = QStringLiteral("the modal window \"%1\" (%2) waited %3 s for an answer that never came")
                                 .arg(title, QString::fromLatin1(modal->metaObject()->className()))
                                 .arg(m_limitMs / 1000) +
                             (text.isEmpty() ? QString() : QStringLiteral(": ") + text) +
                             (saved ? QStringLiteral("; screenshot ") + shot : QStringLiteral("; no screenshot"));
        if (m_report) {
            m_report(what);
        } else {
            LiveDisplay::g_modalStuck = true;
            ADD_FAILURE() << what.toStdString();
        }
        // Closed, so that the call that opened it returns and the test ends.
        if (guard) {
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
ModalWatch::~ModalWatch() = default;
bool ModalWatch::Fired() const { return m->m_fired > 0; }

namespace {
// Every window test runs under a watch for unanswered modal windows.
class WatchEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        LiveDisplay::g_modalStuck = false;
        m_watch = std::make_unique<ModalWatch>(90000);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { m_watch.reset(); }
    std::unique_ptr<ModalWatch> m_watch;
};
[[maybe_unused]] const bool kWatching = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new WatchEveryTest);
    return true;
}();
}

LiveProgram::LiveProgram(const QStringList& args, const QString& program)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), LiveDisplay::Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("VELTRANE_HOME"), m_home.path());
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    m_proc.setProcessEnvironment(env);
    m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_proc.start(program, args);
    m_proc.waitForStarted(10000);
}

LiveProgram::~LiveProgram()
{
    if (m_proc.state() != QProcess::NotRunning) {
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

ModalKeys::ModalKeys(Next next, int deadlineMs) : m_next(std::move(next)), m_deadlineMs(deadlineMs)
{
    m_all.start();
    m_sinceKey.start();
    m_timer.setInterval(200);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    m_timer.start();
}

void ModalKeys::CloseAll()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal())
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
}

void ModalKeys::tick()
{
    if (m_all.elapsed() > m_deadlineMs) {
        m_timedOut = true;
        CloseAll();
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isActiveWindow() || m_sinceKey.elapsed() < 800)
        return;
    // The keys sent before are still on their way.
    if (!m_keys.empty() && m_keys.back()->state() != QProcess::NotRunning)
        return;
    const QStringList keys = m_next(modal);
    if (keys.isEmpty())
        return;
    m_keys.push_back(LiveDisplay::Start(QStringLiteral("xdotool"),
                                        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100")} +
                                            keys));
    m_sinceKey.restart();
}

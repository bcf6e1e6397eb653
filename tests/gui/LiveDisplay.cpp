#include "tests/gui/LiveDisplay.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace LiveDisplay {
namespace {
QProcessEnvironment displayEnv()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), Display());
    return env;
}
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
        if (t.elapsed() > ms)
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

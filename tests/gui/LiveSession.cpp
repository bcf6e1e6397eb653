/*
 * Runs the program inside the test process, one session per test: SetUp checks for the display,
 * Start builds the session and waits until its main window is active, and TearDown destroys it.
 * The accessors dereference that session, so they need a Start that succeeded.
 */
#include "tests/gui/LiveSession.h"

#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/AppState.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWidget>

namespace {
QTemporaryDir& folder()
{
    // Created on first use and shared by every test in the process, so files stay until exit and a
    // reused name meets the earlier file.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vtrn-gui-XXXXXX"));
    return dir;
}
}

void LiveSession::SetUp() { REQUIRE_TEST_DISPLAY(); }

void LiveSession::TearDown()
{
    if (m_session && m_session->main) {
        // Nothing is left to ask about on the way out.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != m_session->main.get() && w->isVisible() && w->isModal())
                w->close();
    }
    m_session.reset();
    LiveDisplay::Settle(100);
}

void LiveSession::Start(const QStringList& args)
{
    static int n = 0;
    StartMDI::Options o;
    // Process id plus counter keeps each start's name distinct: the second start in process 812
    // gets vtrn-gui-812-2.
    o.serverName = QStringLiteral("vtrn-gui-%1-%2").arg(QCoreApplication::applicationPid()).arg(++n);
    o.handOffDelayMs = 0;
    o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    m_session = StartMDI::Main(QStringList{QStringLiteral("-Q")} + args, o);
    ASSERT_TRUE(m_session && m_session->main);
    frmMain& w = *m_session->main;
    w.setGeometry(40, 40, 1400, 1000);
    w.show();
    w.raise();
    w.activateWindow();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.isVisible() && w.isActiveWindow(); }, 15000));
    LiveDisplay::Settle(400);
}

frmMain& LiveSession::Main() const { return *m_session->main; }

frmChild* LiveSession::Child() const { return m_session->main->ActiveChild(); }

QWidget* LiveSession::ToolButton(QAction* tool) const
{
    // Stays null for a null tool; if several toolbars hold the action, the last one found wins.
    QWidget* button = nullptr;
    for (QToolBar* tb : Main().findChildren<QToolBar*>())
        if (QWidget* w = tool ? tb->widgetForAction(tool) : nullptr)
            button = w;
    return button;
}

// Covers the client area only, without a top-level window's frame.
QRect LiveSession::ScreenRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QImage LiveSession::GrabWidget(const QWidget* w) { return LiveDisplay::Grab(ScreenRect(w)); }

QString LiveSession::Folder() const { return folder().path(); }

QStringList LiveSession::ObjectRows(const QString& labPath) { return TestEnv::ObjectRows(labPath); }

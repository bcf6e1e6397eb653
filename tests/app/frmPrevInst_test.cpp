// The hand-off window of a later start: hidden, it waits on its timer, sends the command line
// as given and unloads itself, whatever the send does.

#include "app/frmPrevInst.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(HandOffWindow, LoadsHiddenAndMinimizedWithItsTexts)
{
    frmPrevInst w({});
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(w.windowTitle(), QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    EXPECT_EQ(w.lblDesc->text(),
              QStringLiteral("There is a previous instance of this application already running.  It will be started for you."));
    EXPECT_TRUE(w.lblDesc->wordWrap());
    EXPECT_TRUE(w.lblSts->text().isEmpty());
    EXPECT_FALSE(w.tmrLoad->isActive());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.size(), QSize(312, 113));
}

TEST(HandOffWindow, SendsTheTextAsGivenAfterItsWaitAndUnloads)
{
    const QString command = QStringLiteral("\"/tmp/My Labels/a.lab\" -P -L 3");
    QStringList sent;
    qint64 sentAfter = -1;
    QElapsedTimer clock;
    // The lambda writes to sent, sentAfter and clock by reference, so they are declared before the
    // window and outlive it.
    frmPrevInst w([&](const QString& s) {
        sent << s;
        sentAfter = clock.elapsed();
        return true;
    });
    // The clock starts before the timer, so the measured time cannot come out shorter than the
    // wait merely because of the order of calls.
    clock.start();
    w.SendTheMessage(command, 300);
    EXPECT_TRUE(w.tmrLoad->isActive());
    EXPECT_EQ(w.tmrLoad->interval(), 300);
    // One pass over the event queue comes well before the 300 ms are up, so a send seen here would
    // mean that the wait was skipped.
    QCoreApplication::processEvents();
    EXPECT_TRUE(sent.isEmpty());   // not at once
    w.WaitUntilUnloaded();
    EXPECT_EQ(sent, QStringList{command});
    // sentAfter begins at -1, so a send that never ran fails here as well.
    EXPECT_GE(sentAfter, 300);
    EXPECT_EQ(w.txtDDE->text(), command);
    EXPECT_TRUE(w.IsUnloaded());
    EXPECT_FALSE(w.tmrLoad->isActive());
}

TEST(HandOffWindow, AFailingSendStillUnloadsTheWindow)
{
    // The return type is spelled out because a body that only throws would be deduced as void, not
    // the bool that a send function gives.
    frmPrevInst w([](const QString&) -> bool { throw std::runtime_error("no channel"); });
    w.SendTheMessage(QStringLiteral("a.lab"), 0);
    w.WaitUntilUnloaded();
    EXPECT_TRUE(w.IsUnloaded());
}

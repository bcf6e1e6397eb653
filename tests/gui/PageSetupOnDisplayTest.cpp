// Page Setup on the X display with real clicks and keys: a new stock with an edited width reaches
// the stock library and the label file; screenshots of the sheet preview are kept for a look.
#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "platform/Folders.h"
#include "print/DemoLabel.h"
#include "print/classLayout.h"
#include "print/ui/frmPageSetup.h"
#include "tests/gui/LiveSession.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString sqlite(const QString& file, const QString& sql)
{
    int rc = -1;
    const QByteArray out = LiveDisplay::Run(QStringLiteral("sqlite3"), {file, sql}, &rc);
    return rc == 0 ? QString::fromUtf8(out).trimmed() : QStringLiteral("sqlite3 failed");
}
}

class PageSetupOnDisplay : public LiveSession {
protected:
    static QPoint centre(const QWidget* w) { return ScreenRect(w).center(); }
};

TEST_F(PageSetupOnDisplay, NewStockWithAnEditedWidthReachesTheLibraryAndTheLabel)
{
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        SKIP_OR_FAIL_IN_CI("sqlite3 is not installed");
    const QString path = Folder() + QStringLiteral("/stock.lab");
    QFile::remove(path);
    ASSERT_EQ(DemoLabel::Write(path), QString());
    Start({path});
    ASSERT_NE(Child(), nullptr);
    QAction* pageSetup = Child()->MenuItem(QStringLiteral("mnuFilePageSetup"));
    ASSERT_NE(pageSetup, nullptr);

    bool bDriven = false;
    QTimer::singleShot(0, [&] {
        // Inside the dialog's own loop.
        if (!LiveDisplay::WaitFor([] { return frmPageSetup::Instance() && frmPageSetup::Instance()->isVisible(); }))
            return;
        frmPageSetup* d = frmPageSetup::Instance();
        LiveDisplay::Settle(400);
        LiveDisplay::Grab(ScreenRect(d->fraView)).save(Folder() + QStringLiteral("/preview-before.png"));
        // New...: the family and type typed into the New Layout dialog.
        auto typed = LiveDisplay::WhenAnotherWindowIsActive(
            d->winId(), QStringLiteral("sleep 0.3; xdotool key ctrl+a; xdotool type --delay 40 'Test Stock'; "
                                       "xdotool key Tab; xdotool type --delay 40 'T1'; xdotool key Return"));
        LiveDisplay::Click(centre(d->cmdNew));
        LiveDisplay::WaitFor([&] { return typed->state() == QProcess::NotRunning; }, 20000);
        LiveDisplay::Settle(400);
        // The new stock is unlocked: a new width typed and the input left.
        LiveDisplay::Click(centre(d->txtInput[2]));
        LiveDisplay::Keys({QStringLiteral("ctrl+a")});
        LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                     QStringLiteral("40"), QStringLiteral("2.5")});
        LiveDisplay::Keys({QStringLiteral("Tab")});
        LiveDisplay::Settle(400);
        LiveDisplay::Grab(ScreenRect(d->fraView)).save(Folder() + QStringLiteral("/preview-after.png"));
        // OK; every question that follows (the changed stock) is answered with its default, Yes.
        auto answers = LiveDisplay::WhenAnotherWindowIsActive(
            d->winId(), QStringLiteral("for i in 1 2 3; do sleep 0.8; a=$(xdotool getactivewindow); "
                                       "[ \"$a\" != %1 ] && [ \"$a\" != %2 ] && xdotool key Return; done; true")
                            .arg(d->winId())
                            .arg(Main().winId()));
        bDriven = true;
        LiveDisplay::Click(centre(d->cmdOk));
    });
    pageSetup->trigger();
    ASSERT_TRUE(bDriven);
    ASSERT_TRUE(LiveDisplay::WaitFor([] { return frmPageSetup::Instance() == nullptr; }, 20000));

    const classLayout* layout = CurrentDocument::Layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetFamily(), QStringLiteral("Test Stock"));
    EXPECT_EQ(layout->GetType(), QStringLiteral("T1"));
    EXPECT_FLOAT_EQ(layout->GetLabelWidth(), 2.5f);
    const QString lib = Folders::DataFile(QStringLiteral("layouts.mdb"));
    EXPECT_EQ(sqlite(lib, QStringLiteral("SELECT LabelWidth, LCID FROM PageLayout WHERE Family='Test Stock' AND "
                                         "Type='T1'")),
              QStringLiteral("2.5|%1").arg(g_lUserLCID));

    // Saved, the label file holds the new stock.
    Child()->picDraw->setFocus();
    const QDateTime before = QFileInfo(path).lastModified();
    QThread::msleep(20);
    LiveDisplay::Keys({QStringLiteral("ctrl+s")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return QFileInfo(path).lastModified() != before; }, 10000));
    EXPECT_EQ(sqlite(path, QStringLiteral("SELECT Family, Type, LabelWidth FROM PageLayout")),
              QStringLiteral("Test Stock|T1|2.5"));
}

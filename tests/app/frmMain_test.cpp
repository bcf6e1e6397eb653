/*
 * Tests the main window without any start-up: its menus, status panels and the conditions under
 * which it closes. Menu commands are triggered through their QAction, and what they say is read
 * from a scripted dialog service. No application services are set up here, so commands that need
 * them can only report that.
 */
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/WindowServices.h"
#include "platform/ScriptedDialogService.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {
TEST(MainWindow, MenusComeFromTheTableAndWaitForStartUp)
{
    frmMain w;
    for (const auto& m : frmMain::MenuTable()) {
        QAction* a = w.MenuAction(QString::fromLatin1(m.sName));
        ASSERT_TRUE(a) << m.sName;
        EXPECT_EQ(a->objectName(), QString::fromLatin1(m.sName));
    }
    // The File menu stays disabled until EnableMainMenus() is called, while the Help menu can be
    // used from the start.
    EXPECT_FALSE(w.MenuAction("mnuFile")->isEnabled());
    EXPECT_TRUE(w.MenuAction("mnuHelpTop")->isEnabled());
    w.EnableMainMenus();
    EXPECT_TRUE(w.MenuAction("mnuFile")->isEnabled());
    EXPECT_EQ(w.MenuAction("mnuOpen")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(w.MenuAction("mnuFileExit")->text(), QStringLiteral("E&xit"));
}

TEST(MainWindow, CommandsOfMissingSubsystemsSaySo)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    frmMain w;
    w.EnableMainMenus();
    for (const char* name : {"mnuFileNew", "mnuOpen", "mnuShowExamples", "mnuFileRunLabelWizard", "mnuNWPSetup"}) {
        // The count is taken before each command so that exactly one new message is required, not
        // just some message left by an earlier one.
        const auto before = dlg.Questions().size();
        w.MenuAction(QString::fromLatin1(name))->trigger();
        ASSERT_EQ(dlg.Questions().size(), before + 1) << name;
        EXPECT_TRUE(dlg.LastQuestion().text.contains(QStringLiteral("not available yet"))) << name;
    }
}

TEST(MainWindow, RunLabelWizardDoesNothingInPlivantMode)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    frmMain w;
    w.EnableMainMenus();
    // The flag is global and seen by every test in the process, so its old value is put back right
    // after the trigger, before anything is checked.
    const bool before = g_bPlivant;
    g_bPlivant = true;
    w.MenuAction(QStringLiteral("mnuFileRunLabelWizard"))->trigger();
    g_bPlivant = before;
    EXPECT_TRUE(dlg.Questions().isEmpty()) << dlg.LastQuestion().text.toStdString();
}

TEST(MainWindow, StatusPanelsAndProgress)
{
    frmMain w;
    w.SetStatusText(1, QStringLiteral("Ready"));
    w.SetStatusText(7, QStringLiteral("table"));
    // Panel 8 lies past the last one: the text is dropped and reading it back gives an empty
    // string, without disturbing panel 7.
    w.SetStatusText(8, QStringLiteral("ignored"));
    EXPECT_EQ(w.StatusText(1), QStringLiteral("Ready"));
    EXPECT_EQ(w.StatusText(7), QStringLiteral("table"));
    EXPECT_EQ(w.StatusText(8), QString());
    // Ties number 7 to the widget named kPanelEDS. Reading the text as a property avoids naming
    // the widget's class.
    EXPECT_EQ(w.findChild<QWidget*>("kPanelEDS")->property("text").toString(), QStringLiteral("table"));
}

// Plays a document window that can refuse to close. The sub-window around it passes the close on
// to this widget and stays open when the event is ignored.
struct Refusing : QWidget {
    bool refuse = true;
    void closeEvent(QCloseEvent* e) override
    {
        if (refuse)
            e->ignore();
        else
            e->accept();
    }
};

TEST(MainWindow, ClosesOnlyWhenEveryDocumentWindowAgrees)
{
    frmMain w;
    w.show();
    auto* doc = new Refusing;
    QMdiSubWindow* sub = w.MdiArea()->addSubWindow(doc);
    sub->show();
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    doc->refuse = false;
    bool asked = false;
    // The document now agrees, so only the guard can stop the close. Its false answer must be
    // enough, and the flag proves that it was asked.
    w.SetCloseGuard([&asked] {
        asked = true;
        return false;
    });
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(asked);
    // An empty function removes the guard, leaving nothing to object.
    w.SetCloseGuard({});
    EXPECT_TRUE(w.close());
}
}

namespace {
// Every panel of the status bar lies inside the bar and shows its picture or text whole.
TEST(MainWindow, StatusPanelsShowWhole)
{
    frmMain w;
    w.resize(900, 600);
    w.show();
    w.SetStatusText(1, QStringLiteral("Ready"));
    w.SetStatusText(2, QStringLiteral("X: 1.250  Y: 0.500"));
    w.SetStatusText(3, QStringLiteral("W: 2.000  H: 0.750"));
    // Lets the layout place the labels first; sizes read before that would not be the final ones.
    QApplication::processEvents();
    const QStatusBar* bar = w.statusBar();
    ASSERT_TRUE(bar->isVisible());
    for (const QString& key : frmMain::PanelKeys()) {
        const auto* l = w.findChild<QLabel*>(key);
        ASSERT_TRUE(l) << key.toStdString();
        if (!l->isVisible())
            continue;
        // The label's corner is mapped into the bar's coordinates, so the comparison also holds
        // for a label nested in another widget.
        const QRect at(l->mapTo(bar, QPoint(0, 0)), l->size());
        EXPECT_TRUE(bar->rect().contains(at)) << key.toStdString();
        const QRect room = l->contentsRect();
        if (!l->pixmap().isNull()) {
            // The picture's size is taken in logical pixels, the unit of the label's rectangle. A
            // picture 32 pixels wide with a ratio of 2 needs 16.
            const QSize pic = l->pixmap().deviceIndependentSize().toSize();
            EXPECT_GE(room.width(), pic.width()) << key.toStdString();
            EXPECT_GE(room.height(), pic.height()) << key.toStdString();
        } else if (!l->text().isEmpty()) {
            EXPECT_GE(room.width(), l->fontMetrics().horizontalAdvance(l->text())) << key.toStdString();
            EXPECT_GE(room.height(), l->fontMetrics().height()) << key.toStdString();
        }
    }
    // The loop above passes over a label with neither picture nor text, so the three panels that
    // must have a picture are checked separately.
    for (const char* key : {"kPanelLayout", "kPanelPrinter", "kPanelEDS"})
        EXPECT_FALSE(w.findChild<QLabel*>(QString::fromLatin1(key))->pixmap().isNull()) << key;
}
}

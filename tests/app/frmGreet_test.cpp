/*
 * Checks the welcome dialog alone and then the start-up step that acts on its result. The dialog
 * tests work frmGreet's controls by object name and read back a return code, the chosen files and
 * the flag for showing it again. The start-up tests run StartMDI::Main with a scripted welcome
 * callback in place of the dialog, then look at the windows that were opened. The code links the
 * two halves: -1 means leave, 0 a blank label, 1 the wizard, 2 the listed recent files, 3 ask for
 * a file and 4 the examples.
 */
#include "app/StartMDI.h"
#include "tests/app/ScriptedAppServices.h"
#include "app/classBoss.h"
#include "app/frmChild.h"
#include "app/frmGreet.h"
#include "app/frmMain.h"
#include "model/classLabel.h"
#include "platform/Folders.h"
#include "platform/ScriptedDialogService.h"
#include "wizard/LabelWizardArt.h"
#include "wizard/ui/frmLabelWizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The dialog puts "More Files..." at row 0, so entry i of this list is shown at row i + 1:
// "/labels/c/Three.lab" has index 2 and row 3.
const QStringList kRecent = {"/labels/a/One.lab", "/labels/b/Two.lab", "/labels/c/Three.lab"};

// The lookup needs both the object name and a matching type. A failed lookup is recorded under the
// control's name, and null is returned.
template <class T>
T* control(frmGreet& d, const char* name)
{
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(w) << name;
    return w;
}

// Looking the control up as QAbstractButton lets one helper serve push buttons, radio buttons and
// check boxes alike.
void click(frmGreet& d, const char* name) { control<QAbstractButton>(d, name)->click(); }

// setCurrentRow() only moves the selection and does not emit itemClicked, so the signal is emitted
// by hand to reach the dialog's click handling.
void pick(frmGreet& d, int row)
{
    auto* l = control<QListWidget>(d, "lstRecent");
    l->setCurrentRow(row);
    emit l->itemClicked(l->item(row));
}

TEST(WelcomeDialog, OpensOnOpenAnExistingLabelWithMoreFilesSelected)
{
    frmGreet d(kRecent);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Welcome"));
    auto* list = control<QListWidget>(d, "lstRecent");
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("More Files..."));
    EXPECT_EQ(list->item(3)->text(), QStringLiteral("Three.lab"));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(control<QRadioButton>(d, "optChoice(3)")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "chkShowWelcome")->isChecked());
    EXPECT_EQ(control<QGroupBox>(d, "fraNewGroup")->title(), QStringLiteral("Create a new label using"));
    EXPECT_EQ(control<QRadioButton>(d, "optChoice(0)")->text(), QStringLiteral("Label &Wizard"));
    EXPECT_TRUE(control<QPushButton>(d, "cmdOK")->isDefault());
    // Until a choice is made the code is already -1, the same value that cancelling gives.
    EXPECT_EQ(d.m_nReturnCode(), -1);
}

TEST(WelcomeDialog, EveryWayOutGivesItsChoice)
{
    // Each row gives one way of leaving the dialog and the three results expected from it. The
    // text in what is printed with a failure to tell the rows apart.
    const struct {
        const char* what;
        std::function<void(frmGreet&)> act;
        int code;
        QStringList files;
        bool show;
    } cases[] = {
        {"OK at once", [](frmGreet& d) { click(d, "cmdOK"); }, 3, {}, true},
        {"third recent file, OK",
         [](frmGreet& d) {
             pick(d, 3);
             click(d, "cmdOK");
         },
         2, {"/labels/c/Three.lab"}, true},
        {"double click", [](frmGreet& d) {
             // A double click finishes the dialog without OK. Row 2 stands for the second recent
             // file because of the extra first row.
             auto* l = control<QListWidget>(d, "lstRecent");
             l->setCurrentRow(2);
             emit l->itemDoubleClicked(l->item(2));
         },
         2, {"/labels/b/Two.lab"}, true},
        {"blank label", [](frmGreet& d) {
             click(d, "optChoice(2)");
             click(d, "cmdOK");
         },
         0, {}, true},
        {"wizard", [](frmGreet& d) {
             click(d, "optChoice(0)");
             click(d, "cmdOK");
         },
         1, {}, true},
        {"examples", [](frmGreet& d) {
             click(d, "optChoice(1)");
             click(d, "cmdOK");
         },
         4, {}, true},
        {"blank, then a recent file", [](frmGreet& d) {
             click(d, "optChoice(2)");
             // Picking a file must move the choice from the blank label back to opening. Otherwise
             // OK would give 0 and no file instead of 2 with One.lab.
             pick(d, 1);
             EXPECT_TRUE(control<QRadioButton>(d, "optChoice(3)")->isChecked());
             EXPECT_FALSE(control<QRadioButton>(d, "optChoice(2)")->isChecked());
             click(d, "cmdOK");
         },
         2, {"/labels/a/One.lab"}, true},
        {"untick and cancel", [](frmGreet& d) {
             // The tick is taken over even when the dialog is cancelled, so the flag is false
             // although the code stays -1.
             click(d, "chkShowWelcome");
             click(d, "cmdCancel");
         },
         -1, {}, false},
        {"Esc keeps the box", [](frmGreet& d) { d.reject(); }, -1, {}, true},
        {"untick and OK", [](frmGreet& d) {
             click(d, "chkShowWelcome");
             click(d, "cmdOK");
         },
         3, {}, false},
    };
    for (const auto& k : cases) {
        // A new dialog for each row keeps the tick and the selection of one case out of the next.
        frmGreet d(kRecent);
        d.show();
        k.act(d);
        EXPECT_EQ(d.m_nReturnCode(), k.code) << k.what;
        EXPECT_EQ(d.m_colRecentFiles(), k.files) << k.what;
        EXPECT_EQ(d.m_bShowWelcome(), k.show) << k.what;
        EXPECT_FALSE(d.isVisible()) << k.what;
    }
}

TEST(WelcomeDialog, PlivantModeOffersOnlyOpening)
{
    // With no recent files the list still has its "More Files..." row, hence the count of 1 below.
    frmGreet d({}, true);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Welcome Plivant"));
    EXPECT_FALSE(control<QGroupBox>(d, "fraNewGroup")->isEnabled());
    EXPECT_EQ(control<QListWidget>(d, "lstRecent")->count(), 1);
    // The handler is called directly, since click() does nothing on a disabled button and would
    // never reach it.
    d.optChoice_Click(2);   // the frame is disabled: nothing changes
    EXPECT_TRUE(control<QRadioButton>(d, "optChoice(3)")->isChecked());
    click(d, "cmdOK");
    EXPECT_EQ(d.m_nReturnCode(), 3);
}

// The start-up step carries the choice out.
TEST(WelcomeStep, StartUpCarriesOutTheChoice)
{
    // The folder is declared outside the block and the loop, as the label saved in the first start
    // is opened again by later ones.
    QTemporaryDir dir;
    const QString file = dir.filePath("Greeted.lab");
    {
        // A label file to open.
        ScriptedDialogService dlg;
        ScopedDialogService scoped(&dlg);
        StartMDI::Options o;
        // The process identifier and a running number give the start its own server name. This one
        // takes 0 and the cases below count from 1.
        o.serverName = QStringLiteral("vtrn-greet-%1-0").arg(QCoreApplication::applicationPid());
        o.handOffDelayMs = 0;
        o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
        auto s = StartMDI::Main({"-Q"}, o);
        ASSERT_NE(s->boss->FileNewCreateBlank(), -1);
        // Queued ahead of the save, which takes its file name from this answer.
        dlg.Push(ScriptedDialogService::File(file));
        ASSERT_TRUE(s->boss->FileSave(nullptr, true));
    }
    // Choice 2 opens the listed file with no dialog answer queued, while choice 3 takes its file
    // from the scripted answer. With -1, or when the file dialog is cancelled, no window is left.
    const struct {
        int choice;
        QStringList files;
        QList<ScriptedDialogService::Answer> answers;
        int windows;
        QString opened;   // the active document's file, when one opened
        bool showAgain;
    } cases[] = {
        {-1, {}, {}, 0, {}, true},
        {0, {}, {}, 1, {}, true},
        {2, {file}, {}, 1, file, true},
        {3, {}, {ScriptedDialogService::File(file)}, 1, file, false},
        {3, {}, {ScriptedDialogService::Cancel()}, 0, {}, true},
    };
    int n = 0;
    for (const auto& k : cases) {
        ScriptedDialogService dlg;
        ScopedDialogService scoped(&dlg);
        for (const auto& a : k.answers)
            dlg.Push(a);
        int asked = 0;
        ScriptedAppServices app;
        // Stands in for the dialog: the flag and the files go back through the reference
        // parameters, the choice as the return value. The counter shows whether start-up asked at
        // all.
        app.welcome = [&](bool& bShow, QStringList& files) {
            ++asked;
            bShow = k.showAgain;
            files << k.files;
            return k.choice;
        };
        StartMDI::Options o;
        o.serverName = QStringLiteral("vtrn-greet-%1-%2").arg(QCoreApplication::applicationPid()).arg(++n);
        o.handOffDelayMs = 0;
        o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
        auto s = StartMDI::Main({"-NoSplash"}, o);
        EXPECT_EQ(asked, 1) << k.choice;
        int windows = 0;
        // A closed window can still be in the list, so IsClosed() is checked before it is counted.
        for (QMdiSubWindow* w : s->main->MdiArea()->subWindowList())
            if (auto* c = qobject_cast<frmChild*>(w); c && !c->IsClosed())
                ++windows;
        EXPECT_EQ(windows, k.windows) << k.choice;
        if (!k.opened.isEmpty()) {
            auto* c = qobject_cast<frmChild*>(s->main->MdiArea()->activeSubWindow());
            ASSERT_TRUE(c) << k.choice;
            EXPECT_TRUE(classLabel::SameLabelFile(c->LabFN(), k.opened));
        }
        EXPECT_EQ(s->boss->bShowWelcome(), k.showAgain) << k.choice;
        // The first start has to be gone before the next one, which uses the same options and so
        // the same server name.
        s.reset();
        if (!k.showAgain) {
            // Switched off: the next start shows no Welcome.
            auto again = StartMDI::Main({"-NoSplash"}, o);
            EXPECT_EQ(asked, 1);
            EXPECT_FALSE(again->shown.contains(QStringLiteral("frmGreet")));
            // The setting outlasts the start that changed it. It is switched back on because the
            // next case expects to be asked once.
            again->boss->bShowWelcome(true);
        }
    }
}

// The Welcome's wizard choice: a new label with the wizard on it.
TEST(WelcomeDialog, TheWizardChoiceOpensTheWizardOnANewLabel)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    // The pictures are written before start-up, since the wizard opens during it.
    ASSERT_TRUE(LabelWizardArt::WriteProgramFolderPictures(Folders::ProgramFolder()));
    // Held by pointer so that the services can be dropped at a chosen moment, after start-up and
    // before the checks.
    auto app = std::make_unique<ScriptedAppServices>();
    app->welcome = [](bool&, QStringList&) { return GreetModel::kWizard; };
    QStringList shownOn;
    QTimer poll;
    poll.setInterval(20);
    // The wizard appears while Main is still running, so the test cannot reach it with a plain
    // call afterwards. The timer fires in the event loop, notes the title of a visible wizard and
    // closes it so that start-up can go on.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* wizard = qobject_cast<frmLabelWizard*>(w); wizard && wizard->isVisible()) {
                shownOn << wizard->windowTitle();
                wizard->close();
            }
    });
    poll.start();
    StartMDI::Options o;
    o.serverName = QStringLiteral("vtrn-greet-wizard-%1").arg(QCoreApplication::applicationPid());
    o.handOffDelayMs = 0;
    o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    auto s = StartMDI::Main({"-NoSplash"}, o);
    poll.stop();
    app.reset();
    auto* c = qobject_cast<frmChild*>(s->main->MdiArea()->activeSubWindow());
    ASSERT_TRUE(c);
    // One entry means that the wizard was found visible exactly once.
    ASSERT_EQ(shownOn.size(), 1);
    EXPECT_EQ(shownOn.first(), QStringLiteral("Label Wizard - ") + QFileInfo(c->LabFN()).fileName());
}
}

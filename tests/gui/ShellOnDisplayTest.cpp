// The program's shell on the X display: the mode switched in Options takes effect at once,
// labels named on the command line are cascaded, Close All's save-changes list, the Toolbars
// dialog in Plivant mode, a close from the minimised state asks over the
// restored window, the status panel tips follow the current label, Page Setup clears the status
// text, the Welcome dialog in Plivant mode, an example taken from the File menu, and a label of an
// open label's name refused.

#include "app/DesignSurface.h"
#include "app/AppObjects.h"
#include "app/ShowExamples.h"
#include "app/StartMDI.h"
#include "app/classBoss.h"
#include "app/frmChild.h"
#include "app/frmGreet.h"
#include "app/frmMain.h"
#include "app/frmShwExamp.h"
#include "app/frmTulBaarz.h"
#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/classEXPList.h"
#include "core/modVeltraneCommon.h"
#include "core/ui/frmOptions.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "print/DemoLabel.h"
#include "print/modVeltraneCommon_sts.h"
#include "print/ui/frmPageSetup.h"
#include "text/PtText.h"
#include "tests/gui/LiveSession.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ShellOnDisplay : public LiveSession {
protected:
    QString writeLabel(const QString& name)
    {
        const QString path = Folder() + u'/' + name;
        QFile::remove(path);
        EXPECT_EQ(DemoLabel::Write(path), QString());
        return path;
    }
    // The shot for a look, in VELTRANE_TEST_SHOTS when set, else the test's folder.
    QString shot(const QString& name) const
    {
        const QString dir = qEnvironmentVariable("VELTRANE_TEST_SHOTS");
        return (dir.isEmpty() ? Folder() : dir) + u'/' + name;
    }
    // Tools > Options, the Plivant box clicked and OK clicked, with the mouse.
    void switchModeInOptions()
    {
        QAction* options = Child()->MenuItem(QStringLiteral("mnuOptions"));
        ASSERT_NE(options, nullptr);
        bool bDriven = false;
        QTimer::singleShot(0, [&] {
            frmOptions* d = LiveDisplay::WaitForModal<frmOptions>(10000);
            if (!d)
                return;
            LiveDisplay::Settle(300);
            const bool before = d->chkPlivant->isChecked();
            LiveDisplay::Click(ScreenRect(d->chkPlivant).center());
            if (!LiveDisplay::WaitFor([&] { return d->chkPlivant->isChecked() != before; }, 5000))
                return;
            bDriven = true;
            LiveDisplay::Click(ScreenRect(d->cmdOK).center());
        });
        options->trigger();
        ASSERT_TRUE(bDriven);
        ASSERT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activeModalWidget(); }, 10000));
    }
    bool menuShown(const char* name) const
    {
        QAction* a = Child()->MenuItem(QString::fromLatin1(name));
        return a && a->isVisible();
    }
    bool barShown(const char* name) const
    {
        const QToolBar* tb = Main().Band(QString::fromLatin1(name));
        return tb && tb->isVisible();
    }
};

// Switching Plivant mode in Options and pressing OK hides the editing menus, the alignment bar
// and the toolbox at once; switching it off brings them back, before any other click.
TEST_F(ShellOnDisplay, OptionsOkSwitchesTheMenusAndBarsAtOnce)
{
    Start({writeLabel(QStringLiteral("mode.lab"))});
    ASSERT_NE(Child(), nullptr);
    ASSERT_FALSE(g_bPlivant);
    struct Step {
        bool bPlivant;
        bool bEditing;   // the Edit, Insert and Format menus, the alignment bar and the toolbox
    };
    for (const Step& s : {Step{true, false}, Step{false, true}}) {
        switchModeInOptions();
        EXPECT_EQ(g_bPlivant, s.bPlivant);
        for (const char* menu : {"mnuEdit", "mnuObject", "mnuFormat"})
            EXPECT_EQ(menuShown(menu), s.bEditing) << menu << " Plivant " << s.bPlivant;
        EXPECT_EQ(barShown("EditToolbar"), s.bEditing) << "Plivant " << s.bPlivant;
        EXPECT_EQ(barShown("ObjectToolbar"), s.bEditing) << "Plivant " << s.bPlivant;
        LiveDisplay::Settle(500);
        if (s.bPlivant)
            LiveDisplay::Grab(ScreenRect(&Main())).save(shot(QStringLiteral("plivant-mode.png")));
    }
}

// View > Toolbars in Plivant mode, switched on in Options: the dialog comes up centred on the
// screen, frame included, with Alignment, Formatting and Toolbox disabled and unticked; OK with
// the mouse stores those three as not shown, so they stay hidden once the mode is switched off.
TEST_F(ShellOnDisplay, ToolbarsInPlivantModeStoreTheHiddenBarsAsNotShown)
{
    Start({writeLabel(QStringLiteral("bars.lab"))});
    ASSERT_NE(Child(), nullptr);
    classBoss* boss = ProgramObjects::Boss();
    ASSERT_NE(boss, nullptr);
    for (auto set : {&classBoss::SetToolBarVis, &classBoss::SetEditBarVis, &classBoss::SetFontBarVis,
                     &classBoss::SetToolBoxVis, &classBoss::SetStatusBarVis})
        (boss->*set)(1);
    Main().BuildMainWindow(true);
    switchModeInOptions();
    ASSERT_TRUE(g_bPlivant);
    QAction* toolbars = Child()->MenuItem(QStringLiteral("mnuAllToolBars"));
    ASSERT_NE(toolbars, nullptr);
    bool bShown = false;
    QRect frame, screen;
    QStringList offered;
    QTimer::singleShot(0, [&] {
        frmTulBaarz* d = LiveDisplay::WaitForModal<frmTulBaarz>();
        if (!d)
            return;
        bShown = true;
        LiveDisplay::Settle(500);
        frame = d->frameGeometry();
        screen = d->screen()->geometry();
        for (QCheckBox* c : {d->chkToolBar, d->chkEditBar, d->chkFontBar, d->chkToolBox, d->chkStatusBar})
            offered << QStringLiteral("%1 %2 %3")
                           .arg(c->objectName(), c->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                                c->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked"));
        LiveDisplay::Grab(frame.adjusted(-4, -4, 4, 4)).save(shot(QStringLiteral("toolbars-plivant.png")));
        LiveDisplay::Click(ScreenRect(d->cmdOK).center());
    });
    toolbars->trigger();
    ASSERT_TRUE(bShown);
    ASSERT_TRUE(LiveDisplay::WaitFor([] { return !QApplication::activeModalWidget(); }, 10000));
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 2) << frame.x() << " of " << screen.width();
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 2) << frame.y() << " of " << screen.height();
    EXPECT_EQ(offered, (QStringList{"chkToolBar enabled ticked", "chkEditBar disabled unticked",
                                    "chkFontBar disabled unticked", "chkToolBox disabled unticked",
                                    "chkStatusBar enabled ticked"}));
    EXPECT_TRUE(boss->GetToolBarVis());
    EXPECT_FALSE(boss->GetEditBarVis());
    EXPECT_FALSE(boss->GetFontBarVis());
    EXPECT_FALSE(boss->GetToolBoxVis());
    EXPECT_TRUE(boss->GetStatusBarVis());
    switchModeInOptions();
    ASSERT_FALSE(g_bPlivant);
    LiveDisplay::Settle(300);
    EXPECT_TRUE(barShown("FileToolbar"));
    for (const char* bar : {"EditToolbar", "FontToolbar", "ObjectToolbar"})
        EXPECT_FALSE(barShown(bar)) << bar;
}

// Window > Close All with two changed labels and one unchanged: the save-changes list comes up
// centred over the main window, titled "... - Save?", without a close button, listing the two
// changed labels, both selected. Yes with nothing selected says so and stays; "c" cancels and
// leaves the three labels open and changed; "n" closes them all unsaved.
TEST_F(ShellOnDisplay, CloseAllAsksWhichChangedLabelsToSave)
{
    const QString a = writeLabel(QStringLiteral("changedA.lab"));
    const QString b = writeLabel(QStringLiteral("changedB.lab"));
    const QString c = writeLabel(QStringLiteral("kept.lab"));
    Start({a, b, c});
    const auto open = [this] {
        QStringList names;
        for (QMdiSubWindow* w : Main().MdiArea()->subWindowList())
            if (auto* f = qobject_cast<frmChild*>(w); f && !f->IsClosed())
                names << QFileInfo(f->LabFN()).fileName() + (f->AmIDirty() ? QStringLiteral(" changed") : QString());
        names.sort();
        return names;
    };
    for (QMdiSubWindow* w : Main().MdiArea()->subWindowList())
        if (auto* f = qobject_cast<frmChild*>(w); f && f->LabFN() != c)
            f->LabelLocal()->SetDirty(true);
    const QStringList before{"changedA.lab changed", "changedB.lab changed", "kept.lab"};
    ASSERT_EQ(open(), before);
    QAction* closeAll = Child()->MenuItem(QStringLiteral("mnuWindowCloseAll"));
    ASSERT_NE(closeAll, nullptr);

    struct Seen {
        bool bShown = false;
        QString title, message;
        QStringList listed;
        int selected = -1;
        QRect frame, screen;
        Qt::WindowFlags flags;
        bool bInTaskBar = true;
    };
    // Runs Close All with the dialog driven by drive(dialog); what was seen of it.
    const auto closeAllWith = [&](const std::function<void(QDialog&, Seen&)>& drive) {
        Seen seen;
        QTimer::singleShot(0, [&] {
            QDialog* d = LiveDisplay::WaitForModal<QDialog>(
                15000, [](QDialog* w) { return w->objectName() == QLatin1String("frmMayBSave"); });
            if (!d)
                return;
            seen.bShown = true;
            LiveDisplay::Settle(500);
            seen.title = d->windowTitle();
            seen.frame = d->frameGeometry();
            seen.screen = d->screen()->geometry();
            seen.flags = d->windowFlags();
            seen.bInTaskBar = d->parentWidget() == nullptr;
            auto* list = d->findChild<QListWidget*>(QStringLiteral("lstFiles"));
            for (int i = 0; list && i < list->count(); ++i)
                seen.listed << QFileInfo(list->item(i)->text()).fileName();
            seen.selected = list ? static_cast<int>(list->selectedItems().size()) : -1;
            drive(*d, seen);
        });
        closeAll->trigger();
        LiveDisplay::WaitFor([] { return !QApplication::activeModalWidget(); }, 20000);
        return seen;
    };

    const Seen cancelled = closeAllWith([&](QDialog& d, Seen& seen) {
        auto* list = d.findChild<QListWidget*>(QStringLiteral("lstFiles"));
        LiveDisplay::Grab(seen.frame.adjusted(-4, -4, 4, 4)).save(shot(QStringLiteral("save-list.png")));
        // Both names clicked off, then Yes.
        for (int i = 0; i < list->count(); ++i)
            LiveDisplay::Click(ScreenRect(list->viewport()).topLeft() + list->visualItemRect(list->item(i)).center());
        if (!LiveDisplay::WaitFor([&] { return list->selectedItems().isEmpty(); }, 5000))
            return;
        // The message Yes brings up is answered with Enter from its own event loop.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, &d, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || box == &d || !box->isVisible() || !seen.message.isEmpty())
                return;
            for (QLabel* l : box->findChildren<QLabel*>())
                seen.message += l->text();
            LiveDisplay::Keys(box, {QStringLiteral("Return")});
        });
        answer.start(300);
        LiveDisplay::Click(ScreenRect(d.findChild<QPushButton*>(QStringLiteral("cmdSave"))).center());
        const bool back = LiveDisplay::WaitFor(
            [&] { return !seen.message.isEmpty() && QApplication::activeModalWidget() == &d; }, 20000);
        answer.stop();
        if (!back)
            return;
        LiveDisplay::Keys(&d, {QStringLiteral("c")});
    });
    ASSERT_TRUE(cancelled.bShown);
    EXPECT_EQ(cancelled.title, AppInfo::ProductName() + QStringLiteral(" - Save?"));
    EXPECT_EQ(cancelled.listed, (QStringList{"changedA.lab", "changedB.lab"}));
    EXPECT_EQ(cancelled.selected, 2);
    EXPECT_FALSE(cancelled.flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(cancelled.bInTaskBar);
    EXPECT_LE(std::abs(cancelled.frame.center().x() - cancelled.screen.center().x()), 2) << cancelled.frame.x();
    EXPECT_LE(std::abs(cancelled.frame.center().y() - cancelled.screen.center().y()), 2) << cancelled.frame.y();
    EXPECT_TRUE(cancelled.message.contains(QStringLiteral("You did not select any files to save.")))
        << cancelled.message.toStdString();
    EXPECT_EQ(open(), before);

    const Seen dropped = closeAllWith([](QDialog& d, Seen&) { LiveDisplay::Keys(&d, {QStringLiteral("n")}); });
    ASSERT_TRUE(dropped.bShown);
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return open().isEmpty(); }, 10000)) << open().join(u',').toStdString();
}

// File > Show examples...: the browser comes up centred with the examples sorted, the first one
// chosen with its thumbnail and description; another one clicked shows its own; Open makes it a
// new label, named as new labels are and marked changed, so closing it asks whether to save it.
TEST_F(ShellOnDisplay, AnExampleOpensAsANewChangedLabel)
{
    // The examples the build made, in this run's program folder.
    const QString folder = ShowExamples::GetExamplesFolder();
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString built = QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane/Examples/");
    for (const QString& f : QDir(built).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(built + f, folder + f)) << f.toStdString();
    QFile example(folder + QStringLiteral("Product.lab"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QByteArray before = example.readAll();
    example.close();
    Start({});
    QAction* examples = Main().MenuAction(QStringLiteral("mnuShowExamples"));
    ASSERT_NE(examples, nullptr);
    bool bShown = false;
    QStringList listed;
    QString first, firstDesc, chosenDesc, chosen;
    bool bThumbnail = false;
    QRect frame, screen;
    QTimer::singleShot(0, [&] {
        frmShwExamp* d =
            LiveDisplay::WaitForModal<frmShwExamp>(15000, [](frmShwExamp* w) { return w->lstFiles->count() > 0; });
        if (!d)
            return;
        bShown = true;
        LiveDisplay::Settle(500);
        frame = d->frameGeometry();
        screen = d->screen()->geometry();
        for (int i = 0; i < d->lstFiles->count(); ++i)
            listed << d->lstFiles->item(i)->text();
        first = d->lstFiles->currentItem() ? d->lstFiles->currentItem()->text() : QString();
        firstDesc = d->fraDesc->title();
        bThumbnail = d->imgPreview->isVisible();
        LiveDisplay::Grab(frame.adjusted(-4, -4, 4, 4)).save(shot(QStringLiteral("examples.png")));
        QListWidgetItem* product = nullptr;
        for (int i = 0; i < d->lstFiles->count(); ++i)
            if (d->lstFiles->item(i)->text() == QLatin1String("Product.lab"))
                product = d->lstFiles->item(i);
        if (!product)
            return;
        LiveDisplay::Click(ScreenRect(d->lstFiles->viewport()).topLeft() + d->lstFiles->visualItemRect(product).center());
        if (!LiveDisplay::WaitFor([&] { return d->lstFiles->currentItem() == product; }, 5000))
            return;
        chosen = product->text();
        chosenDesc = d->fraDesc->title() + u'|' + d->txtDesc->toPlainText();
        LiveDisplay::Click(ScreenRect(d->cmdOK).center());
    });
    examples->trigger();
    ASSERT_TRUE(bShown);
    QStringList sorted = listed;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(listed, sorted);
    EXPECT_TRUE(listed.contains(QStringLiteral("Product.lab"))) << listed.join(u',').toStdString();
    EXPECT_EQ(first, listed.value(0));
    EXPECT_EQ(firstDesc, QStringLiteral("Description for '%1'").arg(first));
    EXPECT_TRUE(bThumbnail);
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 2) << frame.x();
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 2) << frame.y();
    ASSERT_EQ(chosen, QStringLiteral("Product.lab"));
    EXPECT_TRUE(chosenDesc.startsWith(QStringLiteral("Description for 'Product.lab'|"))) << chosenDesc.toStdString();
    EXPECT_GT(chosenDesc.size(), QStringLiteral("Description for 'Product.lab'|").size());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Child() != nullptr; }, 15000));
    QPointer<frmChild> c = Child();
    EXPECT_EQ(QFileInfo(c->LabFN()).fileName(), QStringLiteral("Label1.LAB"));
    EXPECT_NE(QFileInfo(c->LabFN()).absolutePath() + u'/', folder);
    EXPECT_TRUE(c->AmIDirty());
    EXPECT_GT(c->BucketLocal()->CountNumOldestAncestors(), 0);
    const QString name = c->LabFN();

    // Closing it asks; No closes it unsaved and leaves the example as it was.
    QString question;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = LiveDisplay::WaitForModal<QMessageBox>();
        if (!box)
            return;
        LiveDisplay::Settle(300);
        question = box->text();
        if (QAbstractButton* no = box->button(QMessageBox::No))
            LiveDisplay::Click(ScreenRect(no).center());
    });
    c->close();
    EXPECT_TRUE(question.contains(name)) << question.toStdString();
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return Child() == nullptr; }, 10000));
    EXPECT_FALSE(QFile::exists(name));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    EXPECT_EQ(example.readAll(), before);
}

// Two labels named on the command line open cascaded, as dropped files and the Welcome dialog's do.
TEST_F(ShellOnDisplay, TwoLabelsOnTheCommandLineAreCascaded)
{
    Start({writeLabel(QStringLiteral("one.lab")), writeLabel(QStringLiteral("two.lab"))});
    const QList<QMdiSubWindow*> windows = Main().MdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 2);
    LiveDisplay::Settle(300);
    QList<QPoint> opened;
    for (QMdiSubWindow* w : windows) {
        EXPECT_FALSE(w->isMaximized());
        opened << w->pos();
    }
    EXPECT_NE(opened[0], opened[1]);
    // Cascading again moves nothing: they are already cascaded (the sizes follow the area).
    Main().MdiArea()->cascadeSubWindows();
    LiveDisplay::Settle(300);
    for (int i = 0; i < windows.size(); ++i)
        EXPECT_EQ(windows[i]->pos(), opened[i]) << i;
}

// Closing the program while its window is minimised and a changed label is open: the window is
// restored before the save question shows.
TEST_F(ShellOnDisplay, ACloseFromTheMinimisedWindowAsksOverTheRestoredOne)
{
    Start({writeLabel(QStringLiteral("changed.lab"))});
    ASSERT_NE(Child(), nullptr);
    Child()->LabelLocal()->SetDirty(true);
    Main().showMinimized();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Main().isMinimized(); }, 10000));
    bool bAsked = false, bMinimisedWhenAsked = true;
    QTimer::singleShot(0, [&] {
        QWidget* question = nullptr;
        if (!LiveDisplay::WaitFor([&] {
                question = QApplication::activeModalWidget();
                return question && question->isVisible();
            }, 15000))
            return;
        bAsked = true;
        LiveDisplay::Settle(300);
        bMinimisedWhenAsked = Main().isMinimized() || !Main().isVisible();
        LiveDisplay::Grab(QRect(0, 0, 1600, 1200)).save(shot(QStringLiteral("close-question.png")));
        // Cancel: everything stays open.
        LiveDisplay::Keys({QStringLiteral("c")});
        if (!LiveDisplay::WaitFor([&] { return !QApplication::activeModalWidget(); }, 5000))
            question->close();
    });
    Main().close();
    EXPECT_TRUE(bAsked);
    EXPECT_FALSE(bMinimisedWhenAsked);
    EXPECT_TRUE(Main().isVisible());
    ASSERT_NE(Child(), nullptr);
    Child()->LabelLocal()->SetDirty(false);
}

// The layout, printer and data-source tips describe a label opened from the command line, and the
// stand-alone set once the last label has closed.
TEST_F(ShellOnDisplay, PanelTipsFollowTheCurrentLabel)
{
    Start({writeLabel(QStringLiteral("tips.lab"))});
    ASSERT_NE(Child(), nullptr);
    using namespace modVeltraneCommon;
    const QString labelLayout = StsLayoutText(), labelPrinter = StsPrinterText(), labelEDS = StsEDSText();
    EXPECT_EQ(Main().PanelToolTip(kPanelLayout), labelLayout);
    EXPECT_EQ(Main().PanelToolTip(kPanelPrinter), labelPrinter);
    EXPECT_EQ(Main().PanelToolTip(kPanelEDS), labelEDS);

    Child()->close();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !Child(); }, 10000));
    ASSERT_EQ(CurrentDocument::ID(), 0);
    EXPECT_NE(StsLayoutText(), labelLayout);   // the stand-alone stock is another one
    EXPECT_EQ(Main().PanelToolTip(kPanelLayout), StsLayoutText());
    EXPECT_EQ(Main().PanelToolTip(kPanelPrinter), StsPrinterText());
    EXPECT_EQ(Main().PanelToolTip(kPanelEDS), StsEDSText());
}

// File > Page Setup (F8) ends with an empty status text.
TEST_F(ShellOnDisplay, PageSetupClearsTheStatusText)
{
    Start({writeLabel(QStringLiteral("setup.lab"))});
    ASSERT_NE(Child(), nullptr);
    modVeltraneCommon::lc_fnStatus(QStringLiteral("Before Page Setup"));
    ASSERT_EQ(Main().StatusText(modVeltraneCommon::kPanelSts).trimmed(), QStringLiteral("Before Page Setup"));
    bool bShown = false;
    QTimer::singleShot(0, [&] {
        if (!LiveDisplay::WaitFor([] { return frmPageSetup::Instance() && frmPageSetup::Instance()->isVisible(); }))
            return;
        bShown = true;
        LiveDisplay::Settle(300);
        LiveDisplay::Keys({QStringLiteral("Escape")});
    });
    Child()->picDraw->setFocus();
    Child()->MenuItem(QStringLiteral("mnuFilePageSetup"))->trigger();
    ASSERT_TRUE(bShown);
    ASSERT_TRUE(LiveDisplay::WaitFor([] { return frmPageSetup::Instance() == nullptr; }, 20000));
    EXPECT_EQ(Main().StatusText(modVeltraneCommon::kPanelSts), QStringLiteral(" "));
}

// The Welcome step of start-up in Plivant mode: the title names the mode and only opening a label
// is offered. The dialog is fixed: it asks the window manager for no minimise or maximise button
// (Motif hints), and its fixed size leaves nothing to maximise. (openbox, the test display's window
// manager, still offers minimising: it lets no client's hints remove a button.)
TEST_F(ShellOnDisplay, WelcomeInPlivantMode)
{
    Start({});
    classBoss* boss = ProgramObjects::Boss();
    ASSERT_NE(boss, nullptr);
    boss->bShowWelcome(true);
    g_bPlivant = true;
    // The mode is one of the options the program stores as it ends: the tests after this one
    // start outside it.
    struct LeavePlivant {
        ~LeavePlivant() { g_bPlivant = false; }
    } leavePlivant;
    QString title, actions, motif;
    bool bNewGroup = true, bShown = false, bFixed = false;
    QTimer::singleShot(0, [&] {
        frmGreet* d = LiveDisplay::WaitForModal<frmGreet>();
        if (!d)
            return;
        bShown = true;
        LiveDisplay::Settle(500);
        title = d->windowTitle();
        bNewGroup = d->fraNewGroup->isEnabled();
        bFixed = d->minimumSize() == d->maximumSize();
        const auto property = [d](const char* name) {
            return QString::fromUtf8(LiveDisplay::Run(
                QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(d->winId()), QString::fromLatin1(name)}));
        };
        actions = property("_NET_WM_ALLOWED_ACTIONS");
        motif = property("_MOTIF_WM_HINTS");
        LiveDisplay::Grab(ScreenRect(d).adjusted(-8, -40, 8, 8)).save(shot(QStringLiteral("welcome-plivant.png")));
        LiveDisplay::Click(ScreenRect(d->cmdCancel).center());
    });
    EXPECT_TRUE(StartMDI::ShowWelcome());
    ASSERT_TRUE(bShown);
    EXPECT_EQ(title, QStringLiteral("Welcome Plivant"));
    EXPECT_FALSE(bNewGroup);
    EXPECT_TRUE(bFixed);
    EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) << actions.toStdString();
    EXPECT_FALSE(actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE"))) << actions.toStdString();
    // flags, functions, decorations: the functions without minimise (0x8) and maximise (0x10), the
    // decorations without their buttons (0x20, 0x40).
    const QStringList hints = motif.section(u'=', 1).split(u',');
    ASSERT_GE(hints.size(), 3) << motif.toStdString();
    bool ok = false;
    const uint functions = hints[1].trimmed().toUInt(&ok, 16), decorations = hints[2].trimmed().toUInt(&ok, 16);
    EXPECT_EQ(functions & 0x18u, 0u) << motif.toStdString();
    EXPECT_EQ(decorations & 0x60u, 0u) << motif.toStdString();
}

// File > Open of a label whose name an open label has, in another folder and in other letters: it
// is refused with the message that names the chosen file, and nothing more opens.
TEST_F(ShellOnDisplay, AnOpenLabelsNameInAnotherFolderIsRefused)
{
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("/first")));
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("/second")));
    const QString open = writeLabel(QStringLiteral("first/ship.lab"));
    const QString other = writeLabel(QStringLiteral("second/SHIP.LAB"));
    Start({open});
    ASSERT_NE(Child(), nullptr);
    bool bNamed = false;
    QString title, text;
    ModalKeys keys([&](QWidget* modal) -> QStringList {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        QPointer<QLineEdit> edit = chooser ? chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (edit && !bNamed) {
            bNamed = true;
            if (LiveDisplay::Keys(edit, {QStringLiteral("ctrl+a")}) && LiveDisplay::Type(edit, other) &&
                LiveDisplay::WaitFor([&] { return edit && edit->text() == other; }))
                return {QStringLiteral("Return")};
            return {};
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && bNamed && text.isEmpty()) {
            title = box->windowTitle();
            text = box->text();
            return {QStringLiteral("Return")};
        }
        return {};
    });
    Child()->MenuItem(QStringLiteral("mnuFileOpen"))->trigger();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !QApplication::activeModalWidget(); }, 20000));
    ASSERT_FALSE(keys.TimedOut());
    ASSERT_TRUE(bNamed) << "the file chooser did not show";
    EXPECT_EQ(text, PtText("ID_CLS_BOSS_LABED_FILE_ALREADY_OPENED") + QStringLiteral("  (") + other + u')');
    EXPECT_EQ(text, QStringLiteral("Label file is already opened by this application.  (") + other + u')');
    EXPECT_EQ(title, AppInfo::ProgramTitle());
    EXPECT_EQ(Main().MdiArea()->subWindowList().size(), 1);
    ASSERT_NE(Child(), nullptr);
    EXPECT_EQ(Child()->LabFN(), open);
}

}

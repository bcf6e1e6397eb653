// Thermal-printer and QuickBooks windows on the real display, driven with keys and the
// pointer: a row of the thermal-printer manager chosen with the arrow keys enables Modify and
// Delete as a click does; pointing at a button shows its hint in the status line and pointing
// at the window's own surface clears it; the settings' debug key reaches the window from a text
// box; Escape leaves the QuickBooks windows that have no cancel button open.

#include "core/ProgramObjects.h"
#include "data/QBFilterModel.h"
#include "data/ui/frmQBFilter.h"
#include "data/ui/frmQBInBgWarning.h"
#include "platform/Clock.h"
#include "platform/CupsQueues.h"
#include "platform/ScriptedDialogService.h"
#include "platform/Vb.h"
#include "print/classPrinterMDI.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/classNWPPBagList.h"
#include "printers/classPBoss.h"
#include "printers/epl/classEPL.h"
#include "printers/krx/classKRX.h"
#include "printers/ui/frmCommCfg.h"
#include "printers/ui/frmEPLSettings.h"
#include "printers/ui/frmKRXSettings.h"
#include "printers/ui/frmNWPmgr.h"
#include "printers/ui/ThermalListSettingsDialog.h"
#include "tests/gui/LiveDisplay.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// A data folder of the test's own (VELTRANE_HOME) while alive.
struct OwnHome {
    QTemporaryDir dir;
    // This initialiser runs before the constructor body, so it holds the value from before the
    // test; the destructor puts it back first, and the folder is deleted after that.
    QByteArray old = qgetenv("VELTRANE_HOME");
    OwnHome() { qputenv("VELTRANE_HOME", dir.path().toUtf8()); }
    ~OwnHome() { qputenv("VELTRANE_HOME", old); }
};

// The thermal printers of a fresh data folder, as the manager lists them.
struct Printers {
    // Members are built in this order and destroyed in reverse: the folder is set before the list
    // exists, and `boss`, which is given a plain pointer to `bag`, goes before it.
    OwnHome home;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    classNWPPBagList bag;
    classPBoss boss;
    Printers()
    {
        CupsQueues::SetServer(QStringLiteral("127.0.0.1:1"));
        boss.SetBag(&bag);
        // Fills the list once the scheduler address and the boss's list are set; the manager test
        // counts on at least two rows from it.
        NWP_Ini_Bas::NWPini_Startup(bag);
    }
};

// A point of the window with no control under it, next to the given control.
QPoint ownSurfaceBeside(const QWidget* window, const QWidget* control)
{
    // A control's geometry is relative to its parent, so it is shifted by the parent's place in
    // the window to be comparable with the window's rectangle.
    const QRect r = control->geometry().translated(control->parentWidget()->mapTo(window, QPoint(0, 0)));
    // Walks outwards in steps of 2 pixels, trying below, right, left and above at each distance.
    // For a control with top 100 and height 24, bottom() is 123, so the first point tried has y =
    // 125.
    for (int d = 2; d < 200; d += 2)
        for (const QPoint p : {QPoint(r.center().x(), r.bottom() + d), QPoint(r.right() + d, r.center().y()),
                               QPoint(r.left() - d, r.center().y()), QPoint(r.center().x(), r.top() - d)})
            if (window->rect().contains(p) && !window->childAt(p))
                return window->mapToGlobal(p);
    // With no bare spot within 198 pixels the result is a null point, which the caller must test
    // before moving the pointer.
    return {};
}

}

TEST(ThermalManagerOnDisplay, ARowChosenWithTheArrowKeysCanBeModifiedAndDeleted)
{
    REQUIRE_TEST_DISPLAY();
    Printers printers;
    ScriptedDialogService& dialogs = printers.dialogs;
    {
        frmNWPmgr m(printers.boss);
        auto* list = m.findChild<QListWidget*>(QStringLiteral("lstPrinters"));
        auto* del = m.findChild<QPushButton*>(QStringLiteral("cmdDelete"));
        auto* modify = m.findChild<QPushButton*>(QStringLiteral("cmdModify"));
        ASSERT_TRUE(list && del && modify);
        ASSERT_GE(list->count(), 2);
        m.show();
        m.activateWindow();
        // Keys go to the active window, so nothing is typed before the manager has become that.
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return m.isActiveWindow(); }));
        EXPECT_FALSE(del->isEnabled());
        EXPECT_FALSE(modify->isEnabled());
        list->setFocus();
        ASSERT_TRUE(LiveDisplay::Keys(list, {"Down"}));
        // In Qt the current row and the selected row are separate states; waiting for both first
        // shows that a later failure lies with the buttons and not with the key.
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return list->currentItem() && list->currentItem()->isSelected(); }));
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return del->isEnabled(); }, 3000));
        // Read once without waiting, so Modify has to be enabled no later than Delete.
        EXPECT_TRUE(modify->isEnabled());
        // The window's letter acts on that row: Delete asks first.
        dialogs.PushResult(Vb::vbNo);
        // The answer No is queued before the key is sent, because the question is asked while the
        // key is being handled.
        ASSERT_TRUE(LiveDisplay::Keys(list, {"d"}));
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return dialogs.Questions().size() == 1; }, 3000));
        // The expectation above does not stop the test, so the last question is read only if there
        // is one.
        if (!dialogs.Questions().empty()) {
            EXPECT_EQ(dialogs.LastQuestion().title, "Delete Thermal Printer");
        }
        m.cmdClose_Click();
    }
}

TEST(StatusLinesOnDisplay, AButtonShowsItsHintAndTheWindowsOwnSurfaceClearsIt)
{
    REQUIRE_TEST_DISPLAY();
    Printers printers;
    // The controls are looked up by object name, and `open` builds a new window for each case, so
    // no status text carries over from the case before.
    struct Case {
        const char* button;
        const char* status;
        const char* hint;
        std::function<std::unique_ptr<QWidget>()> open;
    };
    const Case cases[] = {
        {"cmdOK", "pnlStatus", " Accept the changes and exit.",
         [] {
             auto d = std::make_unique<frmCommCfg>();
             d->sPName = QStringLiteral("EPL2 Printer");
             d->sPort = QStringLiteral("COM1:");
             d->sSetup = QStringLiteral("9600,N,8,1");
             d->nHand = 1;
             // Called by hand after the port fields are filled, so that loading finds them; the
             // next case loads with the fields left as constructed.
             d->Form_Load();
             return std::unique_ptr<QWidget>(std::move(d));
         }},
        {"cmdDefaults", "pnlStatus", " Set the default values for each property.",
         [] {
             auto d = std::make_unique<frmCommCfg>();
             d->Form_Load();
             return std::unique_ptr<QWidget>(std::move(d));
         }},
        {"cmdAdd", "pnlStatus", " Define a new Thermal Printer",
         [&printers] { return std::unique_ptr<QWidget>(std::make_unique<frmNWPmgr>(printers.boss)); }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> w = c.open();
        auto* button = w->findChild<QPushButton*>(QString::fromLatin1(c.button));
        auto* status = w->findChild<QLabel*>(QString::fromLatin1(c.status));
        ASSERT_TRUE(button && status) << c.button;
        w->show();
        w->activateWindow();
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w->isActiveWindow(); })) << c.button;
        // Lets the window come to rest before the button's screen position is read.
        LiveDisplay::Settle(300);
        LiveDisplay::MoveTo(LiveDisplay::OnScreen(button).center());
        // Hints are compared exactly, leading space included; a cleared line is a single space,
        // not an empty text.
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return status->text() == QLatin1String(c.hint); }, 5000))
            << c.button << ": " << status->text().toStdString();
        const QPoint surface = ownSurfaceBeside(w.get(), button);
        ASSERT_FALSE(surface.isNull()) << c.button;
        LiveDisplay::MoveTo(surface);
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return status->text() == QLatin1String(" "); }, 5000))
            << c.button << ": " << status->text().toStdString();
        // Takes the window off the screen before the next one is opened and needs to be active.
        w->hide();
    }
}

TEST(QuickBooksWindowsOnDisplay, EscapeLeavesAWindowWithoutCancelButtonOpen)
{
    REQUIRE_TEST_DISPLAY();
    OwnHome home;
    ScriptedDialogService dialogs;   // the notice's missing picture is reported
    ScopedDialogService scoped(&dialogs);
    // Fixed before the model loads, so the date given to it does not depend on the day the test
    // runs.
    Clock::ScopedFix clock{QDateTime(QDate(2024, 6, 14), QTime(9, 30))};
    QBFilterModel model;
    model.sTable = QStringLiteral("Invoice");
    model.Load(Clock::Date());
    QBFilterResult result;
    struct Case {
        const char* window;
        std::function<std::unique_ptr<QDialog>()> open;
    };
    // The filter window must stay last: the check after the loop reads what its closing left in
    // `result`.
    const Case cases[] = {
        {"frmQBInBgWarning", [] { return std::unique_ptr<QDialog>(std::make_unique<frmQBInBgWarning>()); }},
        {"frmQBFilter",
         [&] {
             auto d = std::make_unique<frmQBFilter>(model, result);
             // Stopped before the window is shown, so the test does not depend on the timer's
             // ticks.
             d->TimerClock->stop();
             return std::unique_ptr<QDialog>(std::move(d));
         }},
    };
    for (const Case& c : cases) {
        // Both cases share `result`, so it is reset to make the check after Escape speak for this
        // window alone.
        result.bCancel = false;
        std::unique_ptr<QDialog> d = c.open();
        d->show();
        d->activateWindow();
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return d->isActiveWindow(); })) << c.window;
        ASSERT_TRUE(LiveDisplay::Keys(d.get(), {"Escape"})) << c.window;
        // That nothing happens cannot be waited for as a condition, so Escape gets a fixed half
        // second to take effect.
        LiveDisplay::Settle(500);
        // This is the telling check: QDialog's own Escape handling hides the window, while its
        // result would be 0 either way, as that is also the value of Rejected.
        EXPECT_TRUE(d->isVisible()) << c.window;
        EXPECT_EQ(d->result(), 0) << c.window;
        EXPECT_FALSE(result.bCancel) << c.window;
        d->close();   // the close box
        EXPECT_FALSE(d->isVisible()) << c.window;
    }
    // The filter's close box (the last case) cancels.
    EXPECT_TRUE(result.bCancel);
}

// The settings of the list printers see a key before their controls: the debug key, typed into
// a text box, shows the Debug button instead of reaching the box, and the key again hides it.
TEST(ThermalSettingsOnDisplay, TheDebugKeyTypedIntoATextBoxReachesTheWindow)
{
    REQUIRE_TEST_DISPLAY();
    OwnHome home;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    auto bag = std::make_shared<classNWPPBagList>();
    bag->SetUseHardDisk(false);
    ProgramObjects::All().g_PBagList.object = bag;
    // One printer serves both cases, renamed before each SavePtrRef; declared ahead of `krx` and
    // `epl`, it outlives them.
    classPrinterMDI printer;
    printer.SetPrinterLoc(QStringLiteral("COM1:"));
    classKRX krx;
    classEPL epl;
    struct Case {
        const char* window;
        const char* key;
        std::function<std::unique_ptr<ThermalListSettingsDialog>()> open;
    };
    const Case cases[] = {
        {"frmKRXSettings", "ctrl+alt+equal",
         [&] {
             printer.SetPrinterName(QStringLiteral("KRX Printer"));
             krx.SavePtrRef(&printer);
             return std::unique_ptr<ThermalListSettingsDialog>(std::make_unique<frmKRXSettings>(krx));
         }},
        {"frmEPLSettings", "ctrl+alt+d",
         [&] {
             printer.SetPrinterName(QStringLiteral("EPL2 Printer"));
             epl.SavePtrRef(&printer);
             return std::unique_ptr<ThermalListSettingsDialog>(std::make_unique<frmEPLSettings>(epl));
         }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ThermalListSettingsDialog> dlg = c.open();
        QLineEdit* box = dlg->txtPrinterResH;
        dlg->show();
        dlg->activateWindow();
        // The box must be showing too, since the click goes to a place on the screen and not to
        // the widget.
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return dlg->isActiveWindow() && box->isVisible(); })) << c.window;
        LiveDisplay::Settle(300);
        const QString before = box->text();
        ASSERT_TRUE(LiveDisplay::Click(LiveDisplay::OnScreen(box).center())) << c.window;
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->hasFocus(); })) << c.window;
        // isHidden asks about the button itself; isVisible would also be false if just a parent
        // were hidden.
        ASSERT_TRUE(dlg->cmdDebug->isHidden()) << c.window;
        ASSERT_TRUE(LiveDisplay::Keys(box, {QString::fromLatin1(c.key)})) << c.window;
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return !dlg->cmdDebug->isHidden(); }, 3000)) << c.window;
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return dlg->cmdDebug->hasFocus(); }, 3000)) << c.window;
        // An unchanged text proves that the window took the key before the box could.
        EXPECT_EQ(box->text(), before) << c.window;
        // Sent without naming a widget: the focus should now be on the Debug button, so the key is
        // also tried from a control other than the box.
        ASSERT_TRUE(LiveDisplay::Keys({QString::fromLatin1(c.key)})) << c.window;
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return dlg->cmdDebug->isHidden(); }, 3000)) << c.window;
        dlg->cmdCancel_Click();
    }
    // Runs after the loop, when both dialogs built on these objects are gone and the printer is
    // still alive.
    krx.PreTerminateCleanup();
    epl.PreTerminateCleanup();
}

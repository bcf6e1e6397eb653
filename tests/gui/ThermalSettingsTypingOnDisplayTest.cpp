// The three thermal settings dialogs on the real display, driven as a user drives them: the
// resolution typed into its box and OK clicked with the pointer. A resolution of 0 is refused
// with the dialog's own message, the box keeps the focus and nothing is stored; 300 is stored
// and the dialog closes. F1 shows the dialog's help topic. Screenshots of every page are kept
// (VELTRANE_TEST_SHOTS) for a look at the captions.

#include "core/ProgramObjects.h"
#include "core/ui/CommonForm.h"
#include "platform/ScriptedDialogService.h"
#include "print/classPrinterMDI.h"
#include "printers/classNWPPBagList.h"
#include "printers/epl/classEPL.h"
#include "printers/krx/classKRX.h"
#include "printers/ui/frmEPLSettings.h"
#include "printers/ui/frmKRXSettings.h"
#include "printers/ui/frmZPLSettings.h"
#include "printers/zpl/classZPL.h"
#include "tests/core/ScriptedCoreDialogs.h"
#include "tests/gui/LiveDisplay.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

struct TypingHome {
    QTemporaryDir dir;
    QByteArray old = qgetenv("VELTRANE_HOME");
    TypingHome() { qputenv("VELTRANE_HOME", dir.path().toUtf8()); }
    ~TypingHome() { qputenv("VELTRANE_HOME", old); }
};

struct TypingCase {
    const char* window;
    const char* printer;
    int resolutionPage;    // the page that holds the resolution box
    const char* refusal;   // the message of a resolution of 0
    const char* helpPage;
};

// Clicks the tab of a page with the pointer.
bool clickSettingsTab(QTabWidget* tabs, int page)
{
    QTabBar* bar = tabs->tabBar();
    const QPoint at = bar->mapToGlobal(bar->tabRect(page).center());
    return LiveDisplay::Click(at) && LiveDisplay::WaitFor([&] { return tabs->currentIndex() == page; }, 5000);
}

// Replaces the box's text by typing, as a user does after clicking into it.
bool typeIntoBox(QLineEdit* box, const QString& text)
{
    if (!LiveDisplay::Click(LiveDisplay::OnScreen(box).center()))
        return false;
    if (!LiveDisplay::WaitFor([&] { return box->hasFocus(); }, 5000))
        return false;
    return LiveDisplay::Keys(box, {QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}) &&
           LiveDisplay::Type(box, text) && LiveDisplay::WaitFor([&] { return box->text() == text; }, 5000);
}

}

TEST(ThermalSettingsTypingOnDisplay, ATypedResolutionIsCheckedThenStoredAndF1ShowsTheTopic)
{
    REQUIRE_TEST_DISPLAY();
    TypingHome home;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    ScriptedCoreDialogs core;
    QStringList pages;
    core.help = [&](const QString& page) { pages << page; };
    CommonForm::InstallHelpKey();
    auto bag = std::make_shared<classNWPPBagList>();
    bag->SetUseHardDisk(false);
    ProgramObjects::All().g_PBagList.object = bag;
    classPrinterMDI printer;
    printer.SetPrinterLoc(QStringLiteral("COM1:"));
    classEPL epl;
    classZPL zpl;
    classKRX krx;

    const TypingCase cases[] = {
        {"frmEPLSettings", "EPL2 Printer", 0, "The horizontal resolution value is invalid and out of the range 1...1200",
         ":/help/46.html"},
        {"frmZPLSettings", "ZPLII Printer", 0, "Printer Res H is invalid", ":/help/45.html"},
        {"frmKRXSettings", "KRX Printer", 1, "The horizontal resolution value is invalid and out of the range 1...1200",
         ":/help/999.html"},
    };
    for (const TypingCase& c : cases) {
        const QString window = QString::fromLatin1(c.window);
        printer.SetPrinterName(QString::fromLatin1(c.printer));
        std::function<int32_t()> stored;
        auto open = [&]() -> std::unique_ptr<ThermalSettingsDialog> {
            if (window == QLatin1String("frmEPLSettings")) {
                epl.SavePtrRef(&printer);
                stored = [&] { return epl.lPrinterResH(); };
                return std::make_unique<frmEPLSettings>(epl);
            }
            if (window == QLatin1String("frmZPLSettings")) {
                zpl.SavePtrRef(&printer);
                stored = [&] { return zpl.lPrinterResH(); };
                auto d = std::make_unique<frmZPLSettings>(zpl);
                d->Form_Load();
                return d;
            }
            krx.SavePtrRef(&printer);
            stored = [&] { return krx.lPrinterResH(); };
            return std::make_unique<frmKRXSettings>(krx);
        };
        std::unique_ptr<ThermalSettingsDialog> dlg = open();
        auto* tabs = dlg->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr) << c.window;
        dlg->show();
        dlg->activateWindow();
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return dlg->isActiveWindow(); })) << c.window;
        LiveDisplay::Settle(300);
        const int32_t before = stored();

        // Every page as the user sees it.
        for (int page = 0; page < tabs->count(); ++page) {
            if (!tabs->isTabVisible(page))
                continue;
            ASSERT_TRUE(clickSettingsTab(tabs, page)) << c.window << " page " << page;
            LiveDisplay::Settle(300);
            LiveDisplay::Grab(LiveDisplay::OnScreen(dlg.get()))
                .save(LiveDisplay::ShotPath(home.dir.path(), QStringLiteral("%1_page%2.png").arg(window).arg(page)));
        }

        // F1 shows the dialog's topic.
        pages.clear();
        ASSERT_TRUE(clickSettingsTab(tabs, c.resolutionPage)) << c.window;
        ASSERT_TRUE(LiveDisplay::Keys(dlg.get(), {QStringLiteral("F1")})) << c.window;
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return !pages.isEmpty(); }, 5000)) << c.window;
        EXPECT_EQ(pages.join(u',').toStdString(), c.helpPage) << c.window;

        // A resolution of 0: the dialog's message, the box keeps the focus, nothing stored.
        ASSERT_TRUE(typeIntoBox(dlg->txtPrinterResH, QStringLiteral("0"))) << c.window;
        dialogs.Clear();
        ASSERT_TRUE(LiveDisplay::Click(LiveDisplay::OnScreen(dlg->cmdOK).center())) << c.window;
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !dialogs.Questions().isEmpty(); }, 5000)) << c.window;
        EXPECT_EQ(dialogs.LastQuestion().text.toStdString(), c.refusal) << c.window;
        EXPECT_TRUE(dlg->isVisible()) << c.window;
        EXPECT_EQ(tabs->currentIndex(), c.resolutionPage) << c.window;
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return dlg->txtPrinterResH->hasFocus(); }, 3000)) << c.window;
        EXPECT_EQ(stored(), before) << c.window;

        // 300 typed and OK: stored, and the dialog closes.
        ASSERT_TRUE(typeIntoBox(dlg->txtPrinterResH, QStringLiteral("300"))) << c.window;
        dialogs.Clear();
        ASSERT_TRUE(LiveDisplay::Click(LiveDisplay::OnScreen(dlg->cmdOK).center())) << c.window;
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return !dlg->isVisible(); }, 5000)) << c.window;
        EXPECT_TRUE(dialogs.Questions().isEmpty()) << c.window;
        EXPECT_EQ(stored(), 300) << c.window;
    }
    epl.PreTerminateCleanup();
    zpl.PreTerminateCleanup();
    krx.PreTerminateCleanup();
}

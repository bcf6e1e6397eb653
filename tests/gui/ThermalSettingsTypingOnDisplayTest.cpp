// The three thermal settings dialogs on the real display, driven as a user drives them: the
// resolution typed into its box and OK clicked with the pointer. A resolution of 0 is refused
// with the dialog's own message, the box keeps the focus and nothing is stored; 300 is stored
// and the dialog closes. F1 shows the dialog's help topic. Port Settings opens the serial
// settings window, whose choice is stored as it is confirmed and stays when the settings are
// then cancelled. A printer is added through the
// manager and its wizard with the keys alone. Screenshots of every page are kept
// (VELTRANE_TEST_SHOTS) for a look at the captions.

#include "core/ProgramObjects.h"
#include "core/ui/CommonForm.h"
#include "platform/ScriptedDialogService.h"
#include "print/classPrinterMDI.h"
#include "platform/CupsQueues.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/classNWPPBagList.h"
#include "printers/classPBoss.h"
#include "printers/epl/classEPL.h"
#include "printers/krx/classKRX.h"
#include "printers/ui/frmEPLSettings.h"
#include "printers/ui/frmKRXSettings.h"
#include "printers/ui/frmNWPmgr.h"
#include "printers/ui/frmZPLSettings.h"
#include "printers/zpl/classZPL.h"
#include "tests/core/ScriptedCoreDialogs.h"
#include "tests/gui/LiveDisplay.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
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

// The printer manager over an empty list kept in memory, in a private home, with the scheduler
// at server; the scheduler the program had comes back afterwards.
struct ManagerHome {
    TypingHome home;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    QString oldServer = CupsQueues::Server();
    std::shared_ptr<classNWPPBagList> bag = std::make_shared<classNWPPBagList>();
    classPBoss boss;
    explicit ManagerHome(const QString& server)
    {
        CupsQueues::SetServer(server);
        bag->SetUseHardDisk(false);
        ProgramObjects::All().g_PBagList.object = bag;
        boss.SetBag(bag.get());
        NWP_Ini_Bas::NWPini_Startup(*bag);
        ThermalPrinterWindows::Install(boss);
    }
    ~ManagerHome() { CupsQueues::SetServer(oldServer); }
};

// The controls the printer wizard's pages are told apart by; all null but on the wizard.
struct WizardControls {
    QPushButton *next = nullptr, *back = nullptr, *help = nullptr;
    QLineEdit* txt = nullptr;
    QComboBox* cbo = nullptr;
    QRadioButton *first = nullptr, *second = nullptr;
};

WizardControls wizardControls(QWidget* modal)
{
    if (modal->objectName() != QLatin1String("frmNWP_Add"))
        return {};
    return {modal->findChild<QPushButton*>(QStringLiteral("cmdNext")),
            modal->findChild<QPushButton*>(QStringLiteral("cmdBack")),
            modal->findChild<QPushButton*>(QStringLiteral("cmdHelp")),
            modal->findChild<QLineEdit*>(QStringLiteral("txtName")),
            modal->findChild<QComboBox*>(QStringLiteral("cboChoice")),
            modal->findChild<QRadioButton*>(QStringLiteral("optFirst")),
            modal->findChild<QRadioButton*>(QStringLiteral("optSecond"))};
}

struct TypingCase {
    const char* window;
    const char* printer;
    int resolutionPage;    // the page that holds the resolution box
    const char* refusal;   // the message of a resolution of 0
    const char* helpPage;
    int topic;             // the window's own help context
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
         ":/help/46.html", 46},
        {"frmZPLSettings", "ZPLII Printer", 0, "Printer Res H is invalid", ":/help/45.html", 45},
        {"frmKRXSettings", "KRX Printer", 1, "The horizontal resolution value is invalid and out of the range 1...1200",
         ":/help/999.html", 999},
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

        // F1 shows the dialog's topic, its own help context.
        EXPECT_EQ(CommonForm::HelpContextOf(dlg.get()).value_or(-1), c.topic) << c.window;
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

// Port Settings on the Device Options page of a printer on a serial port: the serial settings
// window opens over the settings with its title, the rate chosen there with the pointer and the
// keys reaches the printer's settings as the serial window is confirmed, and stays when the
// settings are then cancelled.
TEST(ThermalSettingsTypingOnDisplay, PortSettingsConfirmedInTheSerialWindowStayWhenTheSettingsAreCancelled)
{
    REQUIRE_TEST_DISPLAY();
    TypingHome home;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    auto bag = std::make_shared<classNWPPBagList>();
    bag->SetUseHardDisk(false);
    ProgramObjects::All().g_PBagList.object = bag;
    classPBoss boss;
    boss.SetBag(bag.get());
    ThermalPrinterWindows::Install(boss);
    classPrinterMDI printer;
    printer.SetPrinterName(QStringLiteral("EPL2 Printer"));
    printer.SetPrinterLoc(QStringLiteral("COM1:"));
    classEPL epl;
    epl.SavePtrRef(&printer);
    epl.SetNWP_Dest(1);
    epl.SetNWP_ComSettings(QStringLiteral("9600,N,8,1"));
    {
        frmEPLSettings dlg(epl);
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return dlg.isActiveWindow(); }));
        LiveDisplay::Settle(300);
        ASSERT_TRUE(clickSettingsTab(dlg.sstabEPL, 2));
        ASSERT_TRUE(dlg.optNWP_Dest[0]->isChecked());
        ASSERT_TRUE(dlg.cmdComSettings->isEnabled());

        // The serial window, as it comes up: its title, the last rate of the list, OK.
        QString title, rate;
        bool acted = false;
        QTimer poll;
        poll.setInterval(100);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (acted || !modal || modal->objectName() != QLatin1String("frmCommCfg") || !modal->isActiveWindow())
                return;
            acted = true;
            poll.stop();
            LiveDisplay::Settle(300);
            title = modal->windowTitle();
            auto* baud = modal->findChild<QComboBox*>(QStringLiteral("cboBaud"));
            auto* ok = modal->findChild<QPushButton*>(QStringLiteral("cmdOK"));
            if (!baud || !ok)
                return;
            LiveDisplay::Click(LiveDisplay::OnScreen(baud).center());
            LiveDisplay::WaitFor([&] { return baud->view() && baud->view()->isVisible(); }, 5000);
            LiveDisplay::Keys({QStringLiteral("End"), QStringLiteral("Return")});
            LiveDisplay::WaitFor([&] { return baud->view() && !baud->view()->isVisible(); }, 5000);
            rate = baud->currentText();
            LiveDisplay::Grab(LiveDisplay::OnScreen(modal))
                .save(LiveDisplay::ShotPath(home.dir.path(), QStringLiteral("frmCommCfg.png")));
            LiveDisplay::Click(LiveDisplay::OnScreen(ok).center());
        });
        poll.start();
        ASSERT_TRUE(LiveDisplay::Click(LiveDisplay::OnScreen(dlg.cmdComSettings).center()));
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return acted && !QApplication::activeModalWidget(); }, 30000))
            << "the serial settings window did not come up or did not close";
        EXPECT_EQ(title.toStdString(), "'EPL2 Printer' on 'COM1:' Properties");
        EXPECT_EQ(rate.toStdString(), "230400");
        EXPECT_EQ(epl.sNWP_ComSettings().toStdString(), "230400,N,8,1") << "stored as the serial window closes";

        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return dlg.isActiveWindow(); }, 5000));
        ASSERT_TRUE(LiveDisplay::Click(LiveDisplay::OnScreen(dlg.cmdCancel).center()));
        EXPECT_TRUE(LiveDisplay::WaitFor([&] { return !dlg.isVisible(); }, 5000));
    }
    EXPECT_EQ(epl.sNWP_ComSettings().toStdString(), "230400,N,8,1");
    EXPECT_EQ(epl.nNWP_Dest(), 1);
    epl.PreTerminateCleanup();
}

// A thermal printer added through the manager and its wizard with the keys alone: A in the
// manager, Next on the welcome page, EPL2 chosen in the language list, a name typed, a local
// printer with a direct connection, the port FILE: and Finish; then C closes the manager. The
// printer is listed and stored with the destination File.
TEST(ThermalSettingsTypingOnDisplay, APrinterAddedWithTheKeysThroughTheWizardIsListedAndStored)
{
    REQUIRE_TEST_DISPLAY();
    ManagerHome m(QStringLiteral("127.0.0.1:1"));
    const QString name = QStringLiteral("dock");
    ASSERT_FALSE(m.boss.NWNameExists(name));

    QStringList pagesSeen, rowsAfter;
    bool added = false;
    ModalKeys keys([&](QWidget* modal) -> QStringList {
        if (modal->objectName() == QLatin1String("frmNWPmgr")) {
            auto* list = modal->findChild<QListWidget*>(QStringLiteral("lstPrinters"));
            if (!added)
                return {QStringLiteral("a")};
            for (int i = 0; list && i < list->count(); ++i)
                rowsAfter << list->item(i)->text();
            return {QStringLiteral("c")};
        }
        const auto [next, back, help, txt, cbo, first, second] = wizardControls(modal);
        if (!next || !back || !txt || !cbo || !first || !second)
            return {};
        const auto note = [&](const char* page) {
            if (pagesSeen.isEmpty() || pagesSeen.last() != QLatin1String(page)) {
                pagesSeen << QString::fromLatin1(page);
                LiveDisplay::Grab(LiveDisplay::OnScreen(modal))
                    .save(LiveDisplay::ShotPath(m.home.dir.path(), QStringLiteral("frmNWP_Add_%1.png").arg(pagesSeen.size())));
            }
        };
        if (next->text() == QLatin1String("&Finish")) {
            note("review");
            added = true;
            return {QStringLiteral("Return")};
        }
        if (!back->isEnabled()) {
            note("welcome");
            return {QStringLiteral("Return")};
        }
        if (txt->isVisible()) {
            note("name");
            if (txt->text() == name)
                return {QStringLiteral("Return")};
            if (txt->text().isEmpty())
                return {QStringLiteral("d"), QStringLiteral("o"), QStringLiteral("c"), QStringLiteral("k")};
            return {QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")};
        }
        if (cbo->isVisible() && cbo->findText(QStringLiteral("EPL2")) >= 0) {
            note("language");
            return {cbo->currentText() == QLatin1String("EPL2") ? QStringLiteral("Return") : QStringLiteral("Down")};
        }
        if (cbo->isVisible()) {
            note("port");
            if (cbo->currentText().trimmed() == QLatin1String("FILE:"))
                return {QStringLiteral("Return")};
            return {QStringLiteral("f")};
        }
        if (first->isVisible() && first->text() == QLatin1String("&Local Printer")) {
            note("attachment");
            return {first->isChecked() ? QStringLiteral("Return") : QStringLiteral("Up")};
        }
        if (second->isVisible() && second->text() == QLatin1String("&Direct Connection")) {
            note("connection");
            return {second->isChecked() ? QStringLiteral("Return") : QStringLiteral("Down")};
        }
        return {};
    });
    m.boss.SetupNWP();
    ASSERT_FALSE(keys.TimedOut()) << "pages: " << pagesSeen.join(u' ').toStdString();
    EXPECT_EQ(pagesSeen.join(u' ').toStdString(), "welcome language name attachment connection port review");
    EXPECT_TRUE(m.dialogs.Questions().isEmpty()) << m.dialogs.LastQuestion().text.toStdString();
    EXPECT_TRUE(m.boss.NWNameExists(name));
    EXPECT_TRUE(rowsAfter.contains(name + QStringLiteral("  FILE:"))) << rowsAfter.join(u'|').toStdString();
    EXPECT_EQ(pbaglist_BAS::pbag_Get_NWPDest(*m.bag, 2, name), 3);
}

// A raw queue added to the scheduler while the wizard is open, driven with the keys alone: the
// spooled-port page of a local printer shown, the queue added with lpadmin, Back and Next; the
// page now lists the queue. Escape cancels the wizard and C closes the manager.
TEST(ThermalSettingsTypingOnDisplay, AQueueAddedWhileTheWizardIsOpenIsListedWhenThePageShowsAgain)
{
    REQUIRE_TEST_DISPLAY();
    const QString server = qEnvironmentVariable("VELTRANE_TEST_CUPS_SERVER");
    if (server.isEmpty()) {
        if (qEnvironmentVariableIsSet("VELTRANE_REQUIRE_TEST_CUPS"))
            FAIL() << "no test scheduler";
        GTEST_SKIP() << "no test scheduler";
    }
    ManagerHome m(server);
    const QString queue = QStringLiteral("vt_typed_%1").arg(QCoreApplication::applicationPid());
    const QString uri = QStringLiteral("usb://Zebra/LP2844?serial=TYPED");
    auto lpadmin = [&](const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("lpadmin"), QStringList{QStringLiteral("-h"), server} + args);
        p.waitForFinished(20000);
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? QString()
                                                                           : QString::fromLocal8Bit(p.readAll());
    };

    QStringList before, after;
    QString added = QStringLiteral("not run");
    int spooledPages = 0;
    bool cancelled = false;
    ModalKeys keys([&](QWidget* modal) -> QStringList {
        if (modal->objectName() == QLatin1String("frmNWPmgr"))
            return {cancelled ? QStringLiteral("c") : QStringLiteral("a")};
        const auto [next, back, help, txt, cbo, first, second] = wizardControls(modal);
        if (!back || !help || !txt || !cbo || !first)
            return {};
        const auto items = [cbo] {
            QStringList out;
            for (int i = 0; i < cbo->count(); ++i)
                out << cbo->itemText(i);
            return out;
        };
        if (!back->isEnabled())
            return {QStringLiteral("Return")};   // welcome
        if (txt->isVisible()) {
            if (txt->text() == QLatin1String("late"))
                return {QStringLiteral("Return")};
            return {QStringLiteral("l"), QStringLiteral("a"), QStringLiteral("t"), QStringLiteral("e")};
        }
        if (cbo->isVisible() && help->isVisible()) {   // the spooled-port page
            if (++spooledPages == 1) {
                before = items();
                added = lpadmin({"-p", queue, "-v", uri, "-E", "-m", "raw"});
                return {QStringLiteral("alt+b")};
            }
            after = items();
            cancelled = true;
            return {QStringLiteral("Escape")};
        }
        if (cbo->isVisible())
            return {QStringLiteral("Return")};   // the language
        if (first->isVisible())
            return {first->isChecked() ? QStringLiteral("Return") : QStringLiteral("Up")};   // Local, then Spooled
        return {};
    });
    m.boss.SetupNWP();
    const bool timedOut = keys.TimedOut();
    lpadmin({"-x", queue});
    ASSERT_FALSE(timedOut) << "spooled pages seen: " << spooledPages;
    ASSERT_EQ(added, "");
    EXPECT_EQ(spooledPages, 2);
    EXPECT_FALSE(before.contains(uri + " " + queue)) << before.join(u'|').toStdString();
    EXPECT_TRUE(after.contains(uri + " " + queue)) << after.join(u'|').toStdString();
}

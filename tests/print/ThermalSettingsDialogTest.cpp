// What the three thermal settings dialogs share, run on each: the destination
// choices the port allows, and the printer's values loaded and written through
// the shared base; OK in the EPL2 and KRX dialogs writing the lists, the
// destination and the title alike; and the caption shift each driver makes by
// its own rule.
#include "EplTestSupport.h"
#include "KrxTestSupport.h"

#include "core/ProgramObjects.h"
#include "platform/Folders.h"
#include "platform/Vb.h"
#include "printers/CommCfg_Bas.h"
#include "printers/PrinterObjects.h"
#include "printers/classNWPPBagList.h"
#include "printers/classPBoss.h"
#include "printers/ui/frmEPLSettings.h"
#include "printers/ui/frmKRXSettings.h"
#include "printers/ui/frmZPLSettings.h"
#include "printers/ui/ThermalSettingsUi.h"
#include "printers/zpl/classZPL.h"
#include "tests/print/ScriptedThermalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <map>
#include <gtest/gtest.h>

namespace {

// A printer of one language on a port, with its settings dialog loaded as it opens.
struct DialogLanguage {
    const char* name;
    std::function<std::unique_ptr<thermaltest::DriverFixture>(const QString& port)> open;
    std::function<std::unique_ptr<ThermalSettingsDialog>(thermaltest::DriverFixture& f)> dialog;
    bool lists;   // the dialog has the printer's lists (EPL2, KRX)
};

ThermalPrinterSettings& driverOf(thermaltest::DriverFixture& f)
{
    return dynamic_cast<ThermalPrinterSettings&>(*f.driver);
}

const DialogLanguage kDialogLanguages[] = {
    {"EPL2", [](const QString& port) { return std::make_unique<epltest::Fixture>(port); },
     [](thermaltest::DriverFixture& f) {
         auto d = std::make_unique<frmEPLSettings>(*static_cast<epltest::Fixture&>(f).epl);
         d->tmrLoad_Timer();
         return std::unique_ptr<ThermalSettingsDialog>(std::move(d));
     },
     true},
    {"ZPLII",
     [](const QString& port) {
         return std::make_unique<thermaltest::DriverFixture>(classZPL::kClassID, [] { classZPL::Register(); }, port,
                                                             QStringLiteral("ZPLII Printer"));
     },
     [](thermaltest::DriverFixture& f) {
         auto d = std::make_unique<frmZPLSettings>(dynamic_cast<classZPL&>(*f.driver));
         d->Form_Load();
         return std::unique_ptr<ThermalSettingsDialog>(std::move(d));
     },
     false},
    {"KRX", [](const QString& port) { return std::make_unique<krxtest::Fixture>(port); },
     [](thermaltest::DriverFixture& f) {
         auto d = std::make_unique<frmKRXSettings>(*static_cast<krxtest::Fixture&>(f).krx);
         d->tmrLoad_Timer();
         return std::unique_ptr<ThermalSettingsDialog>(std::move(d));
     },
     true},
};

TEST(ThermalSettingsDialog, DestinationChoicesFollowThePort)
{
    struct Row {
        const char* port;
        int16_t stored;
        bool port0, spool1;
        int picked;
        bool comSettings;
    };
    const Row rows[] = {
        {"LPT1:", 1, true, false, 0, false},
        {"com2:", 1, true, false, 0, true},
        {"com3", 1, true, false, 0, true},
        {"NET1", 1, false, false, 2, false},
        {"COM1:", 2, true, false, 2, false},   // the spooler cannot reach it: File
    };
    for (const DialogLanguage& lang : kDialogLanguages) {
        for (const Row& r : rows) {
            auto f = lang.open(QString::fromLatin1(r.port));
            driverOf(*f).SetNWP_Dest(r.stored);
            auto d = lang.dialog(*f);
            const std::string where = std::string(lang.name) + " " + r.port;
            EXPECT_EQ(d->optNWP_Dest[0]->isEnabled(), r.port0) << where;
            EXPECT_EQ(d->optNWP_Dest[1]->isEnabled(), r.spool1) << where;
            EXPECT_TRUE(d->optNWP_Dest[2]->isEnabled()) << where;
            EXPECT_TRUE(d->optNWP_Dest[size_t(r.picked)]->isChecked()) << where;
            EXPECT_EQ(d->cmdComSettings->isEnabled(), r.comSettings) << where;
            EXPECT_EQ(d->txtFile->isEnabled(), r.picked == 2) << where;
        }
        // Only File: OK stores destination 3 with the file.
        auto f = lang.open(QStringLiteral("NET1"));
        auto d = lang.dialog(*f);
        d->txtFile->setText(f->home.Path("out.prn"));
        d->cmdOK->click();
        EXPECT_EQ(driverOf(*f).nNWP_Dest(), 3) << lang.name;
        EXPECT_EQ(driverOf(*f).sNWP_File(), f->home.Path("out.prn")) << lang.name;
    }
}

// A raw queue of the scheduler is a port the spooler reaches: a printer on it is offered the
// spooler on Device Options in every language; a printer on a port without one is not.
TEST(ThermalSettingsDialog, ARawQueueOffersTheSpoolerToAPrinterOnItsPort)
{
    REQUIRE_TEST_CUPS();
    TestCups::RawQueues queues;
    const QString uri = QStringLiteral("socket://127.0.0.1:9");
    queues.Add(uri, QStringLiteral("vt_dest"));
    auto boss = std::make_shared<classPBoss>();
    auto before = ProgramObjects::All().g_PBoss.object;
    ProgramObjects::All().g_PBoss.object = boss;
    boss->InitAvailPtrs();
    for (const DialogLanguage& lang : kDialogLanguages) {
        for (const auto& [port, spooled] : {std::pair{uri, true}, std::pair{QStringLiteral("LPT1:"), false}}) {
            auto f = lang.open(port);
            driverOf(*f).SetNWP_Dest(2);
            auto d = lang.dialog(*f);
            const std::string where = std::string(lang.name) + " " + port.toStdString();
            EXPECT_EQ(d->optNWP_Dest[1]->isEnabled(), spooled) << where;
            EXPECT_EQ(d->optNWP_Dest[1]->isChecked(), spooled) << where;
        }
    }
    ProgramObjects::All().g_PBoss.object = before;
}

// A printer without an output file of its own proposes one by the same rule in every
// language: the language's file name in the user's documents folder.
TEST(ThermalSettingsDialog, EveryLanguageProposesItsOutputFileInTheDocumentsFolder)
{
    const std::map<std::string, QString> names = {
        {"EPL2", QStringLiteral("epl2.txt")}, {"ZPLII", QStringLiteral("out.txt")}, {"KRX", QStringLiteral("KRX.txt")}};
    for (const DialogLanguage& lang : kDialogLanguages) {
        auto f = lang.open(QStringLiteral("NET1"));
        auto d = lang.dialog(*f);
        EXPECT_EQ(d->txtFile->text(), Folders::DocumentsFolder() + u'/' + names.at(lang.name)) << lang.name;
    }
}

// The printer's values each dialog edits through the shared base: loaded from
// the driver, left alone by Cancel but for the serial settings (stored as
// soon as the serial window is confirmed), written by OK into the property
// bag, and read back the same from the bag's file.
TEST(ThermalSettingsDialog, EveryDialogLoadsAndSavesThePrinterSettingsThroughTheBase)
{
    ScriptedThermalWindows windows;
    windows.ConfirmPortSettings(QStringLiteral("19200,E,7,2"), 2);
    for (const DialogLanguage& lang : kDialogLanguages) {
        auto f = lang.open(QStringLiteral("COM2:"));
        ThermalPrinterSettings& drv = driverOf(*f);
        drv.SetPrinterResH(300);
        drv.SetMaxCopies(12);
        drv.SetStockWidth(2.5f);
        drv.SetStockHeight(1.25f);
        drv.SetNWP_Dest(1);
        drv.SetNWP_File(f->home.Path("old.prn"));
        const std::string where = lang.name;
        // Each dialog edits the values in the same boxes the base owns.
        auto typeNewValues = [&](ThermalSettingsDialog& d) {
            d.txtPrinterResH->setText(QStringLiteral("600"));
            d.txtMaxCopies->setText(QStringLiteral("7"));
            d.txtPageWidth->setText(QStringLiteral("3"));
            d.txtPageHeight->setText(QStringLiteral("2"));
            d.cmdComSettings_Click();
            d.optNWP_Dest[2]->click();
            d.txtFile->setText(f->home.Path("new.prn"));
        };
        {
            auto d = lang.dialog(*f);
            EXPECT_EQ(d->txtPrinterResH->text(), "300") << where;
            EXPECT_EQ(d->txtMaxCopies->text(), "12") << where;
            EXPECT_DOUBLE_EQ(Vb::Val(d->txtPageWidth->text()), 2.5) << where;
            EXPECT_DOUBLE_EQ(Vb::Val(d->txtPageHeight->text()), 1.25) << where;
            EXPECT_EQ(d->cboNWP_Opt->currentData().toInt(), 2) << where;
            EXPECT_TRUE(d->optNWP_Dest[0]->isChecked()) << where;
            EXPECT_TRUE(d->cmdComSettings->isEnabled()) << where;
            EXPECT_EQ(d->txtFile->text(), f->home.Path("old.prn")) << where;
            typeNewValues(*d);
            EXPECT_EQ(drv.sNWP_ComSettings(), "19200,E,7,2") << where;   // at once
            EXPECT_EQ(drv.nNWP_ComFlow(), 2) << where;
            d->cmdCancel_Click();
            EXPECT_EQ(d->result(), QDialog::Rejected) << where;
        }
        EXPECT_EQ(drv.lPrinterResH(), 300) << where;
        EXPECT_EQ(drv.lMaxCopies(), 12) << where;
        EXPECT_EQ(drv.sNWP_ComSettings(), "19200,E,7,2") << where;
        EXPECT_EQ(drv.nNWP_ComFlow(), 2) << where;
        EXPECT_EQ(drv.nNWP_Dest(), 1) << where;
        EXPECT_EQ(drv.sNWP_File(), f->home.Path("old.prn")) << where;
        {
            auto d = lang.dialog(*f);
            typeNewValues(*d);
            d->cmdOK_Click();
            EXPECT_EQ(d->result(), QDialog::Accepted) << where;
        }
        // The bag's file, read by a bag that starts empty.
        ASSERT_EQ(ProgramObjects::PBagList()->PBag_SaveFile(), 0) << where;
        ProgramObjects::All().g_PBagList.object = std::make_shared<classNWPPBagList>();
        EXPECT_EQ(drv.lPrinterResH(), 600) << where;
        EXPECT_EQ(drv.lMaxCopies(), 7) << where;
        EXPECT_FLOAT_EQ(drv.fStockWidth(), 3.0f) << where;
        EXPECT_FLOAT_EQ(drv.fStockHeight(), 2.0f) << where;
        EXPECT_EQ(drv.sNWP_ComSettings(), "19200,E,7,2") << where;
        EXPECT_EQ(drv.nNWP_ComFlow(), 2) << where;
        EXPECT_EQ(drv.nNWP_Dest(), 3) << where;
        EXPECT_EQ(drv.sNWP_File(), f->home.Path("new.prn")) << where;
        // And a dialog opened again shows them.
        auto again = lang.dialog(*f);
        EXPECT_EQ(again->txtPrinterResH->text(), "600") << where;
        EXPECT_EQ(again->txtMaxCopies->text(), "7") << where;
        EXPECT_EQ(again->txtPageWidth->text(), "3") << where;
        EXPECT_TRUE(again->optNWP_Dest[2]->isChecked()) << where;
        EXPECT_EQ(again->txtFile->text(), f->home.Path("new.prn")) << where;
    }
}

// A dialog keeps one size whichever page shows (a note that wraps by the
// width it was last laid out at made the window jump when a page was chosen).
TEST(ThermalSettingsDialog, EveryDialogKeepsItsSizeOnEveryPage)
{
    for (const DialogLanguage& lang : kDialogLanguages) {
        auto f = lang.open(QStringLiteral("COM2:"));
        auto d = lang.dialog(*f);
        auto* tabs = d->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr) << lang.name;
        d->show();
        QApplication::processEvents();
        const QSize first = d->size();
        for (int page = 0; page < tabs->count(); ++page) {
            if (!tabs->isTabVisible(page))
                continue;
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            EXPECT_EQ(d->size(), first) << lang.name << " page " << page;
        }
        d->hide();
    }
}

TEST(ThermalSettingsDialog, OkWritesTheListsTheDestinationAndTheTitleAlike)
{
    for (const DialogLanguage& lang : kDialogLanguages) {
        if (!lang.lists)
            continue;
        auto f = lang.open(QStringLiteral("COM2:"));
        ThermalDriverBase& drv = dynamic_cast<ThermalDriverBase&>(*f->driver);
        auto dialog = lang.dialog(*f);
        auto* d = dynamic_cast<ThermalListSettingsDialog*>(dialog.get());
        ASSERT_NE(d, nullptr) << lang.name;
        auto pick = [](QComboBox* c, int data) {
            const int i = c->findData(data);
            ASSERT_GE(i, 0) << c->objectName().toStdString() << " " << data;
            c->setCurrentIndex(i);
        };
        pick(d->cboNWP_Opt, 3);
        pick(d->cboNWP_Or, 2);
        pick(d->cboDencity, 12);
        pick(d->cboSpeeed, 3);
        pick(d->cboPrintDirection, 2);
        pick(d->cboSetFormLenType, 2);
        d->optNWP_Dest[2]->click();
        d->txtFile->setText(f->home.Path("label.prn"));
        d->cmdOK->click();
        EXPECT_EQ(d->result(), QDialog::Accepted) << lang.name;
        EXPECT_EQ(drv.nNWP_Opt(), 3) << lang.name;
        EXPECT_EQ(drv.nOORR(), 2) << lang.name;
        EXPECT_EQ(drv.nDencity(), 12) << lang.name;
        EXPECT_EQ(drv.nSpeeed(), 3) << lang.name;
        EXPECT_EQ(drv.nPrntDir(), 2) << lang.name;
        EXPECT_EQ(drv.nSetFormLenType(), 2) << lang.name;
        EXPECT_EQ(drv.nNWP_Dest(), 3) << lang.name;
        EXPECT_EQ(drv.sNWP_File(), f->home.Path("label.prn")) << lang.name;
        const QString want = QString::fromLatin1(lang.name) + " '" + drv.sPreenterName() + "' on '" +
                             QString::fromLatin1(lang.name) + " - File: " + f->home.Path("label.prn") + "' Properties";
        EXPECT_EQ(d->windowTitle().toStdString(), want.toStdString());
        EXPECT_EQ(d->windowTitle(), QString::fromLatin1(lang.name) + " '" + drv.sPreenterName() + "' on '" +
                                        drv.sDisp_PrinterLoc() + "' Properties");
    }
}

// A barcode at (1, 1)-(2, 2) with its caption above (alignment 5), turned by nRotation.
std::shared_ptr<classAtom> captioned(const char* name, int16_t nRotation)
{
    auto bc = thermaltest::Barcode(0, 1, 1, 2, 2, "CAP");
    thermaltest::Set(*bc, "m_sName", QString::fromLatin1(name));
    thermaltest::Set(*bc, "m_nBcCapAlign", "5");
    thermaltest::Set(*bc, "m_nRotation", QString::number(nRotation));
    return bc;
}

template <class Driver>
void expectShifts(Driver& drv, const char* lang, float fAcross)
{
    // The caption is recorded 0.5 wide and 0.2 high.
    drv.DrawnCap_Set("Cap", 0.5f, 0.2f);
    struct Row {
        int16_t rotation;
        float dNS, dEW;
    };
    const Row rows[] = {{0, 0.2f, 0}, {1, 0, fAcross}, {2, -0.2f, 0}, {3, 0, -fAcross}};
    for (const Row& r : rows) {
        auto bc = captioned("Cap", r.rotation);
        float n = 1, s = 2, e = 2, w = 1;
        const std::string where = std::string(lang) + " rotation " + std::to_string(r.rotation);
        EXPECT_EQ(drv.BCPosition_GivenCaption(*bc, n, s, e, w), 0) << where;
        EXPECT_FLOAT_EQ(n, 1 + r.dNS) << where;
        EXPECT_FLOAT_EQ(s, 2 + r.dNS) << where;
        EXPECT_FLOAT_EQ(w, 1 + r.dEW) << where;
        EXPECT_FLOAT_EQ(e, 2 + r.dEW) << where;
    }
    // No recorded size: status 1, the extent unchanged.
    auto other = captioned("Unrecorded", 1);
    float n = 1, s = 2, e = 2, w = 1;
    EXPECT_EQ(drv.BCPosition_GivenCaption(*other, n, s, e, w), 1) << lang;
    EXPECT_EQ(w, 1) << lang;
    EXPECT_EQ(e, 2) << lang;
}

// A barcode turned a quarter moves past its caption by the caption's width
// in EPL2 (the size of the turned graphic) and by its height in KRX (the
// size as drawn, before it was turned).
// The settings window's title is the printer's name, a blank and "Printer Setup"; a stock
// caption is the title followed by " :", both as they stand, even where a word or colon repeats.
TEST(ThermalSettingsDialog, TitleAndCaptionsJoinTheirPiecesAsTheyStand)
{
    const struct {
        const char* name;
        const char* title;
    } titles[] = {
        {"EPL2 Printer", "EPL2 Printer Printer Setup"},
        {"ZPLII Printer", "ZPLII Printer Printer Setup"},
        {"Shipping EPL", "Shipping EPL Printer Setup"},
    };
    for (const auto& t : titles)
        EXPECT_EQ(ThermalSettingsUi::SetupTitle(QString::fromLatin1(t.name), QStringLiteral("Printer Setup")),
                  QString::fromLatin1(t.title)) << t.name;
    const struct {
        const char* title;
        const char* caption;
    } captions[] = {
        {"Label Stock Width:", "Label Stock Width: :"},
        {"Label Stock Height:", "Label Stock Height: :"},
        {"Form length", "Form length :"},
    };
    for (const auto& c : captions)
        EXPECT_EQ(ThermalSettingsUi::FieldCaption(QString::fromLatin1(c.title)), QString::fromLatin1(c.caption)) << c.title;

epltest::Fixture f(QStringLiteral("COM2:"));
    auto d = std::make_unique<frmEPLSettings>(*f.epl);
    d->tmrLoad_Timer();
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lblPageWidth"))->text(), QStringLiteral("Label Stock Width: :"));
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lblPageHeight"))->text(), QStringLiteral("Label Stock Height: :"));
}

TEST(ThermalCaptionShift, EplMovesATurnedBarcodeByTheCaptionsWidth)
{
    epltest::Fixture f;
    expectShifts(*f.epl, "EPL2", 0.5f);
}

TEST(ThermalCaptionShift, KrxMovesATurnedBarcodeByTheCaptionsHeight)
{
    krxtest::Fixture f;
    expectShifts(*f.krx, "KRX", 0.2f);
}

}

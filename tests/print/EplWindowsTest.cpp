// The EPL2 dialogs offscreen, found by objectName: the settings dialog
// (validation, Cancel, tab restore, debug key; what it shares with the KRX
// dialog is tested in ThermalSettingsDialogTest), the memory dialog and the
// debug tools dialog.
#include "EplTestSupport.h"

#include "core/classUnits.h"
#include "core/ui/CommonForm.h"
#include "platform/ScreenMetrics.h"
#include "printers/ui/frmDebugEPL.h"
#include "printers/ui/frmEPLMemory.h"
#include "printers/ui/frmEPLSettings.h"
#include "text/classPtResource.h"
#include "tests/print/ScriptedThermalWindows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace epltest;

namespace {

// Owns one printer fixture per test. The epl pointer and the dialogs made from it refer into f, so
// they must not be used after Open has run again.
struct EplWindows : ::testing::Test {
    std::unique_ptr<epltest::Fixture> f;
    classEPL* epl = nullptr;
    void Open(const QString& port)
    {
        // The old fixture is destroyed before the new one is built. Assigning the new one directly
        // would construct it while the old one was still alive.
        f.reset();
        f = std::make_unique<epltest::Fixture>(port);
        epl = f->epl;
        ASSERT_NE(epl, nullptr);
    }
    void SetUp() override { Open(QStringLiteral("COM2:")); }
    // Builds a settings dialog on the current driver and calls its load timer's handler directly,
    // so the tests need not wait for the timer to fire before they read the controls.
    std::unique_ptr<frmEPLSettings> Settings()
    {
        auto d = std::make_unique<frmEPLSettings>(*epl);
        d->tmrLoad_Timer();
        return d;
    }
};

TEST_F(EplWindows, OkChecksEveryValueAndWritesOnlyWhenAllPass)
{
    struct Row {
        const char* box;
        const char* text;
        const char* message;   // empty: accepted
    };
    // The refused numbers lie just outside their ranges, such as 0 and 1201 around 1...1200, or
    // 200.01 above 200. The text "203 dpi" is accepted and stored as 203, so a unit typed after
    // the number does no harm.
    const Row rows[] = {
        {"txtPrinterResH", "1201", "The horizontal resolution value is invalid and out of the range 1...1200"},
        {"txtPrinterResH", "0", "The horizontal resolution value is invalid and out of the range 1...1200"},
        {"txtMaxCopies", "10000", "The maximum number of copies value is invalid and out of the range 1...9999"},
        {"txtPageWidth", "200.01", "Label Stock Width: is invalid and out of the range of greater than 0 and less than  200 "},
        {"txtSetFormLenP3", "-10000", " Optional offset length  is out of range:  [-9999, 9999]"},
        {"txtPrinterResH", "203 dpi", ""},
    };
    for (const Row& r : rows) {
        // Set back to 300 for each row, so a resolution that was refused can be told from one that
        // was written.
        epl->SetPrinterResH(300);
        auto d = Settings();
        // Starts on the second tab, so that index 0 after a refusal shows that the dialog itself
        // turned to the first tab.
        d->sstabEPL->setCurrentIndex(1);
        auto* box = d->findChild<QLineEdit*>(QString::fromLatin1(r.box));
        ASSERT_NE(box, nullptr);
        box->setText(QString::fromLatin1(r.text));
        f->dialogs.Clear();
        d->cmdOK->click();
        if (*r.message) {
            EXPECT_EQ(f->dialogs.LastQuestion().text.toStdString(), r.message) << r.box << " " << r.text;
            EXPECT_EQ(d->sstabEPL->currentIndex(), 0);
            EXPECT_EQ(epl->lPrinterResH(), 300) << "nothing written";
        } else {
            EXPECT_TRUE(f->dialogs.Questions().isEmpty());
            EXPECT_EQ(epl->lPrinterResH(), 203);
        }
    }
}

TEST_F(EplWindows, ObjectModeStoresPortraitAndImageModeShowsTheOrientation)
{
    auto d = Settings();
    // isHidden is asked because the dialog is never shown here: isVisible would be false for its
    // controls whether or not the dialog had hidden them.
    EXPECT_TRUE(d->cboNWP_Or->isHidden());
    EXPECT_EQ(d->lblNWP_Or->text().toStdString(), "Orientation :  Portrait");
    // The hidden list is set to 2 on purpose. The 1 read back after OK shows that object mode
    // stores portrait whatever the list holds.
    d->cboNWP_Or->setCurrentIndex(d->cboNWP_Or->findData(2));
    d->cmdOK->click();
    EXPECT_EQ(epl->nOORR(), 1);
    auto d2 = Settings();
    // Choosing option 3 has to come first, as it brings the orientation list into view. The same
    // choice of 2 is now stored as 2.
    d2->cboNWP_Opt->setCurrentIndex(d2->cboNWP_Opt->findData(3));
    EXPECT_FALSE(d2->cboNWP_Or->isHidden());
    d2->cboNWP_Or->setCurrentIndex(d2->cboNWP_Or->findData(2));
    d2->cmdOK->click();
    EXPECT_EQ(epl->nNWP_Opt(), 3);
    EXPECT_EQ(epl->nOORR(), 2);
}

TEST_F(EplWindows, CancelKeepsConfirmedPortSettingsAndLeavesTheRestAndTheTabIsRemembered)
{
    ScriptedThermalWindows windows;
    // Scripts the answer of the serial settings window: these settings and flow control 2 are what
    // cmdComSettings receives further down, without a real window.
    windows.ConfirmPortSettings(QStringLiteral("19200,E,7,2"), 2);
    epl->SetNWP_Dest(1);
    epl->SetDencity(7);
    const QString file = epl->sNWP_File();
    {
        auto d = Settings();
        EXPECT_EQ(d->sstabEPL->currentIndex(), 0) << "a new driver opens on the first tab";
        d->sstabEPL->setCurrentIndex(2);
        d->cmdComSettings->click();
        EXPECT_EQ(epl->sNWP_ComSettings(), "19200,E,7,2") << "stored as the serial window is confirmed";
        // The button at index 2 is the file destination, which the driver holds as 3 (see
        // Fixture::ToFile). The driver still has destination 1 when the dialog is cancelled.
        d->optNWP_Dest[2]->click();
        d->txtFile->setText(f->home.Path("elsewhere.epl"));
        const QString title = d->windowTitle();
        d->sstabEPL->setCurrentIndex(1);
        // Leaving Device Options shows the chosen destination in the title, before anything is written.
        EXPECT_NE(d->windowTitle(), title);
        EXPECT_EQ(d->windowTitle(), "EPL2 '" + epl->sPreenterName() + "' on 'EPL2 - File: " +
                                        f->home.Path("elsewhere.epl") + "' Properties");
        // Reset and a density of 12 are both pending when Cancel is clicked, so the density of 7
        // found afterwards shows that neither reached the driver.
        d->cmdReset->click();
        d->cboDencity->setCurrentIndex(d->cboDencity->findData(12));
        d->cmdCancel->click();
    }
    EXPECT_EQ(epl->sNWP_ComSettings(), "19200,E,7,2");
    EXPECT_EQ(epl->nNWP_ComFlow(), 2);
    EXPECT_EQ(epl->nNWP_Dest(), 1);
    EXPECT_EQ(epl->sNWP_File(), file);
    EXPECT_EQ(epl->nDencity(), 7);
    // The tab is stored on Cancel too: the dialog was left on index 1, and the next one opens
    // there.
    EXPECT_EQ(epl->nTab(), 1);
    auto d = Settings();
    EXPECT_EQ(d->sstabEPL->currentIndex(), 1);
    // File without a name is refused.
    d->optNWP_Dest[2]->click();
    d->txtFile->clear();
    f->dialogs.Clear();
    d->cmdOK->click();
    ASSERT_FALSE(f->dialogs.Questions().isEmpty());
    // The message is the text catalogue's.
    ASSERT_TRUE(g_objPtResource.Contains("ID_NWP_OUTPUT_FILE_MISSING"));
    EXPECT_EQ(f->dialogs.LastQuestion().text, g_objPtResource.Text("ID_NWP_OUTPUT_FILE_MISSING"));
    EXPECT_EQ(f->dialogs.LastQuestion().text, "Please enter the name of the file the printer's output goes to.");
    EXPECT_EQ(epl->nNWP_Dest(), 1);
}

TEST_F(EplWindows, RestoreDefaultsAppliesOnOk)
{
    epl->SetSpeeed(5);
    epl->SetUSS("OD");
    epl->SetPrinterResH(300);
    auto d = Settings();
    d->txtPrinterResH->setText("600");
    // Reset treats the fields in two ways. The resolution box returns to the stored 300, while
    // speed goes to its default of 2 and the user setup string is emptied. The driver itself still
    // holds speed 5 until OK.
    d->cmdReset->click();
    EXPECT_EQ(d->txtPrinterResH->text().toStdString(), "300") << "typed values give way to the stored ones";
    EXPECT_EQ(d->cboSpeeed->currentData().toInt(), 2);
    EXPECT_EQ(epl->nSpeeed(), 5) << "nothing is written before OK";
    d->cmdOK->click();
    EXPECT_EQ(epl->nSpeeed(), 2);
    EXPECT_TRUE(epl->sUSS().isEmpty());
}

TEST_F(EplWindows, StockSizesShowInTheDocumentsUnitAndTheLimitHoldsForTheNumberTyped)
{
    // The limit of 200 is read against the number as typed, whatever the unit: in millimetres
    // the widest stock is therefore 200 mm.
    struct Row {
        int16_t unit;
        const char* shown;    // a stored width of 4 inches
        const char* footer;
        const char* typed;
        float stored;         // inches; 0: refused
    };
    // A stored width of 4 inches shows as 4 x 25.4 = 101.6 mm or 10.16 cm. Going back, 200 typed
    // in millimetres is stored as 200 / 25.4, about 7.874 inches, and 200 typed in centimetres as
    // about 78.74 inches.
    const Row rows[] = {
        {classUnits::kMillimetres, "101.6", " (mm)", "200", 200.0f / 25.4f},
        {classUnits::kMillimetres, "101.6", " (mm)", "200.01", 0},
        {classUnits::kMillimetres, "101.6", " (mm)", "300", 0},
        {classUnits::kCentimetres, "10.16", " (cm)", "200", 200.0f / 2.54f},
        {classUnits::kCentimetres, "10.16", " (cm)", "200.01", 0},
        {classUnits::kInches, "4", " (inches)", "200", 200.0f},
        {classUnits::kInches, "4", " (inches)", "200.01", 0},
    };
    for (const Row& r : rows) {
        // The unit and the width are set before the dialog is made, because its boxes and footers
        // are filled as it loads. The width goes back to 4 since an accepted row has changed it.
        f->doc.units->SetUnits(r.unit);
        epl->SetStockWidth(4.0f);
        auto d = Settings();
        EXPECT_EQ(d->txtPageWidth->text().toStdString(), r.shown);
        EXPECT_EQ(d->lblPWidthFooter->text().toStdString(), r.footer);
        d->txtPageWidth->setText(QString::fromLatin1(r.typed));
        f->dialogs.Clear();
        d->cmdOK->click();
        if (r.stored > 0) {
            EXPECT_TRUE(f->dialogs.Questions().isEmpty()) << r.footer << " " << r.typed;
            // The stored value has been through a unit conversion in float, so it is compared
            // within 0.001 inch.
            EXPECT_NEAR(epl->fStockWidth(), r.stored, 0.001f) << r.footer << " " << r.typed;
        } else {
            EXPECT_EQ(f->dialogs.LastQuestion().text.toStdString(),
                      "Label Stock Width: is invalid and out of the range of greater than 0 and less than  200 ")
                << r.footer << " " << r.typed;
            EXPECT_EQ(d->sstabEPL->currentIndex(), 0);
            EXPECT_FLOAT_EQ(epl->fStockWidth(), 4.0f) << "nothing written";
        }
    }
}

TEST_F(EplWindows, TheDebugKeyShowsAndHidesTheDebugButton)
{
    auto d = Settings();
    EXPECT_TRUE(d->cmdDebug->isHidden());
    d->ToggleDebug();
    EXPECT_FALSE(d->cmdDebug->isHidden());
    d->ToggleDebug();
    EXPECT_TRUE(d->cmdDebug->isHidden());
}

TEST_F(EplWindows, MemoryDialogRecommendsChecksAndSends)
{
    // The output goes to a file before the dialog is used, as OK sends the memory command to the
    // printer at once.
    f->ToFile();
    epl->SetStockWidth(1);
    epl->SetStockHeight(1);
    auto d = std::make_unique<frmEPLMemory>(*epl);
    EXPECT_EQ(CommonForm::HelpContextOf(d.get()).value_or(-1), 46) << "F1 opens the memory topic";
    EXPECT_EQ(d->txtMemTotal->text().toStdString(), "128");
    EXPECT_EQ(d->lblImage->text().toStdString(), "22");
    EXPECT_EQ(d->lblForms->text().toStdString(), "4");
    // The graphics range follows the total as it is typed. The expected figures fit total less
    // image, forms and 4 as the upper end: 128 - 22 - 4 - 4 = 98, and with 256 the same sum gives
    // 226. The lower ends are about nine tenths of these.
    EXPECT_EQ(d->lblGraphics->text().toStdString(), "88...98");
    d->txtMemTotal->setText("256");
    EXPECT_EQ(d->lblGraphics->text().toStdString(), "203...226");
    struct Row {
        const char* box;
        const char* text;
        const char* message;
    };
    // An image size of 0.4 is refused as not greater than 0, so the value is judged as a whole
    // number. For forms 0 is allowed, which the last part of the test relies on.
    const Row rows[] = {
        {"txtForms", "-1", "Forms value must be greater than or equal to 0"},
        {"txtImage", "0.4", "Image value must be greater than 0"},
        {"txtMemTotal", "127", "Total Memory value must be equal to or greater than 128KB"},
    };
    for (const Row& r : rows) {
        // Each row gets a dialog of its own, so one bad value is tested at a time and d keeps the
        // total of 256 typed above. The driver's image size stays at 60 after each refusal.
        auto m = std::make_unique<frmEPLMemory>(*epl);
        m->findChild<QLineEdit*>(QString::fromLatin1(r.box))->setText(QString::fromLatin1(r.text));
        f->dialogs.Clear();
        m->cmdOK->click();
        EXPECT_EQ(f->dialogs.Questions().first().text.toStdString(), r.message) << r.box;
        EXPECT_EQ(epl->nMemImage(), 60);
    }
    d->txtImage->setText("70");
    d->txtForms->setText("0");
    d->cmdOK->click();
    EXPECT_EQ(epl->nMemImage(), 70);
    EXPECT_EQ(epl->nMemForms(), 0);
    EXPECT_EQ(epl->nMemTotal(), 256);
    // The command carries the image size and the forms size just typed, 70 and 0, as its first two
    // values, and is preceded by an empty line.
    EXPECT_EQ(f->FileBytes(), QByteArray("\r\nM70,0,55\r\n"));
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(EplWindows, DebugToolsDumpAndEditTheBackdoorSettings)
{
    f->ToFile();
    auto d = std::make_unique<frmDebugEPL>(*epl);
    EXPECT_EQ(d->windowTitle().toStdString(), "EPL Debug Tools - 980817_1");
    EXPECT_EQ(d->lblPrinter->text().toStdString(), "Printer : EPL Test");
    EXPECT_EQ(d->lblPort->text().toStdString(), ("EPL2 - File: " + f->OutputFile()).toStdString());
    EXPECT_EQ(d->lblSts->text().toStdString(), "Idle");
    d->cmdCommand0->click();
    EXPECT_EQ(f->FileBytes(), QByteArray("GI\r\n"));
    EXPECT_EQ(d->lblSts->text().toStdString(), "Idle");
    // A user setup string is asked about: No writes nothing.
    d->txtUSS->setText("OD");
    // A second setting is changed along with the setup string. It must stay at 1 after the answer
    // No, which shows that the question is settled before anything is written.
    d->cboClearImageEachLabel->setCurrentIndex(d->cboClearImageEachLabel->findData(2));
    f->dialogs.Clear();
    f->dialogs.PushResult(Vb::vbNo);
    d->cmdOK->click();
    EXPECT_EQ(f->dialogs.LastQuestion().text.toStdString(),
              "Just double checking, but are you sure that you want to set \r\nthe 'User Setup String (USS) ' "
              "property to the value of :\r\n\r\nOD");
    EXPECT_TRUE(epl->sUSS().isEmpty());
    EXPECT_EQ(epl->nClearImageEachLabel(), 1);
    // The same dialog is confirmed again with its typed values still in place, so this time both
    // settings are stored.
    f->dialogs.PushResult(Vb::vbYes);
    d->cmdOK->click();
    EXPECT_EQ(epl->sUSS().toStdString(), "OD");
    EXPECT_EQ(epl->nClearImageEachLabel(), 2);
    // An empty string is written without a question.
    auto d2 = std::make_unique<frmDebugEPL>(*epl);
    d2->txtUSS->clear();
    f->dialogs.Clear();
    d2->cmdOK->click();
    EXPECT_TRUE(f->dialogs.Questions().isEmpty());
    EXPECT_TRUE(epl->sUSS().isEmpty());
}

// Offscreen pictures of the three dialogs, for looking at: in the test's own folder, or the
// folder VELTRANE_EPL_SHOTS names.
TEST_F(EplWindows, Screenshots)
{
    const QString dir = qEnvironmentVariable("VELTRANE_EPL_SHOTS", f->home.dir.path());
    auto s = Settings();
    for (int i = 0; i < 3; ++i) {
        s->sstabEPL->setCurrentIndex(i);
        s->show();
        // The size is adjusted again for each tab before the picture is taken, as the pages differ
        // in content.
        s->adjustSize();
        EXPECT_TRUE(s->grab().save(dir + QStringLiteral("/frmEPLSettings_%1.png").arg(i)));
    }
    frmEPLMemory m(*epl);
    m.show();
    EXPECT_TRUE(m.grab().save(dir + "/frmEPLMemory.png"));
    frmDebugEPL g(*epl);
    g.show();
    EXPECT_TRUE(g.grab().save(dir + "/frmDebugEPL.png"));
}

}

// The KRX settings dialog offscreen, found by objectName: the page it opens
// on, the ten checks on OK, what Cancel and leaving a page keep, units, and
// the debug key (what it shares with the EPL2 dialog is tested in
// ThermalSettingsDialogTest).
#include "KrxTestSupport.h"

#include "core/classUnits.h"
#include "printers/ui/frmKRXSettings.h"
#include "tests/print/ScriptedThermalWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace krxtest;

namespace {

// Holds the driver fixture by pointer so that a test can start again on another port; krx points
// into it and is renewed with it.
struct KrxWindows : ::testing::Test {
    std::unique_ptr<krxtest::Fixture> f;
    classKRX* krx = nullptr;
    void Open(const QString& port)
    {
        // Destroys the old fixture before the next is built; assigning alone would keep both alive
        // during construction.
        f.reset();
        f = std::make_unique<krxtest::Fixture>(port);
        krx = f->krx;
        ASSERT_NE(krx, nullptr);
    }
    void SetUp() override { Open(QStringLiteral("COM2:")); }
    std::unique_ptr<frmKRXSettings> Settings()
    {
        auto d = std::make_unique<frmKRXSettings>(*krx);
        // Runs the timer handler directly, so the controls are loaded without waiting for an event
        // loop.
        d->tmrLoad_Timer();
        return d;
    }
};

TEST_F(KrxWindows, OpensOnCustomAndReopensOnTheLastPage)
{
    {
        auto d = Settings();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("PELLUCOR KRX Printer Setup"));
        EXPECT_FALSE(d->sstabKRX->isTabVisible(0));
        EXPECT_EQ(d->sstabKRX->currentIndex(), 1);
        EXPECT_EQ(d->sstabKRX->tabText(1), QStringLiteral("Custom"));
        EXPECT_EQ(d->sstabKRX->tabText(2), QStringLiteral("Device Options"));
        EXPECT_EQ(d->findChild<QLabel*>("lblConsult(1)")->text().toStdString(),
                  "* Consult printer manufacturer's documentation for information about these settings.");
        EXPECT_EQ(d->chkFontUse->text(), QStringLiteral("Use Printer's Native Fonts for Text Printing"));
        for (const char* name : {"txtMaxCopies", "txtSetFormLenP2", "txtGapM", "txtRefX", "cboTOFBackup",
                                 "cboErrRep", "cmdErrDesc", "cmdReset(0)", "cmdAbout(0)", "cmdMemAlloc"}) {
            QWidget* w = d->findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name;
            EXPECT_FALSE(w->isVisibleTo(d.get())) << name;
        }
        d->sstabKRX->setCurrentIndex(2);
        d->cmdCancel->click();
    }
    // The dialog was cancelled on page 2, yet the page is kept in the driver and used for the next
    // opening.
    EXPECT_EQ(krx->nTab(), 2);
    auto d = Settings();
    EXPECT_EQ(d->sstabKRX->currentIndex(), 2);
    // Leaving Device Options names the printer and where its output goes.
    d->sstabKRX->setCurrentIndex(1);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("KRX 'KRX Test' on 'KRX - Port: COM2:' Properties"));
}

TEST_F(KrxWindows, OkRunsTheTenChecksAndWritesOnlyWhenAllPass)
{
    struct Row {
        const char* box;
        const char* text;
        const char* message;   // empty: accepted
        int page;              // the page current after a failure (-1: unchanged)
    };
    // Accepted rows must stay last: they store destination 3, which nothing resets, while a
    // refused row expects it still to be 1. The final row also leaves the resolution that is
    // checked after the loop.
    const Row rows[] = {
        {"txtPrinterResH", "0", "The horizontal resolution value is invalid and out of the range 1...1200", 1},
        {"txtPrinterResH", "1201", "The horizontal resolution value is invalid and out of the range 1...1200", 1},
        {"txtMaxCopies", "10000", "The maximum number of copies value is invalid and out of the range 1...9999", -1},
        {"txtPageWidth", "4.26", "Label Stock Width: is invalid and out of the range of greater than 0 and less than  4.25", 1},
        {"txtPageHeight", "0", "Label Stock Height: is invalid and out of the range of greater than 0 and less than  100", 1},
        {"txtSetFormLenP2", "0", "Gap Length is out of range:  [1, 9999]", -1},
        {"txtGapM", "2", "Gap (m):  is invalid and out of the range of greater than 0 and less than  1", -1},
        {"txtGapN", "-1", "Gap (n):  is invalid and out of the range of greater than 0 and less than  1", -1},
        {"txtBlineM", "0.05", "Bline (m):  is out of range: [ .1,  1]", -1},
        {"txtBlineN", "5", "Bline (n):  is invalid and out of the range of greater than 0 and less than  1", -1},
        {"txtOffset", "1.5", "Offset:  is out of range:  [-1,  1]", -1},
        {"txtGapM", "letters", "", 0},
        {"txtPrinterResH", "203.5", "", 0},
    };
    for (const Row& r : rows) {
        // A known valid value, put back for each row, shows whether a refused OK wrote the
        // resolution.
        krx->SetPrinterResH(300);
        auto d = Settings();
        // Starting on page 2 makes a jump visible: a refused resolution or stock size leads to
        // page 1, while the other refusals stay on 2.
        d->sstabKRX->setCurrentIndex(2);
        auto* box = d->findChild<QLineEdit*>(QString::fromLatin1(r.box));
        ASSERT_NE(box, nullptr) << r.box;
        box->setText(QString::fromLatin1(r.text));
        // A valid change made for the same OK: it must be dropped along with the bad value, so a
        // refusal can't leave half the settings stored.
        d->optNWP_Dest[2]->click();
        f->dialogs.Clear();
        d->cmdOK->click();
        if (*r.message) {
            EXPECT_EQ(f->dialogs.LastQuestion().text.toStdString(), r.message) << r.box << " " << r.text;
            EXPECT_EQ(d->sstabKRX->currentIndex(), r.page == 1 ? 1 : 2) << r.box;
            EXPECT_EQ(krx->lPrinterResH(), 300) << "nothing written";
            EXPECT_EQ(krx->nNWP_Dest(), 1) << "not even the destination";
            EXPECT_EQ(d->result(), 0);
        } else {
            EXPECT_TRUE(f->dialogs.Questions().isEmpty()) << f->dialogs.LastQuestion().text.toStdString();
            EXPECT_EQ(krx->nNWP_Dest(), 3);
        }
    }
    EXPECT_EQ(krx->lPrinterResH(), 204);   // 203.5 rounds to even
    EXPECT_EQ(krx->lGapM(), 0.0f);         // letters read as 0
}

// A typed gap is range-checked, as the row with txtGapN -1 above shows, but a stored one left
// untouched does not stop OK: the gap of 1.5 stays although it exceeds the new height of 1.
TEST_F(KrxWindows, AStoredValueTheUserCannotSeeNeverBlocksOk)
{
    krx->SetStockHeight(2.0f);
    krx->SetGapN(1.5f);   // beyond a stock height that is about to shrink
    auto d = Settings();
    d->txtPageHeight->setText("1");
    d->cmdOK->click();
    EXPECT_TRUE(f->dialogs.Questions().isEmpty()) << f->dialogs.LastQuestion().text.toStdString();
    EXPECT_FLOAT_EQ(krx->fStockHeight(), 1.0f);
    EXPECT_FLOAT_EQ(krx->lGapN(), 1.5f);
}

TEST_F(KrxWindows, AValueThatDoesNotConvertKeepsTheDialogOpenAndWritesNothing)
{
    krx->SetDencity(7);
    auto d = Settings();
    // 1e40 lies beyond the largest float, about 3.4e38, so the conversion fails. The valid density
    // change made beside it has to be held back too.
    d->txtRefX->setText("1e40");
    d->cboDencity->setCurrentIndex(d->cboDencity->findData(12));
    d->cmdOK->click();
    EXPECT_EQ(d->result(), 0);
    EXPECT_EQ(krx->nDencity(), 7);
    EXPECT_EQ(krx->lRefX(), 0.0f);
}

TEST_F(KrxWindows, CancelKeepsConfirmedPortSettingsAndLeavingDeviceOptionsWritesNothing)
{
    ScriptedThermalWindows windows;
    // Scripts the serial window's answer, settings text and flow value 2, before the click that
    // opens it.
    windows.ConfirmPortSettings(QStringLiteral("19200,E,7,2"), 2);
    krx->SetNWP_Dest(1);
    const QString file = krx->sNWP_File();
    {
        auto d = Settings();
        d->sstabKRX->setCurrentIndex(2);
        d->cmdComSettings->click();
        EXPECT_EQ(krx->sNWP_ComSettings(), "19200,E,7,2") << "stored as the serial window is confirmed";
        d->optNWP_Dest[2]->click();
        d->txtFile->setText(f->home.Path("elsewhere.krx"));
        // Changing the page, then resetting and cancelling, must leave the driver's destination
        // and file alone; the port settings, already stored at confirmation, outlive the dialog.
        d->sstabKRX->setCurrentIndex(1);
        d->cmdReset->click();
        d->cmdCancel->click();
    }
    EXPECT_EQ(krx->sNWP_ComSettings(), "19200,E,7,2");
    EXPECT_EQ(krx->nNWP_ComFlow(), 2);
    EXPECT_EQ(krx->nNWP_Dest(), 1);
    EXPECT_EQ(krx->sNWP_File(), file);
}

TEST_F(KrxWindows, ModesUnitsDefaultsAndFonts)
{
    f->doc.units->SetUnits(classUnits::kMillimetres);
    // The driver keeps inches and the dialog shows the document's unit: 1 in appears as 25.4, and
    // 50.8 typed later is stored as 50.8 / 25.4 = 2.
    krx->SetStockWidth(1.0f);
    krx->SetSpeeed(1);
    auto d = Settings();
    EXPECT_EQ(d->txtPageWidth->text().toStdString(), "25.4");
    EXPECT_EQ(d->lblPWidthFooter->text().toStdString(), "mm");
    EXPECT_EQ(d->lblGapMunit->text().toStdString(), "mm");
    EXPECT_EQ(d->findChild<QLabel*>("lblRefXunit")->text().toStdString(), "dots");
    EXPECT_TRUE(d->cboNWP_Or->isHidden());
    EXPECT_EQ(d->lblNWP_Or->text().toStdString(), "Orientation :  Portrait");
    d->cboNWP_Opt->setCurrentIndex(d->cboNWP_Opt->findData(3));
    EXPECT_FALSE(d->cboNWP_Or->isHidden());
    // Back in mode 2 an orientation of 2 is chosen in the combo, yet OK stores 1.
    d->cboNWP_Opt->setCurrentIndex(d->cboNWP_Opt->findData(2));
    d->cboNWP_Or->setCurrentIndex(d->cboNWP_Or->findData(2));
    d->cmdReset->click();
    EXPECT_EQ(d->cboSpeeed->currentData().toInt(), 4);
    EXPECT_EQ(krx->nSpeeed(), 1) << "Restore Defaults waits for OK";
    // Typed after the reset, which loads defaults into the controls and could replace it.
    d->txtPageWidth->setText("50.8");
    d->chkFontUse->setChecked(true);
    d->cmdOK->click();
    EXPECT_NEAR(krx->fStockWidth(), 2.0f, 1e-6);
    EXPECT_EQ(krx->nSpeeed(), 4);
    EXPECT_EQ(krx->nOORR(), 1);   // object mode prints portrait
    EXPECT_EQ(krx->lFontUse(), 1);
}

TEST_F(KrxWindows, TheDebugKeyShowsAndHidesTheDebugButton)
{
    auto d = Settings();
    auto press = [&](Qt::KeyboardModifiers mods) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Equal, mods);
        // sendEvent delivers the key at once, so the button can be checked right after. isHidden
        // reads the button's own flag; isVisible would be false throughout, as the dialog is not
        // shown.
        QApplication::sendEvent(d.get(), &e);
    };
    EXPECT_TRUE(d->cmdDebug->isHidden());
    press(Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(d->cmdDebug->isHidden());
    // With Shift added the key is not taken, so the button stays as it was; the plain Ctrl+Alt
    // press after it hides the button again.
    press(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_FALSE(d->cmdDebug->isHidden());
    press(Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(d->cmdDebug->isHidden());
}

}

// The Page Setup dialog offscreen, found by its controls' names: opening, the inputs, OK, Cancel
// and the close box against a small stock library; the choose-layout dialog; the sheet preview.
#include "PrintTestDoc.h"
#include "PrintTestSupport.h"
#include "ScriptedPrintServices.h"

#include "core/AppState.h"
#include "core/classTrace.h"
#include "core/ProgramObjects.h"
#include "core/mod_Localization.h"
#include "platform/CupsQueues.h"
#include "platform/ScriptedDialogService.h"
#include "platform/Vb.h"
#include "platform/jet/Database.h"
#include "print/LayoutLibrary.h"
#include "print/classPrinterMDI.h"
#include "print/ui/frmChooseLayout.h"
#include "print/ui/frmNewLayout.h"
#include "print/ui/frmPageSetup.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/classNWPPBagList.h"
#include "printers/classPBoss.h"
#include "tests/common/TraceCapture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTabWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QScopeGuard>
#include <QRegularExpression>
#include <algorithm>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Runs events until the condition holds (false after the time given).
bool waitFor(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // running any events.
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        // Events get at most 10 ms a round and the short sleep keeps the loop from spinning, while
        // timers of the dialog still fire between two tests of the condition.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// Each test gets a temporary home, a scripted dialog service that answers the questions, a current
// document and one dialog at a time. The order of the members matters: scoped takes the address of
// dialogs, and lib is built from home, so both stand after what they use.
struct PageSetup : ::testing::Test {
    TempHome home;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    printtest::CurrentDoc doc;
    InstalledOfficePrinters printers;   // the queue "PDF" among them
    std::shared_ptr<classPrinterMDI> printer = std::make_shared<classPrinterMDI>();
    std::shared_ptr<classPBoss> boss;
    std::unique_ptr<frmPageSetup> dlg;
    QString lib = home.Path(QStringLiteral("layouts.mdb"));

    void SetUp() override
    {
        CupsQueues::SetServer(QStringLiteral("127.0.0.1:1"));   // no scheduler: the queue "PDF" alone
        boss = std::make_shared<classPBoss>();
        // The printer boss is a program-wide object, so it is put in place here, before any test
        // opens the dialog.
        ProgramObjects::All().g_PBoss.object = boss;
        printer->Setup(QStringLiteral("PDF"), QStringLiteral("PDF:"));
        doc.Add(&DocumentObjects::g_Printer, printer);
        // The window title takes its "shop.lab" from this file name.
        doc.label->LabFN = QStringLiteral("/labels/shop.lab");
        LayoutLibrary::Create(lib);
        jet::Database db = jet::Database::Open(lib);
        // Two families come out of this: Address with two types and Round with one. Across and
        // width vary from row to row, while the other numbers are the same in each.
        for (const auto& [family, type, w, across] :
             {std::tuple{"Address", "30 a sheet", 2.625f, 3}, std::tuple{"Address", "10 a sheet", 4.0f, 2},
              std::tuple{"Round", "12 a sheet", 2.0f, 3}})
            db.Execute(QStringLiteral("INSERT INTO \"PageLayout\" VALUES (?,?,' ',?,10,0.5,0.25,0.125,0,?,1,0,1033)"),
                       {QString::fromLatin1(family), QString::fromLatin1(type), across, w});
        db.Close();
        // The document carries the same values as the first library row, so it agrees with its
        // stock at opening. Tests that want a difference change one side.
        classLayout& l = *doc.layout;
        l.SetFamily(QStringLiteral("Address"));
        l.SetType(QStringLiteral("30 a sheet"));
        l.SetDesc(QStringLiteral(" "));
        l.SetNumAcross(3);
        l.SetNumDown(10);
        l.SetMarginTop(0.5f);
        l.SetMarginLeft(0.25f);
        l.SetSpaceHorz(0.125f);
        l.SetSpaceVert(0.0f);
        l.SetLabelWidth(2.625f);
        l.SetLabelHeight(1.0f);
        l.SetRoundedBorder(false);
    }
    // The dialog goes first, while the document, the printers and the dialog service it works with
    // are still there.
    void TearDown() override { dlg.reset(); }
    frmPageSetup& Open()
    {
        // The new dialog is constructed before the assignment deletes the old one, so a test that
        // opens several closes each by OK or Cancel first. Form_Load is called by hand and has to
        // run before the window is shown.
        dlg = std::make_unique<frmPageSetup>();
        dlg->Form_Load();
        dlg->show();
        return *dlg;
    }
    // Unlocks the inputs, answering No to the question whether to make a new stock instead.
    void Unlock()
    {
        // The answer is queued before the click, because the question is asked and answered inside
        // it.
        dialogs.PushResult(Vb::vbNo);
        dlg->chkLock->click();
    }
    // Types into an input and leaves it.
    void Type(int index, const QString& text)
    {
        // The focus handlers are called directly, so the window needs no real keyboard focus.
        // Leaving the field is what clamps the value and writes it back in its shown form. The
        // indexes are 0 across, 1 down, 2 width, 3 height, 4 left margin, 5 top margin, 6
        // horizontal and 7 vertical space.
        dlg->txtInput_GotFocus(index);
        dlg->txtInput[size_t(index)]->setText(text);
        dlg->txtInput_LostFocus(index);
    }
    int Rows(const QString& where)
    {
        // The library is opened anew for each count, so what is counted is what the dialog has
        // stored in the file and not what it merely shows.
        jet::Database db = jet::Database::Open(lib);
        jet::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM \"PageLayout\" WHERE ") + where,
                                             jet::RecordsetType::Snapshot);
        return rs.Fields(QStringLiteral("n")).Value().toInt();
    }
};

TEST_F(PageSetup, OpensLockedOnTheDocumentsStock)
{
    frmPageSetup& d = Open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Page Setup - shop.lab"));
    EXPECT_EQ(d.cboFamily->currentText(), QStringLiteral("Address"));
    EXPECT_EQ(d.cboType->count(), 2);
    EXPECT_EQ(d.cboType->currentText(), QStringLiteral("30 a sheet"));
    EXPECT_TRUE(d.chkLock->isChecked());
    EXPECT_FALSE(d.cmdSave->isEnabled());
    EXPECT_FALSE(d.cmdDelete->isEnabled());
    // While the stock is locked the captions carry the values and the input fields are hidden.
    EXPECT_EQ(d.lblInput[0]->text(), QStringLiteral(" &Across:   3"));
    EXPECT_EQ(d.lblInput[2]->text(), QStringLiteral(" &Width:  2.625"));
    EXPECT_EQ(d.lblInput[5]->text(), QStringLiteral(" &Top:  0.5"));
    EXPECT_EQ(d.pnlStsUnits->text(), QStringLiteral("Units: inches"));
    for (QLineEdit* t : d.txtInput)
        EXPECT_TRUE(t->isHidden());
    EXPECT_FALSE(d.picLayoutPreview->pixmap().isNull()) << "the preview is drawn at opening";
    // The start page is chosen once the window is up.
    d.m_nStartTab = 1;
    // The timer's handler turns to the page named in m_nStartTab and sets the field back to 0, so
    // the choice works once.
    d.tmrLoad->start();
    EXPECT_TRUE(waitFor([&d] { return d.tabPageSet->currentIndex() == 1; }));
    EXPECT_EQ(d.m_nStartTab, 0);
}

TEST_F(PageSetup, InputsTable)
{
    struct Row {
        const char* what;
        int16_t units;
        const char* scheme;
        int index;
        const char* typed;
        const char* shownAfterLeaving;
        float value;   // the shown value afterwards, in the dialog's units
    };
    // The limits are fixed in inches and converted to the unit shown: 30 in is 762 mm or 76.2 cm,
    // and the largest margin of 20 in is 508 mm. Counts are shown as whole numbers with a leading
    // blank, lengths with at least one decimal.
    const Row rows[] = {
        {"1.5 in", 5, "enUS", 2, "1.5", "1.5", 1.5f},
        {"an empty width becomes the smallest", 5, "enUS", 2, "", "0.001", 0.001f},
        {"an empty margin stays 0", 5, "enUS", 4, "", "0.0", 0.0f},
        {"0 across becomes 1", 5, "enUS", 0, "0", " 1", 1.0f},
        {"250 across becomes 100", 5, "enUS", 0, "250", " 100", 100.0f},
        {"2.5 across halves to even", 5, "enUS", 0, "2.5", " 2", 2.0f},
        {"500 in wide becomes 30", 5, "enUS", 2, "500", "30.0", 30.0f},
        {"millimetres: the widest is 762", 6, "enUS", 2, "5000", "762.0", 762.0f},
        {"millimetres: the largest margin is 508", 6, "enUS", 5, "5000", "508.0", 508.0f},
        {"centimetres: the widest is 76.2", 7, "enUS", 2, "500", "76.2", 76.2f},
        {"enDE reads and shows a comma", 5, "enDE", 2, "2,5", "2,5", 2.5f},
        {"enUS reads 2,5 as 2", 5, "enUS", 2, "2,5", "2.0", 2.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The language scheme and the unit are set before the dialog opens, so its fields are
        // filled and read in them from the start.
        g_LangSchemeName = QString::fromLatin1(r.scheme);
        doc.units->SetUnits(r.units);
        Open();
        Unlock();
        EXPECT_FALSE(dlg->chkLock->isChecked());
        EXPECT_FALSE(dlg->txtInput[size_t(r.index)]->isHidden());
        Type(r.index, QString::fromLatin1(r.typed));
        EXPECT_EQ(dlg->txtInput[size_t(r.index)]->text(), QString::fromLatin1(r.shownAfterLeaving));
        const PageSetupValues& v = dlg->ShownValues();
        // The values are listed in the order of the input indexes, so the row's index picks the
        // value that belongs to the field typed into.
        const float values[] = {float(v.nAcross), float(v.nDown), v.fLabelWidth, v.fLabelHeight,
                                v.fMarginLeft,    v.fMarginTop,   v.fSpaceHorz,  v.fSpaceVert};
        EXPECT_FLOAT_EQ(values[r.index], r.value);
        EXPECT_TRUE(dlg->cmdSave->isEnabled()) << "a changed value marks the stock changed";
        // Each row closes its dialog with Cancel, so neither the document nor the library carries
        // a typed value into the next row.
        dlg->cmdCancel->click();
    }
}

// Unchecking Lock Edits asks whether to make a new stock instead: Cancel checks the box again and
// the values are read-only once more; No, and Yes with the new-layout dialog cancelled, leave the
// stock unlocked. The pointer is normal afterwards.
TEST_F(PageSetup, TheUnlockQuestionsAnswers)
{
    struct Row {
        const char* what;
        int answer;
        bool locked;
    };
    for (const Row& r : {Row{"Cancel locks again", Vb::vbCancel, true}, Row{"No unlocks", Vb::vbNo, false},
                         Row{"Yes, the new stock not made, unlocks", Vb::vbYes, false}}) {
        SCOPED_TRACE(r.what);
        Open();
        // Clearing drops the questions of the row before, so Questions()[0] below is the one this
        // click asks.
        dialogs.Clear();
        dialogs.PushResult(r.answer);
        dlg->chkLock->click();
        EXPECT_EQ(dialogs.Remaining(), 0);
        ASSERT_FALSE(dialogs.Questions().isEmpty());
        EXPECT_EQ(dialogs.Questions()[0].text,
                  QStringLiteral("Warning: unlocking the layout allows permanent modifications to the current layout."
                                 "\r\n\r\nWould you rather create a new layout based on the settings of the current one?"));
        // The lock box, the fields, the captions and the buttons must agree: locked means hidden
        // fields and a caption with its value, unlocked means visible fields and a bare caption.
        EXPECT_EQ(dlg->chkLock->isChecked(), r.locked);
        for (QLineEdit* t : dlg->txtInput)
            EXPECT_EQ(t->isHidden(), r.locked) << t->objectName().toStdString();
        EXPECT_EQ(dlg->lblInput[2]->text(), r.locked ? QStringLiteral(" &Width:  2.625") : QStringLiteral(" &Width:"));
        EXPECT_EQ(dlg->cmdDelete->isEnabled(), !r.locked);
        EXPECT_EQ(dlg->chkBorderRounded->isEnabled(), !r.locked);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is normal";
        dlg->cmdCancel->click();
    }
}

TEST_F(PageSetup, AValueClampedBackToItsOldOneLeavesTheStockUnchanged)
{
    Open();
    Unlock();
    ASSERT_EQ(dlg->txtInput[7]->text(), QStringLiteral("0.0"));
    ASSERT_FALSE(dlg->cmdSave->isEnabled());
    // The clamp comes before the comparison with the stock, so -1 is first made 0 and then found
    // equal to the old space. Comparing the typed text instead would mark the stock changed.
    Type(7, QStringLiteral("-1"));   // below the smallest space: back to 0
    EXPECT_EQ(dlg->txtInput[7]->text(), QStringLiteral("0.0"));
    EXPECT_FALSE(dlg->cmdSave->isEnabled()) << "the space is what it was";
    EXPECT_FALSE(dlg->m_clsLayoutTmp->IsLayoutDirty());
    // A real change of the same field must still enable Save, which shows that the button was off
    // for the value's sake.
    Type(7, QStringLiteral("0.25"));
    EXPECT_TRUE(dlg->cmdSave->isEnabled());
}

TEST_F(PageSetup, TypingShowsTheMarkersAndPausesBeforeApplying)
{
    Open();
    Unlock();
    dlg->show();
    dlg->txtInput_GotFocus(2);
    dlg->txtInput[2]->setText(QStringLiteral("1.5"));
    // The handler is called directly instead of waiting for the timer. The width must be applied
    // while the field still has the focus, before LostFocus runs.
    dlg->timerInput_Timer();   // the pause after the last key
    EXPECT_FLOAT_EQ(dlg->ShownValues().fLabelWidth, 1.5f);
    // A width is marked by the left and right pair, so the upward marker stays hidden.
    EXPECT_TRUE(dlg->picL->isVisible());
    EXPECT_TRUE(dlg->picR->isVisible());
    EXPECT_FALSE(dlg->picU->isVisible());
    // The pair brackets the first label: its right edge sits on the left margin, the other
    // starts at the margin plus the width.
    const QRect P = dlg->picLayoutPreview->geometry();
    // The scale s is in pixels per inch and x0 is the page's start in inches inside the preview.
    // The margin of 0.25 therefore lies at (x0 + 0.25) * s, and the label's far edge 1.5 in
    // further on. One pixel is allowed for rounding.
    const double s = dlg->m_clsLayoutTmp->m_fViewScale, x0 = dlg->m_clsLayoutTmp->m_fStartX;
    EXPECT_NEAR(dlg->picR->x() + dlg->picR->width(), P.x() + (x0 + 0.25) * s, 1.0);
    EXPECT_NEAR(dlg->picL->x(), P.x() + (x0 + 0.25 + 1.5) * s, 1.0);
    dlg->txtInput_LostFocus(2);
    EXPECT_FALSE(dlg->picL->isVisible());
    // With one across the horizontal space is disabled.
    Type(0, QStringLiteral("1"));
    EXPECT_FALSE(dlg->txtInput[6]->isEnabled());
    // A second label across gives the space a meaning again, so the field must come back without
    // the dialog being opened anew.
    Type(0, QStringLiteral("2"));
    EXPECT_TRUE(dlg->txtInput[6]->isEnabled());
}

TEST_F(PageSetup, OkTable)
{
    struct Row {
        const char* what;
        const char* width;          // typed into the width before OK
        const char* across;
        int marginAnswer;           // 0: no margin warning expected
        int saveAnswer;             // 0: no save question expected
        bool closes;
        float documentWidth;        // afterwards
        int16_t documentAcross;
        float libraryWidth;         // the stock's row afterwards
    };
    // Four across do not fit a sheet 8.5 in wide: 0.25 + 4 x 2.625 + 3 x 0.125 = 11.125 in, hence
    // the margin warning. Three across at 2.5 in end at 0.25 + 7.5 + 0.25 = 8 in and raise none. A
    // refused warning ends OK before the save question is reached.
    const Row rows[] = {
        {"margin warning refused", "2.625", "4", Vb::vbNo, 0, false, 2.625f, 3, 2.625f},
        {"margin warning accepted, save question Yes", "2.625", "4", Vb::vbYes, Vb::vbYes, true, 2.625f, 4, 2.625f},
        {"save question Yes: stock and document", "2.5", " 3", 0, Vb::vbYes, true, 2.5f, 3, 2.5f},
        {"save question No: the document still takes the shown values", "2.5", " 3", 0, Vb::vbNo, true, 2.5f, 3,
         2.625f},
        {"save question Cancel: nothing applied, the dialog stays", "2.5", " 3", 0, Vb::vbCancel, false, 2.625f, 3,
         2.625f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // An accepted row changes the document, and with Yes the library too, so both are set back
        // before each row.
        doc.layout->SetLabelWidth(2.625f);
        doc.layout->SetNumAcross(3);
        {
            // The inner block closes this connection before the dialog opens the same library.
            jet::Database db = jet::Database::Open(lib);
            db.Execute(QStringLiteral("UPDATE \"PageLayout\" SET LabelWidth = 2.625, Across = 3"
                                      " WHERE Type = '30 a sheet'"));
        }
        Open();
        Unlock();
        Type(2, QString::fromLatin1(r.width));
        Type(0, QString::fromLatin1(r.across));
        // The question asked by Unlock is dropped here. The answers are then queued in the order
        // the dialog asks for them, the margin warning before the save question.
        dialogs.Clear();
        if (r.marginAnswer)
            dialogs.PushResult(r.marginAnswer);
        if (r.saveAnswer)
            dialogs.PushResult(r.saveAnswer);
        dlg->cmdOk->click();
        // Nothing may be left in the queue: an answer still there means that an expected question
        // was not asked.
        EXPECT_EQ(dialogs.Remaining(), 0);
        EXPECT_EQ(dlg->result() == QDialog::Accepted, r.closes);
        EXPECT_FLOAT_EQ(doc.layout->GetLabelWidth(), r.documentWidth);
        EXPECT_EQ(doc.layout->GetNumAcross(), r.documentAcross);
        // The width is stored as a number with a fraction, so it is compared within a small
        // tolerance and not for equality.
        EXPECT_EQ(Rows(QStringLiteral("Type = '30 a sheet' AND ABS(LabelWidth - %1) < 1e-6").arg(r.libraryWidth)), 1);
        // A dialog that OK left open is closed here, before the next row replaces it.
        if (!r.closes)
            dlg->cmdCancel->click();
    }
}

TEST_F(PageSetup, PrinterChecksComeBeforeAnythingIsApplied)
{
    Open();
    Unlock();
    Type(2, QStringLiteral("2.5"));
    dialogs.Clear();
    {
        // The blocker keeps the combo box from reporting the change, so the selection becomes
        // empty without the dialog's handler reacting to it.
        const QSignalBlocker block(dlg->cboPrinterName);
        dlg->cboPrinterName->setCurrentIndex(-1);
    }
    dlg->cmdOk->click();
    EXPECT_EQ(dialogs.LastQuestion().text, QStringLiteral("ERROR: No printer selected. Please select a printer."));
    EXPECT_EQ(dialogs.Questions().size(), 1) << "no save question before the printer is right";
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(doc.layout->GetLabelWidth(), 2.625f) << "the layout waits for the printer";
    dlg->cboPrinterName->setCurrentIndex(0);
    // With a printer chosen OK reaches the save question. No leaves the library's stock alone, yet
    // the document still takes the 2.5 in.
    dialogs.PushResult(Vb::vbNo);
    dlg->cmdOk->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(doc.layout->GetLabelWidth(), 2.5f);
}

// Another printer chosen and OK: the document's printer is that printer and counts as changed,
// so closing the label asks to save it, and the toolbar's font list is emptied for the new
// printer's fonts; OK on the same printer changes nothing, and other paper settings of the same
// printer are taken while the font list stays.
TEST_F(PageSetup, AnotherPrinterAloneChangesTheDocument)
{
    classNWPPBagList bag;
    // The boss keeps a pointer to this local bag. The guard below is declared after the bag and so
    // runs before the bag is destroyed, also when an ASSERT leaves the test early.
    boss->SetBag(&bag);
    NWP_Ini_Bas::NWPini_Startup(bag);   // the thermal printers besides "PDF"
    PrinterCatalogue::Install(boss.get());
    const auto unbag = qScopeGuard([this] { boss->SetBag(nullptr); });
    // Its printerChanges counter stands for the emptying of the toolbar's font list. It runs on
    // over all three openings, so the final 1 belongs to the last OK alone.
    ScriptedPrintServices services;
    Open();
    dlg->cmdOk->click();
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(printer->IsDirty()) << "opened and confirmed: nothing changed";
    EXPECT_EQ(services.printerChanges, 0);
    Open();
    ASSERT_TRUE(dlg->optPortrait->isChecked());
    dlg->optLandscape->click();
    dlg->cmdOk->click();
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    // Orientation 1 is portrait and 2 is landscape, here and in the other tests.
    EXPECT_EQ(printer->nOrientation(), 2) << "the same printer's other settings are taken";
    EXPECT_EQ(services.printerChanges, 0) << "the same printer keeps the font list";
    Open();
    // The entry is looked up by the beginning of its text, while the document must end up with the
    // exact name "ZPLII Printer".
    const int other = dlg->cboPrinterName->findText(QStringLiteral("ZPLII Printer"), Qt::MatchStartsWith);
    ASSERT_GE(other, 0);
    dlg->cboPrinterName->setCurrentIndex(other);
    dlg->cmdOk->click();
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(printer->sPrinterName(), QStringLiteral("ZPLII Printer"));
    EXPECT_TRUE(printer->IsDirty());
    EXPECT_EQ(services.printerChanges, 1) << "another printer empties the font list";
}

// The document's printer is gone: the default printer stands in while the dialog shows, and OK
// gives the document's own printer what was chosen; the catalogue's printer keeps its settings.
TEST_F(PageSetup, AMissingPrinterIsStoodInForAndOkGivesTheDocumentTheChoice)
{
    printer->SetPrinterName(QStringLiteral("Gone"));
    printer->SetPrinterLoc(QStringLiteral("ipp://nowhere/gone"));
    // Setting the name and location changes the printer, so it is marked as saved here. The
    // IsDirty at the end can then only come from OK.
    printer->SavedOK();
    Open();
    ASSERT_NE(CurrentDocument::Printer(), printer.get()) << "the default printer stands in";
    dlg->optLandscape->click();
    dlg->cmdOk->click();
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(CurrentDocument::Printer(), printer.get());
    EXPECT_EQ(printer->sPrinterName(), QStringLiteral("PDF"));
    EXPECT_EQ(printer->nOrientation(), 2);
    EXPECT_TRUE(printer->IsDirty());
    QString name = QStringLiteral("PDF"), port = QStringLiteral("PDF:");
    const classPrinterMDI* catalogues = printers.GetAPrinter(name, port);
    ASSERT_NE(catalogues, nullptr);
    // The default printer lent its settings but must not receive the choice. If OK wrote into the
    // catalogue's object, its orientation would be 2 here.
    EXPECT_EQ(catalogues->nOrientation(), 1);
}

TEST_F(PageSetup, CancelAndTheCloseBoxLeaveTheDocument)
{
    Open();
    Unlock();
    Type(2, QStringLiteral("2.5"));
    dlg->cmdCancel->click();
    EXPECT_FLOAT_EQ(doc.layout->GetLabelWidth(), 2.625f);
    // The library is checked as well as the document, since a typed width must reach neither
    // without OK or Save.
    EXPECT_EQ(Rows(QStringLiteral("LabelWidth = 2.5")), 0);

    // The close box asks about the changed stock: Cancel keeps the window, No closes it.
    Open();
    dlg->show();
    Unlock();
    Type(2, QStringLiteral("2.5"));
    dialogs.Clear();
    dialogs.PushResult(Vb::vbCancel);
    // close() asks through the window's close event, so the answer Cancel has to refuse the event
    // and keep the window visible with the typed value.
    dlg->close();
    EXPECT_TRUE(dlg->isVisible());
    dialogs.PushResult(Vb::vbNo);
    dlg->close();
    EXPECT_FALSE(dlg->isVisible());
    // Each attempt to close asks exactly once, which makes two questions for the two calls.
    EXPECT_EQ(dialogs.Questions().size(), 2);
    EXPECT_EQ(dialogs.LastQuestion().title, QStringLiteral("Layout Changed"));
    EXPECT_FLOAT_EQ(doc.layout->GetLabelWidth(), 2.625f);
    // A closed dialog must no longer be reported as the current instance, although the fixture
    // still owns the object.
    EXPECT_EQ(frmPageSetup::Instance(), nullptr);
}

// Cancel and OK leave their lines in the trace, in the order they run.
TEST_F(PageSetup, CancelAndOkTraceTheirWayOut)
{
    const QString text = TestTrace::While([this] {
        Open();
        dlg->cmdCancel->click();
        Open();
        dlg->cmdOk->click();
    });
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\\r\\n]+")));
    const char* const expected[] = {"cmdCancel_Click::Cancel",
                                    "frmPageSetup::Unload",
                                    "frmPageSetup::m_clsLayoutTmp = Nothing",
                                    "frmPageSetup::frmPageSetup = Nothing",
                                    "cmdCancel_Click::Cancel out",
                                    "frmPageSetup::OK",
                                    "frmPageSetup::fnMakeChangesPermanent",
                                    "frmPageSetup::Unload"};
    // The position only moves forward, so the expected lines must come in this order while other
    // lines may stand between them. "frmPageSetup::Unload" is listed twice and needs two separate
    // lines, one for Cancel and one for OK.
    qsizetype at = 0;
    for (const char* e : expected) {
        const QString want = QString::fromLatin1(e);
        // The line ends with the text, and no word runs into it.
        auto is = [&want](QString l) {
            l = l.trimmed();
            // A line may carry a prefix such as a time stamp, so only its end is compared. The
            // equal-length case is tested first, because there is no character before the text to
            // look at then. "Cancel out" does not pass for "Cancel", since it ends differently.
            return l.endsWith(want) && (l.size() == want.size() || !l[l.size() - want.size() - 1].isLetterOrNumber());
        };
        while (at < lines.size() && !is(lines[at]))
            ++at;
        EXPECT_LT(at, lines.size()) << "no line " << e << " in order in:\n" << lines.join(u'\n').toStdString();
        // The matched line is stepped over, so it cannot serve for the next expected text too.
        // After a miss the position lies past the end, and the loop's bound keeps later searches
        // from reading there.
        ++at;
    }
}

// The load's own lines stand in the trace as they are, without the window's name.
TEST_F(PageSetup, TheLoadTracesItsMarkersAndStartPage)
{
    const QString text = TestTrace::While([this] {
        frmPageSetup& d = Open();
        // The capture has to last until the load timer has stopped, otherwise the timer's lines
        // would come after the recorded text.
        EXPECT_TRUE(waitFor([&d] { return !d.tmrLoad->isActive(); }));
    });
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\\r\\n]+")));
    for (const char* e : {"after markers", "tmrload_timer", "tmrload_timer out"}) {
        const QString want = QString::fromLatin1(e);
        // After the time stamp's blank, the text alone.
        const bool found = std::any_of(lines.begin(), lines.end(), [&want](const QString& l) {
            // The blank in front rules out a longer word and the second test rules out a
            // "frmPageSetup::" style prefix. "tmrload_timer out" does not count as
            // "tmrload_timer", because the line must end with the text.
            return l.endsWith(u' ' + want) && !l.contains(QStringLiteral("::") + want);
        });
        EXPECT_TRUE(found) << "no line " << e << " in:\n" << lines.join(u'\n').toStdString();
    }
}

TEST_F(PageSetup, ChoosingAStockAsksAboutTheChangedOne)
{
    Open();
    Unlock();
    Type(2, QStringLiteral("2.5"));
    dialogs.Clear();
    dialogs.PushResult(Vb::vbCancel);
    // Changing the index asks about the edited stock first. Cancel has to put the combo box back
    // and also keep the 2.5 in already typed.
    dlg->cboType->setCurrentIndex(1);
    EXPECT_EQ(dlg->cboType->currentText(), QStringLiteral("30 a sheet")) << "Cancel shows the previous type again";
    EXPECT_FLOAT_EQ(dlg->ShownValues().fLabelWidth, 2.5f);
    dialogs.PushResult(Vb::vbYes);
    // Yes must save under the stock being left, Address and 30 a sheet, before the new family's
    // values are loaded. A save after the switch would write the width into the wrong row.
    dlg->cboFamily->setCurrentIndex(1);
    EXPECT_EQ(Rows(QStringLiteral("Type = '30 a sheet' AND LabelWidth = 2.5")), 1) << "saved under the stock left";
    EXPECT_EQ(dlg->cboType->currentText(), QStringLiteral("12 a sheet"));
    EXPECT_FLOAT_EQ(dlg->ShownValues().fLabelWidth, 2.0f);
    // A newly chosen stock starts locked again, even though the one before was unlocked.
    EXPECT_TRUE(dlg->chkLock->isChecked());
}

TEST_F(PageSetup, PlivantAndEditingMode)
{
    g_bPlivant = true;
    // The library file is removed so that any access which creates it shows up below. The family
    // and type lists can then only be filled from the document, with one entry each.
    QFile::remove(lib);
    Open();
    EXPECT_EQ(dlg->cboFamily->count(), 1);
    EXPECT_EQ(dlg->cboFamily->itemText(0), QStringLiteral("Address"));
    EXPECT_EQ(dlg->cboType->count(), 1);
    for (QWidget* w : {static_cast<QWidget*>(dlg->chkLock), static_cast<QWidget*>(dlg->cmdNew),
                       static_cast<QWidget*>(dlg->cmdSave), static_cast<QWidget*>(dlg->cmdDelete),
                       static_cast<QWidget*>(dlg->cboFamily), static_cast<QWidget*>(dlg->cboType)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(QFile::exists(lib)) << "the library is left alone";
    // The load timer turns the page after opening, so the test runs events until the printer page
    // is in front.
    EXPECT_TRUE(waitFor([this] { return dlg->tabPageSet->currentIndex() == 1; })) << "the printer page first";
    dlg->cmdOk->click();
    EXPECT_EQ(dialogs.Questions().size(), 0) << (dialogs.Questions().isEmpty() ? std::string() : dialogs.Questions()[0].text.toStdString());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The flag is global and would otherwise still hold for the second opening, which is about
    // g_bEditMode alone.
    g_bPlivant = false;

    g_bEditMode = true;
    Open();
    // In this mode the printer and its setup are out of reach, while the layout can still be
    // unlocked.
    EXPECT_FALSE(dlg->cboPrinterName->isEnabled());
    EXPECT_FALSE(dlg->cmdSetup->isEnabled());
    EXPECT_TRUE(dlg->chkLock->isEnabled());
}

TEST_F(PageSetup, PreviewFitsAndCentresThePage)
{
    struct Row {
        const char* what;
        int16_t orientation;
        bool fillsHeight;
    };
    for (const Row& r : {Row{"portrait letter fills the height", 1, true}, Row{"landscape fills the width", 2, false}}) {
        SCOPED_TRACE(r.what);
        // The orientation is set on the document's printer before the dialog opens, as the preview
        // is drawn during opening.
        printer->SetOrientation(r.orientation);
        Open();
        const QImage img = dlg->picLayoutPreview->pixmap().toImage();
        ASSERT_FALSE(img.isNull());
        // The white page: its extent along the middle row and column.
        auto white = [&img](int x, int y) { return img.pixelColor(x, y) == QColor(Qt::white); };
        // -1 means that no white pixel has been met yet. Only the first and last white pixel on
        // each line count, so label borders drawn inside the page do not shorten its extent.
        int left = -1, right = -1, top = -1, bottom = -1;
        for (int x = 0; x < img.width(); ++x)
            if (white(x, img.height() / 2)) {
                if (left < 0)
                    left = x;
                right = x;
            }
        for (int y = 0; y < img.height(); ++y)
            if (white(img.width() / 2, y)) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        // Landscape swaps the sides of the sheet, so the ratio of width to height goes from 8.5 /
        // 11 = 0.773 to 11 / 8.5 = 1.294.
        const double pageW = r.orientation == 2 ? 11.0 : 8.5, pageH = r.orientation == 2 ? 8.5 : 11.0;
        if (r.fillsHeight) {
            EXPECT_LE(top, 1);
            EXPECT_GE(bottom, img.height() - 2);
            EXPECT_NEAR(left, img.width() - 1 - right, 2) << "centred across";
        } else {
            EXPECT_LE(left, 1);
            EXPECT_GE(right, img.width() - 2);
            EXPECT_NEAR(top, img.height() - 1 - bottom, 2) << "centred down";
        }
        EXPECT_NEAR(double(right - left + 1) / (bottom - top + 1), pageW / pageH, 0.03);
        // The first label's top-left corner: the margins from the page's corner.
        const double s = dlg->m_clsLayoutTmp->m_fViewScale;
        // The margins of 0.25 and 0.5 in become pixels through the preview's scale and are counted
        // from the white page's own corner, which has moved inwards where the page is centred.
        const int lx = int(std::lround(left + 0.25 * s)), ly = int(std::lround(top + 0.5 * s));
        // The row lies 4 pixels below the label's corner, clear of its top line. Three
        // neighbouring columns are tried because the edge may round to either side.
        EXPECT_TRUE(!white(lx - 1, ly + 4) || !white(lx, ly + 4) || !white(lx + 1, ly + 4)) << "the label's left edge";
        EXPECT_TRUE(white(lx + 4, ly + 4)) << "inside the label";
        dlg->cmdCancel->click();
    }
}

// A label longer than its page is drawn past the page's edge, to the edge of the preview box.
TEST_F(PageSetup, ALabelPastThePageIsDrawnToTheBoxEdge)
{
    printer->SetOrientation(2);   // landscape: the page fills the box's width, room below it
    classLayout& l = *doc.layout;
    // The library has no such family and type, so the long label's measures come from the document
    // and from no stored row.
    l.SetFamily(QStringLiteral("Long"));
    l.SetType(QStringLiteral("L"));
    l.SetNumAcross(1);
    l.SetNumDown(1);
    l.SetLabelWidth(2.0f);
    // With the top margin of 0.5 in the label ends 9.5 in down, on a landscape page only 8.5 in
    // high.
    l.SetLabelHeight(9.0f);
    Open();
    const QImage img = dlg->picLayoutPreview->pixmap().toImage();
    ASSERT_FALSE(img.isNull());
    auto white = [&img](int x, int y) { return img.pixelColor(x, y) == QColor(Qt::white); };
    int left = -1, bottom = -1;
    // The search stops at the first white pixel, the page's left edge. The bottom is read in the
    // middle column, about 5.5 in across, well clear of the label that ends at 2.25 in.
    for (int x = 0; x < img.width() && left < 0; ++x)
        if (white(x, img.height() / 2))
            left = x;
    for (int y = 0; y < img.height(); ++y)
        if (white(img.width() / 2, y))
            bottom = y;
    // The check below reads a row 4 pixels under the page, so the box must have that much room
    // beneath it.
    ASSERT_LT(bottom + 6, img.height()) << "the box is taller than the landscape page";
    const double s = dlg->m_clsLayoutTmp->m_fViewScale;
    const int lx = int(std::lround(left + 0.25 * s));
    // The label's left edge goes on below the page's bottom edge.
    bool ink = false;
    // One dark pixel in three columns is enough, as the edge may round by a pixel. Grey below 96
    // separates the line from a lighter background.
    for (int x = lx - 1; x <= lx + 1; ++x)
        ink = ink || qGray(img.pixel(x, bottom + 4)) < 96;
    EXPECT_TRUE(ink) << "the label's left edge below the page";
    dlg->cmdCancel->click();
}

// Both library questions open on the middle of the screen, whatever window asks them; the New
// Layout window takes the main window's icon.
TEST(ChooseLayout, LibraryQuestionsOpenOnTheMiddleOfTheScreen)
{
    printtest::CurrentDoc doc;
    QWidget main;
    main.setObjectName(QStringLiteral("frmMain"));
    QPixmap red(16, 16);
    red.fill(Qt::red);
    main.setWindowIcon(QIcon(red));
    // The main window sits in a corner, with its centre near (110, 85). A dialog centred on its
    // parent instead of the screen would land there and be noticed.
    main.setGeometry(10, 10, 200, 150);
    main.show();
    QApplication::setActiveWindow(&main);
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    struct Seen {
        QPoint centre;
        QSize size;
        qint64 icon = 0;
        bool shown = false;
    };
    const auto closeWhenShown = [](Seen& seen, const std::function<void(QWidget*)>& close) {
        // The dialogs block until they are closed, so the closing has to be queued before they
        // open. The zero timer fires inside the dialog's own event loop, and seen is held by
        // reference and must outlive it.
        QTimer::singleShot(0, [&seen, close] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            // Position, size and icon are read before the click, because the dialog is closed
            // afterwards.
            seen = {w->frameGeometry().center(), w->size(), w->windowIcon().cacheKey(), true};
            close(w);
        });
    };
    Seen chosen, added;
    classLayout a, b;
    // One differing value gives the two layouts something to choose between.
    b.SetNumDown(7);
    closeWhenShown(chosen, [](QWidget* w) {
        if (auto* d = qobject_cast<frmChooseLayout*>(w))
            d->cmdPick[0]->click();
    });
    // The first button's choice comes back as 1, so the result is the button's index plus one.
    EXPECT_EQ(frmChooseLayout::Ask(a, QStringLiteral("PageSetup Layout"), b, QStringLiteral("a.lab Layout"), 1), 1);
    closeWhenShown(added, [](QWidget* w) {
        if (auto* d = qobject_cast<frmNewLayout*>(w))
            d->cmdCancel->click();
    });
    frmNewLayout::Show(a, {QStringLiteral("Address (Letter)")}, 0);
    // A cancelled New Layout window leaves "-" as the new family, which is how the caller tells
    // that no layout was made.
    EXPECT_EQ(a.NewFamily().toString(), QStringLiteral("-"));
    for (const Seen* s : {&chosen, &added}) {
        ASSERT_TRUE(s->shown);
        // A few pixels are allowed, since the halves of odd widths and heights are rounded.
        EXPECT_LE((s->centre - middle).manhattanLength(), 4) << s->centre.x() << "," << s->centre.y() << " against " << middle.x() << "," << middle.y();
    }
    // At 15 twips a pixel, 7920 twips are 528 pixels and 5175 twips are 345.
    EXPECT_GE(chosen.size.width(), 528) << "7920 twips wide at least";
    EXPECT_GE(chosen.size.height(), 345) << "5175 twips high at least";
    EXPECT_EQ(added.icon, main.windowIcon().cacheKey());
}

TEST(ChooseLayout, BoldRowsAndTexts)
{
    printtest::CurrentDoc doc;
    classLayout a, b;
    a.SetNumAcross(1);
    b.SetNumAcross(1);
    a.SetSpaceHorz(0.1f);
    b.SetSpaceHorz(0.3f);   // one across: the spacing reads 0 on both sides
    // The other layout keeps its default, a rounded border, so row 11 is the single difference
    // that counts and the only one in bold on both sides.
    b.SetRoundedBorder(false);
    a.SetMarginTop(0.5f);
    b.SetMarginTop(0.5f);
    doc.units->SetUnits(7);
    frmChooseLayout dlg;
    dlg.SetAttributes(a, QStringLiteral("PageSetup Layout"), b, QStringLiteral("shop.lab Layout"), 1);
    for (int i = 0; i < 2; ++i)
        for (int r = 0; r < frmChooseLayout::kRows; ++r) {
            const bool bold = r == 11;
            EXPECT_EQ(dlg.lblCaption[size_t(i)][size_t(r)]->font().bold(), bold) << i << " " << r;
            EXPECT_EQ(dlg.lblValue[size_t(i)][size_t(r)]->font().bold(), bold) << i << " " << r;
        }
    EXPECT_EQ(dlg.lblValue[0][11]->text(), QStringLiteral("True"));
    EXPECT_EQ(dlg.lblValue[1][11]->text(), QStringLiteral("False"));
    EXPECT_EQ(dlg.lblValue[0][5]->text(), QStringLiteral("1.27")) << "0.5 in shown in centimetres";
    // The controls are named with their index in brackets, so a lookup by name must find the same
    // label as the array does.
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblRoundBorder(1)")), dlg.lblValue[1][11]);
    EXPECT_EQ(dlg.fraTitle[1]->title(), QStringLiteral("shop.lab Layout"));
    // Neither layout was given a family or type, so the message shows the defaults "Custom" and
    // "Type A".
    EXPECT_EQ(dlg.lblDirective->text(),
              QStringLiteral("Problem: The Layout settings for PageSetup and the given label file do not match. "
                             "(family : type) (Custom : Type A)\r\n\r\nNote the differences shown below in bold.  "
                             "Please reconcile this problem by choosing the desired global settings for the Layout. "
                             "(Custom : Type A)"));
    dlg.cmdPick[1]->click();
    EXPECT_EQ(dlg.nReturnCode, 2);
}

TEST_F(PageSetup, PrinterPagePaperAndUserSize)
{
    // A standard paper shows its size in the document's unit and switches Auto on.
    doc.units->SetUnits(7);
    Open();
    const int letter = dlg->cboPaperSize->findData(1);
    QStringList papers;
    for (int i = 0; i < dlg->cboPaperSize->count(); ++i)
        papers << dlg->cboPaperSize->itemText(i) + u'=' + dlg->cboPaperSize->itemData(i).toString();
    ASSERT_GE(letter, 0) << "the PDF queue offers Letter: " << papers.join(u',').toStdString() << " printer "
                         << dlg->cboPrinterName->currentText().toStdString();
    // Portrait is set first, so the width field shows the sheet's short side: 8.5 in x 2.54 =
    // 21.59 cm, and 11 in gives 27.94 cm.
    dlg->optPortrait->setChecked(true);
    dlg->cboPaperSize->setCurrentIndex(letter);
    EXPECT_EQ(dlg->txtUserWidth->text(), QStringLiteral("21.59"));
    EXPECT_EQ(dlg->txtUserHeight->text(), QStringLiteral("27.94"));
    EXPECT_FALSE(dlg->txtUserWidth->isEnabled());
    EXPECT_FALSE(dlg->cmdAuto->isEnabled());
    EXPECT_EQ(dlg->m_clsPrinterTmp->nUserAuto(), 1);
    dlg->cmdCancel->click();

    // The user-defined size: Auto takes it from the layout (two across: one gap a label).
    struct Row {
        int16_t across;
        float expected;
    };
    // Auto adds the left margin to the labels, each with its gap: 1 + 2 x (3 + 0.1) = 7.2 in. With
    // one across the gap is left out, which gives 1 + 3 = 4 in.
    for (const Row& r : {Row{2, 7.2f}, Row{1, 4.0f}}) {
        SCOPED_TRACE(r.across);
        doc.units->SetUnits(5);
        doc.layout->SetType(QStringLiteral("Auto test %1").arg(r.across));   // a stock of its own: the library adds it
        doc.layout->SetNumAcross(r.across);
        doc.layout->SetLabelWidth(3.0f);
        doc.layout->SetSpaceHorz(0.1f);
        doc.layout->SetMarginLeft(1.0f);
        Open();
        // The entry with the value 256 is added by the test itself and then chosen as the last in
        // the list.
        dlg->cboPaperSize->addItem(QStringLiteral("User Defined"), 256);
        dlg->cboPaperSize->setCurrentIndex(dlg->cboPaperSize->count() - 1);
        dlg->cmdAuto->click();
        EXPECT_FLOAT_EQ(float(Vb::Val(dlg->txtUserWidth->text())), r.expected);
        EXPECT_TRUE(dlg->txtUserWidth->isEnabled());
        dlg->cmdCancel->click();
    }

    // Typed sizes: landscape maps the width field to the sheet's height; "0" is refused on OK.
    Open();
    dlg->cboPaperSize->addItem(QStringLiteral("User Defined"), 256);
    dlg->cboPaperSize->setCurrentIndex(dlg->cboPaperSize->count() - 1);
    dlg->optLandscape->setChecked(true);
    dlg->txtUserWidth->setText(QStringLiteral("6"));
    dlg->txtUserHeight->setText(QStringLiteral("4"));
    EXPECT_FLOAT_EQ(dlg->m_clsPrinterTmp->fUserHeight(), 6.0f);
    EXPECT_FLOAT_EQ(dlg->m_clsPrinterTmp->fUserWidth(), 4.0f);
    // Typing a size turns Auto off, so the typed numbers are not replaced by the layout's.
    EXPECT_EQ(dlg->m_clsPrinterTmp->nUserAuto(), 0);
    dlg->txtUserWidth->setText(QStringLiteral("0"));
    dialogs.Clear();
    dlg->cmdOk->click();
    EXPECT_EQ(dialogs.LastQuestion().text,
              QStringLiteral("The value specified for the User-Defined paper size is invalid.Please specify a value "
                             "greater than zero."));
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    // The refused size lives only in the dialog's temporary printer. OK checks it before copying
    // anything to the document's printer.
    EXPECT_NE(printer->nPaperSize(), 256) << "the document's printer is unchanged";
    // The same dialog must accept a corrected size without being reopened, and the document then
    // gets the 6 as the sheet's height.
    dlg->txtUserWidth->setText(QStringLiteral("6"));
    dlg->cmdOk->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(printer->nPaperSize(), 256);
    EXPECT_EQ(printer->nOrientation(), 2);
    EXPECT_FLOAT_EQ(printer->fUserHeight(), 6.0f);
}

}

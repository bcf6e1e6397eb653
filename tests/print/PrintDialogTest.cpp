// The Print dialog: option checks and storage without a window, and the
// dialog itself offscreen, found by its controls' names.
#include "PrintTestDoc.h"
#include "PrintTestSupport.h"

#include "core/Globals1.h"
#include "core/classTrace.h"
#include "data/classEDS.h"
#include "platform/ScriptedDialogService.h"
#include "print/BeginLabel_Bas.h"
#include "print/PrintDialogModel.h"
#include "print/PrintOneBas.h"
#include "print/ui/frmPickPrinter.h"
#include "print/ui/frmPrint1.h"
#include "platform/CupsQueues.h"
#include "printers/classPBoss.h"
#include "tests/print/ScriptedPrintWindows.h"

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace PrintDialogModel;

// The tests compare these texts character for character, including the two blanks between
// sentences, so a change of wording in the dialog has to be repeated here.
const char* kTooLarge = "Error, a number you have entered is too large.";
const char* kBadLabels = "The number of labels specified is invalid.  Please specify a number greater than zero.";
const char* kBadCopies = "The number of copies specified is invalid.  Please specify a value greater than zero.";
const char* kBadBlanks =
    "The number of Post-job blanks specified is invalid.  Please specify a value equal to or greater than zero.";

// Replaces the message boxes with scripted answers for the length of one test. The service is
// declared before the scope that takes its address, so it is also destroyed after it.
struct Validate : ::testing::Test {
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    classLabel label;
    // The context points at the fixture's own label, so what ValidatePersist stores can be read
    // back through Stored(). The defaults raise no question and store the order: 999 copies is
    // above what most tests enter, and 3 x 10 has more than one row and column.
    Context Ctx(int32_t limit = 999, int16_t across = 3, int16_t down = 10)
    {
        Context c;
        c.label = &label;
        c.lPrintCopies = limit;
        c.nAcross = across;
        c.nDown = down;
        return c;
    }
    // The stored options: labels, copies, option, identical copies, order, blanks.
    QString Stored() const
    {
        // A fresh label gives "1 1 1 0 0 0", which is what a refused entry must leave behind.
        // Putting all six values in one string makes a partial write show up in a single
        // comparison.
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(label.GetFilePrint_NumLabs())
            .arg(label.GetFilePrint_LabMult(3))
            .arg(label.GetFilePrint_Opt())
            .arg(label.GetIdentConsec())
            .arg(label.GetPhoneBook())
            .arg(label.GetPostJobBlanks());
    }
};

// Runs each row against a new label and checks the return value, the message, the field to focus
// and the stored options together. A bad blanks entry is the strongest case: labels and copies are
// good there, yet they must not be stored either.
TEST_F(Validate, EntriesAreCheckedBeforeAnythingIsWritten)
{
    struct Row {
        // Wider than 16 bits on purpose, so that 40000, which is above 32767, reaches the check as
        // it was typed.
        int32_t labels;
        const char* copies;
        const char* blanks;
        const char* message;   // nullptr: stored
        Field focus;
        const char* stored;
    };
    // In the first row 12 labels, 2 copies, option 0, identical copies on, order index 0 and no
    // blanks are stored as "12 2 0 1 1 0". Leading digits count, so "7 boxes" is 7, while "abc"
    // has none and gets the same message as "0". An empty blanks entry is stored as 0.
    const Row rows[] = {
        {12, "2.5", "", nullptr, Field::None, "12 2 0 1 1 0"},   // halves to even: 2.5 -> 2
        {12, "3.5", "", nullptr, Field::None, "12 4 0 1 1 0"},   // 3.5 -> 4
        {12, "7 boxes", "", nullptr, Field::None, "12 7 0 1 1 0"},
        {40000, "1", "", kTooLarge, Field::Specify, "1 1 1 0 0 0"},
        {0, "1", "", kBadLabels, Field::Specify, "1 1 1 0 0 0"},
        {5, "40000", "", kTooLarge, Field::NumCopies, "1 1 1 0 0 0"},
        {5, "abc", "", kBadCopies, Field::NumCopies, "1 1 1 0 0 0"},
        {5, "0", "", kBadCopies, Field::NumCopies, "1 1 1 0 0 0"},
        {5, "1", "-1", kBadBlanks, Field::PostJobBlanks, "1 1 1 0 0 0"},
        {5, "1", "70000", kTooLarge, Field::PostJobBlanks, "1 1 1 0 0 0"},
        {5, "1", "3", nullptr, Field::None, "5 1 0 1 1 3"},
    };
    for (const Row& r : rows) {
        // Assigning a new value keeps the label at the same address, so the pointer handed out by
        // Ctx() stays good while the previous row's options are gone.
        label = classLabel();
        // Without this, a row that expects no message would be compared with the question left by
        // the row before.
        dialogs.Clear();
        Entries e;
        e.nNumLabsToPrint = r.labels;
        e.sNumCopies = QString::fromLatin1(r.copies);
        e.sPostJobBlanks = QString::fromLatin1(r.blanks);
        e.nNumOption = 0;
        e.bIdentConsec = true;
        e.nOrderIndex = 0;
        Field focus = Field::None;
        const bool ok = ValidatePersist(e, Ctx(), &focus);
        EXPECT_EQ(ok, r.message == nullptr) << r.labels << " " << r.copies;
        EXPECT_EQ(focus, r.focus) << r.copies;
        EXPECT_EQ(dialogs.LastQuestion().text, QString::fromLatin1(r.message ? r.message : "")) << r.copies;
        if (r.message) {
            EXPECT_EQ(dialogs.LastQuestion().icon, Vb::vbCritical);
        }
        EXPECT_EQ(Stored(), QString::fromLatin1(r.stored)) << r.labels << " " << r.copies << " " << r.blanks;
    }
}

// Asks about 5 copies on a printer that makes 1: No stops the job and stores nothing, Yes stores
// the 5. After that come the cases that skip the question.
TEST_F(Validate, MoreCopiesThanThePrinterMakesAsks)
{
    Entries e;
    e.sNumCopies = QStringLiteral("5");
    // The answer has to be queued before the call, because the scripted service replies while
    // ValidatePersist is still running.
    dialogs.PushResult(Vb::vbNo);
    EXPECT_FALSE(ValidatePersist(e, Ctx(1)));
    EXPECT_EQ(dialogs.LastQuestion().text,
              "The number of copies specified is greater than the number of copies supported by the currently "
              "selected printer.  (number specified) (1)\r\n\r\nThis will cause printing to be slower than "
              "normal.\r\n\r\nDo you wish to continue the print job?");
    EXPECT_EQ(dialogs.LastQuestion().buttons, Vb::vbYesNo);
    // A plain question without an icon, unlike the refusals, which carry vbCritical.
    EXPECT_EQ(dialogs.LastQuestion().icon, 0);
    EXPECT_EQ(label.GetFilePrint_LabMult(3), 1) << "No writes nothing";
    dialogs.PushResult(Vb::vbYes);
    EXPECT_TRUE(ValidatePersist(e, Ctx(1)));
    EXPECT_EQ(label.GetFilePrint_LabMult(3), 5);

    // no question: a limit of 0, prompts on every label, copies from a column
    dialogs.Clear();
    // A limit of 0 means there is nothing to compare with, so 5 copies pass although 5 is greater
    // than 0.
    EXPECT_TRUE(ValidatePersist(e, Ctx(0)));
    Context prompt = Ctx(1);
    prompt.bAnyPromptOnEveryLabel = true;
    EXPECT_TRUE(ValidatePersist(e, prompt));
    // The entry asks for the column and the context says that one is set; both are needed to get
    // through. The typed 5 is then ignored and 1 is stored.
    Entries column = e;
    column.bCopiesFromColumn = true;
    Context set = Ctx(1);
    set.bCopiesColumnSet = true;
    EXPECT_TRUE(ValidatePersist(column, set));
    EXPECT_EQ(label.GetFilePrint_LabMult(3), 1) << "copies from a column are 1 a label";
    // The list was cleared before the three calls above, so this one check covers all of them.
    EXPECT_TRUE(dialogs.Questions().isEmpty());
}

// Runs one successful validation with tracing on, then reads the log file back and checks the
// names, their order, the values and the alignment of the equals signs.
TEST_F(Validate, TheChoicesAreTracedOneLineEachWithTheirSignsInOneColumn)
{
    QTemporaryDir dir;
    classTrace trace(dir.path(), false);
    classTrace* const before = g_Trace;
    g_Trace = &trace;
    // The trace object lives on this test's stack, so the global pointer must be put back before
    // it goes. The guard is declared after the trace and therefore runs first, also when an ASSERT
    // leaves the test early.
    const auto restore = qScopeGuard([before] {
        g_Trace = before;
        g_bTraceOn = false;
    });
    trace.ForceLogOn();
    Entries e;
    e.nNumLabsToPrint = 7;
    e.sNumCopies = QStringLiteral("2");
    Context c = Ctx();
    c.sPrinterName = QStringLiteral("PDF");
    // These pairs are handed in by the caller and must come out as the last two of the five lines,
    // after the printer name and the two numbers.
    c.copiesTrace = {{QStringLiteral("clsEDS.PrntCopiesComeFromEDS"), QStringLiteral("True")},
                     {QStringLiteral("clsEDS.PrntCopiesTableDotField"), QStringLiteral("[Orders].[Qty]")}};
    ASSERT_TRUE(ValidatePersist(e, c));
    // The log is ended before the file is opened for reading.
    trace.StopLog();
    QFile log(trace.LogFilePath(1));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QStringList lines;
    // Splitting at runs of line ends drops empty lines. The filter then keeps the assignments
    // traced by ValidatePersist, whatever else is in the log.
    for (const QString& l : QString::fromUtf8(log.readAll()).split(QRegularExpression(QStringLiteral("[\\r\\n]+"))))
        if (l.contains(QStringLiteral(".ValidatePersist()")) && l.contains(QStringLiteral(" = ")))
            lines << l;
    ASSERT_EQ(lines.size(), 5) << lines.join(u'\n').toStdString();
    const QString names[] = {QStringLiteral("clsPrinter.sPrinterName"), QStringLiteral("m_nNumLabsToPrint"),
                             QStringLiteral("nNumCopies"), QStringLiteral("clsEDS.PrntCopiesComeFromEDS"),
                             QStringLiteral("clsEDS.PrntCopiesTableDotField")};
    const QString values[] = {QStringLiteral("PDF"), QStringLiteral("7"), QStringLiteral("2"), QStringLiteral("True"),
                              QStringLiteral("[Orders].[Qty]")};
    // The first line sets the column for the others. The names differ in length, so the signs can
    // line up only if the shorter names are padded.
    const qsizetype column = lines[0].indexOf(QStringLiteral(" = "));
    for (int i = 0; i < 5; ++i) {
        const qsizetype at = lines[i].indexOf(QStringLiteral("frmPrint1.ValidatePersist() "));
        ASSERT_GE(at, 0) << lines[i].toStdString();
        // The searched text "frmPrint1.ValidatePersist() " is 28 characters long with its closing
        // blank, so the name must start right behind it.
        EXPECT_TRUE(lines[i].mid(at + 28).startsWith(names[i])) << lines[i].toStdString();
        EXPECT_EQ(lines[i].indexOf(QStringLiteral(" = ")), column) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].endsWith(QStringLiteral(" = ") + values[i])) << lines[i].toStdString();
    }
}

// With no column set, the callback that opens the column dialog runs once and the validation
// fails. The 9 labels are not stored, so the label keeps its 1.
TEST_F(Validate, CopiesFromAColumnWithoutOneOpensItsDialog)
{
    Entries e;
    e.bCopiesFromColumn = true;
    e.nNumLabsToPrint = 9;
    int shown = 0;
    Context c = Ctx();
    c.showCopiesColumnDialog = [&] { ++shown; };
    EXPECT_FALSE(ValidatePersist(e, c));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(label.GetFilePrint_NumLabs(), 1);
}

// With a single row or column there is nothing to choose between, so index 0 sets the flag for 3 x
// 10 but leaves it alone for 1 x 10, 3 x 1 and 1 x 1.
TEST_F(Validate, OrderIsStoredOnRealGridsOnly)
{
    Entries e;
    e.nOrderIndex = 0;   // down, then across
    for (auto [across, down, stored] : {std::tuple{1, 10, false}, {3, 1, false}, {1, 1, false}, {3, 10, true}}) {
        // Cleared in every round, so a true found afterwards was written by this call.
        label.SetPhoneBook(false);
        ASSERT_TRUE(ValidatePersist(e, Ctx(999, int16_t(across), int16_t(down))));
        EXPECT_EQ(label.GetPhoneBook(), stored) << across << "x" << down;
    }
}

// Checks when the identical copies box can be used and whether its mark changes. The result holds
// an optional mark: no value means that the box keeps what it shows.
TEST(PrintDialogModel, IdenticalCopiesBox)
{
    struct Row {
        const char* copies;
        bool b1x1;
        int32_t limit;
        bool restore;
        bool enabled;
        int checked;   // -1 kept, 0 cleared, 1 ticked
    };
    // The 1 x 1 case comes before the copies: 5 copies would otherwise leave the box enabled.
    // 32767 is above the limit of 999 but is not ticked like 5 over 3; it is treated like one copy
    // and the mark is kept.
    const Row rows[] = {
        {"2", false, 999, true, true, 1},   // the stored flag (true) is shown
        {"2", false, 999, false, true, -1},
        {"5", false, 3, false, false, 1},   // more than the printer makes: ticked, disabled
        {"1", false, 999, true, false, -1}, // one copy: disabled, mark kept
        {"", false, 999, true, false, -1},
        {"32767", false, 999, true, false, -1},
        {"5", true, 999, true, false, 0},   // 1 x 1: cleared
    };
    for (const Row& r : rows) {
        // The last argument is the stored flag, true in all rows, so a ticked box in the first row
        // comes from it. With restore off, the same entry leaves the mark alone.
        const IdentConsecState s = RefreshIdentConsec(QString::fromLatin1(r.copies), r.b1x1, r.limit, r.restore, true);
        EXPECT_EQ(s.bEnabled, r.enabled) << r.copies << " " << r.limit;
        // Turns the optional into one number, so that "no value" can be told from "cleared".
        EXPECT_EQ(s.checked ? int(*s.checked) : -1, r.checked) << r.copies << " " << r.limit;
    }
}

TEST(PrintDialogModel, Captions)
{
    EXPECT_EQ(FullPageCaption(3, 10, 0, 0, 30), "&One Full Page (3 x 10) = 30 label(s)");
    // Row 1 and column 2 count from zero. Going across first, 1 x 3 + 2 = 5 labels are already
    // used, which leaves 25 of 30.
    EXPECT_EQ(FullPageCaption(3, 10, 1, 2, 25), "Remainder of &One Full Page = 25 label(s)");
    // Positions are held from zero and shown from one.
    EXPECT_EQ(BeginLabelCaption(0, 0), "Beginning Row/Col = 1/1");
    EXPECT_EQ(RecordCountText("Orders", {}, false), "All filtered records from the source : 'Orders'.");
    // The flag picks which of the two totals is shown, 7 when false and 12 when true. With no
    // totals at all, the text speaks of all filtered records.
    EXPECT_EQ(RecordCountText("Orders", {12, 7}, false), "7 record(s) from the source 'Orders'");
    EXPECT_EQ(RecordCountText("Orders", {12, 7}, true), "12 record(s) from the source 'Orders'");
    // On a real grid the index follows the flag: 0 when true, 1 when false. With one column it is
    // 0 although the flag is false, and with one row it is 1 although the flag is true; the choice
    // is disabled in both. For 1 x 1 it is hidden as well.
    const std::tuple<int, int, bool, int, bool, bool> orders[] = {
        // across, down, phone-book flag -> index, enabled, visible
        {3, 10, true, 0, true, true}, {3, 10, false, 1, true, true}, {1, 10, false, 0, false, true},
        {3, 1, true, 1, false, true},  {1, 1, true, 0, true, false},
    };
    for (auto [a, d, pb, index, enabled, visible] : orders) {
        const OrderState s = SetupOrder(int16_t(a), int16_t(d), pb);
        EXPECT_EQ(s.nIndex, index) << a << "x" << d;
        EXPECT_EQ(s.bEnabled, enabled) << a << "x" << d;
        EXPECT_EQ(s.bVisible, visible) << a << "x" << d;
    }
}

// Gives the dialog a current document, a printer and a catalogue. The dialog is declared last, so
// it is destroyed first, while everything it works with still exists.
struct PrintDialog : ::testing::Test {
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    printtest::CurrentDoc doc;
    FakeCatalogue catalogue;
    std::shared_ptr<classPrinterMDI> printer = std::make_shared<classPrinterMDI>();
    std::unique_ptr<frmPrint1> dlg;

    // The document's printer is also in the catalogue under the same name and port, so it counts
    // as present. Its limit of 999 copies keeps the copies question away until a test lowers it.
    void SetUp() override
    {
        doc.layout->SetNumAcross(3);
        doc.layout->SetNumDown(10);
        printer->SetPrinterName(QStringLiteral("Office"));
        printer->SetPrinterLoc(QStringLiteral("ipp://host/q"));
        printer->SetPType(kPRN_Win);
        printer->SetPrintCopies(999);
        doc.Add(&DocumentObjects::g_Printer, printer);
        catalogue.Add(QStringLiteral("Office"), QStringLiteral("ipp://host/q"));
    }
    // Builds the dialog by hand: the settings for the mode go in first, then Form_Load fills the
    // controls. Set up the label and the layout before calling this. A second call destroys the
    // earlier dialog, and with it any control pointers taken from W().
    frmPrint1& Open(int16_t mode = kModePrint)
    {
        dlg = std::make_unique<frmPrint1>();
        dlg->InitSettingsForPrintDlg(mode, nullptr, false);
        dlg->Form_Load();
        return *dlg;
    }
    // Finds a control by its object name and type. ASSERT cannot be used in a function that
    // returns a value, so a wrong name is recorded as a failure and null is returned.
    template <class T>
    T* W(const char* name) const
    {
        T* w = dlg->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
};

TEST_F(PrintDialog, OpensWithTheDocumentsOptions)
{
    doc.label->SetFilePrint_LabMult(2, 0);
    frmPrint1& d = Open();
    EXPECT_EQ(d.windowTitle(), "Print - ");
    EXPECT_EQ(W<QPushButton>("cmdOK")->text(), "&Print");
    EXPECT_EQ(W<QLabel>("lblPrinter")->text(), "Name: Office");
    EXPECT_EQ(W<QLabel>("lblPort")->text(), "Port: ipp://host/q");
    EXPECT_EQ(W<QLineEdit>("txtNumCopies")->text(), "2");
    EXPECT_TRUE(W<QRadioButton>("optNum(1)")->isChecked());
    EXPECT_EQ(W<QRadioButton>("optNum(1)")->text(), "&One Full Page (3 x 10) = 30 label(s)");
    EXPECT_EQ(W<QLabel>("lblFirstPageLabel")->text(), "Beginning Row/Col = 1/1");
    EXPECT_EQ(W<QComboBox>("cboPhoneBook")->currentText(), "Across, then down");
    // Enabled because 2 copies is more than one and not above the printer's 999, and the sheet is
    // not 1 x 1.
    EXPECT_TRUE(W<QCheckBox>("chkIdentConsec")->isEnabled());
    EXPECT_FALSE(W<QGroupBox>("fraOrder")->isHidden());
    EXPECT_TRUE(W<QGroupBox>("fraBlanks")->isHidden());
    EXPECT_FALSE(W<QRadioButton>("optCopiesType(1)")->isEnabled()) << "no data-source objects";
    EXPECT_TRUE(W<QPushButton>("cmdEDSView")->isHidden());
    // The reference d refers to the dialog that is replaced here, so the checks below go through
    // dlg.
    Open(kModePreview);
    EXPECT_EQ(dlg->windowTitle(), "Print Preview - ");
    EXPECT_EQ(W<QPushButton>("cmdOK")->text(), "&Print Preview");
}

// The copies type the dialog selects on opening takes effect as the user's choice would: a label
// without data-source objects prints a fixed number of copies.
TEST_F(PrintDialog, TheCopiesTypeChosenOnOpeningTakesEffect)
{
    auto eds = std::make_shared<classEDS>();
    eds->SetPrntCopiesTableDotField(QStringLiteral("[Orders].[Qty]"));
    // Starts as true, so finding it false after opening shows that the selection was really acted
    // on.
    eds->SetPrntCopiesComeFromEDS(true);
    doc.Add(&DocumentObjects::g_EDS, eds);
    Open();
    EXPECT_TRUE(W<QRadioButton>("optCopiesType(0)")->isChecked());
    EXPECT_FALSE(eds->PrntCopiesComeFromEDS());
}

// Moves the beginning label, changes the order and prints, checking at each step that the number
// of labels left follows and that the last number is the one stored.
TEST_F(PrintDialog, RemainderOfThePageFollowsTheBeginningLabelAndTheOrder)
{
    ScriptedPrintWindows windows;
    // Stands in for the beginning label window: it fills in the zero-based row and column by
    // reference and returns true as if the user had accepted them.
    windows.beginLabel = [](const QString&, bool, int16_t& row, int16_t& col, int16_t) {
        row = 1;
        col = 2;
        return true;
    };
    Open();
    W<QPushButton>("cmdFirstPageLabel")->click();
    EXPECT_EQ(doc.label->StartPrintRowZB(), 1);
    EXPECT_EQ(doc.label->StartPrintColZB(), 2);
    EXPECT_EQ(W<QLabel>("lblFirstPageLabel")->text(), "Beginning Row/Col = 2/3");
    EXPECT_EQ(W<QRadioButton>("optNum(1)")->text(), "Remainder of &One Full Page = 25 label(s)");
    QComboBox* order = W<QComboBox>("cboPhoneBook");
    order->setCurrentIndex(0);
    // Called directly because setCurrentIndex does not send the activated signal that a user's
    // choice would.
    dlg->cboPhoneBook_Click();
    // Going down first, 2 full columns of 10 and 1 more label are used: 30 - 21 = 9. Going across
    // it was 30 - 5 = 25.
    EXPECT_EQ(W<QRadioButton>("optNum(1)")->text(), "Remainder of &One Full Page = 9 label(s)");
    EXPECT_TRUE(dlg->OrderPicturePhoneBook());
    EXPECT_EQ(dlg->NumLabsToPrint(), 9);
    W<QPushButton>("cmdOK")->click();
    EXPECT_EQ(dlg->nReturnedCmd, kCmdPrint);
    EXPECT_EQ(doc.label->GetFilePrint_NumLabs(), 9);
    EXPECT_EQ(doc.label->GetFilePrint_Opt(), 1);
    EXPECT_TRUE(doc.label->GetPhoneBook());
}

TEST_F(PrintDialog, TypedNumbersAndCancel)
{
    Open();
    W<QRadioButton>("optNum(0)")->setChecked(true);
    QLineEdit* specify = W<QLineEdit>("txtSpecify");
    EXPECT_TRUE(specify->isEnabled());
    specify->setText(QStringLiteral("40000"));
    W<QPushButton>("cmdOK")->click();
    EXPECT_EQ(dialogs.LastQuestion().text, kTooLarge);
    // A refused OK leaves the result at cancel, and the label count is still the old one.
    EXPECT_EQ(dlg->nReturnedCmd, kCmdCancel);
    EXPECT_EQ(doc.label->GetFilePrint_NumLabs(), 1);

    QLineEdit* copies = W<QLineEdit>("txtNumCopies");
    // The entry is checked as soon as the text changes, without OK: the message appears and the
    // field goes back to 1.
    copies->setText(QStringLiteral("x"));
    EXPECT_EQ(dialogs.LastQuestion().text, kBadCopies);
    EXPECT_EQ(copies->text(), "1");
    // One is the lowest value the down button reaches; the two clicks up then give 3.
    W<QToolButton>("spnDown")->click();
    EXPECT_EQ(copies->text(), "1");
    W<QToolButton>("spnUp")->click();
    W<QToolButton>("spnUp")->click();
    EXPECT_EQ(copies->text(), "3");
    // Leaves 12 labels and 3 copies in the fields, both valid, so that only Cancel can be the
    // reason that nothing is stored.
    specify->setText(QStringLiteral("12"));
    W<QPushButton>("cmdCancel")->click();
    EXPECT_EQ(dlg->nReturnedCmd, kCmdCancel);
    EXPECT_EQ(doc.label->GetFilePrint_NumLabs(), 1) << "Cancel writes nothing";
    EXPECT_EQ(doc.label->GetFilePrint_LabMult(3), 1);
}

// More copies than a printer makes itself are asked about; the built-in PDF printer draws each
// copy into its file, so two copies print without a question.
TEST_F(PrintDialog, CopiesAboveThePrintersOwnAreAskedAboutExceptOnPdf)
{
    // Both printers are given a limit of 1 copy and are asked for 2, so the name is what makes the
    // difference.
    const struct {
        const char* printer;
        bool asked;
    } rows[] = {{"Office", true}, {"PDF", false}};
    for (const auto& r : rows) {
        dialogs.Clear();
        printer->SetPrinterName(QString::fromLatin1(r.printer));
        printer->SetPrintCopies(1);
        catalogue.Add(QString::fromLatin1(r.printer), QStringLiteral("ipp://host/q"));
        Open();
        W<QLineEdit>("txtNumCopies")->setText(QStringLiteral("2"));
        // Queued for both rows, though the PDF row asks nothing and has no use for it.
        dialogs.PushResult(Vb::vbYes);
        W<QPushButton>("cmdOK")->click();
        EXPECT_EQ(dlg->nReturnedCmd, kCmdPrint) << r.printer;
        EXPECT_EQ(dialogs.LastQuestion().text.contains(QStringLiteral("(number specified)")), r.asked) << r.printer;
        EXPECT_EQ(doc.label->GetFilePrint_LabMult(3), 2) << r.printer;
    }
}

// A single label per sheet has no order to choose, so the frame for blank labels is shown instead.
// The value from the label appears there, and OK writes the changed one back.
TEST_F(PrintDialog, OneByOneStockShowsTheBlankLabels)
{
    doc.layout->SetNumAcross(1);
    doc.layout->SetNumDown(1);
    doc.label->SetPostJobBlanks(4);
    // Three copies would normally enable the identical copies box, so its being disabled below
    // comes from the 1 x 1 layout.
    doc.label->SetFilePrint_LabMult(3, 0);
    Open();
    EXPECT_TRUE(W<QGroupBox>("fraOrder")->isHidden());
    EXPECT_FALSE(W<QGroupBox>("fraBlanks")->isHidden());
    EXPECT_EQ(W<QLineEdit>("txtPostJobBlanks")->text(), "4");
    EXPECT_FALSE(W<QCheckBox>("chkIdentConsec")->isEnabled());
    EXPECT_FALSE(W<QCheckBox>("chkIdentConsec")->isChecked());
    W<QLineEdit>("txtPostJobBlanks")->setText(QStringLiteral("2"));
    W<QPushButton>("cmdOK")->click();
    EXPECT_EQ(doc.label->GetPostJobBlanks(), 2);
}

TEST_F(PrintDialog, ShowPrintDialogResetsTheBeginningLabelAndSwapsAMissingPrinter)
{
    doc.label->StartPrintRowZB(4);
    doc.label->StartPrintColZB(1);
    printer->SetPrinterName(QStringLiteral("Gone"));
    // Clears the changed mark left by the setters, so that the IsDirty check at the end speaks for
    // ShowPrintDialog alone.
    printer->SavedOK();
    catalogue.Add(QStringLiteral("Default"), QStringLiteral("ipp://host/d"));
    // Not a row the dialog could be given, so the check for 0 fails if the scripted window is
    // never called.
    int16_t seenRow = -1;
    QString seenPrinter;
    ScriptedPrintWindows windows;
    // Records what the dialog would find on opening. The reset and the printer swap must therefore
    // be done before the window is shown, not after it.
    windows.printDialog = [&](int16_t, bool, PrintRecordTotals*) {
        seenRow = doc.label->StartPrintRowZB();
        seenPrinter = CurrentDocument::Printer()->sPrinterName();
        return kCmdPrint;
    };
    int16_t cmd = 0;
    PrintOneBas::ShowPrintDialog(kModePrint, false, cmd, nullptr);
    EXPECT_EQ(cmd, kCmdPrint);
    EXPECT_EQ(seenRow, 0);
    EXPECT_EQ(doc.label->StartPrintColZB(), 0);
    // The entry called "Default" is not the default printer; its name carries no meaning for the
    // catalogue.
    EXPECT_EQ(seenPrinter, "Office") << "the catalogue's default printer";
    QString name, port;
    // Called with empty name and port, GetAPrinter returns the default. The pointers are compared,
    // so the document must refer to the catalogue's object itself, not to a copy of it.
    EXPECT_EQ(CurrentDocument::Printer(), catalogue.GetAPrinter(name, port)) << "the reference points at the default";
    EXPECT_EQ(printer->sPrinterName(), "Gone") << "the document's own printer is left alone";
    EXPECT_FALSE(printer->IsDirty());
    EXPECT_EQ(catalogue.rebuilds, 1);
}

}

namespace {
// Sends a press and a release straight to the widget. sendEvent delivers at once and does not take
// ownership, so the events can live on the stack and no event loop is needed.
void key(QWidget* w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Loads the printer choice with a printer that no longer exists, tries to leave without OK, then
// picks another. The override cursor is followed throughout, since the dialog has to give back the
// one it found.
TEST(PrinterSelect, OffersTheCataloguesPrintersAndEndsOnlyWithOK)
{
    TempHome home;
    CupsQueues::SetServer(QStringLiteral("127.0.0.1:1"));   // no scheduler: the queue "PDF" alone
    QFile list(home.Path("NWP_LIST.INI"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[NWP_]\r\nNWP_Count=1\r\nNWP_0=Zebra\r\n[NWP_0]\r\nDirPort=FILE:\r\nPLang=1\r\n");
    // The list must be complete on disk before the printers are read from it.
    list.close();
    classPBoss boss;
    // Opened while the label file is read, under its hourglass: the default pointer until OK.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    frmPickPrinter dlg(boss);
    dlg.sName = QStringLiteral("Gone");
    dlg.sLoc = QStringLiteral("ipp://old/q");
    dlg.Form_Load();
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    // Form_Load does not supply this text here; the test sets it from the name and location that
    // could not be found.
    dlg.Label1->setText(frmPickPrinter::Message(dlg.sName, dlg.sLoc));
    EXPECT_EQ(dlg.windowTitle(), "Select Printer");
    EXPECT_EQ(dlg.Label1->text(), "The referenced printer is not currently available. (Printer, Location) (Gone, "
                                  "ipp://old/q)\r\nPlease select another.");
    QStringList lines;
    for (int i = 0; i < dlg.cboPrinters->count(); ++i)
        lines << dlg.cboPrinters->itemText(i);
    EXPECT_EQ(lines, QStringList({"PDF  PDF:", "Zebra  FILE:"}));
    EXPECT_EQ(dlg.cboPrinters->currentIndex(), 0) << "a missing printer selects the first line";
    // A QDialog normally rejects on Escape and on close. Here the dialog goes on working
    // afterwards and still takes a choice.
    key(&dlg, Qt::Key_Escape);
    dlg.close();
    EXPECT_EQ(dlg.result(), 0) << "Escape and close do nothing";
    dlg.cboPrinters->setCurrentIndex(1);
    dlg.cmdOk->click();
    // The two fields work both ways: they bring in the missing printer and carry out the chosen
    // one.
    EXPECT_EQ(dlg.sName, "Zebra");
    EXPECT_EQ(dlg.sLoc, "FILE:");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor) << "OK puts back the pointer of before";
    QGuiApplication::restoreOverrideCursor();
    // Qt keeps override cursors on a stack. One restore empties it, so the dialog has left no
    // cursor of its own behind.
    EXPECT_FALSE(QGuiApplication::overrideCursor());

    // an existing printer is selected
    frmPickPrinter again(boss);
    again.sName = QStringLiteral("Zebra");
    again.sLoc = QStringLiteral("FILE:");
    again.Form_Load();
    // Found by its name and port in the second line, where the missing printer fell back to the
    // first.
    EXPECT_EQ(again.cboPrinters->currentIndex(), 1);
}
}

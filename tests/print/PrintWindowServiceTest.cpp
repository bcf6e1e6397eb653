// Print's windows, its printer catalogue and the printer sources as the print code reaches them:
// without any installed each question gets its caller's default answer, a test's own answer while
// installed, and the program-state reset removes what was installed.
#include "PrintTestDoc.h"
#include "PrintTestSupport.h"
#include "ScriptedPrintWindows.h"
#include "ScriptedPrinterSources.h"

#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "platform/ServiceHook.h"
#include "print/BeginLabel_Bas.h"
#include "print/PrintDialogModel.h"
#include "print/PrintOneBas.h"
#include "print/PrintProgress.h"
#include "print/PrintServices.h"
#include "print/classLayout.h"
#include "print/classPrinterMDI.h"
#include "print/modChooseLayout.h"
#include "printers/PrinterServices.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Asks the print code's questions three times over: with no window installed, with a test's own
// answer installed, and after Services::ResetAll. Each question is one row of a table, run by one
// parameterized test that compares the outcome as text. The fixture supplies what the questions
// need beforehand, a current document whose printer is the fixture's own. Two plain tests put the
// printer catalogue and the printer sources through the same sequence.
struct PrintWindowsFixture : ::testing::Test {
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    printtest::CurrentDoc doc;
    FakeCatalogue catalogue;
    classPrinterMDI printer;

    void SetUp() override
    {
        classPrinterMDI& office = catalogue.Add(QStringLiteral("PDF"), QStringLiteral("PDF:"));
        office.SetPType(kPRN_Win);
        printer.EquateMeTo(office);
        printer.SetOrientation(1);
        DocumentObjects d = CurrentDocument::Current();
        // The printer is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing; the usual one would delete an object that was never allocated on its own.
        d.g_Printer = std::shared_ptr<classPrinterMDI>(&printer, [](classPrinterMDI*) {});
        CurrentDocument::PointAt(d);
    }
};

// One window: what a test's window answers, and the print code's question with its outcome as text.
struct Window {
    // Also becomes the test's name once all but letters are removed, so two rows must differ in
    // their letters.
    const char* name;
    std::function<void(ScriptedPrintWindows&)> script;
    std::function<QString(PrintWindowsFixture&)> ask;
    const char* withoutWindow;
    const char* scripted;
};

// GoogleTest finds this by argument lookup and prints the row's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const Window& w, std::ostream* os) { *os << w.name; }

// The table is a local static, built on the first call, so it is ready whenever the test
// registration asks for it.
const std::vector<Window>& windows()
{
    static const std::vector<Window> rows = {
        {"Print dialog",
         [](ScriptedPrintWindows& w) { w.printDialog = [](int16_t nMode, bool, PrintRecordTotals*) { return nMode == 3 ? 3 : 1; }; },
         [](PrintWindowsFixture&) {
             // Starts at 0, which is neither expected answer, so 2 or 1 must have come from the
             // call.
             int16_t cmd = 0;
             PrintOneBas::ShowPrintDialog(PrintDialogModel::kModePrint, false, cmd, nullptr);
             return QString::number(cmd);
         },
         "2", "1"},
        {"copies from a column",
         [](ScriptedPrintWindows& w) { w.copiesColumn = [](PrintRecordTotals*) {}; },
         [](PrintWindowsFixture&) { return QString::number(PrintWindowService::Current().CopiesColumn(nullptr)); },
         "0", "1"},
        {"Page Setup",
         [](ScriptedPrintWindows& w) { w.pageSetup = [](int16_t) {}; },
         [](PrintWindowsFixture&) { return QString::number(PrintWindowService::Current().PageSetup(1)); }, "0", "1"},
        {"beginning label",
         [](ScriptedPrintWindows& w) {
             w.beginLabel = [](const QString&, bool, int16_t& row, int16_t& col, int16_t) {
                 row = 3;
                 col = 1;
                 return true;
             };
         },
         [](PrintWindowsFixture&) {
             // Both start at 0 and travel by reference: the text 0 0/0 shows a refusal that left
             // them alone, 1 3/1 an acceptance that brought back row 3 and column 1.
             int16_t row = 0, col = 0;
             const bool ok = BeginLabel_Bas::ChooseBeginLabel(QStringLiteral("Across, then down"), false, row, col, 2);
             return QStringLiteral("%1 %2/%3").arg(ok).arg(row).arg(col);
         },
         "0 0/0", "1 3/1"},
        {"choose layout",
         [](ScriptedPrintWindows& w) {
             w.chooseLayout = [](const classLayout&, const QString&, const classLayout&, const QString&, int16_t) {
                 return int16_t(2);
             };
         },
         [](PrintWindowsFixture&) {
             classLayout one, two;
             return QString::number(modChooseLayout::ChooseLayout(one, QStringLiteral("a"), two, QStringLiteral("b"), 1));
         },
         "1", "2"},
        {"New Layout",
         [](ScriptedPrintWindows& w) {
             w.newLayout = [](classLayout& c, const QStringList&, int) { c.NewFamily(QStringLiteral("Tags")); };
         },
         [](PrintWindowsFixture&) {
             classLayout l;
             const bool shown = PrintWindowService::Current().NewLayout(l, {}, 0);
             // The flag, a blank, then the family name. Without a window the family stays empty,
             // hence the expected text that ends in a blank.
             return QString::number(shown) + u' ' + l.NewFamily().toString();
         },
         "0 ", "1 Tags"},
        {"queue settings",
         [](ScriptedPrintWindows& w) {
             w.queueSetup = [](QObject*, const classPrinterMDI&, classPrinterMDI::QueueSettings& s) {
                 s.nOrientation = 2;
                 return true;
             };
         },
         [](PrintWindowsFixture& f) {
             // Put back to 1 on each ask, because the scripted round leaves the printer at 2 and
             // the round after the reset would otherwise read that old value.
             f.printer.SetOrientation(1);
             f.printer.ShowMySetupScreen(nullptr);
             return QString::number(f.printer.EMT_nOrientation());
         },
         "1", "2"},
        {"prompt at print time",
         [](ScriptedPrintWindows& w) {
             w.printPromptable = [](classAtomCol&, IPrintJob&, IProgressPrinting&) { return int16_t(0); };
         },
         [](PrintWindowsFixture& f) {
             classAtomCol list;
             SilentProgressPrinting progress;
             return QString::number(PrintWindowService::Current().PrintPromptable(list, f.printer, progress));
         },
         "-1", "0"},
    };
    return rows;
}

// WithParamInterface adds the row to an ordinary fixture, so the set-up above is reused unchanged.
struct EachPrintWindow : PrintWindowsFixture, ::testing::WithParamInterface<Window> {};

TEST_P(EachPrintWindow, AnswersForItsCallerUntilTheReset)
{
    const Window& w = GetParam();
    EXPECT_FALSE(PrintWindowService::Installed());
    EXPECT_EQ(w.ask(*this), QString::fromUtf8(w.withoutWindow)) << "no window";
    // Constructed only after the first question, since its construction is what installs it.
    ScriptedPrintWindows scripted;
    w.script(scripted);
    EXPECT_EQ(w.ask(*this), QString::fromUtf8(w.scripted)) << "the test's window";
    // The scripted windows are still alive here, so it is the reset and not their destructor that
    // removes them.
    Services::ResetAll();
    EXPECT_FALSE(PrintWindowService::Installed());
    EXPECT_EQ(w.ask(*this), QString::fromUtf8(w.withoutWindow)) << "after the reset";
}

INSTANTIATE_TEST_SUITE_P(PrintWindows, EachPrintWindow, ::testing::ValuesIn(windows()),
                         [](const ::testing::TestParamInfo<Window>& i) {
                             QString n = QString::fromUtf8(i.param.name);
                             // Test names may not hold blanks or punctuation: "copies from a
                             // column" becomes "copiesfromacolumn".
                             n.remove(QRegularExpression(QStringLiteral("[^A-Za-z]")));
                             return n.toStdString();
                         });

TEST(PrinterCatalogueSlot, WithoutACatalogueThereAreNoPrintersAndTheResetRemovesOne)
{
    EXPECT_TRUE(PrinterCatalogue::Current().bNoPrinters());
    QString name, port;
    EXPECT_EQ(PrinterCatalogue::Current().GetAPrinter(name, port), nullptr);
    FakeCatalogue catalogue;
    catalogue.Add(QStringLiteral("Office"), QStringLiteral("ipp://host/o"));
    EXPECT_EQ(&PrinterCatalogue::Current(), &catalogue);
    Services::ResetAll();
    // The fake is still in scope, so a different address proves that the slot was emptied by the
    // reset.
    EXPECT_NE(&PrinterCatalogue::Current(), &catalogue);
    EXPECT_TRUE(PrinterCatalogue::Current().bNoPrinters());
}

TEST(PrinterSourcesSlot, TheTestsFontsServeUntilTheReset)
{
    ScriptedPrinterSources sources;
    sources.fonts = [] { return QStringList{QStringLiteral("Only Font")}; };
    EXPECT_EQ(PrinterSources::Current().DisplayFonts(), QStringList{QStringLiteral("Only Font")});
    Services::ResetAll();
    EXPECT_NE(&PrinterSources::Current(), &sources);
    // What the default source lists is left open; it only has to differ from the one scripted
    // name.
    EXPECT_NE(PrinterSources::Current().DisplayFonts(), QStringList{QStringLiteral("Only Font")});
}

}

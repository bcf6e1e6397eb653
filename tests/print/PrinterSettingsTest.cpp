// The printer object's settings: changed flags, values deferred to the
// thermal driver, copying, paper size, summary, fonts.
#include "PrintTestSupport.h"
#include "ScriptedPrintServices.h"

#include "core/CoreServices.h"
#include "core/OptionsModel.h"
#include "core/ProgramObjects.h"
#include "model/LabelPages.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "print/classLayout.h"

#include <gtest/gtest.h>

namespace {

// Exercises the printer object through its setters, getters, copying, summary and fonts, with test
// drivers, a test catalogue and scripted dialogs around it. The fixture gives its tests one
// catalogue entry, Office, and puts the application options back to their defaults, because they
// sit behind a static accessor and would carry over between tests. The thermal cases share one
// path: set a kind and a language id on a source object, copy it with EquateMeTo, which selects
// the driver, then read the copy. The LabelPages test stands outside the fixture, so it sets up
// and resets the shared document and options itself.
struct Settings : ::testing::Test {
    FakeDrivers drivers;   // before any printer object
    FakeCatalogue catalogue;
    ScriptedDialogService dialogs;
    // Members are destroyed in reverse order, so this one goes before the dialogs object it points
    // to.
    ScopedDialogService scoped{&dialogs};
    void SetUp() override
    {
        catalogue.Add(QStringLiteral("Office"), QStringLiteral("ipp://host/printers/office"));
        classPrinterMDI::AppOptions() = PrinterAppOptions{};
    }
};

TEST_F(Settings, NewObjectHoldsInitialValues)
{
    classPrinterMDI p;
    EXPECT_EQ(p.nPType(), 0);
    EXPECT_EQ(p.nPaperSize(), 0);
    // The empty state of the buffer is two zero bytes, so isEmpty() does not tell whether settings
    // are held.
    EXPECT_EQ(p.m_DMbuf, QByteArray(2, '\0'));
    EXPECT_FALSE(p.IsDirty());
    // The driver slots exist from the start; being active is a separate state that needs a
    // matching kind and id.
    EXPECT_EQ(p.m_col_Slaves().size(), 3u);
    EXPECT_FALSE(p.HasActiveSlave());
}

TEST_F(Settings, SettersMarkChangedOnlyWhenTheValueChanges)
{
    struct Row {
        const char* what;
        std::function<void(classPrinterMDI&)> set;
        bool marks;
    };
    // The "same" rows depend on what Setup leaves: the name Office and paper source 7. Setup also
    // leaves the resolution at 600, so the 300 below is a real change that still does not mark the
    // object.
    const Row rows[] = {
        {"name, same", [](classPrinterMDI& p) { p.SetPrinterName(QStringLiteral("Office")); }, false},
        {"name, other", [](classPrinterMDI& p) { p.SetPrinterName(QStringLiteral("Other")); }, true},
        {"port, other", [](classPrinterMDI& p) { p.SetPrinterLoc(QStringLiteral("x")); }, true},
        {"paper source, same", [](classPrinterMDI& p) { p.SetPaperSource(7); }, false},
        {"paper source, other", [](classPrinterMDI& p) { p.SetPaperSource(1); }, true},
        {"orientation, other", [](classPrinterMDI& p) { p.SetOrientation(2); }, true},
        {"user width, other", [](classPrinterMDI& p) { p.SetUserWidth(4); }, true},
        {"resolution never marks", [](classPrinterMDI& p) { p.SetPrinterResH(300); }, false},
        {"page width never marks", [](classPrinterMDI& p) { p.SetPageWidth(3); }, false},
        {"blank counter never marks", [](classPrinterMDI& p) { p.SetNWBlankCounter(3); }, false},
        {"SetPaperSize always marks", [](classPrinterMDI& p) { p.SetPaperSize(1); }, true},
    };
    for (const Row& r : rows) {
        // A fresh object for each row, so the flag shows the effect of that row's setter alone.
        classPrinterMDI p;
        p.Setup(QStringLiteral("Office"), QStringLiteral("ipp://host/printers/office"));
        // Setup itself must not mark the object, or the rows expecting true would pass without
        // their setter doing anything.
        ASSERT_FALSE(p.IsDirty()) << r.what;
        r.set(p);
        EXPECT_EQ(p.IsDirty(), r.marks) << r.what;
    }
}

TEST_F(Settings, ThermalPrinterDefersToItsDriverButCopiesStoredValues)
{
    classPrinterMDI p;
    p.SetPType(kPRN_NWP);
    p.SetNWPClassID(2);
    // The stored 8.5 and 600 differ from the driver's 4.0 and 203 on purpose, so each check below
    // shows which of the two was read.
    p.SetPageWidth(8.5f);
    p.SetPrinterResH(600);
    classPrinterMDI q;
    q.EquateMeTo(p);   // selects the driver
    ASSERT_TRUE(q.HasActiveSlave());
    EXPECT_EQ(q.ActiveSlave()->nNWPClassID(), 2);
    EXPECT_FLOAT_EQ(q.fPageWidth(), 4.0f);
    EXPECT_FLOAT_EQ(q.fPrinterWidth(), 4.0f);
    // No user height was stored, so the 6 can come from the driver alone.
    EXPECT_FLOAT_EQ(q.fUserHeight(), 6.0f);
    // The EMT_ getters bypass the driver and give the stored value: 8.5 here, where fPageWidth()
    // gives 4.
    EXPECT_FLOAT_EQ(q.EMT_fPageWidth(), 8.5f);
    EXPECT_EQ(q.lPrinterResH(), 203);
    EXPECT_EQ(q.EMT_lPrinterResH(), 600);
    classPrinterMDI r;
    // Copying from an object with an active driver must read the stored values. Reading through
    // fPageWidth() would put the driver's 4.0 into r and lose the 8.5.
    r.EquateMeTo(q);
    EXPECT_FLOAT_EQ(r.EMT_fPageWidth(), 8.5f);
}

TEST_F(Settings, AWindowsKindAsksNoDriverThoughOneWasSelected)
{
    classPrinterMDI src;
    src.SetPType(kPRN_NWP);
    src.SetNWPClassID(2);
    src.SetPageWidth(8.5f);
    src.SetPrinterResH(600);
    classPrinterMDI p;
    p.EquateMeTo(src);
    ASSERT_TRUE(p.HasActiveSlave());
    p.SetPType(kPRN_Win);
    // The kind decides at the time of reading whether the selected driver is asked, so the getters
    // fall back to the stored 8.5 and 600 at once.
    EXPECT_FALSE(p.HasActiveSlave());
    EXPECT_FLOAT_EQ(p.fPageWidth(), 8.5f);
    EXPECT_EQ(p.lPrinterResH(), 600);
    EXPECT_TRUE(p.GetSummary().contains(QStringLiteral("Paper Size    : "))) << "no driver summary";
    // The selection outlived the change of kind: setting the kind back makes the driver active
    // again without another EquateMeTo.
    p.SetPType(kPRN_NWP);
    EXPECT_TRUE(p.HasActiveSlave());
    EXPECT_FLOAT_EQ(p.fPageWidth(), 4.0f);
}

TEST_F(Settings, DriverSelectionFollowsKindAndLanguage)
{
    // Both values have to fit: a Windows kind with id 2 selects nothing, and neither does a
    // thermal kind with id 9 or 0, which match no driver.
    struct Row {
        int16_t kind, id;
        int16_t selected;   // 0: none
    };
    const Row rows[] = {{kPRN_NWP, 1, 1}, {kPRN_NWP, 3, 3}, {kPRN_GenericText, 2, 2}, {kPRN_Win, 2, 0},
                        {kPRN_Placeholder, 1, 0}, {kPRN_NWP, 9, 0}, {kPRN_NWP, 0, 0}};
    for (const Row& r : rows) {
        classPrinterMDI src, p;
        src.SetPType(r.kind);
        src.SetNWPClassID(r.id);
        p.EquateMeTo(src);
        // HasActiveSlave() is tested before ActiveSlave() is used; 0 can stand for none because
        // the driver ids start at 1.
        EXPECT_EQ(p.HasActiveSlave() ? p.ActiveSlave()->nNWPClassID() : 0, r.selected) << r.kind << "/" << r.id;
    }
}

TEST_F(Settings, OneCopyOptionMakesEveryPrinterReadOneCopy)
{
    classPrinterMDI p;
    p.SetPrintCopies(99);
    EXPECT_EQ(p.lPrintCopies(), 99);
    classPrinterMDI::AppOptions().bPtrOneCopy = true;
    // The option is applied on reading. The stored 99 stays, as the EMT_ getter shows, and would
    // count again once the option is off.
    EXPECT_EQ(p.lPrintCopies(), 1);
    EXPECT_EQ(p.EMT_lPrintCopies(), 99);
}

TEST_F(Settings, EquateMeToCopiesSettingsCacheAndChangedFlag)
{
    classPrinterMDI a;
    a.Setup(QStringLiteral("Office"), QStringLiteral("ipp://host/printers/office"));
    a.SetOrientation(2);
    a.SetUserWidth(3.5f);
    a.msDMcached = QStringLiteral("Office");
    // Driver options are kept encoded in the buffer; OptionsToDMbuf and DMbufToOptions are the two
    // directions.
    a.m_DMbuf = classPrinterMDI::OptionsToDMbuf({{"print-quality", "5"}});
    classPrinterMDI b;
    b.EquateMeTo(a);
    EXPECT_EQ(b.sPrinterName(), QStringLiteral("Office"));
    EXPECT_EQ(b.nOrientation(), 2);
    EXPECT_FLOAT_EQ(b.fUserWidth(), 3.5f);
    EXPECT_EQ(b.lPrinterResH(), 600);
    EXPECT_EQ(b.m_DMbuf, a.m_DMbuf);
    // SetOrientation changed the source after Setup, and the copy reports itself changed as well.
    EXPECT_TRUE(b.IsDirty());
    // value(0) gives an empty pair when nothing was decoded, so a lost option fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(classPrinterMDI::DMbufToOptions(b.m_DMbuf).value(0).second, QByteArray("5"));
}

TEST_F(Settings, PaperSizeFallsBackToTheLayout)
{
    ScriptedPrintServices print;
    print.layout = [] {
        classPrinterMDI::LayoutMetrics m;
        m.nAcross = 3;
        m.nDown = 10;
        m.fLabelWidth = 2.5f;
        m.fLabelHeight = 1.0f;
        m.fSpaceHorz = 0.125f;
        m.fMarginLeft = 0.25f;
        m.fMarginTop = 0.5f;
        return m;
    };
    classPrinterMDI p;
    p.SetnPaperSize(kPaperUser);
    // Across: 3 x (2.5 + 0.125) + 0.25 = 8.125, so the gap counts once per label, the last
    // included, and the margin once. Down: 10 x 1.0 + 0.5 = 10.5, with no vertical gap set.
    EXPECT_FLOAT_EQ(p.GetPaperWidth(), 8.125f);
    EXPECT_FLOAT_EQ(p.GetPaperHeight(), 10.5f);
    // A user width takes precedence over the one worked out from the layout.
    p.SetUserWidth(4);
    EXPECT_FLOAT_EQ(p.GetPaperWidth(), 4.0f);
}

TEST_F(Settings, SetPaperSizeTakesCatalogueOrUserSize)
{
    classPrinterMDI p;
    p.Setup(QStringLiteral("Office"), QStringLiteral("ipp://host/printers/office"));
    // Size 9 is looked up among the sizes of the Office printer, and the page takes its width and
    // height.
    p.SetPaperSize(9);
    EXPECT_FLOAT_EQ(p.fPageWidth(), 8.27f);
    EXPECT_FLOAT_EQ(p.fPageHeight(), 11.69f);
    p.SavedOK();
    p.SetUserWidth(4);
    // For the user size the page takes the user's width of 4, the height that was never set stays
    // 0, and the auto flag reads 1.
    p.SetPaperSize(kPaperUser);
    EXPECT_FLOAT_EQ(p.fPageWidth(), 4.0f);
    EXPECT_FLOAT_EQ(p.fPageHeight(), 0.0f);
    EXPECT_EQ(p.nUserAuto(), 1);
    EXPECT_TRUE(p.IsDirty());
}

TEST_F(Settings, UnknownKindIsALogicErrorAndCountsAsOffice)
{
    classPrinterMDI p;
    p.SetPType(7);
    // An unknown kind is reported through the dialog service and the call still returns, treating
    // the printer as an office one.
    EXPECT_FALSE(p.bIsNonWin());
    ASSERT_FALSE(dialogs.Questions().isEmpty());
    EXPECT_TRUE(dialogs.LastQuestion().text.contains(QStringLiteral("m_nPType=7 is unknown")));
    const std::pair<int16_t, bool> kinds[] = {{0, false}, {1, false}, {2, true}, {3, false}, {4, true}};
    for (auto [k, nonWin] : kinds) {
        p.SetPType(k);
        EXPECT_EQ(p.bIsNonWin(), nonWin) << k;
        // For the five known kinds this check is the exact opposite of bIsNonWin().
        EXPECT_EQ(p.bTextRender_MagCheck(), !nonWin) << k;
    }
}

TEST_F(Settings, SummaryTexts)
{
    // The heading is the same for all three summaries, also for Zebra, which was not added to the
    // catalogue.
    const QString head = QString(72, '-') + "\r\n------ PRINTER INFORMATION\r\n" + QString(72, '-') + "\r\n" +
                         "Printers      : 1      GTO: 1\r\n";
    classPrinterMDI p;
    p.Setup(QStringLiteral("Office"), QStringLiteral("ipp://host/printers/office"));
    p.SetnPaperSize(9);
    EXPECT_EQ(p.GetSummary(), head + "Name          : Office\r\nLocation      : ipp://host/printers/office\r\n"
                                     "Orientation   : Portrait\r\nPaper Size    : 9\r\nPaper Source  : 7\r\n");
    p.SetOrientation(2);
    // The width, height and auto lines appear with the user size; for size 9 above the number
    // alone is printed. Sizes are written without trailing zeros, 4.25 and 6.
    p.SetnPaperSize(kPaperUser);
    p.SetPageWidth(4.25f);
    p.SetPageHeight(6);
    p.SetUserAuto(1);
    EXPECT_EQ(p.GetSummary(), head + "Name          : Office\r\nLocation      : ipp://host/printers/office\r\n"
                                     "Orientation   : Landscape\r\nPaper Size    : 256\r\nPaper Source  : 7\r\n"
                                     "Paper Width   : 4.25\r\nPaper Height  : 6\r\nAuto Size Calc: Yes\r\n");
    classPrinterMDI t;
    t.SetPrinterName(QStringLiteral("Zebra"));
    t.SetPrinterLoc(QStringLiteral("LPT1:"));
    t.SetPType(kPRN_NWP);
    t.SetNWPClassID(1);
    classPrinterMDI t2;
    t2.EquateMeTo(t);
    // With an active driver its own summary follows the name and location, in place of the
    // orientation and paper lines.
    EXPECT_EQ(t2.GetSummary(), head + "Name          : Zebra\r\nLocation      : LPT1:\r\nDRIVER SUMMARY\r\n");
}

TEST_F(Settings, FontsCompareExactlyWithLetterCase)
{
    classPrinterMDI p;
    p.Setup(QStringLiteral("Office"), QStringLiteral("ipp://host/printers/office"));
    EXPECT_EQ(p.GetFontCount(), 2);
    EXPECT_EQ(p.GetAFont(2), QStringLiteral("Courier New"));
    EXPECT_TRUE(p.IsValidFont(QStringLiteral("Arial")));
    EXPECT_FALSE(p.IsValidFont(QStringLiteral("arial")));
    EXPECT_FALSE(p.IsValidFont(QStringLiteral("Arial ")));
    EXPECT_FALSE(p.IsValidFont(QStringLiteral("Wingdings")));
    // On Linux the Windows families are stood in for by metric-compatible ones.
    catalogue.fonts = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    EXPECT_TRUE(p.IsValidFont(QStringLiteral("Arial")));
    // The name is accepted here in lower case, unlike "arial" above, which was refused while Arial
    // itself was in the list.
    EXPECT_TRUE(p.IsValidFont(QStringLiteral("helvetica")));
    // Neither of the two sans families listed stands in for Courier New.
    EXPECT_FALSE(p.IsValidFont(QStringLiteral("Courier New")));
    catalogue.fonts = {QStringLiteral("Arial"), QStringLiteral("Courier New")};
    // The answer is queued before the call that asks. No refuses the font and Yes lets an unlisted
    // one through, so CheckValidFont can return true where IsValidFont returns false.
    dialogs.PushResult(Vb::vbNo);
    EXPECT_FALSE(p.CheckValidFont(QStringLiteral("Wingdings")));
    EXPECT_EQ(dialogs.LastQuestion().title, QStringLiteral("Invalid Font Name"));
    EXPECT_TRUE(dialogs.LastQuestion().text.contains(QStringLiteral(" [Wingdings]")));
    dialogs.PushResult(Vb::vbYes);
    EXPECT_TRUE(p.CheckValidFont(QStringLiteral("Wingdings")));
}

TEST_F(Settings, DriverChangesCountAndReleaseClearsTheSelection)
{
    classPrinterMDI src, p;
    src.SetPType(kPRN_NWP);
    src.SetNWPClassID(1);
    p.EquateMeTo(src);
    p.SavedOK();
    EXPECT_FALSE(p.IsDirty());
    // Driver 1 is the selected one, yet a change in driver 3 marks the printer: IsDirty() looks
    // beyond the active driver.
    FakeDrivers::Of(p, 3)->dirty = true;
    EXPECT_TRUE(p.IsDirty());
    FakeThermalDriver* d = FakeDrivers::Of(p, 1);
    // The driver holds a pointer back to its printer, which is why the link has to be released
    // before the printer goes.
    EXPECT_EQ(d->owner, &p);
    p.PreDestructCleanup();
    EXPECT_FALSE(p.HasActiveSlave());
    EXPECT_TRUE(p.m_col_Slaves().empty());
}

}

namespace {
// Answers from a plain flag, so a test can change the option between two reads; writes are
// dropped.
struct OneCopyHost : IOptionsHost {
    bool oneCopy = false;
    OptionsValues ReadOptions() override
    {
        OptionsValues v;
        v.bPtrOneCopy = oneCopy;
        return v;
    }
    void WriteOptions(const OptionsValues&) override {}
};

TEST_F(Settings, OneCopyOptionFollowsTheOptionsDialog)
{
    OneCopyHost host;
    ServiceSlot<IOptionsHost>::Scoped installed(OptionsHost(), &host);
    // Connects the printer's options to the installed host; it has to run before the first read
    // below.
    classPrinterMDI::InstallProgramHooks();
    classPrinterMDI p;
    p.SetPrintCopies(40);
    EXPECT_EQ(p.lPrintCopies(), 40);
    host.oneCopy = true;
    // Nothing is called between the change and this read, so the option is fetched anew when the
    // copies are asked for.
    EXPECT_EQ(p.lPrintCopies(), 1);
    // Tests outside this fixture do not run its SetUp, so the shared options are put back here.
    classPrinterMDI::AppOptions() = PrinterAppOptions{};
}

// The last page a number of labels fills, on the current document's layout of 4 across, 2 down.
TEST(LabelPages, LastPageIndexOnTheCurrentLayout)
{
    classPrinterMDI::InstallProgramHooks();
    auto layout = std::make_shared<classLayout>();
    layout->SetNumAcross(4);
    layout->SetNumDown(2);
    DocumentObjects set;
    set.g_Layout = layout;
    CurrentDocument::PointAt(set);
    // 4 x 2 gives 8 labels a page and the index counts from zero: 8 labels end on page 0, 9 on
    // page 1, and 100000 on 99999 / 8 = 12499. No labels give 0, not -1.
    const struct {
        int32_t labels, lastPageZB;
    } cases[] = {{8, 0}, {9, 1}, {16, 1}, {17, 2}, {0, 0}, {1, 0}, {100000, 12499}};
    for (const auto& c : cases)
        EXPECT_EQ(LabelPages::GetTotalPagesNeededZB(c.labels), c.lastPageZB) << c.labels;
    // The document shares this layout object, so the change is seen at once. Zero labels a page
    // must not become a divisor.
    layout->SetNumDown(0);   // a layout without labels: one page
    EXPECT_EQ(LabelPages::GetTotalPagesNeededZB(9), 0);

    // Pictures as device-independent bitmaps: only a new value marks the label changed.
    classLabel option;
    // False is already the initial value, so setting it again leaves the label unchanged.
    option.Set_bOvrLyinPtrDrv(false);
    EXPECT_FALSE(option.Dirty());
    option.Set_bOvrLyinPtrDrv(true);
    EXPECT_TRUE(option.Get_bOvrLyinPtrDrv());
    EXPECT_TRUE(option.Dirty());
    // The current document is shared state; pointing it at an empty set keeps this layout out of
    // later tests.
    CurrentDocument::PointAt(DocumentObjects());
    classPrinterMDI::AppOptions() = PrinterAppOptions{};
}
}

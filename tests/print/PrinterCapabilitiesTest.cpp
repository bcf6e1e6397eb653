// What one printer offers (classAPrinter): measured from a table of queue
// answers, and from real queues of the test scheduler made from CUPS's own
// sample drivers, compared with what lpoptions says of them.
#include "PrintTestSupport.h"

#include "core/classTrace.h"
#include "platform/IniFile.h"
#include "platform/ScriptedDialogService.h"
#include "platform/VbError.h"
#include "printers/classAPrinter.h"
#include "platform/CupsQueues.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/classPBoss.h"
#include "tests/common/TraceCapture.h"
#include "tests/print/ScriptedPrinterSources.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using Caps = CupsQueues::Capabilities;

// Checks what classAPrinter makes of a queue's answer, first from scripted answers and then from
// real scheduler queues. In the scripted tests a fixture holds the answer, a test alters it, and
// the set-up helper builds a new printer object that measures it; a change therefore has to come
// before the set-up it is meant for. The real-queue test compiles driver files, adds queues from
// them and compares the measured values with the text lpoptions prints. Sizes and margins are in
// inches, and application options shared by all printers are put back around each scripted test.
CupsQueues::Paper paper(int16_t n, const char* name, float w, float h, float margin = 0)
{
    CupsQueues::Paper p;
    p.nNumber = n;
    p.sName = QString::fromLatin1(name);
    p.sKeyword = p.sName;
    p.fWidth = w;
    p.fHeight = h;
    p.fLeft = p.fTop = p.fRight = p.fBottom = margin;
    return p;
}

Caps office()
{
    Caps c;
    // Letter is the default paper: with a quarter inch off each side, 8.5 x 11 leaves a printable
    // area of 8.0 x 10.5.
    c.papers = {paper(1, "Letter", 8.5f, 11, 0.25f), paper(9, "A4", 8.27f, 11.69f, 0.25f)};
    c.bins = {{7, QStringLiteral("auto"), QStringLiteral("auto")}, {4, QStringLiteral("manual"), QStringLiteral("manual")}};
    // The two resolutions differ, so a mix-up of horizontal and vertical would show.
    c.lResH = 600;
    c.lResV = 300;
    c.lMaxCopies = 9999;
    c.nDefaultPaper = 1;
    c.nDefaultBin = 7;
    return c;
}

struct Capabilities : ::testing::Test {
    TempHome home;
    // An empty optional stands for a queue that gives no answer.
    std::optional<Caps> answer = office();
    ScriptedPrinterSources sources;
    void SetUp() override
    {
        // The options are static and outlive a test, so they are reset here and again in TearDown;
        // otherwise a copies option set by one test would change the next.
        classPrinterMDI::AppOptions() = PrinterAppOptions{};
        // The lambda reads the member at the time of the query, so a test may change the answer
        // after SetUp and the next printer sees it.
        sources.query = [this](const QString&, const QString&) { return answer; };
        sources.fonts = [] { return QStringList{"DejaVu Sans", "dejavu sans", "Liberation Mono"}; };
    }
    void TearDown() override { classPrinterMDI::AppOptions() = PrinterAppOptions{}; }
    // Every call measures afresh into a new object, and one made earlier keeps its values. The
    // slot picks the thermal printer's section of the list file, as 3 picks NWP_3.
    std::unique_ptr<classAPrinter> Setup(int16_t kind = kPRN_Win, int16_t slot = -1)
    {
        auto a = std::make_unique<classAPrinter>();
        a->classAPrinter_Setup(QStringLiteral("Q"), QStringLiteral("ipp://h/q"), kind, slot);
        return a;
    }
};

TEST_F(Capabilities, OfficePrinterIsMeasuredFromItsQueue)
{
    auto a = Setup();
    const classPrinterMDI& p = *a->m_PtrMDI;
    EXPECT_EQ(p.sPrinterName(), "Q");
    EXPECT_EQ(p.sPrinterLoc(), "ipp://h/q");
    EXPECT_EQ(p.nPType(), kPRN_Win);
    EXPECT_EQ(p.nPaperSize(), 1);
    EXPECT_EQ(p.nPaperSource(), 7);
    EXPECT_EQ(p.EMT_lPrinterResH(), 600);
    EXPECT_EQ(p.EMT_lPrinterResV(), 300);
    EXPECT_FLOAT_EQ(p.EMT_fOffsetLeft(), 0.25f);
    EXPECT_FLOAT_EQ(p.EMT_fPrinterWidth(), 8.0f);
    EXPECT_FLOAT_EQ(p.EMT_fPrinterHeight(), 10.5f);
    EXPECT_FLOAT_EQ(p.EMT_fPageWidth(), 8.5f);
    EXPECT_FLOAT_EQ(p.EMT_fPageHeight(), 11.0f);
    EXPECT_EQ(p.EMT_lPrintCopies(), 9999);
    EXPECT_TRUE(p.bPOSize());
    EXPECT_TRUE(p.bPOSource());
    EXPECT_TRUE(p.bPOOrient());
    // Filling in the measured values must not count as a change to the printer.
    EXPECT_FALSE(p.IsDirty());
    QList<PBossListItem> l;
    // The return value is the zero-based line to select: paper 9 is the second of two, so 1.
    EXPECT_EQ(a->FillSize_cbo(l, 9), 1);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[1].text, "A4");
    EXPECT_EQ(l[1].data, 9);
    EXPECT_EQ(a->FillSize_cbo(l, 5), 0) << "a missing paper selects the first line";
    EXPECT_EQ(a->FillSource_cbo(l, 4), 1);
    EXPECT_FLOAT_EQ(a->GetPaperWidth(9), 8.27f);
    EXPECT_FLOAT_EQ(a->GetPaperHeight(77), 11.0f) << "a number not held gives the first paper";
}

TEST_F(Capabilities, QueueWithoutPapersOrBins)
{
    answer->papers.clear();
    answer->bins.clear();
    answer->nDefaultPaper = 0;
    auto a = Setup();
    ASSERT_EQ(a->Papers().Count(), 1);
    const classPaper& user = a->Papers().item(1);
    EXPECT_EQ(user.sPaperName, "User Defined");
    EXPECT_EQ(user.nPaperNum, 256);
    // the one paper takes the printable area, and so does the page
    EXPECT_FLOAT_EQ(user.fPaperWid, a->m_PtrMDI->EMT_fPrinterWidth());
    EXPECT_FLOAT_EQ(a->m_PtrMDI->EMT_fPageHeight(), a->m_PtrMDI->EMT_fPrinterHeight());
    EXPECT_TRUE(a->m_PtrMDI->bPOSize()) << "one paper: the size counts as settable";
    EXPECT_FALSE(a->m_PtrMDI->bPOSource());
    // The old entry shows that the list is emptied even when there is nothing to fill in; -1 then
    // means no line is selected.
    QList<PBossListItem> l{{"stale", 1}};
    EXPECT_EQ(a->FillSource_cbo(l, 7), -1);
    EXPECT_TRUE(l.isEmpty());
}

TEST_F(Capabilities, PapersInTheDriversOrderUntilANumberRepeats)
{
    answer->papers = {paper(1, "Letter", 8.5f, 11), paper(256, "Label", 0, 0), paper(5, "Legal", 8.5f, 14),
                      paper(1, "Letter again", 8.5f, 11), paper(9, "A4", 8.27f, 11.69f)};
    answer->nDefaultPaper = 77;   // not among the papers: the first paper is the page
    auto a = Setup();
    // Papers 1, 256 and 5 are taken, then the second number 1 ends the reading, so A4 is left out
    // although its own number is new.
    ASSERT_EQ(a->Papers().Count(), 3);
    EXPECT_EQ(a->Papers().item(3).sPaperName, "Legal");
    EXPECT_FLOAT_EQ(a->m_PtrMDI->EMT_fPageWidth(), 8.5f);
    // A text argument looks the paper up by its number, whereas the integer above is a one-based
    // position.
    EXPECT_FLOAT_EQ(a->Papers().item(QStringLiteral("256")).fPaperWid, 0.0f) << "a 0 x 0 paper not in use stays 0";

    answer->nDefaultPaper = 256;   // the 0 x 0 paper in use takes the printable area
    // A second object is needed because the first was measured with the earlier default. Paper 256
    // now gets the printable width of 8.5.
    auto b = Setup();
    EXPECT_FLOAT_EQ(b->Papers().item(QStringLiteral("256")).fPaperWid, 8.5f);
    EXPECT_FLOAT_EQ(b->m_PtrMDI->EMT_fPageWidth(), 8.5f);
}

TEST_F(Capabilities, CopiesLimitAndTheRespectOption)
{
    // queue limit, option off, option on (a limit beyond 16 bits counts as 1)
    const std::tuple<int32_t, int32_t, int32_t> rows[] = {
        {1, 999, 1}, {0, 999, 0}, {-3, 999, 0}, {2, 2, 2}, {9999, 9999, 9999}, {32767, 32767, 32767}, {65535, 999, 1},
    };
    // With the option off, a limit of 1 or less becomes 999 while 2 and more stand. With it on, 1
    // stays 1, and 0 and -3 both give 0.
    for (auto [limit, off, on] : rows) {
        answer->lMaxCopies = limit;
        classPrinterMDI::AppOptions().bRespectMaxCopies = false;
        EXPECT_EQ(Setup()->m_PtrMDI->EMT_lPrintCopies(), off) << limit;
        // Set before the set-up, which is when the limit is worked out.
        classPrinterMDI::AppOptions().bRespectMaxCopies = true;
        EXPECT_EQ(Setup()->m_PtrMDI->EMT_lPrintCopies(), on) << limit;
    }
    // The option is still on from the last round of the loop, so the oversized limit shows as 1
    // and is not raised to 999.
    answer->lMaxCopies = 70000;
    const QString log = TestTrace::While([&] { EXPECT_EQ(Setup()->m_PtrMDI->EMT_lPrintCopies(), 1); });
    EXPECT_TRUE(log.contains(QStringLiteral("ERROR - classAPrinter::InitCopies - No Integrity - 6"))) << log.toStdString();
    // the queue "PDF" writes one copy of a page: its limit stands
    answer->lMaxCopies = 1;
    // With the option off, an ordinary queue with a limit of 1 would give 999; the name PDF is
    // what keeps it at 1.
    classPrinterMDI::AppOptions().bRespectMaxCopies = false;
    classAPrinter pdf;
    pdf.classAPrinter_Setup(QStringLiteral("PDF"), QStringLiteral("PDF:"), kPRN_Win);
    EXPECT_EQ(pdf.m_PtrMDI->EMT_lPrintCopies(), 1);
}

TEST_F(Capabilities, UnreachableQueueIsNotMeasured)
{
    answer.reset();
    auto a = Setup();
    EXPECT_FALSE(a->bAvailable());
    EXPECT_EQ(a->m_PtrMDI->EMT_lPrinterResH(), 0);
    EXPECT_EQ(a->Papers().Count(), 0);
}

TEST_F(Capabilities, ThermalPlaceholderAndGenericPrinters)
{
    // Written before the set-up for slot 3, which reads the language number from this section.
    IniFile::WritePrivateProfileString("NWP_3", "PLang", "2", NWP_Ini_Bas::GetNWPListIni());
    auto t = Setup(kPRN_NWP, 3);
    const classPrinterMDI& p = *t->m_PtrMDI;
    EXPECT_EQ(p.nNWPClassID(), 2);
    EXPECT_EQ(p.nPaperSize(), 256);
    EXPECT_EQ(p.nPaperSource(), 0);
    EXPECT_EQ(p.EMT_nOrientation(), 1);
    EXPECT_FALSE(p.bPOSize());
    EXPECT_FALSE(p.bPOSource());
    EXPECT_TRUE(p.bPOOrient());
    // The paper number is 256 although the printer holds no paper list at all.
    EXPECT_EQ(t->Papers().Count(), 0);
    EXPECT_EQ(Setup(kPRN_NWP, 4)->m_PtrMDI->nNWPClassID(), 0) << "no PLang key";
    IniFile::WritePrivateProfileString("NWP_5", "PLang", "3 ; KRX", NWP_Ini_Bas::GetNWPListIni());
    EXPECT_EQ(Setup(kPRN_NWP, 5)->m_PtrMDI->nNWPClassID(), 3) << "the number the value begins with";

    auto ph = Setup(kPRN_Placeholder);
    const classPrinterMDI& q = *ph->m_PtrMDI;
    EXPECT_EQ(q.nPaperSize(), 256);
    EXPECT_EQ(q.EMT_lPrintCopies(), 1);
    EXPECT_FLOAT_EQ(q.EMT_fPageWidth(), 8.5f);
    EXPECT_FLOAT_EQ(q.EMT_fPrinterHeight(), 11.0f);
    EXPECT_FLOAT_EQ(q.EMT_fUserHeight(), 11.0f);
    EXPECT_EQ(q.EMT_lPrinterResV(), 300);
    EXPECT_FALSE(q.bPOOrient());
    EXPECT_FALSE(q.IsDirty());

    auto g = Setup(kPRN_GenericText);
    EXPECT_EQ(g->m_PtrMDI->nPType(), kPRN_GenericText);
    // 600 is the scripted queue's resolution, so the query was used for this type too.
    EXPECT_EQ(g->m_PtrMDI->EMT_lPrinterResH(), 600) << "a raw queue is measured as a queue";
}

TEST_F(Capabilities, BinNamesFonts)
{
    auto a = Setup();
    const std::pair<int16_t, const char*> bins[] = {
        {1, "Upper tray"},  {2, "Lower tray"},     {3, "Middle tray"},   {4, "Manual Feed"}, {5, "Envelope"},
        {6, "Envelope Manual"}, {7, "Auto Select"}, {8, "Tractor Feed"}, {9, "Small Format"}, {10, "Large Format"},
        {11, "Large Capacity"}, {14, "Cassette"},   {0, "Device Specific"}, {12, "Device Specific"},
        {258, "Device Specific"},
    };
    for (auto [n, text] : bins) {
        // The description follows the printer's current source, which need not be one of its bins:
        // the scripted queue has only 4 and 7.
        a->m_PtrMDI->SetPaperSource(n);
        EXPECT_EQ(a->GetPaperSourceDesc(), QString::fromUtf8(text)) << n;
    }
    EXPECT_EQ(a->GetFontCount(), 2) << "names are held once, whatever their case";
    EXPECT_EQ(a->GetAFont(2), "Liberation Mono");
    EXPECT_EQ(a->GetAFont(QStringLiteral("LIBERATION MONO")), "Liberation Mono");
    // The fallback hides that the name is unknown; IsValidFont is the call that tells the
    // difference.
    EXPECT_EQ(a->GetAFont(QStringLiteral("Arial")), "DejaVu Sans") << "an unknown name gives the first font";
    EXPECT_EQ(a->GetAFont(9), "DejaVu Sans");
    // Blanks around the name and its letter case are both ignored.
    EXPECT_TRUE(a->IsValidFont(QStringLiteral("  liberation mono ")));
    EXPECT_FALSE(a->IsValidFont(QStringLiteral("Arial")));
    EXPECT_TRUE(a->IsValidFont(QStringLiteral("Courier New"))) << "its stand-in Liberation Mono is listed";
    sources.fonts = [] { return QStringList{}; };
    auto b = Setup();
    // With no fonts there is no first one to fall back on, so the result is empty text.
    EXPECT_EQ(b->GetAFont(1), "");
}

TEST_F(Capabilities, AFailingStepWritesItsLineAndOnlyTheFontsAreShown)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void and could not be assigned.
    sources.query = [](const QString&, const QString&) -> std::optional<Caps> {
        throw VbError(482, QStringLiteral("The scheduler does not answer"), QStringLiteral("cups"));
    };
    QString log = TestTrace::While([&] { EXPECT_FALSE(Setup()->bAvailable()); });
    EXPECT_TRUE(log.contains(QStringLiteral("ERROR - classAPrinter::classAPrinter_SetUp - The scheduler does not answer")))
        << log.toStdString();
    // Checked before the font failure is provoked, so that a question found later can only come
    // from the fonts.
    EXPECT_TRUE(dialogs.Questions().isEmpty()) << "set-up never fails to its caller";

    // The query works again, leaving the font list as the one step that fails.
    sources.query = [this](const QString&, const QString&) { return answer; };
    sources.fonts = []() -> QStringList { throw VbError(7, QStringLiteral("Out of memory"), QStringLiteral("fonts")); };
    log = TestTrace::While([&] {
        auto a = Setup();
        // The fonts are asked for inside the traced block so that the load and its error both land
        // in the log.
        EXPECT_EQ(a->GetFontCount(), 0);
    });
    EXPECT_TRUE(log.contains(QStringLiteral("classAPrinter::InitFonts - starting load for nType = 1"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("classAPrinter::InitFonts - ERROR - 7"))) << log.toStdString();
    // The font step words its error line differently from the set-up step above, and only that
    // form may appear.
    EXPECT_FALSE(log.contains(QStringLiteral("ERROR - classAPrinter::InitFonts")));
    EXPECT_FALSE(dialogs.Questions().isEmpty()) << "a font list that cannot be read is reported to the user";
}

// --- real queues ---

struct SchedulerCapabilities : ::testing::Test {
    TempHome home;
    QTemporaryDir ppds;
    // Names of the queues added so far; TearDown removes them, and their number makes the next
    // name different.
    QStringList queues;
    void SetUp() override
    {
        REQUIRE_TEST_CUPS();
        // Starts as a failure, so a command that never reports its result cannot pass for a
        // success.
        int rc = -1;
        // ppdc compiles the sample driver file into one PPD per model, among them the two used
        // below.
        const QString out = TestCups::Run(QStringLiteral("ppdc"), {"-d", ppds.path(), "/usr/share/cups/drv/sample.drv"}, &rc);
        ASSERT_EQ(rc, 0) << out.toStdString();
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion, so the queues do not stay behind in the
        // scheduler.
        for (const QString& q : queues)
            TestCups::LpAdmin({QStringLiteral("-x"), q});
    }
    QString AddQueue(const QString& ppd)
    {
        // The process id keeps test programs running at the same time from using each other's
        // queues.
        const QString name = QStringLiteral("vt_caps_%1_%2").arg(QCoreApplication::applicationPid()).arg(queues.size());
        const QString err = TestCups::LpAdmin({"-p", name, "-v", "socket://127.0.0.1:9", "-E", "-P", ppds.filePath(ppd)});
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        queues << name;
        return name;
    }
    // "PageSize/Media Size: *Letter Legal Custom.WIDTHxHEIGHT" -> the choices but the custom one
    // (which sets *custom), the default first.
    static QStringList Choices(const QString& lpoptions, const QString& option, QString* def, bool* custom = nullptr)
    {
        for (const QString& line : lpoptions.split(QLatin1Char('\n'))) {
            // The slash ends the option's keyword, so a longer keyword with the same beginning
            // does not match.
            if (!line.startsWith(option + QLatin1Char('/')))
                continue;
            QStringList out;
            for (QString c : line.section(QLatin1Char(':'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                // The star marks the default. It is taken off before the custom test, so a starred
                // custom size is still recognised, and the choices keep the order in which they
                // were printed.
                if (c.startsWith(QLatin1Char('*'))) {
                    c.remove(0, 1);
                    *def = c;
                }
                if (!c.startsWith(QLatin1String("Custom.")))
                    out << c;
                else if (custom)
                    *custom = true;
            }
            return out;
        }
        // An option that is not listed gives no choices and leaves the default text as the caller
        // set it.
        return {};
    }
};

TEST_F(SchedulerCapabilities, AgreeWithWhatTheSchedulerSays)
{
    struct Row {
        const char* ppd;
        float offset;   // ImageableArea left and bottom of the default paper, inches
    };
    // 12 points of 72 to the inch are about 0.167 inch of margin; the label printer has none.
    for (const Row row : {Row{"generic.ppd", 12.0f / 72}, Row{"zebra.ppd", 0.0f}}) {
        const QString q = AddQueue(QString::fromLatin1(row.ppd));
        classPBoss boss;
        // Variables rather than literals, because GetAPrinter takes both by reference; joined,
        // they are the key for the calls below.
        QString name = q, port = QStringLiteral("socket://127.0.0.1:9");
        classPrinterMDI* p = boss.GetAPrinter(name, port);
        ASSERT_TRUE(p) << row.ppd;
        classAPrinter& a = boss.GetPrinterCaps(name + port);
        const QString lp = TestCups::Run("lpoptions", {"-h", TestCups::Server(), "-p", q, "-l"});
        QString defSize, defSlot, defRes;
        bool bCustom = false;
        const QStringList sizes = Choices(lp, "PageSize", &defSize, &bCustom);
        const QStringList inputSlots = Choices(lp, "InputSlot", &defSlot);
        // Only the default is wanted here, so the list of choices is dropped.
        Choices(lp, "Resolution", &defRes);
        // A queue that takes a size of the user's own lists "User Defined" last.
        EXPECT_EQ(a.Papers().Count(), sizes.size() + (bCustom ? 1 : 0)) << row.ppd << "\n" << lp.toStdString();
        // The empty test comes first because last() may not be called on an empty list.
        EXPECT_EQ(!a.Papers().Items().isEmpty() && a.Papers().Items().last().nPaperNum == 256, bCustom) << row.ppd;
        if (bCustom) {
            // The size list of Page Setup then shows a user size chosen in the queue's settings.
            QList<PBossListItem> sizes256;
            const int16_t at = boss.FillSize_cbo(sizes256, name + port, 256);
            EXPECT_EQ(at, sizes256.size() - 1) << row.ppd;
        }
        EXPECT_EQ(bCustom, QLatin1String(row.ppd) == QLatin1String("zebra.ppd")) << "the label printer takes sizes of its own";
        EXPECT_EQ(a.Bins().Count(), inputSlots.size()) << row.ppd;
        EXPECT_EQ(p->bPOSource(), !inputSlots.isEmpty()) << row.ppd;
        // A driver without this option leaves the text empty, and there is nothing to compare.
        // Otherwise 600 must read as 600dpi.
        if (!defRes.isEmpty()) {
            EXPECT_EQ(QString::number(p->EMT_lPrinterResH()) + "dpi", defRes) << row.ppd;
        }
        EXPECT_NEAR(p->EMT_fOffsetLeft(), row.offset, 0.01) << row.ppd;
        EXPECT_EQ(p->EMT_lPrintCopies(), 9999) << "copies-supported 1-9999";
        // the default paper is the one in use
        QList<PBossListItem> l;
        const int16_t sel = boss.FillSize_cbo(l, name + port, p->nPaperSize());
        ASSERT_GE(sel, 0);
        EXPECT_FLOAT_EQ(a.GetPaperWidth(p->nPaperSize()), p->EMT_fPageWidth());
        // The margin counts on both sides: a page 8.5 wide with 0.167 left and right prints about
        // 8.167. Two margins are involved, so the tolerance is twice that of the single offset.
        EXPECT_NEAR(p->EMT_fPrinterWidth(), p->EMT_fPageWidth() - 2 * row.offset, 0.02) << row.ppd;
    }
}

}

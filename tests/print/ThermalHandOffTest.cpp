// A thermal print job through the printer object: the driver's steps in
// order over three sheets of one document, and the statuses of the driver's
// sheet ends reaching the print loop.
#include "PrintTestSupport.h"

#include "core/AppInfo.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A printer object of language 2 whose drivers Drivers registers.
template <class Drivers>
struct HandOffOf : ::testing::Test {
    // Members are built in declaration order, so the drivers are registered before p is
    // constructed and can create one for each language.
    Drivers drivers;
    FakeCatalogue catalogue;
    classPrinterMDI p;
    FakeThermalDriver* d = nullptr;
    void SetUp() override
    {
        // The language reaches p by copying: src is set to a thermal printer of class 2 and
        // EquateMeTo carries that over. d is then p's own driver for language 2, not src's. Its
        // call list is emptied at the end, so that whatever building and copying recorded stays
        // out of the sequences the tests compare.
        classPrinterMDI src;
        src.SetPType(kPRN_NWP);
        src.SetNWPClassID(2);
        p.EquateMeTo(src);
        d = FakeDrivers::Of(p, 2);
        ASSERT_NE(d, nullptr);
        d->calls.clear();
    }

    // The leading :: is needed because this member hides the free function of the same name;
    // without it the call would not reach the shared print loop.
    int16_t PrintSheets(int nSheets, int16_t nBlanks = 0) { return ::PrintSheets(p, nSheets, nBlanks); }
};
using HandOff = HandOffOf<FakeDrivers>;

// Whatever ends an office document between sheets (OneUp "0", the end-document option), a
// thermal job is one document: one job in the spooler, graphics stored once, warnings once.
TEST_F(HandOff, AThermalJobIsOneDocumentWhoseSheetsTurnWithNewPage)
{
    struct Case {
        const char* oneUp;
        bool endDocVsNewPage;
    };
    const Case cases[] = {{"0", false}, {"1", false}, {"1", true}, {"0", true}};
    for (const Case& c : cases) {
        g_sOneUp = QString::fromLatin1(c.oneUp);
        classPrinterMDI::AppOptions().bEndDocVsNewPage = c.endDocVsNewPage;
        // p and its driver live through all four passes, so the calls of the previous job have to
        // go before the next one is recorded.
        d->calls.clear();
        // Three sheets give three DrawCustom and PageIsDone pairs but only two NewPage calls; the
        // third sheet is closed by EndDoc. The 2 passed as nBlanks is expected to come out as the
        // argument in EndDoc(2).
        EXPECT_EQ(PrintSheets(3, 2), 0);
        EXPECT_EQ(d->calls.join(",").toStdString(),
                  QStringList({"StartDoc", "DrawCustom(1)", "PageIsDone", "NewPage", "DrawCustom(1)", "PageIsDone",
                               "NewPage", "DrawCustom(1)", "PageIsDone", "EndDoc(2)", "PrintJob_End"})
                      .join(",")
                      .toStdString())
            << c.oneUp << " " << c.endDocVsNewPage;
    }
}

TEST_F(HandOff, AFailedSheetEndStopsTheJob)
{
    for (const char* oneUp : {"0", "1"}) {
        g_sOneUp = QString::fromLatin1(oneUp);
        d->calls.clear();
        // The driver refuses the first turn to a new sheet. Of the three sheets asked for, only
        // one is drawn: after NewPage the document is cancelled with KillDoc, EndDoc is not
        // reached, PrintJob_End still closes the job, and 8015 comes back to the caller unchanged.
        d->newPageStatus = 8015;
        EXPECT_EQ(PrintSheets(3), 8015) << oneUp;
        // (the loop's own clean-up may cancel the cancelled document once more)
        EXPECT_EQ(d->calls.join(",").replace("KillDoc,KillDoc", "KillDoc").toStdString(),
                  QStringList({"StartDoc", "DrawCustom(1)", "PageIsDone", "NewPage", "KillDoc", "PrintJob_End"})
                      .join(",")
                      .toStdString())
            << oneUp;
    }
    // The last sheet's end reaches the caller too.
    g_sOneUp = QStringLiteral("1");
    d->calls.clear();
    d->newPageStatus = 0;
    // A single sheet has no turn between sheets, and newPageStatus is back at 0, so 61 can only
    // come from the end of the document.
    d->endStatus = 61;
    EXPECT_EQ(PrintSheets(1), 61);
}

TEST_F(HandOff, AJobThatCannotStartReachesNoOtherStep)
{
    // With StartDoc refused, no sheet is offered or turned and no EndDoc follows. The cancel and
    // PrintJob_End are still expected, so the closing steps must not depend on a successful start.
    d->startStatus = 1;
    EXPECT_EQ(PrintSheets(3), 1);
    EXPECT_EQ(d->calls.join(",").toStdString(), QStringList({"StartDoc", "KillDoc", "PrintJob_End"}).join(",").toStdString());
}

TEST_F(HandOff, AFailingDriverIsReportedAndTheOthersStillRun)
{
    // The service is declared before the scope that installs it and so outlives that scope, which
    // holds a pointer to it.
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    // p holds a driver for each of the languages 1, 2 and 3, although language 2 is the active
    // one. NewData and SaveData go to all three.
    FakeThermalDriver* zpl = FakeDrivers::Of(p, 1);
    FakeThermalDriver* krx = FakeDrivers::Of(p, 3);
    zpl->failData = true;
    for (FakeThermalDriver* f : {zpl, d, krx})
        f->calls.clear();
    p.NewData();
    EXPECT_TRUE(d->calls.contains("NewData"));
    EXPECT_TRUE(krx->calls.contains("NewData"));
    ASSERT_FALSE(dialogs.Questions().isEmpty());
    EXPECT_TRUE(dialogs.LastQuestion().text.contains("NLO_NewData()"));

    // A label file is not written without one of the drivers' tables.
    jet::Database db = jet::Database::OpenMemory();
    for (FakeThermalDriver* f : {zpl, d, krx})
        f->calls.clear();
    // failData is still set. NewData turned the failure into a dialog and returned; SaveData
    // passes it on as a VbError, but the other two drivers must have been called by the time it
    // gets here.
    EXPECT_THROW(p.SaveData(db, false), VbError);
    EXPECT_TRUE(d->calls.contains("SaveData"));
    EXPECT_TRUE(krx->calls.contains("SaveData"));
}


// ---- the printer object's own reports about its drivers ----

// A fake driver that can fail the calls the printer object reports on.
struct ReportingFake : FakeThermalDriver {
    using FakeThermalDriver::FakeThermalDriver;
    // The base call comes first so that the step is still recorded; its own status is dropped in
    // favour of pageDoneStatus.
    int16_t PrintJob_PageIsDone() override
    {
        FakeThermalDriver::PrintJob_PageIsDone();
        return pageDoneStatus;
    }
    bool IsDirty() const override
    {
        if (failDirty)
            throw VbError(3021, QStringLiteral("No current record."), QStringLiteral("FakeThermalDriver"));
        return FakeThermalDriver::IsDirty();
    }
    // The base clean-up has already run when this throws, so the failure concerns only the report
    // and not a step left undone in the fake.
    void PreTerminateCleanup() override
    {
        FakeThermalDriver::PreTerminateCleanup();
        if (failCleanup)
            throw VbError(91, QStringLiteral("Object variable not set"), QStringLiteral("FakeThermalDriver"));
    }
    bool failDirty = false;
    bool failCleanup = false;
    int16_t pageDoneStatus = 0;
};

void registerReporting(int16_t id)
{
    // The id is captured by value because the factory runs later, whenever a printer object is
    // created. Each run builds a new fake, so two printer objects never share one.
    ThermalDrivers::Register(id, [id] { return std::make_unique<ReportingFake>(id); });
}

struct ReportingDrivers {
    ReportingDrivers()
    {
        for (int16_t id : {int16_t(1), int16_t(2), int16_t(3)})
            registerReporting(id);
    }
    // The cast is unchecked. It holds only for printer objects whose drivers were created from
    // registerReporting, as p is in this fixture.
    static ReportingFake* Of(const classPrinterMDI& p, int16_t id)
    {
        return static_cast<ReportingFake*>(FakeDrivers::Of(p, id));
    }
};

struct DriverReports : HandOffOf<ReportingDrivers> {
    // These members are built after those of the base, p included, but before SetUp runs, so
    // dialogs raised by the EquateMeTo there are captured too.
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    // Searches every dialog so far and not just the last, since one action may raise several.
    bool Told(const QString& sPart) const
    {
        for (const DialogQuestion& q : dialogs.Questions())
            if (q.text.contains(sPart))
                return true;
        return false;
    }
};

TEST_F(DriverReports, ALanguageWithoutADriverIsALogicErrorAndReachesNoDriver)
{
    classPrinterMDI src;
    src.SetPType(kPRN_NWP);
    src.SetNWPClassID(7);
    p.EquateMeTo(src);
    EXPECT_TRUE(Told("m_nNWPClassID=7 not found"));
    EXPECT_FALSE(p.HasActiveSlave());
    // p still owns its three drivers although none is active. Emptying their lists makes the check
    // after PrintSheets cover the print job alone.
    for (int16_t id : {int16_t(1), int16_t(2), int16_t(3)})
        FakeDrivers::Of(p, id)->calls.clear();
    EXPECT_NE(PrintSheets(1), 0);
    for (int16_t id : {int16_t(1), int16_t(2), int16_t(3)})
        EXPECT_TRUE(FakeDrivers::Of(p, id)->calls.isEmpty()) << id;
}

TEST_F(DriverReports, ASourceWithoutTheLanguagesDriverLeavesThatDriverAsItIs)
{
    // An empty factory withdraws language 3 for objects created from now on. p was built earlier
    // and keeps its driver, so only src lacks one.
    ThermalDrivers::Register(3, {});
    classPrinterMDI src;   // ZPL II and EPL2 only
    registerReporting(3);
    // Two different widths tell a copy from a leftover: driver 3 of p must keep 1.5, while driver
    // 2 must take 2.5 from src.
    FakeDrivers::Of(p, 3)->pageW = 1.5f;
    FakeDrivers::Of(src, 2)->pageW = 2.5f;
    p.EquateMeTo(src);
    EXPECT_FALSE(Told("not found"));
    EXPECT_EQ(FakeDrivers::Of(p, 3)->pageW, 1.5f);
    EXPECT_EQ(FakeDrivers::Of(p, 2)->pageW, 2.5f) << "the other languages still copy";
}

TEST_F(DriverReports, AMatchingDriverOfAnUnknownLanguageIsALogicError)
{
    // Registered before q and src are created, so both get a driver for 7 and EquateMeTo finds a
    // matching pair whose language it does not know.
    registerReporting(7);
    classPrinterMDI q, src;
    q.EquateMeTo(src);
    ThermalDrivers::Register(7, {});
    EXPECT_TRUE(Told("mmm.nNWPClassID=7 not found"));
    EXPECT_FALSE(Told("mmm.nNWPClassID=2"));
}

TEST_F(DriverReports, EachDriverCreationStepIsReportedAndTheNextRuns)
{
    // The factory throws while the constructor of q is at work. Language 2 lies between the
    // others, so driver 1 shows the step before the failure and driver 3, with its owner set, the
    // step after it.
    ThermalDrivers::Register(2, []() -> std::unique_ptr<IThermalDriver> {
        throw VbError(7, QStringLiteral("Out of memory"), QStringLiteral("FakeThermalDriver"));
    });
    classPrinterMDI q;
    EXPECT_TRUE(Told("NLO_Initialize()"));
    EXPECT_NE(FakeDrivers::Of(q, 1), nullptr);
    EXPECT_EQ(FakeDrivers::Of(q, 2), nullptr);
    ASSERT_NE(FakeDrivers::Of(q, 3), nullptr) << "the step after the failed one";
    EXPECT_EQ(FakeDrivers::Of(q, 3)->owner, &q);
}

TEST_F(DriverReports, AFailureAskingWhetherADriverChangedIsReportedAndCountsAsChanged)
{
    classPrinterMDI q;   // unchanged itself: the drivers are asked
    // The fake throws instead of answering, so the true below can come only from the way q handles
    // the failure.
    ReportingDrivers::Of(q, 1)->failDirty = true;
    EXPECT_TRUE(q.IsDirty());
    EXPECT_TRUE(Told("NLO_IsDirty()"));
}

TEST_F(DriverReports, ANonZeroSheetEndOfTheDriverIsTraced)
{
    // Declared before the trace, so the folder is removed only after the trace object is gone.
    QTemporaryDir dir;
    classTrace trace(dir.path(), false);
    g_Trace = &trace;
    trace.ForceLogOn();
    ReportingFake* epl = ReportingDrivers::Of(p, 2);
    epl->pageDoneStatus = 5;
    EXPECT_EQ(p.PrintJob_PageIsDone(), 5);
    epl->pageDoneStatus = 0;
    EXPECT_EQ(p.PrintJob_PageIsDone(), 0);
    // Logging is stopped before the file is opened for reading, so both calls have left whatever
    // they write.
    trace.StopLog();
    QFile log(trace.LogFilePath(1));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_EQ(text.count(QStringLiteral("classPrinterMDI::m_oSlave.PrintJob_PageIsDone() - returned error = 5")), 1)
        << text.toStdString();
    // Two calls were made, returning 5 and 0. A single match in the whole log shows that a zero
    // status adds no error line.
    EXPECT_EQ(text.count(QStringLiteral("returned error")), 1) << text.toStdString();
}

// Each label offered to the driver, and each sheet handed over, leaves its line in the trace.
TEST_F(DriverReports, EachHandOffIsTracedInTheJobsOrder)
{
    QTemporaryDir dir;
    classTrace trace(dir.path(), false);
    g_Trace = &trace;
    trace.ForceLogOn();
    g_sOneUp = QStringLiteral("1");
    EXPECT_EQ(PrintSheets(2), 0);
    trace.StopLog();
    QFile log(trace.LogFilePath(1));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    const QString offer = QStringLiteral("classPrinterMDI::PrintJob_CustomLanguage()");
    const QString done = QStringLiteral("classPrinterMDI::PrintJob_PageIsDone()");
    EXPECT_EQ(text.count(offer), 2) << text.toStdString();
    EXPECT_EQ(text.count(done), 2) << text.toStdString();
    const qsizetype firstOffer = text.indexOf(offer);
    EXPECT_GE(firstOffer, 0);
    EXPECT_LT(firstOffer, text.indexOf(done));
    // The order wanted is offer, done, offer. Searching from firstOffer + 1 skips the first match;
    // if there were no second offer, indexOf would give -1 and the comparison would fail.
    EXPECT_LT(text.indexOf(done), text.indexOf(offer, firstOffer + 1));
}

TEST_F(DriverReports, AShutDownFailureShowsTheErrorBoxAndTheOtherDriversStillGo)
{
    auto q = std::make_unique<classPrinterMDI>();
    ReportingDrivers::Of(*q, 2)->failCleanup = true;
    // Clean-up is called directly so that its result can be looked at while q still exists. The
    // list of drivers must end up empty even though driver 2 threw.
    q->PreDestructCleanup();
    EXPECT_TRUE(q->m_col_Slaves().empty());
    // One failing driver gives exactly one box, and the count is asserted before LastQuestion is
    // read. The 91 and the description in the text are those of the VbError thrown by the fake.
    ASSERT_EQ(dialogs.Questions().size(), 1);
    EXPECT_EQ(dialogs.LastQuestion().title, AppInfo::ProgramTitle());
    EXPECT_EQ(dialogs.LastQuestion().text, "SystemError = 91\r\n\r\nDescription = Object variable not set\r\n\r\n"
                                           "[Details: classPrinterMDI::PreDestructCleanup()");
}

}

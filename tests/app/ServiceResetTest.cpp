// One reset puts back every hook a window or a test installs, whatever layer keeps it.
#include "app/AppObjects.h"
#include "app/AppServices.h"
#include "app/classBoss.h"
#include "core/AppState.h"
#include "core/COMDB.h"
#include "core/CmdLineValues.h"
#include "core/CoreDialogService.h"
#include "core/CoreServices.h"
#include "core/OptionsModel.h"
#include "core/ProgramObjects.h"
#include "core/ProgramOptions.h"
#include "core/WindowServices.h"
#include "core/classCmdLine.h"
#include "core/classEXPList.h"
#include "core/classTrace.h"
#include "core/mod_Localization.h"
#include "core/ui/DialogPlacesService.h"
#include "data/DataWindowService.h"
#include "data/EDSCriteria.h"
#include "data/QBXMLRPLib.h"
#include "data/classQBdata.h"
#include "data/criteria/FilterPrompt.h"
#include "design/classToolBox.h"
#include "design/ui/frmProp.h"
#include "model/AtomDefaultsBas.h"
#include "model/IAtomDocument.h"
#include "model/ModelServices.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/Clock.h"
#include "platform/CupsQueues.h"
#include "platform/ScreenMetrics.h"
#include "platform/ScriptedDialogService.h"
#include "platform/ServiceHook.h"
#include "print/IPrintJob.h"
#include "print/IThermalDriver.h"
#include "print/PrintServices.h"
#include "printers/ThermalWindowService.h"
#include "printers/PrinterServices.h"
#include "wizard/ILabelWizardDocument.h"
#include "wizard/LabelWizardWindowService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct FakeStatusBar : IStatusBar {
    void SetStatusText(int, const QString&) override {}
    QString StatusText(int) const override { return {}; }
};
struct NoThermalWindows : IThermalWindows {};
// Answers 0, while ShowExamplesDlg() answers 1 with no browser installed. The return value alone
// therefore tells the test whether this object is still hooked up.
struct TakingExamples : IFileNewWindows {
    std::optional<int16_t> ShowExamples(bool) override { return int16_t(0); }
};
struct NoPrintServices : IPrintServices {};
struct NoPrinterServices : IPrinterServices {};
struct NoAppServices : IAppServices {};
// Serves only as a host whose address differs from the one the reset puts back. The options it
// returns are not read here.
struct FixedOptions : IOptionsHost {
    OptionsValues ReadOptions() override { return {}; }
    void WriteOptions(const OptionsValues&) override {}
};
struct NoPrompt : IFilterPrompt {
    QString PromptValue(const QString&, const QString&, const QString&) override { return {}; }
};

// Works in three steps: set each hook to something other than its start value, assert on a few
// that the setting took hold, then reset and compare. A hook added to this test needs a value that
// differs from its start value, or its check would pass without a reset.
TEST(ServiceReset, EveryHookGoesBackToItsStartValue)
{
    // The hooks are handed plain addresses. Static storage keeps these objects alive after the
    // test body, so a pointer that a failed reset leaves behind still points at a living object
    // when later tests run.
    static FakeStatusBar bar;
    static ScriptedDialogService dialogs;
    static NoThermalWindows thermal;
    static NoPrintServices print;
    static NoPrinterServices printers;
    static NoAppServices app;
    static FixedOptions options;
    static NoPrompt prompt;
    // Taken before the install below, because the start value of this hook is an existing service
    // and not null. The reset has to bring back this same object, which is checked by address.
    DialogService* const before = &DialogService::Current();
    WindowServices::StatusBarSlot().Install(&bar);
    DialogService::Slot().Install(&dialogs);
    Clock::Fix(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    // 5 is far from the 30000 expected after the reset, so a value left over cannot be mistaken
    // for the start value.
    SerialDrain::SetTimeoutMs(5);
    g_sOneUp = QStringLiteral("1");
    g_nCopyIndexZB = 3;
    static TakingExamples examples;
    FileNewWindows().Install(&examples);
    ThermalWindows::Install(&thermal);
    PrintServices::Install(&print);
    PrinterServices::Install(&printers);
    AppServices().Install(&app);
    OptionsHost().Install(&options);
    // ODBC is chosen because a reset source counts as Access. CurrentSourceNaming() reports the
    // Access type afterwards only if this provider is gone.
    SourceNamingProvider() = [] { return COMDB::SourceNaming{.nDBType = COMDB::kDBTypeODBC}; };
    FilterPrompts().Install(&prompt);
    // This maker and the ones below return null pointers, which is enough here: the checks after
    // the reset ask whether a maker is set, not what it makes.
    EDSCriteriaFactory() = [] { return std::unique_ptr<IEDSCriteria>(); };
    ModelServices::Gates().noPrinters = [] { return true; };
    ModelServices::Gates().showMappings = [] {};
    QBRequestProcessorFactory() = [] { return std::unique_ptr<QBXMLRPLib::RequestProcessor>(); };
    // Adds an entry under the key 9, so the empty Factories() expected later shows that the reset
    // removes registrations as well as single pointers.
    ThermalDrivers::Register(9, [] { return std::unique_ptr<IThermalDriver>(); });
    WizardDocumentMaker() = [] { return std::unique_ptr<ILabelWizardDocument>(); };
    // These three assertions come before the reset on purpose. If an install had no effect, the
    // checks further down would pass without the reset having done anything, so the test stops
    // here instead.
    ASSERT_EQ(ShowExamples::ShowExamplesDlg(false), 0);
    ASSERT_EQ(WindowServices::StatusBar(), &bar);
    ASSERT_EQ(&DialogService::Current(), &dialogs);

    Services::ResetAll();

    EXPECT_EQ(WindowServices::StatusBar(), nullptr);
    EXPECT_EQ(ThermalWindows::Current(), nullptr);
    EXPECT_EQ(PrintServices::Current(), nullptr);
    EXPECT_EQ(PrinterServices::Current(), nullptr);
    EXPECT_EQ(AppServices().Installed(), nullptr);
    // The Options dialog's host, the data source's naming, the filter prompt and the criteria
    // maker: the settings store, an Access source, nobody to ask and the program's criteria.
    EXPECT_NE(&OptionsModel::Host(), &options);
    // Asks through the function the program reads, not through the provider slot, so this covers
    // the fallback used when no provider is set.
    EXPECT_EQ(COMDB::CurrentSourceNaming().nDBType, COMDB::kDBTypeAccess);
    EXPECT_EQ(FilterPrompts().Installed(), nullptr);
    EXPECT_FALSE(EDSCriteriaFactory());
    EXPECT_FALSE(ModelServices::Gates().noPrinters);
    EXPECT_FALSE(ModelServices::Gates().showMappings);
    // The QuickBooks link's socket.
    EXPECT_FALSE(QBRequestProcessorFactory());
    // No thermal driver registered, no document maker for the wizard's windows.
    EXPECT_TRUE(ThermalDrivers::Factories().empty());
    EXPECT_FALSE(WizardDocumentMaker());
    // Compares addresses: an equal but newly made service would fail.
    EXPECT_EQ(&DialogService::Current(), before);
    EXPECT_FALSE(Clock::IsFixed());
    EXPECT_EQ(SerialDrain::TimeoutMs(), 30000);
    // A job's sheet rule and counters: a later job starts from the defaults.
    EXPECT_EQ(g_sOneUp, QStringLiteral("0"));
    EXPECT_EQ(g_nCopyIndexZB, 0);
    // No example browser: nothing is shown and the answer is "cancelled".
    EXPECT_EQ(ShowExamples::ShowExamplesDlg(false), 1);
}

// Covers state that is built up by calls instead of installed as one pointer: the program's
// objects, the document registrations and the start-up variables. The assertions before the reset
// show that creating the objects filled the hooks that must be empty afterwards.
TEST(ServiceReset, ProgramObjectsDocumentsAndStartUpValuesGoBack)
{
    // The factories have to be registered before CreateAll(), which makes the objects from them.
    // The reset clears both, so code that needs the objects after a reset has to repeat the two
    // calls in this order.
    ProgramObjects::RegisterStandardFactories();
    ProgramObjects::CreateAll();
    CurrentDocument::PointAtStandAlone();
    ASSERT_NE(ProgramObjects::Boss(), nullptr);
    // The dialogs keep their places in the controller the program made.
    ASSERT_EQ(DialogPlaces::Current(), static_cast<IDialogPlaces*>(ProgramObjects::Boss()));
    // The picture pool and the mouse handler's identifier come with the program's objects.
    ASSERT_NE(ModelServices::PicturePool().Installed(), nullptr);
    ASSERT_TRUE(MickeyDocumentIdSetter());
    classAtomCol list;
    // The list is registered in two places, under the number 4 and as the current one, and both
    // must be cleared. It is a local object, so an entry that outlived the reset would dangle once
    // the test returns.
    AtomDocuments::Register(4, &list);
    AtomDocuments::CurrentSlot().Install(&list);
    g_bPlivant = g_bMainLoaded = g_bEditMode = g_bPropRefreshHold = true;
    // 5 differs from the start values of all three, which are 1, 1 and 0.
    g_nLastChildID = g_nNextNewFileNo = g_nToolChangeDepth = 5;
    g_lUserLCID = 2057;

    Services::ResetAll();

    EXPECT_EQ(ProgramObjects::Boss(), nullptr);
    // The factory is checked apart from the object, since dropping only the object would leave the
    // registration in place.
    EXPECT_FALSE(ProgramObjects::All().g_Boss.factory);
    EXPECT_EQ(DialogPlaces::Current(), nullptr);
    // A default-constructed DocumentObjects stands for "no document", so the comparison covers
    // whatever members its equality looks at.
    EXPECT_EQ(CurrentDocument::Current(), DocumentObjects());
    EXPECT_EQ(AtomDocuments::Current(), nullptr);
    EXPECT_EQ(AtomDocuments::Find(4), nullptr);
    EXPECT_EQ(ModelServices::PicturePool().Installed(), nullptr);
    EXPECT_FALSE(MickeyDocumentIdSetter());
    // One check for four flags: it fails if any of them is still true, but does not say which one.
    EXPECT_FALSE(g_bPlivant || g_bMainLoaded || g_bEditMode || g_bPropRefreshHold);
    EXPECT_EQ(g_nLastChildID, 1);
    EXPECT_EQ(g_nNextNewFileNo, 1);
    EXPECT_EQ(g_nToolChangeDepth, 0);
    EXPECT_EQ(g_lUserLCID, 1033);
}

// Every program-wide variable a test may set goes back to the value the program starts with.
TEST(ServiceReset, EveryProgramWideVariableGoesBackToItsStartValue)
{
    QTemporaryDir dir;
    // Declared after the folder it is given, so it is destroyed first and its folder still exists
    // at that moment.
    classTrace trace(dir.path(), false);
    classCmdLine cmd;
    g_nNextAtomID = 77;
    g_bPropWindowReady = true;
    g_bQBLineItemFetch = true;
    g_bStopAllPrinting = true;
    g_LangSchemeName = QStringLiteral("enDE");
    g_sLangAbbrev = QStringLiteral("DEU");
    g_nDefaultUnits = 3;
    g_bShowNames = false;
    g_bPropertiesOnTop = false;
    ProgramOptions::Current().bCheckLabVer = false;
    ProgramOptions::Current().nEDSPicHdrLen = 64;
    g_sCmdLineODBC = QStringLiteral("DSN=Orders");
    g_sCmdLinePassword = QStringLiteral("secret");
    // One element of each array stands for the whole: 2 for the fields, 4 for the values. The
    // checks below read the same two indexes.
    g_sCmdLineFilterField[2] = QStringLiteral("State");
    g_sCmdLineFilterValue[4] = QStringLiteral("CA");
    g_bCmdLineFilter = true;
    g_bCmdLinePrinting = true;
    // Points at a local object, as g_CmdLine does below. The reset has to null both before the
    // test returns, or later code would follow a pointer to a destroyed object.
    g_Trace = &trace;
    g_bTraceOn = true;
    g_CmdLine = &cmd;
    ScreenMetrics::SetTwipsPerPixel(12, 10);
    CupsQueues::SetServer(QStringLiteral("127.0.0.1:1"));
    // The start value is read before it is overridden, because the expected file name is not a
    // fixed text that could be written into the check.
    const QString defaultsFile = AtomDefaultsBas::AtomDef_FileName();
    AtomDefaultsBas::SetFileNameForTests(dir.filePath(QStringLiteral("Default.lat")));
    g_sTitleSuffix = QStringLiteral("beta");
    // 0.5 and the 0.25 below are exact in binary, and so is the 0 they go back to, so plain
    // equality is enough for these floats.
    g_fStartTime = 0.5f;
    g_fLoadTimes[1] = 0.25f;

    Services::ResetAll();

    EXPECT_EQ(g_nNextAtomID, 1);
    EXPECT_FALSE(g_bPropWindowReady);
    EXPECT_FALSE(g_bQBLineItemFetch);
    EXPECT_FALSE(g_bStopAllPrinting);
    EXPECT_EQ(g_LangSchemeName, QStringLiteral("enUS"));
    EXPECT_EQ(g_sLangAbbrev, QStringLiteral("ENU"));
    EXPECT_EQ(g_nDefaultUnits, 1);
    EXPECT_TRUE(g_bShowNames);
    EXPECT_TRUE(g_bPropertiesOnTop);
    EXPECT_TRUE(ProgramOptions::Current().bCheckLabVer);
    EXPECT_EQ(ProgramOptions::Current().nEDSPicHdrLen, 120);
    EXPECT_TRUE(g_sCmdLineODBC.isEmpty());
    EXPECT_TRUE(g_sCmdLinePassword.isEmpty());
    EXPECT_TRUE(g_sCmdLineFilterField[2].isEmpty());
    EXPECT_TRUE(g_sCmdLineFilterValue[4].isEmpty());
    EXPECT_FALSE(g_bCmdLineFilter);
    EXPECT_FALSE(g_bCmdLinePrinting);
    EXPECT_EQ(g_Trace, nullptr);
    EXPECT_FALSE(g_bTraceOn);
    EXPECT_EQ(g_CmdLine, nullptr);
    EXPECT_EQ(ScreenMetrics::TwipsPerPixelX(), ScreenMetrics::kDefaultTwipsPerPixel);
    EXPECT_EQ(ScreenMetrics::TwipsPerPixelY(), ScreenMetrics::kDefaultTwipsPerPixel);
    EXPECT_TRUE(CupsQueues::Server().isEmpty()) << "the default scheduler";
    EXPECT_EQ(AtomDefaultsBas::AtomDef_FileName(), defaultsFile);
    EXPECT_TRUE(g_sTitleSuffix.isEmpty());
    EXPECT_EQ(g_fStartTime, 0.0f);
    EXPECT_EQ(g_fLoadTimes[1], 0.0f);
}

// Shows that ResetAll() needs no list of names: this hook exists only inside the test, yet goes
// from 9 back to the 7 it was constructed with, not to a zero value.
TEST(ServiceReset, AHookStartsFromItsOwnValue)
{
    // Static, so it is constructed when the test first reaches this line and still exists for any
    // ResetAll() a later test calls.
    static ServiceHook<int> hook{7};
    *hook = 9;
    Services::ResetAll();
    EXPECT_EQ(*hook, 7);
}
}

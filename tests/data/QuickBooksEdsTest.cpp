#include "QuickBooksFixture.h"
#include "EDSTestSupport.h"

#include "core/AppInfo.h"
#include "core/CmdLineValues.h"
#include "core/COMDB.h"
#include "core/ini.h"
#include "data/DBEditModel.h"
#include "data/QBFetch.h"
#include "data/basEDSnew_QuickBooks.h"
#include "data/classEDS.h"
#include "data/modQuickBooksUtils.h"
#include "data/clsTable.h"
#include "data/criteria/classFSCriteria.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "data/criteria/ui/frmFilterAndSortList.h"
#include "data/ui/frmDBEdit.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "text/PtText.h"
#include "tests/common/TraceCapture.h"
#include "tests/data/ScriptedDataWindows.h"

#include <QCheckBox>
#include <QFile>
#include <QScopeGuard>
#include <QTableView>
#include <functional>
#include <vector>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

int customers()
{
    jet::Database db = jet::Database::Open(QuickBooksTest::Cache());
    return db.OpenRecordset("Customer").RecordCount();
}

void selectTable(classEDS& eds, const QString& name)
{
    clsTable t;
    t.TableName = name;
    t.Selected = true;
    eds.DBTables.Add(std::move(t), name);
}

// A description that reads the customers of the QuickBooks cache.
void customerSource(classEDS& eds)
{
    eds.Set_sDataSource(classEDS::QBInterfaceFilePath());
    selectTable(eds, "Customer");
    eds.Set_sRecordSource("Customer");
}

// The record grid of the customers' names, loaded (its first fetch done).
std::unique_ptr<frmDBEdit> customerGrid(classEDS& eds)
{
    customerSource(eds);
    eds.AddASelectedField("Customer", "Name");
    auto w = std::make_unique<frmDBEdit>(eds);
    w->tmrLoad->stop();
    w->AfterLoad();
    return w;
}
}

TEST_F(QuickBooksTest, DataSourceFetchesItsTablesOnceUntilItsListIsReset)
{
    classEDS eds;
    customerSource(eds);
    ASSERT_TRUE(eds.fnbIsQuickBook());
    EXPECT_EQ(classEDS::QBInterfaceFilePath(), Cache());   // the copy the fetch fills
    bool multi = false;
    bool top10 = false;

    StartResponder(Fixtures(), {"--fail", "request=QuickBooks is busy."});
    EXPECT_FALSE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 3, multi, top10));
    ASSERT_EQ(m_dialogs.Questions().size(), 1);
    EXPECT_TRUE(m_dialogs.LastQuestion().title.endsWith(" - " + PtText("ID_CLS_EDS_ERROR_GETTING_DATA_FROM_QB_TITLE")));
    EXPECT_TRUE(m_dialogs.LastQuestion().text.contains("QuickBooks is busy."));
    EXPECT_EQ(customers(), 0);
    EXPECT_FALSE(eds.QBTableFetched("Customer"));

    StartResponder();
    EXPECT_TRUE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 3, multi, top10));
    EXPECT_EQ(customers(), 3);
    EXPECT_TRUE(eds.QBTableFetched("Customer"));
    const int requests = LoggedRequests().count("<CustomerQueryRq ");
    // Listed: not fetched again, whatever the fetch mode, until the list is reset.
    for (int16_t mode : {3, 1, 2})
        EXPECT_TRUE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, mode, multi, top10)) << mode;
    EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq "), requests);
    eds.SetRefetchQBFlag();
    EXPECT_FALSE(eds.QBTableFetched("Customer"));
    EXPECT_TRUE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 1, multi, top10));
    EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq "), requests + 1);
    // Another document's description keeps a list of its own.
    classEDS other;
    customerSource(other);
    EXPECT_TRUE(QBFetch::FetchDataToLocalCacheIfNecessary(other, 3, multi, top10));
    EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq "), requests + 2);
    EXPECT_TRUE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 3, multi, top10));
    EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq "), requests + 2);
    // Not a QuickBooks source, or no fetch asked: nothing happens.
    eds.SetRefetchQBFlag();
    EXPECT_TRUE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 0, multi, top10));
    EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq "), requests + 2);
    EXPECT_EQ(m_dialogs.Questions().size(), 1);
}

// What the refresh tells when it fails: the head text, what went wrong, the tail text, under the
// QuickBooks title; the boxes in order. An orderly failure unlists the record source; one that an
// error interrupted leaves it listed until the list is reset.
TEST_F(QuickBooksTest, RefreshFailuresShowTheirTextsUnderTheQuickBooksTitle)
{
    const QString head = PtText("ID_CLS_EDS_ERROR_WHILE_EXTRACTING_FROM_QB") + "\r\n\r\n";
    const QString tail = "\r\n\r\n" + PtText("ID_CLS_EDS_MAY_NOT_HAVE_FRESH_DATA");
    const QString title = AppInfo::ProgramTitle() + " - " + PtText("ID_CLS_EDS_ERROR_GETTING_DATA_FROM_QB_TITLE");
    struct Box {
        QString body;
        int icon;
    };
    const struct {
        const char* name;
        std::function<void(classEDS&)> arrange;
        std::vector<Box> boxes;
        bool listedAfter = false;
    } cases[] = {
        {"neither a mapping row nor a cache table",
         [](classEDS& eds) { eds.Set_sRecordSource("Shipments"); },
         {{PtText("ID_CLS_EDS_CANT_FIND_ENOUGH_INFO_IN_QB_INTERFACE_FILE") + " 'Shipments'.  " +
               PtText("ID_CLS_EDS_FAILED_TO_GET_DATA_FROM_QB") + "...",
           Vb::vbExclamation},
          {QString(), Vb::vbCritical}}},
        {"the link fails",
         [this](classEDS&) { StartResponder(Fixtures(), {"--fail", "request=QuickBooks is busy."}); },
         {{"Error Description: 'QuickBooks is busy.'", Vb::vbCritical}}},
        {"no mapping table in the interface file",
         [](classEDS&) {
             jet::Database db = jet::Database::Open(Cache());
             db.Execute("DROP TABLE \"&&&&_Association\"");
         },
         {{PtText("ID_CLS_EDS_ERROR_GETTING_DATA_FROM_QB_INTERFACE_FILE") + "...", Vb::vbExclamation}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::remove(Cache()) || !QFile::exists(Cache()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane/") + modQuickBooksUtils::kUSFile, Cache()));
        QFile(Cache()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        classEDS eds;
        customerSource(eds);
        c.arrange(eds);
        m_dialogs.Clear();
        bool multi = false;
        bool top10 = false;
        EXPECT_FALSE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 3, multi, top10));
        ASSERT_EQ(m_dialogs.Questions().size(), c.boxes.size());
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            const DialogQuestion& q = m_dialogs.Questions().at(int(i));
            EXPECT_EQ(q.text.toStdString(), (head + c.boxes[i].body + tail).toStdString()) << i;
            EXPECT_EQ(q.title, title) << i;
            EXPECT_EQ(q.icon, c.boxes[i].icon) << i;
        }
        EXPECT_EQ(eds.QBTableFetched("Customer"), c.listedAfter);
        if (c.listedAfter) {
            // Counted as refreshed: the next query asks nothing and shows nothing.
            m_dialogs.Clear();
            EXPECT_TRUE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 3, multi, top10));
            EXPECT_TRUE(m_dialogs.Questions().isEmpty());
        }
        StopResponder();
    }
}

// The refresh's steps in the trace log, in order: through the mapping rows of a record source,
// or the cache table of its own name; an empty record source matches the list's empty entries
// and refreshes nothing.
TEST_F(QuickBooksTest, RefreshTracesItsStepsInOrder)
{
    {
        jet::Database db = jet::Database::Open(Cache());
        db.Execute("INSERT INTO \"&&&&_Association\" (\"Object\", \"Table\") VALUES ('Contacts', 'Customer'), ('Contacts', 'Vendor')");
    }
    const QString open = "classEDS::calling OpenDatabase(" + Cache() + ")";
    const struct {
        const char* recordSource;
        QStringList steps;
        int requests;
    } cases[] = {
        {"Customer",
         {"classEDS::calling Me.Get_sRecordSource()",
          "classEDS::FetchDataToLocalCacheIfNecessary() calling ShowQuickBooksInBackgroundWarningDlg()", open,
          "classEDS::calling objDatabase.OpenRecordset()", "classEDS:: If case 1", "classEDS::calling clsQB.Refresh(Customer)",
          "classEDS::FetchDataToLocalCacheIfNecessary() CleanUp: (goto label)",
          "classEDS:: blnSuccess is TRUE, setting m_bLocalCacheHasBeenFetched=True"},
         1},
        {"Contacts",
         {"classEDS::calling Me.Get_sRecordSource()", open, "classEDS::calling objDatabase.OpenRecordset()",
          "classEDS:: If case 2", "classEDS::calling clsQB.Refresh(Customer)", "classEDS::calling clsQB.Refresh(Vendor)",
          "classEDS::FetchDataToLocalCacheIfNecessary() CleanUp: (goto label)",
          "classEDS:: blnSuccess is TRUE, setting m_bLocalCacheHasBeenFetched=True"},
         2},
        {"", {"classEDS::calling Me.Get_sRecordSource()"}, 0},
    };
    StartResponder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recordSource);
        classEDS eds;
        eds.Set_sDataSource(classEDS::QBInterfaceFilePath());
        eds.Set_sRecordSource(c.recordSource);
        m_dialogs.Clear();
        const auto requests = [this] {
            return LoggedRequests().count("<CustomerQueryRq ") + LoggedRequests().count("<VendorQueryRq ");
        };
        const int before = requests();
        bool multi = false;
        bool top10 = false;
        bool ok = false;
        const QString log = TestTrace::While([&] { ok = QBFetch::FetchDataToLocalCacheIfNecessary(eds, 1, multi, top10); });
        EXPECT_TRUE(ok);
        EXPECT_TRUE(m_dialogs.Questions().isEmpty());
        qsizetype at = 0;
        for (const QString& step : c.steps) {
            at = log.indexOf(step, at);
            ASSERT_GE(at, 0) << step.toStdString() << "\n" << log.toStdString();
        }
        EXPECT_EQ(log.count("classEDS::calling clsQB.Refresh("), c.requests) << log.toStdString();
        if (!c.requests) {
            EXPECT_FALSE(log.contains("OpenDatabase(")) << log.toStdString();
        }
        EXPECT_EQ(requests() - before, c.requests);
    }
}

// A mapping row whose refresh fails stops the record source's refresh there: the rows after it
// are not refreshed, the link's text is shown and the record source is tried again next time.
TEST_F(QuickBooksTest, AFailingMappingRowStopsTheRefreshOfItsRecordSource)
{
    {
        jet::Database db = jet::Database::Open(Cache());
        db.Execute("INSERT INTO \"&&&&_Association\" (\"Object\", \"Table\") VALUES ('Trio', 'Customer'), ('Trio', ''), "
                   "('Trio', 'Vendor')");
    }
    StartResponder();
    classEDS eds;
    eds.Set_sDataSource(classEDS::QBInterfaceFilePath());
    eds.Set_sRecordSource("Trio");
    const int customers = LoggedRequests().count("<CustomerQueryRq ");
    const int vendors = LoggedRequests().count("<VendorQueryRq ");
    bool multi = false;
    bool top10 = false;
    EXPECT_FALSE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 1, multi, top10));
    EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq ") - customers, 1);
    EXPECT_EQ(LoggedRequests().count("<VendorQueryRq ") - vendors, 0);
    ASSERT_EQ(m_dialogs.Questions().size(), 1);
    EXPECT_TRUE(m_dialogs.LastQuestion().text.contains(PtText("ID_CLS_QBDATA_NULL_EMPTY_REFRESH_METHOD")))
        << m_dialogs.LastQuestion().text.toStdString();
    EXPECT_EQ(m_dialogs.LastQuestion().icon, Vb::vbCritical);
    EXPECT_FALSE(eds.QBTableFetched("Trio"));
}

// The Canadian edition has no US sales-tax tables: its cache does not list them (exact names only).
TEST_F(QuickBooksTest, TheCanadianEditionListsNoUsTaxTables)
{
    const QStringList taxTables{"SalesTaxCode", "ItemSalesTaxGroup", "ItemSalesTax"};
    for (const char* edition : {"US", "CA"}) {
        modQuickBooksUtils::SetQBVersionSupported(QStringLiteral("%1 3.0").arg(edition));
        classEDS eds;
        eds.Set_sDataSource(classEDS::QBInterfaceFilePath());
        ASSERT_TRUE(eds.OpenDB(classEDS::QBInterfaceFilePath()));
        QStringList tables;
        ASSERT_TRUE(eds.LoadTables(tables));
        EXPECT_TRUE(tables.contains("Customer"));
        for (const QString& t : taxTables)
            EXPECT_EQ(tables.contains(t), QLatin1String(edition) == "US") << edition << " " << t.toStdString();
    }
}

// A statement run on a QuickBooks source (the floating preview, the prompt lists) reads a cache
// brought up to date first, as the description's own statement does.
TEST_F(QuickBooksTest, StatementsReadTheCacheAfterItsRefresh)
{
    classEDS eds;
    eds.Set_sDataSource(classEDS::QBInterfaceFilePath());
    selectTable(eds, "Customer");
    eds.Set_sRecordSource("Customer");
    StartResponder();
    EXPECT_EQ(customers(), 0);
    const std::shared_ptr<source::Recordset> rs = eds.Get_RS_BySQL("SELECT COUNT(*) FROM [Customer]");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Value(0).toInt(), 3);
    EXPECT_TRUE(eds.QBTableFetched("Customer"));
    const int requests = LoggedRequests().count("<CustomerQueryRq ");
    EXPECT_TRUE(eds.Get_RS_BySQL("SELECT COUNT(*) FROM [Customer]"));   // fetched: not again
    EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq "), requests);
}

// A statement of the caller's own refreshes what the caller asks for: the record source alone or
// every table of the description, at most 200 records a table or all of them.
TEST_F(QuickBooksTest, StatementsRefreshTheTablesAndRecordsTheCallerAsks)
{
    StartResponder();
    struct Case {
        bool top10, multi;
        int vendors;       // requests for the second table
        bool fullyRead;
    };
    for (const Case& c : {Case{true, false, 0, false}, Case{false, true, 1, true}}) {
        SCOPED_TRACE(std::string("top10 ") + (c.top10 ? "on" : "off") + ", multi " + (c.multi ? "on" : "off"));
        classEDS eds;
        customerSource(eds);
        selectTable(eds, "Vendor");
        const int customersBefore = LoggedRequests().count("<CustomerQueryRq ");
        const int vendorsBefore = LoggedRequests().count("<VendorQueryRq ");
        const int limitedBefore = LoggedRequests().count("<MaxReturned>200</MaxReturned>");
        ASSERT_TRUE(eds.Get_RS_BySQL("SELECT COUNT(*) FROM [Customer]", {}, c.top10, c.multi));
        EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq ") - customersBefore, 1);
        EXPECT_EQ(LoggedRequests().count("<VendorQueryRq ") - vendorsBefore, c.vendors);
        EXPECT_EQ(LoggedRequests().count("<MaxReturned>200</MaxReturned>") > limitedBefore, c.top10);
        EXPECT_EQ(eds.bEDSFullyRead, c.fullyRead);
    }
}

// Choosing QuickBooks makes the cache the source, also from an Access source (code 0, as
// QuickBooks is stored); choosing it again changes nothing.
TEST_F(QuickBooksTest, ChoosingQuickBooksSetsTheCache)
{
    for (int32_t before : {0, 12}) {
        classEDS eds;
        eds.Set_nDBType(before);
        eds.Set_sDataSource("/data/shop.mdb");
        eds.SetDirty(false);
        eds.Set_nDBType(19);
        EXPECT_EQ(eds.Get_sDataSource(), classEDS::QBInterfaceFilePath()) << before;
        EXPECT_TRUE(eds.IsQuickBooks);
        EXPECT_TRUE(eds.Get_bIsDirty());
        EXPECT_EQ(eds.Get_nDBType(), 19);
        eds.SetDirty(false);
        eds.Set_nDBType(19);
        EXPECT_FALSE(eds.Get_bIsDirty());
    }
}

// The record grid fetches a QuickBooks source's tables before its first query; Refresh fetches
// them again, a header sort does not.
TEST_F(QuickBooksTest, RecordGridRefreshFetchesAgain)
{
    classEDS eds;
    StartResponder();
    const std::unique_ptr<frmDBEdit> grid = customerGrid(eds);
    frmDBEdit& w = *grid;
    EXPECT_EQ(w.Model()->RecordCount(), 3);
    const int requests = LoggedRequests().count("<CustomerQueryRq ");
    EXPECT_GE(requests, 1);
    w.grdData_HeadClick(0);
    EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq "), requests);
    w.RefreshAndPopulate();
    EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq "), requests + 1);
    EXPECT_EQ(w.Model()->RecordCount(), 3);
}

// The cache keeps a truth value in a Boolean column: the record grid shows it as one ("True",
// "False") and names its type Boolean; a label object bound to it prints "True".
TEST_F(QuickBooksTest, RecordGridShowsTheCacheTruthValuesAsBooleans)
{
    classEDS eds;
    StartResponder();
    customerSource(eds);
    eds.AddASelectedField("Customer", "Name");
    eds.AddASelectedField("Customer", "IsActive");
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.AfterLoad();
    const DBEditModel* m = w.Model();
    ASSERT_EQ(m->RecordCount(), 3);
    int name = -1, active = -1;
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->Columns()[c].name == "Name")
            name = c;
        if (m->Columns()[c].name == "IsActive")
            active = c;
    }
    ASSERT_GE(active, 0);
    ASSERT_GE(name, 0);
    QStringList cells;
    for (int r = 0; r < m->RecordCount(); ++r)
        cells << m->data(m->index(r, name), Qt::DisplayRole).toString() + "=" + m->data(m->index(r, active), Qt::DisplayRole).toString();
    EXPECT_EQ(cells, (QStringList{"Abercrombie, Kristy=True", "Babcock's Music Shop=False", "Cook, Brian=True"}));
    EXPECT_EQ(m->Columns()[active].type, 1);
    EXPECT_EQ(w.GetDataType(active), COMDB::DataTypeName(1));
    EXPECT_FALSE(w.grdData->isColumnHidden(active));
    // A label object bound to the column prints the same text.
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    ASSERT_TRUE(eds.Get_RS(rs, 0, top10, false, true));
    rs->MoveFirst();
    EXPECT_EQ(eds.GetStringDataForGivenColumn(*rs, eds.GetPrettyFieldName2("Customer", "IsActive")), "True");
}

// A QuickBooks source's cache is never edited in the record grid: Read Only stays checked and
// disabled, also when the Edit menu's Read Only is chosen, and no cell takes a value.
TEST_F(QuickBooksTest, RecordGridNeverEditsTheCache)
{
    classEDS eds;
    StartResponder();
    const std::unique_ptr<frmDBEdit> grid = customerGrid(eds);
    frmDBEdit& w = *grid;
    ASSERT_EQ(w.Model()->RecordCount(), 3);
    EXPECT_FALSE(w.chkReadOnly->isEnabled());
    EXPECT_TRUE(w.chkReadOnly->isChecked());
    w.mnuEditReadOnly_Click();
    EXPECT_TRUE(w.chkReadOnly->isChecked());
    EXPECT_FALSE(w.Model()->IsEditable());
    EXPECT_FALSE(w.Model()->flags(w.Model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(w.NavButton(9)->isEnabled());
    EXPECT_FALSE(w.NavButton(12)->isEnabled());
}

// A new filter in the record grid fetches QuickBooks data again when they were not read
// completely, and after a cancelled fetch when the user says so; a new sort never does.
TEST_F(QuickBooksTest, RecordGridFilterAsksToFetchAfterACancelledFetch)
{
    classEDS eds;
    StartResponder();
    const std::unique_ptr<frmDBEdit> grid = customerGrid(eds);
    frmDBEdit& w = *grid;
    ASSERT_EQ(w.Model()->RecordCount(), 3);
    struct Row {
        const char* menu;
        bool fullyRead;
        bool canceled;
        int answer;   // 0: no question expected
        bool fetched;
    };
    const Row rows[] = {
        {"mnuFilterList(0)", true, false, 0, false},
        {"mnuFilterList(0)", false, false, 0, true},
        {"mnuFilterList(0)", true, true, Vb::vbYes, true},
        {"mnuFilterList(0)", true, true, Vb::vbNo, false},
        {"mnuSortList(0)", false, true, 0, false},
    };
    for (const Row& r : rows) {
        // A header sort first: choosing the default again then asks the grid again.
        w.grdData_HeadClick(0);
        ASSERT_TRUE(w.SortedByHeader()) << r.menu;
        eds.bEDSFullyRead = r.fullyRead;
        eds.bQBDataFetchCanceled = r.canceled;
        m_dialogs.Clear();
        if (r.answer)
            m_dialogs.PushResult(r.answer);
        const int before = LoggedRequests().count("<CustomerQueryRq ");
        ASSERT_TRUE(w.MenuItem(r.menu)) << r.menu;
        w.MenuItem(r.menu)->trigger();
        EXPECT_FALSE(w.SortedByHeader()) << r.menu;
        EXPECT_EQ(w.Model()->RecordCount(), 3) << r.menu;
        if (r.answer) {
            ASSERT_EQ(m_dialogs.Questions().size(), 1) << r.menu;
            EXPECT_EQ(m_dialogs.LastQuestion().text, PtText("ID_FRMDBEDIT_String8"));
            EXPECT_EQ(m_dialogs.LastQuestion().title, PtText("ID_FRMDBEDIT_String9"));
            EXPECT_EQ(m_dialogs.LastQuestion().buttons, Vb::vbYesNo);
            EXPECT_EQ(m_dialogs.LastQuestion().icon, Vb::vbQuestion);
        } else {
            EXPECT_TRUE(m_dialogs.Questions().isEmpty()) << r.menu << " " << r.fullyRead;
        }
        EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq ") - before, r.fetched ? 1 : 0)
            << r.menu << " fullyRead " << r.fullyRead << " canceled " << r.canceled << " answer " << r.answer;
    }
}

// A filter or sort command of the record grid that fails while it reads the grid again is
// reported under the command's own procedure, and the window goes on.
TEST_F(QuickBooksTest, RecordGridCriteriaCommandsReportFailuresUnderTheirOwnNames)
{
    classEDS eds;
    StartResponder();
    const std::unique_ptr<frmDBEdit> grid = customerGrid(eds);
    frmDBEdit& w = *grid;
    m_dialogs.SetTrace([](const DialogQuestion& q, const QString&) {
        if (q.text == PtText("ID_FRMDBEDIT_String8"))
            throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
    });
    w.grdData_HeadClick(0);
    eds.bEDSFullyRead = true;
    eds.bQBDataFetchCanceled = true;
    m_dialogs.Clear();
    w.MenuItem("mnuFilterList(0)")->trigger();
    ASSERT_EQ(m_dialogs.Questions().size(), 2);
    EXPECT_TRUE(m_dialogs.Questions()[1].text.contains(QStringLiteral("frmDBEdit::HandleFilterAndSort")))
        << m_dialogs.Questions()[1].text.toStdString();
    EXPECT_EQ(w.Model()->RecordCount(), 3);
}

// The reminder that QuickBooks is being asked shows at every call while it is switched on: the
// first fetch after start shows it twice (the fetch's own and the version probe's), a later one
// once.
TEST_F(QuickBooksTest, ReminderShowsAtEveryCallWhileSwitchedOn)
{
    classEDS eds;
    customerSource(eds);
    StartResponder();
    modQuickBooksUtils::SaveShowBgWarning(true);
    const auto restore = qScopeGuard([] { modQuickBooksUtils::SaveShowBgWarning(true); });
    int shown = 0;
    ScriptedQuickBooksWindows qbWindows;
    qbWindows.bgWarning = [&] {
        ++shown;
        return false;
    };
    bool multi = false;
    bool top10 = false;
    ASSERT_TRUE(modQuickBooksUtils::QBVersionSupported().isEmpty());
    EXPECT_TRUE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 3, multi, top10));
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(modQuickBooksUtils::QBVersionSupported().isEmpty());
    eds.SetRefetchQBFlag();
    EXPECT_TRUE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 3, multi, top10));
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(m_dialogs.Questions().isEmpty());
}

// After a cancelled fetch, Filter > Edit List asks once whether to fetch again, also when the
// list changed the default filter; the toolbar's Filter button reads the grid again when the
// list changed the default, without the question.
TEST_F(QuickBooksTest, RecordGridCriteriaListAsksAtMostOnce)
{
    classEDS eds;
    StartResponder();
    CriteriaOf(eds)->SetupNoFilterAndNoSortCriteria();
    auto big = std::make_shared<classFSCriteria>();
    big->Name = QStringLiteral("Big");
    big->AmIFilterOrSort = 1;
    CriteriaOf(eds)->Items.Add(big, big->Key());
    const std::unique_ptr<frmDBEdit> grid = customerGrid(eds);
    frmDBEdit& w = *grid;
    w.show();
    ASSERT_EQ(w.FilterName(), CriteriaOf(eds)->NoFilterName());
    // The list window makes the named filter the default and closes.
    auto makeDefault = [](const QString& name) {
        return [name](QWidget* modal) {
            auto* list = qobject_cast<frmFilterAndSortList*>(modal);
            ASSERT_TRUE(list);
            for (int i = 0; i < list->ListView1->topLevelItemCount(); ++i)
                if (list->ListView1->topLevelItem(i)->text(0).startsWith(name))
                    list->ListView1->setCurrentItem(list->ListView1->topLevelItem(i));
            list->cmdSetAsDefault_Click();
            list->cmdClose_Click();
        };
    };
    struct Row {
        const char* item;
        const char* makesDefault;
        int questions;
    } rows[] = {{"mnuFilterListTop(0)", "Big", 1}, {"Filter", "No Filter", 0}, {"mnuFilterListTop(0)", "Big", 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        eds.bEDSFullyRead = true;
        eds.bQBDataFetchCanceled = true;
        m_dialogs.Clear();
        m_dialogs.PushResult(Vb::vbNo);
        m_dialogs.PushResult(Vb::vbNo);
        const QString shown = QString::fromLatin1(r.makesDefault);
        EXPECT_EQ(EDSTest::ModalsDuring([&] { w.MenuItem(r.item)->trigger(); }, &w, makeDefault(shown)),
                  QStringList{"frmFilterAndSortList"});
        EXPECT_EQ(m_dialogs.Questions().size(), r.questions);
        EXPECT_EQ(CriteriaOf(eds)->GetDefaultFSName(1), shown);
        EXPECT_EQ(w.FilterName(), shown);   // the grid was read with the new default
    }
    w.close();
}

// The re-fetch question: with the reminder off the description's last answer stands; an
// unattended print takes the dialog service's answer for its own job only.
TEST_F(QuickBooksTest, RefetchQuestionAnswersAndTheReminder)
{
    struct Row {
        const char* name;
        bool reminder;
        bool unattended;
        int answer;          // the window's or the dialog service's: vbYes, vbNo, 0 not asked
        bool refreshBefore;  // the description's last answer
        bool fullyReadAfter;
        bool refreshAfter;
    };
    const Row rows[] = {
        {"window yes", true, false, Vb::vbYes, false, false, true},
        {"window no", true, false, Vb::vbNo, true, true, false},
        {"off after yes", false, false, 0, true, false, true},
        {"off never answered", false, false, 0, false, true, false},
        {"unattended yes", true, true, Vb::vbYes, false, false, false},
        {"unattended no", true, true, Vb::vbNo, true, true, true},
        {"unattended off after yes", false, true, 0, true, false, true},
    };
    const auto guard = qScopeGuard([] { basEDSnew::SaveShowRefreshData(true); });
    for (const Row& r : rows) {
        basEDSnew::SaveShowRefreshData(r.reminder);
        g_bCmdLinePrinting = r.unattended;
        m_dialogs.Clear();
        int shown = 0;
        std::optional<ScriptedQuickBooksWindows> qbWindows(std::in_place);
        qbWindows->refetchQuestion = [&](IQBDataSource& e) {
            ++shown;
            QBRefetchQuestion::Answer(e, r.answer == Vb::vbYes, false);
        };
        if (r.unattended && r.answer)
            m_dialogs.PushResult(r.answer);
        classEDS eds;
        eds.Set_sDataSource(classEDS::QBInterfaceFilePath());
        eds.bEDSFullyRead = true;
        eds.bRefreshQBData = r.refreshBefore;
        eds.CheckQBBeforePrinting();
        qbWindows.reset();
        EXPECT_EQ(shown, !r.unattended && r.answer ? 1 : 0) << r.name;
        EXPECT_EQ(m_dialogs.Questions().size(), r.unattended && r.answer ? 1 : 0) << r.name;
        if (r.unattended && r.answer) {
            EXPECT_EQ(m_dialogs.LastQuestion().title, PtText("ID_FRMASKQBREFETCHDATA_String1"));
            EXPECT_TRUE(m_dialogs.LastQuestion().text.endsWith(PtText("ID_FRMASKQBREFETCHDATA_String2"))) << r.name;
            EXPECT_EQ(m_dialogs.LastQuestion().buttons, Vb::vbYesNo);
        }
        EXPECT_EQ(eds.bEDSFullyRead, r.fullyReadAfter) << r.name;
        EXPECT_EQ(eds.bRefreshQBData, r.refreshAfter) << r.name;
        // Only a person's answer by button stores the reminder.
        EXPECT_EQ(basEDSnew::GetShowRefreshData(), r.reminder) << r.name;
    }
}

// Before printing: a QuickBooks source read completely asks; one not read completely forgets
// its fetched tables without asking; other sources are never asked.
TEST_F(QuickBooksTest, PrintCheckAsksOrResetsTheFetchedTables)
{
    basEDSnew::SaveShowRefreshData(true);
    for (const bool qb : {true, false})
        for (const bool fullyRead : {true, false}) {
            classEDS eds;
            if (qb)
                eds.Set_sDataSource(classEDS::QBInterfaceFilePath());
            eds.SetQBTableFetched("Customer", true);
            eds.bEDSFullyRead = fullyRead;
            int shown = 0;
            {
                ScriptedQuickBooksWindows qbWindows;
                qbWindows.refetchQuestion = [&](IQBDataSource&) { ++shown; };
                eds.CheckQBBeforePrinting();
            }
            EXPECT_EQ(shown, qb && fullyRead ? 1 : 0) << qb << fullyRead;
            EXPECT_EQ(eds.QBTableFetched("Customer"), fullyRead) << qb << fullyRead;
        }
}

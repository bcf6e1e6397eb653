/*
 * Exercises the QuickBooks import from the request gateway up to the cache tables, with responders
 * and fakes in place of a running QuickBooks. Most paths go through classQBdata, which builds the
 * qbXML text, sends it through classQbXMLRPWrapper and reports failures as a status and a framed
 * message. The tests share process-wide state: the supported qbXML version, the language
 * abbreviation, the registry's Country value, the processor factory and the call timeout. A test
 * therefore sets the values it depends on before it calls the code. Dialogs are answered by
 * scripted callbacks or counted through m_dialogs, so no test waits for a user.
 */
#include "QuickBooksFixture.h"

#include "core/OptionsModel.h"
#include "core/ini.h"
#include "data/basEDSnew_QuickBooks.h"
#include "core/mod_Localization.h"
#include "data/IQBDataSource.h"
#include "data/QBFilterModel.h"
#include "data/classQBdata.h"
#include "data/QBXMLRPLib.h"
#include "data/classQbXMLRPWrapper.h"
#include "platform/Clock.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "text/PtText.h"
#include "tests/data/ScriptedDataWindows.h"

#include <QCursor>
#include <QGuiApplication>

#include <QDateTime>
#include <atomic>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {
// Builds the text ErrorMsg is expected to return: the localized prefix, a colon, and the core
// message in single quotes. Expected messages go through here so that the tests compare the whole
// string, punctuation included.
QString Framed(const QString& core) { return PtText("ID_CLS_QBDATA_ERROR_DESCRIPTION") + ": '" + core + "'"; }

// No usable country and a regional setting without a QuickBooks edition: no cache name.
struct NoCountry {
    // The key is created before the value is written. An empty Country leaves the choice to the
    // language, and ENG yields no cache name, so both settings are needed to reach the
    // missing-file path.
    NoCountry()
    {
        ini::CreateKey(Settings::RegistryRoot::LocalMachine, modQuickBooksUtils::kQBSelectionKey);
        ini::WriteEntryValue(Settings::RegistryRoot::LocalMachine, modQuickBooksUtils::kQBSelectionKey, "Country", "");
        g_sLangAbbrev = "ENG";
    }
    ~NoCountry()
    {
        (void)Settings::DeleteValue(Settings::RegistryRoot::LocalMachine, modQuickBooksUtils::kQBSelectionKey, "Country");
    }
};

// Keeps the return value and the error state apart, because a refresh can return false without
// reporting an error.
struct Fetch {
    bool result = false;
    bool error = false;
    QString msg;
};

// Runs one refresh on a fresh classQBdata, so no error carries over from an earlier call. The
// status and message are copied out before the object goes away; the flags belong to the caller
// and can be inspected afterwards.
Fetch Refresh(const QString& table, QBDataSourceFlags& eds, bool top10 = false)
{
    classQBdata qb(&eds);
    bool multi = false;
    Fetch f;
    // The two flags are passed as named variables because the callee can change them; the line
    // item test below sees top10 come back altered.
    f.result = qb.Refresh(table, multi, top10);
    f.error = qb.ErrorStatus();
    f.msg = qb.ErrorMsg();
    return f;
}
}

// ---- the gateway --------------------------------------------------------------

TEST_F(QuickBooksTest, ResponderServesVersionsFixturesAndNoMatch)
{
    StartResponder();
    classQbXMLRPWrapper w;
    ASSERT_TRUE(w.Start(QBAppIdentity::kAppID, QBAppIdentity::kAppName, QString()));
    EXPECT_EQ(w.GetVersionSupportedByQB(), (QStringList{"1.0", "1.1", "2.0", "2.1", "3.0"}));

    QString response;
    const QString customer = "<?xml version=\"1.0\" ?><QBXML><QBXMLMsgsRq onError=\"stopOnError\">"
                             "<CustomerQueryRq requestID=\"1\"/></QBXMLMsgsRq></QBXML>";
    ASSERT_TRUE(w.DoRequest(customer, response));
    QFile f(Fixtures("CustomerQueryRq.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(response.toUtf8(), f.readAll());   // byte for byte

    // This query is answered as "no match": status 1 with severity Info, which still counts as a
    // successful request. The id 7 differs from the customer query's 1, so the check shows that
    // the reply carries the id of its own request.
    const QString account = "<QBXML><QBXMLMsgsRq onError=\"stopOnError\"><AccountQueryRq requestID=\"7\"/>"
                            "</QBXMLMsgsRq></QBXML>";
    ASSERT_TRUE(w.DoRequest(account, response));
    EXPECT_TRUE(response.contains("<AccountQueryRs requestID=\"7\" statusCode=\"1\" statusSeverity=\"Info\""));
    // The log holds one line for each request in sending order. The version query made above
    // leaves no entry in it.
    EXPECT_EQ(LoggedRequests(), customer + "\n" + account + "\n");
}

TEST_F(QuickBooksTest, StartFailuresAreMappedToTheProgramsMessages)
{
    struct Row {
        QStringList fail;
        QString expected;
    };
    const QString notRunning = "If QuickBooks is not running, a call to the \"BeginSession\" method must include the "
                               "name of the QuickBooks company data file.";
    // The first two rows are recognised and replaced by localized texts, the third passes through
    // as it came. The second row sends the sentence in upper case with blanks around it, so
    // recognition has to ignore case and surrounding spaces.
    const Row rows[] = {
        {{"--fail", "open=The QuickBooks user has denied access."}, Framed(PtText("ID_CLS_QBDATA_DENIED_ACCESS_TO_DATA") + ".")},
        {{"--fail", "begin=  " + notRunning.toUpper() + " "}, Framed(PtText("ID_CLS_QBDATA_QB_NOT_RUNNING"))},
        {{"--fail", "begin=Company file is in use."}, Framed("Company file is in use.")},
    };
    modQuickBooksUtils::SetQBVersionSupported("2.0");
    for (const Row& r : rows) {
        StartResponder(Fixtures(), r.fail);
        QBDataSourceFlags eds;
        const Fetch f = Refresh("Customer", eds);
        EXPECT_FALSE(f.result);
        EXPECT_TRUE(f.error);
        EXPECT_EQ(f.msg, r.expected) << r.fail.join(' ').toStdString();
    }
    // Nothing listens: Start keeps the description alone, framed unchanged.
    StopResponder();
    QBDataSourceFlags eds;
    const Fetch f = Refresh("Customer", eds);
    EXPECT_EQ(f.msg, Framed("ActiveX component can't create object"));
}

TEST_F(QuickBooksTest, WrapperKeepsErrorsAndEndsItsSessionWhenReleased)
{
    // An in-process fake that logs connection and session calls. Its ProcessRequest throws, so
    // each request that reaches it fails with number -5 and the text "refused".
    struct Calls : QBXMLRPLib::RequestProcessor {
        QStringList* log;
        explicit Calls(QStringList* l) : log(l) { }
        void OpenConnection(const QString& id, const QString& name) override { log->append("open " + id + " " + name); }
        QString BeginSession(const QString& file, int mode) override
        {
            log->append("begin '" + file + "' " + QString::number(mode));
            return "T1";
        }
        QString ProcessRequest(const QString&, const QString&) override { throw VbError(-5, "refused"); }
        QStringList QBXMLVersionsForSession(const QString&) override { return {"2.0"}; }
        void EndSession(const QString& t) override { log->append("end " + t); }
        void CloseConnection() override { log->append("close"); }
    };
    // Declared outside the inner block because releasing the wrapper appends the last two entries;
    // the log has to outlive it.
    QStringList log;
    QBRequestProcessorFactory() = [&] { return std::make_unique<Calls>(&log); };
    {
        classQbXMLRPWrapper w;
        QString response = "kept";
        EXPECT_FALSE(w.DoRequest("<x/>", response));   // before Start
        ASSERT_TRUE(w.Start("0490", "Pellucor Bar Code Veltrane", ""));
        EXPECT_FALSE(w.DoRequest("<x/>", response));
        // A failed request leaves the caller's response string untouched, both before Start and
        // after a refusal.
        EXPECT_EQ(response, "kept");
        EXPECT_EQ(w.GetVersionSupportedByQB(), QStringList{"2.0"});
        int32_t n = 0;
        QString msg;
        w.GetErrorInfo(n, msg);   // a later success does not clear the kept error
        EXPECT_EQ(n, -5);
        EXPECT_EQ(msg, "refused");
    }
    // The single "open" shows that the request made before Start opened no connection. The session
    // is ended before the connection is closed, and a refused request does not end it early.
    EXPECT_EQ(log, (QStringList{"open 0490 Pellucor Bar Code Veltrane", "begin '' 2", "end T1", "close"}));
}

TEST_F(QuickBooksTest, VersionProbe)
{
    struct Row {
        QStringList offered;
        QString kept;
    };
    // Position in the list matters, not just the highest number: from 1.0, 2.0, 1.1 the last one,
    // 1.1, is kept. A 3.0 at the end of the first row is passed over for 2.1, yet 3.0 is kept when
    // the choice is between 3.0 and 4.0. An empty list gives an empty string.
    const Row rows[] = {
        {{"1.0", "1.1", "2.0", "2.1", "3.0"}, "2.1"}, {{"1.0", "2.0", "1.1"}, "1.1"}, {{"1.0"}, "1.0"},
        {{"3.0", "4.0"}, "3.0"},                       {{"2.0", "ca2.0"}, "ca2.0"},     {{}, ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(modQuickBooksUtils::ChooseVersion(r.offered), r.kept) << r.offered.join(',').toStdString();

    StartResponder();
    // The probe stores its choice globally: the responder offers 1.0 to 3.0, and 2.1 is what
    // remains readable afterwards.
    modQuickBooksUtils::QBProbeSupportedVersion();
    EXPECT_EQ(modQuickBooksUtils::QBVersionSupported(), "2.1");

    // An empty list of versions is reported, not a crash.
    QTemporaryDir empty;
    // An empty fixture folder makes the responder offer no versions.
    StartResponder(empty.path());
    // Clears the 2.1 that the probe above stored, so that this refresh starts without a known
    // version.
    modQuickBooksUtils::SetQBVersionSupported(QString());
    QBDataSourceFlags eds;
    const Fetch f = Refresh("Customer", eds);
    EXPECT_TRUE(f.error);
    EXPECT_EQ(f.msg, Framed("9: QuickBooks offered no qbXML version for the session."));
}

TEST_F(QuickBooksTest, CacheNamesAndTableTests)
{
    using namespace modQuickBooksUtils;
    const QString key = kQBSelectionKey;
    ini::CreateKey(Settings::RegistryRoot::LocalMachine, key);
    struct Row {
        const char* country;   // nullptr: no value
        const char* abbrev;
        const char* name;
    };
    // A Country value outranks the language: "ca" with ENU gives the CA file, and US with ENC
    // gives the plain one. With an empty Country the language decides, so ENC gives the CA file
    // and ENG gives no name.
    const Row rows[] = {{nullptr, "DEU", "/QuickBooksInterfaceFile.lat"}, {"ca", "ENU", "/QuickBooksInterfaceFileCA.lat"},
                        {"", "ENC", "/QuickBooksInterfaceFileCA.lat"},   {"", "ENG", ""},
                        {"US", "ENC", "/QuickBooksInterfaceFile.lat"}};
    for (const Row& r : rows) {
        // A missing value and an empty one are different cases, so nullptr deletes the value
        // instead of writing "". The deletion also removes what an earlier row wrote.
        if (r.country)
            ini::WriteEntryValue(Settings::RegistryRoot::LocalMachine, key, "Country", QString::fromLatin1(r.country));
        else
            (void)Settings::DeleteValue(Settings::RegistryRoot::LocalMachine, key, "Country");
        g_sLangAbbrev = QString::fromLatin1(r.abbrev);
        EXPECT_EQ(QBInterfaceFileName(), QString::fromLatin1(r.name)) << r.abbrev;
    }
    g_sLangAbbrev = QStringLiteral("ENU");
    (void)Settings::DeleteValue(Settings::RegistryRoot::LocalMachine, key, "Country");
    EXPECT_EQ(QBInterfaceFileRelativePath(), "./QuickBooksInterfaceFile.lat");
    // The comparison ignores case and accepts backslashes as separators.
    EXPECT_TRUE(IsQBInterfacePath(".\\QUICKBOOKSINTERFACEFILE.LAT"));
    EXPECT_TRUE(IsQBInterfacePath("C:\\Old\\QBData.mdb"));
    // The file name has to match as a whole; ending in the cache's name is not enough.
    EXPECT_FALSE(IsQBInterfacePath("/x/MyQuickBooksInterfaceFile.lat"));

    // Blanks around the table name are trimmed, but case counts, so "vendor" is not recognised.
    EXPECT_TRUE(QBTableSupportsCustomFields(" Vendor "));
    EXPECT_FALSE(QBTableSupportsCustomFields("vendor"));
    // Under version 1.1 even Customer has no custom fields; this is also why the 1.1 request
    // further down carries no OwnerID.
    SetQBVersionSupported("1.1");
    EXPECT_FALSE(QBTableSupportsCustomFields("Customer"));
    SetQBVersionSupported(QString());
    // The predicate answers for a table name. Invoice needs at least one positive answer, and
    // LineItemGroup alone is enough; Customer has no line items whatever the predicate says.
    const auto onlyGroups = [](const QString& t) { return t == "LineItemGroup"; };
    const auto none = [](const QString&) { return false; };
    EXPECT_TRUE(QBTableHasLineItems("Invoice", onlyGroups));
    EXPECT_FALSE(QBTableHasLineItems("Invoice", none));
    EXPECT_FALSE(QBTableHasLineItems("Customer", onlyGroups));
}

TEST_F(QuickBooksTest, RefreshGuards)
{
    QBDataSourceFlags eds;
    // Line item tables are not fetched on their own: the refresh returns false without an error.
    // The lower-case name shows that this test ignores case.
    for (const char* t : {"lineitem", "LineItemGroup"}) {
        const Fetch f = Refresh(t, eds);
        EXPECT_FALSE(f.result);
        EXPECT_FALSE(f.error);
    }
    // A name made of blanks counts as empty and, unlike the line item tables, is reported as an
    // error.
    Fetch f = Refresh("   ", eds);
    EXPECT_TRUE(f.error);
    EXPECT_EQ(f.msg, Framed(PtText("ID_CLS_QBDATA_NULL_EMPTY_REFRESH_METHOD")));
    NoCountry none;
    f = Refresh("Customer", eds);
    EXPECT_EQ(f.msg, Framed(PtText("ID_CLS_EDS_CANT_FIND_QB_INTERFACE_FILE") + "."));
    // Pins the end of the message: the localized text ends in "aborts" and the period added to it
    // appears once, before the closing quote.
    EXPECT_TRUE(f.msg.endsWith("aborts.'"));
}

// ---- requests -------------------------------------------------------------------

TEST_F(QuickBooksTest, RequestTexts)
{
    const QString decl = "<?xml version=\"1.0\" ?>";
    const QString dt20 = "<!DOCTYPE QBXML PUBLIC '-//INTUIT//DTD QBXML QBD 2.0//EN' >";
    QBDataSourceFlags eds;
    bool multi = false;
    struct Row {
        const char* version;
        const char* table;
        bool top10;
        QString expected;
        bool fullyRead;
    };
    // The DOCTYPE names the major version: 2.1 becomes 2.0, CA2.1 becomes CA2.0, 1.1 becomes 1.0,
    // and 3.0 gets none. With top10 set the request is limited to 200 records and fullyRead turns
    // false, since the table may hold more. OwnerID appears for tables with custom fields and
    // follows MaxReturned. A query without children is written as a self-closing element.
    const Row rows[] = {
        {"2.1", "Customer", true,
         decl + dt20 + "<QBXML><QBXMLMsgsRq onError=\"stopOnError\"><CustomerQueryRq requestID=\"1\">"
                       "<MaxReturned>200</MaxReturned><OwnerID>0</OwnerID></CustomerQueryRq></QBXMLMsgsRq></QBXML>",
         false},
        {"CA2.1", "Vendor", false,
         decl + "<!DOCTYPE QBXML PUBLIC '-//INTUIT//DTD QBXML QBD CA2.0//EN' >" +
             "<QBXML><QBXMLMsgsRq onError=\"stopOnError\"><VendorQueryRq requestID=\"1\"><OwnerID>0</OwnerID>"
             "</VendorQueryRq></QBXMLMsgsRq></QBXML>",
         true},
        {"1.1", "Customer", false,
         decl + "<!DOCTYPE QBXML PUBLIC '-//INTUIT//DTD QBXML QBD 1.0//EN' >" +
             "<QBXML><QBXMLMsgsRq onError=\"stopOnError\"><CustomerQueryRq requestID=\"1\"/></QBXMLMsgsRq></QBXML>",
         true},
        {"3.0", "Invoice", true,
         decl + "<QBXML><QBXMLMsgsRq onError=\"stopOnError\"><InvoiceQueryRq requestID=\"1\"><MaxReturned>200"
                "</MaxReturned></InvoiceQueryRq></QBXMLMsgsRq></QBXML>",
         false},
    };
    for (const Row& r : rows) {
        // Two versions are involved: the global one, which governs custom field support, and the
        // object's own one, which picks the DOCTYPE.
        modQuickBooksUtils::SetQBVersionSupported(r.version);
        classQBdata qb(&eds);
        qb.SetQBXMLVersion(r.version);
        // BuildXML may change this flag, so it gets a copy instead of the constant row.
        bool top10 = r.top10;
        qb.BuildXML(r.table, multi, top10);
        EXPECT_EQ(qb.RequestXML().toStdString(), r.expected.toStdString()) << r.table;
        EXPECT_EQ(eds.fullyRead, r.fullyRead) << r.table;
    }
    classQBdata qb(&eds);
    qb.SetQBXMLVersion("2.0");
    // This request is compared character by character, including the blanks around its equals
    // signs, which the table queries do not have.
    EXPECT_EQ(qb.GetCustomFieldsXML(),
              decl + dt20 + "<QBXML><QBXMLMsgsRq onError = \"continueOnError\"><DataExtDefQueryRq requestID = \"0\">"
                            "<OwnerID>0</OwnerID></DataExtDefQueryRq></QBXMLMsgsRq></QBXML>");
}

TEST_F(QuickBooksTest, LineItemRequestsTakeTheFilter)
{
    QBDataSourceFlags eds;
    // Choosing LineItem together with Invoice is what brings up the filter and adds
    // IncludeLineItems to the request.
    eds.selectedTables = {"Invoice", "LineItem"};
    modQuickBooksUtils::SetQBVersionSupported("2.0");
    bool multi = false;
    const QString head = "<?xml version=\"1.0\" ?><QBXML><QBXMLMsgsRq onError=\"stopOnError\"><InvoiceQueryRq requestID=\"1\">";
    const QString tail = "<IncludeLineItems>true</IncludeLineItems></InvoiceQueryRq></QBXMLMsgsRq></QBXML>";
    struct Row {
        QBFilterModel::Screen screen;
        bool top10;
        QString body;
        bool top10After;
    };
    QBFilterModel::Screen top50;
    top50.topN = "50";
    QBFilterModel::Screen all;
    all.topN = "ALL";
    QBFilterModel::Screen txn;
    txn.filterOption = 1;
    txn.fromT = QDate(2024, 3, 5);
    txn.toT = QDate(2024, 4, 9);
    QBFilterModel::Screen ref;
    ref.filterOption = 3;
    ref.refOption = 1;
    ref.refNumbers = {"", " A&<1 ", "", "", ""};
    QBFilterModel::Screen range;
    range.filterOption = 3;
    range.refOption = 3;
    range.refNumbers = {"", "", "", " A100 ", "A199"};
    // A topN of 50 replaces the default limit of 200, and ALL removes the limit; both clear top10.
    // The other screens leave topN alone, so the caller's top10 decides: true keeps the 200 and
    // stays true, false gives no limit. Reference numbers are trimmed and XML-escaped, so " A&<1 "
    // becomes A&amp;&lt;1. The slot read depends on refOption: option 1 reads index 1, option 3
    // reads indexes 3 and 4 as a range.
    const Row rows[] = {
        {top50, true, "<MaxReturned>50</MaxReturned>", false},
        {all, true, "", false},
        {txn, true,
         "<MaxReturned>200</MaxReturned><TxnDateRangeFilter><FromTxnDate>2024-03-05</FromTxnDate><ToTxnDate>2024-04-09"
         "</ToTxnDate></TxnDateRangeFilter>",
         true},
        {ref, false, "<RefNumberFilter><MatchCriterion>Contains</MatchCriterion><RefNumber>A&amp;&lt;1</RefNumber>"
                     "</RefNumberFilter>",
         false},
        {range, false, "<RefNumberRangeFilter><FromRefNumber>A100</FromRefNumber><ToRefNumber>A199</ToRefNumber>"
                       "</RefNumberRangeFilter>",
         false},
    };
    for (const Row& r : rows) {
        bool top10 = r.top10;
        classQBdata qb(&eds);
        {
            ScriptedQuickBooksWindows qbWindows;
            // The dialog asks under the normal pointer; the fetch's hourglass comes back after.
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            // Starts with the wrong shape on purpose: if the filter were never asked, the
            // ArrowCursor check below would fail.
            Qt::CursorShape asked = Qt::WaitCursor;
            qbWindows.filter = [&](QBFilterModel& m, QBFilterResult& res) {
                EXPECT_EQ(m.sTable, "Invoice");
                asked = QGuiApplication::overrideCursor()->shape();
                m.screen = r.screen;
                m.Accept(res);
            };
            // The object's version is 3.0 while the global one is 2.0, so the expected head has no
            // DOCTYPE.
            qb.SetQBXMLVersion("3.0");
            qb.BuildXML("Invoice", multi, top10);
            EXPECT_EQ(asked, Qt::ArrowCursor);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            // Takes the test's own hourglass off the override stack, so that the next row starts
            // without it.
            QGuiApplication::restoreOverrideCursor();
        }
        EXPECT_EQ(qb.RequestXML().toStdString(), (head + r.body + tail).toStdString());
        EXPECT_EQ(top10, r.top10After);
        EXPECT_TRUE(g_bQBLineItemFetch);
    }
}

// A transaction filter the user cancels: nothing is sent, the cache table keeps the rows of the
// last fetch, and there is no error to report.
TEST_F(QuickBooksTest, CancelledFilterSendsNothingAndKeepsTheCache)
{
    StartResponder();
    modQuickBooksUtils::SetQBVersionSupported("2.0");
    QBDataSourceFlags eds;
    eds.selectedTables = {"Invoice", "LineItem"};
    // Opens the cache anew for each count and closes it on return, so that no handle stays open
    // during a refresh.
    auto invoices = [] {
        jet::Database db = jet::Database::Open(Cache());
        return db.OpenRecordset("Invoice").RecordCount();
    };
    bool cancel = false;
    ScriptedQuickBooksWindows qbWindows;
    // The callback reads cancel by reference, so one script serves both the accepted and the
    // cancelled fetch. The flag is set after Accept, which means a complete filter result is
    // present and the cancel alone has to stop the fetch.
    qbWindows.filter = [&](QBFilterModel& m, QBFilterResult& res) {
        m.screen.topN = "ALL";
        m.Accept(res);
        res.bCancel = cancel;
    };
    classQBdata qb(&eds);
    bool multi = false, top10 = false;
    EXPECT_TRUE(qb.Refresh("Invoice", multi, top10));
    ASSERT_FALSE(qb.ErrorStatus()) << qb.ErrorMsg().toStdString();
    const int rows = invoices();
    // Without rows from the first fetch, the later check that the count is unchanged would prove
    // nothing.
    ASSERT_GT(rows, 0);
    const QString sent = LoggedRequests();
    ASSERT_EQ(sent.count("<InvoiceQueryRq "), 1);

    cancel = true;
    // Drops whatever the first fetch recorded, so the final check speaks for the cancelled one
    // alone.
    m_dialogs.Clear();
    EXPECT_FALSE(qb.Refresh("Invoice", multi, top10));
    EXPECT_FALSE(qb.ErrorStatus());
    EXPECT_EQ(qb.ErrorMsg(), QString());
    EXPECT_EQ(LoggedRequests().count("<InvoiceQueryRq "), 1);
    EXPECT_EQ(invoices(), rows);
    EXPECT_TRUE(m_dialogs.Questions().isEmpty()) << m_dialogs.LastQuestion().text.toStdString();
}

TEST_F(QuickBooksTest, RemindersShareTheOptionsSettings)
{
    using namespace modQuickBooksUtils;
    (void)Settings::DeleteSetting(QString::fromLatin1(Settings::kProductName), "QuickBooksBgWarning");
    (void)Settings::DeleteSetting(QString::fromLatin1(Settings::kProductName), "QuickBooksRefreshData");
    // With both settings deleted, the reminders default to shown.
    EXPECT_TRUE(GetShowBgWarning());
    EXPECT_TRUE(basEDSnew::GetShowRefreshData());
    // Checks the sharing in both directions: values written by the options are seen by the
    // reminder getters, and values saved by the reminders are seen by the options.
    OptionsValues v = OptionsModel::ReadStored();
    v.bShowBgWarning = false;
    v.bShowRefreshData = false;
    OptionsModel::WriteStored(v);
    EXPECT_FALSE(GetShowBgWarning());
    EXPECT_FALSE(basEDSnew::GetShowRefreshData());
    // The flag is stored as the word "False". The default "x" would show up if the value were
    // missing.
    EXPECT_EQ(ini::ReadIniValue("QuickBooksBgWarning", "ShowBgWarning", "x"), "False");
    SaveShowBgWarning(true);
    basEDSnew::SaveShowRefreshData(true);
    EXPECT_TRUE(OptionsModel::ReadStored().bShowBgWarning);
    EXPECT_TRUE(OptionsModel::ReadStored().bShowRefreshData);
    EXPECT_EQ(ini::ReadIniValue("QuickBooksRefreshData", "ShowRefreshData", "x"), "True");

    // Without a window the reminder is traced, not shown; so is the refresh question.
    ShowQuickBooksInBackgroundWarningDlg();
    QBDataSourceFlags eds;
    eds.fullyRead = true;
    QBRefetchQuestion::ShowQBRefetchDataForm(eds);
    // When the question is not shown, the flags stay as they were and no refetch is requested.
    EXPECT_TRUE(eds.fullyRead);
    EXPECT_TRUE(m_dialogs.Questions().isEmpty());
}

TEST_F(QuickBooksTest, CacheIsCopiedOnFirstUseOrReportedMissing)
{
    // The data folder takes the installation's cache when it has none.
    QFile::remove(Cache());
    // The query has a side effect: it copies the cache into the data folder before it answers,
    // which is why it can return false right after the file was removed.
    EXPECT_FALSE(modQuickBooksUtils::QBInterfaceFileMissing());
    EXPECT_TRUE(QFile::exists(Cache()));
    EXPECT_TRUE(m_dialogs.Questions().isEmpty());

    NoCountry none;
    EXPECT_TRUE(modQuickBooksUtils::QBInterfaceFileMissing());
    // An assertion, because the next check reads element 0 and must not run on an empty list.
    ASSERT_EQ(m_dialogs.Questions().size(), 1);
    EXPECT_EQ(m_dialogs.Questions()[0].text, PtText("ID_BAS_QuickBooksUTILS_INTERFACE_FILE_NOT_FOUND") + "  (" +
                                                 TestEnv::Home() + ")\r\n\r\n" +
                                                 PtText("ID_BAS_QuickBooksUTILS_PLEASE_REINSTALL"));
}

namespace {
// A responder on a Unix socket that reads the call and then answers nothing, or one byte of a
// 64-byte answer every interval; it stops when the program hangs up (or after 100 bytes).
class SlowResponder {
public:
    // Binds and listens on the test's thread before the worker starts, so a client may connect as
    // soon as the constructor returns.
    SlowResponder(const QString& path, std::chrono::milliseconds interval)
    {
        m_listen = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(path);
        // Copies at most one byte less than the field holds; as the structure is zeroed, the path
        // stays null-terminated.
        std::memcpy(addr.sun_path, p.constData(), std::min<size_t>(size_t(p.size()), sizeof addr.sun_path - 1));
        EXPECT_EQ(::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(::listen(m_listen, 1), 0);
        m_thread = std::thread([this, interval] { serve(interval); });
    }
    ~SlowResponder()
    {
        // The join comes first, because the worker still uses the listening socket. Its accept has
        // no time limit, so each instance needs one client to connect, or this waits.
        m_thread.join();
        ::close(m_listen);
    }
    // The counter is atomic because the test's thread may read it while the worker is still
    // sending.
    int Sent() const { return m_sent; }

private:
    // Waits up to ms for the program to hang up; true when it did.
    static bool hungUp(int fd, int ms)
    {
        pollfd p{fd, POLLIN, 0};
        char buf[4096];
        // Incoming call data is read and discarded, and each arrival starts the wait again. A recv
        // result of zero or less means that the peer has closed or the connection failed.
        while (::poll(&p, 1, ms) > 0) {
            if (::recv(fd, buf, sizeof buf, 0) <= 0)
                return true;
        }
        return false;
    }
    void serve(std::chrono::milliseconds interval)
    {
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0)
            return;
        if (interval.count() == 0) {
            // The silent case still ends by itself: after ten seconds without traffic the worker
            // closes the connection, so the join cannot hang on a client that never gives up.
            hungUp(fd, 10'000);
        } else {
            const QByteArray answer = QBXMLRPLib::Wire::Frame(QBXMLRPLib::Wire::Ok(QString(61, 'x')));
            for (int i = 0; i < 100 && i < answer.size(); ++i) {
                // Serves as the pause between bytes as well as the hang-up check, so the first
                // byte also goes out after one interval.
                if (hungUp(fd, int(interval.count())))
                    break;
                // MSG_NOSIGNAL turns a write to a closed connection into an error return;
                // otherwise SIGPIPE would end the test process.
                if (::send(fd, answer.constData() + i, 1, MSG_NOSIGNAL) != 1)
                    break;
                ++m_sent;
            }
        }
        ::close(fd);
    }
    int m_listen = -1;
    std::atomic<int> m_sent{0};
    std::thread m_thread;
};
}

// The trickle tells a deadline for the whole answer from a timeout for each read: bytes 50 ms
// apart would keep renewing a 300 ms read timeout, and the call would run on.
TEST_F(QuickBooksTest, ACallHasOneDeadlineForItsWholeAnswer)
{
    using namespace std::chrono_literals;
    QBXMLRPLib::SetCallTimeout(300ms);
    // A responder that never answers, and one that sends a byte every 50 ms.
    for (const auto interval : {0ms, 50ms}) {
        const QString path = qEnvironmentVariable("VELTRANE_QB_ENDPOINT");
        // bind fails if the socket file exists, and closing a socket does not remove it, so the
        // second round has to clear the first one's file.
        QFile::remove(path);
        SlowResponder responder(path, interval);
        std::unique_ptr<QBXMLRPLib::RequestProcessor> rp = QBXMLRPLib::CreateRequestProcessor();
        try {
            rp->OpenConnection("app", "Veltrane");
            ADD_FAILURE() << "the call ended without an error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.Description(), "QuickBooks did not answer OPEN within the exchange's limit of 0.3 seconds.") << interval.count();
        }
        // Releases the client before the count is checked and before the responder's destructor
        // joins its thread.
        rp.reset();
        // The program gave up after about six bytes of the trickle, not at its end.
        EXPECT_LT(responder.Sent(), 40) << interval.count();
    }
}

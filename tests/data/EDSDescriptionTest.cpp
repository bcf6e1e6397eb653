// The data-source description: defaults, change marking, selection and
// links, validation, the statement text and the label-file round trip.
#include "EDSTestSupport.h"

#include "core/classEXPList.h"
#include "core/classTrace.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"
#include "tests/common/TraceCapture.h"
#include "tests/data/ScriptedDataWindows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using EDSTest::FakeCriteria;

namespace {

// Two linked tables with three selected columns (the worked example of two tables).
void TwoTables(classEDS& eds)
{
    // Tests that use this helper start with a description already marked as changed; those that
    // check marking reset it first.
    eds.Set_sDataSource(QStringLiteral("/data/shop.sqlite"));
    for (const char* t : {"Customers", "Orders"}) {
        clsTable table;
        table.TableName = QString::fromLatin1(t);
        table.Selected = true;
        // The second argument is the type code as text and the fourth the column's ordinal
        // position. CustID has type 4 in both tables, which is what lets the link below be made.
        table.AddField(QStringLiteral("CustID"), QStringLiteral("4"), 4, 0, false);
        if (QString::fromLatin1(t) == QLatin1String("Customers"))
            table.AddField(QStringLiteral("Company"), QStringLiteral("10"), 255, 1, false);
        else {
            table.AddField(QStringLiteral("Order Date"), QStringLiteral("8"), 8, 1, false);
            table.AddField(QStringLiteral("Amount"), QStringLiteral("7"), 8, 2, false);
        }
        eds.DBTables.Add(std::move(table), QString::fromLatin1(t));
    }
    // ASSERT in a helper leaves just the helper, not the calling test. The selected columns below
    // would then be missing, and the caller's own checks would fail.
    ASSERT_TRUE(eds.AddALink("Customers", "CustID", "Orders", "CustID", true));
    // The order of these calls is the order of the columns in the SELECT list. CustID is not
    // selected; it takes part through the link alone.
    eds.AddASelectedField("Customers", "Company");
    eds.AddASelectedField("Orders", "Order Date");
    eds.AddASelectedField("Orders", "Amount");
}

TEST(EDSDescription, NewInstanceDefaults)
{
    // These values are also what a label file leaves in place when it lacks a setting: later tests
    // read "TXT", a width of 8000 and a height of 5000 from files that don't store them.
    classEDS eds;
    EXPECT_EQ(eds.Get_nDBType(), 0);
    EXPECT_TRUE(eds.Get_sDataSource().isEmpty());
    EXPECT_EQ(eds.PrntCopiesMaxValue(), 999);
    EXPECT_TRUE(eds.PrntCopiesLimitToMax());
    EXPECT_EQ(eds.GetTxtDelim(), ",");
    EXPECT_EQ(eds.sTextFileExtension, "TXT");
    EXPECT_TRUE(eds.bUse1stRowAsColumnHeader);
    EXPECT_TRUE(eds.ShowTop10);
    EXPECT_EQ(eds.nODBCBracketOption, 0);
    EXPECT_EQ(eds.sODBCBracketCharacters.size(), 35);
    EXPECT_EQ(eds.GetDBEditWidth(), 8000);
    EXPECT_EQ(eds.GetDBEditHeight(), 5000);
    EXPECT_FALSE(eds.Get_bIsDirty());
}

TEST(EDSDescription, ChangeMarking)
{
    classEDS eds;
    eds.Set_sDataSource("/data/a.sqlite");
    EXPECT_TRUE(eds.Get_bIsDirty());
    // The mark is cleared before each step, so every check shows the effect of one call.
    // Set_sDataSource marks a change only when the text differs, while SetsDataSource stores a
    // value without marking.
    eds.SetDirty(false);
    eds.Set_sDataSource("/data/a.sqlite");
    EXPECT_FALSE(eds.Get_bIsDirty());
    eds.Set_sDataSource("/data/A.sqlite");   // letter case counts
    EXPECT_TRUE(eds.Get_bIsDirty());
    eds.SetDirty(false);
    eds.SetsDataSource("/elsewhere");
    EXPECT_FALSE(eds.Get_bIsDirty());
    eds.Set_sRecordSource("Orders");
    EXPECT_TRUE(eds.Get_bIsDirty());
    eds.SetDirty(false);
    eds.SetPrntCopiesTableDotField("  [T].[C]  ");
    // Blanks around the column name are cut off before it is stored.
    EXPECT_EQ(eds.PrntCopiesTableDotField(), "[T].[C]");
    EXPECT_TRUE(eds.Get_bIsDirty());
    eds.SetDirty(false);
    eds.SetPrntCopiesMaxValue(-5);
    // A negative maximum is stored as 0.
    EXPECT_EQ(eds.PrntCopiesMaxValue(), 0);
    // A password in a connect text is never kept.
    eds.SetsDataSource("DSN=x;UID=clerk;PWD=secret;DATABASE=d");
    EXPECT_EQ(eds.Get_sDataSource(), "DSN=x;UID=clerk;DATABASE=d");
    // The key is recognised in any letter case and with blanks around the equals sign. The whole
    // pair goes, together with the semicolon that joined it to the rest.
    eds.Set_sDataSource("DSN=x;pwd = secret");
    EXPECT_EQ(eds.Get_sDataSource(), "DSN=x");
}

// An example label's data source kept beside it is taken from the examples folder, with the
// description marked changed and the change traced; a missing file leaves it as it was.
TEST(EDSDescription, ExampleDataSourceIsFoundInTheExamplesFolder)
{
    // The folder comes back with its closing slash, as a file name is joined straight on to it
    // here and in the traced text below.
    const QString folder = ShowExamples::GetExamplesFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("ExampleSourceTest.csv");
    {
        // The inner block closes the file, so its content is on disk before the description looks
        // for it.
        QFile csv(file);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("Part\n1\n");
    }
    QTemporaryDir dir;
    classTrace trace(dir.filePath("trace"), false);
    // g_Trace is shared by the whole process and is pointed at a local object here, so the former
    // value is kept and put back before that object goes.
    classTrace* const before = g_Trace;
    g_Trace = &trace;
    ASSERT_TRUE(trace.StartLog());
    classEDS eds;
    struct Case {
        const char* stored;
        QString expected;
        bool dirty;
    };
    // Both kinds of slash after the dot lead to the examples folder. A file that isn't there, a
    // bare "./" and a plain name keep the stored text and leave the description unmarked.
    for (const Case& c : {Case{".\\ExampleSourceTest.csv", file, true}, Case{"./ExampleSourceTest.csv", file, true},
                          Case{"./NotThere.csv", "./NotThere.csv", false}, Case{"./", "./", false},
                          Case{"ExampleSourceTest.csv", "ExampleSourceTest.csv", false}}) {
        eds.SetsDataSource(QString::fromLatin1(c.stored));
        // The mark is cleared after the source is set, so that a mark found afterwards comes from
        // ExampleLabFileWasJustOpened.
        eds.SetDirty(false);
        eds.ExampleLabFileWasJustOpened();
        EXPECT_EQ(eds.Get_sDataSource(), c.expected) << c.stored;
        EXPECT_EQ(eds.Get_bIsDirty(), c.dirty) << c.stored;
    }
    trace.StopLog();
    g_Trace = before;
    QFile::remove(file);
    QFile log(trace.LogFilePath(1));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(lines.contains("classEDS::ExampleLabFileWasJustOpened() m_sDataSource is: './ExampleSourceTest.csv'"))
        << lines.toStdString();
    // Two changes are traced, one for the backslash form and one for the slash form of the same
    // name.
    EXPECT_EQ(lines.count("classEDS::ExampleLabFileWasJustOpened() m_sDataSource changed to: '" + file + "'"), 2);
    EXPECT_TRUE(lines.contains("classEDS::ExampleLabFileWasJustOpened() wanted to change m_sDataSource to: '" + folder +
                               "NotThere.csv' but the file does not exist"))
        << lines.toStdString();
    // Six lines fit two for each of the first three cases, the value found and then the outcome,
    // which leaves none for the bare "./" and the plain name.
    EXPECT_EQ(lines.count("ExampleLabFileWasJustOpened()"), 6) << "a name without ./ or .\\ is not looked at";
}

// Connect texts as the drivers read them: a braced value runs to its closing brace ("}}" is a
// brace inside it, ";" does not end it), and a driver takes the password as PWD or Password.
// Neither the stored text nor the file's row keeps any of it; the open gets the whole password.
TEST(EDSDescription, ConnectTextsLoseTheirPasswordWhole)
{
    // In {a}}b;c} the doubled brace stands for one, so the password is a}b;c; in {p}}} the first
    // two braces are text and the third closes, giving p}. A brace that never closes swallows the
    // rest, UID included. Of two passwords the later one counts, and PWDX is a different key.
    // Without braces a blank after the equals sign belongs to the password.
    struct Row {
        const char* in;
        const char* stored;
        const char* password;
    } rows[] = {
        {"DSN=x;UID=u;PWD={se;cret};DATABASE=d", "DSN=x;UID=u;DATABASE=d", "se;cret"},
        {"DSN=x;PWD={a}}b;c};UID=u", "DSN=x;UID=u", "a}b;c"},
        {"DSN=x;UID=u;PWD={p}}}", "DSN=x;UID=u", "p}"},
        {"DSN=x;Password=hush;UID=u", "DSN=x;UID=u", "hush"},
        {"ODBC;DSN=x;PASSWORD={two;parts}", "ODBC;DSN=x", "two;parts"},
        {"PWD=first;DSN=x", "DSN=x", "first"},
        {"DSN={my;dsn};pwd = z", "DSN={my;dsn}", " z"},
        {"DSN=x;UID={us}}er};PWD=q;", "DSN=x;UID={us}}er}", "q"},
        {"DSN=x;PWD={never closed;UID=u", "DSN=x", "never closed;UID=u"},
        {"DSN=x;PWD=a;Password={b}", "DSN=x", "b"},
        {"DSN=x;PWDX=keep;UID=u", "DSN=x;PWDX=keep;UID=u", ""},
        {"/data/{folder}/stock.csv", "/data/{folder}/stock.csv", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.in);
        // The same rows go through the static function and both setters, so neither way of storing
        // a source can let the password through. The password is still available from
        // SourcePassword.
        EXPECT_EQ(classEDS::WithoutPassword(r.in), r.stored);
        classEDS eds;
        eds.SetsDataSource(r.in);
        EXPECT_EQ(eds.Get_sDataSource(), r.stored);
        EXPECT_EQ(eds.SourcePassword(), r.password);
        eds.Set_sDataSource(r.in);
        EXPECT_EQ(eds.Get_sDataSource(), r.stored);
        EXPECT_FALSE(eds.GetSummary().contains(QStringLiteral("se;cret")));
    }
}

TEST(EDSDescription, TypesAndNames)
{
    classEDS eds;
    eds.Set_nDBType(13);
    // Set_nDBType writes to the variable it is given: after the call with 19 the variable holds 0,
    // while the description has type 19. The loops below pass int32_t(code), a temporary, so their
    // own code stays as it was.
    int32_t qb = 19;
    eds.Set_nDBType(qb);
    EXPECT_EQ(qb, 0);
    EXPECT_EQ(eds.Get_nDBType(), 19);
    EXPECT_TRUE(eds.IsQuickBooks);
    // Only the whole file name counts as the cache.
    EXPECT_TRUE(classEDS::IsThisDatasourceQB("/x/QUICKBOOKSINTERFACEFILE.LAT", false));
    EXPECT_TRUE(classEDS::IsThisDatasourceQB("C:\\old\\QBData.mdb", true));
    // The name ends in QBData.mdb but is longer, so it doesn't match.
    EXPECT_FALSE(classEDS::IsThisDatasourceQB("/x/MyQBData.mdb", true));
    eds.Set_nDBType(5);
    EXPECT_EQ(eds.GetTypeName(), "Excel 4.0");
    int32_t target = -1;
    QList<classEDS::TypeEntry> entries;
    // The second argument goes in and out. A target of -1 comes back as 0, with entry 0 to be
    // selected; for 13 the result is the index of the last entry.
    EXPECT_EQ(eds.LoadDBTypes(entries, target), 0);
    EXPECT_EQ(target, 0);
    target = 13;
    EXPECT_EQ(eds.LoadDBTypes(entries, target), entries.size() - 1);
    QString file;
    // The folder comes back with forward slashes and a closing one. The dots of the file name turn
    // into "#", the form in which text files serve as table names, as in "orders#txt" further
    // down.
    EXPECT_EQ(classEDS::StripFileName("C:\\Data\\my.data.csv", &file), "C:/Data/");
    EXPECT_EQ(file, "my#data#csv");
    // The head through the ";" after the first "DSN" (letter case counts); none when that
    // ";" is missing or last.
    const std::pair<const char*, const char*> dsnRows[] = {
        {"ODBC;DSN=Orders;UID=clerk", "ODBC;DSN=Orders;"},
        {"ODBC;DSN=Orders;", ""},
        {"ODBC;dsn=Orders;UID=clerk", ""},
        {"ODBC;DSN=Orders", ""},
        {"FILEDSN=x;", ""},
        {"ODBC;UID=clerk;DSN=Orders;PWD=", "ODBC;UID=clerk;DSN=Orders;"},
        {"xDSN", ""},
    };
    // "FILEDSN=x;" does contain "DSN", but its semicolon is the last character, so there is no
    // head; the "DSN" in "xDSN" has no semicolon after it at all.
    for (const auto& [connect, head] : dsnRows)
        EXPECT_EQ(classEDS::fnGetDSN(connect), head) << connect;
    eds.Set_sDataSource("/data/x.mdb");
    // Whether a single table can be written depends on the type: yes for 0 and 17, no for 2, 10,
    // 12 and 13, with the same source text in each case.
    for (int32_t code : {0, 17}) {
        eds.Set_nDBType(int32_t(code));
        EXPECT_TRUE(eds.IsDataSourceWritableOneTable()) << code;
    }
    for (int32_t code : {2, 10, 12, 13}) {
        eds.Set_nDBType(int32_t(code));
        EXPECT_FALSE(eds.IsDataSourceWritableOneTable()) << code;
    }
    // The whole source counts as writable for every type, open or not.
    for (int32_t code : {0, 2, 10, 12, 13, 17, 19}) {
        eds.Set_nDBType(int32_t(code));
        EXPECT_TRUE(eds.IsDataSourceWritable()) << code;
    }
}

TEST(EDSDescription, ResolveDBName)
{
    classEDS eds;
    eds.SetLabelFileName("/labels/sub/a.lab");
    // Relative names start from the label's folder, /labels/sub/, and ".." is worked out:
    // ..\data\orders.mdb becomes /labels/data/orders.mdb. Type 12 yields the folder of the file
    // with a closing slash, since the folder is the database there, and type 13 has no file to
    // resolve.
    struct Row {
        int32_t type;
        const char* source;
        const char* resolved;
    } rows[] = {
        {0, "orders.mdb", "/labels/sub/orders.mdb"},
        {0, "..\\data\\orders.mdb", "/labels/data/orders.mdb"},
        {0, "data/../orders.mdb", "/labels/sub/orders.mdb"},
        {0, "/srv/orders.mdb", "/srv/orders.mdb"},
        {12, "/srv/text/orders.csv", "/srv/text/"},
        {12, "text\\orders.csv", "/labels/sub/text/"},
        {13, "DSN=x", ""},
    };
    for (const Row& r : rows) {
        eds.Set_nDBType(int32_t(r.type));
        EXPECT_EQ(eds.ResolveDBName(QString::fromLatin1(r.source)), QString::fromLatin1(r.resolved)) << r.source;
    }
    // A label never saved keeps a relative name relative.
    classEDS fresh;
    // Without a label file name there is no folder to start from, so the name stays as it is.
    EXPECT_EQ(fresh.ResolveDBName(QStringLiteral("orders.mdb")), "orders.mdb");
}

// Only an existing file in the working folder is taken as it stands; a folder of the same
// name there does not stop a text source's folder from resolving against the label's.
TEST(EDSDescription, ResolveDBNameKeepsOnlyAnExistingFile)
{
    QTemporaryDir cwd;
    // The working folder gets a folder named "text" and a file named "here.mdb", so each name in
    // the table below meets something that exists there.
    ASSERT_TRUE(QDir(cwd.path()).mkpath("text"));
    {
        QFile f(cwd.filePath("here.mdb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The working folder belongs to the whole process. It is kept here and set back at the end,
    // before the temporary folder is removed.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    classEDS eds;
    eds.SetLabelFileName("/labels/sub/a.lab");
    // "text" exists here merely as a folder, so it resolves against the label's folder for both
    // types. "here.mdb" is a file and is returned unchanged.
    struct Row {
        int32_t type;
        const char* source;
        const char* resolved;
    } rows[] = {
        {12, "text\\orders.csv", "/labels/sub/text/"},
        {12, "text/orders.csv", "/labels/sub/text/"},
        {0, "text", "/labels/sub/text"},
        {0, "here.mdb", "here.mdb"},
    };
    for (const Row& r : rows) {
        eds.Set_nDBType(int32_t(r.type));
        EXPECT_EQ(eds.ResolveDBName(QString::fromLatin1(r.source)), QString::fromLatin1(r.resolved)) << r.source;
    }
    QDir::setCurrent(before);
}

TEST(EDSDescription, SelectionAndLinks)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    classEDS eds;
    TwoTables(eds);
    eds.AddASelectedField("Orders", "Amount");
    // Selecting Orders.Amount a second time adds nothing: three columns remain selected.
    EXPECT_EQ(eds.SelectedFields.Count(), 3);
    EXPECT_EQ(eds.Links.At(0).LinkName, "Customers_CustID_Orders_CustID");
    eds.SetDirty(false);
    // The reverse link is the same link.
    EXPECT_FALSE(eds.AddALink("Orders", "CustID", "Customers", "CustID", true));
    // The refused link still leaves the description marked as changed. The last argument, true, is
    // what brings up the message box.
    EXPECT_TRUE(eds.Get_bIsDirty());
    EXPECT_EQ(dlg.LastQuestion().text, "The selected link has already been created.");
    // Different types: refused with a box even when silent.
    const int asked = dlg.Questions().size();
    // Company has type 10 and Amount type 7. The count of boxes is taken before the call, so
    // exactly one new box must follow even with the last argument false.
    EXPECT_FALSE(eds.AddALink("Customers", "Company", "Orders", "Amount", false));
    EXPECT_EQ(dlg.Questions().size(), asked + 1);
    EXPECT_EQ(dlg.LastQuestion().title, "Create Link Error");
    EXPECT_EQ(eds.MaxFieldCount(), 3);
    // The list starts with an empty entry, so the column names count from 1. MaxFieldCount doesn't
    // include it: 3 is the number of columns in Orders.
    EXPECT_EQ(eds.GetTableFields("Orders"), (QStringList{"", "CustID", "Order Date", "Amount"}));
    EXPECT_EQ(eds.GetTableFieldType("Orders", "Order Date"), 8);
    // Digits and blanks are allowed in a name; parentheses are not.
    EXPECT_FALSE(eds.ItemHasForbiddenThings("Sales 2004"));
    EXPECT_TRUE(eds.ItemHasForbiddenThings("Sales (2004)"));
}

TEST(EDSDescription, Validation)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QString error;
    classEDS eds;
    // The checks run in a fixed order and stop at the first failure: source, tables, links, then
    // whether the links join all tables. Each step below removes one obstacle to reach the next
    // message.
    EXPECT_FALSE(eds.DataValidation(false, error));
    EXPECT_EQ(error, "Data Source is not specified.");
    eds.Set_sDataSource("/x.sqlite");
    EXPECT_FALSE(eds.DataValidation(false, error));
    EXPECT_EQ(error, "Data table not selected.");
    for (const char* t : {"A", "B", "C", "D"}) {
        clsTable table;
        table.TableName = QString::fromLatin1(t);
        table.AddField("x", "4", 4, 0, false);
        eds.DBTables.Add(std::move(table), QString::fromLatin1(t));
    }
    EXPECT_FALSE(eds.DataValidation(false, error));
    EXPECT_EQ(error, "No links are created.");
    // A-B and C-D give every table a link but leave two separate groups, so validation still
    // fails. The link A-C joins them.
    eds.AddALink("A", "x", "B", "x", false);
    eds.AddALink("C", "x", "D", "x", false);
    EXPECT_FALSE(eds.DataValidation(false, error));
    EXPECT_EQ(error, "One or more selected tables are not linked.");
    // With false as the first argument, validation reports through the error text alone, and
    // AddALink with false added its links silently, so no box has appeared.
    EXPECT_TRUE(dlg.Questions().isEmpty());
    eds.AddALink("A", "x", "C", "x", false);
    eds.AddASelectedField("A", "x");
    EXPECT_TRUE(eds.DataValidation(false, error));
    // The table order grows from the first link; the later link decides.
    classEDS order;
    for (const char* t : {"A", "B", "C", "D"}) {
        clsTable table;
        table.TableName = QString::fromLatin1(t);
        table.AddField("x", "4", 4, 0, false);
        order.DBTables.Add(std::move(table), QString::fromLatin1(t));
    }
    order.AddALink("A", "x", "B", "x", false);
    order.AddALink("A", "x", "C", "x", false);
    order.AddALink("A", "x", "D", "x", false);
    // The first link gives A, B. C and D are both linked to A, and D, from the later link, comes
    // before C. The empty first entry makes the names count from 1.
    EXPECT_EQ(order.GetReorderedTableNames(), (QStringList{"", "A", "B", "D", "C"}));
    // An unlinked table offered for exclusion: No stops with the table named.
    classEDS three;
    three.Set_sDataSource("/x.sqlite");
    for (const char* t : {"A", "B", "C"}) {
        clsTable table;
        table.TableName = QString::fromLatin1(t);
        table.AddField("x", "4", 4, 0, false);
        three.DBTables.Add(std::move(table), QString::fromLatin1(t));
    }
    three.AddALink("A", "x", "B", "x", false);
    three.AddASelectedField("C", "x");
    // The answer has to be queued before the call, because validation asks its question while it
    // runs.
    dlg.PushResult(Vb::vbNo);
    EXPECT_FALSE(three.DataValidation(true, error));
    EXPECT_EQ(dlg.LastQuestion().text, "Please create a link to link this table:C");
    dlg.PushResult(Vb::vbYes);
    // Excluding C also takes its selected column away, so a column of A is selected first and the
    // description still has one to read.
    three.AddASelectedField("A", "x");
    EXPECT_TRUE(three.DataValidation(true, error));
    EXPECT_FALSE(three.DBTables.Contains("C"));
    EXPECT_FALSE(three.IsInSelectedFields("C", "x"));
}

// Leaving the wizard: mappings that name a column no longer selected are taken back. With one
// table a column of that name in it takes the mapping's place and nothing is said; a cleared
// mapping brings up one box however many were cleared; the copies column is never counted.
TEST(EDSDescription, CheckMappedFields)
{
    // Each row states the mappings before and after. A mapping written as [table].[column] is
    // compared with the columns selected for the tables in the description.
    struct Row {
        const char* name;
        QStringList tables;         // each with its selected columns Name and Qty
        bool bExternal;             // the first object takes its value from the source
        QStringList mapped;         // the objects' columns
        QString copies;
        QStringList mappedAfter;
        QString copiesAfter;
        int boxes;
    } rows[] = {
        {"one table: the column of that name takes the place", {"Orders"}, true, {"[Customers].[Name]"}, {},
         {"[Orders].[Name]"}, {}, 0},
        {"one table: a column it lacks is cleared", {"Orders"}, true, {"[Customers].[City]", "[Orders].[Qty]"}, {},
         {"", "[Orders].[Qty]"}, {}, 1},
        {"two tables: each column no longer selected is cleared, one box", {"Orders", "Customers"}, true,
         {"[Customers].[Gone]", "[Orders].[Lost]", "[Orders].[Name]"}, {}, {"", "", "[Orders].[Name]"}, {}, 1},
        {"the copies column alone is cleared without a box", {"Orders", "Customers"}, true, {"[Orders].[Name]"},
         "[Orders].[Copies]", {"[Orders].[Name]"}, {}, 0},
        {"one table: the copies column is taken to the table", {"Orders"}, true, {}, "[Customers].[Qty]", {},
         "[Orders].[Qty]", 0},
        {"no object takes external data: nothing changes", {"Orders"}, false, {"[Customers].[City]"},
         "[Customers].[Gone]", {"[Customers].[City]"}, "[Customers].[Gone]", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ScriptedDialogService dlg;
        ScopedDialogService scoped(&dlg);
        classEDS eds;
        eds.Set_sDataSource(QStringLiteral("/data/shop.sqlite"));
        for (const QString& t : r.tables) {
            clsTable table;
            table.TableName = t;
            table.Selected = true;
            table.AddField(QStringLiteral("Name"), QStringLiteral("10"), 255, 0, false);
            table.AddField(QStringLiteral("Qty"), QStringLiteral("4"), 4, 1, false);
            eds.DBTables.Add(std::move(table), t);
            eds.AddASelectedField(t, QStringLiteral("Name"));
            eds.AddASelectedField(t, QStringLiteral("Qty"));
        }
        eds.SetPrntCopiesTableDotField(r.copies);
        classAtomCol bucket;
        QList<classAtom*> atoms;
        // At least one object is made even when the row maps none, because the check of the copies
        // column also needs an object that takes external data.
        for (int i = 0; i < std::max<int>(1, int(r.mapped.size())); ++i) {
            classAtom* a = bucket.AddNewAtom_InitPlacement(AtomKind::Text, 0, 0, 1, 1);
            // One object with external data is enough to start the check, which then covers the
            // mappings of the others too: "[Orders].[Lost]" belongs to the second object and is
            // cleared as well.
            if (i == 0 && r.bExternal)
                a->SetSVType(AtomSource::ExternalData);
            // value(i) gives an empty text past the end of the list, which covers the row without
            // any mapping.
            a->SetDbTableDotField(r.mapped.value(i));
            atoms << a;
        }
        // With Orders as the one table, "[Customers].[Name]" becomes "[Orders].[Name]" because
        // Orders has a Name. "[Customers].[City]" is emptied because it has no City, and that
        // brings up the box.
        eds.CheckMappedFields(&bucket);
        QStringList after;
        for (int i = 0; i < r.mapped.size(); ++i)
            after << atoms[i]->GetDbTableDotField();
        EXPECT_EQ(after, r.mappedAfter);
        EXPECT_EQ(eds.PrntCopiesTableDotField(), r.copiesAfter);
        EXPECT_EQ(dlg.Questions().size(), r.boxes);
        if (r.boxes) {
            EXPECT_EQ(dlg.LastQuestion().text,
                      QStringLiteral("One or more configuration settings for the data source have changed since "
                                     "related settings were last recorded.  Data source: external\r\n\r\nPlease "
                                     "verify the 'Object to Column' mapping for objects that get their value from "
                                     "the data source."));
        }
    }
}

// A record set's columns can be read; none is not one.
TEST(EDSDescription, IsFieldsOK)
{
    EXPECT_FALSE(classEDS::IsFieldsOK(nullptr));
    // A record set that was made but never opened passes, so the check is for a missing object and
    // not for the number of columns.
    EXPECT_TRUE(classEDS::IsFieldsOK(std::make_shared<source::Recordset>()));
}

TEST(EDSDescription, StatementText)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    // The factory is global and the description takes its criteria from it when it is constructed.
    // It is set just before that and reset just after, so the descriptions made later in this test
    // don't get the fake.
    EDSCriteriaFactory() = [] {
        auto c = std::make_unique<FakeCriteria>();
        c->where = QStringLiteral("<T>.<C> > ?");
        c->order = QStringLiteral("<T>.<D>  DESC");
        return c;
    };
    classEDS eds;
    EDSCriteriaFactory() = nullptr;
    TwoTables(eds);
    QString f, s;
    // With two tables each column gets its table in front and an alias. The link comes first in
    // WHERE, the filter follows with AND, and f and s return the filter and sort texts.
    EXPECT_EQ(eds.GetFullSQL(f, s, false, 0).toStdString(),
              "SELECT [Customers].[Company] AS CUSTOMERS_COMPANY, [Orders].[Order Date] AS ORDERS_ORDER_DATE, "
              "[Orders].[Amount] AS ORDERS_AMOUNT FROM [Customers],[Orders] WHERE ([Customers].[CustID] = "
              "[Orders].[CustID]  ) AND ([Orders].[Amount] > 100) ORDER BY [Orders].[Order Date]  DESC");
    EXPECT_EQ(f, "F");
    EXPECT_EQ(s, "S");
    // Prompt mode 1 leaves the filter out.
    f.clear();
    EXPECT_TRUE(eds.GetFullSQL(f, s, false, 1).contains("[Orders].[CustID]  ) ORDER BY"));

    // One table: no aliases; no links, filter or sort: two blanks at the end.
    classEDS one;
    one.Set_sDataSource("/x.mdb");
    clsTable t;
    t.TableName = "Customers";
    t.AddField("Company", "10", 255, 0, false);
    t.AddField("Zip Code", "10", 255, 1, false);
    one.DBTables.Add(std::move(t), "Customers");
    one.AddASelectedField("Customers", "Company");
    one.AddASelectedField("Customers", "Zip Code");
    // The FROM part is followed by two blanks where links, filter and sort would stand. With one
    // table the columns carry neither a table name nor an alias.
    EXPECT_EQ(one.GetFullSQL(), "SELECT [Company], [Zip Code] FROM [Customers]  ");

    // Text tables: the first link puts items#txt first.
    classEDS text;
    text.Set_nDBType(12);
    text.Set_sDataSource("/data/");
    // The tables are added with orders first; the statement lists items first because the link
    // starts there.
    for (const char* name : {"orders#txt", "items#txt"}) {
        clsTable tt;
        tt.TableName = QString::fromLatin1(name);
        tt.AddField("Order No", "4", 4, 0, false);
        text.DBTables.Add(std::move(tt), QString::fromLatin1(name));
    }
    text.AddALink("items#txt", "Order No", "orders#txt", "Order No", false);
    text.AddASelectedField("orders#txt", "Order No");
    // Part# and Qty were never added to the table's own fields. The statement is built from the
    // selected list, so they appear all the same.
    text.AddASelectedField("items#txt", "Part#");
    text.AddASelectedField("items#txt", "Qty");
    EXPECT_EQ(text.GetFullSQL().toStdString(),
              "SELECT [orders#txt].[Order No] AS ORDERS_ORDER_NO, [items#txt].[Part#] AS ITEMS_PART_, "
              "[items#txt].[Qty] AS ITEMS_QTY FROM [items#txt],[orders#txt] WHERE ([items#txt].[Order No] = "
              "[orders#txt].[Order No]  ) ");
}

TEST(EDSDescription, Aliases)
{
    // The alias is table and column in capitals, with other characters turned into underscores.
    // The table loses the "#txt" ending, the owner in front of the dot and a closing "$":
    // "Sheet1$" with "Unit-Price" gives SHEET1_UNIT_PRICE.
    struct Row {
        const char* table;
        const char* column;
        const char* alias;
    } rows[] = {
        {"Orders", "Order Date", "ORDERS_ORDER_DATE"},
        {"items#txt", "Part#", "ITEMS_PART_"},
        {"dbo.Orders", "Ship Via", "ORDERS_SHIP_VIA"},
        {"Sheet1$", "Unit-Price", "SHEET1_UNIT_PRICE"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(classEDS::GetAlias(r.table, r.column, "TXT"), QString::fromLatin1(r.alias));
    // An alias is cut at 60 characters; 70 letters with an underscore and the column name would
    // come to 72.
    EXPECT_EQ(classEDS::GetAlias(QString(70, 'a'), "b", "TXT").size(), 60);
    // Aliases that agree are made unique, and each maps back to its own column.
    classEDS eds;
    // The blank in "Qty Sold" becomes an underscore, so both names lead to T_QTY_SOLD. The second
    // gets "_2", and the way back must find "Qty_Sold" and not "Qty Sold".
    eds.AddASelectedField("T", "Qty Sold");
    eds.AddASelectedField("T", "Qty_Sold");
    EXPECT_EQ(eds.SelectAliases(), (QStringList{"T_QTY_SOLD", "T_QTY_SOLD_2"}));
    EXPECT_EQ(eds.GetTableAndFieldNameFromAlias("T_QTY_SOLD_2"), "[T].[Qty_Sold]");
}

TEST(EDSDescription, LabelFileRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.lab");
    classEDS eds;
    TwoTables(eds);
    // The settings that follow are moved away from their defaults, such as 50 copies instead of
    // 999, so one that isn't stored or read shows up as its default in the second description.
    eds.Set_nDBType(17);
    eds.Set_sRecordSource("Orders");
    eds.SetTxtDelim(";", false);
    eds.SetPrntCopiesComeFromEDS(true);
    eds.SetPrntCopiesTableDotField("[Orders].[Amount]");
    eds.SetPrntCopiesDefaultValue(3);
    eds.SetPrntCopiesMaxValue(50);
    eds.SetPrntCopiesLimitToMax(false);
    eds.SetPrntCopiesZeroValueEnum(1);
    eds.edsStart = 2;
    eds.ShowDataWhenSelectingATable = 1;
    eds.DefaultFSCriterion = 4;
    eds.nODBCBracketOption = 2;
    eds.sODBCBracketCharacters = "";   // an empty text is kept, not refused
    eds.bDisableDataPreview = true;
    eds.sTextFileExtension = "csv";
    eds.SetsDataSource(QStringLiteral("/data/") + QString(300, 'x') + ".xls");   // no length cap
    eds.DBTables.Find("Orders")->SetDelimiterType(4);
    eds.DBTables.Find("Orders")->SetDelimiter("|");
    // ReplaceDatabase runs the callback on a new file that takes the place of the one at path.
    // TestTrace::While returns what was traced meanwhile, for the order checks below.
    const QString log = TestTrace::While([&] { jet::ReplaceDatabase(path, [&](jet::Database& db) { eds.SaveData(db); }); });
    // The description's tables are made one after another, each traced.
    qsizetype at = 0;
    for (const char* step : {"classEDS::CreateTbl_ALL()", "classEDS::CreateTbl_EDS()", "classEDS::CreateTbl_Tables",
                             "classEDS::CreateTbl_Fields", "classEDS::CreateTbl_Links"}) {
        // Each search starts where the last step was found, so the steps must come in this order.
        // A miss gives -1, which indexOf would take as a start near the end of the text; the fatal
        // check stops before that.
        at = log.indexOf(QLatin1String(step), at);
        ASSERT_GE(at, 0) << step << "\n" << log.toStdString();
    }
    // The writer names itself again before it counts the selected columns.
    for (const char* step : {"classEDS::SaveData_EDS\n", "classEDS::SelectedFields.count=3",
                             "classEDS::SelectedFields2.count=0"}) {
        at = log.indexOf(QLatin1String(step), at);
        ASSERT_GE(at, 0) << step << "\n" << log.toStdString();
    }
    eds.SavedOK();
    EXPECT_FALSE(eds.Get_bIsDirty());

    classEDS back;
    jet::Database db = jet::Database::Open(path);
    const QString readLog = TestTrace::While([&] { back.OpenData(db, path, nullptr); });
    at = 0;
    // The same text occurs more than once in this list, so the search has to move past each hit
    // before it looks for the next one.
    for (const char* step : {"classEDS::OpenData_Internal", "classEDS::OpenData_EDS_Current\n",
                             "classEDS::OpenData_EDS_Current()", "classEDS::OpenData_EDS_Current\n",
                             "classEDS::SelectedFields.count=3", "classEDS::SelectedFields2.count=3"}) {
        at = readLog.indexOf(QLatin1String(step), at);
        ASSERT_GE(at, 0) << step << "\n" << readLog.toStdString();
        ++at;
    }
    // Reading a file goes through many settings, yet the description must count as unchanged
    // afterwards, or every opened label would ask to be saved.
    EXPECT_FALSE(back.Get_bIsDirty());
    EXPECT_EQ(back.Get_nDBType(), 17);
    EXPECT_EQ(back.Get_sDataSource(), eds.Get_sDataSource());
    EXPECT_EQ(back.Get_sRecordSource(), "Orders");
    EXPECT_EQ(back.GetTxtDelim(), ";");
    EXPECT_TRUE(back.PrntCopiesComeFromEDS());
    EXPECT_EQ(back.PrntCopiesTableDotField(), "[Orders].[Amount]");
    EXPECT_EQ(back.PrntCopiesDefaultValue(), 3);
    EXPECT_EQ(back.PrntCopiesMaxValue(), 50);
    EXPECT_FALSE(back.PrntCopiesLimitToMax());
    EXPECT_EQ(back.PrntCopiesZeroValueEnum(), 1);
    EXPECT_EQ(back.edsStart, 2);
    EXPECT_EQ(back.ShowDataWhenSelectingATable, 1);
    EXPECT_EQ(back.DefaultFSCriterion, 4);
    EXPECT_EQ(back.nODBCBracketOption, 2);
    EXPECT_EQ(back.sODBCBracketCharacters, "");
    EXPECT_TRUE(back.bDisableDataPreview);
    EXPECT_EQ(back.sTextFileExtension, "csv");
    ASSERT_EQ(back.DBTables.Count(), 2);
    // Tables, columns and selected columns come back in the order in which they were added; the
    // statement and the column lists depend on it.
    EXPECT_EQ(back.DBTables.At(0).TableName, "Customers");
    const clsTable& orders = back.DBTables.At(1);
    EXPECT_EQ(orders.FieldCount(), 3);
    EXPECT_EQ(orders.Fields.At(1).FieldName, "Order Date");
    EXPECT_EQ(orders.Fields.At(1).DataType, "8");
    EXPECT_EQ(orders.Fields.At(2).OrdinalPosition, 2);
    EXPECT_EQ(orders.DelimiterType(), 4);
    EXPECT_EQ(orders.Delimiter(), "|");
    EXPECT_TRUE(orders.Selected);
    ASSERT_EQ(back.SelectedFields.Count(), 3);
    EXPECT_EQ(back.SelectedFields.At(0).FieldName, "Company");
    // The second list was empty when the file was written and is filled while reading, with as
    // many entries as the selected columns.
    EXPECT_EQ(back.SelectedFields2.Count(), 3);
    ASSERT_EQ(back.Links.Count(), 1);
    EXPECT_EQ(back.Links.At(0).StopFieldName, "CustID");
    EXPECT_TRUE(back.bCheckField);
    EXPECT_TRUE(back.NewCaseOpened);
}

// Damaged counts (2^31 - 1 tables, links, criteria and fields) read the rows the file holds,
// at once, instead of looking for two billion rows each.
TEST(EDSDescription, CountsPastTheStoredRowsReadWhatIsStored)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.lab");
    classEDS eds;
    TwoTables(eds);
    jet::ReplaceDatabase(path, [&](jet::Database& db) { eds.SaveData(db); });
    {
        jet::Database db = jet::Database::Open(path);
        // The counts are stored apart from the rows, so a damaged file can claim more than it
        // holds. 2147483647 is the largest value of a signed 32-bit integer, where a loop that
        // counts one further would overflow.
        db.Execute("UPDATE \"ExtDataSrc5\" SET \"nNumTables\" = 2147483647, \"nNumLinks\" = 2147483647, "
                   "\"nNumFSCriteria\" = 2147483647");
        db.Execute("UPDATE \"Tables\" SET \"FieldCount\" = 2147483647");
    }
    classEDS back;
    jet::Database db = jet::Database::Open(path);
    back.OpenData(db, path, nullptr);
    ASSERT_EQ(back.DBTables.Count(), 2);
    // Customers has two columns and Orders three, as stored; no empty columns are made up to reach
    // the claimed count.
    EXPECT_EQ(back.DBTables.At(0).FieldCount(), 2);
    EXPECT_EQ(back.DBTables.At(1).FieldCount(), 3);
    EXPECT_EQ(back.Links.Count(), 1);
    EXPECT_EQ(back.SelectedFields.Count(), 3);
}

// Rows stored at any index (a gap, a row at 2^31 - 1, an index in text) are read as the rows the
// file holds, in index order, with one query a table: no empty table or link for a missing index,
// and a row at a huge index costs what any row costs.
TEST(EDSDescription, RowsAtAnyIndexReadInIndexOrder)
{
    // Each row changes the stored indexes and states the order expected after reading. With
    // Customers at 2147483647, Orders comes first; with CustID at 2000000000, that column comes
    // last. A link at 1.5 has no whole index and is left out, so no links remain.
    struct Row {
        const char* what;
        const char* sql;
        QStringList tables, ordersFields;
        int links;
    } rows[] = {
        {"as saved", "", {"Customers", "Orders"}, {"CustID", "Order Date", "Amount"}, 1},
        {"a table at the highest index",
         "UPDATE \"Tables\" SET \"Index\" = 2147483647 WHERE \"TableName\" = 'Customers'",
         {"Orders", "Customers"}, {"CustID", "Order Date", "Amount"}, 1},
        {"fields after a gap", "UPDATE \"Fields\" SET \"Index\" = \"Index\" * 1000000 WHERE \"TableName\" = 'Orders'",
         {"Customers", "Orders"}, {"CustID", "Order Date", "Amount"}, 1},
        {"a field index as text and reordered",
         "UPDATE \"Fields\" SET \"Index\" = CASE \"FieldName\" WHEN 'Amount' THEN '1' WHEN 'CustID' THEN 2000000000 "
         "ELSE \"Index\" END WHERE \"TableName\" = 'Orders'",
         {"Customers", "Orders"}, {"Amount", "Order Date", "CustID"}, 1},
        {"a link at the highest index", "UPDATE \"Links\" SET \"Index\" = 2147483647", {"Customers", "Orders"},
         {"CustID", "Order Date", "Amount"}, 1},
        {"a link at an index that is not whole", "UPDATE \"Links\" SET \"Index\" = 1.5", {"Customers", "Orders"},
         {"CustID", "Order Date", "Amount"}, 0},
        {"criteria at the highest index", "UPDATE \"FSCriteria\" SET \"Index\" = 2147483647 - \"Index\"",
         {"Customers", "Orders"}, {"CustID", "Order Date", "Amount"}, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.lab");
        classEDS eds;
        TwoTables(eds);
        jet::ReplaceDatabase(path, [&](jet::Database& db) { eds.SaveData(db); });
        int criteria = 0;
        {
            jet::Database db = jet::Database::Open(path);
            // The number of criteria is read from the file before any change, so the check at the
            // end doesn't fix how many the criteria object writes.
            criteria = db.OpenRecordset("SELECT COUNT(*) FROM \"FSCriteria\"", jet::RecordsetType::Snapshot).Fields(0).Value().toInt();
            // The first case has an empty statement and goes on with the file as it was saved.
            if (*r.sql)
                db.Execute(QString::fromLatin1(r.sql));
            // The counts are raised in every case, so neither the counts nor the indexes can tell
            // the reader where to stop.
            db.Execute("UPDATE \"ExtDataSrc5\" SET \"nNumTables\" = 2147483647, \"nNumLinks\" = 2147483647, "
                       "\"nNumFSCriteria\" = 2147483647");
            db.Execute("UPDATE \"Tables\" SET \"FieldCount\" = 2147483647");
        }
        classEDS back;
        jet::Database db = jet::Database::Open(path);
        back.OpenData(db, path, nullptr);
        QStringList tables, fields;
        for (const clsTable& t : back.DBTables)
            tables << t.TableName;
        EXPECT_EQ(tables, r.tables);
        // If Orders is missing, fields stays empty and the comparison below fails, instead of a
        // null pointer being followed.
        if (const clsTable* orders = back.DBTables.Find(QStringLiteral("Orders")))
            for (const clsField& f : orders->Fields)
                fields << f.FieldName;
        EXPECT_EQ(fields, r.ordersFields);
        EXPECT_EQ(back.Links.Count(), r.links);
        EXPECT_EQ(back.SelectedFields.Count(), 3);
        // The criteria pointer is used in the next line, so an empty one has to stop the test
        // here.
        ASSERT_TRUE(back.FSCriteria);
        EXPECT_EQ(back.FSCriteria->Count(), criteria);
    }
}

TEST(EDSDescription, FailingWriterKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.lab");
    classEDS first;
    TwoTables(first);
    // A good file is written first, so that the failed save below has something it could destroy.
    jet::ReplaceDatabase(path, [&](jet::Database& db) { first.SaveData(db); });

    EDSCriteriaFactory() = [] {
        auto c = std::make_unique<FakeCriteria>();
        // The fake makes the save throw part of the way through the writing. The factory is reset
        // after the next description has taken its criteria.
        c->failSave = true;
        return c;
    };
    classEDS failing;
    EDSCriteriaFactory() = nullptr;
    failing.Set_sDataSource("/other.sqlite");
    // The error passes through ReplaceDatabase to the caller, and the file at path keeps its
    // former content, source and tables included.
    EXPECT_THROW(jet::ReplaceDatabase(path, [&](jet::Database& db) { failing.SaveData(db); }), VbError);
    // The changes are still unsaved, so the mark has to stay.
    EXPECT_TRUE(failing.Get_bIsDirty());
    classEDS back;
    jet::Database db = jet::Database::Open(path);
    back.OpenData(db, path, nullptr);
    EXPECT_EQ(back.Get_sDataSource(), "/data/shop.sqlite");
    EXPECT_EQ(back.DBTables.Count(), 2);
}

TEST(EDSDescription, MissingSettingsRowOrColumns)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.lab");
    {
        // This file has a settings row with two columns and no other tables, so the reader must
        // cope with missing columns as well as missing tables.
        jet::Database db = jet::Database::Create(path);
        jet::FieldDef type{.name = "nDBType", .type = jet::DataType::Long};
        jet::FieldDef source{.name = "sDataSource", .type = jet::DataType::Memo, .allowZeroLength = true};
        db.CreateTable("ExtDataSrc5", {type, source});
        // The values go in by position: the type 2, then the source, whose backslashes are read
        // back as forward slashes.
        db.Execute("INSERT INTO \"ExtDataSrc5\" VALUES (2, 'C:\\Data\\')");
    }
    classEDS eds;
    jet::Database db = jet::Database::Open(path);
    eds.OpenData(db, path, nullptr);
    EXPECT_EQ(eds.Get_nDBType(), 2);
    EXPECT_EQ(eds.Get_sDataSource(), "C:/Data/");
    // A setting whose column is missing keeps its default, and a missing table list reads as no
    // tables.
    EXPECT_EQ(eds.sTextFileExtension, "TXT");
    EXPECT_EQ(eds.DBTables.Count(), 0);
}


// The record grid's layout in the label file: widths round-trip, an empty list reads back as one 0,
// Null values keep the defaults, at most 101 widths are read, and an older file keeps the defaults.
TEST(EDSDescription, GridLayoutTables)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.lab");
    // The database is closed again when the lambda returns, so the next step can replace or change
    // the file.
    auto reopen = [&](classEDS& into) {
        jet::Database db = jet::Database::Open(path);
        into.OpenData(db, path, nullptr);
    };
    {
        // A setter marks a change also for the value already stored; the width list and the
        // reset only when asked.
        classEDS e;
        e.SetDirty(false);
        e.SetDBEditWidth(e.GetDBEditWidth());
        EXPECT_TRUE(e.Get_bIsDirty());
        e.SetDirty(false);
        e.SetDBEditColWidth(1200, false);
        e.DBEditColWidth_Clear();
        e.SetDBEditColWidth(900, false);
        EXPECT_FALSE(e.Get_bIsDirty());
        // The list was cleared in between, so just the width added afterwards is left.
        EXPECT_EQ(e.DBEditColWidths(), (QList<int32_t>{900}));
        e.SetDBEditColWidth(700, true);
        EXPECT_TRUE(e.Get_bIsDirty());
        e.SetDBEditTop(5);
        e.SetDirty(false);
        // SizingInit puts top, size and widths back to the defaults without marking a change; the
        // mark was cleared just before to show this.
        e.SizingInit();
        EXPECT_FALSE(e.Get_bIsDirty());
        EXPECT_EQ(e.GetDBEditTop(), 0);
        EXPECT_EQ(e.GetDBEditWidth(), classEDS::kDBEditDefaultWidth);
        EXPECT_EQ(e.GetDBEditHeight(), classEDS::kDBEditDefaultHeight);
        EXPECT_TRUE(e.DBEditColWidths().isEmpty());
    }
    classEDS eds;
    // The numbers are top, left, width, height and row height, followed by the column widths in
    // order.
    eds.SetDBEditGeometry(120, 240, 9000, 4000, 300, {1200, 900, 2000});
    jet::ReplaceDatabase(path, [&](jet::Database& db) { eds.SaveData(db); });
    classEDS back;
    reopen(back);
    EXPECT_EQ(back.GetDBEditTop(), 120);
    EXPECT_EQ(back.GetDBEditLeft(), 240);
    EXPECT_EQ(back.GetDBEditWidth(), 9000);
    EXPECT_EQ(back.GetDBEditHeight(), 4000);
    EXPECT_EQ(back.GetDBEditRowHeight(), 300);
    EXPECT_EQ(back.DBEditColWidths(), (QList<int32_t>{1200, 900, 2000}));
    EXPECT_EQ(back.GetDBEditColWidth(2), 2000);
    // Asking for a width past the end of the list gives 0 and not an error.
    EXPECT_EQ(back.GetDBEditColWidth(3), 0);
    EXPECT_FALSE(back.Get_bIsDirty());
    {
        jet::Database db = jet::Database::Open(path);
        // The table has one column for each width, so its shape changes with the list.
        EXPECT_EQ(db.OpenRecordset("DBEditList").FieldCount(), 3);
    }

    // Wide screens: values past 16 bits come back whole.
    eds.SetDBEditGeometry(-1200, 40000, 57600, 32768, 450, {45000, 70000});
    jet::ReplaceDatabase(path, [&](jet::Database& db) { eds.SaveData(db); });
    reopen(back);
    // A negative top is kept as it is, and 32768 is the first value that no longer fits a signed
    // 16-bit integer.
    EXPECT_EQ(back.GetDBEditTop(), -1200);
    EXPECT_EQ(back.GetDBEditLeft(), 40000);
    EXPECT_EQ(back.GetDBEditWidth(), 57600);
    EXPECT_EQ(back.GetDBEditHeight(), 32768);
    // The same description is loaded again and now has two widths. A reader that added to the old
    // list would have five.
    EXPECT_EQ(back.DBEditColWidths(), (QList<int32_t>{45000, 70000}));

    // An empty list is stored as one Null column and reads back as the single width 0.
    eds.SetDBEditGeometry(0, 0, 8000, 5000, 0, {});
    jet::ReplaceDatabase(path, [&](jet::Database& db) { eds.SaveData(db); });
    reopen(back);
    EXPECT_EQ(back.DBEditColWidths(), (QList<int32_t>{0}));

    // Hand-made tables: a Null height, a Null width in the middle, 150 width columns.
    {
        jet::Database db = jet::Database::Open(path);
        db.Execute("UPDATE \"DBEditSet\" SET \"nDBEditTop\" = 10, \"nDBEditHeight\" = NULL");
        db.DropTable("DBEditList");
        QList<jet::FieldDef> fields;
        QStringList values;
        // The widths run from 100 to 249, so a width tells its column: index 100 holds 200.
        for (int i = 0; i < 150; ++i) {
            fields << jet::FieldDef{.name = QStringLiteral("nColWidth%1").arg(i), .type = jet::DataType::Integer};
            values << QString::number(100 + i);
        }
        db.CreateTable("DBEditList", fields);
        db.Execute("INSERT INTO \"DBEditList\" VALUES (" + values.join(',') + ")");
    }
    reopen(back);
    EXPECT_EQ(back.GetDBEditTop(), 10);
    // The Null height leaves 5000 in place while the top beside it is read as 10.
    EXPECT_EQ(back.GetDBEditHeight(), 5000);
    // Columns 0 to 100 are read, 101 in all; the other 49 are ignored.
    ASSERT_EQ(back.DBEditColWidths().size(), 101);
    EXPECT_EQ(back.GetDBEditColWidth(100), 200);
    {
        jet::Database db = jet::Database::Open(path);
        db.Execute("UPDATE \"DBEditList\" SET \"nColWidth2\" = NULL");
    }
    reopen(back);
    // The list ends at the Null column, which repeats the width before it: 100, 101, then 101
    // again. The 147 columns behind it aren't read.
    EXPECT_EQ(back.DBEditColWidths(), (QList<int32_t>{100, 101, 101}));

    // A file written before the tables existed opens with the defaults, changed, so that a save
    // writes them; the save then leaves a file that opens unchanged.
    {
        jet::Database db = jet::Database::Open(path);
        db.DropTable("DBEditSet");
        db.DropTable("DBEditList");
    }
    classEDS older;
    reopen(older);
    EXPECT_EQ(older.GetDBEditWidth(), 8000);
    EXPECT_TRUE(older.DBEditColWidths().isEmpty());
    EXPECT_TRUE(older.Get_bIsDirty());
    jet::ReplaceDatabase(path, [&](jet::Database& db) { older.SaveData(db); });
    classEDS saved;
    reopen(saved);
    EXPECT_FALSE(saved.Get_bIsDirty());
    // Each table is dropped on its own, so one missing table is enough to mark the description.
    // The save at the end of a round writes both again, so the second round also lacks just one.
    for (const char* missing : {"DBEditSet", "DBEditList"}) {
        {
            jet::Database db = jet::Database::Open(path);
            db.DropTable(missing);
        }
        classEDS one;
        reopen(one);
        EXPECT_TRUE(one.Get_bIsDirty()) << missing;
        jet::ReplaceDatabase(path, [&](jet::Database& db) { one.SaveData(db); });
    }
}
}

namespace {
// The data-source block of the program summary: a new description, and an ODBC source whose
// password never shows.
TEST(EDSDescription, Summary)
{
    const QString dashes(72, u'-');
    classEDS fresh;
    // The type name is taken from the description, so this pins the layout and not the default
    // type's name. The lines end in carriage return and line feed, and an empty source or table
    // leaves its line with the label alone.
    EXPECT_EQ(fresh.GetSummary(), dashes + QStringLiteral("\r\n------ EXTERNAL DATA SOURCE\r\n") + dashes
                                      + QStringLiteral("\r\nType  : ") + fresh.GetTypeName()
                                      + QStringLiteral("\r\nFile  : \r\nTable : \r\n(The database is not currently open)"
                                                       "\r\n\r\nThere are currently 0 object(s) set to 'External Data'\r\n"));
    classEDS odbc;
    odbc.Set_nDBType(13);
    odbc.SetsDataSource(QStringLiteral("ODBC;DSN=shop;UID=me;PWD=secret"));
    odbc.Set_sRecordSource(QStringLiteral("Customers"));
    const QString s = odbc.GetSummary();
    EXPECT_TRUE(s.contains(QStringLiteral("\r\nType  : ODBC\r\n"))) << s.toStdString();
    // The source text is compared without a line end after it; that the password is gone is
    // checked separately below.
    EXPECT_TRUE(s.contains(QStringLiteral("\r\nFile  : ODBC;DSN=shop;UID=me"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("\r\nTable : Customers\r\n")));
    EXPECT_FALSE(s.contains(QStringLiteral("secret")));
}

// The one-line name of the tables in use: the record source, or a marker for several tables,
// selected or not.
TEST(EDSDescription, PrettySummaryOfSelectedTableNames)
{
    // Makes a table without columns; the summary needs just the table list and the record source.
    const auto table = [](const QString& name, bool selected) {
        clsTable t;
        t.TableName = name;
        t.Selected = selected;
        return t;
    };
    classEDS none;
    EXPECT_EQ(none.Get_PrettySummaryOfSelectedTableNames(), QString());
    classEDS one;
    one.DBTables.Add(table("Orders", true), "Orders");
    one.Set_sRecordSource(QStringLiteral("Orders"));
    EXPECT_EQ(one.Get_PrettySummaryOfSelectedTableNames(), "Orders");
    classEDS two;
    two.DBTables.Add(table("Orders", true), "Orders");
    two.DBTables.Add(table("Customers", false), "Customers");
    two.Set_sRecordSource(QStringLiteral("Orders"));
    // The second table is not selected, but two tables in the list are enough for the marker, and
    // the record source "Orders" is not shown.
    EXPECT_EQ(two.Get_PrettySummaryOfSelectedTableNames(), "<multiple tables selected>");
}
}

// Filter and sort criteria: the display texts of the WHERE and ORDER BY
// bodies, and the statements that run, on a real SQLite file, a delimited
// text source and the test script's PostgreSQL server (ODBC), with hostile
// values; the criteria tables of the label file and those of older files.
#include "EDSTestSupport.h"

#include "core/CmdLineValues.h"
#include "data/DataWindowService.h"
#include "data/criteria/FilterPrompt.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"
#include "tests/common/TraceCapture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using EDSTest::WriteFile;

namespace {

struct Cond {
    const char* lp;
    const char* col;
    const char* op;
    const char* val;
    const char* rp;
    const char* logical;
};
struct Key {
    const char* col;
    bool asc;
};

// A prompt window that answers from a list and records what it was asked.
class ScriptedPrompt : public IFilterPrompt {
public:
    QStringList answers;
    QStringList asked;
    // "<Cancel>" answers as the window's Cancel does: "<Ignore>", and the stop flag raised.
    QString PromptValue(const QString& t, const QString& f, const QString& sql) override
    {
        asked << t + QLatin1Char('.') + f + QLatin1Char('|') + sql;
        const QString a = answers.isEmpty() ? QStringLiteral("<Ignore>") : answers.takeFirst();
        if (a != QLatin1String("<Cancel>"))
            return a;
        g_bStopAllPrinting = true;
        return QStringLiteral("<Ignore>");
    }
};

using ScopedPrompt = ServiceSlot<IFilterPrompt>::Scoped;

// The description's criteria: the built-in entries, then filter F and sort S as defaults.
classFSCriteriaCol& SetCriteria(classEDS& eds, const std::vector<Cond>& conds, const std::vector<Key>& keys,
                                const QString& table = QStringLiteral("Orders"))
{
    classFSCriteriaCol& col = *CriteriaOf(eds);
    col.Clear();
    col.SetupNoFilterAndNoSortCriteria();
    auto f = std::make_shared<classFSCriteria>();
    f->Name = QStringLiteral("F");
    f->AmIFilterOrSort = 1;
    f->Filter.SetEnabled(true);
    f->Filter.SetExprCount(static_cast<int16_t>(std::max<size_t>(conds.size(), 1)));
    for (size_t i = 0; i < conds.size(); ++i) {
        const int n = static_cast<int>(i);
        f->Filter.SetLParen(n, QString::fromUtf8(conds[i].lp));
        f->Filter.SetTable(n, table);
        f->Filter.SetLVal(n, QString::fromUtf8(conds[i].col));
        f->Filter.SetOp(n, QString::fromUtf8(conds[i].op));
        f->Filter.SetRVal(n, QString::fromUtf8(conds[i].val));
        f->Filter.SetRParen(n, QString::fromUtf8(conds[i].rp));
        f->Filter.SetLogical(n, QString::fromUtf8(conds[i].logical));
    }
    auto s = std::make_shared<classFSCriteria>();
    s->Name = QStringLiteral("S");
    s->AmIFilterOrSort = 2;
    s->Sort.SetEnabled(true);
    s->Sort.SetExprCount(static_cast<int16_t>(std::max<size_t>(keys.size(), 1)));
    for (size_t i = 0; i < keys.size(); ++i) {
        const int n = static_cast<int>(i);
        s->Sort.SetTable(n, table);
        s->Sort.SetColumn(n, QString::fromUtf8(keys[i].col));
        s->Sort.SetSortOrder(n, keys[i].asc ? "Ascending" : "Descending");
        s->Sort.SetLogical(n, i + 1 < keys.size() ? "AND" : "(End)");
    }
    col.Items.InsertAfter(f, f->Key(), col.NoFilterName() + "1");
    col.Items.InsertAfter(s, s->Key(), col.NoSortName() + "2");
    col.ReSetDefaultFSCriteria("F", 1);
    col.ReSetDefaultFSCriteria("S", 2);
    return col;
}

// The first column of every record the print query returns; "refused" when it did not run.
QString Ids(classEDS& eds)
{
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    if (!eds.Get_RS(rs, 1, top10, false, true))
        return QStringLiteral("refused");
    QStringList ids;
    if (rs->RecordCount() > 0)
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            ids << rs->Value(0).toString();
    return ids.join(QLatin1Char(','));
}

QString Where(classEDS& eds, int32_t mode = 2)
{
    QString name;
    return eds.GetWhereSQL(name, mode);
}
QString OrderBy(classEDS& eds)
{
    QString name;
    return eds.GetOrderBySQL(name);
}

void SelectAll(classEDS& eds, const QString& table)
{
    for (const char* c : {"ID", "State", "Total", "Name", "Shipped", "Phone", "Note"})
        eds.AddASelectedField(table, QString::fromLatin1(c));
}

using EDSTest::RunSql;

const char* kRows =
    "INSERT INTO Orders VALUES (1, 'WA', 50, 'O''Brien', '2024-01-05', NULL, 'first');"
    "INSERT INTO Orders VALUES (2, 'OR', 150, 'Smith', '2024-02-10', '555', 'x');"
    "INSERT INTO Orders VALUES (3, 'WA', 200, 'Jones', '2024-03-15', '556', NULL);"
    "INSERT INTO Orders VALUES (4, 'CA', 120, '100%', '2024-01-05', NULL, 'y');"
    "INSERT INTO Orders VALUES (5, 'OR', 80, 'a_b', '2024-04-01', '557', 'z');";

// The shop's Orders table in an SQLite file, every column selected.
struct Shop {
    QTemporaryDir dir;
    classEDS eds;
    Shop()
    {
        const QString path = dir.filePath("shop.sqlite");
        RunSql(path, "CREATE TABLE Orders (ID INTEGER, State TEXT, Total REAL, Name TEXT, Shipped DATE, Phone TEXT, Note LONGTEXT);");
        RunSql(path, kRows);
        eds.AddATable(path, "Orders", 0, ",", true);
        SelectAll(eds, "Orders");
    }
};

// One filter and sort, what the user sees of it, and the records it selects in order.
struct Case {
    const char* what;
    std::vector<Cond> conds;
    std::vector<Key> keys;
    const char* where;   // display text (prompt mode 2); nullptr: not compared
    const char* order;
    const char* ids;
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"two states in parentheses and a total", {{"(", "State", "=", "WA", "", "OR"}, {"", "State", "=", "OR", ")", "AND"}, {"", "Total", ">", "100", "", "(End)"}},
         {{"ID", true}}, "([State] = 'WA' OR  [State] = 'OR') AND  [Total] > 100", "[ID]", "2,3"},
        {"two sort keys, the second descending", {}, {{"State", true}, {"Total", false}}, "", "[State] , [Total]  DESC", "4,2,5,3,1"},
        {"IsNull on a text column", {{"", "Phone", "IsNull", "", "", "(End)"}}, {{"ID", false}}, "[Phone] IS NULL", "[ID]  DESC", "4,1"},
        {"IsNotNull and a trailing AND", {{"", "Phone", "IsNotNull", "", "", "AND"}}, {{"ID", true}}, "[Phone] IS NOT NULL  ", "[ID]", "2,3,5"},
        {"a doubled quote", {{"", "Name", "=", "O'Brien", "", "(End)"}}, {{"ID", true}}, "[Name] = 'O''Brien'", "[ID]", "1"},
        {"a Jet date literal, month first", {{"", "Shipped", "=", "#1/5/2024#", "", "(End)"}}, {{"ID", true}}, "[Shipped] = #1/5/2024#", "[ID]", "1,4"},
        {"an ISO date between quotes", {{"", "Shipped", ">=", "'2024-03-15'", "", "(End)"}}, {{"ID", true}}, "[Shipped] >= '2024-03-15'", "[ID]", "3,5"},
        {"a number in the C locale, <> and <=", {{"", "Total", "<>", "150", "", "AND"}, {"", "Total", "<=", "120.0", "", "(End)"}}, {{"Total", true}},
         "[Total] <> 150 AND  [Total] <= 120.0", "[Total]", "1,5,4"},
        {"an empty number is 0", {{"", "Total", ">", "", "", "(End)"}}, {{"ID", true}}, "[Total] > 0", "[ID]", "1,2,3,4,5"},
        {"a memo column compared as text", {{"", "Note", "=", "first", "", "(End)"}}, {{"ID", true}}, "[Note] = first", "[ID]", "1"},
        {"OR binds weaker than AND", {{"", "State", "=", "CA", "", "OR"}, {"", "State", "=", "WA", "", "AND"}, {"", "Total", ">", "100", "", "(End)"}},
         {{"ID", true}}, "[State] = 'CA' OR  [State] = 'WA' AND  [Total] > 100", "[ID]", "3,4"},
        {"a LIKE wildcard is a plain character", {{"", "Name", "=", "100%", "", "OR"}, {"", "Name", "=", "a_b", "", "(End)"}}, {{"ID", true}},
         nullptr, nullptr, "4,5"},
        {"no condition", {{"", "(None)", "=", "", "", "(End)"}}, {{"ID", false}}, "", "[ID]  DESC", "5,4,3,2,1"},
    };
    return cases;
}

// Hostile values and tokens: refused, or matching nothing; never more.
struct Hostile {
    Cond cond;
    const char* ids;
};
const std::vector<Hostile>& HostileCases()
{
    static const std::vector<Hostile> cases = {
        {{"", "Total", "=", "1 OR 1=1", "", "(End)"}, "refused"},
        {{"", "Total", "=", "0; DROP TABLE Orders", "", "(End)"}, "refused"},
        {{"", "ID", "=", "1) OR (1=1", "", "(End)"}, "refused"},
        {{"", "Name", "=", "' OR '1'='1", "", "(End)"}, ""},
        {{"", "Name", "=", "x'; DROP TABLE Orders; --", "", "(End)"}, ""},
        {{"", "Name", "=", "%", "", "(End)"}, ""},
        {{"", "Name", "=", "Smith' --", "", "(End)"}, ""},
        {{"", "Name", "=", "Smith /* */", "", "(End)"}, ""},
        {{"", "Shipped", "=", "#1/5/2024# OR 1=1", "", "(End)"}, "refused"},
        {{"", "Total", "= 1 OR 1=1 --", "1", "", "(End)"}, "refused"},
        {{"(SELECT", "Total", "=", "1", "", "(End)"}, "refused"},
        {{"", "Total", "=", "1", ") OR (1=1", "(End)"}, "refused"},
        {{"", "Total", "=", "1", "", "OR 1=1 OR"}, "refused"},
        {{"", "State] = 'WA' --", "=", "x", "", "(End)"}, "refused"},
        {{"((", "Total", "=", "1", ")", "(End)"}, "refused"},
    };
    return cases;
}

void RunCases(classEDS& eds, bool compareText)
{
    for (const Case& c : Cases()) {
        SetCriteria(eds, c.conds, c.keys);
        if (compareText && c.where) {
            EXPECT_EQ(Where(eds).toStdString(), c.where) << c.what;
        }
        if (compareText && c.order) {
            EXPECT_EQ(OrderBy(eds).toStdString(), c.order) << c.what;
        }
        EXPECT_EQ(Ids(eds).toStdString(), c.ids) << c.what;
    }
    for (const Hostile& h : HostileCases()) {
        SetCriteria(eds, {h.cond}, {{"ID", true}});
        EXPECT_EQ(Ids(eds).toStdString(), h.ids) << h.cond.col << " " << h.cond.op << " " << h.cond.val;
    }
    SetCriteria(eds, {}, {{"ID", true}});
    EXPECT_EQ(Ids(eds).toStdString(), "1,2,3,4,5") << "the table is intact";
}

}

TEST(Criteria, CasesOnSqlite)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("shop.sqlite");
    RunSql(path, "CREATE TABLE Orders (ID INTEGER, State TEXT, Total REAL, Name TEXT, Shipped DATE, Phone TEXT, Note LONGTEXT);");
    RunSql(path, kRows);
    classEDS eds;
    eds.AddATable(path, "Orders", 0, ",", true);
    ASSERT_EQ(eds.DBTables.Count(), 1);
    ASSERT_EQ(eds.GetTableFieldType("Orders", "Note"), 12);
    SelectAll(eds, "Orders");
    RunCases(eds, true);
    // A hostile value is refused with a message naming the criterion.
    SetCriteria(eds, {{"", "Total", "=", "1 OR 1=1", "", "(End)"}}, {});
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    EXPECT_FALSE(eds.Get_RS(rs, 1, top10, true, true));
    EXPECT_TRUE(dlg.LastQuestion().text.contains("\"F\"")) << dlg.LastQuestion().text.toStdString();
}

TEST(Criteria, CasesOnDelimitedText)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    WriteFile(dir.filePath("orders.csv"),
              "ID,State,Total,Name,Shipped,Phone,Note\n1,WA,50,O'Brien,2024-01-05,,first\n2,OR,150,Smith,2024-02-10,555,x\n"
              "3,WA,200,Jones,2024-03-15,556,\n4,CA,120,100%,2024-01-05,,y\n5,OR,80,a_b,2024-04-01,557,z\n");
    classEDS eds;
    eds.Set_nDBType(12);
    eds.sTextFileExtension = "csv";
    eds.AddATable(dir.filePath("orders.csv"), "orders#csv", 0, ",", true);
    ASSERT_EQ(eds.DBTables.Count(), 1) << dlg.LastQuestion().text.toStdString();
    SelectAll(eds, "orders#csv");
    for (const Case& c : Cases()) {
        // Phone reads as a number column here and Note as text: those cases differ.
        if (QString::fromLatin1(c.what).contains("memo") || QString::fromLatin1(c.what).contains("IsNull"))
            continue;
        SetCriteria(eds, c.conds, c.keys, "orders#csv");
        EXPECT_EQ(Ids(eds).toStdString(), c.ids) << c.what;
    }
    for (const Hostile& h : HostileCases()) {
        SetCriteria(eds, {h.cond}, {{"ID", true}}, "orders#csv");
        EXPECT_EQ(Ids(eds).toStdString(), h.ids) << h.cond.col << " " << h.cond.op << " " << h.cond.val;
    }
}

// A prompted row answered by the command line (-FFn/-FVn) keeps its operator: the answer takes
// the place of the value only, read as its column's type (a date column typed by SCHEMA.INI
// takes ISO, #...# and m/d/yyyy), and a text answer is matched as it stands.
TEST(Criteria, CommandLineAnswersKeepTheRowsOperator)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    WriteFile(dir.filePath("orders.csv"), "ID,Qty,Shipped,Name\n1,1,2024-05-31,a\n2,3,2024-06-01,O'Brien 7\n"
                                          "3,5,2024-06-02,b\n4,3,2024-07-01,c' OR 'x'='x\n");
    WriteFile(dir.filePath("SCHEMA.INI"), "[orders.csv]\nFormat=CSVDelimited\nColNameHeader=True\nCol1=ID Long\n"
                                          "Col2=Qty Long\nCol3=Shipped DateTime\nCol4=Name Text Width 50\n");
    classEDS eds;
    eds.Set_nDBType(12);
    eds.sTextFileExtension = "csv";
    eds.AddATable(dir.filePath("orders.csv"), "orders#csv", 0, ",", true);
    ASSERT_EQ(eds.DBTables.Count(), 1) << dlg.LastQuestion().text.toStdString();
    for (const char* c : {"ID", "Qty", "Shipped", "Name"})
        eds.AddASelectedField("orders#csv", QString::fromLatin1(c));
    const struct {
        const char* col;
        const char* op;
        const char* answer;
        const char* ids;
    } rows[] = {
        {"Qty", ">=", "3", "2,3,4"},
        {"Qty", "<", "3", "1"},
        {"Qty", "<>", "3", "1,3"},
        {"Shipped", ">=", "2024-06-01", "2,3,4"},
        {"Shipped", ">=", "#2024-06-01#", "2,3,4"},
        {"Shipped", ">=", "6/1/2024", "2,3,4"},
        {"Shipped", "<", "6/1/2024", "1"},
        {"Name", "=", "O'Brien 7", "2"},
        {"Name", "=", "c' OR 'x'='x", "4"},
    };
    for (const auto& r : rows) {
        SetCriteria(eds, {{"", r.col, r.op, "<Prompt>", "", "(End)"}}, {{"ID", true}}, "orders#csv");
        g_bCmdLinePrinting = true;
        g_sCmdLineFilterField[0] = QString::fromLatin1(r.col);
        g_sCmdLineFilterValue[0] = QString::fromLatin1(r.answer);
        g_bCmdLineFilter = true;
        EXPECT_EQ(Ids(eds).toStdString(), r.ids) << r.col << " " << r.op << " " << r.answer;
        EXPECT_FALSE(g_bStopAllPrinting);
    }
    // The answer taken from the command line is traced as its own line, quoted on a text column.
    g_sCmdLineFilterValue[0] = "O'Brien 7";
    const QString log = TestTrace::While([&] { Where(eds, 0); });
    EXPECT_NE(log.indexOf(" - Commandline Filter: Name = 'O''Brien 7'\n"), -1) << log.toStdString();
}

TEST(Criteria, PromptedValues)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    Shop shop;
    classEDS& eds = shop.eds;
    ScriptedPrompt prompt;
    ScopedPrompt scopedPrompt(FilterPrompts(), &prompt);
    const std::vector<Cond> grouped = {{"(", "State", "=", "WA", "", "OR"}, {"", "State", "=", "<Prompt>", ")", "AND"}, {"", "Total", ">", "100", "", "(End)"}};
    SetCriteria(eds, grouped, {{"ID", true}});
    EXPECT_EQ(Where(eds, 2), "([State] = 'WA' OR  [State] = '<Prompt>') AND  [Total] > 100");
    EXPECT_EQ(Where(eds, 1), "");
    QString name;
    EXPECT_TRUE(CriteriaOf(eds)->ContainsPrompt(name));
    EXPECT_EQ(name, "F");
    // Answered in the window: the answer is bound.
    prompt.answers = {"OR"};
    EXPECT_EQ(Ids(eds), "2,3");
    ASSERT_EQ(prompt.asked.size(), 1);
    EXPECT_EQ(prompt.asked[0], "Orders.State|Select [State] from [Orders]");
    // Left out: its group keeps its parentheses and loses only it.
    prompt.answers = {"<Ignore>"};
    EXPECT_EQ(Ids(eds), "3");
    // A hostile answer matches nothing.
    prompt.answers = {"x' OR '1'='1"};
    EXPECT_EQ(Ids(eds), "3");
    // Every condition of its group left out: the group goes.
    SetCriteria(eds, {{"(", "State", "=", "<Prompt>", "", "OR"}, {"", "Name", "=", "<Prompt>", ")", "AND"}, {"", "Total", ">", "100", "", "(End)"}},
                {{"ID", true}});
    prompt.answers = {"<Ignore>", "<Ignore>"};
    EXPECT_EQ(Ids(eds), "2,3,4");
    // The command line's pairs answer first, by exact column name; a print nobody answers never
    // asks.
    SetCriteria(eds, grouped, {{"ID", true}});
    g_sCmdLineFilterField[0] = "state";
    g_sCmdLineFilterValue[0] = "OR";
    g_sCmdLineFilterField[1] = "State";
    g_sCmdLineFilterValue[1] = "";
    g_sCmdLineFilterField[2] = "State";
    g_sCmdLineFilterValue[2] = "CA";
    g_bCmdLinePrinting = true;
    g_bCmdLineUnattended = true;
    prompt.asked.clear();
    EXPECT_EQ(Ids(eds), "3,4");
    g_sCmdLineFilterValue[2] = "' OR ''='";
    EXPECT_EQ(Ids(eds), "3");
    g_bStopAllPrinting = false;
    g_sCmdLineFilterField[2].clear();
    {
        // A value the command line does not give stops the job.
        const StopFlagReader job;
        EXPECT_EQ(Ids(eds), "3");
        EXPECT_TRUE(prompt.asked.isEmpty());
        EXPECT_TRUE(g_bStopAllPrinting);
    }
    g_bStopAllPrinting = false;
    {
        // A command-line print with someone there ("-P" without "-U") asks in the window.
        g_bCmdLineUnattended = false;
        const StopFlagReader job;
        prompt.answers = {"OR"};
        EXPECT_EQ(Ids(eds), "2,3");
        EXPECT_EQ(prompt.asked, QStringList{"Orders.State|Select [State] from [Orders]"});
        EXPECT_FALSE(g_bStopAllPrinting);
    }
    CmdLineValues::ClearPrintValues();
    // A Cancel leaves its condition out; the statement's other prompts are still asked. A print
    // job reads the flag after its statement is built; any other query lowers it when it ends.
    const std::vector<Cond> twoAsked = {{"", "State", "=", "<Prompt>", "", "AND"}, {"", "Total", ">", "<Prompt>", "", "(End)"}};
    SetCriteria(eds, twoAsked, {{"ID", true}});
    for (const bool inJob : {true, false}) {
        std::optional<StopFlagReader> job;
        if (inJob)
            job.emplace();
        prompt.asked.clear();
        prompt.answers = {"<Cancel>", "100"};
        EXPECT_EQ(Ids(eds), "2,3,4") << inJob;
        EXPECT_EQ(prompt.asked, QStringList({"Orders.State|Select [State] from [Orders]", "Orders.Total|Select [Total] from [Orders]"}))
            << inJob;
        EXPECT_EQ(g_bStopAllPrinting, inJob);
    }
    // The next query asks again, and so does every query after it.
    prompt.asked.clear();
    prompt.answers = {"WA", "<Cancel>"};
    EXPECT_EQ(Ids(eds), "1,3");
    EXPECT_EQ(prompt.asked.size(), 2);
    EXPECT_FALSE(g_bStopAllPrinting);
}

TEST(Criteria, DisplayWithTwoTables)
{
    classEDS eds;
    clsTable a;
    a.TableName = "Orders";
    for (const char* c : {"State", "Total", "Phone"})
        a.AddField(c, QString::number(strcmp(c, "Total") == 0 ? 5 : 10), 50, 0, false);
    eds.DBTables.Add(std::move(a), "Orders");
    clsTable b;
    b.TableName = "Customers";
    for (const char* c : {"Company", "City"})
        b.AddField(c, "10", 50, 0, false);
    eds.DBTables.Add(std::move(b), "Customers");
    SetCriteria(eds, {{"(", "State", "=", "WA", "", "OR"}, {"", "State", "=", "OR", ")", "AND"}, {"", "Total", ">", "100", "", "(End)"}}, {});
    EXPECT_EQ(Where(eds), "([Orders].[State] = 'WA' OR  [Orders].[State] = 'OR') AND  [Orders].[Total] > 100");
    SetCriteria(eds, {{"", "Phone", "IsNull", "", ")", "(End)"}}, {{"Company", true}, {"City", false}}, "Customers");
    EXPECT_EQ(OrderBy(eds), "[Customers].[Company] , [Customers].[City]  DESC");
    // A middle "(End)" writes no logical (shown only: it is refused when run); an unset last key leaves its blank.
    SetCriteria(eds, {{"", "State", "=", "A", "", "(End)"}, {"", "State", "=", "B", "", "(End)"}}, {});
    EXPECT_EQ(Where(eds), "[Orders].[State] = 'A' [Orders].[State] = 'B'");
    classFSCriteriaCol& col = *CriteriaOf(eds);
    classSortNew& s = col.GetNamedFS(2, "S")->Sort;
    s.SetExprCount(2);
    s.SetTable(0, "Customers");
    s.SetColumn(0, "Company");
    s.SetLogical(0, "AND");
    EXPECT_EQ(OrderBy(eds), "[Customers].[Company] ");
    EXPECT_EQ(s.GetNumColsSortedOn(), 1);
    EXPECT_FALSE(s.IsAllSortConditionsOK());
    // A disabled sort sorts nothing.
    s.SetEnabled(false);
    EXPECT_EQ(OrderBy(eds), "");
}

class CriteriaPostgres : public EDSTest::PostgresTest {};

TEST_F(CriteriaPostgres, CasesThroughOdbc)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    ASSERT_TRUE(Psql(m_db, QStringLiteral("CREATE TABLE \"Orders\" (\"ID\" integer, \"State\" varchar(2), \"Total\" double precision, "
                                          "\"Name\" varchar(40), \"Shipped\" date, \"Phone\" varchar(10), \"Note\" text);")
                               + QString::fromLatin1(kRows).replace("INSERT INTO Orders", "INSERT INTO \"Orders\"")));
    classEDS eds;
    eds.Set_nDBType(13);
    eds.AddATable(Connect(), "Orders", 0, ",", true);
    ASSERT_EQ(eds.DBTables.Count(), 1) << dlg.LastQuestion().text.toStdString();
    SelectAll(eds, "Orders");
    RunCases(eds, false);
    QString count;
    Psql(m_db, "SELECT count(*) FROM \"Orders\"", &count);
    EXPECT_EQ(count, "5");
}

namespace {

QString Sqlite3(const QString& file, const QString& sql)
{
    QProcess p;
    p.start("sqlite3", {file, sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

}

TEST(Criteria, LabelFileRoundTrip)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("shop.sqlite");
    RunSql(path, "CREATE TABLE Orders (ID INTEGER, State TEXT, Total REAL, Name TEXT, Shipped DATE, Phone TEXT, Note LONGTEXT);");
    classEDS eds;
    eds.AddATable(path, "Orders", 0, ",", true);
    SelectAll(eds, "Orders");
    // "No Filter", a filter with an unused middle condition named with both quote characters,
    // "No Sort", a sort, and a filter and a sort named alike.
    classFSCriteriaCol& col =
        SetCriteria(eds, {{"(", "State", "=", "WA", "", "OR"}, {"", "(None)", "=", "", "", "AND"}, {"", "Phone", "IsNull", "", ")", "(End)"}},
                {{"State", true}, {"(None)", false}});
    auto filter = col.Items.Shared(col.Items.IndexOf("F1"));
    col.Items.RemoveAt(col.Items.IndexOf("F1"));
    filter->Name = "Mc\"Don'ald";
    col.Items.InsertAfter(filter, filter->Key(), "No Filter1");
    for (int kind : {1, 2}) {
        auto same = std::make_shared<classFSCriteria>();
        same->Name = "Same";
        same->AmIFilterOrSort = kind;
        same->Sort.SetTable(0, "Orders");   // a filter writes no sort rows
        same->Sort.SetColumn(0, "ID");
        col.Items.Add(same, same->Key());
    }
    const QString lab = dir.filePath("shop.lab");
    jet::ReplaceDatabase(lab, [&](jet::Database& db) { eds.SaveData(db); });
    EXPECT_EQ(Sqlite3(lab, "SELECT \"Index\", Name, \"Default\", AmIFilterOrSort FROM FSCriteria ORDER BY rowid"),
              "1|No Filter|0|1\n2|Mc\"Don'ald|-1|1\n3|No Sort|0|2\n4|S|-1|2\n5|Same|0|1\n6|Same|0|2");
    EXPECT_EQ(Sqlite3(lab, "SELECT LParen, TableName, LVal, Op, RVal, RParen, Logical, Enabled, FSName FROM FilterNew ORDER BY rowid"),
              "(|Orders|State|=|WA||OR|-1|Mc\"Don'ald\n|Orders|Phone|IsNull||)|(End)|-1|Mc\"Don'ald");
    EXPECT_EQ(Sqlite3(lab, "SELECT ColName, Ascending, Enabled, TableName, FSname, Logical FROM SortNew ORDER BY rowid"),
              "|-1|0|(None)|No Sort|(End)\nState|-1|-1|Orders|S|AND\n|0|-1|Orders|S|(End)\nID|-1|0|Orders|Same|(End)");
    EXPECT_EQ(Sqlite3(lab, "SELECT nNumFSCriteria FROM ExtDataSrc5"), "6");
    // An operator of an older version reads as today's.
    Sqlite3(lab, "UPDATE FilterNew SET Op = 'IsBlank' WHERE LVal = 'Phone'");
    classEDS back;
    {
        jet::Database db = jet::Database::Open(lab);
        back.OpenData(db, lab, nullptr);
    }
    classFSCriteriaCol& b = *CriteriaOf(back);
    QStringList keys;
    for (int i = 0; i < b.Items.Count(); ++i)
        keys << b.Items.KeyAt(i);
    EXPECT_EQ(keys, (QStringList{"No Filter1", "Mc\"Don'ald1", "No Sort2", "S2", "Same1", "Same2"}));
    const classFilterNew& f = b.GetNamedFS(1, "Mc\"Don'ald")->Filter;
    ASSERT_EQ(f.ExprCount(), 2);
    EXPECT_TRUE(f.Enabled());
    EXPECT_EQ(f.Expr(0).Logical, "OR");
    EXPECT_EQ(f.Expr(1).Op, "IsNull");
    EXPECT_EQ(b.GetFilterCriteria(2), "([State] = 'WA' OR  [Phone] IS NULL )");
    const classSortNew& s = b.GetNamedFS(2, "S")->Sort;
    ASSERT_EQ(s.ExprCount(), 2);
    EXPECT_EQ(s.Expr(1).ColName, "(None)");
    EXPECT_EQ(s.Expr(1).TableName, "Orders");
    // The summary blocks of the defaults.
    EXPECT_EQ(b.GetSummary().toStdString(),
              QString(QString(72, '-') + "\r\n------ FILTER INFORMATION\r\n" + QString(72, '-') + "\r\n"
                      "Filter Enabled     : True\r\nFilter Expressions : 2\r\n\t1 : (State = WA OR\r\n\t2 : Phone IsNull ) (End)\r\n\r\n"
                      + QString(72, '-') + "\r\n------ SORT INFORMATION\r\n" + QString(72, '-') + "\r\n"
                      "Sort Enabled     :True\r\nSort Expressions :2\r\n\t1 : State, Asc\r\n\t2 : (None), Desc\r\n\r\n").toStdString());
    EXPECT_TRUE(back.GetSummary().endsWith(b.GetSummary()));
    EXPECT_TRUE(back.GetSummary().contains("------ EXTERNAL DATA SOURCE"));
    // A value longer than its column fails the save; the file keeps its content.
    b.GetNamedFS(1, "Same")->Filter.SetTable(0, "Orders");
    b.GetNamedFS(1, "Same")->Filter.SetLVal(0, "Name");
    b.GetNamedFS(1, "Same")->Filter.SetRVal(0, QString(300, 'x'));
    EXPECT_THROW(jet::ReplaceDatabase(lab, [&](jet::Database& db) { back.SaveData(db); }), VbError);
    EXPECT_EQ(Sqlite3(lab, "SELECT count(*) FROM FSCriteria"), "6");
}

TEST(Criteria, OlderLabelFiles)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString source = dir.filePath("shop.sqlite");
    RunSql(source, "CREATE TABLE Orders (ID INTEGER, State TEXT, Total REAL);");
    RunSql(source, "INSERT INTO Orders VALUES (1, 'WA', 50), (2, 'OR', 150), (3, 'WA', 200);");
    const auto oldLabel = [&](const QString& lab, bool filterOn, bool sortOn, const QStringList& sortCols) {
        jet::Database db = jet::Database::Create(lab);
        db.Execute("CREATE TABLE ExtDataSrc (nDBType INTEGER, sDataSource TEXT, sRecordSource TEXT, nNumFields INTEGER, sTxtDelim TEXT)");
        db.Execute("INSERT INTO ExtDataSrc VALUES (0, ?, 'Orders', 0, ',')", {source});
        db.Execute("CREATE TABLE \"Filter\" (LParen TEXT, LVal TEXT, Op TEXT, RVal TEXT, RParen TEXT, Logical TEXT, Enabled INTEGER)");
        db.Execute("INSERT INTO \"Filter\" VALUES ('', 'State', '=', 'WA', '', 'AND', ?), ('', 'Total', '>', '100', '', '(End)', ?)",
                   {filterOn ? -1 : 0, filterOn ? -1 : 0});
        db.Execute("CREATE TABLE \"Sort\" (ColName TEXT, Ascending INTEGER, Enabled INTEGER)");
        for (const QString& c : sortCols)
            db.Execute("INSERT INTO \"Sort\" VALUES (?, 0, ?)", {c, sortOn ? -1 : 0});
    };
    const QString lab = dir.filePath("old.lab");
    oldLabel(lab, true, false, {"ID", "Total", "(None)", "State"});
    classEDS eds;
    const QString log = TestTrace::While([&] {
        jet::Database db = jet::Database::Open(lab);
        eds.OpenData(db, lab, nullptr);
    });
    // The two readers of the older layout name themselves, each once.
    qsizetype at = 0;
    for (const char* step : {"classEDS::OpenData_Pre500_EDS\n", "classEDS::OpenData_Pre500_EDS()\n",
                             "classEDS::OpenData_Pre500_SortFilter\n"}) {
        at = log.indexOf(QLatin1String(step), at);
        ASSERT_GE(at, 0) << step << "\n" << log.toStdString();
    }
    EXPECT_EQ(log.count(QStringLiteral("classEDS::OpenData_Pre500_SortFilter\n")), 1) << log.toStdString();
    classFSCriteriaCol& col = *CriteriaOf(eds);
    QStringList names;
    for (const classFSCriteria& c : col.Items)
        names << c.Name + (c.Default ? "*" : "");
    EXPECT_EQ(names, (QStringList{"No Filter", "No Sort*", "Filter from previous version*", "Sort from previous version"}));
    EXPECT_EQ(col.GetFilterCriteria(2), "[State] = 'WA' AND  [Total] > 100");
    const classSortNew& s = col.GetNamedFS(2, "Sort from previous version")->Sort;
    ASSERT_EQ(s.ExprCount(), 2);
    EXPECT_EQ(s.Expr(0).Logical, "AND");
    EXPECT_EQ(s.Expr(1).Logical, "(End)");
    EXPECT_TRUE(s.Enabled());
    // The converted sort's columns are selected; the default filter runs.
    EXPECT_TRUE(eds.IsInSelectedTablesAndFields("Orders", "Total"));
    EXPECT_EQ(Ids(eds), "3");
    // An old sort whose first row is unused makes no criterion.
    const QString lab2 = dir.filePath("old2.lab");
    oldLabel(lab2, false, true, {" ", "ID"});
    classEDS eds2;
    {
        jet::Database db = jet::Database::Open(lab2);
        eds2.OpenData(db, lab2, nullptr);
    }
    names.clear();
    for (const classFSCriteria& c : CriteriaOf(eds2)->Items)
        names << c.Name + (c.Default ? "*" : "");
    EXPECT_EQ(names, (QStringList{"No Filter*", "No Sort*", "Filter from previous version"}));
}

// An older label whose source row cannot be read (its source column is missing): the failure is
// reported, and the old filter and sort are read all the same.
TEST(Criteria, OlderLabelFilesWithAnUnreadableSourceKeepTheirCriteria)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString lab = dir.filePath("broken.lab");
    {
        jet::Database db = jet::Database::Create(lab);
        db.Execute("CREATE TABLE ExtDataSrc (nDBType INTEGER, sRecordSource TEXT, nNumFields INTEGER, sTxtDelim TEXT)");
        db.Execute("INSERT INTO ExtDataSrc VALUES (0, 'Orders', 0, ',')");
        db.Execute("CREATE TABLE \"Filter\" (LParen TEXT, LVal TEXT, Op TEXT, RVal TEXT, RParen TEXT, Logical TEXT, Enabled INTEGER)");
        db.Execute("INSERT INTO \"Filter\" VALUES ('', 'State', '=', 'WA', '', '(End)', -1)");
        db.Execute("CREATE TABLE \"Sort\" (ColName TEXT, Ascending INTEGER, Enabled INTEGER)");
        db.Execute("INSERT INTO \"Sort\" VALUES ('Total', 0, 0)");
    }
    classEDS eds;
    {
        jet::Database db = jet::Database::Open(lab);
        eds.OpenData(db, lab, nullptr);
    }
    EXPECT_FALSE(dlg.Questions().isEmpty());   // the unreadable row is reported
    QStringList names;
    for (const classFSCriteria& c : CriteriaOf(eds)->Items)
        names << c.Name + (c.Default ? "*" : "");
    EXPECT_EQ(names, (QStringList{"No Filter", "No Sort*", "Filter from previous version*", "Sort from previous version"}));
}

TEST(Criteria, DescriptionOperations)
{
    classEDS eds;
    clsTable t;
    t.TableName = "Orders";
    for (const char* c : {"Date", "Total"})
        t.AddField(c, "10", 50, 0, false);
    eds.DBTables.Add(std::move(t), "Orders");
    classFSCriteriaCol& col = *CriteriaOf(eds);
    const auto names = [&col] {
        QStringList l;
        for (int i = 0; i < col.Items.Count(); ++i)
            l << col.Items.KeyAt(i) + (col.Items.At(i).Default ? "*" : "");
        return l;
    };
    // A lone criterion is kept; the built-in entries join it, the default of their kind only when it has none.
    auto lone = std::make_shared<classFSCriteria>();
    lone->Name = "Mine";
    lone->Default = true;
    col.Items.Add(lone, lone->Key());
    col.SetupNoFilterAndNoSortCriteria();
    EXPECT_EQ(names(), (QStringList{"No Filter1", "No Sort2*", "Mine1*"}));
    col.SetupNoFilterAndNoSortCriteria();
    EXPECT_EQ(col.Count(), 3);
    // Proposed names: the smallest free number of the kind.
    for (const char* n : {"FilterName1", "FilterName3"}) {
        auto c = std::make_shared<classFSCriteria>();
        c->Name = n;
        col.Items.Add(c, c->Key());
    }
    auto sortNamed = std::make_shared<classFSCriteria>();
    sortNamed->Name = "SortName1";
    sortNamed->AmIFilterOrSort = 2;
    col.Items.Add(sortNamed, sortNamed->Key());
    EXPECT_EQ(col.GetNewName(1), "FilterName2");
    EXPECT_EQ(col.GetNewName(2), "SortName2");
    // Defaults: an unknown name leaves its kind without a default, the other kind as it was; a
    // known one becomes the only default of its kind.
    EXPECT_FALSE(col.ReSetDefaultFSCriteria("Nobody", 1));
    EXPECT_EQ(col.GetDefaultFSName(1), "");
    EXPECT_EQ(col.GetDefaultFSName(2), "No Sort");
    EXPECT_TRUE(col.ReSetDefaultFSCriteria("FilterName3", 1));
    EXPECT_FALSE(col.ReSetDefaultFSCriteria("FilterName3", 1));
    EXPECT_EQ(col.GetDefaultFSName(1), "FilterName3");
    EXPECT_EQ(col.GetDefaultFSName(2), "No Sort");
    QString name;
    EXPECT_FALSE(col.ContainsPrompt(name));
    EXPECT_EQ(name, "FilterName3");
    EXPECT_FALSE(col.IsDataSourceFiltered());
    // A clicked column header: a sort after the first sort, made the default, reused the second time.
    QString sortName;
    col.AddSortFromClickedColumnHeader(sortName, "[dbo.Orders].[Date]", false);
    EXPECT_EQ(sortName, "Sort By Column [Orders].[Date]");
    col.AddSortFromClickedColumnHeader(sortName, "[dbo.Orders].[Date]", true);
    EXPECT_EQ(names().mid(1, 2), (QStringList{"No Sort2", "Sort By Column [Orders].[Date]2*"}));
    EXPECT_EQ(col.GetNamedFS(2, sortName)->Sort.Expr(0).TableName, "dbo.Orders");
    EXPECT_TRUE(col.GetNamedFS(2, sortName)->Sort.Expr(0).Ascending);
    col.AddSortFromClickedColumnHeader(sortName, "Total", true);
    EXPECT_EQ(col.GetDefaultFSName(2), "Sort By Column Total");
    EXPECT_EQ(col.GetSortCriteria(), "[Total] ");   // the key, then an unset one
    // Tables gone: their conditions go, never the last expression.
    classFilterNew& f = col.GetNamedFS(1, "FilterName3")->Filter;
    f.SetTable(0, "Gone");
    f.SetLVal(0, "Date");
    col.CheckOrphans(eds);
    EXPECT_EQ(f.ExprCount(), 1);
    EXPECT_TRUE(f.IsDefaultExpr(0));
    // Each operation names itself in the trace, the look-ups too; a look-up inside another
    // operation adds no line of its own.
    const QString log = TestTrace::While([&] {
        col.GetDefaultFSName(1);
        col.GetNamedFS(2, sortName);
        QString prompted;
        col.ContainsPrompt(prompted);
        jet::Database db = jet::Database::OpenMemory();
        col.CreateTables(db);
    });
    qsizetype at = 0;
    for (const char* step : {"classEDS::GetDefaultFS\n", "classEDS::GetNamedFS\n", "classEDS::ContainsPrompt\n",
                             "classEDS::CreateTbl_Filters\n", "classEDS::CreateTbl_Sorts\n",
                             "classEDS::CreateTbl_FSCriteria\n"}) {
        at = log.indexOf(QLatin1String(step), at);
        ASSERT_GE(at, 0) << step << "\n" << log.toStdString();
    }
    EXPECT_EQ(log.count(QStringLiteral("classEDS::GetDefaultFS\n")), 1) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("classEDS::GetNamedFS\n")), 1) << log.toStdString();
}

TEST(Criteria, DeepParenthesesAreRefusedWithAMessage)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    Shop shop;
    classEDS& eds = shop.eds;
    // n conditions opening "(((((" and, when closed, n closing ")))))".
    struct Deep {
        int n;
        bool closed;
        const char* ids;
    };
    for (const Deep& d : {Deep{3, true, "1,2,3,4,5"}, Deep{4, true, "refused"}, Deep{2400, false, "refused"}}) {
        std::vector<Cond> conds;
        for (int i = 0; i < d.n; ++i)
            conds.push_back({"(((((", "ID", ">", "0", "", "AND"});
        if (d.closed)
            for (int i = 0; i < d.n; ++i)
                conds.push_back({"", "ID", ">", "0", ")))))", "AND"});
        conds.back().logical = "(End)";
        SetCriteria(eds, conds, {{"ID", true}});
        EXPECT_EQ(Ids(eds).toStdString(), d.ids) << d.n;
        std::shared_ptr<source::Recordset> rs;
        bool top10 = false;
        if (QByteArray(d.ids) == "refused") {
            EXPECT_FALSE(eds.Get_RS(rs, 1, top10, true, true));
            EXPECT_TRUE(dlg.LastQuestion().text.contains("its parentheses nest deeper than 16 levels"))
                << dlg.LastQuestion().text.toStdString();
        }
    }
}

// A filter's expressions: the defaults of a new one, what growing, shrinking and a count of 0
// do, the choice lists, and an index past the expressions reported without a change.
TEST(Criteria, FilterExpressionsCountsListsAndBadIndexes)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    const auto fields = [](const classFilterNew& f, int i) {
        QString lp = "x", t = "x", lv = "x", op = "x", rv = "x", rp = "x", lg = "x";
        f.GetFilterInfo(i, lp, t, lv, op, rv, rp, lg);
        return QStringList{lp, t, lv, op, rv, rp, lg};
    };
    const QStringList defaults{"", "(None)", "(None)", "=", "", "", "(End)"};
    classFilterNew f;
    EXPECT_EQ(f.ExprCount(), 1);
    EXPECT_EQ(fields(f, 0), defaults);
    EXPECT_FALSE(f.AnySettings());
    EXPECT_FALSE(f.IsAllFilterConditionsOK());
    f.SetExprCount(3);
    for (int i = 0; i < 3; ++i) {
        f.SetTable(i, "Orders");
        f.SetLVal(i, "ID");
        f.SetRVal(i, QString::number(i));
    }
    EXPECT_TRUE(f.IsAllFilterConditionsOK());
    f.SetLVal(1, "(None)");   // a table without a column holds no condition
    EXPECT_TRUE(f.IsDefaultExpr(1));
    EXPECT_FALSE(f.IsAllFilterConditionsOK());
    EXPECT_TRUE(f.AnySettings());
    f.SetExprCount(2);
    f.SetExprCount(3);
    EXPECT_EQ(fields(f, 2), defaults);   // back at the defaults, not its old values
    f.SetExprCount(0);
    f.SetRVal(0, "kept");
    EXPECT_EQ(f.Expr(0).RVal, "kept");
    EXPECT_FALSE(f.AnySettings());

    EXPECT_EQ(classFilterNew::GetParens(false), (QStringList{"", ")", "))", ")))", "))))", ")))))"}));
    EXPECT_EQ(classFilterNew::GetParens(true).last(), "(((((");
    EXPECT_EQ(classFilterNew::GetLogicals(), (QStringList{"(End)", "AND", "OR"}));
    EXPECT_EQ(classFilterNew::GetOperators(), (QStringList{"=", "<>", "<", ">", "<=", ">=", "IsNull", "IsNotNull"}));

    // Past the expressions: each of the seven fields is reported, and nothing changes.
    classFilterNew g;
    g.SetRVal(0, "v");
    EXPECT_EQ(fields(g, 5), (QStringList(7, "x")));
    EXPECT_EQ(dlg.Questions().size(), 7);
    for (const DialogQuestion& q : dlg.Questions())
        EXPECT_TRUE(q.text.contains("classFilterNew::GetFilterInfo")) << q.text.toStdString();
    dlg.Clear();
    g.SetFilterInfoToDefault(-1);
    EXPECT_EQ(dlg.Questions().size(), 7);
    EXPECT_TRUE(dlg.Questions().value(0).text.contains("classFilterNew::SetFilterInfoToDefault"));
    EXPECT_EQ(g.Expr(0).RVal, "v");
}

TEST(Criteria, ClickedColumnSortAndWholeExpressionSetters)
{
    classEDS eds;
    classSortNew s;
    s.SetExprCount(3);
    s.SetSortInfo(1, "Orders", "Total", false, "AND");
    EXPECT_EQ(s.Expr(1).TableName, "Orders");
    EXPECT_EQ(s.Expr(1).ColName, "Total");
    EXPECT_FALSE(s.Expr(1).Ascending);
    EXPECT_EQ(s.Expr(1).Logical, "AND");
    // A click makes the column the only key; a second click on it turns its direction round.
    const QString log = TestTrace::While([&] { s.ColumnClick(eds, "Company"); });
    EXPECT_NE(log.indexOf("classSortNew::SetSortCirteria(0):Company\n"), -1) << log.toStdString();
    EXPECT_NE(log.indexOf("classSortNew::SetSortDirection(0):Asc\n"), -1) << log.toStdString();
    EXPECT_EQ(s.Expr(1).ColName, "(None)");
    EXPECT_EQ(s.GetOrderByClause(), "Company Asc");
    EXPECT_EQ(s.GetPrettyOrderBySentence(), "Sort by: 'Company' in ascending order\r\n");
    s.ColumnClick(eds, "Company");
    EXPECT_EQ(s.GetOrderByClause(), "Company Desc");
    s.SetSortInfo(1, "Orders", "Ship Date", true, "(End)");
    s.SetSortInfo(2, "Orders", "City", true, "(End)");
    s.SetOrderByClause(eds);
    EXPECT_EQ(s.GetOrderByClause(), "Company Desc,[Ship Date] Asc,City Asc");
    EXPECT_EQ(s.GetPrettyOrderBySentence(), "Sort by: 'Company' in descending order\r\n"
                                            "  then by: 'Ship Date' in ascending order\r\n"
                                            "    then by: 'City' in ascending order\r\n");
    // The snapshot keeps the older text too.
    s.StoreVals();
    s.ColumnClick(eds, "City");   // another column keeps the key's direction
    EXPECT_EQ(s.GetOrderByClause(), "City Desc");
    s.ReStoreVals();
    EXPECT_EQ(s.GetOrderByClause(), "Company Desc,[Ship Date] Asc,City Asc");
    s.NewData();
    EXPECT_EQ(s.GetOrderByClause(), "");

    classFilterNew f;
    f.SetFilterInfo(0, "(", "Orders", "State", "<>", "WA", ")", "AND");
    QString lp, t, lv, op, rv, rp, lg;
    f.GetFilterInfo(0, lp, t, lv, op, rv, rp, lg);
    EXPECT_EQ((QStringList{lp, t, lv, op, rv, rp, lg}), (QStringList{"(", "Orders", "State", "<>", "WA", ")", "AND"}));
    // Asking for the dirty flag names the flag in the trace.
    f.SetDirty(true);
    const QString dirty = TestTrace::While([&] {
        EXPECT_TRUE(f.IsDirty());
        EXPECT_FALSE(s.IsDirty());
    });
    EXPECT_NE(dirty.indexOf("classFilterNew::IsDirty True\n"), -1) << dirty.toStdString();
    EXPECT_NE(dirty.indexOf("classSortNew::IsDirty False\n"), -1) << dirty.toStdString();
}

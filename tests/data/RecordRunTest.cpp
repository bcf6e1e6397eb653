// The record set of a run over the data source's records, the copies of a record, and the
// record operations of the description.

#include "EDSTestSupport.h"

#include "data/classEDS.h"
#include "data/classRSStuff.h"
#include "platform/ScriptedDialogService.h"
#include "platform/Vb.h"
#include "platform/source/SourceDb.h"

#include <QTemporaryDir>
#include "tests/common/TraceCapture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A description of one table Items with the given columns (DAO types), every column selected.
struct Desc {
    // Both tables and selections live here, and record sets keep a pointer to it, so a Desc has to
    // outlive every classRSStuff built on it.
    classEDS eds;
    explicit Desc(const QList<std::pair<QString, int>>& cols, const QString& source = QStringLiteral("/tmp/none.sqlite"))
    {
        eds.SetsDataSource(source);
        clsTable t;
        t.TableName = QStringLiteral("Items");
        for (const auto& [name, type] : cols)
            t.AddField(name, QString::number(type), 50, 0, false);
        eds.DBTables.Add(std::move(t), QStringLiteral("Items"));
        // Selections name the table, so this loop runs after the table has gone into DBTables.
        for (const auto& c : cols)
            eds.AddASelectedField(QStringLiteral("Items"), c.first);
    }
    // The copies setting and the column lookups take this pretty name, such as "[Items].[Nope]" in
    // form, not the bare column name.
    QString Name(const QString& col) const { return eds.GetPrettyFieldName2(QStringLiteral("Items"), col); }
    // Both settings are needed: with the flag off the copies come out as 0, and with a blank name
    // the default is used.
    void CopiesFrom(const QString& col)
    {
        eds.SetPrntCopiesComeFromEDS(true);
        eds.SetPrntCopiesTableDotField(Name(col));
    }
};

// A record set of one column per entry of cols; rows given column by column.
std::shared_ptr<source::Recordset> Records(const QList<std::pair<QString, int>>& cols, const QList<QVariantList>& rows)
{
    QList<source::Column> columns;
    for (const auto& [name, type] : cols) {
        source::Column c;
        c.name = name;
        c.type = static_cast<int16_t>(type);
        columns << c;
    }
    // The record set receives no row count, so each row must hold exactly one cell per column.
    // Three rows of kQty become the six cells a, 2, b, 0, c, 5, and an empty list of rows gives a
    // set without records.
    std::vector<QVariant> cells;
    for (const QVariantList& r : rows)
        for (const QVariant& v : r)
            cells.push_back(v);
    return std::make_shared<source::Recordset>(columns, cells);
}

// A value of -1 means unknown: withCopies is -1 when copies do not come from a column, and all
// three are -1 when the set is empty or its copies pass fails.
struct Totals {
    int32_t marked, total, withCopies;
    bool operator==(const Totals&) const = default;
};
Totals TotalsOf(const classRSStuff& r) { return {r.ResultantMarkedRows(), r.ResultantTotalRows(), r.ResultantTotalWithCopies()}; }
// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Totals
// for a failed check to print readable numbers.
void PrintTo(const Totals& t, std::ostream* os) { *os << t.marked << "," << t.total << "," << t.withCopies; }

// Unmarked rows get an entry too. Marks({true, false, true}) gives entries for rows 0, 1 and 2
// with only row 1 unselected, which is what mode 3 then prints.
RowHelperList Marks(std::initializer_list<bool> marks)
{
    auto l = std::make_shared<QList<classRsRowHelper>>();
    int i = 0;
    for (bool m : marks) {
        classRsRowHelper h;
        h.RowIndexZB = i++;
        h.Selected = m;
        l->append(h);
    }
    return l;
}

// Asks for rows 0 to n-1 and joins the answers, so "T:2 F:-1" means that row 0 prints twice and
// row 1 does not print. The third argument is false, which leaves the drawn counts alone, and n
// may exceed the number of records.
QString Answers(classRSStuff& r, int n, bool ignoreCopies = false)
{
    QStringList out;
    for (int i = 0; i < n; ++i) {
        int32_t copies = 0, drawn = 0;
        const bool b = r.IfPrintThisRow(i, copies, false, drawn, ignoreCopies);
        out << QStringLiteral("%1:%2").arg(b ? "T" : "F").arg(copies);
    }
    return out.join(' ');
}

// Qty is a text column, so a copies value goes through the text reading that CopiesRule checks.
const QList<std::pair<QString, int>> kQty = {{"Name", 10}, {"Qty", 10}};
}

TEST(RecordRun, TotalsAndAnswersByPrintMode)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    Desc d(kQty);
    auto rs = Records(kQty, {{"a", "2"}, {"b", "0"}, {"c", "5"}});
    struct Case {
        const char* what;
        // Mode 1 prints every record, 2 the marked ones and 3 the unmarked ones; 0 and 4 print
        // nothing.
        int32_t mode;
        // A null list makes the record set build its own entries, one per record.
        RowHelperList entries;
        bool copies;
        // The first number counts the rows the mode picks, the second those of them with at least
        // one copy, the third the sum of copies. Quantities 2, 0 and 5 in mode 1 give 3, 2 and 7;
        // with only rows 1 and 2 marked, mode 2 gives 2, 1 and 5.
        Totals totals;
        QString answers;
    };
    const Case cases[] = {
        {"own entries, mode 1", 1, {}, false, {3, 3, -1}, "T:-1 T:-1 T:-1 F:-1"},
        // Entries built here are all marked: mode 3 prints nothing and says so in its totals.
        {"own entries, mode 3", 3, {}, false, {0, 0, -1}, "F:-1 F:-1 F:-1 F:-1"},
        {"own entries, mode 0", 0, {}, false, {0, 0, -1}, "F:-1 F:-1 F:-1 F:-1"},
        {"grid marks 0 and 2, mode 2", 2, Marks({true, false, true}), false, {2, 2, -1}, "T:-1 F:-1 T:-1 F:-1"},
        {"grid marks 0 and 2, mode 3", 3, Marks({true, false, true}), false, {1, 1, -1}, "F:-1 T:-1 F:-1 F:-1"},
        {"grid entries, mode 4", 4, Marks({true, false, true}), false, {0, 0, -1}, "F:-1 F:-1 F:-1 F:-1"},
        {"copies 2, 0, 5 from the column", 1, {}, true, {3, 2, 7}, "T:2 F:-1 T:5 F:-1"},
        {"copies, grid marks 1 and 2, mode 2", 2, Marks({false, true, true}), true, {2, 1, 5}, "F:-1 F:-1 T:5 F:-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The description is shared by all cases, so the flag must be cleared or a copies case
        // would carry over into the next one.
        d.eds.SetPrntCopiesComeFromEDS(false);
        if (c.copies)
            d.CopiesFrom("Qty");
        classRSStuff r(&d.eds);
        r.SettUp(rs, c.mode, c.entries);
        EXPECT_EQ(TotalsOf(r), c.totals);
        // Four rows are asked of three records, so the last answer checks that an index past the
        // end does not print.
        EXPECT_EQ(Answers(r, 4), c.answers);
    }
    EXPECT_TRUE(dlg.Questions().isEmpty());
}

TEST(RecordRun, DrawnCopiesIgnoredCopiesAndDuplicateEntries)
{
    Desc d(kQty);
    d.CopiesFrom("Qty");
    classRSStuff r(&d.eds);
    r.SettUp(Records(kQty, {{"a", "2"}, {"b", "0"}, {"c", "5"}}), 1);
    // The copies dialog lists a record without copies all the same.
    EXPECT_EQ(Answers(r, 3, true), "T:-1 T:-1 T:-1");
    int32_t copies = 0, drawn = 0;
    // The count goes up with each counting call and does not stop at the record's 2 copies: the
    // third call still answers true and gives 3.
    for (int expected : {1, 2, 3}) {
        EXPECT_TRUE(r.IfPrintThisRow(0, copies, true, drawn, false));
        EXPECT_EQ(drawn, expected);
    }
    // A record without copies still counts the attempt.
    EXPECT_FALSE(r.IfPrintThisRow(1, copies, true, drawn, false));
    // Drawn copies are counted per row, so row 1 starts at 1 although row 0 has reached 3.
    EXPECT_EQ(drawn, 1);
    r.ResetAlreadyDrawnCopies();
    r.IfPrintThisRow(0, copies, false, drawn, false);
    // With the third argument false the call only reads the count; 0 shows both that the reset
    // worked and that this call added nothing.
    EXPECT_EQ(drawn, 0);
    // Two entries for one row: the first decides.
    auto entries = Marks({true, false});
    (*entries)[1].RowIndexZB = 0;
    (*entries)[1].Selected = false;
    d.eds.SetPrntCopiesComeFromEDS(false);
    classRSStuff g(&d.eds);
    g.SettUp(Records(kQty, {{"a", "1"}, {"b", "1"}}), 2, entries);
    // Row 0 prints by its first entry, which is marked. Row 1 has no entry left, and in mode 2 a
    // row without one does not print.
    EXPECT_EQ(Answers(g, 2), "T:-1 F:-1");
}

TEST(RecordRun, EmptyAndUninitializedRecordSets)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    Desc d(kQty);
    classRSStuff fresh(&d.eds);
    int32_t copies = 0, drawn = 0;
    // A record set that was never set up answers that the row prints, without copies, and traces it.
    const QString log = TestTrace::While([&] { EXPECT_TRUE(fresh.IfPrintThisRow(7, copies, true, drawn, false)); });
    EXPECT_EQ(copies, -1);
    EXPECT_TRUE(log.contains(" - classRSStuff::IfPrintThisRow( lngIndexZB=7 ), IsInitializedProperly() is FALSE\n"))
        << log.toStdString();
    // Starts out non-null so that the check after GetRS proves the pointer was cleared.
    std::shared_ptr<source::Recordset> out = Records(kQty, {});
    fresh.GetRS(out);
    EXPECT_FALSE(out);
    // One question after both calls: GetRS raises a dialog, while IfPrintThisRow only writes to
    // the trace.
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.Questions()[0].text.contains("IsInitializedProperly() is FALSE"));
    classRSStuff empty(&d.eds);
    empty.SettUp(Records(kQty, {}), 1);
    // An empty set reports -1 and not 0, which tells it apart from a set with records whose mode
    // prints none.
    EXPECT_EQ(TotalsOf(empty), (Totals{-1, -1, -1}));
    ASSERT_EQ(dlg.Questions().size(), 2);
    EXPECT_EQ(dlg.Questions()[1].text, "No records were returned from the external data source query.");
}

TEST(RecordRun, CopiesRule)
{
    struct Case {
        const char* text;
        int32_t expected;
        // With zeroRule 1 a number of zero or less becomes def; with 0, or an unlisted rule such
        // as 7, it becomes 0. Text that is no number gives def under either rule and is not
        // capped: "abc" with def 1500 and max 999 gives 1500. Halves round to the even neighbour,
        // so "2.5" is 2 and "3.5" is 4.
        int32_t zeroRule = 0, def = 0, max = 999;
        bool limit = true;
    };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"3", 3}, {" 4 ", 4}, {"2.5", 2}, {"3.5", 4}, {"0.4", 0}, {"0", 0}, {"-4", 0},
        {"0", 2, 1, 2}, {"-1", 2, 1, 2}, {"0", 0, 7, 2}, {"1500", 999}, {"1500", 1500, 0, 0, 999, false},
        {"5", 0, 0, 0, 0}, {"abc", 1500, 0, 1500, 999}, {"12abc", 0},
        // One reading by the regional settings: "," groups digits. Taking the leading number
        // instead would print one label for "1,200" and none for "$7".
        {"1,200", 999}, {"1,200", 1200, 0, 0, 5000}, {"$7", 7},
        {"2147483647", 2147483647, 0, 0, 999, false},
    };
    Desc d(kQty);
    d.CopiesFrom("Qty");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " rule " + std::to_string(c.zeroRule));
        d.eds.SetPrntCopiesZeroValueEnum(c.zeroRule);
        d.eds.SetPrntCopiesDefaultValue(c.def);
        d.eds.SetPrntCopiesMaxValue(c.max);
        d.eds.SetPrntCopiesLimitToMax(c.limit);
        auto rs = Records(kQty, {{"x", QString::fromLatin1(c.text)}});
        // The copies are read from the current record, so the set must be positioned first.
        rs->MoveFirst();
        EXPECT_EQ(d.eds.ExtractPrintNumCopiesForCurrentRecord(*rs), c.expected);
        // Returns the number kept by the extraction just before it, without a record set of its
        // own.
        EXPECT_EQ(d.eds.PrntCopies_NumCopiesForCurrentRow(), c.expected);
    }
    // Under a decimal-comma locale "2,5" is two and a half.
    Vb::Locale de = Vb::Locale::EnUS();
    de.decimalSep = u',';
    de.groupSep = u'.';
    Vb::ScopedLocale scoped(de);
    // The last case of the table switched the cap off, so it is set again here: "1.200" now reads
    // as 1200 and comes out as 999.
    d.eds.SetPrntCopiesMaxValue(999);
    d.eds.SetPrntCopiesLimitToMax(true);
    auto rs = Records(kQty, {{"x", "3,5"}, {"y", "1.200"}});
    rs->MoveFirst();
    EXPECT_EQ(d.eds.ExtractPrintNumCopiesForCurrentRecord(*rs), 4);
    rs->MoveNext();
    EXPECT_EQ(d.eds.ExtractPrintNumCopiesForCurrentRecord(*rs), 999);
    // Copies not from the column: 0; no column named: the default.
    d.eds.SetPrntCopiesDefaultValue(6);
    // A name of blanks counts as no column named, so the current record's "1.200" is ignored.
    d.eds.SetPrntCopiesTableDotField(" ");
    EXPECT_EQ(d.eds.ExtractPrintNumCopiesForCurrentRecord(*rs), 6);
    d.eds.SetPrntCopiesComeFromEDS(false);
    EXPECT_EQ(d.eds.ExtractPrintNumCopiesForCurrentRecord(*rs), 0);
    EXPECT_EQ(d.eds.PrntCopies_NumCopiesForCurrentRow(), 0);
    // A new description forgets the copies worked out for the last record.
    d.eds.SetPrntCopiesComeFromEDS(true);
    // Puts 6 back as the kept number, which the previous extraction had set to 0; otherwise the
    // check after NewData would prove nothing.
    EXPECT_EQ(d.eds.ExtractPrintNumCopiesForCurrentRecord(*rs), 6);
    d.eds.NewData();
    EXPECT_EQ(d.eds.PrntCopies_NumCopiesForCurrentRow(), 0);
}

// A copies value beyond the 32-bit range fails the computation (overflow), with or without the
// cap; the copies pass of a record set reports it and leaves its totals unknown.
TEST(RecordRun, ACopiesValueBeyondTheLongRangeFailsAndIsReported)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    Desc d(kQty);
    d.CopiesFrom("Qty");
    // 2147483648 and -2147483649 lie one step outside the 32-bit range, at either end.
    for (const char* text : {"99999999999", "2147483648", "-99999999999", "-2147483649"})
        for (const bool limit : {true, false}) {
            SCOPED_TRACE(std::string(text) + (limit ? " capped" : ""));
            d.eds.SetPrntCopiesLimitToMax(limit);
            // Under rule 1 a negative number would turn into the default, so the negative texts
            // show that the overflow is raised before the zero rule applies.
            d.eds.SetPrntCopiesZeroValueEnum(1);
            auto rs = Records(kQty, {{"x", QString::fromLatin1(text)}});
            rs->MoveFirst();
            int32_t number = 0;
            try {
                d.eds.ExtractPrintNumCopiesForCurrentRecord(*rs);
            } catch (const VbError& e) {
                number = e.Number();
            }
            // 6 is the Visual Basic error number for overflow; number stays 0 if nothing is
            // thrown.
            EXPECT_EQ(number, 6);
        }
    d.eds.SetPrntCopiesLimitToMax(true);
    classRSStuff r(&d.eds);
    r.SettUp(Records(kQty, {{"a", "2"}, {"b", "99999999999"}}), 1);
    // One bad record is enough to lose the totals, even though the first record has a valid 2.
    // SettUp itself does not throw; the error ends up in the dialog.
    EXPECT_EQ(TotalsOf(r), (Totals{-1, -1, -1}));
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.Questions()[0].text.contains("Overflow")) << dlg.Questions()[0].text.toStdString();
}

TEST(RecordRun, ColumnTextSkipsBinariesAndNulls)
{
    const QList<std::pair<QString, int>> cols = {{"Qty", 11}, {"Qty", 10}, {"When", 8}, {"Paid", 1}, {"Price", 7}};
    // Drops the binary Qty from the description only, so the name is unique there while the record
    // set still has both columns.
    Desc d(cols.mid(1));
    auto rs = Records(cols, {{QByteArray("\x01\x02"), QStringLiteral(" 7 "), QDateTime(QDate(2024, 3, 5), QTime(0, 0)),
                              QVariant::fromValue<int16_t>(-1), 2.5},
                             {QVariant(), QVariant(), QVariant(), QVariant::fromValue<int16_t>(0), QVariant()}});
    // The lookup below trims twice: the blanks around the column name, and those in the cell, so "
    // 7 " gives "7".
    rs->MoveFirst();
    // The first of two columns with the copies column's name that is not binary.
    EXPECT_EQ(d.eds.GetStringDataForGivenColumn(*rs, " " + d.Name("Qty") + " "), "7");
    EXPECT_EQ(d.eds.GetStringDataForGivenColumn(*rs, d.Name("When")), "3/5/2024");
    EXPECT_EQ(d.eds.GetStringDataForGivenColumn(*rs, d.Name("Paid")), "True");
    EXPECT_EQ(d.eds.GetStringDataForGivenColumn(*rs, d.Name("Price")), "2.5");
    // An unknown column gives empty text, not an error.
    EXPECT_EQ(d.eds.GetStringDataForGivenColumn(*rs, "[Items].[Nope]"), "");
    rs->MoveNext();
    EXPECT_EQ(d.eds.GetStringDataForGivenColumn(*rs, d.Name("Qty")), "");
    // A stored 0 is a value and reads "False", unlike the nulls beside it, which read as empty
    // text.
    EXPECT_EQ(d.eds.GetStringDataForGivenColumn(*rs, d.Name("Paid")), "False");
}

TEST(RecordRun, DisplayNameFilteredAndFilling)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("Stock.sqlite");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Items (Name TEXT, Qty INTEGER); INSERT INTO Items VALUES ('a', 2), ('b', 3);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    classEDS eds;
    // Set before the table is added, because the source is given as a bare file name and is looked
    // for in the label's folder.
    eds.SetLabelFileName(dir.filePath("a.lab"));
    eds.AddATable("Stock.sqlite", "Items", 0, ",", true);
    eds.Set_sRecordSource("Items");
    eds.AddASelectedField("Items", "Name");
    eds.AddASelectedField("Items", "Qty");
    EXPECT_EQ(eds.SourceNameAggregateStrForDisplay(), "Access [Stock.sqlite::Items]");
    auto criteria = std::make_unique<EDSTest::FakeCriteria>();
    // The description takes over the criteria; this plain pointer lets the test change them
    // afterwards and is valid only while eds holds them.
    EDSTest::FakeCriteria* c = criteria.get();
    eds.FSCriteria = std::move(criteria);
    EXPECT_FALSE(eds.IsDataSourceFiltered({}));
    c->where = "<C> > ?";
    EXPECT_TRUE(eds.IsDataSourceFiltered({}));
    // Cleared again so that the fetch below is unfiltered and returns both rows.
    c->where.clear();
    classRSStuff r(&eds);
    ASSERT_TRUE(eds.EnsureRsMetaObjIsPopulatedWithAll(r, 1, 0));
    EXPECT_EQ(r.ResultantTotalRows(), 2);
    // Fully read and set up: kept without a query; otherwise fetched anew.
    auto first = r.Recordset();
    eds.bEDSFullyRead = true;
    ASSERT_TRUE(eds.EnsureRsMetaObjIsPopulatedWithAll(r, 1, 0));
    EXPECT_EQ(r.Recordset(), first);
    eds.bEDSFullyRead = false;
    ASSERT_TRUE(eds.EnsureRsMetaObjIsPopulatedWithAll(r, 1, 0));
    // The rows are the same both times, so comparing the sets themselves is what tells a new fetch
    // from a kept one.
    EXPECT_NE(r.Recordset(), first);
    // A query that fails leaves the record set as it was.
    eds.AddASelectedField("Items", "Missing");
    EXPECT_FALSE(eds.EnsureRsMetaObjIsPopulatedWithAll(r, 1, 0));
    EXPECT_EQ(r.ResultantTotalRows(), 2);
}

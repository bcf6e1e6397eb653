// The record grid: its statement from the data source's parts (filter values
// bound, header sorts through the back end's quoting), its cells, and the
// window offscreen editing an SQLite table that SQLite itself then reads;
// sources that can only be read refuse every change.

#include "EDSTestSupport.h"
#include "JetWriter.h"
// Pointer moves go through the window system, with its enter and leave events.
#define QTEST_QPA_MOUSE_HANDLING

#include "core/classTrace.h"
#include "data/DBEditModel.h"
#include "data/classRSStuff.h"
#include "data/criteria/classFSCriteria.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "data/ui/frmDBEdit.h"
#include "data/criteria/ui/frmFSCriteria.h"
#include "data/ui/frmDBEditFind.h"
#include "platform/ScreenMetrics.h"
#include "platform/ScriptedDialogService.h"
#include "core/AppInfo.h"
#include "core/COMDB.h"
#include "core/mod_Localization.h"
#include "text/classPtResource.h"

#include "tests/common/ToolCheck.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using EDSTest::QueryRows;
using EDSTest::RunSql;

QStringList GridRows(const DBEditModel& m)
{
    QStringList rows;
    for (int r = 0; r < m.RecordCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m.columnCount(); ++c)
            cells << m.data(m.index(r, c), Qt::DisplayRole).toString();
        rows << cells.join(u'|');
    }
    return rows;
}

}

TEST(RecordGridQuery, StatementFromPartsAndHeaderSorts)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("shop.sqlite");
    RunSql(path, "CREATE TABLE Orders (CustID INTEGER, \"Order Date\" DATETIME, Amount REAL);"
               "INSERT INTO Orders VALUES (1, '2024-03-05', 150), (2, '2024-03-01', 80), (3, '2024-04-01', 300);"
               "CREATE TABLE \"WHERE Items\" (\"ORDER BY\" TEXT);"
               "INSERT INTO \"WHERE Items\" VALUES ('b'), ('a');");
    classEDS eds;
    eds.SetLabelFileName(dir.filePath("a.lab"));
    auto criteria = std::make_unique<EDSTest::FakeCriteria>();
    EDSTest::FakeCriteria* fake = criteria.get();
    eds.FSCriteria = std::move(criteria);
    eds.AddATable(path, "Orders", 0, ",", true);
    eds.AddASelectedField("Orders", "Amount");
    ASSERT_TRUE(eds.OpenDB(QString(path)));

    struct Row {
        const char* where;
        const char* order;
        QString sql;
        QVariantList params;
    } rows[] = {
        {"", "", "SELECT * FROM \"Orders\"  ", {}},
        {"<T>.<C> > ?", "", "SELECT * FROM \"Orders\" WHERE \"Orders\".\"Amount\" > ? ", {100}},
        {"", "<T>.<D> DESC", "SELECT * FROM \"Orders\"  ORDER BY \"Orders\".\"Order Date\" DESC", {}},
        {"<T>.<C> > ?", "<T>.<D>", "SELECT * FROM \"Orders\" WHERE \"Orders\".\"Amount\" > ? ORDER BY \"Orders\".\"Order Date\"", {100}},
    };
    for (const Row& r : rows) {
        fake->where = r.where;
        fake->order = r.order;
        QString f, s;
        const std::optional<classEDS::Statement> st = DBEditQuery::Build(eds, f, s, false, std::nullopt);
        ASSERT_TRUE(st.has_value()) << r.where;
        EXPECT_EQ(st->sql, r.sql);
        EXPECT_EQ(st->params, r.params);
        EXPECT_EQ(f, "F");   // the default's name is written back
        EXPECT_EQ(s, "S");
    }
    // Three clicks on one header: ascending, descending, ascending; the filter stays, the sort gives way.
    fake->where = "<T>.<C> > ?";
    fake->order = "<T>.<D>";
    DBEditQuery::HeadSortState state;
    QStringList orders;
    for (int i = 0; i < 3; ++i) {
        QString f, s;
        const DBEditQuery::HeadSort hs{"Orders", "Amount", state.Next("[Orders].[Amount]")};
        state.sLastCaption = "[Orders].[Amount]";
        const std::optional<classEDS::Statement> st = DBEditQuery::Build(eds, f, s, false, hs);
        ASSERT_TRUE(st.has_value());
        orders << st->sql.mid(st->sql.indexOf("ORDER BY"));
        EXPECT_TRUE(st->sql.contains("WHERE \"Orders\".\"Amount\" > ?"));
    }
    EXPECT_EQ(orders, (QStringList{"ORDER BY \"Orders\".\"Amount\" ASC", "ORDER BY \"Orders\".\"Amount\" DESC",
                                   "ORDER BY \"Orders\".\"Amount\" ASC"}));
    EXPECT_TRUE(state.Next("[Orders].[CustID]"));   // another column starts ascending
    // A column found by name alone; one the table does not have is refused, never written.
    QString f, s;
    EXPECT_TRUE(DBEditQuery::Build(eds, f, s, false, DBEditQuery::HeadSort{"", "CustID", false})
                    ->sql.endsWith("ORDER BY \"Orders\".\"CustID\" DESC"));
    EXPECT_FALSE(DBEditQuery::Build(eds, f, s, false, DBEditQuery::HeadSort{"Orders", "Amount; DROP TABLE Orders", true}));
    EXPECT_FALSE(DBEditQuery::Build(eds, f, s, false, DBEditQuery::HeadSort{"Other", "Amount", true}));

    // "WHERE" and "ORDER BY" inside names change nothing: the statement is never cut from text.
    classEDS odd;
    odd.SetLabelFileName(dir.filePath("a.lab"));
    odd.FSCriteria = std::make_unique<EDSTest::FakeCriteria>();
    odd.AddATable(path, "WHERE Items", 0, ",", true);
    odd.AddASelectedField("WHERE Items", "ORDER BY");
    ASSERT_TRUE(odd.OpenDB(QString(path)));
    const std::optional<classEDS::Statement> st =
        DBEditQuery::Build(odd, f, s, false, DBEditQuery::HeadSort{"WHERE Items", "ORDER BY", true}, "rowid");
    ASSERT_TRUE(st.has_value());
    EXPECT_EQ(st->sql, "SELECT \"WHERE Items\".rowid, * FROM \"WHERE Items\"  ORDER BY \"WHERE Items\".\"ORDER BY\" ASC");
    auto rs = odd.Get_RS_BySQL(st->sql, st->params);
    ASSERT_TRUE(rs);
    DBEditModel m;
    m.Load(*rs, 0);
    EXPECT_EQ(GridRows(m), (QStringList{"a", "b"}));
    EXPECT_EQ(m.RowId(0), 2);
    EXPECT_EQ(m.Header(0), "[WHERE Items].[ORDER BY]");
}

TEST(RecordGridQuery, CellsHeadersAndRowids)
{
    struct Conv {
        const char* text;
        int16_t type;
        bool ok;
        QVariant value;
    } conv[] = {
        {"12", 4, true, qint64(12)},   {"1.5", 4, false, {}},     {"x", 7, false, {}},   {"2.25", 7, true, 2.25},
        {"", 4, true, QVariant()},     {"Yes", 1, true, -1},      {"0", 1, true, 0},     {"maybe", 1, false, {}},
        {"300", 2, false, {}},         {"40000", 3, false, {}},   {"007", 10, true, "007"},
        {"2024-03-05", 8, true, "2024-03-05"}, {"2024-03-05 10:30:00", 8, true, "2024-03-05 10:30:00"},
        {"not a date", 8, false, {}},  {"", 10, true, QVariant()},
    };
    for (const Conv& c : conv) {
        QVariant out;
        QString error;
        EXPECT_EQ(DBEditQuery::ConvertCell(c.text, c.type, out, error), c.ok) << c.text << ' ' << c.type;
        if (c.ok)
            EXPECT_EQ(out, c.value) << c.text;
        else
            EXPECT_FALSE(error.isEmpty());
    }
    source::Column a{"City", 10, 0, 0, "Customers"}, b{"Total", 7, 0, 0, ""};
    EXPECT_EQ(DBEditQuery::HeaderName(a), "[Customers].[City]");
    EXPECT_EQ(DBEditQuery::HeaderName(b), "Total");
    // A QuickBooks cache: an address column names its address, the others their table.
    const struct {
        const char* column;
        const char* header;
    } qb[] = {
        {"VendorAddress_City", "[VendorAddress].[VendorAddress_City]"},
        {"ShipAddress_VendorAddress_X", "[VendorAddress].[ShipAddress_VendorAddress_X]"},
        {"ShipAddress_City", "[CustomerShipAddress].[ShipAddress_City]"},
        {"BillAddress_ShipAddress_Y", "[CustomerShipAddress].[BillAddress_ShipAddress_Y]"},
        {"BillAddress_Addr1", "[CustomerBillAddress].[BillAddress_Addr1]"},
        {"billaddress_addr2", "[Invoice].[billaddress_addr2]"},   // exact case only
        {"RefNumber", "[Invoice].[RefNumber]"},
    };
    for (const auto& r : qb) {
        const source::Column c{r.column, 10, 0, 0, "Invoice"};
        EXPECT_EQ(DBEditQuery::HeaderName(c, true), r.header);
        EXPECT_EQ(DBEditQuery::HeaderName(c), QStringLiteral("[Invoice].[%1]").arg(r.column));
    }
    EXPECT_EQ(DBEditQuery::RowidName({a, b}), "rowid");
    source::Column r1{"RowID"}, r2{"_rowid_"}, r3{"oid"};
    EXPECT_EQ(DBEditQuery::RowidName({r1}), "_rowid_");
    EXPECT_EQ(DBEditQuery::RowidName({r1, r2}), "oid");
    EXPECT_EQ(DBEditQuery::RowidName({r1, r2, r3}), "");
    classEDS eds;
    eds.AddASelectedField("Customers", "City");
    EXPECT_TRUE(DBEditQuery::IsShown(eds, "[Customers].[City]"));
    EXPECT_FALSE(DBEditQuery::IsShown(eds, "[Orders].[City]"));
    EXPECT_TRUE(DBEditQuery::IsShown(eds, "City"));
    EXPECT_FALSE(DBEditQuery::IsShown(eds, "Total"));
}

namespace {
class RecordGridWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath("stock.sqlite");
        RunSql(path, "CREATE TABLE Items (Code TEXT, Qty INTEGER, Price REAL, Note TEXT);"
                   "INSERT INTO Items VALUES ('A1', 5, 1.5, 'x'), ('B2', 7, 2.5, 'y'), ('C3', 1, 3, 'z'),"
                   " ('D4', 9, 4, 'w'), ('E5', 2, 5, 'v');");
        Describe(eds, "a.lab", "Items", {"Code", "Qty", "Price"});
    }
    // A description of one table of the SQLite file with these columns selected.
    void Describe(classEDS& e, const char* lab, const char* table, std::initializer_list<const char*> columns)
    {
        e.SetLabelFileName(dir.filePath(lab));
        e.AddATable(path, table, 0, ",", true);
        for (const char* c : columns)
            e.AddASelectedField(table, c);
    }
    ScriptedDialogService dlg;
    ScopedDialogService scoped{&dlg};
    QTemporaryDir dir;
    QString path;
    classEDS eds;
};

TEST_F(RecordGridWindow, EditsDeletesAndAddsInTheSqliteFile)
{
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    EXPECT_FALSE(w.chkReadOnly->isEnabled());   // not before the first query
    w.AfterLoad();
    DBEditModel* m = w.Model();
    ASSERT_EQ(m->RecordCount(), 5);
    EXPECT_TRUE(w.grdData->isColumnHidden(3));   // Note is not selected
    EXPECT_FALSE(w.grdData->isColumnHidden(0));
    EXPECT_EQ(w.pnlMatching->text(), " Matching: 5");
    EXPECT_TRUE(w.chkReadOnly->isEnabled());
    EXPECT_TRUE(w.chkReadOnly->isChecked());
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(m->rowCount(), 5);

    w.mnuEditReadOnly_Click();   // Read Only off
    EXPECT_FALSE(w.chkReadOnly->isChecked());
    ASSERT_TRUE(m->IsEditable());
    EXPECT_EQ(m->rowCount(), 6);   // the new-record row

    // Edit a cell; a value of the wrong type is refused with the column's report.
    EXPECT_TRUE(m->setData(m->index(1, 1), "70", Qt::EditRole));
    EXPECT_FALSE(m->setData(m->index(1, 1), "seventy", Qt::EditRole));
    ASSERT_FALSE(dlg.Questions().isEmpty());
    EXPECT_TRUE(dlg.Questions().last().text.startsWith(g_objPtResource.Text("ID_FRM_DBEDIT_ERROR_WHILE_UPDATING_COLUMN")));
    // Mark two rows and delete them.
    QItemSelectionModel* sel = w.grdData->selectionModel();
    sel->select(m->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    sel->select(m->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(w.pnlSelected->text(), " Selected: 2");
    dlg.PushResult(Vb::vbYes);
    w.DeleteMarkedRows();
    EXPECT_EQ(dlg.Questions().last().text, g_objPtResource.Text("ID_FRMDBEDIT_String10"));
    EXPECT_EQ(m->RecordCount(), 3);
    EXPECT_EQ(w.pnlMatching->text(), " Matching: 3");
    // Add a row by typing into the new-record row.
    EXPECT_TRUE(m->setData(m->index(m->RecordCount(), 0), "F6", Qt::EditRole));
    EXPECT_TRUE(m->setData(m->index(3, 2), "6.75", Qt::EditRole));
    w.grdData->setCurrentIndex(m->index(3, 2));
    w.grdData->setCurrentIndex(m->index(0, 0));   // leaving the row writes it
    EXPECT_EQ(GridRows(*m), (QStringList{"B2|70|2.5|y", "C3|1|3|z", "E5|2|5|v", "F6||6.75|"}));

    EXPECT_EQ(QueryRows(path, "SELECT rowid, Code, Qty, Price, Note FROM Items ORDER BY rowid"),
              (QStringList{"2|B2|70|2.5|y", "3|C3|1|3.0|z", "5|E5|2|5.0|v", "6|F6|<null>|6.75|<null>"}));

    // Answering No deletes nothing.
    sel->select(m->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    dlg.PushResult(Vb::vbNo);
    w.DeleteMarkedRows();
    EXPECT_EQ(QueryRows(path, "SELECT COUNT(*) FROM Items"), QStringList{"4"});
    w.close();
    EXPECT_TRUE(eds.DataIsEdited);
}

TEST_F(RecordGridWindow, HeaderClicksSortAndReadOnlyRefuses)
{
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.AfterLoad();
    DBEditModel* m = w.Model();
    for (const char* expected : {"ASC", "DESC", "ASC"}) {
        w.grdData_HeadClick(1);
        EXPECT_TRUE(w.GridSQL().endsWith(QStringLiteral("ORDER BY \"Items\".\"Qty\" ") + expected)) << w.GridSQL().toStdString();
    }
    EXPECT_EQ(m->data(m->index(0, 0), Qt::DisplayRole).toString(), "C3");
    EXPECT_TRUE(w.SortedByHeader());
    EXPECT_EQ(m->HeaderArrowOf(1), DBEditQuery::kArrowUp);
    EXPECT_EQ(m->HeaderArrowOf(0), DBEditQuery::kArrowNone);
    EXPECT_FALSE(m->headerData(0, Qt::Horizontal, Qt::DecorationRole).isValid());
    w.grdData_HeadClick(1);
    EXPECT_EQ(m->data(m->index(0, 0), Qt::DisplayRole).toString(), "D4");
    EXPECT_EQ(m->HeaderArrowOf(1), DBEditQuery::kArrowDown);
    const QPixmap arrow = m->headerData(1, Qt::Horizontal, Qt::DecorationRole).value<QPixmap>();
    EXPECT_EQ(arrow.size(), QSize(11, 11));
    // Marked rows are taken as the grid holds them: after the re-sort, by their records.
    EXPECT_EQ(m->RowsOfMode(2, {0, 2}), (QList<int>{0, 2}));
    EXPECT_EQ(m->RowsOfMode(3, {0, 2}), (QList<int>{1, 3, 4}));
    EXPECT_EQ(m->RowsOfMode(1, {}).size(), 5);
    source::Recordset marked = m->Snapshot(m->RowsOfMode(2, {0, 2}));
    ASSERT_EQ(marked.RecordCount(), 2);
    marked.MoveFirst();
    EXPECT_EQ(marked.Value("Code").toString(), "D4");
    marked.MoveNext();
    EXPECT_EQ(marked.Value("Code").toString(), "A1");   // Qty 9, 7, 5: the third row
    // Read only: a delete does nothing, without a question.
    w.grdData->selectionModel()->select(m->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w.DeleteMarkedRows();
    EXPECT_TRUE(dlg.Questions().isEmpty());
    EXPECT_FALSE(m->WriteCell(0, 0, "Z"));
    EXPECT_EQ(QueryRows(path, "SELECT COUNT(*) FROM Items WHERE Code = 'Z'"), QStringList{"0"});
    EXPECT_EQ(QueryRows(path, "SELECT COUNT(*) FROM Items"), QStringList{"5"});
}

// The Records menu's criteria commands: Edit List always reads the rows again, the toolbar's
// button only when the list changed the default; Add New stores a criterion (a change of the
// document) and reads again, its Cancel changes nothing; Set Default To reads again only when the
// default changes. Rows added to the file meanwhile show when, and only when, the grid reads again.
TEST_F(RecordGridWindow, CriteriaCommandsAndWhenTheGridReadsAgain)
{
    CriteriaOf(eds)->SetupNoFilterAndNoSortCriteria();
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.show();
    w.AfterLoad();
    DBEditModel* m = w.Model();
    ASSERT_EQ(m->RecordCount(), 5);
    int next = 6;
    auto addRow = [&] { RunSql(path, QStringLiteral("INSERT INTO Items VALUES ('N%1', 1, 1, '');").arg(next++).toUtf8()); };
    using EDSTest::ModalsDuring;

    addRow();
    EXPECT_EQ(ModalsDuring([&] { w.MenuItem("Filter")->trigger(); }, &w), QStringList{"frmFilterAndSortList"});
    EXPECT_EQ(m->RecordCount(), 5);   // the toolbar button: the default did not change
    EXPECT_EQ(ModalsDuring([&] { w.MenuItem("mnuFilterListTop(0)")->trigger(); }, &w),
              QStringList{"frmFilterAndSortList"});
    EXPECT_EQ(m->RecordCount(), 6);   // Edit List: read again
    addRow();
    EXPECT_EQ(ModalsDuring([&] { w.MenuItem("mnuSortListTop(0)")->trigger(); }, &w),
              QStringList{"frmFilterAndSortList"});
    EXPECT_EQ(m->RecordCount(), 7);
    EXPECT_FALSE(QApplication::overrideCursor());

    // Add New, cancelled: nothing stored, nothing read, the document unchanged.
    eds.SetDirty(false);
    addRow();
    EXPECT_EQ(ModalsDuring([&] { w.MenuItem("mnuFilterListTop(1)")->trigger(); }, &w), QStringList{"frmFSCriteria"});
    EXPECT_EQ(CriteriaOf(eds)->Items.Count(), 2);
    EXPECT_EQ(m->RecordCount(), 7);
    EXPECT_FALSE(eds.Get_bIsDirty());
    // Add New, stored as the default filter: the grid shows what it lets through.
    const QStringList seen = ModalsDuring(
        [&] { w.MenuItem("mnuFilterListTop(1)")->trigger(); }, &w, [](QWidget* modal) {
            auto* ed = qobject_cast<frmFSCriteria*>(modal);
            ASSERT_TRUE(ed);
            EXPECT_EQ(ed->txtName->text(), "FilterName1");
            ed->findChild<QComboBox*>("cboTable(0)")->setCurrentText("Items");
            ed->findChild<QComboBox*>("cboLVal(0)")->setCurrentText("Code");
            ed->findChild<QComboBox*>("cboRVal(0)")->setEditText("B2");
            ed->chkDefault->setChecked(true);
            ed->cmdOK_Click();
        });
    EXPECT_EQ(seen, QStringList{"frmFSCriteria"});
    EXPECT_TRUE(eds.Get_bIsDirty());
    EXPECT_EQ(CriteriaOf(eds)->GetDefaultFSName(1), "FilterName1");
    EXPECT_EQ(GridRows(*m), QStringList{"B2|7|2.5|y"});
    EXPECT_TRUE(w.MenuItem("mnuFilterList(0)")->text() == "FilterName1");

    // Set Default To: the entry already the default reads nothing; another one reads again.
    eds.SetDirty(false);
    addRow();
    w.MenuItem("mnuFilterList(0)")->trigger();   // FilterName1, the default
    EXPECT_EQ(m->RecordCount(), 1);
    EXPECT_FALSE(eds.Get_bIsDirty());
    w.MenuItem("mnuFilterList(1)")->trigger();   // No Filter
    EXPECT_EQ(CriteriaOf(eds)->GetDefaultFSName(1), CriteriaOf(eds)->NoFilterName());
    EXPECT_EQ(m->RecordCount(), next - 1);
    EXPECT_TRUE(eds.Get_bIsDirty());
    EXPECT_TRUE(w.MenuItem("mnuFilterList(1)")->isChecked());
    EXPECT_FALSE(w.MenuItem("mnuFilterList(0)")->isChecked());
    w.close();
}

// The grid's toolbar: each button has its picture, and at the window's first size every button
// shows (none is folded behind the toolbar's overflow arrow); a column without a stored width
// shows its whole header.
TEST_F(RecordGridWindow, ToolbarButtonsHavePicturesAndAllShow)
{
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.show();
    w.AfterLoad();
    QApplication::processEvents();
    for (int i = 0; i < w.Model()->columnCount(); ++i)
        EXPECT_GE(w.grdData->columnWidth(i), w.grdData->horizontalHeader()->sectionSizeHint(i)) << i;
    // Six buttons in this order, each with its picture and its tool tip.
    const struct {
        const char* key;
        const char* tip;
    } buttons[] = {{"Print", "Print"}, {"PrintPreview", "Print Preview"}, {"Sort", "Sort"},
                   {"Filter", "Filter"}, {"Refresh", "Refresh"},          {"Help", "Help"}};
    QStringList order;
    for (QAction* a : w.Toolbar1->actions())
        order << a->objectName();
    EXPECT_EQ(order, (QStringList{"Print", "PrintPreview", "Sort", "Filter", "Refresh", "Help"}));
    for (const auto& b : buttons) {
        QAction* a = w.MenuItem(b.key);
        ASSERT_TRUE(a) << b.key;
        EXPECT_FALSE(a->icon().isNull()) << b.key;
        EXPECT_EQ(a->toolTip(), QString::fromLatin1(b.tip)) << b.key;
        QWidget* widget = w.Toolbar1->widgetForAction(a);
        ASSERT_TRUE(widget) << b.key;
        EXPECT_TRUE(widget->isVisible()) << b.key;
    }
    // Cancel shows over the matching pane while a job prints.
    w.cmdCancelPrint->show();
    QApplication::processEvents();
    const QRect matching(w.pnlMatching->mapTo(&w, QPoint()), w.pnlMatching->size());
    const QRect cancel(w.cmdCancelPrint->mapTo(&w, QPoint()), w.cmdCancelPrint->size());
    EXPECT_TRUE(matching.contains(cancel)) << matching.x() << "," << cancel.x();
    EXPECT_GE(cancel.width() * 2, matching.width());
    w.cmdCancelPrint->hide();
    w.close();
}

// Nothing to print: each print and preview command says why and prints nothing; with no row
// marked the toolbar's Print and Preview take every row.
TEST_F(RecordGridWindow, NothingToPrintSaysWhy)
{
    RunSql(path, "CREATE TABLE Empty (Code TEXT);");
    classEDS empty;
    Describe(empty, "e.lab", "Empty", {"Code"});
    frmDBEdit none(empty);
    none.tmrLoad->stop();
    none.AfterLoad();
    ASSERT_EQ(none.Model()->RecordCount(), 0);
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.AfterLoad();
    QItemSelectionModel* marks = w.grdData->selectionModel();
    const auto markAll = [&] {
        for (int r = 0; r < w.Model()->RecordCount(); ++r)
            marks->select(w.Model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    const QString noRecords = "There are no records to print.", noSel = "There are no Selected records.",
                  noUnsel = "There are no Unselected records.";
    const struct {
        frmDBEdit* grid;
        bool bMarkAll;
        const char* command;
        QString message;
    } cases[] = {
        {&none, false, "mnuPrintAll", noRecords}, {&none, false, "mnuPPAll", noRecords},
        {&none, false, "Print", noRecords},       {&none, false, "PrintPreview", noRecords},
        {&w, false, "mnuPrintSel", noSel},        {&w, false, "mnuPPSel", noSel},
        {&w, true, "mnuPrintUnsel", noUnsel},     {&w, true, "mnuPPUnsel", noUnsel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        marks->clearSelection();
        if (c.bMarkAll)
            markAll();
        dlg.Clear();
        c.grid->MenuItem(c.command)->trigger();
        ASSERT_EQ(dlg.Questions().size(), 1);
        EXPECT_EQ(dlg.Questions()[0].text, c.message);
        EXPECT_EQ(dlg.Questions()[0].icon, Vb::vbInformation);
        EXPECT_EQ(dlg.Questions()[0].title, AppInfo::ProgramTitle());
        EXPECT_FALSE(c.grid->IsPrinting());
        EXPECT_TRUE(c.grid->Toolbar1->isEnabled());
    }
}

// A description without a grid size of its own opens the window with every toolbar button on the
// bar (none behind the overflow arrow) and, after the first load, every column whole; a size the
// grid stored is kept as it is.
TEST_F(RecordGridWindow, OpensShowingEveryButtonAndColumn)
{
    RunSql(path, "CREATE TABLE Box (Tracking TEXT, Destiny TEXT, Carrier TEXT, Weight REAL, Arrived TEXT, Sender TEXT);"
                 "INSERT INTO Box VALUES ('T1', 'North', 'Fast', 1.5, '2024-01-02', 'Ann');");
    classEDS e;
    Describe(e, "b.lab", "Box", {"Tracking", "Destiny", "Carrier", "Weight", "Arrived", "Sender"});
    ASSERT_EQ(e.GetDBEditWidth(), classEDS::kDBEditDefaultWidth);
    ASSERT_EQ(e.GetDBEditHeight(), classEDS::kDBEditDefaultHeight);
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    {
        frmDBEdit w(e);
        w.tmrLoad->stop();
        w.show();
        QApplication::processEvents();
        auto* overflow = w.Toolbar1->findChild<QWidget*>("qt_toolbar_ext_button");
        EXPECT_TRUE(!overflow || !overflow->isVisible());
        for (QAction* a : w.Toolbar1->actions())
            if (a->isVisible()) {
                EXPECT_TRUE(w.Toolbar1->widgetForAction(a)->isVisible()) << a->objectName().toStdString();
            }
        w.AfterLoad();
        QApplication::processEvents();
        QHeaderView* header = w.grdData->horizontalHeader();
        ASSERT_EQ(w.Model()->columnCount(), 6);
        EXPECT_GT(header->length(), 533);   // wider than the window a new description gives
        ASSERT_LT(header->length() + 100, avail.width());
        EXPECT_EQ(w.grdData->horizontalScrollBar()->maximum(), 0);
        for (int i = 0; i < w.Model()->columnCount(); ++i)
            EXPECT_LE(header->sectionViewportPosition(i) + header->sectionSize(i), w.grdData->viewport()->width()) << i;
        EXPECT_TRUE(avail.contains(w.frameGeometry().topLeft()));
        w.close();
    }
    // Closing stored the size, which the next opening keeps; so is a smaller one set by the user,
    // columns cut or not.
    EXPECT_TRUE(DBEditLayout::IsStoredSize(e.GetDBEditWidth(), e.GetDBEditHeight()));
    e.SetDBEditGeometry(0, 0, DBEditLayout::Twips(480, ScreenMetrics::TwipsPerPixelX()),
                        DBEditLayout::Twips(300, ScreenMetrics::TwipsPerPixelY()), 0, {});
    frmDBEdit w(e);
    w.tmrLoad->stop();
    w.show();
    w.AfterLoad();
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(480, 300));
    w.close();
}

TEST(RecordGridLayout, StoredSizes)
{
    struct Row {
        int32_t w, h;
        bool stored;
    } rows[] = {{0, 0, false}, {classEDS::kDBEditDefaultWidth, classEDS::kDBEditDefaultHeight, false}, {8010, 5000, true},
                {8000, 4995, true}, {9000, 0, true}, {-5, -5, false}};
    for (const Row& r : rows)
        EXPECT_EQ(DBEditLayout::IsStoredSize(r.w, r.h), r.stored) << r.w << 'x' << r.h;
}

// Marks belong to records: switching Read Only off, sorting by a header or filtering keeps the
// marks on the records still shown.
TEST_F(RecordGridWindow, MarksStayOnTheirRecordsWhenTheGridReadsAgain)
{
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.AfterLoad();
    DBEditModel* m = w.Model();
    auto marked = [&] {
        QStringList codes;
        for (int r : w.MarkedRows())
            codes << m->data(m->index(r, 0), Qt::DisplayRole).toString();
        codes.sort();
        return codes;
    };
    QItemSelectionModel* sel = w.grdData->selectionModel();
    sel->select(m->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);   // A1
    sel->select(m->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);   // D4
    ASSERT_EQ(marked(), (QStringList{"A1", "D4"}));
    w.mnuEditReadOnly_Click();   // Read Only off
    EXPECT_EQ(marked(), (QStringList{"A1", "D4"}));
    EXPECT_EQ(w.pnlSelected->text(), " Selected: 2");
    w.grdData_HeadClick(1);   // by Qty
    EXPECT_EQ(marked(), (QStringList{"A1", "D4"}));
    // A filter that leaves out A1 (Qty 5): D4 keeps its mark.
    classFSCriteriaCol& col = *CriteriaOf(eds);
    col.SetupNoFilterAndNoSortCriteria();
    auto f = std::make_shared<classFSCriteria>();
    f->Name = QStringLiteral("Big");
    f->AmIFilterOrSort = 1;
    f->Filter.SetEnabled(true);
    f->Filter.SetExprCount(1);
    f->Filter.SetTable(0, "Items");
    f->Filter.SetLVal(0, "Qty");
    f->Filter.SetOp(0, ">");
    f->Filter.SetRVal(0, "6");
    f->Filter.SetLogical(0, "(End)");
    col.Items.InsertAfter(f, f->Key(), col.NoFilterName() + "1");
    w.SetDefaultCriterion(1, "Big");
    EXPECT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(marked(), QStringList{"D4"});
    w.close();
}

// A named sort puts its arrows on the columns it names, by "[T].[C]" or bare name; a Refresh
// after a header sort goes back to them; a criterion that is gone puts none.
TEST_F(RecordGridWindow, NamedSortArrows)
{
    classFSCriteriaCol& col = *CriteriaOf(eds);
    col.SetupNoFilterAndNoSortCriteria();
    auto s = std::make_shared<classFSCriteria>();
    s->Name = QStringLiteral("ByQty");
    s->AmIFilterOrSort = 2;
    s->Sort.SetEnabled(true);
    s->Sort.SetExprCount(2);
    s->Sort.SetTable(0, "Items");
    s->Sort.SetColumn(0, "Qty");
    s->Sort.SetSortOrder(0, "Descending");
    s->Sort.SetLogical(0, "AND");
    s->Sort.SetTable(1, "Items");
    s->Sort.SetColumn(1, "Code");
    s->Sort.SetSortOrder(1, "Ascending");
    s->Sort.SetLogical(1, "(End)");
    col.Items.InsertAfter(s, s->Key(), col.NoSortName() + "2");
    col.ReSetDefaultFSCriteria("ByQty", 2);

    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.AfterLoad();
    DBEditModel* m = w.Model();
    EXPECT_EQ(w.SortName(), "ByQty");
    EXPECT_EQ(m->data(m->index(0, 0), Qt::DisplayRole).toString(), "D4");
    EXPECT_EQ(m->HeaderArrowOf(0), DBEditQuery::kArrowUp);
    EXPECT_EQ(m->HeaderArrowOf(1), DBEditQuery::kArrowDown);
    EXPECT_EQ(m->HeaderArrowOf(2), DBEditQuery::kArrowNone);
    EXPECT_TRUE(w.lblCaption->text().endsWith("ByQty"));
    w.grdData_HeadClick(2);
    EXPECT_EQ(m->HeaderArrowOf(2), DBEditQuery::kArrowUp);
    EXPECT_EQ(m->HeaderArrowOf(1), DBEditQuery::kArrowNone);
    w.RefreshAndPopulate();
    EXPECT_EQ(m->HeaderArrowOf(1), DBEditQuery::kArrowDown);
    EXPECT_EQ(m->HeaderArrowOf(2), DBEditQuery::kArrowNone);

    const QStringList headers{"Code", "[Items].[Qty]", "[Other].[Code]"};
    EXPECT_EQ(DBEditQuery::NamedSortArrows(eds, "ByQty", headers),
              (QList<DBEditQuery::HeaderArrow>{DBEditQuery::kArrowUp, DBEditQuery::kArrowDown, DBEditQuery::kArrowNone}));
    EXPECT_EQ(DBEditQuery::NamedSortArrows(eds, "Gone", headers), QList<DBEditQuery::HeaderArrow>(3));
}

// The navigation bar moves the current row without touching the marks; find goes round the end,
// by column, case and whole cell; add, cancel, update and delete act on the SQLite file.
TEST_F(RecordGridWindow, NavigationBarAndFind)
{
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.AfterLoad();
    DBEditModel* m = w.Model();
    EXPECT_EQ(w.CurrentRow(), 0);
    w.grdData->selectionModel()->select(m->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const std::pair<int, int> moves[] = {{4, 4}, {7, 3}, {8, 4}, {8, 4}, {3, 0}, {7, 0}, {8, 1}};
    for (auto [code, row] : moves) {
        w.NavButton(code)->click();
        EXPECT_EQ(w.CurrentRow(), row) << code;
    }
    EXPECT_EQ(w.MarkedRows(), QList<int>{2});
    // Editing buttons stay off while read only.
    EXPECT_FALSE(w.NavButton(9)->isEnabled());
    EXPECT_FALSE(w.NavButton(12)->isEnabled());

    // Find: the Note column is hidden, so its text is not found in "every column".
    EXPECT_FALSE(w.FindRecord({"y", -1, false, false}, true));
    EXPECT_TRUE(w.FindRecord({"d4", -1, false, false}, true));
    EXPECT_EQ(w.CurrentRow(), 3);
    EXPECT_FALSE(w.FindRecord({"d4", -1, true, false}, true));
    EXPECT_TRUE(w.FindRecord({"5", 1, false, true}, true));   // Qty 5 is in row 0, after going round
    EXPECT_EQ(w.CurrentRow(), 0);
    EXPECT_TRUE(w.FindRecord({"5", -1, false, false}, true));   // any part of any shown cell
    EXPECT_EQ(w.CurrentRow(), 1);   // Price 2.5
    w.NavButton(14)->click();   // the same search backwards
    EXPECT_EQ(w.CurrentRow(), 0);
    w.NavButton(13)->click();
    EXPECT_EQ(w.CurrentRow(), 1);
    EXPECT_EQ(m->FindRow({"", -1, false, false}, 0, true, {0, 1}), -1);
    EXPECT_EQ(m->FindRow({"C3", 0, false, true}, -1, false, {}), 2);

    // The find dialog's fields make the search.
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<frmDBEditFind*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        shown = true;
        dlg->txtFind->setText("b2");
        dlg->cboColumn->setCurrentIndex(1);   // Code
        dlg->cmdFindNext->click();
        EXPECT_TRUE(dlg->lblResult->text().isEmpty());
        dlg->txtFind->setText("zz");
        dlg->cmdFindNext->click();
        EXPECT_FALSE(dlg->lblResult->text().isEmpty());
        dlg->txtFind->setText("b2");
        dlg->cmdClose->click();
    });
    w.NavButton(15)->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(w.CurrentRow(), 1);

    // Editing: add a record and cancel it, add one and update it, delete the current one.
    w.mnuEditReadOnly_Click();
    ASSERT_TRUE(w.NavButton(9)->isEnabled());
    w.NavButton(9)->click();
    EXPECT_EQ(w.CurrentRow(), 5);
    auto* editor = qobject_cast<QLineEdit*>(w.grdData->indexWidget(w.grdData->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText("X9");
    w.NavButton(10)->click();
    EXPECT_EQ(QueryRows(path, "SELECT COUNT(*) FROM Items"), QStringList{"5"});
    w.NavButton(9)->click();
    editor = qobject_cast<QLineEdit*>(w.grdData->indexWidget(w.grdData->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText("F6");
    w.NavButton(11)->click();
    EXPECT_EQ(QueryRows(path, "SELECT Code FROM Items WHERE rowid = 6"), QStringList{"F6"});
    w.NavButton(3)->click();
    dlg.PushResult(Vb::vbYes);
    w.NavButton(12)->click();
    EXPECT_EQ(dlg.Questions().last().text, g_objPtResource.Text("ID_FRMDBEDIT_String5"));
    EXPECT_EQ(QueryRows(path, "SELECT group_concat(Code) FROM Items"), QStringList{"B2,C3,D4,E5,F6"});
    EXPECT_EQ(w.pnlMatching->text(), " Matching: 5");
}

// Text and ODBC sources, and an Access file read through its reader: a copy, never written.
TEST(RecordGridReadOnly, TextAndOdbcSourcesRefuseEdits)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QByteArray csv = "Code,Qty\nA1,5\nB2,7\n";
    EDSTest::WriteFile(dir.filePath("items.csv"), csv);
    classEDS text;
    text.Set_nDBType(12);
    text.sTextFileExtension = "csv";
    text.AddATable(dir.filePath("items.csv"), "items#csv", 0, ",", true);
    text.AddASelectedField("items#csv", "Code");

    const QString file = dir.filePath("o.sqlite");
    RunSql(file, "CREATE TABLE T (a INTEGER); INSERT INTO T VALUES (1), (2);");
    classEDS odbc;
    const char* driver = EDSTest::kSqliteOdbc;
    const bool haveOdbc = EDSTest::OdbcDriverRegistered(driver);
    if (haveOdbc) {
        odbc.Set_nDBType(13);
        odbc.AddATable(QStringLiteral("ODBC;DRIVER={%1};Database=%2").arg(QString::fromLatin1(driver), file), "T", 0, ",",
                       true);
        odbc.AddASelectedField("T", "a");
    }
    const QString mdb = dir.filePath("items.mdb");
    jetwriter::Table items{"Items", {{"Code", jetwriter::Type::Text, 10}, {"Qty", jetwriter::Type::Long}}, {}};
    items.rows.push_back({"A1", 5});
    items.rows.push_back({"B2", 7});
    ASSERT_TRUE(jetwriter::Write(mdb, {items}));
    QFile mdbFile(mdb);
    ASSERT_TRUE(mdbFile.open(QIODevice::ReadOnly));
    const QByteArray mdbBytes = mdbFile.readAll();
    mdbFile.close();
    classEDS access;
    access.Set_nDBType(0);
    access.AddATable(mdb, "Items", 0, ",", true);
    access.AddASelectedField("Items", "Code");
    for (classEDS* eds : {&text, &odbc, &access}) {
        if (eds == &odbc && !haveOdbc)
            continue;
        dlg.Clear();
        frmDBEdit w(*eds);
        w.tmrLoad->stop();
        w.AfterLoad();
        DBEditModel* m = w.Model();
        ASSERT_EQ(m->RecordCount(), 2) << eds->GetTypeName().toStdString();
        EXPECT_FALSE(w.chkReadOnly->isEnabled());
        EXPECT_TRUE(w.chkReadOnly->isChecked());
        w.mnuEditReadOnly_Click();
        EXPECT_TRUE(w.chkReadOnly->isChecked());
        EXPECT_FALSE(m->IsEditable());
        EXPECT_FALSE(m->setData(m->index(0, 0), "9", Qt::EditRole));
        w.grdData->selectionModel()->select(m->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        w.DeleteMarkedRows();
        ASSERT_EQ(dlg.Questions().size(), 1);
        EXPECT_EQ(dlg.Questions()[0].text, DBEditQuery::ReadOnlySourceText(*eds));
        EXPECT_EQ(m->RecordCount(), 2);
    }
    QFile f(dir.filePath("items.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), csv);
    EXPECT_EQ(QueryRows(file, "SELECT a FROM T"), (QStringList{"1", "2"}));
    ASSERT_TRUE(mdbFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(mdbFile.readAll(), mdbBytes);
    if (!haveOdbc)
        SKIP_OR_FAIL_IN_CI("libsqliteodbc is not installed: the ODBC source was left out");
}

TEST_F(RecordGridWindow, AnEmptyWritableTableOpensForItsFirstRecord)
{
    RunSql(path, "DELETE FROM Items;");
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.AfterLoad();
    EXPECT_FALSE(w.chkReadOnly->isChecked());
    ASSERT_TRUE(w.Model()->IsEditable());
    EXPECT_EQ(w.Model()->rowCount(), 1);   // the new-record row only
    EXPECT_TRUE(w.Model()->setData(w.Model()->index(0, 0), "N1", Qt::EditRole));
    EXPECT_TRUE(w.Model()->CommitNewRow());
    EXPECT_EQ(QueryRows(path, "SELECT Code FROM Items"), QStringList{"N1"});
    EXPECT_EQ(w.pnlMatching->text(), " Matching: 1");
    // The File menu's print entries count the marks.
    w.Menu("mnuFile")->popup(QPoint());
    w.Menu("mnuFile")->hide();
    EXPECT_FALSE(w.MenuItem("mnuPrintSel")->isEnabled());
    EXPECT_EQ(w.MenuItem("mnuPrintAll")->text(), g_objPtResource.Text("ID_FRM_DBEDIT_MNU_ALL_RECORDS") + "...");
}

// The File menu's print entries, read as it opens: "filtered" only while the filter in force
// leaves out records, and the marked and unmarked counts once a row is marked.
TEST_F(RecordGridWindow, FileMenuSaysFilteredOnlyWhenRecordsAreLeftOutAndCountsMarks)
{
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.AfterLoad();
    const auto text = [](const char* id) { return g_objPtResource.Text(id); };
    const QString dots = "...";
    const QString all = text("ID_FRM_DBEDIT_MNU_ALL_RECORDS") + dots;
    const QString allFiltered = text("ID_FRM_DBEDIT_MNU_ALL_FILTERED_RECORDS") + dots;
    const QString sel = text("ID_FRM_DBEDIT_MNU_SELECTED_RECORDS"), unsel = text("ID_FRM_DBEDIT_MNU_UNSELECTED_RECORDS");
    const char* const entries[] = {"mnuPrintAll", "mnuPPAll", "mnuPrintSel", "mnuPPSel", "mnuPrintUnsel", "mnuPPUnsel"};
    const auto open = [&] {
        w.Menu("mnuFile")->popup(QPoint());
        w.Menu("mnuFile")->hide();
        QStringList l;
        for (const char* n : entries)
            l << w.MenuItem(n)->text() + (w.MenuItem(n)->isEnabled() ? "" : " [off]");
        return l;
    };
    EXPECT_EQ(open(), (QStringList{all, all, sel + dots + " [off]", sel + dots + " [off]", unsel + dots + " [off]",
                                   unsel + dots + " [off]"}));
    QItemSelectionModel* marks = w.grdData->selectionModel();
    for (int r : {0, 2})
        marks->select(w.Model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(open(), (QStringList{all, all, sel + " (2)" + dots, sel + " (2)" + dots, unsel + " (3)" + dots,
                                   unsel + " (3)" + dots}));
    marks->clearSelection();

    classFSCriteriaCol& col = *CriteriaOf(eds);
    col.SetupNoFilterAndNoSortCriteria();
    const auto addFilter = [&](const char* name, bool bCondition) {
        auto f = std::make_shared<classFSCriteria>();
        f->Name = QString::fromLatin1(name);
        f->AmIFilterOrSort = 1;
        f->Filter.SetEnabled(true);
        f->Filter.SetExprCount(1);
        if (bCondition) {
            f->Filter.SetTable(0, "Items");
            f->Filter.SetLVal(0, "Qty");
            f->Filter.SetOp(0, ">");
            f->Filter.SetRVal(0, "6");
            f->Filter.SetLogical(0, "(End)");
        }
        col.Items.InsertAfter(f, f->Key(), col.NoFilterName() + "1");
        return f;
    };
    addFilter("Unset", false);
    const std::shared_ptr<classFSCriteria> big = addFilter("Big", true);
    const struct {
        const char* filter;
        bool bEnabled;
        QString caption;
        const char* total;   // the Total pane: unknown while records are left out
    } cases[] = {
        {"Unset", true, all, " Total: 5"},         // a filter whose only row names no column
        {"Big", true, allFiltered, " Total: ?"},   // Qty > 6
        {"Big", false, all, " Total: 5"},          // the same filter switched off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        big->Filter.SetEnabled(c.bEnabled);
        w.SetDefaultCriterion(1, c.filter);
        w.RefreshAndPopulate();
        EXPECT_EQ(w.pnlTotal->text(), c.total);
        const QStringList got = open();
        EXPECT_EQ(got.value(0), c.caption);
        EXPECT_EQ(got.value(1), c.caption);
    }
    w.close();
}

// A new row typed cell by cell (Tab between the cells) is one record, written once when the
// row is left, the window closes, or Enter is pressed in its last cell; Esc takes back a row
// not yet written.
TEST_F(RecordGridWindow, ANewRowIsOneRecordWrittenWhenTheRowIsLeft)
{
    RunSql(path, "CREATE TABLE parts (PartNo TEXT, Descr TEXT);");
    classEDS e;
    Describe(e, "p.lab", "parts", {"PartNo", "Descr"});
    auto typeRow = [](frmDBEdit& w, const QString& first, const QString& second, bool bEnter) {
        const QModelIndex cell = w.Model()->index(w.Model()->RecordCount(), 0);
        w.grdData->setCurrentIndex(cell);
        w.grdData->edit(cell);
        QWidget* editor = w.grdData->indexWidget(cell);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, first);
        QTest::keyClick(editor, Qt::Key_Tab);
        QWidget* next = w.grdData->indexWidget(w.Model()->index(cell.row(), 1));
        ASSERT_NE(next, nullptr);
        QTest::keyClicks(next, second);
        if (bEnter)
            QTest::keyClick(next, Qt::Key_Return);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();   // Enter's commit and the record's write are queued
    };
    frmDBEdit w(e);
    w.tmrLoad->stop();
    w.show();
    w.AfterLoad();
    ASSERT_TRUE(w.Model()->IsEditable());
    typeRow(w, "P-100", "Bolt", false);
    EXPECT_TRUE(QueryRows(path, "SELECT * FROM parts").isEmpty());   // not before the row is left
    w.grdData->setCurrentIndex(w.Model()->index(0, 0));   // the row stays where it is: nothing written
    EXPECT_TRUE(QueryRows(path, "SELECT * FROM parts").isEmpty());
    w.close();
    EXPECT_EQ(QueryRows(path, "SELECT PartNo, Descr FROM parts"), QStringList{"P-100|Bolt"});

    frmDBEdit again(e);
    again.tmrLoad->stop();
    again.show();
    again.AfterLoad();
    again.mnuEditReadOnly_Click();
    ASSERT_TRUE(again.Model()->IsEditable());
    // Enter in the last cell writes the record at once.
    typeRow(again, "P-200", "Nut", true);
    EXPECT_EQ(QueryRows(path, "SELECT PartNo, Descr FROM parts"), (QStringList{"P-100|Bolt", "P-200|Nut"}));
    EXPECT_EQ(again.Model()->RecordCount(), 2);
    again.grdData->setCurrentIndex(again.Model()->index(0, 1));   // up to the first record
    EXPECT_EQ(QueryRows(path, "SELECT PartNo, Descr FROM parts"), (QStringList{"P-100|Bolt", "P-200|Nut"}));
    typeRow(again, "P-300", "Washer", false);
    QWidget* editor = again.grdData->indexWidget(again.grdData->currentIndex());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(again.grdData, Qt::Key_Escape);
    EXPECT_FALSE(again.Model()->HasNewRow());
    EXPECT_EQ(again.Model()->data(again.Model()->index(2, 0), Qt::DisplayRole).toString(), "");
    again.close();
    EXPECT_EQ(QueryRows(path, "SELECT PartNo, Descr FROM parts"), (QStringList{"P-100|Bolt", "P-200|Nut"}));
}

// A cell still being typed is written when the window closes. When that write fails, the close
// asks once whether to stay and correct it: Yes keeps the window and the editor, the next close
// asks afresh, No closes and the file keeps its value.
TEST_F(RecordGridWindow, AFailedWriteAtCloseAsksWhetherToStay)
{
    auto typeInto = [](frmDBEdit& w, int row, int column, const QString& text) -> QLineEdit* {
        const QModelIndex cell = w.Model()->index(row, column);
        w.grdData->setCurrentIndex(cell);
        w.grdData->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(w.grdData->indexWidget(cell));
        if (editor)
            editor->setText(text);
        return editor;
    };
    const QString ask = g_objPtResource.Text("ID_FRM_DBEDIT_WOULD_YOU_LIKE_TO_CANCEL");
    {
        frmDBEdit w(eds);
        w.tmrLoad->stop();
        w.show();
        w.AfterLoad();
        w.mnuEditReadOnly_Click();
        ASSERT_NE(typeInto(w, 1, 1, "70"), nullptr);
        w.mnuFileClose_Click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(dlg.Questions().isEmpty());
        EXPECT_EQ(QueryRows(path, "SELECT Qty FROM Items WHERE Code = 'B2'"), QStringList{"70"});
    }
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.show();
    w.AfterLoad();
    w.mnuEditReadOnly_Click();
    QLineEdit* editor = typeInto(w, 2, 1, "seventy");
    ASSERT_NE(editor, nullptr);
    dlg.PushResult(Vb::vbYes);
    w.mnuFileClose_Click();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(dlg.Questions().size(), 1);
    const DialogQuestion& q = dlg.Questions()[0];
    EXPECT_TRUE(q.text.startsWith(g_objPtResource.Text("ID_FRM_DBEDIT_ERROR_WHILE_UPDATING_COLUMN") + " (2, 'seventy')"))
        << q.text.toStdString();
    EXPECT_TRUE(q.text.endsWith("\r\n\r\n" + ask)) << q.text.toStdString();
    EXPECT_EQ(q.buttons, Vb::vbYesNo);
    EXPECT_EQ(w.grdData->indexWidget(w.Model()->index(2, 1)), editor);   // still open to correct
    // The close box is a close attempt of its own: asked again; No closes.
    dlg.PushResult(Vb::vbNo);
    w.close();
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(dlg.Questions().size(), 2);
    EXPECT_TRUE(dlg.Questions()[1].text.endsWith(ask));
    EXPECT_EQ(QueryRows(path, "SELECT Qty FROM Items WHERE Code = 'C3'"), QStringList{"1"});
}

// The stored layout against the screen: sizes beyond 16 bits, sizes larger than the screen,
// nothing stored.
TEST(RecordGridLayout, StoredTwipsAgainstTheScreen)
{
    const QSize screen(1920, 1080), def(618, 263);
    EXPECT_EQ(DBEditLayout::WindowSize(0, 0, def, screen, 15, 15), def);
    EXPECT_EQ(DBEditLayout::WindowSize(9000, 0, def, screen, 15, 15), QSize(600, 263));
    EXPECT_EQ(DBEditLayout::WindowSize(45000, 12000, def, screen, 15, 15), QSize(1920, 800));   // 3000 px wide
    EXPECT_EQ(DBEditLayout::WindowSize(-5, 40000, def, QSize(500, 200), 15, 15), QSize(500, 200));
    EXPECT_EQ(DBEditLayout::Pixels(1500, 15, 4000), 100);
    EXPECT_EQ(DBEditLayout::Pixels(0, 15, 4000), 0);
    EXPECT_EQ(DBEditLayout::Pixels(INT32_MAX, 15, 4000), 4000);
    EXPECT_EQ(DBEditLayout::Pixels(3, 15, 4000), 1);
    EXPECT_EQ(DBEditLayout::Twips(3000, 15), 45000);   // past 32,767
    EXPECT_EQ(DBEditLayout::Twips(1e12, 15), INT32_MAX);
    EXPECT_EQ(DBEditLayout::Twips(-1e12, 15), INT32_MIN);
    // Without a stored size: half the screen, at least the default, never more than the screen.
    const struct {
        int def, screen, want;
    } opening[] = {{340, 1150, 575}, {340, 600, 340}, {340, 300, 300}};
    for (const auto& o : opening)
        EXPECT_EQ(DBEditLayout::OpeningHeight(o.def, o.screen), o.want) << o.screen;
}

// Closing the grid without a change writes its layout back: the description is changed, its
// data are not.
TEST_F(RecordGridWindow, ClosingWithoutAChangeStoresTheLayout)
{
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened);
        {
            frmDBEdit w(eds);
            w.tmrLoad->stop();
            w.show();
            w.AfterLoad();
            eds.DataIsEdited = false;
            eds.SetDirty(false);
            w.close();
        }
        EXPECT_TRUE(eds.Get_bIsDirty());
        EXPECT_FALSE(eds.DataIsEdited);
    }
}

// The window opens where it was, on the screen, with its column widths, and stores its layout
// in 32 bits when it closes.
TEST_F(RecordGridWindow, LayoutIsRestoredOnTheScreenAndStored)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    const float tpx = ScreenMetrics::TwipsPerPixelX(), tpy = ScreenMetrics::TwipsPerPixelY();
    const int wide = std::max(6400 / int(tpx) + 1, avail.width() / 2);
    // Far off the screen and larger than it.
    eds.SetDBEditGeometry(int32_t(avail.height() * tpy * 3), int32_t(avail.width() * tpx * 3),
                          int32_t(avail.width() * tpx * 2), int32_t(7000 * tpy), int32_t(30 * tpy),
                          {int32_t(150 * tpx), 0, int32_t(avail.width() * tpx * 5)});
    {
        frmDBEdit w(eds);
        w.tmrLoad->stop();
        w.AfterLoad();
        EXPECT_LE(w.width(), avail.width());
        EXPECT_LE(w.height(), avail.height());
        EXPECT_TRUE(avail.contains(w.pos())) << w.pos().x() << ',' << w.pos().y();
        EXPECT_EQ(w.grdData->columnWidth(0), 150);
        EXPECT_LE(w.grdData->columnWidth(2), avail.width());
        EXPECT_EQ(w.grdData->verticalHeader()->defaultSectionSize(), 30);
        w.grdData->setColumnWidth(1, 2500);   // 37,500 twips
        w.resize(wide, 300);
        w.move(avail.x() + 40, avail.y() + 30);
        eds.SetDirty(false);
        w.close();
    }
    EXPECT_TRUE(eds.Get_bIsDirty());
    EXPECT_EQ(eds.GetDBEditColWidth(0), int32_t(150 * tpx));
    EXPECT_EQ(eds.GetDBEditColWidth(1), int32_t(2500 * tpx));
    EXPECT_EQ(eds.GetDBEditWidth(), DBEditLayout::Twips(wide, tpx));
    EXPECT_EQ(eds.GetDBEditRowHeight(), int32_t(30 * tpy));
    // The next opening comes back at the same place and size.
    frmDBEdit again(eds);
    again.tmrLoad->stop();
    EXPECT_EQ(again.pos(), QPoint(avail.x() + 40, avail.y() + 30));
    EXPECT_EQ(again.size(), QSize(wide, 300));
}

// The help line follows the pointer: the grid, Read Only and each button of the navigation bar
// give their text; the window's own surface and the bar between its buttons clear it.
TEST_F(RecordGridWindow, HelpLineFollowsThePointer)
{
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.AfterLoad();
    w.mnuEditReadOnly_Click();   // every button of the bar enabled
    // A point of the given widget's own surface, not on any of its children.
    auto bare = [](QWidget* on) {
        for (int y = 1; y < on->height() - 1; ++y)
            for (int x = 1; x < on->width() - 1; ++x)
                if (!on->childAt(x, y))
                    return QPoint(x, y);
        return QPoint(-1, -1);
    };
    const QPoint surface = bare(&w);
    ASSERT_GE(surface.x(), 0);
    auto over = [&](QWidget* target, QPoint at) {
        QTest::mouseMove(target, at);
        return w.pnlStsMsg->text();
    };
    auto text = [](const char* id) { return QLatin1Char(' ') + g_objPtResource.Text(QString::fromLatin1(id)); };
    w.fnStatus(QStringLiteral("x"));
    EXPECT_EQ(over(&w, surface), " ");
    EXPECT_EQ(over(w.grdData->viewport(), w.grdData->viewport()->rect().center()), text("ID_FRM_DBEDIT_CLICK_ON_COL_HDR_TO_SORT"));
    EXPECT_EQ(over(&w, surface), " ");
    // Moves over the check box itself, which it lets through to the window, keep its text.
    EXPECT_EQ(over(w.chkReadOnly, w.chkReadOnly->rect().center()), text("ID_FRM_DBEDIT_ENABLE_DISABLE_EDITING"));
    EXPECT_EQ(over(w.chkReadOnly, w.chkReadOnly->rect().center() + QPoint(2, 0)), text("ID_FRM_DBEDIT_ENABLE_DISABLE_EDITING"));
    EXPECT_EQ(over(&w, surface), " ");
    const std::pair<int, const char*> buttons[] = {
        {3, "ID_FRM_DBEDIT_GO_TO_FIRST_RECORD"}, {7, "ID_FRM_DBEDIT_PREV_RECORD"},
        {8, "ID_FRM_DBEDIT_NEXT_RECORD"},        {4, "ID_FRM_DBEDIT_GO_TO_LAST_RECORD"},
        {9, "ID_FRM_DBEDIT_ADD_RECORD"},         {10, "ID_FRM_DBEDIT_CANCEL_ADD_RECORD"},
        {11, "ID_FRM_DBEDIT_UPDATE_RECORD"},     {12, "ID_FRM_DBEDIT_DELETE_RECORD"},
        {15, "ID_FRM_DBEDIT_FIND_RECORD"},       {14, "ID_FRM_DBEDIT_FIND_PREVIOUS"},
        {13, "ID_FRM_DBEDIT_FIND_NEXT"},
    };
    // From button to button, as the pointer runs along the bar.
    for (auto [code, id] : buttons) {
        QToolButton* b = w.NavButton(code);
        ASSERT_NE(b, nullptr) << code;
        EXPECT_EQ(over(b, b->rect().center()), text(id)) << code;
    }
    const QPoint between = bare(w.SSDBData1);
    if (between.x() >= 0) {
        EXPECT_EQ(over(w.SSDBData1, between), " ");
    }
    EXPECT_EQ(over(w.NavButton(12), w.NavButton(12)->rect().center()), text("ID_FRM_DBEDIT_DELETE_RECORD"));
    EXPECT_EQ(over(&w, surface), " ");
}

// A refused write is reported in three lines; the third gives the storage layer's error number
// before its description: a value the file's CHECK rule refuses, a new record missing a NOT NULL
// column, a text that is not a number. The file keeps what it had.
TEST_F(RecordGridWindow, ARefusedWriteReportsItsErrorNumber)
{
    RunSql(path, "CREATE TABLE Checked (Code TEXT NOT NULL, Qty INTEGER CHECK (Qty >= 0));"
                 "INSERT INTO Checked VALUES ('A1', 5);");
    classEDS checked;
    Describe(checked, "b.lab", "Checked", {"Code", "Qty"});
    frmDBEdit w(checked);
    w.tmrLoad->stop();
    w.AfterLoad();
    w.mnuEditReadOnly_Click();
    DBEditModel* m = w.Model();
    ASSERT_TRUE(m->IsEditable());
    const QString r1 = g_objPtResource.Text("ID_FRM_DBEDIT_ERROR_WHILE_UPDATING_COLUMN");
    const QString r2 = g_objPtResource.Text("ID_FRM_DBEDIT_COL_NAME_COL_TYPE");
    const QString r3 = g_objPtResource.Text("ID_FRM_DBEDIT_ERROR_DESC_IS");
    const QString qtyLine = r2 + " (Qty, " + COMDB::DataTypeName(m->Columns()[1].type) + ")";
    struct Case {
        const char* scheme;
        int row;
        QString text;
        QStringList lines;
    };
    const QList<Case> cases = {
        {"enUS", 0, "-3",
         {r1 + " (2, '-3')", qtyLine,
          r3 + ": 3317: One or more values are prohibited by the validation rule 'Qty >= 0'.  Enter a value that the "
               "expression for this field can accept."}},
        {"enFR", 0, "-3",
         {r1 + " (2, '-3')", qtyLine,
          r3 + " : 3317 : One or more values are prohibited by the validation rule 'Qty >= 0'.  Enter a value that the "
               "expression for this field can accept."}},
        {"enUS", 1, "4",
         {r1 + " (2, '4')", qtyLine,
          r3 + ": 3314: The field 'Checked.Code' cannot contain a Null value because the Required property for this "
               "field is set to True.  Enter a value in this field."}},
        {"enUS", 0, "four",
         {r1 + " (2, 'four')", qtyLine,
          r3 + ": 3421: Data type conversion error: \"four\" is not a valid " + COMDB::DataTypeName(m->Columns()[1].type)
              + " value."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " " + c.scheme);
        g_LangSchemeName = QString::fromLatin1(c.scheme);
        const qsizetype asked = dlg.Questions().size();
        // A new row is refused when it is written as a record.
        const bool newRow = c.row >= m->RecordCount();
        EXPECT_FALSE(newRow ? m->setData(m->index(c.row, 1), c.text, Qt::EditRole) && m->CommitNewRow()
                            : m->setData(m->index(c.row, 1), c.text, Qt::EditRole));
        if (newRow)
            m->DiscardNewRow();
        ASSERT_EQ(dlg.Questions().size(), asked + 1);
        const DialogQuestion& q = dlg.Questions().last();
        EXPECT_EQ(q.text.split("\r\n"), c.lines);
        EXPECT_EQ(q.icon, Vb::vbExclamation);
        EXPECT_EQ(q.buttons, Vb::vbOKOnly);
    }
    EXPECT_EQ(m->LastErrorNumber(), 3421);
    EXPECT_EQ(QueryRows(path, "SELECT Code, Qty FROM Checked"), QStringList{"A1|5"});
    EXPECT_EQ(m->RecordCount(), 1);
}

// The trace lines written so far by a trace log of the test's own, without their time stamps.
QStringList TraceLines(const classTrace& trace, const QString& sPrefix)
{
    QFile f(trace.LogFilePath(1));
    f.open(QIODevice::ReadOnly);
    QStringList lines;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const int dash = line.indexOf(" - ");
        const QString text = dash >= 0 ? QString::fromUtf8(line.mid(dash + 3)) : QString();
        if (text.startsWith(sPrefix))
            lines << text;
    }
    return lines;
}

// The marks of a print run: one entry a grid row by position, marked or not, with the counts,
// the progress in the message line and the trace; the run's records are the grid's rows.
TEST_F(RecordGridWindow, MarksTakenForAPrintByPosition)
{
    QTemporaryDir logs;
    classTrace trace(logs.path(), false);
    g_Trace = &trace;
    trace.SetLogging(true);
    struct Case {
        const char* what;
        QList<int> marks;
        bool empty;   // the grid has no rows
    };
    const Case cases[] = {
        {"no marks", {}, false},
        {"some marks", {1, 3}, false},
        {"every row marked", {0, 1, 2, 3, 4}, false},
        {"an empty grid", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.empty)
            RunSql(path, "DELETE FROM Items;");
        frmDBEdit w(eds);
        w.tmrLoad->stop();
        w.AfterLoad();
        DBEditModel* m = w.Model();
        for (int r : c.marks)
            w.grdData->selectionModel()->select(m->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        w.grdData->selectionModel()->setCurrentIndex(m->index(c.empty ? 0 : 4, 0), QItemSelectionModel::NoUpdate);
        QList<classRsRowHelper> helpers;
        int32_t nSel = -1, nUnsel = -1;
        ASSERT_EQ(w.BuildSelCol(helpers, nSel, nUnsel), 0);
        const int rows = c.empty ? 0 : 5;
        ASSERT_EQ(helpers.size(), rows);
        for (int i = 0; i < rows; ++i) {
            EXPECT_EQ(helpers[i].RowIndexZB, i);
            EXPECT_EQ(helpers[i].Selected, c.marks.contains(i)) << i;
        }
        EXPECT_EQ(nSel, c.marks.size());
        EXPECT_EQ(nUnsel, rows - c.marks.size());
        if (!c.empty) {
            EXPECT_EQ(w.pnlStsMsg->text(), " 5 / 5");
            EXPECT_EQ(w.CurrentRow(), 0);   // the walk starts at the first row
        }
        const QStringList lines = TraceLines(trace, "BuildSelCol() ");
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines.mid(lines.size() - 4),
                  (QStringList{"BuildSelCol() calling grdData.MoveFirst()", "BuildSelCol() iterating thru grdData.Rows - begin",
                               QStringLiteral("BuildSelCol() NumSelected: %1  NumUnSelected: %2").arg(nSel).arg(nUnsel),
                               "BuildSelCol() exiting without error"}));
        if (c.empty)
            continue;
        // A run of marked or unmarked rows takes every grid row, in grid order, and prints those
        // its mode selects.
        for (int32_t mode : {classRSStuff::kMarkedRows, classRSStuff::kUnmarkedRows}) {
            const std::shared_ptr<classRSStuff> run = w.RecordsOf(mode);
            ASSERT_TRUE(run);
            EXPECT_EQ(run->PrintMode(), mode);
            EXPECT_EQ(run->Recordset()->RecordCount(), 5);
            EXPECT_EQ(run->ResultantTotalRows(), mode == classRSStuff::kMarkedRows ? nSel : nUnsel);
            int32_t copies = 0, drawn = 0;
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(run->IfPrintThisRow(i, copies, false, drawn, true), c.marks.contains(i) == (mode == 2)) << i;
        }
        const std::shared_ptr<classRSStuff> all = w.RecordsOf(classRSStuff::kAllRows);
        EXPECT_EQ(all->ResultantTotalRows(), 5);
    }
}

// The caption is the description's display text of the source (an ODBC connect text without a
// password) followed by the label; the frame has no minimize button.
TEST_F(RecordGridWindow, CaptionNamesTheSourceAndTheLabel)
{
    eds.Set_sRecordSource("Items");
    {
        frmDBEdit w(eds);
        w.tmrLoad->stop();
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(w.windowTitle().startsWith(eds.GetTypeName() + " [stock.sqlite::Items] - ")) << w.windowTitle().toStdString();
        EXPECT_EQ(w.pnlTotal->text(), " Total: ?");
        EXPECT_EQ(w.pnlStsMsg->text(), " ");
    }
    classEDS odbc;
    odbc.SetLabelFileName(dir.filePath("o.lab"));
    odbc.Set_nDBType(13);
    odbc.Set_sDataSource("ODBC;DSN=Stock;UID=clerk;PWD=s3cret;");
    odbc.Set_sRecordSource("Items");
    frmDBEdit w(odbc);
    w.tmrLoad->stop();
    EXPECT_FALSE(w.windowTitle().contains("s3cret"));
    EXPECT_FALSE(w.windowTitle().contains("PWD", Qt::CaseInsensitive));
    EXPECT_TRUE(w.windowTitle().startsWith("ODBC ["));
    EXPECT_TRUE(w.windowTitle().contains("::Items] - ")) << w.windowTitle().toStdString();
}

// The type of a column in the update-error report: the column's type name, or "Unknown"
// beyond the query's columns.
TEST_F(RecordGridWindow, ColumnTypeNamesOfTheReport)
{
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.AfterLoad();
    EXPECT_EQ(w.GetDataType(0), "Text");
    EXPECT_EQ(w.GetDataType(1), COMDB::DataTypeName(w.Model()->Columns()[1].type));
    EXPECT_EQ(w.GetDataType(4), "Unknown");
    EXPECT_EQ(w.GetDataType(-1), "Unknown");
}

// Opened for editing (Modify Data) on an empty table: the grid takes the focus for the first
// record without the switch being touched again.
TEST_F(RecordGridWindow, AnEmptyTableOpenedForEditingGivesTheGridTheFocus)
{
    RunSql(path, "DELETE FROM Items;");
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.chkReadOnly->setChecked(false);
    w.show();
    QApplication::setActiveWindow(&w);
    w.cmdClose->setFocus();
    w.AfterLoad();
    EXPECT_FALSE(w.chkReadOnly->isChecked());
    EXPECT_TRUE(w.Model()->IsEditable());
    EXPECT_EQ(QApplication::focusWidget(), w.grdData);
    w.close();
}

}

namespace {
// The grid's rows of a description of one table after its first load, joined by " / ".
std::string LoadedRows(classEDS& eds)
{
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.AfterLoad();
    return GridRows(*w.Model()).join(" / ").toStdString();
}

// A description of the table items with these columns selected.
void ItemsOf(classEDS& eds, int16_t nType, const QString& source, std::initializer_list<const char*> columns)
{
    eds.Set_nDBType(nType);
    eds.AddATable(source, "items", 0, ",", true);
    for (const char* c : columns)
        eds.AddASelectedField("items", c);
}

const char* const kDecimalsSql = "CREATE TABLE items (code varchar(10), price numeric(10,2), rate decimal(8,3), "
                                 "whole numeric(6,0), weight double precision);"
                                 "INSERT INTO items VALUES ('A', 10.10, 1.5, 3, 2.5), ('B', 0.05, -2, 10, 0.125), "
                                 "('C', NULL, 0, 0, 1);";
const std::string kDecimalsRows = "A|10.10|1.500|3|2.5 / B|0.05|-2.000|10|.125 / C||0.000|0|1";
}

// A NUMERIC or DECIMAL column of an SQLite file shows the decimals its declared type keeps
// (10.10, not 10.1); a floating column shows its value as it is. A delimited text file declares
// no decimals: its numbers show as they are.
TEST(RecordGridDecimals, SqliteFileAndTextFile)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString file = dir.filePath("items.sqlite");
    RunSql(file, kDecimalsSql);
    classEDS direct;
    ItemsOf(direct, 0, file, {"code", "price", "rate", "whole", "weight"});
    EXPECT_EQ(LoadedRows(direct), kDecimalsRows);

    EDSTest::WriteFile(dir.filePath("items.csv"), "code,price\nA,10.10\nB,0.05\n");
    classEDS text;
    text.Set_nDBType(12);
    text.sTextFileExtension = "csv";
    text.AddATable(dir.filePath("items.csv"), "items#csv", 0, ",", true);
    text.AddASelectedField("items#csv", "code");
    text.AddASelectedField("items#csv", "price");
    EXPECT_EQ(LoadedRows(text), "A|10.1 / B|.05");
}

class RecordGridPostgres : public EDSTest::PostgresTest {};

// The same through the PostgreSQL ODBC driver, which describes each column's decimals; a label
// object bound to the column prints the value by the standard conversion (10.1).
TEST_F(RecordGridPostgres, NumericColumnsShowTheirDecimals)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    ASSERT_TRUE(Psql(m_db, kDecimalsSql));
    classEDS eds;
    ItemsOf(eds, 13, Connect(), {"code", "price", "rate", "whole", "weight"});
    ASSERT_EQ(eds.DBTables.Count(), 1) << dlg.LastQuestion().text.toStdString();
    EXPECT_EQ(LoadedRows(eds), kDecimalsRows);
    std::shared_ptr<source::Recordset> rs;
    bool top10 = false;
    ASSERT_TRUE(eds.Get_RS(rs, 0, top10, false, true)) << dlg.LastQuestion().text.toStdString();
    rs->MoveFirst();
    EXPECT_EQ(eds.GetStringDataForGivenColumn(*rs, eds.GetPrettyFieldName2("items", "price")), "10.1");
}

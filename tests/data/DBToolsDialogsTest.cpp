// The dialogs of the database tools, offscreen: add-link, bracket options,
// new database, delimiter; their list rules as tables, their effects checked
// in the SQLite files with SQLite itself.

#include "EDSTestSupport.h"

#include "data/AddLinkSample.h"
#include "data/CreateDBDefinition.h"
#include "data/classEDS.h"
#include "core/ui/CommonForm.h"
#include "data/clsTable.h"
#include "data/ui/frmAddLink.h"
#include "data/ui/frmAdvanced.h"
#include "data/ui/frmCreateDB.h"
#include "data/ui/frmTxtDelim.h"
#include "platform/ScriptedDialogService.h"
#include "text/PtText.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using EDSTest::QueryRows;

// Reads the entries in display order, so one comparison checks the count, the order and the
// captions together.
QStringList Entries(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Captions come by logical column index: the order in which the dialog built the columns, whatever
// a user may have done by dragging the header.
QStringList Headers(const QTreeWidget* lv)
{
    QStringList out;
    for (int i = 0; i < lv->columnCount(); ++i)
        out << lv->headerItem()->text(i);
    return out;
}

// Two tables: A with 500 rows, Nulls and a BLOB; B with a Long, an Integer and a Memo column.
class AddLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath("shop.sqlite");
        // BEGIN here and the COMMIT added below put all inserts into one transaction; without it
        // SQLite would commit each of the 500 rows on its own, which is slow.
        QString sql = "BEGIN; CREATE TABLE A (id INTEGER, name TEXT, note TEXT, pic BLOB);"
                      "CREATE TABLE B (aid INTEGER, ref SMALLINT, label LONGTEXT, Id2 INTEGER);"
                      "CREATE TABLE C (x TEXT);"
                      "INSERT INTO B VALUES (1, 2, 'x', 3);";
        // Odd rows get a Null note and even rows a text: i = 1 gives (1, 'n1', NULL, x'00ff'), i =
        // 2 gives (2, 'n2', 't2', x'00ff'). The preview checks count on rows 1 and 2 differing in
        // this way.
        for (int i = 1; i <= 500; ++i)
            sql += QStringLiteral("INSERT INTO A VALUES (%1, 'n%1', %2, x'00ff');")
                       .arg(i)
                       .arg(i % 2 ? QStringLiteral("NULL") : QStringLiteral("'t%1'").arg(i));
        EDSTest::RunSql(path, (sql + "COMMIT;").toUtf8());
        eds.SetLabelFileName(dir.filePath("a.lab"));
        for (const char* t : {"A", "B", "C"})
            eds.AddATable(path, t, 0, ",", true);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on a description that lacks a table.
        ASSERT_EQ(eds.DBTables.Count(), 3);
    }
    // The order of these members matters. scoped holds the address of dlg, so dlg is declared
    // first and destroyed after it.
    ScriptedDialogService dlg;
    ScopedDialogService scoped{&dlg};
    QTemporaryDir dir;
    QString path;
    // Declared after dir and so destroyed before it: the description is gone before the temporary
    // folder and its SQLite file are removed.
    classEDS eds;
};

}

TEST_F(AddLinkTest, TypeRuleAndSampleStatement)
{
    // The declared SQLite types decide the matches. INTEGER in A.id fits aid and Id2, both
    // INTEGER, but not ref (SMALLINT) or label (LONGTEXT); TEXT in A.name fits C.x but not the
    // LONGTEXT label. An unknown table or column gives an empty list, not an error.
    struct Row {
        const char *from, *column, *to;
        QStringList expected;
    } rows[] = {
        {"A", "id", "B", {"aid", "Id2"}},   // Long matches Long only, in column order
        {"A", "name", "B", {}},             // Text does not match Memo
        {"A", "name", "C", {"x"}},
        {"B", "ref", "A", {}},              // Integer does not match Long
        {"A", "ID", "B", {}},               // names compare with case
        {"A", "id", "Nope", {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(AddLinkSample::MatchingColumns(eds, r.from, r.column, r.to), r.expected) << r.from << '.' << r.column;
    // The statement has two blanks after SELECT, and each name stands in its own brackets, so
    // names with blanks such as "Order Details" or "b c" stay whole.
    EXPECT_EQ(AddLinkSample::SampleSQL("Order Details", {"a", "b c"}), "SELECT  [a], [b c] FROM [Order Details]");
    EXPECT_EQ(AddLinkSample::SampleSQL("T", {"a"}), "SELECT  [a] FROM [T]");
    // Letter case is ignored in the sort: a comparison by character code would put "C" before "a"
    // and "b".
    EXPECT_EQ(AddLinkSample::Sorted({"b", "C", "a"}), (QStringList{"a", "b", "C"}));

    QList<source::Column> fields(2);
    fields[0].name = "x";
    fields[1].name = "T.y";
    // A field is found by its plain name ("x" at 0) or by table and column joined with a dot
    // ("T.y" at 1 for T and y). A name not found falls back to index 1, or to 0 when there is a
    // single field, and an empty list gives -1.
    EXPECT_EQ(AddLinkSample::LeadingField(fields, "T", "x"), 0);
    EXPECT_EQ(AddLinkSample::LeadingField(fields, "T", "y"), 1);
    EXPECT_EQ(AddLinkSample::LeadingField(fields, "T", "Y"), 1);   // unknown: the second field
    EXPECT_EQ(AddLinkSample::LeadingField(fields.mid(0, 1), "T", "z"), 0);
    EXPECT_EQ(AddLinkSample::LeadingField({}, "T", "z"), -1);
    // A clicked header may carry the plain name or the name with its table in front: "b" and "T.b"
    // both lead to entry 1. "U.b" has another table's prefix and falls back to entry 0; with no
    // entries the result is -1.
    EXPECT_EQ(AddLinkSample::HeaderClickEntry({"a", "b"}, "T", "b"), 1);
    EXPECT_EQ(AddLinkSample::HeaderClickEntry({"a", "b"}, "T", "T.b"), 1);
    EXPECT_EQ(AddLinkSample::HeaderClickEntry({"a", "b"}, "T", "U.b"), 0);
    EXPECT_EQ(AddLinkSample::HeaderClickEntry({}, "T", "a"), -1);
}

TEST_F(AddLinkTest, OpensWithSamplesAndAddsALink)
{
    QStringList shown;
    // The tables are passed as B, A, and the combo is expected to sort them. The callback writes
    // into shown by reference, so shown is declared before the dialog and outlives it.
    frmAddLink f(eds, {"B", "A"}, [&](const QString& t1, const QString& c1, const QString& t2, const QString& c2, int n) {
        shown << QStringList{t1, c1, t2, c2, QString::number(n)}.join(u',');
    });
    EXPECT_EQ(f.windowTitle(), PtText("ID_FRMADDLINK_String2"));
    EXPECT_EQ(Entries(f.Combo1), (QStringList{"A", "B"}));
    EXPECT_EQ(Entries(f.Combo2), (QStringList{"id", "name", "note", "pic"}));
    EXPECT_EQ(f.Combo2->currentText(), "id");
    // The second table's combo leaves out the table chosen in the first, so a table can't be
    // linked to itself here; Combo4 then offers just the columns whose type matches that of "id".
    EXPECT_EQ(Entries(f.Combo3), QStringList{"B"});
    EXPECT_EQ(Entries(f.Combo4), (QStringList{"aid", "Id2"}));
    EXPECT_EQ(f.Combo4->currentText(), "aid");
    EXPECT_TRUE(f.cmdAddLink->isEnabled());
    // 500 rows: the first 200; Nulls and the BLOB as empty cells.
    ASSERT_EQ(f.lvFrom->topLevelItemCount(), 200);
    EXPECT_EQ(Headers(f.lvFrom), (QStringList{"id", "name", "note", "pic"}));
    EXPECT_EQ(f.lvFrom->topLevelItem(0)->text(0), "1");
    // Row 0 is the record with id 1, whose note is Null; row 1 is id 2 with the note "t2". Null
    // and BLOB cells both come out as empty text.
    EXPECT_EQ(f.lvFrom->topLevelItem(0)->text(2), "");
    EXPECT_EQ(f.lvFrom->topLevelItem(1)->text(2), "t2");
    EXPECT_EQ(f.lvFrom->topLevelItem(1)->text(3), "");
    // The right-hand preview is limited to the columns that could be linked, so ref and label are
    // absent. Table B holds one record, hence one row.
    EXPECT_EQ(Headers(f.lvTo), (QStringList{"aid", "Id2"}));
    EXPECT_EQ(f.lvTo->topLevelItemCount(), 1);

    // A header click chooses that column; a Text column finds no match in B.
    f.lvFrom_ColumnClick(1);
    EXPECT_EQ(f.Combo2->currentText(), "name");
    EXPECT_EQ(Headers(f.lvFrom).first(), "name");
    // With no match the combo still holds one entry, a message. It is not selected (index -1) and
    // the combo is disabled, so the message can't be taken for a column name, and the link button
    // is off.
    EXPECT_EQ(Entries(f.Combo4), QStringList{PtText("ID_FRMADDLINK_String13")});
    EXPECT_EQ(f.Combo4->currentIndex(), -1);
    EXPECT_FALSE(f.Combo4->isEnabled());
    EXPECT_FALSE(f.cmdAddLink->isEnabled());
    // The leading column a BLOB: headers, no rows.
    f.Combo2->setCurrentIndex(3);
    // Setting the index is followed by a direct call of the handler, so the check doesn't depend
    // on which combo signal the dialog is connected to.
    f.Combo2_Click();
    EXPECT_EQ(Headers(f.lvFrom).first(), "pic");
    EXPECT_EQ(f.lvFrom->topLevelItemCount(), 0);

    // Index 0 is "id" again: the combo keeps the table's column order even after a header click or
    // a choice has moved another column to the front of the preview.
    f.Combo2->setCurrentIndex(0);
    f.Combo2_Click();
    f.Combo4->setCurrentIndex(1);
    f.Combo4_Click();
    f.cmdAddLink->click();
    EXPECT_TRUE(f.LinkAdded());
    // The callback gets both ends of the new link. The link's name is made of the same four parts
    // joined with underscores.
    EXPECT_EQ(shown, QStringList{"A,id,B,Id2,1"});
    ASSERT_EQ(eds.Links.Count(), 1);
    EXPECT_EQ(eds.Links.At(0).LinkName, "A_id_B_Id2");

    // The same link again, reversed: refused, the dialog stays.
    frmAddLink again(eds, {"A", "B"}, nullptr);
    // Index 1 is B in the sorted list, so this dialog starts from B.Id2 and picks A.id as the
    // other end: the link stored above, with its ends exchanged.
    again.Combo1->setCurrentIndex(1);
    again.Combo1_Click();
    again.Combo2->setCurrentIndex(again.Combo2->findText("Id2"));
    again.Combo2_Click();
    again.Combo4->setCurrentIndex(again.Combo4->findText("id"));
    again.cmdAddLink_Click();
    EXPECT_FALSE(again.LinkAdded());
    EXPECT_EQ(eds.Links.Count(), 1);
    // last() needs a list that isn't empty, so this fatal check comes first; a missing message
    // then fails the test instead of ending the program.
    ASSERT_FALSE(dlg.Questions().isEmpty());
    EXPECT_EQ(dlg.Questions().last().text, PtText("ID_CLASSEDS_String6"));
}

TEST_F(AddLinkTest, OneTableAndPreviewOff)
{
    frmAddLink one(eds, {"A"}, nullptr);
    // With a single table there is no partner: the second table combo is empty, the column combo
    // shows its message and the preview has no columns at all.
    EXPECT_EQ(one.Combo3->count(), 0);
    EXPECT_EQ(Entries(one.Combo4), QStringList{PtText("ID_FRMADDLINK_String13")});
    EXPECT_FALSE(one.cmdAddLink->isEnabled());
    EXPECT_EQ(one.lvTo->columnCount(), 0);

    eds.bDisableDataPreview = true;
    // Loading the tables in SetUp may have left the database open. Closing it here means that a
    // database found open at the end was opened by the dialog.
    eds.CloseDB();
    frmAddLink off(eds, {"A", "B"}, nullptr);
    off.Combo2->setCurrentIndex(off.Combo2->findText("note"));
    off.Combo2_Click();
    // With the preview off the headers still appear, led by the chosen column and followed by the
    // others in table order. They come from the loaded description and need no query.
    EXPECT_EQ(Headers(off.lvFrom), (QStringList{"note", "id", "name", "pic"}));
    EXPECT_EQ(off.lvFrom->topLevelItemCount(), 0);
    EXPECT_FALSE(eds.Get_bIsDBOpen());   // no query ran
}

// F1 shows each dialog's own topic: the window carries its help context.
TEST_F(AddLinkTest, EachDialogCarriesItsHelpContext)
{
    frmAddLink link(eds, {"A", "B"}, {});
    frmAdvanced brackets(eds);
    frmCreateDB create(eds, dir.filePath("new.db"));
    // The rows hold plain pointers to the three dialogs above, which stay alive until the test
    // ends.
    const struct {
        const QWidget* w;
        int32_t topic;
    } rows[] = {{&link, 74}, {&brackets, 5}, {&create, 6}};
    for (const auto& r : rows)
        EXPECT_EQ(CommonForm::HelpContextOf(r.w), std::optional<int32_t>(r.topic)) << r.w->objectName().toStdString();
}

TEST(BracketOptions, OpeningCancelAndClose)
{
    // 7 is not one of the options; the dialog opens with option 0 checked for it. The character
    // box is filled for every option but can be edited for option 2 alone.
    for (int option : {0, 1, 2, 7}) {
        classEDS eds;
        eds.nODBCBracketOption = option;
        eds.sODBCBracketCharacters = "#$";
        frmAdvanced f(eds);
        const int shown = option == 7 ? 0 : option;
        EXPECT_TRUE(f.optODBC[shown]->isChecked()) << option;
        EXPECT_EQ(f.txtODBCCharacters->isEnabled(), shown == 2) << option;
        EXPECT_EQ(f.txtODBCCharacters->text(), "#$");
        EXPECT_EQ(f.txtODBCCharacters->maxLength(), 50);
    }
    classEDS eds;
    eds.nODBCBracketOption = 0;
    eds.sODBCBracketCharacters = "#";
    {
        frmAdvanced f(eds);
        f.optODBC[1]->click();
        // Each change goes into the description at once, before the dialog closes. Cancel
        // therefore has to put back the values found on opening, here 0 and "#", and must leave
        // the description unmarked.
        EXPECT_EQ(eds.nODBCBracketOption, 1);
        f.optODBC[2]->click();
        f.txtODBCCharacters->setText("");
        EXPECT_EQ(eds.sODBCBracketCharacters, "");
        f.cmdCancel->click();
        EXPECT_EQ(eds.nODBCBracketOption, 0);
        EXPECT_EQ(eds.sODBCBracketCharacters, "#");
        EXPECT_FALSE(eds.Get_bIsDirty());
    }
    {
        // Every option's text shows whole.
        frmAdvanced f(eds);
        f.show();
        // The layout gives the buttons their final widths only once the window is shown and its
        // pending events have run, so measuring before this would compare sizes that mean nothing.
        QApplication::processEvents();
        for (QRadioButton* o : f.optODBC)
            EXPECT_GE(o->width(), o->sizeHint().width()) << o->text().toStdString();
        f.close();
    }
    {
        // The close box keeps the edits and marks the description changed.
        frmAdvanced f(eds);
        f.show();
        f.optODBC[2]->click();
        f.txtODBCCharacters->setText("-");
        f.close();
        // QDialog by itself treats the close box as a rejection; this dialog ends as accepted, and
        // Cancel is the way to drop the edits.
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(eds.nODBCBracketOption, 2);
        EXPECT_EQ(eds.sODBCBracketCharacters, "-");
        EXPECT_TRUE(eds.Get_bIsDirty());
    }
}

TEST(NewDatabase, ColumnRules)
{
    CreateDBDefinition d;
    using A = CreateDBDefinition::AddResult;
    // The definition judges a name by exact text alone. "Price", "price" and " Price" are three
    // columns, while a second "Price" is refused and leaves the list as it was, so four columns
    // remain of six calls.
    EXPECT_EQ(d.Add("", 10), A::EmptyName);
    EXPECT_EQ(d.Add("Column1", 10), A::Added);
    // A name such as "Column1" is followed by the next number, "Column2"; a name without a number,
    // such as "Price", is proposed again unchanged.
    EXPECT_EQ(d.NameAfterAdd("Column1"), "Column2");
    EXPECT_EQ(d.Add("Price", 5), A::Added);
    EXPECT_EQ(d.NameAfterAdd("Price"), "Price");
    EXPECT_EQ(d.Add("Price", 10), A::Duplicate);
    EXPECT_EQ(d.Add("price", 10), A::Added);   // exact comparison; the engine judges it
    EXPECT_EQ(d.Add(" Price", 4), A::Added);
    EXPECT_EQ(d.Count(), 4);
    // Remove returns the row to select next: after the last of four rows goes, row 2; after row 0
    // goes, row 0, where the next column has moved up.
    EXPECT_EQ(d.Remove(3), 2);   // the last: the new last
    EXPECT_EQ(d.Remove(0), 0);
    // Type 5 is that of the first "Price"; the refused second one, with type 10, has not
    // overwritten it.
    EXPECT_EQ(d.Find("Price")->type, 5);

    // Drop rows: upper half before, lower half after, below the last to the end.
    struct Drop {
        // The expected rows fit top + y / h, rounded to the nearest whole number with halves going
        // to the even one, then held within 0 and count. So 8 / 16 = 0.5 gives 0, 24 / 16 = 1.5
        // gives 2, 40 / 16 = 2.5 gives 2, and 5 + 0.5 gives 6.
        double y, h;
        int top, count, expected;
    } drops[] = {{0, 16, 0, 3, 0}, {7, 16, 0, 3, 0}, {8, 16, 0, 3, 0}, {9, 16, 0, 3, 1}, {24, 16, 0, 3, 2},
                 {40, 16, 0, 3, 2}, {41, 16, 0, 3, 3}, {500, 16, 0, 3, 3}, {8, 16, 5, 9, 6}, {-20, 16, 0, 3, 0}};
    for (const Drop& r : drops)
        EXPECT_EQ(CreateDBDefinition::DropTarget(r.y, r.h, r.top, r.count), r.expected) << r.y << ' ' << r.top;

    // Move takes the row to insert before, counted while the moved column is still in the list,
    // and returns the row where it ends up. Move(0, 4) on "dabc" puts d behind the last row; once
    // d has left row 0, that is row 3.
    CreateDBDefinition m;
    for (const char* n : {"a", "b", "c", "d"})
        m.Add(n, 10);
    auto names = [&] {
        QStringList s;
        for (const auto& c : m.Columns())
            s << c.name;
        return s.join(QString());
    };
    EXPECT_EQ(m.Move(3, 0), 0);
    EXPECT_EQ(names(), "dabc");
    EXPECT_EQ(m.Move(0, 4), 3);
    EXPECT_EQ(names(), "abcd");
    EXPECT_EQ(m.Move(1, 3), 2);
    EXPECT_EQ(names(), "acbd");
}

TEST(NewDatabase, DialogCreatesTheTable)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("new.db");
    // The unnamed QFile closes when the statement ends and leaves a file of no bytes, which SQLite
    // accepts as an empty database.
    QFile(path).open(QIODevice::WriteOnly);   // the wizard's new, empty file
    classEDS eds;
    frmCreateDB f(eds, path);
    EXPECT_EQ(f.txtTableName->text(), "Table1");
    EXPECT_EQ(f.txtFieldName->text(), "Column1");
    EXPECT_EQ(f.cboDBType->currentText(), PtText("ID_FRM_CREATEDB_DATATYPE_TEXT"));
    EXPECT_FALSE(f.cmdOK->isEnabled());
    EXPECT_FALSE(f.cmdDelete->isEnabled());
    EXPECT_TRUE(f.cmdAdd->isEnabled());
    QStringList captions;
    for (int i = 0; i < f.cboDBType->count(); ++i)
        captions << f.cboDBType->itemText(i);
    EXPECT_EQ(captions, (QStringList{"Boolean", "Byte", "Currency", "Date", "Double", "Integer", "Long", "Memo",
                                     "Single", "Text"}));

    f.cmdAdd->click();   // Column1 Text
    EXPECT_EQ(f.txtFieldName->text(), "Column2");
    EXPECT_TRUE(f.cmdOK->isEnabled());
    EXPECT_TRUE(f.cmdDelete->isEnabled());
    // Types are chosen by caption, because the sorted position of a caption in the combo says
    // nothing about its type code.
    auto add = [&](const QString& name, const char* typeId) {
        f.txtFieldName->setText(name);
        f.cboDBType->setCurrentIndex(f.cboDBType->findText(PtText(typeId)));
        f.cmdAdd_Click();
    };
    add("Price", "ID_FRM_CREATEDB_DATATYPE_CURRENCY");
    add("Price", "ID_FRM_CREATEDB_DATATYPE_TEXT");
    ASSERT_FALSE(dlg.Questions().isEmpty());
    EXPECT_EQ(dlg.Questions().last().text, PtText("ID_FRM_CREATEDB_COLUMN_NAME_DUPLICATE"));
    // Row 1 is the first "Price". Selecting it shows Currency, so the refused second add with Text
    // changed nothing. It is then deleted and added again as Long.
    f.lstFields->setCurrentRow(1);
    f.lstFields_Click();
    EXPECT_EQ(f.cboDBType->currentText(), "Currency");
    f.cmdDelete_Click();
    add("Price", "ID_FRM_CREATEDB_DATATYPE_LONG");
    add("Qty", "ID_FRM_CREATEDB_DATATYPE_INT");
    add("Flag", "ID_FRM_CREATEDB_DATATYPE_BOOLEAN");
    add("When", "ID_FRM_CREATEDB_DATATYPE_DATE");
    add("Notes", "ID_FRM_CREATEDB_DATATYPE_MEMO");
    add("Ratio", "ID_FRM_CREATEDB_DATATYPE_SINGLE");
    // Drag "Ratio" (the last row) onto the upper half of the first row: it goes first.
    f.lstFields->setCurrentRow(6);
    // The rows are now Column1, Price, Qty, Flag, When, Notes, Ratio, so Ratio is row 6. A drop at
    // y = 1 lies in the upper half of row 0, which makes the target row 0.
    f.lstFields_DragDrop(QPoint(2, 1));
    EXPECT_EQ(f.lstFields->item(0)->text(), "Ratio");
    EXPECT_EQ(f.lstFields->currentRow(), 0);
    // A foreign drop (not from the list) changes nothing.
    QMimeData mime;
    mime.setText("Column1");
    // The event is built by hand and belongs to no running drag, so it has no source widget. It is
    // sent to the viewport because that is where an item view receives its drops.
    QDropEvent foreign(QPointF(2, 60), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.lstFields->viewport(), &foreign);
    EXPECT_EQ(f.lstFields->item(0)->text(), "Ratio");

    f.txtTableName->setText("Order Items");
    f.cmdOK_Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(eds.bCreateNewCanceled);
    // The table is read back through SQLite itself, so a mistake shared by the program's writer
    // and reader can't hide. Note the names: a Long column is declared INTEGER and an Integer
    // column SMALLINT.
    EXPECT_EQ(QueryRows(path, "SELECT name, type FROM pragma_table_info('Order Items') ORDER BY cid"),
              (QStringList{"Ratio|FLOAT", "Column1|TEXT", "Price|INTEGER", "Qty|SMALLINT", "Flag|BOOLEAN",
                           "When|DATETIME", "Notes|LONGTEXT"}));
    // The types read back as their DAO codes.
    classEDS check;
    check.SetLabelFileName(dir.filePath("a.lab"));
    check.AddATable(path, "Order Items", 0, ",", true);
    // The list begins with a filler 0, so the codes count from 1 and follow the column order:
    // Ratio 6, Column1 10, Price 4, Qty 3, Flag 1, When 8, Notes 12.
    EXPECT_EQ(check.GetTableFieldTypes("Order Items"), (QList<int32_t>{0, 6, 10, 4, 3, 1, 8, 12}));
}

TEST(NewDatabase, EngineRefusalKeepsTheDialogAndCancelRemovesTheFile)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("new.db");
    QFile(path).open(QIODevice::WriteOnly);
    // This file stands in for the journal that SQLite keeps beside a database; Cancel has to
    // remove it as well.
    QFile(path + "-journal").open(QIODevice::WriteOnly);
    classEDS eds;
    frmCreateDB f(eds, path);
    f.txtFieldName->setText("Price");
    f.cmdAdd_Click();
    f.txtFieldName->setText("price");
    f.cmdAdd_Click();
    EXPECT_EQ(f.lstFields->count(), 2);
    f.cmdOK_Click();   // SQLite refuses the duplicate column, as Jet did
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(f.lstFields->count(), 2);
    // The refused statement left no table behind, so the user can correct the columns in the open
    // dialog and press OK again.
    EXPECT_TRUE(QueryRows(path, "SELECT name FROM sqlite_master").isEmpty());
    // Esc (and the close box) is Cancel: the file and its side file go.
    f.show();
    // QDialog turns a close into a rejection only while the window is visible, which is why the
    // dialog is shown first.
    f.close();
    EXPECT_TRUE(eds.bCreateNewCanceled);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + "-journal"));

    // Empty table name, and no columns: messages, nothing written.
    const QString other = dir.filePath("other.db");
    QFile(other).open(QIODevice::WriteOnly);
    classEDS eds2;
    frmCreateDB g(eds2, other);
    // OK is disabled while there are no columns, so the handler is called directly to reach its
    // own check and message.
    g.cmdOK_Click();
    EXPECT_EQ(dlg.Questions().last().text, PtText("ID_FRM_CREATEDB_NO_COLUMNS_ENTERED"));
    g.cmdAdd_Click();
    g.txtTableName->clear();
    g.cmdOK_Click();
    EXPECT_EQ(dlg.Questions().last().text, PtText("ID_FRM_CREATEDB_MUST_ENTER_TABLE_NAME"));
    g.txtFieldName->clear();
    g.cmdAdd_Click();
    EXPECT_EQ(dlg.Questions().last().text, PtText("ID_FRM_CREATEDB_FIELD_NAME_CANNOT_BE_EMPTY"));
    // The empty field name was refused, so the definition still holds just the column added under
    // its proposed name.
    EXPECT_EQ(g.Definition().Count(), 1);
}

TEST(Delimiter, EntryValuesAndOther)
{
    // An empty entry counts as a comma. An entry that isn't one of the four named delimiters
    // selects "other", fills the text box with it and enables that box.
    struct Row {
        QString entry;
        int option;
        QString delim;
        bool otherEnabled;
    } rows[] = {{"", 0, ",", false}, {"\t", 1, "\t", false}, {" ", 2, " ", false}, {";", 3, ";", false},
                {"|", 4, "|", true}};
    for (const Row& r : rows) {
        frmTxtDelim f(r.entry);
        EXPECT_TRUE(f.optDelim[r.option]->isChecked()) << r.option;
        EXPECT_EQ(f.m_sDelim, r.delim);
        EXPECT_EQ(f.txtOther->isEnabled(), r.otherEnabled);
        EXPECT_EQ(f.txtOther->text(), r.option == 4 ? r.entry : QString());
        f.cmdOK_Click();
        EXPECT_TRUE(f.m_bOkSelected);
    }
    // "Other" takes exactly one character, and not the double quote. For each of these values OK
    // leaves the dialog open, with no result and m_bOkSelected still false.
    for (const QString& bad : {QString(), QString("ab"), QString("\"")}) {
        frmTxtDelim f(",");
        f.optDelim[4]->click();
        f.txtOther->setText(bad);
        f.cmdOK_Click();
        EXPECT_FALSE(f.m_bOkSelected) << bad.toStdString();
        EXPECT_EQ(f.result(), 0);
    }
    frmTxtDelim f(",");
    f.optDelim[4]->click();
    f.txtOther->setText("#");
    f.optDelim[0]->click();
    // The text typed for "other" survives a switch back to the comma but no longer counts: the box
    // is disabled and m_sDelim is the comma.
    EXPECT_EQ(f.txtOther->text(), "#");
    EXPECT_FALSE(f.txtOther->isEnabled());
    f.cmdOK_Click();
    EXPECT_EQ(f.m_sDelim, ",");
    frmTxtDelim t(",");
    t.optDelim[1]->click();
    t.reject();
    EXPECT_FALSE(t.m_bOkSelected);
    // Choosing an option changes m_sDelim at once and a rejection doesn't put it back, so a caller
    // must look at m_bOkSelected before using the delimiter.
    EXPECT_EQ(t.m_sDelim, "\t");
}

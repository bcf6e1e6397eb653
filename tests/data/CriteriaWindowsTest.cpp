// The criteria list window and the criterion editor, offscreen, found by
// their controls' names, on a description over a real SQLite file.
#include "EDSTestSupport.h"

#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "model/classLabel.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "data/criteria/ui/frmFSCriteria.h"
#include "data/criteria/ui/frmFilterAndSortList.h"
#include "platform/ScreenMetrics.h"
#include "platform/ScriptedDialogService.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QComboBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Four orders chosen so that the lists have something to get wrong: orders 1 and 3 fall on the
// same day, one of them with a time, and both are in WA; order 4 has neither State nor Shipped.
// Totals of 50, 150, 200 and 120 put three orders above 100. The expected value lists and previews
// below rest on these rows.
void MakeShop(const QString& path)
{
    EDSTest::RunSql(path, "CREATE TABLE Orders (ID INTEGER, State TEXT, Total REAL, Shipped DATE);"
                          "INSERT INTO Orders VALUES (1, 'WA', 50, '2024-01-05'), (2, 'OR', 150, '2024-02-10'),"
                          " (3, 'WA', 200, '2024-01-05 09:30:00'), (4, NULL, 120, NULL);");
}

// The order of the members matters. The scripted dialogs exist before the scope that takes their
// address, and since members are destroyed in reverse, eds ends before the dialogs and before the
// directory holding its SQLite file is removed. col is a plain pointer into what belongs to eds
// and is good only while the shop lives.
struct WindowShop {
    QTemporaryDir dir;
    ScriptedDialogService dlg;
    ScopedDialogService scoped{&dlg};
    classEDS eds;
    classFSCriteriaCol* col = nullptr;
    WindowShop()
    {
        MakeShop(dir.filePath("shop.sqlite"));
        eds.AddATable(dir.filePath("shop.sqlite"), "Orders", 0, ",", true);
        for (const char* c : {"ID", "State", "Total", "Shipped"})
            eds.AddASelectedField("Orders", c);
        // Seeds the built-in "No Filter" and "No Sort". The insert positions and default marks
        // expected below count on them being there first.
        col = CriteriaOf(eds);
        col->SetupNoFilterAndNoSortCriteria();
    }
    // Filters and sorts share one collection, so the kind picks them apart. The names come in
    // collection order, the default marked with a star, as in "No Filter", "FilterName1*"; one
    // comparison thus checks place and default together.
    QStringList Names(int kind) const
    {
        QStringList l;
        for (const classFSCriteria& c : col->Items)
            if (c.AmIFilterOrSort == kind)
                l << c.Name + (c.Default ? "*" : "");
        return l;
    }
};

// The editor opened on a new criterion of the kind (1 filter, 2 sort) under the name.
void LoadNew(frmFSCriteria& ed, const QString& name, int kind)
{
    // The fields are the editor's input and have to be set before Form_Load reads them. For a new
    // criterion SelectedFS is the name offered in txtName.
    ed.bAddNew = true;
    ed.SelectedFS = name;
    ed.AmIFilterOrSort = kind;
    ed.Form_Load();
}

// Row controls are named like array elements, "cboRVal(0)" being row 0. EXPECT records a missing
// name without stopping, so null can come back, and a caller that chains a call onto the result
// relies on the row existing already.
QComboBox* Combo(QWidget& w, const QString& name)
{
    auto* c = w.findChild<QComboBox*>(name);
    EXPECT_TRUE(c) << name.toStdString();
    return c;
}

QStringList Items(QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Takes one column of the top-level rows from top to bottom, so a comparison also checks the order
// shown.
QStringList ListTexts(QTreeWidget* l, int column)
{
    QStringList t;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        t << l->topLevelItem(i)->text(column);
    return t;
}

}

// One editor goes through a whole session: lists filling from one another, rows added, scrolled
// and removed, then OK. Each step starts from the state the previous one left, so the order of the
// blocks can't be changed freely.
TEST(CriteriaWindows, EditorFilterRows)
{
    WindowShop shop;
    frmFSCriteria ed(shop.eds);
    LoadNew(ed, shop.col->GetNewName(1), 1);
    EXPECT_EQ(ed.windowTitle(), "Add a Filter Criteria");
    EXPECT_EQ(CommonForm::HelpContextOf(&ed), std::optional<int32_t>(9));
    EXPECT_EQ(ed.txtName->text(), "FilterName1");
    EXPECT_TRUE(ed.chkDefault->isChecked());   // the first criterion of its kind
    // A new criterion starts with one row, not none. This is an ASSERT because everything after it
    // looks up row 0.
    ASSERT_EQ(ed.FilterRowCount(), 1);
    EXPECT_EQ(Items(Combo(ed, "cboLogical(0)")), (QStringList{"(End)", "AND", "OR"}));
    EXPECT_EQ(Items(Combo(ed, "cboOps(0)")), (QStringList{"<", "<=", "<>", "=", ">", ">=", "IsNotNull", "IsNull"}));
    EXPECT_EQ(Items(Combo(ed, "cboTable(0)")), (QStringList{"(None)", "Orders"}));
    Combo(ed, "cboTable(0)")->setCurrentText("Orders");
    // The columns come sorted by name, not in the order the shop selected them (ID, State, Total,
    // Shipped).
    EXPECT_EQ(Items(Combo(ed, "cboLVal(0)")), (QStringList{"(None)", "ID", "Shipped", "State", "Total"}));
    Combo(ed, "cboLVal(0)")->setCurrentText("Shipped");
    // A day once, unambiguous; Nulls take no entry.
    EXPECT_EQ(Items(Combo(ed, "cboRVal(0)")), (QStringList{"", "<Prompt>", "#2024-01-05#", "#2024-02-10#"}));
    Combo(ed, "cboLVal(0)")->setCurrentText("State");
    // Values come once each in the order of the records: WA from order 1, OR from order 2, and the
    // WA of order 3 adds nothing.
    EXPECT_EQ(Items(Combo(ed, "cboRVal(0)")), (QStringList{"", "<Prompt>", "WA", "OR"}));
    // A reference to the criterion being edited, held across all the row changes below. It shows
    // that the lists write through at once, before OK is clicked.
    const classFilterNew& f = ed.EditedCriterion()->Filter;
    // A column with no values to offer keeps the list; the value goes back to the empty entry.
    Combo(ed, "cboRVal(0)")->setEditText("OR");
    Combo(ed, "cboLVal(0)")->setCurrentText("(None)");
    EXPECT_EQ(Items(Combo(ed, "cboRVal(0)")), (QStringList{"", "<Prompt>", "WA", "OR"}));
    EXPECT_EQ(f.Expr(0).RVal, "");
    Combo(ed, "cboLVal(0)")->setCurrentText("State");
    Combo(ed, "cboRVal(0)")->setEditText("WA");
    EXPECT_EQ(f.Expr(0).RVal, "WA");
    // AND adds a default row; OR on the same row adds nothing more.
    Combo(ed, "cboLogical(0)")->setCurrentText("AND");
    ASSERT_EQ(ed.FilterRowCount(), 2);
    EXPECT_EQ(f.ExprCount(), 2);
    EXPECT_EQ(Combo(ed, "cboTable(1)")->currentText(), "(None)");
    EXPECT_EQ(Combo(ed, "cboLogical(1)")->currentText(), "(End)");
    Combo(ed, "cboLogical(0)")->setCurrentText("OR");
    EXPECT_EQ(ed.FilterRowCount(), 2);
    // Nine rows scroll; the new last row shows at the bottom.
    for (int r = 1; r < 8; ++r)
        Combo(ed, QStringLiteral("cboLogical(%1)").arg(r))->setCurrentText("AND");
    // Two rows were there, and the "AND" on each of rows 1 to 7 added one more: 2 + 7 = 9.
    EXPECT_EQ(ed.FilterRowCount(), 9);
    EXPECT_TRUE(ed.vscExpr->isEnabled());
    // The value is the index of the first row shown. Eight rows fit, so for row 8 to be at the
    // bottom the view starts at row 1, which hides row 0.
    EXPECT_EQ(ed.vscExpr->value(), 1);
    // The editor is not shown in this test, so isVisible would be false for every control.
    // isVisibleTo asks whether the control would show if the window did.
    EXPECT_FALSE(Combo(ed, "cboTable(0)")->isVisibleTo(&ed));
    // "(End)" removes every row below.
    Combo(ed, "cboLogical(0)")->setCurrentText("(End)");
    EXPECT_EQ(ed.FilterRowCount(), 1);
    EXPECT_EQ(f.ExprCount(), 1);
    EXPECT_FALSE(ed.vscExpr->isEnabled());
    // Removed rows are destroyed by a deferred delete, which normally waits for the event loop. No
    // loop runs here, so the pending deletes are sent by hand; otherwise findChild could still
    // find "cboLogical(3)".
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ed.findChild<QComboBox*>("cboLogical(3)"), nullptr);
    // OK: the new criterion goes right after "No Filter" as the only default filter.
    ed.cmdOK_Click();
    EXPECT_FALSE(ed.bCanceled);
    EXPECT_EQ(shop.Names(1), (QStringList{"No Filter", "FilterName1*"}));
    // Row 0 outlived the "(End)" with its value, and its operator was not touched, so the default
    // "=" stands. A text column's value comes out quoted.
    EXPECT_EQ(shop.col->GetFilterCriteria(2), "[State] = 'WA'");
}

// A value typed into a row's value list is the value used: nothing completes it to one of the
// column's values ("1" is no "150", "w" no "WA").
TEST(CriteriaWindows, TypedValuesAreTakenAsTyped)
{
    struct Row {
        const char* column;
        const char* typed;
    };
    // Most of these are the start of a value in the column: "1" and "15" of 150, "12" of 120, "2"
    // of 200, and "w" and "O" of WA and OR but for case. "WA" is a complete entry and has to come
    // through unchanged as well.
    const Row rows[] = {{"Total", "1"}, {"Total", "15"}, {"Total", "2"}, {"Total", "12"}, {"State", "w"},
                        {"State", "O"},  {"State", "WA"}};
    for (const Row& r : rows) {
        // A fresh shop for each value makes its filter the first of its kind and so the default.
        // OK then asks nothing, and GetFilterCriteria gives the text of this filter.
        WindowShop shop;
        frmFSCriteria ed(shop.eds);
        LoadNew(ed, shop.col->GetNewName(1), 1);
        // Keyboard focus needs a visible, active window, so this editor is really shown.
        ed.show();
        Combo(ed, "cboTable(0)")->setCurrentText("Orders");
        Combo(ed, "cboLVal(0)")->setCurrentText(r.column);
        Combo(ed, "cboOps(0)")->setCurrentText(">");
        QComboBox* value = Combo(ed, "cboRVal(0)");
        // The empty entry and "<Prompt>" are there in any case. A count above 2 proves that column
        // values are listed too; without them there would be nothing to complete to and the check
        // would mean nothing.
        ASSERT_GT(value->count(), 2) << r.typed;
        // A click gives the box the focus.
        QApplication::setActiveWindow(&ed);
        value->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(value->hasFocus()) << r.typed;
        // Ctrl+A selects the old text so that the typing replaces it. Real key events are sent
        // because setEditText would go past the completion that is being checked.
        QTest::keyClick(value->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(value->lineEdit(), QString::fromLatin1(r.typed));
        EXPECT_EQ(value->currentText().toStdString(), r.typed);
        EXPECT_EQ(ed.EditedCriterion()->Filter.Expr(0).RVal.toStdString(), r.typed);
        ed.cmdOK_Click();
        // Text values are quoted in the condition and numbers are not: "w" gives [State] > 'w',
        // while "15" gives [Total] > 15.
        const QString quoted = QLatin1String(r.column) == QLatin1String("State")
                                   ? QStringLiteral("'%1'").arg(QString::fromLatin1(r.typed))
                                   : QString::fromLatin1(r.typed);
        EXPECT_EQ(shop.col->GetFilterCriteria(2).toStdString(),
                  QStringLiteral("[%1] > %2").arg(QString::fromLatin1(r.column), quoted).toStdString());
    }
}

// Four editors work in turn on the same shop, each in its own block so that it is gone before the
// next opens. Each block expects the names and the default left by the one before.
TEST(CriteriaWindows, EditorCancelAndNames)
{
    WindowShop shop;
    {
        frmFSCriteria ed(shop.eds);
        LoadNew(ed, "A", 1);
        Combo(ed, "cboTable(0)")->setCurrentText("Orders");
        Combo(ed, "cboLVal(0)")->setCurrentText("Total");
        Combo(ed, "cboOps(0)")->setCurrentText(">");
        Combo(ed, "cboRVal(0)")->setEditText("100");
        ed.cmdOK_Click();
    }
    ASSERT_EQ(shop.Names(1), (QStringList{"No Filter", "A*"}));
    // A second filter: asked whether it becomes the default (No); a taken name is refused.
    {
        frmFSCriteria ed(shop.eds);
        LoadNew(ed, "A", 1);
        EXPECT_FALSE(ed.chkDefault->isChecked());
        Combo(ed, "cboTable(0)")->setCurrentText("Orders");
        Combo(ed, "cboLVal(0)")->setCurrentText("State");
        ed.cmdOK_Click();
        // The refusal leaves the editor and its rows as they were, so the same object can take a
        // new name and a second OK.
        EXPECT_EQ(shop.dlg.LastQuestion().title, "Filter Criteria Name Error");
        // The blanks around the name are dropped on OK: the list below holds "B".
        ed.txtName->setText("  B  ");
        // Answers are queued ahead of the click that asks for them. "No" leaves the default with
        // A.
        shop.dlg.PushResult(Vb::vbNo);
        ed.cmdOK_Click();
        EXPECT_EQ(shop.dlg.LastQuestion().text, "Do you want to set this criteria as the default?");
    }
    // A new criterion goes right behind the built-in entry, so B stands before the older A.
    EXPECT_EQ(shop.Names(1), (QStringList{"No Filter", "B", "A*"}));
    // Editing A: rows changed, then Cancel puts them back; the place stays.
    {
        frmFSCriteria ed(shop.eds);
        ed.SelectedFS = "A";
        // AfterName is the criterion standing before the edited one in the collection, here B in
        // "No Filter", "B", "A". An edited criterion keeps its place by it.
        ed.AfterName = "B";
        ed.AmIFilterOrSort = 1;
        ed.Form_Load();
        EXPECT_EQ(Combo(ed, "cboRVal(0)")->currentText(), "100");
        EXPECT_EQ(Combo(ed, "cboOps(0)")->currentText(), ">");
        Combo(ed, "cboLogical(0)")->setCurrentText("AND");
        Combo(ed, "cboTable(1)")->setCurrentText("Orders");
        ed.reject();   // the close box is Cancel
        EXPECT_TRUE(ed.bCanceled);
    }
    EXPECT_EQ(shop.col->GetNamedFS(1, "A")->Filter.ExprCount(), 1);
    // B comes earlier in the collection, yet the text is A's, because GetFilterCriteria goes by
    // the default.
    EXPECT_EQ(shop.col->GetFilterCriteria(2), "[Total] > 100");
    // Renamed on OK: the key follows, the place stays.
    {
        frmFSCriteria ed(shop.eds);
        ed.SelectedFS = "A";
        ed.AfterName = "B";
        ed.AmIFilterOrSort = 1;
        ed.Form_Load();
        ed.txtName->setText("Big");
        ed.cmdOK_Click();
    }
    EXPECT_EQ(shop.Names(1), (QStringList{"No Filter", "B", "Big*"}));
    // A key is the name followed by the kind, so the filter "Big" is found under "Big1". The key
    // has to change with the name, or lookups by the new name would miss.
    EXPECT_TRUE(shop.col->Items.Contains("Big1"));
}

TEST(CriteriaWindows, EditorSortRows)
{
    WindowShop shop;
    frmFSCriteria ed(shop.eds);
    LoadNew(ed, "S", 2);
    EXPECT_EQ(ed.windowTitle(), "Add a Sort Criteria");
    EXPECT_EQ(CommonForm::HelpContextOf(&ed), std::optional<int32_t>(8));
    EXPECT_TRUE(ed.fraSettings[1]->isVisibleTo(&ed));
    EXPECT_FALSE(ed.fraSettings[0]->isVisibleTo(&ed));
    // The filter and sort frames lie on the same spot, and the kind decides which one shows.
    EXPECT_EQ(ed.fraSettings[1]->pos(), ed.fraSettings[0]->pos());
    // "Colu&mn" is an access key (shown underlined), not an ampersand: it reaches the column list.
    EXPECT_EQ(ed.Label10->buddy(), Combo(ed, "cboColumn(0)"));
    Combo(ed, "cboSortTable(0)")->setCurrentText("Orders");
    Combo(ed, "cboColumn(0)")->setCurrentText("State");
    Combo(ed, "cboSortLogical(0)")->setCurrentText("AND");
    ASSERT_EQ(ed.SortRowCount(), 2);
    EXPECT_EQ(ed.SortRowAt(1).lblSortBy->text(), "then by");
    Combo(ed, "cboSortTable(1)")->setCurrentText("Orders");
    Combo(ed, "cboColumn(1)")->setCurrentText("Total");
    Combo(ed, "cboSortOrder(1)")->setCurrentText("Descending");
    ed.cmdOK_Click();
    EXPECT_EQ(shop.Names(2), (QStringList{"No Sort", "S*"}));
    // An ascending column adds no word of its own, and a descending one adds DESC. The blanks are
    // part of the text compared.
    EXPECT_EQ(shop.col->GetSortCriteria(), "[State] , [Total]  DESC");
}

TEST(CriteriaWindows, ListCommands)
{
    WindowShop shop;
    frmFilterAndSortList list(shop.eds);
    list.AmIFilterOrSort = 1;
    // The editor answers by itself: it names the new filter and says OK.
    QStringList afterNames;
    // The runner stands in for showing the editor, so no window waits for a user. It gets the
    // editor with its fields set but not loaded, calls Form_Load itself, and returns 1 after OK;
    // the runner that cancels, further down, returns 0.
    list.SetEditorRunner([&](frmFSCriteria& ed) {
        ed.Form_Load();
        afterNames << ed.AfterName;
        if (ed.bAddNew) {
            Combo(ed, "cboTable(0)")->setCurrentText("Orders");
            Combo(ed, "cboLVal(0)")->setCurrentText("State");
            // The criterion's own name serves as the value, so the condition shown in the list
            // tells which criterion it belongs to.
            Combo(ed, "cboRVal(0)")->setEditText(ed.SelectedFS);
            // The question about the default comes only when the box is unchecked, as for the
            // second filter. An answer queued for the first one would stay behind and be taken by
            // a later question.
            if (!ed.chkDefault->isChecked())
                shop.dlg.PushResult(Vb::vbNo);   // not the default
        } else {
            Combo(ed, "cboRVal(0)")->setEditText("edited");
        }
        ed.cmdOK_Click();
        return 1;
    });
    list.Form_Load();
    EXPECT_EQ(list.windowTitle(), "Filter Criteria List: ");
    EXPECT_EQ(ListTexts(list.ListView1, 0), QStringList{"No Filter"});
    // The built-in entry is the only one and is the default already, so none of the three commands
    // applies to it.
    EXPECT_FALSE(list.cmdEditList->isEnabled());
    EXPECT_FALSE(list.cmdDeleteList->isEnabled());
    EXPECT_FALSE(list.cmdSetAsDefault->isEnabled());
    list.cmdAddList_Click();
    list.cmdAddList_Click();
    // The first filter added became the default; the newest comes first.
    EXPECT_EQ(ListTexts(list.ListView1, 0), (QStringList{"FilterName2", "FilterName1", "No Filter"}));
    EXPECT_EQ(ListTexts(list.ListView1, 1), (QStringList{"", "Default", ""}));
    EXPECT_EQ(list.ListView1->topLevelItem(0)->text(2), "[State] = 'FilterName2'");
    EXPECT_EQ(list.ListView1->currentItem()->text(0), "FilterName2");
    // The preview of a filter without records: one empty row.
    EXPECT_EQ(list.ListView2->topLevelItemCount(), 1);
    // Edit keeps the place.
    list.ListView1->setCurrentItem(list.ListView1->topLevelItem(1));
    list.cmdEditList_Click();
    EXPECT_EQ(afterNames.last(), "FilterName2");
    EXPECT_EQ(ListTexts(list.ListView1, 0), (QStringList{"FilterName2", "FilterName1", "No Filter"}));
    EXPECT_EQ(list.ListView1->topLevelItem(1)->text(2), "[State] = 'edited'");
    EXPECT_FALSE(list.cmdSetAsDefault->isEnabled());
    // Set as default, then delete the default: the first of the kind that is not the default takes it.
    list.ListView1->setCurrentItem(list.ListView1->topLevelItem(0));
    list.cmdSetAsDefault_Click();
    // The collection holds "No Filter" first while the window lists it last. Setting the default
    // moves the star and leaves the order alone.
    EXPECT_EQ(shop.Names(1), (QStringList{"No Filter", "FilterName2*", "FilterName1"}));
    EXPECT_FALSE(list.cmdSetAsDefault->isEnabled());
    shop.dlg.PushResult(Vb::vbYes);
    list.cmdDeleteList_Click();
    EXPECT_EQ(shop.dlg.LastQuestion().text, "Are you sure that you want to delete this criteria?\r\nFilterName2");
    EXPECT_EQ(shop.Names(1), (QStringList{"No Filter*", "FilterName1"}));
    // The built-in entry is neither edited nor deleted.
    list.ListView1->setCurrentItem(list.ListView1->topLevelItem(1));
    EXPECT_EQ(list.ListView1->currentItem()->text(0), "No Filter");
    EXPECT_FALSE(list.cmdDeleteList->isEnabled());
    EXPECT_FALSE(list.cmdEditList->isEnabled());
    // The default is "No Filter" again, as at load.
    list.cmdClose_Click();
    // The flag compares the default at closing with the one at load. In between it went from "No
    // Filter" to FilterName1, to FilterName2 and back, which counts as no change.
    EXPECT_FALSE(list.bDefaultChanged());
}

TEST(CriteriaWindows, ListPreview)
{
    WindowShop shop;
    // The filter is put into the collection directly, without the editor, so it does not become
    // the default on the way. That leaves something for cmdSetAsDefault_Click to change at the
    // end.
    auto f = std::make_shared<classFSCriteria>();
    f->Name = "Big";
    f->Filter.SetEnabled(true);
    f->Filter.SetTable(0, "Orders");
    f->Filter.SetLVal(0, "Total");
    f->Filter.SetOp(0, ">");
    f->Filter.SetRVal(0, "100");
    shop.col->Items.InsertAfter(f, f->Key(), "No Filter1");
    frmFilterAndSortList list(shop.eds);
    list.AmIFilterOrSort = 1;
    // Building the shop and adding the filter may have marked the document. Clearing the mark here
    // means that a dirty flag seen below can only come from loading the list or selecting in it.
    shop.eds.SetDirty(false);
    list.Form_Load();
    list.ListView1->setCurrentItem(list.ListView1->topLevelItem(0));
    EXPECT_EQ(list.lblPreview->text(), "Data Preview:Big");
    // Looking changes nothing of the document.
    EXPECT_FALSE(shop.eds.Get_bIsDirty());
    // [Total] > 100 lets through orders 2 (150), 3 (200) and 4 (120) and drops order 1 (50).
    ASSERT_EQ(list.ListView2->topLevelItemCount(), 3);
    EXPECT_EQ(list.ListView2->headerItem()->text(0), "[Orders].[ID]");
    EXPECT_EQ(ListTexts(list.ListView2, 0), (QStringList{"2", "3", "4"}));
    // Closing with the close box tells the opener too.
    list.reject();
    EXPECT_FALSE(list.bDefaultChanged());
    // A changed data source is a changed document.
    classLabel label;
    // The label reports itself dirty when its data source is. eds is unmarked at this point, so
    // putting it in the slot does not make the label dirty.
    label.Owners().Set(LabelTableSlot::DataSource, &shop.eds);
    EXPECT_FALSE(label.Dirty());
    list.cmdSetAsDefault_Click();   // "Big", selected
    EXPECT_TRUE(label.Dirty());
    shop.eds.SavedOK();
    EXPECT_FALSE(label.Dirty());
    // eds belongs to the shop, so the label lets go of it before it is destroyed itself.
    label.Owners().Set(LabelTableSlot::DataSource, nullptr);
}

// The popup menu's commands and the editor's closing leave their trace lines.
TEST(CriteriaWindows, PopupCommandsAndEditorCloseAreTraced)
{
    WindowShop shop;
    QTemporaryDir logDir;
    classTrace trace(logDir.path(), false);
    // g_Trace is global and is about to point at a local object. The old pointer is kept and put
    // back before the test ends, or later code would trace into a destroyed object.
    classTrace* const before = g_Trace;
    g_Trace = &trace;
    trace.SetLogging(true);
    // Reads the log afresh and keeps what follows the first " - " of each line, skipping those
    // three characters. Lines without the separator are dropped, and trimming removes a trailing
    // carriage return.
    const auto lines = [&trace] {
        QFile f(trace.LogFilePath(1));
        f.open(QIODevice::ReadOnly);
        QStringList l;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (const int dash = line.indexOf(" - "); dash >= 0)
                l << QString::fromUtf8(line.mid(dash + 3)).trimmed();
        return l;
    };
    frmFilterAndSortList list(shop.eds);
    list.AmIFilterOrSort = 2;
    int editors = 0;
    list.SetEditorRunner([&](frmFSCriteria& ed) {
        ed.Form_Load();
        ++editors;
        ed.cmdCancel_Click();
        return 0;
    });
    list.Form_Load();
    // The actions are triggered by name, so the menu's own connections run and not just the
    // handlers behind them.
    list.findChild<QAction*>("mnuAddNew")->trigger();
    list.findChild<QAction*>("mnuEdit")->trigger();
    shop.dlg.PushResult(Vb::vbNo);
    list.findChild<QAction*>("mnuDelete")->trigger();
    // Three commands ran but one editor opened. The list holds only the built-in "No Sort", which
    // is not edited, so the Edit command leaves its trace line and goes no further.
    EXPECT_EQ(editors, 1);
    // Rows removed by "(End)" are traced when they are destroyed, a moment later.
    {
        // The kind is not set here. The editor makes its filter rows and its sort rows either way,
        // so both sets can be worked from one window.
        frmFSCriteria ed(shop.eds);
        ed.bAddNew = true;
        ed.SelectedFS = "F";
        ed.Form_Load();
        Combo(ed, "cboTable(0)")->setCurrentText("Orders");
        Combo(ed, "cboLVal(0)")->setCurrentText("Shipped");
        Combo(ed, "cboLogical(0)")->setCurrentText("AND");
        Combo(ed, "cboLogical(1)")->setCurrentText("AND");
        // Takes away rows 1 and 2 at once, which gives the two tmrUnload lines; the sort side
        // below loses one row and gives tmrUnloadSort:1.
        Combo(ed, "cboLogical(0)")->setCurrentText("(End)");
        Combo(ed, "cboSortLogical(0)")->setCurrentText("AND");
        Combo(ed, "cboSortLogical(0)")->setCurrentText("(End)");
        // The deletes are sent while the editor still lives and logging is on, so the lines
        // written on destruction reach the log before it is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ed.FilterRowCount(), 1);
    }
    const QStringList log = lines();
    trace.SetLogging(false);
    g_Trace = before;
    for (const char* expected : {"frmFilterAndSortList::mnuAddNew_Click", "frmFSCriteria::Unload",
                                 "frmFilterAndSortList::mnuEdit_Click", "frmFilterAndSortList::mnuDelete_Click",
                                 "frmFSCriteria::tmrUnload:1", "frmFSCriteria::tmrUnload:2", "frmFSCriteria::tmrUnloadSort:1",
                                 "frmFSCriteria::IsNotInTheList", "classSortNew::GetLogicals"})
        EXPECT_TRUE(log.contains(QString::fromLatin1(expected))) << expected << "\n" << log.join('\n').toStdString();
    EXPECT_LT(log.indexOf("frmFilterAndSortList::mnuAddNew_Click"), log.indexOf("frmFSCriteria::Unload"));
    // Rows go from the first below the "(End)" down, and are destroyed in that order.
    EXPECT_LT(log.indexOf("frmFSCriteria::RemoveControls:1"), log.indexOf("frmFSCriteria::RemoveControls:2"));
    EXPECT_LT(log.indexOf("frmFSCriteria::tmrUnload:1"), log.indexOf("frmFSCriteria::tmrUnload:2"));
}

// A stored criterion of nine rows opens with rows 0 to 7 shown and row 8 hidden below them.
TEST(CriteriaWindows, NineStoredRowsOpenWithEightShown)
{
    WindowShop shop;
    struct Case {
        int kind;
        const char *table, *column, *logical;
    };
    // The %1 takes the row number. Both kinds store a criterion called "Nine" in the same shop
    // without a clash, because the kind is part of the key.
    for (const Case& c : {Case{1, "cboTable(%1)", "cboLVal(%1)", "cboLogical(%1)"},
                          Case{2, "cboSortTable(%1)", "cboColumn(%1)", "cboSortLogical(%1)"}}) {
        SCOPED_TRACE(c.kind);
        {
            frmFSCriteria add(shop.eds);
            LoadNew(add, "Nine", c.kind);
            for (int r = 0; r < 9; ++r) {
                Combo(add, QString::fromLatin1(c.table).arg(r))->setCurrentText("Orders");
                Combo(add, QString::fromLatin1(c.column).arg(r))->setCurrentText("State");
                if (c.kind == 1)
                    Combo(add, QStringLiteral("cboRVal(%1)").arg(r))->setEditText("WA");
                // "AND" on row r is what creates row r + 1, so it comes last in each turn. Row 8
                // keeps "(End)", which leaves nine rows and not ten.
                if (r < 8)
                    Combo(add, QString::fromLatin1(c.logical).arg(r))->setCurrentText("AND");
            }
            add.cmdOK_Click();
            // If OK had been refused, there would be no "Nine" to open below.
            ASSERT_FALSE(add.FSCanceled);
        }
        frmFSCriteria ed(shop.eds);
        ed.SelectedFS = "Nine";
        ed.AmIFilterOrSort = c.kind;
        ed.Form_Load();
        QScrollBar* bar = c.kind == 1 ? ed.vscExpr : ed.VScroll1;
        EXPECT_TRUE(bar->isEnabled());
        EXPECT_EQ(bar->value(), 0);
        for (int r = 0; r < 9; ++r)
            EXPECT_EQ(Combo(ed, QString::fromLatin1(c.table).arg(r))->isVisibleTo(&ed), r < 8) << r;
        if (c.kind == 2) {
            EXPECT_FALSE(ed.SortRowAt(8).lblSortBy->isVisibleTo(&ed));
        }
        // The first row stays where it was made.
        EXPECT_EQ(Combo(ed, QString::fromLatin1(c.table).arg(0))->y(), qRound(ScreenMetrics::TwipsToPixelsY(45)));
        // Scrolling to the end shows the last row alone at the top.
        bar->setValue(bar->maximum());
        // At its maximum the bar has row 8 as the first row shown and everything above it hidden.
        // This differs from the state after adding a ninth row, where the value 1 shows rows 1 to
        // 8.
        EXPECT_TRUE(Combo(ed, QString::fromLatin1(c.table).arg(8))->isVisibleTo(&ed));
        EXPECT_EQ(Combo(ed, QString::fromLatin1(c.table).arg(8))->y(), 0);
        EXPECT_FALSE(Combo(ed, QString::fromLatin1(c.table).arg(7))->isVisibleTo(&ed));
    }
}

// A row whose expression has gone from under it (the criterion shrunk behind the window's back):
// each list's handler reports the error under its own name and lets nothing out of the event.
TEST(CriteriaWindows, RowHandlerErrorsAreReportedUnderTheirNames)
{
    WindowShop shop;
    struct Case {
        const char* list;
        const char* entry;   // nullptr: the list's first entry chosen anew; "=edit": typed text
        const char* where;   // nullptr: the handler passes over its failing steps unreported
    };
    const struct {
        int kind;
        std::vector<Case> cases;
    } kinds[] = {
        {1,
         {{"cboLParen(2)", "(", "cboLParen_Click()"},
          {"cboTable(2)", "Orders", "cboTable_Click()"},
          {"cboLVal(2)", nullptr, nullptr},
          {"cboOps(2)", "<>", "cboOps_Click()"},
          {"cboRVal(2)", nullptr, "cboRVal_Click()"},
          {"cboRVal(2)", "=edit", "cboRVal_Change()"},
          {"cboRParen(2)", ")", "cboRParen_Click()"},
          {"cboLogical(2)", "AND", "cboLogical_Click()"}}},
        {2,
         {{"cboSortTable(2)", "Orders", "cboSortTable_Click()"},
          {"cboColumn(2)", nullptr, "cboColumn_Click()"},
          {"cboSortOrder(2)", "Descending", "cboSortOrder_Click()"},
          {"cboSortLogical(2)", "AND", "cboSortLogical_Click()"}}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        frmFSCriteria ed(shop.eds);
        LoadNew(ed, "Broken", k.kind);
        const QString logical = k.kind == 1 ? "cboLogical(%1)" : "cboSortLogical(%1)";
        // The two "AND"s make rows 1 and 2. All the cases work on row 2, the last one.
        Combo(ed, logical.arg(0))->setCurrentText("AND");
        Combo(ed, logical.arg(1))->setCurrentText("AND");
        ASSERT_EQ(k.kind == 1 ? ed.FilterRowCount() : ed.SortRowCount(), 3);
        // The criterion is cut to one expression directly, which the window does not notice: it
        // still shows three rows. From here on the lists of row 2 stand for an expression that
        // does not exist.
        if (k.kind == 1)
            ed.EditedCriterion()->Filter.SetExprCount(1);
        else
            ed.EditedCriterion()->Sort.SetExprCount(1);
        for (const Case& c : k.cases) {
            SCOPED_TRACE(c.list);
            // Drops the reports of the previous case, so that those read below belong to this one.
            shop.dlg.Clear();
            QComboBox* list = Combo(ed, c.list);
            ASSERT_TRUE(list);
            EXPECT_NO_THROW({
                if (!c.entry) {
                    // Choosing the entry that is already current raises no event. Going through -1
                    // first makes entry 0 a real change.
                    list->setCurrentIndex(-1);
                    list->setCurrentIndex(0);
                } else if (QString(c.entry) == "=edit") {
                    // Changes the text without choosing an entry, which is what reaches the Change
                    // handler and not the Click one.
                    list->setEditText("typed");
                } else {
                    list->setCurrentText(c.entry);
                }
            });
            QStringList reports;
            for (const DialogQuestion& q : shop.dlg.Questions())
                reports << q.text;
            // One action can set off several handlers, each with its own report, so the name is
            // looked for in all the texts joined together.
            if (c.where)
                EXPECT_TRUE(reports.join('\n').contains(QStringLiteral("[Details: frmFSCriteria::") + c.where + "]"))
                    << reports.join('\n').toStdString();
            else
                EXPECT_FALSE(reports.join('\n').contains("cboLVal_Click")) << reports.join('\n').toStdString();
        }
    }
}

// A stored criterion whose last expression goes on ("AND") opens with a default row after it.
TEST(CriteriaWindows, StoredLastRowThatGoesOnGetsItsNextRow)
{
    WindowShop shop;
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        {
            frmFSCriteria add(shop.eds);
            LoadNew(add, "GoesOn", kind);
            Combo(add, kind == 1 ? "cboTable(0)" : "cboSortTable(0)")->setCurrentText("Orders");
            Combo(add, kind == 1 ? "cboLVal(0)" : "cboColumn(0)")->setCurrentText("State");
            if (kind == 1) {
                Combo(add, "cboRVal(0)")->setEditText("WA");
                // Set on the criterion and not through the list, because choosing "AND" there
                // would add the next row at once. What gets stored is a single expression that
                // says it goes on.
                add.EditedCriterion()->Filter.SetLogical(0, "AND");
            } else {
                add.EditedCriterion()->Sort.SetLogical(0, "AND");
            }
            add.cmdOK_Click();
            ASSERT_FALSE(add.FSCanceled);
        }
        frmFSCriteria ed(shop.eds);
        ed.SelectedFS = "GoesOn";
        ed.AmIFilterOrSort = kind;
        ed.Form_Load();
        const classFSCriteria& c = *ed.EditedCriterion();
        // The window and the criterion have to grow together. A row without its expression would
        // fail in its handlers.
        EXPECT_EQ(kind == 1 ? ed.FilterRowCount() : ed.SortRowCount(), 2);
        EXPECT_EQ(kind == 1 ? c.Filter.ExprCount() : c.Sort.ExprCount(), 2);
        EXPECT_EQ(Combo(ed, kind == 1 ? "cboLogical(0)" : "cboSortLogical(0)")->currentText(), "AND");
        EXPECT_EQ(Combo(ed, kind == 1 ? "cboTable(1)" : "cboSortTable(1)")->currentText(), "(None)");
        EXPECT_EQ(Combo(ed, kind == 1 ? "cboLogical(1)" : "cboSortLogical(1)")->currentText(), "(End)");
        EXPECT_EQ(kind == 1 ? c.Filter.Expr(0).LVal : c.Sort.Expr(0).ColName, "State");
        ed.cmdCancel_Click();
    }
}

// The criterion editor and the criteria list on the real display, driven with the pointer and
// keys: a logical chosen with the keyboard adds a row, the list's Add opens the editor, whose
// close box cancels; screenshots of both windows go into the test's folder.

#include "data/classEDS.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "data/criteria/ui/frmFSCriteria.h"
#include "data/criteria/ui/frmFilterAndSortList.h"
#include "platform/ScriptedDialogService.h"
#include "tests/gui/LiveDisplay.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A data source over a small SQLite table of three orders in a temporary folder. The folder is
// declared first, so it is created before the source that uses it and deleted after that source is
// gone.
struct Shop {
    QTemporaryDir dir;
    classEDS eds;
    Shop()
    {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(dir.filePath("shop.sqlite")).constData(), &db);
        sqlite3_exec(db,
                     "CREATE TABLE Orders (ID INTEGER, State TEXT, Total REAL);"
                     "INSERT INTO Orders VALUES (1, 'WA', 50), (2, 'OR', 150), (3, 'WA', 200);",
                     nullptr, nullptr, nullptr);
        // The table is written through a connection of its own, which is closed before the data
        // source is given the file.
        sqlite3_close(db);
        eds.AddATable(dir.filePath("shop.sqlite"), "Orders", 0, ",", true);
        for (const char* c : {"ID", "State", "Total"})
            eds.AddASelectedField("Orders", c);
        // Puts in the default entries; the list test relies on this when it inserts after the key
        // "No Filter1".
        CriteriaOf(eds)->SetupNoFilterAndNoSortCriteria();
    }
};

}

TEST(CriteriaWindowsOnDisplay, EditorRowsByKeyboard)
{
    REQUIRE_TEST_DISPLAY();
    // The service is declared before the guard that holds its address, so it is destroyed after
    // the guard.
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    Shop shop;
    frmFSCriteria ed(shop.eds);
    ed.bAddNew = true;
    ed.SelectedFS = "Big orders";
    // 1 makes the editor work on a filter and 2 on a sort. The mode and the name are set before
    // Form_Load, which is called by hand here.
    ed.AmIFilterOrSort = 1;
    ed.Form_Load();
    ed.show();
    ed.activateWindow();
    // Keys sent through the display go to the active window, so nothing is typed until the editor
    // is active.
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return ed.isActiveWindow(); }));
    ed.findChild<QComboBox*>("cboTable(0)")->setCurrentText("Orders");
    ed.findChild<QComboBox*>("cboLVal(0)")->setCurrentText("Total");
    ed.findChild<QComboBox*>("cboOps(0)")->setCurrentText(">");
    // The value typed, the logical chosen with the keys: "AND" adds a row.
    QComboBox* value = ed.findChild<QComboBox*>("cboRVal(0)");
    LiveDisplay::Click(LiveDisplay::OnScreen(value).center() - QPoint(10, 0));
    // Ctrl+A selects the old content, so the digits replace it. They arrive through the display's
    // event queue, which is why the stored value is waited for rather than read at once.
    LiveDisplay::Keys({"ctrl+a", "1", "0", "0"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return ed.EditedCriterion()->Filter.Expr(0).RVal == "100"; }));
    QComboBox* logical = ed.findChild<QComboBox*>("cboLogical(0)");
    LiveDisplay::Click(LiveDisplay::OnScreen(logical).center());
    // Gives the dropped list time to open, so that Down moves within it.
    LiveDisplay::Settle(300);
    LiveDisplay::Keys({"Down", "Return"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return ed.FilterRowCount() == 2; })) << logical->currentText().toStdString();
    EXPECT_EQ(logical->currentText(), "AND");
    // The new row takes over the focus at its table list, ready for the next condition.
    EXPECT_TRUE(ed.findChild<QComboBox*>("cboTable(1)")->hasFocus());
    LiveDisplay::Settle(300);
    // The grab reaches 30 pixels above the window and 4 beyond the other sides, room for a title
    // bar and borders.
    const QImage shot = LiveDisplay::Grab(LiveDisplay::OnScreen(&ed).adjusted(-4, -30, 4, 4));
    EXPECT_FALSE(shot.isNull());
    shot.save(LiveDisplay::ShotPath(shop.dir.path(), QStringLiteral("frmFSCriteria.png")));
    // "(End)" by the keys removes the row again.
    LiveDisplay::Click(LiveDisplay::OnScreen(logical).center());
    LiveDisplay::Settle(300);
    LiveDisplay::Keys({"Up", "Return"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return ed.FilterRowCount() == 1; }));
    ed.close();
}

// Tabbing into the first left parenthesis after the window has opened goes on to the first
// table list, once: Shift+Tab back from there stays in the parenthesis.
TEST(CriteriaWindowsOnDisplay, FirstFocusOfAParenthesisGoesToTheTable)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    Shop shop;
    frmFSCriteria ed(shop.eds);
    ed.bAddNew = true;
    ed.SelectedFS = "Big orders";
    ed.AmIFilterOrSort = 1;
    ed.Form_Load();
    ed.show();
    ed.activateWindow();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return ed.isActiveWindow(); }));
    QComboBox* lparen = ed.findChild<QComboBox*>("cboLParen(0)");
    QComboBox* table = ed.findChild<QComboBox*>("cboTable(0)");
    ASSERT_TRUE(lparen && table);
    // The control that Tab leaves for the parenthesis.
    QWidget* before = lparen->previousInFocusChain();
    // Walks back through the focus chain, past hidden, disabled and non-Tab widgets. The chain is
    // a ring, so arriving at the parenthesis again means there is no such control, and the check
    // below then fails.
    while (before != lparen && !(before->isVisible() && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus)))
        before = before->previousInFocusChain();
    ASSERT_NE(before, lparen);
    // The focus is set from code only to get to the starting point; the step under test is the
    // real Tab key.
    before->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return before->hasFocus(); }));
    LiveDisplay::Keys({"Tab"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return table->hasFocus(); }, 3000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : std::string());
    LiveDisplay::Keys({"shift+Tab"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return lparen->hasFocus(); }, 3000));
    // A second look after a pause catches a jump to the table that would come late, after the
    // focus had already reached the parenthesis.
    LiveDisplay::Settle(300);
    EXPECT_TRUE(lparen->hasFocus());
    ed.close();
}

TEST(CriteriaWindowsOnDisplay, ListAddThenCloseBox)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    Shop shop;
    auto f = std::make_shared<classFSCriteria>();
    f->Name = "Washington";
    f->Filter.SetEnabled(true);
    f->Filter.SetTable(0, "Orders");
    f->Filter.SetLVal(0, "State");
    f->Filter.SetRVal(0, "WA");
    // The new filter goes in next to the default entry, so the list has two names to show before
    // Add is pressed.
    CriteriaOf(shop.eds)->Items.InsertAfter(f, f->Key(), "No Filter1");
    frmFilterAndSortList list(shop.eds);
    list.AmIFilterOrSort = 1;
    list.Form_Load();
    list.show();
    list.activateWindow();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return list.isActiveWindow(); }));
    // Aims at the first row: 8 pixels below the header and 40 in from the left. Selecting it must
    // fill the second list with two lines.
    LiveDisplay::Click(LiveDisplay::OnScreen(list.ListView1).topLeft() + QPoint(40, list.ListView1->header()->height() + 8));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return list.ListView2->topLevelItemCount() == 2; }));
    const QImage shot = LiveDisplay::Grab(LiveDisplay::OnScreen(&list).adjusted(-4, -30, 4, 4));
    shot.save(LiveDisplay::ShotPath(shop.dir.path(), QStringLiteral("frmFilterAndSortList.png")));
    // Add opens the editor; its close box (the window manager's) is Cancel.
    bool closed = false;
    // The handler may be asked again while the editor is closing, so the flag makes it send Alt+F4
    // once and no keys after that.
    ModalKeys keys([&](QWidget*) -> QStringList {
        if (closed)
            return {};
        closed = true;
        return {QStringLiteral("alt+F4")};
    });
    LiveDisplay::Click(LiveDisplay::OnScreen(list.cmdAddList).center());
    // Waits for both: the key has been sent, and no modal window is left. Either alone could hold
    // too early, since before the editor opens there is no modal window either.
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return closed && !QApplication::activeModalWidget(); }, 20000));
    QStringList names;
    for (int i = 0; i < list.ListView1->topLevelItemCount(); ++i)
        names << list.ListView1->topLevelItem(i)->text(0);
    // The names are the same two as before, so the cancelled editor has added nothing.
    EXPECT_EQ(names, (QStringList{"Washington", "No Filter"}));
    list.close();
}

// A filter value typed with the keys is the value stored: "10" stays 10 although the column
// holds 10.44 and 10.38, which the value list offers.
TEST(CriteriaWindowsOnDisplay, ATypedValueIsStoredAsTyped)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString file = dir.filePath("prices.sqlite");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "CREATE TABLE Items (Code TEXT, Price REAL);"
                 "INSERT INTO Items VALUES ('A', 10.44), ('B', 10.38), ('C', 12), ('D', 9.5);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    classEDS eds;
    eds.AddATable(file, "Items", 0, ",", true);
    for (const char* c : {"Code", "Price"})
        eds.AddASelectedField("Items", c);
    classFSCriteriaCol* col = CriteriaOf(eds);
    col->SetupNoFilterAndNoSortCriteria();
    frmFSCriteria ed(eds);
    ed.bAddNew = true;
    // The collection supplies the name for the new filter.
    ed.SelectedFS = col->GetNewName(1);
    ed.AmIFilterOrSort = 1;
    ed.Form_Load();
    ed.show();
    ed.activateWindow();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return ed.isActiveWindow(); }));
    ed.findChild<QComboBox*>("cboTable(0)")->setCurrentText("Items");
    ed.findChild<QComboBox*>("cboLVal(0)")->setCurrentText("Price");
    ed.findChild<QComboBox*>("cboOps(0)")->setCurrentText(">");
    QComboBox* value = ed.findChild<QComboBox*>("cboRVal(0)");
    // findText gives -1 for a missing entry, so a result above 0 means 10.44 is offered and is not
    // the first entry. That makes it a candidate that begins with the typed "10".
    ASSERT_GT(value->findText("10.44"), 0);
    LiveDisplay::Click(LiveDisplay::OnScreen(value).center() - QPoint(10, 0));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return value->hasFocus(); }));
    LiveDisplay::Keys({"ctrl+a"});
    LiveDisplay::Type(QStringLiteral("10"));
    // Leaves time for a late completion to change the text before it is read.
    LiveDisplay::Settle(500);
    EXPECT_EQ(value->currentText().toStdString(), "10");
    EXPECT_EQ(ed.EditedCriterion()->Filter.Expr(0).RVal.toStdString(), "10");
    LiveDisplay::Click(LiveDisplay::OnScreen(ed.cmdOK).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !ed.isVisible(); }));
    EXPECT_FALSE(ed.bCanceled);
    // Position 2 holds the newly stored filter. The column name is in brackets, and the number has
    // no quotes and is still 10.
    EXPECT_EQ(col->GetFilterCriteria(2).toStdString(), "[Price] > 10");
}

// A stored sort of nine keys opens with eight rows shown; a click on the scroll bar's lower
// arrow moves the window down one row, so the ninth shows and the first leaves.
TEST(CriteriaWindowsOnDisplay, NineSortKeysOpenWithEightShown)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    Shop shop;
    {
        // The first editor, never shown, only stores the sort. It has its own block, so it is gone
        // before the second one opens.
        frmFSCriteria add(shop.eds);
        add.bAddNew = true;
        add.SelectedFS = "Nine";
        add.AmIFilterOrSort = 2;
        add.Form_Load();
        for (int r = 0; r < 9; ++r) {
            add.findChild<QComboBox*>(QStringLiteral("cboSortTable(%1)").arg(r))->setCurrentText("Orders");
            add.findChild<QComboBox*>(QStringLiteral("cboColumn(%1)").arg(r))->setCurrentText("State");
            // "AND" continues the sort with another row, so rows 0 to 7 get it and row 8, the
            // ninth, ends the sort.
            if (r < 8)
                add.findChild<QComboBox*>(QStringLiteral("cboSortLogical(%1)").arg(r))->setCurrentText("AND");
        }
        add.cmdOK_Click();
        ASSERT_FALSE(add.FSCanceled);
    }
    // bAddNew is not set this time; the editor is given the name of the sort stored above.
    frmFSCriteria ed(shop.eds);
    ed.SelectedFS = "Nine";
    ed.AmIFilterOrSort = 2;
    ed.Form_Load();
    ed.show();
    ed.activateWindow();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return ed.isActiveWindow(); }));
    LiveDisplay::Settle(300);
    const QImage shot = LiveDisplay::Grab(LiveDisplay::OnScreen(&ed).adjusted(-4, -30, 4, 4));
    shot.save(LiveDisplay::ShotPath(shop.dir.path(), QStringLiteral("frmFSCriteria-nine-sort-keys.png")));
    const auto row = [&](int r) { return ed.SortRowAt(r).cboSortTable; };
    // Rows count from 0, so row 7 is the eighth and last one shown, and row 8 is the ninth.
    EXPECT_TRUE(row(7)->isVisible());
    EXPECT_FALSE(row(8)->isVisible());
    EXPECT_FALSE(ed.SortRowAt(8).lblSortBy->isVisible());
    ASSERT_TRUE(ed.VScroll1->isEnabled());
    const QRect bar = LiveDisplay::OnScreen(ed.VScroll1);
    // Four pixels above the bottom edge lies on the lower arrow, which moves the bar by a single
    // step.
    LiveDisplay::Click(QPoint(bar.center().x(), bar.bottom() - 4));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return ed.VScroll1->value() == 1; }));
    EXPECT_TRUE(row(8)->isVisible());
    EXPECT_FALSE(row(0)->isVisible());
    // After the step, row 1 stands where row 0 was, at the very top of its container.
    EXPECT_EQ(row(1)->y(), 0);
    ed.close();
}

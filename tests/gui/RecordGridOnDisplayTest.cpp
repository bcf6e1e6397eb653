// The record grid on the real display, driven with the pointer and keys: the first load
// comes from its timer, a header click sorts, ctrl-clicks mark rows, Read Only is switched
// off with a click, the navigation bar moves the current row, and a cell typed over is written into the SQLite file.

#include "data/DBEditModel.h"
#include "data/classEDS.h"
#include "data/ui/frmDBEdit.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"
#include "tests/gui/LiveDisplay.h"

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QHeaderView>
#include <QLabel>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

QString Codes(const QString& path)
{
    QStringList out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT Code FROM Items ORDER BY rowid", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out.join(u',');
}

// The table Items of a new SQLite file made by the statements, with these columns selected.
void ItemsSource(classEDS& eds, const QString& path, const char* sql, std::initializer_list<const char*> columns)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    eds.SetLabelFileName(QFileInfo(path).dir().filePath("a.lab"));
    eds.AddATable(path, "Items", 0, ",", true);
    for (const char* c : columns)
        eds.AddASelectedField("Items", c);
}

}

TEST(RecordGridOnDisplay, SortMarkAndEditWithPointerAndKeys)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("stock.sqlite");
    classEDS eds;
    ItemsSource(eds, path,
                "CREATE TABLE Items (Code TEXT, Qty INTEGER);"
                "INSERT INTO Items VALUES ('C', 3), ('A', 1), ('D', 4), ('B', 2);",
                {"Code", "Qty"});

    frmDBEdit w(eds);
    w.resize(700, 400);
    w.show();
    w.activateWindow();
    DBEditModel* m = w.Model();
    // The first load comes from the window's timer once it is on screen.
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return m->RecordCount() == 4 && w.chkReadOnly->isEnabled(); }));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.isActiveWindow(); }));
    // A screenshot for a look: into VELTRANE_TEST_SHOTS when set, else the test's folder.
    {
        const QString folder = qEnvironmentVariable("VELTRANE_TEST_SHOTS", QFileInfo(path).absolutePath());
        QDir().mkpath(folder);
        LiveDisplay::Grab(LiveDisplay::OnScreen(&w).adjusted(-4, -30, 4, 4)).save(QDir(folder).filePath("frmDBEdit.png"));
    }
    QHeaderView* header = w.grdData->horizontalHeader();
    const QPoint codeHeader = header->mapToGlobal(QPoint(header->sectionViewportPosition(0) + 10, header->height() / 2));
    LiveDisplay::Click(codeHeader);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return m->data(m->index(0, 0), Qt::DisplayRole).toString() == "A"; }));
    EXPECT_TRUE(w.GridSQL().endsWith("ASC"));

    // Mark the first and the third row.
    auto rowPoint = [&](int row) {
        QTableView* g = w.grdData;
        const QRect r = g->visualRect(m->index(row, 0));
        return g->viewport()->mapToGlobal(r.center());
    };
    LiveDisplay::Click(rowPoint(0));
    LiveDisplay::Run("xdotool", {"keydown", "ctrl"});
    LiveDisplay::Click(rowPoint(2));
    LiveDisplay::Run("xdotool", {"keyup", "ctrl"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.MarkedRows() == QList<int>({0, 2}); }))
        << w.pnlSelected->text().toStdString();
    EXPECT_EQ(w.pnlSelected->text(), " Selected: 2");
    // The navigation bar moves the current row and leaves the marks alone.
    LiveDisplay::Click(LiveDisplay::OnScreen(w.NavButton(4)).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.CurrentRow() == 3; }));
    LiveDisplay::Click(LiveDisplay::OnScreen(w.NavButton(7)).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.CurrentRow() == 2; }));
    EXPECT_EQ(w.MarkedRows(), QList<int>({0, 2}));

    // Read Only off (the query goes back to the data source's own order), then type over
    // the second row's code.
    LiveDisplay::Click(LiveDisplay::OnScreen(w.chkReadOnly).center() - QPoint(LiveDisplay::OnScreen(w.chkReadOnly).width() / 2 - 8, 0));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return m->IsEditable(); }));
    ASSERT_EQ(m->data(m->index(1, 0), Qt::DisplayRole).toString(), "A");
    LiveDisplay::Click(rowPoint(1));
    LiveDisplay::Keys({"Z", "Return"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Codes(path) == "C,Z,D,B"; })) << Codes(path).toStdString();
    w.close();
}

// Opened with no stored size, the window shows every toolbar button (none behind the overflow
// arrow) and, after its first load, every column header whole.
TEST(RecordGridOnDisplay, OpensWithEveryButtonAndHeaderShown)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    classEDS eds;
    ItemsSource(eds, dir.filePath("stock.sqlite"),
                "CREATE TABLE Items (Code TEXT, Description TEXT, Qty INTEGER, Price REAL, Supplier TEXT, Warehouse TEXT);"
                "INSERT INTO Items VALUES ('C', 'Bolt', 3, 0.5, 'North', 'W1'), ('A', 'Nut', 1, 0.25, 'South', 'W2');",
                {"Code", "Description", "Qty", "Price", "Supplier", "Warehouse"});
    frmDBEdit w(eds);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.Model()->RecordCount() == 2 && w.chkReadOnly->isEnabled(); }));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.isActiveWindow(); }));
    LiveDisplay::Settle(300);
    const QString folder = qEnvironmentVariable("VELTRANE_TEST_SHOTS", dir.path());
    QDir().mkpath(folder);
    LiveDisplay::Grab(LiveDisplay::OnScreen(&w).adjusted(-4, -30, 4, 4)).save(QDir(folder).filePath("frmDBEdit-first-size.png"));
    auto* overflow = w.Toolbar1->findChild<QWidget*>("qt_toolbar_ext_button");
    EXPECT_TRUE(!overflow || !overflow->isVisible());
    for (QAction* a : w.Toolbar1->actions())
        if (a->isVisible()) {
            EXPECT_TRUE(LiveDisplay::OnScreen(&w).contains(LiveDisplay::OnScreen(w.Toolbar1->widgetForAction(a)))) << a->objectName().toStdString();
        }
    const QHeaderView* header = w.grdData->horizontalHeader();
    EXPECT_EQ(w.grdData->horizontalScrollBar()->maximum(), 0);
    for (int i = 0; i < w.Model()->columnCount(); ++i)
        EXPECT_LE(header->sectionViewportPosition(i) + header->sectionSize(i), w.grdData->viewport()->width()) << i;
    w.close();
}

// A grid without a stored size opens as tall as half the screen, whatever the screen (not a
// fixed six rows), and each time it opens again it stands where it was left, sized as it was.
TEST(RecordGridOnDisplay, OpensByTheScreenAndReopensWhereItWasLeft)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    classEDS eds;
    QString sql = "CREATE TABLE Items (Code TEXT, Description TEXT, Quantity INTEGER, Price REAL, Supplier TEXT, "
                  "Warehouse TEXT, Shelf TEXT, Colour TEXT, Weight REAL, Country TEXT);";
    for (int i = 0; i < 60; ++i)
        sql += QStringLiteral("INSERT INTO Items VALUES ('C%1', 'Bolt %1', %1, 0.5, 'North', 'W1', 'S1', 'Grey', 0.1, "
                              "'Netherlands');")
                   .arg(i);
    ItemsSource(eds, dir.filePath("stock.sqlite"), sql.toUtf8().constData(),
                {"Code", "Description", "Quantity", "Price", "Supplier", "Warehouse", "Shelf", "Colour", "Weight", "Country"});
    const QString folder = qEnvironmentVariable("VELTRANE_TEST_SHOTS", dir.path());
    QDir().mkpath(folder);
    QList<QRect> places;
    for (int round = 0; round < 3; ++round) {
        frmDBEdit w(eds);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.Model()->RecordCount() == 60 && w.chkReadOnly->isEnabled(); }));
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.isActiveWindow(); }));
        LiveDisplay::Settle(400);
        places << w.frameGeometry();
        if (round == 0) {
            const int screen = w.screen()->availableGeometry().height();
            EXPECT_GE(w.height(), screen / 2) << "a screen " << screen << " high";
            LiveDisplay::Grab(LiveDisplay::OnScreen(&w).adjusted(-4, -30, 4, 4))
                .save(QDir(folder).filePath("frmDBEdit-by-the-screen.png"));
        }
        w.close();
        QApplication::processEvents();
    }
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[2], places[0]);
}

// A new record (the + button) on an SQLite table whose first column is its autonumber: typing
// starts in the first column that takes a value, the autonumber column takes none, Tab goes on
// to the next column and Enter in the last one writes the record, as the check-mark button
// does. The record read back from the file has each value in its own column.
TEST(RecordGridOnDisplay, ANewRecordSkipsTheAutonumberAndEnterWritesIt)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("people.sqlite");
    classEDS eds;
    {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db,
                     "CREATE TABLE People (id INTEGER PRIMARY KEY, name TEXT, city TEXT);"
                     "INSERT INTO People (name, city) VALUES ('Ann', 'Oslo');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        eds.SetLabelFileName(dir.filePath("a.lab"));
        eds.AddATable(path, "People", 0, ",", true);
        for (const char* c : {"id", "name", "city"})
            eds.AddASelectedField("People", c);
    }
    frmDBEdit w(eds, nullptr);
    w.resize(700, 400);
    w.show();
    w.activateWindow();
    DBEditModel* m = w.Model();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return m->RecordCount() == 1 && w.chkReadOnly->isEnabled(); }));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.isActiveWindow(); }));
    LiveDisplay::Click(LiveDisplay::OnScreen(w.chkReadOnly).center() - QPoint(LiveDisplay::OnScreen(w.chkReadOnly).width() / 2 - 8, 0));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return m->IsEditable(); }));
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable) << "the autonumber takes no typing";
    LiveDisplay::Click(LiveDisplay::OnScreen(w.NavButton(9)).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.grdData->currentIndex().row() == 1 && w.grdData->indexWidget(w.grdData->currentIndex()); }));
    EXPECT_EQ(w.grdData->currentIndex().column(), 1) << "the new record starts in the name";
    LiveDisplay::Type(QStringLiteral("Bob"));
    LiveDisplay::Keys({"Tab"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.grdData->currentIndex().column() == 2 && w.grdData->indexWidget(w.grdData->currentIndex()); }));
    LiveDisplay::Type(QStringLiteral("Rome"));
    LiveDisplay::Grab(LiveDisplay::OnScreen(&w).adjusted(-4, -30, 4, 4)).save(LiveDisplay::ShotPath(dir.path(), QStringLiteral("frmDBEdit-new-record.png")));
    LiveDisplay::Keys({"Return"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return m->RecordCount() == 2; })) << dlg.LastQuestion().text.toStdString();
    EXPECT_TRUE(dlg.Questions().isEmpty()) << dlg.LastQuestion().text.toStdString();
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT id || '|' || name || '|' || city FROM People ORDER BY id", -1, &st, nullptr);
    QStringList rows;
    while (sqlite3_step(st) == SQLITE_ROW)
        rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_EQ(rows, QStringList({"1|Ann|Oslo", "2|Bob|Rome"}));
    w.close();
}

// A file of the program's own storage with a Boolean column and a NUMERIC(10,2) column, as the
// grid shows it on the display: True and False, and the price with its two decimals.
TEST(RecordGridOnDisplay, TruthValuesAndDecimalsShowAsTheColumnsHoldThem)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString path = dir.filePath("stock.sqlite");
    {
        jet::Database db = jet::Database::Create(path);
        db.CreateTable("Items", {jet::FieldDef{.name = "Code", .type = jet::DataType::Text, .size = 10},
                                 jet::FieldDef{.name = "InStock", .type = jet::DataType::Boolean}});
        db.Execute("INSERT INTO \"Items\" (\"Code\", \"InStock\") VALUES ('A-1', -1), ('B-2', 0)");
    }
    {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db,
                     "ALTER TABLE Items ADD COLUMN Price NUMERIC(10,2);"
                     "UPDATE Items SET Price = 10.1 WHERE Code = 'A-1'; UPDATE Items SET Price = 0.05 WHERE Code = 'B-2';",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    classEDS eds;
    eds.SetLabelFileName(dir.filePath("a.lab"));
    eds.AddATable(path, "Items", 0, ",", true);
    for (const char* c : {"Code", "InStock", "Price"})
        eds.AddASelectedField("Items", c);
    frmDBEdit w(eds);
    w.show();
    w.activateWindow();
    DBEditModel* m = w.Model();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return m->RecordCount() == 2 && w.isActiveWindow(); }));
    LiveDisplay::Settle(300);
    LiveDisplay::Grab(LiveDisplay::OnScreen(&w).adjusted(-4, -30, 4, 4))
        .save(LiveDisplay::ShotPath(dir.path(), QStringLiteral("frmDBEdit-types.png")));
    QStringList rows;
    for (int r = 0; r < m->RecordCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            if (!w.grdData->isColumnHidden(c))
                cells << m->data(m->index(r, c), Qt::DisplayRole).toString();
        rows << cells.join(u'|');
    }
    EXPECT_EQ(rows.join(" / ").toStdString(), "A-1|True|10.10 / B-2|False|0.05");
    w.close();
}

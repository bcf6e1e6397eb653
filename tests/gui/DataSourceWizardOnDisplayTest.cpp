// The data-source wizard on the real display, by keyboard only: the access keys move
// through the pages, the source type and file are chosen, the one table is ticked by
// itself, Select All takes every column and Escape leaves with a complete description,
// which a saved label file gives back through edsquery.

#include "core/AppInfo.h"
#include "data/classEDS.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "data/ui/frmEDS.h"
#include "data/ui/frmEDS_common.h"
#include "data/ui/frmLinks.h"
#include "platform/ScriptedDialogService.h"
#include "platform/Settings.h"
#include "platform/jet/Database.h"
#include "app/frmChild.h"
#include "app/DesignSurface.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "print/DemoLabel.h"
#include "tests/gui/LiveDisplay.h"
#include "tests/gui/LiveSession.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <cmath>

namespace {
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// The wizard's introduction pages: "0" shows them, "1" skips them.
void SkipIntroduction(const char* value)
{
    ASSERT_TRUE(Settings::SaveSetting(AppInfo::ProductName(), QStringLiteral("frmEDS"), QStringLiteral("SkipIntroduction"),
                                      QString::fromLatin1(value)));
}

// The wizard loaded and shown as the program shows it, with the keyboard focus.
bool ShowWizard(frmEDS& w)
{
    w.Form_Load();
    w.show();
    w.activateWindow();
    return LiveDisplay::WaitFor([&] { return w.isActiveWindow(); });
}

// Customers and Orders of a new database, to be linked by CustID; with a row each when asked.
void CreateShop(const QString& db, bool withRows = false)
{
    jet::Database d = jet::Database::Create(db);
    d.CreateTable("Customers", {jet::FieldDef{.name = "CustID", .type = jet::DataType::Long},
                                jet::FieldDef{.name = "Name", .type = jet::DataType::Text}});
    d.CreateTable("Orders", {jet::FieldDef{.name = "OrderID", .type = jet::DataType::Long},
                             jet::FieldDef{.name = "CustID", .type = jet::DataType::Long}});
    if (withRows) {
        d.Execute("INSERT INTO \"Customers\" VALUES (1, 'Ann')");
        d.Execute("INSERT INTO \"Orders\" VALUES (10, 1)");
    }
}

QString PageOf(const frmEDS& w) { return QStringLiteral("%1.%2").arg(w.CurrentPage().major).arg(w.CurrentPage().minor); }

// On the source page: the text-file type from the end of the type list, then the file name typed.
void ChooseTextFile(frmEDS& w, const classEDS& eds, const QString& file)
{
    auto* type = w.findChild<QComboBox*>("cboConnect");
    LiveDisplay::Keys({"alt+t"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return type->hasFocus(); }));
    LiveDisplay::Keys({"End", "Up"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return eds.Get_nDBType() == classEDS::kText; }));
    auto* name = w.findChild<QLineEdit*>("txtDatabaseName");
    LiveDisplay::Keys({"alt+f"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return name->hasFocus(); }));
    ASSERT_TRUE(LiveDisplay::Type(name, file));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return name->text() == file; }));
}
}

TEST(DataSourceWizardOnDisplay, CsvBoundByKeyboard)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("data"));
    const QString csv = dir.filePath("data/parts.csv");
    ASSERT_NO_FATAL_FAILURE(WriteFile(csv, "Part,Qty\nA-1,3\nB-2,5\n"));
    ASSERT_NO_FATAL_FAILURE(SkipIntroduction("0"));
    classEDS eds;
    CriteriaOf(eds)->SetupNoFilterAndNoSortCriteria();
    frmEDS w(eds);
    ASSERT_TRUE(ShowWizard(w));
    const auto page = [&w] { return PageOf(w); };
    const auto nextTo = [&](const QString& p) {
        LiveDisplay::Keys({"alt+n"});
        return LiveDisplay::WaitFor([&] { return page() == p; });
    };
    ASSERT_TRUE(nextTo("1.2"));
    // Source type: its label's access key, then the list's last entries (ODBC, then text files).
    ASSERT_NO_FATAL_FAILURE(ChooseTextFile(w, eds, csv));
    ASSERT_TRUE(nextTo("2.1"));
    ASSERT_TRUE(nextTo("2.2"));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return eds.DBTables.Count() == 1; }));
    // One table: on to the columns, where "&Select All" shares its key with the "&Selections"
    // tab; the key moves the focus between them and Space presses the button.
    ASSERT_TRUE(nextTo("3.2"));
    auto* selectAll = w.findChild<QPushButton*>("cmdSelectAll");
    for (int i = 0; i < 3 && !selectAll->hasFocus(); ++i) {
        LiveDisplay::Keys({"alt+s"});
        LiveDisplay::WaitFor([&] { return selectAll->hasFocus(); }, 2000);
    }
    ASSERT_TRUE(selectAll->hasFocus());
    LiveDisplay::Keys({"space"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return eds.SelectedFields.Count() == 2; }));
    ASSERT_TRUE(nextTo("4.1"));
    ASSERT_TRUE(nextTo("4.2"));
    ASSERT_TRUE(nextTo("4.3"));
    ASSERT_TRUE(nextTo("5.1"));
    LiveDisplay::Keys({"Escape"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !w.isVisible(); })) << dlg.LastQuestion().text.toStdString();
    EXPECT_TRUE(eds.IsEDSReady);
    const QString lab = dir.filePath("parts.lab");
    jet::ReplaceDatabase(lab, [&](jet::Database& db) { eds.SaveData(db); });
    QProcess q;
    q.start(QStringLiteral(VELTRANE_BINARY_DIR "/tests/tools/edsquery"), {lab});
    ASSERT_TRUE(q.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(q.readAllStandardOutput()).toStdString(),
              "[parts#csv].[Part],[parts#csv].[Qty]\r\nA-1,3\r\nB-2,5\r\n");
}

// The wizard's window is 9390 x 5805 twips; its five stage tabs, its page tabs and its header
// lie whole inside it, and the pointer reaches the last stage tab and the first again.
TEST(DataSourceWizardOnDisplay, EveryStageTabLiesInsideTheWindow)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(SkipIntroduction("0"));
    classEDS eds;
    CriteriaOf(eds)->SetupNoFilterAndNoSortCriteria();
    frmEDS w(eds);
    ASSERT_TRUE(ShowWizard(w));
    LiveDisplay::Settle(300);
    EXPECT_EQ(w.size(), QSize(frmEDSCommon::Px(9390), frmEDSCommon::Py(5805)));
    const QRect inside = w.rect();
    const auto tabsInside = [&](const QTabBar* bar) {
        for (int i = 0; i < bar->count(); ++i) {
            const QRect r(bar->mapTo(&w, bar->tabRect(i).topLeft()), bar->tabRect(i).size());
            EXPECT_TRUE(inside.contains(r)) << bar->objectName().toStdString() << " " << i;
            const QString text = bar->tabText(i).remove(QLatin1Char('&'));
            EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(text))
                << bar->objectName().toStdString() << " " << text.toStdString();
        }
    };
    auto* stages = w.findChild<QTabBar*>("tabMajor");
    ASSERT_TRUE(stages);
    ASSERT_EQ(stages->count(), 5);
    tabsInside(stages);
    const QImage shot = LiveDisplay::Grab(LiveDisplay::OnScreen(&w).adjusted(-4, -30, 4, 4));
    EXPECT_FALSE(shot.isNull());
    shot.save(LiveDisplay::ShotPath(dir.path(), QStringLiteral("frmEDS-stages.png")));
    // The pointer reaches every stage tab (an empty description may keep the wizard where it is).
    int clicked = -1;
    QObject::connect(stages, &QTabBar::tabBarClicked, &w, [&clicked](int i) { clicked = i; });
    for (int major : {5, 4, 1}) {
        LiveDisplay::Click(stages->mapToGlobal(stages->tabRect(major - 1).center()));
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return clicked == major - 1; })) << major;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &w)
            modal->close();
        for (int s = 0; s < 5; ++s)
            if (auto* pages = w.findChild<QTabBar*>(QStringLiteral("tabMinor(%1)").arg(s)); pages && pages->isVisible())
                tabsInside(pages);
        auto* header = w.findChild<QLabel*>("lblHdrBig");
        ASSERT_TRUE(header);
        EXPECT_LE(header->geometry().right(), header->parentWidget()->width()) << header->text().toStdString();
    }
    LiveDisplay::Grab(LiveDisplay::OnScreen(&w).adjusted(-4, -30, 4, 4)).save(LiveDisplay::ShotPath(dir.path(), QStringLiteral("frmEDS-first-stage.png")));
    // Esc is Exit Wizard: a description that is not configured asks first, changed or not.
    dlg.PushResult(Vb::vbOK);
    LiveDisplay::Keys({"Escape"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !w.isVisible(); }));
    ASSERT_FALSE(dlg.Questions().isEmpty());
    EXPECT_EQ(dlg.LastQuestion().title, "External Data Source Error");
}

namespace {
// The link editor on the display, over Customers and Orders of a new database linked by CustID.
class LinkEditorOnDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DISPLAY();
        const QString db = dir.filePath("shop.sqlite");
        CreateShop(db);
        eds.SetLabelFileName(dir.filePath("a.lab"));
        for (const char* t : {"Customers", "Orders"})
            eds.AddATable(db, t, 0, ",", true);
        ASSERT_EQ(eds.DBTables.Count(), 2) << dlg.LastQuestion().text.toStdString();
        eds.AddALink("Customers", "CustID", "Orders", "CustID", false);
        f = std::make_unique<frmLinks>(eds);
        f->show();
        f->activateWindow();
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f->isActiveWindow(); }));
        LiveDisplay::Settle(300);
    }
    // Drags a list by its caption: pressed at from, a first step, let go at to (on the screen).
    static void DragCaption(QPoint from, QPoint step, QPoint to)
    {
        LiveDisplay::Run("xdotool", {"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()), "mousedown",
                                     "1", "mousemove", "--sync", QString::number(step.x()), QString::number(step.y()),
                                     "mousemove", "--sync", QString::number(std::max(0, to.x())),
                                     QString::number(std::max(0, to.y())), "mouseup", "1"});
    }
    ScriptedDialogService dlg;
    ScopedDialogService scoped{&dlg};
    QTemporaryDir dir;
    classEDS eds;
    std::unique_ptr<frmLinks> f;
};
}

// A table list dragged by its caption out past the link editor's top-left corner stays on the
// canvas where it was let go; the scroll bars then reach it, and taking both to 0 brings it back
// into the view.
TEST_F(LinkEditorOnDisplay, AListDraggedOutIsReachedByTheScrollBars)
{
    QFrame* list = f->ListWindows[1];
    auto* caption = list->findChild<QLabel*>("Caption(1)");
    ASSERT_TRUE(caption);
    const QRect view = LiveDisplay::OnScreen(f->Picture1);
    EXPECT_TRUE(view.contains(LiveDisplay::OnScreen(list))) << "opens in view";
    EXPECT_FALSE(f->HScroll1->isEnabled());
    EXPECT_FALSE(f->VScroll1->isEnabled());
    const QPoint from = LiveDisplay::OnScreen(caption).center();
    const QPoint to = view.topLeft() - QPoint(300, 200);
    DragCaption(from, from - QPoint(40, 20), to);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f->HScroll1->isEnabled() && f->VScroll1->isEnabled(); }))
        << list->pos().x() << "," << list->pos().y();
    LiveDisplay::Settle(300);
    EXPECT_FALSE(LiveDisplay::OnScreen(f->Picture1).intersects(LiveDisplay::OnScreen(list)));
    // The bars' own arrows, pressed until they stop at 0.
    for (QScrollBar* bar : {f->HScroll1, f->VScroll1}) {
        const QRect r = LiveDisplay::OnScreen(bar);
        const QPoint arrow = bar->orientation() == Qt::Horizontal ? QPoint(r.left() + 5, r.center().y())
                                                                  : QPoint(r.center().x(), r.top() + 5);
        LiveDisplay::Run("xdotool", {"mousemove", "--sync", QString::number(arrow.x()), QString::number(arrow.y())});
        for (int i = 0; i < 40 && bar->value() > 0; ++i) {
            LiveDisplay::Run("xdotool", {"click", "1"});
            LiveDisplay::Settle(50);
        }
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return bar->value() == 0; })) << bar->objectName().toStdString();
    }
    LiveDisplay::Settle(300);
    EXPECT_TRUE(LiveDisplay::OnScreen(f->Picture1).contains(LiveDisplay::OnScreen(list)));
    LiveDisplay::Grab(LiveDisplay::OnScreen(f.get()).adjusted(-4, -30, 4, 4)).save(LiveDisplay::ShotPath(dir.path(), QStringLiteral("frmLinks-scrolled-back.png")));
    f->cmdOK->click();
}

// Two lists dragged together until they touch: the link between them is drawn over their frames
// on the screen, and a right click on it there offers to delete it.
TEST_F(LinkEditorOnDisplay, ALinkBetweenTouchingListsShows)
{
    QFrame* customers = f->ListWindows[0];
    QFrame* orders = f->ListWindows[1];
    // Orders dragged by its caption until its left edge meets Customers' right edge.
    auto* caption = orders->findChild<QLabel*>("Caption(1)");
    ASSERT_TRUE(caption);
    const QPoint grab = LiveDisplay::OnScreen(caption).topLeft() + QPoint(20, caption->height() / 2);
    DragCaption(grab, grab + QPoint(5, 5), grab + (customers->geometry().topRight() + QPoint(1, 0) - orders->pos()));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return orders->x() == customers->geometry().right() + 1; }))
        << orders->x() << " " << customers->geometry().right();
    ASSERT_EQ(orders->y(), customers->y());
    LiveDisplay::Settle(300);
    const std::optional<LinkGeometry::Ends> e = f->GetLinkXYs(eds.Links.At(0));
    ASSERT_TRUE(e.has_value());
    // The dark strand on the right-hand list's frame, 2 pixels before its rows, 5 below the row's top.
    const QPoint dark = f->Picture2->mapToGlobal(QPoint(int(std::lround((e->xe - 30) / 15)), int(std::lround((e->ye + 75) / 15))));
    EXPECT_TRUE(LiveDisplay::OnScreen(orders).contains(dark));
    LiveDisplay::Grab(LiveDisplay::OnScreen(f.get()).adjusted(-4, -30, 4, 4)).save(LiveDisplay::ShotPath(dir.path(), QStringLiteral("frmLinks-touching.png")));
    const QImage around = LiveDisplay::Grab(QRect(dark - QPoint(0, 1), QSize(1, 3)));
    bool black = false;
    for (int y = 0; y < around.height(); ++y)
        black = black || around.pixelColor(0, y) == QColor(Qt::black);
    EXPECT_TRUE(black) << dark.x() << "," << dark.y();
    LiveDisplay::Click(dark, 3);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f->munLink->isVisible(); }));
    EXPECT_EQ(f->SelectedLink(), "Customers_CustID_Orders_CustID");
    LiveDisplay::Keys({"Escape"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !f->munLink->isVisible(); }));
    f->cmdOK->click();
}

// A right click on the canvas far from the one link, clear of the lists, still picks that link
// and offers to delete it.
TEST_F(LinkEditorOnDisplay, ARightClickAnywhereOnTheCanvasPicksTheNearestLink)
{
    const QRect view = LiveDisplay::OnScreen(f->Picture1);
    QPoint at;
    for (const QPoint corner : {view.bottomRight() - QPoint(12, 12), view.bottomLeft() + QPoint(12, -12),
                                view.topRight() + QPoint(-12, 12)}) {
        bool clear = true;
        for (QFrame* list : f->ListWindows)
            clear = clear && !LiveDisplay::OnScreen(list).adjusted(-20, -20, 20, 20).contains(corner);
        if (clear) {
            at = corner;
            break;
        }
    }
    ASSERT_FALSE(at.isNull()) << "no free corner of the canvas";
    LiveDisplay::Click(at, 3);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return f->munLink->isVisible(); }));
    EXPECT_EQ(f->SelectedLink(), "Customers_CustID_Orders_CustID");
    LiveDisplay::Keys({"Escape"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !f->munLink->isVisible(); }));
    f->cmdOK->click();
}

// A list dragged over another and back: the other list's rows show what they showed before,
// with no piece of a link left among them.
TEST_F(LinkEditorOnDisplay, AListDraggedOverAnotherAndBackLeavesNoLines)
{
    QFrame* customers = f->ListWindows[0];
    QFrame* orders = f->ListWindows[1];
    QWidget* rows = f->List1[1]->viewport();
    const QImage before = LiveDisplay::Grab(LiveDisplay::OnScreen(rows));
    auto* caption = customers->findChild<QLabel*>("Caption(0)");
    ASSERT_TRUE(caption);
    const QPoint home = customers->pos();
    const QPoint grab = LiveDisplay::OnScreen(caption).topLeft() + QPoint(20, caption->height() / 2);
    const QPoint over = grab + (orders->pos() - customers->pos()) + QPoint(10, 10);
    // Over the other list, slowly, then back to where it was.
    LiveDisplay::Run("xdotool", {"mousemove", "--sync", QString::number(grab.x()), QString::number(grab.y()), "mousedown", "1"});
    for (int i = 1; i <= 8; ++i) {
        const QPoint p = grab + (over - grab) * i / 8;
        LiveDisplay::Run("xdotool", {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
        LiveDisplay::Settle(30);
    }
    for (int i = 7; i >= 0; --i) {
        const QPoint p = grab + (over - grab) * i / 8;
        LiveDisplay::Run("xdotool", {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
        LiveDisplay::Settle(30);
    }
    LiveDisplay::Run("xdotool", {"mouseup", "1"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return customers->pos() == home; }))
        << customers->x() << "," << customers->y();
    LiveDisplay::Settle(300);
    LiveDisplay::Grab(LiveDisplay::OnScreen(f.get()).adjusted(-4, -30, 4, 4))
        .save(LiveDisplay::ShotPath(dir.path(), QStringLiteral("frmLinks-dragged-over-and-back.png")));
    EXPECT_EQ(LiveDisplay::Grab(LiveDisplay::OnScreen(rows)), before);
    f->cmdOK->click();
}

namespace {
class MappedColumnsOnDisplay : public LiveSession {
protected:
    // Starts the program on a new label of one text object (path in the test's folder); the
    // object, or null.
    classAtom* StartOnOneText(const QString& sFile)
    {
        const QString path = Folder() + u'/' + sFile;
        QFile::remove(path);
        EXPECT_EQ(DemoLabel::WriteLabel(path, 3.0f, 1.0f,
                                        [](classAtomCol& bucket) {
                                            bucket.AddNewAtom_InitPlacement(AtomKind::Text, 0.2f, 0.2f, 1.5f, 0.5f);
                                        }),
                  QString());
        Start({path});
        return Child() ? Child()->BucketLocal()->AtomList().value(0) : nullptr;
    }
    // The document's data source: one table of the file, its column sColumn selected.
    classEDS* Bind(int16_t nType, const QString& sFile, const QString& sTable, const QString& sColumn)
    {
        classEDS* eds = Child()->LocalObjects().g_EDS.get();
        if (!eds)
            return nullptr;
        CriteriaOf(*eds)->SetupNoFilterAndNoSortCriteria();
        eds->Set_nDBType(nType);
        eds->AddATable(sFile, sTable, 0, QStringLiteral(","), true);
        eds->AddASelectedField(sTable, sColumn);
        return eds;
    }
    // F7 on the label's surface; every window that comes up while the wizard is run: the wizard
    // is left by Escape (Exit Wizard), a message answered with Enter, any other window closed.
    QStringList RunWizardLeftByEscape()
    {
        QStringList seen;
        auto pending = std::make_shared<bool>(false);
        QTimer poll;
        poll.setInterval(150);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (*pending || !modal || !modal->isActiveWindow())
                return;
            const QString name = modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                                                 : modal->objectName();
            if (seen.isEmpty() || seen.last() != name)
                seen << name;
            // Answered outside this handler: a window the answer brings up must find the poll free.
            const QString key = name == QLatin1String("frmEDS")       ? QStringLiteral("Escape")
                                : qobject_cast<QMessageBox*>(modal) ? QStringLiteral("Return")
                                                                    : QString();
            *pending = true;
            QTimer::singleShot(300, [key, pending, modal = QPointer<QWidget>(modal)] {
                *pending = false;
                if (!key.isEmpty())
                    LiveDisplay::Keys({key});
                else if (modal)
                    modal->close();
            });
        });
        poll.start();
        Child()->picDraw->setFocus();
        LiveDisplay::Keys({QStringLiteral("F7")});
        LiveDisplay::WaitFor([&] { return !seen.isEmpty() && !QApplication::activeModalWidget(); }, 30000);
        LiveDisplay::Settle(500);
        poll.stop();
        return seen;
    }
};
}

// F7 on a label whose object names a column of another table: Exit Wizard (Escape) takes the
// column of that name in the one selected table and says nothing; with two tables the column no
// longer selected is cleared and one box asks the user to check the mappings.
TEST_F(MappedColumnsOnDisplay, LeavingTheWizardTakesBackMappingsOfColumnsNoLongerSelected)
{
    const QString db = Folder() + QStringLiteral("/shop.db");
    QFile::remove(db);
    int rc = -1;
    LiveDisplay::Run(QStringLiteral("sqlite3"),
                     {db, QStringLiteral("CREATE TABLE Orders (Name TEXT, Qty INTEGER, CustID INTEGER);"
                                         "CREATE TABLE Customers (CustID INTEGER, City TEXT);"
                                         "INSERT INTO Orders VALUES ('Acme', 3, 1); INSERT INTO Customers VALUES (1, 'Oslo');")},
                     &rc);
    ASSERT_EQ(rc, 0) << "sqlite3";
    classAtom* text = StartOnOneText(QStringLiteral("mapped.lab"));
    ASSERT_NE(text, nullptr);
    classEDS* eds = Bind(classEDS::kAccess, db, QStringLiteral("Orders"), QStringLiteral("Name"));
    ASSERT_NE(eds, nullptr);
    text->SetSVType(AtomSource::ExternalData);
    ASSERT_NO_FATAL_FAILURE(SkipIntroduction("-1"));

    // The program's questions are recorded, not shown: only the wizard is on the display.
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    const auto boxes = [&] {
        int n = 0;
        for (const auto& q : dlg.Questions())
            n += q.text.startsWith(QStringLiteral("One or more configuration settings")) ? 1 : 0;
        return n;
    };
    text->SetDbTableDotField(QStringLiteral("[Customers].[Name]"));
    EXPECT_EQ(RunWizardLeftByEscape(), QStringList{QStringLiteral("frmEDS")});
    EXPECT_EQ(text->GetDbTableDotField(), QStringLiteral("[Orders].[Name]"));
    EXPECT_EQ(boxes(), 0);

    eds->AddATable(db, QStringLiteral("Customers"), 0, QStringLiteral(","), true);
    ASSERT_TRUE(eds->AddALink(QStringLiteral("Orders"), QStringLiteral("CustID"), QStringLiteral("Customers"),
                              QStringLiteral("CustID"), true));
    text->SetDbTableDotField(QStringLiteral("[Orders].[Qty]"));
    const QStringList seen = RunWizardLeftByEscape();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen[0], QStringLiteral("frmEDS"));
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(text->GetDbTableDotField(), QString());
}

// A saved label, bound to a table, to a text file or to nothing: F7 and Exit Wizard (Escape) with
// nothing changed leave the label unchanged, so closing it asks nothing.
TEST_F(MappedColumnsOnDisplay, ExitWizardWithNothingChangedLeavesTheLabelUnchanged)
{
    const QString db = Folder() + QStringLiteral("/unchanged.db");
    QFile::remove(db);
    int rc = -1;
    LiveDisplay::Run(QStringLiteral("sqlite3"),
                     {db, QStringLiteral("CREATE TABLE Orders (Name TEXT, Qty INTEGER); INSERT INTO Orders VALUES ('Acme', 3);")},
                     &rc);
    ASSERT_EQ(rc, 0) << "sqlite3";
    QDir().mkpath(Folder() + QStringLiteral("/text"));
    const QString csv = Folder() + QStringLiteral("/text/parts.csv");
    ASSERT_NO_FATAL_FAILURE(WriteFile(csv, "Part,Qty\nA-1,3\nB-2,5\n"));
    const struct {
        const char* what;
        int16_t nType;   // -1: no data source
        QString file, table;
    } cases[] = {
        {"no data source", -1, {}, {}},
        {"a table", classEDS::kAccess, db, QStringLiteral("Orders")},
        {"a text file", classEDS::kText, csv, QStringLiteral("parts#csv")},
    };
    for (const char* skip : {"0", "1"})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(skip);
            ASSERT_NO_FATAL_FAILURE(SkipIntroduction(skip));
            classAtom* text = StartOnOneText(QStringLiteral("unchanged.lab"));
            ASSERT_NE(text, nullptr);
            const QString field = c.nType == classEDS::kText ? QStringLiteral("Part") : QStringLiteral("Name");
            const QString column = u'[' + c.table + QStringLiteral("].[") + field + u']';
            if (c.nType >= 0) {
                ASSERT_NE(Bind(c.nType, c.file, c.table, field), nullptr);
                text->SetSVType(AtomSource::ExternalData);
                text->SetDbTableDotField(column);
                ASSERT_TRUE(Child()->Save(false));
            }
            ASSERT_FALSE(Child()->AmIDirty());
            const QStringList seen = RunWizardLeftByEscape();
            ASSERT_FALSE(seen.isEmpty());
            EXPECT_EQ(seen.first(), QStringLiteral("frmEDS"));
            EXPECT_FALSE(Child()->AmIDirty());
            if (c.nType >= 0) {
                EXPECT_EQ(text->GetDbTableDotField(), column);
            }
            m_session.reset();
        }
}

namespace {
// One column of every row a query on a label file gives, joined with ",".
QString StoredColumn(const QString& lab, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), lab, sql});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().replace(u'\n', u',');
}
}

// On a description of two linked tables, the Tables page's tick taken off one table and the
// wizard left with Exit Wizard (Escape): the saved description holds the other table alone, its
// columns only, no link, and the record source is the table that stays.
TEST(DataSourceWizardOnDisplay, ATableUntickedIsGoneAfterExitWizard)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString db = dir.filePath("shop.sqlite");
    CreateShop(db, true);
    ASSERT_NO_FATAL_FAILURE(SkipIntroduction("1"));
    classEDS eds;
    CriteriaOf(eds)->SetupNoFilterAndNoSortCriteria();
    eds.SetLabelFileName(dir.filePath("shop.lab"));
    for (const char* t : {"Customers", "Orders"})
        eds.AddATable(db, t, 0, ",", true);
    ASSERT_EQ(eds.DBTables.Count(), 2) << dlg.LastQuestion().text.toStdString();
    eds.AddALink("Customers", "CustID", "Orders", "CustID", false);
    eds.AddASelectedField("Customers", "Name");
    eds.AddASelectedField("Orders", "OrderID");
    eds.Set_sRecordSource("Orders");
    frmEDS w(eds);
    ASSERT_TRUE(ShowWizard(w));
    const auto page = [&w] { return PageOf(w); };
    // The Tables page, by its stage tab and its page tab.
    auto* stages = w.findChild<QTabBar*>("tabMajor");
    ASSERT_TRUE(stages);
    LiveDisplay::Click(stages->mapToGlobal(stages->tabRect(1).center()));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.CurrentPage().major == 2; })) << page().toStdString();
    auto* pages = w.findChild<QTabBar*>("tabMinor(1)");
    ASSERT_TRUE(pages);
    if (page() != "2.2")
        LiveDisplay::Click(pages->mapToGlobal(pages->tabRect(1).center()));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return page() == "2.2"; })) << page().toStdString();
    auto* list = w.findChild<QTreeWidget*>("lstRecordSource");
    ASSERT_TRUE(list);
    QTreeWidgetItem* orders = nullptr;
    ASSERT_TRUE(LiveDisplay::WaitFor([&] {
        const QList<QTreeWidgetItem*> found = list->findItems(QStringLiteral("Orders"), Qt::MatchExactly);
        orders = found.isEmpty() ? nullptr : found.first();
        return orders && orders->checkState(0) == Qt::Checked;
    }));
    // The row is clicked, then Space takes its tick off.
    LiveDisplay::Click(list->viewport()->mapToGlobal(list->visualItemRect(orders).center()));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return list->currentItem() == orders && list->hasFocus(); }));
    LiveDisplay::Keys({"space"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return orders->checkState(0) == Qt::Unchecked; }));
    LiveDisplay::Grab(LiveDisplay::OnScreen(&w).adjusted(-4, -30, 4, 4))
        .save(LiveDisplay::ShotPath(dir.path(), QStringLiteral("frmEDS-table-unticked.png")));
    LiveDisplay::Keys({"Escape"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !w.isVisible(); })) << dlg.LastQuestion().text.toStdString();
    const QString lab = dir.filePath("shop.lab");
    jet::ReplaceDatabase(lab, [&](jet::Database& d) { eds.SaveData(d); });
    EXPECT_EQ(StoredColumn(lab, "SELECT TableName FROM Tables"), "Customers");
    EXPECT_EQ(StoredColumn(lab, "SELECT TableName || '.' || FieldName FROM Fields WHERE Selected <> 0"), "Customers.Name");
    EXPECT_EQ(StoredColumn(lab, "SELECT count(*) FROM Links"), "0");
    EXPECT_EQ(StoredColumn(lab, "SELECT sRecordSource FROM ExtDataSrc5"), "Customers");
}

TEST(DataSourceWizardOnDisplay, SummaryItemsUnderlineUnderThePointerOnly)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    classEDS eds;
    CriteriaOf(eds)->SetupNoFilterAndNoSortCriteria();
    frmEDS w(eds);
    ASSERT_TRUE(ShowWizard(w));
    // The summary page, shown as the window shows any page.
    w.m_nMajorTab = 5;
    w.m_nMinorTab = 1;
    w.ResetTheContentScreen();
    auto* box = w.findChild<QFrame*>("Picture4");
    ASSERT_TRUE(box);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return box->isVisible(); }));
    QLabel* items[4] = {};
    for (int i = 0; i < 4; ++i) {
        items[i] = w.findChild<QLabel*>(QStringLiteral("lblSummary(%1)").arg(i));
        ASSERT_TRUE(items[i]) << i;
    }
    const auto underlined = [&] {
        QString marks;
        for (QLabel* l : items)
            marks += l->font().underline() ? QLatin1Char('u') : QLatin1Char('-');
        return marks;
    };
    // Off to the side first, so that the pointer enters the box as a user's does.
    LiveDisplay::MoveTo(LiveDisplay::OnScreen(&w).topLeft() + QPoint(5, 5));
    LiveDisplay::Settle(200);
    LiveDisplay::MoveTo(LiveDisplay::OnScreen(items[1]).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return underlined() == "-u--"; })) << underlined().toStdString();
    LiveDisplay::MoveTo(LiveDisplay::OnScreen(items[3]).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return underlined() == "---u"; })) << underlined().toStdString();
    LiveDisplay::Grab(LiveDisplay::OnScreen(&w).adjusted(-4, -30, 4, 4))
        .save(LiveDisplay::ShotPath(dir.path(), QStringLiteral("frmEDS-summary-hover.png")));
    // Straight from the text onto the free right-hand part of the item box.
    const QRect free = LiveDisplay::OnScreen(box);
    LiveDisplay::MoveTo(QPoint(free.right() - 20, LiveDisplay::OnScreen(items[3]).center().y()));
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return underlined() == "----"; }, 3000)) << underlined().toStdString();
    LiveDisplay::MoveTo(LiveDisplay::OnScreen(items[0]).center());
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return underlined() == "u---"; })) << underlined().toStdString();
    dlg.PushResult(Vb::vbOK);
    w.close();
}

// A click into the file name box or into the custom delimiter box selects its whole text, so that
// typing replaces it; a delimiter typed there splits the preview of a table already chosen.
TEST(DataSourceWizardOnDisplay, NameAndDelimiterBoxesSelectTheirTextAndATypedDelimiterSplitsThePreview)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString csv = dir.filePath("parts.csv");
    ASSERT_NO_FATAL_FAILURE(WriteFile(csv, "Part|Qty\nA-1|3\nB-2|5\n"));
    ASSERT_NO_FATAL_FAILURE(SkipIntroduction("1"));
    classEDS eds;
    CriteriaOf(eds)->SetupNoFilterAndNoSortCriteria();
    frmEDS w(eds);
    ASSERT_TRUE(ShowWizard(w));
    const auto page = [&w] { return PageOf(w); };
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return page() == "1.2"; })) << page().toStdString();
    ASSERT_NO_FATAL_FAILURE(ChooseTextFile(w, eds, csv));
    auto* name = w.findChild<QLineEdit*>("txtDatabaseName");
    // Away to the next control, then back into the middle of the name with the pointer.
    LiveDisplay::Keys({"Tab"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return !name->hasFocus(); }));
    LiveDisplay::Click(LiveDisplay::OnScreen(name).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return name->hasFocus(); }));
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return name->selectedText() == csv; }, 3000))
        << name->selectedText().toStdString();
    // On to the table, whose columns are split by "|": the delimiter list's last entry, Other.
    // Without the introductions Next goes straight to the tables.
    LiveDisplay::Keys({"alt+n"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return page() == "2.2" && eds.DBTables.Count() == 1; }))
        << page().toStdString();
    auto* delimiters = w.findChild<QComboBox*>("cboDelimiter");
    auto* custom = w.findChild<QLineEdit*>("txtDelimiter");
    ASSERT_TRUE(delimiters && custom);
    LiveDisplay::Click(LiveDisplay::OnScreen(delimiters).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return QApplication::activePopupWidget() != nullptr; }));
    LiveDisplay::Keys({"End", "Return"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return custom->isEnabled(); }));
    LiveDisplay::Click(LiveDisplay::OnScreen(custom).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return custom->hasFocus(); }));
    ASSERT_TRUE(LiveDisplay::Type(custom, QStringLiteral("|")));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return custom->text() == "|"; })) << custom->text().toStdString();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return eds.GetTableFields(QStringLiteral("parts#csv")).contains("Qty"); }));
    auto* grid = w.findChild<QTreeWidget*>("ListView2");
    ASSERT_TRUE(grid);
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return grid->columnCount() == 2; }, 3000)) << grid->columnCount();
    EXPECT_EQ(grid->headerItem()->text(1), "Qty");
    ASSERT_EQ(grid->topLevelItemCount(), 2);
    EXPECT_EQ(grid->topLevelItem(1)->text(0), "B-2");
    LiveDisplay::Click(LiveDisplay::OnScreen(delimiters).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return QApplication::activePopupWidget() != nullptr; }));
    LiveDisplay::Keys({"Escape"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return QApplication::activePopupWidget() == nullptr; }));
    LiveDisplay::Click(LiveDisplay::OnScreen(custom).center());
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return custom->hasFocus(); }));
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return custom->selectedText() == "|"; }, 3000))
        << custom->selectedText().toStdString();
    LiveDisplay::Grab(LiveDisplay::OnScreen(&w).adjusted(-4, -30, 4, 4))
        .save(LiveDisplay::ShotPath(dir.path(), QStringLiteral("frmEDS-custom-delimiter.png")));
    dlg.PushResult(Vb::vbOK);
    w.close();
}

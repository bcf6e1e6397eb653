// Data > View Data and Refresh QuickBooks Data open the record grid on the document's own data source.

#include "app/AppObjects.h"
#include "app/LabelWizardDocument.h"
#include "app/modVeltraneCommon_menus.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "data/DBEditModel.h"
#include "data/classEDS.h"
#include "model/classAtomCol.h"
#include "model/classAtom.h"
#include "data/criteria/classFSCriteria.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "data/criteria/ui/frmFilterAndSortList.h"
#include "data/ui/EDSWizard.h"
#include "data/ui/classEDSPreview.h"
#include "data/ui/frmEDSPreview.h"
#include "data/ui/frmDBEdit.h"
#include "platform/ScriptedDialogService.h"
#include "wizard/ui/frmLabelWizard.h"
#include "tests/app/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {
class ViewData : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        g_bMainLoaded = true;
        scoped = std::make_unique<ScopedDialogService>(&dlg);
        EDSWizard::Install(nullptr);
    }
    void TearDown() override { scoped.reset(); }
    // A database file made with the given statements.
    static void makeDatabase(const QString& path, const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // A new document window (label sLabel in the folder), made current, whose data source is the
    // table of a database made in the folder with the statements, with the given columns (null
    // when the window did not open).
    static frmChild* documentOn(frmMain& w, const QTemporaryDir& dir, const char* sLabel, const char* sql,
                                const QString& sTable, const QStringList& columns)
    {
        const QString path = dir.filePath(sTable.toLower() + QStringLiteral(".sqlite"));
        makeDatabase(path, sql);
        frmChild* c = w.NewChildFrm(0, dir.filePath(QString::fromLatin1(sLabel)), false);
        if (!c)
            return nullptr;
        CurrentDocument::PointAt(c->LocalObjects());
        classEDS* eds = CurrentDocument::EDS();
        if (!eds)
            return nullptr;
        eds->SetLabelFileName(dir.filePath(QString::fromLatin1(sLabel)));
        eds->AddATable(path, sTable, 0, ",", true);
        for (const QString& column : columns)
            eds->AddASelectedField(sTable, column);
        return c;
    }
    ScriptedDialogService dlg;
    std::unique_ptr<ScopedDialogService> scoped;
};

TEST_F(ViewData, TheCommandShowsTheRecordsOfTheDocumentsSource)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("parts.sqlite");
    makeDatabase(path, "CREATE TABLE Parts (Code TEXT); INSERT INTO Parts VALUES ('P-1'), ('P-2'), ('P-3');");

    frmMain w;
    frmChild* c = w.NewChildFrm(0, dir.filePath("v.lab"), false);
    ASSERT_TRUE(c);
    CurrentDocument::PointAt(c->LocalObjects());
    classEDS* eds = CurrentDocument::EDS();
    ASSERT_TRUE(eds);
    c->RefreshMenuContext(3);
    EXPECT_FALSE(c->MenuItem("mnuDataView")->isEnabled());   // no table yet
    eds->SetLabelFileName(dir.filePath("v.lab"));
    eds->AddATable(path, "Parts", 0, ",", true);
    c->RefreshMenuContext(3);
    // A table without a chosen column is not a data source ready to use.
    EXPECT_FALSE(c->MenuItem("mnuDataView")->isEnabled());
    eds->AddASelectedField("Parts", "Code");
    c->RefreshMenuContext(3);
    ASSERT_TRUE(c->MenuItem("mnuDataView")->isEnabled());

    int rows = -1;
    QString title;
    auto gridDuring = [&](const std::function<void()>& command) {
        rows = -1;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* grid = qobject_cast<frmDBEdit*>(QApplication::activeModalWidget());
            if (!grid)
                return;
            poll.stop();
            grid->AfterLoad();
            rows = grid->Model()->RecordCount();
            title = grid->windowTitle();
            grid->close();
        });
        poll.start();
        command();
    };
    gridDuring([&] { c->MenuItem("mnuDataView")->trigger(); });
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(title.contains("parts.sqlite::")) << title.toStdString();
    EXPECT_TRUE(dlg.Questions().isEmpty());

    // Refresh QuickBooks Data marks the data as not fully read, then shows the same view.
    eds->bEDSFullyRead = true;
    gridDuring([&] { modVeltraneCommon::lc_mnuDataRefreshQBData_Click(*c); });
    EXPECT_EQ(rows, 3);
    EXPECT_FALSE(eds->bEDSFullyRead);
    EXPECT_TRUE(dlg.Questions().isEmpty());
}


// Data > Filter and Data > Sort: the floating data preview steps aside while the criteria list is
// up and comes back listing the records of the criteria then in force.
TEST_F(ViewData, TheCriteriaListHidesThePreviewAndShowsItAgainReloaded)
{
    QTemporaryDir dir;
    frmMain w;
    frmChild* c = documentOn(w, dir, "f.lab",
                             "CREATE TABLE Parts (Code TEXT, Qty INTEGER); INSERT INTO Parts VALUES ('P-1', 5), ('P-2', 7), ('P-3', 9);",
                             "Parts", {"Code", "Qty"});
    ASSERT_TRUE(c);
    classEDS* eds = CurrentDocument::EDS();
    classFSCriteriaCol& col = *CriteriaOf(*eds);
    col.SetupNoFilterAndNoSortCriteria();
    auto big = std::make_shared<classFSCriteria>();
    big->Name = QStringLiteral("Big");
    big->AmIFilterOrSort = 1;
    big->Filter.SetEnabled(true);
    big->Filter.SetExprCount(1);
    big->Filter.SetTable(0, "Parts");
    big->Filter.SetLVal(0, "Qty");
    big->Filter.SetOp(0, ">");
    big->Filter.SetRVal(0, "6");
    big->Filter.SetLogical(0, "(End)");
    col.Items.InsertAfter(big, big->Key(), col.NoFilterName() + "1");

    w.show();
    QAction* previewMode = c->MenuItem("mnuDataPreviewMode");
    previewMode->setEnabled(true);
    previewMode->trigger();
    classEDSPreview* preview = c->LocalObjects().g_EDSPreview.get();
    ASSERT_TRUE(preview && preview->IsVisible());
    ASSERT_EQ(preview->Window()->lvwMain->topLevelItemCount(), 3);
    // The item is ticked by the command itself, before any menu opens again.
    EXPECT_TRUE(previewMode->isChecked());

    // In the list, the preview is hidden; the user makes "Big" the default and closes.
    const struct {
        const char* command;
        bool setBig;      // "Big" made the default in the list
        int rowsAfter;
    } cases[] = {
        {"mnuDataDefFilter", true, 2},
        {"mnuDataDefSort", false, 2},
    };
    for (const auto& k : cases) {
        bool seen = false, previewUpMeanwhile = true;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* list = qobject_cast<frmFilterAndSortList*>(QApplication::activeModalWidget());
            if (!list)
                return;
            poll.stop();
            seen = true;
            previewUpMeanwhile = preview->IsVisible();
            if (k.setBig) {
                for (int i = 0; i < list->ListView1->topLevelItemCount(); ++i)
                    if (list->ListView1->topLevelItem(i)->text(0) == QLatin1String("Big"))
                        list->ListView1->setCurrentItem(list->ListView1->topLevelItem(i));
                list->cmdSetAsDefault->click();
            }
            list->cmdClose->click();
        });
        poll.start();
        QAction* a = c->MenuItem(QString::fromLatin1(k.command));
        a->setEnabled(true);
        a->trigger();
        ASSERT_TRUE(seen) << k.command;
        EXPECT_FALSE(previewUpMeanwhile) << k.command;
        EXPECT_TRUE(preview->IsVisible()) << k.command;
        EXPECT_EQ(preview->Window()->lvwMain->topLevelItemCount(), k.rowsAfter) << k.command;
    }
    // Chosen again, it closes the preview and takes the tick off.
    previewMode->trigger();
    EXPECT_FALSE(preview->IsVisible());
    EXPECT_FALSE(previewMode->isChecked());
    c->SetIgnoreDirty(true);
}


// The label wizard's View Data button, on its data-source page, shows the records of the
// document's source in the record grid, once the source is open.
TEST_F(ViewData, TheLabelWizardsViewDataButtonShowsTheRecords)
{
    QTemporaryDir dir;
    frmMain w;
    frmChild* c = documentOn(w, dir, "w.lab", "CREATE TABLE Stock (Code TEXT); INSERT INTO Stock VALUES ('S-1'), ('S-2');",
                             "Stock", {"Code"});
    ASSERT_TRUE(c);
    classEDS* eds = CurrentDocument::EDS();

    LabelWizardDocument doc;
    frmLabelWizard wizard(doc);
    wizard.Friend_PreLoadInit(4, 2);
    wizard.Form_Load({});
    wizard.show();
    QApplication::processEvents();
    auto* view = wizard.findChild<QPushButton*>("cmdViewData");
    ASSERT_TRUE(view && view->isVisible() && view->isEnabled());
    int rows = -1;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* grid = qobject_cast<frmDBEdit*>(QApplication::activeModalWidget());
        if (!grid)
            return;
        poll.stop();
        grid->AfterLoad();
        rows = grid->Model()->RecordCount();
        grid->close();
    });
    poll.start();
    view->click();
    EXPECT_EQ(rows, 2);
    // With the source closed the button does not open it: no grid is shown.
    eds->CloseDB();
    rows = -1;
    poll.start();
    view->click();
    poll.stop();
    EXPECT_EQ(rows, -1);
    EXPECT_FALSE(eds->Get_bIsDBOpen());
    wizard.hide();
    c->SetIgnoreDirty(true);
}


// Plivant mode keeps the data source wizard and the mappings off, also when a menu opens again
// with a data-bound object and a ready data source.
TEST_F(ViewData, PlivantModeKeepsTheDataSourceCommandsOff)
{
    QTemporaryDir dir;
    frmMain w;
    frmChild* c = documentOn(w, dir, "m.lab", "CREATE TABLE Parts (Code TEXT); INSERT INTO Parts VALUES ('P-1');", "Parts",
                             {"Code"});
    ASSERT_TRUE(c);
    classAtom* a = c->BucketLocal()->AddNewAtom_InitPlacement(5, 0.5f, 0.5f, 1.5f, 0.8f);
    ASSERT_TRUE(a);
    a->SetSVType(AtomSource::ExternalData);
    c->RefreshMenuContext(3);
    ASSERT_TRUE(c->MenuItem("mnuDataMap")->isEnabled());
    ASSERT_TRUE(c->MenuItem("mnuDataEDS")->isEnabled());

    const bool before = g_bPlivant;
    g_bPlivant = true;
    c->RefreshMenuContext(3);   // the mode refresh
    c->RefreshMenuContext(3);   // a menu opening afterwards
    const bool bMapOn = c->MenuItem("mnuDataMap")->isEnabled();
    const bool bEdsOn = c->MenuItem("mnuDataEDS")->isEnabled();
    const bool bViewOn = c->MenuItem("mnuDataView")->isEnabled();
    g_bPlivant = before;
    EXPECT_FALSE(bMapOn);
    EXPECT_FALSE(bEdsOn);
    EXPECT_TRUE(bViewOn);   // viewing the records is no editing
    c->RefreshMenuContext(3);
    EXPECT_TRUE(c->MenuItem("mnuDataMap")->isEnabled());
    c->SetIgnoreDirty(true);
}

}

// Data > View Data and Refresh QuickBooks Data open the record grid on the document's own data source.

#include "app/AppObjects.h"
#include "app/modVeltraneCommon_menus.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "data/DBEditModel.h"
#include "data/classEDS.h"
#include "data/ui/EDSWizard.h"
#include "data/ui/frmDBEdit.h"
#include "platform/ScriptedDialogService.h"
#include "tests/app/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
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
    ScriptedDialogService dlg;
    std::unique_ptr<ScopedDialogService> scoped;
};

TEST_F(ViewData, TheCommandShowsTheRecordsOfTheDocumentsSource)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("parts.sqlite");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE Parts (Code TEXT); INSERT INTO Parts VALUES ('P-1'), ('P-2'), ('P-3');", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);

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

}

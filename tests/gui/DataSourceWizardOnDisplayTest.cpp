// The data-source wizard on the real display, by keyboard only: the access keys move
// through the pages, the source type and file are chosen, the one table is ticked by
// itself, Select All takes every column and Escape leaves with a complete description,
// which a saved label file gives back through edsquery.

#include "core/AppInfo.h"
#include "data/classEDS.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "data/ui/frmEDS.h"
#include "platform/ScriptedDialogService.h"
#include "platform/Settings.h"
#include "platform/jet/Database.h"
#include "tests/gui/LiveDisplay.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(DataSourceWizardOnDisplay, CsvBoundByKeyboard)
{
    REQUIRE_TEST_DISPLAY();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("data"));
    const QString csv = dir.filePath("data/parts.csv");
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Part,Qty\nA-1,3\nB-2,5\n");
    }
    ASSERT_TRUE(Settings::SaveSetting(AppInfo::ProductName(), QStringLiteral("frmEDS"), QStringLiteral("SkipIntroduction"),
                                      QStringLiteral("0")));
    classEDS eds;
    CriteriaOf(eds)->SetupNoFilterAndNoSortCriteria();
    frmEDS w(eds);
    w.Form_Load();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w.isActiveWindow(); }));
    const auto page = [&w] { return QStringLiteral("%1.%2").arg(w.CurrentPage().major).arg(w.CurrentPage().minor); };
    const auto nextTo = [&](const QString& p) {
        LiveDisplay::Keys({"alt+n"});
        return LiveDisplay::WaitFor([&] { return page() == p; });
    };
    ASSERT_TRUE(nextTo("1.2"));
    // Source type: its label's access key, then the list's last entries (ODBC, then text files).
    auto* type = w.findChild<QComboBox*>("cboConnect");
    LiveDisplay::Keys({"alt+t"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return type->hasFocus(); }));
    LiveDisplay::Keys({"End", "Up"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return eds.Get_nDBType() == classEDS::kText; }));
    auto* name = w.findChild<QLineEdit*>("txtDatabaseName");
    LiveDisplay::Keys({"alt+f"});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return name->hasFocus(); }));
    LiveDisplay::Run("xdotool", {"type", "--delay", "5", csv});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return name->text() == csv; }));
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

// The data-source wizard offscreen, driven by its controls' names, on real
// sources: a CSV file, an SQLite file and SQLite through the ODBC driver
// manager (a private ODBCSYSINI). What the wizard leaves is saved to a label
// file and read back with edsquery.
#include "EDSTestSupport.h"

#include "tests/common/TestEnv.h"
#include "core/AppInfo.h"
#include "data/classEDS.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "platform/Folders.h"
#include "core/ProgramObjects.h"
#include "data/ui/EDSToolDialogs.h"
#include "data/ui/EDSWizard.h"
#include "design/classViewDisplay.h"
#include "design/ui/mod_ObjectSource.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "data/ui/frmEDS.h"
#include "data/ui/frmODBCChooser.h"
#include "platform/ScriptedDialogService.h"
#include "platform/ServiceHook.h"
#include "platform/Settings.h"
#include "platform/Vb.h"
#include "platform/jet/Database.h"
#include "platform/source/OdbcSource.h"
#include "tests/common/ToolCheck.h"
#include "tests/common/TraceCapture.h"
#include "text/PtText.h"
#include "tests/data/ScriptedDataWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using EDSTest::RunSql;

QString Edsquery(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(VELTRANE_BINARY_DIR "/tests/tools/edsquery"), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("edsquery failed: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList Texts(QTreeWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        out << l->topLevelItem(i)->text(0) + (l->topLevelItem(i)->checkState(0) == Qt::Checked ? "*" : "");
    return out;
}

// The stage pictures of the install, in the test's program folder.
void InstallTabPictures()
{
    const QString to = Folders::ProgramFolder() + QStringLiteral("/PtResource/");
    QDir().mkpath(to);
    const QDir from(QStringLiteral(VELTRANE_SOURCE_DIR "/share/veltrane/PtResource"));
    for (const QString& f : from.entryList({QStringLiteral("*.gif")}))
        if (!QFile::exists(to + f))
            QFile::copy(from.filePath(f), to + f);
}

struct Wizard {
    QTemporaryDir dir;
    ScriptedDialogService dlg;
    ScopedDialogService scoped{&dlg};
    classEDS eds;
    std::unique_ptr<frmEDS> w;

    explicit Wizard(bool bSkipIntro = false)
    {
        InstallTabPictures();
        EXPECT_TRUE(Settings::SaveSetting(AppInfo::ProductName(), QStringLiteral("frmEDS"), QStringLiteral("SkipIntroduction"),
                                          bSkipIntro ? QStringLiteral("1") : QStringLiteral("0")));
        CriteriaOf(eds)->SetupNoFilterAndNoSortCriteria();
    }
    void Open()
    {
        w = std::make_unique<frmEDS>(eds);
        w->Form_Load();
        w->show();
    }
    template <typename T>
    T* Find(const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(c) << name;
        return c;
    }
    void Click(const char* name) { Find<QPushButton>(name)->click(); }
    // A new SQLite file made by sql, its table added to the description and one column selected.
    QString OneTableSource(const QString& file, const QByteArray& sql, const QString& table, const QString& field)
    {
        const QString db = dir.filePath(file);
        RunSql(db, sql);
        eds.Set_nDBType(classEDS::kAccess);
        eds.AddATable(db, table, 0, ",", true);
        eds.AddASelectedField(table, field);
        return db;
    }
    QString Page() const { return QStringLiteral("%1.%2").arg(w->CurrentPage().major).arg(w->CurrentPage().minor); }
    void ChooseType(int32_t code)
    {
        auto* c = Find<QComboBox>("cboConnect");
        const int i = c->findData(code);
        ASSERT_GE(i, 0);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    void Tick(const QString& table)
    {
        auto* l = Find<QTreeWidget>("lstRecordSource");
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->text(0) == table)
                l->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }
    // Next until the page is reached (at most ten steps).
    void NextTo(const QString& page)
    {
        for (int i = 0; i < 10 && Page() != page; ++i)
            Click("cmdNext");
        ASSERT_EQ(Page(), page) << dlg.LastQuestion().text.toStdString();
    }
    void ExitAndSave(const QString& lab)
    {
        const int asked = int(dlg.Questions().size());
        Click("cmdClose");
        EXPECT_FALSE(w->isVisible()) << dlg.LastQuestion().text.toStdString();
        EXPECT_EQ(int(dlg.Questions().size()), asked) << "a complete description closes without a question";
        jet::ReplaceDatabase(lab, [&](jet::Database& db) { eds.SaveData(db); });
    }
};

}

TEST(EDSWizard, CsvChosenTickedSelectedAndSaved)
{
    Wizard t;
    EDSTest::WriteFile(t.dir.filePath("orders.csv"), "Id,Item,Qty\n1,Bolt,10\n2,Nut,250\n3,Washer,7\n");
    t.Open();
    EXPECT_EQ(t.Page(), "1.1");
    EXPECT_FALSE(t.Find<QPushButton>("cmdBack")->isEnabled());
    EXPECT_EQ(t.Find<QPushButton>("cmdClose")->text(), PtText("ID_FRMEDS_String11"));
    EXPECT_EQ(t.Find<QTabBar>("tabMajor")->tabText(0), QString()) << "the stage tabs show pictures";
    EXPECT_FALSE(t.Find<QTabBar>("tabMajor")->tabIcon(0).isNull());
    EXPECT_TRUE(t.Find<QPlainTextEdit>("Text1_0")->toPlainText().endsWith("\n\n\nClick Next to continue."));
    t.Click("cmdNext");
    EXPECT_EQ(t.Page(), "1.2");
    EXPECT_EQ(t.Find<QLabel>("lblHdrBig")->text(), "Step 1. Data Source Selection");
    // Next with no file: the page check refuses.
    t.Click("cmdNext");
    EXPECT_EQ(t.Page(), "1.2");
    EXPECT_EQ(t.dlg.LastQuestion().title, "Data Validation");
    EXPECT_EQ(t.dlg.LastQuestion().text, PtText("ID_FRMEDS_String89"));

    t.ChooseType(classEDS::kText);
    EXPECT_FALSE(t.Find<QPushButton>("cmdNew")->isEnabled());
    EXPECT_FALSE(t.Find<QPushButton>("cmdAdvanced11")->isVisible());
    t.dlg.Push(ScriptedDialogService::File(t.dir.filePath("orders.csv")));
    t.Click("cmdBrowse");
    EXPECT_EQ(Texts(t.Find<QTreeWidget>("lstRecordSource")), QStringList{"orders#csv*"});
    ASSERT_EQ(t.eds.DBTables.Count(), 1) << t.dlg.LastQuestion().text.toStdString();
    EXPECT_EQ(t.eds.DBTables.At(0).TableName, "orders#csv");

    t.Click("cmdNext");
    EXPECT_EQ(t.Page(), "2.1");
    t.Click("cmdNext");
    EXPECT_EQ(t.Page(), "2.2");
    EXPECT_TRUE(t.Find<QWidget>("fraDelimiter")->isVisible());
    EXPECT_EQ(t.Find<QLabel>("lblTableName")->text(), "Data Preview:orders#csv");
    EXPECT_EQ(t.Find<QTreeWidget>("ListView2")->topLevelItemCount(), 3);
    // One checked table: straight on to the columns.
    t.Click("cmdNext");
    EXPECT_EQ(t.Page(), "3.2");
    auto* tree = t.Find<QTreeWidget>("TreeView1");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 3);
    // Each node shows its picture by key: the table, and its columns not yet chosen.
    const auto picture = [](const QTreeWidgetItem* n) { return n->data(0, frmEDS::kNodePictureRole).toString(); };
    EXPECT_EQ(picture(tree->topLevelItem(0)), "imgTable");
    EXPECT_EQ(picture(tree->topLevelItem(0)->child(0)), "imgUncheck");
    t.Click("cmdNext");
    EXPECT_EQ(t.dlg.LastQuestion().text, PtText("ID_FRMEDS_String94"));
    t.Click("cmdSelectAll");
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(picture(tree->topLevelItem(0)->child(c)), "imgCheck") << c;
    EXPECT_EQ(Texts(t.Find<QTreeWidget>("lstSelectedFields")),
              (QStringList{"[orders#csv].[Id]", "[orders#csv].[Item]", "[orders#csv].[Qty]"}));
    t.NextTo("5.1");
    EXPECT_FALSE(t.Find<QPushButton>("cmdNext")->isEnabled());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(t.Find<QLabel>(QStringLiteral("imgSummaryCheck(%1)").arg(i).toLatin1().constData())->isVisible()) << i;
    EXPECT_TRUE(t.Find<QLabel>("lblIntroMajor5(0)")->text().startsWith("Congratulations!"));
    const QString lab = t.dir.filePath("orders.lab");
    t.ExitAndSave(lab);
    EXPECT_EQ(Edsquery({lab}).toStdString(), "[orders#csv].[Id],[orders#csv].[Item],[orders#csv].[Qty]\r\n1,Bolt,10\r\n2,Nut,250\r\n3,Washer,7\r\n");
}

TEST(EDSWizard, SqliteTwoTablesAutoLinkFilterAndExit)
{
    Wizard t(true);
    const QString db = t.dir.filePath("shop.db");
    RunSql(db, "CREATE TABLE Customers (CustID INTEGER, Name TEXT);"
            "CREATE TABLE Orders (OrderID INTEGER, CustID INTEGER, Total REAL);"
            "INSERT INTO Customers VALUES (1, 'Acme'), (2, 'Bolts Ltd');"
            "INSERT INTO Orders VALUES (10, 1, 5.5), (11, 2, 120), (12, 1, 300);");
    t.Open();
    EXPECT_EQ(t.Page(), "1.2") << "Skip Introduction starts on the Sources page";
    EXPECT_FALSE(t.Find<QPushButton>("cmdBack")->isEnabled());
    t.ChooseType(classEDS::kAccess);
    EXPECT_TRUE(t.Find<QPushButton>("cmdNew")->isEnabled());
    t.dlg.Push(ScriptedDialogService::File(db));
    t.Click("cmdBrowse");
    EXPECT_EQ(Texts(t.Find<QTreeWidget>("lstRecordSource")), (QStringList{"Customers", "Orders"}));
    t.Click("cmdNext");
    EXPECT_EQ(t.Page(), "2.2");
    t.Click("cmdNext");
    EXPECT_EQ(t.dlg.LastQuestion().text, PtText("ID_FRMEDS_String92"));
    t.Tick("Customers");
    t.Tick("Orders");
    EXPECT_EQ(t.eds.DBTables.Count(), 2);
    t.Click("cmdNext");
    EXPECT_EQ(t.Page(), "2.3");
    EXPECT_FALSE(t.Find<QWidget>("picLinkDisabled")->isVisible());
    t.Click("cmdNext");
    EXPECT_EQ(t.dlg.LastQuestion().text,
              "No links are created. The data query will not work without properly created links.");
    t.Click("cmdAutoLink");
    ASSERT_EQ(t.eds.Links.Count(), 1);
    EXPECT_EQ(t.Find<QLabel>("Label7(0)")->text(), "[Customers].[CustID]");
    EXPECT_EQ(t.Find<QLabel>("Label8(0)")->text(), "[Orders].[CustID]");
    EXPECT_TRUE(t.Find<QPushButton>("cmdDeleteAllLinks")->isEnabled());
    t.Click("cmdNext");
    EXPECT_EQ(t.Page(), "3.2");
    t.Click("cmdSelectAll");
    // Filter: the criteria list (answered here) makes "Big" the default.
    t.w->SetCriteriaListRunner([](classEDS& eds, int32_t nKind, QWidget*) {
        classFSCriteriaCol& col = *CriteriaOf(eds);
        auto f = std::make_shared<classFSCriteria>();
        f->Name = QStringLiteral("Big");
        f->AmIFilterOrSort = nKind;
        f->Filter.SetEnabled(true);
        f->Filter.SetExprCount(1);
        f->Filter.SetTable(0, QStringLiteral("Orders"));
        f->Filter.SetLVal(0, QStringLiteral("Total"));
        f->Filter.SetOp(0, QStringLiteral(">"));
        f->Filter.SetRVal(0, QStringLiteral("100"));
        f->Filter.SetLogical(0, QStringLiteral("(End)"));
        col.Items.Add(f, f->Key());
        col.ReSetDefaultFSCriteria(QStringLiteral("Big"), nKind);
        return true;
    });
    t.Click("cmdNext");
    EXPECT_EQ(t.Page(), "4.2");
    // The Filter page shows its instruction, its button and its lists.
    for (const char* name : {"lblInstruction42", "cmdFSsettings", "ListView4", "ListView3"})
        EXPECT_TRUE(t.w->findChild<QWidget*>(name)->isVisibleTo(t.w.get())) << name;
    EXPECT_FALSE(t.Find<QLabel>("lblInstruction42")->text().isEmpty());
    EXPECT_EQ(t.Find<QTreeWidget>("ListView3")->topLevelItemCount(), 3);
    t.Click("cmdFSsettings");
    EXPECT_EQ(t.Find<QTreeWidget>("ListView4")->headerItem()->text(0), "Big");
    EXPECT_EQ(t.Find<QTreeWidget>("ListView3")->topLevelItemCount(), 2);
    // A click on the Summary tab, then the Links item jumps back without a check.
    t.Find<QTabBar>("tabMajor")->setCurrentIndex(4);
    EXPECT_EQ(t.Page(), "5.1");
    const QString lab = t.dir.filePath("shop.lab");
    t.ExitAndSave(lab);
    // edsquery leaves the stored filter out and applies its own equality filter.
    EXPECT_EQ(Edsquery({lab, "-FF1", "[Customers].[Name]", "-FV1", "Acme"}).toStdString(),
              "[Customers].[CustID],[Customers].[Name],[Orders].[OrderID],[Orders].[CustID],[Orders].[Total]\r\n"
              "1,Acme,10,1,5.5\r\n1,Acme,12,1,300\r\n");
    classEDS back;
    jet::Database file = jet::Database::Open(lab, {.exclusive = false, .readOnly = true});
    back.OpenData(file, lab, nullptr);
    EXPECT_EQ(CriteriaOf(back)->GetDefaultFSName(1), "Big");
}

// The Links page lists one line per link in the description's order, each one and a half lines
// below the one before; the scroll bar comes once the lines reach below the list, and deleting a
// link rebuilds the lines from those left.
TEST(EDSWizard, LinkLinesFollowTheLinksAndScrollWhenTheyOverflow)
{
    Wizard t(true);
    const QString db = t.dir.filePath("keys.db");
    QByteArray cols;
    for (int i = 1; i <= 8; ++i)
        cols += (i > 1 ? ", k" : "k") + QByteArray::number(i) + " INTEGER";
    RunSql(db, "CREATE TABLE A (" + cols + "); CREATE TABLE B (" + cols + ");");
    t.Open();
    t.ChooseType(classEDS::kAccess);
    t.dlg.Push(ScriptedDialogService::File(db));
    t.Click("cmdBrowse");
    t.Click("cmdNext");
    t.Tick("A");
    t.Tick("B");
    t.Click("cmdNext");
    ASSERT_EQ(t.Page(), "2.3");
    auto* scroll = t.Find<QScrollBar>("VScroll2");
    EXPECT_FALSE(scroll->isEnabled());
    EXPECT_FALSE(t.Find<QPushButton>("cmdDeleteAllLinks")->isEnabled());
    // No link to place: nothing changes.
    t.w->PositionControls("A", "k1", "B", "k1", 0);
    EXPECT_EQ(t.w->findChild<QLabel*>("Label7(0)"), nullptr);
    t.Click("cmdAutoLink");
    ASSERT_EQ(t.eds.Links.Count(), 8);
    const auto line = [&](int i) { return t.w->findChild<QLabel*>(QStringLiteral("Label7(%1)").arg(i)); };
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(line(i)) << i;
        EXPECT_TRUE(line(i)->isVisibleTo(t.w.get())) << i;
        EXPECT_EQ(line(i)->text(), QStringLiteral("[A].[k%1]").arg(i + 1));
        EXPECT_EQ(t.Find<QLabel>(QStringLiteral("Label8(%1)").arg(i).toLatin1().constData())->text(),
                  QStringLiteral("[B].[k%1]").arg(i + 1));
    }
    EXPECT_GT(line(1)->y(), line(0)->y() + line(0)->height());
    EXPECT_TRUE(scroll->isEnabled()) << "eight lines reach below the list";
    EXPECT_GT(scroll->maximum(), 0);
    scroll->setValue(scroll->maximum());
    EXPECT_LT(t.Find<QWidget>("Picture3")->y(), 0) << "the scroll bar moves the lines";
    // Deleting the third link, then all but two: the lines follow, the rest are hidden.
    t.dlg.PushResult(Vb::vbYes);
    t.Find<QPushButton>("cmdDeleteLink(2)")->click();
    ASSERT_EQ(t.eds.Links.Count(), 7);
    EXPECT_EQ(line(2)->text(), "[A].[k4]");
    EXPECT_FALSE(line(7)->isVisibleTo(t.w.get()));
    for (int n = 7; n > 2; --n) {
        t.dlg.PushResult(Vb::vbYes);
        t.Find<QPushButton>("cmdDeleteLink(2)")->click();
    }
    ASSERT_EQ(t.eds.Links.Count(), 2);
    for (int i = 2; i < 8; ++i)
        EXPECT_FALSE(line(i)->isVisibleTo(t.w.get())) << i;
    EXPECT_FALSE(scroll->isEnabled()) << "two lines fit";
    EXPECT_EQ(t.Find<QWidget>("Picture3")->y(), 0);
    // Rebuilt, the list is as large as the inside of its frame again.
    EXPECT_EQ(t.Find<QWidget>("Picture3")->size(), t.Find<QFrame>("Picture1")->contentsRect().size());
    EXPECT_TRUE(t.Find<QPushButton>("cmdDeleteAllLinks")->isEnabled());
    for (int n = 2; n > 0; --n) {
        t.dlg.PushResult(Vb::vbYes);
        t.Find<QPushButton>("cmdDeleteLink(0)")->click();
    }
    EXPECT_TRUE(t.eds.Links.IsEmpty());
    EXPECT_FALSE(line(0)->isVisibleTo(t.w.get()));
    EXPECT_FALSE(t.Find<QPushButton>("cmdDeleteAllLinks")->isEnabled());
}

// The Filter page of a source not fully read empties the list of fetched QuickBooks tables, so
// that its preview reads them afresh; the user's answer to the refresh question stays as it was.
TEST(EDSWizard, FilterPageOfASourceNotFullyReadFetchesAfresh)
{
    for (const bool answer : {false, true}) {
        Wizard t(true);
        t.OneTableSource("parts.db", "CREATE TABLE Parts (Code TEXT); INSERT INTO Parts VALUES ('A-1');", "Parts", "Code");
        t.eds.SetQBTableFetched("Parts", true);
        t.eds.bEDSFullyRead = false;
        t.eds.bRefreshQBData = answer;
        t.Open();
        t.Find<QTabBar>("tabMajor")->setCurrentIndex(3);
        ASSERT_EQ(t.Page(), "4.2") << answer;
        EXPECT_FALSE(t.eds.QBTableFetched("Parts")) << answer;
        EXPECT_EQ(t.eds.bRefreshQBData, answer);
        // Fully read: the list stays.
        t.eds.SetQBTableFetched("Parts", true);
        t.eds.bEDSFullyRead = true;
        t.Find<QTabBar>("tabMinor(3)")->setCurrentIndex(2);
        t.Find<QTabBar>("tabMinor(3)")->setCurrentIndex(1);
        ASSERT_EQ(t.Page(), "4.2") << answer;
        EXPECT_TRUE(t.eds.QBTableFetched("Parts")) << answer;
        t.dlg.PushResult(Vb::vbOK);
    }
}

TEST(EDSWizard, FilterPageWithoutADefaultFilterSaysSoAndStillPreviews)
{
    Wizard t(true);
    t.OneTableSource("parts.db", "CREATE TABLE Parts (Code TEXT); INSERT INTO Parts VALUES ('A-1');", "Parts", "Code");
    // Two sorts and no filter: the built-in criteria are not added again.
    classFSCriteriaCol* col = CriteriaOf(t.eds);
    col->Items.Clear();
    for (const char* n : {"ByCode", "Other"}) {
        auto c = std::make_shared<classFSCriteria>();
        c->Name = n;
        c->AmIFilterOrSort = 2;
        c->Default = QLatin1String(n) == QLatin1String("ByCode");
        col->Items.Add(c, c->Key());
    }
    t.Open();
    const auto errorBoxes = [&t] {
        int n = 0;
        for (const DialogQuestion& q : t.dlg.Questions())
            n += q.text.contains(QStringLiteral("frmEDS::ShowDefaultFilterOrSort")) ? 1 : 0;
        return n;
    };
    t.Find<QTabBar>("tabMajor")->setCurrentIndex(3);
    ASSERT_EQ(t.Page(), "4.2");
    EXPECT_GE(errorBoxes(), 1);
    auto* box = t.Find<QTreeWidget>("ListView4");
    EXPECT_EQ(box->headerItem()->text(0), QString());
    EXPECT_EQ(t.Find<QPlainTextEdit>("txtFS")->toPlainText().trimmed(), QString());
    auto* preview = t.Find<QTreeWidget>("ListView3");
    ASSERT_EQ(preview->topLevelItemCount(), 1);
    EXPECT_EQ(preview->topLevelItem(0)->text(0), "A-1");
    // The sort page has its default: nothing more is said.
    const int before = errorBoxes();
    t.Find<QTabBar>("tabMinor(3)")->setCurrentIndex(2);
    ASSERT_EQ(t.Page(), "4.3");
    EXPECT_EQ(errorBoxes(), before);
    EXPECT_EQ(box->headerItem()->text(0), "ByCode");
    t.dlg.PushResult(Vb::vbOK);
}

TEST(EDSWizard, OdbcChooserListsPrivateDsns)
{
    const char* driver = EDSTest::kSqliteOdbc;
    if (!EDSTest::OdbcDriverRegistered(driver))
        SKIP_OR_FAIL_IN_CI("libsqliteodbc is not installed");
    Wizard t;
    const QString db = t.dir.filePath("parts.sqlite");
    RunSql(db, "CREATE TABLE Parts (PartNo TEXT, Qty INTEGER); INSERT INTO Parts VALUES ('A-1', 3), ('B-2', 5);");
    // The driver manager's user data sources come from a private ODBCINI; the DSN names the
    // driver as registered (the system's odbcinst.ini, which the driver manager reads once a
    // process, so the test leaves it as it is).
    EDSTest::WriteFile(t.dir.filePath("user.ini"), QByteArray("[VtrnParts]\nDriver=") + driver
                                                       + "\nDescription=Parts of the test\nDatabase=" + db.toUtf8() + "\n");
    const TestEnv::ScopedEnv userIni("ODBCINI", t.dir.filePath("user.ini").toUtf8());
    bool found = false;
    for (const source::OdbcDataSourceName& d : source::OdbcDataSources())
        found = found || (d.name == "VtrnParts" && d.user);
    ASSERT_TRUE(found);

    // The chooser gives the connect text with the user, never the password.
    frmODBCChooser chooser;
    auto* list = chooser.findChild<QTreeWidget*>("lstDataSources");
    ASSERT_TRUE(list && list->topLevelItemCount() >= 1);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == "VtrnParts")
            list->setCurrentItem(list->topLevelItem(i));
    chooser.findChild<QLineEdit*>("txtUser")->setText("clerk");
    chooser.findChild<QLineEdit*>("txtPassword")->setText("s3cret;x");
    std::optional<OdbcChoice> c = chooser.Choice();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->connect, "ODBC;DSN=VtrnParts;UID=clerk");
    EXPECT_EQ(c->password, "s3cret;x");

    ScriptedDataWindows windows;
    windows.chooseOdbc = [](QWidget*) { return std::optional<OdbcChoice>{{"ODBC;DSN=VtrnParts", {}}}; };
    t.Open();
    t.Click("cmdNext");
    t.ChooseType(classEDS::kODBC);
    EXPECT_TRUE(t.Find<QPushButton>("cmdAdvanced11")->isVisible());
    t.Click("cmdBrowse");
    EXPECT_EQ(t.Find<QLineEdit>("txtDatabaseName")->text(), "ODBC;DSN=VtrnParts");
    // The one table is ticked by itself.
    EXPECT_EQ(Texts(t.Find<QTreeWidget>("lstRecordSource")), QStringList{"Parts*"});
    t.NextTo("3.2");
    t.Click("cmdSelectAll");
    t.NextTo("5.1");
    const QString lab = t.dir.filePath("parts.lab");
    t.ExitAndSave(lab);
    EXPECT_FALSE(t.eds.Get_sDataSource().contains("PWD", Qt::CaseInsensitive));
    EXPECT_EQ(Edsquery({lab}).toStdString(), "Parts.PartNo,Parts.Qty\r\nA-1,3\r\nB-2,5\r\n");
}

TEST(EDSWizard, SourceThatDoesNotOpenKeepsItsNameAndIsRefused)
{
    Wizard t(true);
    t.Open();
    t.ChooseType(classEDS::kText);
    const QString missing = t.dir.filePath("gone/missing.csv");
    t.Find<QLineEdit>("txtDatabaseName")->setText(missing);
    t.Click("cmdNext");
    EXPECT_EQ(t.Page(), "1.2");
    EXPECT_EQ(t.Find<QLineEdit>("txtDatabaseName")->text(), missing);
    EXPECT_EQ(t.dlg.LastQuestion().text, PtText("ID_FRMEDS_String91"));
}

// On the Access page Alt+N is Next, not New...; on the Tables page the instruction and the
// preview's title each keep to their own place.
TEST(EDSWizard, AccessKeysAndTablesPageTitles)
{
    Wizard t(true);
    t.Open();
    t.ChooseType(classEDS::kAccess);
    auto* newDb = t.Find<QPushButton>("cmdNew");
    EXPECT_TRUE(newDb->isEnabled());
    EXPECT_EQ(newDb->text(), PtText("ID_BTN_FILE_NEW").remove(QLatin1Char('&')));
    EXPECT_TRUE(QKeySequence::mnemonic(newDb->text()).isEmpty());
    EXPECT_EQ(QKeySequence::mnemonic(t.Find<QPushButton>("cmdNext")->text()), QKeySequence(Qt::ALT | Qt::Key_N));
    const QRect instruction = t.Find<QLabel>("lblTableInstruction")->geometry();
    const QRect preview = t.Find<QLabel>("lblTableName")->geometry();
    EXPECT_FALSE(instruction.intersects(preview));
    EXPECT_FALSE(instruction.intersects(t.Find<QTreeWidget>("ListView2")->geometry()));
}

TEST(EDSWizard, ExitIncompleteAsksAndCancelStays)
{
    {
        // Not configured, though not changed in this visit: asked all the same; OK leaves.
        Wizard t;
        t.Open();
        t.Click("cmdNext");
        t.dlg.PushResult(Vb::vbOK);
        t.Click("cmdClose");
        EXPECT_FALSE(t.w->isVisible());
        EXPECT_FALSE(t.eds.IsEDSReady);
        QString error;
        EXPECT_FALSE(t.eds.DataValidation(false, error));
        ASSERT_EQ(t.dlg.Questions().size(), 1);
        const DialogQuestion& q = t.dlg.LastQuestion();
        EXPECT_EQ(q.text, error + "\r\n\r\n" +
                              "The External Data Source is not properly configured.  Exiting the External Data Source "
                              "Wizard at this time will mean that external data is not available while designing "
                              "and/or printing labels.\r\n\r\nAre you sure you want to close the External Data "
                              "Source Wizard?");
        EXPECT_EQ(q.title, "External Data Source Error");
        EXPECT_EQ(q.icon, Vb::vbCritical);
    }
    Wizard t;
    t.Open();
    t.ChooseType(classEDS::kText);
    t.dlg.PushResult(Vb::vbCancel);
    t.Click("cmdClose");
    EXPECT_TRUE(t.w->isVisible());
    EXPECT_EQ(t.dlg.LastQuestion().title, PtText("ID_FRMEDS_String115"));
    EXPECT_TRUE(t.dlg.LastQuestion().text.endsWith(PtText("ID_FRMEDS_String114")));
    // The close box takes the same path.
    t.dlg.PushResult(Vb::vbOK);
    t.w->close();
    EXPECT_FALSE(t.w->isVisible());
}

// Exit Wizard takes back an object's mapping to a column no longer selected and says so; the
// close box closes a complete description without that step.
TEST(EDSWizard, CloseBoxLeavesTheObjectsMappingsAsTheyAre)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Exit Wizard");
        Wizard t;
        t.OneTableSource("shop.sqlite", "CREATE TABLE Parts (Code TEXT, Qty INTEGER); INSERT INTO Parts VALUES ('A-1', 3);",
                         "Parts", "Code");
        classAtomCol bucket;
        classAtom* a = bucket.AddNewAtom_InitPlacement(AtomKind::Text, 0, 0, 1, 1);
        a->SetSVType(AtomSource::ExternalData);
        a->SetDbTableDotField(QStringLiteral("[Customers].[City]"));
        t.Open();
        t.w->SetBucket(&bucket);
        if (closeBox)
            t.w->close();
        else
            t.Click("cmdClose");
        EXPECT_FALSE(t.w->isVisible());
        EXPECT_TRUE(t.eds.IsEDSReady);
        EXPECT_EQ(a->GetDbTableDotField(), closeBox ? QStringLiteral("[Customers].[City]") : QString());
        EXPECT_EQ(t.dlg.Questions().size(), closeBox ? 0 : 1);
    }
}

TEST(EDSWizard, NewDatabaseCancelKeepsOkTicksAndSelects)
{
    Wizard t(true);
    const QString oldDb = t.OneTableSource("old.db", "CREATE TABLE Old (A TEXT); INSERT INTO Old VALUES ('x');", "Old", "A");
    bool answer = false;
    ScriptedDataWindows windows;
    windows.createTable = [&answer](classEDS&, const QString& file, const QString&, QWidget*) {
        if (answer)
            RunSql(file, "CREATE TABLE Stock (Code TEXT, Count INTEGER);");
        return answer;
    };
    t.Open();
    EXPECT_TRUE(t.Find<QPushButton>("cmdNew")->isEnabled());
    const QString file = t.dir.filePath("stock");
    t.dlg.Push(ScriptedDialogService::File(file));
    t.Click("cmdNew");
    EXPECT_EQ(t.dlg.LastQuestion().kind, DialogQuestion::SaveFile);
    EXPECT_FALSE(QFile::exists(file + ".db"));
    EXPECT_EQ(t.eds.Get_sDataSource(), oldDb) << "Cancel keeps the description";
    EXPECT_EQ(t.eds.DBTables.Count(), 1);
    EXPECT_EQ(t.eds.SelectedFields.Count(), 1);

    answer = true;
    t.dlg.Push(ScriptedDialogService::File(file));
    t.dlg.PushResult(Vb::vbNo);
    t.Click("cmdNew");
    ASSERT_TRUE(QFile::exists(file + ".db"));
    EXPECT_EQ(t.Find<QLineEdit>("txtDatabaseName")->text(), file + ".db");
    EXPECT_EQ(Texts(t.Find<QTreeWidget>("lstRecordSource")), QStringList{"Stock*"});
    QStringList selected;
    for (const clsSelectedFields& f : t.eds.SelectedFields)
        selected << f.TableName + "." + f.FieldName;
    EXPECT_EQ(selected, (QStringList{"Stock.Code", "Stock.Count"}));
    EXPECT_EQ(t.dlg.LastQuestion().text, PtText("ID_FRMEDS_String7"));
    EXPECT_EQ(t.Page(), "2.2");
    // The file is a SQLite database, offered as "Access DBs"; the Columns stage's strip stands on
    // its second tab.
    for (const DialogQuestion& q : t.dlg.Questions()) {
        if (q.kind == DialogQuestion::SaveFile) {
            EXPECT_EQ(q.text, "Access DBs (*.db)|*.db|All Files (*.*)|*.*");
        }
    }
    QFile made(file + ".db");
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    EXPECT_TRUE(made.read(16).startsWith("SQLite format 3"));
    EXPECT_EQ(t.Find<QTabBar>("tabMinor(2)")->currentIndex(), 1);
}

// A new database over an existing file: written beside it under a name of its own (the table
// dialog shows the name it will have), then put in its place in one rename. When that fails the
// old file is untouched and the user is told.
TEST(EDSWizard, NewDatabaseReplacesAnOldFileWholeOrNotAtAll)
{
    Wizard t(true);
    const QString target = t.dir.filePath("stock.db");
    RunSql(target, "CREATE TABLE Old (A TEXT); INSERT INTO Old VALUES ('kept');");
    bool breakIt = false;
    QString written, shown;
    ScriptedDataWindows windows;
    windows.createTable = [&](classEDS&, const QString& file, const QString& name, QWidget*) {
        written = file;
        shown = name;
        RunSql(file, "CREATE TABLE Stock (Code TEXT);");
        if (breakIt)
            QFile::remove(file);   // the new file is gone before it can take the old one's place
        return true;
    };
    t.Open();
    breakIt = true;
    t.dlg.Push(ScriptedDialogService::File(target));
    t.Click("cmdNew");
    EXPECT_EQ(shown, target);
    EXPECT_NE(written, target);
    EXPECT_EQ(QFileInfo(written).absolutePath(), QFileInfo(target).absolutePath());
    EXPECT_EQ(t.dlg.LastQuestion().title, PtText("ID_FRMEDS_String32"));
    EXPECT_TRUE(t.dlg.LastQuestion().text.contains(target)) << t.dlg.LastQuestion().text.toStdString();
    EXPECT_EQ(EDSTest::QueryRows(target, "SELECT A FROM Old"), QStringList{"kept"});
    EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"stock.db"});

    breakIt = false;
    t.dlg.Push(ScriptedDialogService::File(target));
    t.dlg.PushResult(Vb::vbNo);
    t.Click("cmdNew");
    EXPECT_EQ(EDSTest::QueryRows(target, "SELECT name FROM sqlite_master WHERE type = 'table'"), QStringList{"Stock"});
    // Beside the database only its SCHEMA.INI entry, which every source type gets.
    EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"SCHEMA.INI", "stock.db"}));
    EXPECT_EQ(t.eds.Get_sDataSource(), target);
}

TEST(EDSWizard, MissingTabPictureShowsErrorCaptions)
{
    Wizard t;
    const QString six = Folders::ProgramFolder() + "/PtResource/imgTabMajor_EDS6.gif";
    ASSERT_TRUE(QFile::rename(six, six + ".away"));
    t.Open();
    QFile::rename(six + ".away", six);
    EXPECT_EQ(t.Find<QTabBar>("tabMajor")->tabText(0), "?error?");
    EXPECT_TRUE(t.dlg.LastQuestion().text.contains("imgTabMajor_EDS6.gif"));
}

TEST(EDSWizard, ToolDialogRegistrationsGoBackWithTheOtherHooks)
{
    ScriptedDataWindows windows;
    windows.links = [](classEDS&, QWidget*) { return true; };
    {
        classEDS eds;
        ASSERT_TRUE(EDSToolDialogs::ShowLinks(eds, nullptr));
    }
    Services::ResetAll();
    EXPECT_EQ(DataWindows().Installed(), nullptr);
}

namespace {
// The current document: a description over an SQLite file and one text object taking
// external data without a column.
struct CurrentDoc {
    DocumentObjects set;
    classAtom* text = nullptr;
    explicit CurrentDoc(const QString& db)
    {
        set.g_EDS = std::make_shared<classEDS>();
        set.g_Bucket = std::make_shared<classAtomCol>();
        set.g_Bucket->InternalID(57);
        AtomDocuments::Register(57, set.g_Bucket.get());
        CriteriaOf(*set.g_EDS)->SetupNoFilterAndNoSortCriteria();
        set.g_EDS->Set_nDBType(classEDS::kAccess);
        set.g_EDS->AddATable(db, "Parts", 0, ",", true);
        set.g_EDS->AddASelectedField("Parts", "Code");
        text = set.g_Bucket->AddNewAtom_InitPlacement(AtomKind::Text, 0, 0, 1, 1);
        text->SetSVType(AtomSource::ExternalData);
        CurrentDocument::PointAt(set);
    }
    ~CurrentDoc()
    {
        CurrentDocument::PointAt(DocumentObjects());
        AtomDocuments::Unregister(57);
    }
};
}

// Start-up's one registration: the wizard's buttons open the database-tool windows.
TEST(EDSWizard, ToolButtonsOpenTheDatabaseToolWindows)
{
    EDSWizard::Install(nullptr);
    Wizard t(true);
    const QString db = t.dir.filePath("shop.db");
    RunSql(db, "CREATE TABLE Customers (CustID INTEGER, Name TEXT);"
            "CREATE TABLE Orders (OrderID INTEGER, CustID INTEGER);"
            "INSERT INTO Customers VALUES (1, 'Acme');");
    t.Open();
    t.ChooseType(classEDS::kAccess);
    t.dlg.Push(ScriptedDialogService::File(db));
    t.Click("cmdBrowse");
    // New database: the table definition window; closing it cancels and leaves no file.
    const QString fresh = t.dir.filePath("fresh");
    t.dlg.Push(ScriptedDialogService::File(fresh));
    EXPECT_EQ(EDSTest::ModalsDuring([&] { t.Click("cmdNew"); }, t.w.get()), QStringList{"frmCreateDB"});
    EXPECT_FALSE(QFile::exists(fresh + ".db"));
    EXPECT_EQ(t.eds.Get_sDataSource(), db);
    t.NextTo("2.2");
    t.Tick("Customers");
    EXPECT_EQ(EDSTest::ModalsDuring([&] { t.Click("cmdModifyData"); }, t.w.get()), QStringList{"frmDBEdit"});
    t.Tick("Orders");
    t.Click("cmdNext");
    ASSERT_EQ(t.Page(), "2.3");
    EXPECT_EQ(EDSTest::ModalsDuring([&] { t.Click("cmdAddLinkNew"); }, t.w.get()), QStringList{"frmAddLink"});
    EXPECT_EQ(EDSTest::ModalsDuring([&] { t.Click("cmdAdvanced"); }, t.w.get()), QStringList{"frmLinks"});
}

// After the wizard, objects that take external data without a column bring up the mappings.
TEST(EDSWizard, ObjectsWithoutAColumnBringUpTheMappings)
{
    EDSWizard::Install(nullptr);
    ScriptedDialogService dlg;
    ScopedDialogService scoped{&dlg};
    QTemporaryDir dir;
    const QString db = dir.filePath("parts.db");
    RunSql(db, "CREATE TABLE Parts (Code TEXT, Qty INTEGER); INSERT INTO Parts VALUES ('A-1', 3);");
    CurrentDoc doc(db);
    ASSERT_TRUE(doc.set.g_EDS->IfGoodToGo());
    const QString log = TestTrace::While([] {
        EXPECT_EQ(EDSTest::ModalsDuring([] { EDSWizard::MaybeShowMappings(nullptr); }), QStringList{"frmMappings"});
    });
    EXPECT_TRUE(log.contains(QStringLiteral(" - classLabel::MaybeShowMappings() unmapped objs: ") + doc.text->GetName()))
        << log.toStdString();
    doc.text->SetDbTableDotField("[Parts].[Code]");
    EXPECT_EQ(EDSTest::ModalsDuring([] { EDSWizard::MaybeShowMappings(nullptr); }), QStringList{});
    // The Data menu's command shows them whether or not every object has its column.
    EXPECT_EQ(EDSTest::ModalsDuring([] { EDSWizard::ShowMappingsNow(nullptr); }), QStringList{"frmMappings"});
    // The record view of the Print dialog and the data view launcher is the record grid.
    // It shows with the ordinary pointer, not the hourglass that covered its making.
    bool waitCursorWhileOpen = true;
    EXPECT_EQ(EDSTest::ModalsDuring([] { classViewDisplay().ShowForm(); }, nullptr,
                                    [&](QWidget* m) {
                                        waitCursorWhileOpen = QApplication::overrideCursor() != nullptr;
                                        m->close();
                                    }),
              QStringList{"frmDBEdit"});
    EXPECT_FALSE(waitCursorWhileOpen);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The Source dialog's Setup button saves the object and opens the data-source wizard; the
// description being ready, the object without a column brings up the mappings.
TEST(EDSWizard, SourceDialogSetupOpensTheWizard)
{
    EDSWizard::Install(nullptr);
    InstallTabPictures();
    ScriptedDialogService dlg;
    ScopedDialogService scoped{&dlg};
    QTemporaryDir dir;
    const QString db = dir.filePath("parts.db");
    RunSql(db, "CREATE TABLE Parts (Code TEXT, Qty INTEGER);");
    CurrentDoc doc(db);
    const QStringList seen = EDSTest::ModalsDuring(
        [&] { mod_ObjectSource::ShowObjectSourceDlg(1, doc.text, nullptr, true, 1); }, nullptr,
        [](QWidget* m) {
            if (auto* setup = m->findChild<QPushButton*>(QStringLiteral("cmdEDSsetup")); setup && m->objectName() == "frmObjectSource")
                setup->click();
            else
                m->close();
        });
    mod_ObjectSource::Unload();
    // The object was saved without a column: the mappings follow the wizard.
    EXPECT_EQ(seen, (QStringList{"frmObjectSource", "frmEDS", "frmMappings"}));
    // A print job that finds the description not ready offers the same wizard.
    EXPECT_EQ(EDSTest::ModalsDuring([&] { doc.set.g_EDS->ShowForm(); }), (QStringList{"frmEDS", "frmMappings"}));
}

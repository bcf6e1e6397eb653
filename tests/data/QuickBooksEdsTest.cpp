#include "QuickBooksFixture.h"

#include "data/QBFetch.h"
#include "data/classEDS.h"
#include "data/clsTable.h"
#include "data/ui/frmDBEdit.h"
#include "platform/jet/Database.h"
#include "text/classPtResource.h"

#include <QTimer>

namespace {
QString R(const char* id) { return g_objPtResource.Text(QString::fromLatin1(id)); }

int customers()
{
    jet::Database db = jet::Database::Open(QuickBooksTest::Cache());
    return db.OpenRecordset("Customer").RecordCount();
}

void selectTable(classEDS& eds, const QString& name)
{
    clsTable t;
    t.TableName = name;
    t.Selected = true;
    eds.DBTables.Add(std::move(t), name);
}
}

TEST_F(QuickBooksTest, DataSourceFetchesItsTablesOncePerRun)
{
    classEDS eds;
    eds.Set_sDataSource(classEDS::QBInterfaceFilePath());
    ASSERT_TRUE(eds.fnbIsQuickBook());
    EXPECT_EQ(classEDS::QBInterfaceFilePath(), Cache());   // the copy the fetch fills
    selectTable(eds, "Customer");
    eds.Set_sRecordSource("Customer");
    QBFetch::ForgetFetchedTables();
    bool multi = false;
    bool top10 = false;

    StartResponder(Fixtures(), {"--fail", "request=QuickBooks is busy."});
    EXPECT_FALSE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 3, multi, top10));
    ASSERT_EQ(m_dialogs.Questions().size(), 1);
    EXPECT_TRUE(m_dialogs.LastQuestion().title.endsWith(" - " + R("ID_CLS_EDS_ERROR_GETTING_DATA_FROM_QB_TITLE")));
    EXPECT_TRUE(m_dialogs.LastQuestion().text.contains("QuickBooks is busy."));
    EXPECT_EQ(customers(), 0);

    StartResponder();
    EXPECT_TRUE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 3, multi, top10));
    EXPECT_EQ(customers(), 3);
    const int requests = LoggedRequests().count("<CustomerQueryRq ");
    // Fetched in this run: not again, unless forced.
    EXPECT_TRUE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 3, multi, top10));
    EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq "), requests);
    EXPECT_TRUE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 1, multi, top10));
    EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq "), requests + 1);
    // Not a QuickBooks source, or no fetch asked: nothing happens.
    EXPECT_TRUE(QBFetch::FetchDataToLocalCacheIfNecessary(eds, 0, multi, top10));
    EXPECT_EQ(m_dialogs.Questions().size(), 1);
}

// Choosing QuickBooks makes the cache the source, also from an Access source (code 0, as
// QuickBooks is stored); choosing it again changes nothing.
TEST_F(QuickBooksTest, ChoosingQuickBooksSetsTheCache)
{
    for (int32_t before : {0, 12}) {
        classEDS eds;
        eds.Set_nDBType(before);
        eds.Set_sDataSource("/data/shop.mdb");
        eds.SetDirty(false);
        eds.Set_nDBType(19);
        EXPECT_EQ(eds.Get_sDataSource(), classEDS::QBInterfaceFilePath()) << before;
        EXPECT_TRUE(eds.IsQuickBooks);
        EXPECT_TRUE(eds.Get_bIsDirty());
        EXPECT_EQ(eds.Get_nDBType(), 19);
        eds.SetDirty(false);
        eds.Set_nDBType(19);
        EXPECT_FALSE(eds.Get_bIsDirty());
    }
}

// The record grid fetches a QuickBooks source's tables before its first query; Refresh fetches
// them again, a header sort does not.
TEST_F(QuickBooksTest, RecordGridRefreshFetchesAgain)
{
    classEDS eds;
    eds.Set_sDataSource(classEDS::QBInterfaceFilePath());
    selectTable(eds, "Customer");
    eds.Set_sRecordSource("Customer");
    eds.AddASelectedField("Customer", "Name");
    QBFetch::ForgetFetchedTables();
    StartResponder();
    frmDBEdit w(eds);
    w.tmrLoad->stop();
    w.AfterLoad();
    EXPECT_EQ(w.Model()->RecordCount(), 3);
    const int requests = LoggedRequests().count("<CustomerQueryRq ");
    EXPECT_GE(requests, 1);
    w.grdData_HeadClick(0);
    EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq "), requests);
    w.RefreshAndPopulate();
    EXPECT_EQ(LoggedRequests().count("<CustomerQueryRq "), requests + 1);
    EXPECT_EQ(w.Model()->RecordCount(), 3);
}

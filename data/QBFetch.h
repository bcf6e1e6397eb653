#pragma once
// The data-source model's side of the QuickBooks link: before a query, a
// print or a preview, the QuickBooks tables of a document's data source are
// fetched into the cache (classEDS::FetchDataToLocalCacheIfNecessary), once
// per table until the description's list of fetched tables is reset
// (classEDS::SetRefetchQBFlag).

#include "data/IQBDataSource.h"

#include <cstdint>

class classEDS;

// The fetch's view of a classEDS.
class QBDataSourceOfEDS : public IQBDataSource {
public:
    explicit QBDataSourceOfEDS(classEDS& eds) : m_eds(eds) { }
    bool IsTableSelected(const QString& strTableName) const override;
    bool bQBDataFetchCanceled() const override;
    void SetbQBDataFetchCanceled(bool b) override;
    bool bEDSFullyRead() const override;
    void SetbEDSFullyRead(bool b) override;
    bool bRefreshQBData() const override;
    void SetbRefreshQBData(bool b) override;

private:
    classEDS& m_eds;
};

namespace QBFetch {
// True at once for a source that is not QuickBooks or with intForceAFetch 0.
// Fetches the record source (every selected table with bMultiTable) through
// the cache's &&&&_Association rows, or under its own name; a table in the
// description's list of fetched tables is skipped. A failure is shown in the error box of the data
// source and gives False, and the table counts as not fetched.
bool FetchDataToLocalCacheIfNecessary(classEDS& eds, int16_t intForceAFetch, bool& bMultiTable, bool& bTop10);
}

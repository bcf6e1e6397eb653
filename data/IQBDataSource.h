#pragma once
// What the QuickBooks fetch reads and writes of the current document's data
// source: its selected tables and the fetch's flags. The data-source model
// implements it; QBDataSourceFlags is the plain form tests and unattended
// runs use.

#include <QString>
#include <QStringList>

class IQBDataSource {
public:
    virtual ~IQBDataSource() = default;
    // One of the selected tables has this name (trimmed, compared with case).
    virtual bool IsTableSelected(const QString& strTableName) const = 0;
    // The user cancelled the current fetch.
    virtual bool bQBDataFetchCanceled() const = 0;
    virtual void SetbQBDataFetchCanceled(bool b) = 0;
    // All data of the source has been fetched since the flag was cleared.
    virtual bool bEDSFullyRead() const = 0;
    virtual void SetbEDSFullyRead(bool b) = 0;
    // The answer of the refresh question.
    virtual bool bRefreshQBData() const = 0;
    virtual void SetbRefreshQBData(bool b) = 0;
};

class QBDataSourceFlags : public IQBDataSource {
public:
    QStringList selectedTables;
    bool canceled = false;
    bool fullyRead = false;
    bool refresh = false;

    bool IsTableSelected(const QString& strTableName) const override
    {
        return selectedTables.contains(strTableName.trimmed());
    }
    bool bQBDataFetchCanceled() const override { return canceled; }
    void SetbQBDataFetchCanceled(bool b) override { canceled = b; }
    bool bEDSFullyRead() const override { return fullyRead; }
    void SetbEDSFullyRead(bool b) override { fullyRead = b; }
    bool bRefreshQBData() const override { return refresh; }
    void SetbRefreshQBData(bool b) override { refresh = b; }
};

#pragma once
// Helpers of the data-source description's label-file tables: reading one
// row column by column (a missing column, or one whose value does not
// convert, keeps the member's value) and creating the tables.

#include "platform/jet/JetTypes.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>

namespace jet {
class Database;
class Recordset;
}

namespace EDSStore {

// Booleans as the engine stores them (-1, 0) and as text in text columns.
QVariant BoolValue(bool b);
QString BoolText(bool b);

// The row a record set stands on. A value that does not convert is reported
// under sReportName (silently skipped when it is empty), in a message box too
// when bShow is set, else in the trace only.
class Row {
public:
    Row(const jet::Recordset& rs, QString sReportName = {}, bool bShow = false)
        : m_rs(rs), m_sReportName(std::move(sReportName)), m_bShow(bShow)
    {
    }
    bool Has(const char* column) const;
    // Each returns true when the member was set.
    bool Text(const char* column, QString& member) const;
    bool Bool(const char* column, bool& member) const;
    bool Long(const char* column, int32_t& member) const;
    bool Short(const char* column, int16_t& member) const;

private:
    QVariant value(const char* column) const;
    void refused(const char* column, const QVariant& v) const;
    const jet::Recordset& m_rs;
    QString m_sReportName;
    bool m_bShow = false;
};

// One column of a table this layer creates.
struct Column {
    const char* name;
    jet::DataType type;
};
// Creates a table with the columns in order. Text columns hold any length
// and accept an empty text.
void CreateTable(jet::Database& db, const QString& sName, std::initializer_list<Column> columns);
// Drops the table when the database has it.
void DropTable(jet::Database& db, const QString& sName);

// Calls onRow for each row of sTable a stored count of nCount names (those whose TableName is
// sTableName when it is given): the rows whose "Index" is a whole number from 1 to nCount, in
// "Index" order, the last stored of rows sharing an "Index". One query, whatever the indexes say:
// a damaged count or a row at a huge index reads no further than the rows the file holds.
void ForEachStoredRow(jet::Database& db, const QString& sTable, int32_t nCount,
                      const std::optional<QString>& sTableName, const std::function<void(const jet::Recordset&)>& onRow);

}

#pragma once
// One link between two tables of the data source: the start column equals
// the stop column. Stored as a row of the label file's table Links.

#include <QString>
#include <cstdint>

namespace jet {
class Database;
class Recordset;
}

class clsLink {
public:
    QString LinkName;
    QString StartTableName;
    QString StartFieldName;
    QString StopTableName;
    QString StopFieldName;

    // Whether both links join the same two columns (in either direction).
    bool SameColumns(const clsLink& o) const;

    // Reads a Links row.
    void OpenData(const jet::Recordset& rs);
    // Appends one Links row. Throws VbError on failure.
    void SaveData(jet::Database& db, int32_t nIndex) const;
};

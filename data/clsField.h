#pragma once
// One column of a table of the document's data source, stored as a row of
// the label file's table Fields, and one selected column (clsSelectedFields).

#include <QString>
#include <cstdint>

namespace jet {
class Database;
}

class clsField {
public:
    QString FieldName;
    QString DataType;          // the DAO type number in decimal ("10")
    bool Key = false;
    int32_t MaxLength = 0;
    int16_t Index = 0;         // not stored
    int32_t OrdinalPosition = 0;
    bool Selected = false;

    // Reads the Fields row of this table name and index (the last such row);
    // a missing table, row or column leaves the members as they are.
    void OpenData(jet::Database& db, const QString& sTableName, int32_t nIndex);
    // Appends one Fields row. Throws VbError on failure.
    void SaveData(jet::Database& db, const QString& sTableName, int32_t nIndex) const;
};

struct clsSelectedFields {
    QString TableName;
    QString FieldName;
};

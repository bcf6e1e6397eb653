#pragma once
// One column of a table of the document's data source, stored as a row of
// the label file's table Fields, and one selected column (clsSelectedFields).

#include <QString>
#include <cstdint>

namespace jet {
class Database;
class Recordset;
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

    // Reads a Fields row; a missing column leaves its member as it is.
    void OpenData(const jet::Recordset& rs);
    // Appends one Fields row. Throws VbError on failure.
    void SaveData(jet::Database& db, const QString& sTableName, int32_t nIndex) const;
};

struct clsSelectedFields {
    QString TableName;
    QString FieldName;
};

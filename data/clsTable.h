#pragma once
// One table of the document's data source with its columns, stored as a row
// of the label file's table Tables followed by its rows of Fields.

#include "data/KeyedCollection.h"
#include "data/clsField.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>

class clsTable {
public:
    KeyedCollection<clsField> Fields;   // keyed by FieldName, in column order
    QString TableName;
    bool Selected = false;
    QString FileName;
    bool bUse1stRowAsColumnHeader = true;

    int32_t DelimiterType() const { return m_nDelimiterType; }
    // 0 ",", 1 tab, 2 " ", 3 ";" set the delimiter too; any other value keeps it.
    void SetDelimiterType(int32_t nType);
    // The delimiter of types 0 to 3; empty for any other.
    static QString DelimiterOfType(int32_t nType);
    // Whether a text can be an "other" delimiter: one character, not a double quote.
    static bool IsOtherDelimiter(const QString& s);
    QString Delimiter() const { return m_sDelimiter; }
    void SetDelimiter(const QString& s) { m_sDelimiter = s; }

    // A text index is the column's name (a name the table lacks is reported);
    // a number is compared with the columns' OrdinalPosition. Null when none matches.
    clsField* Field(const QVariant& index) const;
    int16_t FieldCount() const { return static_cast<int16_t>(Fields.Count()); }
    // Appends a column; a name the table already has is reported (457) and
    // the column there stays.
    void AddField(const QString& sFieldName, const QString& sDataType, int32_t nMaxLength, int32_t nOrdinalPosition,
                  bool bKey, int16_t nIndex = 0);
    // Removes a column and closes the gap in the ordinal positions; a name the
    // table lacks is reported and changes nothing.
    void RemoveField(const QString& sFieldName);

    // Reads a Tables row and the rows of its columns.
    void OpenData(jet::Database& db, const jet::Recordset& rs);
    // Appends the Tables row and the table's Fields rows; each column's
    // Selected flag comes from isSelected(table, column). Throws on failure.
    void SaveData(jet::Database& db, int32_t nIndex,
                  const std::function<bool(const QString&, const QString&)>& isSelected);

private:
    int32_t m_nDelimiterType = 0;
    QString m_sDelimiter;
};

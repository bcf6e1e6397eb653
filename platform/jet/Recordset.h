#pragma once
// Record sets of the storage layer: a table, dynaset or snapshot over a table
// name or a SELECT statement, with the engine's cursor rules.
//
// - Rows come in insertion order (rowid) for a table name.
// - After opening, the first row is current; on an empty set Eof() and Bof()
//   are both true. Reading a field without a current row raises 3021.
// - Fields are found by name without case (3265 when missing) or by index.
// - Values are QVariants of the field's type: Boolean and Byte and Integer as
//   int16_t (Booleans are -1 and 0), Long int32_t, Currency and Double
//   double, Single float, Date QDateTime, Text and Memo QString, LongBinary
//   QByteArray; a column that holds nothing is a null QVariant.
// - Assigning a value checks it at once: 3163 for a text longer than its
//   field, 3315 for a zero-length text the field refuses, 3421 for a value
//   that does not convert, 3349 for a number out of range.
// - Snapshots and statements that are not a single table's rows are
//   read-only (3027 on AddNew, Edit, Delete).
//
// EOF is a macro of the C library, so the end and start tests are Eof() and
// Bof().

#include "platform/jet/JetTypes.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>

namespace jet {

namespace detail {
struct RecordsetData;
}

class Recordset;

// A field of the current row. A light handle: it must not outlive its
// record set.
class Field {
public:
    QString Name() const;
    int16_t Type() const;            // DAO type number
    DataType DataTypeOf() const { return static_cast<DataType>(Type()); }
    int32_t Size() const;
    int32_t Attributes() const;
    bool AllowZeroLength() const;
    bool Required() const;
    int16_t OrdinalPosition() const;
    // The table and column the value comes from ("" for an expression).
    QString SourceTable() const;
    QString SourceField() const;

    QVariant Value() const;
    bool IsNull() const { return Value().isNull(); }
    // Only inside AddNew or Edit (3020 otherwise).
    void SetValue(const QVariant& value);
    Field& operator=(const QVariant& value)
    {
        SetValue(value);
        return *this;
    }
    // As in VB, assigning a field to a field copies its value, not the handle.
    Field(const Field&) = default;
    Field& operator=(const Field& other)
    {
        SetValue(other.Value());
        return *this;
    }

    // Bytes of a Memo (UTF-8) or LongBinary value of the current row.
    int32_t FieldSize() const;
    QByteArray GetChunk(int32_t offset, int32_t bytes) const;
    // Appends to the value being edited (Memo: text as UTF-8, LongBinary: bytes).
    void AppendChunk(const QByteArray& bytes);

private:
    friend class Recordset;
    Field(detail::RecordsetData* data, int index) : m_data(data), m_nIndex(index) { }
    detail::RecordsetData* m_data;
    int m_nIndex;
};

class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool IsOpen() const;
    RecordsetType Type() const;
    bool Updatable() const;
    // The table name or statement it was opened on.
    QString Name() const;
    void Close();

    bool Eof() const;
    bool Bof() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    void Move(int32_t rows);
    // Every row of the set (the engine counts rows as they are reached; this
    // layer always knows them all).
    int32_t RecordCount() const;
    // Zero-based position of the current row, -1 without one.
    int32_t AbsolutePosition() const;

    int FieldCount() const;
    Field Fields(const QString& name) const;   // 3265 when missing
    Field Fields(int index) const;             // 3265 when out of range
    Field operator[](const QString& name) const { return Fields(name); }
    // Without raising: the index of a field, -1 when missing.
    int FieldIndex(const QString& name) const;

    // Starts a new row; every field is Null until set.
    void AddNew();
    // Starts changing the current row (3021 without one).
    void Edit();
    // Stores the new or changed row (3020 without AddNew or Edit).
    void Update();
    void CancelUpdate();
    // Deletes the current row; it stays current but can no longer be read
    // (3167) until the cursor moves.
    void Delete();
    // 0 none, 1 Edit, 2 AddNew (DAO's EditMode).
    int16_t EditMode() const;

private:
    friend class Database;
    friend class Field;
    explicit Recordset(std::unique_ptr<detail::RecordsetData> data);
    detail::RecordsetData& data() const;
    std::unique_ptr<detail::RecordsetData> m_data;
};

}

#pragma once
// What the object list needs of an object to store it: one row of the
// object table (AtomBucket in a label file, AtomTmplate in the object
// defaults file). The label object (classAtom) implements it; the table's
// name, creation and row format belong to the object type, reached through
// an AtomRowFormat.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace jet {
class Database;
class Recordset;
}

// Table modes of the object list.
inline constexpr int16_t kAtomTblBucket = 0;    // AtomBucket of a label file
inline constexpr int16_t kAtomTblTemplate = 1;  // AtomTmplate of Default.lat

// The object-table schema version that this program writes. Rows of older
// versions are upgraded as they are read (old line geometry).
inline constexpr int16_t kAtomRowSchemaVersion = 3;

class AtomRow {
public:
    virtual ~AtomRow() = default;
    // The program-wide object number (the list's key is its decimal text).
    virtual int32_t AtomID() const = 0;
    virtual QString AtomName() const = 0;
    // The object kind (1 line, 2 rectangle, 3 circle, 4 ellipse, 5 text, 6 barcode, 7 picture).
    virtual int16_t AtomType() const = 0;
    // Appends one row with all its columns to an updatable record set
    // (AddNew, the columns, Update). A column or update the table refuses
    // throws VbError and leaves no half row.
    virtual void DBT_SaveData(jet::Recordset& rs) const = 0;
    // Loads the (new) object from the current row, written with the given
    // schema version; a missing, Null or unconvertible column leaves its
    // property at the default.
    virtual void DBT_OpenData(jet::Recordset& rs, int16_t nSchemaVersion)
    {
        (void)nSchemaVersion;
        DBT_OpenData(std::as_const(rs));
    }
    // A row type without old row versions (test rows) may load here instead.
    virtual void DBT_OpenData(const jet::Recordset&) {}
    virtual bool IsDirty() const = 0;
    virtual void SetDirty(bool dirty) = 0;
};

// The table-level calls of an object type.
struct AtomRowFormat {
    std::function<QString(int16_t mode)> tableName;
    std::function<void(jet::Database& db, int16_t mode)> createTable;
    std::function<std::shared_ptr<AtomRow>()> newRow;
};

// The format of the object lists: the label object's (classAtom::RowFormat).
const AtomRowFormat& DefaultAtomRowFormat();

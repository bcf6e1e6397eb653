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

namespace jet {
class Database;
class Recordset;
}

// Table modes of the object list.
inline constexpr int16_t kAtomTblBucket = 0;    // AtomBucket of a label file
inline constexpr int16_t kAtomTblTemplate = 1;  // AtomTmplate of Default.lat

class AtomRow {
public:
    virtual ~AtomRow() = default;
    // The program-wide object number (the list's key is its decimal text).
    virtual int32_t AtomID() const = 0;
    virtual QString AtomName() const = 0;
    // The object kind (1 line, 2 rectangle, 3 circle, 4 ellipse, 5 text, 6 barcode, 7 picture).
    virtual int16_t AtomType() const = 0;
    // Fills the current (new) row of an updatable record set; the caller
    // calls AddNew before and Update after.
    virtual void DBT_SaveData(jet::Recordset& rs) const = 0;
    // Loads the object from the current row; a missing or unreadable column
    // leaves its property at the default; a wrong value throws VbError.
    virtual void DBT_OpenData(const jet::Recordset& rs) = 0;
    virtual bool IsDirty() const = 0;
    virtual void SetDirty(bool dirty) = 0;
};

// The table-level calls of an object type.
struct AtomRowFormat {
    std::function<QString(int16_t mode)> tableName;
    std::function<void(jet::Database& db, int16_t mode)> createTable;
    std::function<std::shared_ptr<AtomRow>()> newRow;
};

// The format of the program's label objects; set by the object type when
// it is linked in (classAtom), replaceable in tests.
const AtomRowFormat& DefaultAtomRowFormat();
void SetDefaultAtomRowFormat(const AtomRowFormat& format);

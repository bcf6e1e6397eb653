#pragma once
// The owners of a label file's tables. Every part of a label document keeps
// its own tables; the document opens and saves the file and lets each owner
// read or write its part, in a fixed order.
//
// Owners throw VbError on failure. On reading they replace their part of the
// document with what the file holds and tolerate a missing table or column;
// on writing they write their whole part into the new, empty database. A
// writer's exception rolls the whole save back.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace jet {
class Database;
}

// What the document passes to every owner while its file is open.
struct LabelIoContext {
    QString labFN;                        // the label file
    bool printerDefaults = false;         // save default printer settings instead of the document's
    // Moves the open progress on by one (object rows); may be empty.
    std::function<void()> progressStep;
    // Schema version of the file being read (nDB_Ver of its Project row).
    int16_t schemaVersion = 3;
    // The document's objects (read before the data source).
    class classAtomCol* objects = nullptr;
};

class LabelTableOwner {
public:
    virtual ~LabelTableOwner() = default;
    virtual void OpenData(jet::Database& db, const LabelIoContext& context) = 0;
    virtual void SaveData(jet::Database& db, const LabelIoContext& context) = 0;
    // Called once the saved file is in place: the owner marks its part unchanged.
    virtual void SavedOK() {}
    // Whether the owner's part changed since it was read or saved.
    virtual bool HasChanges() const { return false; }
};

// The places in the label file, one per owner of the document window.
enum class LabelTableSlot : int { Printer, Grid, Units, Objects, DataSource, Layout };
inline constexpr int kLabelTableSlots = 6;

class LabelTableOwners {
public:
    // Installs an owner (not owned; it must outlive its use). Null removes it.
    void Set(LabelTableSlot slot, LabelTableOwner* owner) { m_owners[static_cast<int>(slot)] = owner; }
    LabelTableOwner* Get(LabelTableSlot slot) const { return m_owners[static_cast<int>(slot)]; }

    // Reading order after the Project table: printer, grid, units, objects,
    // data source, layout.
    static const std::array<LabelTableSlot, kLabelTableSlots>& OpenOrder();
    // Writing order after the Project table: printer, layout, grid, units,
    // data source, objects.
    static const std::array<LabelTableSlot, kLabelTableSlots>& SaveOrder();
    static QString SlotName(LabelTableSlot slot);

private:
    std::array<LabelTableOwner*, kLabelTableSlots> m_owners{};
};

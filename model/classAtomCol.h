#pragma once
// The ordered object list of a label document (m_BucketLocal). Its order is
// the drawing order; it is stored as one row per object, in list order.

#include "model/AtomRow.h"
#include "model/LabelTableOwner.h"

#include <QHash>
#include <QList>
#include <memory>

class classAtomCol : public LabelTableOwner {
public:
    explicit classAtomCol(AtomRowFormat format = DefaultAtomRowFormat());

    int Count() const { return int(m_items.size()); }
    // 1-based, as the list's items.
    std::shared_ptr<AtomRow> Item(int index) const;
    std::shared_ptr<AtomRow> ItemByKey(const QString& key) const;
    // Appends an object; its key is its object number as decimal text.
    // Returns false (and adds nothing) when the key is taken.
    bool AddAtom(const std::shared_ptr<AtomRow>& atom);
    void DeleteAll();
    // Removes the object at a 1-based position.
    bool Remove(int index);

    // The list or any object changed since the last read or save.
    bool IsDirty() const;
    void SetDirty(bool dirty) { m_dirty = dirty; }
    void SetAtomsDirty(bool dirty);

    // Replaces the list with the rows of the table (mode 0 AtomBucket, 1
    // AtomTmplate), in stored order. A missing table gives an empty list.
    // progressStep, when given, is called once per row. A database error
    // throws VbError; the objects read before it stay in the list.
    void OpenData(jet::Database& db, int16_t nTblMode, const std::function<void()>& progressStep = {});
    // Writes the list as the whole table (dropped and made again). Any
    // failing row throws VbError so that the caller's save rolls back.
    // The changed flags are kept: the caller clears them once the save is in
    // place (SavedOK).
    void SaveData(jet::Database& db, int16_t nTblMode);
    // Clears the list and marks it unchanged.
    void NewData();

    // LabelTableOwner (table mode 0).
    void OpenData(jet::Database& db, const LabelIoContext& context) override;
    void SaveData(jet::Database& db, const LabelIoContext& context) override;
    void SavedOK() override;

    const AtomRowFormat& Format() const { return m_format; }

private:
    AtomRowFormat m_format;
    QList<std::shared_ptr<AtomRow>> m_items;
    QHash<QString, int> m_keys;   // key -> position
    bool m_dirty = true;
};

/*
 * Keeps an ordered list of shared rows together with a map from each row's ID, as decimal text, to
 * its position, and loads and saves that list as one database table. Rows enter through AddAtom,
 * which refuses null and duplicate IDs, whether they are newly placed, copied or read from a
 * table. Change tracking has two levels, a flag for the collection and one in each row, and
 * IsDirty combines them. Saving leaves both alone, so SavedOK has to follow a save before the
 * collection counts as unchanged.
 */
#include "model/classAtomCol.h"

#include "core/Globals1.h"
#include "core/classTrace.h"
#include "model/AtomDefaultsBas.h"
#include "model/classAtom.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"

#include <QSet>

// Built on the first call and shared by reference afterwards, so callers get the same format
// object.
const AtomRowFormat& DefaultAtomRowFormat()
{
    static const AtomRowFormat format = classAtom::RowFormat();
    return format;
}

classAtomCol::classAtomCol(AtomRowFormat format) : m_format(std::move(format))
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtomCol::Class_Initialize()"));
}

classAtomCol::~classAtomCol()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtomCol::Terminate()"));
}

// Indexes are 1-based: with three rows, Item(3) reads m_items[2], while Item(0) and Item(4) return
// null.
std::shared_ptr<AtomRow> classAtomCol::Item(int index) const
{
    if (index < 1 || index > m_items.size())
        return nullptr;
    return m_items[index - 1];
}

// The map holds zero-based positions, so the value indexes m_items directly, without the
// subtraction Item needs.
std::shared_ptr<AtomRow> classAtomCol::ItemByKey(const QString& key) const
{
    const auto it = m_keys.constFind(key);
    return it == m_keys.constEnd() ? nullptr : m_items[*it];
}

// Gives null both for an index out of range and for a row that is not a classAtom. The pointer
// does not own the row.
classAtom* classAtomCol::AtomAt(int index) const { return dynamic_cast<classAtom*>(Item(index).get()); }

bool classAtomCol::AddAtom(const std::shared_ptr<AtomRow>& atom)
{
    if (!atom)
        return false;
    const QString key = QString::number(atom->AtomID());
    if (m_keys.contains(key))
        return false;
    // Other row types carry no internal ID here. This comes after the duplicate test, so a refused
    // row is left untouched.
    if (auto* a = dynamic_cast<classAtom*>(atom.get()))
        a->InternalID(m_nInternalID);
    // The size before the append is the position the row is about to take: the third row is stored
    // under 2.
    m_keys.insert(key, int(m_items.size()));
    m_items.append(atom);
    m_dirty = true;
    return true;
}

classAtom* classAtomCol::AddNewAtom_InitPlacement(int16_t nAtomType, float x1, float y1, float x2, float y2)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtomCol::AddNewAtom_InitPlacement() ") + Globals1::fnbAtomStr(nAtomType)
                                  + QStringLiteral(" x1=") + Vb::CStr(x1) + QStringLiteral(" y1=") + Vb::CStr(y1)
                                  + QStringLiteral(" x2=") + Vb::CStr(x2) + QStringLiteral(" y2=") + Vb::CStr(y2));
    auto atom = std::make_shared<classAtom>();
    // Named against this document's objects.
    atom->InternalID(m_nInternalID);
    atom->AtomSetUp(nAtomType, x1, y1, x2, y2, true);
    AtomDefaultsBas::AtomDef_ApplyTemplate(*atom);
    if (nAtomType == AtomKind::Text || nAtomType == AtomKind::Devezor || nAtomType == AtomKind::Picture)
        atom->bFirstPlacement(true);
    m_dirty = true;
    if (!AddAtom(atom))
        throw VbError(457, QStringLiteral("This key is already associated with an element of this collection (object %1)")
                               .arg(atom->AtomID()),
                      QStringLiteral("classAtomCol::AddNewAtom_InitPlacement()"));
    // The collection keeps ownership; the pointer is good only while a shared pointer to the
    // object remains.
    return atom.get();
}

classAtom* classAtomCol::CopyAndAddAtom(const classAtom& myAtom)
{
    const bool wasDirty = m_dirty;
    auto atom = std::make_shared<classAtom>();
    atom->EquateMeTo(myAtom, true, true);
    const bool added = AddAtom(atom);
    // AddAtom raises the collection flag, so the earlier value is put back: adding a copy does not
    // by itself mark the collection as changed.
    m_dirty = wasDirty;
    return added ? atom.get() : nullptr;
}

bool classAtomCol::ItemExists(const QString& sName) const
{
    for (const auto& a : m_items) {
        const QString n = a->AtomName();
        if (n.size() < sName.size() || !n.startsWith(sName))
            continue;
        // A name matches when nothing, or only a zero suffix, follows sName: "Box" finds "Box" and
        // "Box.000", but not "Box.001" or "Box2".
        const QStringView rest = QStringView(n).mid(sName.size());
        if (rest.isEmpty() || rest == u".0" || rest == u".00" || rest == u".000")
            return true;
    }
    return false;
}

void classAtomCol::DeleteAll(bool bRefresh, bool bDoAll)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtomCol::DeleteAll()"));
    const bool bRemoved = !m_items.isEmpty();
    m_items.clear();
    m_keys.clear();
    // With bDoAll false, or when there was nothing to remove, the rows are gone but the dirty
    // flag, cached state and display are left as they were.
    if (!bRemoved || !bDoAll)
        return;
    m_dirty = true;
    ResetCachedSC();
    if (bRefresh)
        ReeDoo(true, 1);
}

bool classAtomCol::Remove(int index)
{
    if (index < 1 || index > m_items.size())
        return false;
    m_items.removeAt(index - 1);
    // Rows behind the removed one move down a place, so stored positions are rebuilt. Removing
    // index 1 of three turns positions 1 and 2 into 0 and 1.
    m_keys.clear();
    for (int i = 0; i < m_items.size(); ++i)
        m_keys.insert(QString::number(m_items[i]->AtomID()), i);
    m_dirty = true;
    return true;
}

bool classAtomCol::IsDirty() const
{
    if (m_dirty)
        return true;
    for (const auto& a : m_items)
        if (a->IsDirty())
            return true;
    return false;
}

void classAtomCol::SetAtomsDirty(bool dirty)
{
    for (const auto& a : m_items)
        a->SetDirty(dirty);
}

void classAtomCol::OpenData(jet::Database& db, int16_t nTblMode, const std::function<void()>& progressStep,
                            int16_t nSchemaVersion)
{
    // Loading replaces the contents. If the table does not exist, the collection ends up empty and
    // unchanged.
    DeleteAll(false, true);
    const QString table = m_format.tableName(nTblMode);
    if (db.TableExists(table)) {
        jet::Recordset rs = db.OpenRecordset(table, jet::RecordsetType::Snapshot);
        // Each object takes a number of its own: a label holds no more objects than there are.
        if (const int32_t nRows = rs.RecordCount(); nRows > classAtom::kMaxAtomCount)
            throw VbError(3343,
                          QStringLiteral("The label file holds %1 objects; a label can hold at most %2 objects.")
                              .arg(nRows)
                              .arg(classAtom::kMaxAtomCount),
                          QStringLiteral("classAtomCol"));
        while (!rs.Eof()) {
            if (progressStep)
                progressStep();
            auto atom = m_format.newRow();
            atom->DBT_OpenData(rs, nSchemaVersion);
            // A refusal has two explanations, told apart by the live object count: at the limit it
            // is reported as too many open objects, otherwise as a duplicate ID.
            if (!AddAtom(atom)) {
                // The numbers are shared by every open label.
                if (classAtom::LiveAtomCount() >= classAtom::kMaxAtomCount)
                    throw VbError(7,
                                  QStringLiteral("The open labels hold %1 objects, the most there can be at once; "
                                                 "close a label to open this one.")
                                      .arg(classAtom::kMaxAtomCount),
                                  QStringLiteral("classAtomCol"));
                throw VbError(457, QStringLiteral("This key is already associated with an element of this collection (object %1)")
                                       .arg(atom->AtomID()));
            }
            rs.MoveNext();
        }
        rs.Close();
    }
    // A member prints only through its group's parent: one whose group has none (two objects
    // naming each other, or themselves, as their group) is read as an object of its own.
    const QList<classAtom*> atoms = AtomList();
    QSet<QString> groups;
    // Parents are gathered in a full pass first, because a member may come before its parent in
    // row order.
    for (const classAtom* a : atoms)
        if (a->Is_SubS_Parent())
            groups.insert(a->GetParent());
    // A member of "G1" is released if no parent row carries "G1", or if its own name is "G1" or
    // "G1.000", which would make it its own group.
    for (classAtom* a : atoms)
        if (a->Is_SubS_Kid() && (!groups.contains(a->GetParent()) || a->GetParent() == a->GetName() ||
                                 a->GetParent() + QStringLiteral(".000") == a->GetName()))
            a->DBT_LeaveLostGroup();
    // Clearing and adding rows raised the flag, so the reset has to come last.
    m_dirty = false;
    SetAtomsDirty(false);
}

void classAtomCol::SaveData(jet::Database& db, int16_t nTblMode)
{
    const QString table = m_format.tableName(nTblMode);
    // The table is rebuilt from scratch, so rows deleted from the collection do not survive in it.
    // An empty collection still leaves an empty table.
    if (db.TableExists(table))
        db.DropTable(table);
    m_format.createTable(db, nTblMode);
    if (m_items.isEmpty())
        return;
    jet::Recordset rs = db.OpenRecordset(table, jet::RecordsetType::Dynaset);
    for (const auto& atom : m_items)
        atom->DBT_SaveData(rs);
    rs.Close();
}

void classAtomCol::NewData()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtomCol::NewData()..."));
    DeleteAll(true, true);
    // DeleteAll marks the collection as changed if it removed anything; a new label starts out
    // unchanged.
    m_dirty = false;
}

void classAtomCol::OpenData(jet::Database& db, const LabelIoContext& context)
{
    OpenData(db, kAtomTblBucket, context.progressStep, context.schemaVersion);
}

void classAtomCol::SaveData(jet::Database& db, const LabelIoContext&) { SaveData(db, kAtomTblBucket); }

// Kept apart from SaveData, so the changes stay flagged until the caller confirms the save.
void classAtomCol::SavedOK()
{
    m_dirty = false;
    SetAtomsDirty(false);
}

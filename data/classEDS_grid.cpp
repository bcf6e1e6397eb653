// classEDS: the record grid's layout in the label file (DBEditSet, DBEditList).
#include "data/classEDS.h"

#include "core/classTrace.h"
#include "data/EDSStore.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

namespace {

// The save methods drop and recreate these tables, and the open methods look them up, by these
// same constants.
const QString kDBEditSet = QStringLiteral("DBEditSet");
const QString kDBEditList = QStringLiteral("DBEditList");
// The order is a contract: saving pairs entry i with values[i], loading with members[i]. A new
// column must go to the same place in all three lists.
constexpr const char* kSetColumns[] = {"nDBEditTop", "nDBEditLeft", "nDBEditWidth", "nDBEditHeight", "nDBEditRowHeight"};
// Loading stops after nColWidth100, even if the table has further columns.
constexpr int kMaxWidthsRead = 101;

QString widthColumn(int i) { return QStringLiteral("nColWidth%1").arg(i); }

// Runs one step of a write; a failure is reported and the next step goes on.
template <class F>
void step(const char* sProc, F f)
{
    classTrace::Guarded(QStringLiteral("classEDS::") + QString::fromLatin1(sProc), f);
}

// Long columns: files of 16-bit Integer columns read the same.
jet::FieldDef longField(const QString& name)
{
    jet::FieldDef f;
    f.name = name;
    f.type = jet::DataType::Long;
    return f;
}

}

// Must run before a load if the defaults are to count, because the open methods leave the members
// untouched when a table is missing or empty.
void classEDS::SizingInit()
{
    m_nDBEditTop = 0;
    m_nDBEditLeft = 0;
    m_nDBEditWidth = kDBEditDefaultWidth;
    m_nDBEditHeight = kDBEditDefaultHeight;
    m_nDBEditRowHeight = 0;
    DBEditColWidth_Clear();
}

void classEDS::CreateTbl_DBEditSet(jet::Database& db)
{
    step("CreateTbl_DBEditSet()", [&] {
        QList<jet::FieldDef> fields;
        for (const char* c : kSetColumns)
            fields << longField(QString::fromLatin1(c));
        db.CreateTable(kDBEditSet, fields);
    });
}

void classEDS::CreateTbl_DBEditList(jet::Database& db)
{
    step("CreateTbl_DBEditList", [&] {
        QList<jet::FieldDef> fields;
        // Three widths make nColWidth0 to nColWidth2; an empty list still makes nColWidth0, so the
        // table is never created without a column.
        const int n = std::max<int>(1, int(m_colDBEditColWidth.size()));
        for (int i = 0; i < n; ++i)
            fields << longField(widthColumn(i));
        db.CreateTable(kDBEditList, fields);
    });
}

void classEDS::SaveData_DBEditSet(jet::Database& db)
{
    // The old table has to go before one of the same name is created. Each stage has its own
    // guard, so a failed drop is reported and creation is still tried.
    step("SaveData_DBEditSet", [&] { EDSStore::DropTable(db, kDBEditSet); });
    CreateTbl_DBEditSet(db);
    step("SaveData_DBEditSet", [&] {
        jet::Recordset rs = db.OpenRecordset(kDBEditSet, jet::RecordsetType::Dynaset);
        rs.AddNew();
        const int32_t values[] = {m_nDBEditTop, m_nDBEditLeft, m_nDBEditWidth, m_nDBEditHeight, m_nDBEditRowHeight};
        // The inner guard confines a failure to one field: the others are still set and Update
        // still stores the row.
        for (size_t i = 0; i < std::size(kSetColumns); ++i)
            step("SaveData_DBEditSet", [&] { rs.Fields(QString::fromLatin1(kSetColumns[i])).SetValue(values[i]); });
        rs.Update();
    });
}

void classEDS::SaveData_DBEditList(jet::Database& db)
{
    // The number of columns follows the number of widths, so the table is rebuilt instead of its
    // row being updated.
    step("SaveData_DBEditList", [&] { EDSStore::DropTable(db, kDBEditList); });
    CreateTbl_DBEditList(db);
    step("SaveData_DBEditList", [&] {
        jet::Recordset rs = db.OpenRecordset(kDBEditList, jet::RecordsetType::Dynaset);
        rs.AddNew();
        for (int i = 0; i < m_colDBEditColWidth.size(); ++i)
            step("SaveData_DBEditList", [&] { rs.Fields(widthColumn(i)).SetValue(m_colDBEditColWidth[i]); });
        rs.Update();
    });
}

void classEDS::OpenData_DBEditSet(jet::Database& db)
{
    // Files written before the table existed keep the defaults and count as changed, so that
    // the next save writes the table.
    if (!db.TableExists(kDBEditSet)) {
        m_bIsDirty = true;
        return;
    }
    jet::Recordset rs = db.OpenRecordset(kDBEditSet, jet::RecordsetType::Snapshot);
    // An empty table keeps the current values too, but does not mark the label as changed.
    if (rs.Eof())
        return;
    EDSStore::Row row(rs);
    int32_t* members[] = {&m_nDBEditTop, &m_nDBEditLeft, &m_nDBEditWidth, &m_nDBEditHeight, &m_nDBEditRowHeight};
    for (size_t i = 0; i < std::size(kSetColumns); ++i)
        row.Long(kSetColumns[i], *members[i]);
}

void classEDS::OpenData_DBEditList(jet::Database& db)
{
    if (!db.TableExists(kDBEditList)) {
        m_bIsDirty = true;
        return;
    }
    jet::Recordset rs = db.OpenRecordset(kDBEditList, jet::RecordsetType::Snapshot);
    if (rs.Eof())
        return;
    EDSStore::Row row(rs);
    // Cleared only once a row is known to exist, so a missing or empty table leaves the widths
    // alone.
    DBEditColWidth_Clear();
    // Declared outside the loop so that a Null can repeat the last value: 900, 1200, Null loads as
    // 900, 1200, 1200 and then stops.
    int32_t width = 0;
    for (int i = 0; i < kMaxWidthsRead; ++i) {
        const QByteArray column = widthColumn(i).toLatin1();
        if (!row.Has(column.constData()))
            break;
        // A Null width ends the list; it counts as the width before it.
        const bool read = row.Long(column.constData(), width);
        SetDBEditColWidth(width, false);
        if (!read)
            break;
    }
}

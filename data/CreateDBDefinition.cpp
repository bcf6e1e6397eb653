/*
 * Keeps the columns of a table being defined in an ordered list and finally writes that table to a
 * SQLite file. Add refuses empty and repeated names, so CreateTable gets unique names in list
 * order. Remove and Move return the row to select, and DropTarget turns a mouse position into the
 * target Move expects.
 */
#include "data/CreateDBDefinition.h"

#include "platform/Vb.h"
#include "platform/source/SqliteSource.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <memory>

QList<CreateDBDefinition::TypeEntry> CreateDBDefinition::Types()
{
    return {{"ID_FRM_CREATEDB_DATATYPE_BOOLEAN", 1}, {"ID_FRM_CREATEDB_DATATYPE_BYTE", 2},
            {"ID_FRM_CREATEDB_DATATYPE_CURRENCY", 5}, {"ID_FRM_CREATEDB_DATATYPE_DATE", 8},
            {"ID_FRM_CREATEDB_DATATYPE_DOUBLE", 7}, {"ID_FRM_CREATEDB_DATATYPE_INT", 3},
            {"ID_FRM_CREATEDB_DATATYPE_LONG", 4}, {"ID_FRM_CREATEDB_DATATYPE_MEMO", 12},
            {"ID_FRM_CREATEDB_DATATYPE_SINGLE", 6}, {"ID_FRM_CREATEDB_DATATYPE_TEXT", 10}};
}

CreateDBDefinition::AddResult CreateDBDefinition::Add(const QString& sName, int16_t nType)
{
    if (sName.isEmpty())
        return AddResult::EmptyName;
    if (Find(sName))
        return AddResult::Duplicate;
    m_columns.append({sName, nType});
    return AddResult::Added;
}

QString CreateDBDefinition::NameAfterAdd(const QString& sAdded) const
{
    // The number comes from the count after adding: with two columns, "Column2" gives "Column3".
    if (sAdded.left(6) == QLatin1String("Column"))
        return QStringLiteral("Column") + QString::number(Count() + 1);
    return sAdded;
}

int CreateDBDefinition::Remove(int nRow)
{
    if (nRow < 0 || nRow >= Count())
        return -1;
    m_columns.removeAt(nRow);
    if (m_columns.isEmpty())
        return -1;
    // The selection stays in place, or moves up when the last row went: of three rows, removing
    // row 2 selects row 1.
    return nRow < Count() ? nRow : Count() - 1;
}

int CreateDBDefinition::Move(int nFrom, int nTarget)
{
    if (nFrom < 0 || nFrom >= Count())
        return -1;
    nTarget = std::clamp(nTarget, 0, Count());
    const Column c = m_columns[nFrom];
    m_columns.insert(nTarget, c);
    // Inserting at or above nFrom pushes the old row down by one. With A, B, C, Move(0, 2) gives
    // B, A, C and returns 1; Move(2, 0) gives C, A, B and returns 0.
    const int old = nTarget <= nFrom ? nFrom + 1 : nFrom;
    m_columns.removeAt(old);
    return nTarget <= nFrom ? nTarget : nTarget - 1;
}

int CreateDBDefinition::DropTarget(double y, double rowHeight, int nTopRow, int nCount)
{
    if (rowHeight <= 0)
        return nCount;
    // nCount is a valid result and means after the last row. At 20 a row, y = 30 gives 2 (from
    // 1.5), and so does y = 50 (from 2.5).
    const double t = Vb::RoundHalfEven(y / rowHeight + nTopRow);
    if (t < 0)
        return 0;
    return t > nCount ? nCount : static_cast<int>(t);
}

const CreateDBDefinition::Column* CreateDBDefinition::Find(const QString& sName) const
{
    // The pointer goes into m_columns and holds only until the list changes.
    for (const Column& c : m_columns)
        if (c.name == sName)
            return &c;
    return nullptr;
}

void CreateDBDefinition::CreateTable(const QString& sDBName, const QString& sTableName) const
{
    std::unique_ptr<source::SqliteConnection> db = source::SqliteConnection::OpenFile(sDBName);
    QList<source::Column> cols;
    for (const Column& c : m_columns) {
        source::Column col;
        col.name = c.name;
        col.type = c.type;
        col.size = c.type == 10 ? 255 : 0;
        cols << col;
    }
    // The staging works on the handle of db, which is declared first and so closes last.
    source::Staging table(db->Handle());
    table.CreateTable(sTableName, cols);
    table.Finish();
}

bool CreateDBDefinition::RemoveDatabase(const QString& sDBName)
{
    QStringList files{sDBName, sDBName + QStringLiteral("-journal"), sDBName + QStringLiteral("-wal"),
                      sDBName + QStringLiteral("-shm")};
    if (sDBName.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
        files << sDBName.left(sDBName.size() - 4) + QStringLiteral(".ldb");
    bool ok = true;
    // A file that cannot be removed does not stop the others from being tried.
    for (const QString& f : files)
        if (QFile::exists(f) && !QFile::remove(f))
            ok = false;
    return ok;
}

#pragma once
// The table the user defines in the new-database dialog: its ordered, typed
// columns, the rules of adding, deleting and moving them, and the creation of
// the table in the new SQLite file.

#include <QList>
#include <QString>
#include <cstdint>

class CreateDBDefinition {
public:
    struct Column {
        QString name;
        int16_t type = 10;   // DAO type code
    };
    struct TypeEntry {
        const char* captionId;   // text catalogue identifier
        int16_t code;
    };
    // The type list: captions sorted alphabetically with their DAO codes.
    static QList<TypeEntry> Types();

    enum class AddResult { Added, EmptyName, Duplicate };
    // Appends a column; names compare exactly (case-sensitive, untrimmed).
    AddResult Add(const QString& sName, int16_t nType);
    // The name box after adding sAdded: "Column" and the next number when the
    // added name starts with "Column", else the added name.
    QString NameAfterAdd(const QString& sAdded) const;
    // Removes a row; the row to select afterwards (-1 when none is left).
    int Remove(int nRow);
    // Inserts the column of row nFrom at nTarget and removes its old row; the
    // row that then holds it.
    int Move(int nFrom, int nTarget);
    // The drop row: y / rowHeight + topRow rounded half to even, at most the
    // row count.
    static int DropTarget(double y, double rowHeight, int nTopRow, int nCount);
    const Column* Find(const QString& sName) const;
    const QList<Column>& Columns() const { return m_columns; }
    int Count() const { return static_cast<int>(m_columns.size()); }

    // Creates the table in the SQLite file: every name quoted, types declared so
    // that they read back as their DAO codes. Throws VbError; on failure the
    // file is left without the table.
    void CreateTable(const QString& sDBName, const QString& sTableName) const;
    // Deletes the database file and the side files of the engine ("-journal",
    // "-wal", "-shm", and ".ldb" beside an ".mdb" name). False when a file that
    // exists could not be removed.
    static bool RemoveDatabase(const QString& sDBName);

private:
    QList<Column> m_columns;
};

#pragma once
// Internals shared by the storage layer's sources: RAII owners of SQLite
// handles, the connection state and the record-set state.

#include "platform/jet/JetTypes.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include <sqlite3.h>

namespace jet::detail {

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

struct DbDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbDeleter>;

// A file descriptor closed on destruction.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) { }
    ~Fd() { reset(); }
    Fd(Fd&& o) noexcept : m_fd(o.m_fd) { o.m_fd = -1; }
    Fd& operator=(Fd&& o) noexcept
    {
        if (this != &o) {
            reset();
            m_fd = o.m_fd;
            o.m_fd = -1;
        }
        return *this;
    }
    int get() const { return m_fd; }
    void reset();

private:
    int m_fd = -1;
};

inline constexpr const char* kCatalogTable = "MSysJetFields";
inline constexpr const char* kPasswordTable = "MSysJetPassword";

// A table definition with, per field, whether the layer created it (its
// size and flags are then enforced).
struct TableInfo {
    TableDef def;
    bool isView = false;
    QList<bool> catalogued;
};

struct Connection {
    DbHandle db;
    QString path;
    bool readOnly = false;
    bool exclusive = false;
    Fd lock;               // flock of the file
    int txDepth = 0;
    bool hasCatalog = false;
    // Table definitions read back, keyed by the lower-case table name.
    QHash<QString, TableInfo> defs;
    // Prepared statements kept for reuse, keyed by their text.
    QHash<QString, sqlite3_stmt*> cache;

    ~Connection();
    void CheckOpen() const;
    sqlite3* h() const { return db.get(); }
    void ClearCache();
};

// The error number of a failed sqlite3_open_v2.
int32_t NumberForSqliteOpen(int rc);
// Prepares a statement; throws the engine error on failure.
Stmt Prepare(Connection& c, const QString& sql, const QString& what = {});
// A prepared statement kept by the connection (reset before being handed out).
sqlite3_stmt* Cached(Connection& c, const QString& sql);
// Runs a statement without results.
void Exec(Connection& c, const QString& sql);
// Binds a value to a parameter (1-based).
void Bind(sqlite3_stmt* s, int index, const QVariant& value);
// Steps; throws on error; returns true for a row.
bool Step(Connection& c, sqlite3_stmt* s, const QString& what);

// The definition of a table read from the catalogue or, for a table created
// outside the layer, from its declared columns. nullopt when missing.
std::optional<TableInfo> LoadTableDef(Connection& c, const QString& table);
// The declared SQL type of a field.
QString SqlType(const FieldDef& f);
// Whether a name is one of the layer's own tables.
bool IsSystemTable(const QString& name);

// One field of a record set.
struct FieldMeta {
    FieldDef def;
    QString sourceTable;
    QString sourceField;      // the table column the field stands on ("" for an expression)
    // Created by the layer: values convert to the field's type and its size
    // and flags are enforced. Other columns keep SQLite's storage classes.
    bool catalogued = false;
};

// The storage value of `value` for field `f` (what is bound into SQLite),
// after the engine's checks; `table` names the field in messages.
QVariant ToStorage(const FieldMeta& f, const QString& table, const QVariant& value);
// The value read back from a column.
QVariant FromColumn(const FieldMeta& f, sqlite3_stmt* s, int column);
// The value read back from a storage value (as ToStorage gives it).
QVariant FromStorage(const FieldMeta& f, const QVariant& storage);

// Resets a statement when leaving a scope.
struct ResetGuard {
    sqlite3_stmt* s;
    ~ResetGuard() { sqlite3_reset(s); }
};

struct RecordsetData {
    std::shared_ptr<Connection> conn;
    QString name;             // table or statement
    QString table;            // the table whose rows these are ("" when not one table)
    RecordsetType type = RecordsetType::Dynaset;
    bool updatable = false;
    QString selectSql;        // the statement that loads the rows (rowid first when updatable)
    QVariantList params;
    QList<FieldMeta> fields;
    QHash<QString, int> index;  // lower-case name -> field index

    struct Row {
        sqlite3_int64 rowid = 0;
        bool deleted = false;
    };
    bool hasRowid = false;    // column 0 of selectSql is the rowid
    bool tableSource = false; // opened on a table name
    bool loaded = false;
    std::vector<Row> rows;
    // Sets over rowids read one row at a time (statement `fetch`, values in
    // `current`); other sets hold all values, row after row, in blocks of
    // kBlockRows rows (one large array would be copied as it grows).
    Stmt fetch;
    int32_t fetched = -1;
    // The last INSERT and the fields it sets, reused while they stay the same.
    Stmt insert;
    std::vector<char> insertMask;
    std::vector<QVariant> current;
    static constexpr size_t kBlockRows = 64;
    std::vector<std::unique_ptr<QVariant[]>> blocks;
    int32_t pos = 0;          // -1 before the first row, rows.size() after the last
    int32_t live = 0;         // rows not deleted
    int16_t editMode = 0;     // 0 none, 1 Edit, 2 AddNew
    std::vector<QVariant> buffer;
    std::vector<char> dirty;

    void CheckOpen() const;
    void Load();
    const Row& Current();   // 3021 / 3167
    // The value of a field of a row (read on demand for sets over rowids).
    const QVariant& ValueAt(int32_t row, int field);
    const QVariant& Cell(int32_t row, int field) const
    {
        return blocks[size_t(row) / kBlockRows][(size_t(row) % kBlockRows) * size_t(fields.size()) + size_t(field)];
    }
    QVariant& Cell(int32_t row, int field)
    {
        return blocks[size_t(row) / kBlockRows][(size_t(row) % kBlockRows) * size_t(fields.size()) + size_t(field)];
    }
    // Adds a row of Null values; returns its index.
    int32_t AppendRow(sqlite3_int64 rowid);
    QString FieldLabel(int i) const;
};

}

namespace jet::detail {

// PBKDF2-HMAC-SHA256 rounds for new password hashes.
inline constexpr int kPasswordRounds = 100000;
// The round counts a stored password record may give.
inline constexpr int kPasswordRoundsMin = 100000;
inline constexpr int kPasswordRoundsMax = 5000000;

// Whether the file has a password row.
bool HasPassword(Connection& c);
// Whether `password` matches the stored hash (true when none is stored).
bool CheckPassword(Connection& c, const QString& password);
// Stores the hash of `password` with a new salt; empty removes it.
void StorePassword(Connection& c, const QString& password);

}

#pragma once
// A database of the storage layer: an SQLite 3 file that behaves as the
// program's tables expect (see JetTypes.h for the types and Recordset.h for
// record access).
//
// - Columns are declared by affinity (TEXT, INTEGER, REAL, BLOB); the type,
//   size and flags each field was created with are kept in the layer's own
//   table MSysJetFields, so they read back as declared.
// - Text compares without case (COLLATE NOCASE); rows come back in insertion
//   order.
// - A database password is kept as a salted PBKDF2-HMAC-SHA256 hash in the
//   layer's table MSysJetPassword and checked when the file is opened. It
//   guards the file within the program; it does not encrypt it.
// - An exclusive open holds an flock on the file: a second open, exclusive
//   or shared, fails with 3051. A shared open holds a shared flock.
// - Every failure throws VbError with the engine's number (JetError.h).
//
// A Database is a move-only owner of its connection; record sets opened on
// it keep the connection alive, and Close() invalidates them (3420).

#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

struct sqlite3;

namespace jet {

namespace detail {
struct Connection;
}

class Database {
public:
    Database();
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Creates a new, empty database file and opens it exclusively and
    // writable. 3204 when the file exists, 3044 when its folder does not.
    static Database Create(const QString& path);
    // Opens an existing database. 3024 missing file, 3044 bad folder,
    // 3051 locked or no permission, 3343 not a database (empty, truncated,
    // another format), 3031 wrong or missing password.
    static Database Open(const QString& path, const OpenOptions& options = {});
    // A private in-memory database (for staging and scratch tables).
    static Database OpenMemory();

    bool IsOpen() const;
    // The file path ("" for an in-memory database).
    QString Name() const;
    bool IsReadOnly() const;
    bool IsExclusive() const;
    // Closes the database; record sets opened on it become invalid. Safe to
    // call twice. Refuses (3051) nothing; an open transaction is rolled back.
    void Close();

    // --- tables -------------------------------------------------------------
    // Whether a table (or view) of this name exists, compared without case.
    bool TableExists(const QString& name) const;
    // The user tables in creation order (the layer's own tables excluded).
    QStringList TableNames() const;
    // The views, standing in for stored queries.
    QStringList QueryNames() const;
    // The definition of a table with its fields in order (3265 when missing).
    // The layer's own tables come with dbSystemObject set.
    TableDef GetTableDef(const QString& name) const;
    // All tables, the layer's own included (as TableDefs would list them).
    QList<TableDef> TableDefs() const;
    // Creates a table. 3010 when it exists, 3191 for a field named twice,
    // 3125 for an empty or unusable name, 3001 for a bad type or text size.
    void CreateTable(const QString& name, const QList<FieldDef>& fields);
    // Drops a table and its catalogue rows (3265 when missing).
    void DropTable(const QString& name);
    // Adds a column to an existing table (old files getting new columns).
    void AddField(const QString& table, const FieldDef& field);
    // Creates an index; `unique` makes duplicates fail with 3022.
    void CreateIndex(const QString& table, const QString& indexName, const QStringList& fields, bool unique);

    // --- statements ---------------------------------------------------------
    // Runs an action statement; parameters bind to "?" in order. Returns the
    // number of rows changed.
    int32_t Execute(const QString& sql, const QVariantList& params = {});
    // Opens a record set over a table name or a SELECT statement.
    Recordset OpenRecordset(const QString& source, RecordsetType type = RecordsetType::Default,
                            int32_t options = 0, const QVariantList& params = {});

    // --- transactions (nest up to any depth through savepoints) --------------
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    int TransactionDepth() const;

    // --- password -----------------------------------------------------------
    // Whether the file carries a database password.
    bool HasPassword() const;
    // Changes the password from `oldPassword` to `newPassword`; an empty new
    // password removes it. 3031 when the old one does not match, 3621 when
    // the database is not open exclusively, 3027 when read-only.
    void NewPassword(const QString& oldPassword, const QString& newPassword);

    // The raw handle, for the layer's own helpers.
    sqlite3* Handle() const;

private:
    friend class Recordset;
    friend void ReplaceDatabase(const QString&, const std::function<void(Database&)>&, const QString&);
    static Database CreateAt(const QString& path, bool overEmptyFile);
    explicit Database(std::shared_ptr<detail::Connection> connection);
    detail::Connection& conn() const;
    std::shared_ptr<detail::Connection> m_conn;
};

// Begins a transaction; rolls it back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();
    void Rollback();

private:
    Database* m_db;
    bool m_bOpen = true;
};

// Writes a new database and puts it in place of the file at `path` in one
// step (AtomicFile): `writer` fills the new database, which lives under a
// temporary name in the same folder; when it returns, the database is closed,
// synced and renamed over `path`. When `writer` throws, or anything else
// fails, the temporary file is removed, the file at `path` is left as it was
// and the error is passed on (a VbError; 3043 with the reason when the file
// system refuses). A non-empty `password` is set on the new file first.
void ReplaceDatabase(const QString& path, const std::function<void(Database&)>& writer, const QString& password = {});

// An identifier as SQLite reads it: in double quotes, with inner quotes doubled.
QString QuoteName(const QString& name);

// The engine's name and version for reports ("SQLite 3.40.1").
QString EngineVersion();

}

/*
 * Runs a Jet-style database on top of SQLite: it opens, creates, locks and replaces files, defines
 * tables, executes SQL and nests transactions. Field properties that SQLite does not keep are
 * stored as rows of the MSysJetFields table, which CreateTable, AddField and DropTable change in
 * one savepoint with the table itself. A Database holds a shared Connection with the SQLite
 * handle, the file lock, cached statements, cached table definitions and the transaction depth.
 * Most methods reach it through conn(), which raises an error once the database is closed. Code
 * that changes the schema must also drop the cached definitions in defs.
 */
#include "platform/jet/Database.h"

#include "platform/AtomicFile.h"

#include "platform/jet/JetError.h"
#include "platform/jet/JetInternal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace jet {

using detail::Bind;
using detail::Cached;
using detail::Connection;
using detail::Exec;
using detail::Prepare;
using detail::Step;
using detail::Stmt;

namespace {

// Files below this size get a structure check when opened, so that damage
// shows at once as 3343 instead of in the middle of reading.
constexpr qint64 kQuickCheckLimit = 1024 * 1024;

// IF NOT EXISTS lets this run on a database that already has the table. NOCASE on TableName lets
// the deletes by table name match in another letter case.
const QString kCatalogDdl = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"MSysJetFields\" (TableName TEXT NOT NULL COLLATE NOCASE, Ordinal INTEGER NOT NULL, "
    "FieldName TEXT NOT NULL COLLATE NOCASE, Type INTEGER NOT NULL, Size INTEGER NOT NULL, Attributes INTEGER NOT NULL, "
    "AllowZeroLength INTEGER NOT NULL, Required INTEGER NOT NULL)");

// Integers in the SQLite header are stored with the high byte first: 00 00 10 00 gives 4096.
// Widening each byte before the shift keeps a high byte of 0x80 or more out of the sign bit of an
// int.
uint32_t BigEndian32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The checks that can be made before SQLite sees the file: folder, file,
// permission, the SQLite header and a length that the header accounts for.
// Checks the file's header before SQLite reads it; true when the file is in WAL mode.
bool CheckFile(const QString& path, bool writable)
{
    if (path.isEmpty())
        Raise(err::kNotValidPath, path);
    const QFileInfo fi(path);
    // The folder is tested before the file, so a wrong folder is reported as a bad path and not as
    // a missing file.
    if (!QFileInfo(fi.absolutePath()).isDir())
        Raise(err::kNotValidPath, path);
    if (!fi.exists())
        Raise(err::kFileNotFound, path);
    if (fi.isDir() || !fi.isReadable() || (writable && !fi.isWritable()))
        Raise(err::kCannotOpen, path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        Raise(err::kCannotOpen, path);
    // The SQLite header is 100 bytes long. A shorter file, an empty one included, is refused as an
    // unknown format.
    const QByteArray header = f.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        Raise(err::kUnrecognizedFormat, path);
    const auto* h = reinterpret_cast<const unsigned char*>(header.constData());
    // The page size is a 16-bit field, which cannot hold 65536, so the format writes that size as
    // 1. Bytes 10 00 mean 4096.
    uint32_t pageSize = (uint32_t(h[16]) << 8) | h[17];
    if (pageSize == 1)
        pageSize = 65536;
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 3000 & 2999
    // is not.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        Raise(err::kUnrecognizedFormat, path);
    const uint32_t pages = BigEndian32(h + 28);
    // The page count at offset 28 counts only if the change counter at 24 equals the copy at 92.
    // Some older SQLite versions grow a file without updating the count, and a stale count must
    // not condemn the file.
    const bool sizeValid = pages != 0 && BigEndian32(h + 24) == BigEndian32(h + 92);
    // Finds a file that was cut short: 10 pages of 4096 need 40960 bytes. The product is taken in
    // 64 bits because it can exceed 32.
    if (sizeValid && qint64(pages) * pageSize > fi.size())
        Raise(err::kUnrecognizedFormat, path);
    if (fi.size() % pageSize != 0)
        Raise(err::kUnrecognizedFormat, path);
    // Bytes 18 and 19 are the write and read versions of the format; 2 stands for WAL.
    return h[18] == 2 || h[19] == 2;
}

// Takes the flock of an open: exclusive or shared, never waiting.
detail::Fd LockFile(const QString& path, bool exclusive)
{
    // There is no O_CREAT, so the file must exist already. O_CLOEXEC keeps a started program from
    // inheriting the descriptor and with it the lock.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Raise(errno == ENOENT ? err::kFileNotFound : err::kCannotOpen, path);
    detail::Fd owner(fd);
    // Shared locks go together, an exclusive one goes with no other. A flock belongs to the open
    // file description, so a second open within this process conflicts just as one from another
    // process does.
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0)
        Raise(err::kCannotOpen, path);
    return owner;
}

// Blanks and quotes inside a name are allowed, since names are put into SQL through QuoteName.
// SQLite reserves the sqlite_ prefix for itself, in any letter case.
void CheckName(const QString& name)
{
    if (name.trimmed().isEmpty() || name.size() > 64 || name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        Raise(err::kNotValidName, name);
    for (QChar ch : name) {
        if (ch.unicode() < 0x20)
            Raise(err::kNotValidName, name);
    }
}

void CheckWritable(const Connection& c)
{
    c.CheckOpen();
    if (c.readOnly)
        Raise(err::kReadOnly);
}

// A savepoint that rolls back unless released.
class Savepoint {
public:
    // Outside a transaction SAVEPOINT starts one, and the matching RELEASE commits it. Inside one
    // it is just a nested step.
    explicit Savepoint(Connection& c) : m_c(c) { Exec(m_c, QStringLiteral("SAVEPOINT jet_step")); }
    ~Savepoint()
    {
        if (m_bOpen && m_c.db) {
            // ROLLBACK TO undoes the changes but leaves the savepoint on the stack, so RELEASE
            // must follow. The result is ignored because a destructor must not throw.
            sqlite3_exec(m_c.h(), "ROLLBACK TO jet_step; RELEASE jet_step", nullptr, nullptr, nullptr);
            // Definitions cached during the step may describe changes that have just been undone.
            m_c.defs.clear();
        }
    }
    void Release()
    {
        // The flag is cleared after the statement, so when RELEASE throws the destructor still
        // rolls back.
        Exec(m_c, QStringLiteral("RELEASE jet_step"));
        m_bOpen = false;
    }

private:
    Connection& m_c;
    bool m_bOpen = true;
};

// Open merely notes whether the catalog is there. A file without one gets it at the first
// CreateTable or AddField, so looking at a file does not change it.
void EnsureCatalog(Connection& c)
{
    if (c.hasCatalog)
        return;
    Exec(c, kCatalogDdl);
    c.hasCatalog = true;
}

bool CatalogExists(Connection& c)
{
    sqlite3_stmt* q = Cached(c, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?"));
    Bind(q, 1, QLatin1String(detail::kCatalogTable));
    const bool found = Step(c, q, QLatin1String(detail::kCatalogTable));
    // A cached statement is kept for the next call. Without the reset it would stay active after
    // returning a row and hold its read lock.
    sqlite3_reset(q);
    return found;
}

// An empty path opens a database in memory. The caller passes the access flags and fills in
// readOnly, exclusive and lock itself.
std::shared_ptr<Connection> OpenHandle(const QString& path, int flags, bool immutable = false)
{
    auto c = std::make_shared<Connection>();
    c->path = path;
    sqlite3* raw = nullptr;
    QByteArray name = path.isEmpty() ? QByteArray(":memory:") : QFile::encodeName(path);
    if (immutable && !path.isEmpty()) {
        // immutable can be given only in a URI. Percent encoding keeps '?', '#' and '%' in a file
        // name from being read as URI syntax: "/d/a?b" becomes "file:/d/a%3Fb?immutable=1". The
        // slashes stay as they are.
        name = "file:" + name.toPercentEncoding("/") + "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use it at
    // the same time.
    const int rc = sqlite3_open_v2(name.constData(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // sqlite3_open_v2 usually returns a handle even when it fails. Storing it before the test lets
    // the connection close it when Raise throws.
    c->db.reset(raw);
    if (rc != SQLITE_OK) {
        const int32_t number = detail::NumberForSqliteOpen(rc);
        Raise(number, path);
    }
    sqlite3_extended_result_codes(raw, 1);
    // A file from anyone: no statement may corrupt it on purpose, and its schema (views,
    // triggers, defaults, checks) runs no function with side effects.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // A statement that meets another connection's lock retries for up to 5000 ms before it fails
    // as busy.
    sqlite3_busy_timeout(raw, 5000);
    // A larger page cache keeps big transactions (a save) off the disk until commit.
    sqlite3_exec(raw, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
    return c;
}

// A required Text field Name of size 50 without zero length gets NOT NULL, a check jet_size_Name
// for length <= 50 and a check jet_zl_Name for <> ''. SQLite puts the constraint name into its
// error message, which tells the two apart. Null passes both checks, because a CHECK fails only on
// a false result.
QString FieldSql(const FieldDef& f)
{
    const QString q = QuoteName(f.name);
    QString sql = q + QLatin1Char(' ') + detail::SqlType(f);
    if (f.required)
        sql += QStringLiteral(" NOT NULL");
    if (f.type == DataType::Text)
        sql += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                   .arg(QuoteName(QStringLiteral("jet_size_") + f.name), q)
                   .arg(f.EffectiveSize());
    if ((f.type == DataType::Text || f.type == DataType::Memo) && !f.allowZeroLength)
        sql += QStringLiteral(" CONSTRAINT %1 CHECK (%2 <> '')").arg(QuoteName(QStringLiteral("jet_zl_") + f.name), q);
    return sql;
}

void CheckFieldDef(const FieldDef& f)
{
    CheckName(f.name);
    if (!IsValidType(int16_t(f.type)))
        Raise(err::kInvalidFieldType);
    // Only Text has its size checked, and 0 is accepted.
    if (f.type == DataType::Text && (f.size < 0 || f.size > kMaxTextSize))
        Raise(err::kInvalidArgument, QStringLiteral("Size %1").arg(f.size));
}

// Ordinals count from 0. The row stores the effective size and the adjusted attributes, which can
// differ from what the caller put into the definition.
void InsertCatalogRow(Connection& c, const QString& table, int ordinal, const FieldDef& f)
{
    sqlite3_stmt* ins = Cached(c, QStringLiteral("INSERT INTO \"MSysJetFields\" (TableName, Ordinal, FieldName, Type, Size, "
                                                 "Attributes, AllowZeroLength, Required) VALUES (?,?,?,?,?,?,?,?)"));
    Bind(ins, 1, table);
    Bind(ins, 2, ordinal);
    Bind(ins, 3, f.name);
    Bind(ins, 4, int(f.type));
    Bind(ins, 5, f.EffectiveSize());
    int32_t attributes = f.attributes;
    // Text, Memo and LongBinary count as variable length unless the caller has marked them fixed.
    // The other types are marked fixed whatever the caller says.
    if (f.type == DataType::Text || f.type == DataType::Memo || f.type == DataType::LongBinary)
        attributes |= (attributes & dbFixedField) ? 0 : dbVariableField;
    else
        attributes |= dbFixedField;
    Bind(ins, 6, attributes);
    Bind(ins, 7, f.allowZeroLength ? 1 : 0);
    Bind(ins, 8, f.required ? 1 : 0);
    Step(c, ins, QLatin1String(detail::kCatalogTable));
    sqlite3_reset(ins);
}

}

namespace detail {
int32_t NumberForSqliteOpen(int rc)
{
    // The low byte of an extended result code is the primary code: SQLITE_CANTOPEN_ISDIR is 526,
    // and 526 & 0xff is 14, SQLITE_CANTOPEN.
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return err::kUnrecognizedFormat;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return err::kCannotOpen;
    default:
        return err::kCannotOpen;
    }
}
}

// --- Database --------------------------------------------------------------

Database::Database() = default;
Database::~Database()
{
    Close();
}
Database::Database(Database&&) noexcept = default;
// The own connection is closed first, which rolls back its open transaction. On self-assignment
// that would close the very connection to be kept, hence the test.
Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        Close();
        m_conn = std::move(other.m_conn);
    }
    return *this;
}
Database::Database(std::shared_ptr<detail::Connection> connection) : m_conn(std::move(connection)) { }

// Raises for a Database that was never opened, has been moved from or is closed, so callers may
// use the result without testing it.
detail::Connection& Database::conn() const
{
    if (!m_conn || !m_conn->db)
        Raise(err::kObjectInvalid);
    return *m_conn;
}

Database Database::Create(const QString& path)
{
    return CreateAt(path, false);
}

// overEmptyFile accepts an existing regular file of zero length, as ReplaceDatabase needs for its
// temporary file. Anything else already at the path is refused, never overwritten.
Database Database::CreateAt(const QString& path, bool overEmptyFile)
{
    if (path.isEmpty() || !QFileInfo(QFileInfo(path).absolutePath()).isDir())
        Raise(err::kNotValidPath, path);
    const QFileInfo fi(path);
    // exists() follows links and is false for a dangling one, so links need a test of their own.
    // Otherwise SQLite could create a file at the link's target.
    if (fi.isSymLink() || (fi.exists() && !(overEmptyFile && fi.isFile() && fi.size() == 0)))
        Raise(err::kDatabaseExists, path);
    auto c = OpenHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    c->exclusive = true;
    try {
        Exec(*c, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        Exec(*c, kCatalogDdl);
        c->hasCatalog = true;
        // The lock comes after the DDL, because LockFile needs a file that exists and SQLite may
        // not create it until the first write.
        c->lock = LockFile(path, true);
    } catch (...) {
        // The cached statements go before the handle, since SQLite does not fully close a
        // connection that still has statements. The file is deleted only if this call was to
        // create it; an empty file handed in stays with the caller.
        c->ClearCache();
        c->db.reset();
        if (!overEmptyFile)
            QFile::remove(path);
        throw;
    }
    return Database(std::move(c));
}

Database Database::Open(const QString& path, const OpenOptions& options)
{
    const bool wal = CheckFile(path, !options.readOnly);
    // The lock is taken before SQLite opens the file and waits in a local until the connection
    // exists. If a later step raises, the locals give up both the lock and the handle.
    detail::Fd lock = LockFile(path, options.exclusive);
    // A file in WAL mode would have a -wal and a -shm file beside it while open, and keep them
    // when the program is killed. Read-only with no -wal file, nothing is pending in one: the
    // file is read as it stands, without making either. Opened for writing it keeps its mode: a
    // read leaves the file as it was, and the -wal goes at the close.
    const bool immutable = wal && options.readOnly && !QFileInfo::exists(path + QStringLiteral("-wal"));
    auto c = OpenHandle(path, options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, immutable);
    c->readOnly = options.readOnly;
    c->exclusive = options.exclusive;
    c->lock = std::move(lock);
    // Nobody else has the file: SQLite may keep its locks and its page cache
    // instead of checking the file before every statement.
    if (options.exclusive && !immutable)
        Exec(*c, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    {
        // The first read shows whether SQLite takes the file at all.
        Stmt probe = Prepare(*c, QStringLiteral("SELECT count(*) FROM sqlite_master"), path);
        Step(*c, probe.get(), path);
    }
    if (options.tablesOnly) {
        // The first view or trigger is enough to refuse the file, and the error names it.
        Stmt other = Prepare(*c, QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('view', 'trigger') "
                                                "ORDER BY rowid LIMIT 1"),
                             path);
        if (Step(*c, other.get(), path)) {
            auto column = [&](int i) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(other.get(), i))); };
            // The final character of the standard text is cut off so that the detail can follow:
            // ": 'q1' is a view, not a table." Column 1 is the name, column 0 the type.
            QString text = Description(err::kUnrecognizedFormat, path);
            text.chop(1);
            throw VbError(err::kUnrecognizedFormat,
                          text + QStringLiteral(": '%1' is a %2, not a table.").arg(column(1), column(0)),
                          QStringLiteral("DAO.Database"));
        }
    }
    if (QFileInfo(path).size() <= kQuickCheckLimit) {
        // The argument 1 stops the check at the first problem. A sound file gives a single row
        // with the text "ok".
        Stmt check = Prepare(*c, QStringLiteral("PRAGMA quick_check(1)"), path);
        if (!Step(*c, check.get(), path)
            || qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)), "ok") != 0)
            Raise(err::kUnrecognizedFormat, path);
    }
    c->hasCatalog = CatalogExists(*c);
    if (!detail::CheckPassword(*c, options.password))
        Raise(err::kNotValidPassword);
    return Database(std::move(c));
}

// There is no file and so no lock, Name() is empty and the data is gone at Close. It counts as
// exclusive, which NewPassword asks for.
Database Database::OpenMemory()
{
    auto c = OpenHandle(QString(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
    c->exclusive = true;
    Exec(*c, kCatalogDdl);
    c->hasCatalog = true;
    return Database(std::move(c));
}

// Both tests are needed: the Connection is shared, and a Close through another holder clears db
// while m_conn here is still set.
bool Database::IsOpen() const
{
    return m_conn && m_conn->db;
}

QString Database::Name() const
{
    return m_conn ? m_conn->path : QString();
}

bool Database::IsReadOnly() const
{
    return conn().readOnly;
}

bool Database::IsExclusive() const
{
    return conn().exclusive;
}

// May be called again without effect. The handle is closed inside the shared Connection, so other
// holders find the database closed as well.
void Database::Close()
{
    if (!m_conn)
        return;
    if (m_conn->db) {
        // One ROLLBACK ends the transaction with all its nested savepoints. Its result is ignored,
        // because the destructor also comes through here.
        if (m_conn->txDepth > 0)
            sqlite3_exec(m_conn->h(), "ROLLBACK", nullptr, nullptr, nullptr);
        m_conn->txDepth = 0;
        m_conn->ClearCache();
        m_conn->db.reset();
    }
    // The lock goes after the handle, so that no exclusive open gets in while SQLite is still
    // finishing with the file.
    m_conn->lock.reset();
    m_conn.reset();
}

// The handle stays the property of the connection: callers must not close it or use it after
// Close.
sqlite3* Database::Handle() const
{
    return conn().h();
}

// --- tables ----------------------------------------------------------------

bool Database::TableExists(const QString& name) const
{
    Connection& c = conn();
    // Views count too, because SQLite keeps tables and views in one set of names, and CreateTable
    // relies on this test. NOCASE folds ASCII letters only.
    sqlite3_stmt* q = Cached(c, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"));
    Bind(q, 1, name);
    const bool found = Step(c, q, name);
    sqlite3_reset(q);
    return found;
}

namespace {
QStringList Names(Connection& c, const char* kind)
{
    QStringList names;
    Stmt q = Prepare(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? ORDER BY rowid"));
    Bind(q.get(), 1, QLatin1String(kind));
    while (Step(c, q.get(), QStringLiteral("sqlite_master")))
        names.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 0))));
    return names;
}
}

QStringList Database::TableNames() const
{
    QStringList names = Names(conn(), "table");
    names.removeIf([](const QString& n) { return detail::IsSystemTable(n); });
    return names;
}

QStringList Database::QueryNames() const
{
    return Names(conn(), "view");
}

// Returns a copy, so changing the result alters neither the cache nor the table.
TableDef Database::GetTableDef(const QString& name) const
{
    const auto info = detail::LoadTableDef(conn(), name);
    if (!info)
        Raise(err::kItemNotFound);
    return info->def;
}

QList<TableDef> Database::TableDefs() const
{
    QList<TableDef> defs;
    Connection& c = conn();
    const QStringList names = Names(c, "table");
    for (const QString& n : names) {
        // Unlike TableNames, this leaves out only SQLite's own sqlite_ tables, so MSysJetFields is
        // not skipped by name.
        if (n.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue;
        if (const auto info = detail::LoadTableDef(c, n))
            defs.append(info->def);
    }
    return defs;
}

// The name and the fields are checked before the savepoint starts, so a refused definition leaves
// the database untouched.
void Database::CreateTable(const QString& name, const QList<FieldDef>& fields)
{
    Connection& c = conn();
    CheckWritable(c);
    CheckName(name);
    if (TableExists(name))
        Raise(err::kTableExists, name);
    if (fields.isEmpty())
        Raise(err::kNoFieldDefined);
    QStringList columns;
    for (int i = 0; i < fields.size(); ++i) {
        CheckFieldDef(fields[i]);
        // Each field is compared with those before it, ignoring case, so "ID" and "id" are the
        // same field.
        for (int j = 0; j < i; ++j) {
            if (fields[j].name.compare(fields[i].name, Qt::CaseInsensitive) == 0)
                Raise(err::kFieldDefinedTwice);
        }
        columns.append(FieldSql(fields[i]));
    }
    // The table and its catalog rows appear together or not at all.
    Savepoint sp(c);
    EnsureCatalog(c);
    Exec(c, QStringLiteral("CREATE TABLE %1 (%2)").arg(QuoteName(name), columns.join(QStringLiteral(", "))));
    {
        // A table dropped by SQL through Execute leaves its catalog rows behind. They would mix
        // with the new rows of a table of the same name.
        sqlite3_stmt* del = Cached(c, QStringLiteral("DELETE FROM \"MSysJetFields\" WHERE TableName = ?"));
        Bind(del, 1, name);
        Step(c, del, name);
        sqlite3_reset(del);
    }
    for (int i = 0; i < fields.size(); ++i)
        InsertCatalogRow(c, name, i, fields[i]);
    sp.Release();
    c.defs.remove(name.toLower());
}

void Database::DropTable(const QString& name)
{
    Connection& c = conn();
    CheckWritable(c);
    const auto info = detail::LoadTableDef(c, name);
    if (!info)
        Raise(err::kItemNotFound);
    if (detail::IsSystemTable(info->def.name))
        Raise(err::kInvalidOperation);
    Savepoint sp(c);
    // The stored spelling of the name is used from here on, not the caller's.
    Exec(c, QStringLiteral("DROP TABLE %1").arg(QuoteName(info->def.name)));
    // Without the catalog table the DELETE could not even be prepared.
    if (c.hasCatalog) {
        sqlite3_stmt* del = Cached(c, QStringLiteral("DELETE FROM \"MSysJetFields\" WHERE TableName = ?"));
        Bind(del, 1, info->def.name);
        Step(c, del, name);
        sqlite3_reset(del);
    }
    sp.Release();
    c.defs.remove(name.toLower());
}

void Database::AddField(const QString& table, const FieldDef& field)
{
    Connection& c = conn();
    CheckWritable(c);
    CheckFieldDef(field);
    const auto info = detail::LoadTableDef(c, table);
    if (!info)
        Raise(err::kTableNotFound, table);
    for (const FieldDef& f : info->def.fields) {
        if (f.name.compare(field.name, Qt::CaseInsensitive) == 0)
            Raise(err::kFieldDefinedTwice);
    }
    // SQLite adds a NOT NULL column only with a default; the layer checks
    // Required on every update anyway.
    FieldDef column = field;
    // The check constraints still go into the SQL; just NOT NULL is left out.
    column.required = false;
    Savepoint sp(c);
    EnsureCatalog(c);
    Exec(c, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QuoteName(info->def.name), FieldSql(column)));
    // The row is written from field, not column, so Required is still recorded. With ordinals 0 to
    // 2 in use, the new field gets 3, the present field count.
    InsertCatalogRow(c, info->def.name, int(info->def.fields.size()), field);
    sp.Release();
    c.defs.remove(table.toLower());
}

void Database::CreateIndex(const QString& table, const QString& indexName, const QStringList& fields, bool unique)
{
    Connection& c = conn();
    CheckWritable(c);
    CheckName(indexName);
    if (!TableExists(table))
        Raise(err::kTableNotFound, table);
    QStringList cols;
    for (const QString& f : fields)
        cols.append(QuoteName(f));
    // A single statement takes effect as a whole or not at all, so no savepoint is needed. The
    // catalog holds nothing about indexes.
    Exec(c, QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                .arg(unique ? QStringLiteral("UNIQUE ") : QString(), QuoteName(indexName), QuoteName(table),
                     cols.join(QStringLiteral(", "))));
}

// --- statements -------------------------------------------------------------

int32_t Database::Execute(const QString& sql, const QVariantList& params)
{
    // Runs the statements of the text one after another. Without a transaction around the call,
    // those before a failing one stay in effect.
    Connection& c = conn();
    const QByteArray text = sql.toUtf8();
    // tail points into text and moves on with every prepare, so text must live until the loop
    // ends.
    const char* tail = text.constData();
    const char* end = text.constData() + text.size();
    int nextParam = 0;
    int32_t changed = 0;
    while (tail < end) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(c.h(), tail, int(end - tail), &raw, &tail);
        Stmt s(raw);
        if (rc != SQLITE_OK)
            RaiseSqlite(c.h(), rc, sql);
        if (!raw)
            break;  // only blanks or a comment left
        // Refuses statements that just return rows. BEGIN is read-only too but has no columns, and
        // INSERT with RETURNING has columns but writes, so both pass.
        if (sqlite3_stmt_readonly(raw) && sqlite3_column_count(raw) > 0)
            Raise(err::kCannotExecuteSelect);
        const int count = sqlite3_bind_parameter_count(raw);
        // The parameters run on across the statements: with two markers in the first and one in
        // the second, the second gets params[2]. Missing values are bound as null and surplus ones
        // are ignored.
        for (int i = 1; i <= count; ++i)
            Bind(raw, i, nextParam < params.size() ? params.at(nextParam++) : QVariant());
        // Rows from a RETURNING clause are read and dropped, so that the statement runs to its
        // end.
        while (Step(c, raw, sql)) { }
        changed += sqlite3_changes(c.h());
    }
    // The SQL may have created, altered or dropped tables.
    c.defs.clear();
    return changed;
}

// --- transactions -----------------------------------------------------------

void Database::BeginTrans()
{
    // The outermost level is a real transaction, deeper ones are savepoints: at depth 1 this sets
    // jet_tx1 and the depth becomes 2. IMMEDIATE takes the write lock now, so a conflict shows
    // here and not at the first write. A read-only connection cannot take that lock.
    Connection& c = conn();
    if (c.txDepth == 0)
        Exec(c, c.readOnly ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    else
        Exec(c, QStringLiteral("SAVEPOINT jet_tx%1").arg(c.txDepth));
    // Counted after the statement has run, so a failed BEGIN leaves the depth as it was.
    ++c.txDepth;
}

void Database::CommitTrans()
{
    // The savepoint number is the depth at which it was set, hence depth - 1: at depth 2 this
    // releases jet_tx1. Nothing is final until the outermost COMMIT.
    Connection& c = conn();
    if (c.txDepth == 0)
        Raise(err::kNoTransaction);
    if (c.txDepth == 1)
        Exec(c, QStringLiteral("COMMIT"));
    else
        Exec(c, QStringLiteral("RELEASE jet_tx%1").arg(c.txDepth - 1));
    --c.txDepth;
}

void Database::Rollback()
{
    Connection& c = conn();
    if (c.txDepth == 0)
        Raise(err::kNoTransaction);
    // At depth 2 this undoes the work since jet_tx1 and then releases it, as ROLLBACK TO alone
    // would leave it on the stack. The outer transaction goes on.
    if (c.txDepth == 1)
        Exec(c, QStringLiteral("ROLLBACK"));
    else
        Exec(c, QStringLiteral("ROLLBACK TO jet_tx%1; RELEASE jet_tx%1").arg(c.txDepth - 1));
    --c.txDepth;
    c.defs.clear();
}

// Gives 0 for a closed database instead of raising, so the Transaction destructor can ask without
// a risk.
int Database::TransactionDepth() const
{
    return m_conn && m_conn->db ? m_conn->txDepth : 0;
}

// --- password ----------------------------------------------------------------

bool Database::HasPassword() const
{
    return detail::HasPassword(conn());
}

void Database::NewPassword(const QString& oldPassword, const QString& newPassword)
{
    Connection& c = conn();
    CheckWritable(c);
    if (!c.exclusive)
        Raise(err::kPasswordOnSharedOpen);
    const bool has = detail::HasPassword(c);
    // A database without a password accepts only an empty old password.
    if ((has && !detail::CheckPassword(c, oldPassword)) || (!has && !oldPassword.isEmpty()))
        Raise(err::kNotValidPassword);
    Savepoint sp(c);
    detail::StorePassword(c, newPassword);
    sp.Release();
}

// --- Transaction -------------------------------------------------------------

Transaction::Transaction(Database& db) : m_db(&db)
{
    // If this throws, the object was never constructed and its destructor does not run, so no
    // outer transaction is rolled back by mistake. The Database must outlive this object, which
    // keeps a pointer to it.
    m_db->BeginTrans();
}

Transaction::~Transaction()
{
    // The database may have been closed in the meantime, which has already rolled everything back.
    // Rollback undoes the innermost level, so nested Transaction objects must end in reverse
    // order.
    if (m_bOpen && m_db->IsOpen() && m_db->TransactionDepth() > 0) {
        try {
            m_db->Rollback();
        } catch (const VbError&) {
            // The connection is gone; SQLite has rolled back already.
        }
    }
}

void Transaction::Commit()
{
    // A Transaction ends once: a second Commit or Rollback raises an error instead of ending an
    // outer level.
    if (!m_bOpen)
        Raise(err::kNoTransaction);
    m_bOpen = false;
    m_db->CommitTrans();
}

void Transaction::Rollback()
{
    if (!m_bOpen)
        Raise(err::kNoTransaction);
    m_bOpen = false;
    m_db->Rollback();
}

QString EngineVersion()
{
    return QStringLiteral("SQLite ") + QString::fromLatin1(sqlite3_libversion());
}

// --- replacing a file ----------------------------------------------------------

void ReplaceDatabase(const QString& path, const std::function<void(Database&)>& writer, const QString& password)
{
    if (path.isEmpty() || !QFileInfo(QFileInfo(path).absolutePath()).isDir())
        Raise(err::kNotValidPath, path);
    // A file that another open holds (this process or another) is not
    // replaced under it: 3051, as for any other open. The lock is kept
    // until the new file is in place.
    detail::Fd held;
    if (QFileInfo::exists(path))
        held = LockFile(path, true);
    QString error;
    const bool done = AtomicFile::Replace(
        path,
        [&](const QString& temp, QString*) {
            // The database in the temporary file is opened as exclusive, so NewPassword accepts
            // it, and the password is set before the writer adds any data.
            Database db = Database::CreateAt(temp, true);
            if (!password.isEmpty())
                db.NewPassword(QString(), password);
            writer(db);
            // Close would silently roll back what the writer left uncommitted, and a file without
            // that data would take the old one's place.
            if (db.TransactionDepth() > 0)
                Raise(err::kInvalidOperation);
            // Closed before returning, so SQLite has finished with the temporary file when the
            // replacing goes on.
            db.Close();
            return true;
        },
        &error);
    if (!done)
        throw VbError(err::kDiskError, Description(err::kDiskError, error), QStringLiteral("DAO.Database"));
}

}

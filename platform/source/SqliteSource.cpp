/*
 * Reads and writes SQLite databases, and lets other formats be queried through a private in-memory
 * one. Query rewrites bracketed names, prepares, binds and steps a statement, and collects the
 * cells into a Recordset. On a staged connection the tables arrive on demand: when a prepare fails
 * for a missing table, the connection's reader fills it through a Staging object and the prepare
 * is tried again. Staging expects CreateTable, then AddRow for each row, then Finish; without
 * Finish its destructor rolls everything back. Bind, AddRow and ValueOf share one storage
 * convention: Booleans as -1 and 0, dates as ISO text.
 */
#include "platform/source/SqliteSource.h"

#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/JetInternal.h"
#include "platform/jet/JetTypes.h"

#include <QDateTime>
#include <QHash>
#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace source {

namespace {

// Owns a prepared statement.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    Stmt() = default;
    // A copy would finalize the same statement a second time, so copying is ruled out.
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    // Finalizing a null statement does nothing, so a failed prepare needs no special case.
    ~Stmt() { sqlite3_finalize(s); }
};

QString Utf8(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

// Whether the table was made WITHOUT ROWID (its INTEGER key is then an ordinary column).
bool WithoutRowid(sqlite3* db, const QString& table)
{
    Stmt st;
    if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &st.s, nullptr) != SQLITE_OK)
        return false;
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(st.s, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st.s) != SQLITE_ROW)
        return false;
    // The stored CREATE text keeps the spacing and case it was typed with; both are evened out
    // before the search, so "without", a line break and "rowid" still match.
    return Utf8(reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0))).simplified().toUpper().contains(
        QLatin1String("WITHOUT ROWID"));
}

QString QuoteDouble(const QString& name)
{
    // An inner double quote is doubled, so a"b becomes "a""b" and cannot end the identifier early.
    QString n = name;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

void Bind(sqlite3* db, sqlite3_stmt* s, const QVariantList& params, const QString& sql)
{
    // SQLite numbers its parameters from 1, hence i + 1 throughout. More values than the statement
    // has parameters make the bind fail and raise; parameters left without a value are NULL.
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        int rc = SQLITE_OK;
        if (v.isNull() || !v.isValid()) {
            rc = sqlite3_bind_null(s, i + 1);
        } else {
            switch (v.typeId()) {
            // True is written as -1, as AddRow writes it, so a comparison with a staged Boolean
            // column matches.
            case QMetaType::Bool: rc = sqlite3_bind_int(s, i + 1, v.toBool() ? -1 : 0); break;
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::UChar:
            case QMetaType::SChar: rc = sqlite3_bind_int64(s, i + 1, v.toLongLong()); break;
            case QMetaType::Float:
            case QMetaType::Double: rc = sqlite3_bind_double(s, i + 1, v.toDouble()); break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite take its own copy; the local byte array is gone
                // before the statement is stepped. The text binds below rely on the same.
                rc = sqlite3_bind_blob(s, i + 1, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDate: {
                const QByteArray t = v.toDate().toString(Qt::ISODate).toUtf8();
                rc = sqlite3_bind_text(s, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDateTime: {
                // Dates are bound in the same text form that staging stores, because SQLite
                // compares them as text.
                const QByteArray t = DateText(v.toDateTime()).toUtf8();
                rc = sqlite3_bind_text(s, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray t = v.toString().toUtf8();
                rc = sqlite3_bind_text(s, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            jet::RaiseSqlite(db, rc, sql);
    }
}

QVariant ValueOf(sqlite3_stmt* s, int i, int16_t type)
{
    // SQLite types each cell, not the column, so a cell may not fit its column's type. The first
    // switch converts when type and storage agree; all other cells drop to the second switch,
    // which goes by storage alone.
    const int storage = sqlite3_column_type(s, i);
    if (storage == SQLITE_NULL)
        return {};
    switch (type) {
    case 1:
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
            return QVariant::fromValue<int16_t>(sqlite3_column_double(s, i) != 0 ? -1 : 0);
        break;
    case 2:
    case 3:
    case 4:
        if (storage == SQLITE_INTEGER) {
            const qint64 n = sqlite3_column_int64(s, i);
            // Integers come back as 32 bits when they fit and as 64 bits otherwise: 2147483647 is
            // a qint32, 2147483648 a qint64.
            if (n >= INT32_MIN && n <= INT32_MAX)
                return QVariant::fromValue<qint32>(static_cast<qint32>(n));
            return QVariant::fromValue<qint64>(n);
        }
        if (storage == SQLITE_FLOAT)
            return sqlite3_column_double(s, i);
        break;
    case 5:
    case 6:
    case 7:
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
            return sqlite3_column_double(s, i);
        break;
    case 8:
        if (storage == SQLITE_TEXT) {
            const QString t = Utf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
            // Columns repeat their dates: a local date-time is made once per text.
            thread_local QHash<QString, QDateTime> made;
            // Texts that are no date are kept here too, with an invalid date-time, so they are not
            // parsed again and come back as the text itself.
            if (const auto it = made.constFind(t); it != made.cend())
                return it.value().isValid() ? QVariant(it.value()) : QVariant(t);
            // Emptying the whole table once it has passed 4096 entries bounds the memory used for
            // columns with many different dates.
            if (made.size() > 4096)
                made.clear();
            const QDateTime dt = ParseDateText(t);
            made.insert(t, dt);
            return dt.isValid() ? QVariant(dt) : QVariant(t);
        }
        break;
    case 11:
        if (storage == SQLITE_BLOB)
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i));
        break;
    default:
        break;
    }
    switch (storage) {
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_column_int64(s, i);
        if (n >= INT32_MIN && n <= INT32_MAX)
            return QVariant::fromValue<qint32>(static_cast<qint32>(n));
        return QVariant::fromValue<qint64>(n);
    }
    case SQLITE_FLOAT: return sqlite3_column_double(s, i);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i));
    default:
        // The length comes from the byte count, so text with a zero character inside is not cut
        // short.
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
    }
}

// Names in double quotes must name something: an unknown one is an error,
// not a text literal. Text compares without case for every letter, not only
// for A to Z.
void Configure(sqlite3* db)
{
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // This replaces SQLite's built-in NOCASE, which folds only A to Z. Staged text columns are
    // declared with it, so their comparisons and sorting run through this function.
    sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr, [](void*, int n1, const void* s1, int n2, const void* s2) {
        const auto* a = static_cast<const unsigned char*>(s1);
        const auto* b = static_cast<const unsigned char*>(s2);
        const int n = std::min(n1, n2);
        for (int i = 0; i < n; ++i) {
            // All bytes before i were ASCII in both texts, so i is the start of a character in
            // each and both tails decode properly from there.
            if (a[i] >= 0x80 || b[i] >= 0x80)
                return QString::fromUtf8(reinterpret_cast<const char*>(a) + i, n1 - i)
                    .compare(QString::fromUtf8(reinterpret_cast<const char*>(b) + i, n2 - i), Qt::CaseInsensitive);
            const int ca = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : a[i];
            const int cb = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : b[i];
            if (ca != cb)
                return ca - cb;
        }
        // One text is the beginning of the other, and the shorter sorts first: "ab" against "abc"
        // gives -1.
        return n1 - n2;
    });
}

int16_t TypeOfStorage(int storage)
{
    // Used for result columns without a declared type, such as expressions, where only a value can
    // tell the type.
    switch (storage) {
    case SQLITE_INTEGER: return 4;
    case SQLITE_FLOAT: return 7;
    case SQLITE_BLOB: return 11;
    default: return 10;
    }
}

}

void CheckColumnCount(qsizetype columns, const QString& what)
{
    // A table with exactly kMaxStagedColumns columns still passes.
    if (columns > kMaxStagedColumns)
        jet::Raise(jet::err::kTooManyFields,
                   QStringLiteral("%1: more than %2 columns").arg(what).arg(kMaxStagedColumns));
}

ColumnNamer::ColumnNamer(const QStringList& used)
{
    // Names are held case-folded because SQLite column names differ by more than case or not at
    // all.
    for (const QString& u : used)
        m_used.insert(u.toCaseFolded());
}

QString ColumnNamer::Unique(const QString& name, int position)
{
    // An empty name is built from the zero-based position: position 2 gives F3.
    const QString base = name.isEmpty() ? QStringLiteral("F") + QString::number(position + 1) : name;
    QString unique = base;
    QString key = base.toCaseFolded();
    // With "Name" taken, the next "Name" becomes "Name1" and the one after it "Name2". Remembering
    // the next number for each base keeps many equal headings from being counted up from 1 every
    // time.
    if (m_used.contains(key)) {
        // The numbers below the one tried last for this base are all taken.
        int& k = m_next[key];
        if (k == 0)
            k = 1;
        for (;; ++k) {
            unique = base + QString::number(k);
            // The numbered name may itself be in use, for instance as a heading "Name1" of its
            // own, so each candidate is checked as well.
            if (!m_used.contains(unique.toCaseFolded()))
                break;
        }
        key = unique.toCaseFolded();
        ++k;
    }
    m_used.insert(key);
    return unique;
}

// TypeOfDeclared must read each of these names back as the same number, since the declared type is
// all that Columns and Query have to go by. A new type needs a change in both places.
QString DeclaredType(int16_t daoType)
{
    switch (daoType) {
    case 1: return QStringLiteral("BOOLEAN");
    case 2: return QStringLiteral("TINYINT");
    case 3: return QStringLiteral("SMALLINT");
    case 4: return QStringLiteral("INTEGER");
    case 5: return QStringLiteral("CURRENCY");
    case 6: return QStringLiteral("FLOAT");
    case 7: return QStringLiteral("DOUBLE");
    case 8: return QStringLiteral("DATETIME");
    case 11: return QStringLiteral("BLOB");
    case 12: return QStringLiteral("LONGTEXT COLLATE NOCASE");
    default: return QStringLiteral("TEXT COLLATE NOCASE");
    }
}

QString DateText(const QDate& d, const QTime& t)
{
    // Midnight is written as the date alone, so a plain date and the same date at 00:00 have one
    // text and compare equal. Other times give "2024-03-05 14:30:00", without fractions of a
    // second.
    if (t == QTime(0, 0))
        return d.toString(Qt::ISODate);
    return d.toString(Qt::ISODate) + QLatin1Char(' ') + t.toString(QStringLiteral("HH:mm:ss"));
}

QString DateText(const QDateTime& dt) { return DateText(dt.date(), dt.time()); }

// Splits ISO text into date and time. The outputs may already be overwritten when it returns
// false, so they count only after true.
bool ParseDateParts(const QString& text, QDate& d, QTime& t)
{
    const QString s = text.trimmed();
    if (s.size() < 10)
        return false;
    d = QDate::fromString(s.left(10), Qt::ISODate);
    if (!d.isValid())
        return false;
    if (s.size() == 10) {
        t = QTime(0, 0);
        return true;
    }
    const QChar sep = s.at(10);
    if (sep != QLatin1Char(' ') && sep != QLatin1Char('T'))
        return false;
    const QString rest = s.mid(11);
    // The rest has to match one format entirely: "14:30" passes with the second one, while
    // "14:30:00Z" matches none and the text is not taken as a date.
    for (const char* f : {"HH:mm:ss", "HH:mm", "HH:mm:ss.zzz"}) {
        t = QTime::fromString(rest, QString::fromLatin1(f));
        if (t.isValid())
            return true;
    }
    return false;
}

QDateTime ParseDateText(const QString& text)
{
    QDate d;
    QTime t;
    // The result is in local time; text that is no date gives an invalid QDateTime, which callers
    // test with isValid.
    return ParseDateParts(text, d, t) ? QDateTime(d, t) : QDateTime();
}

// --- connection --------------------------------------------------------------

std::unique_ptr<SqliteConnection> SqliteConnection::OpenFile(const QString& path)
{
    const QFileInfo fi(path);
    // The folder is tested first because a missing folder also makes the file missing, and the two
    // have different error numbers.
    if (!fi.dir().exists())
        jet::Raise(jet::err::kNotValidPath, path);
    if (!fi.exists())
        jet::Raise(jet::err::kFileNotFound, path);
    if (!fi.isFile() || !fi.isReadable())
        jet::Raise(jet::err::kCannotOpen, path);
    sqlite3* raw = nullptr;
    const QByteArray name = QFile::encodeName(path);
    // Without SQLITE_OPEN_CREATE a missing file is an error and not a new empty database.
    // SQLITE_OPEN_NOMUTEX leaves out the lock on the connection, so two threads must not use it at
    // the same time.
    int rc = sqlite3_open_v2(name.constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite can hand back a handle even when opening fails. Giving it to the object before rc is
    // checked closes it on every way out and keeps it alive while the error is raised.
    std::unique_ptr<SqliteConnection> c(new SqliteConnection(raw, false));
    if (rc != SQLITE_OK)
        jet::RaiseSqlite(raw, rc, path);
    // A lock held by another connection is waited for up to 2 seconds before the statement fails
    // as busy.
    sqlite3_busy_timeout(raw, 2000);
    Configure(raw);
    // A file that is not a database fails here, before anything is shown.
    rc = sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        jet::RaiseSqlite(raw, rc, path);
    return c;
}

std::unique_ptr<SqliteConnection> SqliteConnection::OpenStaged(StagedReader reader)
{
    // The database starts empty and exists only as long as this connection; tables come in through
    // ensureStaged.
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<SqliteConnection> c(new SqliteConnection(raw, true));
    if (rc != SQLITE_OK)
        jet::RaiseSqlite(raw, rc, QStringLiteral(":memory:"));
    Configure(raw);
    c->m_reader = std::move(reader);
    return c;
}

SqliteConnection::~SqliteConnection() { sqlite3_close_v2(m_db); }

QString SqliteConnection::EngineName() const
{
    if (m_bStaged && !m_reader.engineName.isEmpty())
        return m_reader.engineName;
    // This also serves a staged connection whose reader gives no engine name.
    return QStringLiteral("SQLite ") + QString::fromLatin1(sqlite3_libversion());
}

QString SqliteConnection::QuoteName(const QString& name) const { return QuoteDouble(name); }

QStringList SqliteConnection::TableNames()
{
    // The reader is asked because the in-memory database knows only the tables staged so far.
    if (m_bStaged)
        return m_reader.tableNames ? m_reader.tableNames() : QStringList();
    QStringList names;
    // An underscore stands for any character in LIKE, so it is escaped to match only the real
    // prefix sqlite_.
    Recordset r = Query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "AND name NOT LIKE 'MSysJet%' ORDER BY rowid"));
    for (; !r.Eof(); r.MoveNext())
        names << r.Value(0).toString();
    return names;
}

QStringList SqliteConnection::QueryNames()
{
    if (m_bStaged)
        return {};
    QStringList names;
    Recordset r = Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view' ORDER BY rowid"));
    for (; !r.Eof(); r.MoveNext())
        names << r.Value(0).toString();
    return names;
}

// True means that this very call added the table. An already staged table gives false as well,
// which keeps the retry in Query from repeating without progress.
bool SqliteConnection::ensureStaged(const QString& table)
{
    if (!m_bStaged)
        return false;
    for (const QString& s : m_staged)
        if (s.compare(table, Qt::CaseInsensitive) == 0)
            return false;
    if (!m_reader.stage)
        return false;
    // When the reader declines the table or throws, the destructor of this object rolls back
    // whatever was written.
    Staging staging(m_db);
    if (!m_reader.stage(staging, table))
        return false;
    // The commit comes before the name is noted, so a table whose commit failed is not taken for
    // staged.
    staging.Finish();
    m_staged << table;
    return true;
}

bool SqliteConnection::stageMissing(const QString& message)
{
    // SQLite reports a missing table only in the message text, so the name is cut out of it: "no
    // such table: main.Orders" leads to Orders.
    static const QString prefix = QStringLiteral("no such table: ");
    if (!m_bStaged || !message.startsWith(prefix))
        return false;
    QString table = message.mid(prefix.size());
    if (table.startsWith(QLatin1String("main.")))
        table = table.mid(5);
    return ensureStaged(table);
}

QList<Column> SqliteConnection::Columns(const QString& table)
{
    // The result is not needed: a table the reader does not have yields no columns below and
    // raises there.
    ensureStaged(table);
    QList<Column> cols;
    Stmt st;
    const QByteArray sql = (QStringLiteral("PRAGMA table_info(") + QuoteDouble(table) + QLatin1Char(')')).toUtf8();
    int rc = sqlite3_prepare_v2(m_db, sql.constData(), -1, &st.s, nullptr);
    if (rc != SQLITE_OK)
        jet::RaiseSqlite(m_db, rc, table);
    int16_t ordinal = 0;
    int keys = 0, integerKey = -1;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        Column c;
        c.name = Utf8(reinterpret_cast<const char*>(sqlite3_column_text(st.s, 1)));
        const QString declared = Utf8(reinterpret_cast<const char*>(sqlite3_column_text(st.s, 2)));
        c.type = TypeOfDeclared(declared);
        // A column declared without a type is treated as text.
        if (c.type == 0)
            c.type = 10;
        // Booleans can sit in integer columns; the catalogue that isBoolean reads tells them apart
        // from whole numbers.
        if (c.type == jet::dbLong && isBoolean(table, c.name))
            c.type = jet::dbBoolean;
        c.size = c.type == 10 ? 255 : 0;
        c.scale = ScaleOfDeclared(declared);
        c.ordinalPosition = ordinal++;
        c.sourceTable = table;
        // Field 5 is the column's place in the primary key, counted from 1, and 0 for a column
        // outside it.
        if (sqlite3_column_int(st.s, 5) > 0) {
            ++keys;
            // Only the exact word INTEGER makes a key column the row number; a key declared INT or
            // BIGINT is an ordinary column.
            if (declared.trimmed().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                integerKey = int(cols.size());
        }
        cols << c;
    }
    if (rc != SQLITE_DONE)
        jet::RaiseSqlite(m_db, rc, table);
    if (cols.isEmpty())
        jet::Raise(jet::err::kTableNotFound, table);
    // The one key column declared INTEGER is the row number: the database numbers it.
    if (keys == 1 && integerKey >= 0 && !WithoutRowid(m_db, table))
        cols[integerKey].autoNumber = true;
    return cols;
}

bool SqliteConnection::isBoolean(const QString& table, const QString& column)
{
    if (m_bStaged || table.isEmpty() || column.isEmpty())
        return false;
    if (!m_booleans) {
        // The set is created before the catalogue is read, so a file without a catalogue is asked
        // only once and then answers false from the empty set.
        m_booleans.emplace();
        Stmt st;
        // The catalogue of the program's storage layer; a file without one has no Booleans of its own.
        const QByteArray sql = QByteArrayLiteral("SELECT TableName, FieldName FROM \"") + jet::detail::kCatalogTable
            + QByteArrayLiteral("\" WHERE Type = ") + QByteArray::number(jet::dbBoolean);
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &st.s, nullptr) != SQLITE_OK)
            return false;
        // The separator 0x1f keeps pairs apart that would otherwise join alike, such as "ab" with
        // "c" and "a" with "bc". The lookup must build its key in the same way.
        while (sqlite3_step(st.s) == SQLITE_ROW)
            m_booleans->insert((Utf8(reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0))) + QChar(0x1f)
                                + Utf8(reinterpret_cast<const char*>(sqlite3_column_text(st.s, 1))))
                                   .toCaseFolded());
    }
    return m_booleans->contains((table + QChar(0x1f) + column).toCaseFolded());
}

Recordset SqliteConnection::Query(const QString& sql, const QVariantList& params)
{
    const QString text = RequoteBrackets(sql, QuoteDouble);
    const QByteArray utf8 = text.toUtf8();
    Stmt st;
    int rc = SQLITE_OK;
    // A failed prepare names one missing table, so each round stages one and tries again: a join
    // of two unstaged tables takes three prepares. The attempt limit stops the loop after 65
    // staged tables.
    for (int attempt = 0;; ++attempt) {
        rc = sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &st.s, nullptr);
        if (rc == SQLITE_OK)
            break;
        // The message is copied at once because later calls on the connection replace it.
        const QString message = Utf8(sqlite3_errmsg(m_db));
        if (attempt > 64 || !stageMissing(message))
            jet::RaiseSqlite(m_db, rc, sql);
    }
    Bind(m_db, st.s, params, sql);
    const int n = sqlite3_column_count(st.s);
    QList<Column> cols;
    QList<bool> known;
    for (int i = 0; i < n; ++i) {
        Column c;
        c.name = Utf8(sqlite3_column_name(st.s, i));
        // An expression has no declared type; the null pointer becomes an empty text and
        // TypeOfDeclared returns 0.
        const QString declared = Utf8(sqlite3_column_decltype(st.s, i));
        c.type = TypeOfDeclared(declared);
        c.scale = ScaleOfDeclared(declared);
        c.sourceTable = Utf8(sqlite3_column_table_name(st.s, i));
        // The catalogue is searched by the column's own name, not by the alias the statement may
        // give it.
        if (c.type == jet::dbLong && isBoolean(c.sourceTable, Utf8(sqlite3_column_origin_name(st.s, i))))
            c.type = jet::dbBoolean;
        c.ordinalPosition = static_cast<int16_t>(i);
        known << (c.type != 0);
        if (c.type == 0)
            c.type = 10;
        c.size = c.type == 10 ? 255 : 0;
        cols << c;
    }
    std::vector<QVariant> cells;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            // An undeclared column takes its type from its first value that is not NULL. The cells
            // before it are all NULL, so none of them was converted by the provisional text type.
            if (!known[i] && sqlite3_column_type(st.s, i) != SQLITE_NULL) {
                cols[i].type = TypeOfStorage(sqlite3_column_type(st.s, i));
                known[i] = true;
            }
            cells.push_back(ValueOf(st.s, i, cols[i].type));
        }
    }
    // The loop ends on any result but a row, so an error in the middle of reading shows only here.
    if (rc != SQLITE_DONE)
        jet::RaiseSqlite(m_db, rc, sql);
    return Recordset(cols, std::move(cells));
}

int SqliteConnection::Execute(const QString& sql, const QVariantList& params)
{
    // Staged tables are a copy, so a change to them would never reach the source.
    if (m_bStaged)
        jet::Raise(jet::err::kReadOnly);
    const QByteArray utf8 = RequoteBrackets(sql, QuoteDouble).toUtf8();
    Stmt st;
    int rc = sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &st.s, nullptr);
    if (rc != SQLITE_OK)
        jet::RaiseSqlite(m_db, rc, sql);
    Bind(m_db, st.s, params, sql);
    // One step runs a changing statement to its end. A first row is accepted too, as from a
    // statement that returns rows.
    rc = sqlite3_step(st.s);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        jet::RaiseSqlite(m_db, rc, sql);
    // SQLite counts the rows of the latest INSERT, UPDATE or DELETE; a statement such as CREATE
    // TABLE leaves the earlier count standing.
    return sqlite3_changes(m_db);
}

// --- staging -----------------------------------------------------------------

Staging::~Staging()
{
    // The insert statement is released before the rollback. After Finish both steps have nothing
    // left to do.
    sqlite3_finalize(m_insert);
    if (m_bInTransaction)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Staging::CreateTable(const QString& name, const QList<Column>& columns)
{
    if (columns.isEmpty())
        jet::Raise(jet::err::kNoFieldDefined, name);
    QString sql = QStringLiteral("CREATE TABLE ") + QuoteDouble(name) + QStringLiteral(" (");
    QString insert = QStringLiteral("INSERT INTO ") + QuoteDouble(name) + QStringLiteral(" VALUES (");
    // Both statements grow together, one placeholder for each column, so that AddRow can bind
    // column i to parameter i + 1.
    for (int i = 0; i < columns.size(); ++i) {
        if (i) {
            sql += QStringLiteral(", ");
            insert += QStringLiteral(", ");
        }
        sql += QuoteDouble(columns[i].name) + QLatin1Char(' ') + DeclaredType(columns[i].type);
        insert += QLatin1Char('?');
    }
    sql += QLatin1Char(')');
    insert += QLatin1Char(')');
    // The table and its rows share one transaction. SQLite rolls back a CREATE TABLE as well, so a
    // failed read leaves no half-filled table, and a single commit is far faster than one for each
    // row.
    int rc = sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        jet::RaiseSqlite(m_db, rc, name);
    // Set only once BEGIN has succeeded, so the destructor does not roll back a transaction that
    // was not started here.
    m_bInTransaction = true;
    rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        jet::RaiseSqlite(m_db, rc, name);
    rc = sqlite3_prepare_v2(m_db, insert.toUtf8().constData(), -1, &m_insert, nullptr);
    if (rc != SQLITE_OK)
        jet::RaiseSqlite(m_db, rc, name);
    m_columns = columns;
}

void Staging::AddRow(const QVariantList& values)
{
    sqlite3_reset(m_insert);
    // A reset keeps the old bindings. As NULL values are skipped below, a column would otherwise
    // repeat the value of the row before.
    sqlite3_clear_bindings(m_insert);
    for (int i = 0; i < m_columns.size(); ++i) {
        // A row shorter than the column list is filled up with NULL, and values beyond the last
        // column are ignored.
        const QVariant v = i < values.size() ? values[i] : QVariant();
        if (v.isNull() || !v.isValid())
            continue;
        int rc = SQLITE_OK;
        int16_t type = m_columns[i].type;
        // Text in a numeric column is converted only if it reads as a number: "12.5" in a DOUBLE
        // column is stored as 12.5, while "n/a" stays text, which SQLite allows in any such
        // column.
        if (v.typeId() == QMetaType::QString && type >= 1 && type <= 7) {
            bool ok = false;
            v.toString().toDouble(&ok);
            if (!ok)
                type = 10;   // kept as it was written
        }
        switch (type) {
        case 1: rc = sqlite3_bind_int(m_insert, i + 1, v.toBool() || v.toDouble() != 0 ? -1 : 0); break;
        case 2:
        case 3:
        case 4: rc = sqlite3_bind_int64(m_insert, i + 1, v.toLongLong()); break;
        case 5:
        case 6:
        case 7: rc = sqlite3_bind_double(m_insert, i + 1, v.toDouble()); break;
        case 8: {
            QDate d;
            QTime tm;
            QString text;
            // The three branches lead to the one stored date form. Text that does not parse is
            // stored as it is, and ValueOf later returns it as text.
            if (v.typeId() == QMetaType::QDate)
                text = DateText(v.toDate(), QTime(0, 0));
            else if (v.typeId() == QMetaType::QDateTime)
                text = v.toDateTime().isValid() ? DateText(v.toDateTime()) : QString();
            else
                text = ParseDateParts(v.toString(), d, tm) ? DateText(d, tm) : v.toString();
            const QByteArray t = text.toUtf8();
            rc = sqlite3_bind_text(m_insert, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case 11: {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob(m_insert, i + 1, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(m_insert, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK)
            jet::RaiseSqlite(m_db, rc, QString());
    }
    const int rc = sqlite3_step(m_insert);
    if (rc != SQLITE_DONE)
        jet::RaiseSqlite(m_db, rc, QString());
}

void Staging::Finish()
{
    sqlite3_finalize(m_insert);
    // Cleared so that the destructor does not finalize the statement a second time.
    m_insert = nullptr;
    if (m_bInTransaction) {
        const int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        m_bInTransaction = false;
        if (rc != SQLITE_OK)
            jet::RaiseSqlite(m_db, rc, QString());
    }
}

}

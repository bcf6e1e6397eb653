// The database password: a salted PBKDF2-HMAC-SHA256 hash in the layer's
// own table. The password itself is never stored or logged.

#include "platform/PasswordHash.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/JetInternal.h"

namespace jet::detail {

namespace {

// An identifier cannot be a bound parameter, so the name goes into the SQL text in quoted form.
QString TableName() { return QuoteName(QLatin1String(kPasswordTable)); }

// Selecting from a missing table would already fail at prepare, so the callers ask the catalogue
// first.
bool PasswordTableExists(Connection& c)
{
    sqlite3_stmt* q = Cached(c, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?"));
    Bind(q, 1, QLatin1String(kPasswordTable));
    const bool found = Step(c, q, QLatin1String(kPasswordTable));
    // One row is enough, and without the reset the cached statement would stay active and keep its
    // read on the file open.
    sqlite3_reset(q);
    return found;
}

}

bool HasPassword(Connection& c)
{
    if (!PasswordTableExists(c))
        return false;
    // The table alone proves nothing: StorePassword with an empty password leaves it behind
    // without a row.
    Stmt q = Prepare(c, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(TableName()));
    return Step(c, q.get(), QLatin1String(kPasswordTable));
}

// Without a stored record every password is accepted. Otherwise the given one is derived again
// with the stored salt and round count, since other values would give another hash for the same
// password.
bool CheckPassword(Connection& c, const QString& password)
{
    if (!PasswordTableExists(c))
        return true;
    Stmt q = Prepare(c, QStringLiteral("SELECT Salt, Hash, Rounds FROM %1 LIMIT 1").arg(TableName()));
    if (!Step(c, q.get(), QLatin1String(kPasswordTable)))
        return true;
    // QByteArray copies the bytes, which matters because SQLite's pointer is good only while the
    // statement stays on this row.
    const QByteArray salt(static_cast<const char*>(sqlite3_column_blob(q.get(), 0)), sqlite3_column_bytes(q.get(), 0));
    const QByteArray hash(static_cast<const char*>(sqlite3_column_blob(q.get(), 1)), sqlite3_column_bytes(q.get(), 1));
    const sqlite3_int64 rounds = sqlite3_column_int64(q.get(), 2);
    // A count read from the file is used only within fixed bounds: a damaged or hostile one
    // would hold every open for hours.
    if (rounds < kPasswordRoundsMin || rounds > kPasswordRoundsMax)
        throw VbError(err::kUnrecognizedFormat,
                      QStringLiteral("The password record of the file is damaged (%1 rounds, allowed %2 to %3).")
                          .arg(rounds)
                          .arg(kPasswordRoundsMin)
                          .arg(kPasswordRoundsMax),
                      QStringLiteral("DAO.Database"));
    if (salt.isEmpty() || hash.isEmpty())
        return false;  // a damaged row matches nothing
    return PasswordHash::SameBytes(PasswordHash::Derive(password, salt, int(rounds)), hash);
}

void StorePassword(Connection& c, const QString& password)
{
    Exec(c, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Salt BLOB NOT NULL, Hash BLOB NOT NULL, Rounds INTEGER NOT NULL)").arg(TableName()));
    // Clearing first keeps the table at one row at most, which the LIMIT 1 queries rely on. An
    // empty password stops after this step, and that is how a password is removed.
    Exec(c, QStringLiteral("DELETE FROM %1").arg(TableName()));
    if (password.isEmpty())
        return;
    const QByteArray salt = PasswordHash::NewSalt();
    const QByteArray hash = PasswordHash::Derive(password, salt, kPasswordRounds);
    Stmt ins = Prepare(c, QStringLiteral("INSERT INTO %1 (Salt, Hash, Rounds) VALUES (?, ?, ?)").arg(TableName()));
    Bind(ins.get(), 1, salt);
    Bind(ins.get(), 2, hash);
    // The count is stored with the hash, so records made with another count can still be checked
    // within the allowed bounds.
    Bind(ins.get(), 3, kPasswordRounds);
    Step(c, ins.get(), QLatin1String(kPasswordTable));
}

}

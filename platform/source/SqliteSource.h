#pragma once
// The SQLite back end: a user's SQLite file opened directly, and the private
// in-memory database into which the readers stage the other file formats.

#include "platform/source/SourceDb.h"

#include <QHash>
#include <QSet>
#include <functional>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace source {

// What a staged source provides: the names of its tables, and the loading of
// one table into the staging database (false when it has no such table).
struct StagedReader {
    std::function<QStringList()> tableNames;
    std::function<bool(class Staging& staging, const QString& table)> stage;
    QString engineName;
};

class SqliteConnection : public Connection {
public:
    // Opens an SQLite file for reading and writing (3024, 3044, 3051, 3343).
    static std::unique_ptr<SqliteConnection> OpenFile(const QString& path);
    // An in-memory staging database over a reader.
    static std::unique_ptr<SqliteConnection> OpenStaged(StagedReader reader);
    ~SqliteConnection() override;

    QStringList TableNames() override;
    QStringList QueryNames() override;
    QList<Column> Columns(const QString& table) override;
    Recordset Query(const QString& sql, const QVariantList& params = {}) override;
    QString QuoteName(const QString& name) const override;
    bool IsReadOnly() const override { return m_bStaged; }
    QString EngineName() const override;
    // Runs an action statement (files only; 3027 on a staged source).
    int Execute(const QString& sql, const QVariantList& params = {});

    sqlite3* Handle() const { return m_db; }

private:
    SqliteConnection(sqlite3* db, bool staged) : m_db(db), m_bStaged(staged) {}
    // Stages the table a failed statement named; true when it did.
    bool stageMissing(const QString& message);
    bool ensureStaged(const QString& table);
    // Whether the program's own storage layer made this column a Boolean (stored as INTEGER).
    bool isBoolean(const QString& table, const QString& column);
    sqlite3* m_db = nullptr;
    bool m_bStaged = false;
    StagedReader m_reader;
    QStringList m_staged;
    std::optional<QSet<QString>> m_booleans;   // "table" "\x1f" "column", case-folded
};

// Writes a staged table: create it, then append rows.
class Staging {
public:
    explicit Staging(sqlite3* db) : m_db(db) {}
    ~Staging();
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    // Creates the table (DAO types 1 to 12 declared so that they read back).
    void CreateTable(const QString& name, const QList<Column>& columns);
    // Appends a row: one value per column, a null QVariant for Null. Dates
    // may come as QDate or QDateTime.
    void AddRow(const QVariantList& values);
    // Commits the rows.
    void Finish();

private:
    sqlite3* m_db;
    sqlite3_stmt* m_insert = nullptr;
    QList<Column> m_columns;
    bool m_bInTransaction = false;
};

// The most columns a staged table holds (the storage's own limit).
inline constexpr int kMaxStagedColumns = 2000;
// Refuses more columns than that before any is named (3190, naming what).
void CheckColumnCount(qsizetype columns, const QString& what);

// The column names of a staged table: "F<n>" (n = position + 1) for an empty one, and a
// number added to one already given (compared without case), as the engine's text driver
// does. Each name costs the same however many came before.
class ColumnNamer {
public:
    explicit ColumnNamer(const QStringList& used = {});
    // The name of the column at position; it counts as given from now on.
    QString Unique(const QString& name, int position);

private:
    QSet<QString> m_used;          // case-folded
    QHash<QString, int> m_next;    // case-folded base: the number to try next
};

// The declared SQLite type of a DAO type number, and a staged value's text
// form for dates.
QString DeclaredType(int16_t daoType);
QString DateText(const QDateTime& dt);
QString DateText(const QDate& d, const QTime& t);
QDateTime ParseDateText(const QString& text);
// The day and time of an ISO text, without making a date-time of the local zone
// (which costs a time-zone lookup each).
bool ParseDateParts(const QString& text, QDate& d, QTime& t);

}

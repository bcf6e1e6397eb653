#pragma once
// The user's data sources: one interface over the back ends that read them.
//
// - An SQLite file is opened directly (writable).
// - Access (.mdb/.accdb), dBASE, Paradox, Excel (.xls) and delimited text are
//   read by their readers into a private in-memory SQLite database, table by
//   table when a statement first names the table; one SQL dialect serves them
//   all. Staged text columns compare without case; dates are ISO text.
// - ODBC data sources go through unixODBC, read-only.
//
// Statements name tables and columns in brackets ("[Orders].[Order Date]");
// each back end turns them into its own quoting before it runs them. Values
// from outside come in as bound parameters ("?").
//
// Failures throw VbError with the engine's numbers (platform/jet/JetError.h):
// 3024 missing file, 3044 bad folder, 3051 cannot open, 3343 damaged or not
// the format, 3078 no such table, 3146 ODBC call failed, 3027 read-only.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QDate>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace source {

// One column of a table or a record set; types are DAO type numbers.
struct Column {
    QString name;
    int16_t type = 10;             // dbText
    int32_t size = 0;
    int16_t ordinalPosition = 0;
    QString sourceTable = {};      // the table a record-set column comes from ("" for an expression)
    bool autoNumber = false;       // numbered by the database itself (SQLite's INTEGER PRIMARY KEY)
    int16_t scale = 0;             // the digits after the point of a NUMERIC or DECIMAL column (0: none)
};

// A snapshot: every row of a statement's result, held in memory.
class Recordset {
public:
    Recordset() = default;
    Recordset(QList<Column> columns, std::vector<QVariant> cells);

    QList<Column> Columns() const { return m_columns; }
    int FieldCount() const { return static_cast<int>(m_columns.size()); }
    const Column& ColumnAt(int i) const { return m_columns.at(i); }
    // The index of a column by name without case, -1 when missing.
    int FieldIndex(const QString& name) const;

    int32_t RecordCount() const { return m_nRows; }
    bool Eof() const { return m_nRows == 0 || m_nPos >= m_nRows; }
    bool Bof() const { return m_nRows == 0 || m_nPos < 0; }
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    int32_t AbsolutePosition() const { return Eof() || Bof() ? -1 : m_nPos; }

    // The value in the current row (3021 without one; 3265 for an unknown name).
    // Text QString, whole numbers qint32 or qint64, Booleans int16_t -1 and 0,
    // other numbers double, dates QDateTime, binaries QByteArray, Null a null QVariant.
    const QVariant& Value(int column) const;
    const QVariant& Value(const QString& name) const;

private:
    QList<Column> m_columns;
    std::vector<QVariant> m_cells;
    int32_t m_nRows = 0;
    int32_t m_nPos = 0;
};

class Connection {
public:
    virtual ~Connection();
    // The user tables, without the engine's own.
    virtual QStringList TableNames() = 0;
    // Saved queries (views).
    virtual QStringList QueryNames() { return {}; }
    // The columns of a table or query, found without case (3078 when missing).
    virtual QList<Column> Columns(const QString& table) = 0;
    // Runs a SELECT statement written with bracketed names; parameters bind
    // to "?" in order.
    virtual Recordset Query(const QString& sql, const QVariantList& params = {}) = 0;
    // An identifier as this back end quotes it.
    virtual QString QuoteName(const QString& name) const = 0;
    virtual bool IsReadOnly() const = 0;
    // Dates as this back end's statements write them ("{d '2024-03-05'}" for ODBC).
    virtual QString DateLiteral(const QDate& d) const;
    // The back end's name for messages ("SQLite 3.40.1", the ODBC driver's name).
    virtual QString EngineName() const = 0;
};

// A statement with "[...]" names turned into another quoting. Text literals
// ('...') are left alone; "]]" inside brackets is one "]".
QString RequoteBrackets(const QString& sql, const std::function<QString(const QString&)>& quote);

// The DAO type number of a declared SQL type ("INTEGER" 4, "TEXT" 10, ...).
int16_t TypeOfDeclared(const QString& declared);
// The digits after the point that a declared NUMERIC or DECIMAL type keeps ("NUMERIC(10,2)" 2);
// 0 for any other type.
int16_t ScaleOfDeclared(const QString& declared);

}

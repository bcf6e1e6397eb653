// Writes small Access (Jet 4) databases for the reader tests: nothing in Debian
// writes the format. One catalog, plain user tables with inline usage maps, no
// indexes, no long values; enough for a reader to list tables and fetch rows.
#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace jetwriter {

enum class Type : uint8_t {
    Boolean = 0x01,
    Integer = 0x03,
    Long = 0x04,
    Currency = 0x05,
    Double = 0x07,
    DateTime = 0x08,
    Text = 0x0a,
    Ole = 0x0b, // Null only: long values are not written
};

struct Column {
    QString name;
    Type type = Type::Text;
    int maxChars = 50; // Text only
};

// A row holds one QVariant a column; a null QVariant is Null.
// Boolean: bool; Integer, Long: int; Currency, Double: double;
// DateTime: QDateTime or QDate; Text: QString; Ole: always Null.
struct Table {
    QString name;
    std::vector<Column> columns;
    std::vector<std::vector<QVariant>> rows;
};

// Writes the tables to path; false with a reason when a value or a row does not fit.
bool Write(const QString& path, const std::vector<Table>& tables, QString* error = nullptr);

} // namespace jetwriter

#pragma once
// The label file's table of a thermal driver's per-label settings (classEPL,
// classKRX): one row of nine columns, eight Integers and the user setup
// string sUSS, in the order print direction, top-of-form backup, error
// reporting, density, speed, print mode, sUSS, sUSS step, orientation.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace jet {
class Database;
}

namespace ThermalLabelTable {

// A column and the values it may hold (a stored value outside keeps the setting).
struct Column {
    const char* name;
    int16_t lo, hi;
};
using Columns = std::array<Column, 9>;
// The settings in column order; the seventh entry (sUSS) is unused.
using Members = std::array<int16_t*, 9>;

enum class ReadResult { NoTable, Empty, Read };

// Reads the first row into the members and sUSS; a column that is missing,
// empty or out of its range keeps its setting (traced through trace).
ReadResult Read(jet::Database& db, const QString& sTable, const Columns& cols, const Members& members, QString& sUSS,
                const std::function<void(const QString&)>& trace);
// Creates the table with the columns.
void Create(jet::Database& db, const QString& sTable, const Columns& cols);
// Drops the table, creates it anew (through create when given) and writes the one row.
void Write(jet::Database& db, const QString& sTable, const Columns& cols, const Members& members, const QString& sUSS,
           const std::function<void()>& create = {});

}

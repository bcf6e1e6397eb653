#pragma once
// The object table: one row layout for AtomBucket (label files, mode 0) and
// AtomTmplate (the object-defaults file, mode 1). 118 columns in a fixed
// order, no key and no index; the row order is the objects' z-order.

#include "platform/jet/JetTypes.h"

#include <QString>
#include <cstdint>
#include <span>

namespace jet {
class Database;
}

namespace AtomTable {

inline constexpr int16_t kModeLabel = 0;     // AtomBucket
inline constexpr int16_t kModeDefaults = 1;  // AtomTmplate
inline constexpr int kColumnCount = 118;

struct Column {
    int16_t no;          // creation order, 1..118
    const char* name;
    jet::DataType type;
    int32_t size;        // characters of a Text column; 0 otherwise
};

// The columns in creation order.
std::span<const Column> Columns();
// The column of that name (exact spelling); null when there is none.
const Column* FindColumn(const QString& sName);

// Columns that no member fills: never written (the two _OLD columns), always
// written as 0 (nTxtColumnZB), the picture bytes and the whole value text.
inline constexpr const char* kPictureData = "PictureData";
inline constexpr const char* kValueMemo = "sSValueMemo";
inline constexpr const char* kValueShort = "sSValue";
inline constexpr const char* kTxtColumnZB = "nTxtColumnZB";
inline constexpr const char* kAutoDigitsOldN = "nAutoDigits_OLD";
inline constexpr const char* kAutoDigitsOldB = "bAutoDigits_OLD";
// What a memo copy starts as when a row is read.
inline constexpr const char* kMemoSentinel = ">MEMO<";

// The table name of a mode. Any other mode is a programming error: the
// message box "classAtom::DBT_Name() FATAL SOFTWARE ERROR, nTblMode is
// illegal = <mode>" and the program ends.
QString DBT_Name(int16_t nTblMode);
QString IllegalModeText(int16_t nTblMode);
// Whether the database holds the mode's table.
bool DBT_Exists(const jet::Database& db, int16_t nTblMode);
// Creates the mode's table with every column. Failures are passed on
// (VbError), so that the save around it fails as a whole.
void DBT_Create(jet::Database& db, int16_t nTblMode);

}

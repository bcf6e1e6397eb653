#pragma once
// Field types, table definitions and open options of the storage layer.
// Type numbers are the DAO field type constants, so that stored type texts
// ("10" for a text column) and type-name lookups keep their meaning.

#include <QList>
#include <QString>
#include <cstdint>

namespace jet {

enum class DataType : int16_t {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,
    LongBinary = 11,
    Memo = 12,
};

// DAO constants under their usual names.
inline constexpr int16_t dbBoolean = 1;
inline constexpr int16_t dbByte = 2;
inline constexpr int16_t dbInteger = 3;
inline constexpr int16_t dbLong = 4;
inline constexpr int16_t dbCurrency = 5;
inline constexpr int16_t dbSingle = 6;
inline constexpr int16_t dbDouble = 7;
inline constexpr int16_t dbDate = 8;
inline constexpr int16_t dbText = 10;
inline constexpr int16_t dbLongBinary = 11;
inline constexpr int16_t dbMemo = 12;

// Field attributes.
inline constexpr int32_t dbFixedField = 0x1;
inline constexpr int32_t dbVariableField = 0x2;
inline constexpr int32_t dbAutoIncrField = 0x10;
// Table attribute of the engine's own tables.
inline constexpr int32_t dbSystemObject = static_cast<int32_t>(0x80000002u);

// Record set types and options.
enum class RecordsetType : int16_t {
    Default = 0,     // a table for a table name, a dynaset for a statement
    Table = 1,
    Dynaset = 2,
    Snapshot = 4,
    ForwardOnly = 8,
};
inline constexpr int32_t dbSQLPassThrough = 64;

// The size a text field gets when none is given.
inline constexpr int32_t kDefaultTextSize = 255;
// The largest text field.
inline constexpr int32_t kMaxTextSize = 255;

// One field of a table definition.
struct FieldDef {
    QString name = {};
    DataType type = DataType::Text;
    int32_t size = 0;              // Text: characters (0 means kDefaultTextSize); fixed types: ignored
    int32_t attributes = 0;
    bool allowZeroLength = false;  // the engine's default
    bool required = false;
    int16_t ordinalPosition = 0;   // filled in when read back

    // The size that the engine reports: the byte width of fixed types, the
    // character count of Text, 0 for Memo and LongBinary.
    int32_t EffectiveSize() const;
};

// One table, as read back from the database.
struct TableDef {
    QString name = {};
    int32_t attributes = 0;        // dbSystemObject for the layer's own tables
    QList<FieldDef> fields;
};

// How a database is opened.
struct OpenOptions {
    bool exclusive = false;   // no other open (in this or another process) while this one lasts
    bool readOnly = false;
    QString password = {};    // empty: none given
    // The file holds tables only (a label file): a view or trigger in it is refused as damage
    // (3343), so that nothing stands in for a table of the file.
    bool tablesOnly = false;
};

// The display name of a type for messages ("Text", "Long", ...).
QString TypeName(DataType type);
// True for the numbers 1-8, 10, 11, 12.
bool IsValidType(int16_t number);

}

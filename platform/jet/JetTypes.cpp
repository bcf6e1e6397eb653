/*
 * Gives each field type its reported size and display name, and tells which raw numbers count as
 * types.
 */
#include "platform/jet/JetTypes.h"

namespace jet {

int32_t FieldDef::EffectiveSize() const
{
    switch (type) {
    case DataType::Boolean:
    case DataType::Byte:
        return 1;
    case DataType::Integer:
        return 2;
    case DataType::Long:
    case DataType::Single:
        return 4;
    case DataType::Currency:
    case DataType::Double:
    case DataType::Date:
        return 8;
    case DataType::Text:
        // A Text field with size 50 reports 50, while one with size 0 or below reports 255.
        return size > 0 ? size : kDefaultTextSize;
    case DataType::LongBinary:
    case DataType::Memo:
        return 0;
    }
    // Reached only when the value matches none of the enumerators, as after a cast from an
    // unchecked number.
    return 0;
}

QString TypeName(DataType type)
{
    switch (type) {
    case DataType::Boolean: return QStringLiteral("Boolean");
    case DataType::Byte: return QStringLiteral("Byte");
    case DataType::Integer: return QStringLiteral("Integer");
    case DataType::Long: return QStringLiteral("Long");
    case DataType::Currency: return QStringLiteral("Currency");
    case DataType::Single: return QStringLiteral("Single");
    case DataType::Double: return QStringLiteral("Double");
    case DataType::Date: return QStringLiteral("Date");
    case DataType::Text: return QStringLiteral("Text");
    case DataType::LongBinary: return QStringLiteral("LongBinary");
    case DataType::Memo: return QStringLiteral("Memo");
    }
    return {};
}

bool IsValidType(int16_t number)
{
    // The numbering has no 9, so 8 and 10 pass while 0, 9 and 13 fail.
    return (number >= 1 && number <= 8) || (number >= 10 && number <= 12);
}

}

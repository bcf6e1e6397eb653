#pragma once
// Code 3 of 9 (standard, extended, LOGMARS, and every symbology number
// without a family of its own): nine elements a character, narrow and wide,
// one narrow space between characters.

#include "barpaint/CodabarFamily.h"

namespace BarPaint {

class Code39Family : public CodabarFamily {
public:
    using CodabarFamily::CodabarFamily;

protected:
    Translation Translate(uint8_t code) const override;
    uint16_t Bits(uint8_t index) const override;
    int ElementCount() const override { return 9; }
};

}

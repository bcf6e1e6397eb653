#pragma once
// Codabar: seven elements a character, narrow and wide, one narrow space
// between characters.

#include "barpaint/BarFamily.h"

namespace BarPaint {

class CodabarFamily : public LinearFamily {
public:
    CodabarFamily(float narrow, float height, int32_t ratio, int32_t rotation, int32_t capHeight, int32_t capAlign)
        : LinearFamily(narrow, height, rotation, capHeight, capAlign), m_nRatio(ratio)
    {
    }

    float GetFullWidth(const uint8_t* pattern, int32_t length) override;
    float GetBarWidth(const uint8_t* pattern, int32_t length) override;
    void Elements(const uint8_t* pattern, int32_t length, std::vector<float>& widths) const override;

protected:
    Translation Translate(uint8_t code) const override;
    // Bits of one character, most significant first, and their count.
    virtual uint16_t Bits(uint8_t index) const;
    virtual int ElementCount() const { return 7; }
    float Wide() const { return m_fNarrow * float(m_nRatio) / 10.0f; }
    float CharWidth(uint8_t index) const;

    int32_t m_nRatio;
};

}

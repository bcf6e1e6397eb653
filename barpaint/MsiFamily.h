/*
 * Declares the MSI family, whose digits, start and stop are all built from one narrow width and a
 * wide width derived from it.
 */
#pragma once
// MSI: four bar-and-space pairs a digit, start and stop, narrow and wide.

#include "barpaint/BarFamily.h"

namespace BarPaint {

class MsiFamily : public LinearFamily {
public:
    MsiFamily(float narrow, float height, int32_t ratio, int32_t rotation, int32_t capHeight, int32_t capAlign)
        : LinearFamily(narrow, height, rotation, capHeight, capAlign), m_nRatio(ratio)
    {
    }

    float GetFullWidth(const uint8_t* pattern, int32_t length) override;
    float GetBarWidth(const uint8_t* pattern, int32_t length) override;
    void Elements(const uint8_t* pattern, int32_t length, std::vector<float>& widths) const override;

protected:
    Translation Translate(uint8_t code) const override;

private:
    // The ratio is in tenths: 25 with a narrow width of 2 gives a wide element of 5.
    float Wide() const { return m_fNarrow * float(m_nRatio) / 10.0f; }
    void CharElements(uint8_t index, std::vector<float>& widths) const;

    int32_t m_nRatio;
};

}

#pragma once
// MaxiCode: created by the dispatch with the record's settings; encoding and
// drawing come with the family's encoder.

#include "barpaint/TwoDFamily.h"

namespace BarPaint {

// The nominal module pitch (0.87931037 mm) in the record's unit; for pixels,
// at the device's resolution across the symbol.
inline float MaxiCodeSize(const BarCanvas& dc, int32_t unit, int32_t rotation)
{
    constexpr float kPitchMm = 0.87931037f;
    switch (unit) {
    case 2: return 10.0f * kPitchMm;
    case 3: return 100.0f * kPitchMm;
    case 4: return 3.937008f * kPitchMm;
    case 5: return 39.37008f * kPitchMm;
    case 6: return 56.692913f * kPitchMm;
    default:
        return float((rotation == 0 || rotation == 2) ? dc.LogPixelsX() : dc.LogPixelsY()) * 0.03937008f * kPitchMm;
    }
}

class MaxiCodeFamily : public TwoDFamily {
public:
    MaxiCodeFamily(float size, int32_t rotation, int32_t capHeight, int32_t capAlign, const BarMaxiInfo* info)
        : TwoDFamily(size, rotation, capHeight, capAlign), m_info(info ? *info : BarMaxiInfo{})
    {
    }
    void SetColors(BarColorRef bar, BarColorRef back) override
    {
        m_lBarColor = bar;
        m_lBackColor = back;
    }

protected:
    BarMaxiInfo m_info;
    BarColorRef m_lBarColor = 0;
    BarColorRef m_lBackColor = 0xFFFFFF;
};

}

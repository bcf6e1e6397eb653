#pragma once
// Base of the families that encode their symbols themselves (PDF417,
// MicroPDF417, MaxiCode, Data Matrix, RSS). Until a family's encoder is
// built it refuses every value with the unknown-symbology status, so that
// nothing is ever drawn for it.

#include "barpaint/BarFamily.h"

namespace BarPaint {

class TwoDFamily : public BarFamily {
public:
    TwoDFamily(float module, int32_t rotation, int32_t capHeight, int32_t capAlign)
        : m_fModule(module), m_nRotation(rotation), m_nCapHeight(capHeight), m_nCapAlign(capAlign)
    {
    }

    int32_t Encode(int32_t, const QByteArray&, int32_t, uint8_t*, int32_t, int32_t& length) override
    {
        length = 0;
        return BARSTS_UNKNOWN_SYMBOLOGY;
    }
    float GetFullHeight() override { return 0.0f; }
    float GetFullWidth(const uint8_t*, int32_t) override { return 0.0f; }
    int32_t TranslatePattern(const uint8_t*, int32_t, uint8_t*, int32_t) override { return 0; }
    int32_t Draw(BarCanvas&, float, float, const uint8_t*, int32_t) override { return BARSTS_UNKNOWN_SYMBOLOGY; }
    float GetQuietZone() override { return 0.0f; }
    float GetBarWidth(const uint8_t*, int32_t) override { return 0.0f; }

protected:
    float m_fModule;
    int32_t m_nRotation;
    int32_t m_nCapHeight;
    int32_t m_nCapAlign;
};

}

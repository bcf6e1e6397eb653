#pragma once
// Interleaved 2 of 5 and ITF-14: digit pairs of five bars and five spaces,
// start and stop, optional bearer bars along the symbol or boxing it.

#include "barpaint/BarFamily.h"

namespace BarPaint {

class Itf25Family : public LinearFamily {
public:
    Itf25Family(float narrow, float height, int32_t ratio, int32_t rotation, int32_t capHeight, int32_t capAlign,
                const BarBearerInfo* bearer)
        : LinearFamily(narrow, height, rotation, capHeight, capAlign), m_nRatio(ratio),
          m_nBearerType(bearer ? bearer->nBearerType : 0), m_fBearerWidth(bearer ? bearer->fBearerWidth : 0.0f)
    {
        if (m_nBearerType <= 0)
            m_fBearerWidth = 0.0f;
    }

    float GetQuietZone() override;
    float GetFullWidth(const uint8_t* pattern, int32_t length) override;
    float GetBarWidth(const uint8_t* pattern, int32_t length) override;
    void Elements(const uint8_t* pattern, int32_t length, std::vector<float>& widths) const override;

protected:
    Translation Translate(uint8_t code) const override;
    float NearOffset() const override;
    float FarOffset() const override;
    void DrawExtras(BarCanvas& canvas, float x0, float y0, float fullWidth) override;

private:
    float Wide() const { return m_fNarrow * float(m_nRatio) / 10.0f; }
    float CharWidth(uint8_t index) const;
    // Paints the rectangle [u0, u1] along by [v0, v1] across in the symbol's own frame.
    void FrameRect(BarCanvas& canvas, float x0, float y0, float L, float u0, float u1, float v0, float v1) const;

    int32_t m_nRatio;
    int32_t m_nBearerType;
    float m_fBearerWidth;
};

}

#pragma once
// PostNet: five bars a digit, tall or short, between frame bars; the bars
// differ in height, not in width.

#include "barpaint/BarFamily.h"

namespace BarPaint {

class PostnetFamily : public LinearFamily {
public:
    PostnetFamily(float narrow, float height, int32_t rotation, int32_t capHeight, int32_t capAlign);

    float GetFullWidth(const uint8_t* pattern, int32_t length) override;
    float GetBarWidth(const uint8_t* pattern, int32_t length) override;
    int32_t Draw(BarCanvas& canvas, float x, float y, const uint8_t* pattern, int32_t length) override;
    // Unused: PostNet paints bars of one width at a fixed pitch.
    void Elements(const uint8_t*, int32_t, std::vector<float>& widths) const override { widths.clear(); }

    float Bar() const { return m_fNarrow; }
    float Gap() const { return m_fGap; }
    float Tall() const { return m_fHeight; }
    float Short() const { return m_fShort; }

protected:
    Translation Translate(uint8_t code) const override;

private:
    float m_fGap;
    float m_fShort;
};

}

/*
 * Turns digits and the frame sign "*" into bars of one width and two heights. Translate maps a
 * character to a pattern index, the width methods add up the bars behind those indexes, and Draw
 * walks the same indexes with the same pitch. The three must agree on BarCount and on narrow plus
 * gap, or the measured width and the painted bars drift apart.
 */
#include "barpaint/PostnetFamily.h"

#include <algorithm>

namespace BarPaint {

namespace {
// USPS POSTNET digit bars, first bar in the most significant bit, 1 = tall.
constexpr uint8_t kPostnet[10] = {0b11000, 0b00011, 0b00101, 0b00110, 0b01001,
                                  0b01010, 0b01100, 0b10001, 0b10010, 0b10100};
// One past the digit indexes, so it cannot collide with a row of kPostnet.
constexpr uint8_t kFrame = 10;

int BarCount(uint8_t index) { return index == kFrame ? 1 : 5; }

// Whole device units, at least one, so that no bar or gap vanishes.
float Whole(float v) { return float(std::max(1, RoundHalfAway(v))); }
}

// Each size is rounded by itself: narrow 2 and height 10 give a gap of 3 (from 2.7) and short bars
// of 4.
PostnetFamily::PostnetFamily(float narrow, float height, int32_t rotation, int32_t capHeight, int32_t capAlign)
    : LinearFamily(Whole(narrow), Whole(height), rotation, capHeight, capAlign), m_fGap(Whole(narrow * 1.35f)),
      m_fShort(Whole(height * 0.4f))
{
}

BarFamily::Translation PostnetFamily::Translate(uint8_t b) const
{
    if (b >= '0' && b <= '9')
        return {1, {uint8_t(b - '0'), 0}};
    if (b == '*')
        return {1, {kFrame, 0}};
    return {0, {0, 0}};
}

float PostnetFamily::GetBarWidth(const uint8_t* pattern, int32_t length)
{
    const float p = m_fNarrow + m_fGap;
    float sum = 0.0f;
    for (int32_t i = 0; i < length; ++i)
        sum += float(BarCount(pattern[i])) * p;
    // The gap after the last bar is not part of the symbol.
    return sum - m_fGap;
}

float PostnetFamily::GetFullWidth(const uint8_t* pattern, int32_t length)
{
    return 10.0f * m_fNarrow + GetBarWidth(pattern, length) + 10.0f * m_fNarrow;
}

int32_t PostnetFamily::Draw(BarCanvas& canvas, float x0, float y0, const uint8_t* pattern, int32_t length)
{
    const float L = GetFullWidth(pattern, length);
    const float p = m_fNarrow + m_fGap;
    float x = 0, y = 0;
    PenStart(x0, y0, L, x, y);
    // Skips the leading quiet zone, which GetFullWidth has counted.
    StepAlong(x, y, 10.0f * m_fNarrow, m_nRotation);
    for (int32_t c = 0; c < length; ++c) {
        const uint8_t index = pattern[c];
        const int n = BarCount(index);
        const uint8_t bits = index == kFrame ? 1 : kPostnet[index % 10];
        for (int i = n - 1; i >= 0; --i) {
            // A short bar starts further in, so both kinds end at m_fHeight and share a base line.
            const float o = (bits >> i) & 1 ? 0.0f : m_fHeight - m_fShort;
            PaintElement(canvas, m_nRotation, x, y, m_fNarrow, o, m_fHeight, false);
            StepAlong(x, y, p, m_nRotation);
        }
    }
    return 0;
}

}

/*
 * Turns MSI characters into alternating bar and space widths. Translate maps a character to a
 * pattern index, and CharElements expands an index into widths. Elements collects these for a
 * whole pattern and GetBarWidth adds them up, so the element list and the reported width come from
 * the same expansion.
 */
#include "barpaint/MsiFamily.h"

namespace BarPaint {

namespace {
constexpr uint8_t kStart = 10, kStop = 11;
}

BarFamily::Translation MsiFamily::Translate(uint8_t b) const
{
    if (b >= '0' && b <= '9')
        return {1, {uint8_t(b - '0'), 0}};
    if (b == 96)
        return {1, {kStart, 0}};
    if (b == 126)
        return {1, {kStop, 0}};
    // A zero count means the character has no pattern.
    return {0, {0, 0}};
}

void MsiFamily::CharElements(uint8_t index, std::vector<float>& widths) const
{
    const float n = m_fNarrow, w = Wide();
    if (index == kStart) {
        widths.push_back(w); // wide bar, narrow space
        widths.push_back(n);
    } else if (index == kStop) {
        widths.push_back(n); // narrow bar, wide space, narrow bar
        widths.push_back(w);
        widths.push_back(n);
    } else {
        // The digit's four bits, most significant first: 1 wide bar and
        // narrow space, 0 narrow bar and wide space.
        for (int i = 3; i >= 0; --i) {
            // Digit 5 is 0101: narrow bar, wide space, wide bar, narrow space, then the same four
            // again.
            const bool one = (index >> i) & 1;
            widths.push_back(one ? w : n);
            widths.push_back(one ? n : w);
        }
    }
}

void MsiFamily::Elements(const uint8_t* pattern, int32_t length, std::vector<float>& widths) const
{
    widths.clear();
    // Eight is the most a character yields; start gives two and stop three.
    widths.reserve(size_t(length) * 8);
    for (int32_t c = 0; c < length; ++c)
        CharElements(pattern[c], widths);
}

float MsiFamily::GetBarWidth(const uint8_t* pattern, int32_t length)
{
    std::vector<float> widths;
    float sum = 0.0f;
    for (int32_t c = 0; c < length; ++c) {
        widths.clear();
        CharElements(pattern[c], widths);
        float cw = 0.0f;
        for (float w : widths)
            cw += w;
        sum += cw;
    }
    return sum;
}

float MsiFamily::GetFullWidth(const uint8_t* pattern, int32_t length)
{
    return 10.0f * m_fNarrow + GetBarWidth(pattern, length) + 10.0f * m_fNarrow;
}

}

/*
 * Turns Codabar text bytes into pattern indices and those into element widths. Translate maps a
 * byte to an index, while CharWidth and Elements read the bits of an index through the virtual
 * Bits and ElementCount, so a derived class can change the symbology by overriding these.
 * GetBarWidth and GetFullWidth measure what Elements lays out.
 */
#include "barpaint/CodabarFamily.h"

namespace BarPaint {

namespace {
// AIM USS-Codabar / EN 798 character patterns, "0"-"9", "-", "$", ":", "/",
// ".", "+", "A"-"D": seven elements from bar to bar, 1 = wide.
constexpr uint8_t kCodabar[20] = {
    0b0000011, 0b0000110, 0b0001001, 0b1100000, 0b0010010, // 0-4
    0b1000010, 0b0100001, 0b0100100, 0b0110000, 0b1001000, // 5-9
    0b0001100, 0b0011000, 0b1000101, 0b1010001, 0b1010100, // - $ : / .
    0b0010101, 0b0011010, 0b0101001, 0b0001011, 0b0001110, // + A B C D
};
}

uint16_t CodabarFamily::Bits(uint8_t index) const { return index < 20 ? kCodabar[index] : 0; }

// The letters A to D are taken in either case: 'B' and 'b' both give 17. A count of 0 marks a byte
// without a pattern.
BarFamily::Translation CodabarFamily::Translate(uint8_t code) const
{
    if (code >= '0' && code <= '9')
        return {1, {uint8_t(code - '0'), 0}};
    switch (code) {
    case '-': return {1, {10, 0}};
    case '$': return {1, {11, 0}};
    case ':': return {1, {12, 0}};
    case '/': return {1, {13, 0}};
    case '.': return {1, {14, 0}};
    case '+': return {1, {15, 0}};
    default: break;
    }
    if (code >= 'A' && code <= 'D')
        return {1, {uint8_t(16 + code - 'A'), 0}};
    if (code >= 'a' && code <= 'd')
        return {1, {uint8_t(16 + code - 'a'), 0}};
    return {0, {0, 0}};
}

// At ratio 25, '0' has five narrow and two wide elements and measures 5 + 2 * 2.5 = 10 narrow
// widths.
float CodabarFamily::CharWidth(uint8_t index) const
{
    const uint16_t bits = Bits(index);
    const int n = ElementCount();
    float w = 0.0f;
    for (int i = n - 1; i >= 0; --i)
        w += (bits >> i) & 1 ? Wide() : m_fNarrow;
    return w;
}

float CodabarFamily::GetBarWidth(const uint8_t* pattern, int32_t length)
{
    float sum = 0.0f;
    for (int32_t i = 0; i < length; ++i)
        sum += CharWidth(pattern[i]) + m_fNarrow;
    // The loop adds a gap after each character; the last one separates nothing and is taken off.
    return sum - m_fNarrow;
}

float CodabarFamily::GetFullWidth(const uint8_t* pattern, int32_t length)
{
    return 10.0f * m_fNarrow + GetBarWidth(pattern, length) + 10.0f * m_fNarrow;
}

// Keeps the gap after the last character, unlike GetBarWidth, so the list has length * (n + 1)
// entries.
void CodabarFamily::Elements(const uint8_t* pattern, int32_t length, std::vector<float>& widths) const
{
    const int n = ElementCount();
    widths.clear();
    widths.reserve(size_t(length) * size_t(n + 1));
    for (int32_t c = 0; c < length; ++c) {
        const uint16_t bits = Bits(pattern[c]);
        for (int i = n - 1; i >= 0; --i)
            widths.push_back((bits >> i) & 1 ? Wide() : m_fNarrow);
        widths.push_back(m_fNarrow); // the space between characters
    }
}

}

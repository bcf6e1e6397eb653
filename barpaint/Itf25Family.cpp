/*
 * Turns digit pairs into bar and space widths, measures the symbol from them and paints its bearer
 * bars. Pattern is the common source: CharWidth and Elements both expand its bits, so measured and
 * painted widths agree. The near and far offsets reserve room across the symbol for bearer bars
 * and caption, and FrameRect uses the same offsets to place the bearer bars in each rotation.
 */
#include "barpaint/Itf25Family.h"

#include <algorithm>

namespace BarPaint {

namespace {
// ISO/IEC 16390 digit patterns, five elements, 1 = wide.
constexpr uint8_t kDigit[10] = {0b00110, 0b10001, 0b01001, 0b11000, 0b00101,
                                0b10100, 0b01100, 0b00011, 0b10010, 0b01010};
// Pair values take 0 to 99, so the start and stop patterns follow directly after them.
constexpr uint8_t kStart = 100, kStop = 101;

// Elements of a pattern index (bits, most significant first) and their count.
void Pattern(uint8_t index, uint16_t& bits, int& count)
{
    if (index == kStart) {
        bits = 0b0000;
        // The count is returned separately because leading narrow elements are zero bits and would
        // otherwise be lost.
        count = 4;
    } else if (index == kStop) {
        bits = 0b100;
        count = 3;
    } else {
        // The tens digit gives the bars and the units digit the spaces, bar first. For 12, bars
        // 10001 and spaces 01001 interleave to 10 01 00 00 11.
        const uint8_t bars = kDigit[(index / 10) % 10], spaces = kDigit[index % 10];
        bits = 0;
        for (int i = 4; i >= 0; --i)
            bits = uint16_t((bits << 2) | (((bars >> i) & 1) << 1) | ((spaces >> i) & 1));
        count = 10;
    }
}
}

// Pair values are split over two code ranges: 146 to 150 give 0 to 4, and 161 to 255 give 5 to 99.
BarFamily::Translation Itf25Family::Translate(uint8_t b) const
{
    if (b >= 146 && b <= 150)
        return {1, {uint8_t(b - 146), 0}};
    if (b >= 161)
        return {1, {uint8_t(b - 156), 0}};
    if (b == 151)
        return {1, {kStart, 0}};
    if (b == 152)
        return {1, {kStop, 0}};
    return {0, {0, 0}};
}

// With narrow 2 and ratio 25, wide is 5, and a pair has four wide and six narrow elements: 32.
// Start is 8 and stop is 9.
float Itf25Family::CharWidth(uint8_t index) const
{
    uint16_t bits = 0;
    int count = 0;
    Pattern(index, bits, count);
    float w = 0.0f;
    for (int i = count - 1; i >= 0; --i)
        w += (bits >> i) & 1 ? Wide() : m_fNarrow;
    return w;
}

float Itf25Family::GetQuietZone()
{
    if (m_nBearerType < 2)
        return 10.0f * m_fNarrow;
    // From type 2 on, the side bars stand inside the quiet zone, so it grows by their width to
    // keep ten narrow widths clear.
    return 10.0f * m_fNarrow + m_fBearerWidth + 0.99f;
}

float Itf25Family::GetFullWidth(const uint8_t* pattern, int32_t length)
{
    float sum = 0.0f;
    for (int32_t i = 0; i < length; ++i)
        sum += CharWidth(pattern[i]);
    const float q = GetQuietZone();
    return q + sum + q;
}

float Itf25Family::GetBarWidth(const uint8_t* pattern, int32_t length)
{
    const float q = GetQuietZone();
    return GetFullWidth(pattern, length) - q - q;
}

void Itf25Family::Elements(const uint8_t* pattern, int32_t length, std::vector<float>& widths) const
{
    widths.clear();
    widths.reserve(size_t(length) * 10);
    for (int32_t c = 0; c < length; ++c) {
        uint16_t bits = 0;
        int count = 0;
        Pattern(pattern[c], bits, count);
        for (int i = count - 1; i >= 0; --i)
            widths.push_back((bits >> i) & 1 ? Wide() : m_fNarrow);
    }
}

// Near and far offsets together span the symbol's box. Height 50, bearer 4 and a caption of 12
// above give 16 and 54; with the caption below they give 4 and 66. Both sum to 70.
float Itf25Family::NearOffset() const
{
    const float b = float(Trunc(m_fBearerWidth));
    return CaptionAbove(m_nCapAlign) ? b + float(m_nCapHeight) : b;
}

float Itf25Family::FarOffset() const
{
    const int32_t tb = Trunc(m_fHeight) + Trunc(m_fBearerWidth);
    return CaptionAbove(m_nCapAlign) ? float(tb) : float(tb + m_nCapHeight);
}

void Itf25Family::FrameRect(BarCanvas& canvas, float x0, float y0, float L, float u0, float u1, float v0,
                            float v1) const
{
    // Rotations turn the (u, v) frame as the pen start does: in rotations 2
    // and 3 the pen line (v = t) lies at the far offset from the box's edge.
    const float across = FarOffset() + NearOffset();
    float l = 0, t = 0, r = 0, b = 0;
    switch (m_nRotation) {
    case 1: // u runs up from the bottom, v runs right
        l = x0 + v0; r = x0 + v1; t = y0 + L - u1; b = y0 + L - u0;
        break;
    case 2: // u runs left from the right, v runs up from the bottom
        l = x0 + L - u1; r = x0 + L - u0; t = y0 + across - v1; b = y0 + across - v0;
        break;
    case 3: // u runs down, v runs left from the right
        l = x0 + across - v1; r = x0 + across - v0; t = y0 + u0; b = y0 + u1;
        break;
    default:
        l = x0 + u0; r = x0 + u1; t = y0 + v0; b = y0 + v1;
        break;
    }
    // Truncation comes last, so rectangles sharing an edge land on the same pixel.
    canvas.Rectangle(Trunc(l), Trunc(t), Trunc(r), Trunc(b));
}

void Itf25Family::DrawExtras(BarCanvas& canvas, float x0, float y0, float L)
{
    if (m_nBearerType < 1 || m_fBearerWidth <= 0.0f)
        return;
    const float b = m_fBearerWidth;
    const float t = NearOffset();
    const float h = m_fHeight;
    FrameRect(canvas, x0, y0, L, 0.0f, L, t - b, t);
    FrameRect(canvas, x0, y0, L, 0.0f, L, t + h, t + h + b);
    if (m_nBearerType >= 2) {
        // The sides stop at t + h because the far bar already spans the full length and fills
        // those corners.
        FrameRect(canvas, x0, y0, L, 0.0f, b, t - b, t + h);
        FrameRect(canvas, x0, y0, L, L - b, L, t - b, t + h);
    }
}

}

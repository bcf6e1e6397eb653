/*
 * Carries a symbol from data bytes to painted bars. The codes from Encode go through
 * TranslatePattern, and the indices it yields are the pattern that Draw measures and paints.
 * Derived classes supply element widths, while the shared frame handles rotation and caption room.
 */
#include "barpaint/BarFamily.h"

#include "barform/barform32.h"

#include <algorithm>

namespace BarPaint {

namespace {
// The encoder is told of 128 bytes, whatever the buffer holds: a symbol of more codes is too long.
constexpr int32_t kEncoderBufferSize = 128;
}

int32_t BarFamily::Encode(int32_t symbology, const QByteArray& data, int32_t checkDigit, uint8_t* buffer,
                          int32_t bufferSize, int32_t& length)
{
    length = 0;
    return BC_Encode(symbology, data.constData(), checkDigit, buffer, std::min(bufferSize, kEncoderBufferSize),
                     &length);
}

// Rejects every code, so a family keeping the base TranslatePattern must override this or get -1
// for non-empty input.
BarFamily::Translation BarFamily::Translate(uint8_t) const { return {0, {0, 0}}; }

int32_t BarFamily::TranslatePattern(const uint8_t* codes, int32_t length, uint8_t* out, int32_t outSize)
{
    if (length < 1)
        return 0;
    int32_t n = 0;
    for (int32_t i = 0; i < length; ++i) {
        const Translation t = Translate(codes[i]);
        // Room is checked before writing: a two-index code with one slot left gives -1, though
        // earlier indices are already in out.
        if (t.count == 0 || n + t.count > outSize)
            return -1;
        for (int k = 0; k < t.count; ++k)
            out[n++] = t.index[k];
    }
    return n;
}

void PaintElement(BarCanvas& canvas, int32_t rotation, float x, float y, float w, float o, float e,
                  bool splitTrunc)
{
    switch (rotation) {
    case 1:
        canvas.PaintBar(Trunc(x + o), Trunc(y - w), Trunc(x + e), Trunc(y));
        break;
    case 2:
        canvas.PaintBar(Trunc(x - w), Trunc(y - e), Trunc(x), Trunc(y - o));
        break;
    case 3:
        canvas.PaintBar(Trunc(x - e), Trunc(y), Trunc(x - o), Trunc(y + w));
        break;
    default:
        // With x 10.6 and w 2.6, split truncation fills columns 10-11, the summed form 10-12;
        // splitting keeps equal widths equal at any position.
        if (splitTrunc)
            canvas.PaintBar(Trunc(x), Trunc(y + o), Trunc(x) + Trunc(w), Trunc(y) + Trunc(e));
        else
            canvas.PaintBar(Trunc(x), Trunc(y + o), Trunc(x + w), Trunc(y + e));
        break;
    }
}

float LinearFamily::NearOffset() const { return CaptionAbove(m_nCapAlign) ? float(m_nCapHeight) : 0.0f; }

// Rotations 2 and 3 start the pen here because their bars reach back towards the box corner.
// Height 50.7 and caption height 12 give 50 with the caption above, otherwise 62.
float LinearFamily::FarOffset() const
{
    return CaptionAbove(m_nCapAlign) ? float(Trunc(m_fHeight)) : float(Trunc(m_fHeight) + m_nCapHeight);
}

void LinearFamily::PenStart(float x0, float y0, float L, float& x, float& y) const
{
    switch (m_nRotation) {
    case 1: x = x0 + NearOffset(); y = y0 + L; break;
    case 2: x = x0 + L; y = y0 + FarOffset(); break;
    case 3: x = x0 + FarOffset(); y = y0; break;
    default: x = x0; y = y0 + NearOffset(); break;
    }
}

int32_t LinearFamily::Draw(BarCanvas& canvas, float x0, float y0, const uint8_t* pattern, int32_t length)
{
    const float L = GetFullWidth(pattern, length);
    float x = 0, y = 0;
    PenStart(x0, y0, L, x, y);
    StepAlong(x, y, GetQuietZone(), m_nRotation);
    std::vector<float> widths;
    Elements(pattern, length, widths);
    bool bar = true;
    for (float w : widths) {
        if (bar)
            PaintElement(canvas, m_nRotation, x, y, w, 0.0f, m_fHeight, true);
        // Spaces advance the pen too, by the untruncated width, so rounding doesn't build up along
        // the symbol.
        StepAlong(x, y, w, m_nRotation);
        bar = !bar;
    }
    DrawExtras(canvas, x0, y0, L);
    return 0;
}

}

// Data Matrix family: the size it reports and the modules it paints.

#include "barpaint/DataMatrixFamily.h"

#include <algorithm>

namespace BarPaint {

DataMatrixFamily::DataMatrixFamily(float module, int32_t rotation, int32_t capHeight, int32_t capAlign,
                                   const BarDmOption* option)
    : TwoDFamily(module, rotation, capHeight, capAlign),
      // A module below half a device unit would vanish: it is drawn one unit wide.
      m_fX(float(std::max(1, RoundHalfAway(module)))), m_nOption(option ? option->nOption : 0)
{
}

int32_t DataMatrixFamily::Encode(int32_t, const QByteArray& data, int32_t, uint8_t*, int32_t, int32_t& length)
{
    length = 0;
    const int32_t n = int32_t(data.size());
    return DataMatrixEncodeSymbol(reinterpret_cast<const uint8_t*>(data.constData()),
                                  m_nOption > 0 ? std::min(m_nOption, n) : n, m_symbol);
}

float DataMatrixFamily::GetFullHeight()
{
    return float(m_symbol.rows + 2) * m_fX + float(m_nCapHeight);
}

int32_t DataMatrixFamily::Draw(BarCanvas& canvas, float x0, float y0, const uint8_t*, int32_t)
{
    const float X = m_fX;
    const float W = GetFullWidth(nullptr, 0), H = GetFullHeight();
    const float T = X + (CaptionAbove(m_nCapAlign) ? float(m_nCapHeight) : 0.0f);
    const int32_t rot = m_nRotation;
    int32_t rowEnd = 0;
    for (int32_t r = 0; r < m_symbol.rows; ++r) {
        float x, y;
        switch (rot) {
        case 1: x = r ? float(rowEnd) : x0 + T; y = y0 + W; break;
        case 2: x = x0 + W; y = r ? float(rowEnd) : y0 + H - T; break;
        case 3: x = r ? float(rowEnd) : x0 + H - T; y = y0; break;
        default: x = x0; y = r ? float(rowEnd) : y0 + T; break;
        }
        StepAlong(x, y, X, rot);
        // A run of dark modules along the row is painted as one rectangle: the same
        // pixels as module by module, since every module edge is a whole unit apart.
        for (int32_t c = 0; c < m_symbol.cols;) {
            if (!m_symbol.at(r, c)) {
                StepAlong(x, y, X, rot);
                ++c;
                continue;
            }
            const float xs = x, ys = y;
            while (c < m_symbol.cols && m_symbol.at(r, c)) {
                StepAlong(x, y, X, rot);
                ++c;
            }
            switch (rot) {
            case 1:
                canvas.Rectangle(Trunc(xs), Trunc(y), Trunc(xs + X), Trunc(ys));
                rowEnd = Trunc(xs + X);
                break;
            case 2:
                canvas.Rectangle(Trunc(x), Trunc(ys - X), Trunc(xs), Trunc(ys));
                rowEnd = Trunc(ys - X);
                break;
            case 3:
                canvas.Rectangle(Trunc(xs - X), Trunc(ys), Trunc(xs), Trunc(y));
                rowEnd = Trunc(xs - X);
                break;
            default:
                canvas.Rectangle(Trunc(xs), Trunc(ys), Trunc(x), Trunc(ys + X));
                rowEnd = Trunc(ys + X);
                break;
            }
        }
    }
    return 0;
}

}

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
        for (int32_t c = 0; c < m_symbol.cols; ++c) {
            if (m_symbol.at(r, c)) {
                switch (rot) {
                case 1:
                    canvas.Rectangle(Trunc(x), Trunc(y - X), Trunc(x + X), Trunc(y));
                    rowEnd = Trunc(x + X);
                    break;
                case 2:
                    canvas.Rectangle(Trunc(x - X), Trunc(y - X), Trunc(x), Trunc(y));
                    rowEnd = Trunc(y - X);
                    break;
                case 3:
                    canvas.Rectangle(Trunc(x - X), Trunc(y), Trunc(x), Trunc(y + X));
                    rowEnd = Trunc(x - X);
                    break;
                default:
                    canvas.Rectangle(Trunc(x), Trunc(y), Trunc(x + X), Trunc(y + X));
                    rowEnd = Trunc(y + X);
                    break;
                }
            }
            StepAlong(x, y, X, rot);
        }
    }
    return 0;
}

}

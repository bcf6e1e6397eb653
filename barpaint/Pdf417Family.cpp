// PDF417 and MicroPDF417 families: the size they report and the rows they paint.

#include "barpaint/Pdf417Family.h"

#include <algorithm>

namespace BarPaint {

// A given length beyond the data is cut to it: 50 for 20 bytes gives 20.
int32_t Pdf417Family::DataLength(const QByteArray& data) const
{
    const int32_t n = int32_t(data.size());
    return m_info.nDataLength > 0 ? std::min(m_info.nDataLength, n) : n;
}

// Keeps the result in m_symbol, which the size methods and Draw read, so it must succeed before
// they are used. The buffer stays untouched and length is 0.
int32_t Pdf417Family::Encode(int32_t, const QByteArray& data, int32_t, uint8_t*, int32_t, int32_t& length)
{
    length = 0;
    Pdf417Request req;
    req.cols = m_info.nCols;
    req.rows = m_info.nRows;
    req.errLevel = m_info.nErrLevel;
    // The flag is read together with the two bytes after it.
    req.truncate = m_info.bTruncate != 0 || m_info.nUnused != 0;
    return Pdf417EncodeSymbol(reinterpret_cast<const uint8_t*>(data.constData()), DataLength(data), req, m_symbol);
}

// Caption height counts wherever the caption stands; its position only changes TopOffset.
float Pdf417Family::GetFullHeight()
{
    return float(RowCount()) * m_fRowHeight + 2.0f * QuietZone() + float(m_nCapHeight);
}

float Pdf417Family::GetFullWidth(const uint8_t*, int32_t)
{
    // Start, row indicators and stop take 69 modules and the quiet zones 4, or 35 and 4 when
    // truncated: 4 full columns give 141 modules.
    return float(17 * m_symbol.cols + (m_symbol.truncated ? 39 : 73)) * m_fModule;
}

// Each row after the first begins at rowEnd, the truncated far edge of the row before, so rows
// meet without gaps or overlaps. With unrotated rows 2.5 high starting at 0, the edges fall at 2,
// 4 and 6.
int32_t Pdf417Family::Draw(BarCanvas& canvas, float x0, float y0, const uint8_t*, int32_t)
{
    const float W = GetFullWidth(nullptr, 0), H = GetFullHeight(), T = TopOffset(), Q = QuietZone();
    const float X = m_fModule, h = m_fRowHeight;
    const int32_t rot = m_nRotation;
    int32_t rowEnd = 0;
    for (int32_t r = 0; r < RowCount(); ++r) {
        float x, y;
        switch (rot) {
        case 1: x = r ? float(rowEnd) : x0 + T; y = y0 + W; break;
        case 2: x = x0 + W; y = r ? float(rowEnd) : y0 + H - T; break;
        case 3: x = r ? float(rowEnd) : x0 + H - T; y = y0; break;
        default: x = x0; y = r ? float(rowEnd) : y0 + T; break;
        }
        StepAlong(x, y, Q, rot);
        const std::vector<uint8_t> elements = RowElements(r);
        for (size_t i = 0; i < elements.size(); ++i) {
            const float w = float(elements[i]) * X;
            if (i % 2 == 0) {
                switch (rot) {
                case 1:
                    canvas.PaintBar(Trunc(x), Trunc(y - w), Trunc(x + h), Trunc(y));
                    rowEnd = Trunc(x + h);
                    break;
                case 2:
                    canvas.PaintBar(Trunc(x - w), Trunc(y - h), Trunc(x), Trunc(y));
                    rowEnd = Trunc(y - h);
                    break;
                case 3:
                    canvas.PaintBar(Trunc(x - h), Trunc(y), Trunc(x), Trunc(y + w));
                    rowEnd = Trunc(x - h);
                    break;
                default:
                    canvas.PaintBar(Trunc(x), Trunc(y), Trunc(x + w), Trunc(y + h));
                    rowEnd = Trunc(y + h);
                    break;
                }
            }
            // Spaces advance the position too, and x and y stay untruncated, so rounding does not
            // add up along a row.
            StepAlong(x, y, w, rot);
        }
    }
    return 0;
}

// Fills m_micro and leaves m_symbol alone; the RowCount and RowElements overrides feed it to the
// inherited Draw. Error level and truncation are not passed on.
int32_t MicroPdfFamily::Encode(int32_t, const QByteArray& data, int32_t, uint8_t*, int32_t, int32_t& length)
{
    length = 0;
    Pdf417Request req;
    req.cols = m_info.nCols;
    req.rows = m_info.nRows;
    return MicroPdfEncodeSymbol(reinterpret_cast<const uint8_t*>(data.constData()), DataLength(data), req, m_micro);
}

// The width is zero until an encoding has set the variant.
float MicroPdfFamily::GetFullWidth(const uint8_t*, int32_t)
{
    // The variant's width holds the leading quiet zone; the trailing one is added.
    return m_micro.variant ? float(m_micro.variant->width() + 2) * m_fModule : 0.0f;
}

}

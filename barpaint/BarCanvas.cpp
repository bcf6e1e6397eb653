#include "barpaint/BarCanvas.h"

#include "platform/Codec1252.h"
#include "platform/DeviceContext.h"

#include <cstdlib>
#include <cstring>

namespace BarPaint {

QString TextFromBytes(const char* bytes)
{
    if (!bytes)
        return {};
    return Codec1252::Decode(bytes, qsizetype(std::strlen(bytes)));
}

BarCanvas::BarCanvas(DeviceContext* dc) : m_pDc(dc), m_bBatch(dc && !dc->IsRaster())
{
    if (dc) {
        m_nLogPixelsX = dc->GetDeviceCaps(Gdi::LOGPIXELSX);
        m_nLogPixelsY = dc->GetDeviceCaps(Gdi::LOGPIXELSY);
    }
}

BarCanvas::BarCanvas(int32_t logPixelsX, int32_t logPixelsY)
    : m_nLogPixelsX(logPixelsX), m_nLogPixelsY(logPixelsY)
{
}

void BarCanvas::PaintBar(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!m_pDc)
        return;
    // One line per column, the end point left out, in the bar colour: the
    // area is a fill of columns x1..x2-1 and rows y1..y2-1; a span of at most
    // one pixel becomes one line; a point paints nothing.
    const bool wide = x2 > x1 + 1;
    const bool tall = y2 > y1 + 1;
    if (wide && tall)
        BarFill(x1, y1, x2, y2);
    else if (wide)
        BarFill(x1, y1, x2, y1 + 1);
    else if (tall)
        BarFill(x1, y1, x1 + 1, y2);
}

void BarCanvas::BarFill(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // Kept for one fill call on vector targets; an image gains nothing by it.
    if (m_bBatch)
        m_bars.push_back({left, top, right, bottom});
    else
        m_pDc->FillRect(left, top, right, bottom, m_barColor);
}

void BarCanvas::Flush()
{
    if (m_bars.empty())
        return;
    if (m_pDc)
        m_pDc->FillRects(m_bars, m_barColor);
    m_bars.clear();
}

void BarCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (m_pDc && right > left && bottom > top)
        BarFill(left, top, right, bottom);
}

void BarCanvas::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, BarColorRef color)
{
    if (m_pDc && right > left && bottom > top) {
        Flush();
        m_pDc->FillRect(left, top, right, bottom, color);
    }
}

bool BarCanvas::SelectFont(const BarFont& font)
{
    // Beyond this size no device makes a glyph.
    constexpr int32_t kMaxPixels = 16384;
    if (std::abs(font.lfHeight) > kMaxPixels)
        return false;
    m_font = font;
    if (!m_pDc)
        return true;
    LogFont f;
    f.height = font.lfHeight;
    f.escapement = font.lfEscapement;
    f.weight = font.lfWeight >= 600 ? 700 : 400;
    f.italic = font.lfItalic;
    f.underline = font.lfUnderline;
    f.strikeOut = font.lfStrikeOut;
    f.faceName = Codec1252::Decode(font.lfFaceName, qsizetype(qstrnlen(font.lfFaceName, sizeof font.lfFaceName)));
    return m_pDc->SelectFont(f);
}

void BarCanvas::SetTextColor(BarColorRef color)
{
    m_textColor = color;
    if (m_pDc) {
        m_pDc->SetTextColor(color);
        m_pDc->SetBkMode(Gdi::TRANSPARENT);
    }
}

QSize BarCanvas::TextExtent(const QByteArray& text) const
{
    if (!m_pDc)
        return {};
    return m_pDc->GetTextExtentPoint(TextFromBytes(text.constData()));
}

bool BarCanvas::TextOut(int32_t x, int32_t y, const QByteArray& text)
{
    if (!m_pDc)
        return true;
    Flush();
    const int previous = m_pDc->SetTextAlign(m_nTextAlign);
    const bool ok = m_pDc->TextOut(x, y, TextFromBytes(text.constData()));
    m_pDc->SetTextAlign(previous);
    return ok;
}

}

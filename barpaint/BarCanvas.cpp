#include "barpaint/BarCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringDecoder>

#include <cstdlib>

namespace BarPaint {

QColor ColorFromRef(BarColorRef ref)
{
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

QString TextFromBytes(const char* bytes)
{
    if (!bytes)
        return {};
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(QByteArrayView(bytes));
}

BarCanvas::BarCanvas(QPainter* painter, int32_t logPixelsX, int32_t logPixelsY)
    : m_pPainter(painter), m_nLogPixelsX(logPixelsX), m_nLogPixelsY(logPixelsY)
{
    m_qfont.setStyleStrategy(QFont::NoAntialias);
}

void BarCanvas::SelectBarColor(BarColorRef color) { m_barColor = ColorFromRef(color); }

void BarCanvas::PaintBar(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!m_pPainter)
        return;
    const bool wide = x2 > x1 + 1;
    const bool tall = y2 > y1 + 1;
    if (wide && tall)
        m_pPainter->fillRect(x1, y1, x2 - x1, y2 - y1, m_barColor);
    else if (wide)
        m_pPainter->fillRect(x1, y1, x2 - x1, 1, m_barColor);
    else if (tall)
        m_pPainter->fillRect(x1, y1, 1, y2 - y1, m_barColor);
}

void BarCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (m_pPainter && right > left && bottom > top)
        m_pPainter->fillRect(left, top, right - left, bottom - top, m_barColor);
}

void BarCanvas::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, BarColorRef color)
{
    if (m_pPainter && right > left && bottom > top)
        m_pPainter->fillRect(left, top, right - left, bottom - top, ColorFromRef(color));
}

bool BarCanvas::SelectFont(const BarFont& font)
{
    // Beyond this size no device makes a glyph.
    constexpr int32_t kMaxPixels = 16384;
    if (std::abs(font.lfHeight) > kMaxPixels)
        return false;
    QFont f;
    const QString face = QString::fromLatin1(font.lfFaceName, qstrnlen(font.lfFaceName, sizeof font.lfFaceName));
    if (!face.isEmpty())
        f.setFamilies({face});
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setBold(font.lfWeight >= 600);
    f.setItalic(font.lfItalic);
    f.setUnderline(font.lfUnderline);
    f.setStrikeOut(font.lfStrikeOut);
    if (font.lfHeight < 0) {
        f.setPixelSize(-font.lfHeight);
    } else if (font.lfHeight > 0) {
        // A positive height is the cell height: ascent plus descent.
        f.setPixelSize(font.lfHeight);
        const int cell = QFontMetrics(f).height();
        if (cell > 0 && cell != font.lfHeight) {
            const int px = int(double(font.lfHeight) * font.lfHeight / cell);
            f.setPixelSize(px > 0 ? px : 1);
        }
    } else {
        f.setPixelSize(16);
    }
    m_font = font;
    m_qfont = f;
    return true;
}

void BarCanvas::SetTextColor(BarColorRef color) { m_textColor = ColorFromRef(color); }

QSize BarCanvas::TextExtent(const QByteArray& text) const
{
    const QFontMetrics fm(m_qfont);
    return QSize(fm.horizontalAdvance(TextFromBytes(text.constData())), fm.height());
}

bool BarCanvas::TextOut(int32_t x, int32_t y, const QByteArray& text)
{
    if (!m_pPainter)
        return true;
    const QString s = TextFromBytes(text.constData());
    const QFontMetrics fm(m_qfont);
    const int w = fm.horizontalAdvance(s);
    int dx = 0;
    if ((m_nTextAlign & TA_CENTER) == TA_CENTER)
        dx = -w / 2;
    else if (m_nTextAlign & TA_RIGHT)
        dx = -w;
    int dy = fm.ascent();
    if ((m_nTextAlign & TA_BASELINE) == TA_BASELINE)
        dy = 0;
    else if (m_nTextAlign & TA_BOTTOM)
        dy = -fm.descent();
    m_pPainter->save();
    m_pPainter->setRenderHint(QPainter::Antialiasing, false);
    m_pPainter->setRenderHint(QPainter::TextAntialiasing, false);
    m_pPainter->setFont(m_qfont);
    m_pPainter->setPen(m_textColor);
    m_pPainter->translate(x, y);
    if (m_font.lfEscapement != 0)
        m_pPainter->rotate(-m_font.lfEscapement / 10.0);
    m_pPainter->drawText(dx, dy, s);
    m_pPainter->restore();
    return true;
}

}

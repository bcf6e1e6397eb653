#pragma once
// The drawing surface of one barcode draw: the platform device context in
// device pixels, the bar colour, the caption font and the text colour.
// Bars and boxes are solid fills with GDI's integer rules (a fill ends one
// pixel before its end point).

#include "barpaint/barpaint32.h"
#include "platform/DeviceContext.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <vector>

namespace BarPaint {

// The caption font description (the fields of a logical font that matter here).
struct BarFont {
    int32_t lfHeight = 0;     // < 0 character height, > 0 cell height, in pixels
    int32_t lfEscapement = 0; // tenths of a degree, counter-clockwise
    int32_t lfWeight = 0;     // 700 bold
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    char lfFaceName[32] = {};
};

// Text alignment flags of TextOut.
enum : int32_t {
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};

QString TextFromBytes(const char* bytes);

class BarCanvas {
public:
    // A canvas over a device context; without one (or without a painter) it
    // measures text but paints nothing.
    explicit BarCanvas(DeviceContext* dc);
    BarCanvas(int32_t logPixelsX, int32_t logPixelsY);

    // The device context, the bars painted so far drawn on it first.
    DeviceContext* Dc()
    {
        Flush();
        return m_pDc;
    }
    int32_t LogPixelsX() const { return m_nLogPixelsX; }
    int32_t LogPixelsY() const { return m_nLogPixelsY; }

    void SelectBarColor(BarColorRef color)
    {
        if (color != m_barColor)
            Flush();
        m_barColor = color;
    }
    // Fills columns x1..x2-1 and rows y1..y2-1; a bar at most one pixel wide or
    // high becomes a line in its first column or row; a point paints nothing.
    void PaintBar(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Outline and fill with the bar colour, right and bottom excluded.
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // Solid fill in the given colour, right and bottom excluded.
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, BarColorRef color);

    // Makes and selects the font of a description; false when it cannot be made.
    bool SelectFont(const BarFont& font);
    const BarFont& CurrentFont() const { return m_font; }
    void SetTextColor(BarColorRef color);
    int32_t TextAlign() const { return m_nTextAlign; }
    void SetTextAlign(int32_t align) { m_nTextAlign = align; }
    // Extent of a single-byte text in the current font, unrotated.
    QSize TextExtent(const QByteArray& text) const;
    // Writes a single-byte text anchored at (x, y) by the current alignment,
    // turned by the font's escapement.
    bool TextOut(int32_t x, int32_t y, const QByteArray& text);
    // On a vector target bars and rectangles in the bar colour are kept and
    // drawn in one call before anything else is drawn, when the colour
    // changes and here; on an image they are drawn at once.
    void Flush();

private:
    void BarFill(int32_t left, int32_t top, int32_t right, int32_t bottom);

    DeviceContext* m_pDc = nullptr;
    bool m_bBatch = false;
    std::vector<DeviceContext::Box> m_bars;
    int32_t m_nLogPixelsX = 96;
    int32_t m_nLogPixelsY = 96;
    BarColorRef m_barColor = 0;
    BarColorRef m_textColor = 0;
    BarFont m_font;
    int32_t m_nTextAlign = TA_LEFT | TA_TOP;
};

}

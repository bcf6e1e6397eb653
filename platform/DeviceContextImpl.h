#pragma once
// Internals of DeviceContext shared by its source files.

#include "platform/DeviceContext.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <functional>

struct DeviceContext::State {
    int mapMode = Gdi::MM_TEXT;
    QPoint winOrg;
    QPoint vpOrg;
    QSize winExt{1, 1};
    QSize vpExt{1, 1};

    int scaleMode = Gdi::vbPixels;
    double scaleLeft = 0.0;
    double scaleTop = 0.0;
    double scaleZoom = 1.0;

    int penStyle = Gdi::PS_SOLID;
    int penWidth = 1;            // device pixels, at least 1
    int penWidthLogical = 0;     // as given
    ColorRef penColor = 0;
    int brushStyle = Gdi::BS_SOLID;
    int hatch = 0;
    ColorRef brushColor = 0xFFFFFF;
    int rop2 = Gdi::R2_COPYPEN;
    int bkMode = Gdi::TRANSPARENT;
    ColorRef bkColor = 0xFFFFFF;
    ColorRef textColor = 0;
    int textAlign = 0;
    int polyFillMode = Gdi::ALTERNATE;
    LogFont font;
    QPoint cp;                   // current position, logical
    bool clipped = false;        // false: the whole device
    QRect clip;                  // device pixels, when clipped
};

// The font of the current state, built once per font state and target:
// building a QFont and its metrics anew loads a font engine each time.
struct DcFont {
    QFont plain;                  // as built from the state
    QFont resolved;               // the same, at the target's resolution
    QFontMetricsF metrics{QFont()};
    QHash<QString, int> advances; // whole device pixels, by text
    // Shaped texts on a PDF page, glyph positions from the baseline at x 0.
    QHash<QString, QList<QGlyphRun>> shaped;
    // What it was built from.
    bool valid = false;
    LogFont logFont;
    double sy = 0.0;
    int kind = 0;
    bool smooth = false;
    const QPaintDevice* target = nullptr;
    int dpiX = 0;
    int dpiY = 0;
};

// A horizontal run of device pixels, x0 to x1 inclusive.
struct Span {
    int y;
    int x0;
    int x1;
};

struct DeviceContext::Impl {
    enum Kind { Raster, Pdf, Vector };
    Kind kind = Raster;
    QImage* image = nullptr;
    std::unique_ptr<QImage> ownImage;
    QPdfWriter* pdf = nullptr;
    QPaintDevice* device = nullptr;
    QPainter painter;            // active for vector targets only
    State s;
    std::vector<State> saved;
    int width = 0;
    int height = 0;
    bool smoothText = false;     // a screen image: antialiased, unhinted text

    // --- mapping (DeviceContext.cpp)
    double sx() const;
    double sy() const;
    QPointF toDevF(double x, double y) const;
    QPoint toDev(int x, int y) const;
    int penDeviceWidth(int logicalWidth) const;

    // --- fonts (DeviceContext_text.cpp)
    QFont qfont() const;          // built anew
    // Cached by font state and target: a label's texts and captions take
    // turns, so a few fonts are kept.
    const DcFont& font() const;
    int advance(const QString& text) const;
    const QList<QGlyphRun>& shapedText(const QString& text) const;
    static constexpr int kCachedFonts = 4;
    mutable std::array<DcFont, kCachedFonts> fontCache;
    mutable int lastFont = 0;   // the entry font() returned last
    mutable int nextFont = 0;   // the entry a new font replaces
    int fontPixelHeight() const;

    // The pixels that may be written: the clip region within the image (the
    // caller may have replaced the image with a smaller one).
    QRect deviceRect() const { return (kind == Raster && image) ? image->rect() : QRect(0, 0, width, height); }
    QRect area() const { return s.clipped ? s.clip.intersected(deviceRect()) : deviceRect(); }

    // --- raster writes (DeviceContext_raster.cpp); all clip to area()
    void spanRop(int y, int x0, int x1, ColorRef color, int rop2);
    void spansRop(const std::vector<Span>& spans, ColorRef color, int rop2);
    void spanBrush(int y, int x0, int x1, int rop2);
    void spansBrush(const std::vector<Span>& spans, int rop2);
    void pixelRop(int x, int y, ColorRef color, int rop2);
    void styledPixels(const std::vector<QPoint>& pts, int& phase);
    void rasterLine(QPoint a, QPoint b, int& phase);   // 1-pixel pen, last point excluded

    // --- shared shape logic (DeviceContext_shapes.cpp)
    bool lineTo(QPoint a, QPoint b);
    bool rectangle(QRect box);
    // Fills a box (device pixels) with a solid colour, without pen or brush.
    bool fillBox(QRect box, ColorRef color);
    bool ellipse(QRect box);
    // The pen's frame around a shape's box: whether it draws, whether it is a
    // styled one-pixel pen, its width and the box grown by half of it.
    struct Frame {
        bool nullPen;
        bool styled;
        int w;
        QRect outer;
    };
    Frame frameOf(QRect box) const;
    // Vector targets: fills `inside`, then draws the frame as the ring between
    // `outline` and `hole` (solid pens) or `styledStroke` with a one-pixel pen.
    void vectorFrame(const Frame& f, const QPainterPath& inside, QPainterPath outline, const QPainterPath& hole,
                     const QPainterPath& styledStroke);
    bool polygon(const QPolygonF& devicePoints, bool closed);

    // --- vector helpers
    QColor ropColor(ColorRef c) const;   // colour for a vector target under the mix mode; invalid: draw nothing
    QBrush vectorBrush() const;
    void applyVectorClip();
};

namespace DcRaster {
// Spans of the pixels whose centres lie inside the ellipse inscribed in box
// (right and bottom excluded), one per row, top to bottom.
std::vector<Span> EllipseSpans(const QRectF& box);
// Spans of the pixels whose centres lie inside the polygons.
std::vector<Span> PolygonSpans(const QList<QPolygonF>& polygons, bool winding);
// a minus b, row by row (b may hold at most one span per row).
std::vector<Span> Subtract(const std::vector<Span>& a, const std::vector<Span>& b);
// Outline pixels (1 pixel) of a filled area given as one span per row.
std::vector<Span> Boundary(const std::vector<Span>& rows);
// The pixels of a line from a to b, a included, b excluded.
std::vector<QPoint> LinePixels(QPoint a, QPoint b);
// The on/off lengths of a pen style; empty for solid.
const std::vector<int>& StylePattern(int style);
uint32_t Rop2(uint32_t d, uint32_t p, int mode);
QPainter::CompositionMode CompositionFor(int rop2);
inline uint32_t ToRgb32(ColorRef c)
{
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline ColorRef FromRgb32(uint32_t p)
{
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}
}

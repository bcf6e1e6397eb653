#pragma once
// A GDI-style device context over QPainter.
//
// One class serves every drawing target: the design surface's back buffer
// (a QImage shown by its widget), memory bitmaps (preview, clipboard,
// off-screen barcode drawing), a PDF page (QPdfWriter) and any other
// QPaintDevice the caller owns (a printer).
//
// Units
// - Device units are pixels of the target: image pixels, or dots of the
//   PDF writer's resolution. DpiX()/DpiY() give dots per inch.
// - The integer drawing calls (MoveTo, LineTo, Rectangle, Ellipse, TextOut,
//   ...) take logical units of the current mapping mode, exactly as GDI:
//   MM_TEXT (the default) is device pixels, y down; MM_HIENGLISH is
//   thousandths of an inch, y up; MM_TWIPS 1/1440 inch, y up; isotropic and
//   anisotropic modes use the window and viewport extents. Window and
//   viewport origins apply in every mode.
// - The floating-point calls ending in F (LineF, RectangleF, EllipseF, ...)
//   take units of the VB scale mode (twips, points, pixels, inches, mm, cm)
//   measured from the scale origin (ScaleLeft, ScaleTop). They map straight
//   to device pixels, whatever the GDI mapping mode (VB draws in pixels on
//   its hDC whatever its ScaleMode).
//
// Pixel rules (GDI's, antialiasing is always off on raster targets)
// - A line covers its first point, not its last.
// - Rectangle(l, t, r, b), FillRect, Ellipse and PatBlt cover columns l to
//   r - 1 and rows t to b - 1: the right and bottom edges are excluded.
// - A 1-pixel outline lies on the outermost pixels of that area. A wider
//   pen is centred on the outline, except the inside-frame style, which
//   keeps the whole pen inside the box.
// - Pen styles other than solid draw solid when the pen is wider than one
//   pixel. Hatches are 8 x 8 patterns aligned to the device origin.
// - The mix mode applies to pens and brushes (not to text, FillRect or
//   blits, which have their own raster operation).
// On vector targets (PDF, printer) the same areas are drawn with Qt's vector
// primitives; only the copy-like mix modes are meaningful there (see
// SetROP2).
//
// Colours are VB/Windows colour values: 0x00BBGGRR (red in the low byte);
// system colours 0x800000nn are resolved to the palette's colour.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;
class QPdfWriter;

using ColorRef = uint32_t;

namespace Gdi {
// The value GetPixel and SetPixel return for a point they cannot reach.
constexpr ColorRef CLR_INVALID = 0xFFFFFFFFu;

constexpr ColorRef Rgb(int r, int g, int b)
{
    return ColorRef(r & 0xFF) | (ColorRef(g & 0xFF) << 8) | (ColorRef(b & 0xFF) << 16);
}
constexpr int RedOf(ColorRef c) { return int(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return int((c >> 16) & 0xFF); }
QColor ToQColor(ColorRef c);
ColorRef FromQColor(const QColor& c);
// An RGB colour for any VB colour: system colours (0x800000nn) are looked up
// as VbColor resolves them, the high byte of others is dropped. Every colour
// the context is given passes through it.
ColorRef Resolve(ColorRef c);

// Mapping modes (SetMapMode).
enum MapMode : int {
    MM_TEXT = 1, MM_LOMETRIC = 2, MM_HIMETRIC = 3, MM_LOENGLISH = 4,
    MM_HIENGLISH = 5, MM_TWIPS = 6, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8
};

// Pen styles (CreatePen); the same numbers as VB's DrawStyle.
enum PenStyle : int {
    PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4,
    PS_NULL = 5, PS_INSIDEFRAME = 6
};

// Brush styles and hatches (CreateSolidBrush, CreateHatchBrush, NULL_BRUSH).
enum BrushStyle : int { BS_SOLID = 0, BS_NULL = 1, BS_HATCHED = 2 };
enum HatchStyle : int {
    HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3,
    HS_CROSS = 4, HS_DIAGCROSS = 5
};

// Mix modes (SetROP2). VB's DrawMode is the same number.
enum Rop2 : int {
    R2_BLACK = 1, R2_NOTMERGEPEN = 2, R2_MASKNOTPEN = 3, R2_NOTCOPYPEN = 4,
    R2_MASKPENNOT = 5, R2_NOT = 6, R2_XORPEN = 7, R2_NOTMASKPEN = 8,
    R2_MASKPEN = 9, R2_NOTXORPEN = 10, R2_NOP = 11, R2_MERGENOTPEN = 12,
    R2_COPYPEN = 13, R2_MERGEPENNOT = 14, R2_MERGEPEN = 15, R2_WHITE = 16
};

// Raster operations of the blits (BitBlt, StretchBlt, PatBlt).
enum Rop3 : uint32_t {
    SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6,
    SRCINVERT = 0x00660046, SRCERASE = 0x00440328, NOTSRCCOPY = 0x00330008,
    NOTSRCERASE = 0x001100A6, MERGEPAINT = 0x00BB0226, PATCOPY = 0x00F00021,
    PATINVERT = 0x005A0049, DSTINVERT = 0x00550009, BLACKNESS = 0x00000042,
    WHITENESS = 0x00FF0062
};

// Background modes (SetBkMode).
enum BkMode : int { TRANSPARENT = 1, OPAQUE = 2 };

// Text alignment flags (SetTextAlign).
enum TextAlign : int {
    TA_NOUPDATECP = 0, TA_UPDATECP = 1, TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6,
    TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24
};

// DrawText format flags.
enum DrawTextFormat : int {
    DT_TOP = 0, DT_LEFT = 0, DT_CENTER = 1, DT_RIGHT = 2, DT_VCENTER = 4,
    DT_BOTTOM = 8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20,
    DT_NOCLIP = 0x100, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800
};

// GetDeviceCaps indices.
enum DeviceCap : int {
    TECHNOLOGY = 2, HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10,
    BITSPIXEL = 12, PLANES = 14, RASTERCAPS = 38, LOGPIXELSX = 88,
    LOGPIXELSY = 90, SIZEPALETTE = 104, PHYSICALWIDTH = 110, PHYSICALHEIGHT = 111,
    PHYSICALOFFSETX = 112, PHYSICALOFFSETY = 113
};
enum Technology : int { DT_RASDISPLAY = 1, DT_RASPRINTER = 2 };
enum RasterCaps : int {
    RC_BITBLT = 1, RC_PALETTE = 0x100, RC_STRETCHBLT = 0x800, RC_STRETCHDIB = 0x2000
};

// Polygon fill modes.
enum PolyFillMode : int { ALTERNATE = 1, WINDING = 2 };

// VB ScaleMode numbers understood by the F calls.
enum ScaleMode : int {
    vbTwips = 1, vbPoints = 2, vbPixels = 3, vbInches = 5, vbMillimeters = 6,
    vbCentimeters = 7
};

// The GDI hatch for a VB FillStyle 2..7 (horizontal, vertical, upward
// diagonal, downward diagonal, cross, diagonal cross); -1 for other values.
int HatchForFillStyle(int fillStyle);

// The 8 rows of a hatch pattern; bit 7 is the leftmost pixel.
const uint8_t* HatchPattern(int hatch);
}

// A logical font as GDI describes it.
struct LogFont {
    // Negative: character height (em) in logical units; positive: cell
    // height (em plus internal leading); 0: a default of 12 points.
    int height = 0;
    int width = 0;        // 0: the face's own proportions
    int escapement = 0;   // baseline angle, tenths of a degree, counter-clockwise
    int weight = 400;     // 0 or 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QString faceName;     // at most 31 characters (LF_FACESIZE - 1)
};

// Text metrics (GetTextMetrics), in logical units.
struct TextMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
};

class DeviceContext {
public:
    class StateGuard;

    // Draws into the caller's image (kept alive by the caller). The image is
    // converted to RGB32 when it has another format. dpi 0 takes the image's
    // own dots per metre. The caller may replace the image (a resized back
    // buffer) with another RGB32 image: drawing follows its size.
    explicit DeviceContext(QImage* image, int dpiX = 0, int dpiY = 0);
    // A page of the caller's PDF writer, at the writer's resolution.
    explicit DeviceContext(QPdfWriter* writer);
    // Any other paint device (a printer); dpi 0 takes the device's own.
    // Drawn as a vector target.
    explicit DeviceContext(QPaintDevice* device, int dpiX = 0, int dpiY = 0);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // A memory device context with its own white RGB32 bitmap of width x
    // height pixels at the given resolution (CreateCompatibleDC plus
    // CreateCompatibleBitmap). Returns null when the bitmap cannot be had.
    static std::unique_ptr<DeviceContext> CreateMemory(int width, int height, int dpiX = 96, int dpiY = 96);
    // The same, with the resolution of an existing context.
    static std::unique_ptr<DeviceContext> CreateCompatible(const DeviceContext& dc, int width, int height);

    // --- target --------------------------------------------------------------
    bool IsRaster() const;                 // an image: pixels can be read back
    QImage* Image() const;                 // the image of a raster target, else null
    // The painter of a vector target (PDF, printer) for callers' own Qt
    // drawing in device units; null for raster targets, whose pixels the
    // context writes directly.
    QPainter* Painter() const;
    QPdfWriter* PdfWriter() const;         // the writer of a PDF target, else null
    [[nodiscard]] bool NewPage();          // PDF/printer: starts the next page (a raster target is cleared to white)
    void End();                            // finishes painting (a PDF is complete after it)

    int DpiX() const { return m_dpiX; }
    int DpiY() const { return m_dpiY; }
    int DeviceWidth() const;               // pixels
    int DeviceHeight() const;              // pixels
    int GetDeviceCaps(int index) const;

    // --- state ---------------------------------------------------------------
    int SaveDC();                          // returns the saved level (1, 2, ...)
    bool RestoreDC(int level);             // level < 0: relative (-1 the last saved)

    // --- coordinates -----------------------------------------------------------
    int SetMapMode(int mode);              // returns the previous mode, 0 for a bad one
    int GetMapMode() const;
    QPoint SetWindowOrg(int x, int y);     // each returns the previous value
    QPoint SetViewportOrg(int x, int y);
    QSize SetWindowExt(int cx, int cy);    // ignored unless isotropic or anisotropic
    QSize SetViewportExt(int cx, int cy);
    QPoint GetWindowOrg() const;
    QPoint GetViewportOrg() const;
    QSize GetWindowExt() const;
    QSize GetViewportExt() const;
    QPoint LPtoDP(QPoint p) const;
    QPoint DPtoLP(QPoint p) const;
    QPointF LPtoDPF(QPointF p) const;      // unrounded
    QRect LPtoDP(const QRect& r) const;    // r holds (left, top) and (right, bottom) as left()/top(), width()=right-left, height()=bottom-top

    // VB scale of the F calls.
    void SetScaleMode(int scaleMode);      // a Gdi::ScaleMode; others leave it unchanged
    int GetScaleMode() const;
    void SetScaleOrigin(double scaleLeft, double scaleTop);
    // A zoom of the scale (VB's user scale of a zoomed surface): one scale
    // unit covers zoom times its length on the device (2.0: an inch of the
    // scale is two inches of device pixels). Kept when the scale mode
    // changes; ignored in pixel mode. Zero or less leaves it unchanged.
    void SetScaleZoom(double zoom);
    // Text on an image drawn for the screen: antialiased and with even spacing (no hinting).
    // Off by default: images for printers and barcodes keep GDI's crisp pixels.
    void SetSmoothText(bool on);
    double ScaleZoom() const;
    double ScaleLeft() const;
    double ScaleTop() const;
    double UnitsPerInch() const;           // of the scale mode (1440, 72, dpi, 1, 25.4, 2.54), divided by the scale zoom
    QPointF ScaleToDevice(double x, double y) const;   // unrounded device pixels
    QPoint ScaleToDevicePoint(double x, double y) const; // rounded
    double DeviceToScaleX(double px) const;
    double DeviceToScaleY(double py) const;

    // --- clipping -------------------------------------------------------------
    // Intersects the clip region with a rectangle in logical units (right and
    // bottom excluded). SelectClipRect with an empty rectangle resets it to
    // the whole device.
    void IntersectClipRect(int l, int t, int r, int b);
    void SelectClipRect(const QRect& deviceRect);
    QRect GetClipBox() const;              // device pixels
    bool PtVisible(int x, int y) const;    // logical point inside the clip region

    // --- pens, brushes, modes -------------------------------------------------
    // width in logical units (converted to device pixels along x; 0 and 1
    // both mean one pixel). Returns nothing: the pen is part of the state.
    void SetPen(int style, int width, ColorRef color);
    void SetPenColor(ColorRef color);
    void SetPenStyle(int style);
    void SetPenWidth(int width);
    int GetPenStyle() const;
    int GetPenWidth() const;               // device pixels
    ColorRef GetPenColor() const;
    void SetSolidBrush(ColorRef color);
    void SetHatchBrush(int hatch, ColorRef color);
    void SetNullBrush();
    int GetBrushStyle() const;
    int GetBrushHatch() const;
    ColorRef GetBrushColor() const;
    int SetROP2(int mode);                 // returns the previous mode, 0 for a bad one
    int GetROP2() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    ColorRef SetBkColor(ColorRef color);
    ColorRef GetBkColor() const;
    ColorRef SetTextColor(ColorRef color);
    ColorRef GetTextColor() const;
    int SetTextAlign(int flags);           // returns the previous flags
    int GetTextAlign() const;
    int SetPolyFillMode(int mode);

    // --- fonts and text -------------------------------------------------------
    // Selects a font; false (and the font unchanged) when the description
    // cannot be honoured (a face name longer than 31 characters).
    bool SelectFont(const LogFont& font);
    // The font for a face and a size in points at this device's vertical
    // resolution (height = -points * dpiY / 72, rounded).
    bool SelectFont(const QString& face, double points, bool bold = false, bool italic = false,
                    bool underline = false, bool strikeOut = false, int escapement = 0);
    LogFont GetFont() const;
    QFont CurrentQFont() const;            // the Qt font in device pixels, unrotated
    // Width and height of a text with the current font, logical units.
    QSize GetTextExtentPoint(const QString& text) const;
    TextMetrics GetTextMetrics() const;
    // Writes a text at a logical point with the current font, text colour,
    // background mode and text alignment; turned by the font's escapement
    // around the reference point. With TA_UPDATECP the current position is
    // used and advanced. False when nothing can be drawn.
    bool TextOut(int x, int y, const QString& text);
    // The device pixels TextOut at that point would ink (glyph outlines, underline, strike-out,
    // and the pixel a shaded edge may touch); empty for a text without ink.
    QRect TextInkRect(int x, int y, const QString& text) const;
    // Draws text into a box (logical units, right and bottom excluded) with
    // the DT_ flags: left, centre or right; top, vertical centre or bottom
    // (single line); word wrap at blanks; DT_CALCRECT measures only and
    // writes the needed box. Returns the height of the text drawn, 0 on failure.
    int DrawText(const QString& text, QRect& box, int format);

    // --- lines and shapes (logical units) -------------------------------------
    QPoint MoveTo(int x, int y);           // returns the previous position
    QPoint GetCurrentPosition() const;
    bool LineTo(int x, int y);
    bool Polyline(const QVector<QPoint>& points);
    bool Rectangle(int l, int t, int r, int b);
    bool Ellipse(int l, int t, int r, int b);
    // The part of the ellipse inscribed in (l, t, r, b) counter-clockwise
    // from the ray towards (xs, ys) to the ray towards (xe, ye).
    bool Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
    bool Polygon(const QVector<QPoint>& points);
    // Fills with a brush colour, ignoring pen and mix mode (FillRect with a
    // solid brush).
    bool FillRect(int l, int t, int r, int b, ColorRef color);
    // FillRect for many boxes of one colour; on a vector target one paint
    // call (a barcode's bars), on a raster target one FillRect each.
    struct Box {
        int l, t, r, b;
    };
    bool FillRects(const std::vector<Box>& boxes, ColorRef color);
    // Fills with the current brush and a raster operation (PATCOPY,
    // PATINVERT, DSTINVERT, BLACKNESS, WHITENESS).
    bool PatBlt(int x, int y, int width, int height, uint32_t rop);
    // Sets one pixel; returns the colour set, CLR_INVALID outside the clip region.
    ColorRef SetPixel(int x, int y, ColorRef color);
    // The pixel's colour; CLR_INVALID outside the device or on a vector target.
    ColorRef GetPixel(int x, int y) const;

    // --- blits (logical units) ---------------------------------------------------
    bool BitBlt(int x, int y, int width, int height, const DeviceContext& src, int sx, int sy, uint32_t rop);
    bool StretchBlt(int x, int y, int width, int height, const DeviceContext& src, int sx, int sy, int sw, int sh,
                    uint32_t rop);
    // Draws (a part of) an image stretched into a box. A monochrome image
    // (QImage::Format_Mono/MonoLSB) is drawn as GDI draws a monochrome
    // bitmap: 0 bits in the text colour, 1 bits in the background colour,
    // unless useColorTable is set, which takes the image's own colours (as a
    // DIB does). sw or sh 0 means the whole image.
    bool StretchDIBits(int x, int y, int width, int height, const QImage& image, int sx, int sy, int sw, int sh,
                       uint32_t rop = Gdi::SRCCOPY, bool useColorTable = true);
    bool DrawImage(int x, int y, const QImage& image, uint32_t rop = Gdi::SRCCOPY);

    // --- the VB scale (F calls, scale units; see Units above) -------------------
    bool LineF(double x1, double y1, double x2, double y2);                   // the last point included
    bool RectangleF(double x1, double y1, double x2, double y2);              // outline and fill, both corners inside
    bool FillRectF(double x1, double y1, double x2, double y2, ColorRef color);
    bool EllipseF(double x1, double y1, double x2, double y2);                // inscribed in the box
    // VB's Circle: centre, radius (along the longer axis), aspect = vertical
    // / horizontal; start and end in radians counter-clockwise from +x draw
    // an arc when they differ.
    bool CircleF(double cx, double cy, double radius, double aspect = 1.0, double start = 0.0, double end = 0.0);
    ColorRef PSetF(double x, double y, ColorRef color);
    bool TextOutF(double x, double y, const QString& text);
    double TextWidthF(const QString& text) const;   // scale units
    double TextHeightF(const QString& text) const;

    // Internals, shared by the implementation files only.
    struct State;
    struct Impl;

private:
    std::unique_ptr<Impl> d;
    int m_dpiX = 96;
    int m_dpiY = 96;

    void init();
};

// Saves the state of a context (pen, brush, font, modes, mapping, clip) and
// restores it at the end of the scope, whatever way the scope is left.
class DeviceContext::StateGuard {
public:
    explicit StateGuard(DeviceContext& dc) : m_dc(dc), m_level(dc.SaveDC()) {}
    ~StateGuard() { m_dc.RestoreDC(m_level); }
    StateGuard(const StateGuard&) = delete;
    StateGuard& operator=(const StateGuard&) = delete;

private:
    DeviceContext& m_dc;
    int m_level;
};

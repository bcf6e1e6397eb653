// Fonts, text extents and text output.

#include "platform/DeviceContextImpl.h"
#include "platform/FontFamilies.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTransform>
#include <QTextLayout>
#include <cmath>

namespace {
// Counts UTF-16 units; SelectFont refuses longer names, in line with GDI's 32-character face field
// that includes the terminator.
constexpr int kMaxFaceLength = 31;

// Draws with a painter that is active for the call: the target's own for
// vector targets, a short-lived one on the image for raster targets.
class TextPainter {
public:
    // With neither an active painter nor an image, m_p stays null, so callers must test get()
    // before drawing.
    explicit TextPainter(DeviceContext::Impl& d) : m_d(d)
    {
        if (d.painter.isActive()) {
            m_p = &d.painter;
        } else if (d.image) {
            m_own.begin(d.image);
            m_p = &m_own;
        }
        if (m_p) {
            // The saved state shields a shared vector target from the clip, font, pen and
            // transform set for one text. The clip goes in before drawTextAt moves and turns the
            // painter, so it does not rotate with the text.
            m_p->save();
            if (!d.s.clipped)
                m_p->setClipping(false);
            else
                m_p->setClipRect(d.area());
            m_p->setCompositionMode(QPainter::CompositionMode_SourceOver);
            m_p->setRenderHint(QPainter::Antialiasing, false);
            m_p->setRenderHint(QPainter::TextAntialiasing, d.kind != DeviceContext::Impl::Raster || d.smoothText);
        }
    }
    ~TextPainter()
    {
        // restore() must come before end(), because a painter should not end with saved states
        // open. A shared painter is restored but left active.
        if (m_p)
            m_p->restore();
        if (m_own.isActive())
            m_own.end();
    }
    QPainter* get() const { return m_p; }

private:
    DeviceContext::Impl& m_d;
    QPainter m_own;
    QPainter* m_p = nullptr;
};

// Metrics are tied to the surface being drawn on, image first and then device, so measured widths
// match that surface's resolution.
QFontMetricsF metricsFor(const DeviceContext::Impl& d, const QFont& f)
{
    if (d.image)
        return QFontMetricsF(f, d.image);
    if (d.device)
        return QFontMetricsF(f, d.device);
    return QFontMetricsF(f);
}

// Whole device pixels, as GDI measures: the cell is ascent plus descent.
int ascentOf(const QFontMetricsF& fm) { return int(std::ceil(fm.ascent() - 1e-6)); }
// The 1e-6 keeps floating-point noise from adding a pixel: 12.0000001 stays 12, while 12.2 becomes
// 13.
int descentOf(const QFontMetricsF& fm) { return int(std::ceil(fm.descent() - 1e-6)); }
// Sums two values already rounded up, so 9.2 and 2.3 give 10 + 3 = 13 and not 12.
int cellOf(const QFontMetricsF& fm) { return ascentOf(fm) + descentOf(fm); }
int advanceOf(const QFontMetricsF& fm, const QString& text) { return int(std::ceil(fm.horizontalAdvance(text) - 1e-6)); }
// Rounds halves up and ignores the scale's sign: 7 pixels at a scale of 2 or -2 give 4. The scale
// must not be zero.
int toLogical(int devicePixels, double scale) { return int(std::floor(devicePixels / std::fabs(scale) + 0.5)); }
}

// The sign of the height is dropped here; qfont reads it separately. The minimum of 1 matters
// because QFont rejects a pixel size of zero.
int DeviceContext::Impl::fontPixelHeight() const
{
    const double h = std::fabs(s.font.height * sy());
    return std::max(1, int(std::floor(h + 0.5)));
}

// Builds the font anew from the selected LogFont; font() caches the result, so whatever is read
// here has to be part of that cache's key.
QFont DeviceContext::Impl::qfont() const
{
    QFont f;
    if (!s.font.faceName.isEmpty()) {
        const QString standIn = FontFamilies::StandIn(s.font.faceName);
        if (standIn.isEmpty())
            f.setFamily(s.font.faceName);
        else
            f.setFamilies({s.font.faceName, standIn});
    }
    const int px = fontPixelHeight();
    f.setPixelSize(px);
    if (s.font.height > 0) {
        // A positive height is the cell height: shrink the em to fit it.
        const QFontMetricsF fm = metricsFor(*this, f);
        // Example: a height of 20 pixels whose cell measures 24 gives 400 / 24 = 16.67, so the em
        // becomes 17 pixels.
        const double cell = fm.ascent() + fm.descent();
        if (cell > 0)
            f.setPixelSize(std::max(1, int(std::floor(px * px / cell + 0.5))));
    }
    // Zero or a negative weight means normal, 400; others are held within 100 to 900, so 50
    // becomes 100.
    const int weight = s.font.weight <= 0 ? 400 : std::clamp(s.font.weight, 100, 900);
    f.setWeight(QFont::Weight(weight));
    f.setItalic(s.font.italic);
    f.setUnderline(s.font.underline);
    f.setStrikeOut(s.font.strikeOut);
    // GDI's plain text output does not kern pairs either.
    f.setKerning(false);
    if (kind == Raster && smoothText)
        f.setHintingPreference(QFont::PreferNoHinting);
    else if (kind == Raster)
        f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    return f;
}

namespace {
// Escapement takes part although qfont does not read it, so fonts that differ only in angle occupy
// separate cache slots.
bool sameFont(const LogFont& a, const LogFont& b)
{
    return a.height == b.height && a.width == b.width && a.escapement == b.escapement && a.weight == b.weight
        && a.italic == b.italic && a.underline == b.underline && a.strikeOut == b.strikeOut
        && a.faceName == b.faceName;
}
// Limit for each of the two per-font maps, advances and shaped runs; a full map is emptied before
// the next insert.
constexpr qsizetype kMaxCachedAdvances = 512;
}

// Returns the cache slot for the current font, scale and target, filling it on a miss, and leaves
// lastFont pointing at it. advance and shapedText depend on that index. The reference stays good
// until a later call with another key recycles the slot.
const DcFont& DeviceContext::Impl::font() const
{
    // Same order of preference as metricsFor, so the key names the surface the metrics were taken
    // from.
    const QPaintDevice* target = image ? static_cast<const QPaintDevice*>(image) : device;
    const int dpiX = target ? target->logicalDpiX() : 0;
    const int dpiY = target ? target->logicalDpiY() : 0;
    const double scaleY = sy();
    // The key holds what qfont and the metrics depend on. A new input to either must be added here
    // and stored below, or stale fonts will be returned.
    const auto matches = [&](const DcFont& c) {
        return c.valid && c.sy == scaleY && c.kind == kind && c.smooth == smoothText && c.target == target
            && c.dpiX == dpiX && c.dpiY == dpiY && sameFont(c.logFont, s.font);
    };
    if (matches(fontCache[lastFont]))
        return fontCache[lastFont];
    for (int i = 0; i < kCachedFonts; ++i) {
        if (matches(fontCache[i])) {
            lastFont = i;
            return fontCache[i];
        }
    }
    // Slots are replaced in turn, regardless of how recently they were used.
    lastFont = nextFont;
    nextFont = (nextFont + 1) % kCachedFonts;
    DcFont& c = fontCache[lastFont];
    // Invalid until every field is filled, so a half-built slot cannot match.
    c.valid = false;
    c.plain = qfont();
    c.resolved = target ? QFont(c.plain, target) : c.plain;
    c.metrics = metricsFor(*this, c.resolved);
    // These widths and glyph runs belong to the slot's previous font and would be wrong for the
    // new one.
    c.advances.clear();
    c.shaped.clear();
    c.logFont = s.font;
    c.sy = scaleY;
    c.kind = kind;
    c.smooth = smoothText;
    c.target = target;
    c.dpiX = dpiX;
    c.dpiY = dpiY;
    c.valid = true;
    return c;
}

int DeviceContext::Impl::advance(const QString& text) const
{
    // Called for its effect on lastFont; the slot is then taken by index because the result of
    // font() is const and the map must be changed.
    font();
    DcFont& c = fontCache[lastFont];
    const auto it = c.advances.constFind(text);
    if (it != c.advances.cend())
        return *it;
    const int w = advanceOf(c.metrics, text);
    if (c.advances.size() >= kMaxCachedAdvances)
        c.advances.clear();
    c.advances.insert(text, w);
    return w;
}

// The returned reference points into the slot's map, so use it before another text is shaped or
// the font changes.
const QList<QGlyphRun>& DeviceContext::Impl::shapedText(const QString& text) const
{
    font();
    DcFont& c = fontCache[lastFont];
    const auto it = c.shaped.constFind(text);
    if (it != c.shaped.cend())
        return *it;
    QTextLayout layout(text, c.resolved, const_cast<QPaintDevice*>(c.target));
    QTextOption option;
    // The text must stay on one line, since a single line is created and its runs stand for the
    // whole text.
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    QList<QGlyphRun> runs;
    if (line.isValid()) {
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        runs = line.glyphRuns();
        // The layout measures glyph positions from the top of the line. Taking off the ascent puts
        // the baseline at y = 0, so a glyph at 11.5 under an ascent of 11.5 lands on 0 and the
        // runs can be drawn at a baseline point, as drawText does.
        const double ascent = line.ascent();
        for (QGlyphRun& run : runs) {
            QList<QPointF> at = run.positions();
            for (QPointF& p : at)
                p.ry() -= ascent;
            run.setPositions(at);
        }
    } else {
        layout.endLayout();
    }
    if (c.shaped.size() >= kMaxCachedAdvances)
        c.shaped.clear();
    return *c.shaped.insert(text, runs);
}

// A refused name leaves the current font as it was.
bool DeviceContext::SelectFont(const LogFont& font)
{
    if (font.faceName.size() > kMaxFaceLength)
        return false;
    d->s.font = font;
    // A height of zero selects 12 points: at 96 dpi that is 16 pixels, stored as -16 at scale 1 or
    // -8 at scale 2. The minus sign makes it an em height, not a cell height.
    if (d->s.font.height == 0)
        d->s.font.height = -int(std::floor(12.0 * m_dpiY / 72.0 / std::fabs(d->sy()) + 0.5));
    return true;
}

bool DeviceContext::SelectFont(const QString& face, double points, bool bold, bool italic, bool underline,
                               bool strikeOut, int escapement)
{
    if (points <= 0)
        return false;
    LogFont f;
    f.faceName = face;
    const double devicePixels = points * m_dpiY / 72.0;
    // 10 points at 300 dpi are 41.67 pixels, so -42 at scale 1. The minimum of 1 stops a tiny size
    // from rounding to zero, which the other overload would turn into 12 points.
    f.height = -std::max(1, int(std::floor(devicePixels / std::fabs(d->sy()) + 0.5)));
    f.weight = bold ? 700 : 400;
    f.italic = italic;
    f.underline = underline;
    f.strikeOut = strikeOut;
    f.escapement = escapement;
    return SelectFont(f);
}

LogFont DeviceContext::GetFont() const { return d->s.font; }

QFont DeviceContext::CurrentQFont() const { return d->font().plain; }

// The height is the font's cell whatever the text, even an empty one, and the escapement does not
// affect the result.
QSize DeviceContext::GetTextExtentPoint(const QString& text) const
{
    const QFontMetricsF& fm = d->font().metrics;
    return QSize(toLogical(d->advance(text), d->sx()), toLogical(cellOf(fm), d->sy()));
}

TextMetrics DeviceContext::GetTextMetrics() const
{
    const DcFont& font = d->font();
    const QFont& f = font.plain;
    const QFontMetricsF& fm = font.metrics;
    const double ky = std::fabs(d->sy()), kx = std::fabs(d->sx());
    TextMetrics m;
    m.ascent = toLogical(ascentOf(fm), ky);
    m.descent = toLogical(descentOf(fm), ky);
    // Converted from the whole cell, so it can differ from ascent plus descent: 11 and 3 pixels at
    // scale 2 give 6 and 2, but the height is 7.
    m.height = toLogical(cellOf(fm), ky);
    m.internalLeading = std::max(0, m.height - int(std::floor(f.pixelSize() / ky + 0.5)));
    m.externalLeading = int(std::floor(fm.leading() / ky + 0.5));
    m.aveCharWidth = int(std::floor(fm.averageCharWidth() / kx + 0.5));
    m.maxCharWidth = int(std::floor(fm.maxWidth() / kx + 0.5));
    return m;
}

namespace {
// Where a text starts from its reference point, before the escapement turns it: the left end
// of its advance and its baseline, by the context's alignment; device pixels.
struct TextPlace {
    // dx and baseline are offsets from the reference point along the unturned axes, y downwards; w
    // is the advance.
    double w = 0, dx = 0, baseline = 0, ascent = 0, descent = 0;
};
TextPlace placeText(const DeviceContext::Impl& d, const QFontMetricsF& fm, const QString& text)
{
    TextPlace t;
    t.w = d.advance(text);
    t.ascent = ascentOf(fm);
    t.descent = descentOf(fm);
    const int align = d.s.textAlign;
    // In GDI, TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM, so the
    // wider value is compared in full first. A centred width of 41 starts at -20.
    if ((align & Gdi::TA_CENTER) == Gdi::TA_CENTER)
        t.dx = -std::floor(t.w / 2.0);
    else if (align & Gdi::TA_RIGHT)
        t.dx = -t.w;
    // Top alignment is the default: the reference point is the top of the cell and the baseline
    // lies one ascent below it.
    t.baseline = t.ascent;
    if ((align & Gdi::TA_BASELINE) == Gdi::TA_BASELINE)
        t.baseline = 0.0;
    else if (align & Gdi::TA_BOTTOM)
        t.baseline = -t.descent;
    return t;
}

// The painter's turn of drawTextAt, for measuring.
QTransform turnedAt(const DeviceContext::Impl& d, QPointF ref)
{
    QTransform t;
    t.translate(ref.x(), ref.y());
    // Escapement counts tenths of a degree counterclockwise, while Qt turns clockwise for positive
    // angles, so 900 becomes -90. Translating first makes the reference point the pivot.
    if (d.s.font.escapement != 0)
        t.rotate(-d.s.font.escapement / 10.0);
    return t;
}

// The device pixel a logical text reference point falls on (the current position with TA_UPDATECP).
QPointF textReference(const DeviceContext::Impl& d, int x, int y)
{
    // With TA_UPDATECP the x and y arguments are ignored.
    const bool useCp = (d.s.textAlign & Gdi::TA_UPDATECP) != 0;
    const QPointF ref = useCp ? d.toDevF(d.s.cp.x(), d.s.cp.y()) : d.toDevF(x, y);
    // Snaps to whole pixels, halves upwards, so drawing and measuring start from the same pixel.
    return QPointF(std::floor(ref.x() + 0.5), std::floor(ref.y() + 0.5));
}

// Draws one text at a device reference point with the context's alignment,
// escapement, colours and background mode; returns the advance in device pixels.
double drawTextAt(DeviceContext::Impl& d, QPointF ref, const QString& text, bool* ok)
{
    TextPainter tp(d);
    QPainter* p = tp.get();
    if (!p) {
        *ok = false;
        return 0.0;
    }
    // placeText reaches font() again through advance, but the key is unchanged, so this reference
    // still names the same slot.
    const DcFont& font = d.font();
    const TextPlace place = placeText(d, font.metrics, text);
    const double w = place.w, dx = place.dx, baseline = place.baseline;
    const double ascent = place.ascent, descent = place.descent;
    p->translate(ref);
    if (d.s.font.escapement != 0)
        p->rotate(-d.s.font.escapement / 10.0);
    // The background is the full cell over the advance. It is filled before the glyphs, which it
    // would otherwise cover, and turns with them.
    if (d.s.bkMode == Gdi::OPAQUE)
        p->fillRect(QRectF(dx, baseline - ascent, w, ascent + descent), Gdi::ToQColor(d.s.bkColor));
    p->setFont(font.resolved);
    p->setPen(Gdi::ToQColor(d.s.textColor));
    if (d.kind == DeviceContext::Impl::Pdf) {
        // Shaped once a font and text: a label's fixed texts come back on
        // every label of a job.
        for (const QGlyphRun& run : d.shapedText(text))
            p->drawGlyphRun(QPointF(dx, baseline), run);
    } else {
        p->drawText(QPointF(dx, baseline), text);
    }
    *ok = true;
    return w;
}
}

bool DeviceContext::TextOut(int x, int y, const QString& text)
{
    const bool useCp = (d->s.textAlign & Gdi::TA_UPDATECP) != 0;
    // Empty text succeeds without needing a painter and leaves the current position alone.
    if (text.isEmpty())
        return true;
    bool ok = false;
    const double advance = drawTextAt(*d, textReference(*d, x, y), text, &ok);
    // Centred text does not move the current position. Otherwise it moves along the turned
    // baseline, backwards for right alignment.
    if (ok && useCp && (d->s.textAlign & Gdi::TA_CENTER) != Gdi::TA_CENTER) {
        const double a = d->s.font.escapement / 10.0 * 3.14159265358979323846 / 180.0;
        const double sign = (d->s.textAlign & Gdi::TA_RIGHT) ? -1.0 : 1.0;
        // With an escapement of 900, an advance of 100 and scales of 1, the position moves by (0,
        // -100), straight up. The scales keep their sign here, so the step also fits a flipped
        // axis.
        d->s.cp += QPoint(int(std::lround(sign * advance * std::cos(a) / d->sx())),
                          int(std::lround(-sign * advance * std::sin(a) / d->sy())));
    }
    return ok;
}

// Uses the same placement and rotation as drawTextAt; a change to either must be made in both, or
// the rectangle no longer covers the drawn text.
QRect DeviceContext::TextInkRect(int x, int y, const QString& text) const
{
    if (text.isEmpty())
        return {};
    const DcFont& font = d->font();
    const QFontMetricsF& fm = font.metrics;
    const TextPlace place = placeText(*d, fm, text);
    // The glyphs' outlines from the baseline origin, and the lines drawn along the advance.
    QRectF ink = fm.tightBoundingRect(text);
    // At least one pixel thick. The bands below reach one thickness to either side of the line's
    // position, a generous allowance for how it is drawn.
    const double line = std::max(1.0, fm.lineWidth());
    if (d->s.font.underline)
        ink |= QRectF(0, fm.underlinePos() - line, place.w, 2 * line);
    if (d->s.font.strikeOut)
        ink |= QRectF(0, -fm.strikeOutPos() - line, place.w, 2 * line);
    // Blanks without underline or strikeout leave no ink.
    if (ink.isEmpty())
        return {};
    const QRectF dev = turnedAt(*d, textReference(*d, x, y)).mapRect(ink.translated(place.dx, place.baseline));
    // Whole pixels; shaded or hinted edges may touch the pixel beyond the outline.
    const int l = int(std::floor(dev.left() + 1e-6)), t = int(std::floor(dev.top() + 1e-6));
    // QRect takes inclusive corners, hence the -1: edges at 10.0 and 20.0 give 10 to 19, and then
    // 9 to 20 with the margin.
    const int r = int(std::ceil(dev.right() - 1e-6)) - 1, b = int(std::ceil(dev.bottom() - 1e-6)) - 1;
    return QRect(QPoint(l, t), QPoint(r, b)).adjusted(-1, -1, 1, 1);
}

// Alignment and escapement apply as in TextOut, but the current position is neither read nor
// moved, even with TA_UPDATECP.
bool DeviceContext::TextOutF(double x, double y, const QString& text)
{
    if (text.isEmpty())
        return true;
    bool ok = false;
    const QPoint p = ScaleToDevicePoint(x, y);
    drawTextAt(*d, QPointF(p), text, &ok);
    return ok;
}

double DeviceContext::TextWidthF(const QString& text) const
{
    const double px = d->advance(text);
    const double u = UnitsPerInch();
    // Without a unit the width stays in pixels. With 25.4 units per inch, 150 pixels at 300 dpi
    // give 12.7.
    return u == 0.0 ? px : px * u / m_dpiX;
}

double DeviceContext::TextHeightF(const QString& text) const
{
    const QFontMetricsF& fm = d->font().metrics;
    // Counts line feeds only, so empty text still has the height of one line.
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    const double px = double(cellOf(fm)) * lines;
    const double u = UnitsPerInch();
    return u == 0.0 ? px : px * u / m_dpiY;
}

int DeviceContext::DrawText(const QString& text, QRect& box, int format)
{
    const QFontMetricsF fm = d->font().metrics;
    const QPoint tl = d->toDev(box.left(), box.top());
    const QPoint br = d->toDev(box.left() + box.width(), box.top() + box.height());
    // The corners are sorted because a negative scale swaps them, and the far ones lose a pixel
    // because QRect includes its corners: 0 to 100 becomes 0 to 99, width 100.
    const QRect dev(QPoint(std::min(tl.x(), br.x()), std::min(tl.y(), br.y())),
                    QPoint(std::max(tl.x(), br.x()) - 1, std::max(tl.y(), br.y()) - 1));
    const int lineHeight = cellOf(fm);
    const bool single = format & Gdi::DT_SINGLELINE;

    // Lines: hard breaks, then word wrap at blanks (a word wider than the
    // box stays whole on its own line).
    QStringList hard;
    if (single) {
        QString t = text;
        // The pair goes first, so that it becomes one blank and not two.
        t.replace(QLatin1String("\r\n"), QLatin1String(" "));
        t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        hard << t;
    } else {
        QString t = text;
        // Replacing the pair first keeps "\r\n" from producing an extra empty line.
        t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        hard = t.split(QLatin1Char('\n'));
    }
    QStringList lines;
    const bool wrap = (format & Gdi::DT_WORDBREAK) && !single;
    for (const QString& h : hard) {
        if (!wrap) {
            lines << h;
            continue;
        }
        const QStringList words = h.split(QLatin1Char(' '));
        QString current;
        for (const QString& word : words) {
            const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            // In a box 50 wide, with words of 20 and blanks of 5, "aa bb" takes 45 and fits;
            // adding "cc" makes 70, so "cc" starts the next line. The empty check also drops
            // blanks at the start of a wrapped line.
            if (!current.isEmpty() && advanceOf(fm, candidate) > dev.width()) {
                lines << current;
                current = word;
            } else {
                current = candidate;
            }
        }
        // Added even when empty, so a blank line in the text keeps its height.
        lines << current;
    }
    int widest = 0;
    for (const QString& l : lines)
        widest = std::max(widest, advanceOf(fm, l));
    // Converted once for the whole block to keep rounding from piling up: three lines of 15 pixels
    // at scale 2 give 23, not 3 times 8.
    const int heightLogical = toLogical(lineHeight * int(lines.size()), d->sy());

    // Measures without drawing. The top left corner stays; the width is replaced only when not
    // wrapping, since wrapped lines were fitted to it.
    if (format & Gdi::DT_CALCRECT) {
        if (!wrap)
            box.setWidth(toLogical(widest, d->sx()));
        box.setHeight(heightLogical);
        return heightLogical;
    }

    double y = dev.top();
    if (single && (format & Gdi::DT_VCENTER))
        y = dev.top() + std::floor((dev.height() - lineHeight) / 2.0);
    else if (single && (format & Gdi::DT_BOTTOM))
        y = dev.top() + dev.height() - lineHeight;

    // The clip and alignment below are changed for the drawing only; a return added before the
    // state is put back would leak them to later calls.
    const State keep = d->s;
    if (!(format & Gdi::DT_NOCLIP)) {
        // Intersecting means the box can narrow the existing clip but not widen it. TextPainter
        // picks this up for each line.
        d->s.clip = d->area().intersected(dev);
        d->s.clipped = true;
    }
    // x and y are worked out here for the top left of a line, so the caller's alignment would
    // shift the text a second time.
    d->s.textAlign = Gdi::TA_TOP | Gdi::TA_LEFT;
    bool ok = true;
    for (const QString& l : lines) {
        const double w = advanceOf(fm, l);
        double x = dev.left();
        if (format & Gdi::DT_CENTER)
            x = dev.left() + std::floor((dev.width() - w) / 2.0);
        else if (format & Gdi::DT_RIGHT)
            x = dev.left() + dev.width() - w;
        if (!l.isEmpty()) {
            bool lineOk = false;
            drawTextAt(*d, QPointF(std::floor(x + 0.5), std::floor(y + 0.5)), l, &lineOk);
            ok = ok && lineOk;
        }
        y += lineHeight;
    }
    d->s = keep;
    // One failed line makes the result 0, though the other lines were still attempted.
    return ok ? heightLogical : 0;
}

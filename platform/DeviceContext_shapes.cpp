// Lines, rectangles, ellipses, arcs and polygons.

#include "platform/DeviceContextImpl.h"

#include <cstring>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

using namespace DcRaster;

namespace {
constexpr double kPi = 3.14159265358979323846;

QRect normalizedBox(QPoint a, QPoint c)
{
    // Device box from a to c, right and bottom excluded.
    return QRect(QPoint(std::min(a.x(), c.x()), std::min(a.y(), c.y())),
                 QPoint(std::max(a.x(), c.x()) - 1, std::max(a.y(), c.y()) - 1));
}

// The rows of box r that lie in clip (raster writes never go outside it anyway).
std::vector<Span> rectSpans(const QRect& box, const QRect& clip)
{
    std::vector<Span> out;
    const QRect r = box.intersected(clip);
    if (r.isEmpty())
        return out;
    for (int y = r.top(); y <= r.bottom(); ++y)
        out.push_back({y, r.left(), r.right()});
    return out;
}

std::vector<Span> strokeSpans(const QPainterPath& path, int width, Qt::PenCapStyle cap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath outline = stroker.createStroke(path).simplified();
    return PolygonSpans(outline.toFillPolygons(), true);
}

// Pixels of a 1-pixel outline in drawing order (counter-clockwise as seen,
// starting on the right), so that pen styles run along it.
std::vector<QPoint> orderedOutline(const std::vector<Span>& boundary, QPointF centre)
{
    std::vector<std::pair<double, QPoint>> pts;
    for (const Span& s : boundary)
        for (int x = s.x0; x <= s.x1; ++x) {
            double a = std::atan2(centre.y() - (s.y + 0.5), (x + 0.5) - centre.x());
            if (a < 0)
                a += 2 * kPi;
            pts.emplace_back(a, QPoint(x, s.y));
        }
    std::sort(pts.begin(), pts.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<QPoint> out;
    out.reserve(pts.size());
    for (const auto& p : pts)
        out.push_back(p.second);
    return out;
}

bool angleInSweep(double a, double start, double end)
{
    // Counter-clockwise from start to end.
    auto norm = [](double v) {
        v = std::fmod(v, 2 * kPi);
        return v < 0 ? v + 2 * kPi : v;
    };
    const double s = norm(start), e = norm(end), x = norm(a);
    if (s == e)
        return true;
    return s < e ? (x >= s && x <= e) : (x >= s || x <= e);
}
}

// --- vector helpers -------------------------------------------------------------------

QColor DeviceContext::Impl::ropColor(ColorRef c) const
{
    switch (s.rop2) {
    case Gdi::R2_BLACK: return Qt::black;
    case Gdi::R2_WHITE: return Qt::white;
    case Gdi::R2_NOTCOPYPEN: return Gdi::ToQColor(~c & 0xFFFFFF);
    case Gdi::R2_NOP: return QColor();
    default: return Gdi::ToQColor(c);
    }
}

QBrush DeviceContext::Impl::vectorBrush() const
{
    const QColor c = ropColor(s.brushColor);
    if (!c.isValid() || s.brushStyle == Gdi::BS_NULL)
        return Qt::NoBrush;
    if (s.brushStyle == Gdi::BS_SOLID)
        return QBrush(c);
    static const Qt::BrushStyle styles[6] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                             Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(c, styles[std::clamp(s.hatch, 0, 5)]);
}

void DeviceContext::Impl::applyVectorClip()
{
    if (!s.clipped)
        painter.setClipping(false);
    else
        painter.setClipRect(area());
    painter.setRenderHint(QPainter::Antialiasing, false);
}

namespace {
void fillVector(QPainter& p, const QPainterPath& path, const QBrush& brush, const QColor& bk, bool opaque)
{
    if (brush.style() == Qt::NoBrush)
        return;
    if (opaque && brush.style() != Qt::SolidPattern)
        p.fillPath(path, bk);
    p.fillPath(path, brush);
}

QPen vectorPen(const QColor& c, int width, int style)
{
    QPen pen(c, width);
    const auto& pattern = StylePattern(style);
    if (!pattern.empty() && width <= 1) {
        QList<qreal> dashes;
        for (int v : pattern)
            dashes << v;
        pen.setDashPattern(dashes);
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setCapStyle(width <= 1 ? Qt::FlatCap : Qt::RoundCap);
    }
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}
}

// --- shapes in device pixels -----------------------------------------------------------

bool DeviceContext::Impl::lineTo(QPoint a, QPoint b)
{
    if (s.penStyle == Gdi::PS_NULL)
        return true;
    if (kind == Raster) {
        if (!image)
            return false;
        if (s.penWidth <= 1) {
            int phase = 0;
            rasterLine(a, b, phase);
        } else if (a != b) {
            QPainterPath path(QPointF(a) + QPointF(0.5, 0.5));
            path.lineTo(QPointF(b) + QPointF(0.5, 0.5));
            spansRop(strokeSpans(path, s.penWidth, Qt::RoundCap), s.penColor, s.rop2);
        }
        return true;
    }
    if (!painter.isActive())
        return false;
    const QColor c = ropColor(s.penColor);
    if (!c.isValid() || a == b)
        return true;
    applyVectorClip();
    painter.setPen(vectorPen(c, s.penWidth, s.penStyle));
    painter.drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
    return true;
}

DeviceContext::Impl::Frame DeviceContext::Impl::frameOf(QRect box) const
{
    Frame f;
    f.nullPen = s.penStyle == Gdi::PS_NULL;
    f.styled = !StylePattern(s.penStyle).empty() && s.penWidth <= 1;
    f.w = f.nullPen ? 0 : s.penWidth;
    const int grow = (s.penStyle == Gdi::PS_INSIDEFRAME) ? 0 : f.w / 2;
    f.outer = box.adjusted(-grow, -grow, grow, grow);
    return f;
}

void DeviceContext::Impl::vectorFrame(const Frame& f, const QPainterPath& inside, QPainterPath outline,
                                      const QPainterPath& hole, const QPainterPath& styledStroke)
{
    applyVectorClip();
    fillVector(painter, inside, vectorBrush(), Gdi::ToQColor(s.bkColor), s.bkMode == Gdi::OPAQUE);
    const QColor c = ropColor(s.penColor);
    if (f.nullPen || !c.isValid())
        return;
    if (f.styled) {
        painter.setPen(vectorPen(c, 1, s.penStyle));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(styledStroke);
        return;
    }
    outline.setFillRule(Qt::OddEvenFill);
    outline.addPath(hole);
    painter.fillPath(outline, c);
}

bool DeviceContext::Impl::rectangle(QRect box)
{
    if (box.isEmpty())
        return true;
    const Frame f = frameOf(box);
    const bool nullPen = f.nullPen, styled = f.styled;
    const int w = f.w;
    const QRect outer = f.outer;
    const QRect inner = outer.adjusted(w, w, -w, -w);
    if (kind == Raster) {
        if (!image)
            return false;
        spansBrush(rectSpans(inner, area()), s.rop2);
        if (nullPen)
            return true;
        if (styled) {
            int phase = 0;
            const QPoint p0 = outer.topLeft(), p1 = outer.topRight(), p2 = outer.bottomRight(), p3 = outer.bottomLeft();
            if (outer.width() == 1 || outer.height() == 1) {
                std::vector<QPoint> pts;
                for (int y = outer.top(); y <= outer.bottom(); ++y)
                    for (int x = outer.left(); x <= outer.right(); ++x)
                        pts.emplace_back(x, y);
                styledPixels(pts, phase);
                return true;
            }
            rasterLine(p0, p1, phase);
            rasterLine(p1, p2, phase);
            rasterLine(p2, p3, phase);
            rasterLine(p3, p0, phase);
            return true;
        }
        spansRop(Subtract(rectSpans(outer, area()), rectSpans(inner, area())), s.penColor, s.rop2);
        return true;
    }
    if (!painter.isActive())
        return false;
    QPainterPath in, outline, hole, stroke;
    in.addRect(QRectF(inner.x(), inner.y(), inner.width(), inner.height()));
    outline.addRect(QRectF(outer.x(), outer.y(), outer.width(), outer.height()));
    if (!inner.isEmpty())
        hole = in;
    stroke.addRect(QRectF(outer.x() + 0.5, outer.y() + 0.5, outer.width() - 1, outer.height() - 1));
    vectorFrame(f, in, outline, hole, stroke);
    return true;
}

bool DeviceContext::Impl::ellipse(QRect box)
{
    if (box.isEmpty())
        return true;
    const Frame f = frameOf(box);
    const bool nullPen = f.nullPen, styled = f.styled;
    const int w = f.w;
    const QRect outer = f.outer;
    const QRectF outerF(outer.x(), outer.y(), outer.width(), outer.height());
    if (kind == Raster) {
        if (!image)
            return false;
        const std::vector<Span> all = EllipseSpans(outerF);
        if (nullPen) {
            spansBrush(all, s.rop2);
            return true;
        }
        std::vector<Span> ring, inner;
        if (w <= 1) {
            ring = Boundary(all);
            inner = Subtract(all, ring);
        } else {
            inner = EllipseSpans(outerF.adjusted(w, w, -w, -w));
            ring = Subtract(all, inner);
        }
        spansBrush(inner, s.rop2);
        if (styled) {
            int phase = 0;
            styledPixels(orderedOutline(ring, outerF.center()), phase);
        } else {
            spansRop(ring, s.penColor, s.rop2);
        }
        return true;
    }
    if (!painter.isActive())
        return false;
    const QRectF innerF = outerF.adjusted(w, w, -w, -w);
    QPainterPath in, outline, hole, stroke;
    in.addEllipse(nullPen ? outerF : innerF);
    outline.addEllipse(outerF);
    if (innerF.width() > 0 && innerF.height() > 0)
        hole.addEllipse(innerF);
    stroke.addEllipse(outerF.adjusted(0.5, 0.5, -0.5, -0.5));
    vectorFrame(f, in, outline, hole, stroke);
    return true;
}

bool DeviceContext::Impl::polygon(const QPolygonF& pts, bool closed)
{
    if (pts.size() < 2)
        return pts.size() == 1 || !closed;
    const bool nullPen = s.penStyle == Gdi::PS_NULL;
    const QPointF half(0.5, 0.5);
    if (kind == Raster) {
        if (!image)
            return false;
        if (closed)
            spansBrush(PolygonSpans({pts}, s.polyFillMode == Gdi::WINDING), s.rop2);
        if (nullPen)
            return true;
        if (s.penWidth <= 1) {
            int phase = 0;
            const int n = int(pts.size());
            for (int i = 0; i + 1 < n; ++i)
                rasterLine(pts[i].toPoint(), pts[i + 1].toPoint(), phase);
            if (closed)
                rasterLine(pts[n - 1].toPoint(), pts[0].toPoint(), phase);
            return true;
        }
        QPainterPath path(pts[0] + half);
        for (int i = 1; i < pts.size(); ++i)
            path.lineTo(pts[i] + half);
        if (closed)
            path.closeSubpath();
        spansRop(strokeSpans(path, s.penWidth, Qt::RoundCap), s.penColor, s.rop2);
        return true;
    }
    if (!painter.isActive())
        return false;
    applyVectorClip();
    if (closed) {
        QPainterPath fill;
        fill.setFillRule(s.polyFillMode == Gdi::WINDING ? Qt::WindingFill : Qt::OddEvenFill);
        fill.addPolygon(pts);
        fill.closeSubpath();
        fillVector(painter, fill, vectorBrush(), Gdi::ToQColor(s.bkColor), s.bkMode == Gdi::OPAQUE);
    }
    const QColor c = ropColor(s.penColor);
    if (nullPen || !c.isValid())
        return true;
    painter.setPen(vectorPen(c, s.penWidth, s.penStyle));
    painter.setBrush(Qt::NoBrush);
    QPolygonF shifted = pts.translated(half);
    if (closed)
        painter.drawPolygon(shifted);
    else
        painter.drawPolyline(shifted);
    return true;
}

// --- public calls ---------------------------------------------------------------------

QPoint DeviceContext::MoveTo(int x, int y)
{
    const QPoint previous = d->s.cp;
    d->s.cp = QPoint(x, y);
    return previous;
}

QPoint DeviceContext::GetCurrentPosition() const { return d->s.cp; }

bool DeviceContext::LineTo(int x, int y)
{
    const QPoint a = d->toDev(d->s.cp.x(), d->s.cp.y());
    const QPoint b = d->toDev(x, y);
    d->s.cp = QPoint(x, y);
    return d->lineTo(a, b);
}

bool DeviceContext::Polyline(const QVector<QPoint>& points)
{
    QPolygonF dev;
    for (const QPoint& p : points)
        dev << QPointF(d->toDev(p.x(), p.y()));
    return d->polygon(dev, false);
}

bool DeviceContext::Rectangle(int l, int t, int r, int b)
{
    return d->rectangle(normalizedBox(d->toDev(l, t), d->toDev(r, b)));
}

bool DeviceContext::Ellipse(int l, int t, int r, int b)
{
    return d->ellipse(normalizedBox(d->toDev(l, t), d->toDev(r, b)));
}

bool DeviceContext::Polygon(const QVector<QPoint>& points)
{
    QPolygonF dev;
    for (const QPoint& p : points)
        dev << QPointF(d->toDev(p.x(), p.y()));
    return d->polygon(dev, true);
}

bool DeviceContext::Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye)
{
    if (d->s.penStyle == Gdi::PS_NULL)
        return true;
    const QRect box = normalizedBox(d->toDev(l, t), d->toDev(r, b));
    if (box.isEmpty())
        return true;
    const QRectF boxF(box.x(), box.y(), box.width(), box.height());
    const QPointF c = boxF.center();
    const QPointF ps = d->toDevF(xs, ys), pe = d->toDevF(xe, ye);
    // Angles as seen on the device (y down), counter-clockwise.
    const double start = std::atan2(c.y() - ps.y(), ps.x() - c.x());
    double end = std::atan2(c.y() - pe.y(), pe.x() - c.x());
    if (d->kind == Impl::Raster) {
        if (!d->image)
            return false;
        if (d->s.penWidth <= 1) {
            std::vector<QPoint> pts;
            for (const QPoint& p : orderedOutline(Boundary(EllipseSpans(boxF)), c)) {
                const double a = std::atan2(c.y() - (p.y() + 0.5), (p.x() + 0.5) - c.x());
                if (angleInSweep(a, start, end))
                    pts.push_back(p);
            }
            int phase = 0;
            d->styledPixels(pts, phase);
            return true;
        }
    }
    double sweep = end - start;
    if (sweep <= 0)
        sweep += 2 * kPi;
    const QRectF centred = boxF.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.arcMoveTo(centred, start * 180.0 / kPi);
    path.arcTo(centred, start * 180.0 / kPi, sweep * 180.0 / kPi);
    if (d->kind == Impl::Raster) {
        d->spansRop(strokeSpans(path, d->s.penWidth, Qt::RoundCap), d->s.penColor, d->s.rop2);
        return true;
    }
    if (!d->painter.isActive())
        return false;
    const QColor col = d->ropColor(d->s.penColor);
    if (!col.isValid())
        return true;
    d->applyVectorClip();
    d->painter.setPen(vectorPen(col, d->s.penWidth, d->s.penStyle));
    d->painter.setBrush(Qt::NoBrush);
    d->painter.drawPath(path);
    return true;
}

bool DeviceContext::Impl::fillBox(QRect box, ColorRef color)
{
    if (box.isEmpty())
        return true;
    color = Gdi::Resolve(color);
    if (kind == Raster) {
        if (!image)
            return false;
        // A solid rectangle: rows filled straight into the image (one detach,
        // no span list), which is what a barcode's every bar costs.
        const QRect r = box.intersected(area());
        if (r.isEmpty())
            return true;
        const uint32_t p = DcRaster::ToRgb32(color);
        const qsizetype stride = image->bytesPerLine();
        uchar* first = image->bits() + r.top() * stride + qsizetype(r.left()) * 4;
        std::fill_n(reinterpret_cast<uint32_t*>(first), r.width(), p);
        const size_t bytes = size_t(r.width()) * 4;
        uchar* row = first + stride;
        for (int y = r.top() + 1; y <= r.bottom(); ++y, row += stride)
            std::memcpy(row, first, bytes);
        return true;
    }
    if (!painter.isActive())
        return false;
    applyVectorClip();
    painter.fillRect(box, Gdi::ToQColor(color));
    return true;
}

bool DeviceContext::FillRect(int l, int t, int r, int b, ColorRef color)
{
    return d->fillBox(normalizedBox(d->toDev(l, t), d->toDev(r, b)), color);
}

bool DeviceContext::FillRects(const std::vector<Box>& boxes, ColorRef color)
{
    if (d->kind == Impl::Raster || boxes.size() < 2) {
        bool ok = true;
        for (const Box& b : boxes)
            ok = FillRect(b.l, b.t, b.r, b.b, color) && ok;
        return ok;
    }
    if (!d->painter.isActive())
        return false;
    // The same device boxes as FillRect's, with the pen and brush set once:
    // one graphics state for all of them on a PDF page. Each box stays a fill
    // of its own, so renderers snap its edges to pixels as they do FillRect's.
    d->applyVectorClip();
    QPainter& p = d->painter;
    const QPen pen = p.pen();
    const QBrush brush = p.brush();
    p.setPen(Qt::NoPen);
    p.setBrush(Gdi::ToQColor(Gdi::Resolve(color)));
    for (const Box& b : boxes) {
        const QRect box = normalizedBox(d->toDev(b.l, b.t), d->toDev(b.r, b.b));
        if (!box.isEmpty())
            p.drawRect(box);
    }
    p.setBrush(brush);
    p.setPen(pen);
    return true;
}

ColorRef DeviceContext::SetPixel(int x, int y, ColorRef color)
{
    color = Gdi::Resolve(color);
    const QPoint p = d->toDev(x, y);
    if (!d->area().contains(p))
        return Gdi::CLR_INVALID;
    if (d->kind == Impl::Raster) {
        if (!d->image)
            return Gdi::CLR_INVALID;
        reinterpret_cast<uint32_t*>(d->image->scanLine(p.y()))[p.x()] = ToRgb32(color);
        return color;
    }
    if (!d->painter.isActive())
        return Gdi::CLR_INVALID;
    d->applyVectorClip();
    d->painter.fillRect(QRect(p, QSize(1, 1)), Gdi::ToQColor(color));
    return color;
}

ColorRef DeviceContext::GetPixel(int x, int y) const
{
    const QPoint p = d->toDev(x, y);
    if (d->kind != Impl::Raster || !d->image || !d->area().contains(p))
        return Gdi::CLR_INVALID;
    return FromRgb32(d->image->pixel(p));
}

// --- the VB scale -----------------------------------------------------------------------

namespace {
QRect inclusiveBox(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}
}

bool DeviceContext::LineF(double x1, double y1, double x2, double y2)
{
    const QPoint a = ScaleToDevicePoint(x1, y1);
    const QPoint b = ScaleToDevicePoint(x2, y2);
    if (!d->lineTo(a, b))
        return false;
    // VB's Line also sets the last point.
    if (d->s.penStyle != Gdi::PS_NULL && d->s.penWidth <= 1) {
        if (d->kind == Impl::Raster) {
            d->pixelRop(b.x(), b.y(), d->s.penColor, d->s.rop2);
        } else {
            const QColor c = d->ropColor(d->s.penColor);
            if (c.isValid())
                d->painter.fillRect(QRect(b, QSize(1, 1)), c);
        }
    }
    return true;
}

bool DeviceContext::RectangleF(double x1, double y1, double x2, double y2)
{
    return d->rectangle(inclusiveBox(ScaleToDevicePoint(x1, y1), ScaleToDevicePoint(x2, y2)));
}

bool DeviceContext::FillRectF(double x1, double y1, double x2, double y2, ColorRef color)
{
    return d->fillBox(inclusiveBox(ScaleToDevicePoint(x1, y1), ScaleToDevicePoint(x2, y2)), color);
}

bool DeviceContext::EllipseF(double x1, double y1, double x2, double y2)
{
    return d->ellipse(inclusiveBox(ScaleToDevicePoint(x1, y1), ScaleToDevicePoint(x2, y2)));
}

bool DeviceContext::CircleF(double cx, double cy, double radius, double aspect, double start, double end)
{
    if (radius < 0 || aspect <= 0)
        return false;
    const double u = UnitsPerInch();
    const double rPxX = u == 0.0 ? radius : radius * m_dpiX / u;
    double rx = rPxX, ry = rPxX * double(m_dpiY) / m_dpiX;
    if (aspect < 1.0)
        ry *= aspect;
    else
        rx /= aspect;
    const QPointF c = ScaleToDevice(cx, cy);
    const QRect box(QPoint(int(std::floor(c.x() - rx + 0.5)), int(std::floor(c.y() - ry + 0.5))),
                    QPoint(int(std::floor(c.x() + rx + 0.5)), int(std::floor(c.y() + ry + 0.5))));
    if (start == end)
        return d->ellipse(box);
    // An arc: draw through Arc() in device pixels with radial points.
    const QPointF bc(box.x() + box.width() / 2.0, box.y() + box.height() / 2.0);
    const double a0 = std::fabs(start), a1 = std::fabs(end);
    const QPoint ps(int(std::lround(bc.x() + 1000 * std::cos(a0))), int(std::lround(bc.y() - 1000 * std::sin(a0))));
    const QPoint pe(int(std::lround(bc.x() + 1000 * std::cos(a1))), int(std::lround(bc.y() - 1000 * std::sin(a1))));
    // Arc() maps logical to device; do it in device units directly.
    const State keep = d->s;
    d->s.mapMode = Gdi::MM_TEXT;
    d->s.winOrg = d->s.vpOrg = QPoint();
    d->s.winExt = d->s.vpExt = QSize(1, 1);
    const bool ok = Arc(box.left(), box.top(), box.right() + 1, box.bottom() + 1, ps.x(), ps.y(), pe.x(), pe.y());
    const QPoint cp = d->s.cp;
    d->s = keep;
    d->s.cp = cp;
    return ok;
}

ColorRef DeviceContext::PSetF(double x, double y, ColorRef color)
{
    color = Gdi::Resolve(color);
    const QPoint p = ScaleToDevicePoint(x, y);
    if (!d->area().contains(p))
        return Gdi::CLR_INVALID;
    if (d->kind == Impl::Raster) {
        if (!d->image)
            return Gdi::CLR_INVALID;
        const int w = d->s.penWidth;
        if (w <= 1)
            d->pixelRop(p.x(), p.y(), color, d->s.rop2);
        else
            d->spansRop(EllipseSpans(QRectF(p.x() + 0.5 - w / 2.0, p.y() + 0.5 - w / 2.0, w, w)), color, d->s.rop2);
        return color;
    }
    if (!d->painter.isActive())
        return Gdi::CLR_INVALID;
    d->applyVectorClip();
    d->painter.fillRect(QRect(p, QSize(1, 1)), Gdi::ToQColor(color));
    return color;
}

// Pixel-level drawing of raster targets: spans, lines, mix modes.

#include "platform/DeviceContextImpl.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace DcRaster {

uint32_t Rop2(uint32_t d, uint32_t p, int mode)
{
    uint32_t r;
    switch (mode) {
    case Gdi::R2_BLACK: r = 0; break;
    case Gdi::R2_NOTMERGEPEN: r = ~(p | d); break;
    case Gdi::R2_MASKNOTPEN: r = ~p & d; break;
    case Gdi::R2_NOTCOPYPEN: r = ~p; break;
    case Gdi::R2_MASKPENNOT: r = p & ~d; break;
    case Gdi::R2_NOT: r = ~d; break;
    case Gdi::R2_XORPEN: r = p ^ d; break;
    case Gdi::R2_NOTMASKPEN: r = ~(p & d); break;
    case Gdi::R2_MASKPEN: r = p & d; break;
    case Gdi::R2_NOTXORPEN: r = ~(p ^ d); break;
    case Gdi::R2_NOP: r = d; break;
    case Gdi::R2_MERGENOTPEN: r = ~p | d; break;
    case Gdi::R2_MERGEPENNOT: r = p | ~d; break;
    case Gdi::R2_MERGEPEN: r = p | d; break;
    case Gdi::R2_WHITE: r = 0xFFFFFFu; break;
    default: r = p; break; // R2_COPYPEN
    }
    return 0xFF000000u | (r & 0xFFFFFFu);
}

QPainter::CompositionMode CompositionFor(int rop2)
{
    switch (rop2) {
    case Gdi::R2_BLACK: return QPainter::RasterOp_ClearDestination;
    case Gdi::R2_NOTMERGEPEN: return QPainter::RasterOp_NotSourceAndNotDestination;
    case Gdi::R2_MASKNOTPEN: return QPainter::RasterOp_NotSourceAndDestination;
    case Gdi::R2_NOTCOPYPEN: return QPainter::RasterOp_NotSource;
    case Gdi::R2_MASKPENNOT: return QPainter::RasterOp_SourceAndNotDestination;
    case Gdi::R2_NOT: return QPainter::RasterOp_NotDestination;
    case Gdi::R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    case Gdi::R2_NOTMASKPEN: return QPainter::RasterOp_NotSourceOrNotDestination;
    case Gdi::R2_MASKPEN: return QPainter::RasterOp_SourceAndDestination;
    case Gdi::R2_NOTXORPEN: return QPainter::RasterOp_NotSourceXorDestination;
    case Gdi::R2_NOP: return QPainter::CompositionMode_Destination;
    case Gdi::R2_MERGENOTPEN: return QPainter::RasterOp_NotSourceOrDestination;
    case Gdi::R2_MERGEPENNOT: return QPainter::RasterOp_SourceOrNotDestination;
    case Gdi::R2_MERGEPEN: return QPainter::RasterOp_SourceOrDestination;
    case Gdi::R2_WHITE: return QPainter::RasterOp_SetDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

const std::vector<int>& StylePattern(int style)
{
    // The cosmetic pen styles of GDI, in pixels: on, off, on, off, ...
    static const std::vector<int> none;
    static const std::vector<int> dash{18, 6};
    static const std::vector<int> dot{3, 3};
    static const std::vector<int> dashDot{9, 6, 3, 6};
    static const std::vector<int> dashDotDot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case Gdi::PS_DASH: return dash;
    case Gdi::PS_DOT: return dot;
    case Gdi::PS_DASHDOT: return dashDot;
    case Gdi::PS_DASHDOTDOT: return dashDotDot;
    default: return none;
    }
}

std::vector<QPoint> LinePixels(QPoint a, QPoint b)
{
    std::vector<QPoint> out;
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = std::abs(b.y() - y);
    const int stepX = b.x() >= x ? 1 : -1, stepY = b.y() >= y ? 1 : -1;
    out.reserve(size_t(std::max(dx, dy)));
    if (dx >= dy) {
        int err = 2 * dy - dx;
        for (int i = 0; i < dx; ++i) {
            out.emplace_back(x, y);
            if (err > 0) {
                y += stepY;
                err -= 2 * dx;
            }
            err += 2 * dy;
            x += stepX;
        }
    } else {
        int err = 2 * dx - dy;
        for (int i = 0; i < dy; ++i) {
            out.emplace_back(x, y);
            if (err > 0) {
                x += stepX;
                err -= 2 * dy;
            }
            err += 2 * dx;
            y += stepY;
        }
    }
    return out;
}

std::vector<Span> EllipseSpans(const QRectF& box)
{
    std::vector<Span> out;
    const QRectF r = box.normalized();
    if (r.width() <= 0 || r.height() <= 0)
        return out;
    const double cx = r.center().x(), cy = r.center().y();
    const double rx = r.width() / 2.0, ry = r.height() / 2.0;
    const int y0 = int(std::floor(r.top())), y1 = int(std::ceil(r.bottom()));
    for (int y = y0; y < y1; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        if (dy * dy > 1.0)
            continue;
        const double hw = rx * std::sqrt(1.0 - dy * dy);
        const int xa = int(std::ceil(cx - hw - 0.5));
        const int xb = int(std::floor(cx + hw - 0.5));
        // A pixel whose centre lies exactly on the right edge is outside.
        const int xbEx = (cx + hw - 0.5 == double(xb)) ? xb - 1 : xb;
        if (xbEx >= xa)
            out.push_back({y, xa, xbEx});
    }
    return out;
}

std::vector<Span> PolygonSpans(const QList<QPolygonF>& polygons, bool winding)
{
    struct Edge {
        double x0, y0, x1, y1;
        int dir;
    };
    std::vector<Edge> edges;
    double top = 1e18, bottom = -1e18;
    for (const QPolygonF& poly : polygons) {
        const int n = int(poly.size());
        for (int i = 0; i < n; ++i) {
            const QPointF a = poly[i];
            const QPointF b = poly[(i + 1) % n];
            if (a.y() == b.y())
                continue;
            if (a.y() < b.y())
                edges.push_back({a.x(), a.y(), b.x(), b.y(), 1});
            else
                edges.push_back({b.x(), b.y(), a.x(), a.y(), -1});
            top = std::min({top, a.y(), b.y()});
            bottom = std::max({bottom, a.y(), b.y()});
        }
    }
    std::vector<Span> out;
    if (edges.empty())
        return out;
    std::vector<std::pair<double, int>> xs;
    for (int y = int(std::floor(top)); y < int(std::ceil(bottom)); ++y) {
        const double yc = y + 0.5;
        xs.clear();
        for (const Edge& e : edges)
            if (e.y0 <= yc && yc < e.y1)
                xs.emplace_back(e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir);
        std::sort(xs.begin(), xs.end());
        int count = 0;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            count = winding ? count + xs[i].second : count + 1;
            const bool inside = winding ? count != 0 : (count % 2) == 1;
            if (!inside)
                continue;
            // Pixels whose centres lie in [xa, xb).
            const int a = int(std::ceil(xs[i].first - 0.5));
            const int b = int(std::ceil(xs[i + 1].first - 0.5)) - 1;
            if (b >= a) {
                if (!out.empty() && out.back().y == y && out.back().x1 >= a - 1)
                    out.back().x1 = std::max(out.back().x1, b);
                else
                    out.push_back({y, a, b});
            }
        }
    }
    return out;
}

std::vector<Span> Subtract(const std::vector<Span>& a, const std::vector<Span>& b)
{
    std::map<int, Span> cut;
    for (const Span& s : b)
        cut[s.y] = s;
    std::vector<Span> out;
    for (const Span& s : a) {
        auto it = cut.find(s.y);
        if (it == cut.end() || it->second.x1 < s.x0 || it->second.x0 > s.x1) {
            out.push_back(s);
            continue;
        }
        if (it->second.x0 > s.x0)
            out.push_back({s.y, s.x0, it->second.x0 - 1});
        if (it->second.x1 < s.x1)
            out.push_back({s.y, it->second.x1 + 1, s.x1});
    }
    return out;
}

std::vector<Span> Boundary(const std::vector<Span>& rows)
{
    std::map<int, Span> byRow;
    for (const Span& s : rows)
        byRow[s.y] = s;
    std::vector<Span> interior;
    for (const Span& s : rows) {
        auto up = byRow.find(s.y - 1);
        auto down = byRow.find(s.y + 1);
        if (up == byRow.end() || down == byRow.end())
            continue;
        const int a = std::max({up->second.x0, down->second.x0, s.x0 + 1});
        const int b = std::min({up->second.x1, down->second.x1, s.x1 - 1});
        if (b >= a)
            interior.push_back({s.y, a, b});
    }
    return Subtract(rows, interior);
}

} // namespace DcRaster

using namespace DcRaster;

void DeviceContext::Impl::spanRop(int y, int x0, int x1, ColorRef color, int rop2)
{
    const QRect a = area();
    if (!image || y < a.top() || y > a.bottom())
        return;
    x0 = std::max(x0, a.left());
    x1 = std::min(x1, a.right());
    if (x1 < x0)
        return;
    auto* line = reinterpret_cast<uint32_t*>(image->scanLine(y));
    const uint32_t p = ToRgb32(color);
    if (rop2 == Gdi::R2_COPYPEN) {
        std::fill(line + x0, line + x1 + 1, p);
        return;
    }
    for (int x = x0; x <= x1; ++x)
        line[x] = Rop2(line[x], p, rop2);
}

void DeviceContext::Impl::spansRop(const std::vector<Span>& spans, ColorRef color, int rop2)
{
    for (const Span& sp : spans)
        spanRop(sp.y, sp.x0, sp.x1, color, rop2);
}

void DeviceContext::Impl::spanBrush(int y, int x0, int x1, int rop2)
{
    if (s.brushStyle == Gdi::BS_NULL)
        return;
    if (s.brushStyle == Gdi::BS_SOLID) {
        spanRop(y, x0, x1, s.brushColor, rop2);
        return;
    }
    const QRect a = area();
    if (!image || y < a.top() || y > a.bottom())
        return;
    x0 = std::max(x0, a.left());
    x1 = std::min(x1, a.right());
    const uint8_t row = Gdi::HatchPattern(s.hatch)[y & 7];
    const bool opaque = s.bkMode == Gdi::OPAQUE;
    auto* line = reinterpret_cast<uint32_t*>(image->scanLine(y));
    const uint32_t fg = ToRgb32(s.brushColor), bg = ToRgb32(s.bkColor);
    for (int x = x0; x <= x1; ++x) {
        if (row & (0x80 >> (x & 7)))
            line[x] = Rop2(line[x], fg, rop2);
        else if (opaque)
            line[x] = Rop2(line[x], bg, rop2);
    }
}

void DeviceContext::Impl::spansBrush(const std::vector<Span>& spans, int rop2)
{
    for (const Span& sp : spans)
        spanBrush(sp.y, sp.x0, sp.x1, rop2);
}

void DeviceContext::Impl::pixelRop(int x, int y, ColorRef color, int rop2)
{
    if (!image || !area().contains(x, y))
        return;
    auto* line = reinterpret_cast<uint32_t*>(image->scanLine(y));
    line[x] = Rop2(line[x], ToRgb32(color), rop2);
}

void DeviceContext::Impl::styledPixels(const std::vector<QPoint>& pts, int& phase)
{
    const std::vector<int>& pattern = StylePattern(s.penStyle);
    if (pattern.empty() || s.penWidth > 1) {
        for (const QPoint& p : pts)
            pixelRop(p.x(), p.y(), s.penColor, s.rop2);
        return;
    }
    int period = 0;
    for (int v : pattern)
        period += v;
    for (const QPoint& p : pts) {
        int pos = phase % period;
        size_t i = 0;
        while (pos >= pattern[i]) {
            pos -= pattern[i];
            ++i;
        }
        const bool on = (i % 2) == 0;
        if (on)
            pixelRop(p.x(), p.y(), s.penColor, s.rop2);
        else if (s.bkMode == Gdi::OPAQUE)
            pixelRop(p.x(), p.y(), s.bkColor, s.rop2);
        ++phase;
    }
}

void DeviceContext::Impl::rasterLine(QPoint a, QPoint b, int& phase)
{
    if (a.y() == b.y() && StylePattern(s.penStyle).empty()) {
        if (a.x() == b.x())
            return;
        if (a.x() < b.x())
            spanRop(a.y(), a.x(), b.x() - 1, s.penColor, s.rop2);
        else
            spanRop(a.y(), b.x() + 1, a.x(), s.penColor, s.rop2);
        return;
    }
    if (a.x() == b.x() && StylePattern(s.penStyle).empty()) {
        // A vertical bar column: the common case of barcode painting.
        const QRect r = area();
        if (!image || a.y() == b.y() || a.x() < r.left() || a.x() > r.right())
            return;
        // Rows a.y() towards b.y(), b.y() excluded, within the clip.
        int y0 = b.y() > a.y() ? a.y() : b.y() + 1;
        int y1 = b.y() > a.y() ? b.y() - 1 : a.y();
        y0 = std::max(y0, r.top());
        y1 = std::min(y1, r.bottom());
        if (y1 < y0)
            return;
        const uint32_t p = ToRgb32(s.penColor);
        uchar* base = image->bits();
        const qsizetype stride = image->bytesPerLine();
        uchar* row = base + y0 * stride + qsizetype(a.x()) * 4;
        if (s.rop2 == Gdi::R2_COPYPEN) {
            for (int y = y0; y <= y1; ++y, row += stride)
                *reinterpret_cast<uint32_t*>(row) = p;
        } else {
            for (int y = y0; y <= y1; ++y, row += stride) {
                auto* px = reinterpret_cast<uint32_t*>(row);
                *px = Rop2(*px, p, s.rop2);
            }
        }
        return;
    }
    styledPixels(LinePixels(a, b), phase);
}

/*
 * Computes the link editor's geometry from plain numbers, with y growing downwards and no state
 * kept between calls. ListItemLocation places a row on the canvas, LinkEnds turns two such places
 * into end points, and RibbonOf builds the strands from them with bends from OffsetPoints. HitTest
 * measures against those strands, while NearestLink uses the straight line through the ends.
 * SetupScrollBars and CanvasAtScroll are a pair: the second turns a scroll value back into a
 * canvas position using the first one's results.
 */
#include "data/LinkGeometry.h"

#include "platform/Vb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace LinkGeometry {

namespace {
int32_t round32(double v) { return static_cast<int32_t>(Vb::RoundHalfEven(v)); }
}

Grid Layout(int nTables, int32_t W, int32_t H, int32_t w, int32_t R, int32_t minX, int32_t minY)
{
    Grid g;
    if (nTables <= 0)
        return g;
    if (nTables > 3) {
        // Adding 0.45 before rounding pushes most roots up: 4 tables give 2.45 and so 2 columns, 5
        // give 2.69 and so 3. The grid is square, so with 5 tables the third row stays empty but
        // still counts in the gaps.
        g.columns = round32(std::sqrt(double(nTables)) + 0.45);
        g.rows = g.columns;
    } else {
        g.columns = nTables;
        g.rows = 1;
    }
    const double gx = double(W - w * g.columns) / (g.columns + 1);
    const double gx3 = double(W - 3 * w) / 4;
    // The gap is at least what three columns would get, so a wider grid can run past the view:
    // with W 10000 and w 2000, four columns would have 400 each but take 1000.
    g.gapX = round32(gx3 > gx ? gx3 : gx);
    const double gy = double(H - R * g.rows) / (g.rows + 1);
    const double gy1 = double(H - R) / 4;
    g.gapY = round32(gy1 > gy ? gy1 : gy);
    for (int k = 1; k <= nTables; ++k) {
        const int i = (k - 1) / g.columns + 1;
        const int j = (k - 1) % g.columns + 1;
        const int32_t top = g.gapY * i + minY + (i - 1) * R;
        const int32_t left = round32(double(w) * (j - 1) + double(g.gapX) * j + minX);
        g.cells << QPoint(left, top);
    }
    return g;
}

RowPlace ListItemLocation(const ListPlace& list, const QRect& r, int32_t captionHeight)
{
    RowPlace p;
    p.left = round32(list.left + r.left() * 15.0);
    p.top = round32(list.top + r.top() * 15.0 + captionHeight);
    // Taken from the list window and not from the row's rectangle, so a link leaves from the
    // window's border.
    p.right = round32(double(list.left) + list.width);
    // QRect's bottom() is the last pixel inside, hence the + 1: a row at pixel 20 and 16 high ends
    // at 36 x 15 = 540 twips, before the offsets.
    p.bottom = round32(list.top + (r.bottom() + 1) * 15.0 + captionHeight);
    return p;
}

namespace {
// The ribbon reaches from 30 above y to 90 below it, so a row outside the window gets a y that
// puts the ribbon's outer edge exactly on the window's edge. A y already inside is left alone.
double clampY(double y, const ListPlace& l)
{
    const double t = l.top, b = double(l.top) + l.height;
    if (y < t)
        y = t + 30;
    if (y > b)
        y = b - 90;
    return y;
}
}

Ends LinkEnds(const ListPlace& startList, const RowPlace& r1, const ListPlace& stopList, const RowPlace& r2)
{
    Ends e;
    // The ends are ordered by the rows' left edges, so after a swap xs belongs to the stop list.
    // Equal edges keep the start list first.
    if (r1.left <= r2.left) {
        e = {double(r1.right), clampY(r1.top, startList), double(r2.left), clampY(r2.top, stopList)};
    } else {
        e = {double(r2.right), clampY(r2.top, stopList), double(r1.left), clampY(r1.top, startList)};
    }
    return e;
}

std::pair<double, double> OffsetPoints(const Ends& e, double o)
{
    const double xs = e.xs, ys = e.ys, xe = e.xe, ye = e.ye;
    // The middle segment is vertical here. This has to be tested before the slope, whose divisor
    // would be zero.
    if (xe - 150 == xs + 150) {
        const double p = ye < ys ? xs + 150 + o : xs + 150 - o;
        return {p, p};
    }
    const float m = static_cast<float>((ye - ys) / (xe - xs - 300));
    const double k = ys - double(m) * (xs + 150);
    // A nearly flat segment keeps its unshifted x values, as the formulas below divide by m.
    if (std::fabs(m) < 0.1f)
        return {xs + 150, xe - 150};
    // The strand follows a line parallel to the middle segment at distance o; a and b are where
    // the two such lines cross y = ys + o. For ends (0,0) and (700,400) with o 15, m is 1 and k is
    // -150, so a is 186.2 and b 143.8. The link goes down, so the smaller is taken and the second
    // point is 543.8.
    const double root = o * std::sqrt(double(m) * m + 1);
    const double a = (ys + o - k + root) / m;
    const double b = (ys + o - k - root) / m;
    const double first = ye < ys ? std::max(a, b) : std::min(a, b);
    return {first, first + (ye - ys) / m};
}

Ribbon RibbonOf(const Ends& e)
{
    const double xs = e.xs, ys = e.ys, xe = e.xe, ye = e.ye;
    Ribbon r;
    auto seg = [](double x1, double y1, double x2, double y2) { return QLineF(x1, y1, x2, y2); };
    r.strands[0] = {seg(xs, ys - 30, xs + 30, ys - 30),   seg(xs + 30, ys - 30, xs + 30, ys),
                    seg(xs + 30, ys, xs + 150, ys),       seg(xs + 150, ys, xe - 150, ye),
                    seg(xe - 150, ye, xe - 30, ye),       seg(xe - 30, ye, xe - 30, ye - 30),
                    seg(xe - 30, ye - 30, xe, ye - 30)};
    const auto [p1, p2] = OffsetPoints(e, 15);
    r.strands[1] = {seg(xs, ys - 15, xs + 30, ys - 15),   seg(xs + 30, ys + 15, xs + 150, ys + 15),
                    seg(xs + 150, ys + 15, p1, ys + 15),  seg(p1, ys + 15, p2, ye + 15),
                    seg(p2, ye + 15, xe - 30, ye + 15),   seg(xe - 30, ye - 15, xe, ye - 15)};
    const auto [q1, q2] = OffsetPoints(e, 60);
    r.strands[2] = {seg(xs, ys + 90, xs + 30, ys + 90),   seg(xs + 30, ys + 90, xs + 30, ys + 60),
                    seg(xs + 30, ys + 60, q1, ys + 60),   seg(q1, ys + 60, q2, ye + 60),
                    seg(q2, ye + 60, xe - 30, ye + 60),   seg(xe - 30, ye + 60, xe - 30, ye + 90),
                    seg(xe - 30, ye + 90, xe, ye + 90)};
    return r;
}

double DistanceToSegment(const QPointF& p, const QLineF& s)
{
    const QPointF d = s.p2() - s.p1();
    const double len2 = d.x() * d.x() + d.y() * d.y();
    double t = 0;
    // When both ends coincide t stays 0, which avoids a division by zero and measures to that
    // point.
    if (len2 > 0)
        t = std::clamp(((p.x() - s.x1()) * d.x() + (p.y() - s.y1()) * d.y()) / len2, 0.0, 1.0);
    const QPointF q = s.p1() + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

int HitTest(const QList<Ends>& links, const QPointF& p, double tolerance)
{
    int best = -1;
    double bestD = std::numeric_limits<double>::max();
    for (int i = 0; i < links.size(); ++i) {
        const Ribbon r = RibbonOf(links[i]);
        // Measures to the strand lines, not to the area between them: on a flat link the lines at
        // 15 and 60 are 45 apart, so a point midway is 22.5 away and needs at least that
        // tolerance.
        double d = std::numeric_limits<double>::max();
        for (const auto& strand : r.strands)
            for (const QLineF& s : strand)
                d = std::min(d, DistanceToSegment(p, s));
        if (d <= tolerance && d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

int NearestLink(const QList<Ends>& links, const QPointF& p)
{
    int best = -1;
    double bestD = kNoLinkDistance;
    for (int i = 0; i < links.size(); ++i) {
        const Ends& e = links[i];
        double d;
        if (e.xe == e.xs) {
            d = std::abs(p.x() - e.xs);   // a vertical line: the limit of the slope form
        } else {
            const double m = static_cast<float>((e.ye - e.ys) / (e.xe - e.xs));
            d = std::abs(m * p.x() - p.y() + e.ys - m * e.xs) / std::sqrt(m * m + 1);
        }
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

int DropRow(double y, double rowHeight, int nTopRow, int nCount)
{
    if (nCount <= 0)
        return -1;
    int row = nTopRow;
    // With top row 3 and height 240, y 500 gives 3 + 2 = 5, which becomes 4 in a list of five. A
    // height of zero or less leaves the top row.
    if (rowHeight > 0)
        row += static_cast<int>(std::trunc(Vb::RoundHalfEven(y) / rowHeight));
    return std::clamp(row, 0, nCount - 1);
}

ScrollSetup SetupScrollBars(const ScrollInput& in)
{
    ScrollSetup s;
    s.canvas = in.canvas;
    for (const QRect& r : in.lists)
        s.lists << QPoint(std::max(0, r.left()), std::max(0, r.top()));
    // The extent of the list windows.
    for (qsizetype i = 0; i < in.lists.size(); ++i) {
        const QRect r(s.lists[i], in.lists[i].size());
        const int32_t right = r.left() + r.width(), bottom = r.top() + r.height();
        if (i == 0) {
            s.minX = r.left(), s.minY = r.top(), s.maxX = right, s.maxY = bottom;
        } else {
            s.minX = std::min(s.minX, r.left()), s.minY = std::min(s.minY, r.top());
            s.maxX = std::max(s.maxX, right), s.maxY = std::max(s.maxY, bottom);
        }
    }
    const int32_t W = in.inner.width(), H = in.inner.height();
    // The canvas's left plus viewX is 0, so the move below makes the left -minX, putting the
    // lists' left edge at the view's edge.
    int32_t viewX = -s.canvas.left(), viewY = -s.canvas.top();
    // A view that shows none of the extent comes back to its edge.
    if (W + viewX < s.minX || s.maxX < viewX)
        s.canvas.moveLeft(s.canvas.left() + viewX - s.minX);
    if (H + viewY < s.minY || s.maxY < viewY)
        s.canvas.moveTop(s.canvas.top() + viewY - s.minY);
    s.canvasLeft = s.canvas.left();
    s.canvasTop = s.canvas.top();
    s.viewX = viewX = -s.canvasLeft;
    s.viewY = viewY = -s.canvasTop;
    s.hEnabled = s.minX < viewX || W + viewX < s.maxX;
    s.vEnabled = s.minY < viewY || H + viewY < s.maxY;
    // Taking the view's corner into the extent keeps the scroll values below from going negative.
    s.minX = std::min(s.minX, viewX);
    s.minY = std::min(s.minY, viewY);
    s.extentWidth = s.maxX - s.minX;
    s.extentHeight = s.maxY - s.minY;
    if (W > s.extentWidth) {
        s.extentWidth = W;
        s.maxX = s.minX + s.extentWidth;
    }
    if (H > s.extentHeight) {
        s.extentHeight = H;
        s.maxY = s.minY + s.extentHeight;
    }
    const QSize first = in.lists.isEmpty() ? QSize() : in.lists[0].size();
    // Grows with room for three more windows of the first list's width: maxX 9000 and width 2000
    // give 15000.
    if (s.canvas.width() < s.maxX)
        s.canvas.setWidth(3 * first.width() + s.maxX);
    if (s.canvas.height() < s.maxY)
        s.canvas.setHeight(3 * first.height() + s.maxY);
    if (s.extentWidth > 0)
        s.hValue = static_cast<int16_t>(round32(double(viewX - s.minX) * 100 / s.extentWidth));
    if (s.extentHeight > 0)
        s.vValue = static_cast<int16_t>(round32(double(viewY - s.minY) * 100 / s.extentHeight));
    return s;
}

int32_t CanvasAtScroll(int32_t canvasStart, int32_t extent, int32_t min, int32_t view, int value)
{
    // canvasStart and view must come from the same set-up, where they cancel out and leave -(min +
    // value x extent / 100). With min 0 and extent 6000, value 25 gives -1500.
    return round32(canvasStart - double(extent) / 100 * value - min + view);
}

}

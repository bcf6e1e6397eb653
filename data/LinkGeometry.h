#pragma once
// The arithmetic of the link editor, in canvas twips: where the table lists
// are first placed, where a link's line ends, the three strands of its
// ribbon, which link a point hits, and which row a drop lands on.

#include <QList>
#include <QLineF>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

namespace LinkGeometry {

// Grid placement of N list windows, each w wide and R high (caption included),
// in a view of W x H whose top-left corner is canvas point (minX, minY).
struct Grid {
    int columns = 0;
    int rows = 0;
    int32_t gapX = 0;
    int32_t gapY = 0;
    QList<QPoint> cells;   // top-left of list k-1
};
Grid Layout(int nTables, int32_t W, int32_t H, int32_t w, int32_t R, int32_t minX, int32_t minY);

// One list window on the canvas and one of its rows.
struct ListPlace {
    int32_t left = 0, top = 0, width = 0, height = 0;
};
struct RowPlace {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};
// The row's place: its rectangle in the list's client area (pixels, 15 twips
// each) moved by the list window's place and caption height.
RowPlace ListItemLocation(const ListPlace& list, const QRect& rowPixels, int32_t captionHeight);

// A link's end points: from the right edge of the list further left to the left
// edge of the other, at the rows' top edges clamped into their list windows.
struct Ends {
    double xs = 0, ys = 0, xe = 0, ye = 0;
};
Ends LinkEnds(const ListPlace& startList, const RowPlace& startRow, const ListPlace& stopList,
              const RowPlace& stopRow);

// The offset points of a strand o twips below the ribbon's middle segment.
std::pair<double, double> OffsetPoints(const Ends& e, double o);

// The ribbon's three strands: light (caption colour), window colour, dark.
struct Ribbon {
    QList<QLineF> strands[3];
};
Ribbon RibbonOf(const Ends& e);

// The distance from a point to the segment (no division by the run, so a
// vertical link is measured like any other).
double DistanceToSegment(const QPointF& p, const QLineF& s);
// The nearest link (index into ends) whose drawn ribbon passes within
// nTolerance of the point; -1 when none does. Ties keep the earlier link.
int HitTest(const QList<Ends>& links, const QPointF& p, double tolerance);
// The link whose line through its two end points, extended both ways, passes nearest the
// point, however far; -1 when there are none or all lie kNoLinkDistance or more away. Ties
// keep the earlier link.
inline constexpr double kNoLinkDistance = 100000;
int NearestLink(const QList<Ends>& links, const QPointF& p);

// The row a drop at y (twips from the top of the list's client area) lands
// on: top row + y / row height, truncated, at most the last row; -1 for an empty list.
int DropRow(double y, double rowHeight, int nTopRow, int nCount);

// The scroll set-up, in twips. The lists' places are on the canvas; the canvas's place is in
// the view (its Left and Top are zero or negative); inner is the view's size.
struct ScrollInput {
    QList<QRect> lists;   // list windows, element 0 first
    QRect canvas;
    QSize inner;
};
struct ScrollSetup {
    QList<QPoint> lists;   // each list's top-left, none left of or above the canvas
    QRect canvas;          // moved back over the lists when the view showed none of them; grown
    int32_t minX = 0, minY = 0, maxX = 0, maxY = 0;
    int32_t extentWidth = 0, extentHeight = 0;
    int32_t viewX = 0, viewY = 0;   // canvas point at the view's top-left corner
    int32_t canvasLeft = 0, canvasTop = 0;
    bool hEnabled = false, vEnabled = false;
    int16_t hValue = 0, vValue = 0;   // 0 to 100 over the extent
};
ScrollSetup SetupScrollBars(const ScrollInput& in);
// The canvas's Left (or Top) for a scroll value: canvas point min + value x extent / 100 at
// the view's edge.
int32_t CanvasAtScroll(int32_t canvasStart, int32_t extent, int32_t min, int32_t view, int value);

}

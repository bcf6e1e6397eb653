// Geometry of a label object: readers, snapped writers, edges, edge movers.
// A line keeps its two end points in the box members: X1 = left, Y1 = top,
// X2 = width, Y2 = height.

#include "model/classAtom.h"

#include "model/IAtomDocument.h"
#include "platform/ScreenMetrics.h"

#include <cmath>

namespace {
// Turns the four box members into edges, sizes and centres, and writes them back. Readers sort a
// line's two ends, so west is the smaller X whichever way the line was drawn; for other kinds east
// is left plus width. Setters store a value, snapped unless it was measured by drawing, and then
// call ReportEdges, which hands the new edges to the document of a selected atom. The edge movers
// shift the stored members and call neither Snap nor ReportEdges.
bool isLine(int16_t nType) { return nType == AtomKind::Line; }
bool isExpandedKind(int16_t nType) { return nType >= 1 && nType <= 4; }
// A zero or negative dpi falls back to 96, so the expanded edges never divide by zero.
double dpiOr96(double dpi) { return dpi > 0 ? dpi : 96.0; }
}

float classAtom::Snap(float f) const
{
    // The document is looked up by id at each call; an atom whose id finds none keeps its value
    // unsnapped.
    IAtomDocument* doc = AtomDocuments::Find(m_nInternalID);
    return doc ? doc->SlamValue(f) : f;
}

// Codes: 1 west/east, 2 north/south, 3 X1/X2, 4 Y1/Y2.
void classAtom::ReportEdges(int16_t nCode)
{
    if (!IsSelected())
        return;
    IAtomDocument* doc = AtomDocuments::Find(m_nInternalID);
    if (!doc)
        return;
    // Codes 3 and 4 pass a line's ends as stored, while 1 and 2 pass them smaller first.
    switch (nCode) {
    case 1: doc->CacheSC_Value(MyWest(), MyEast(), 1); break;
    case 2: doc->CacheSC_Value(MyNorth(), MySouth(), 2); break;
    case 3: doc->CacheSC_Value(m_fLeft, m_fWidth, 3); break;
    case 4: doc->CacheSC_Value(m_fTop, m_fHeight, 4); break;
    default: break;
    }
}

float classAtom::MyWidth() const { return isLine(m_nType) ? std::fabs(m_fLeft - m_fWidth) : m_fWidth; }
float classAtom::MyHeight() const { return isLine(m_nType) ? std::fabs(m_fTop - m_fHeight) : m_fHeight; }

float classAtom::MyWest() const
{
    if (isLine(m_nType))
        return m_fWidth > m_fLeft ? m_fLeft : m_fWidth;
    return m_fLeft;
}

float classAtom::MyEast() const
{
    if (isLine(m_nType))
        return m_fWidth > m_fLeft ? m_fWidth : m_fLeft;
    return m_fLeft + m_fWidth;
}

float classAtom::MyNorth() const
{
    if (isLine(m_nType))
        return m_fHeight > m_fTop ? m_fTop : m_fHeight;
    return m_fTop;
}

float classAtom::MySouth() const
{
    if (isLine(m_nType))
        return m_fHeight > m_fTop ? m_fHeight : m_fTop;
    return m_fTop + m_fHeight;
}

// Built on the sorted edges, so a line from X 5 back to X 1 gives 1 + 4 / 2 = 3.
float classAtom::MyCenterX() const { return MyWest() + (MyEast() - MyWest()) / 2; }
float classAtom::MyCenterY() const { return MyNorth() + (MySouth() - MyNorth()) / 2; }

float classAtom::MyWestExpanded() const
{
    if (!isExpandedKind(m_nType))
        return MyWest();
    // Half the draw width lies outside the box: a width of 3 at 96 dpi moves the edge out by 3 /
    // 96 / 2 = 0.015625 inch.
    return MyWest() - float(m_nDrawWidth) / float(dpiOr96(ScreenMetrics::DpiX())) / 2;
}

float classAtom::MyEastExpanded() const
{
    if (!isExpandedKind(m_nType))
        return MyEast();
    return MyEast() + float(m_nDrawWidth) / float(dpiOr96(ScreenMetrics::DpiX())) / 2;
}

float classAtom::MyNorthExpanded() const
{
    if (!isExpandedKind(m_nType))
        return MyNorth();
    return MyNorth() - float(m_nDrawWidth) / float(dpiOr96(ScreenMetrics::DpiY())) / 2;
}

float classAtom::MySouthExpanded() const
{
    if (!isExpandedKind(m_nType))
        return MySouth();
    return MySouth() + float(m_nDrawWidth) / float(dpiOr96(ScreenMetrics::DpiY())) / 2;
}

void classAtom::SetTop(float f)
{
    Store_fTop(Snap(f));
    ReportEdges(2);
}

void classAtom::SetY1(float f)
{
    Store_fTop(Snap(f));
    ReportEdges(4);
}

void classAtom::SetLeft(float f)
{
    Store_fLeft(Snap(f));
    ReportEdges(1);
}

void classAtom::SetX1(float f)
{
    Store_fLeft(Snap(f));
    ReportEdges(3);
}

void classAtom::SetWidth(float f)
{
    // A box's size loses its sign, -2 becoming 2; a line keeps it, because its member is an X
    // coordinate.
    if (f < 0 && !isLine(m_nType))
        f = -f;
    Store_fWidth(Snap(f));
    SetDirty(true);
    ReportEdges(1);
}

void classAtom::SetX2(float f)
{
    Store_fWidth(Snap(f));
    SetDirty(true);
    ReportEdges(3);
}

// DrawAsText passes the measured width after drawing a text, so it is stored exactly, with no
// snapping and no SetDirty call.
void classAtom::SetDrawnWidth(float f)
{
    Store_fWidth(f);
    ReportEdges(1);
}

void classAtom::SetHeight(float f)
{
    if (f < 0 && !isLine(m_nType))
        f = -f;
    Store_fHeight(Snap(f));
    SetDirty(true);
    ReportEdges(2);
}

void classAtom::SetY2(float f)
{
    Store_fHeight(Snap(f));
    SetDirty(true);
    ReportEdges(4);
}

void classAtom::SetDrawnHeight(float f)
{
    Store_fHeight(f);
    ReportEdges(2);
}

// A line moves both ends by the same distance; when the move would take the
// west (north) end below 0 it stops there, so the line keeps its length.
void classAtom::MoveWestTo(float f)
{
    if (!isLine(m_nType)) {
        Store_fLeft(f > 0 ? f : 0);
        return;
    }
    const float west = MyWest();
    float d = west - f;
    // A line from 1 to 3 sent to -0.5 starts with d = 1.5, which is cut to 1, so it ends up from 0
    // to 2.
    if (west - d < 0)
        d = west;
    Store_fLeft(m_fLeft - d);
    Store_fWidth(m_fWidth - d);
}

void classAtom::MoveEastTo(float f)
{
    if (!isLine(m_nType)) {
        Store_fLeft(f - m_fWidth);
        return;
    }
    // A move east makes d negative: a line from 1 to 3 sent to 5 has d = -2 and lands on 3 to 5.
    const float d = MyEast() - f;
    Store_fLeft(m_fLeft - d);
    Store_fWidth(m_fWidth - d);
}

void classAtom::MoveNorthTo(float f)
{
    if (!isLine(m_nType)) {
        Store_fTop(f > 0 ? f : 0);
        return;
    }
    const float north = MyNorth();
    float d = north - f;
    if (north - d < 0)
        d = north;
    Store_fTop(m_fTop - d);
    Store_fHeight(m_fHeight - d);
}

void classAtom::MoveSouthTo(float f)
{
    if (!isLine(m_nType)) {
        Store_fTop(f - m_fHeight);
        return;
    }
    const float d = MySouth() - f;
    Store_fTop(m_fTop - d);
    Store_fHeight(m_fHeight - d);
}

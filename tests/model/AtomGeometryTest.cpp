// Geometry of label objects: edges of lines and boxes, snapped writers, the
// selection-cache reports and the edge movers.

#include "AtomTestFixture.h"

#include "platform/ScreenMetrics.h"

namespace {

struct GeometryEdgeCase {
    const char* what;
    int16_t nType;
    float left, top, width, height;   // for a line: X1, Y1, X2, Y2
    float west, east, north, south, myWidth, myHeight, centerX, centerY;
};

class AtomEdgeTest : public AtomTest, public ::testing::WithParamInterface<GeometryEdgeCase> {};

TEST_P(AtomEdgeTest, EdgesFromTheStoredBox)
{
    const GeometryEdgeCase& c = GetParam();
    classAtom a;
    // This comes before the coordinates because it stores a box of its own, which would overwrite
    // them, and because the kind decides how the numbers are read.
    a.AtomSetUp(c.nType, 0, 0, 1, 1, false);
    a.SetX1(c.left);
    a.SetY1(c.top);
    a.SetX2(c.width);
    a.SetY2(c.height);
    EXPECT_FLOAT_EQ(a.MyWest(), c.west) << c.what;
    EXPECT_FLOAT_EQ(a.MyEast(), c.east) << c.what;
    EXPECT_FLOAT_EQ(a.MyNorth(), c.north) << c.what;
    EXPECT_FLOAT_EQ(a.MySouth(), c.south) << c.what;
    EXPECT_FLOAT_EQ(a.MyWidth(), c.myWidth) << c.what;
    EXPECT_FLOAT_EQ(a.MyHeight(), c.myHeight) << c.what;
    EXPECT_FLOAT_EQ(a.MyCenterX(), c.centerX) << c.what;
    EXPECT_FLOAT_EQ(a.MyCenterY(), c.centerY) << c.what;
}

// A line's edges do not depend on the direction it was drawn in. From (3, 2) to (1, 1), west is
// the smaller x, 1, and east the larger, 3, so the width is 2 and not -2. A vertical line has
// width 0 and its centre on itself.
const GeometryEdgeCase kEdges[] = {
    {"line drawn down-right", AtomKind::Line, 1, 1, 3, 2, 1, 3, 1, 2, 2, 1, 2, 1.5f},
    {"same line drawn up-left", AtomKind::Line, 3, 2, 1, 1, 1, 3, 1, 2, 2, 1, 2, 1.5f},
    {"line up-right", AtomKind::Line, 1, 2, 3, 1, 1, 3, 1, 2, 2, 1, 2, 1.5f},
    {"vertical line", AtomKind::Line, 2, 3, 2, 1, 2, 2, 1, 3, 0, 2, 2, 2},
    {"rectangle", AtomKind::Rectangle, 1, 2, 3, 4, 1, 4, 2, 6, 3, 4, 2.5f, 4},
    {"text", AtomKind::Text, 0.5f, 0.25f, 1, 0.5f, 0.5f, 1.5f, 0.25f, 0.75f, 1, 0.5f, 1, 0.5f},
};
INSTANTIATE_TEST_SUITE_P(Edges, AtomEdgeTest, ::testing::ValuesIn(kEdges));

TEST_F(AtomTest, ExpandedEdgesGrowShapesByHalfThePen)
{
    // Held in a named local so that it lives through the whole loop; a temporary would be
    // destroyed at the end of this statement. At 96 dots per inch, half of the 3 pixel pen is 1.5
    // / 96 = 0.015625 inch, which moves west from 1 to 0.984375 and east from 4 to 4.015625. Text
    // and pictures ignore the pen.
    ScreenMetrics::Override dpi(15, 15);   // 96 dots per inch
    const struct {
        int16_t nType;
        float west, east, north, south;
    } rows[] = {
        {AtomKind::Rectangle, 0.984375f, 4.015625f, 1.984375f, 6.015625f},
        {AtomKind::Ellipse, 0.984375f, 4.015625f, 1.984375f, 6.015625f},
        {AtomKind::Text, 1, 4, 2, 6},
        {AtomKind::Picture, 1, 4, 2, 6},
    };
    for (const auto& r : rows) {
        classAtom a;
        // The last two coordinates are the right and bottom edges here, unlike SetX2 and SetY2 on
        // a box: 1, 2, 4, 6 makes an object 3 wide and 4 high.
        a.AtomSetUp(r.nType, 1, 2, 4, 6, false);
        a.SetDrawWidth(3);
        EXPECT_FLOAT_EQ(a.MyWestExpanded(), r.west) << r.nType;
        EXPECT_FLOAT_EQ(a.MyEastExpanded(), r.east) << r.nType;
        EXPECT_FLOAT_EQ(a.MyNorthExpanded(), r.north) << r.nType;
        EXPECT_FLOAT_EQ(a.MySouthExpanded(), r.south) << r.nType;
    }
}

TEST_F(AtomTest, GridSnapRoundsHalvesToEven)
{
    classAtom* a = m_doc.Add(AtomKind::Rectangle);
    // With 16 divisions the value is rounded in sixteenths of an inch: 1.03125 is 16.5 sixteenths
    // and goes to 16, giving 1, while 1.09375 is 17.5 and goes to 18, giving 1.125. With 0
    // divisions there is no grid and the value is stored as given.
    const struct {
        int divisions;
        float in, out;
    } rows[] = {
        {16, 1.03f, 1}, {16, 1.03125f, 1}, {16, 1.09375f, 1.125f}, {0, 1.03125f, 1.03125f}, {0, 1.09375f, 1.09375f},
    };
    for (const auto& r : rows) {
        // The same object is written under both settings, so the grid has to be read from the
        // document at each write and not kept from when the object was added.
        m_doc.m_nDivisions = r.divisions;
        a->SetTop(r.in);
        EXPECT_FLOAT_EQ(a->GetTop(), r.out) << r.in << " /" << r.divisions;
    }
}

TEST_F(AtomTest, NegativeSizesArePositiveExceptForLines)
{
    classAtom* rect = m_doc.Add(AtomKind::Rectangle);
    classAtom* line = m_doc.Add(AtomKind::Line);
    rect->SetWidth(-2);
    rect->SetHeight(-3);
    line->SetWidth(-2);
    line->SetHeight(-3);
    EXPECT_FLOAT_EQ(rect->GetWidth(), 2);
    EXPECT_FLOAT_EQ(rect->GetHeight(), 3);
    // SetWidth and SetHeight write a line's second end point, where a negative number is a
    // coordinate and must keep its sign.
    EXPECT_FLOAT_EQ(line->GetX2(), -2);
    EXPECT_FLOAT_EQ(line->GetY2(), -3);
}

TEST_F(AtomTest, GeometryWritersDirtyRuleAndReports)
{
    using Writer = void (classAtom::*)(float);
    // Size writers mark the object dirty, while position writers and the two drawn-size writers do
    // not. The code follows the writer called and not the kind of object: SetX1 reports 3 where
    // SetLeft reports 1, although both act on the same rectangle.
    const struct {
        const char* name;
        Writer w;
        bool dirty;
        int16_t code;
    } rows[] = {
        {"SetTop", &classAtom::SetTop, false, 2},        {"SetY1", &classAtom::SetY1, false, 4},
        {"SetLeft", &classAtom::SetLeft, false, 1},      {"SetX1", &classAtom::SetX1, false, 3},
        {"SetWidth", &classAtom::SetWidth, true, 1},     {"SetX2", &classAtom::SetX2, true, 3},
        {"SetDrawnWidth", &classAtom::SetDrawnWidth, false, 1},
        {"SetHeight", &classAtom::SetHeight, true, 2},   {"SetY2", &classAtom::SetY2, true, 4},
        {"SetDrawnHeight", &classAtom::SetDrawnHeight, false, 2},
    };
    classAtom* a = m_doc.Add(AtomKind::Rectangle, 1, 1, 3, 2);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        a->SelectMe(false, 2);
        a->SetDirty(false);
        // Emptied last, so that just the write under test can fill it.
        m_doc.m_reports.clear();
        (a->*r.w)(1.5f);
        EXPECT_EQ(a->IsDirty(), r.dirty);
        EXPECT_TRUE(m_doc.m_reports.empty()) << "unselected objects report nothing";
        // The write that follows repeats the value already stored and is still reported, so an
        // unchanged value does not suppress the report.
        a->SelectMe(true, 2);
        (a->*r.w)(1.5f);
        // An ASSERT, because the next line reads element 0 and must not run on an empty list.
        ASSERT_EQ(m_doc.m_reports.size(), 1u);
        EXPECT_EQ(m_doc.m_reports[0].code, r.code);
    }
    // The report carries the edges read after the store.
    a->SelectMe(true, 2);
    a->SetLeft(1);
    // Drops the report of SetLeft, leaving the one from SetDrawnWidth. It carries west 1 and east
    // 1 + 2.5 = 3.5.
    m_doc.m_reports.clear();
    a->SetDrawnWidth(2.5f);
    ASSERT_EQ(m_doc.m_reports.size(), 1u);
    EXPECT_FLOAT_EQ(m_doc.m_reports[0].first, 1);
    EXPECT_FLOAT_EQ(m_doc.m_reports[0].second, 3.5f);
}

// For a line the width and height columns hold X2 and Y2, before and after the move, because
// GetWidth and GetHeight return the stored numbers.
struct MoveCase {
    const char* what;
    int16_t nType;
    float left, top, width, height;
    void (classAtom::*mover)(float);
    float to;
    float left2, top2, width2, height2;
};

class AtomMoverTest : public AtomTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(AtomMoverTest, MovesOneEdgeToACoordinate)
{
    const MoveCase& c = GetParam();
    classAtom a;
    a.AtomSetUp(c.nType, 0, 0, 1, 1, false);
    a.SetX1(c.left);
    a.SetY1(c.top);
    a.SetX2(c.width);
    a.SetY2(c.height);
    // SetX2 and SetY2 set the flag, so it is cleared here to let the last check speak for the
    // mover alone.
    a.SetDirty(false);
    (a.*c.mover)(c.to);
    EXPECT_FLOAT_EQ(a.GetLeft(), c.left2) << c.what;
    EXPECT_FLOAT_EQ(a.GetTop(), c.top2) << c.what;
    EXPECT_FLOAT_EQ(a.GetWidth(), c.width2) << c.what;
    EXPECT_FLOAT_EQ(a.GetHeight(), c.height2) << c.what;
    EXPECT_FALSE(a.IsDirty());
}

// A mover shifts the whole object and keeps its size. Moving a box's east edge to 5 with width 2
// puts left at 3. For a line the edge may belong to either point: with X1 3 and X2 1, moving west
// to 0.5 shifts both by -0.5, to 2.5 and 0.5. Targets below 0 stop at 0.
const MoveCase kMoves[] = {
    {"box west below 0", AtomKind::Rectangle, 1, 1, 2, 2, &classAtom::MoveWestTo, -1, 0, 1, 2, 2},
    {"box west", AtomKind::Rectangle, 1, 1, 2, 2, &classAtom::MoveWestTo, 0.5f, 0.5f, 1, 2, 2},
    {"box east", AtomKind::Rectangle, 1, 1, 2, 2, &classAtom::MoveEastTo, 5, 3, 1, 2, 2},
    {"box north below 0", AtomKind::Rectangle, 1, 1, 2, 2, &classAtom::MoveNorthTo, -2, 1, 0, 2, 2},
    {"box south", AtomKind::Rectangle, 1, 1, 2, 2, &classAtom::MoveSouthTo, 4, 1, 2, 2, 2},
    {"line west, second point west", AtomKind::Line, 3, 0, 1, 0, &classAtom::MoveWestTo, 0.5f, 2.5f, 0, 0.5f, 0},
    {"line west, second point west again", AtomKind::Line, 2, 0, 0.5f, 0, &classAtom::MoveWestTo, 0.25f, 1.75f, 0,
     0.25f, 0},
    // Past the edge the line stops at 0 and keeps its length.
    {"line west past 0", AtomKind::Line, 0.5f, 0, 2, 0, &classAtom::MoveWestTo, -0.5f, 0, 0, 1.5f, 0},
    {"line west past 0, second point west", AtomKind::Line, 2, 0, 0.5f, 0, &classAtom::MoveWestTo, -1, 1.5f, 0, 0,
     0},
    {"line east", AtomKind::Line, 1, 0, 3, 0, &classAtom::MoveEastTo, 4, 2, 0, 4, 0},
    {"line north past 0", AtomKind::Line, 0, 0.5f, 0, 2, &classAtom::MoveNorthTo, -1, 0, 0, 0, 1.5f},
    {"line south", AtomKind::Line, 0, 3, 0, 1, &classAtom::MoveSouthTo, 5, 0, 5, 0, 3},
};
INSTANTIATE_TEST_SUITE_P(Movers, AtomMoverTest, ::testing::ValuesIn(kMoves));

}

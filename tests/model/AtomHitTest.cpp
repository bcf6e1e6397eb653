// Hit tests of label objects: a point under the mouse and a dragged marquee,
// in label inches, at the edges of every kind.

#include "AtomTestFixture.h"

#include "core/Globals1.h"

namespace {

// An object of a kind with its box (for a line: X1, Y1, X2, Y2).
classAtom* place(FakeAtomDocument& doc, int16_t nType, float a, float b, float c, float d)
{
    // The kind decides what the last two numbers mean: 1, 1, 2, 1 covers x 1 to 3 and y 1 to 2 for
    // a rectangle, but for a line it ends at (2, 1).
    classAtom* p = doc.Add(nType);
    p->SetX1(a);
    p->SetY1(b);
    p->SetX2(c);
    p->SetY2(d);
    return p;
}

struct PointCase {
    const char* what;
    int16_t nType;
    float a, b, c, d;   // left, top, width, height (a line: X1, Y1, X2, Y2)
    float x, y;
    bool hit;
};

// Both bases are needed: AtomTest supplies the document that place() fills, and WithParamInterface
// supplies GetParam().
class AtomPointHitTest : public AtomTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(AtomPointHitTest, IsAHit)
{
    const PointCase& c = GetParam();
    const classAtom* p = place(m_doc, c.nType, c.a, c.b, c.c, c.d);
    EXPECT_EQ(p->IsAHit(c.x, c.y), c.hit) << c.what << " at (" << c.x << ", " << c.y << ")";
}

// Flat and upright lines accept 1/16 inch across, limit included, and nothing past their ends. A
// sloped line is measured sideways at the height of the point: on (0, 0) to (2, 1), y 0.52 puts
// the line at x 1.04, which is 0.04 from x 1 and a hit, while y 0.55 puts it at 1.10 and misses.
// The point's y must also lie between the ends, so a line rising by just 0.01 is missed at y 0.99,
// where a flat one would be hit.
const PointCase kPoints[] = {
    {"ellipse box corner outside the curve", AtomKind::Ellipse, 1, 1, 2, 1, 1.01f, 1.01f, true},
    {"horizontal line, 1/16 inch below", AtomKind::Line, 1, 1, 3, 1, 2, 1.0625f, true},
    {"horizontal line, 1/16 inch above", AtomKind::Line, 1, 1, 3, 1, 2, 0.9375f, true},
    {"horizontal line, beyond the tolerance", AtomKind::Line, 1, 1, 3, 1, 2, 1.07f, false},
    {"horizontal line, at its end", AtomKind::Line, 1, 1, 3, 1, 3, 1, true},
    {"horizontal line, past its end (no tolerance along)", AtomKind::Line, 1, 1, 3, 1, 3.01f, 1, false},
    {"horizontal line drawn right to left", AtomKind::Line, 3, 1, 1, 1, 1, 1.05f, true},
    {"vertical line, 1/16 inch aside", AtomKind::Line, 2, 1, 2, 3, 2.0625f, 2, true},
    {"vertical line, beyond the tolerance", AtomKind::Line, 2, 1, 2, 3, 2.07f, 2, false},
    {"vertical line, past its lower end", AtomKind::Line, 2, 1, 2, 3, 2, 3.01f, false},
    {"vertical line, past its upper end", AtomKind::Line, 2, 1, 2, 3, 2, 0.99f, false},
    {"sloped line, near", AtomKind::Line, 0, 0, 2, 1, 1, 0.52f, true},
    {"sloped line, x at that height 0.1 away", AtomKind::Line, 0, 0, 2, 1, 1, 0.55f, false},
    {"sloped line, at its far end", AtomKind::Line, 0, 0, 2, 1, 2, 1, true},
    {"sloped line, just past its far end", AtomKind::Line, 0, 0, 2, 1, 2.01f, 1.005f, false},
    {"nearly flat line, y between its ends", AtomKind::Line, 0, 1, 4, 1.01f, 2, 1.005f, true},
    {"nearly flat line, y just above both ends", AtomKind::Line, 0, 1, 4, 1.01f, 2, 0.99f, false},
    {"nearly flat line, y just below both ends", AtomKind::Line, 0, 1, 4, 1.01f, 2, 1.02f, false},
};
INSTANTIATE_TEST_SUITE_P(Points, AtomPointHitTest, ::testing::ValuesIn(kPoints));

// Every box kind answers by its box alone: left 1, top 1, width 2, height 1,
// edges included, no tolerance.
TEST_F(AtomTest, BoxKindsAreHitInsideTheirBoxEdgesIncluded)
{
    const int16_t kinds[] = {AtomKind::Rectangle, AtomKind::Circle, AtomKind::Ellipse, AtomKind::Text,
                             AtomKind::Devezor, AtomKind::Picture};
    // The outside points are 0.001 inch off an edge, so even a small tolerance added to the box
    // test would fail here.
    const struct {
        const char* what;
        float x, y;
        bool hit;
    } points[] = {
        {"top-left corner", 1, 1, true},
        {"bottom-right corner", 3, 2, true},
        {"top-right corner", 3, 1, true},
        {"inside", 2, 1.5f, true},
        {"just right of the right edge", 3.001f, 2, false},
        {"just left of the left edge", 0.999f, 1.5f, false},
        {"just above the top edge", 2, 0.999f, false},
        {"just below the bottom edge", 2, 2.001f, false},
    };
    // The objects pile up in one document at the same place. That does no harm, because IsAHit is
    // asked of one object and does not look at what lies above it.
    for (int16_t nType : kinds) {
        const classAtom* p = place(m_doc, nType, 1, 1, 2, 1);
        for (const auto& pt : points)
            EXPECT_EQ(p->IsAHit(pt.x, pt.y), pt.hit) << Globals1::fnbAtomStr(nType).toStdString() << ": " << pt.what;
    }
}

struct MarqueeCase {
    const char* what;
    int16_t nType;
    float a, b, c, d;
    // The order differs from the box columns: both x values come first, as IsWithinBox takes them.
    // As these are all floats, a mix-up would still compile.
    float x1, x2, y1, y2;   // left, right, top, bottom
    bool within;
};

class AtomMarqueeTest : public AtomTest, public ::testing::WithParamInterface<MarqueeCase> {};

TEST_P(AtomMarqueeTest, IsWithinBox)
{
    const MarqueeCase& c = GetParam();
    const classAtom* p = place(m_doc, c.nType, c.a, c.b, c.c, c.d);
    EXPECT_EQ(p->IsWithinBox(c.x1, c.x2, c.y1, c.y2), c.within) << c.what;
}

// Boxes are hit by overlap, with touching edges included. Inside a box the marquee must also have
// some size: 0.05 inch both ways is too small, but 0.0834 in one direction is enough. Lines get no
// tolerance here: x from 2.01 misses a vertical line at 2, although a point at 2.0625 hits it. A
// sloped line is tested at separate points along it, so a marquee over x 0.07 to 0.12 crosses the
// line and still misses.
const MarqueeCase kMarquees[] = {
    {"over the bottom-right corner", AtomKind::Rectangle, 1, 1, 2, 1, 2.9f, 3.5f, 1.9f, 2.5f, true},
    {"just right of the box", AtomKind::Rectangle, 1, 1, 2, 1, 3.01f, 3.5f, 1, 2, false},
    {"touching the right edge", AtomKind::Rectangle, 1, 1, 2, 1, 3, 3.5f, 1, 2, true},
    {"enclosing the box", AtomKind::Rectangle, 1, 1, 2, 1, 0, 4, 0, 3, true},
    {"inside the box", AtomKind::Rectangle, 1, 1, 2, 1, 1.5f, 2, 1.2f, 1.8f, true},
    {"beside the box, overlapping in x only", AtomKind::Text, 1, 1, 2, 1, 1.5f, 2, 2.2f, 2.8f, false},
    {"0.05 inch square inside the box", AtomKind::Rectangle, 1, 1, 2, 1, 1.5f, 1.55f, 1.5f, 1.55f, false},
    {"0.0834 by 0.01 inside the box", AtomKind::Rectangle, 1, 1, 2, 1, 1.5f, 1.5834f, 1.5f, 1.51f, true},
    {"0.01 by 0.0834 inside the box", AtomKind::Picture, 1, 1, 2, 1, 1.5f, 1.51f, 1.5f, 1.5834f, true},
    {"barcode touched at its top edge", AtomKind::Devezor, 1, 1, 2, 1, 0, 1, 0, 1, true},
    {"between the samples of a sloped line", AtomKind::Line, 0, 0, 1, 1, 0.07f, 0.12f, 0, 1, false},
    {"over a sample of a sloped line", AtomKind::Line, 0, 0, 1, 1, 0.1f, 0.2f, 0, 1, true},
    {"over a sloped line's x but away from its y", AtomKind::Line, 0, 0, 1, 1, 0.1f, 0.2f, 0.5f, 1, false},
    {"across a vertical line", AtomKind::Line, 2, 1, 2, 3, 1.5f, 2.5f, 1.5f, 1.6f, true},
    {"beside a vertical line", AtomKind::Line, 2, 1, 2, 3, 2.01f, 2.5f, 0, 4, false},
    {"across a horizontal line drawn right to left", AtomKind::Line, 3, 1, 1, 1, 1.9f, 2.1f, 0.5f, 1.5f, true},
    {"past the end of a horizontal line", AtomKind::Line, 1, 1, 3, 1, 3.01f, 3.5f, 0.5f, 1.5f, false},
};
INSTANTIATE_TEST_SUITE_P(Marquees, AtomMarqueeTest, ::testing::ValuesIn(kMarquees));

TEST_F(AtomTest, SubstringMembersAndLinkedSubValuesAreNeverHit)
{
    // This object and the next get the same coordinates and the same parent name. They differ in
    // the mode passed to SetSubSMode, 1 here and 0 there, so the opposite answers below come from
    // the mode and not from the position.
    classAtom* kid = m_doc.Add(AtomKind::Text, 1, 1, 3, 2);
    kid->SetParent("Text1");
    kid->SetSubSMode(1, false);
    classAtom* parent = m_doc.Add(AtomKind::Text, 1, 1, 3, 2);
    parent->SetParent("Text1");
    parent->SetSubSMode(0, false);
    // Built by hand because Init_ProtonID has to run before the document adopts it. The move
    // leaves this pointer empty, so the checks use the one returned by Adopt.
    auto proton = std::make_unique<classAtom>();
    proton->Init_ProtonID(1, "DevEzor1");
    classAtom* sub = m_doc.Adopt(std::move(proton));

    EXPECT_FALSE(kid->IsAHit(2, 1.5f));
    EXPECT_FALSE(kid->IsWithinBox(0, 4, 0, 4));
    EXPECT_TRUE(parent->IsAHit(2, 1.5f));
    EXPECT_TRUE(parent->IsWithinBox(0, 4, 0, 4));
    // Asked at its own top-left corner, a point that counts as inside for box kinds, so a miss is
    // not a matter of aim. The marquee below is 20 inches on each side, far above the size limit,
    // for the same reason.
    EXPECT_FALSE(sub->IsAHit(sub->GetLeft(), sub->GetTop()));
    EXPECT_FALSE(sub->IsWithinBox(-10, 10, -10, 10));
}

}

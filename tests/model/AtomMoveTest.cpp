// Moving, rotating and typing into label objects, and objects outside the label.

#include "AtomInteractionFixture.h"

#include "core/AppInfo.h"
#include "core/Globals1.h"

#include <QFile>

namespace {

// Adds an object to the fake document and then sets its box directly, without going through a
// drag. The tests use the returned pointer without deleting it.
classAtom* box(FakeAtomDocument& doc, int16_t nType, float left, float top, float width, float height)
{
    classAtom* p = doc.Add(nType);
    p->SetLeft(left);
    p->SetTop(top);
    p->SetWidth(width);
    p->SetHeight(height);
    return p;
}

TEST_F(AtomTest, MoveMeStopsABoxAtTheLabelsLeftAndTopEdge)
{
    // The two axes are limited separately: for -2, 0.25 the left would be -1 and stops at 0, while
    // the top still moves to 1.25.
    const struct {
        float dx, dy;
        float left, top;
    } rows[] = {
        {-1, 0, 0, 1},       // exactly to the edge
        {-0.5f, 0, 0.5f, 1},
        {-2, 0.25f, 0, 1.25f},
        {0.5f, -3, 1.5f, 0},
        {0, 0, 1, 1},
        {2, 1, 3, 2},
    };
    for (const auto& r : rows) {
        // A new box for each row, so that no move builds on the one before.
        classAtom* p = box(m_doc, AtomKind::Rectangle, 1, 1, 2, 1);
        p->MoveMe(r.dx, r.dy);
        EXPECT_FLOAT_EQ(p->GetLeft(), r.left) << r.dx << "," << r.dy;
        EXPECT_FLOAT_EQ(p->GetTop(), r.top) << r.dx << "," << r.dy;
        EXPECT_FLOAT_EQ(p->GetWidth(), 2);
        EXPECT_FLOAT_EQ(p->GetHeight(), 1);
    }
}

TEST_F(AtomTest, MoveMeKeepsALinesExtentAtTheEdge)
{
    // A line is stopped by its smaller coordinate, whichever end holds it, and both ends then move
    // by the same shortened distance. From X 3 to 1 with -2, the end at 1 can go back by 1 only,
    // so the line becomes 2 to 0 and keeps its length.
    const struct {
        const char* what;
        float x1, y1, x2, y2, dx, dy;
        float ex1, ey1, ex2, ey2;
    } rows[] = {
        {"left to right, past the left edge", 1, 1, 3, 1, -2, 0, 0, 1, 2, 1},
        {"right to left, past the left edge", 3, 1, 1, 1, -2, 0, 2, 1, 0, 1},
        {"moved freely", 1, 1, 3, 2, 0.5f, 0.25f, 1.5f, 1.25f, 3.5f, 2.25f},
        {"downwards line past the top edge", 1, 1, 2, 3, 0, -2, 1, 0, 2, 2},
        {"upwards line past the top edge", 1, 3, 2, 1, 0, -2, 1, 2, 2, 0},
    };
    for (const auto& r : rows) {
        classAtom* p = m_doc.Add(AtomKind::Line, r.x1, r.y1, r.x2, r.y2);
        p->MoveMe(r.dx, r.dy);
        EXPECT_FLOAT_EQ(p->GetX1(), r.ex1) << r.what;
        EXPECT_FLOAT_EQ(p->GetY1(), r.ey1) << r.what;
        EXPECT_FLOAT_EQ(p->GetX2(), r.ex2) << r.what;
        EXPECT_FLOAT_EQ(p->GetY2(), r.ey2) << r.what;
    }
}

TEST_F(AtomTest, MoveMeSnapsToTheGridAndReportsASelectedObjectsEdges)
{
    m_doc.m_nDivisions = 4;
    classAtom* p = box(m_doc, AtomKind::Rectangle, 1, 1, 2, 1);
    p->SelectMe(true, 2);
    // Drops what was reported up to and including the selection, so that the two entries below
    // come from MoveMe.
    m_doc.m_reports.clear();
    // The new position is snapped, not the distance: 1 + 0.3 = 1.3 goes to 1.25 and 1 + 0.1 = 1.1
    // goes back to 1.0.
    p->MoveMe(0.3f, 0.1f);
    EXPECT_FLOAT_EQ(p->GetLeft(), 1.25f);
    EXPECT_FLOAT_EQ(p->GetTop(), 1.0f);
    ASSERT_EQ(m_doc.m_reports.size(), 2u);
    // Code 1 carries the left and right edges, 1.25 and 1.25 + 2 = 3.25. The report with code 2
    // has to follow it.
    EXPECT_EQ(m_doc.m_reports[0].code, 1);
    EXPECT_FLOAT_EQ(m_doc.m_reports[0].first, 1.25f);
    EXPECT_FLOAT_EQ(m_doc.m_reports[0].second, 3.25f);
    EXPECT_EQ(m_doc.m_reports[1].code, 2);
}

// One key press on a selected object, with its four position members before and after.
struct ArrowCase {
    const char* what;
    int16_t nType;
    float a, b, c, d;      // left, top, width, height (a line: X1, Y1, X2, Y2)
    // shift is a bit mask: 1 is Shift, 2 is Ctrl and 4 is Alt, so 3 means Shift and Ctrl together.
    int16_t key, shift;
    // The value Arrow_KeyDown returns: false for a key that is no arrow, and also for a resize
    // that is refused.
    bool handled;
    float ea, eb, ec, ed;  // the four members afterwards
};

class AtomArrowTest : public AtomTest, public ::testing::WithParamInterface<ArrowCase> {};

// 16 grid divisions: a step is 0.0625 inch.
TEST_P(AtomArrowTest, ArrowKeyOnASelectedObject)
{
    const ArrowCase& c = GetParam();
    classAtom* p = m_doc.Add(c.nType);
    // The four members are written before the grid is switched on below. Otherwise starts such as
    // 0.03 or 1.01 would already be snapped here.
    p->SetX1(c.a);
    p->SetY1(c.b);
    p->SetX2(c.c);
    p->SetY2(c.d);
    // Snapping on shows that a move does not snap; a resize goes through the
    // snapping writers, so it is tested with snapping off.
    m_doc.m_nDivisions = (c.shift & 1) ? 0 : 4;
    p->SelectMe(true, 2);
    EXPECT_EQ(p->Arrow_KeyDown(c.key, c.shift), c.handled) << c.what;
    EXPECT_FLOAT_EQ(p->GetX1(), c.ea) << c.what;
    EXPECT_FLOAT_EQ(p->GetY1(), c.eb) << c.what;
    EXPECT_FLOAT_EQ(p->GetX2(), c.ec) << c.what;
    EXPECT_FLOAT_EQ(p->GetY2(), c.ed) << c.what;
}

constexpr int16_t kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
// A plain arrow moves by 0.0625 and Ctrl by 5 * 0.0625 = 0.3125, hence 1.3125. With Shift the key
// resizes, and Ctrl then adds no factor: 0.5 becomes 0.5625. At a height of 0.0625 one more step
// up would leave nothing, so the key is refused and the box stays as it is. The line at 0.03 can
// go left by 0.03 only, and its other end follows by the same amount, from 1 to 0.97.
const ArrowCase kArrows[] = {
    {"Right", AtomKind::Rectangle, 1, 1, 2, 1, kRight, 0, true, 1.0625f, 1, 2, 1},
    {"Ctrl+Right: five steps", AtomKind::Rectangle, 1, 1, 2, 1, kRight, 2, true, 1.3125f, 1, 2, 1},
    {"Alt+Right: one step", AtomKind::Rectangle, 1, 1, 2, 1, kRight, 4, true, 1.0625f, 1, 2, 1},
    {"Left at 0.03 stops at the edge", AtomKind::Rectangle, 0.03f, 1, 2, 1, kLeft, 0, true, 0, 1, 2, 1},
    {"Up", AtomKind::Text, 1, 1, 2, 1, kUp, 0, true, 1, 0.9375f, 2, 1},
    {"Ctrl+Down", AtomKind::Picture, 1, 1, 2, 1, kDown, 2, true, 1, 1.3125f, 2, 1},
    {"off the grid, not snapped", AtomKind::Rectangle, 1.01f, 1, 2, 1, kRight, 0, true, 1.0725f, 1, 2, 1},
    {"another key", AtomKind::Rectangle, 1, 1, 2, 1, 65, 0, false, 1, 1, 2, 1},
    {"line keeps its extent at the edge", AtomKind::Line, 0.03f, 1, 1, 2, kLeft, 0, true, 0, 1, 0.97f, 2},
    {"line drawn upwards moves up", AtomKind::Line, 1, 2, 2, 1, kUp, 0, true, 1, 1.9375f, 2, 0.9375f},
    {"Shift+Up at the smallest height", AtomKind::Rectangle, 1, 1, 2, 0.0625f, kUp, 1, false, 1, 1, 2, 0.0625f},
    {"Shift+Down grows by a step", AtomKind::Rectangle, 1, 1, 2, 0.0625f, kDown, 1, true, 1, 1, 2, 0.125f},
    {"Shift+Ctrl+Down: one step, no factor", AtomKind::Rectangle, 1, 1, 2, 0.5f, kDown, 3, true, 1, 1, 2, 0.5625f},
    {"Shift+Right widens", AtomKind::Ellipse, 1, 1, 2, 1, kRight, 1, true, 1, 1, 2.0625f, 1},
    {"Shift+Left narrows", AtomKind::Ellipse, 1, 1, 2, 1, kLeft, 1, true, 1, 1, 1.9375f, 1},
};
INSTANTIATE_TEST_SUITE_P(Keys, AtomArrowTest, ::testing::ValuesIn(kArrows));

TEST_F(AtomTest, AnUnselectedObjectIgnoresTheArrowKeys)
{
    classAtom* p = box(m_doc, AtomKind::Rectangle, 1, 1, 2, 1);
    // Tries all four arrows as a plain move, with Shift as a resize and with Ctrl as a long move.
    for (int16_t key = 37; key <= 40; ++key)
        for (int16_t shift : {0, 1, 2})
            EXPECT_FALSE(p->Arrow_KeyDown(key, shift));
    EXPECT_FLOAT_EQ(p->GetLeft(), 1);
    EXPECT_FLOAT_EQ(p->GetTop(), 1);
    EXPECT_FLOAT_EQ(p->GetWidth(), 2);
    EXPECT_FLOAT_EQ(p->GetHeight(), 1);
}

TEST_F(AtomTest, ResizeMeTakesTheDraggedRectangle)
{
    // The three drags name the same rectangle, 1,1 to 3,2, from different corners, so one set of
    // expected values serves them all.
    const struct {
        const char* what;
        float l, t, r, b;
    } rows[] = {
        {"corners in order", 1, 1, 3, 2},
        {"corners swapped", 3, 2, 1, 1},
        {"dragged up-right", 1, 2, 3, 1},
    };
    for (const auto& r : rows) {
        // Starts from a different place and size, so the expected box can only come from ResizeMe.
        classAtom* p = box(m_doc, AtomKind::Rectangle, 0, 0, 0.5f, 0.5f);
        p->ResizeMe(r.l, r.t, r.r, r.b);
        EXPECT_FLOAT_EQ(p->GetLeft(), 1) << r.what;
        EXPECT_FLOAT_EQ(p->GetTop(), 1) << r.what;
        EXPECT_FLOAT_EQ(p->GetWidth(), 2) << r.what;
        EXPECT_FLOAT_EQ(p->GetHeight(), 1) << r.what;
    }
    classAtom* line = m_doc.Add(AtomKind::Line, 1, 1, 2, 2);
    // A line ignores the call silently: the end point stays and no message is raised.
    line->ResizeMe(0, 0, 3, 3);
    EXPECT_FLOAT_EQ(line->GetX2(), 2) << "a line is not resized";
    EXPECT_EQ(Asked(), 0);
}

TEST_F(AtomTest, TwoDimensionalBarcodesRefuseAMouseResize)
{
    // The message starts with the symbology's name and goes on with this text. Symbology 12 gets a
    // hint on how to change the size, 13 a bare refusal.
    const struct {
        int16_t nSym;
        const char* text;
    } rows[] = {
        {12, " Bar Code objects cannot be resized using the mouse.\r\n\r\nPlease select 'Format\\Properties' and "
             "select the Bar Code tab.  Resize the bar code by modifying the Bar Width and Bar Height properties."},
        {13, " Bar Code objects cannot be resized."},
    };
    for (const auto& r : rows) {
        classAtom* p = box(m_doc, AtomKind::Devezor, 1, 1, 2, 1);
        p->SetBcSym(r.nSym);
        // Read after SetBcSym, so that any change made by choosing the symbology is not taken for
        // an effect of the resize.
        const float w = p->GetWidth(), h = p->GetHeight(), bw = p->GetBcBarWidth(), bh = p->GetBcBarHeight();
        // The count keeps growing over the rows, so the check is relative to this value.
        const int before = Asked();
        p->ResizeMe(0.5f, 0.5f, 4, 3);
        ASSERT_EQ(Asked(), before + 1);
        EXPECT_EQ(Last().text, Globals1::fnbBcSymStr(r.nSym) + QString::fromUtf8(r.text));
        EXPECT_EQ(Last().buttons, Vb::vbOKOnly);
        EXPECT_EQ(Last().icon, 0);
        EXPECT_FLOAT_EQ(p->GetLeft(), 1) << "not even the position";
        EXPECT_FLOAT_EQ(p->GetTop(), 1);
        EXPECT_FLOAT_EQ(p->GetWidth(), w);
        EXPECT_FLOAT_EQ(p->GetHeight(), h);
        EXPECT_FLOAT_EQ(p->GetBcBarWidth(), bw);
        EXPECT_FLOAT_EQ(p->GetBcBarHeight(), bh);
    }
}

TEST_F(AtomTest, ALinearBarcodeFitsItsBarsToTheDraggedRectangle)
{
    classAtom* p = box(m_doc, AtomKind::Devezor, 1, 1, 2, 1);
    p->SetBcSym(0);
    const float bh = p->GetBcBarHeight();
    // Dragged from the lower right to the upper left, so the corners also have to be put in order:
    // the box starts at 0.5, 0.5 and the new height is 3 - 0.5 = 2.5.
    p->ResizeMe(2, 3, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(p->GetLeft(), 0.5f);
    EXPECT_FLOAT_EQ(p->GetTop(), 0.5f);
    EXPECT_NE(p->GetBcBarHeight(), bh) << "the bar height follows the new height";
    EXPECT_EQ(Asked(), 0);
}

TEST_F(AtomTest, ACrosswiseTurnKeepsTheCentre)
{
    // A crosswise turn moves the corner by half the difference of the sides. For 3 by 1 at 1,1 the
    // left becomes 1 + (3 - 1) / 2 = 2 and the top 1 - (3 - 1) / 2 = 0. A half turn leaves the
    // corner alone, and with equal sides the difference is zero.
    const struct {
        const char* what;
        float w, h;
        int16_t from, to;
        float left, top;
    } rows[] = {
        {"3 by 1, 0 to 90", 3, 1, 0, 1, 2, 0},
        {"3 by 1, 0 to 180", 3, 1, 0, 2, 1, 1},
        {"3 by 1, 0 to 270", 3, 1, 0, 3, 2, 0},
        {"1 by 3, 0 to 90", 1, 3, 0, 1, 0, 2},
        {"3 by 1, 90 to 270: not crosswise, only the first turn moved it", 3, 1, 1, 3, 2, 0},
        {"2 by 2 never moves", 2, 2, 0, 1, 1, 1},
    };
    for (const auto& r : rows) {
        classAtom* p = box(m_doc, AtomKind::Rectangle, 1, 1, r.w, r.h);
        // This is a turn as well: starting from 1 already moves the 3 by 1 box to 2, 0, and the
        // second turn then leaves it there.
        p->SetRotation(r.from);
        // Cleared between the two turns, so the dirty flag checked below comes from the second
        // one.
        p->SetDirty(false);
        p->SetRotation(r.to);
        EXPECT_EQ(p->GetRotation(), r.to) << r.what;
        EXPECT_FLOAT_EQ(p->GetLeft(), r.left) << r.what;
        EXPECT_FLOAT_EQ(p->GetTop(), r.top) << r.what;
        EXPECT_FLOAT_EQ(p->GetWidth(), r.w) << "the sides trade places only when drawn";
        EXPECT_EQ(p->GetTempRotation(), 0) << r.what;
        EXPECT_TRUE(p->IsDirty()) << r.what;
    }
    // The centre (2.5, 1.5) of the 3 by 1 box stays put once its sides are exchanged.
    classAtom* p = box(m_doc, AtomKind::Text, 1, 1, 3, 1);
    p->SetRotation(1);
    // Width and height keep their stored values, so after a quarter turn half the height is added
    // to the left and half the width to the top.
    EXPECT_FLOAT_EQ(p->GetLeft() + p->GetHeight() / 2, 2.5f);
    EXPECT_FLOAT_EQ(p->GetTop() + p->GetWidth() / 2, 1.5f);
}

TEST_F(AtomTest, ATurnIsNotSnappedAndKeepsTheBoxOnTheLabel)
{
    m_doc.m_nDivisions = 4;
    // The sides differ by 2.5, so the centre rule moves the left to 0 + 1.25 and the top to 0 -
    // 1.25, which is then held at 0.
    classAtom* p = box(m_doc, AtomKind::Rectangle, 0, 0, 3, 0.5f);
    p->SelectMe(true, 2);
    m_doc.m_reports.clear();
    p->SetRotation(1);
    EXPECT_FLOAT_EQ(p->GetLeft(), 1.25f);
    EXPECT_FLOAT_EQ(p->GetTop(), 0.0f) << "the centre would put the top at -1.25, off the label";
    // Unlike MoveMe, a turn reports no edges, even for a selected object.
    EXPECT_TRUE(m_doc.m_reports.empty());
}

TEST_F(AtomTest, QuarterTurns)
{
    // Clockwise counts down and counter-clockwise counts up, from 0 to 3 and round again. A result
    // outside that range is not taken modulo 4: 7 clockwise ends at 0, although 6 modulo 4 would
    // be 2.
    const struct {
        int16_t from;
        bool clockwise;
        int16_t to;
    } rows[] = {
        {0, true, 3}, {3, true, 2}, {2, true, 1}, {1, true, 0},
        {0, false, 1}, {1, false, 2}, {2, false, 3}, {3, false, 0},
        {7, true, 0}, {-1, false, 0},
    };
    for (const auto& r : rows) {
        // A square box stays in place when turned, so nothing but the rotation number changes.
        classAtom* p = box(m_doc, AtomKind::Text, 1, 1, 2, 2);
        p->SetRotation(r.from);
        p->RotateClockwise(r.clockwise);
        EXPECT_EQ(p->GetRotation(), r.to) << r.from << (r.clockwise ? " clockwise" : " counter-clockwise");
    }
}

TEST_F(AtomTest, ALineRefusesToTurn)
{
    classAtom* line = m_doc.Add(AtomKind::Line, 1, 1, 3, 2);
    // Cleared so that the check at the end shows a refused turn leaves the object unmarked.
    line->SetDirty(false);
    line->SetRotation(1);
    ASSERT_EQ(Asked(), 1);
    EXPECT_EQ(Last().text, "Line objects cannot be rotated.  (" + line->GetName() + ")");
    EXPECT_EQ(Last().buttons, Vb::vbOKOnly);
    EXPECT_EQ(Last().icon, 0);
    EXPECT_EQ(Last().title, AppInfo::ProgramTitle());
    // RotateClockwise is refused with a message of its own, so the count goes up to 2.
    line->RotateClockwise(true);
    EXPECT_EQ(Asked(), 2);
    EXPECT_EQ(line->GetRotation(), 0);
    EXPECT_FALSE(line->IsDirty());
    EXPECT_FLOAT_EQ(line->GetX1(), 1);
    EXPECT_FLOAT_EQ(line->GetY2(), 2);
}

TEST_F(AtomTest, KeyPressTypesIntoASelectedTextObject)
{
    classAtom* t = m_doc.Add(AtomKind::Text);
    t->SetSValue("AB", false, false);
    EXPECT_FALSE(t->KeyPress('C')) << "not selected";
    t->SelectMe(true, 2);
    // Code 127 removes the last character, so "AB" becomes "A". Other characters are added at the
    // end.
    EXPECT_TRUE(t->KeyPress(127));
    EXPECT_EQ(t->GetSValue(), "A");
    EXPECT_TRUE(t->GetSVOperHasChanged());
    EXPECT_TRUE(t->KeyPress('z'));
    EXPECT_EQ(t->GetSValue(), "Az");
    EXPECT_TRUE(t->KeyPress(127));
    EXPECT_TRUE(t->KeyPress(127));
    EXPECT_EQ(t->GetSValue(), "");
    // With an empty value the key counts as not handled, so the return value tells a caller
    // whether anything was removed.
    EXPECT_FALSE(t->KeyPress(127)) << "nothing left to remove";

    classAtom* r = box(m_doc, AtomKind::Rectangle, 1, 1, 1, 1);
    r->SelectMe(true, 2);
    // Being selected is not enough: a rectangle takes no typing.
    EXPECT_FALSE(r->KeyPress('x'));
}

// On a label 4 by 2 in: a quarter turn keeps the centre unless that pushes a side off the label.
TEST_F(AtomInteractionTest, AQuarterTurnKeepsTheBoxOnTheLabel)
{
    // The centre rule is applied first and the turned box is then pushed back inside. At 3.4 with
    // sides 0.5 by 1.5 the left becomes 3.4 - 0.5 = 2.9, but the turned box is 1.5 wide and would
    // end at 4.4, so the left is set to 4 - 1.5 = 2.5. If the turned box is taller than the label,
    // the top edge wins. A side that was already off before the turn is not corrected: -1 becomes
    // -0.5.
    const struct {
        const char* what;
        float left, top, w, h;
        int16_t to;
        float leftAfter, topAfter;
    } rows[] = {
        {"centre kept inside", 1, 0.5f, 1.5f, 0.5f, 1, 1.5f, 0.0f},
        {"top pushed off", 0.1f, 0.1f, 1.5f, 0.5f, 1, 0.6f, 0.0f},
        {"right pushed off", 3.4f, 0.2f, 0.5f, 1.5f, 3, 2.5f, 0.7f},
        {"bottom pushed off", 0.2f, 1.4f, 1.0f, 0.5f, 1, 0.45f, 1.0f},
        {"taller than the label: the top stays on it", 0.5f, 0.2f, 3.0f, 1.0f, 1, 1.5f, 0.0f},
        {"already off the label: not pulled back", -1.0f, 0.5f, 1.5f, 0.5f, 1, -0.5f, 0.0f},
        {"half a turn moves nothing", 0.1f, 0.1f, 1.5f, 0.5f, 2, 0.1f, 0.1f},
    };
    for (const auto& r : rows) {
        classAtom* p = box(m_doc, AtomKind::Text, r.left, r.top, r.w, r.h);
        p->SetRotation(r.to);
        // These sums of decimal fractions are not exact in float, hence the tolerance.
        EXPECT_NEAR(p->GetLeft(), r.leftAfter, 1e-5) << r.what;
        EXPECT_NEAR(p->GetTop(), r.topAfter, 1e-5) << r.what;
    }
}

TEST_F(AtomInteractionTest, ObjectsOutsideTheLabel)
{
    // a 4 by 2 inch label
    const struct {
        const char* what;
        // The source decides how text and barcodes are judged. With prompted or data-column values
        // a box that runs past the right or bottom edge is accepted as long as its corner is on
        // the label: a top of 1.8 passes although 1.8 + 0.5 = 2.3 is beyond 2. With fixed, serial
        // and date values the same overrun counts as outside. Touching the edge is still inside,
        // as the 4 by 2 rectangle shows.
        int16_t nType, nSource;
        float left, top, width, height;
        bool out;
    } rows[] = {
        {"fixed text past the right edge", AtomKind::Text, AtomSource::Static, 3.5f, 0, 1, 0.5f, true},
        {"prompted text: only its corner counts", AtomKind::Text, AtomSource::Prompt, 3.5f, 0, 1, 0.5f, false},
        {"fixed text left of the label", AtomKind::Text, AtomSource::Static, -0.01f, 0, 1, 0.5f, true},
        {"prompted text left of the label", AtomKind::Text, AtomSource::Prompt, -0.01f, 0, 1, 0.5f, true},
        {"serial barcode past the bottom", AtomKind::Devezor, AtomSource::SerialNumeric, 0, 1.8f, 1, 0.5f, true},
        {"date barcode past the bottom", AtomKind::Devezor, AtomSource::DateTime, 0, 1.8f, 1, 0.5f, true},
        {"alphabetic serial past the right", AtomKind::Text, AtomSource::SerialAlpha, 3.9f, 0, 0.2f, 0.5f, true},
        {"data-column barcode past the bottom", AtomKind::Devezor, AtomSource::ExternalData, 0, 1.8f, 1, 0.5f, false},
        {"list text below the label", AtomKind::Text, AtomSource::UserList, 0, 2.01f, 1, 0.5f, true},
        {"bound text inside", AtomKind::Text, AtomSource::BoundObject, 1, 1, 1, 0.5f, false},
        {"rectangle filling the label", AtomKind::Rectangle, 0, 0, 0, 4, 2, false},
        {"rectangle past the right edge", AtomKind::Rectangle, 0, 3.5f, 0, 1, 1, true},
        {"picture above the label", AtomKind::Picture, 0, 1, -0.1f, 1, 1, true},
        {"ellipse past the bottom", AtomKind::Ellipse, 0, 1, 1.5f, 1, 1, true},
    };
    for (const auto& r : rows) {
        classAtom* p = box(m_doc, r.nType, r.left, r.top, r.width, r.height);
        p->SetSVType(r.nSource);
        EXPECT_EQ(p->OuttaBorderBounds(), r.out) << r.what;
    }

    // Both end points of a line are tested, so either one beyond any edge is enough, whichever way
    // the line was drawn.
    const struct {
        float x1, y1, x2, y2;
        bool out;
    } lines[] = {
        {0, 0, 4, 2, false},
        {1, 1, 4.01f, 1, true},
        {1, 2.01f, 1, 0, true},
        {3, 1, -0.01f, 1, true},
    };
    for (const auto& l : lines)
        EXPECT_EQ(m_doc.Add(AtomKind::Line, l.x1, l.y1, l.x2, l.y2)->OuttaBorderBounds(), l.out)
            << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2;

    // At 5,5 the object lies wholly off the label, so the false below comes from its parent and
    // substring mode and not from its position.
    classAtom* kid = box(m_doc, AtomKind::Text, 5, 5, 1, 1);
    kid->SetParent("Text1");
    kid->SetSubSMode(1, false);
    EXPECT_FALSE(kid->OuttaBorderBounds()) << "a substring member is judged with its parent";
}

TEST_F(AtomInteractionTest, AnObjectOutsideTheLabelIsTraced)
{
    // Logging must be on before the call, since OuttaBorderBounds writes the trace line while it
    // runs.
    m_trace->ForceLogOn();
    classAtom* p = box(m_doc, AtomKind::Rectangle, 5, 0, 1, 1);
    EXPECT_TRUE(p->OuttaBorderBounds());
    // The log is stopped before the file is opened for reading, so that the line is looked for in
    // a finished log.
    m_trace->StopLog();
    QFile log(m_trace->LogFilePath(1));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains(
        ("classAtom::OuttaBorderBounds() atom is outside border...(" + p->GetName() + ")").toUtf8()));
}

}

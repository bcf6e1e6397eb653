// The mouse state machine of the design surface: pointers on hover, and press-drag-release
// gestures against a real object list (selection, marquee, move, resize, line ends, insert).

#include "DesignSurfaceFixture.h"
#include "ScriptedDesignWindows.h"

#include "core/Globals1.h"
#include "platform/Folders.h"
#include "text/classPtResource.h"

#include <QFile>

namespace {

// One mouse event of a script. Positions are in the same coordinates as the objects; leaving out
// the last two values means no modifier key and the left button, so {'D', 1, 0.75f, 0, 2} is a
// right-button press.
struct Ev {
    char kind;   // 'H' hover, 'D' press, 'M' drag, 'U' release
    float x, y;
    // 1 stands for Shift, 3 for Shift together with Ctrl.
    int16_t shift = 0;
    int16_t button = 1;
};

// One mickey serves a whole test, while Scene() can rebuild the objects under it as often as
// needed. Anything a gesture leaves behind in the state machine is therefore met by the next one.
struct MickeyTest : DesignTest {
    classMickey mickey;
    classAtom* A = nullptr;   // rectangle (0.5, 0.5)-(1.5, 1)
    classAtom* B = nullptr;   // ellipse (2, 0.5)-(3, 1)
    classAtom* L = nullptr;   // line (0.5, 1.5)-(2.5, 1.5)
    ScriptedDesignWindows windows;   // the left toolbar's tools

    void SetUp() override
    {
        DesignTest::SetUp();
        Scene();
    }
    // The three objects in their first places, nothing selected.
    void Scene()
    {
        // From here until the adds below, A, B and L point to deleted objects, so a copy of them
        // kept from before a call of Scene() must not be used.
        m_list->DeleteAll();
        A = Add(AtomKind::Rectangle, 0.5f, 0.5f, 1.5f, 1.0f);
        B = Add(AtomKind::Ellipse, 2.0f, 0.5f, 3.0f, 1.0f);
        L = Add(AtomKind::Line, 0.5f, 1.5f, 2.5f, 1.5f);
        // Comes after the adds, so that the scene starts unselected whatever selection adding
        // leaves.
        m_list->UnSelectAll(false, 1);
    }
    // Events run in order within one state machine and nothing is reset between calls, so a
    // gesture may be split over several calls to look at its middle.
    void Run(const std::vector<Ev>& script)
    {
        for (const Ev& e : script) {
            switch (e.kind) {
            // A hover passes button 0, while a drag passes the held button. That is the only
            // difference between 'H' and 'M'.
            case 'H': mickey.MouseMove(0, e.shift, e.x, e.y); break;
            case 'D': mickey.MouseDown(e.button, e.shift, e.x, e.y); break;
            case 'M': mickey.MouseMove(e.button, e.shift, e.x, e.y); break;
            case 'U': mickey.MouseUp(e.button, e.shift, e.x, e.y); break;
            }
        }
    }
    void Select(std::initializer_list<classAtom*> atoms)
    {
        // Adds to the present selection; the caller clears it first when only these objects are
        // wanted.
        for (classAtom* a : atoms)
            a->SelectMe(true, 1);
    }
    // Selects the objects named by their letters ("AL").
    void Select(const QString& letters)
    {
        // Every letter other than A and B selects the line, and an empty text selects nothing.
        for (QChar c : letters)
            (c == u'A' ? A : c == u'B' ? B : L)->SelectMe(true, 1);
    }
    // "ABL" letters of the selected objects of the scene.
    QString Sel() const
    {
        // The letters come in the order A, B, L, whatever the order of selecting, so results
        // compare as plain text. Objects added later by a test never show up here.
        QString s;
        for (auto [a, c] : {std::pair{A, 'A'}, std::pair{B, 'B'}, std::pair{L, 'L'}})
            if (a->IsSelected())
                s += QLatin1Char(c);
        return s;
    }
};

struct MickeyBox {
    float x1, y1, x2, y2;
};
// A line's ends; a box's west, north, east and south.
MickeyBox Edges(const classAtom* a)
{
    // The ends are returned in the line's own order, not sorted, so a test can tell which of them
    // was dragged.
    if (a->GetType() == AtomKind::Line)
        return {a->GetX1(), a->GetY1(), a->GetX2(), a->GetY2()};
    return {a->MyWest(), a->MyNorth(), a->MyEast(), a->MySouth()};
}
::testing::AssertionResult Near(const MickeyBox& got, const MickeyBox& want)
{
    // Allows for float rounding in the offsets. A coordinate that is not a number fails every
    // comparison and so counts as a difference.
    const float e = 1e-4f;
    if (std::fabs(got.x1 - want.x1) < e && std::fabs(got.y1 - want.y1) < e && std::fabs(got.x2 - want.x2) < e &&
        std::fabs(got.y2 - want.y2) < e)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.x1 << ", " << got.y1 << ")-(" << got.x2 << ", " << got.y2
                                         << ") instead of (" << want.x1 << ", " << want.y1 << ")-(" << want.x2
                                         << ", " << want.y2 << ")";
}

// ---- hover ----

TEST_F(MickeyTest, HoverOverTheOneSelectedObjectSetsPointerAndPendingState)
{
    // On the rectangle, pointer 7 belongs to the top and bottom edges, 9 to the sides, 8 to the
    // top-left and bottom-right corners and 6 to the other two; all of them prepare state 4. On
    // the line, the first end gives state 6, the second 7 and the middle 2. Inside the rectangle
    // the pointer is 5 but the state stays 0, and away from the object both are 0.
    const struct {
        char selected;   // 'A' the rectangle, 'L' the line
        float x, y;
        int16_t pointer, state;
    } rows[] = {
        {'A', 1.0f, 0.5f, 7, 4},  {'A', 1.5f, 0.5f, 6, 4},  {'A', 1.5f, 0.75f, 9, 4}, {'A', 1.5f, 1.0f, 8, 4},
        {'A', 1.0f, 1.0f, 7, 4},  {'A', 0.5f, 1.0f, 6, 4},  {'A', 0.5f, 0.75f, 9, 4}, {'A', 0.5f, 0.5f, 8, 4},
        {'A', 1.0f, 0.75f, 5, 0}, {'A', 3.5f, 1.8f, 0, 0},  {'L', 0.5f, 1.5f, 2, 6},  {'L', 2.5f, 1.5f, 2, 7},
        {'L', 1.5f, 1.5f, 5, 2},  {'L', 3.5f, 0.2f, 0, 0},
    };
    for (const auto& r : rows) {
        m_list->UnSelectAll(false, 1);
        // Exactly one object is selected in each row, which is the condition for handles to be
        // offered.
        Select({r.selected == 'A' ? A : L});
        mickey.MouseMove(0, 0, r.x, r.y);
        EXPECT_EQ(m_surface.m_nPointer, r.pointer) << r.selected << " " << r.x << "," << r.y;
        EXPECT_EQ(mickey.DrawState(), r.state) << r.selected << " " << r.x << "," << r.y;
    }
}

TEST_F(MickeyTest, HoverWithoutOneSelectedObjectShowsTheToolPointer)
{
    // The three icon files are set up in three conditions: one that loads, one that exists but
    // cannot be read, and one that is absent.
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::black);
    const QString bc = Folders::ProgramFile(QStringLiteral("Ins_BC.ico"));
    const QString pic = Folders::ProgramFile(QStringLiteral("Ins_Pic.ico"));
    ASSERT_TRUE(icon.save(bc, "ICO"));
    {
        QFile broken(pic);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not an icon");
    }
    QFile::remove(Folders::ProgramFile(QStringLiteral("Ins_Text.ico")));
    // The last two rows have two objects selected and hover over one of them: no handles or move
    // pointer appear, only the pointer of the tool.
    const struct {
        int16_t tool;
        int nSelected;
        int16_t pointer;
    } rows[] = {
        {0, 0, 0}, {1, 0, 2}, {2, 0, 2}, {3, 0, 2}, {4, 0, 2},
        {5, 0, 2},    // no Ins_Text.ico: crosshair
        {6, 0, 99},   // Ins_BC.ico loaded as the custom pointer
        {7, 0, 2},    // Ins_Pic.ico unreadable: crosshair
        {0, 2, 0},  {2, 2, 2},
    };
    for (const auto& r : rows) {
        g_nToolChangeDepth = 1;   // keep the selection while the tool changes
        // Goes through tool 0, so each row enters its tool from the same starting point.
        ToolBox().SetAtomState(0, false, false);
        ToolBox().SetAtomState(r.tool, false, false);
        g_nToolChangeDepth = 0;
        m_list->UnSelectAll(false, 1);
        if (r.nSelected == 2)
            Select({A, B});
        // Cleared in each row, or the icon loaded for tool 6 would still be there when tool 7 is
        // checked.
        m_surface.m_sIcon.clear();
        mickey.MouseMove(0, 0, 1.0f, 0.75f);
        EXPECT_EQ(m_surface.m_nPointer, r.pointer) << r.tool;
        EXPECT_EQ(mickey.DrawState(), 0) << r.tool;
        EXPECT_EQ(!m_surface.m_sIcon.isEmpty(), r.pointer == 99) << r.tool;
    }
    // Removed again because they lie in the program folder, where later tests would find them.
    QFile::remove(bc);
    QFile::remove(pic);
}

// ---- gestures with the pointer tool ----

TEST_F(MickeyTest, Gestures)
{
    // These must stay equal to the places given in Scene(), since they stand for "not moved" in
    // the rows.
    const MickeyBox a0{0.5f, 0.5f, 1.5f, 1.0f}, b0{2.0f, 0.5f, 3.0f, 1.0f}, l0{0.5f, 1.5f, 2.5f, 1.5f};
    const struct {
        // Printed with a failure through SCOPED_TRACE, and the only thing that tells which row
        // failed.
        const char* name;
        const char* before;
        // Rows that resize or drag a line end begin with a hover, because it is the hover that
        // sets the pending state for the press to act on. Moves need none: the press itself finds
        // the object.
        std::vector<Ev> script;
        // A Shift marquee toggles what it encloses: with A and L selected, a band around A and B
        // drops A, adds B and leaves L, giving "BL".
        QString selected;
        // A move adds the offset from press to release: (1, 0.75) to (1.5, 1.25) takes A to (1,
        // 1)-(2, 1.5). A resized edge goes to the pointer itself: grabbed 0.0625 outside at 1.5625
        // and dragged to 2.0625, it ends at 2.0625, not at 2. With Shift on a side handle, the
        // width growing from 1 to 1.5 takes the height from 0.5 to 0.75.
        MickeyBox a, b, l;
        // -1 means the count is not checked. A gesture with several drag events still makes one
        // step, and a click on a handle that changes no edge makes none.
        int undoSteps;
    } rows[] = {
        {"click selects", "", {{'H', 1, 0.75f}, {'D', 1, 0.75f}, {'U', 1, 0.75f}}, "A", a0, b0, l0, -1},
        {"click replaces", "A", {{'D', 2.5f, 0.75f}, {'U', 2.5f, 0.75f}}, "B", a0, b0, l0, -1},
        {"click on a selected one keeps the others", "AB", {{'D', 1, 0.75f}, {'U', 1, 0.75f}}, "AB", a0, b0, l0, -1},
        {"shift-click adds", "A", {{'D', 2.5f, 0.75f, 1}, {'U', 2.5f, 0.75f, 1}}, "AB", a0, b0, l0, 0},
        {"shift-click removes and moves nothing",
         "AB",
         {{'D', 1, 0.75f, 1}, {'M', 1.5f, 1.25f, 1}, {'U', 1.5f, 1.25f, 1}},
         "B", a0, b0, l0, 0},
        {"shift-click on a selected line starts no move",
         "L",
         {{'H', 1.5f, 1.5f}, {'D', 1.5f, 1.5f, 1}, {'M', 2, 1.75f, 1}, {'U', 2, 1.75f, 1}},
         "", a0, b0, l0, 0},
        {"marquee selects what lies inside",
         "L",
         {{'D', 0.25f, 0.25f}, {'M', 3.25f, 1.25f}, {'U', 3.25f, 1.25f}},
         "AB", a0, b0, l0, 0},
        {"marquee from bottom-right to top-left", "", {{'D', 3.25f, 1.25f}, {'U', 1.75f, 0.25f}}, "B", a0, b0, l0, 0},
        {"shift-marquee toggles and keeps the rest",
         "AL",
         {{'D', 0.25f, 0.25f, 1}, {'M', 3.25f, 1.25f, 1}, {'U', 3.25f, 1.25f, 1}},
         "BL", a0, b0, l0, 0},
        {"moving by the offset",
         "",
         {{'H', 1, 0.75f}, {'D', 1, 0.75f}, {'M', 1.25f, 1}, {'M', 1.5f, 1.25f}, {'U', 1.5f, 1.25f}},
         "A", {1, 1, 2, 1.5f}, b0, l0, 1},
        {"moving two",
         "AB",
         {{'D', 2.5f, 0.75f}, {'M', 2.75f, 1.25f}, {'U', 2.75f, 1.25f}},
         "AB", {0.75f, 1, 1.75f, 1.5f}, {2.25f, 1, 3.25f, 1.5f}, l0, 1},
        {"resizing by a corner",
         "A",
         {{'H', 1.5f, 1.0f}, {'D', 1.5f, 1.0f}, {'M', 1.75f, 1.25f}, {'M', 2, 1.5f}, {'U', 2, 1.5f}},
         "A", {0.5f, 0.5f, 2, 1.5f}, b0, l0, 1},
        {"resizing by the top-left corner",
         "A",
         {{'H', 0.5f, 0.5f}, {'D', 0.5f, 0.5f}, {'M', 0.25f, 0.25f}, {'U', 0.25f, 0.25f}},
         "A", {0.25f, 0.25f, 1.5f, 1.0f}, b0, l0, 1},
        {"resizing by an edge",
         "A",
         {{'H', 1.5f, 0.75f}, {'D', 1.5f, 0.75f}, {'M', 2, 0.75f}, {'U', 2, 0.75f}},
         "A", {0.5f, 0.5f, 2, 1.0f}, b0, l0, 1},
        {"resizing by an edge with Shift keeps the proportions",
         "A",
         {{'H', 1.5f, 0.75f}, {'D', 1.5f, 0.75f}, {'M', 2, 0.75f, 1}, {'U', 2, 0.75f, 1}},
         "A", {0.5f, 0.5f, 2, 1.25f}, b0, l0, 1},
        {"resizing by a corner's handle, out from the box: the corner goes to the pointer",
         "A",
         {{'H', 1.5625f, 1.0625f}, {'D', 1.5625f, 1.0625f}, {'M', 2.0625f, 1.5625f}, {'U', 2.0625f, 1.5625f}},
         "A", {0.5f, 0.5f, 2.0625f, 1.5625f}, b0, l0, 1},
        {"a click on an edge's handle out from the box moves that edge to the pointer",
         "A",
         {{'H', 1.5625f, 0.75f}, {'D', 1.5625f, 0.75f}, {'U', 1.5625f, 0.75f}},
         "A", {0.5f, 0.5f, 1.5625f, 1.0f}, b0, l0, 1},
        {"a click on a handle without movement",
         "A",
         {{'H', 1.5f, 0.75f}, {'D', 1.5f, 0.75f}, {'U', 1.5f, 0.75f}},
         "A", a0, b0, l0, 0},
        {"dragging the first end of a line",
         "L",
         {{'H', 0.5f, 1.5f}, {'D', 0.5f, 1.5f}, {'M', 0.25f, 0.75f}, {'U', 0.25f, 0.75f}},
         "L", a0, b0, {0.25f, 0.75f, 2.5f, 1.5f}, 1},
        {"dragging the second end with Shift: horizontal",
         "L",
         {{'H', 2.5f, 1.5f}, {'D', 2.5f, 1.5f}, {'M', 3, 1.6f, 1}, {'U', 3, 1.6f, 1}},
         "L", a0, b0, {0.5f, 1.5f, 3, 1.5f}, 1},
        {"dragging the first end with Shift: vertical",
         "L",
         {{'H', 0.5f, 1.5f}, {'D', 0.5f, 1.5f}, {'M', 2.45f, 0.5f, 1}, {'U', 2.45f, 0.5f, 1}},
         "L", a0, b0, {2.5f, 0.5f, 2.5f, 1.5f}, 1},
        {"a line end follows the release point of a plain click",
         "L",
         {{'H', 2.5f, 1.5f}, {'D', 2.5f, 1.5f}, {'U', 2.52f, 1.49f}},
         "L", a0, b0, {0.5f, 1.5f, 2.52f, 1.49f}, 1},
        {"right-click selects only the object hit",
         "AB",
         {{'D', 1.5f, 1.5f, 0, 2}, {'U', 1.5f, 1.5f, 0, 2}},
         "L", a0, b0, l0, 0},
        {"right-click on nothing leaves nothing selected",
         "AB",
         {{'D', 3.5f, 1.8f, 0, 2}, {'U', 3.5f, 1.8f, 0, 2}},
         "", a0, b0, l0, 0},
        {"a release without a press moves nothing",
         "L",
         {{'H', 1.5f, 1.5f}, {'U', 2, 1.8f}},
         "L", a0, b0, l0, 0},
        {"other buttons do nothing at the press", "A", {{'D', 2.5f, 0.75f, 0, 4}}, "A", a0, b0, l0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The objects are rebuilt for each row but mickey is not, so a state left over from one
        // gesture would show in the next.
        Scene();
        Select(QString::fromLatin1(r.before));
        // Done after the scene is built and selected, so that only steps made by the script are
        // counted.
        m_undo->UndoClear();
        m_props.m_changeTypes.clear();
        Run(r.script);
        EXPECT_EQ(Sel(), r.selected);
        EXPECT_TRUE(Near(Edges(A), r.a)) << "A";
        EXPECT_TRUE(Near(Edges(B), r.b)) << "B";
        EXPECT_TRUE(Near(Edges(L), r.l)) << "L";
        if (r.undoSteps >= 0) {
            EXPECT_EQ(m_undo->UndoCount(), r.undoSteps);
        }
        // A script that stops at the press has not finished its gesture, so the state after a
        // release is checked only where there was one.
        if (r.script.back().kind == 'U') {
            EXPECT_EQ(mickey.DrawState(), 0);
            EXPECT_TRUE(mickey.IsPopUpMenuEnabled());
            EXPECT_EQ(m_surface.m_nPointer, 0);
            EXPECT_TRUE(m_surface.AutoRedraw());
            EXPECT_FALSE(mickey.IsBusy());
        }
    }
}

TEST_F(MickeyTest, AReleaseTellsThePropertiesWindowTheChangeIsTheMouses)
{
    Run({{'D', 1, 0.75f}, {'M', 1.25f, 0.75f}, {'U', 1.25f, 0.75f}});
    // One entry for the whole gesture, made with change type 0.
    EXPECT_EQ(m_props.m_changeTypes, std::vector<int16_t>{0});
    m_props.m_changeTypes.clear();
    Run({{'D', 3.5f, 1.8f}, {'U', 3.6f, 1.9f}});   // a marquee does not
    EXPECT_TRUE(m_props.m_changeTypes.empty());
}

// Zero is a valid press position and must not be taken for "no press". The square is pressed at
// its own corner while unselected and without a hover, so it is moved by (0.5, 0.25) and not
// resized.
TEST_F(MickeyTest, APressAtTheOriginStillMoves)
{
    classAtom* C = Add(AtomKind::Rectangle, 0, 0, 0.25f, 0.25f);
    m_list->UnSelectAll(false, 1);
    Run({{'D', 0, 0}, {'M', 0.5f, 0.25f}, {'U', 0.5f, 0.25f}});
    EXPECT_TRUE(C->IsSelected());
    EXPECT_TRUE(Near(Edges(C), {0.5f, 0.25f, 0.75f, 0.5f}));
}

TEST_F(MickeyTest, AnObjectAcrossTheOriginCanBeResized)
{
    // Its edges add up to 0.
    classAtom* C = Add(AtomKind::Rectangle, -1, -0.5f, 1, 0.5f);
    m_list->UnSelectAll(false, 1);
    C->SelectMe(true, 1);
    Run({{'H', 1, 0}, {'D', 1, 0}, {'M', 1.5f, 0}, {'U', 1.5f, 0}});
    EXPECT_TRUE(Near(Edges(C), {-1, -0.5f, 1.5f, 0.5f}));
}

TEST_F(MickeyTest, GimmeDragTopLeft)
{
    float l = 0, t = 0;
    // With no move under way the answer is false and the pointer's position is handed back
    // unchanged.
    EXPECT_FALSE(mickey.GimmeDragTopLeft(1.25f, 0.5f, l, t));
    EXPECT_FLOAT_EQ(l, 1.25f);
    EXPECT_FLOAT_EQ(t, 0.5f);
    // Has no release on purpose: the calls below need the move still in progress.
    Run({{'D', 1, 0.75f}, {'M', 1.5f, 1.0f}});
    ASSERT_EQ(mickey.DrawState(), classMickey::kMoving);
    EXPECT_TRUE(mickey.GimmeDragTopLeft(1.5f, 1.0f, l, t));
    EXPECT_FLOAT_EQ(l, 1.0f);   // west 0.5 moved by 0.5
    EXPECT_FLOAT_EQ(t, 0.75f);  // north 0.5 moved by 0.25
    Run({{'U', 1.5f, 1.0f}});
    // After the release the move is over, and the same question is answered with false again.
    EXPECT_FALSE(mickey.GimmeDragTopLeft(1.5f, 1.0f, l, t));
}

// ---- rubber bands ----

TEST_F(MickeyTest, RubberBandsGoOnTheTemporaryLayer)
{
    // Counts the pixels of the lasting picture that are not white. The mask drops the alpha byte,
    // so only the colour is compared.
    const int persistentInk = [&] {
        int n = 0;
        for (int y = 0; y < m_surface.m_picture.height(); ++y)
            for (int x = 0; x < m_surface.m_picture.width(); ++x)
                n += (m_surface.m_picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }();
    Run({{'D', 0.25f, 0.25f}});
    // The press switches AutoRedraw off, which sends the drawing that follows to the temporary
    // layer instead of the picture.
    EXPECT_FALSE(m_surface.AutoRedraw());
    Run({{'M', 3.25f, 1.25f}});
    EXPECT_GT(m_surface.LayerInk(), 0);
    const int cls = m_surface.m_nCls;
    Run({{'M', 0.3f, 0.3f}});   // the previous band is cleared first
    // One clear for each drag event; without it the bands would pile up on the layer.
    EXPECT_EQ(m_surface.m_nCls, cls + 1);
    // The band ends as (0.25, 0.25)-(0.3, 0.3) and encloses none of the objects, so nothing
    // becomes selected.
    Run({{'U', 0.3f, 0.3f}});
    EXPECT_TRUE(m_surface.AutoRedraw());
    int n = 0;
    for (int y = 0; y < m_surface.m_picture.height(); ++y)
        for (int x = 0; x < m_surface.m_picture.width(); ++x)
            n += (m_surface.m_picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    // The same count as before the press: no part of a band got into the lasting picture.
    EXPECT_EQ(n, persistentInk);
}

TEST_F(MickeyTest, TheSizePanelFollowsTheDragInTheDocumentsUnits)
{
    ToolBox().SetAtomState(2, false, true);
    Run({{'D', 1, 1}, {'M', 2.5f, 1.5f}});
    // Width and height run from the press point: 2.5 - 1 and 1.5 - 1. The next drag goes up and to
    // the left of it, which gives 0.5 - 1 and 0.75 - 1.
    EXPECT_EQ(Panel(3), QStringLiteral("1.500 x  0.500"));
    Run({{'M', 0.5f, 0.75f}});   // signed
    EXPECT_EQ(Panel(3), QStringLiteral("-0.500 x  -0.250"));
    // Changed in the middle of the drag: the next move already shows the new unit, 1 inch as
    // 25.400, while the coordinates of the events stay in inches.
    m_units->SetUnits(6, false);   // millimetres
    Run({{'M', 2, 2}});
    EXPECT_EQ(Panel(3), QStringLiteral("25.400 x  25.400"));
    Run({{'U', 2, 2}});
    // The three objects of the scene and the new one.
    EXPECT_EQ(m_list->Count(), 4);
}

TEST_F(MickeyTest, APressPutsBackTheSurfaceSettings)
{
    SurfaceSettings s;
    s.sFontName = QStringLiteral("Arial");
    s.fFontSize = 8.25f;
    m_surface.m_settings = s;
    // Saves the settings just put on the surface. The changes after it are what the press has to
    // undo.
    m_designer->SaveDrawingSurfaceStuff();
    m_surface.m_settings.nDrawMode = 6;
    m_surface.m_settings.nDrawWidth = 4;
    m_status.m_panels[3] = QStringLiteral("1.000 x  1.000");
    // Pressed on empty ground, so no object's selection is involved.
    Run({{'D', 3.5f, 1.8f}});
    // The font size comes back as 8 although 8.25 was saved; the rest of the settings return as
    // they were.
    s.fFontSize = 8;
    EXPECT_EQ(m_surface.m_settings, s);
    EXPECT_EQ(Panel(3), QString());
}

// ---- inserting ----

TEST_F(MickeyTest, InsertingWithEachTool)
{
    // Shift keeps the larger direction of a line: to (2.5, 1.25) it is 1.5 across against 0.25
    // down, so the line stays at y = 1; to (1.25, 1.9) it is 0.25 against 0.9, so it stays at x =
    // 1.
    const struct {
        int16_t tool, shift;
        float x2, y2;
        // False where the row makes no statement about the size of the new object.
        bool bCheckEdges;
        MickeyBox edges;
        bool bStatusBlanked;
    } rows[] = {
        {1, 0, 2.5f, 1.25f, true, {1, 1, 2.5f, 1.25f}, true},
        {1, 1, 2.5f, 1.25f, true, {1, 1, 2.5f, 1}, true},    // Shift: horizontal
        {1, 1, 1.25f, 1.9f, true, {1, 1, 1, 1.9f}, true},    // Shift: vertical
        {1, 3, 2.5f, 1.25f, true, {1, 1, 2.5f, 1.25f}, true},  // Shift and Ctrl: free
        {2, 1, 2.5f, 1.25f, true, {1, 1, 2.5f, 1.25f}, true},  // Shift constrains lines only
        {3, 0, 2, 1.75f, false, {}, true},
        {4, 0, 2.5f, 1.75f, true, {1, 1, 2.5f, 1.75f}, true},
        {5, 0, 1, 1, false, {}, false},   // text and barcode: their value editor prompts
        {6, 0, 1, 1, false, {}, false},
        {7, 0, 2, 2, false, {}, false},   // the picture's file chooser too
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.tool * 10 + r.shift);
        const int before = m_list->Count();
        std::vector<std::pair<QString, int>> buttons;
        // Set before the tool is chosen, so the list compared below also proves that choosing it
        // here reports no button change.
        windows.toolButton = [&](const QString& k, int n) { buttons.push_back({k, n}); };
        ToolBox().SetAtomState(r.tool, false, true);
        // Read after the tool is chosen, as the rows that do not blank the panel must still show
        // this text at the end.
        const QString hint = Panel(1);
        // The gesture starts at (1, 1), on the edge of A. With an insert tool active this makes a
        // new object and neither selects nor resizes A.
        Run({{'H', 1, 1}, {'D', 1, 1, r.shift}, {'M', r.x2, r.y2, r.shift}, {'U', r.x2, r.y2, r.shift}});
        ASSERT_EQ(m_list->Count(), before + 1);
        // AtomAt counts from 1, so the old count plus one is the object just added.
        classAtom* made = m_list->AtomAt(before + 1);
        ASSERT_TRUE(made);
        // Tools and object types share their numbers, so the two compare directly.
        EXPECT_EQ(made->GetType(), r.tool);
        EXPECT_TRUE(made->IsSelected());
        // The new object is none of the three the letters stand for, so an empty text means that
        // the scene stayed unselected.
        EXPECT_EQ(Sel(), QString());
        if (r.bCheckEdges) {
            EXPECT_TRUE(Near(Edges(made), r.edges));
        }
        // A tool inserts one object and then gives way to the pointer tool.
        EXPECT_EQ(ToolBox().GetAtomState(), 0);
        EXPECT_EQ(mickey.DrawState(), 0);
        EXPECT_EQ(m_surface.m_nPointer, 0);
        EXPECT_EQ(Panel(1), r.bStatusBlanked ? QStringLiteral("  ") : hint);
        // The order matters: the button of the used tool is released before Select is pressed.
        const std::vector<std::pair<QString, int>> expected = {{Globals1::fnbToolKeyStr(r.tool), 0},
                                                               {QStringLiteral("Select"), 1}};
        EXPECT_EQ(buttons, expected);
        EXPECT_EQ(g_nToolChangeDepth, 0);
        // The new object stays in the list, so it is deselected to start the next row without a
        // selection.
        made->SelectMe(false, 1);
    }
}

// ---- locked label and re-entry ----

TEST_F(MickeyTest, ALockedLabelOnlyShowsTheNoDropPointer)
{
    Select({A});
    // Locking takes effect at once, without a mouse event: the pointer and the tool tip change and
    // the selection is dropped.
    mickey.SetEnabled(false);
    EXPECT_EQ(m_surface.m_nPointer, 12);
    EXPECT_EQ(m_surface.m_sToolTip, g_objPtResource.Text(QStringLiteral("ID_CLS_MICKEY_LABEL_IS_LOCKED")));
    EXPECT_EQ(m_surface.m_sToolTip, QStringLiteral("Label is locked.  Use 'Edit/Lock' menu to unlock."));
    EXPECT_EQ(Sel(), QString());
    ToolBox().SetAtomState(2, false, true);
    for (int16_t tool : {int16_t(0), int16_t(2)}) {
        ToolBox().SetAtomState(tool, false, true);
        // Reset so that the 12 checked below must come from the events and not from the locking
        // above.
        m_surface.m_nPointer = 0;
        // With tool 0 this would select and move A, with tool 2 it would insert an object. Neither
        // may happen on a locked label.
        Run({{'H', 1, 0.75f}, {'D', 1, 0.75f}, {'M', 2, 1.5f}, {'U', 2, 1.5f}});
        EXPECT_EQ(m_surface.m_nPointer, 12);
        EXPECT_EQ(m_list->Count(), 3);
        EXPECT_EQ(Sel(), QString());
        EXPECT_TRUE(Near(Edges(A), {0.5f, 0.5f, 1.5f, 1.0f}));
        EXPECT_TRUE(m_surface.AutoRedraw());
    }
    mickey.SetEnabled(true);
    EXPECT_EQ(m_surface.m_nPointer, 0);
    EXPECT_EQ(m_surface.m_sToolTip, QString());
    ToolBox().SetAtomState(0, false, true);
    // The same press position works again after unlocking, so the ignored events left nothing
    // behind.
    Run({{'D', 1, 0.75f}, {'U', 1, 0.75f}});
    EXPECT_EQ(Sel(), QStringLiteral("A"));
}

TEST_F(MickeyTest, EventsDuringAReleaseAreIgnored)
{
    // A release that opens a window lets further surface events through.
    int nested = 0;
    // Acts only when AutoRedraw is switched back on while mickey is busy, which is during the
    // release. The other switches of the gesture pass through.
    m_surface.onAutoRedraw = [&](bool b) {
        if (!b || !mickey.IsBusy())
            return;
        ++nested;
        // A complete gesture on B: if it were let through, B would be selected and moved by (0.5,
        // 0.75).
        mickey.MouseDown(1, 0, 2.5f, 0.75f);
        mickey.MouseMove(1, 0, 3, 1.5f);
        mickey.MouseUp(1, 0, 3, 1.5f);
    };
    Run({{'D', 1, 0.75f}, {'M', 1.5f, 1}, {'U', 1.5f, 1}});
    // Makes sure that the inner events were really sent, and once only. Otherwise the checks below
    // would prove nothing.
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(Sel(), QStringLiteral("A"));
    // The outer move is carried out in full, by (0.5, 0.25), in spite of the events within it.
    EXPECT_TRUE(Near(Edges(A), {1, 0.75f, 2, 1.25f}));
    EXPECT_TRUE(Near(Edges(B), {2, 0.5f, 3, 1}));
    // Taken off so that the second half is disturbed by the tool button callback alone.
    m_surface.onAutoRedraw = {};

    // The same while an insertion is being placed.
    windows.toolButton = [&](const QString&, int) {
        mickey.MouseDown(1, 0, 0.25f, 0.25f);
        mickey.MouseUp(1, 0, 0.5f, 0.5f);
    };
    ToolBox().SetAtomState(2, false, true);
    Run({{'D', 3, 1}, {'M', 3.5f, 1.5f}, {'U', 3.5f, 1.5f}});
    // Just the one object of the outer gesture is added to the three.
    EXPECT_EQ(m_list->Count(), 4);
    EXPECT_FALSE(mickey.IsBusy());
}

}

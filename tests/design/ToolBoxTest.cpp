// The insert tools: choosing, choosing again, the pointer, the hint and what a choice clears.

#include "DesignSurfaceFixture.h"

#include "core/Globals1.h"

namespace {

// The base SetUp has to run first, because it prepares what Add works with. Both objects start out
// selected, so a test can tell whether a tool choice drops the selection.
struct ToolBoxTest : DesignTest {
    void SetUp() override
    {
        DesignTest::SetUp();
        Add(AtomKind::Rectangle, 1, 0.5f, 2, 1)->SelectMe(true, 1);
        Add(AtomKind::Line, 0.5f, 1.5f, 3, 1.5f)->SelectMe(true, 1);
    }
    // Pretends an earlier edit left one undo step.
    void OneUndoStep() { m_undo->Snapshot(6); }
    QString Status() const { return Panel(1); }
};

// Both hints end in a blank because the tool's name is appended directly.
const QString kDrag = QStringLiteral("Click and drag using left mouse button to insert ");
const QString kClick = QStringLiteral("Click left mouse button on label to insert ");

TEST_F(ToolBoxTest, ChoosingTools)
{
    // A script of tool choices from a fresh toolbox; each row after the previous one.
    const struct {
        // An insert tool shows pointer 2 and the pointer tool shows 0. Going back by choosing the
        // active tool again blanks the hint even without bBlank, while choosing tool 0 directly
        // blanks it only when bBlank is set. Since the rows build on each other, moving one
        // changes what the next must expect.
        int16_t tool;
        bool bBlank;
        int16_t state, pointer;
        QString status;   // lc_fnStatus adds a blank behind the text
    } rows[] = {
        {5, false, 5, 2, kClick + "Text "},
        {5, false, 0, 0, "  "},   // the active tool again: back to the pointer
        {1, false, 1, 2, kDrag + "Line "},
        {2, false, 2, 2, kDrag + "Rectangle "},
        {4, false, 4, 2, kDrag + "Ellipse "},
        {6, false, 6, 2, kClick + "DevEzor "},
        {7, false, 7, 2, kClick + "Picture "},
        {3, false, 3, 2, kDrag + "Circle "},
        {0, false, 0, 0, kDrag + "Circle "},   // no blanking asked: the hint stays
        {6, true, 6, 2, kClick + "DevEzor "},
        {0, true, 0, 0, "  "},
        {999, true, 0, 0, "  "},   // no tool: nothing changes
        {-1, true, 0, 0, "  "},
        {8, true, 0, 0, "  "},
    };
    int n = 0;
    for (const auto& r : rows) {
        ++n;
        ToolBox().SetAtomState(r.tool, false, r.bBlank);
        EXPECT_EQ(ToolBox().GetAtomState(), r.state) << "row " << n;
        EXPECT_EQ(m_surface.m_nPointer, r.pointer) << "row " << n;
        EXPECT_EQ(Status(), r.status) << "row " << n;
    }
    // The nesting counter and the refresh hold must be back at rest after the whole script, or
    // later tool changes would count as nested.
    EXPECT_EQ(g_nToolChangeDepth, 0);
    EXPECT_FALSE(g_bPropRefreshHold);
}

TEST_F(ToolBoxTest, ToolKeysOfTheToolbar)
{
    const struct {
        const char* key;
        int16_t state;
    } rows[] = {{"Insert Line", 1}, {"Insert Rectangle", 2}, {"Insert Ellipse", 4}, {"Insert Text", 5},
                {"Insert Devezor", 6}, {"Insert Picture", 7}, {"Insert Circle", 0}, {"Select", 0}};
    for (const auto& r : rows) {
        // Goes back to the pointer before each key, because choosing a tool that is still active
        // would switch it off.
        ToolBox().SetAtomState(0, false, true);
        ToolBox().SetAtomState(Globals1::fnbToolKeyToType(QString::fromLatin1(r.key)), false, true);
        EXPECT_EQ(ToolBox().GetAtomState(), r.state) << r.key;
    }
}

TEST_F(ToolBoxTest, AnInsertToolDeselectsAndClearsTheUndoHistoryEvenWhenChosenAgain)
{
    // The same tool twice on purpose: the first round picks tool 1, the second goes back to the
    // pointer, hence the state 0 at the end. Both rounds must clear history and selection.
    for (int16_t tool : {int16_t(1), int16_t(1)}) {
        OneUndoStep();
        for (classAtom* a : m_list->AtomList())
            a->SelectMe(true, 1);
        // Without a recorded step, the count of 0 below would prove nothing.
        ASSERT_EQ(m_undo->UndoCount(), 1);
        ToolBox().SetAtomState(tool, false, true);
        EXPECT_EQ(m_undo->UndoCount(), 0);
        EXPECT_TRUE(Selected().isEmpty());
    }
    EXPECT_EQ(ToolBox().GetAtomState(), 0);
}

TEST_F(ToolBoxTest, ThePointerToolKeepsSelectionAndHistory)
{
    OneUndoStep();
    ToolBox().SetAtomState(0, false, true);
    EXPECT_EQ(m_undo->UndoCount(), 1);
    EXPECT_EQ(Selected().size(), 2);
}

TEST_F(ToolBoxTest, ANestedToolChangeLeavesTheSelection)
{
    // With the depth above 0 the selection survives, but the history is still cleared. The call
    // must also leave the depth at the 1 it found, not at 0.
    g_nToolChangeDepth = 1;   // the mouse handler is going back to the pointer
    OneUndoStep();
    ToolBox().SetAtomState(2, false, true);
    EXPECT_EQ(Selected().size(), 2);
    EXPECT_EQ(m_undo->UndoCount(), 0);
    EXPECT_EQ(ToolBox().GetAtomState(), 2);
    EXPECT_EQ(g_nToolChangeDepth, 1);
}

TEST_F(ToolBoxTest, GoingDownReturnsToThePointer)
{
    ToolBox().SetAtomState(6, false, true);
    ToolBox().GoingDown();
    EXPECT_EQ(ToolBox().GetAtomState(), 0);
    EXPECT_EQ(m_surface.m_nPointer, 0);
}

TEST_F(ToolBoxTest, WorksWithoutADocumentWindow)
{
    // Takes away both the surface and the status bar, so there is nowhere to set the pointer or
    // write the hint. The tool must still change and the nesting counter must still come back to
    // 0.
    m_window.m_surface = nullptr;
    WindowServices::StatusBarSlot().Install(nullptr);
    ToolBox().SetAtomState(5, false, true);
    EXPECT_EQ(ToolBox().GetAtomState(), 5);
    EXPECT_EQ(g_nToolChangeDepth, 0);
}

}

// The commands on the selected objects: align, centre and space on tables of cases, the drawing
// order, rotation, the undo kinds of property changes and of the Formatting tools, the tools
// themselves, the out-of-bounds warning, and undo/redo round trips of each.

#include "EditCommandsFixture.h"

#include "core/MsgBaux_Bas.h"
#include "core/classCmdLine.h"
#include "design/ui/Format_bas.h"

#include <cmath>
#include <functional>

#include "model/AtomProtons.h"
#include "model/ModelServices.h"
#include "platform/DeviceContext.h"
#include "tests/core/ScriptedCoreDialogs.h"
#include <QImage>

namespace {

// Runs the editing commands on objects placed in the fixture's list, then compares their edges,
// the undo history, the changed flag and the scripted messages with expected values. Edges are
// written as west, north, east and south in label inches. A typical test adds objects, clears the
// dirty flags, calls the command and only then looks at the flag, because the setup must not count
// as a change. Tests with several cases empty the list between them where positions matter. Some
// tests also switch program-wide globals, which have to be put back before the test ends.
struct Box {
    float w, n, e, s;
};

// Compares with a tolerance of 1e-4, since the edges are floats and moves add rounding. The text
// in what names the case, which matters in loops where one line serves many rows.
void expectBox(const classAtom* a, Box b, const char* what)
{
    EXPECT_NEAR(a->MyWest(), b.w, 1e-4) << what << " west";
    EXPECT_NEAR(a->MyNorth(), b.n, 1e-4) << what << " north";
    EXPECT_NEAR(a->MyEast(), b.e, 1e-4) << what << " east";
    EXPECT_NEAR(a->MySouth(), b.s, 1e-4) << what << " south";
}

} // namespace

// Align codes 1 to 4 take the extreme edge of the selection; the unselected object stays.
TEST_F(EditCommandsTest, AlignMovesEveryEdgeToTheSelectionsExtreme)
{
    // Objects keep their size and move as a whole. With code 1 the smaller west edge is 0.5, so
    // the first object goes from 1.0..2.0 to 0.5..1.5 while the second stays. With code 3 the
    // second object rises by 0.75 so that its north edge meets 0.25.
    const struct {
        int16_t code;
        Box a, b;
    } cases[] = {
        {1, {0.5f, 0.25f, 1.5f, 0.75f}, {0.5f, 1.0f, 1.0f, 1.5f}},   // west to 0.5
        {2, {1.0f, 0.25f, 2.0f, 0.75f}, {1.5f, 1.0f, 2.0f, 1.5f}},   // east to 2.0
        {3, {1.0f, 0.25f, 2.0f, 0.75f}, {0.5f, 0.25f, 1.0f, 0.75f}}, // north to 0.25
        {4, {1.0f, 1.0f, 2.0f, 1.5f}, {0.5f, 1.0f, 1.0f, 1.5f}},     // south to 1.5
    };
    for (const auto& c : cases) {
        bucket->DeleteAll();
        undo->UndoClear();
        classAtom* a = Add(AtomKind::Rectangle, 1.0f, 0.25f, 2.0f, 0.75f, true);
        classAtom* b = Add(AtomKind::Rectangle, 0.5f, 1.0f, 1.0f, 1.5f, true);
        classAtom* other = Add(AtomKind::Rectangle, 3.0f, 0.1f, 3.5f, 0.2f);
        // Both flags are cleared, the list's own and that of its objects, so the IsDirty check
        // after the command reports the align and not the adding of objects.
        bucket->SetDirty(false);
    bucket->SetAtomsDirty(false);
        bucket->SelectedAlign(c.code);
        const QString what = QStringLiteral("code %1").arg(c.code);
        expectBox(a, c.a, qPrintable(what));
        expectBox(b, c.b, qPrintable(what));
        expectBox(other, {3.0f, 0.1f, 3.5f, 0.2f}, qPrintable(what));
        EXPECT_EQ(undo->NextUndoType(), 3) << c.code;
        EXPECT_TRUE(bucket->IsDirty());
        // Undo puts the objects back where they were.
        undo->UndoAction(true);
        // The objects are fetched again by position, counted from 1 in the order they were added,
        // so the check does not depend on undo keeping the same object instances.
        expectBox(bucket->AtomAt(1), {1.0f, 0.25f, 2.0f, 0.75f}, qPrintable(what + " undone"));
        expectBox(bucket->AtomAt(2), {0.5f, 1.0f, 1.0f, 1.5f}, qPrintable(what + " undone"));
        undo->UndoAction(false);
        expectBox(bucket->AtomAt(1), c.a, qPrintable(what + " redone"));
        expectBox(bucket->AtomAt(2), c.b, qPrintable(what + " redone"));
    }
}

TEST_F(EditCommandsTest, AlignWithOneSelectedRecordsAStepButMovesNothing)
{
    // A lone object already has the extreme edge of its selection, so the move is zero. The
    // command still records its step and marks the document as changed, which separates this case
    // from an empty selection.
    classAtom* a = Add(AtomKind::Rectangle, 1.0f, 0.25f, 2.0f, 0.75f, true);
    bucket->SetDirty(false);
    bucket->SetAtomsDirty(false);
    bucket->SelectedAlign(1);
    expectBox(a, {1.0f, 0.25f, 2.0f, 0.75f}, "single");
    EXPECT_EQ(undo->UndoCount(), 1);
    EXPECT_TRUE(bucket->IsDirty());
}

TEST_F(EditCommandsTest, NothingSelectedChangesNothingAndRecordsNoStep)
{
    classAtom* a = Add(AtomKind::Rectangle, 1.0f, 0.25f, 2.0f, 0.75f);
    Add(AtomKind::Rectangle, 2.0f, 0.25f, 3.0f, 0.75f);
    bucket->SetDirty(false);
    bucket->SetAtomsDirty(false);
    // Codes 1 to 9 cover aligning, centring and spacing. Together with the rotate, order and font
    // commands below, they must find out that nothing is selected before they record a step, or
    // the user would get undo steps that do nothing.
    for (int16_t code = 1; code <= 9; ++code)
        bucket->SelectedAlign(code);
    bucket->EditRotate(1);
    bucket->ButtonRotate(QStringLiteral("Rotate Clockwise"));
    bucket->BringToFront();
    bucket->SendToBack();
    bool state = true;
    bucket->FontBarBtn_Click(QStringLiteral("ktbBtnFontBold"), {}, state, 0);
    expectBox(a, {1.0f, 0.25f, 2.0f, 0.75f}, "unselected");
    EXPECT_EQ(undo->UndoCount(), 0);
    EXPECT_FALSE(bucket->IsDirty());
}

TEST_F(EditCommandsTest, UnknownAlignCodeIsALogicErrorAndMovesNothing)
{
    classAtom* a = Add(AtomKind::Rectangle, 1.0f, 0.25f, 2.0f, 0.75f, true);
    Add(AtomKind::Rectangle, 0.5f, 1.0f, 1.0f, 1.5f, true);
    // Two objects with different west edges are selected, so a code wrongly treated as an align
    // would show as a move. The code has to be refused before a step is recorded, as the zero undo
    // count demands.
    bucket->SelectedAlign(10);
    expectBox(a, {1.0f, 0.25f, 2.0f, 0.75f}, "code 10");
    EXPECT_EQ(undo->UndoCount(), 0);
    ASSERT_FALSE(dlg.Questions().isEmpty());
    EXPECT_TRUE(dlg.LastQuestion().text.contains(QStringLiteral("nType=10 is illegal")));
}

// The example of centring on a 4 x 2 inch label, and each axis alone.
TEST_F(EditCommandsTest, CenterMovesTheSelectionAsAGroup)
{
    // The two objects together span 0.5..1.5 across and 0.25..0.75 down, so their common centre is
    // (1.0, 0.5). The label's centre is (2, 1), which gives the shift of 1.0 and 0.5. Both objects
    // get the same shift, so their distance from each other is kept; centring each one by itself
    // would stack them.
    const struct {
        int16_t code;
        float dx, dy;
    } cases[] = {{5, 1.0f, 0}, {6, 0, 0.5f}, {7, 1.0f, 0.5f}};
    for (const auto& c : cases) {
        bucket->DeleteAll();
        classAtom* a = Add(AtomKind::Rectangle, 0.5f, 0.25f, 1.0f, 0.5f, true);
        classAtom* b = Add(AtomKind::Ellipse, 1.0f, 0.5f, 1.5f, 0.75f, true);
        bucket->SelectedAlign(c.code);
        expectBox(a, {0.5f + c.dx, 0.25f + c.dy, 1.0f + c.dx, 0.5f + c.dy}, "first");
        expectBox(b, {1.0f + c.dx, 0.5f + c.dy, 1.5f + c.dx, 0.75f + c.dy}, "second");
        EXPECT_EQ(undo->NextUndoType(), 1) << c.code;
    }
}

// Spacing across and down: equal gaps, too little room (centres), overlapping outer objects
// (centres), fewer than three objects (nothing).
TEST_F(EditCommandsTest, SpaceEvenlyAcrossAndDown)
{
    struct Case {
        const char* what;
        int16_t code;
        QList<Box> in;   // in list order, all selected
        QList<Box> out;
        int steps;
    };
    // In the first case the outer objects leave 1..5 free, which is 4 inches. The inner one takes
    // 1, so two gaps of 1.5 remain and it starts at 2.5. When it does not fit, it is centred
    // between the middles of the outer objects: for 0..3 and 2..3.5 these are 1.5 and 2.75, their
    // mean is 2.125, and an object 0.5 wide starts at 1.875. The second case shows that the outer
    // objects are found by their edges and not by list position.
    const QList<Case> cases = {
        {"equal gaps across (0, 2, 5 each 1 wide)", 8,
         {{0, 0, 1, 0.5f}, {2, 0, 3, 0.5f}, {5, 0, 6, 0.5f}},
         {{0, 0, 1, 0.5f}, {2.5f, 0, 3.5f, 0.5f}, {5, 0, 6, 0.5f}}, 1},
        {"equal gaps, list order differs from the edges", 8,
         {{5, 0, 6, 0.5f}, {0, 0, 1, 0.5f}, {2, 0, 3, 0.5f}},
         {{5, 0, 6, 0.5f}, {0, 0, 1, 0.5f}, {2.5f, 0, 3.5f, 0.5f}}, 1},
        {"equal gaps down", 9,
         {{0, 0, 1, 0.25f}, {0, 0.25f, 1, 0.5f}, {0, 1.5f, 1, 1.75f}},
         {{0, 0, 1, 0.25f}, {0, 0.75f, 1, 1.0f}, {0, 1.5f, 1, 1.75f}}, 1},
        {"inner wider than the room: centres", 8,
         {{0, 0, 1, 0.5f}, {1.5f, 0, 4.5f, 0.5f}, {3, 0, 4, 0.5f}},
         {{0, 0, 1, 0.5f}, {0.5f, 0, 3.5f, 0.5f}, {3, 0, 4, 0.5f}}, 1},
        {"outer objects overlap: centres", 8,
         {{0, 0, 3, 0.5f}, {0.5f, 0, 1.0f, 0.5f}, {2, 0, 3.5f, 0.5f}},
         {{0, 0, 3, 0.5f}, {1.875f, 0, 2.375f, 0.5f}, {2, 0, 3.5f, 0.5f}}, 1},
        {"two objects: nothing", 8,
         {{0, 0, 1, 0.5f}, {2, 0, 3, 0.5f}},
         {{0, 0, 1, 0.5f}, {2, 0, 3, 0.5f}}, 0},
    };
    for (const Case& c : cases) {
        bucket->DeleteAll();
        undo->UndoClear();
        QList<classAtom*> atoms;
        // The pointers are kept in the order of the input, so result i can be compared with row i
        // even when the list order differs from the order across the label.
        for (const Box& b : c.in)
            atoms << Add(AtomKind::Rectangle, b.w, b.n, b.e, b.s, true);
        bucket->SelectedAlign(c.code);
        for (int i = 0; i < atoms.size(); ++i)
            expectBox(atoms[i], c.out[i], c.what);
        EXPECT_EQ(undo->UndoCount(), c.steps) << c.what;
        // The two-object case records no step, so there is no kind to ask for.
        if (c.steps) {
            EXPECT_EQ(undo->NextUndoType(), 2) << c.what;
        }
    }
}

TEST_F(EditCommandsTest, DrawingOrderMovesTheOneSelectedObjectAndKeepsItsKey)
{
    classAtom* a = Add(AtomKind::Rectangle, 0, 0, 1, 1);
    classAtom* b = Add(AtomKind::Ellipse, 0, 0, 1, 1, true);
    classAtom* c = Add(AtomKind::Line, 0, 0, 1, 1);
    // The key is the text of the object's ID. Reordering takes the object from one list position
    // to another, and lookups by key must go on finding the same instance afterwards.
    const QString key = QString::number(b->AtomID());
    bucket->BringToFront();
    // The end of the list is the front of the drawing, since later objects are drawn over earlier
    // ones. The other two keep their order relative to each other.
    EXPECT_EQ(bucket->AtomList(), (QList<classAtom*>{a, c, b}));
    EXPECT_EQ(bucket->ItemByKey(key).get(), b);
    EXPECT_EQ(undo->NextUndoType(), 9);
    bucket->SendToBack();
    EXPECT_EQ(bucket->AtomList(), (QList<classAtom*>{b, a, c}));
    EXPECT_EQ(bucket->ItemByKey(key).get(), b);
    EXPECT_EQ(bucket->ItemByKey(QString::number(c->AtomID())).get(), c);
    EXPECT_EQ(undo->NextUndoType(), 10);
    // Undo gives the order back.
    undo->UndoAction(true);
    // One undo takes back just the SendToBack, so the expected order is the one BringToFront had
    // left (a, c, b) and not the starting order.
    EXPECT_EQ(Names(), (QStringList{a->GetName(), c->GetName(), b->GetName()}));

    // Two selected, or a single object in the list: nothing.
    bucket->DeleteAll();
    undo->UndoClear();
    // The first object is selected and would leave first place if the command acted. With a second
    // one selected it is unclear which should move, so the order stays.
    classAtom* x = Add(AtomKind::Rectangle, 0, 0, 1, 1, true);
    Add(AtomKind::Rectangle, 0, 0, 1, 1, true);
    Add(AtomKind::Rectangle, 0, 0, 1, 1);
    bucket->BringToFront();
    EXPECT_EQ(bucket->AtomList().first(), x);
    bucket->DeleteAll();
    Add(AtomKind::Rectangle, 0, 0, 1, 1, true);
    bucket->SendToBack();
    // Counts both refusals at once, the two selected objects and the single object, as the history
    // was last cleared before them.
    EXPECT_EQ(undo->UndoCount(), 0);
}

TEST_F(EditCommandsTest, RotationByMenuAndTools)
{
    classAtom* box = Add(AtomKind::Rectangle, 0, 0, 1, 1, true);
    classAtom* text = Add(AtomKind::Text, 1, 0, 2, 0.5f, true);
    bucket->EditRotate(1);
    EXPECT_EQ(box->GetRotation(), 1);
    EXPECT_EQ(text->GetRotation(), 1);
    EXPECT_EQ(undo->NextUndoType(), 8);
    // The codes 0 to 3 run in a circle. Clockwise goes one down, so 0 wraps to 3, and
    // counter-clockwise goes one up, so 3 wraps to 0. A key that is neither acts as
    // counter-clockwise, as the last row shows with 2 becoming 3.
    const struct {
        const char* key;
        int16_t from, to;
    } cases[] = {{"Rotate Clockwise", 0, 3}, {"Rotate Clockwise", 3, 2}, {"Rotate Counter-clockwise", 3, 0},
                 {"Rotate Counter-clockwise", 1, 2}, {"any other key", 2, 3}};
    for (const auto& c : cases) {
        // EditRotate sets the code outright instead of adding to it, which makes it usable for
        // giving every row its starting value.
        bucket->EditRotate(c.from);
        bucket->ButtonRotate(QString::fromLatin1(c.key));
        EXPECT_EQ(box->GetRotation(), c.to) << c.key << " from " << c.from;
    }
    // A line does not turn: it says so and keeps its code; the others still turn.
    bucket->DeleteAll();
    classAtom* line = Add(AtomKind::Line, 0, 0, 1, 1, true);
    classAtom* ell = Add(AtomKind::Ellipse, 0, 0, 1, 1, true);
    dlg.Clear();
    bucket->EditRotate(2);
    EXPECT_EQ(line->GetRotation(), 0);
    EXPECT_EQ(ell->GetRotation(), 2);
    // One message for the line, and none for the ellipse turned by the same command. The earlier
    // Clear keeps other messages out of this count.
    EXPECT_EQ(dlg.Questions().size(), 1);
}

TEST_F(EditCommandsTest, PropertyChangesRecordTheirKindOrEmptyTheHistory)
{
    // The property numbers and the undo kinds are separate numberings: property 14 is recorded as
    // kind 13, and property 11 as kind 14. A property without a kind gives 0, and changing it
    // drops the history instead of adding a step.
    const struct {
        int16_t prop;
        int16_t kind;   // 0: the history is emptied
    } cases[] = {{1, 6},   {2, 6},   {3, 7},   {4, 7},   {5, 8},   {7, 11},  {8, 12},  {9, 39},  {11, 14},
                 {12, 15}, {13, 16}, {14, 13}, {15, 17}, {18, 18}, {19, 20}, {21, 19}, {22, 21}, {23, 22},
                 {26, 23}, {27, 24}, {29, 25}, {32, 26}, {33, 27}, {36, 28}, {6, 0},   {10, 0},  {16, 0},
                 {17, 0},  {20, 0},  {1001, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(classAtomCol::UndoKindForProp(c.prop), c.kind) << c.prop;

    classAtom* box = Add(AtomKind::Rectangle, 0, 0, 1, 1);
    bucket->SelectedAlign(1);   // nothing selected: no step
    box->SelectMe(true, 2);
    Add(AtomKind::Rectangle, 1, 0, 2, 1, true);
    bucket->SelectedAlign(1);
    // This needs to be a real step in the history. Otherwise the later check that property 10
    // empties it would pass on a history that was empty from the start.
    ASSERT_EQ(undo->UndoCount(), 1);
    bucket->PropNumChange(box->GetName(), 14, 0, 255, 0);   // fill colour: kind 13
    EXPECT_EQ(undo->UndoCount(), 2);
    EXPECT_EQ(undo->NextUndoType(), 13);
    EXPECT_EQ(box->GetFillColor(), 255);
    // The change itself still happens; what is lost is the way back. Both earlier steps go, the
    // align and the fill colour.
    bucket->PropNumChange(box->GetName(), 10, 0, 65280, 0);   // fore colour: history emptied
    EXPECT_EQ(undo->UndoCount(), 0);
    EXPECT_EQ(box->GetForeColor(), 65280);
    // A name that no object has: no step, nothing changed.
    bucket->SetDirty(false);
    bucket->SetAtomsDirty(false);
    // Property 14 would normally record a step, so a count of 0 shows that the name is looked up
    // before anything is recorded.
    bucket->PropNumChange(QStringLiteral("NoSuchObject"), 14, 0, 1, 0);
    EXPECT_EQ(undo->UndoCount(), 0);
    EXPECT_FALSE(bucket->IsDirty());
}

// The Formatting tools by object kind: which objects take which tool.
TEST_F(EditCommandsTest, FontBarToolsByObjectKind)
{
    classAtom* text = Add(AtomKind::Text, 0, 0, 1, 0.5f, true);
    classAtom* rect = Add(AtomKind::Rectangle, 0, 0, 1, 1, true);
    classAtom* line = Add(AtomKind::Line, 0, 0, 1, 1, true);
    classAtom* circle = Add(AtomKind::Circle, 0, 0, 1, 1, true);
    // The circle is selected too but takes no colour from the tool. Its own colours are saved here
    // because the test can't assume what a new circle starts with.
    const int32_t circleFore = circle->GetForeColor(), circleFill = circle->GetFillColor();
    bool pressed = true;

    bucket->FontBarBtn_Click(QStringLiteral("Color"), {}, pressed, 0x0000FF);
    EXPECT_EQ(text->GetForeColor(), 0x0000FF);
    // A rectangle takes the colour for both its outline and its filling, while for the text and
    // the line just the fore colour is checked.
    EXPECT_EQ(rect->GetForeColor(), 0x0000FF);
    EXPECT_EQ(rect->GetFillColor(), 0x0000FF);
    EXPECT_EQ(line->GetForeColor(), 0x0000FF);
    EXPECT_EQ(circle->GetForeColor(), circleFore);
    EXPECT_EQ(circle->GetFillColor(), circleFill);
    EXPECT_EQ(undo->NextUndoType(), 35);

    bucket->FontBarBtn_Click(QStringLiteral("Draw Width"), {}, pressed, 4);
    EXPECT_EQ(rect->GetDrawWidth(), 4);
    EXPECT_EQ(line->GetDrawWidth(), 4);
    EXPECT_NE(text->GetDrawWidth(), 4);
    EXPECT_EQ(undo->NextUndoType(), 16);

    // Halves round to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12. Ordinary rounding
    // up would give 11 for the first.
    const struct {
        const char* size;
        int16_t got;
    } sizes[] = {{"10.5", 10}, {"11.5", 12}, {"9", 9}};
    for (const auto& s : sizes) {
        bucket->FontBarBtn_Click(QStringLiteral("cboFontSize"), QString::fromLatin1(s.size), pressed, 0);
        EXPECT_EQ(text->GetFontSize(), s.got) << s.size;
    }
    EXPECT_EQ(undo->NextUndoType(), 30);
    bucket->FontBarBtn_Click(QStringLiteral("Right Justify  (Ctrl+R)"), {}, pressed, 0);
    EXPECT_EQ(text->GetTxtJustify(), 2);
    EXPECT_EQ(undo->NextUndoType(), 34);

    // Bold: a pressed tool sets it; a released tool inverts each object.
    classAtom* text2 = Add(AtomKind::Text, 0, 1, 1, 1.5f, true);
    bucket->FontBarBtn_Click(QStringLiteral("ktbBtnFontBold"), {}, pressed, 0);
    EXPECT_TRUE(text->GetFontBold());
    EXPECT_TRUE(text2->GetFontBold());
    // Makes the two texts differ before the released tool is used. A tool that simply cleared bold
    // would leave both off, while inverting turns the first off and the second on.
    text2->SetFontBold(false);
    bool released = false;
    bucket->FontBarBtn_Click(QStringLiteral("ktbBtnFontBold"), {}, released, 0);
    EXPECT_FALSE(text->GetFontBold());
    EXPECT_TRUE(text2->GetFontBold());
    EXPECT_EQ(undo->NextUndoType(), 31);

    // The justify tools share one kind, and the symbology box has kind 21, the same as property 22
    // in the property table. A key that is not known gives 0.
    const struct {
        const char* key;
        int16_t kind;
    } kinds[] = {{"ktbBtnFontItalic", 32}, {"ktbBtnFontUnderline", 33}, {"Left Justify  (Ctrl+L)", 34},
                 {"Center Justify  (Ctrl+E)", 34}, {"cboBCSym", 21}, {"cboFontName", 29}, {"unknown", 0}};
    for (const auto& k : kinds)
        EXPECT_EQ(classAtomCol::UndoKindForFontBarKey(QString::fromLatin1(k.key)), k.kind) << k.key;
}

TEST_F(EditCommandsTest, OutOfBoundsWarning)
{
    classAtom* inside = Add(AtomKind::Rectangle, 0.5f, 0.5f, 1, 1);
    // Its east edge is at 4.5 on a label 4 inches wide, so this is the object whose name must
    // appear in the message.
    classAtom* outside = Add(AtomKind::Rectangle, 3.5f, 0.5f, 4.5f, 1);
    Q_UNUSED(inside);
    QList<MsgBauxRequest> asked;
    MsgBauxResult answer;
    ScriptedCoreDialogs coreDialogs;
    // The handler reads answer by reference at the moment of the call, so the test can change the
    // reply between calls. It also keeps every request, and the length of asked shows whether a
    // box was opened at all.
    coreDialogs.msgBaux = [&](const MsgBauxRequest& r) {
        asked << r;
        return answer;
    };
    // Asked and answered No: False; the message names the object outside.
    answer = {7, false};
    EXPECT_FALSE(bucket->OuttaBoundsWarning(true));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].nButtons, 4);
    EXPECT_EQ(asked[0].sTitle, QStringLiteral("Objects lie outside label border..."));
    EXPECT_TRUE(asked[0].sMsg.startsWith(
        QStringLiteral("WARNING: One or more objects lie outside the edges of the current label's boundary. (") +
        outside->GetName() + QStringLiteral(")  Do you wish to ignore this warning and continue?\r\n\r\n")));
    EXPECT_TRUE(asked[0].sMsg.endsWith(QStringLiteral(" 'X1', 'Y1', 'X2', 'Y2').")));
    // Not asking: OK alone, always True; the ticked box turns the warning off for the label.
    answer = {1, true};
    // The result is True whatever was clicked, because the caller is only informing the user. The
    // second field of the answer stands for the ticked box.
    EXPECT_TRUE(bucket->OuttaBoundsWarning(false));
    EXPECT_EQ(asked[1].nButtons, 0);
    EXPECT_FALSE(label->bWarn_OuttaBounds());
    EXPECT_TRUE(label->Dirty());
    // The label's warning is off by now, so even the asking form returns True without opening a
    // box, and the number of requests stays at 2.
    EXPECT_TRUE(bucket->OuttaBoundsWarning(true));
    EXPECT_EQ(asked.size(), 2);
    // With -Q on the command line nothing is asked.
    label->SetWarn_OuttaBounds(true);
    // The label's warning has just been turned on again, so the silence that follows can come from
    // the command line alone.
    classCmdLine cmd;
    cmd.classCmdLine_Setup(QStringLiteral("-Q"));
    // The global pointer is aimed at a local object that dies with this test. The old value must
    // be put back before then, or later code would follow a dangling pointer.
    classCmdLine* saved = g_CmdLine;
    g_CmdLine = &cmd;
    EXPECT_TRUE(bucket->OuttaBoundsWarning(true));
    g_CmdLine = saved;
    EXPECT_EQ(asked.size(), 2);
}

// A locked label refuses every change of its objects, whatever asks for it; copying still works
// and the Plivant mode (where the lock only changes the tools) edits as before.
TEST_F(EditCommandsTest, ALockedLabelRefusesEveryChangeOfItsObjects)
{
    classAtom* box = Add(AtomKind::Rectangle, 0.5f, 0.5f, 1, 1, true);
    classAtom* text = Add(AtomKind::Text, 1.5f, 0.5f, 2.5f, 1, true);
    // Flattens position, size, rotation, fill colour and font size of the objects into one list,
    // seven numbers per object, so a single comparison catches a change in any of them.
    auto geometry = [&] {
        QList<float> g;
        for (classAtom* a : bucket->AtomList())
            g << a->GetLeft() << a->GetTop() << a->GetWidth() << a->GetHeight() << float(a->GetRotation())
              << float(a->GetFillColor()) << float(a->GetFontSize());
        return g;
    };
    label->SetLabelLock(true);
    bucket->SetDirty(false);
    bucket->SetAtomsDirty(false);
    const QList<float> before = geometry();
    const QStringList names = Names();
    bool pressed = false;
    // The edits run one after another on the same two objects with no reset between them. This
    // works because each must leave everything as it was, and the running number tells which edit
    // let a change through.
    const std::function<void()> edits[] = {
        [&] { bucket->PropTxtChange(box->GetName(), 1, QStringLiteral("1.5")); },
        [&] { bucket->PropNumChange(box->GetName(), 14, 0, 255, 0); },
        [&] { bucket->PropChangeSpin(2, box->GetName(), true); },
        [&] { bucket->SelectedAlign(1); },
        [&] { bucket->SelectedAlign(7); },
        [&] { bucket->EditRotate(1); },
        [&] { bucket->ButtonRotate(QStringLiteral("Rotate Clockwise")); },
        [&] { bucket->FontBarBtn_Click(QStringLiteral("cboFontSize"), QStringLiteral("20"), pressed, 0); },
        [&] { bucket->Arrow_KeyDown(39, 0); },
        [&] { bucket->MoveAllSelected(0.25f, 0.25f); },
        [&] { bucket->KeyPress('x'); },
        [&] { bucket->EditAction(2, 1); bucket->EditAction(3, 1); },   // copy, then paste
        [&] { bucket->EditAction(1, 1); },                              // cut
        [&] { bucket->EditAction(4, 1); },                              // delete
    };
    int n = 0;
    for (const auto& edit : edits) {
        edit();
        // The names catch what the geometry alone might not explain: an object added by the paste,
        // or one removed by cut or delete.
        EXPECT_EQ(Names(), names) << n;
        EXPECT_EQ(geometry(), before) << n;
        EXPECT_FALSE(bucket->IsDirty()) << n;
        EXPECT_EQ(undo->UndoCount(), 0) << n;
        ++n;
    }
    EXPECT_GT(Clippy().ClippyCount(2), 0);   // the copy was taken

    // The label is still locked here, so the edit that follows goes through because of this flag
    // alone. The check after it is an EXPECT and not an ASSERT, so the test carries on to the line
    // that resets the global even when it fails.
    g_bPlivant = true;
    bucket->PropTxtChange(box->GetName(), 1, QStringLiteral("1.5"));
    EXPECT_FLOAT_EQ(box->GetLeft(), 1.5f);
    g_bPlivant = false;
    label->SetLabelLock(false);
    bucket->PropTxtChange(text->GetName(), 1, QStringLiteral("2"));
    EXPECT_FLOAT_EQ(text->GetLeft(), 2.0f);
}

// A barcode switched to MaxiCode gets its postal code, country code and class of service as
// linked sub-values of its document; they are read, written and drawn without any error.
TEST_F(EditCommandsTest, MaxiCodeMakesItsLinkedSubValues)
{
    classAtom* bc = Add(AtomKind::Devezor, 0.5f, 0.5f, 2, 1.5f, true);
    // Collects the numbers of the sub-values that belong to this barcode, in list order. They are
    // ordinary objects in the same list, tied to their barcode by its base name as their parent.
    const auto protons = [&] {
        QList<int16_t> ids;
        for (classAtom* a : bucket->AtomList())
            if (a->GetType() == AtomKind::Proton && a->GetParent() == bc->GetBaseName())
                ids << a->GetProtonID();
        return ids;
    };
    dlg.Clear();
    // The new symbology goes in the third argument, whereas the colour changes in the other tests
    // pass theirs in the fourth. The change must create the three sub-values at once, before
    // anything reads or draws them.
    bucket->PropNumChange(bc->GetName(), 22, 13, 0, 0);   // the symbology row: MaxiCode
    ASSERT_EQ(bc->GetBcSym(), 13);
    EXPECT_EQ(protons(), (QList<int16_t>{1, 2, 3}));
    EXPECT_TRUE(bucket->IsDirty());

    const struct {
        int16_t prop;
        const char* value;
    } defaults[] = {{44, "003"}, {43, "840"}};
    for (const auto& d : defaults) {
        // Starts at -1 so that the later 0 proves the call wrote a result and did not just leave
        // the variable alone.
        int16_t err = -1;
        EXPECT_EQ(AtomProtons::GetProton_SValue(*bucket, d.prop, bc->GetBcMaxiMode(), true, AtomTarget::Screen, *bc, err), QString::fromLatin1(d.value));
        EXPECT_EQ(err, 0);
        EXPECT_EQ(AtomProtons::GetProton_SVType(*bucket, d.prop, *bc), 0);
    }
    // Writing takes the sub-value's own number, while reading takes a property number that is
    // mapped to it: 42 leads to 3, 43 to 2 and 44 to 1. Mixing up the two numberings would address
    // another sub-value or none.
    AtomProtons::SetProton_SValue(*bucket, 3, *bc, QStringLiteral("152382802"));
    int16_t err = -1;
    EXPECT_EQ(AtomProtons::GetProton_SValue(*bucket, 42, bc->GetBcMaxiMode(), true, AtomTarget::Screen, *bc, err), QStringLiteral("152382802"));

    // Repeated repaints: no error, no new objects.
    for (int i = 0; i < 3; ++i) {
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(Qt::white);
        DeviceContext dc(&img, 96, 96);
        dc.SetScaleMode(Gdi::vbInches);
        bool ignoreAll = false;
        bc->DrawMe(dc, AtomTarget::Screen, 96, 96, 100, ignoreAll);
    }
    // Drawing reads the sub-values too, and a read makes the ones it fails to find. If it
    // overlooked existing ones, every repaint would add more objects to the document.
    EXPECT_EQ(protons(), (QList<int16_t>{1, 2, 3}));
    for (const DialogQuestion& q : dlg.Questions())
        ADD_FAILURE() << q.text.toStdString();

    // A sub-value deleted behind the barcode's back is made again on the next read, and the
    // list is changed by it.
    for (classAtom* a : bucket->AtomList())
        if (a->GetType() == AtomKind::Proton && a->GetProtonID() == 2)
            bucket->ItemDelete(a->GetName());
    // Cleared after the deletion, so the IsDirty check below can be met only by the read that
    // creates the sub-value anew.
    bucket->SetDirty(false);
    bucket->SetAtomsDirty(false);
    EXPECT_EQ(AtomProtons::GetProton_SValue(*bucket, 43, bc->GetBcMaxiMode(), true, AtomTarget::Screen, *bc, err),
              QStringLiteral("840"));
    // Checks the number and not the order, as the new sub-value need not return to its former
    // place in the list.
    EXPECT_EQ(protons().size(), 3);
    EXPECT_TRUE(bucket->IsDirty());
    EXPECT_TRUE(dlg.Questions().isEmpty());

    // A property that names no sub-value: the mapping reports it, the value is "???" and the
    // error 1; nothing is made.
    err = 0;
    EXPECT_EQ(AtomProtons::GetProton_SValue(*bucket, 41, bc->GetBcMaxiMode(), true, AtomTarget::Screen, *bc, err),
              QStringLiteral("???"));
    EXPECT_EQ(err, 1);
    EXPECT_EQ(protons().size(), 3);
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.LastQuestion().text.contains(QStringLiteral("fnMapPropIDToProtonID()")));
    dlg.Clear();

    // The Source dialog of a row opens on that sub-value, with its Apply button.
    struct SourceDialog : IModelWindows {
        // Stands in for the real dialog and remembers the object and button setting it was last
        // called with, so the test can tell which dialog would have opened.
        classAtom* shown = nullptr;
        bool bApply = false;
        void ShowSourceDialog(classAtom& a, bool bApplyVisible) override
        {
            shown = &a;
            bApply = bApplyVisible;
        }
    } windows;
    classAtom*& shown = windows.shown;
    ServiceSlot<IModelWindows>::Scoped installed(ModelServices::Windows(), &windows);
    AtomProtons::ShowProtonSource(*bucket, 44, *bc);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetType(), AtomKind::Proton);
    EXPECT_EQ(shown->GetProtonID(), 1);
    EXPECT_TRUE(windows.bApply);
    // Any object opens its own Source dialog with the Apply button as asked (the label
    // wizard asks without it).
    bc->ShowSrcForm(false);
    EXPECT_EQ(shown, bc);
    EXPECT_FALSE(windows.bApply);
    // Reset because the previous call left the barcode here. Only then does a null pointer
    // afterwards show that no dialog was opened.
    shown = nullptr;
    AtomProtons::ShowProtonSource(*bucket, 22, *bc);   // no sub-value property: the mapping says so
    EXPECT_EQ(shown, nullptr);
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.LastQuestion().text.contains(QStringLiteral("SOFTWARE LOGIC ERROR")));
    dlg.Clear();
    AtomProtons::Debug1(*bucket);
    EXPECT_TRUE(dlg.Questions().isEmpty());
}

namespace {
TEST_F(EditCommandsTest, CharacterFormattingTakesOneTextOrBarcodeWithASerialPromptOrColumnValue)
{
    // Both conditions count, the kind of object and the source of its value. The rectangle has a
    // serial number as its source and is still refused, and a text is refused when its value is
    // fixed, a date or a user list. The selection must be exactly one object.
    const struct {
        const char* what;
        int16_t nKind, nSource;
        int nSelected;
        bool bApplies;
    } cases[] = {
        {"text, decimal serial", AtomKind::Text, AtomSource::SerialNumeric, 1, true},
        {"barcode, prompt", AtomKind::Devezor, AtomSource::Prompt, 1, true},
        {"text, data column", AtomKind::Text, AtomSource::ExternalData, 1, true},
        {"barcode, alphabetic serial", AtomKind::Devezor, AtomSource::SerialAlpha, 1, true},
        {"text, fixed value", AtomKind::Text, AtomSource::Static, 1, false},
        {"text, date", AtomKind::Text, AtomSource::DateTime, 1, false},
        {"text, user list", AtomKind::Text, AtomSource::UserList, 1, false},
        {"rectangle", AtomKind::Rectangle, AtomSource::SerialNumeric, 1, false},
        {"two selected", AtomKind::Text, AtomSource::SerialNumeric, 2, false},
        {"none selected", AtomKind::Text, AtomSource::SerialNumeric, 0, false},
    };
    for (const auto& c : cases) {
        bucket->DeleteAll();
        // At least one object is added even for the row with none selected, so that row tests an
        // unselected object and not an empty list.
        for (int i = 0; i < std::max(c.nSelected, 1); ++i) {
            classAtom* a = Add(c.nKind, 0, float(i), 1, float(i) + 0.5f, i < c.nSelected);
            a->SetSVType(c.nSource);
        }
        EXPECT_EQ(Format_bas::fnbCanFormatSelected(*bucket), c.bApplies) << c.what;
        // Just the refused rows go on to this call, which must return False for them; the rows
        // that apply are judged by the check above.
        if (!c.bApplies)
            EXPECT_FALSE(Format_bas::fnbShowCharFormatting(*bucket)) << c.what;
    }
}
}

// The undo history: depth, action-kind texts, snapshot/undo/redo sequences on a real object
// list, the menu and tool captions, and the Edit > Undo / Redo commands.

#include "design/DesignObjects.h"
#include "core/ProgramObjects.h"
#include "design/UndoCommands.h"
#include "design/classUndo.h"
#include "model/IAtomDocument.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "platform/ScriptedDialogService.h"
#include "tests/design/ScriptedDesignWindows.h"
#include "text/classPtResource.h"

#include <gtest/gtest.h>

namespace {

constexpr int16_t kDocID = 7;

// The order of the members matters, as they are destroyed from the last to the first. The scope
// goes before the dialog service it points to, and the scripted windows go before the call lists
// their functions write to.
struct UndoFixture : ::testing::Test {
    ScriptedDialogService dlg;
    ScopedDialogService scope{&dlg};
    std::shared_ptr<classAtomCol> bucket = std::make_shared<classAtomCol>();
    std::shared_ptr<classUndo> undo = std::make_shared<classUndo>();
    QStringList menuCalls;
    QStringList toolCalls;
    ScriptedDesignWindows windows;   // the Edit menu's and the toolbar's undo items

    void SetUp() override
    {
        bucket->InternalID(kDocID);
        // Registers a plain pointer, while the fixture's shared pointer keeps the list alive.
        AtomDocuments::Register(kDocID, bucket.get());
        DocumentObjects set;
        set.g_Bucket = bucket;
        set.g_UndoStack = undo;
        // Makes this list and history the current document, which is where the Edit commands look
        // for them.
        CurrentDocument::PointAt(set);
        windows.undoMenu = [this](const QString& u, bool ue, const QString& r, bool re) {
            menuCalls << Line(u, ue, r, re);
        };
        windows.undoTools = [this](const QString& u, bool ue, const QString& r, bool re) {
            toolCalls << Line(u, ue, r, re);
        };
        // A new history has depth 0 and records nothing, so the tests need a depth before the
        // first snapshot.
        undo->SetMax(5);
    }

    // Joins captions and enabled states into one text, such as "&Undo 'Move'|on|Red&o|off", so
    // that a single comparison covers all four values.
    static QString Line(const QString& u, bool ue, const QString& r, bool re)
    {
        return u + (ue ? QStringLiteral("|on|") : QStringLiteral("|off|")) + r +
               (re ? QStringLiteral("|on") : QStringLiteral("|off"));
    }
    // Places an object 1.25 wide and 0.5 high at (x, x / 2); x = 0.5 gives the corners (0.5, 0.25)
    // and (1.75, 0.75). The list owns the object. An undo swaps the document's objects for others,
    // so the returned pointer should not be taken for the document's object after one.
    classAtom* Add(const QString& name, float x, int16_t kind = AtomKind::Rectangle)
    {
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(kind, x, x / 2, x + 1.25f, x / 2 + 0.5f, false);
        a->StoreMemberText(*classAtom::FindMember("m_sName"), name);
        EXPECT_TRUE(bucket->AddAtom(a));
        return a.get();
    }
    // AtomAt and Remove count from 1, so Box1 is 1, Line1 is 2 and Text1 is 3.
    void AddThree()
    {
        Add(QStringLiteral("Box1"), 0.5f);
        Add(QStringLiteral("Line1"), 1.0f, AtomKind::Line);
        Add(QStringLiteral("Text1"), 1.5f, AtomKind::Text);
    }
    // Name, geometry and selection of every object, in list order.
    QStringList State() const
    {
        QStringList s;
        for (classAtom* a : bucket->AtomList())
            s << QStringLiteral("%1 %2 %3 %4 %5%6")
                     .arg(a->GetName())
                     .arg(a->GetX1())
                     .arg(a->GetY1())
                     .arg(a->GetX2())
                     .arg(a->GetY2())
                     .arg(a->IsSelected() ? QStringLiteral(" sel") : QString());
        return s;
    }
    // The object numbers are kept out of State because an undo changes them.
    QList<int16_t> Numbers() const
    {
        QList<int16_t> n;
        for (classAtom* a : bucket->AtomList())
            n << a->GetAtomID();
        return n;
    }
};

// ---- depth and kind texts ----

TEST(UndoDepth, ReadBackClampedToZeroToFive)
{
    // Values above 5 read back as 5 and negative ones as 0, up to both ends of the 16-bit range.
    const struct {
        int16_t set, got;
    } cases[] = {{0, 0}, {1, 1}, {3, 3}, {5, 5}, {6, 5}, {9, 5}, {32767, 5}, {-1, 0}, {-2, 0}, {-32768, 0}};
    for (const auto& c : cases) {
        classUndo u;
        EXPECT_EQ(u.GetMax(), 0);
        u.SetMax(c.set);
        EXPECT_EQ(u.GetMax(), c.got) << c.set;
    }
}

TEST(UndoKindText, CatalogueTextsBetweenApostrophes)
{
    // Kinds 1 to 39 have a text in apostrophes. Anything outside gives the bare word Unknown, and
    // the rows 0 and 40 mark the two edges.
    const struct {
        int16_t kind;
        const char* text;
    } cases[] = {{1, "'Centering'"},       {4, "'Cut/Delete'"},     {6, "'Move'"},
                 {9, "'Bring to Front'"},  {13, "'Fill/Back Color'"}, {21, "'BC Symbology'"},
                 {28, "'BC Show Start Stop'"}, {35, "'Color'"},       {38, "'Typing'"},
                 {39, "'Visible'"},        {0, "Unknown"},          {40, "Unknown"},
                 {-1, "Unknown"},          {32767, "Unknown"}};
    for (const auto& c : cases)
        EXPECT_EQ(classUndo::UndoTypeText(c.kind), QString::fromUtf8(c.text)) << c.kind;
}

TEST(UndoKindText, EveryKindHasItsOwnText)
{
    // Collecting the texts in a set exposes duplicates: two kinds sharing a text would leave fewer
    // than 39 entries.
    QSet<QString> seen;
    for (int16_t k = 1; k <= 39; ++k) {
        const QString t = classUndo::UndoTypeText(k);
        EXPECT_TRUE(t.size() > 2 && t.startsWith(u'\'') && t.endsWith(u'\'')) << k;
        EXPECT_FALSE(t.contains(QStringLiteral("ID_"))) << k;   // a missing identifier reads as its name
        seen.insert(t);
    }
    EXPECT_EQ(seen.size(), 39);
}

// ---- sequences ----

TEST_F(UndoFixture, DepthZeroRecordsNothingAndShowsDisabled)
{
    AddThree();
    // The negative depth is stored as 0, so both rounds must behave alike.
    for (int16_t depth : {int16_t(0), int16_t(-2)}) {
        undo->SetMax(depth);
        undo->Snapshot(6);
        EXPECT_EQ(undo->UndoCount(), 0);
        undo->SetMenu();
        ASSERT_FALSE(menuCalls.isEmpty());
        // The word Disabled separates a history that is switched off from one that is merely
        // empty, which shows plain "&Undo".
        EXPECT_EQ(menuCalls.last(), QStringLiteral("&Undo (Disabled)|off|Red&o (Disabled)|off"));
        EXPECT_EQ(toolCalls.last(), QStringLiteral("Undo (Ctrl+Z) |off|Redo (Ctrl+Y) |off"));
    }
}

TEST_F(UndoFixture, UndoRestoresGeometryAndRedoGivesBackTheChangeWithItsSelection)
{
    AddThree();
    bucket->AtomAt(2)->SelectMe(true, 1);
    const QStringList before = State();
    const QList<int16_t> numbersBefore = Numbers();

    // The snapshot is taken before the edit, since it holds the state an undo goes back to.
    undo->Snapshot(6);
    bucket->AtomAt(1)->SetLeft(3.0f);
    bucket->AtomAt(2)->SetLeft(2.5f);
    const QStringList moved = State();
    ASSERT_NE(moved, before);

    // Cleared here so that the dirty mark checked below can only come from the undo.
    bucket->SetDirty(false);
    undo->UndoAction(true);
    QStringList expectUndone = before;
    expectUndone.replaceInStrings(QStringLiteral(" sel"), QString());   // the snapshot is deselected
    EXPECT_EQ(State(), expectUndone);
    EXPECT_TRUE(bucket->IsDirty());
    // The cached selection count has to follow the swap, as the restored objects come back
    // deselected.
    EXPECT_EQ(bucket->GetCachedSC(), 0);
    for (int16_t n : Numbers())
        EXPECT_FALSE(numbersBefore.contains(n));
    EXPECT_EQ(undo->UndoCount(), 0);
    EXPECT_EQ(undo->RedoCount(), 1);
    // The restored objects must carry the number of the document they return to.
    for (classAtom* a : bucket->AtomList())
        EXPECT_EQ(a->InternalID(), kDocID);

    undo->UndoAction(false);
    // Redo brings back the state that the undo replaced, selection included, so object 2 is
    // selected again and the cached count is 1.
    EXPECT_EQ(State(), moved);
    EXPECT_EQ(bucket->GetCachedSC(), 1);
    EXPECT_EQ(undo->UndoCount(), 1);
    EXPECT_EQ(undo->RedoCount(), 0);
}

TEST_F(UndoFixture, UndoAfterDeleteBringsTheObjectBack)
{
    AddThree();
    const QStringList before = State();
    undo->Snapshot(4);
    ASSERT_TRUE(bucket->Remove(2));
    ASSERT_EQ(bucket->Count(), 2);
    undo->UndoAction(true);
    // State lists the objects in list order, so this also shows that Line1 returns to the second
    // place and not to the end.
    EXPECT_EQ(State(), before);
}

TEST_F(UndoFixture, UndoIntoAnEmptiedDocumentMarksItChanged)
{
    AddThree();
    const QStringList before = State();
    undo->Snapshot(4);
    bucket->DeleteAll();
    // The list is empty and clean at this point, so the undo has to set the dirty mark itself.
    bucket->SetDirty(false);   // saved after everything was cut
    undo->UndoAction(true);
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(bucket->IsDirty());
    undo->UndoAction(false);
    // An empty list is a valid step too: redo takes the document back to no objects.
    EXPECT_EQ(bucket->Count(), 0);
}

TEST_F(UndoFixture, EmptyStacksDoNothing)
{
    AddThree();
    const QStringList before = State();
    bucket->SetDirty(false);
    // Both marks are cleared because AddThree has just changed the document.
    bucket->SetAtomsDirty(false);
    undo->UndoAction(true);
    undo->UndoAction(false);
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(bucket->IsDirty());
    // With nothing to step, the captions are not sent again and no message appears.
    EXPECT_TRUE(menuCalls.isEmpty());
    EXPECT_TRUE(dlg.Questions().isEmpty());
}

TEST_F(UndoFixture, TheSixthSnapshotDropsTheOldest)
{
    AddThree();
    // Each snapshot uses its loop number as kind, so the kinds show which steps survive. With
    // depth 5 the sixth pushes out kind 1.
    for (int16_t k = 1; k <= 6; ++k)
        undo->Snapshot(k);
    EXPECT_EQ(undo->UndoCount(), 5);
    QList<int16_t> undone;
    // Runs once more than there are steps. The last round reads kind 0 from the empty stack and
    // its undo does nothing, so redo holds 5 steps and not 6.
    for (int i = 0; i < 6; ++i) {
        undone << undo->NextUndoType();
        undo->UndoAction(true);
    }
    EXPECT_EQ(undone, (QList<int16_t>{6, 5, 4, 3, 2, 0}));
    EXPECT_EQ(undo->RedoCount(), 5);
}

TEST_F(UndoFixture, ALoweredDepthDropsEveryStepPastIt)
{
    AddThree();
    for (int16_t k = 1; k <= 5; ++k)
        undo->Snapshot(k);
    undo->SetMax(2);
    // Five steps are stored when the depth falls to 2. After this snapshot only two remain, with
    // the new kind 9 on top.
    undo->Snapshot(9);
    EXPECT_EQ(undo->UndoCount(), 2);
    EXPECT_EQ(undo->NextUndoType(), 9);
}

TEST_F(UndoFixture, ANewSnapshotEmptiesRedo)
{
    AddThree();
    undo->Snapshot(6);
    undo->Snapshot(7);
    undo->UndoAction(true);
    undo->UndoAction(true);
    EXPECT_EQ(undo->RedoCount(), 2);
    // A new edit starts from the current state, so the undone steps no longer lead on from it and
    // are dropped.
    undo->Snapshot(8);
    EXPECT_EQ(undo->RedoCount(), 0);
    EXPECT_EQ(menuCalls.last(), QStringLiteral("&Undo 'Rotate'|on|Red&o|off"));
}

TEST_F(UndoFixture, ClearEmptiesBothStacksAndReleasesEveryCopy)
{
    AddThree();
    // Counts the atoms alive now, the document's three among them. Back at this number after
    // UndoClear, no copy is left in either stack.
    const int live = classAtom::LiveAtomCount();
    undo->Snapshot(6);
    undo->Snapshot(7);
    undo->UndoAction(true);
    EXPECT_EQ(classAtom::LiveAtomCount(), live + 6);   // two steps of three objects each
    undo->UndoClear();
    EXPECT_EQ(undo->UndoCount(), 0);
    EXPECT_EQ(undo->RedoCount(), 0);
    EXPECT_EQ(classAtom::LiveAtomCount(), live);
    EXPECT_EQ(bucket->Count(), 3);
    EXPECT_EQ(menuCalls.last(), QStringLiteral("&Undo|off|Red&o|off"));
}

TEST_F(UndoFixture, NoObjectIsInTwoListsAfterUndoAndRedo)
{
    AddThree();
    const int live = classAtom::LiveAtomCount();
    undo->Snapshot(6);
    bucket->AtomAt(1)->SetLeft(4.0f);
    // These objects leave the document in the undo but stay alive on the redo side, so none of
    // their addresses can be reused by a restored object and the comparison holds.
    QList<classAtom*> docBefore = bucket->AtomList();
    undo->UndoAction(true);
    for (classAtom* a : bucket->AtomList())
        EXPECT_FALSE(docBefore.contains(a));
    // The objects that left the document live on the redo side; the used snapshot is gone.
    EXPECT_EQ(classAtom::LiveAtomCount(), live + 3);
    undo->UndoAction(false);
    EXPECT_EQ(bucket->Count(), 3);
    // Redo gives back the moved object, with its left edge at 4.0 and not at the 0.5 of the
    // snapshot.
    EXPECT_FLOAT_EQ(bucket->AtomAt(1)->GetX1(), 4.0f);
}

// ---- captions ----

TEST_F(UndoFixture, MenuAndToolCaptionsFollowTheStacks)
{
    AddThree();
    // The rows act on one history in turn, so the captions of each row depend on the rows before
    // it. Kind 99 has no text but is recorded like any other. The tool captions keep a blank
    // behind the shortcut even when no kind follows, the menu captions do not.
    const struct {
        std::function<void(classUndo&)> step;
        const char* menu;
        const char* tools;
    } steps[] = {
        {[](classUndo& u) { u.SetMenu(); }, "&Undo|off|Red&o|off", "Undo (Ctrl+Z) |off|Redo (Ctrl+Y) |off"},
        {[](classUndo& u) { u.Snapshot(6); }, "&Undo 'Move'|on|Red&o|off", "Undo (Ctrl+Z) 'Move'|on|Redo (Ctrl+Y) |off"},
        {[](classUndo& u) { u.Snapshot(99); }, "&Undo Unknown|on|Red&o|off",
         "Undo (Ctrl+Z) Unknown|on|Redo (Ctrl+Y) |off"},
        {[](classUndo& u) { u.UndoAction(true); }, "&Undo 'Move'|on|Red&o Unknown|on",
         "Undo (Ctrl+Z) 'Move'|on|Redo (Ctrl+Y) Unknown|on"},
        {[](classUndo& u) { u.UndoAction(true); }, "&Undo|off|Red&o 'Move'|on",
         "Undo (Ctrl+Z) |off|Redo (Ctrl+Y) 'Move'|on"},
        {[](classUndo& u) { u.UndoClear(); }, "&Undo|off|Red&o|off", "Undo (Ctrl+Z) |off|Redo (Ctrl+Y) |off"},
    };
    for (const auto& s : steps) {
        s.step(*undo);
        ASSERT_FALSE(menuCalls.isEmpty());
        EXPECT_EQ(menuCalls.last(), QString::fromUtf8(s.menu));
        EXPECT_EQ(toolCalls.last(), QString::fromUtf8(s.tools));
    }
}

TEST_F(UndoFixture, EachHistoryShowsItsOwnCaptions)
{
    AddThree();
    classUndo other;
    // Without a depth this history would show the Disabled captions and not those of an empty one.
    other.SetMax(5);
    undo->Snapshot(8);
    undo->SetMenu();
    EXPECT_EQ(menuCalls.last(), QStringLiteral("&Undo 'Rotate'|on|Red&o|off"));
    other.SetMenu();
    EXPECT_EQ(menuCalls.last(), QStringLiteral("&Undo|off|Red&o|off"));
    // Showing the other history must not change this one, so its own captions come back unaltered.
    undo->SetMenu();
    EXPECT_EQ(menuCalls.last(), QStringLiteral("&Undo 'Rotate'|on|Red&o|off"));
}

TEST_F(UndoFixture, WithoutSinksSetMenuChangesNothing)
{
    // Removes the scripted windows that the fixture installed. The snapshot must still be recorded
    // and its caption must still be readable from the history itself.
    DesignWindows().Install(nullptr);
    AddThree();
    undo->Snapshot(6);
    EXPECT_EQ(undo->GetMenuState().sUndoCaption, QStringLiteral("&Undo 'Move'"));
    EXPECT_TRUE(menuCalls.isEmpty());
}

// ---- commands ----

TEST_F(UndoFixture, EditCommandsStepTheCurrentHistory)
{
    AddThree();
    const QStringList before = State();
    undo->Snapshot(6);
    bucket->AtomAt(3)->SetLeft(5.0f);
    const QStringList moved = State();
    // The command is given no history and finds it through the current document that SetUp pointed
    // at.
    modVeltraneCommon::lc_mnuEditUndo_Click();
    EXPECT_EQ(State(), before);
    modVeltraneCommon::lc_mnuEditRedo_Click();
    EXPECT_EQ(State(), moved);
    EXPECT_TRUE(dlg.Questions().isEmpty());
}

TEST_F(UndoFixture, EditCommandWithoutAHistoryIsReported)
{
    // An empty set leaves the current document without a history. The command then has to end in
    // one message that names the procedure, not in a crash.
    CurrentDocument::PointAt(DocumentObjects());
    modVeltraneCommon::lc_mnuEditRedo_Click();
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.LastQuestion().text.contains(QStringLiteral("lc_mnuEditRedo_Click()")))
        << dlg.LastQuestion().text.toStdString();
}

// ---- program objects ----

TEST(UndoProgramObject, StandAloneDepthFiveAndDocumentsCopyIt)
{
    // The factory has to be in place before CreateAll, which uses it to make the object.
    ProgramObjects::All().g_UndoStackStag.factory = classUndo::MakeProgramObject;
    ProgramObjects::CreateAll();
    auto* stag = ProgramObjects::UndoStackStag();
    ASSERT_NE(stag, nullptr);
    EXPECT_EQ(stag->GetMax(), 5);

    stag->SetMax(2);   // the settings store's value
    // The new document gets a history of its own and takes over only the depth valid at that
    // moment, here 2.
    const DocumentObjects doc = DocumentObjects::NewForDocument(3);
    auto* mine = doc.g_UndoStack.get();
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine, stag);
    EXPECT_EQ(mine->GetMax(), 2);
    stag->SetMax(4);   // later changes do not reach documents already open
    EXPECT_EQ(mine->GetMax(), 2);
}

} // namespace

// Each document window has its own undo history with the stand-alone depth, and the Undo and
// Redo captions follow the window that becomes current.

#include "design/DesignObjects.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "app/AppObjects.h"
#include "core/ProgramObjects.h"
#include "core/classUnits.h"
#include "core/classGrid.h"
#include "design/classUndo.h"
#include "core/classZoom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "tests/app/ProgramFixture.h"
#include "tests/design/ScriptedDesignWindows.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {

using UndoWindows = ProgramFixture;

// Two windows are left in opposite states, one with a step to undo and one with a step to redo. A
// caption taken from the wrong history would therefore show after each switch.
TEST_F(UndoWindows, EachWindowShowsItsOwnHistory)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    auto* stag = ProgramObjects::UndoStackStag();
    ASSERT_NE(stag, nullptr);
    EXPECT_EQ(stag->GetMax(), 5);
    // Set before any window opens and different from the initial 5, so the 3 found in the first
    // window's history can only come from this object.
    stag->SetMax(3);

    QStringList captions;
    ScriptedDesignWindows windows;
    // Records each caption pair as "undo|redo". The list and the scripted windows are declared
    // outside the inner block, so they outlive the main window that reports to them.
    windows.undoMenu = [&captions](const QString& u, bool, const QString& r, bool) { captions << u + u'|' + r; };
    {
        frmMain w;
        DesignWindows().Install(&windows);   // in place of the main window's own menu items
        w.show();
        frmChild* a = w.NewChildFrm(0, "/tmp/a.lab", false);
        ASSERT_TRUE(a);
        settle();
        auto* undoA = CurrentDocument::UndoStack();
        ASSERT_NE(undoA, nullptr);
        EXPECT_NE(undoA, stag);
        EXPECT_EQ(undoA->GetMax(), 3);
        undoA->Snapshot(6);

        frmChild* b = w.NewChildFrm(0, "/tmp/b.lab", false);
        ASSERT_TRUE(b);
        settle();
        ASSERT_FALSE(captions.isEmpty());
        EXPECT_EQ(captions.last(), QStringLiteral("&Undo|Red&o"));   // the new window's empty history
        auto* undoB = CurrentDocument::UndoStack();
        ASSERT_NE(undoB, undoA);
        undoB->Snapshot(8);
        // Takes back the only step of this window: nothing is left to undo and 'Rotate' can be
        // redone, while the first window still offers to undo 'Move'.
        undoB->UndoAction(true);

        w.MdiArea()->setActiveSubWindow(a);
        settle();
        EXPECT_EQ(captions.last(), QStringLiteral("&Undo 'Move'|Red&o"));
        w.MdiArea()->setActiveSubWindow(b);
        settle();
        EXPECT_EQ(captions.last(), QStringLiteral("&Undo|Red&o 'Rotate'"));
        a->close();
        b->close();
        settle();
    }
}

} // namespace

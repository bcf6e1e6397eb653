/*
 * Opens document windows inside a frmMain and checks which document the shared CurrentDocument
 * references point at, and how titles, status line, trace and closing follow from that. A test
 * asks the main window for a window with NewChildFrm, calls settle(), and only then reads the
 * current identifier and references. All windows compete for that one set of references, so the
 * order of opening, activating and closing decides each result. Save, read and question steps are
 * replaced by scripted services, declared before the main window so that they are still there when
 * it is destroyed.
 */
#include "app/frmChild.h"
#include "tests/app/ScriptedAppServices.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "app/AppObjects.h"
#include "core/ProgramObjects.h"
#include "core/classUnits.h"
#include "core/classGrid.h"
#include "core/classZoom.h"
#include "core/WindowServices.h"
#include "core/modVeltraneCommon.h"
#include "platform/ScriptedDialogService.h"
#include "tests/app/ProgramFixture.h"
#include "tests/common/TraceCapture.h"
#include "core/classTrace.h"
#include "platform/VbError.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {
// The stand-alone set of the classes that exist, made as start-up makes it.
class DocumentWindows : public ProgramFixture {
protected:
    // A null window means that no document is current, so the references must then equal the
    // stand-alone set. Otherwise they must equal the set that the given window holds.
    static bool pointsAt(const frmChild* c)
    {
        return CurrentDocument::Current() == (c ? c->LocalObjects() : DocumentObjects::StandAlone());
    }
};

// Identifiers start at 2 for the first window and go up by one, while 0 is reported when no
// document is current. The test walks through 2, 3, back to 2, then 3 again when the first window
// closes, and at last 0.
TEST_F(DocumentWindows, ActivationRepointsTheThirteenReferencesAndCloseGivesThemBack)
{
    frmMain w;
    w.show();
    frmChild* a = w.NewChildFrm(0, "/tmp/a.lab", false);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetInternalID(), 2);
    settle();
    EXPECT_EQ(CurrentDocument::ID(), 2);
    EXPECT_TRUE(pointsAt(a));
    // Comparing with the program-wide zoom object shows that the window has one of its own. Were
    // they the same object, pointsAt() would say little about a real switch.
    EXPECT_NE(CurrentDocument::Zoom(), ProgramObjects::All().g_ZoomStag.get());

    frmChild* b = w.NewChildFrm(0, "/tmp/b.lab", false);
    settle();
    EXPECT_EQ(b->GetInternalID(), 3);
    EXPECT_EQ(CurrentDocument::ID(), 3);
    EXPECT_TRUE(pointsAt(b));
    EXPECT_EQ(w.ActiveDocumentID(), 3);

    w.MdiArea()->setActiveSubWindow(a);
    settle();
    EXPECT_EQ(CurrentDocument::ID(), 2);
    EXPECT_TRUE(pointsAt(a));

    // The window closed here is the active one, so its references have to move on to the other
    // window rather than fall back to the stand-alone set.
    EXPECT_TRUE(a->close());
    settle();
    EXPECT_EQ(CurrentDocument::ID(), 3);   // the remaining window became current
    EXPECT_TRUE(pointsAt(b));
    EXPECT_TRUE(b->close());
    settle();
    EXPECT_EQ(CurrentDocument::ID(), 0);
    EXPECT_TRUE(pointsAt(nullptr));
}

// The status line's report of a print ("3 record(s) have been printed ...") stays with its
// document: a label opened after it starts with an empty status line.
TEST_F(DocumentWindows, ANewLabelStartsWithoutTheLastPrintsStatus)
{
    frmMain w;
    w.show();
    // lc_fnStatus() below names no window, so this main window is installed as the status bar
    // whose text the test can read back.
    WindowServices::StatusBarSlot().Install(&w);
    ASSERT_TRUE(w.NewChildFrm(0, "/tmp/printed.lab", false));
    settle();
    modVeltraneCommon::lc_fnStatus(QStringLiteral("3 record(s) have been printed from the database."));
    // Proves that the message arrived. Without this, the check for an empty line at the end could
    // pass because nothing had ever been written.
    ASSERT_TRUE(w.StatusText(modVeltraneCommon::kPanelSts).startsWith(QStringLiteral("3 record(s)")));
    ASSERT_TRUE(w.NewChildFrm(0, "/tmp/fresh.lab", false));
    settle();
    EXPECT_EQ(w.StatusText(modVeltraneCommon::kPanelSts).trimmed(), QString());
}

TEST_F(DocumentWindows, AMinimisedWindowShowsOnlyTheFileName)
{
    frmMain w;
    w.show();
    frmChild* c = w.NewChildFrm(0, "/tmp/labels/Ship.lab", false);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("/tmp/labels/Ship.lab"));
    // The title depends on the window state: the full path while normal or maximised, and just
    // "Ship.lab" while minimised. Going back to normal must restore the whole path, so it may not
    // be lost when the title is shortened.
    c->showMinimized();
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Ship.lab"));
    c->showNormal();
    EXPECT_EQ(c->windowTitle(), QStringLiteral("/tmp/labels/Ship.lab"));
    c->showMaximized();
    EXPECT_EQ(c->windowTitle(), QStringLiteral("/tmp/labels/Ship.lab"));
}

// Cancel keeps the window even with a saver that would succeed, and No closes it. Yes follows the
// saver: 1 closes, while 0 or no saver at all keeps the window open so that the changes are not
// lost.
TEST_F(DocumentWindows, CloseGoesAheadOnlyWhenTheAskedSaveSucceeded)
{
    struct Case {
        int answer;
        int saverResult;   // -1 no saver registered
        bool closes;
    };
    const Case cases[] = {
        {Vb::vbCancel, 1, false}, {Vb::vbNo, 1, true}, {Vb::vbYes, 1, true}, {Vb::vbYes, 0, false}, {Vb::vbYes, -1, false},
    };
    for (const Case& k : cases) {
        ScriptedDialogService dlg;
        ScopedDialogService scoped(&dlg);
        ScriptedAppServices app;
        // For -1 the callback stays unset, which is a different case from a saver that runs and
        // returns false.
        if (k.saverResult >= 0)
            app.saver = [&k](frmChild&, bool) { return k.saverResult == 1; };
        frmMain w;
        w.show();
        frmChild* c = w.NewChildFrm(0, "/tmp/c.lab", false);
        // The change goes through the window's own grid, not a shared one, and the close question
        // below depends on the window then reporting itself dirty.
        c->LocalObjects().g_Grid.get()->SetShow(true);
        EXPECT_TRUE(c->AmIDirty());
        // The answer has to be queued before close(), because the question is asked and answered
        // inside that call.
        dlg.PushResult(k.answer);
        EXPECT_EQ(c->close(), k.closes) << k.answer << " " << k.saverResult;
        EXPECT_TRUE(dlg.Questions().first().text.startsWith(
            QStringLiteral("The label file needs to be saved. (/tmp/c.lab)\r\n\r\nDo you want to save this label file?")));
        // A window that stayed open is still dirty and no second answer is queued, so its changes
        // are ignored from here on.
        if (!k.closes)
            c->SetIgnoreDirty(true);
        settle();
    }
}

// Nothing of the label shows while the window waits for its document; it shows once the label
// is laid out.
TEST_F(DocumentWindows, TheLabelAreaShowsOnlyOnceTheWindowHasItsDocument)
{
    frmMain w;
    w.show();
    // The window is built by hand instead of through NewChildFrm, so that the state between show()
    // and PostLoadInit() can be looked at.
    auto* c = new frmChild;
    w.MdiArea()->addSubWindow(c);
    c->show();
    settle();
    EXPECT_TRUE(c->pnlBack->isHidden());
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Loading..."));
    EXPECT_EQ(CurrentDocument::ID(), 0);   // activated before it has its document: nothing re-pointed
    ASSERT_TRUE(c->PostLoadInit(7, 0, QStringLiteral("/tmp/shown.lab"), false));
    EXPECT_FALSE(c->pnlBack->isHidden());
    EXPECT_EQ(c->windowTitle(), QStringLiteral("/tmp/shown.lab"));
    c->SetIgnoreDirty(true);
}

// The trace follows a window through its loading, its activation and a switch to another one.
TEST_F(DocumentWindows, LoadingAndSwitchingAreTraced)
{
    frmMain w;
    w.show();
    frmChild* a = nullptr;
    // Only what is traced while the lambda runs ends up in log. The pointer to the first window is
    // declared outside because the lambda sets it and the check after it needs it.
    const QString log = TestTrace::While([&] {
        a = w.NewChildFrm(0, "/tmp/a.lab", false);
        settle();
        w.NewChildFrm(0, "/tmp/b.lab", false);
        settle();
        w.MdiArea()->setActiveSubWindow(a);
        settle();
    });
    ASSERT_TRUE(a);
    // The window being left gives the references up before the next one takes them: Local 2, Stag
    // 2, Local 3, Stag 3, then the activation of 2 and Local 2 again.
    const QStringList inOrder = {
        "frmChild::InstanceNewLocalObjects()",
        "frmChild::SetGlobalToLocal() frmChild.InternalID=2",
        "frmChild.PostLoadInit() calling fnbDoEverything()",
        "frmChild.PostLoadInit() exiting",
        "frmChild::SetGlobalToStag() frmChild.InternalID=2",
        "frmChild::SetGlobalToLocal() frmChild.InternalID=3",
        "frmChild::SetGlobalToStag() frmChild.InternalID=3",
        "Form_Activate() frmChild.InternalID=2 classMickey.InternalID=2 classLabel.InternalID=2",
        "ZapMePlease() frmChild.InternalID=2",
        "frmChild::SetGlobalToLocal() frmChild.InternalID=2",
    };
    // Each search starts behind the previous match, so the lines must come in this order, though
    // others may lie between them. The last entry equals the second one and therefore has to be
    // found a second time.
    qsizetype at = 0;
    for (const QString& line : inOrder) {
        const qsizetype found = log.indexOf(line, at);
        EXPECT_GE(found, 0) << line.toStdString() << "\n" << log.toStdString();
        // A line that is not found leaves the position alone, so the remaining lines are still
        // checked from the last good match.
        if (found >= 0)
            at = found + line.size();
    }
}

// A file that does not open takes its window away without the save question; its identifier is
// not given again.
TEST_F(DocumentWindows, AWindowWhoseFileDoesNotOpenClosesAndItsIdentifierIsNotReused)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    ScriptedAppServices app;
    // The identifier is noted while the reader runs, because the window is gone by the time
    // NewChildFrm returns null.
    int16_t seen = 0;
    app.reader = [&seen](frmChild& w, const QString&, bool) {
        seen = w.GetInternalID();
        return int16_t(3024);
    };
    frmMain w;
    w.show();
    EXPECT_EQ(w.NewChildFrm(1, "/tmp/missing.lab", false), nullptr);
    settle();
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(dlg.Questions().isEmpty());
    EXPECT_EQ(CurrentDocument::ID(), 0);
    EXPECT_TRUE(pointsAt(nullptr));
    EXPECT_TRUE(w.MdiArea()->subWindowList().isEmpty() || w.ActiveChild() == nullptr);
    // The failed window had used up 2, so the next one gets 3 although no other window is open.
    frmChild* next = w.NewChildFrm(0, "/tmp/next.lab", false);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->GetInternalID(), 3);
    EXPECT_EQ(CurrentDocument::ID(), 3);
}

// A save that fails with an error inside the close question is reported under the window's
// unload and keeps the window, its document current; nothing escapes the close.
TEST_F(DocumentWindows, ASaveThatFailsInTheCloseQuestionIsReportedAndKeepsTheWindow)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    ScriptedAppServices app;
    // This saver throws instead of returning false, so the error has to be caught on the way out
    // of the close event.
    app.saver = [](frmChild&, bool) -> bool {
        throw VbError(3044, QStringLiteral("'/nowhere' is not a valid path."), QStringLiteral("jet"));
    };
    frmMain w;
    w.show();
    frmChild* c = w.NewChildFrm(0, "/tmp/thrown.lab", false);
    ASSERT_TRUE(c);
    settle();
    c->LocalObjects().g_Grid.get()->SetShow(true);
    dlg.PushResult(Vb::vbYes);
    EXPECT_FALSE(c->close());
    EXPECT_FALSE(c->IsClosed());
    EXPECT_EQ(CurrentDocument::ID(), c->GetInternalID());
    EXPECT_TRUE(c->AmIDirty());
    bool reported = false;
    // The save question is in the same list as the error report, so all entries are searched. One
    // single text must hold both the procedure name and the error number.
    for (const DialogQuestion& q : dlg.Questions())
        reported = reported || (q.text.contains(QStringLiteral("frmChild::Form_Unload()")) && q.text.contains(QStringLiteral("3044")));
    EXPECT_TRUE(reported);
    c->SetIgnoreDirty(true);
}
}


/*
 * Checks how lc_RunCommand treats a command according to its form and the flags g_bPlivant and
 * g_bEditMode, and how shared menu commands behave under the same flags. The fixture opens a main
 * window with one active child and replaces the dialog service by a scripted one, whose recorded
 * questions show which messages appeared. The tests set the flags, run a command on the child and
 * then look at the label, the undo history, the pointer and the questions.
 */
#include "app/CommandFrame.h"
#include "app/AppObjects.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/modVeltraneCommon_menus.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "design/classUndo.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "platform/VbError.h"
#include "tests/app/ProgramFixture.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QTimer>
#include <gtest/gtest.h>

using namespace modVeltraneCommon;

namespace {
// Searched for inside the dialog text, so it must stay part of the wording the program shows.
const QString kEditingModeMessage = QStringLiteral("This feature is not available for the editing mode!");

class CommandFrame : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        g_bMainLoaded = true;
        // The scripted service is installed before the windows are created, so a message during
        // their creation is recorded too.
        scoped = std::make_unique<ScopedDialogService>(&dlg);
        w = std::make_unique<frmMain>();
        c = w->NewChildFrm(0, QStringLiteral("/tmp/frame.lab"), false);
        w->MdiArea()->setActiveSubWindow(c);
    }
    void TearDown() override
    {
        // c is a plain pointer to the child window and is dropped before the main window goes. The
        // scripted service is removed last, so it still answers while the windows close.
        c = nullptr;
        w.reset();
        scoped.reset();
    }
    classUndo& undo() { return *c->LocalObjects().g_UndoStack; }
    // One step in the window's undo history.
    void keepAStep()
    {
        // Clearing first makes the count exactly 1 whatever an earlier case left. A failed ASSERT
        // here leaves only this helper; the calling test goes on.
        undo().UndoClear();
        undo().Snapshot(1);
        ASSERT_EQ(undo().UndoCount(), 1);
    }
    bool editingModeMessageShown() const
    {
        for (const DialogQuestion& q : dlg.Questions())
            if (q.text.contains(kEditingModeMessage))
                return true;
        return false;
    }
    classAtom* add(int16_t nKind, bool bSelected, float x)
    {
        classAtom* a = c->BucketLocal()->AddNewAtom_InitPlacement(nKind, x, 0.1f, x + 0.5f, 0.6f);
        a->SelectMe(bSelected, 2);
        return a;
    }

    // Declared before scoped, which refers to it, so it is destroyed after it.
    ScriptedDialogService dlg;
    std::unique_ptr<ScopedDialogService> scoped;
    std::unique_ptr<frmMain> w;
    frmChild* c = nullptr;
};

// Each form in each mode: whether the work runs, the editing-mode message shows, the undo history
// is emptied and the hourglass is up while the work runs and gone after.
TEST_F(CommandFrame, FormsInEachMode)
{
    using Undo = CommandForm::Undo;
    // Combines a refusal with a cleared history to test both settings together.
    const CommandForm refusing{.bRefusedInEditMode = true, .undo = Undo::Cleared};
    struct Case {
        const char* sName;
        CommandForm form;
        bool bPlivant, bEditMode;
        bool bRan, bRefused, bCleared;
    };
    // Two ways of not running are told apart: an editing command under g_bPlivant is skipped
    // silently, while a refused one in editing mode shows the message. The history goes only when
    // the work runs, and a dialog command under g_bPlivant keeps it even then.
    const Case cases[] = {
        {"runs", kRuns, false, false, true, false, false},
        {"runs in Plivant", kRuns, true, false, true, false, false},
        {"runs in editing", kRuns, false, true, true, false, false},
        {"editing", kEditing, false, false, true, false, false},
        {"editing in Plivant", kEditing, true, false, false, false, false},
        {"editing in editing mode", kEditing, false, true, true, false, false},
        {"dialog", kDialog, false, false, true, false, true},
        {"dialog in Plivant keeps the history", kDialog, true, false, true, false, false},
        {"refused in editing mode", refusing, false, true, false, true, false},
        {"refusing, in Plivant", refusing, true, false, true, false, true},
        {"refusing, outside both", refusing, false, false, true, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sName);
        // Renewed for each case, because a case that clears the history would leave the next one
        // nothing to lose.
        keepAStep();
        dlg.Clear();
        g_bPlivant = k.bPlivant;
        g_bEditMode = k.bEditMode;
        bool ran = false;
        Qt::CursorShape during = Qt::ArrowCursor;
        const bool went = lc_RunCommand(c, CommandPlace("lc_Test_Click"), k.form, [&] {
            ran = true;
            // Read inside the work, since the hourglass is gone once the call returns.
            // WA_SetCursor is tested first because cursor() of a widget without its own cursor
            // reports the inherited one.
            during = c->testAttribute(Qt::WA_SetCursor) ? c->cursor().shape() : Qt::ArrowCursor;
        });
        EXPECT_EQ(ran, k.bRan);
        EXPECT_EQ(went, k.bRan);
        EXPECT_EQ(editingModeMessageShown(), k.bRefused);
        EXPECT_EQ(dlg.Questions().size(), k.bRefused ? 1 : 0);
        EXPECT_EQ(undo().UndoCount(), k.bCleared ? 0 : 1);
        // Work that did not run never sampled the pointer, so there is nothing to compare.
        if (ran) {
            EXPECT_EQ(during == Qt::WaitCursor, k.form.bHourglass);
        }
        EXPECT_FALSE(c->testAttribute(Qt::WA_SetCursor));
    }
}

// A failing step is reported under the command's place and the pointer still comes back.
TEST_F(CommandFrame, AFailingStepIsReportedAndThePointerRestored)
{
    EXPECT_EQ(CommandPlace("lc_mnuEditCut_Click"), QStringLiteral("lc_mnuEditCut_Click()"));
    EXPECT_EQ(CommandPlace("lc_mnuAlign_Click", 2), QStringLiteral("lc_mnuAlign_Click(2)"));
    // The result is true although the work throws: it tells that the command was run, not that it
    // succeeded.
    EXPECT_TRUE(lc_RunCommand(c, CommandPlace("lc_mnuAlign_Click", 2), kEditing, [] {
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("test"));
    }));
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.Questions().first().text.contains(QStringLiteral("lc_mnuAlign_Click(2)")));
    EXPECT_FALSE(c->testAttribute(Qt::WA_SetCursor));
}

// The shared commands in Plivant mode: the editing ones do nothing; the others still run.
TEST_F(CommandFrame, EditingCommandsDoNothingInPlivantMode)
{
    add(AtomKind::Rectangle, false, 0.1f);
    add(AtomKind::Rectangle, false, 1.0f);
    g_bPlivant = true;
    auto selected = [this] {
        int n = 0;
        for (classAtom* a : c->BucketLocal()->Atoms())
            n += a->IsSelected() ? 1 : 0;
        return n;
    };
    // The new atoms are unselected, so a count of 0 afterwards shows that neither command touched
    // them.
    lc_mnuEditSelectAll_Click(*c);
    lc_mnuSelectNext_Click(*c);
    EXPECT_EQ(selected(), 0);
    lc_mnuEditLock_Click(*c);
    EXPECT_FALSE(c->LabelLocal()->GetLabelLock());
    const int before = c->BucketLocal()->Count();
    lc_InsertNewObject(*c, AtomKind::Line, 1);
    EXPECT_EQ(c->BucketLocal()->Count(), before);
    EXPECT_TRUE(dlg.Questions().isEmpty());
    // The same commands now have to take effect, which proves that the mode held them back above
    // and not the setup.
    g_bPlivant = false;
    lc_mnuEditSelectAll_Click(*c);
    EXPECT_EQ(selected(), 2);
    lc_mnuEditLock_Click(*c);
    EXPECT_TRUE(c->LabelLocal()->GetLabelLock());
}

// In the label-file editing mode External Data Source, Filter and Password are refused with the
// mode's message; Sort, View Data and Mappings are not, and Sort opens its list.
TEST_F(CommandFrame, DataCommandsInTheEditingMode)
{
    g_bEditMode = true;
    struct Case {
        void (*run)(frmChild&);
        bool bRefused;
        const char* sOpens; // the modal window's class, or nullptr
    };
    const Case cases[] = {{lc_mnuDataEDS_Click, true, nullptr},
                          {lc_mnuDataDefFilter_Click, true, nullptr},
                          {lc_mnuFilePassword_Click, true, nullptr},
                          {lc_mnuDataDefSort_Click, false, "frmFilterAndSortList"},
                          {lc_mnuDataView_Click, false, nullptr},
                          {lc_mnuDataMap_Click, false, nullptr}};
    int i = 0;
    for (const Case& k : cases) {
        dlg.Clear();
        QString opened;
        // Closes whatever modal window the command opens, noting its class.
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&opened] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                opened = QString::fromLatin1(m->metaObject()->className());
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->reject();
                else
                    m->close();
            }
        });
        closer.start();
        k.run(*c);
        closer.stop();
        EXPECT_EQ(editingModeMessageShown(), k.bRefused) << i;
        // An empty name means that no modal window was seen, so the entries with nullptr also
        // check that nothing opened.
        EXPECT_EQ(opened, k.sOpens ? QString::fromLatin1(k.sOpens) : QString()) << i;
        ++i;
    }
}

}

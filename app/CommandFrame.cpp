/*
 * Wraps a command's work in the checks and steps its CommandForm asks for, and holds the redraw
 * and undo helpers that go with it. lc_RunCommand tests the modes first, then goes through
 * hourglass, undo clearing, work and focus in that order. The steps pass through
 * classTrace::Guarded one by one, so a failure in one does not skip the next.
 */
#include "app/CommandFrame.h"

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "core/AppState.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "design/classUndo.h"
#include "model/classAtomCol.h"

#include <QWidget>

namespace modVeltraneCommon {
void lc_Step(const QString& sPlace, const std::function<void()>& f)
{
    classTrace::Guarded(sPlace, f);
}

namespace {
void step(const QString& sPlace, const std::function<void()>& f) { lc_Step(sPlace, f); }
}

bool lc_AutoRedrawOn(frmChild& frm)
{
    // With no surface the answer is true and lc_SetAutoRedraw does nothing, so a caller can save
    // and put back the mode without its own test.
    if (!frm.picDraw)
        return true;
    const bool kept = frm.picDraw->AutoRedraw();
    frm.picDraw->SetAutoRedraw(true);
    return kept;
}

void lc_SetAutoRedraw(frmChild& frm, bool bOn)
{
    if (frm.picDraw)
        frm.picDraw->SetAutoRedraw(bOn);
}

bool lc_RedrawAfterDialog(frmChild& frm, bool bRepaint)
{
    classAtomCol* bucket = frm.BucketLocal();
    if (bucket && bucket->PicAtomCount() > 0) {
        bucket->ReDrawAll();
        return true;
    }
    if (bRepaint && frm.picDraw)
        frm.picDraw->Refresh();
    return false;
}

QString CommandPlace(const char* sName) { return QString::fromLatin1(sName) + QStringLiteral("()"); }

QString CommandPlace(const char* sName, int16_t nIndex)
{
    return QString::fromLatin1(sName) + u'(' + QString::number(nIndex) + u')';
}

Hourglass::Hourglass(QWidget* w) : m_w(w)
{
    if (m_w)
        m_w->setCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass()
{
    if (m_w)
        m_w->unsetCursor();
}

void lc_UndoClear(QWidget* frm)
{
    classUndo* undo = nullptr;
    // A document window empties its own history even when another document is current; if it has
    // no stack, nothing is cleared.
    if (auto* child = qobject_cast<frmChild*>(frm))
        undo = child->LocalObjects().g_UndoStack.get();
    else
        undo = CurrentDocument::UndoStack();
    if (undo)
        undo->UndoClear();
}

bool lc_RunCommand(QWidget* frm, const QString& sPlace, const CommandForm& form, const std::function<void()>& work)
{
    // Tested before the editing mode, so with both modes on the command stays silent.
    if (form.bIgnoredInPlivant && g_bPlivant)
        return false;
    if (form.bRefusedInEditMode && g_bEditMode) {
        step(sPlace, [] { Globals1::fnbMsgEditingMode(); });
        return false;
    }
    {
        // Lives to the end of the block, so the pointer is put back after the focus step. It is
        // optional because only some forms ask for it.
        std::optional<Hourglass> busy;
        if (form.bHourglass)
            busy.emplace(frm);
        // With kDialog in Plivant mode the history is kept, while the work and the focus step
        // still run.
        if (form.undo == CommandForm::Undo::Cleared ||
            (form.undo == CommandForm::Undo::ClearedUnlessPlivant && !g_bPlivant))
            step(sPlace, [frm] { lc_UndoClear(frm); });
        step(sPlace, work);
        if (form.bFocusBack && frm)
            step(sPlace, [frm] { frm->setFocus(); });
    }
    // True means the command was let through, even when its work failed; that failure has already
    // been reported.
    return true;
}

}

/*
 * Both menu commands hand their direction to undoStep, which takes one step on the current
 * document's undo stack and reports whatever is thrown there, its own error 91 for a missing stack
 * included, under the command's name.
 */
#include "design/UndoCommands.h"

#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "design/classUndo.h"
#include "platform/VbError.h"

namespace {

void undoStep(bool bUndo, const QString& sProc)
{
    try {
        classUndo* undo = CurrentDocument::UndoStack();
        if (!undo)
            throw VbError(91, QStringLiteral("Object variable not set"), sProc);
        undo->UndoAction(bUndo);
    } catch (...) {
        classTrace::Current().SysError(sProc);
    }
}

} // namespace

namespace modVeltraneCommon {

void lc_mnuEditUndo_Click() { undoStep(true, QStringLiteral("lc_mnuEditUndo_Click()")); }

void lc_mnuEditRedo_Click() { undoStep(false, QStringLiteral("lc_mnuEditRedo_Click()")); }

}

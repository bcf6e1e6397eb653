#pragma once
// Edit > Undo (Ctrl+Z) and Edit > Redo (Ctrl+Y) of a document window, and their tools: one step
// of the current document's undo history. A failure is reported and the command ends.

namespace modVeltraneCommon {

void lc_mnuEditUndo_Click();
void lc_mnuEditRedo_Click();

}

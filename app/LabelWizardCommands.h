#pragma once
// The commands that start the label wizard.

class classBoss;

namespace LabelWizardCommands {
// The wizard on the current document (File New with the wizard, Run Label Wizard).
void RunLabelWizard();
// The main window's Label Wizard command: the wizard on the open document, else a new
// document with the wizard.
void LabelWizardTool(classBoss& boss);
}

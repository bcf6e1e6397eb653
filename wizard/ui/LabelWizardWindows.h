#pragma once
// The wizard controller's windows: the wizard on the current document and the tips window.

namespace LabelWizardWindows {
// Registers the real windows with the controller (start-up; window tests).
void Register();
}

#pragma once
// The wizard controller's windows: the wizard on the current document and the tips window.

#include <functional>
#include <memory>

class ILabelWizardDocument;

namespace LabelWizardWindows {
// Installs the real windows as the controller's ILabelWizardWindows (start-up; window tests);
// each window works on a document view newDocument makes.
void Register(std::function<std::unique_ptr<ILabelWizardDocument>()> newDocument);
}

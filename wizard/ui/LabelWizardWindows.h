#pragma once
// The wizard controller's windows: the wizard on the current document and the tips window.

#include <functional>
#include <memory>

class ILabelWizardDocument;

namespace LabelWizardWindows {
// Registers the real windows with the controller (start-up; window tests); each window works
// on a document view newDocument makes.
void Register(std::function<std::unique_ptr<ILabelWizardDocument>()> newDocument);
}

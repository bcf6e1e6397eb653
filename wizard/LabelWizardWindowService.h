#pragma once
// The label wizard's windows as its controller reaches them: the wizard on the current document,
// its tips window, and the deselection of the document's objects. wizard/ui installs them at
// start-up (LabelWizardWindows::Register), a test its own; the program-state reset removes them.
// Without them nothing is shown.

#include "platform/ServiceHook.h"

#include <functional>
#include <memory>

class ILabelWizardDocument;
class ILabelWizardDialog;
class ILabelWizardTips;

class ILabelWizardWindows {
public:
    virtual ~ILabelWizardWindows() = 0;
    // A new wizard window (null: none).
    virtual std::unique_ptr<ILabelWizardDialog> NewWizard();
    // A new tips window (null: none).
    virtual std::unique_ptr<ILabelWizardTips> NewTips();
    // Deselects every object of the current document and redraws it.
    virtual void UnSelectAll() {}
};

// The slot (not owned): nothing installed shows no window.
ServiceSlot<ILabelWizardWindows>& WizardWindows();

// The maker of the document views the real windows work on (start-up registers it with them);
// empty again on a reset.
std::function<std::unique_ptr<ILabelWizardDocument>()>& WizardDocumentMaker();

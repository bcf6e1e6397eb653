/*
 * Gives the window interface null-returning defaults and keeps two function-local statics, the
 * window slot and the document maker, which are built on first call and so need no initialisation
 * order.
 */
#include "wizard/LabelWizardWindowService.h"

#include "wizard/ILabelWizardDocument.h"
#include "wizard/classLabelWizard_Window.h"

// A pure virtual destructor still needs a body, because derived destructors call it.
ILabelWizardWindows::~ILabelWizardWindows() {}

std::unique_ptr<ILabelWizardDialog> ILabelWizardWindows::NewWizard() { return nullptr; }

std::unique_ptr<ILabelWizardTips> ILabelWizardWindows::NewTips() { return nullptr; }

ServiceSlot<ILabelWizardWindows>& WizardWindows()
{
    static ServiceSlot<ILabelWizardWindows> slot;
    return slot;
}

std::function<std::unique_ptr<ILabelWizardDocument>()>& WizardDocumentMaker()
{
    static ServiceHook<std::function<std::unique_ptr<ILabelWizardDocument>()>> maker;
    return *maker;
}

#include "wizard/LabelWizardWindowService.h"

#include "wizard/classLabelWizard_Window.h"

ILabelWizardWindows::~ILabelWizardWindows() {}

std::unique_ptr<ILabelWizardDialog> ILabelWizardWindows::NewWizard() { return nullptr; }

std::unique_ptr<ILabelWizardTips> ILabelWizardWindows::NewTips() { return nullptr; }

ServiceSlot<ILabelWizardWindows>& WizardWindows()
{
    static ServiceSlot<ILabelWizardWindows> slot;
    return slot;
}

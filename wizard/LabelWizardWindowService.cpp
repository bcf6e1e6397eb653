#include "wizard/LabelWizardWindowService.h"

#include "platform/ServiceHook.h"
#include "wizard/classLabelWizard_Window.h"

ILabelWizardWindows::~ILabelWizardWindows() {}

std::unique_ptr<ILabelWizardDialog> ILabelWizardWindows::NewWizard() { return nullptr; }

std::unique_ptr<ILabelWizardTips> ILabelWizardWindows::NewTips() { return nullptr; }

namespace WizardWindows {
namespace {
ServiceHook<ILabelWizardWindows*>& current()
{
    static ServiceHook<ILabelWizardWindows*> w{nullptr};
    return w;
}
}

void Install(ILabelWizardWindows* windows) { *current() = windows; }

ILabelWizardWindows* Current() { return *current(); }
}

#pragma once
// Label wizard windows a test scripts, installed while it lives (the ones installed before come
// back afterwards): each window the test sets is made in place of the real one.

#include "wizard/LabelWizardWindowService.h"
#include "wizard/classLabelWizard_Window.h"

#include <functional>

struct ScriptedLabelWizardWindows : ILabelWizardWindows {
    std::function<std::unique_ptr<ILabelWizardDialog>()> newWizard;
    std::function<std::unique_ptr<ILabelWizardTips>()> newTips;
    std::function<void()> unSelectAll;

    std::unique_ptr<ILabelWizardDialog> NewWizard() override { return newWizard ? newWizard() : nullptr; }
    std::unique_ptr<ILabelWizardTips> NewTips() override { return newTips ? newTips() : nullptr; }
    void UnSelectAll() override
    {
        if (unSelectAll)
            unSelectAll();
    }

private:
    ServiceSlot<ILabelWizardWindows>::Scoped m_installed{WizardWindows(), this};
};

#pragma once
// The label wizard's program-wide object.

#include "core/ProgramObjects.h"
#include "wizard/classLabelWizard_Window.h"

namespace ProgramObjects {
inline classLabelWizard_Window* LabelWizard() { return All().g_LabelWizardWindow.get(); }
}

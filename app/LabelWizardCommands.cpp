/*
 * Starts the label wizard on the active document window, or through File New when no window is
 * active, and shows a not-available notice while ProgramObjects has no wizard.
 */
#include "app/LabelWizardCommands.h"

#include "app/classBoss.h"
#include "app/frmMain.h"
#include "wizard/WizardObjects.h"

#include <QMdiArea>

namespace LabelWizardCommands {

void RunLabelWizard()
{
    if (classLabelWizard_Window* w = ProgramObjects::LabelWizard())
        w->ShowWizardWindow();
    else
        frmMain::NotAvailableYet(QStringLiteral("the label wizard"));
}

void LabelWizardTool(classBoss& boss)
{
    frmMain* main = boss.MainWindow();
    if (main && main->MdiArea()->activeSubWindow())
        RunLabelWizard();
    else
        boss.FileNewCreateWithWizard();
}

}

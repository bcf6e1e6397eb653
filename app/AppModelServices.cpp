/*
 * Answers the model's window requests by forwarding them to the Source dialog, the data preview
 * and the application cursor, through one shared object that Install() hands over.
 */
#include "app/AppModelServices.h"

#include "core/ProgramObjects.h"
#include "data/ui/classEDSPreview.h"
#include "design/ui/mod_ObjectSource.h"
#include "model/ModelServices.h"

#include <QApplication>

namespace {
class ProgramWindows : public IModelWindows {
public:
    void ShowSourceDialog(classAtom& atom, bool bApplyVisible) override
    {
        mod_ObjectSource::ShowObjectSourceDlg(1, &atom, CurrentDocument::UndoStack(), bApplyVisible, 1);
    }
    void CheckDataPreview() override { classEDSPreview::EnsureCurrentShouldBeVisible(); }
    void RefillDataPreview() override
    {
        if (classEDSPreview* preview = CurrentDocument::EDSPreview())
            preview->RepopulateAtomsWithPreviewData();
    }
    void Busy(bool bOn) override
    {
        // Qt stacks override cursors, so a repeated call must not push a second one: true, true,
        // false pushes once and pops once.
        if (bOn == m_bBusy)
            return;
        m_bBusy = bOn;
        if (bOn)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }

private:
    bool m_bBusy = false;
};
}

namespace AppModelServices {
void Install()
{
    // Static because the slot is given its address, which must stay valid after Install() returns.
    static ProgramWindows windows;
    ModelServices::Windows().Install(&windows);
}
}

#include "data/ui/EDSWizard.h"

#include "core/AppState.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "data/classEDS.h"
#include "data/ui/classEDSPreview.h"
#include "data/ui/frmEDS.h"
#include "model/AtomValueContext.h"
#include "model/classAtomCol.h"
#include "design/classUndo.h"
#include "design/ui/mod_ObjectSource.h"

#include <QApplication>
#include <QPointer>

namespace EDSWizard {

void ShowForm(classEDS& eds, classAtomCol* bucket, QWidget* parent)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classEDS::ShowForm"));
    {
        frmEDS wizard(eds, parent);
        wizard.SetBucket(bucket);
        wizard.Show();
    }
    eds.IfGoodToGo();
}

void ShowForCurrentDocument(QWidget* parent)
{
    if (g_bEditMode) {
        Globals1::fnbMsgEditingMode();
        return;
    }
    classEDS* eds = CurrentDocument::EDS();
    if (!eds)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!g_bPlivant)
        if (classUndo* undo = CurrentDocument::UndoStack())
            undo->UndoClear();
    QApplication::restoreOverrideCursor();
    // The floating preview steps aside while the wizard runs.
    classEDSPreview* preview = CurrentDocument::EDSPreview();
    const bool wasVisible = preview && preview->IsVisible();
    if (preview)
        preview->Hide();
    classAtomCol* bucket = CurrentDocument::Bucket();
    ShowForm(*eds, bucket, parent);
    if (eds->IsEDSReady) {
        if (wasVisible)
            preview->Show();
    } else {
        if (bucket)
            bucket->ReDrawAll();
        if (wasVisible)
            preview->UnInitClass();
    }
    if (parent)
        parent->setFocus();
}

void Install(QWidget* owner)
{
    QPointer<QWidget> w(owner);
    mod_ObjectSource::SetDataSourceDialog([w] { ShowForCurrentDocument(w.data()); });
    classEDSPreview::SetOwner(owner);
    // Objects show record values on the screen while the document's preview is on.
    AtomValueContext::Providers providers = AtomValueContext::Get();
    providers.previewDataMode = [] {
        const classEDSPreview* p = CurrentDocument::EDSPreview();
        return p && p->IsPreviewDataModeEnabled();
    };
    AtomValueContext::Set(providers);
}

}

#include "data/ui/EDSWizard.h"

#include "core/AppState.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "data/classEDS.h"
#include "data/ui/frmEDS.h"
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
    ShowForm(*eds, CurrentDocument::Bucket(), parent);
    if (parent)
        parent->setFocus();
}

void Install(QWidget* owner)
{
    QPointer<QWidget> w(owner);
    mod_ObjectSource::SetDataSourceDialog([w] { ShowForCurrentDocument(w.data()); });
}

}

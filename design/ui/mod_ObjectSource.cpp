#include "design/ui/mod_ObjectSource.h"

#include "core/AppState.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "design/classUndo.h"
#include "design/ui/frmObjectSource.h"
#include "design/DesignWindowService.h"
#include "model/AtomColEdits.h"
#include "model/AtomDrawContext.h"
#include "model/IDesignSurface.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWindow>
#include <QPointer>
#include <QScopeGuard>

namespace mod_ObjectSource {

namespace {
struct State {
    QPointer<QWidget> owner;
    QPointer<frmObjectSource> dialog;
    bool bUp = false;   // the dialog is being shown modally (g_bObjSourceDlgUp)
};
State& state()
{
    static State s;
    return s;
}
}

void SetOwner(QWidget* owner) { state().owner = owner; }

void Install(QWidget* owner)
{
    SetOwner(owner);
    // While the dialog is up a drawing error on the screen stays out of the document window's
    // error line: the dialog is where the user is working.
    AtomDrawContext::Providers draw = AtomDrawContext::Get();
    draw.sourceDialogOpen = [] { return IsUp(); };
    AtomDrawContext::Set(draw);
}

bool IsUp() { return state().bUp; }

frmObjectSource& Dialog()
{
    if (!state().dialog)
        state().dialog = new frmObjectSource(state().owner);
    return *state().dialog;
}

void Unload()
{
    delete state().dialog.data();
    state().dialog = nullptr;
}

int16_t ShowObjectSourceDlgForSelection(int16_t nInitialTab)
{
    classAtomCol* bucket = CurrentDocument::Bucket();
    if (!bucket || AtomColEdits::EditsLocked(*bucket))
        return 0;
    const int16_t nSelected = bucket->SelectCount();
    if (nSelected != 1)
        return nSelected;
    for (classAtom* a : bucket->Atoms()) {
        if (!a->IsSelected())
            continue;
        const int16_t k = a->GetType();
        if (k == AtomKind::Text || k == AtomKind::Devezor || k == AtomKind::Picture)
            ShowObjectSourceDlg(1, a, CurrentDocument::UndoStack(), true, nInitialTab);
        break;
    }
    return 0;
}

void ShowObjectSourceDlg(int16_t nSFocus, classAtom* theObject, classUndo* theUndo, bool blnAppyBtnVisible,
                         int16_t intDefaultInitialTab)
{
    try {
        if (!theObject)
            return;
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("ShowObjectSourceDlg() begin for atomname='") +
                                      theObject->GetName() + u'\'');
        const int16_t k = theObject->GetType();
        if (k == AtomKind::Proton) {
            const int16_t n = theObject->GetProtonID();
            if (n < 1 || n > 3) {
                classTrace::Current().LogicErr(QString(), QStringLiteral("ShowObjectSourceDlg()"),
                                               QStringLiteral("nProtonID=") + QString::number(n) +
                                                   QStringLiteral(" is illegal"));
                return;
            }
        } else if (k != AtomKind::Text && k != AtomKind::Devezor && k != AtomKind::Picture) {
            classTrace::Current().LogicErr(QString(), QStringLiteral("ShowObjectSourceDlg()"),
                                           QStringLiteral("myAtom.GetType=") + QString::number(k) +
                                               QStringLiteral(" is illegal"));
            return;
        }
        // The active document's surface draws on its kept picture while the dialog is up; its
        // own setting comes back afterwards, whatever happens.
        IDesignSurface* surface = nullptr;
        if (ICurrentDocumentWindow* w = WindowServices::CurrentDocumentWindow())
            surface = w->ActiveSurface();
        const bool bKeptAutoRedraw = surface ? surface->AutoRedraw() : true;
        const int16_t nSurfaceDoc = CurrentDocument::ID();
        auto restore = qScopeGuard([&] {
            state().bUp = false;
            // Only the same document's surface takes its setting back (the document may have closed).
            if (!surface || CurrentDocument::ID() != nSurfaceDoc)
                return;
            if (ICurrentDocumentWindow* w = WindowServices::CurrentDocumentWindow(); w && w->ActiveSurface() == surface)
                surface->SetAutoRedraw(bKeptAutoRedraw);
        });
        if (surface)
            surface->SetAutoRedraw(true);
        if (!g_bPlivant && theUndo)
            theUndo->UndoClear();
        state().bUp = true;
        frmObjectSource& dlg = Dialog();
        dlg.PreShow(nSFocus, theObject, theUndo, blnAppyBtnVisible, intDefaultInitialTab);
        // Above the modal window it was opened from (the label wizard), which then stays in
        // sight over the main window; otherwise above its owner.
        QWidget* over = QApplication::activeModalWidget();
        if (!over || over == &dlg)
            over = dlg.parentWidget() ? dlg.parentWidget()->window() : nullptr;
        dlg.winId();
        if (over && over->windowHandle() && dlg.windowHandle())
            dlg.windowHandle()->setTransientParent(over->windowHandle());
        QCoreApplication::processEvents();
        dlg.exec();
        state().bUp = false;
        if (dlg.ShowEDSAfterUnload()) {
            if (IDesignDataWindows* windows = DesignDataWindows().Installed())
                windows->ShowDataSourceDialog();
            else
                Globals1::fnbMsgNotAvailableYet(QStringLiteral("data sources"));
        }
        classAtomCol* bucket = CurrentDocument::Bucket();
        if (bucket && bucket->PicAtomCount() > 0)
            bucket->ReDrawAll();
        else if (ICurrentDocumentWindow* w = WindowServices::CurrentDocumentWindow())
            w->RefreshActiveDocument();
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("ShowObjectSourceDlg() Error, exiting sub..."),
                                       TraceErr::FromCurrentException());
    }
}

}

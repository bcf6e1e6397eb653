/*
 * Opens the data-source wizard and its companion dialogs, and registers them with the services
 * through which other code reaches them. Install sets the owner window and hands over the two
 * service objects. ShowForCurrentDocument is the central path: it hides the preview, runs
 * ShowForm, checks the description, then either restores the preview and offers the mappings or
 * shuts the preview down. ShowFromDataMenu joins that path after its own checks.
 */
#include "data/ui/EDSWizard.h"

#include "core/AppState.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "data/DataWindowService.h"
#include "data/classEDS.h"
#include "data/ui/EDSToolDialogs.h"
#include "data/ui/classEDSPreview.h"
#include "data/ui/frmAddLink.h"
#include "data/ui/frmAdvanced.h"
#include "data/ui/frmCreateDB.h"
#include "data/ui/frmDBEdit.h"
#include "data/ui/frmEDS.h"
#include "data/ui/frmLinks.h"
#include "data/ui/frmMappings.h"
#include "model/AtomValueContext.h"
#include "model/ModelServices.h"
#include "model/classAtomCol.h"
#include "design/DesignWindowService.h"
#include "design/classUndo.h"
#include "print/ui/frmPrntCopiesEDS.h"

#include <QApplication>
#include <QPointer>

namespace EDSWizard {

namespace {
void guarded(const char* sProc, const std::function<void()>& f)
{
    classTrace::Guarded(QString::fromLatin1(sProc), f);
}

// The data windows of the program: the wizard and its database-tool dialogs, the copies dialog.
class Windows : public IDataWindows {
public:
    // Turns null when the widget is destroyed, so a dialog opened later gets no parent instead of
    // a dangling one.
    QPointer<QWidget> owner;

    // True means the wizard was handled here, even when there was no description to show; it does
    // not report the user's choice.
    bool ShowWizard() override
    {
        ShowForCurrentDocument(owner.data());
        return true;
    }
    // The parent is the active window, not the owner, so the dialog lies over whichever window
    // asked for it.
    void ShowPrntCopies(classRSStuff& rs) override
    {
        frmPrntCopiesEDS dlg(QApplication::activeWindow());
        dlg.SetupInitPrntCopiesEDSDlg(&rs);
        dlg.Run();
    }
    // The bool result turns into a filled optional, so EDSToolDialogs takes this dialog as shown,
    // whatever the user answered.
    std::optional<bool> ShowAddLink(classEDS& eds, const QStringList& tables, const EDSLinkPlacer& place,
                                    QWidget* parent) override
    {
        return frmAddLink::ShowAddLink(eds, tables, place, parent);
    }
    std::optional<bool> ShowLinks(classEDS& eds, QWidget* parent) override { return frmLinks::ShowLinks(eds, parent); }
    bool ShowBracketOptions(classEDS& eds, QWidget* parent) override
    {
        frmAdvanced::ShowODBCOptions(eds, parent);
        return true;
    }
    // ShowCreateDB takes the parent before the shown name, the other way round from this
    // interface.
    std::optional<bool> ShowCreateTable(classEDS& eds, const QString& sDBName, const QString& sShownName,
                                        QWidget* parent) override
    {
        return frmCreateDB::ShowCreateDB(eds, sDBName, parent, sShownName);
    }
    bool ShowRecordGrid(classEDS& eds, bool bEditing, QWidget* parent) override
    {
        frmDBEdit::ShowDBEdit(eds, parent, bEditing);
        return true;
    }
    bool ShowMappings(const classEDS* eds, const QList<source::Column>& fields, const QString& sPrettyDBName,
                      const QString& sTBLname, QWidget* parent) override
    {
        frmMappings::ShowMappingsDlg(eds, fields, sPrettyDBName, sTBLname, parent);
        return true;
    }
};

// One object for the whole run. The service keeps its address and Owner compares against it, so it
// must not be a temporary or a second instance.
Windows& windows()
{
    static Windows w;
    return w;
}
}

// The inner block destroys the wizard before the description checks itself. The bucket has to be
// set before Show, which returns only when the wizard is closed. The result of the check is
// dropped here; ShowForCurrentDocument asks for it again.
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
    classEDS* eds = CurrentDocument::EDS();
    if (!eds)
        return;
    // The floating preview steps aside while the wizard runs.
    classEDSPreview* preview = CurrentDocument::EDSPreview();
    // Must be read before Hide, after which the answer would be false. Hide also stores the
    // window's position, which Show puts back.
    const bool wasVisible = preview && preview->IsVisible();
    if (preview)
        preview->Hide();
    classAtomCol* bucket = CurrentDocument::Bucket();
    guarded("classEDS::ShowForm", [&] { ShowForm(*eds, bucket, parent); });
    // The description as the wizard left it, validated silently.
    if (eds->IfGoodToGo()) {
        // wasVisible implies that preview is not null. A preview that was hidden before the wizard
        // stays hidden.
        if (wasVisible)
            guarded("classEDS::ShowForm", [&] { preview->Show(); });
        guarded("classEDS::ShowForm", [&] { MaybeShowMappings(parent); });
        // The bucket redraws itself only when it counts at least one pic atom; otherwise, and also
        // without a bucket, the active document's window is refreshed.
        if (bucket && bucket->PicAtomCount() > 0)
            bucket->ReDrawAll();
        else if (ICurrentDocumentWindow* w = WindowServices::CurrentDocumentWindow())
            w->RefreshActiveDocument();
    } else {
        if (bucket)
            bucket->ReDrawAll();
        if (wasVisible)
            preview->UnInitClass();
    }
}

void ShowFromDataMenu(QWidget* parent)
{
    if (g_bEditMode) {
        Globals1::fnbMsgEditingMode();
        return;
    }
    // Checked before the undo history is touched, so a document without a description keeps its
    // history.
    if (!CurrentDocument::EDS())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!g_bPlivant)
        if (classUndo* undo = CurrentDocument::UndoStack())
            undo->UndoClear();
    // The wait cursor has to go before the modal wizard opens, or it would stay over the dialog.
    QApplication::restoreOverrideCursor();
    ShowForCurrentDocument(parent);
    if (parent)
        parent->setFocus();
}

void ShowMappingsNow(QWidget* parent)
{
    classEDS* eds = CurrentDocument::EDS();
    if (!eds)
        return;
    std::shared_ptr<source::Recordset> rs;
    bool bTop10 = false;
    if (!eds->Get_RS(rs, 0, bTop10, true, true) || !classEDS::IsFieldsOK(rs)) {
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("classLabel::ShowMappingsNow() Error, clsEDS.Get_RS() failed."));
        return;
    }
    // The dialog gets the columns of the record set, not its rows. rs is held until this function
    // returns, so it outlives the call.
    EDSToolDialogs::ShowMappings(eds, rs->Columns(), eds->Get_sPrettyNameForDataSource(), eds->Get_sRecordSource(),
                                 parent);
    if (classAtomCol* bucket = CurrentDocument::Bucket())
        bucket->ReDrawAll();
}

void MaybeShowMappings(QWidget* parent)
{
    const classAtomCol* bucket = CurrentDocument::Bucket();
    QString sList;
    // sList is filled by the check and serves only the trace below.
    if (!bucket || !bucket->AnyExtNotMapped(sList))
        return;
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classLabel::MaybeShowMappings() unmapped objs: ") + sList);
    ShowMappingsNow(parent);
}

// Null also when other windows, such as a test's, are installed. classEDSPreview uses the result
// as the parent of its floating window.
QWidget* Owner() { return DataWindows().Installed() == &windows() ? windows().owner.data() : nullptr; }

namespace {
// The record grid and this wizard as the editing code opens them, over the owner window.
class EditingDataWindows : public IDesignDataWindows {
public:
    QPointer<QWidget> owner;
    void ShowRecordGrid(const std::function<void()>& beforeShow) override
    {
        // The false is the editing argument, so the grid opens here without editing.
        if (classEDS* eds = CurrentDocument::EDS())
            frmDBEdit::ShowDBEdit(*eds, owner.data(), false, beforeShow);
    }
    void ChooseRecordsToPrint(const std::function<void()>& beforeShow) override
    {
        if (classEDS* eds = CurrentDocument::EDS())
            frmDBEdit::ChooseRecordsToPrint(*eds, owner.data(), beforeShow);
    }
    void ShowDataSourceDialog() override { ShowForCurrentDocument(owner.data()); }
};
}

void Install(QWidget* owner)
{
    windows().owner = owner;
    DataWindows().Install(&windows());
    QPointer<QWidget> w(owner);
    // The record view (View Data in the Print dialog, the data view launcher) is the record grid;
    // the Source dialog's Setup button opens this wizard.
    static EditingDataWindows design;
    // Assigned apart from the static's one-time construction, so a second Install call changes the
    // owner too.
    design.owner = owner;
    DesignDataWindows().Install(&design);
    // Printing and preview with objects that have no column offer the mappings.
    ModelServices::Gates().showMappings = [w] { ShowMappingsNow(w.data()); };
    // Objects show record values on the screen while the document's preview is on.
    AtomValueContext::Providers providers = AtomValueContext::Get();
    // The current document is looked up when the question is asked, so the answer follows a switch
    // to another document. No preview counts as off.
    providers.previewDataMode = [] {
        const classEDSPreview* p = CurrentDocument::EDSPreview();
        return p && p->IsPreviewDataModeEnabled();
    };
    // The copy taken from Get goes back with one member changed, which keeps the other providers
    // as they were.
    AtomValueContext::Set(providers);
}

}

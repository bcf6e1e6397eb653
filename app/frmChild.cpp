#include "app/frmChild.h"
#include "wizard/WizardObjects.h"

#include "core/WindowServices.h"

#include "app/mod_Chocolate.h"

#include "app/frmMain.h"
#include "data/classEDS.h"
#include "app/AppObjects.h"
#include "app/AppServices.h"
#include "app/classProp.h"
#include "app/classGUIContext.h"
#include "app/modVeltraneCommon_menus.h"
#include "core/classRecent.h"
#include "data/ui/classEDSPreview.h"
#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/CmdLineValues.h"
#include "core/classUnits.h"
#include "core/classGrid.h"
#include "design/classUndo.h"
#include "design/classMickey.h"
#include "core/classZoom.h"
#include "model/classAtomCol.h"
#include "model/IAtomDocument.h"
#include "model/classLabel.h"
#include "print/classLayout.h"
#include "print/classPrinterMDI.h"
#include "data/classEDS.h"
#include "print/modChooseLayout.h"
#include "print/modVeltraneCommon_sts.h"
#include "core/COMutils.h"
#include "platform/DialogService.h"
#include "text/classPtResource.h"

#include <QCloseEvent>
#include <functional>
#include <QComboBox>
#include <QLayout>
#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>

namespace {
// The Undo and Redo items and tools show the history of the document that became current.
void showUndoMenu(const DocumentObjects& set)
{
    if (auto* undo = set.g_UndoStack.get())
        undo->SetMenu();
}

void traceWindow(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(s);
}
}

frmChild::frmChild(QWidget* parent) : QMdiSubWindow(parent)
{
    setObjectName(QStringLiteral("frmChild"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildSurface();
    // Nothing of the label shows until the window has its document.
    pnlBack->hide();
    ChildSetTitle(true, g_objPtResource.Text(QStringLiteral("ID_FRM_MDICHILD_LOADING")) + QStringLiteral("..."));
    resize(640, 480);
    InitMenus();
    // The window's Close answers Ctrl+F4 on every desktop, besides the desktop's own close key.
    const QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    const QKeySequence ctrlF4(Qt::CTRL | Qt::Key_F4);
    if (QMenu* system = systemMenu(); system && !closeKeys.contains(ctrlF4))
        for (QAction* a : system->actions())
            if (!closeKeys.isEmpty() && a->shortcuts() == closeKeys)
                a->setShortcuts(QList<QKeySequence>{ctrlF4} + closeKeys);
}

frmChild::~frmChild()
{
    // The in-place editor goes before the window's widgets: the focus they give up on the way
    // out would end its edit on a window half gone.
    delete m_choco;
    m_choco = nullptr;
    if (m_nInternalID > 0)
        AtomDocuments::Unregister(m_nInternalID);
    if (!m_bClosed && CurrentDocument::ID() == m_nInternalID && m_nInternalID > 0)
        SetGlobalToStag();
}

int16_t frmChild::zoomPct() const
{
    auto* z = m_local.g_Zoom.get();
    return z ? z->ZoomPct() : 100;
}

int16_t frmChild::units() const
{
    auto* u = m_local.g_Units.get();
    return u ? u->GetUnits() : 1;
}

classLabel* frmChild::LabelLocal() const { return m_local.g_Label.get(); }

classAtomCol* frmChild::BucketLocal() const
{
    return m_local.g_Bucket.get();
}

QString frmChild::LabFN() const
{
    const classLabel* label = LabelLocal();
    return label ? label->LabFN : m_sLabFN;
}

void frmChild::SetIgnoreDirty(bool b)
{
    m_bIgnoreDirty = b;
    if (classLabel* label = LabelLocal())
        label->bIgnoreDirty = b;
}

bool frmChild::PostLoadInit(int16_t nTask, int16_t nEvent, const QString& sFName, bool bAddToMRUList)
{
    m_nInternalID = nTask;
    traceWindow(QStringLiteral("frmChild::InstanceNewLocalObjects()"));
    m_local = DocumentObjects::NewForDocument(nTask);
    m_sLabFN = sFName;
    classLabel* label = LabelLocal();
    classAtomCol* bucket = BucketLocal();
    if (label) {
        label->LabFN = sFName;
        label->Owners().Set(LabelTableSlot::Objects, bucket);
    }
    if (bucket) {
        bucket->NewData();   // a new document starts unchanged
        // The objects reach their document, and the list draws on this window's surface.
        bucket->InternalID(nTask);
        AtomDocuments::Register(nTask, bucket);
        bucket->SetTargetForm(Surface());
        // Positions and sizes the objects store snap to this document's grid when its Snap is on.
        if (auto grid = m_local.g_Grid) {
            std::weak_ptr<classGrid> weak = grid;
            bucket->SetGridSnap([weak](float f) {
                const auto g = weak.lock();
                return g ? g->SlamValue(f) : f;
            });
        }
    }
    ChildSetTitle(true, m_sLabFN + u' ' + g_objPtResource.Text(QStringLiteral("ID_FRM_MDICHILD_LOADING")) +
                            QStringLiteral("..."));
    SetGlobalToLocal();
    // The zoom entries, and the menu hooks the reading of the file already uses.
    MenusPostLoad();
    if (nEvent == 0) {
        // A new document prints on the catalogue's default printer (a blank one would be saved
        // blank and swapped for the default on every open).
        if (classPrinterMDI* printer = m_local.g_Printer.get())
            printer->NewData();
        // A new label takes the default stock of the user's locale.
        if (classLayout* layout = m_local.g_Layout.get())
            layout->NewData(sFName);
    } else if (nEvent == 1) {
        int16_t status = -1;
        if (std::optional<int16_t> read = AppServices().Current().ReadFile(*this, sFName, bAddToMRUList)) {
            status = *read;
        } else {
            frmMain::NotAvailableYet(QStringLiteral("opening label documents (") + sFName + u')');
        }
        if (status != 0) {
            SetGlobalToStag();
            m_bIgnoreDirty = true;
            close();
            return false;
        }
    }
    JustSwitchedToMe();
    ChildSetTitle(false, QString());
    // Nothing of the label shows until it is read and laid out.
    pnlBack->show();
    if (QLayout* l = layout())
        l->activate();
    traceWindow(QStringLiteral("frmChild.PostLoadInit() calling fnbDoEverything()"));
    fnbDoEverything();
    traceWindow(QStringLiteral("frmChild.PostLoadInit() exiting"));
    return true;
}

void frmChild::ChildSetTitle(bool bGiven, const QString& sGivenTitle)
{
    if (bGiven) {
        setWindowTitle(sGivenTitle);
        return;
    }
    const QString name = LabFN();
    setWindowTitle(isMinimized() ? QFileInfo(name).fileName() : name);
    // The properties window names the current document's file.
    if (m_nInternalID > 0 && m_nInternalID == CurrentDocument::ID())
        if (classProp* prop = ProgramObjects::Prop())
            prop->RefreshTitle();
}

void frmChild::changeEvent(QEvent* e)
{
    QMdiSubWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && m_nInternalID > 0 && !m_bClosed) {
        ChildSetTitle(false, QString());
        // A restore may resize the window before its state says so: lay out once it does.
        if (!isMinimized())
            Form_Resize();
    }
}

bool frmChild::AmIDirty() const
{
    if (m_bIgnoreDirty)
        return false;
    if (const classLabel* label = LabelLocal(); label && label->Dirty())
        return true;
    if (const classAtomCol* bucket = BucketLocal(); bucket && bucket->IsDirty())
        return true;
    // The data source's description (tables, columns, links, criteria) is part of the document.
    if (const classEDS* eds = m_local.g_EDS.get(); eds && eds->HasChanges())
        return true;
    auto* u = m_local.g_Units.get();
    if (u && u->IsDirty())
        return true;
    if (auto* g = m_local.g_Grid.get(); g && g->IsDirty())
        return true;
    if (auto* eds = m_local.g_EDS.get(); eds && eds->Get_bIsDirty())
        return true;
    if (const classPrinterMDI* printer = m_local.g_Printer.get(); printer && printer->IsDirty())
        return true;
    // Last, as it opens the saved file to compare the layout with its row.
    auto* layout = m_local.g_Layout.get();
    return layout && layout->IsDirty(LabFN());
}

bool frmChild::SetGlobalToLocal()
{
    if (m_nInternalID == CurrentDocument::ID())
        return false;
    traceWindow(QStringLiteral("frmChild::SetGlobalToLocal() frmChild.InternalID=") + QString::number(m_nInternalID));
    // The floating data preview follows the active document.
    if (classEDSPreview* before = CurrentDocument::EDSPreview())
        before->Hide();
    CurrentDocument::PointAt(m_local);
    if (classEDSPreview* now = m_local.g_EDSPreview.get()) {
        now->SetDocument({m_local.g_EDS.get(), m_local.g_Bucket.get(), m_local.g_Label.get()});
        if (now->IsInited())
            now->Show();
    }
    return true;
}

void frmChild::SetGlobalToStag()
{
    traceWindow(QStringLiteral("frmChild::SetGlobalToStag() frmChild.InternalID=") + QString::number(m_nInternalID));
    CurrentDocument::PointAtStandAlone();
}

bool frmChild::ZapMePlease()
{
    traceWindow(QStringLiteral("ZapMePlease() frmChild.InternalID=") + QString::number(m_nInternalID));
    const bool switched = SetGlobalToLocal();
    if (switched) {
        // The wizard's tips window belongs to the document that was current.
        if (classLabelWizard_Window* w = ProgramObjects::LabelWizard())
            w->WizardShouldLoseItsMind();
        modVeltraneCommon::lc_fnInitZoom(*this, false, false);
        JustSwitchedToMe();
        if (classRecent* recent = ProgramObjects::Recent())
            recent->OrderList();
        fnbDoEverything();
    }
    // The properties window shows the current document's objects; whether it shows stays as it was.
    if (IPropertiesWindow* prop = WindowServices::PropertiesWindow(); prop && prop->IsLoaded())
        prop->SuperShow(true, false, 1);
    return switched;
}

void frmChild::JustSwitchedToMe()
{
    // The font box fills again, for this document's printer, at its next drop-down.
    if (frmMain* main = classGUIContext::MainWindow())
        if (QComboBox* fonts = main->ToolCombo(QStringLiteral("FontTool")))
            fonts->clear();
    RefreshPanelTips();
    showUndoMenu(m_local);
    if (classLabel* label = LabelLocal())
        label->LabelLockRefreshAll(true);
    if (classEDSPreview* preview = m_local.g_EDSPreview.get())
        preview->ContextSwitchRefresh();
}

void frmChild::Form_Activate()
{
    // Before the window has its document there is no mouse handler or label to name.
    const classMickey* mickey = m_local.g_Mickey.get();
    traceWindow(QStringLiteral("Form_Activate() frmChild.InternalID=") + QString::number(m_nInternalID) +
          QStringLiteral(" classMickey.InternalID=") + (mickey ? QString::number(mickey->InternalID()) : QStringLiteral("(none)")) +
          QStringLiteral(" classLabel.InternalID=") + (LabelLocal() ? QString::number(m_local.ID()) : QStringLiteral("(none)")));
    try {
        ZapMePlease();
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmChild::Form_Activate()"), TraceErr::FromCurrentException());
    }
}

void frmChild::fnRotateAtoms(const QString& sKey)
{
    if (classAtomCol* bucket = BucketLocal())
        bucket->ButtonRotate(sKey);
}

void frmChild::CheckLayout(const classLayout& clsLLaayy)
{
    classLayout* own = m_local.g_Layout.get();
    if (!own || own == &clsLLaayy)
        return;
    if (own->GetFamily() != clsLLaayy.GetFamily() || own->GetType() != clsLLaayy.GetType() ||
        own->CompareMeTo(clsLLaayy))
        return;
    const classPtResource& r = g_objPtResource;
    const int16_t answer = modChooseLayout::ChooseLayout(
        clsLLaayy, r.Text(QStringLiteral("ID_FRM_MDICHILD_PAGESETUP_LAYOUT")), *own,
        r.Text(QStringLiteral("ID_FRM_MDICHILD_LAYOUT")) + u' ' + COMutils::FileNameFromPath(LabFN()), 2);
    if (answer == 1) {
        own->CopyThisLayout(clsLLaayy);
        fnbDoEverything();
    }
}

void frmChild::Form_Deactivate()
{
    const auto step = [](const std::function<void()>& f) { classTrace::Guarded(QStringLiteral("frmChild::Form_Deactivate()"), f); };
    // A value typed in place is written back before another window becomes current.
    step([this] {
        if (m_choco)
            m_choco->Commit();
    });
    if (CurrentDocument::ID() != m_nInternalID)
        return;
    step([] {
        if (classEDSPreview* preview = CurrentDocument::EDSPreview())
            preview->Hide();
    });
    step([this] { SetGlobalToStag(); });
    step([] { RefreshPanelTips(); });
}

void frmChild::RefreshPanelTips()
{
    modVeltraneCommon::lc_StsLayout();
    modVeltraneCommon::lc_StsPrinter();
    modVeltraneCommon::lc_StsEDS();
}

bool frmChild::Save(bool bSaveAs)
{
    const std::optional<bool> saved = AppServices().Current().SaveFile(*this, bSaveAs);
    if (!saved) {
        frmMain::NotAvailableYet(QStringLiteral("saving label documents"));
        return false;
    }
    const bool ok = *saved;
    ChildSetTitle(false, QString());   // Save As may have named another file
    return ok;
}

void frmChild::closeEvent(QCloseEvent* e)
{
    const QString proc = QStringLiteral("frmChild::Form_Unload()");
    // The question and its save. A failure is reported; a save that did not succeed keeps the
    // window and its changes, a question that failed lets the close go on.
    bool bKeep = false;
    bool bSaving = false;
    // A document whose changes cannot be told is asked about as changed.
    bool bDirty = true;
    try {
        bDirty = AmIDirty();
    } catch (...) {
        classTrace::Current().SysError(proc, TraceErr::FromCurrentException());
    }
    try {
        if (bDirty) {
            const QString text = g_objPtResource.Text(QStringLiteral("ID_FRM_MDICHILD_LAB_FILE_NEEDS_TO_BE_SAVED")) +
                                 QStringLiteral(" (") + LabFN() + QStringLiteral(")\r\n\r\n") +
                                 g_objPtResource.Text(QStringLiteral("ID_FRM_MDICHILD_WANT_TO_SAVE_LAB_FILE"));
            // A print from the command line never writes the label file: the window it opened
            // closes without the question, answered No.
            const int answer = g_bCmdLinePrinting ? int(Vb::vbNo)
                                                  : DialogService::Current().MsgBox(text, Vb::vbYesNoCancel, AppInfo::ProgramTitle());
            if (g_bCmdLinePrinting)
                classTrace::Current().Log(QStringLiteral("frmChild::Form_QueryUnload() ") + text.simplified() +
                                          QStringLiteral(" -> vbNo (a print from the command line leaves the label file as it is)"));
            if (answer == Vb::vbCancel) {
                bKeep = true;
            } else if (answer == Vb::vbYes) {
                // The window closes only when its document was saved.
                bSaving = true;
                bKeep = !Save(false);
            }
        }
    } catch (...) {
        classTrace::Current().SysError(proc, TraceErr::FromCurrentException());
        bKeep = bSaving;
    }
    if (bKeep) {
        e->ignore();
        return;
    }
    // Each step of the close reports its own failure and the next one runs.
    const auto step = [&proc](const std::function<void()>& f) { classTrace::Guarded(proc, f); };
    step([this] {
        if (classAtomCol* bucket = BucketLocal())
            bucket->UnSelectAll(false, 1);
    });
    step([this] {
        if (classLabelWizard_Window* w = ProgramObjects::LabelWizard())
            w->WizardShouldLoseItsMind();
    });
    step([this] {
        if (CurrentDocument::ID() == m_nInternalID)
            SetGlobalToStag();
    });
    // The tips describe what is current now.
    step([] { RefreshPanelTips(); });
    tmrResize->stop();
    TimerMove->stop();
    if (classAtomCol* bucket = BucketLocal())
        bucket->SetTargetForm(nullptr);
    if (m_nInternalID > 0)
        AtomDocuments::Unregister(m_nInternalID);
    step([this] { m_local = DocumentObjects(); });
    m_bClosed = true;
    emit closedDocument(m_nInternalID);
    QMdiSubWindow::closeEvent(e);
}

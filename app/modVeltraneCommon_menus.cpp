#include "app/modVeltraneCommon_menus.h"

#include "app/AppObjects.h"
#include "app/CommandFrame.h"
#include "app/classBoss.h"
#include "app/classProp.h"
#include "app/frmChild.h"
#include "print/ui/frmPreview.h"
#include "app/frmMain.h"
#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/COMutils.h"
#include "core/CoreDialogs.h"
#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/WindowServices.h"
#include "core/modVeltraneCommon.h"
#include "app/modVeltraneCommon_window.h"
#include "core/ProgramObjects.h"
#include "data/ui/classEDSPreview.h"
#include "data/classEDS.h"
#include "design/classDesigner.h"
#include "design/classViewDisplay.h"
#include "design/classMickey.h"
#include "design/classUndo.h"
#include "core/classZoom.h"
#include "data/criteria/ui/CriteriaWindows.h"
#include "data/ui/EDSWizard.h"
#include "model/AtomColEdits.h"
#include "model/AtomProtons.h"
#include "model/classAtom.h"
#include "model/ModelServices.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "design/DesignObjects.h"
#include "design/classClippy.h"
#include "design/ui/frmGrid.h"
#include "design/ui/frmLineWidth.h"
#include "design/ui/frmProp.h"
#include "platform/ScreenMetrics.h"
#include "design/ui/mod_ObjectSource.h"
#include "design/ui/Format_bas.h"
#include "platform/DialogService.h"
#include "print/PrintProgress.h"
#include "print/PrintWindowService.h"
#include "text/PtText.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace modVeltraneCommon {
namespace {

// The record view of the current document's data source: the data preview steps aside while it
// is up, and a source not fully read fetches its QuickBooks tables afresh for it.
void showEDSViewNow(bool bChoosingToPrint = false)
{
    classEDSPreview* preview = CurrentDocument::EDSPreview();
    const bool wasVisible = preview && preview->IsVisible();
    if (wasVisible)
        preview->Hide();
    classEDS* eds = CurrentDocument::EDS();
    if (eds && !eds->bEDSFullyRead)
        eds->SetRefetchQBFlag();
    classViewDisplay().ShowForm(bChoosingToPrint);
    if (wasVisible)
        preview->Show();
}

bool locked(const frmChild& frm)
{
    const classLabel* label = frm.LabelLocal();
    return label && label->bLabelLock;
}

// Exactly one object selected: that object, else null.
classAtom* onlySelected(const frmChild& frm)
{
    const classAtomCol* bucket = frm.BucketLocal();
    return bucket ? bucket->OnlySelected() : nullptr;
}

bool only1TxtBcPic(const frmChild& frm)
{
    const classAtom* a = onlySelected(frm);
    return a && (a->GetType() == AtomKind::Text || a->GetType() == AtomKind::Devezor || a->GetType() == AtomKind::Picture);
}

// One text or barcode object whose value comes from a decimal serial, a prompt, the data source
// or an alphabetic serial.
bool canFormatSelected(const frmChild& frm)
{
    const classAtomCol* bucket = frm.BucketLocal();
    return bucket && Format_bas::fnbCanFormatSelected(*bucket);
}

bool canEditInPlace(const frmChild& frm)
{
    const classAtom* a = onlySelected(frm);
    return a && (a->GetType() == AtomKind::Text || a->GetType() == AtomKind::Devezor) && a->AmI_ChocoCapable();
}

QList<frmChild*> documentWindows(const frmChild& frm)
{
    QList<frmChild*> list;
    if (QMdiArea* area = frm.mdiArea())
        for (QMdiSubWindow* w : area->subWindowList())
            if (auto* c = qobject_cast<frmChild*>(w); c && !c->IsClosed())
                list << c;
    return list;
}
}

// ---- File ----

void lc_mnuFilePassword_Click(frmChild& frm)
{
    lc_RunCommand(&frm, CommandPlace("lc_mnuFilePassword_Click"), {.bRefusedInEditMode = true}, [&frm] {
        classLabel* label = frm.LabelLocal();
        if (!label)
            return;
        PasswordRequest req;
        req.m_sTitle = PtText("ID_BAS_LABCOM_CONFIG_FILE_PASSWORD");
        req.m_nHelpID = 18;
        req.m_sOldMatch = label->sLabPwd();
        req.m_nPasswordMode = 0;
        const PasswordResult r = PasswordDialog::Show(req);
        if (r.m_bOkSelected) {
            label->SetHasPassword(!r.m_sNewPwd.isEmpty());
            label->SetLabPwd(r.m_sNewPwd);
        }
        frm.MenuItem(QStringLiteral("mnuFilePassword"))->setChecked(label->bHasPassword());
    });
}

int16_t lc_FilePrint_Click(frmChild& frm, int16_t nMode, int32_t nNumLabs, int16_t nLabMult, int16_t nForceFetch,
                           IProgressPrinting* progress, QWidget* caller)
{
    // The interactive print starts in the Print dialog.
    if (nMode == 1 && !PrintWindowService::Installed()) {
        frmMain::NotAvailableYet(QStringLiteral("the Print dialog"));
        return classAtomCol::kPrintNotStarted;
    }
    classLabel* label = frm.LabelLocal();
    classAtomCol* bucket = frm.BucketLocal();
    if (!label || !bucket)
        return classAtomCol::kPrintNotStarted;
    const QString place = CommandPlace("lc_FilePrint_Click");
    QPointer<QWidget> window = caller ? caller : &frm;
    const bool bDocumentWindow = window.data() == static_cast<QWidget*>(&frm);
    QPointer<frmChild> self(&frm);
    int16_t status = classAtomCol::kPrintNotStarted;
    bool bKeptAutoRedraw = true;
    lc_Step(place, [&] { window->setCursor(Qt::WaitCursor); });
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("lc_FilePrint()..."));
    if (!g_bPlivant)
        lc_Step(place, [&] { lc_UndoClear(&frm); });
    if (bDocumentWindow)
        lc_Step(place, [&] { bKeptAutoRedraw = lc_AutoRedrawOn(frm); });
    lc_Step(place, [&] {
        if (nMode == 2) {
            if (nNumLabs > 0)
                label->SetFilePrint_NumLabs(nNumLabs);
            if (nLabMult > 0)
                label->SetFilePrint_LabMult(nLabMult, 0);
        }
    });
    // Before the Print dialog: QuickBooks data read completely may be fetched again.
    lc_Step(place, [&] {
        if (classEDS* eds = frm.LocalObjects().g_EDS.get())
            eds->CheckQBBeforePrinting();
    });
    lc_Step(place, [&] {
        // The Print dialog may offer the record view first: once the records are chosen there,
        // the Print dialog comes back, as the user asked to print.
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("classLabel::FilePrint() Begin..."));
        for (;;) {
            bool bShowEDSView = true;
            status = bucket->PrintAll(nMode == 1, bShowEDSView, progress ? *progress : PrintProgress::Current(), nForceFetch);
            if (!bShowEDSView)
                break;
            // Rows marked there are the records of the job the Print dialog comes back for.
            showEDSViewNow(true);
            // The record view may have closed the document.
            if (!self || self->IsClosed() || !self->BucketLocal())
                return;
        }
    });
    if (window)
        lc_Step(place, [&] { window->setFocus(); });
    if (window)
        lc_Step(place, [&] { window->unsetCursor(); });
    // The record view may have closed the document.
    if (!self || self->IsClosed() || !self->BucketLocal())
        return status;
    lc_Step(place, [&] { lc_RedrawAfterDialog(frm, bDocumentWindow); });
    if (bDocumentWindow)
        lc_Step(place, [&] { lc_SetAutoRedraw(frm, bKeptAutoRedraw); });
    return status;
}

void lc_FilePrintPreview_Click(frmChild& frm, IProgressPrinting* progress, QWidget* caller)
{
    if (!frm.LabelLocal() || !frm.BucketLocal())
        return;
    const QString place = CommandPlace("lc_FilePrintPreview_Click");
    QPointer<QWidget> window = caller ? caller : &frm;
    const bool bDocumentWindow = window.data() == static_cast<QWidget*>(&frm);
    QPointer<frmChild> self(&frm);
    const auto trace = [](const char* s) {
        if (g_bTraceOn)
            classTrace::Current().Log(QString::fromLatin1(s));
    };
    bool bKeptAutoRedraw = true;
    lc_Step(place, [&] { window->setCursor(Qt::WaitCursor); });
    trace("lc_FilePrintPreview_Click()...");
    if (!g_bPlivant)
        lc_Step(place, [&] { lc_UndoClear(&frm); });
    if (bDocumentWindow)
        lc_Step(place, [&] { bKeptAutoRedraw = lc_AutoRedrawOn(frm); });
    lc_Step(place, [&] { frmPreview::FilePrintPreview(progress); });
    if (!self || self->IsClosed()) {
        if (window)
            window->unsetCursor();
        return;
    }
    if (bDocumentWindow) {
        lc_Step(place, [&] { frm.setFocus(); });
        trace("out setfocus");
    }
    lc_Step(place, [&] { trace(lc_RedrawAfterDialog(frm, bDocumentWindow) ? "out redraw" : "out refresh"); });
    if (bDocumentWindow) {
        lc_Step(place, [&] { lc_SetAutoRedraw(frm, bKeptAutoRedraw); });
        trace("out auto");
    }
    if (window)
        lc_Step(place, [&] { window->unsetCursor(); });
}

// ---- Edit ----

void lc_mnuEditSelectAll_Click(frmChild& frm)
{
    lc_RunCommand(&frm, CommandPlace("lc_mnuEditSelectAll_Click"), kEditing, [&frm] {
        if (classAtomCol* bucket = frm.BucketLocal())
            bucket->SelectAll(1);
    });
}

void lc_mnuEditDelete_Click(frmChild& frm)
{
    lc_RunCommand(&frm, CommandPlace("lc_mnuEditDelete_Click"), {.bIgnoredInPlivant = true}, [&frm] {
        if (locked(frm))
            return;
        // While a value is typed in place, Delete works in the typed text.
        if (frm.ChocoIsVisible()) {
            frm.ChocoDeleteKey();
            return;
        }
        if (classAtomCol* bucket = frm.BucketLocal()) {
            Hourglass busy(&frm);
            bucket->EditAction(4, 1);
        }
        frm.RefreshMenuContext(3);
    });
}

void lc_mnuEditLock_Click(frmChild& frm)
{
    lc_RunCommand(&frm, CommandPlace("lc_mnuEditLock_Click"), kEditing, [&frm] {
        if (classLabel* label = frm.LabelLocal())
            label->LabelLockToggleValue();
        frm.RefreshMenuContext(3);
    });
}

void lc_InstallLabelHooks(frmChild& frm)
{
    classLabel* label = frm.LabelLocal();
    if (!label)
        return;
    QPointer<frmChild> self(&frm);
    label->Hooks().lockRefresh = [self](bool bDoIt) {
        if (!self)
            return;
        const bool bLocked = locked(*self);
        if (bDoIt) {
            if (QAction* a = self->MenuItem(QStringLiteral("mnuEditLock")))
                a->setChecked(bLocked);
            // The padlock tool and the alignment and toolbox tools follow the active document.
            if (auto* main = qobject_cast<frmMain*>(self->window()); main && main->ActiveChild() == self) {
                main->SetLockPicture(bLocked);
                main->mdicom_EnableAlignTools(!bLocked);
                main->mdicom_EnableToolboxTools(!bLocked);
            }
        }
        if (!g_bPlivant)
            if (auto* mickey = self->LocalObjects().g_Mickey.get())
                mickey->SetEnabled(!bLocked);
    };
    label->Hooks().undoClear = [self] {
        if (self)
            lc_UndoClear(self.data());
    };
    lc_InstallPropertiesHooks(*label);
}

void lc_InstallPropertiesHooks(classLabel& label)
{
    label.Hooks().hideProperties = [] {
        if (IPropertiesWindow* prop = WindowServices::PropertiesWindow(); prop && prop->IsLoaded())
            prop->HideWindow();
    };
    label.Hooks().loadProperties = [] {
        if (classProp* prop = ProgramObjects::Prop(); prop && WindowServices::PropertiesWindow() == prop && !prop->IsLoaded()) {
            prop->Form();   // loaded, not shown
            QCoreApplication::processEvents();
        }
    };
}

void lc_mnuSelectNext_Click(frmChild& frm)
{
    lc_RunCommand(&frm, CommandPlace("lc_mnuSelectNext_Click"), kEditing, [&frm] {
        if (classAtomCol* bucket = frm.BucketLocal())
            bucket->SelectNext(1);
    });
}

namespace {
// An editing command on the window's objects: ignored in the Plivant mode, under the hourglass.
void editCommand(frmChild& frm, const QString& sPlace, const std::function<void(classAtomCol&)>& f)
{
    lc_RunCommand(&frm, sPlace, kEditing, [&] {
        if (classAtomCol* bucket = frm.BucketLocal())
            f(*bucket);
        frm.RefreshMenuContext(3);
    });
}
}

void lc_mnuEditCut_Click(frmChild& frm)
{
    editCommand(frm, CommandPlace("lc_mnuEditCut_Click"), [](classAtomCol& b) { b.EditAction(1, 1); });
}

void lc_mnuEditCopy_Click(frmChild& frm)
{
    editCommand(frm, CommandPlace("lc_mnuEditCopy_Click"), [](classAtomCol& b) { b.EditAction(2, 1); });
}

void lc_mnuEditPaste_Click(frmChild& frm)
{
    editCommand(frm, CommandPlace("lc_mnuEditPaste_Click"), [](classAtomCol& b) { b.EditAction(3, 1); });
}

void lc_mnuRotate_Click(frmChild& frm, int16_t Index)
{
    const int16_t code = Index >= 0 && Index <= 3 ? Index : int16_t(0);
    editCommand(frm, CommandPlace("lc_mnuRotate_Click", Index), [code](classAtomCol& b) { b.EditRotate(code); });
}

void lc_mnuEditFront_Click(frmChild& frm)
{
    editCommand(frm, CommandPlace("lc_mnuEditFront_Click"), [](classAtomCol& b) { b.BringToFront(); });
}

void lc_mnuEditBack_Click(frmChild& frm)
{
    editCommand(frm, CommandPlace("lc_mnuEditBack_Click"), [](classAtomCol& b) { b.SendToBack(); });
}

int16_t AlignCodeOf(int16_t Index)
{
    switch (Index) {
    case 1: return 4;   // Bottom
    case 2: return 1;   // Left
    case 3: return 2;   // Right
    default: return 3;  // Top
    }
}

void lc_mnuAlign_Click(frmChild& frm, int16_t Index)
{
    const int16_t code = AlignCodeOf(Index);
    editCommand(frm, CommandPlace("lc_mnuAlign_Click", Index), [code](classAtomCol& b) { b.SelectedAlign(code); });
}

void lc_mnuCenterAtom_Click(frmChild& frm, int16_t Index)
{
    const int16_t code = Index == 0 ? 5 : Index == 1 ? 6 : 7;
    editCommand(frm, CommandPlace("lc_mnuCenterAtom_Click", Index), [code](classAtomCol& b) { b.SelectedAlign(code); });
}

void lc_mnuSpaceAtom_Click(frmChild& frm, int16_t Index)
{
    const int16_t code = Index == 1 ? 9 : 8;
    editCommand(frm, CommandPlace("lc_mnuSpaceAtom_Click", Index), [code](classAtomCol& b) { b.SelectedAlign(code); });
}

bool fnbCanPastePicture(const frmChild& frm)
{
    // One picture object, not linked to its file, and a picture on the clipboard.
    const classAtom* a = onlySelected(frm);
    return !g_bPlivant && a && a->GetType() == AtomKind::Picture && !a->GetPicLinkFile() &&
           COMutils::ClipboardHasPicture();
}

void lc_mnuEditPastePic_Click(frmChild& frm)
{
    lc_RunCommand(&frm, CommandPlace("lc_mnuEditPastePic_Click"), {.bIgnoredInPlivant = true}, [&frm] {
        if (!fnbCanPastePicture(frm))
            return;
        classAtomCol* bucket = frm.BucketLocal();
        if (!bucket || AtomColEdits::EditsLocked(*bucket))
            return;
        Hourglass busy(&frm);
        const QString sFile = Globals2::fn_MyNextTmpFile(QStringLiteral("vtb"));
        lc_UndoClear(&frm);
        if (!COMutils::SaveClipboardPicture(sFile))
            return;
        const QString sName = bucket->GetAtomName();
        if (sName.isEmpty())
            return;
        // The picture file of the object: its own step, changed mark and redraw.
        bucket->PropTxtChange(sName, AtomProp::kPropPicTmpFile, sFile);
        frm.RefreshMenuContext(3);
    });
}

void lc_DrawWidthTool(QWidget& mainWindow)
{
    lc_RunCommand(&mainWindow, CommandPlace("lc_DrawWidthTool"), {.bIgnoredInPlivant = true}, [&mainWindow] {
        classAtomCol* bucket = CurrentDocument::Bucket();
        if (!bucket)
            return;
        // The picker's corner goes to the centre of the main window's frame (screen twips).
        const QPoint c = mainWindow.window()->frameGeometry().center();
        const int16_t nWidth = LineWidthBas::PickLineWidth(float(c.x()) * ScreenMetrics::TwipsPerPixelX(),
                                                           float(c.y()) * ScreenMetrics::TwipsPerPixelY());
        if (nWidth <= 0)
            return;
        bool bState = false;
        bucket->FontBarBtn_Click(QStringLiteral("Draw Width"), QString(), bState, nWidth);
    });
}

void lc_EditPopup(frmChild& frm, bool bNormal)
{
    lc_RunCommand(nullptr, CommandPlace("lc_EditPopup"), kRuns, [&frm, bNormal] {
        if (!bNormal)
            frm.RefreshMenuContext(3);
        auto item = [&frm](const char* n) { return frm.MenuItem(QString::fromLatin1(n)); };
        item("mnuEditProps")->setEnabled(!locked(frm));
        for (const char* n : {"mnuEditSelectAll", "mnuSelectNext", "mnuEditRotate", "mnuEditAlign", "mnuCenter", "mnuSpace",
                              "mnuEditSep0", "mnuEditSep1", "mnuEditSep2", "mnuEditSep3"})
            item(n)->setVisible(bNormal);
        for (const char* n : {"mnuEditSep4", "mnuEditProps", "mnuEditValDef", "mnuEditFormat", "mnuChocoValue"})
            item(n)->setVisible(!bNormal);
        if (!bNormal) {
            item("mnuEditValDef")->setEnabled(only1TxtBcPic(frm));
            item("mnuEditFormat")->setEnabled(canFormatSelected(frm));
            item("mnuChocoValue")->setEnabled(canEditInPlace(frm));
        }
    });
}

bool lc_fnbPopupStuff(frmChild& frm, QPoint pt)
{
    bool shown = false;
    lc_RunCommand(&frm, CommandPlace("lc_fnbPopupStuff"), {.bIgnoredInPlivant = true}, [&] {
        if (const auto* mickey = frm.LocalObjects().g_Mickey.get(); mickey && !mickey->IsPopUpMenuEnabled())
            return;
        QMenu* edit = frm.Menu(QStringLiteral("mnuEdit"));
        if (!edit)
            return;
        lc_EditPopup(frm, false);
        shown = true;
        edit->exec(frm.mapToGlobal(pt));
        lc_EditPopup(frm, true);
    });
    return shown;
}

// ---- View ----

void lc_fnInitZoom(frmChild& frm, bool bMenu, bool /*bToolbar*/)
{
    lc_RunCommand(nullptr, CommandPlace("lc_fnInitZoom"), kRuns, [&frm, bMenu] {
        const auto* zoom = frm.LocalObjects().g_Zoom.get();
        const classZoom steps;
        for (int16_t i = 0; i < steps.Steps(); ++i) {
            const QString t = QString::number(steps.GetStep(i)) + u'%';
            if (bMenu) {
                QAction* a = i == 0 ? frm.MenuItem(QStringLiteral("mnuZoom"), 0) : frm.LoadMenuItem(QStringLiteral("mnuZoom"), i);
                if (a) {
                    a->setText(t);
                    a->setChecked(zoom && zoom->ZoomPct() == steps.GetStep(i));
                }
            }
        }
    });
}

void lc_mnuView_Click(frmChild& frm, bool bZoomItems)
{
    lc_RunCommand(nullptr, CommandPlace("lc_mnuView_Click"), kRuns, [&frm, bZoomItems] {
        if (bZoomItems) {
            const auto* zoom = frm.LocalObjects().g_Zoom.get();
            bool ticked = false;
            for (int i = 0; QAction* a = frm.MenuItem(QStringLiteral("mnuZoom"), i); ++i) {
                const bool match = !ticked && zoom &&
                                   Globals1::fnbNumericCharsOnly(a->text()).toInt() == zoom->ZoomPct();
                a->setChecked(match);
                ticked = ticked || match;
            }
        }
        frm.RefreshMenuContext(3);
    });
}

void lc_mnuZoom_Click(frmChild& frm, int16_t Index)
{
    lc_RunCommand(&frm, CommandPlace("lc_mnuZoom_Click", Index), {.bHourglass = true}, [&frm, Index] {
        QAction* a = frm.MenuItem(QStringLiteral("mnuZoom"), Index);
        auto* zoom = frm.LocalObjects().g_Zoom.get();
        if (!a || !zoom)
            return;
        zoom->SetZoomPct(Globals1::fnbNumericCharsOnly(a->text()).toInt());
        lc_fnZoom(frm);
    });
}

void lc_fnZoom(frmChild& frm)
{
    lc_RunCommand(nullptr, CommandPlace("lc_fnZoom"), kRuns, [&frm] {
        // The surface, the rulers and the pointer position all take the applied zoom.
        if (auto* designer = frm.LocalObjects().g_Designer.get())
            if (const auto* zoom = frm.LocalObjects().g_Zoom.get())
                designer->SetZoom(zoom->ZoomPct());
        if (g_bMainLoaded)
            lc_fnbZoomMe(frm);
        // The zoom box and the Zoom In and Out tools show the applied zoom.
        if (auto* main = qobject_cast<frmMain*>(frm.window()); main && main->ActiveChild() == &frm)
            if (const auto* zoom = frm.LocalObjects().g_Zoom.get())
                main->ShowZoom(zoom->ZoomPct());
        if (classAtomCol* bucket = frm.BucketLocal())
            bucket->UnSelectAll(true, 1);
    });
}

void lc_mnuToolBox_Click(frmChild& frm)
{
    lc_RunCommand(&frm, CommandPlace("lc_mnuToolBox_Click"), {.bIgnoredInPlivant = true}, [&frm] {
        classBoss* boss = ProgramObjects::Boss();
        if (!boss)
            return;
        boss->SetToolBoxVis(!boss->GetToolBoxVis());
        if (auto* main = qobject_cast<frmMain*>(frm.window()))
            main->BuildMainWindow(false);
    });
}

void lc_mnuRefresh_Click(frmChild& frm)
{
    lc_RunCommand(nullptr, CommandPlace("lc_mnuRefresh_Click"), kRuns, [&frm] {
        QCoreApplication::processEvents();
        if (classAtomCol* bucket = frm.BucketLocal())
            bucket->UnSelectAll(true, 1);
    });
}

// ---- Insert ----

void lc_mnuObject_Click(frmChild& frm)
{
    lc_RunCommand(nullptr, CommandPlace("lc_mnuObject_Click"), kRuns, [&frm] {
        frm.RefreshMenuContext(3);
        const bool bLocked = locked(frm);
        for (int i = 0; QAction* a = frm.MenuItem(QStringLiteral("mnuObj"), i); ++i) {
            a->setEnabled(!bLocked);
            if (!bLocked)
                a->setChecked(false);
        }
    });
}

int16_t InsertKindOf(int16_t Index)
{
    static const int16_t kinds[] = {AtomKind::Text, AtomKind::Devezor, AtomKind::Line,
                                    AtomKind::Rectangle, AtomKind::Ellipse, AtomKind::Picture};
    return Index >= 0 && Index < 6 ? kinds[Index] : AtomKind::Text;
}

void lc_mnuObj_Click(frmChild& frm, int16_t Index)
{
    lc_RunCommand(nullptr, CommandPlace("lc_mnuObj_Click", Index), kRuns,
                  [&frm, Index] { lc_InsertNewObject(frm, InsertKindOf(Index), 2); });
}

void lc_InsertNewObject(frmChild& frm, int16_t nKind, int16_t nPropSmarts)
{
    const CommandForm form{.bIgnoredInPlivant = true, .bHourglass = true, .undo = CommandForm::Undo::Cleared};
    lc_RunCommand(&frm, CommandPlace("lc_InsertNewObject"), form, [&frm, nKind, nPropSmarts] {
        classAtomCol* bucket = frm.BucketLocal();
        if (!bucket || AtomColEdits::EditsLocked(*bucket))
            return;
        classAtom* a = bucket->AddNewAtom_InitPlacement(nKind, 0.125f, 0.125f, 0.625f, 0.625f);
        if (!a)
            return;
        bucket->UnSelectAll(false, 1);
        a->SelectMe(true, 1);
        const auto* units = frm.LocalObjects().g_Units.get();
        const float w = a->GetWidth(), h = a->GetHeight();
        lc_StsMouseDelta(units ? units->fConvertUnits(w) : w, units ? units->fConvertUnits(h) : h);
        bucket->ReeDoo(true, nPropSmarts);
    });
}

// ---- Format ----

void lc_mnuFormat_Click(frmChild& frm)
{
    lc_RunCommand(&frm, CommandPlace("lc_mnuFormat_Click"), {.bIgnoredInPlivant = true}, [&frm] {
        const bool bLocked = locked(frm);
        frm.MenuItem(QStringLiteral("mnuObjectProperties"))->setEnabled(!bLocked);
        frm.MenuItem(QStringLiteral("mnuObjValDef"))->setEnabled(!bLocked && only1TxtBcPic(frm));
        frm.MenuItem(QStringLiteral("mnuObjFormat"))->setEnabled(!bLocked && canFormatSelected(frm));
        frm.ObjStyle_MenuSet();
    });
}

void lc_mnuObjFormat_Click(frmChild& frm)
{
    lc_RunCommand(nullptr, CommandPlace("lc_mnuObjFormat_Click"), kRuns, [&frm] {
        classAtomCol* bucket = frm.BucketLocal();
        if (bucket && Format_bas::fnbShowCharFormatting(*bucket))
            bucket->ReeDoo(true, 1);
    });
}

void lc_mnuObjectProperties_Click(frmChild& frm)
{
    IPropertiesWindow* prop = WindowServices::PropertiesWindow();
    if (!prop) {
        if (!g_bPlivant)
            frmMain::NotAvailableYet(QStringLiteral("the properties window"));
        return;
    }
    lc_RunCommand(&frm, CommandPlace("lc_mnuObjectProperties_Click"), kEditing, [prop] {
        prop->SuperShow(true, true, 1);
        // The window that came up takes the keys.
        if (auto* p = dynamic_cast<classProp*>(prop); p && p->IsVisible()) {
            frmProp& f = p->Form();
            f.activateWindow();
            f.setFocus();
        }
    });
}

void lc_mnuObjValDef_Click(frmChild& frm)
{
    lc_RunCommand(&frm, CommandPlace("lc_mnuObjValDef_Click"), kRuns,
                  [] { mod_ObjectSource::ShowObjectSourceDlgForSelection(1); });
}

// ---- Tools ----

int16_t UnitsOfIndex(int16_t Index)
{
    return Index == 1 ? classUnits::kCentimetres : Index == 2 ? classUnits::kMillimetres : classUnits::kInches;
}

int16_t IndexOfUnits(int16_t nUnits)
{
    return nUnits == classUnits::kCentimetres ? 1 : nUnits == classUnits::kMillimetres ? 2 : 0;
}

void lc_mnuTools_Click(frmChild& frm)
{
    lc_RunCommand(nullptr, CommandPlace("lc_mnuTools_Click"), kRuns, [&frm] {
        if (locked(frm)) {
            frm.MenuItem(QStringLiteral("mnuUnitsTop"))->setEnabled(false);
            frm.MenuItem(QStringLiteral("mnuGrid"))->setEnabled(false);
            return;
        }
        frm.MenuItem(QStringLiteral("mnuUnitsTop"))->setEnabled(true);
        frm.MenuItem(QStringLiteral("mnuGrid"))->setEnabled(true);
        const auto* units = frm.LocalObjects().g_Units.get();
        const int16_t current = IndexOfUnits(units ? units->GetUnits() : classUnits::kInches);
        for (int i = 0; QAction* a = frm.MenuItem(QStringLiteral("mnuUnits"), i); ++i)
            a->setChecked(i == current);
    });
}

void lc_mnuUnits_Click(frmChild& frm, int16_t Index)
{
    lc_RunCommand(&frm, CommandPlace("lc_mnuUnits_Click", Index), kRuns, [&frm, Index] {
        auto* units = frm.LocalObjects().g_Units.get();
        if (!units)
            return;
        {
            Hourglass busy(&frm);
            units->SetUnits(UnitsOfIndex(Index), true);
            for (int i = 0; QAction* a = frm.MenuItem(QStringLiteral("mnuUnits"), i); ++i)
                a->setChecked(i == Index);
        }
        // The rulers count in the new units.
        frm.fnbDoEverything();
    });
}

void lc_mnuGrid_Click(frmChild& frm)
{
    const CommandForm form{.undo = CommandForm::Undo::ClearedUnlessPlivant, .bFocusBack = true};
    lc_RunCommand(&frm, CommandPlace("lc_mnuGrid_Click"), form, [&frm] { frmGrid::ShowForCurrentDocument(&frm); });
}

void lc_mnuOptions_Click(frmChild& frm)
{
    lc_RunCommand(nullptr, CommandPlace("lc_mnuOptions_Click"), kRuns, [&frm] {
        CoreWindows::ShowOptions();
        classAtomCol* bucket = frm.BucketLocal();
        bool any = false;
        if (bucket)
            for (classAtom* a : bucket->Atoms())
                any = any || a->IsSelected();
        if (any)
            frm.mnuRefresh_Click();
    });
}

// ---- Data ----

void lc_mnuDataEDS_Click(frmChild& frm)
{
    // The wizard refuses the editing mode and empties the undo history itself.
    lc_RunCommand(&frm, CommandPlace("lc_mnuDataEDS_Click"), {.bFocusBack = true},
                  [&frm] { EDSWizard::ShowFromDataMenu(&frm); });
}

void lc_mnuDataMap_Click(frmChild& frm)
{
    lc_RunCommand(&frm, CommandPlace("lc_mnuDataMap_Click"), kRuns,
                  [&frm] { EDSWizard::ShowMappingsNow(&frm); });
}

void lc_mnuDataView_Click(frmChild& frm)
{
    lc_RunCommand(&frm, CommandPlace("lc_mnuDataView_Click"), {.bHourglass = true, .bFocusBack = true}, [&frm] {
        classEDS* eds = frm.LocalObjects().g_EDS.get();
        QString error;
        // The description check says what is missing.
        if (!eds || !eds->DataValidation(true, error))
            return;
        showEDSViewNow();
    });
}

void lc_mnuDataRefreshQBData_Click(frmChild& frm)
{
    // The next query fetches the QuickBooks tables again.
    if (classEDS* eds = frm.LocalObjects().g_EDS.get())
        eds->bEDSFullyRead = false;
    lc_mnuDataView_Click(frm);
}

namespace {
// Filter (1) or Sort (2): the criteria list of the window's data source.
void criteria(frmChild& frm, const char* sName, int32_t nKind, bool bRefusedInEditMode)
{
    const CommandForm form{.bRefusedInEditMode = bRefusedInEditMode,
                           .bHourglass = true,
                           .undo = CommandForm::Undo::ClearedUnlessPlivant,
                           .bFocusBack = true};
    lc_RunCommand(&frm, CommandPlace(sName), form, [&frm, nKind] {
        classEDS* eds = frm.LocalObjects().g_EDS.get();
        if (!eds)
            return;
        // The data preview steps aside while the list is up and comes back with the records of
        // the criteria then in force; it stays hidden when the source's password was not given.
        classEDSPreview* preview = frm.LocalObjects().g_EDSPreview.get();
        const bool wasVisible = preview && preview->IsVisible();
        if (wasVisible)
            preview->Hide();
        eds->bPasswordCanceled = false;
        CriteriaWindows::ShowCriteriaList(*eds, nKind, &frm);
        if (wasVisible && !eds->bPasswordCanceled)
            preview->Show();
    });
}
}

void lc_mnuDataDefFilter_Click(frmChild& frm) { criteria(frm, "lc_mnuDataDefFilter_Click", 1, true); }
void lc_mnuDataDefSort_Click(frmChild& frm) { criteria(frm, "lc_mnuDataDefSort_Click", 2, false); }

// ---- Window ----

void lc_WindowTileHorizontal(frmChild& frm)
{
    lc_RunCommand(nullptr, CommandPlace("lc_WindowTileHorizontal"), kRuns, [&frm] {
        QMdiArea* area = frm.mdiArea();
        if (!area)
            return;
        QList<frmChild*> tiles;
        for (frmChild* c : documentWindows(frm))
            if (!c->isMinimized())
                tiles << c;
        if (tiles.isEmpty())
            return;
        const QRect r = area->viewport()->rect();
        const int h = std::max(1, r.height() / int(tiles.size()));
        for (int i = 0; i < tiles.size(); ++i) {
            tiles[i]->showNormal();
            tiles[i]->setGeometry(0, i * h, r.width(), i + 1 == tiles.size() ? r.height() - i * h : h);
        }
    });
}

void lc_WindowArrangeIcons(frmChild& frm)
{
    lc_RunCommand(nullptr, CommandPlace("lc_WindowArrangeIcons"), kRuns, [&frm] {
        QMdiArea* area = frm.mdiArea();
        if (!area)
            return;
        const QRect r = area->viewport()->rect();
        int x = 0, y = r.height();
        for (frmChild* c : documentWindows(frm)) {
            if (!c->isMinimized())
                continue;
            const QSize s = c->size();
            if (x > 0 && x + s.width() > r.width()) {
                x = 0;
                y -= s.height();
            }
            c->move(x, y - s.height());
            x += s.width();
        }
    });
}

void mdicom_MinimizeAll(frmChild& frm)
{
    for (frmChild* c : documentWindows(frm))
        c->showMinimized();
}

void mdicom_CheckLayoutAll(const classLayout& layout)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<frmMain*>(top))
            for (QMdiSubWindow* w : main->MdiArea()->subWindowList())
                if (auto* c = qobject_cast<frmChild*>(w); c && !c->IsClosed()) {
                    try {
                        c->CheckLayout(layout);
                    } catch (...) {
                        classTrace::Current().SysError(QStringLiteral("mdicom_CheckLayoutAll()"),
                                                       TraceErr::FromCurrentException());
                    }
                }
}

void mdicom_RestoreMinimized(frmChild& frm)
{
    for (frmChild* c : documentWindows(frm))
        if (c->isMinimized())
            c->showNormal();
}

// ---- Edit: the selected barcode's drawing error ----

void lc_ShowErrorBC(frmChild& frm)
{
    lc_RunCommand(nullptr, QStringLiteral("frmChild::mnuShowErrorBC_Click()"), kRuns, [&frm] {
        const classAtom* a = onlySelected(frm);
        if (!a || a->GetType() != AtomKind::Devezor || a->m_sErrorMessageBC.isEmpty())
            return;
        Globals1::fnbShowDrawError(PtText("ID_CLS_ATOM_ERROR_DRAWING"), a->m_sErrorMessageBC, a->m_nErrorMessageBC, false,
                                   u' ' + PtText("ID_CLS_ATOM_FOR_OBJ_NAMED") + QStringLiteral(" '") + a->GetName() + u'\'',
                                   2);
    });
}

// ---- Debug ----

void lc_mnuDBG_Click(frmChild& frm)
{
    lc_RunCommand(nullptr, CommandPlace("lc_mnuDBG_Click"), kRuns,
                  [&frm] { frm.MenuItem(QStringLiteral("mnuDBGTrace"))->setChecked(CoreWindows::IsTraceShown()); });
}

void lc_mnuLogAllObjects_Click(frmChild& frm)
{
    lc_RunCommand(&frm, CommandPlace("lc_mnuLogAllObjects_Click"), {.bHourglass = true}, [&frm] {
        if (classAtomCol* bucket = frm.BucketLocal())
            bucket->DebugLogMe();
    });
}

namespace {
void debug1(const char* sPlace)
{
    lc_RunCommand(nullptr, CommandPlace(sPlace), kRuns, [] {
        if (const classAtomCol* bucket = CurrentDocument::Bucket())
            AtomProtons::Debug1(*bucket);
    });
}
}

void lc_mnuDebug1_Click() { debug1("lc_mnuDebug1_Click"); }

void lc_mnuBucketDebug1_Click() { debug1("lc_mnuBucketDebug1_Click"); }

void lc_mnuInternalVersion_Click()
{
    lc_RunCommand(nullptr, CommandPlace("lc_mnuInternalVersion_Click"), kRuns, [] {
        const QString text = Globals1::fnbInternalVersionStr();
        if (g_bTraceOn)
            classTrace::Current().Log(text);
        DialogService::Current().MsgBox(text, Vb::vbOKOnly, AppInfo::ProgramTitle());
    });
}

void lc_mnuPrnDefaults_Click(frmChild& frm)
{
    lc_RunCommand(nullptr, CommandPlace("lc_mnuPrnDefaults_Click"), kRuns, [&frm] {
        QAction* a = frm.MenuItem(QStringLiteral("mnuPrnDefaults"));
        a->setChecked(!a->isChecked());
        if (classLabel* label = frm.LabelLocal())
            label->bPrinterDefaultsOnSave = a->isChecked();
    });
}

}

/*
 * Answers the label wizard's questions and carries out its commands on whichever document
 * CurrentDocument points at when a call is made; the class adds no data members of its own.
 * Queries fall back to an empty string, false or default values when the object they read is
 * missing. Commands that need the document's window look it up through FindMyLabelWindow and do
 * nothing without one. Objects hands out weak handles, which DeleteObject, RepositionAndRedraw and
 * ShowSrcForm later turn back into atoms through atomOf.
 */
#include "app/LabelWizardDocument.h"

#include "app/AppObjects.h"
#include "app/DesignSurface.h"
#include "app/classBoss.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/modVeltraneCommon_menus.h"
#include "core/ProgramObjects.h"
#include "core/classEXPList.h"
#include "data/classEDS.h"
#include "design/DesignObjects.h"
#include "design/classClippy.h"
#include "design/classUndo.h"
#include "model/AtomColDelete.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "print/classLayout.h"
#include "print/classPrinterMDI.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
// The wizard, the window its commands come from.
QWidget* wizardWindow()
{
    // A modal widget comes first because it blocks input to the windows beneath it. The main
    // window is the last resort, for instance while another program has the focus and Qt reports
    // no active window.
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    classBoss* boss = ProgramObjects::Boss();
    return boss ? boss->MainWindow() : nullptr;
}

// Gives null when the row is gone or is not a classAtom. The shared_ptr that locks the row ends
// with this call, so the returned pointer does not keep the atom alive: use it at once and do not
// store it.
classAtom* atomOf(const WizardObject& obj)
{
    const std::shared_ptr<AtomRow> row = obj.handle.lock();
    return dynamic_cast<classAtom*>(row.get());
}
}

frmChild* LabelWizardDocument::FindMyLabelWindow()
{
    classBoss* boss = ProgramObjects::Boss();
    frmMain* main = boss ? boss->MainWindow() : nullptr;
    const classLabel* current = CurrentDocument::Label();
    if (!main || !current)
        return nullptr;
    for (QMdiSubWindow* w : main->MdiArea()->subWindowList()) {
        auto* child = qobject_cast<frmChild*>(w);
        // Compares label pointers, not file names, so two windows with equal names are not
        // confused. A window that is closed but still listed is skipped.
        if (child && !child->IsClosed() && child->LabelLocal() == current)
            return child;
    }
    return nullptr;
}

QString LabelWizardDocument::LabFN() const
{
    const classLabel* label = CurrentDocument::Label();
    return label ? label->LabFN : QString();
}

QList<WizardObject> LabelWizardDocument::Objects() const
{
    QList<WizardObject> list;
    const classAtomCol* bucket = CurrentDocument::Bucket();
    if (!bucket)
        return list;
    // The bucket counts from 1, so the loop includes Count(): with three rows it reads 1, 2 and 3.
    // Rows that are not a classAtom are left out, so positions in the returned list need not match
    // those in the bucket; use the handle to get back to an object.
    for (int i = 1; i <= bucket->Count(); ++i) {
        const std::shared_ptr<AtomRow> row = bucket->Item(i);
        const auto* a = dynamic_cast<const classAtom*>(row.get());
        if (!a)
            continue;
        WizardObject o;
        o.handle = row;
        o.nType = a->GetType();
        o.bOldestAncestor = a->Is_OldestAncestor();
        o.bSelected = a->IsSelected();
        o.sName = a->GetName();
        o.nSVType = a->GetSVType();
        o.sSValue = a->GetSValue();
        o.sTableDotField = a->GetDbTableDotField();
        list.append(o);
    }
    return list;
}

WizardLayoutInfo LabelWizardDocument::Layout() const
{
    WizardLayoutInfo info;
    if (const classLayout* l = CurrentDocument::Layout()) {
        info.sFamily = l->GetFamily();
        info.sType = l->GetType();
        info.sDesc = l->GetDesc();
        info.nAcross = l->GetNumAcross();
        info.nDown = l->GetNumDown();
        info.fLabelWidth = l->GetLabelWidth();
    }
    return info;
}

QString LabelWizardDocument::PrinterName() const
{
    const classPrinterMDI* p = CurrentDocument::Printer();
    return p ? p->sPrinterName() : QString();
}

bool LabelWizardDocument::EdsIfGoodToGo()
{
    classEDS* eds = CurrentDocument::EDS();
    return eds && eds->IfGoodToGo();
}

QString LabelWizardDocument::EdsTypeName() const
{
    const classEDS* eds = CurrentDocument::EDS();
    return eds ? eds->GetTypeName() : QString();
}

QString LabelWizardDocument::EdsPrettyName() const
{
    const classEDS* eds = CurrentDocument::EDS();
    return eds ? eds->Get_sPrettyNameForDataSource() : QString();
}

QString LabelWizardDocument::EdsTablesSummary() const
{
    const classEDS* eds = CurrentDocument::EDS();
    return eds ? eds->Get_PrettySummaryOfSelectedTableNames() : QString();
}

bool LabelWizardDocument::EdsIsODBC() const
{
    const classEDS* eds = CurrentDocument::EDS();
    return eds && eds->fnbIsODBC();
}

bool LabelWizardDocument::EdsIsQuickBook() const
{
    const classEDS* eds = CurrentDocument::EDS();
    return eds && eds->fnbIsQuickBook();
}

void LabelWizardDocument::UndoClear()
{
    if (classUndo* undo = CurrentDocument::UndoStack())
        undo->UndoClear();
}

void LabelWizardDocument::PrepareDataSource()
{
    if (classEDS* eds = CurrentDocument::EDS())
        eds->PrepareThyself();
}

void LabelWizardDocument::UnSelectAll()
{
    if (classAtomCol* bucket = CurrentDocument::Bucket())
        bucket->UnSelectAll(true, 1);
}

void LabelWizardDocument::DeleteObject(const WizardObject& obj)
{
    classAtomCol* bucket = CurrentDocument::Bucket();
    // An expired handle gives null here, and the delete is then skipped without a message.
    if (classAtom* a = atomOf(obj); a && bucket)
        AtomColDelete::DeleteAtom(*bucket, a);
}

void LabelWizardDocument::InsertNewObject(int16_t nType)
{
    if (frmChild* frm = FindMyLabelWindow())
        modVeltraneCommon::lc_InsertNewObject(*frm, nType, 1);
}

// The order matters: a bar code is fitted to the label first, then the atom is placed at its final
// size, and the closing redraw shows both changes.
void LabelWizardDocument::RepositionAndRedraw(const WizardObject& obj)
{
    classAtom* a = atomOf(obj);
    if (!a)
        return;
    classAtomCol* bucket = CurrentDocument::Bucket();
    // A bar code wider than the label is narrowed to it: drawn first, so its box holds its bars.
    if (bucket && a->GetType() == AtomKind::Devezor) {
        bucket->ReDrawAll();
        float fLabelWidth = 0, fLabelHeight = 0;
        classAtom::CurrentLabelSize(fLabelWidth, fLabelHeight);
        // On a label 3.0 wide, a box from west 0.5 to east 4.5 measures 4.0 and is refitted to run
        // from 0 to 3.0, with its top and bottom kept. A box of exactly 3.0 is left alone, and so
        // is every box when the label width is 0.
        if (fLabelWidth > 0 && a->MyEast() - a->MyWest() > fLabelWidth)
            a->FitBarWidthToBox(0, a->MyNorth(), fLabelWidth, a->MySouth());
    }
    if (classClippy* clippy = ProgramObjects::Clippy())
        clippy->RepositionAtomTopLeft(*a, true, true);
    if (bucket)
        bucket->ReDrawAll();
}

void LabelWizardDocument::ShowSrcForm(const WizardObject& obj)
{
    if (classAtom* a = atomOf(obj))
        a->ShowSrcForm(false);
}

// True selects wizard mode, where the chosen design replaces the current one instead of opening as
// a document of its own.
int32_t LabelWizardDocument::ShowExamples() { return ::ShowExamples::ShowExamplesDlg(true); }

void LabelWizardDocument::PageSetup()
{
    // On its layout page.
    if (frmChild* frm = FindMyLabelWindow())
        modVeltraneCommon::lc_mnuFilePageSetup_Click(*frm, false, false);
}

void LabelWizardDocument::DataSourceWizard()
{
    if (frmChild* frm = FindMyLabelWindow())
        frm->mnuDataEDS_Click();
}

void LabelWizardDocument::ViewData()
{
    if (classEDS* eds = CurrentDocument::EDS())
        eds->ViewData();
}

bool LabelWizardDocument::SaveTheFile()
{
    frmChild* frm = FindMyLabelWindow();
    // A missing document window counts as not saved.
    return frm && frm->Save(false);
}

void LabelWizardDocument::FilePrint(IProgressPrinting& progress)
{
    if (frmChild* frm = FindMyLabelWindow())
        modVeltraneCommon::lc_FilePrint_Click(*frm, 1, -1, -1, -1, &progress, wizardWindow());
}

void LabelWizardDocument::FilePrintPreview(IProgressPrinting& progress)
{
    if (frmChild* frm = FindMyLabelWindow())
        modVeltraneCommon::lc_FilePrintPreview_Click(*frm, &progress, wizardWindow());
}

std::optional<QImage> LabelWizardDocument::SurfacePicture() const
{
    const frmChild* child = FindMyLabelWindow();
    // No window or no drawing surface gives nullopt, so the caller can tell that case from a
    // picture that is merely blank.
    if (!child || !child->picDraw)
        return std::nullopt;
    return child->picDraw->Picture();
}

// The rectangles do not share one origin: mainOuter is in screen coordinates, childOuter is
// relative to the main window, and both client rectangles start at 0,0. A child at 10,40 inside
// the main window keeps that childOuter corner wherever the main window is moved, so convert
// before combining them.
std::optional<WizardWindowPlaces> LabelWizardDocument::WindowPlaces() const
{
    classBoss* boss = ProgramObjects::Boss();
    frmMain* main = boss ? boss->MainWindow() : nullptr;
    frmChild* child = FindMyLabelWindow();
    if (!main || !child)
        return std::nullopt;
    WizardWindowPlaces p;
    p.mainOuter = main->frameGeometry();
    p.mainClient = QRect(QPoint(), main->size());
    // mapTo needs main to be an ancestor of child, which holds because FindMyLabelWindow searches
    // main's own MDI area.
    p.childOuter = QRect(child->mapTo(main, QPoint()), child->size());
    p.childClient = QRect(QPoint(), child->contentsRect().size());
    return p;
}

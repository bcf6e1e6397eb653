// The refresh that follows an edit of the list's objects, and the moves and
// keys that act on the selected objects.

#include "model/classAtomCol.h"
#include "model/AtomColDelete.h"
#include "model/AtomColEdits.h"

#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "core/modVeltraneCommon.h"
#include "model/IDesignSurface.h"
#include "model/ModelServices.h"
#include "model/classAtom.h"

#include <algorithm>

void classAtomCol::ReeDoo(bool bChanged, int16_t nSmartFocus)
{
    if (!g_bMainLoaded)
        return;
    ReDrawAll();
    // The size panel shows the one selected object as it now is (a drawing may have sized it).
    if (SelectCount() == 1)
        for (classAtom* a : AtomList())
            if (a->IsSelected()) {
                if (a->GetType() == AtomKind::Line)
                    modVeltraneCommon::lc_StsMouseDelta(0, 0);
                else
                    AtomColEdits::ShowSizeOf(*a);
                break;
            }
    if (Count() > 0 && !g_bPlivant)
        if (IPropertiesWindow* prop = WindowServices::PropertiesWindow())
            prop->SuperShow(bChanged, false, nSmartFocus);
    // Smart focus: a lone text or barcode object with a fixed value is edited in place.
    if (nSmartFocus == 2 && !g_bPlivant && m_oTargetForm && SelectCount() == 1)
        for (classAtom* a : AtomList())
            if (a->IsSelected()) {
                if ((a->GetType() == AtomKind::Text || a->GetType() == AtomKind::Devezor) && a->AmI_ChocoCapable())
                    m_oTargetForm->ShowInPlaceEditor(*a);
                break;
            }
    WindowServices::RefreshContext(2);
}

void classAtomCol::SumpinChanged(const QString& sName)
{
    bool bFound = false;
    for (const classAtom* atom : AtomList())
        if (atom->GetName() == sName) {
            bFound = true;
            break;
        }
    ReeDoo(bFound, 1);
}

void classAtomCol::KeyPress(int16_t nKey)
{
    if (AtomColEdits::EditsLocked(*this))
        return;
    bool bChanged = false;
    for (classAtom* atom : AtomList())
        bChanged = atom->KeyPress(nKey) || bChanged;
    if (!bChanged)
        return;
    SetDirty(true);
    ReeDoo(false, 1);
}

namespace {

constexpr int16_t kUndoDelete = 4;
constexpr int16_t kUndoMove = 6;
constexpr int16_t kVkLeft = 37, kVkDown = 40;

void undoSnapshot(int16_t nKind) { classAtomCol::RecordUndo(nKind, true); }

}

void classAtomCol::RecordUndo(int16_t nKind, bool bEvenPlivant)
{
    if (g_bPlivant && !bEvenPlivant)
        return;
    ModelServices::Editing().Current().RecordUndo(nKind);
}

void classAtomCol::ClearUndo()
{
    ModelServices::Editing().Current().ClearUndo();
}

void classAtomCol::MoveAllSelected(float fOffsetX, float fOffsetY)
{
    if (AtomColEdits::EditsLocked(*this))
        return;
    if (fOffsetX == 0 && fOffsetY == 0)
        return;
    bool bMoved = false;
    for (classAtom* atom : AtomList()) {
        if (!atom->IsSelected())
            continue;
        if (!bMoved)
            RecordUndo(kUndoMove);
        bMoved = true;
        atom->MoveMe(fOffsetX, fOffsetY);
    }
    if (bMoved)
        SetDirty(true);
}

void classAtomCol::Arrow_KeyDown(int16_t KeyCode, int16_t Shift)
{
    if (KeyCode < kVkLeft || KeyCode > kVkDown || AtomColEdits::EditsLocked(*this))
        return;
    const QList<classAtom*> atoms = AtomList();
    if (atoms.isEmpty())
        return;
    // One move step before any object is asked, also when none is selected.
    undoSnapshot(kUndoMove);
    bool bChanged = false;
    for (classAtom* atom : atoms)
        bChanged = atom->Arrow_KeyDown(KeyCode, Shift) || bChanged;
    if (!bChanged)
        return;
    SetDirty(true);
    ReeDoo(false, 1);
}

void classAtomCol::DeleteSelected(bool bRefresh)
{
    QStringList names;   // text and barcode objects: others may take their values from them
    bool bRemoved = false;
    for (bool bFound = true; bFound;) {
        bFound = false;
        for (int i = 1; i <= Count(); ++i) {
            classAtom* a = AtomAt(i);
            if (!a || !a->IsSelected())
                continue;
            if (g_bTraceOn)
                classTrace::Current().Log(QStringLiteral("classAtomCol::DeleteSelected() ") + a->GetName());
            if (!bRemoved)
                RecordUndo(kUndoDelete);
            if (a->GetType() == AtomKind::Text || a->GetType() == AtomKind::Devezor)
                names << a->GetName();
            Remove(i);
            bRemoved = true;
            bFound = true;
            break;
        }
    }
    if (!bRemoved)
        return;
    DeleteOrphans();
    for (const QString& sName : names)
        ResetAnyOOSetToMe(sName);
    AtomColEdits::CheckDataPreview();
    SetDirty(true);
    ResetCachedSC();
    if (bRefresh)
        ReeDoo(true, 1);
}

void classAtomCol::DeleteByAtomID(int32_t intAtomID, bool /*bRefresh*/)
{
    for (int i = 1; i <= Count(); ++i) {
        classAtom* a = AtomAt(i);
        if (a && a->AtomID() == intAtomID) {
            AtomColDelete::DeleteAtom(*this, a);
            return;
        }
    }
}

void AtomColDelete::DeleteAtom(classAtomCol& list, const classAtom* target)
{
    for (classAtom* a : list.AtomList()) {
        if (a != target)
            continue;
        list.UnSelectAll(false, 1);
        a->SelectMe(true, 1);
        list.ReeDoo(true, 1);
        // The deletion always ends with a redraw.
        list.DeleteSelected(true);
        return;
    }
}

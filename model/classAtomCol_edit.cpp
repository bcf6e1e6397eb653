// The refresh that follows an edit of the list's objects, and the moves and
// keys that act on the selected objects.

#include "model/classAtomCol.h"

#include "core/AppState.h"
#include "core/WindowServices.h"
#include "model/classAtom.h"

void classAtomCol::ReeDoo(bool bChanged, int16_t nSmartFocus)
{
    if (!g_bMainLoaded)
        return;
    ReDrawAll();
    if (Count() > 0 && !g_bPlivant)
        if (IPropertiesWindow* prop = WindowServices::PropertiesWindow())
            prop->SuperShow(bChanged, false, nSmartFocus);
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
    bool bChanged = false;
    for (classAtom* atom : AtomList())
        bChanged = atom->KeyPress(nKey) || bChanged;
    if (!bChanged)
        return;
    SetDirty(true);
    ReeDoo(false, 1);
}

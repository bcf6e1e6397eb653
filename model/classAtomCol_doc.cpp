// What the objects of a document ask of their list: the objects, name
// checks, grid snapping and the selection cache (prompt order is with the
// print loops).

#include "model/classAtomCol.h"

#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/classGrid.h"
#include "model/classAtom.h"

QList<classAtom*> classAtomCol::AtomList() const
{
    QList<classAtom*> atoms;
    atoms.reserve(Count());
    for (int i = 1; i <= Count(); ++i)
        if (classAtom* a = AtomAt(i))
            atoms.append(a);
    return atoms;
}

float classAtomCol::SlamValue(float f) const { return m_gridSnap ? m_gridSnap(f) : f; }

int16_t classAtomCol::GridDivisions() const
{
    const auto* grid = CurrentDocument::Grid();
    return grid ? grid->GetDivisions() : IAtomDocument::GridDivisions();
}

void classAtomCol::CacheSC_Value(float fValOne, float fValTwo, int16_t nValType)
{
    switch (nValType) {
    case 1:
    case 3:
        m_sc.fX1 = fValOne;
        m_sc.fX2 = fValTwo;
        break;
    case 2:
    case 4:
        m_sc.fY1 = fValOne;
        m_sc.fY2 = fValTwo;
        break;
    default:
        break;
    }
}

void classAtomCol::AtomSelectionChanged(classAtom& atom, bool bSelected)
{
    if (bSelected) {
        m_sc.sName = atom.GetName();
        m_sc.sAtomID = QString::number(atom.GetAtomID());
        m_sc.nType = atom.GetType();
        m_sc.nRotation = atom.GetRotation();
        if (atom.GetType() == AtomKind::Line) {
            m_sc.fX1 = atom.GetX1();
            m_sc.fX2 = atom.GetX2();
            m_sc.fY1 = atom.GetY1();
            m_sc.fY2 = atom.GetY2();
        } else {
            m_sc.fX1 = atom.MyWest();
            m_sc.fX2 = atom.MyEast();
            m_sc.fY1 = atom.MyNorth();
            m_sc.fY2 = atom.MySouth();
        }
    }
    // The count is the number of selected objects: selecting an object twice
    // or deselecting one that was not selected cannot move it off.
    m_sc.nCount = SelectCount();
}

int16_t classAtomCol::GetCachedSC() const { return m_sc.nCount; }

void classAtomCol::RetrieveSC_Stuff(float& fX1, float& fX2, float& fY1, float& fY2) const
{
    fX1 = m_sc.fX1;
    fX2 = m_sc.fX2;
    fY1 = m_sc.fY1;
    fY2 = m_sc.fY2;
}

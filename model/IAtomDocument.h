#pragma once
// What a label object asks of the document that holds it, and of the picture
// pool. The object list, the grid, the selection cache and the picture pool
// implement these; tests plug in fakes.

#include "model/ModelServices.h"

#include <QList>
#include <QString>
#include <cstdint>

class classAtom;

class IAtomDocument {
public:
    virtual ~IAtomDocument();

    // The document's objects in list order.
    virtual QList<classAtom*> AtomList() const = 0;
    // True when an object of the document is named sName, or sName followed by
    // ".0", ".00" or ".000" (exact, case-sensitive comparison).
    virtual bool ItemExists(const QString& sName) const = 0;
    // The document grid's snap (classGrid::SlamValue): the value unchanged when
    // snapping is off.
    virtual float SlamValue(float f) const = 0;
    // The selection cache: codes 1 and 3 left/right, 2 and 4 top/bottom.
    virtual void CacheSC_Value(float fFirst, float fSecond, int16_t nCode) = 0;
    // One more than the highest prompt index among the objects of source 2.
    virtual int16_t GetNextIndexPrompt() const = 0;
    // Renumbers the other prompted objects from n on (the properties window's
    // "Prompt Order" row).
    virtual void AdjustIndexPrompts(const QString& sName, int16_t n) = 0;
    // The document grid's divisions per inch (the spin step of the position rows).
    virtual int16_t GridDivisions() const { return 16; }

    // The user selected or deselected the object in the design window (told
    // after the object's flag changed).
    virtual void AtomSelectionChanged(classAtom& atom, bool bSelected) = 0;
    // The number of selected objects (counted over AtomList).
    virtual int16_t SelectCount() const;
};

// The picture pool (classLTMgr): one registration per picture object number. Installed in
// ModelServices::PicturePool.
class IAtomPicturePool {
public:
    virtual ~IAtomPicturePool();
    virtual void RegisterMe(int16_t nAtomID, const QString& sFile) = 0;
    // Releases the object's picture; the slot index released, -1 when none.
    virtual int16_t ByeBye(int16_t nAtomID) = 0;
};


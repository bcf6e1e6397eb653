#pragma once
// A plain object row: number, kind, name, placement and a property text.
// It is the object format of the list until the label object type installs
// its own (SetDefaultAtomRowFormat); the object defaults file and tests use
// it directly.

#include "model/AtomRow.h"

#include <QString>

class AtomRecord : public AtomRow {
public:
    int32_t nAtomID = 0;
    int16_t nAtomType = 0;
    QString sName;
    double dX1 = 0, dY1 = 0, dX2 = 0, dY2 = 0;
    QString sProps;   // the object's remaining properties as text

    int32_t AtomID() const override { return nAtomID; }
    QString AtomName() const override { return sName; }
    int16_t AtomType() const override { return nAtomType; }
    void DBT_SaveData(jet::Recordset& rs) const override;
    void DBT_OpenData(const jet::Recordset& rs) override;
    bool IsDirty() const override { return m_dirty; }
    void SetDirty(bool dirty) override { m_dirty = dirty; }

    bool operator==(const AtomRecord& o) const
    {
        return nAtomID == o.nAtomID && nAtomType == o.nAtomType && sName == o.sName && dX1 == o.dX1
            && dY1 == o.dY1 && dX2 == o.dX2 && dY2 == o.dY2 && sProps == o.sProps;
    }

    static AtomRowFormat Format();

private:
    bool m_dirty = true;
};

#pragma once
// The units owner (classUnits) in the label file's table order. classUnits
// reports its own errors and returns their number; a non-zero number stops
// the open or rolls the save back.

#include "core/classUnits.h"
#include "model/LabelTableOwner.h"
#include "platform/VbError.h"

class UnitsTableOwner : public LabelTableOwner {
public:
    explicit UnitsTableOwner(classUnits& units) : m_units(units) {}
    void OpenData(jet::Database& db, const LabelIoContext&) override
    {
        if (const int16_t n = m_units.OpenData(db))
            throw VbError(n, QStringLiteral("The units table could not be read."));
    }
    void SaveData(jet::Database& db, const LabelIoContext&) override
    {
        if (const int16_t n = m_units.SaveData(db))
            throw VbError(n, QStringLiteral("The units table could not be written."));
    }

private:
    classUnits& m_units;
};

#pragma once
// A document's unit of measure: 5 inches, 6 millimetres, 7 centimetres.

#include <QString>
#include <cstdint>
#include <functional>

namespace jet {
class Database;
}

class classUnits {
public:
    static constexpr int16_t kInches = 5;
    static constexpr int16_t kMillimetres = 6;
    static constexpr int16_t kCentimetres = 7;

    classUnits() = default;

    int16_t GetUnits() const { return m_nUnits; }
    // Sets the unit and marks it changed; with bNotify the registered refresh runs. Returns the old unit.
    int16_t SetUnits(int16_t nUnits, bool bNotify = false);
    // From g_nDefaultUnits: 2 millimetres, 3 centimetres, anything else inches; marks the units changed.
    void InitDefaultUnitsForCurrentLanguage();
    bool IsDirty() const { return m_bDirty; }
    void SetDirty(bool b) { m_bDirty = b; }

    // "inches", "mm" or "cm" from the catalogue.
    QString GetUnitsText() const;
    static QString UnitsText(int16_t nUnits);
    // "Units: " and the unit's word, ended by CR LF.
    QString GetSummary() const;

    // Inches -> the document's unit, and back.
    float fConvertUnits(float fInches) const;
    float fConvert2Inches(float fValue) const;

    // The table Units of a label file (one row, column nUnits). Reading: a missing or
    // empty table leaves the unit and counts as changed. Both return 0 or the error
    // number (reported).
    int16_t OpenData(jet::Database& db);
    int16_t SaveData(jet::Database& db);

private:
    int16_t m_nUnits = kInches;
    bool m_bDirty = false;
};

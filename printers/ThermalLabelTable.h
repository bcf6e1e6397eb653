#pragma once
// The label file's table of a thermal driver's per-label settings (classEPL,
// classKRX): one row of nine columns, eight Integers and the user setup
// string sUSS, in the order print direction, top-of-form backup, error
// reporting, density, speed, print mode, sUSS, sUSS step, orientation.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace jet {
class Database;
}

namespace ThermalLabelTable {

// A column and the values it may hold (a stored value outside keeps the setting).
struct Column {
    const char* name;
    int16_t lo, hi;
};
using Columns = std::array<Column, 9>;
// The settings in column order; the seventh entry (sUSS) is unused.
using Members = std::array<int16_t*, 9>;

enum class ReadResult { NoTable, Empty, Read };

// Reads the first row into the members and sUSS; a column that is missing,
// empty or out of its range keeps its setting (traced through trace).
ReadResult Read(jet::Database& db, const QString& sTable, const Columns& cols, const Members& members, QString& sUSS,
                const std::function<void(const QString&)>& trace);
// Creates the table with the columns.
void Create(jet::Database& db, const QString& sTable, const Columns& cols);
// Drops the table, creates it anew (through create when given) and writes the one row.
void Write(jet::Database& db, const QString& sTable, const Columns& cols, const Members& members, const QString& sUSS,
           const std::function<void()>& create = {});

}

// The per-label settings of a driver that keeps them in this table (classEPL,
// classKRX): a different value marks the settings changed.
class ThermalLabelSettings {
public:
    int16_t nPrntDir() const { return m_nPrntDir; }
    void SetPrntDir(int16_t n) { setLabel(m_nPrntDir, n); }
    int16_t nTOFBackup() const { return m_nTOFBackup; }
    void SetTOFBackup(int16_t n) { setLabel(m_nTOFBackup, n); }
    int16_t nErrRep() const { return m_nErrRep; }
    void SetErrRep(int16_t n) { setLabel(m_nErrRep, n); }
    int16_t nDencity() const { return m_nDencity; }
    void SetDencity(int16_t n) { setLabel(m_nDencity, n); }
    int16_t nSpeeed() const { return m_nSpeeed; }
    void SetSpeeed(int16_t n) { setLabel(m_nSpeeed, n); }
    int16_t nNWP_Opt() const { return m_nNWP_Opt; }
    void SetNWP_Opt(int16_t n) { setLabel(m_nNWP_Opt, n); }
    QString sUSS() const { return m_sUSS; }
    void SetUSS(const QString& s);
    int16_t nApplyUSS() const { return m_nApplyUSS; }
    void SetApplyUSS(int16_t n) { setLabel(m_nApplyUSS, n); }
    // Orientation 1 portrait, 2 landscape.
    int16_t nOORR() const { return m_nOORR; }
    void SetOORR(int16_t n) { setLabel(m_nOORR, n); }
    // The settings dialog's last page (not stored in the label file).
    int16_t nTab() const { return m_nTab; }
    void SetTab(int16_t n) { m_nTab = n; }

protected:
    ThermalLabelSettings(int16_t nDefaultSpeed, int16_t nTab);
    // The start values of the nine settings.
    void labelDefaults();
    // Reads the table (empty: the settings count as changed; no table or a row: unchanged).
    void openLabelTable(jet::Database& db, const QString& sTable, const ThermalLabelTable::Columns& cols,
                        const std::function<void(const QString&)>& trace);
    // Writes the table anew (through create) and clears the changed mark.
    void saveLabelTable(jet::Database& db, const QString& sTable, const ThermalLabelTable::Columns& cols,
                        const std::function<void()>& create);
    // Takes every setting, the page and the changed mark of another driver of the language.
    void equateLabel(const ThermalLabelSettings& src);
    void setLabel(int16_t& member, int16_t n)
    {
        if (member != n) {
            member = n;
            m_bDirty = true;
        }
    }

    bool m_bDirty = false;
    int16_t m_nTab;
    int16_t m_nPrntDir = 1, m_nTOFBackup = 1, m_nErrRep = 3, m_nDencity = 7, m_nSpeeed, m_nNWP_Opt = 2,
            m_nApplyUSS = 8, m_nOORR = 1;
    QString m_sUSS;

private:
    ThermalLabelTable::Members members();
    int16_t m_nDefaultSpeed;
};

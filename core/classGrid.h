#pragma once
// The design grid of a label document: divisions per inch, Show and Snap, the snapping of
// coordinates, the dot pattern on the drawing surface and the one-row table Grid of the label file.

#include <QString>
#include <cstdint>

class DeviceContext;
namespace jet {
class Database;
}

class classGrid {
public:
    classGrid();
    ~classGrid();

    bool SetShow(bool bVal);          // returns the previous value
    bool GetShow() const { return m_bShow; }
    bool SetSnap(bool bVal);
    bool GetSnap() const { return m_bSnap; }
    int16_t SetDivisions(float nVal); // rounded, halves to even; returns the previous count
    int16_t GetDivisions() const { return m_nDivisions; }
    // The coordinate (inches) snapped to the grid; unchanged when snapping is off.
    // A multiple beyond 16 bits throws VbError 6 (overflow).
    float SlamValue(float nOld) const;
    bool IsDirty() const { return m_bDirty; }
    // Reads the table Grid: a missing table leaves the values; an empty one marks the grid dirty;
    // a missing or unreadable column leaves that value.
    void OpenData(jet::Database& db);
    // Drops and creates the table Grid and writes its one row.
    void SaveData(jet::Database& db);
    void NewData();
    // The dot pattern for the given zoom; nothing when hidden or denser than Max per screen inch.
    // Returns the points per screen inch drawn (0 when nothing was drawn).
    int16_t Draw(DeviceContext& hdc, int16_t nZoomPct) const;
    int16_t Max() const { return m_nMax; }
    QString GetSummary() const;

    // Points per screen inch at a zoom: divisions / (zoom / 100), halves to even.
    static int16_t PointsPerScreenInch(int16_t nDivisions, int16_t nZoomPct);

private:
    static int16_t measureMax();

    int16_t m_nDivisions = 16;
    bool m_bShow = false;
    bool m_bSnap = false;
    bool m_bDirty = false;
    int16_t m_nMax = 32;
};

#pragma once
// The zoom applied to a document's drawing surface, the surface's saved pen, fill and font
// settings, the surface pointer, and the notices that the units or the page layout changed.

#include "model/IDesignSurface.h"

#include <cstdint>
#include <functional>

class classDesigner {
public:
    classDesigner();
    ~classDesigner();

    // The rulers of the active document window show the new units (once the main window is up).
    void UnitsChanged();
    // Re-lays out every document window (bNotifyAll) or the one with that internal identifier,
    // then checks the current document's objects against the label (the result is not used).
    void LayoutChanged(bool bNotifyAll, int16_t nDocumentID);
    void SetZoom(int16_t nVal) { m_nZoom = nVal; }
    int16_t GetZoom() const { return m_nZoom; }
    // The pointer of the active document window's surface (once the main window is up).
    void SetMousePtr(int16_t nVal);
    // Keeps the active surface's pen, fill and font settings; ResetDrawingSurface puts them back.
    void SaveDrawingSurfaceStuff();
    void ResetDrawingSurface();

    // What was saved last (the font size as a whole number of points); valid when Saved().
    const SurfaceSettings& SavedSettings() const { return m_saved; }
    bool Saved() const { return m_bSaved; }

private:
    int16_t m_nZoom = 100;
    SurfaceSettings m_saved;
    bool m_bSaved = false;
};

#pragma once
// The mouse state machine of a document's drawing surface: inserting with the active tool,
// click, Shift-click and marquee selection, moving, resizing by the handles and dragging a
// line's ends, with rubber bands while a button is held. Coordinates in label inches; buttons
// 1 left, 2 right; shift bits 1 Shift, 2 Ctrl, 4 Alt.

#include <QString>
#include <cstdint>
#include <functional>

class classMickey {
public:
    classMickey();
    ~classMickey();

    void MouseDown(int16_t nButton, int16_t nShift, float x, float y);
    void MouseMove(int16_t nButton, int16_t nShift, float x, float y);
    void MouseUp(int16_t nButton, int16_t nShift, float x, float y);
    // While moving: the dragged selection's top-left (True); else the point itself (False).
    bool GimmeDragTopLeft(float x, float y, float& fLeft, float& fTop) const;
    void SetEnabled(bool bFlag);
    bool IsPopUpMenuEnabled() const { return m_nDrawState == 0; }
    int16_t InternalID() const { return m_nInternalID; }
    void InternalID(int16_t n) { m_nInternalID = n; }
    int16_t DrawState() const { return m_nDrawState; }
    bool IsBusy() const { return m_bBusy; }
    bool IsEnabled() const { return m_bEnabled; }

    // The state codes.
    enum : int16_t {
        kIdle = 0,
        kInserting = 1,
        kMoving = 2,
        kMarquee = 3,
        kResizing = 4,
        kResizingProportional = 5,
        kFirstLineEnd = 6,
        kSecondLineEnd = 7,
    };

private:
    void ResetState();
    void ShowLockedCursor();
    void PressHitTest(int16_t nShift, float x, float y);
    void DrawLineEndBand(int16_t nState, int16_t nShift, float x, float y);
    void DrawResizeBand(int16_t nState, int16_t nHandle, float x, float y);
    void fnbLnEndMoveDone(int16_t nShift, int16_t nState, float x, float y);
    void fnbResizeDone(int16_t nState, int16_t nHandle, float x, float y);
    void Hover(float x, float y);
    void Drag(int16_t nShift, float x, float y);
    void InsertDone(int16_t nShift, float x, float y, bool& bBlankStatus);
    // The new edges of a resize by the pointer; False when they hardly differ from the old ones
    // or no edges were fetched at the press.
    bool ResizeEdges(int16_t nState, int16_t nHandle, float x, float y, float& fTop, float& fLeft, float& fBottom,
                     float& fRight) const;

    int16_t m_nDrawState = 0;
    float m_fDownX = 0, m_fDownY = 0;
    float m_fSelEast = 0, m_fSelSouth = 0, m_fSelNorth = 0, m_fSelWest = 0;
    QString m_sSelName;
    int16_t m_nSelType = 0;
    int16_t m_nSelCount = 0;
    int16_t m_nHitCode = 0;
    int16_t m_nAtomID = -1;
    float m_fEdgeLeft = 0, m_fEdgeRight = 0, m_fEdgeTop = 0, m_fEdgeBottom = 0;
    bool m_bHadSelection = true;
    bool m_bBusy = false;
    bool m_bEnabled = true;
    int16_t m_nInternalID = 0;
    // A left press was recorded since the last reset (m_fDownX/Y hold it).
    bool m_bPressRecorded = false;
    // The selected object's edges were fetched at the press of a handle or line end.
    bool m_bEdgesFetched = false;
};

#pragma once
// The insert tool chosen in the toolbox: 0 the pointer, else the object kind the next click or
// drag on a drawing surface inserts (1 line, 2 rectangle, 3 circle, 4 ellipse, 5 text,
// 6 barcode, 7 picture). One for the whole program (g_ToolBox).

#include <cstdint>

class classToolBox {
public:
    classToolBox();
    ~classToolBox();
    void GoingDown();
    int16_t GetAtomState() const { return m_nAtomState; }
    // Chooses a tool (choosing the active one again goes back to the pointer); bBlankStatus
    // blanks the status text when going back to the pointer. Other numbers are ignored.
    void SetAtomState(int16_t nTool, bool bUnused, bool bBlankStatus);

private:
    int16_t m_nAtomState = 0;
};

// How many tool changes are under way at once.
extern int16_t g_nToolChangeDepth;
// While set, the properties window ignores refresh requests.
extern bool g_bPropRefreshHold;

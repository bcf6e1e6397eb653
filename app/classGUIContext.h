#pragma once
// What the main window's tools and the active document window's menus offer at any moment:
// each refresh reads the current document, its selection, the object clipboard, the data
// source and the program's mode afresh and writes enabled, checked, pressed and visible states
// and the Formatting boxes' texts straight into the controls.

#include <QString>
#include <cstdint>

class frmChild;
class frmMain;

// The inputs of a refresh (all False when nothing is known).
struct GUIContextInputs {
    bool L = false;     // a label window is current
    bool K = false;     // its label is locked
    bool P = false;     // Plivant mode
    int N = 0;          // selected objects
    bool One = false;   // exactly one text, barcode or picture object selected
    bool DW = false;    // a selected line, rectangle or ellipse
    bool CO = false;    // a selected line, rectangle, ellipse, text or barcode object
    int C = 0;          // objects of the label
    bool CB = false;    // the object clipboard holds a cut or copy
    bool PP = false;    // Paste Picture applies
    bool EDF = false;   // some object takes its value from a data column
    bool DS = false;    // the data source is ready
    bool QB = false;    // the data source is QuickBooks
    bool BC1 = false;   // exactly one object selected, a barcode
    bool ERR = false;   // that barcode carries an error message
    bool PW = false;    // the label file has a password
    bool PV = false;    // the data preview is visible
    bool ZoomIn = false;    // the zoom is below its largest step
    bool ZoomOut = false;   // the zoom is above its smallest step
};

class classGUIContext {
public:
    classGUIContext() = default;

    // nSCntex 2 (after an edit) or 3 (before a menu opens); any other is a logic error and
    // changes nothing. Acts on the registered main window and its active document window.
    void SetTheContext(int16_t nSCntex);
    // The same for a given document window (null: none current).
    void Refresh(int16_t nSCntex, frmMain* main, frmChild* child);

    bool Semaphore() const { return m_bSemaphore; }
    void SetSemaphore(bool b) { m_bSemaphore = b; }
    // Forgets the mode of the last refresh (a new main window: the next refresh is a mode refresh).
    void ResetStoredState();

    // The inputs for a document window (null: no label window).
    static GUIContextInputs ReadInputs(const frmChild* child);

    // The main window the refresh drives (the one made last; null: none).
    static void SetMainWindow(frmMain* main);
    static frmMain* MainWindow();

private:
    bool fnbContextChanged(const GUIContextInputs& in);
    void StoreContext(const GUIContextInputs& in);
    void Context_Mode(const GUIContextInputs& in, frmMain* main, frmChild* child);
    void Context_Normal(int16_t nSCntex, const GUIContextInputs& in, frmMain* main, frmChild* child);
    void Context_FontBar(int nSelected, frmMain* main, frmChild* child);

    int16_t m_nLastPlivant = 0;    // 0 no refresh yet, 1 off, 2 on
    int16_t m_nLastLabelWin = 0;   // 0 no refresh yet, 1 no label window, 2 a label window
    bool m_bSemaphore = false;
};

namespace modVeltraneCommon2 {
// The refresh every other part of the program asks for (the program-wide instance).
void lc_SetContext(int16_t nSCntex);
// The program-wide instance (a private one until start-up made g_GUIContext).
classGUIContext& Context();
}

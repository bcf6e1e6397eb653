#pragma once
// The windows the editing code reaches. The main window's (IDesignWindows): the document
// windows laid out again, the rulers, the left toolbar's tools and the undo items of the Edit
// menu and the toolbar; the main window installs itself. The data windows (IDesignDataWindows):
// the record grid and the data-source dialog; the data-source wizard installs them at start-up.
// A test installs its own; the program-state reset removes them. Without windows nothing is laid
// out or set, and the record grid and the data-source dialog are not available.

#include "platform/ServiceHook.h"

#include <QString>
#include <cstdint>
#include <functional>

class IDesignWindows {
public:
    virtual ~IDesignWindows() = 0;
    // Lays document windows out again: every one when bAll, else the one with that internal
    // identifier.
    virtual void Relayout(bool /*bAll*/, int16_t /*nDocumentID*/) {}
    // Repaints the rulers of the active document window after a change of units; false when
    // there are none to repaint (the active document is then refreshed as a whole).
    virtual bool RepaintRulers() { return false; }
    // Sets the state of the left toolbar's tool with that key (0 up, 1 pressed).
    virtual void SetToolButton(const QString& /*sKey*/, int /*nState*/) {}
    // The Edit menu's items mnuEditUndo and mnuEditRedo: caption and enabled state.
    virtual void SetUndoMenu(const QString& /*sUndoCaption*/, bool /*bUndoEnabled*/, const QString& /*sRedoCaption*/,
                             bool /*bRedoEnabled*/)
    {
    }
    // The tools "Undo (Ctrl+Z)" and "Redo (Ctrl+Y)": tip and enabled state.
    virtual void SetUndoTools(const QString& /*sUndoTip*/, bool /*bUndoEnabled*/, const QString& /*sRedoTip*/,
                              bool /*bRedoEnabled*/)
    {
    }
};

class IDesignDataWindows {
public:
    virtual ~IDesignDataWindows() = 0;
    // Loads the record grid of the current document's data source and shows it modally;
    // beforeShow runs once the window is made, before it shows.
    virtual void ShowRecordGrid(const std::function<void()>& beforeShow) = 0;
    // The same for choosing the records of the print the user asked for: the rows marked when
    // the grid closes are that job's records.
    virtual void ChooseRecordsToPrint(const std::function<void()>& beforeShow) { ShowRecordGrid(beforeShow); }
    // Opens the current document's data-source dialog.
    virtual void ShowDataSourceDialog() = 0;
};

// The slots (not owned). Without the main window's nothing is laid out or set; the data windows
// have no defaults: a caller asks whether they are installed.
ServiceSlot<IDesignWindows>& DesignWindows();
ServiceSlot<IDesignDataWindows>& DesignDataWindows();

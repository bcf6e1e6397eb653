#pragma once
// The window services core code calls. The UI installs its windows at start-up; tests
// install fakes. Until one is installed, the getter gives null and callers skip the call.

#include "platform/ServiceHook.h"

#include <QString>
#include <cstdint>

class IDesignSurface;

class ICurrentDocumentWindow {
public:
    virtual ~ICurrentDocumentWindow() = default;
    // The identifier of the active document (0: none is active).
    virtual int16_t ActiveDocumentID() const = 0;
    // Redraws the active document's surface.
    virtual void RefreshActiveDocument() = 0;
    // Closes the active document window (asks to save first); False when it stayed open.
    virtual bool CloseActiveDocument() = 0;

    // The active document window's drawing-error line (lblErrorBC): its caption, a new
    // caption with its tool tip, its visibility, and the window's layout after a change.
    virtual QString ErrorLineCaption() const { return {}; }
    virtual void SetErrorLine(const QString& /*sCaption*/, const QString& /*sToolTip*/) {}
    virtual void SetErrorLineVisible(bool /*bVisible*/) {}
    virtual void DoResize() {}
    // The drawing surface of the main window's active document window (null: none).
    virtual IDesignSurface* ActiveSurface() { return nullptr; }
};

class IPropertiesWindow {
public:
    virtual ~IPropertiesWindow() = default;
    virtual bool IsLoaded() const = 0;
    virtual void RefreshProperties() = 0;
    // Hides the buttons beside the rows; unless bHideOnly, every value box first
    // gets its full width back.
    virtual void HideBtns(bool /*bHideOnly*/) {}
    // Hides the window (an insert tool is chosen on a document's surface).
    virtual void HideWindow() {}
    // Refreshes the window for the current selection after a change (bChanged False also stops
    // a spin repeat); bShow shows it; nSmartFocus 1 normal, 2 the value row takes the focus.
    virtual void SuperShow(bool /*bChanged*/, bool /*bShow*/, int16_t /*nSmartFocus*/) { RefreshProperties(); }
    // The change-kind flag: 0 no change pending (the mouse handler sets 0 after a change of
    // its own); non-zero while the window rebuilds its rows.
    virtual void SetPropChangeType(int16_t /*nKind*/) {}
};

class IStatusBar {
public:
    virtual ~IStatusBar() = default;
    // Panel 1 is the message panel.
    virtual void SetStatusText(int nPanel, const QString& sText) = 0;
    virtual QString StatusText(int nPanel) const = 0;
    // The text shortened to the panel's width less 30 twips (folders replaced by "...\" from
    // the left, then characters cut from the end); unchanged where widths are not known.
    virtual QString FitToPanel(int /*nPanel*/, const QString& sText) const { return sText; }
    // The tip shown when the pointer rests on a panel.
    virtual void SetPanelToolTip(int /*nPanel*/, const QString& /*sTip*/) {}
    virtual QString PanelToolTip(int /*nPanel*/) const { return {}; }
};

class IProgressWindow {
public:
    virtual ~IProgressWindow() = default;
    virtual void ShowProgress(const QString& sCaption) = 0;
    virtual void SetProgress(int nPercent, const QString& sText) = 0;
    virtual bool CancelRequested() const = 0;
    virtual void HideProgress() = 0;
};

// The menu and tool context refresh: 2 after an edit, 3 before a menu opens.
class IContextRefresher {
public:
    virtual ~IContextRefresher() = default;
    virtual void RefreshContext(int16_t nContext) = 0;
};

// What a document's change of units refreshes (the properties window and the rulers).
class IUnitsRefresher {
public:
    virtual ~IUnitsRefresher() = default;
    virtual void RefreshUnits() = 0;
};

namespace WindowServices {
// Each service's slot (Install, Installed, Scoped); nothing is installed until the UI or a test
// installs it.
ServiceSlot<ICurrentDocumentWindow>& CurrentDocumentWindowSlot();
ServiceSlot<IPropertiesWindow>& PropertiesWindowSlot();
ServiceSlot<IStatusBar>& StatusBarSlot();
ServiceSlot<IProgressWindow>& ProgressWindowSlot();
ServiceSlot<IContextRefresher>& ContextRefresherSlot();
ServiceSlot<IUnitsRefresher>& UnitsRefresherSlot();

// The installed services (null: none).
ICurrentDocumentWindow* CurrentDocumentWindow();
IPropertiesWindow* PropertiesWindow();
IStatusBar* StatusBar();
IProgressWindow* ProgressWindow();
// The installed refreshes, when there are.
void RefreshContext(int16_t nContext);
void RefreshUnits();
}

#pragma once
// The controller of the one properties window shared by all label windows: shows, hides and
// refreshes it for the current selection, keeps it in front of the main window, and turns a
// name chosen in its object list into a selection on the label. Registered at start-up as
// the properties-window service (core/WindowServices.h).

#include "core/WindowServices.h"

#include <QPointer>
#include <cstdint>

class frmProp;
class QWidget;

class classProp : public IPropertiesWindow {
public:
    classProp();
    ~classProp() override;

    // The window the properties window stays in front of (the main window).
    void SetOwner(QWidget* owner) { m_owner = owner; }

    void Hide();
    void SuperShow(bool bDo, bool bShow, int16_t nSmartFocus) override;
    void cboName_Click();
    bool DoNotIgnore() const { return m_bDoNotIgnore; }
    void SetDoNotIgnore(bool bFlag) { m_bDoNotIgnore = bFlag; }
    void OnTop();
    bool fnbFrmPropLoaded() const { return !m_form.isNull(); }
    // The window, loaded on first use.
    frmProp& Form();
    // Stores the window's place and size in the controller's settings.
    void SaveGeometry() const;

    // IPropertiesWindow
    bool IsLoaded() const override { return fnbFrmPropLoaded(); }
    void RefreshProperties() override { SuperShow(true, false, 1); }
    void HideBtns(bool bHideOnly) override;
    void HideWindow() override { Hide(); }
    void SetPropChangeType(int16_t nKind) override;

private:
    void InternalShow();

    bool m_bDoNotIgnore = true;
    QPointer<frmProp> m_form;
    QPointer<QWidget> m_owner;
};

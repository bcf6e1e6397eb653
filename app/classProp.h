#pragma once
// The controller of the one properties window shared by all label windows: shows, hides and
// refreshes it for the current selection, keeps it in front of the main window, and turns a
// name chosen in its object list into a selection on the label. Registered at start-up as
// the properties-window service (core/WindowServices.h).

#include "core/WindowServices.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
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
    // The place the properties window opens at (top left of its frame), from its stored left and
    // top in twips: 0, 0 centres it on the screen; the first-run place (kFirstLeft, kFirstTop)
    // puts it at the top right of the main window's workspace when that is shown; any other
    // place is kept within the screen (a negative one becomes 0, and the window ends at least
    // 1440 twips before the right and bottom edges).
    static constexpr int32_t kFirstLeft = 50, kFirstTop = 50;
    static QPoint PlaceFor(const QRect& screen, const QRect& workspace, const QSize& size, int32_t nLeft,
                           int32_t nTop);
    // Stores the window's place and size in the controller's settings.
    void SaveGeometry() const;

    // IPropertiesWindow
    bool IsLoaded() const override { return fnbFrmPropLoaded(); }
    void RefreshProperties() override { SuperShow(true, false, 1); }
    void HideBtns(bool bHideOnly) override;
    void HideWindow() override { Hide(); }
    // The title names the current document's file again (it was saved under another name).
    void RefreshTitle();
    bool IsVisible() const;
    void SetPropChangeType(int16_t nKind) override;

private:
    void InternalShow();

    bool m_bDoNotIgnore = true;
    QPointer<frmProp> m_form;
    QPointer<QWidget> m_owner;
};

#pragma once
// The floating "Object Properties" window: the label's objects in cboName and the rows of
// the chosen object on four tabs (General, Drawing, Text, Bar code). A row is a caption, a
// borderless value box and, by its entry kind, a dropped list, a colour strip, the "..."
// button or two spin buttons. An edit goes to the current document's object list by the
// object's name; the list records the undo step, redraws and has the window rebuilt.
// The rows, values and geometry come from design/PropRows.h and design/PropLayout.h.

#include "design/PropRows.h"

#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;
class QTabWidget;
class QTimer;
class QToolButton;
class classAtom;
class classAtomCol;

// Set as the last step of the window's loading; the controller and the apply step do nothing
// that touches the window before.
extern bool g_bPropWindowReady;

class frmProp : public QWidget {
    Q_OBJECT
public:
    explicit frmProp(QWidget* parent = nullptr);
    ~frmProp() override;

    static constexpr int16_t kRows = PropRows::kLastRow + 1;

    // Where edits go: the current document's object list unless a test sets its own.
    struct Applier {
        std::function<void(const QString& sName, int16_t nRow, const QString& sTxt)> txtChange;
        std::function<void(const QString& sName, int16_t nRow, int16_t nValue, int32_t lValue, float fValue)>
            numChange;
        std::function<void(int16_t nRow, const QString& sName, bool bStepUp)> spin;
    };
    void SetApplier(Applier a) { m_applier = std::move(a); }
    // The document window's commands the window keys run (the name of a menu item of the active
    // document window; True when it was enabled and ran) and the main window's focus. Without
    // a document window nothing runs.
    struct KeyTarget {
        std::function<bool(const QString& sItem, bool bFocusFirst, bool bFocusAfter)> runItem;
        std::function<void()> focusMain;
        std::function<void()> help;
        std::function<bool()> only1TxtBcPic;
    };
    void SetKeyTarget(KeyTarget k) { m_keys = std::move(k); }

    // ---- controls (objectNames as named) ----
    QLabel* lblType = nullptr;
    QComboBox* cboName = nullptr;
    QTabWidget* tabProp = nullptr;
    std::array<QWidget*, 4> picBackgnd{};
    std::array<QScrollBar*, 4> vscScroll{};
    std::array<QLabel*, kRows> lblDesc{};
    std::array<QLineEdit*, kRows> txtEntry{};
    std::array<QListWidget*, kRows> lstEntry{};   // list and yes/no rows only
    std::array<QFrame*, kRows> txtColor{};        // rows 10 and 14 only
    QToolButton* cmdMore = nullptr;
    QToolButton* cmdList = nullptr;
    QToolButton* cmdSpinUp = nullptr;
    QToolButton* cmdSpinDn = nullptr;
    QTimer* tmrSpin = nullptr;

    // ---- rows and values ----
    // Rebuilds the window for the object chosen in cboName (bFlag) or hides the tabs.
    void fnbInitTheDisplay(const QString& sAtomName, bool bFlag, int16_t nSmartFocus);
    void SetPropChangeType(int16_t nType) { m_nPropChangeType = nType; }
    int16_t GetPropChangeType() const { return m_nPropChangeType; }
    void InitTabs();
    void fitTabs();
    void SetMyTitle();
    void LoadMyResStrings();
    // The chosen object's number (-1: none chosen).
    int32_t GetSelectedAtomID() const;
    bool IsRowOnCurrentTab(int16_t nRow) const;
    void FillAllRows();
    void FillRowValue(classAtom& atom, int16_t nRow);
    void CopyListChoiceToText(int16_t nRow);
    void ApplySmartFocus(int16_t nSmartFocus);

    // ---- layout ----
    void RefreshMyView();
    void PositionControls();
    void HideBtns(bool bHideOnly = false);
    int fnEntryWidth(int16_t nRow) const;
    int fnListLines(int16_t nRow) const;
    int RowsShown() const { return m_nRowsShown; }
    // The current tab's panel that holds its rows (pixels).
    QSize panelSize() const;

    // ---- editing ----
    void ProcessChange(int16_t nRow);
    void FocusNextRow(int16_t nRow);
    void FocusFirstRow();
    void SelectNextEntry(int16_t nRow);
    void SelectPrevEntry(int16_t nRow);
    void CheckColor(int16_t nRow);
    // The Source dialog of the MaxiCode sub-value of a row (42 to 44).
    // Opens the Source dialog for the chosen object on page nFocus.
    void Show_myTBC(int16_t nFocus);
    void ShowPicFile(int16_t nRow);
    void ShowMaxicodeSrc(int16_t nRow);
    void ShowFonts();
    void InsertBcCharacter(int16_t nRow);
    void cmdMore_Click();
    void cmdList_Click();
    void cmdSpin_Click(bool bUp);
    // The window's keys, seen before the control with the focus (never consumed).
    void Form_KeyDown(int key, Qt::KeyboardModifiers mods);

signals:
    // The user closed the window with its close box: it is only hidden.
    void closeRequested();
    // A name was chosen in cboName.
    void nameChosen();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildRows();
    void InitPropList();
    void FillListRow(int16_t nRow);
    void InitEntryEnabledNess(int16_t nRow);
    void ShowRow(int16_t nRow, bool bVisible);
    void PositionRow(int y, int16_t nRow);
    void applyEnabling(classAtom& atom);
    void placeButtons(int16_t nRow);
    classAtom* chosenAtom() const;
    classAtomCol* bucket() const;
    QString chosenName() const;
    int16_t rowOf(QObject* o) const;
    void txtEntry_GotFocus(int16_t nRow);
    void txtEntry_LostFocus(int16_t nRow);
    bool txtEntry_KeyPress(int16_t nRow, int key);
    void txtEntry_DblClick(int16_t nRow);
    void lstEntry_Click(int16_t nRow);
    void cboName_Click();
    void tabProp_Click(int nTab);
    void tabProp_GotFocus();
    void vscScroll_Change(int nTab);
    void vscScroll_Scroll(int nTab);
    void scrollRows(int nTab, const QString& sHandler);
    // Runs an event's handling; an error is reported under the handler's name (with the row).
    void guarded(const char* sHandler, const std::function<void()>& f);
    void rowHandler(const char* sHandler, int16_t nRow, const std::function<void()>& f);
    // The steps of RefreshMyView.
    void SizeTabToForm();
    void SizeBackGndToTab();
    void CalcScrollLargeChange();
    void PositionScrollBar();

    Applier m_applier;
    KeyTarget m_keys;
    QString m_sLastObjectName;
    int16_t m_nPropChangeType = -1;
    bool m_bIgnoreListClick = true;
    bool m_bInProcessChange = false;
    bool m_bInPositionControls = false;
    bool m_bLoading = true;
    int m_nRowsShown = 0;
    int m_nPrevTab = 0;
    std::array<QString, kRows> m_sOldValues{};
    std::array<int, 4> m_nScrollValue{};
    std::array<QString, 4> m_sButtonTag{};   // cmdMore, cmdList, cmdSpinUp, cmdSpinDn
    QString m_sSpinTag;                       // "Up" or "Dn": the spin button last pressed
};

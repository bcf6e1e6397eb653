#pragma once
// The main window: the multiple-document frame that holds every label window, its menus,
// status bar and progress bar, and the hidden text box that receives handed-over commands.

#include "app/ToolbarControl.h"
#include "core/ui/CommandTable.h"
#include "core/WindowServices.h"
#include "design/DesignWindowService.h"

#include <QMainWindow>
#include <QMap>
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QProgressBar;
class QTimer;
class QAction;
class frmChild;
class QMdiSubWindow;
class classBoss;

class frmMain : public QMainWindow,
                public IStatusBar,
                public IProgressWindow,
                public ICurrentDocumentWindow,
                public IDesignWindows {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The status panel keys, left to right.
    static const QStringList& PanelKeys();

    // The frame's command table: each item bound to its command (core/ui/CommandTable.h).
    using MenuItem = Command<frmMain>;
    static const QList<MenuItem>& MenuTable();

    QAction* MenuAction(const QString& sName) const { return m_actions.value(sName); }
    QMenu* Menu(const QString& sName) const { return m_menus.value(sName); }
    QMdiArea* MdiArea() const { return m_mdi; }
    QLineEdit* TxtDDE() const { return txtDDE; }
    // txtDDE's text while no handed-over command is pending.
    static constexpr const char* kDdeRestText = "For DDE Pokes";
    // What the hidden box holds until the first command arrives.
    static constexpr const char* kDdeInitialText = "For DDE pokes";

    // The commands of the menus (the handlers of the menu table).
    void mnuFileExit_Click();
    void mnuOptions_Click();
    void mnuHelpAbout_Click();
    void mnuHelp_Click(int index);
    void mnuHelpWeb_Click();
    // The application controller when start-up gave it this window (null: none, and the
    // document commands say they are not available).
    classBoss* Controller() const;
    // The document commands are enabled while a document window is open; the menu bar is the
    // active document window's, or this window's own when none is active.
    void RefreshDocumentMenus();
    void SyncMenuBar();
    // The clear message of a command whose subsystem is not built yet.
    static void NotAvailableYet(const QString& sFeature);

    // The recent-file entries between mnuSepPreMRU and mnuSep04 ("mnuFileRecent(i)"); the
    // separator above them shows only when there are entries.
    void FillRecentMenu(const QStringList& captions);
    void SetRecentHandler(std::function<void(int)> handler) { m_recentHandler = std::move(handler); }

    // A new document window with the next document identifier: nEvent 0 a new document,
    // 1 open sFName. Null when the file did not open (the window is closed again).
    frmChild* NewChildFrm(int16_t nEvent, const QString& sFName, bool bAddToMRUList);

    // 300 ms after a document window closed: the formatting tools off, context 2, and when no
    // document is current any more, the properties window emptied and hidden.
    void StartChildUnloadTimer();
    // A click on a status panel: the layout panel opens Page Setup, the printer panel Page Setup
    // at its printer page, the data-source panel the data-source dialog (nothing without a label).
    void pnlSts_PanelClick(const QString& sKey);
    void tmrChildUnload_Timer();
    QTimer* tmrChildUnload = nullptr;

    // Enables File, View, Tools and Help (the end of start-up).
    void EnableMainMenus();
    // The caption: the program title followed by a blank.
    void SetMainCaption();

    // Asked before the window closes; False keeps it open (a save failed or was cancelled).
    void SetCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }

    // IStatusBar
    void SetStatusText(int nPanel, const QString& sText) override;
    QString StatusText(int nPanel) const override;
    QString FitToPanel(int nPanel, const QString& sText) const override;
    void SetPanelToolTip(int nPanel, const QString& sTip) override;
    QString PanelToolTip(int nPanel) const override;
    // IProgressWindow
    void ShowProgress(const QString& sCaption) override;
    void SetProgress(int nPercent, const QString& sText) override;
    bool CancelRequested() const override { return false; }
    void HideProgress() override;
    // ICurrentDocumentWindow
    int16_t ActiveDocumentID() const override;
    void RefreshActiveDocument() override;
    bool CloseActiveDocument() override;
    QString ErrorLineCaption() const override;
    void SetErrorLine(const QString& sCaption, const QString& sToolTip) override;
    void SetErrorLineVisible(bool bVisible) override;
    void DoResize() override;
    IDesignSurface* ActiveSurface() override;
    // The active document window (null: none).
    frmChild* ActiveChild() const;
    // What the editing code reaches of this window (installed while it exists): the document
    // windows laid out again, the active one's rulers, the undo items.
    void Relayout(bool bAll, int16_t nDocumentID) override;
    bool RepaintRulers() override;
    void SetUndoMenu(const QString& sUndoCaption, bool bUndoEnabled, const QString& sRedoCaption,
                     bool bRedoEnabled) override;
    void SetUndoTools(const QString& sUndoTip, bool bUndoEnabled, const QString& sRedoTip, bool bRedoEnabled) override;
    // A tool of the left toolbar up (0) or pressed (1), by its key.
    void SetToolButton(const QString& sKey, int nState) override;

    // ---- window layout and toolbar layouts (frmMain_layout.cpp) ----
    // The toolbar controls: the File, Edit and Font toolbars across the top, the Object Toolbar
    // down the left side. Each toolbar's objectName is fixed; its name is the catalogue's.
    ToolbarControl SSTopToolControl;
    ToolbarControl SSLeftToolControl;
    // Gives the four toolbars their catalogue names: the left control's toolbar 1, then the top
    // control's toolbars 1, 2 and 3.
    void NameToolbars();
    // The layout files in the data folder, one for each control.
    static constexpr const char* kTopLayoutFile = "VeltraneT.cfg";
    static constexpr const char* kLeftLayoutFile = "VeltraneL.cfg";
    static QString ToolbarLayoutPath(const char* sFile);
    // Loads both layouts when the top control's file exists, then names the toolbars again.
    // Throws (VbError) when a file is missing or damaged; what loaded before stays.
    void LoadToolbarLayouts();
    // Saves the layout of the control the file belongs to (throws when it cannot be written).
    void SaveToolbarLayout(const char* sFile);
    // The window where the controller's layout puts it (position and size in twips, maximised
    // state) and the bars it shows.
    void ApplySavedLayout(const classBoss& boss);
    // The bars shown as the controller says.
    void ShowBars(const classBoss& boss);
    // Hands the window's place to the controller: the position and size only when the window
    // is neither maximised nor minimised, the maximised state always.
    void SaveMainGeometry(classBoss& boss) const;

    // ---- toolbars and their tools (frmMain_toolbars.cpp) ----
    // A tool: the QAction of its row, objectName its identifier; a combo box tool is a
    // QWidgetAction whose combo box has the same objectName. Document commands run the
    // document window's command-table row they name, exactly as its menu item does.
    struct ToolEntry {
        const char* sName;        // identifier ("separator" for a separator)
        const char* sBar;         // objectName of its toolbar
        char cKind;               // 'B' button, 'S' state button, 'C' combo box, '|' separator
        int16_t nPicture;         // the picture (ToolPictures), 0 none
        const char* sTipID;       // catalogue text of its tip
        const char* sTip;
        const char* sGroup;       // exclusive group ("tbxGroup") or null
        const char* sDocCommand;  // the document window's command row it runs, or null
        void (*run)(frmMain& w, int16_t nIndex);   // otherwise this (null: combo boxes, separators)
    };
    static const QList<ToolEntry>& ToolTable();
    // The tool of an identifier (null: none).
    QAction* Tool(const QString& sName) const { return m_tools.value(sName); }
    QComboBox* ToolCombo(const QString& sName) const { return m_combos.value(sName); }
    QList<QAction*> ToolsOf(const QString& sBarName) const;
    // The toolbar of a catalogue name ("File Toolbar") or objectName ("FileToolbar").
    class QToolBar* Band(const QString& sName) const;

    // The main window's load: the text-style pictures from the resource folder (a box for a
    // missing file), the status-bar pictures, Undo and Redo disabled, the combo lists filled.
    void LoadMyToolBars();
    bool LoadLocalizedImg(const QString& sFileName, const QString& sTool, int16_t nPicture);
    void InitFormatBarCombos();

    // Dispatch of the tools (by identifier).
    void SSTopToolControl_ToolClick(const QString& sKey);
    void SSLeftToolControl_ToolClick(const QString& sKey);
    // Every Object Toolbar tool up; the toolbox tool of an insert state down (0 "Select").
    void PutToolboxUp();
    void ShowToolboxState(int16_t nAtomState);

    // The enabling helpers of the context refresh.
    void mdicom_EnableAlignTools(bool bEnable);
    void mdicom_EnableToolboxTools(bool bEnable);
    void mdicom_EnableFontBarTools(bool bEnable);
    void mdicom_ShowEditBar(bool bShow);
    void mdicom_ShowFontBar(bool bShow);
    void mdicom_ShowToolBox(bool bShow);
    static void mdicom_ComboSelectText(QComboBox* combo, const QString& sText);
    static void mdicom_ComboRemoveText(QComboBox* combo, const QString& sText);
    static void mdicom_ComboSelectFontName(QComboBox* combo, const QString& sName);
    // A document window's Ctrl key (VB key code; bShift with Shift): B, I, U, L, E, R act as a
    // click on their Formatting tool, P, F, Y with Shift give the size, font or symbology box
    // the focus. False when the key is none of them.
    bool FormatKey(int16_t nKeyCode, bool bShift);
    // The bars shown as the controller holds them (those Plivant mode hides stay hidden), and
    // with bRefreshKids every document window laid out again.
    void BuildMainWindow(bool bRefreshKids);
    // The Lock Label picture: closed padlock when locked.
    void SetLockPicture(bool bLocked);

    // ---- the Formatting boxes ----
    void init_FB_cboBCSym();
    void init_FB_cboFontName();
    void init_FB_cboFontSize();
    void cboBCSym_Click();
    void cboFontName_Click();
    void cboFontSize_Click();
    void cboFontName_DropDown();
    void cboFontSize_KeyPress(int KeyAscii);
    void cboFontSize_LostFocus();
    // A size text read as the number at its start, rounded halves to even; False when it is no
    // number or outside 1 to kMaxFontSize.
    static constexpr int kMaxFontSize = 1638;
    static bool FontSizeOfText(const QString& sText, int16_t& nSize);
    QString sFontListPrinter;   // whose fonts the font box holds

    // ---- the zoom box ----
    void ZoomChanged();                     // a choice in the box
    void lc_cboZoom_LostFocus();
    int16_t lc_ZoomWarningCheck();
    void ZoomStep(bool bIn);                // Zoom In / Zoom Out
    // The box shows the zoom, and Zoom In and Out are enabled by its limits.
    void ShowZoom(int16_t nPct);
    // ShowZoom with the zoom of the document worked on, when it has one.
    void ShowActiveZoom();
    static int16_t ZoomOfText(const QString& sText);
    int16_t nPrevZoom = 100;

signals:
    // A handed-over command text was put into txtDDE.
    void ddeCommand(const QString& sCommand);

protected:
    // No toolbar menu of the frame: which bars are shown is the Toolbars dialog's.
    QMenu* createPopupMenu() override { return nullptr; }
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Tells the controller the window's geometry (each resize once the window is loaded).
    void keepGeometry();
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void buildMenus();
    // Once the window is laid out: a top toolbar its row cuts short gets a row of its own.
    void wrapCutToolbarsSoon();
    bool m_bWrapPending = false;
    void buildToolbars();
    void buildStatusBar();
    void buildTools();
    void applyCombo(const QString& sKey);

    QMdiArea* m_mdi = nullptr;
    QLineEdit* txtDDE = nullptr;
    QProgressBar* pbProgress = nullptr;
    QList<QLabel*> m_panels;
    QMap<QString, QAction*> m_actions;
    QMap<QString, QMenu*> m_menus;
    QMap<QString, QAction*> m_tools;
    QMap<QString, QComboBox*> m_combos;
    QString m_sLastSizeApplied;
    QList<QMenu*> m_ownMenus;   // this window's top menus, in menu-bar order
    std::function<bool()> m_closeGuard;
    std::function<void(int)> m_recentHandler;
    QList<QAction*> m_recent;
    QPointer<QMdiSubWindow> m_lastActive;
};

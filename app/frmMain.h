#pragma once
// The main window: the multiple-document frame that holds every label window, its menus,
// status bar and progress bar, and the hidden text box that receives handed-over commands.

#include "app/CommandTable.h"
#include "app/ToolbarControl.h"
#include "core/WindowServices.h"

#include <QMainWindow>
#include <QMap>
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>

class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QProgressBar;
class QAction;
class frmChild;
class QMdiSubWindow;
class classBoss;

class frmMain : public QMainWindow, public IStatusBar, public IProgressWindow, public ICurrentDocumentWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The status panel keys, left to right.
    static const QStringList& PanelKeys();

    // The frame's command table: each item bound to its command (app/CommandTable.h).
    using MenuItem = Command<frmMain>;
    static const QList<MenuItem>& MenuTable();

    QAction* MenuAction(const QString& sName) const { return m_actions.value(sName); }
    QMenu* Menu(const QString& sName) const { return m_menus.value(sName); }
    QMdiArea* MdiArea() const { return m_mdi; }
    QLineEdit* TxtDDE() const { return txtDDE; }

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

    // Enables File, View, Tools and Help (the end of start-up).
    void EnableMainMenus();
    // The caption: the program title followed by a blank.
    void SetMainCaption();

    // Asked before the window closes; False keeps it open (a save failed or was cancelled).
    void SetCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }

    // IStatusBar
    void SetStatusText(int nPanel, const QString& sText) override;
    QString StatusText(int nPanel) const override;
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

signals:
    // A handed-over command text was put into txtDDE.
    void ddeCommand(const QString& sCommand);

protected:
    // No toolbar menu of the frame: which bars are shown is the Toolbars dialog's.
    QMenu* createPopupMenu() override { return nullptr; }
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void buildMenus();
    void buildToolbars();
    void buildStatusBar();

    QMdiArea* m_mdi = nullptr;
    QLineEdit* txtDDE = nullptr;
    QProgressBar* pbProgress = nullptr;
    QList<QLabel*> m_panels;
    QMap<QString, QAction*> m_actions;
    QMap<QString, QMenu*> m_menus;
    QList<QMenu*> m_ownMenus;   // this window's top menus, in menu-bar order
    std::function<bool()> m_closeGuard;
    std::function<void(int)> m_recentHandler;
    QList<QAction*> m_recent;
    QPointer<QMdiSubWindow> m_lastActive;
};

#pragma once
// The main window: the multiple-document frame that holds every label window, its menus,
// status bar and progress bar, and the hidden text box that receives handed-over commands.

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

class frmMain : public QMainWindow, public IStatusBar, public IProgressWindow, public ICurrentDocumentWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The status panel keys, left to right.
    static const QStringList& PanelKeys();

    // One menu item of the frame: its name, the menu it belongs to, caption identifier and
    // caption, shortcut, and the feature it needs when that is not available yet.
    struct MenuItem {
        const char* sName;
        const char* sParent;       // null for a top menu
        const char* sCaptionID;    // null: the caption below as it stands
        const char* sCaption;      // "-" for a separator
        const char* sShortcut;
        const char* sNeeds;        // the subsystem a command waits for, or null
    };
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
    // Gives a menu item its command (in place of the table's; an empty handler takes it back).
    void SetMenuHandler(const QString& sName, std::function<void()> handler);
    // The document commands are enabled while a document window is open.
    void RefreshDocumentMenus();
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

signals:
    // A handed-over command text was put into txtDDE.
    void ddeCommand(const QString& sCommand);

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void buildMenus();
    void buildStatusBar();

    QMdiArea* m_mdi = nullptr;
    QLineEdit* txtDDE = nullptr;
    QProgressBar* pbProgress = nullptr;
    QList<QLabel*> m_panels;
    QMap<QString, QAction*> m_actions;
    QMap<QString, QMenu*> m_menus;
    std::function<bool()> m_closeGuard;
    std::function<void(int)> m_recentHandler;
    QMap<QString, std::function<void()>> m_handlers;
    QList<QAction*> m_recent;
    QPointer<QMdiSubWindow> m_lastActive;
};

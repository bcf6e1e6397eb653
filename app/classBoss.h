#pragma once
// The application controller: every way of making or opening a label document goes through it
// (the menus, the recent-file entries, the Welcome dialog, the command line and dropped files).
// It creates the document windows in the main window, refuses a file that is already open, and
// carries the document commands Save, Save As, Save All, Close and Close All.

#include <QString>
#include <cstdint>
#include <functional>

class frmChild;
class frmMain;

class classBoss {
public:
    classBoss();
    ~classBoss();
    classBoss(const classBoss&) = delete;
    classBoss& operator=(const classBoss&) = delete;

    // The main window whose MDI area holds the document windows (not owned; null: none).
    void SetMainWindow(frmMain* main) { m_main = main; }
    frmMain* MainWindow() const { return m_main; }

    // File New: a blank document, a document and then the label wizard, or first the question
    // whether to run the wizard. Each returns the new document identifier, or -1.
    int16_t FileNewCreateBlank();
    int16_t FileNewCreateWithWizard();
    int16_t FileNewInquireAboutWizard();
    // Opens a label file in a new document window (an empty name asks with the Open dialog).
    // The new document identifier, or -1 when nothing was opened.
    int16_t FileOpen(const QString& sFileName, bool bAddToMRU);
    // The example browser; -1 when nothing was opened.
    int16_t ShowExamples(bool bWizardMode);
    // The full path of the next free new-document name ("<folder>/Label<n>.LAB").
    QString DeriveNextNewFileName();
    static QString LabFileExtensionChars() { return QStringLiteral(".LAB"); }

    // The document commands. Each acts on the given window (null: the active one) and returns
    // True when it did what was asked.
    bool FileSave(frmChild* w, bool bSaveAs);
    bool FileClose(frmChild* w);
    // Save All: every open document is saved, none is closed. False when a save failed.
    bool FileSaveAll();
    // Close All: the save-changes list, then every window closes, but only when every save it
    // asked for succeeded. False when the user cancelled or a save failed.
    bool FileCloseAll();

    // Options of the per-user settings (section "config").
    bool bShowWelcome() const;
    void bShowWelcome(bool b);
    bool bShowPageSetup() const;

    // The "Do you need assistance?" question of File New: vbYes, vbNo or vbCancel. Until one is
    // given (the label wizard is not part of this build) the answer is vbNo.
    using WizardAsker = std::function<int()>;
    void SetWizardAsker(WizardAsker asker) { m_askWizard = std::move(asker); }

    // The document window holding a file (same file after resolving links), or null.
    frmChild* FindOpenFile(const QString& sFName) const;

    // Reading a label file into a window's objects and saving them: what the document windows
    // call (registered with frmChild at start-up).
    static int16_t ReadLabelFile(frmChild& w, const QString& sFName, bool bAddToMRUList);
    static bool SaveLabelFile(frmChild& w, bool bSaveAs);

private:
    int16_t NewChildFrm(int16_t nEvent, const QString& sFName, bool bWizard, bool bAddToMRU);
    int16_t FileNew_Internal(int16_t nAction);
    QString PromptForOpenFile();
    bool fnbFileAlreadyOpen(const QString& sFName);
    static QString NewFileBaseName();
    frmChild* activeChild() const;

    frmMain* m_main = nullptr;
    WizardAsker m_askWizard;
};

#pragma once
// The application controller: every way of making or opening a label document goes through it
// (the menus, the recent-file entries, the Welcome dialog, the command line and dropped files).
// It creates the document windows in the main window, refuses a file that is already open, and
// carries the document commands Save, Save As, Save All, Close and Close All.

#include "core/OptionsModel.h"
#include "core/ui/DialogPlacesService.h"

#include <QString>
#include <cstdint>
#include <functional>

class frmChild;
class frmMain;

class classBoss : public IOptionsHost, public IDialogPlaces {
public:
    classBoss();
    ~classBoss() override;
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
    // The example browser (ShowExamples::ShowExamplesDlg): 1 when the user cancelled, else 0.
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
    // The program's block of the summary text: product, version, date and time, mode and
    // operating system.
    QString GetSummary(bool bDetails) const;
    // Shows nProg on the main window's progress bar: above 100 it is first set to 100; after
    // the display, below 100 and with bInc, the caller's counter goes up by one.
    void fnbMainProgress(int16_t& nProg, bool bInc);

    // ---- settings and window layout (classBoss_ini.cpp) ----
    // The program options and window layout, read from the per-user settings once at the main
    // window's load and written once at shut-down; the windows and dialogs that own a value
    // read and set it here in between. Positions and sizes are twips.

    // Reads (1) or writes (2) every value in its fixed order. A stored text that does not
    // convert to its value's type ends the read there with the conversion error (VbError).
    void IniFile(int16_t nAction);
    void SetUp_IniRead();
    // The write at shut-down (the release of g_Boss): once, and only after a read.
    void Terminate();
    bool IniWasRead() const { return m_bIniRead; }

    // (The screen size the first main-window geometry is derived from: the app services'.)

    int16_t GetPropertiesVis() const { return m_nPropertiesVis; }
    void SetPropertiesVis(int16_t bFlag) { m_nPropertiesVis = bFlag; }
    int32_t GetPropertiesTop() const { return m_nPropertiesTop; }
    void SetPropertiesTop(int32_t n) { m_nPropertiesTop = n; }
    int32_t GetPropertiesLeft() const { return m_nPropertiesLeft; }
    void SetPropertiesLeft(int32_t n) { m_nPropertiesLeft = n; }
    int32_t GetPropertiesWidth() const { return m_nPropertiesWidth; }
    void SetPropertiesWidth(int32_t n) { m_nPropertiesWidth = n; }
    int32_t GetPropertiesHeight() const { return m_nPropertiesHeight; }
    void SetPropertiesHeight(int32_t n) { m_nPropertiesHeight = n; }
    int32_t GetChildWidth() const { return m_nChildWidth; }
    void SetChildWidth(int32_t n) { m_nChildWidth = n; }
    int32_t GetChildHeight() const { return m_nChildHeight; }
    void SetChildHeight(int32_t n) { m_nChildHeight = n; }

    bool GetMainMaximized() const { return m_bMainMaximized; }
    void SetMainMaximized(bool bVal) { m_bMainMaximized = bVal; }
    int32_t GetMainTop() const { return m_nMainTop; }
    int32_t GetMainLeft() const { return m_nMainLeft; }
    int32_t GetMainWidth() const { return m_nMainWidth; }
    int32_t GetMainHeight() const { return m_nMainHeight; }
    void SetMainDimen(int32_t nTop, int32_t nLeft, int32_t nWidth, int32_t nHeight);

    int32_t GetMAPTop() const override { return m_nMAPTop; }
    void SetMAPTop(int32_t n) override { m_nMAPTop = n; }
    int32_t GetMAPLeft() const override { return m_nMAPLeft; }
    void SetMAPLeft(int32_t n) override { m_nMAPLeft = n; }
    int32_t GetEDSTop() const { return m_nEDSTop; }
    void SetEDSTop(int32_t n) { m_nEDSTop = n; }
    int32_t GetEDSLeft() const { return m_nEDSLeft; }
    void SetEDSLeft(int32_t n) { m_nEDSLeft = n; }
    int32_t GetPFKTop() const override { return m_nPFKTop; }
    void SetPFKTop(int32_t n) override { m_nPFKTop = n; }
    int32_t GetPFKLeft() const override { return m_nPFKLeft; }
    void SetPFKLeft(int32_t n) override { m_nPFKLeft = n; }
    int32_t GetLAYTop() const override { return m_nLAYTop; }
    void SetLAYTop(int32_t n) override { m_nLAYTop = n; }
    int32_t GetLAYLeft() const override { return m_nLAYLeft; }
    void SetLAYLeft(int32_t n) override { m_nLAYLeft = n; }

    // The print-time prompt window's show-all choice (kept for the run only).
    bool IsPromptScreenShowAll() const override { return m_bPromptScreenShowAll; }
    void SetPromptScreenShowAll(bool bFlag) override { m_bPromptScreenShowAll = bFlag; }

    // Visibility of the rulers and the bars (any non-zero argument is True).
    bool GetRulersVis() const { return m_bRulersVis; }
    void SetRulersVis(int bFlag) { m_bRulersVis = bFlag != 0; }
    bool GetToolBoxVis() const { return m_bToolBoxVis; }
    void SetToolBoxVis(int bFlag) { m_bToolBoxVis = bFlag != 0; }
    bool GetEditBarVis() const { return m_bEditBarVis; }
    void SetEditBarVis(int bFlag) { m_bEditBarVis = bFlag != 0; }
    bool GetFontBarVis() const { return m_bFontBarVis; }
    void SetFontBarVis(int bFlag) { m_bFontBarVis = bFlag != 0; }
    bool GetStatusBarVis() const { return m_bStatusBarVis; }
    void SetStatusBarVis(int bFlag) { m_bStatusBarVis = bFlag != 0; }
    bool GetToolBarVis() const { return m_bToolBarVis; }
    void SetToolBarVis(int bFlag) { m_bToolBarVis = bFlag != 0; }

    // Program options (section "config").
    bool EndDoc_vs_NewPage() const { return m_bEndDocVsNewPage; }
    bool bCheckLabVer() const { return m_bCheckLabVer; }
    bool bShowWelcome() const { return m_bShowWelcome; }
    void bShowWelcome(bool b) { m_bShowWelcome = b; }
    bool bPtrOneCopy() const { return m_bPtrOneCopy; }
    void bPtrOneCopy(bool b);
    bool bShowPageSetup() const { return m_bShowPageSetup; }
    void bShowPageSetup(bool b) { m_bShowPageSetup = b; }
    bool GetOpenWithDefPtr() const { return m_bOpenWithDefPtr; }
    bool GetRespectCopy() const { return m_bRespectCopy; }
    int16_t nEDSPicHdrLen() const { return m_nEDSPicHdrLen; }
    void nEDSPicHdrLen(int16_t n);
    // The undo depth of the stand-alone set's undo object (config/MaxUndo); kept here while
    // there is none.
    int16_t GetMaxUndo() const;
    void SetMaxUndo(int16_t n);

    // The Options dialog reads and sets the options kept here (the others in the store).
    OptionsValues ReadOptions() override;
    void WriteOptions(const OptionsValues& v) override;
    bool PtrOneCopy() override { return m_bPtrOneCopy; }
    // After OK the menus and tools follow the mode the dialog may have switched.
    void OptionsApplied() override;

private:
    // Hands the values that code outside the application reads to its program-wide holders.
    void PublishOptions();
    // The recent-file list's part of IniFile.
    void RecentFiles(int16_t nAction);

    int16_t m_nPropertiesVis = 0;
    int32_t m_nPropertiesTop = 0, m_nPropertiesLeft = 0, m_nPropertiesWidth = 0, m_nPropertiesHeight = 0;
    int32_t m_nChildWidth = 0, m_nChildHeight = 0;
    bool m_bMainMaximized = false;
    int32_t m_nMainTop = 0, m_nMainLeft = 0, m_nMainWidth = 0, m_nMainHeight = 0;
    int32_t m_nMAPTop = 0, m_nMAPLeft = 0, m_nEDSTop = 0, m_nEDSLeft = 0;
    int32_t m_nPFKTop = 0, m_nPFKLeft = 0, m_nLAYTop = 0, m_nLAYLeft = 0;
    bool m_bPromptScreenShowAll = true;
    bool m_bRulersVis = false, m_bToolBoxVis = false, m_bEditBarVis = false, m_bFontBarVis = false;
    bool m_bStatusBarVis = false, m_bToolBarVis = false;
    bool m_bEndDocVsNewPage = false, m_bCheckLabVer = false, m_bShowWelcome = false, m_bPtrOneCopy = false;
    bool m_bShowPageSetup = false, m_bOpenWithDefPtr = false, m_bRespectCopy = false;
    int16_t m_nEDSPicHdrLen = 120;
    int16_t m_nMaxUndo = 0;
    bool m_bIniRead = false;
    bool m_bIniWritten = false;
    // ---- end of settings and window layout ----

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

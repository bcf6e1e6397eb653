#pragma once
// The prompt-at-print-time window: the operator types the values of the prompting objects
// label by label and sends labels and sheets to the printer (the job is PromptJob).

#include "print/PromptJob.h"

#include <QDialog>
#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTimer;

class frmPrompt : public QDialog, public IPromptView {
    Q_OBJECT
public:
    frmPrompt(classAtomCol& bucket, IPrintJob& job, IPromptRecords* records, QWidget* parent = nullptr);
    ~frmPrompt() override;

    // The print entry of a document with objects prompting on every label: shows the window
    // modally and runs the job in it. 0, or -1 when the job cannot be run here.
    static int16_t PrintPromptable(classAtomCol& bucket, IPrintJob& job, IProgressPrinting& progress);
    // The window of the job running now (null: none).
    static frmPrompt* Instance();

    PromptJob& Job() { return m_job; }

    // ---- controls ----
    QMenuBar* menuBar = nullptr;
    QMenu *mnuFile = nullptr, *mnuOptions = nullptr, *mnuDebug00 = nullptr;
    QAction *mnuPrintNow = nullptr, *mnuSep00 = nullptr, *mnuExitPrintJob = nullptr, *mnuShowObjects = nullptr,
            *mnuHelp = nullptr;
    QFrame* pnlLeft = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QLabel* lblPrompt = nullptr;
    QLineEdit* txtPrompt = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLabel* lblInstruct = nullptr;
    QPushButton *cmdPrevious = nullptr, *cmdOK = nullptr, *cmdNext = nullptr, *cmdPrint = nullptr;
    QLineEdit* txtMake = nullptr;
    QLabel* lblOf = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel *Label1 = nullptr, *lblCurrentNofM = nullptr, *Label2 = nullptr, *lblPSetup = nullptr;
    QLabel* picSample = nullptr;
    QFrame* pnlObjects = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* lblAtomNum = nullptr;
    QListWidget* lstPObjects = nullptr;
    QGroupBox* fraNonP = nullptr;
    QListWidget* lstNon = nullptr;
    QFrame* pnlStatus = nullptr;
    QLabel *pnlProg2 = nullptr, *pnlEDS = nullptr;
    QProgressBar* pnlProgress = nullptr;
    QTimer* tmrLoad = nullptr;

    // ---- IPromptView ----
    QString EnteredText() const override;
    void RefreshLists() override;
    void ShowPromptObject(int nIndex, bool bSelectInList) override;
    void ShowCurrentLabel() override;
    void ShowButtons() override;
    void ShowCopies(const QString& sText) override;
    void SetActivity(const QString& sText) override;
    void SetProgress(int nPercent, bool bShown) override;
    void SetBusy(bool bBusy) override;

    // ---- event procedures ----
    void tmrLoad_Timer();
    void cmdOK_Click();
    void cmdPrint_Click();
    void mnuPrintNow_Click();
    void mnuShowObjects_Click();
    void cmdBrowse_Click();
    void JobCompleteExit();
    void DrawSampleSheet();
    void FitWidthToPanels();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override { close(); }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LoadMyResStrings();
    void fitObjectLists();
    void guarded(const char* sProc, const std::function<void()>& f);

    std::unique_ptr<IPromptRecords> m_ownedRecords;
    PromptJob m_job;
    bool m_bListClickOn = false;
    bool m_bUnloaded = false;
    bool m_bClosing = false;
};

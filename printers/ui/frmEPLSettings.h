#pragma once
// The EPL2 printer's settings: global printer settings (resolution, copies,
// stock, form length), the label's own printer settings, and where the
// output goes. Everything is written on OK; Cancel and the close box leave
// every setting as the dialog found it (what the memory and debug dialogs
// store is theirs). Ctrl+Alt+D shows and hides the Debug button.

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

class classEPL;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

class frmEPLSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmEPLSettings(classEPL& epl, QWidget* parent = nullptr);

    classEPL& m_oEPL;
    bool m_bLoaded = false;

    QTabWidget* sstabEPL = nullptr;
    QGroupBox* fraGlobal = nullptr;
    QGroupBox* fraLabSpecific = nullptr;
    QLineEdit* txtMaxCopies = nullptr;
    QLineEdit* txtPrinterResH = nullptr;
    QLabel* lblPageWidth = nullptr;
    QLineEdit* txtPageWidth = nullptr;
    QLabel* lblPWidthFooter = nullptr;
    QLabel* lblPageHeight = nullptr;
    QLineEdit* txtPageHeight = nullptr;
    QLabel* lblPHeightFooter = nullptr;
    QComboBox* cboSetFormLenType = nullptr;
    QLabel* lblSetFormLenP2Hdr = nullptr;
    QLineEdit* txtSetFormLenP2 = nullptr;
    QLabel* lblSetFormLenP3Hdr = nullptr;
    QLineEdit* txtSetFormLenP3 = nullptr;
    QComboBox* cboNWP_Opt = nullptr;
    QLabel* lblNWP_Or = nullptr;
    QComboBox* cboNWP_Or = nullptr;
    QComboBox* cboPrintDirection = nullptr;
    QComboBox* cboDencity = nullptr;
    QComboBox* cboSpeeed = nullptr;
    QComboBox* cboErrRep = nullptr;
    QComboBox* cboTOFBackup = nullptr;
    std::array<QRadioButton*, 3> optNWP_Dest{};
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdFile = nullptr;
    QPushButton* cmdComSettings = nullptr;
    QPushButton* cmdMemAlloc = nullptr;
    QPushButton* cmdErrDesc = nullptr;
    QPushButton* cmdReset = nullptr;   // cmdReset(0)
    std::array<QPushButton*, 3> cmdAbout{};
    QPushButton* cmdDebug = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QTimer* tmrLoad = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cmdAbout_Click();
    void cmdErrDesc_Click();
    void cmdMemAlloc_Click();
    void cmdReset_Click();
    void cmdComSettings_Click();
    void cmdFile_Click();
    void cmdDebug_Click();
    void optNWP_Dest_Click(int i);
    void tmrLoad_Timer();
    // The debug key (Ctrl+Alt+D without Shift).
    void ToggleDebug();

    bool ValidateAndPersist();
    void InitControls();
    void InitFooters();
    void SetOrien();
    void SetFormLenP2Caption();

protected:
    void done(int r) override;

private:
    void LoadMyResStrings();
    void SetLocationCaption();
    void guard(const char* handler, const std::function<void()>& body);
    int16_t selected(QComboBox* c) const;

    // Pending until OK: the serial settings and Restore Defaults.
    QString m_sComSettings;
    int16_t m_nComFlow = 1;
    bool m_bResetPending = false;
};

namespace EplWindows {
// Registers the EPL settings, memory and debug dialogs with the driver.
void Install();
// Every text box of the dialog selects its whole text when it gets the focus.
void SelectAllOnFocus(QDialog* dlg);
}

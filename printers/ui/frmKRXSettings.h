#pragma once
// The KRX printer's settings: where the output goes, the label's own print
// settings, resolution, stock size and the printer's own fonts. A further
// set of printer values (copies, form length, gap, black line, offset,
// reference point, top-of-form backup, error reporting) is loaded and kept
// but not shown: the printer takes none of them.
//
// Everything is written on a successful OK; Cancel, the close box, leaving a
// page or a failed check write nothing. A value the user cannot see is
// checked and written only when something changed it. Ctrl+Alt+= shows and
// hides the Debug button.

#include <QDialog>
#include <QHash>
#include <array>
#include <cstdint>
#include <functional>

class classKRX;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

class frmKRXSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmKRXSettings(classKRX& krx, QWidget* parent = nullptr);

    classKRX& m_oKRX;
    bool m_bLoaded = false;

    QTabWidget* sstabKRX = nullptr;
    // page 0 (its tab hidden)
    QGroupBox* fraGlobal = nullptr;
    QLabel* lblGapM = nullptr;
    QLineEdit* txtGapM = nullptr;
    QLabel* lblGapMunit = nullptr;
    QLabel* lblGapN = nullptr;
    QLineEdit* txtGapN = nullptr;
    QLabel* lblGapNunit = nullptr;
    QLabel* lblBlineM = nullptr;
    QLineEdit* txtBlineM = nullptr;
    QLabel* lblBlineMunit = nullptr;
    QLabel* lblBlineN = nullptr;
    QLineEdit* txtBlineN = nullptr;
    QLabel* lblBlineNunit = nullptr;
    QLabel* lblOffset = nullptr;
    QLineEdit* txtOffset = nullptr;
    QLabel* lblOffsetUnit = nullptr;
    std::array<QLabel*, 2> lblConsult{};
    // page 1: Custom
    QGroupBox* fraLabSpecific = nullptr;
    QLabel* lblNWOpt = nullptr;
    QComboBox* cboNWP_Opt = nullptr;
    QLabel* lblDencity = nullptr;
    QComboBox* cboDencity = nullptr;
    QLabel* lblSpeeed = nullptr;
    QComboBox* cboSpeeed = nullptr;
    QLabel* lblPrintDirection = nullptr;
    QComboBox* cboPrintDirection = nullptr;
    QLabel* lblPrinterResH = nullptr;
    QLineEdit* txtPrinterResH = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblPageWidth = nullptr;
    QLineEdit* txtPageWidth = nullptr;
    QLabel* lblPWidthFooter = nullptr;
    QLabel* lblPageHeight = nullptr;
    QLineEdit* txtPageHeight = nullptr;
    QLabel* lblPHeightFooter = nullptr;
    QCheckBox* chkFontUse = nullptr;
    // page 2: Device Options
    QGroupBox* fraDest = nullptr;
    std::array<QRadioButton*, 3> optNWP_Dest{};
    QPushButton* cmdComSettings = nullptr;
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdFile = nullptr;
    // kept but not shown
    QLineEdit* txtMaxCopies = nullptr;
    QComboBox* cboSetFormLenType = nullptr;
    QLabel* lblSetFormLenP2Hdr = nullptr;
    QLineEdit* txtSetFormLenP2 = nullptr;
    QLabel* lblNWP_Or = nullptr;
    QComboBox* cboNWP_Or = nullptr;
    QComboBox* cboTOFBackup = nullptr;
    QComboBox* cboErrRep = nullptr;
    QLabel* lblRefX = nullptr;
    QLineEdit* txtRefX = nullptr;
    QLabel* lblRefXunit = nullptr;
    QLabel* lblRefY = nullptr;
    QLineEdit* txtRefY = nullptr;
    QLabel* lblRefYunit = nullptr;
    QPushButton* cmdErrDesc = nullptr;
    QPushButton* cmdReset = nullptr;   // cmdReset(0)
    QPushButton* cmdAbout = nullptr;   // cmdAbout(0)
    QPushButton* cmdMemAlloc = nullptr;
    // buttons
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdDebug = nullptr;
    QTimer* tmrLoad = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cmdComSettings_Click();
    void cmdFile_Click();
    void cmdReset_Click();
    void cmdErrDesc_Click();
    void cmdAbout_Click();
    void cmdMemAlloc_Click() {}
    void cmdDebug_Click();
    void optNWP_Dest_Click(int index);
    void tmrLoad_Timer();
    // Ctrl+Alt+= (without Shift) shows or hides the Debug button.
    void ToggleDebug();

    void InitControls();
    void SetDlgTitle();
    bool ValidateAndPersist();
    void SetOrien();
    void UpdateFormLenHdr();
    // The destination chosen: 1 port, 2 spooler, 3 file, 0 none.
    int16_t ChosenDest() const;

protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void LoadMyResStrings();
    void guard(const char* handler, const std::function<void()>& body);
    // A box the user can change: on a shown page, or changed since it was loaded.
    bool inPlay(QLineEdit* box) const;

    // Pending until OK: the serial settings and Restore Defaults.
    QString m_sComSettings;
    int16_t m_nComFlow = 1;
    bool m_bResetPending = false;
    int m_nPageBefore = 1;
    // The texts the boxes were loaded with.
    QHash<const QLineEdit*, QString> m_loaded;
};

namespace KrxWindows {
// Registers the KRX settings dialog with the driver.
void Install();
}

#pragma once
// The Options dialog.

#include "core/OptionsModel.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);

    // True after OK.
    bool m_bOkSelected = false;

    QCheckBox* chkShowWelcome = nullptr;
    QCheckBox* chkShowPageSetup = nullptr;
    QCheckBox* chkPrinterOneCopy = nullptr;
    QCheckBox* chkShowNames = nullptr;
    QCheckBox* chkPromptForWizardUponFileNew = nullptr;
    QCheckBox* chkPlivant = nullptr;
    QPushButton* cmdPassword = nullptr;
    QCheckBox* chkSendBarcodeAsBitmap = nullptr;
    QGroupBox* fraQBSelection = nullptr;
    QRadioButton* optQBUnitedStates = nullptr;
    QRadioButton* optQBCanada = nullptr;
    QCheckBox* chkShowBgWarning = nullptr;
    QCheckBox* chkShowRefreshData = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void LoadMyResStrings();
    // The values the controls show.
    OptionsValues ControlValues() const;

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdPassword_Click();
    void chkPlivant_Click();

    OptionsValues m_loaded;
    bool m_bSettingPlivant = false;
};

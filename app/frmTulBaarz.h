#pragma once
// The Toolbars dialog: which bars of the main window show (the three top bands, the toolbox,
// the status bar and the rulers of the document windows). OK hands the six choices to the
// application controller, which keeps them with the program's settings.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class frmMain;

class frmTulBaarz : public QDialog {
    Q_OBJECT
public:
    explicit frmTulBaarz(frmMain* main);

    bool bCommandOK = false;   // True only when closed with OK

    QGroupBox* Frame1 = nullptr;
    QCheckBox* chkToolBar = nullptr;
    QCheckBox* chkEditBar = nullptr;
    QCheckBox* chkFontBar = nullptr;
    QCheckBox* chkToolBox = nullptr;
    QCheckBox* chkStatusBar = nullptr;
    QCheckBox* chkRulers = nullptr;
    QPushButton* cmdCustToolBar = nullptr;
    QPushButton* cmdCustEditBar = nullptr;
    QPushButton* cmdFontBar = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void LoadMyResStrings();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void Form_Load();
    frmMain* m_main;
};

namespace modMainMDICommon {
// View > Toolbars: the dialog, modal; after OK the main window shows the bars as the controller
// now holds them (the mode's own hiding kept) and every document window is laid out again.
void mdicom_ShowToolbarsDlg(frmMain& main);
}

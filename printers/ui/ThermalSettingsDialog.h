#pragma once
// What the settings dialogs of the EPL2 and KRX printers share: the controls
// both edit (resolution, copies, stock size and form length of the printer;
// print mode, orientation, direction, density, speed, error reporting and
// top-of-form backup of the label; where the output goes), the button row,
// the handlers that do the same in both, and the writing of the lists and
// the destination on OK. Everything is written on a successful OK; the
// serial settings and Restore Defaults wait for it too.

#include "printers/classPBoss.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class ThermalDriverBase;
class classUnits;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QVBoxLayout;

class ThermalSettingsDialog : public QDialog {
    Q_OBJECT
public:
    bool m_bLoaded = false;

    QGroupBox* fraGlobal = nullptr;
    QGroupBox* fraLabSpecific = nullptr;
    QGroupBox* fraDest = nullptr;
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
    QComboBox* cboNWP_Opt = nullptr;
    QLabel* lblNWP_Or = nullptr;
    QComboBox* cboNWP_Or = nullptr;
    QComboBox* cboPrintDirection = nullptr;
    QComboBox* cboDencity = nullptr;
    QComboBox* cboSpeeed = nullptr;
    QComboBox* cboErrRep = nullptr;
    QComboBox* cboTOFBackup = nullptr;
    std::array<QRadioButton*, 3> optNWP_Dest{};
    QPushButton* cmdComSettings = nullptr;
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdFile = nullptr;
    QPushButton* cmdErrDesc = nullptr;
    QPushButton* cmdReset = nullptr;   // cmdReset(0)
    QPushButton* cmdMemAlloc = nullptr;
    QPushButton* cmdDebug = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QTimer* tmrLoad = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cmdComSettings_Click();
    void cmdFile_Click();
    void cmdReset_Click();
    void optNWP_Dest_Click(int index);
    // The destination chosen: 1 port, 2 spooler, 3 file, 0 none.
    int16_t ChosenDest() const;

    virtual void InitControls() = 0;
    virtual bool ValidateAndPersist() = 0;
    virtual void SetOrien() = 0;
    virtual void tmrLoad_Timer() = 0;
    virtual void cmdErrDesc_Click() = 0;
    virtual void cmdMemAlloc_Click() = 0;
    virtual void cmdDebug_Click() = 0;

protected:
    // sForm: the dialog's name (objectName and trace prefix); nHelp: its help topic.
    ThermalSettingsDialog(ThermalDriverBase& driver, const QString& sForm, int16_t nHelp, QWidget* parent);

    void done(int r) override;

    template <class W>
    static W* make(QWidget* parent, const QString& name)
    {
        auto* w = new W(parent);
        w->setObjectName(name);
        return w;
    }
    static void fillCombo(QComboBox* c, const QList<PBossListItem>& items, int sel);
    // The current document's units (inches when there is none).
    static const classUnits& docUnits();

    // The seven lists with the driver's choices: the label's own settings
    // from label (the defaults after Restore Defaults), the form length from
    // the printer's driver.
    template <class Driver>
    void fillLists(const Driver& label, const Driver& printer)
    {
        typename Driver::ChoiceList l;
        fillCombo(cboNWP_Or, l, label.Fill_nOORR_cbo(l));
        fillCombo(cboPrintDirection, l, label.Fill_nPrntDir_cbo(l));
        fillCombo(cboTOFBackup, l, label.Fill_nTOFBackup_cbo(l));
        fillCombo(cboErrRep, l, label.Fill_nErrRep_cbo(l));
        fillCombo(cboDencity, l, label.Fill_nDencity_cbo(l));
        fillCombo(cboSpeeed, l, label.Fill_nSpeeed_cbo(l));
        fillCombo(cboSetFormLenType, l, printer.Fill_nSetFormLenType_cbo(l));
        UpdateFormLenHdr();
    }
    // Runs a handler; an error is traced under the dialog's name and handler.
    void guard(const char* handler, const std::function<void()>& body);
    // The tab control (its three pages: printer, label, destination).
    QTabWidget* makeTabs(const QString& name);
    // Page 2: the destination choices with Port Settings, the file box and Browse.
    QVBoxLayout* makeDestinationPage();
    // cmdDebug (hidden until the debug key), OK, Cancel and Help.
    QHBoxLayout* makeButtonRow();
    // Wires the shared controls to their handlers and starts nothing.
    void connectShared();
    // The texts both dialogs show alike: tabs, frames, destinations, buttons.
    void loadSharedTexts();
    // Resolution, form length, copies, print mode, file and destination from
    // the driver; the print mode nOpt (the label's, or its default).
    void loadSharedValues(int16_t nOpt);
    // The header of the form-length parameter for the chosen type.
    void UpdateFormLenHdr();
    void toggleDebugButton();
    // Every text box selects its whole text when it gets the focus.
    void selectAllOnFocus();

    // The lists' values; a list without a selection raises error 381.
    struct ListValues {
        int16_t opt = 0, orient = 0, dir = 0, tof = 0, err = 0, dens = 0, speed = 0, flt = 0;
    };
    ListValues readLists() const;
    int16_t itemData(const QComboBox* c) const;
    // The lists, the serial settings and the destination (with its file) to the driver.
    void writeListsAndDestination(const ListValues& v);
    // "<language> '<printer>' on '<sLoc>' Properties".
    QString locationTitle(const QString& sLoc) const;

    QTabWidget* m_tabs = nullptr;
    QString m_sForm;   // "frmEPLSettings::"
    // Pending until OK: the serial settings and Restore Defaults.
    QString m_sComSettings;
    int16_t m_nComFlow = 1;
    bool m_bResetPending = false;

private:
    ThermalDriverBase& m_driver;
    int16_t m_nHelp;
};

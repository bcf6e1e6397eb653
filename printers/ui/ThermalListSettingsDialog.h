#pragma once
// What the settings dialogs of the EPL2 and KRX printers share beyond every
// thermal dialog's part: the printer's form length, the label's lists
// (orientation, direction, density, speed, error reporting, top-of-form
// backup) filled with the driver's choices and written on OK, the unit
// footers of the stock size, the page the dialog last showed, the debug
// button and the buttons each language answers in its own way.

#include "printers/classPBoss.h"
#include "printers/ui/ThermalSettingsDialog.h"

class ThermalDriverBase;
class QTimer;

class ThermalListSettingsDialog : public ThermalSettingsDialog {
    Q_OBJECT
public:
    bool m_bLoaded = false;

    QLabel* lblPWidthFooter = nullptr;
    QLabel* lblPHeightFooter = nullptr;
    QComboBox* cboSetFormLenType = nullptr;
    QLabel* lblSetFormLenP2Hdr = nullptr;
    QLineEdit* txtSetFormLenP2 = nullptr;
    QLabel* lblNWP_Or = nullptr;
    QComboBox* cboNWP_Or = nullptr;
    QComboBox* cboPrintDirection = nullptr;
    QComboBox* cboDencity = nullptr;
    QComboBox* cboSpeeed = nullptr;
    QComboBox* cboErrRep = nullptr;
    QComboBox* cboTOFBackup = nullptr;
    QPushButton* cmdErrDesc = nullptr;
    QPushButton* cmdMemAlloc = nullptr;
    QPushButton* cmdDebug = nullptr;
    QTimer* tmrLoad = nullptr;

    virtual void SetOrien() = 0;
    virtual void tmrLoad_Timer() = 0;
    virtual void cmdErrDesc_Click() = 0;
    virtual void cmdMemAlloc_Click() = 0;
    virtual void cmdDebug_Click() = 0;

protected:
    ThermalListSettingsDialog(ThermalDriverBase& driver, const QString& sForm, int16_t nHelp, QWidget* parent);

    // The dialog's page is remembered for the next opening.
    void done(int r) override;

    static void fillCombo(QComboBox* c, const QList<PBossListItem>& items, int sel);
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
    // The button row with the Debug button (hidden until the debug key) at its left.
    QHBoxLayout* makeButtonRow();
    // Wires the shared controls and the lists to their handlers and starts nothing.
    void connectShared();
    // The shared values, the form length and the orientation list for the print mode nOpt.
    void loadSharedValues(int16_t nOpt);
    // The header of the form-length parameter for the chosen type.
    void UpdateFormLenHdr();
    void toggleDebugButton();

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
    // That title for the destination chosen on the Device Options page (written on OK).
    void SetDlgTitle();

private:
    ThermalDriverBase& m_driver;
    // The page shown before the current one: leaving Device Options retitles the window.
    int m_nPageBefore = -1;
};

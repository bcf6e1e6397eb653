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

#include "printers/ui/ThermalListSettingsDialog.h"

#include <QHash>

class classKRX;
class QCheckBox;

class frmKRXSettings : public ThermalListSettingsDialog {
    Q_OBJECT
public:
    explicit frmKRXSettings(classKRX& krx, QWidget* parent = nullptr);

    classKRX& m_oKRX;

    QTabWidget* sstabKRX = nullptr;
    // page 0 (its tab hidden)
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
    QLabel* lblNWOpt = nullptr;
    QLabel* lblDencity = nullptr;
    QLabel* lblSpeeed = nullptr;
    QLabel* lblPrintDirection = nullptr;
    QLabel* lblPrinterResH = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* chkFontUse = nullptr;
    // kept but not shown
    QLabel* lblMaxCopies = nullptr;
    QLabel* lblSetFormLenType = nullptr;
    QLabel* lblSetFormLenP2Ftr = nullptr;
    QLabel* lblTOFBackup = nullptr;
    QLabel* lblErrRep = nullptr;
    QLabel* lblRefX = nullptr;
    QLineEdit* txtRefX = nullptr;
    QLabel* lblRefXunit = nullptr;
    QLabel* lblRefY = nullptr;
    QLineEdit* txtRefY = nullptr;
    QLabel* lblRefYunit = nullptr;
    QPushButton* cmdAbout = nullptr;   // cmdAbout(0)

    void cmdAbout_Click();
    void cmdErrDesc_Click() override;
    void cmdMemAlloc_Click() override {}
    void cmdDebug_Click() override;
    void tmrLoad_Timer() override;
    // Ctrl+Alt+= (without Shift) shows or hides the Debug button.
    void ToggleDebug() { toggleDebugButton(); }

    void InitControls() override;
    bool ValidateAndPersist() override;
    void SetOrien() override;

protected:
    // The debug key (Ctrl+Alt with the equals key): true when it was that key.
    bool Form_KeyDown(const QKeyEvent& e);
    void keyPressEvent(QKeyEvent* e) override;

private:
    void LoadMyResStrings();
    // A box the user can change: on a shown page, or changed since it was loaded.
    bool inPlay(QLineEdit* box) const;

    // The texts the boxes were loaded with.
    QHash<const QLineEdit*, QString> m_loaded;
};

namespace KrxWindows {
// The KRX settings dialog, modal.
void ShowSettings(classKRX& krx);
}

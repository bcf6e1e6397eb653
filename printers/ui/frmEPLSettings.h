#pragma once
// The EPL2 printer's settings: global printer settings (resolution, copies,
// stock, form length), the label's own printer settings, and where the
// output goes. Everything is written on OK; Cancel and the close box leave
// every setting as the dialog found it (what the memory and debug dialogs
// store is theirs). Ctrl+Alt+D shows and hides the Debug button.

#include "printers/ui/ThermalListSettingsDialog.h"

class classEPL;

class frmEPLSettings : public ThermalListSettingsDialog {
    Q_OBJECT
public:
    explicit frmEPLSettings(classEPL& epl, QWidget* parent = nullptr);

    classEPL& m_oEPL;

    QTabWidget* sstabEPL = nullptr;
    QLabel* lblSetFormLenP3Hdr = nullptr;
    QLineEdit* txtSetFormLenP3 = nullptr;
    std::array<QPushButton*, 3> cmdAbout{};

    void cmdAbout_Click();
    void cmdErrDesc_Click() override;
    void cmdMemAlloc_Click() override;
    void cmdDebug_Click() override;
    void tmrLoad_Timer() override;
    // The debug key (Ctrl+Alt+D without Shift).
    void ToggleDebug();

    bool ValidateAndPersist() override;
    void InitControls() override;
    void InitFooters();
    void SetOrien() override;
    void SetFormLenP2Caption() { UpdateFormLenHdr(); }

private:
    void LoadMyResStrings();
    void SetLocationCaption();
};

namespace EplWindows {
// The EPL settings, memory and debug dialogs, modal.
void ShowSettings(classEPL& epl);
void ShowMemory(classEPL& epl);
void ShowDebug(classEPL& epl);
}

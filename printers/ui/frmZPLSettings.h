#pragma once
// The settings dialog of a ZPL II printer: resolution, stock size and copy
// limit of the printer; print mode, orientation and user setup string of the
// label; where the output goes. OK checks every box first and writes only
// when all pass; Cancel, Esc and the close box leave every setting as the
// dialog found it (Port Settings and Restore Defaults included). The label's
// frame is fraLabSpecific, named "fraSpecific".

#include "printers/ui/ThermalSettingsDialog.h"

class classZPL;

class frmZPLSettings : public ThermalSettingsDialog {
    Q_OBJECT
public:
    explicit frmZPLSettings(classZPL& zpl, QWidget* parent = nullptr);

    classZPL& m_oZPL;

    QTabWidget* sstabZPL = nullptr;
    QLabel* lblPrinterResH = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtPrinterResV = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    std::array<QLabel*, 2> lblConsult{};
    QLabel* lblNWOpt = nullptr;
    QRadioButton* optPortrait = nullptr;
    QRadioButton* optLandscape = nullptr;
    QLineEdit* txtUSS = nullptr;
    std::array<QPushButton*, 3> cmdAbout{};

    static constexpr int kHelpContext = 45;

    int exec() override;
    void Form_Load();
    void LoadMyResStrings();
    void InitControls() override;
    bool ValidateAndPersist() override;
    void cmdAbout_Click();

    // Registers the dialog as the driver's setup screen.
    // The dialog for one printer, modal.
    static void Show(classZPL& zpl);
};

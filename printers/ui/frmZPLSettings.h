#pragma once
// The settings dialog of a ZPL II printer: resolution, stock size and copy
// limit of the printer; print mode, orientation and user setup string of the
// label; where the output goes. It edits the driver in place: OK checks every
// box first and writes only when all pass; Cancel, Esc and the close box
// leave every setting as the dialog found it (Port Settings and Restore
// Defaults included).

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class classZPL;

class frmZPLSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmZPLSettings(classZPL& zpl, QWidget* parent = nullptr);

    classZPL& m_oZPL;

    QTabWidget* sstabZPL = nullptr;
    QGroupBox* fraGlobal = nullptr;
    QGroupBox* fraSpecific = nullptr;
    QGroupBox* fraDest = nullptr;
    QLabel* lblPrinterResH = nullptr;
    QLineEdit* txtPrinterResH = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtPrinterResV = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* lblPageWidth = nullptr;
    QLineEdit* txtPageWidth = nullptr;
    QLabel* lblPageHeight = nullptr;
    QLineEdit* txtPageHeight = nullptr;
    QLineEdit* txtMaxCopies = nullptr;
    std::array<QLabel*, 2> lblConsult{};
    QLabel* lblNWOpt = nullptr;
    QComboBox* cboNWP_Opt = nullptr;
    QRadioButton* optPortrait = nullptr;
    QRadioButton* optLandscape = nullptr;
    QLineEdit* txtUSS = nullptr;
    std::array<QRadioButton*, 3> optNWP_Dest{};
    QPushButton* cmdComSettings = nullptr;
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdFile = nullptr;
    QPushButton* cmdReset = nullptr;
    std::array<QPushButton*, 3> cmdAbout{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    static constexpr int kHelpContext = 45;

    int exec() override;
    void Form_Load();
    void LoadMyResStrings();
    void InitControls();
    bool ValidateAndPersist();
    void optNWP_Dest_Click(int index);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cmdComSettings_Click();
    void cmdFile_Click();
    void cmdReset_Click();
    void cmdAbout_Click();

    // Registers the dialog as the driver's setup screen.
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    struct Saved;
    void guard(const QString& handler, const std::function<void()>& body);
    void restore();
    std::shared_ptr<Saved> m_saved;
    bool m_bAccepted = false;
};

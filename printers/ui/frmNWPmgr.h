#pragma once
// "Thermal Printers": the defined thermal printers with Add..., Modify,
// Delete, Help and Close; and the add/modify wizard frmNWP_Add.

#include "printers/classPBoss.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QFrame;
class QKeyEvent;

class frmNWPmgr : public QDialog {
    Q_OBJECT
public:
    explicit frmNWPmgr(classPBoss& boss, QWidget* parent = nullptr);

    QListWidget* lstPrinters = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdModify = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* pnlStatus = nullptr;

    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdDelete_Click();
    void cmdHelp_Click();
    void cmdClose_Click();
    // The letters A, C, D, H and M (either case) act as the buttons; true
    // when the key was one of them.
    bool Form_KeyDown(const QKeyEvent& e);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fillList();
    void enableButtons();
    void status(const QString& s);
    void guard(const char* handler, const std::function<void()>& body);
    classPBoss& m_boss;
};

class frmNWP_Add : public QDialog {
    Q_OBJECT
public:
    frmNWP_Add(classPBoss& boss, NWPWizardState& state, QWidget* parent = nullptr);

    int16_t m_nPage = 0;
    bool m_bNetwork = false;
    bool m_bLastPage = false;

    QLabel* lblInstruct = nullptr;
    QLabel* lblCaption = nullptr;
    QLineEdit* txtName = nullptr;
    QComboBox* cboChoice = nullptr;
    QRadioButton* optFirst = nullptr;
    QRadioButton* optSecond = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    void ShowPage(int16_t nPage);

protected:
    void reject() override { cmdCancel_Click(); }

private:
    // Stores the page's choice; false when the name page refuses its text.
    bool keep(bool bNext);
    int16_t nextPage() const;
    int16_t backPage() const;

    classPBoss& m_boss;
    NWPWizardState& m_w;
};

namespace ThermalPrinterWindows {
// Installs the thermal printers' windows (the manager, the wizard, the mapping dialog, the
// drivers' settings dialogs and the serial settings dialog) for the catalogue.
void Install(classPBoss& boss);
}

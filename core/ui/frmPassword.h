#pragma once
// The password dialog: old password, new password and its confirmation, as
// the mode asks. Passwords are never traced, kept or shown.

#include "core/CoreDialogs.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmPassword : public QDialog {
    Q_OBJECT
public:
    explicit frmPassword(QWidget* parent = nullptr);

    // Inputs, set before the dialog is shown.
    QString m_sTitle;
    int32_t m_nHelpID = 0;
    QString m_sOldMatch;
    std::function<bool(const QString&)> m_fnOldMatches;
    int16_t m_nPasswordMode = 0;
    // Results.
    bool m_bOkSelected = false;
    QString m_sNewPwd;

    // Applies the inputs to the controls (called when shown).
    void LoadMyResStrings();
    PasswordRequest Request() const;

    QLabel* lblOldPwd = nullptr;
    QLineEdit* txtOldPwd = nullptr;
    QLabel* lblNewPwd = nullptr;
    QLineEdit* txtNewPwd = nullptr;
    QLabel* lblConfirmPwd = nullptr;
    QLineEdit* txtConfirmPwd = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    // Shows the dialog for a request (the registered handler of PasswordDialog).
    static PasswordResult ShowFor(const PasswordRequest& req, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
};

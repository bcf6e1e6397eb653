#include "core/ui/frmPassword.h"

#include "core/AppInfo.h"
#include "core/CoreMsgBox.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "model/modVeltraneCommon_title.h"
#include "text/PtText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmPassword::frmPassword(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setModal(true);
    auto makeEdit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(PasswordDialog::kMaxLen);
        return e;
    };
    auto makeLabel = [this](const char* name, const QString& text, QLineEdit* buddy) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setBuddy(buddy);
        return l;
    };
    txtOldPwd = makeEdit("txtOldPwd");
    txtNewPwd = makeEdit("txtNewPwd");
    txtConfirmPwd = makeEdit("txtConfirmPwd");
    // The old password may be longer than a new one is allowed to be.
    txtOldPwd->setMaxLength(32767);
    lblOldPwd = makeLabel("lblOldPwd", QStringLiteral("&Old Password:"), txtOldPwd);
    lblNewPwd = makeLabel("lblNewPwd", QStringLiteral("&New Password:"), txtNewPwd);
    lblConfirmPwd = makeLabel("lblConfirmPwd", QStringLiteral("&Confirm New Password:"), txtConfirmPwd);

    cmdOK = new QPushButton(PtText("ID_BTN_OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(PtText("ID_BTN_CANCEL"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(PtText("ID_BTN_HELP"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));

    auto* grid = new QGridLayout;
    grid->addWidget(lblOldPwd, 0, 0);
    grid->addWidget(txtOldPwd, 0, 1);
    grid->addWidget(lblNewPwd, 1, 0);
    grid->addWidget(txtNewPwd, 1, 1);
    grid->addWidget(lblConfirmPwd, 2, 0);
    grid->addWidget(txtConfirmPwd, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmPassword::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPassword::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPassword::cmdHelp_Click);
}

PasswordRequest frmPassword::Request() const
{
    PasswordRequest r;
    r.m_sTitle = m_sTitle;
    r.m_nHelpID = m_nHelpID;
    r.m_sOldMatch = m_sOldMatch;
    r.m_fnOldMatches = m_fnOldMatches;
    r.m_nPasswordMode = m_nPasswordMode;
    return r;
}

void frmPassword::LoadMyResStrings()
{
    const PasswordRequest req = Request();
    setWindowTitle(m_sTitle.isEmpty() ? QStringLiteral("Password") : m_sTitle);
    modVeltraneCommon::lc_SetModalDlgTitle(*this);
    const bool old = PasswordDialog::ShowsOld(req);
    const bool neu = PasswordDialog::ShowsNew(req);
    const bool confirm = PasswordDialog::ShowsConfirm(req);
    lblOldPwd->setVisible(old);
    txtOldPwd->setVisible(old);
    lblNewPwd->setVisible(neu);
    txtNewPwd->setVisible(neu);
    lblConfirmPwd->setVisible(confirm);
    txtConfirmPwd->setVisible(confirm);
    if (m_nPasswordMode == 2) {
        lblNewPwd->setText(PtText("ID_FRM_PASSWORD_MNU_ENTER_PASSWORD"));
        // An existing password is typed as it was set, whatever its length.
        txtNewPwd->setMaxLength(32767);
    } else if (m_nPasswordMode == 3) {
        lblOldPwd->setText(PtText("ID_FRM_PASSWORD_MNU_ENTER_PASSWORD"));
    }
    cmdHelp->setVisible(m_nHelpID != 0);
    CommonForm::FitWidthToTitle(this);
    CommonForm::SetHelpContext(this, m_nHelpID);
}

void frmPassword::showEvent(QShowEvent* e)
{
    LoadMyResStrings();
    QDialog::showEvent(e);
}

void frmPassword::cmdOK_Click()
{
    const PasswordDialog::Entry entry{txtOldPwd->text(), txtNewPwd->text(), txtConfirmPwd->text()};
    const QString message = PasswordDialog::Validate(Request(), entry);
    if (!message.isEmpty()) {
        CoreMsgBox::Show(message, CoreMsgBox::vbExclamation, windowTitle());
        QLineEdit* focus = message == PasswordDialog::OldPasswordWrongText() ? txtOldPwd : txtNewPwd;
        focus->setFocus();
        focus->selectAll();
        return;
    }
    m_bOkSelected = true;
    m_sNewPwd = m_nPasswordMode == 3 ? QString() : txtNewPwd->text();
    accept();
}

void frmPassword::cmdCancel_Click()
{
    m_bOkSelected = false;
    m_sNewPwd.clear();
    reject();
}

void frmPassword::cmdHelp_Click() { Globals2::ShowHelpDlgID(m_nHelpID); }

PasswordResult frmPassword::ShowFor(const PasswordRequest& req, QWidget* parent)
{
    frmPassword dlg(parent);
    dlg.m_sTitle = req.m_sTitle;
    dlg.m_nHelpID = req.m_nHelpID;
    dlg.m_sOldMatch = req.m_sOldMatch;
    dlg.m_fnOldMatches = req.m_fnOldMatches;
    dlg.m_nPasswordMode = req.m_nPasswordMode;
    dlg.exec();
    return PasswordResult{dlg.m_bOkSelected, dlg.m_sNewPwd};
}

#include "core/ui/frmOptions.h"

#include "core/CoreDialogs.h"
#include "core/ModePassword.h"
#include "core/classTrace.h"
#include "core/modVeltraneCommon.h"
#include "core/mod_Localization.h"
#include "core/ui/CommonForm.h"
#include "model/modVeltraneCommon_title.h"
#include "text/PtText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmOptions::frmOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setModal(true);
    CommonForm::SetHelpContext(this, 36);
    auto check = [this](const char* name) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    chkShowWelcome = check("chkShowWelcome");
    chkShowPageSetup = check("chkShowPageSetup");
    chkPrinterOneCopy = check("chkPrinterOneCopy");
    chkShowNames = check("chkShowNames");
    chkPromptForWizardUponFileNew = check("chkPromptForWizardUponFileNew");
    chkPlivant = check("chkPlivant");
    chkSendBarcodeAsBitmap = check("chkSendBarcodeAsBitmap");
    cmdPassword = new QPushButton(this);
    cmdPassword->setObjectName(QStringLiteral("cmdPassword"));

    fraQBSelection = new QGroupBox(this);
    fraQBSelection->setObjectName(QStringLiteral("fraQBSelection"));
    optQBUnitedStates = new QRadioButton(fraQBSelection);
    optQBUnitedStates->setObjectName(QStringLiteral("optQBUnitedStates"));
    optQBCanada = new QRadioButton(fraQBSelection);
    optQBCanada->setObjectName(QStringLiteral("optQBCanada"));
    chkShowBgWarning = new QCheckBox(fraQBSelection);
    chkShowBgWarning->setObjectName(QStringLiteral("chkShowBgWarning"));
    chkShowRefreshData = new QCheckBox(fraQBSelection);
    chkShowRefreshData->setObjectName(QStringLiteral("chkShowRefreshData"));
    auto* qb = new QVBoxLayout(fraQBSelection);
    qb->addWidget(optQBUnitedStates);
    qb->addWidget(optQBCanada);
    qb->addWidget(chkShowBgWarning);
    qb->addWidget(chkShowRefreshData);

    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* plivant = new QHBoxLayout;
    plivant->addWidget(chkPlivant);
    plivant->addStretch();
    plivant->addWidget(cmdPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    for (QCheckBox* c : {chkShowWelcome, chkShowPageSetup, chkPromptForWizardUponFileNew, chkShowNames,
                         chkPrinterOneCopy, chkSendBarcodeAsBitmap})
        layout->addWidget(c);
    layout->addLayout(plivant);
    layout->addWidget(fraQBSelection);
    layout->addLayout(buttons);

    LoadMyResStrings();
    Form_Load();

    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    connect(cmdPassword, &QPushButton::clicked, this, &frmOptions::cmdPassword_Click);
    connect(chkPlivant, &QCheckBox::clicked, this, &frmOptions::chkPlivant_Click);
}

void frmOptions::LoadMyResStrings()
{
    setWindowTitle(PtText("ID_frmMain_mnuOptions").remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    chkShowWelcome->setText(PtText("ID_FRMOPTIONS_SHOW_WELCOME"));
    chkShowPageSetup->setText(PtText("ID_FRMOPTIONS_SHOW_PAGE_SETUP"));
    chkPromptForWizardUponFileNew->setText(PtText("ID_frmOptions_chkPromptForWizardUponFileNew"));
    chkShowNames->setText(PtText("ID_FRMOPTIONS_SHOW_NAMES"));
    chkPrinterOneCopy->setText(PtText("ID_FRMOPTIONS_PRINTER_ONE_COPY"));
    chkSendBarcodeAsBitmap->setText(PtText("ID_FRMOPTIONS6_String4"));
    chkPlivant->setText(PtText("ID_FRMOPTIONS_PLIVANT"));
    fraQBSelection->setTitle(PtText("ID_FRMOPTIONS6_String1"));
    optQBUnitedStates->setText(PtText("ID_FRMOPTIONS6_String2"));
    optQBCanada->setText(PtText("ID_FRMOPTIONS6_String3"));
    chkShowBgWarning->setText(PtText("ID_FRMOPTIONS_QB_BACKGROUND_REMINDER"));
    chkShowRefreshData->setText(PtText("ID_FRMASKQBREFETCHDATA_String5"));
    cmdOK->setText(PtText("ID_BTN_OK"));
    cmdCancel->setText(PtText("ID_BTN_CANCEL"));
}

void frmOptions::Form_Load()
{
    try {
        modVeltraneCommon::lc_SetModalDlgTitle(*this);
        m_loaded = OptionsModel::Host().ReadOptions();
        chkShowWelcome->setChecked(m_loaded.bShowWelcome);
        chkShowPageSetup->setChecked(m_loaded.bShowPageSetup);
        chkPrinterOneCopy->setChecked(m_loaded.bPtrOneCopy);
        chkShowNames->setChecked(m_loaded.bShowNames);
        chkPromptForWizardUponFileNew->setChecked(m_loaded.bPromptForWizardUponFileNew);
        chkPlivant->setChecked(m_loaded.bPlivant);
        chkSendBarcodeAsBitmap->setChecked(m_loaded.bSendBarcodeAsBitmap);
        optQBCanada->setChecked(m_loaded.sQBCountry == QLatin1String("CA"));
        optQBUnitedStates->setChecked(m_loaded.sQBCountry != QLatin1String("CA"));
        chkShowBgWarning->setChecked(m_loaded.bShowBgWarning);
        chkShowRefreshData->setChecked(m_loaded.bShowRefreshData);
        const bool qb = mod_Localization::IsQuickBooksAllowedForTargetLanguage(g_LangSchemeName);
        fraQBSelection->setEnabled(qb);
        cmdPassword->setText(OptionsModel::PasswordButtonCaption(ModePassword::HasModePassword()));
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmOptions::Form_Load()"));
    }
}

OptionsValues frmOptions::ControlValues() const
{
    OptionsValues v = m_loaded;
    v.bShowWelcome = chkShowWelcome->isChecked();
    v.bShowPageSetup = chkShowPageSetup->isChecked();
    v.bPtrOneCopy = chkPrinterOneCopy->isChecked();
    v.bShowNames = chkShowNames->isChecked();
    v.bPromptForWizardUponFileNew = chkPromptForWizardUponFileNew->isChecked();
    v.bPlivant = chkPlivant->isChecked();
    v.bSendBarcodeAsBitmap = chkSendBarcodeAsBitmap->isChecked();
    v.sQBCountry = optQBCanada->isChecked() ? QStringLiteral("CA") : QStringLiteral("US");
    v.bShowBgWarning = chkShowBgWarning->isChecked();
    v.bShowRefreshData = chkShowRefreshData->isChecked();
    return v;
}

void frmOptions::cmdOK_Click()
{
    try {
        IOptionsHost& host = OptionsModel::Host();
        host.WriteOptions(ControlValues());
        host.OptionsApplied();
        modVeltraneCommon::lc_fnbSetModeState();
        m_bOkSelected = true;
        accept();
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmOptions::cmdOK_Click()"));
    }
}

void frmOptions::cmdCancel_Click()
{
    m_bOkSelected = false;
    reject();
}

void frmOptions::cmdPassword_Click()
{
    try {
        PasswordRequest req;
        req.m_sTitle = cmdPassword->text().remove(QLatin1Char('&'));
        if (ModePassword::HasModePassword()) {
            req.m_nPasswordMode = 0;
            req.m_fnOldMatches = [](const QString& s) { return ModePassword::CheckModePassword(s); };
        } else {
            req.m_nPasswordMode = 1;
        }
        const PasswordResult r = PasswordDialog::Show(req);
        if (r.m_bOkSelected && ModePassword::WriteModePassword(r.m_sNewPwd))
            cmdPassword->setText(OptionsModel::PasswordButtonCaption(ModePassword::HasModePassword()));
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmOptions::cmdPassword_Click()"));
    }
}

void frmOptions::chkPlivant_Click()
{
    if (m_bSettingPlivant || !ModePassword::HasModePassword())
        return;
    try {
        // A set password must be typed before the mode changes.
        PasswordRequest req;
        req.m_sTitle = chkPlivant->text().remove(QLatin1Char('&'));
        req.m_nPasswordMode = 3;
        req.m_fnOldMatches = [](const QString& s) { return ModePassword::CheckModePassword(s); };
        if (!PasswordDialog::Show(req).m_bOkSelected) {
            m_bSettingPlivant = true;
            chkPlivant->setChecked(!chkPlivant->isChecked());
            m_bSettingPlivant = false;
        }
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmOptions::chkPlivant_Click()"));
    }
}

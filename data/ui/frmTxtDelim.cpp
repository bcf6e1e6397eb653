/*
 * Asks for the delimiter of a text source: four fixed choices, or a text typed by the user.
 * m_sDelim holds the current choice throughout: it starts with the caller's value and is then
 * replaced by option clicks and by typing. AskDelimiter copies it out only when OK was accepted.
 * The handlers run through guarded, so an error in one does not end the dialog.
 */
#include "data/ui/frmTxtDelim.h"

#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "data/clsTable.h"
#include "print/modVeltraneCommon_sts.h"
#include "text/classPtResource.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

namespace {
// Runs a handler; an error is reported and the dialog goes on.
void guarded(const char* sProc, const std::function<void()>& f)
{
    classTrace::Guarded(QStringLiteral("frmTxtDelim::") + QLatin1String(sProc), f);
}
}

frmTxtDelim::frmTxtDelim(const QString& sDelim, QWidget* parent) : QDialog(parent), m_sDelim(sDelim)
{
    setObjectName(QStringLiteral("frmTxtDelim"));
    setModal(true);
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmTxtDelim::Load"));
    fraDelim = new QGroupBox(this);
    fraDelim->setObjectName(QStringLiteral("fraDelim"));
    auto* box = new QVBoxLayout(fraDelim);
    // All five buttons share fraDelim as parent, which makes them exclude each other. The fifth is
    // placed further down, in one row with its text box.
    for (int i = 0; i < 5; ++i) {
        optDelim[i] = new QRadioButton(fraDelim);
        optDelim[i]->setObjectName(QStringLiteral("optDelim(%1)").arg(i));
        connect(optDelim[i], &QRadioButton::clicked, this, [this, i] { guarded("optDelim_Click()", [&] { optDelim_Click(i); }); });
        if (i < 4)
            box->addWidget(optDelim[i]);
    }
    txtOther = new QLineEdit(fraDelim);
    txtOther->setObjectName(QStringLiteral("txtOther"));
    CommonForm::SelectAllOnFocus(txtOther);
    auto* other = new QHBoxLayout;
    other->addWidget(optDelim[4]);
    other->addWidget(txtOther);
    box->addLayout(other);
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraDelim);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] { guarded("cmdOK_Click()", [&] { cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { guarded("cmdCancel_Click()", [&] { cmdCancel_Click(); }); });

    LoadMyResStrings();
    CommonForm::SetHelpContext(this, 5);
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    // Builds on the title that LoadMyResStrings has set, and must come before FitWidthToTitle so
    // that the full title is measured.
    setWindowTitle(modVeltraneCommon::ModalDlgTitle(windowTitle()));
    CommonForm::FitWidthToTitle(this);
    CommonForm::CenterForm(this);
    txtOther->setEnabled(false);
    txtOther->clear();
    m_bOkSelected = false;
    // An empty delimiter is taken as a comma, so the dialog opens with a usable choice.
    if (m_sDelim.isEmpty())
        m_sDelim = QStringLiteral(",");
    const int option = classEDS::GetDelimiterType(m_sDelim);
    // Type 4 is the free text. It goes into the box first because optDelim_Click(4) reads m_sDelim
    // back from there; with the box still empty, the caller's delimiter would be lost.
    if (option == 4) {
        const QString keep = m_sDelim;
        txtOther->setText(keep);
    }
    optDelim[option]->setChecked(true);
    // setChecked sends no clicked signal, so the handler is called directly.
    optDelim_Click(option);
    // Connected after the box has been filled, so only later changes to the text reach m_sDelim.
    connect(txtOther, &QLineEdit::textChanged, this,
            [this](const QString& s) { guarded("txtOther_Change()", [&] { m_sDelim = s; }); });
    m_bLoaded = true;
}

bool frmTxtDelim::AskDelimiter(QString& sDelim, QWidget* parent)
{
    frmTxtDelim dlg(sDelim, parent);
    dlg.exec();
    // On cancel the caller's string keeps its old value, whatever was clicked meanwhile.
    if (dlg.m_bOkSelected)
        sDelim = dlg.m_sDelim;
    return dlg.m_bOkSelected;
}

void frmTxtDelim::LoadMyResStrings()
{
    const classPtResource& r = g_objPtResource;
    setWindowTitle(r.Text("ID_FRM_TXTDELIM_TITLE"));
    cmdOK->setText(r.Text("ID_BTN_OK"));
    cmdCancel->setText(r.Text("ID_BTN_CANCEL"));
    fraDelim->setTitle(r.Text("ID_frmTxtDelim_fraDelim"));
    for (int i = 0; i < 5; ++i)
        optDelim[i]->setText(r.Text(QStringLiteral("ID_frmTxtDelim_optDelim_%1").arg(i)));
}

void frmTxtDelim::optDelim_Click(int nIndex)
{
    if (nIndex < 4) {
        txtOther->setEnabled(false);
        m_sDelim = clsTable::DelimiterOfType(nIndex);
        return;
    }
    txtOther->setEnabled(true);
    // Text typed earlier is still in the box and counts again on return to this option. It may be
    // empty; cmdOK_Click checks it.
    m_sDelim = txtOther->text();
    // During construction m_bLoaded is false, so the focus is moved only for a user's click.
    if (m_bLoaded)
        txtOther->setFocus(Qt::OtherFocusReason);
}

void frmTxtDelim::cmdOK_Click()
{
    // Only free text needs checking. If it is refused, the dialog stays open with the text
    // selected for retyping.
    if (optDelim[4]->isChecked() && !clsTable::IsOtherDelimiter(txtOther->text())) {
        txtOther->setFocus(Qt::OtherFocusReason);
        CommonForm::SelectAllText(txtOther);
        return;
    }
    m_bOkSelected = true;
    accept();
}

void frmTxtDelim::cmdCancel_Click()
{
    m_bOkSelected = false;
    // Named with its class because this dialog's own reject calls cmdCancel_Click, and a plain
    // call would recurse without end.
    QDialog::reject();
}

void frmTxtDelim::reject() { cmdCancel_Click(); }

/*
 * Asks a yes/no question about fetching QuickBooks data again and records the reply on the data
 * source. The buttons and Esc go through answer, which passes on the reply with the check box
 * state and ends the dialog. The close box takes its own path and only turns the refresh off.
 * m_bAnswered ensures that one reply is recorded, whichever way the dialog ends.
 */
#include "data/ui/frmAskQBRefetchData.h"

#include "core/ui/CommonForm.h"
#include "data/IQBDataSource.h"
#include "data/basEDSnew_QuickBooks.h"
#include "text/classPtResource.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAskQBRefetchData::frmAskQBRefetchData(IQBDataSource& eds, QWidget* parent) : QDialog(parent), m_eds(eds)
{
    setObjectName(QStringLiteral("frmAskQBRefetchData"));
    setModal(true);
    lblInstruction = new QLabel(this);
    lblInstruction->setObjectName(QStringLiteral("lblInstruction"));
    lblInstruction->setWordWrap(true);
    lblQuestion = new QLabel(this);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    cmdYes = new QPushButton(this);
    cmdYes->setObjectName(QStringLiteral("cmdYes"));
    // Enter means Yes, even with the focus on No, because No gives up auto-default below.
    cmdYes->setDefault(true);
    cmdNo = new QPushButton(this);
    cmdNo->setObjectName(QStringLiteral("cmdNo"));
    cmdNo->setAutoDefault(false);
    chkDontShowEachTime = new QCheckBox(this);
    chkDontShowEachTime->setObjectName(QStringLiteral("chkDontShowEachTime"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdYes);
    buttons->addWidget(cmdNo);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInstruction);
    layout->addWidget(lblQuestion);
    layout->addLayout(buttons);
    layout->addWidget(chkDontShowEachTime);
    setFixedWidth(339);   // 5085 twips
    LoadMyResStrings();
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    CommonForm::SetHelpContext(this, 77);
    CommonForm::CenterForm(this);
    connect(cmdYes, &QPushButton::clicked, this, [this] { answer(true); });
    connect(cmdNo, &QPushButton::clicked, this, [this] { answer(false); });
}

void frmAskQBRefetchData::LoadMyResStrings()
{
    setWindowTitle(g_objPtResource.Text("ID_FRMASKQBREFETCHDATA_String1"));
    lblInstruction->setText(g_objPtResource.Text("ID_FRMASKQBREFETCHDATA_String6"));
    lblQuestion->setText(g_objPtResource.Text("ID_FRMASKQBREFETCHDATA_String2"));
    cmdYes->setText(g_objPtResource.Text("ID_BTN_YES"));
    cmdNo->setText(g_objPtResource.Text("ID_BTN_NO"));
    chkDontShowEachTime->setText(g_objPtResource.Text("ID_frmQBInBgWarning_chkDontShowEachTime"));
}

// The flag is set first, so a close event that follows done cannot replace a Yes with the No of
// closeEvent.
void frmAskQBRefetchData::answer(bool bYes)
{
    m_bAnswered = true;
    QBRefetchQuestion::Answer(m_eds, bYes, chkDontShowEachTime->isChecked());
    done(bYes ? QDialog::Accepted : QDialog::Rejected);
}

// Esc before a reply counts as No and includes the check box state. After a reply only the base
// class's closing is left to do.
void frmAskQBRefetchData::reject()
{
    if (!m_bAnswered)
        answer(false);
    else
        QDialog::reject();
}

void frmAskQBRefetchData::closeEvent(QCloseEvent* e)
{
    // The close box: No, without storing the reminder.
    if (!m_bAnswered) {
        // Must be set before the base handler runs. That handler calls reject, which would
        // otherwise go to answer(false) and pass on the check box after all.
        m_bAnswered = true;
        m_eds.SetbRefreshQBData(false);
    }
    QDialog::closeEvent(e);
}

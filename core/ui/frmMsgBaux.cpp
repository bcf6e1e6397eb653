#include "core/ui/frmMsgBaux.h"
#include "text/PtText.h"


#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmMsgBaux::frmMsgBaux(const MsgBauxRequest& req, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMsgBaux"));
    setModal(true);
    setWindowTitle(req.sTitle);
    lblMsg = new QLabel(req.sMsg, this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setWordWrap(true);
    chkBox = new QCheckBox(req.sCheckCaption, this);
    chkBox->setObjectName(QStringLiteral("chkBox"));
    chkBox->setVisible(!req.sCheckCaption.isEmpty());
    cmdOK = new QPushButton(PtText("ID_BTN_OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdYes = new QPushButton(PtText("ID_BTN_YES"), this);
    cmdYes->setObjectName(QStringLiteral("cmdYes"));
    cmdNo = new QPushButton(PtText("ID_BTN_NO"), this);
    cmdNo->setObjectName(QStringLiteral("cmdNo"));
    const bool yesNo = req.nButtons == 4;
    cmdOK->setVisible(!yesNo);
    cmdYes->setVisible(yesNo);
    cmdNo->setVisible(yesNo);
    (yesNo ? cmdYes : cmdOK)->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdYes);
    buttons->addWidget(cmdNo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMsg);
    layout->addWidget(chkBox);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] { finish(1); });
    connect(cmdYes, &QPushButton::clicked, this, [this] { finish(6); });
    connect(cmdNo, &QPushButton::clicked, this, [this] { finish(7); });
}

void frmMsgBaux::finish(int16_t nButton)
{
    m_result.nButton = nButton;
    m_result.bTicked = chkBox->isChecked();
    accept();
}

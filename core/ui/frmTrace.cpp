#include "core/ui/frmTrace.h"
#include "text/PtText.h"


#include <QFont>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmTrace::frmTrace(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTrace"));
    setModal(false);
    setWindowTitle(QStringLiteral("Trace"));
    lstTrace = new QListWidget(this);
    lstTrace->setObjectName(QStringLiteral("lstTrace"));
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    lstTrace->setFont(mono);
    cmdClear = new QPushButton(PtText("ID_BTN_CLEAR"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClose = new QPushButton(PtText("ID_BTN_CLOSE"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClear);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstTrace);
    layout->addLayout(buttons);
    resize(640, 400);
    connect(cmdClear, &QPushButton::clicked, this, &frmTrace::cmdClear_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::hide);
}

void frmTrace::AddTracePiece(const QString& sPiece)
{
    lstTrace->addItem(sPiece);
    while (lstTrace->count() > kMaxPieces)
        delete lstTrace->takeItem(0);
    lstTrace->scrollToBottom();
}

void frmTrace::cmdClear_Click() { lstTrace->clear(); }

/*
 * Asks the user how to go on after a drawing error and leaves the answer in m_nResult. The
 * constructor creates all four buttons and shows either OK or the three choices, by the request's
 * button type. Each click goes through finish, which works out the result and closes the dialog.
 * Closing it another way, as with Esc, leaves m_nResult at Ignore, its starting value.
 */
#include "core/ui/frmErrDraw.h"

#include "core/ui/CommonForm.h"
#include "model/modVeltraneCommon_title.h"
#include "text/PtText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString frmErrDraw::DontShowText() { return QStringLiteral("Don't show this message again."); }

frmErrDraw::frmErrDraw(const DrawErrorRequest& req, QWidget* parent)
    : QDialog(parent), m_nButtonType(req.nButtonType)
{
    setObjectName(QStringLiteral("frmErrDraw"));
    setWindowTitle(req.sCaption);
    modVeltraneCommon::lc_SetModalDlgTitle(*this);
    setModal(true);

    lblMsg = new QLabel(req.sMsg, this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setWordWrap(true);
    lblMsg->setTextInteractionFlags(Qt::TextSelectableByMouse);

    chkDontShow = new QCheckBox(this);
    chkDontShow->setObjectName(QStringLiteral("chkDontShow"));
    QString more = req.sMore;
    // Puts a space between the request's own text and the fixed phrase unless one is there; an
    // empty text leaves the phrase alone.
    if (!more.isEmpty() && !more.endsWith(QLatin1Char(' ')))
        more += QLatin1Char(' ');
    chkDontShow->setText(more + DontShowText());
    // A hidden box still exists and stays unticked, so finish can read it either way.
    chkDontShow->setVisible(req.bIncludeDontShow);

    cmdIgnore = new QPushButton(QStringLiteral("&Ignore"), this);
    cmdIgnore->setObjectName(QStringLiteral("cmdIgnore"));
    cmdIgnoreAll = new QPushButton(QStringLiteral("Ignore &To All"), this);
    cmdIgnoreAll->setObjectName(QStringLiteral("cmdIgnoreAll"));
    cmdAbort = new QPushButton(QStringLiteral("&Abort"), this);
    cmdAbort->setObjectName(QStringLiteral("cmdAbort"));
    cmdOK = new QPushButton(PtText("ID_BTN_OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));

    // Type 2 alone gives the single OK button; any other value gives the three choices.
    const bool okOnly = m_nButtonType == 2;
    cmdIgnore->setVisible(!okOnly);
    cmdIgnoreAll->setVisible(!okOnly);
    cmdAbort->setVisible(!okOnly);
    cmdOK->setVisible(okOnly);
    (okOnly ? cmdOK : cmdIgnore)->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdIgnore, cmdIgnoreAll, cmdAbort, cmdOK})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMsg);
    layout->addWidget(chkDontShow);
    layout->addLayout(buttons);
    CommonForm::FitWidthToTitle(this);

    connect(cmdIgnore, &QPushButton::clicked, this, &frmErrDraw::cmdIgnore_Click);
    connect(cmdIgnoreAll, &QPushButton::clicked, this, &frmErrDraw::cmdIgnoreAll_Click);
    connect(cmdAbort, &QPushButton::clicked, this, &frmErrDraw::cmdAbort_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmErrDraw::cmdOK_Click);
}

// Accepts the dialog even for Abort, so callers must read m_nResult and not the dialog's return
// code.
void frmErrDraw::finish(int16_t nButton)
{
    m_nResult = DrawErrorDialog::ResultOf(m_nButtonType, nButton, chkDontShow->isChecked());
    accept();
}

void frmErrDraw::cmdIgnore_Click() { finish(DrawErrorDialog::kIgnore); }
void frmErrDraw::cmdIgnoreAll_Click() { finish(DrawErrorDialog::kIgnoreToAll); }
void frmErrDraw::cmdAbort_Click() { finish(DrawErrorDialog::kAbort); }
// OK passes the code for Ignore; ResultOf can still tell the two apart by the button type.
void frmErrDraw::cmdOK_Click() { finish(DrawErrorDialog::kIgnore); }

/*
 * Delivers one text to a callback after a delay and then marks itself unloaded. SendTheMessage
 * stores the text and starts the timer, whose timeout copies it into the hidden text box, passes
 * it to the callback and ends in Form_Unload. WaitUntilUnloaded runs a local event loop that
 * Form_Unload quits through m_wait, so it has to be called after SendTheMessage.
 */
#include "app/frmPrevInst.h"

#include "text/PtText.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

frmPrevInst::frmPrevInst(Poke poke, QWidget* parent)
    // A fixed frame with neither minimize, maximize nor close box, kept out of the task bar.
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_poke(std::move(poke))
{
    setObjectName(QStringLiteral("frmPrevInst"));
    setFixedSize(4680 / 15, 1695 / 15);
    auto* layout = new QVBoxLayout(this);
    txtDDE = new QLineEdit(this);
    txtDDE->setObjectName(QStringLiteral("txtDDE"));
    txtDDE->hide();
    lblDesc = new QLabel(this);
    lblDesc->setObjectName(QStringLiteral("lblDesc"));
    lblDesc->setWordWrap(true);
    lblSts = new QLabel(this);
    lblSts->setObjectName(QStringLiteral("lblSts"));
    layout->addWidget(lblDesc);
    layout->addWidget(lblSts);
    tmrLoad = new QTimer(this);
    tmrLoad->setObjectName(QStringLiteral("tmrLoad"));
    tmrLoad->setSingleShot(true);
    tmrLoad->setTimerType(Qt::PreciseTimer);
    connect(tmrLoad, &QTimer::timeout, this, &frmPrevInst::tmrLoad_Timer);
    Form_Load();
}

void frmPrevInst::Form_Load()
{
    setWindowState(Qt::WindowMinimized);
    setWindowTitle(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    lblDesc->setText(PtText("ID_FRM_PREVINST_APP_RUNNING"));
    lblSts->setText(QString());
}

void frmPrevInst::SendTheMessage(const QString& sMessage, int nIntervalMs)
{
    m_sMessage = sMessage;
    // Clears the mark of an earlier send; left true, it would make WaitUntilUnloaded return at
    // once.
    m_bUnloaded = false;
    tmrLoad->setInterval(nIntervalMs);
    tmrLoad->start();
}

void frmPrevInst::tmrLoad_Timer()
{
    tmrLoad->stop();
    // The send's outcome is the sender's to judge; whatever happens, the window goes away.
    try {
        txtDDE->setText(m_sMessage);
        if (m_poke)
            m_poke(txtDDE->text());
    } catch (...) {
    }
    Form_Unload();
}

void frmPrevInst::Form_Unload()
{
    m_bUnloaded = true;
    hide();
    if (m_wait)
        m_wait->quit();
}

void frmPrevInst::WaitUntilUnloaded()
{
    // With no timer running, no timeout is due that would end the loop, so the call returns
    // instead of blocking.
    if (m_bUnloaded || !tmrLoad->isActive())
        return;
    QEventLoop wait;
    m_wait = &wait;
    wait.exec();
    // The loop is a local, so the pointer must not outlive this call; Form_Unload tests it for
    // null.
    m_wait = nullptr;
}

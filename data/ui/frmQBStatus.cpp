/*
 * Runs the parse of a QuickBooks response on the user interface thread while a modal window shows
 * the count. Run sets the state, hooks the model's callbacks and enters exec; showEvent then
 * queues Form_Activate, which parses, keeps the outcome and closes the window. Run unhooks the
 * callbacks and returns that outcome. Cancel works because the model's yield callback lets waiting
 * events through during the parse.
 */
#include "data/ui/frmQBStatus.h"

#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "data/IQBDataSource.h"
#include "data/modQuickBooksUtils.h"
#include "text/PtText.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmQBStatus::frmQBStatus(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmQBStatus"));
    setModal(true);
    // Only the title is asked for, so the window has no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblDescription);
    layout->addWidget(lblCount);
    layout->addLayout(buttons);
    LoadMyResStrings();
    // sizeHint depends on the captions, so this has to follow LoadMyResStrings.
    setFixedWidth(std::max(307, sizeHint().width()));   // 4605 twips, or what the text needs
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { classTrace::Guarded(QStringLiteral("frmQBStatus::cmdCancel_Click"), [this] { cmdCancel_Click(); }); });
}

void frmQBStatus::LoadMyResStrings()
{
    setWindowTitle(g_objPtResource.Text("ID_FRMQBSTATUS_String1"));
    lblDescription->setText(g_objPtResource.Text("ID_FRMQBSTATUS_String2"));
    cmdCancel->setText(g_objPtResource.Text("ID_BTN_CANCEL"));
}

QBParseOutcome frmQBStatus::Run(QBStatusModel& model, const QBStatusModel::Options& options)
{
    m_model = &model;
    m_options = options;
    // The state of an earlier run is reset here, including the Cancel button below, so one window
    // can serve several runs.
    m_outcome = {};
    m_bFirstActivate = true;
    m_bClosing = false;
    cmdCancel->setEnabled(true);
    model.onCount = [this](const QString& s) { lblCount->setText(s); };
    model.onYield = [] { QApplication::processEvents(); };
    if (QWidget* main = parentWidget())
        setWindowIcon(main->windowIcon());
    CommonForm::CenterForm(this);
    exec();
    // The count callback captures this window, so it must not stay in the model, which may live
    // longer.
    model.onCount = {};
    model.onYield = {};
    m_model = nullptr;
    return m_outcome;
}

void frmQBStatus::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Queued rather than called, so that the parse starts inside exec's event loop. A direct call
    // would reach done before that loop had begun.
    if (m_bFirstActivate)
        QTimer::singleShot(0, this, &frmQBStatus::Form_Activate);
}

void frmQBStatus::Form_Activate()
{
    // A second showing may queue another call. The flag is cleared before processEvents below, so
    // such a call finds it false and returns.
    if (!m_bFirstActivate || !m_model)
        return;
    m_bFirstActivate = false;
    // The fetch's hourglass gives way to the normal pointer while the window
    // is up, so that Cancel is plainly there to press.
    const CommonForm::NormalPointer pointer;
    lblCount->clear();
    QApplication::processEvents();
    try {
        m_outcome = m_model->ParseResponseXML(m_model->sTableName, modQuickBooksUtils::QBInterfaceFilePath(), m_options);
    } catch (...) {
        // No exception may pass into Qt's event loop. It becomes a Failed outcome with a message,
        // and the window still closes.
        classTrace::Current().SysError(QStringLiteral("frmQBStatus::Form_Activate"));
        m_outcome.result = QBParseResult::Failed;
        m_outcome.sMessage = PtText("ID_CLS_QBDATA_RESPONSE_NOT_PARSED");
    }
    // Set before done, because closeEvent refuses any close while it is false.
    m_bClosing = true;
    done(QDialog::Accepted);
}

void frmQBStatus::cmdCancel_Click()
{
    if (m_model && m_model->DataSource())
        m_model->DataSource()->SetbQBDataFetchCanceled(true);
    cmdCancel->setEnabled(false);
}

void frmQBStatus::closeEvent(QCloseEvent* e)
{
    // Only the program closes the window.
    bool bRefuse = true;
    // bRefuse starts as true, so the window stays open if the guarded test itself fails.
    classTrace::Guarded(QStringLiteral("frmQBStatus::Form_QueryUnload"), [&] { bRefuse = !m_bClosing; });
    if (bRefuse)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

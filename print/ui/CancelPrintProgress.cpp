#include "print/ui/CancelPrintProgress.h"

#include "print/ui/frmCancelPrint.h"
#include "printers/PrinterServices.h"
#include "text/classPtResource.h"

#include <QCoreApplication>

namespace {
void yield(int times)
{
    for (int i = 0; i < times; ++i)
        QCoreApplication::processEvents();
}
}

CancelPrintProgress::CancelPrintProgress(QWidget* parent)
    : m_parent(parent)
{
}

CancelPrintProgress::~CancelPrintProgress() = default;

void CancelPrintProgress::State(bool bStarting, int16_t nMode)
{
    if (bStarting) {
        m_bCancel = false;
        m_bCancelSeen = false;
        m_window = std::make_unique<frmCancelPrint>(nMode, m_parent);
        m_window->SetCancelHandler([this] { CancelMe(); });
        // A serial printer's drain wait gives up on the job's cancel.
        *SerialDrain::CancelCheck() = [this] { return m_bCancel; };
        // The job holds the document: nothing else takes commands while it runs.
        m_window->setWindowModality(Qt::ApplicationModal);
        m_window->show();
        m_window->repaint();
        yield(1);
        return;
    }
    // The notice only when the job really stopped on the user's cancel.
    if (m_bCancelSeen && m_window) {
        m_window->fnbTitleStr(g_objPtResource.ID_CLS_BOSS_PRINT_CANCELED() + QStringLiteral("..."));
        yield(101);
    }
    *SerialDrain::CancelCheck() = {};
    m_bCancel = false;
    m_bCancelSeen = false;
    m_window.reset();
}

void CancelPrintProgress::Percent(float fN, float fM)
{
    if (m_window)
        m_window->fnbPercent(fN, fM);
}

bool CancelPrintProgress::CheckForCancel()
{
    yield(11);
    if (m_bCancel)
        m_bCancelSeen = true;
    return m_bCancel;
}

void CancelPrintProgress::LabPercent()
{
    if (m_window)
        m_window->fnbLabPercent();
}

void CancelPrintProgress::PageZB(int32_t nPageZB)
{
    if (m_window)
        m_window->fnbPageZB(nPageZB);
}

void CancelPrintProgress::Title(const QString& sTitle)
{
    if (m_window)
        m_window->fnbTitleStr(sTitle);
}

void CancelPrintProgress::CancelButton(bool bFlag)
{
    if (m_window)
        m_window->fnbCancelButton(bFlag);
}

void CancelPrintProgress::TotalRecs(int32_t nTotal)
{
    if (m_window)
        m_window->TotalRecs(static_cast<float>(nTotal));
}

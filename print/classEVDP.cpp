/*
 * Turns a print job's progress calls into fill, text and button changes on the grid's panes,
 * pumping events between steps so that a Cancel click can set the flag the job polls.
 */
#include "print/classEVDP.h"

#include "platform/DialogService.h"
#include "text/classPtResource.h"

#include <QCoreApplication>

namespace {
void pump(int n)
{
    for (int i = 0; i < n; ++i)
        QCoreApplication::processEvents();
}
}

void classEVDP::State(bool bStarting, int16_t)
{
    if (bStarting) {
        m_bCancel = false;
        m_panes.SetCancelButton(true, true);
        m_panes.SetStatusFill(true, 0);
        pump(1);
        return;
    }
    m_panes.SetStatusTextColor(0);
    m_panes.SetCancelButton(false, false);
    m_panes.SetStatusFill(false, 0);
    if (m_bCancel)
        DialogService::Current().MsgBox(g_objPtResource.ID_CLS_EVDP_PRINT_CANCELED() + QStringLiteral("..."),
                                        Vb::vbOKOnly);
    m_bCancel = false;
    m_panes.SetStatusText(QString());
}

void classEVDP::CancelMe()
{
    m_bCancel = true;
    m_panes.SetCancelButton(true, false);
}

bool classEVDP::CheckForCancel()
{
    // Pending events are handled first, so that a waiting click can reach CancelMe before the flag
    // is read.
    pump(11);
    return m_bCancel;
}

void classEVDP::Percent(float fN, float fM)
{
    // A zero total gives 0 instead of dividing; 25 of 50 gives 50, which turns the text white.
    const float p = fM != 0 ? fN / fM * 100.0f : 0.0f;
    m_panes.SetStatusFill(true, p);
    m_panes.SetStatusTextColor(p >= 49.0f ? 0xFFFFFFu : 0u);
    if (!m_bTotalShown && m_fTotal != 0) {
        m_panes.PrtTotal(g_objPtResource.ID_PRINTING_WORD(), static_cast<int32_t>(m_fTotal));
        m_bTotalShown = true;
    }
    pump(1);
}

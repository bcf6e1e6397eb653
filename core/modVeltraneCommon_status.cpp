/*
 * Writes the size, the pointer position and messages to panels of the main window's status bar,
 * and has menus and tools set again after a mode change. The procedures that touch the window
 * catch every exception and report it to the trace, so a failed status update does not break off
 * the caller's work. The status bar is fetched on each call and may be null.
 */
#include "core/modVeltraneCommon.h"

#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "platform/Vb.h"

namespace modVeltraneCommon {

void lc_StsMouseDelta(float fWidth, float fHeight)
{
    try {
        IStatusBar* bar = WindowServices::StatusBar();
        if (!bar)
            return;
        // Only two zeros empty the panel; width 0 with height 1.5 still shows "0.000 x  1.500".
        if (fWidth == 0 && fHeight == 0) {
            bar->SetStatusText(kPanelMouseDelta, QString());
            return;
        }
        // A backslash makes the next character literal. The first format already ends in a blank
        // and another is added, hence two blanks after the "x".
        bar->SetStatusText(kPanelMouseDelta, Vb::Format(double(fWidth), QStringLiteral("#0.000\\ \\x\\ ")) +
                                                 QLatin1Char(' ') + Vb::Format(double(fHeight), QStringLiteral("#0.000")));
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("lc_StsMouseDelta()"));
    }
}

QString StsMousePosText(float fX, float fY)
{
    // The escaped comma is printed after the number; unescaped it would be read as part of the
    // number format.
    return Vb::Format(double(fX), QStringLiteral("#0.000\\,")) + QLatin1Char(' ') +
           Vb::Format(double(fY), QStringLiteral("#0.000"));
}

void lc_StsMousePos(float fX, float fY)
{
    try {
        if (IStatusBar* bar = WindowServices::StatusBar())
            bar->SetStatusText(kPanelMouseXY, StsMousePosText(fX, fY));
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("lc_StsMousePos()"));
    }
}

void lc_fnStatus(const QString& sText)
{
    try {
        IStatusBar* bar = WindowServices::StatusBar();
        if (!bar)
            return;
        const QString s = sText + QLatin1Char(' ');
        QString fitted = s;
        // Has its own catch so that a failure in measuring still shows the message, only not
        // shortened.
        try {
            fitted = bar->FitToPanel(kPanelSts, s);
        } catch (...) {
            classTrace::Current().SysError(QStringLiteral("lc_fnStatus()"));
            fitted = s;
        }
        bar->SetStatusText(kPanelSts, fitted);
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("lc_fnStatus()"));
    }
}

void lc_fnbSetModeState()
{
    try {
        WindowServices::RefreshContext(3);
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("lc_fnbSetModeState()"));
    }
}

}

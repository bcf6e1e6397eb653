/*
 * Runs the wizard modally and, when the user asks for it there, replaces it with the tips window.
 * The last page handed to the tips is remembered, so the next wizard starts there. The tips window
 * is held in one pointer, and opening the wizard first empties it, so the two are not up together.
 */
#include "wizard/classLabelWizard_Window.h"

#include "core/AppState.h"
#include "core/Globals1.h"
#include "core/ini.h"
#include "wizard/LabelWizardWindowService.h"

classLabelWizard_Window::classLabelWizard_Window()
{
    ResetWindowPositions();
    ForgetMiniWindowWasUp();
}

void classLabelWizard_Window::ResetWindowPositions()
{
    // The form reads -1 as no stored place and centres itself.
    for (const char* section : {kWizardSection, kTipsSection})
        for (const char* key : {"Left", "Top"})
            ini::WriteIniValue(QLatin1String(section), QLatin1String(key), QStringLiteral("-1"));
}

void classLabelWizard_Window::ForgetMiniWindowWasUp()
{
    m_nMajor = -1;
    m_nMinor = -1;
}

void classLabelWizard_Window::ShowWizardWindow()
{
    if (g_bEditMode) {
        Globals1::fnbMsgEditingMode();
        return;
    }
    UnloadTipsWindow();
    std::unique_ptr<ILabelWizardDialog> wizard = WizardWindows().Current().NewWizard();
    if (!wizard)
        return;
    wizard->Friend_PreLoadInit(m_nMajor, m_nMinor);
    wizard->ShowModal();
    // The answers are copied out before the reset below destroys the dialog.
    const bool bTips = wizard->ActionIsLaunchMiniWindow();
    const int32_t nMajor = bTips ? wizard->ActionReturnFromMiniWindowMajorTab() : -1;
    const int32_t nMinor = bTips ? wizard->ActionReturnFromMiniWindowMinorTab() : -1;
    wizard.reset();
    if (!bTips)
        return;
    WizardWindows().Current().UnSelectAll();
    ShowTipsWindow(nMajor, nMinor);
    // Stored after the wizard has gone, because the callback the form receives while loading can
    // clear the remembered page.
    m_nMajor = int16_t(nMajor);
    m_nMinor = int16_t(nMinor);
}

void classLabelWizard_Window::MiniWindowGoingAway(bool blnShowWizard)
{
    UnloadTipsWindow();
    if (blnShowWizard)
        ShowWizardWindow();
}

void classLabelWizard_Window::WizardShouldLoseItsMind() { UnloadTipsWindow(); }

void classLabelWizard_Window::ShowTipsWindow(int32_t intMajor, int32_t intMinor)
{
    m_tips = WizardWindows().Current().NewTips();
    if (!m_tips)
        return;
    m_tips->PreloadSetTipsContext(intMajor, intMinor);
    m_tips->Show();
}

void classLabelWizard_Window::UnloadTipsWindow() { m_tips.reset(); }

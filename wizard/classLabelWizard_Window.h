#pragma once
// The single entry point of the label wizard: opens the wizard modally at the remembered page
// and hands over between the wizard and its tips window. The windows come from the installed
// ILabelWizardWindows (wizard/LabelWizardWindowService.h).

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// The wizard window as the controller drives it; destroying it unloads the window.
class ILabelWizardDialog {
public:
    virtual ~ILabelWizardDialog() = default;
    virtual void Friend_PreLoadInit(int16_t intMajor, int16_t intMinor) = 0;
    // Shows the window modally; returns when it hid itself or was closed.
    virtual void ShowModal() = 0;
    virtual bool ActionIsLaunchMiniWindow() const = 0;
    virtual int32_t ActionReturnFromMiniWindowMajorTab() const = 0;
    virtual int32_t ActionReturnFromMiniWindowMinorTab() const = 0;
};

// The tips window; destroying it unloads the window.
class ILabelWizardTips {
public:
    virtual ~ILabelWizardTips() = default;
    virtual void PreloadSetTipsContext(int32_t intMajor, int32_t intMinor) = 0;
    // Shows it modeless, lets pending events run once and keeps it above all windows.
    virtual void Show() = 0;
};

class classLabelWizard_Window {
public:
    // Positions reset for this run; no remembered page.
    classLabelWizard_Window();

    void ShowWizardWindow();
    void MiniWindowGoingAway(bool blnShowWizard);
    void ForgetMiniWindowWasUp();
    void WizardShouldLoseItsMind();
    int16_t MajorStartupTab() const { return m_nMajor; }
    int16_t MinorStartupTab() const { return m_nMinor; }
    bool TipsWindowShown() const { return bool(m_tips); }

    // Settings sections of the two windows.
    static constexpr const char* kWizardSection = "frmLabelWizard";
    static constexpr const char* kTipsSection = "frmLabelWizerdMini";

private:
    void ResetWindowPositions();
    void ShowTipsWindow(int32_t intMajor, int32_t intMinor);
    void UnloadTipsWindow();

    int16_t m_nMajor = -1;
    int16_t m_nMinor = -1;
    std::unique_ptr<ILabelWizardTips> m_tips;
};

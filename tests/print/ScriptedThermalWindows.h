#pragma once
// Thermal printer windows a test scripts, installed while it lives: each window the test sets
// runs in place of the real one; the others show nothing (the serial settings are cancelled).

#include "printers/ThermalWindowService.h"

#include <functional>

struct ScriptedThermalWindows : IThermalWindows {
    std::function<void()> manager;
    std::function<void(NWPWizardState&)> wizard;
    std::function<bool(const QString& sPName, const QString& sPort, QString& ioSettings, int16_t& ioFlow)> commCfg;

    // The serial settings window answers OK with these settings.
    void ConfirmPortSettings(const QString& sSettings, int16_t nFlow)
    {
        commCfg = [sSettings, nFlow](const QString&, const QString&, QString& s, int16_t& f) {
            s = sSettings;
            f = nFlow;
            return true;
        };
    }

    void ShowManager() override
    {
        if (manager)
            manager();
    }
    void ShowWizard(NWPWizardState& w) override
    {
        if (wizard)
            wizard(w);
    }
    bool ShowCommCfg(const QString& sPName, const QString& sPort, QString& ioSettings, int16_t& ioFlow) override
    {
        return commCfg && commCfg(sPName, sPort, ioSettings, ioFlow);
    }

private:
    ServiceSlot<IThermalWindows>::Scoped m_installed{ThermalWindows::Slot(), this};
};

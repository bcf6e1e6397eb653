#pragma once
// Core dialogs a test scripts, installed while it lives (the ones installed before come back
// afterwards): each dialog the test sets runs in place of the real one; the others show
// nothing and their callers take the default answer.

#include "core/CoreDialogService.h"

#include <functional>

struct ScriptedCoreDialogs : ICoreDialogs {
    std::function<PasswordResult(const PasswordRequest&)> password;
    std::function<int16_t(const DrawErrorRequest&)> drawError;
    std::function<MsgBauxResult(const MsgBauxRequest&)> msgBaux;
    std::function<bool(const QUrl&)> openUrl;
    std::function<void(const QString& sPage)> help;

    std::optional<PasswordResult> ShowPassword(const PasswordRequest& r) override
    {
        return password ? std::optional(password(r)) : std::nullopt;
    }
    std::optional<int16_t> ShowDrawError(const DrawErrorRequest& r) override
    {
        return drawError ? std::optional(drawError(r)) : std::nullopt;
    }
    std::optional<MsgBauxResult> ShowMsgBaux(const MsgBauxRequest& r) override
    {
        return msgBaux ? std::optional(msgBaux(r)) : std::nullopt;
    }
    std::optional<bool> OpenUrl(const QUrl& u) override { return openUrl ? std::optional(openUrl(u)) : std::nullopt; }
    bool ShowHelp(const QString& sPage) override
    {
        if (help)
            help(sPage);
        return bool(help);
    }

private:
    ServiceSlot<ICoreDialogs>::Scoped m_installed{CoreDialogs(), this};
};

// The windows of File New a test scripts, the same way.
struct ScriptedFileNewWindows : IFileNewWindows {
    std::function<int16_t(bool bWizardMode)> examples;
    std::function<mod_FileNewDoYouNeedHelp::Response()> wizardOffer;

    std::optional<int16_t> ShowExamples(bool b) override { return examples ? std::optional(examples(b)) : std::nullopt; }
    std::optional<mod_FileNewDoYouNeedHelp::Response> AskAboutWizard() override
    {
        return wizardOffer ? std::optional(wizardOffer()) : std::nullopt;
    }

private:
    ServiceSlot<IFileNewWindows>::Scoped m_installed{FileNewWindows(), this};
};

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

    ScriptedCoreDialogs() : m_previous(CoreDialogs::Current()) { CoreDialogs::Install(this); }
    ~ScriptedCoreDialogs() override
    {
        if (CoreDialogs::Current() == this)
            CoreDialogs::Install(m_previous);
    }
    ScriptedCoreDialogs(const ScriptedCoreDialogs&) = delete;
    ScriptedCoreDialogs& operator=(const ScriptedCoreDialogs&) = delete;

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

private:
    ICoreDialogs* m_previous;
};

// The windows of File New a test scripts, the same way.
struct ScriptedFileNewWindows : IFileNewWindows {
    std::function<int16_t(bool bWizardMode)> examples;
    std::function<mod_FileNewDoYouNeedHelp::Response()> wizardOffer;

    ScriptedFileNewWindows() : m_previous(FileNewWindows::Current()) { FileNewWindows::Install(this); }
    ~ScriptedFileNewWindows() override
    {
        if (FileNewWindows::Current() == this)
            FileNewWindows::Install(m_previous);
    }
    ScriptedFileNewWindows(const ScriptedFileNewWindows&) = delete;
    ScriptedFileNewWindows& operator=(const ScriptedFileNewWindows&) = delete;

    std::optional<int16_t> ShowExamples(bool b) override { return examples ? std::optional(examples(b)) : std::nullopt; }
    std::optional<mod_FileNewDoYouNeedHelp::Response> AskAboutWizard() override
    {
        return wizardOffer ? std::optional(wizardOffer()) : std::nullopt;
    }

private:
    IFileNewWindows* m_previous;
};

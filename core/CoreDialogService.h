#pragma once
// The windows core code reaches, behind two interfaces: core/ui's dialogs (password, drawing
// error, message with a check box, Options, About) with the hand-off of addresses to the user's
// programs, installed by core/ui at start-up (CoreUi::RegisterCoreWindows); and the windows File
// New opens (the example browser, the offer of the label wizard), installed by the program's
// start-up. Tests install their own; the program-state reset removes them. Each call gives
// nothing when it shows no window: the caller then takes its default answer.

#include "core/CoreDialogs.h"
#include "core/DrawErrorDialog.h"
#include "core/MsgBaux_Bas.h"
#include "core/mod_FileNewDoYouNeedHelp.h"
#include "platform/ServiceHook.h"

#include <QUrl>
#include <cstdint>
#include <optional>

class ICoreDialogs {
public:
    virtual ~ICoreDialogs() = 0;
    virtual std::optional<PasswordResult> ShowPassword(const PasswordRequest&) { return std::nullopt; }
    // 1 Ignore, 2 Ignore To All, 3 Abort.
    virtual std::optional<int16_t> ShowDrawError(const DrawErrorRequest&) { return std::nullopt; }
    virtual std::optional<MsgBauxResult> ShowMsgBaux(const MsgBauxRequest&) { return std::nullopt; }
    // True when the Options dialog closed with OK.
    virtual std::optional<bool> ShowOptions() { return std::nullopt; }
    // False when no About box was shown.
    virtual bool ShowAbout() { return false; }
    // Whether a program took the address; nothing: the desktop's own opener is asked.
    virtual std::optional<bool> OpenUrl(const QUrl&) { return std::nullopt; }
    // The help window on a page of the program's help; false: there is none (the page opens in
    // the desktop's browser).
    virtual bool ShowHelp(const QString& /*sPage*/) { return false; }
};

class IFileNewWindows {
public:
    virtual ~IFileNewWindows() = 0;
    // The example browser: 1 when the user cancelled, else 0.
    virtual std::optional<int16_t> ShowExamples(bool /*bWizardMode*/) { return std::nullopt; }
    // The offer of the label wizard.
    virtual std::optional<mod_FileNewDoYouNeedHelp::Response> AskAboutWizard() { return std::nullopt; }
};

// The slots (not owned): nothing installed shows no window.
ServiceSlot<ICoreDialogs>& CoreDialogs();
ServiceSlot<IFileNewWindows>& FileNewWindows();

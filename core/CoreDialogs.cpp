#include "core/CoreDialogs.h"

#include "core/AppInfo.h"
#include "core/CoreDialogService.h"
#include "core/classTrace.h"
#include "platform/DialogService.h"
#include "text/PtText.h"

namespace PasswordDialog {
namespace {
bool hasOld(const PasswordRequest& req) { return !req.m_sOldMatch.isEmpty() || bool(req.m_fnOldMatches); }

bool oldMatches(const PasswordRequest& req, const QString& typed)
{
    if (req.m_fnOldMatches)
        return req.m_fnOldMatches(typed);
    return typed == req.m_sOldMatch;
}
}

PasswordResult Show(const PasswordRequest& req)
{
    if (std::optional<PasswordResult> shown = CoreDialogs().Current().ShowPassword(req))
        return *shown;
    // No window: one prompt through the dialog service (never echoed or kept).
    PasswordResult r;
    const QString prompt = PtText("ID_FRM_PASSWORD_MNU_ENTER_PASSWORD").remove(QLatin1Char('&'));
    const std::optional<QString> typed = DialogService::Current().AskPassword(prompt, req.m_sTitle);
    if (!typed)
        return r;
    const Entry e{*typed, *typed, *typed};
    if (!Validate(req, e).isEmpty())
        return r;
    r.m_bOkSelected = true;
    r.m_sNewPwd = req.m_nPasswordMode == 3 ? QString() : *typed;
    return r;
}

bool ShowsOld(const PasswordRequest& req)
{
    switch (req.m_nPasswordMode) {
    case 2:
        return false;
    case 3:
        return true;
    default:
        return hasOld(req);
    }
}

bool ShowsNew(const PasswordRequest& req) { return req.m_nPasswordMode != 3; }

bool ShowsConfirm(const PasswordRequest& req) { return req.m_nPasswordMode == 0 || req.m_nPasswordMode == 1; }

QString OldPasswordWrongText() { return QStringLiteral("The password you typed is not correct."); }

QString TooLongText()
{
    return QStringLiteral("A password may hold at most %1 characters.").arg(kMaxLen);
}

QString ConfirmMismatchText() { return QStringLiteral("The confirmation does not match the new password."); }

QString Validate(const PasswordRequest& req, const Entry& e)
{
    if (req.m_nPasswordMode == 2)
        return QString();
    if (ShowsOld(req) && !oldMatches(req, e.sOld))
        return OldPasswordWrongText();
    if (req.m_nPasswordMode == 3)
        return QString();
    if (e.sNew.size() > kMaxLen)
        return TooLongText();
    if (ShowsConfirm(req) && e.sConfirm != e.sNew)
        return ConfirmMismatchText();
    return QString();
}
}

namespace CoreWindows {
bool ShowOptions()
{
    return CoreDialogs().Current().ShowOptions().value_or(false);
}

QString AboutCaption() { return PtText("ID_ZXDLGS_ABOUT") + QLatin1Char(' ') + AppInfo::ProgramTitle(); }

QString AboutMainText()
{
    return AppInfo::ProgramTitle() + QLatin1Char(' ') + AppInfo::VersionText() + QStringLiteral(" (")
        + PtText("ID_ZXDLGS_BUILD") + QStringLiteral(" 691)");
}

QString AboutCopyrightText()
{
    return PtText("ID_ZXDLGS_COPYRIGHT") + QLatin1Char(' ') + PtText("ID_ZXDLGS_YEAR_SPAN")
        + PtText("ID_ZXDLGS_YEAR_END") + QStringLiteral(" Pellucor Technologies");
}

QString AboutLegalText() { return PtText("ID_ZXDLGS_WARNING_COPYRIGHT"); }

void ShowAbout()
{
    if (CoreDialogs().Current().ShowAbout())
        return;
    DialogService::Current().MsgBox(AboutMainText() + QStringLiteral("\r\n\r\n") + AboutCopyrightText()
                                        + QStringLiteral("\r\n\r\n") + AboutLegalText(),
                                    Vb::vbInformation, AboutCaption());
}

void ShowTrace(bool bShow)
{
    if (ITraceWindow* w = classTrace::Current().TraceWindow())
        w->ShowTraceWindow(bShow);
}

bool IsTraceShown() { return classTrace::Current().IsTraceWindowShown(); }
}

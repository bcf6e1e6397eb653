#pragma once
// The modal dialogs of the core services as core code sees them. core/ui
// installs the real windows (ICoreDialogs, core/CoreDialogService.h) at
// start-up; without them (tests, unattended runs) each question goes to the
// platform's dialog service, which takes its default answer and traces it.

#include <QString>
#include <cstdint>
#include <functional>

// --- the password dialog (frmPassword) ---
struct PasswordRequest {
    QString m_sTitle;            // window caption; the dialog's own caption when empty
    int32_t m_nHelpID = 0;
    QString m_sOldMatch;         // the password to type first (empty: none)
    // Checks the old password instead of m_sOldMatch (a stored hash); set when a password is set.
    std::function<bool(const QString&)> m_fnOldMatches;
    int16_t m_nPasswordMode = 0; // 0 change, 1 set, 2 enter, 3 verify
};

struct PasswordResult {
    bool m_bOkSelected = false;
    QString m_sNewPwd;
};

namespace PasswordDialog {
inline constexpr int kMaxLen = 14;
PasswordResult Show(const PasswordRequest& req);

// The checks of the OK button; an empty text when the entry is accepted, else the message.
struct Entry {
    QString sOld;
    QString sNew;
    QString sConfirm;
};
// Which boxes a mode shows.
bool ShowsOld(const PasswordRequest& req);
bool ShowsNew(const PasswordRequest& req);
bool ShowsConfirm(const PasswordRequest& req);
QString Validate(const PasswordRequest& req, const Entry& e);
// The texts of those messages.
QString OldPasswordWrongText();
QString TooLongText();
QString ConfirmMismatchText();
}

// --- the Options, About and trace windows ---
namespace CoreWindows {
// Shows the Options dialog modally; True when closed with OK.
bool ShowOptions();
// Shows the About box modally.
void ShowAbout();
// Shows or hides the trace window registered with the trace log; its visibility.
void ShowTrace(bool bShow);
bool IsTraceShown();

// The texts of the About box.
QString AboutCaption();
QString AboutMainText();
QString AboutCopyrightText();
QString AboutLegalText();
}

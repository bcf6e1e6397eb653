#pragma once
// The Help menu's support commands (the maker's web site, a technical-support e-mail) and the
// Debug menu's summary window.

#include <QString>

class QWidget;

namespace modVeltraneCommon {
// Opens the maker's web site for the program's language scheme in the user's browser.
void lc_mnuHelpWeb();
// The confirmation text of the support e-mail for a menu caption ("&" removed) and the current
// label's file name (empty: none open).
QString HelpEmailConfirmText(const QString& sCaption, const QString& sLabFN);
// Asks, then puts the support request with the current label's summary on the clipboard and
// opens the user's mail program addressed to the support mailbox.
void lc_mnuHelpEmail(QWidget* window, const QString& sCaption);
// The summary window of the current label (modal).
void lc_mnuSummary_Click(QWidget* parent);
}

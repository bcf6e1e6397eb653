#pragma once
// The Help menu's support commands (the maker's web site, a technical-support e-mail) and the
// Debug menu's summary window.

#include <QString>
#include <cstdint>

class QWidget;

namespace modVeltraneCommon {
// Help menu item Index: 0 contents, 1 search, 2 help on help, 3 index; others do nothing.
void lc_mnuHelp_Click(QWidget* frm, int16_t Index);
// The About box, modal, opened from the calling window.
void lc_mnuHelpAbout_Click(QWidget* frm);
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

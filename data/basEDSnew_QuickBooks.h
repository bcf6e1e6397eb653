#pragma once

// The data-source wizard module's setting of the QuickBooks refresh question.

namespace basEDSnew {
// Section "QuickBooksRefreshData", key "ShowRefreshData" of the per-user
// settings; True when absent.
bool GetShowRefreshData();
// Stored as the text of the Boolean ("True", "False").
void SaveShowRefreshData(bool bShow);
}

class IQBDataSource;

// The refresh question "Do you want to refresh the QuickBooks data?" as the
// data-source model shows it (classEDS::ShowQBRefetchDataForm).
namespace QBRefetchQuestion {
// Shows the question when its reminder is on (traced, not shown, without a
// window; an unattended run asks the dialog service); afterwards a Yes, or
// with the reminder off the last answer Yes, makes the next data access
// fetch again.
void ShowQBRefetchDataForm(IQBDataSource& eds);
// An answer by button: Yes or No, with the "Don't show" box. The window
// (IQuickBooksWindows::ShowRefetchQuestion) answers through it.
void Answer(IQBDataSource& eds, bool bYes, bool bDontShowAgain);
}

#pragma once
// Installs the QuickBooks link's windows (fetch status, transaction filter,
// refresh question, background notice) as the link's IQuickBooksWindows.

class QWidget;

namespace QuickBooksUi {
// parent: the main window.
void RegisterWindows(QWidget* parent);
void UnregisterWindows();
}

#pragma once
// Registers the QuickBooks link's windows (fetch status, transaction filter,
// refresh question, background notice) with the link's core.

class QWidget;

namespace QuickBooksUi {
// parent: the main window.
void RegisterWindows(QWidget* parent);
void UnregisterWindows();
}

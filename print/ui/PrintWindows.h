#pragma once
// The windows of printing as the rest of the program reaches them: the Print
// dialog behind PrintOneBas, the Printer Select dialog behind the catalogue,
// the beginning-label dialog, the queue settings screen; and the helpers the
// printing dialogs share.

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace PrintWindows {
// Registers the windows (start-up).
void Install();
void Uninstall();
// The dialog takes the main window's icon.
void TakeMainIcon(QWidget* w);
// Page Setup on one of its pages (registered by the page-setup window); without one, says
// it is not available.
void SetPageSetup(std::function<void(int16_t nStartTab)> show);
void ShowPageSetup(int16_t nStartTab);
}

#pragma once
// The windows of printing as the rest of the program reaches them: start-up installs them as
// print's windows (PrintWindowService); and the helpers the printing dialogs share.

class QWidget;

namespace PrintWindows {
// Installs the program's windows (start-up).
void Install();
// The main window; none when it is not up.
QWidget* MainWindow();
// The dialog takes the main window's icon.
void TakeMainIcon(QWidget* w);
}

#pragma once
// Registers the core services' windows (password, draw-error, Options, About
// and trace windows) with the core interfaces that reach them.

class QWidget;

namespace CoreUi {
// parent: the main window (owner of the dialogs and the trace window).
void RegisterCoreWindows(QWidget* parent);
void UnregisterCoreWindows();
}

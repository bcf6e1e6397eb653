#pragma once
// Centres a window on the work area of the primary screen (the area a maximized window gets),
// measured from the screen's top-left corner, without changing its size.

class QWidget;

namespace basEDSnew {
// True when the window was moved.
bool CenterFormOnWorkArea(QWidget* form);
}

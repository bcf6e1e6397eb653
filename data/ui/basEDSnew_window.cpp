/*
 * Moves a window to the middle of the primary screen's work area, and returns false without a
 * window or a screen.
 */
#include "data/ui/basEDSnew_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace basEDSnew {

bool CenterFormOnWorkArea(QWidget* form)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!form || !screen)
        return false;
    const QRect area = screen->availableGeometry();
    const QSize size = form->frameGeometry().size();
    // The frame counts, not just the client area: 800 wide in a 1920 area gives 960 - 400 = 560.
    const int left = static_cast<int>(std::lround(std::lround(area.width() / 2.0) - size.width() / 2.0));
    const int top = static_cast<int>(std::lround(std::lround(area.height() / 2.0) - size.height() / 2.0));
    form->move(left, top);
    return true;
}

}

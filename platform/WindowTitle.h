#pragma once
// The room a window's title needs in the window manager's title bar.

#include <QString>

namespace WindowTitle {
// The room the title bar takes besides the title: its icon and three buttons.
inline constexpr int kReserve = 96;
// The width a window needs for its title bar to show this title whole.
int BarWidth(const QString& sTitle);
}

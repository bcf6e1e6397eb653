#include "platform/WindowTitle.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

namespace WindowTitle {
int BarWidth(const QString& sTitle)
{
    // Window managers draw titles bold, at most at the application's size.
    QFont f = QGuiApplication::font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(sTitle) + kReserve;
}
}

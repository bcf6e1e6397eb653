#include "core/winapi.h"

#include <QGuiApplication>
#include <QWindow>

namespace winapi {
QWindow* FindWindowByTitlePart(const QString& sSearch)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->title().left(255).contains(sSearch, Qt::CaseSensitive))
            return w;
    }
    return nullptr;
}
}

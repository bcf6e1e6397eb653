#include "design/classViewDisplay.h"

#include "core/Globals1.h"
#include "platform/ServiceHook.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace {
classViewDisplay::GridWindow& grid()
{
    static ServiceHook<classViewDisplay::GridWindow> g;
    return *g;
}
}

void classViewDisplay::SetGridWindow(GridWindow show) { grid() = std::move(show); }

bool classViewDisplay::HasGridWindow() { return static_cast<bool>(grid()); }

void classViewDisplay::ShowForm()
{
    if (!grid()) {
        Globals1::fnbMsgNotAvailableYet(QStringLiteral("the record view of the data source"));
        return;
    }
    QCoreApplication::processEvents();
    // The grid loads its records under the hourglass; the window itself shows with the default pointer.
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (gui)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        bool on;
        ~Restore()
        {
            if (on)
                QGuiApplication::restoreOverrideCursor();
        }
    } restore{gui};
    grid()();
}

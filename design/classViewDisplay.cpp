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
    // The window is made under the hourglass; it shows, and stays while it is open, with the
    // default pointer.
    struct Restore {
        bool on = false;
        void operator()()
        {
            if (on)
                QGuiApplication::restoreOverrideCursor();
            on = false;
        }
        ~Restore() { (*this)(); }
    } restore;
    restore.on = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (restore.on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    grid()([&restore] { restore(); });
}

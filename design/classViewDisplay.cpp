/*
 * Opens the data source's record view through the installed window service, as a plain grid or to
 * choose records to print, or reports that it is not available.
 */
#include "design/classViewDisplay.h"

#include "core/Globals1.h"
#include "design/DesignWindowService.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

void classViewDisplay::ShowForm(bool bChoosingToPrint)
{
    IDesignDataWindows* windows = DesignDataWindows().Installed();
    if (!windows) {
        Globals1::fnbMsgNotAvailableYet(QStringLiteral("the record view of the data source"));
        return;
    }
    QCoreApplication::processEvents();
    // The window is made under the hourglass; it shows, and stays while it is open, with the
    // default pointer.
    struct Restore {
        bool on = false;
        // Runs at most once: override cursors stack, so a second restore could remove one set
        // elsewhere. The destructor covers a window that never calls back.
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
    // The callback refers to the local restore, so it must not be called after ShowForm returns.
    if (bChoosingToPrint)
        windows->ChooseRecordsToPrint([&restore] { restore(); });
    else
        windows->ShowRecordGrid([&restore] { restore(); });
}

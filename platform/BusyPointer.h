#pragma once
// The application's mouse pointer while an object lives (the hourglass while the program works,
// the normal pointer while it asks); every way out of the scope puts the one before back.
// Without a GUI application nothing is shown.

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

class BusyPointer {
public:
    explicit BusyPointer(Qt::CursorShape shape = Qt::WaitCursor)
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(shape));
            m_bSet = true;
        }
    }
    ~BusyPointer()
    {
        if (m_bSet)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    bool m_bSet = false;
};

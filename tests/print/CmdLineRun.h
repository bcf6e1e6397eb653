#pragma once
// Start options of an in-process run of the program for an unattended print:
// a single-instance channel of its own, no hand-off wait, a fixed locale and
// the trace log in the given folder.

#include "app/StartMDI.h"

#include <QCoreApplication>
#include <QLocale>

inline StartMDI::Options CmdLineRunOptions(const QString& traceFolder)
{
    static int n = 0;
    StartMDI::Options o;
    o.serverName = QStringLiteral("vtrn-print-%1-%2").arg(QCoreApplication::applicationPid()).arg(++n);
    o.handOffDelayMs = 0;
    o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    o.traceFolder = traceFolder;
    return o;
}

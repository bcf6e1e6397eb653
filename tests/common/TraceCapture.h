#pragma once
// The trace log written while a piece of code runs, read back as text.

#include "core/classTrace.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TestTrace {

// Runs run() with tracing on into a private log and gives the log's text.
template <class F>
QString While(F&& run)
{
    QTemporaryDir logDir;
    classTrace trace(logDir.path(), false);
    classTrace* const before = g_Trace;
    g_Trace = &trace;
    EXPECT_TRUE(trace.StartLog());
    run();
    trace.StopLog();
    g_Trace = before;
    QFile log(trace.LogFilePath(1));
    EXPECT_TRUE(log.open(QIODevice::ReadOnly));
    return QString::fromUtf8(log.readAll());
}

}

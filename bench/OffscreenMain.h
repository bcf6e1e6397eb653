#pragma once
// The main of a benchmark: Qt's offscreen platform, an application object, then the benchmarks
// named on the command line.

#include "BenchHome.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace benchmain {
inline int RunBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// For benchmarks that draw.
inline int Offscreen(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}

// For benchmarks that run the program's windows and settings: a fresh data folder holding the
// program's key (BenchHome.h).
inline int OffscreenWithHome(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    benchhome::Point(home);
    QApplication app(argc, argv);
    benchhome::WriteProgramKey();
    return RunBenchmarks(argc, argv);
}
}

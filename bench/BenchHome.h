#pragma once
// The data folder of a benchmark run: a fresh folder holding the program's
// key, as on an installed system (a missing key is looked for again in the
// registry file on every barcode drawn, which no installed system does).

#include "platform/Settings.h"

#include <QTemporaryDir>
#include <cstdio>

namespace benchhome {
// Points VELTRANE_HOME at a fresh folder; call before the application object.
inline void Point(const QTemporaryDir& dir) { qputenv("VELTRANE_HOME", dir.path().toUtf8()); }

// Writes the program's key; call once the application object exists.
inline void WriteProgramKey()
{
    QString error;
    if (!Settings::WriteValue(Settings::RegistryRoot::CurrentUser,
                              QStringLiteral("Software\\Pellucor Technologies\\Veltrane"),
                              QStringLiteral("Write To DC"), QStringLiteral("0"), &error))
        std::fprintf(stderr, "the program's key could not be written: %s\n", qPrintable(error));
}
}

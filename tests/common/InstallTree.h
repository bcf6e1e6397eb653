#pragma once
// The build installed into a prefix of a test's own with `cmake --install`, as a user installs
// it. For the tests of an executable built with VELTRANE_BINARY_DIR.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

namespace InstallTree {

// The cmake that configured the build (its cache names it), else the one on the path.
inline QString CMakeCommand()
{
    QFile cache(QStringLiteral(VELTRANE_BINARY_DIR "/CMakeCache.txt"));
    if (cache.open(QIODevice::ReadOnly | QIODevice::Text))
        while (!cache.atEnd()) {
            const QByteArray line = cache.readLine().trimmed();
            if (line.startsWith("CMAKE_COMMAND:INTERNAL="))
                return QString::fromLocal8Bit(line.mid(line.indexOf('=') + 1));
        }
    return QStringLiteral("cmake");
}

// Installs the build under prefix; empty when it worked, else what cmake said.
inline QString Install(const QString& prefix)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(CMakeCommand(), {QStringLiteral("--install"), QStringLiteral(VELTRANE_BINARY_DIR), QStringLiteral("--prefix"), prefix});
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("cmake --install did not finish: ") + p.errorString();
    }
    const QString out = QString::fromLocal8Bit(p.readAll());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("cmake --install failed:\n") + out;
    return {};
}

// The installed program under prefix.
inline QString Program(const QString& prefix) { return QDir(prefix).filePath(QStringLiteral("bin/vtrn32")); }

}

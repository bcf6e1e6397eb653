#include "tests/common/TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace TestEnv {
namespace {
// The program folder of the build beside the test program (build/share/veltrane).
QString buildProgramFolder()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QDir::cleanPath(QFileInfo(exe).absolutePath() + QStringLiteral("/../share/veltrane"));
}

// Puts into a folder the shipped files start-up looks for: the pictures of the source tree
// and, from the build's program folder, the splash picture and the QuickBooks caches.
void stageShippedFiles(const QString& sFolder)
{
#ifdef VELTRANE_SOURCE_DIR
    const QDir from(QStringLiteral(VELTRANE_SOURCE_DIR "/share/veltrane/PtResource"));
    const QDir to(sFolder + QStringLiteral("/PtResource"));
    if (from.exists() && QDir().mkpath(to.path()))
        for (const QString& f : from.entryList(QDir::Files))
            QFile::copy(from.filePath(f), to.filePath(f));
#endif
    const QDir built(buildProgramFolder());
    for (const char* f : {"vtrn.bmp", "QuickBooksInterfaceFile.lat", "QuickBooksInterfaceFileCA.lat"}) {
        const QString name = QString::fromLatin1(f);
        if (QFile::copy(built.filePath(name), sFolder + u'/' + name))
            QFile(sFolder + u'/' + name).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}
}

QString Home()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vtrn-test-XXXXXX"));
    return dir.path();
}

QString ProgramFolder()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vtrn-test-program-XXXXXX"));
    static const bool staged = (stageShippedFiles(dir.path()), true);
    (void)staged;
    return dir.path();
}

QString Fixture(const QString& relative)
{
#ifdef VELTRANE_SOURCE_DIR
    return QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/") + relative;
#else
    return QStringLiteral("tests/fixtures/") + relative;
#endif
}

QStringList BarcodesInPdf(const QString& pdf, int dpi)
{
    QTemporaryDir pages;
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf,
                                                  pages.filePath(QStringLiteral("page"))});
    QStringList files;
    for (const QFileInfo& f : QDir(pages.path()).entryInfoList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name))
        files << f.filePath();
    if (files.isEmpty())
        return {};
    QProcess z;
    z.start(QStringLiteral("zbarimg"), QStringList{QStringLiteral("--quiet"), QStringLiteral("--raw")} + files);
    z.waitForFinished(120000);
    return QString::fromUtf8(z.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}
QStringList SqliteRows(const QString& file, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"),
            {QStringLiteral("-readonly"), QStringLiteral("-cmd"), QStringLiteral(".mode quote"), file, sql});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList ObjectRows(const QString& labPath)
{
    return SqliteRows(labPath, QStringLiteral("SELECT * FROM \"AtomBucket\" ORDER BY rowid"));
}

QString RunHelperTest(const QString& test, const QStringList& env, int* exitCode, const std::function<void()>& asUser)
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // The helper runs whatever part of the tests this process runs.
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_FILTER", "GTEST_OUTPUT"})
        e.remove(QString::fromLatin1(name));
    for (const QString& kv : env)
        e.insert(kv.section(u'=', 0, 0), kv.section(u'=', 1));
    QProcess p;
    p.setProcessEnvironment(e);
    if (asUser)
        p.setChildProcessModifier(asUser);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")});
    const bool ended = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit;
    if (!ended)
        p.kill();
    if (exitCode)
        *exitCode = ended ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString Program()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QDir::cleanPath(QFileInfo(exe).absolutePath() + QStringLiteral("/../app/vtrn32"));
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
        return;
    }
    f.write(data);
}

int HangLimitMs(int ms)
{
#if defined(__SANITIZE_ADDRESS__)
    return ms * 4;
#else
    return ms;
#endif
}

bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        // processEvents returns at once when nothing is pending: sleep so that a waiting test
        // leaves the processor to the programs it waits on.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}
}

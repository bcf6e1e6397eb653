#include "tests/common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace TestEnv {
namespace {
QTemporaryDir& homeDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vtrn-test-XXXXXX"));
    static const bool staged = (StageProgramFiles(dir.path()), true);
    (void)staged;
    return dir;
}
}

void StageProgramFiles(const QString& sHome)
{
#ifdef VELTRANE_SOURCE_DIR
    // The pictures the program folder ships (VELTRANE_HOME is the program folder too).
    const QDir from(QStringLiteral(VELTRANE_SOURCE_DIR "/share/veltrane/PtResource"));
    const QDir to(sHome + QStringLiteral("/PtResource"));
    if (!from.exists() || !QDir().mkpath(to.path()))
        return;
    for (const QString& f : from.entryList(QDir::Files))
        QFile::copy(from.filePath(f), to.filePath(f));
#else
    (void)sHome;
#endif
}

QString Home() { return homeDir().path(); }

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
}

#include "tests/common/TestEnv.h"

#include <QDir>
#include <QTemporaryDir>

namespace TestEnv {
namespace {
QTemporaryDir& homeDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vtrn-test-XXXXXX"));
    return dir;
}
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
}

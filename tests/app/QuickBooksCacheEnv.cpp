// Start-up checks that the QuickBooks cache is installed: the program's tests
// run with the build's caches in their VELTRANE_HOME.

#include "data/modQuickBooksUtils.h"
#include "tests/common/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
class QuickBooksCacheEnv : public ::testing::Environment {
public:
    void SetUp() override
    {
        for (const QString& name : {modQuickBooksUtils::kUSFile, modQuickBooksUtils::kCAFile}) {
            const QString target = TestEnv::Home() + QLatin1Char('/') + name;
            if (!QFile::exists(target))
                QFile::copy(QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane/") + name, target);
        }
    }
};
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QuickBooksCacheEnv);
}

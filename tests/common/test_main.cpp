#include "platform/Folders.h"
#include "platform/ServiceHook.h"
#include "tests/common/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

namespace {
// The one program-state reset runs after each test: what one test installs or sets (a window, a
// dialog answerer, a fixed clock, program objects, documents, start-up values) never reaches the
// next one in the same process. A test that needs a value sets it itself.
class ResetServices : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { Services::ResetAll(); }
};
}

int main(int argc, char** argv)
{
    // The window tests run on the test script's private X display when there is one.
    if (qEnvironmentVariableIsSet("VELTRANE_TEST_USE_DISPLAY") && !qEnvironmentVariableIsEmpty("VELTRANE_TEST_DISPLAY")) {
        qputenv("DISPLAY", qgetenv("VELTRANE_TEST_DISPLAY"));
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VELTRANE_HOME", TestEnv::Home().toUtf8());
    // The user's documents folder (where new labels are proposed) lies in the test's home too.
    {
        const QString config = TestEnv::Home() + QStringLiteral("/xdg-config");
        const QString documents = TestEnv::Home() + QStringLiteral("/Documents");
        QDir().mkpath(config);
        QDir().mkpath(documents);
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        if (dirs.open(QIODevice::WriteOnly | QIODevice::Truncate))
            dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
    }
    Folders::SetProgramFolder(TestEnv::ProgramFolder());
    qputenv("TZ", "UTC");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetServices);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

// The program installed with `cmake --install` into a prefix of the test's own, on the test
// display with an empty data folder: the data-source wizard (F7) finds its tab pictures in the
// installed program folder and opens without a message.

#include "print/DemoLabel.h"
#include "tests/common/InstallTree.h"
#include "tests/gui/LiveDisplay.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The titles of the program's visible, managed windows.
QStringList WindowNames(LiveProgram& program)
{
    QStringList names;
    for (const QString& id : program.Windows(QStringLiteral(".")))
        names << LiveProgram::WindowName(id);
    return names;
}

QRect WindowRect(const QString& id)
{
    const QString shell = QString::fromUtf8(
        LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id}));
    const auto value = [&](const char* key) {
        return QRegularExpression(QStringLiteral("%1=(\\d+)").arg(QLatin1String(key))).match(shell).captured(1).toInt();
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

TEST(InstalledProgramOnDisplay, DataSourceWizardFindsItsPictures)
{
    REQUIRE_TEST_DISPLAY();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString prefix = root.filePath(QStringLiteral("prefix"));
    const QString installError = InstallTree::Install(prefix);
    ASSERT_TRUE(installError.isEmpty()) << installError.toStdString();
    const QString label = root.filePath(QStringLiteral("wizard.lab"));
    ASSERT_EQ(DemoLabel::Write(label), QString());

    LiveProgram program({QStringLiteral("-Q"), label}, InstallTree::Program(prefix));
    const QString main = program.WaitForWindow(QStringLiteral("wizard.lab"));
    ASSERT_FALSE(main.isEmpty()) << "no window";
    ASSERT_TRUE(program.Keys(QStringLiteral("wizard.lab"), {QStringLiteral("F7")}));
    // A missing picture stops the wizard with a message before its window shows.
    const QString wizard = program.WaitForWindow(QStringLiteral("External Data Source Wizard"));
    ASSERT_FALSE(wizard.isEmpty()) << WindowNames(program).join(QStringLiteral(" | ")).toStdString();
    LiveDisplay::Settle(1000);
    const QStringList names = WindowNames(program);
    EXPECT_EQ(names.size(), 2) << names.join(QStringLiteral(" | ")).toStdString();

    // A look at it: VELTRANE_TEST_SHOTS when set, else the test's folder.
    const QString shots = qEnvironmentVariable("VELTRANE_TEST_SHOTS", root.path());
    QDir().mkpath(shots);
    const QImage shot = LiveDisplay::Grab(WindowRect(wizard));
    ASSERT_FALSE(shot.isNull());
    shot.save(QDir(shots).filePath(QStringLiteral("installed-frmEDS.png")));
    // The tab pictures' numbered discs are deep blue; a tab without its picture shows a text.
    int blue = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            blue += c.blue() > 120 && c.red() < 40 && c.green() < 40;
        }
    EXPECT_GT(blue, 4 * 300) << "no tab pictures";
    program.Keys(QStringLiteral("External Data Source Wizard"), {QStringLiteral("Escape")});
}

}

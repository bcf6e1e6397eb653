// The program itself (vtrn32) on the test display: its main window, title and icon as the
// window manager gets them.

#include "print/DemoLabel.h"
#include "tests/gui/LiveDisplay.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
TEST(ProgramOnDisplay, ShowsItsWindowWithItsOwnIconAndATidyTitle)
{
    REQUIRE_TEST_DISPLAY();
    QTemporaryDir dir;
    const QString label = dir.filePath(QStringLiteral("shown.lab"));
    ASSERT_EQ(DemoLabel::Write(label), QString());
    LiveProgram program({QStringLiteral("-Q"), label});
    const QString id = program.WaitForWindow(QStringLiteral("Veltrane"));
    ASSERT_FALSE(id.isEmpty()) << "no window";
    LiveDisplay::Settle(1500);
    const QString title = LiveProgram::WindowName(id);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Pellucor Veltrane"))) << title.toStdString();
    EXPECT_FALSE(title.contains(QStringLiteral("  "))) << title.toStdString();
    // The icon the window manager shows: ours, in several sizes.
    const QString icon = QString::fromUtf8(
        LiveDisplay::Run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_ICON")}));
    EXPECT_TRUE(icon.contains(QStringLiteral("Icon (16 x 16)"))) << icon.left(200).toStdString();
    EXPECT_TRUE(icon.contains(QStringLiteral("Icon (128 x 128)"))) << icon.left(200).toStdString();
}

// File > New answered "No" from the keyboard: the new label comes to the front and stays there
// after the question has closed and handed the focus back.
TEST(ProgramOnDisplay, ANewLabelComesToTheFrontAfterFileNewsQuestion)
{
    REQUIRE_TEST_DISPLAY();
    QTemporaryDir dir;
    const QString label = dir.filePath(QStringLiteral("first.lab"));
    ASSERT_EQ(DemoLabel::Write(label), QString());
    LiveProgram program({QStringLiteral("-Q"), label});
    const QString id = program.WaitForWindow(QStringLiteral("first.lab"));
    ASSERT_FALSE(id.isEmpty()) << "no window";
    // The menu opens on Alt+F before the program reads the N that follows.
    ASSERT_TRUE(program.Keys(QStringLiteral("first.lab"), {QStringLiteral("alt+f"), QStringLiteral("n")}));
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("Create New Label")).isEmpty()) << "no question";
    ASSERT_TRUE(program.Keys(QStringLiteral("Create New Label"), {QStringLiteral("alt+n")}));
    const auto front = [&] { return !LiveProgram::WindowName(id).contains(QStringLiteral("first.lab")); };
    EXPECT_TRUE(LiveDisplay::WaitFor(front, 15000)) << LiveProgram::WindowName(id).toStdString();
    LiveDisplay::Settle(1500);
    EXPECT_TRUE(front()) << LiveProgram::WindowName(id).toStdString();
}
}

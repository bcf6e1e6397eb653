// A question nobody answers ends a window test within the watch's limit: the report names the
// window's title and text and points at a screenshot of it, and the window is closed so that the
// call that asked returns.

#include "platform/ui/QtDialogService.h"
#include "tests/gui/LiveDisplay.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

TEST(ModalWatchOnDisplay, AnUnansweredQuestionIsReportedAndClosed)
{
    REQUIRE_TEST_DISPLAY();
    QStringList reports;
    ModalWatch watch(3000, [&](const QString& what) { reports << what; });
    QtDialogService dialogs;
    // Returns only because the watch closes the box.
    dialogs.MsgBox(QStringLiteral("Do you want to save this label file?"), Vb::vbYesNoCancel,
                   QStringLiteral("Unexpected question"));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(watch.Fired());
    EXPECT_TRUE(reports[0].contains(QStringLiteral("\"Unexpected question\""))) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(QStringLiteral("Do you want to save this label file?"))) << reports[0].toStdString();
    const QString shot = reports[0].section(QStringLiteral("; screenshot "), 1);
    ASSERT_FALSE(shot.isEmpty()) << reports[0].toStdString();
    const QImage image(shot);
    EXPECT_GT(image.width(), 100) << shot.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The watch every window test runs under has the longer limit: it did not fire.
    EXPECT_FALSE(LiveDisplay::ModalStuck());
}

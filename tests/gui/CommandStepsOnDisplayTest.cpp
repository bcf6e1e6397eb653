// The document window's dialog commands on the X display: Page Setup, Print Preview and Show
// Summary keep the surface drawing on its lasting picture while their window is up, trace their
// steps and put the window back as it was; the status bar's message panel shortens a long
// message to its width.

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/modVeltraneCommon.h"
#include "print/DemoLabel.h"
#include "tests/common/TraceCapture.h"
#include "tests/gui/LiveSession.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Adds to the live session a demo label to open, a way to run a menu item that blocks on a modal
// window, and an ordered search of the trace.
class CommandStepsOnDisplay : public LiveSession {
protected:
    void openDemoLabel()
    {
        const QString lab = Folder() + QStringLiteral("/steps.lab");
        // A label left from an earlier run is removed first. Write gives back an empty string when
        // it succeeds, so a failure prints its own message.
        QFile::remove(lab);
        ASSERT_EQ(DemoLabel::Write(lab), QString());
        Start({lab});
        ASSERT_NE(Child(), nullptr);
    }
    // Runs the document window's menu item; every window it opens is closed with Esc, and
    // whether the surface drew on its lasting picture each time is noted. The trace of the run.
    QString runClosingWithEsc(const char* sItem, QList<bool>& autoRedrawSeen)
    {
        QAction* item = Child()->MenuItem(QString::fromLatin1(sItem));
        EXPECT_NE(item, nullptr) << sItem;
        // An ASSERT cannot be used in a function that returns a value, so the missing item is
        // reported above and the run ends here with an empty trace.
        if (!item)
            return {};
        DesignSurface* surface = Child()->picDraw;
        return TestTrace::While([&] {
            // The handler must be in place before trigger(), which does not return while the modal
            // window is up. It notes the drawing state at that moment, then answers with Esc.
            ModalKeys keys([&](QWidget*) -> QStringList {
                autoRedrawSeen << surface->AutoRedraw();
                return {QStringLiteral("Escape")};
            });
            item->trigger();
            EXPECT_FALSE(keys.TimedOut()) << sItem;
        });
    }
    static void expectInOrder(const QString& log, const QStringList& lines)
    {
        // Each search begins after the previous match, so a fragment that occurs twice cannot be
        // matched twice at one place. In "a b a" the list a, b, a is found at 0, 2 and 4. A
        // missing fragment leaves the position alone, and the later ones are still checked.
        qsizetype at = 0;
        for (const QString& line : lines) {
            const qsizetype found = log.indexOf(line, at);
            EXPECT_GE(found, 0) << "missing or out of order: " << line.toStdString() << "\n" << log.toStdString();
            if (found >= 0)
                at = found + line.size();
        }
    }
};

TEST_F(CommandStepsOnDisplay, PageSetupAndPreviewTraceTheirStepsAndPutTheSurfaceBack)
{
    openDemoLabel();
    const struct {
        const char* item;
        QStringList lines;
        bool clearsStatus;
    } cases[] = {
        {"mnuFilePageSetup",
         {QStringLiteral("PageSetup()..."), QStringLiteral("PageSetup() out from show"),
          QStringLiteral("PageSetup() out from set focus"), QStringLiteral("PageSetup() out from set refresh"),
          QStringLiteral("PageSetup() out from set auto"), QStringLiteral("PageSetup() lc_mnuFilePageSetup_Click out")},
         true},
        {"mnuFilePrintPreview",
         {QStringLiteral("lc_FilePrintPreview_Click()..."), QStringLiteral("out setfocus"),
          QStringLiteral("out refresh"), QStringLiteral("out auto")},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Switched off beforehand, so the true seen while the window is up must come from the
        // command, and the false afterwards shows it was put back.
        Child()->picDraw->SetAutoRedraw(false);
        // A known text tells the two commands apart: Page Setup leaves a single blank in the
        // panel, Print Preview leaves this text.
        Main().SetStatusText(modVeltraneCommon::kPanelSts, QStringLiteral("before"));
        QList<bool> seen;
        const QString log = runClosingWithEsc(c.item, seen);
        // Stops here when no window came up, since first() needs a list that is not empty.
        ASSERT_FALSE(seen.isEmpty()) << "no window came up";
        EXPECT_TRUE(seen.first());
        expectInOrder(log, c.lines);
        EXPECT_FALSE(Child()->picDraw->AutoRedraw());
        EXPECT_EQ(Main().StatusText(modVeltraneCommon::kPanelSts), c.clearsStatus ? QStringLiteral(" ") : QStringLiteral("before"));
    }
}

TEST_F(CommandStepsOnDisplay, ShowSummaryDrawsOnTheLastingPictureWhileItIsUp)
{
    openDemoLabel();
    Child()->picDraw->SetAutoRedraw(false);
    QList<bool> seen;
    // Only the drawing state matters here; the returned trace is not looked at.
    runClosingWithEsc("mnuSummary", seen);
    ASSERT_FALSE(seen.isEmpty()) << "the summary did not come up";
    EXPECT_TRUE(seen.first());
    EXPECT_FALSE(Child()->picDraw->AutoRedraw());
}

TEST_F(CommandStepsOnDisplay, ALongMessageIsShortenedToTheMessagePanel)
{
    Start({});
    // A narrow window makes both long messages wider than the panel. The pause lets the new size
    // take effect before the width is remembered.
    Main().resize(640, 480);
    LiveDisplay::Settle(300);
    const QLabel* panel = Main().findChild<QLabel*>(QStringLiteral("kPanelSts"));
    ASSERT_NE(panel, nullptr);
    const int width = Main().width();
    const QString folders = QStringLiteral("Saved /home/someone/labels/warehouse/shelves/north/aisle-one/"
                                           "row-twelve/box-four/shipping-address.lab");
    QString words;
    // Forty words, word0 to word39, make 269 characters after trimming. There is no slash among
    // them, so there are no folders to leave out.
    for (int i = 0; i < 40; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    const struct {
        QString text;
        bool folderShortened;
    } cases[] = {{folders, true}, {words.trimmed(), false}, {QStringLiteral("Ready"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        modVeltraneCommon::lc_fnStatus(c.text);
        LiveDisplay::Settle(100);
        const QString shown = panel->text();
        EXPECT_EQ(Main().width(), width) << "the message widened the window";
        EXPECT_LT(panel->fontMetrics().horizontalAdvance(shown), panel->contentsRect().width()) << shown.toStdString();
        if (c.folderShortened) {
            // In a path the middle folders give way to "/.../", while the file name stays whole
            // with a blank after it.
            EXPECT_TRUE(shown.contains(QStringLiteral("/.../"))) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith(QStringLiteral("/shipping-address.lab "))) << shown.toStdString();
        } else if (c.text.size() < 10) {
            // "Ready" fits, so it is shown in full with one blank added.
            EXPECT_EQ(shown, c.text + u' ');
        } else {
            EXPECT_LT(shown.size(), c.text.size());
            // Other text is simply cut at the end: what is shown must be a plain beginning of the
            // message, with no marks added.
            EXPECT_TRUE(c.text.startsWith(shown)) << shown.toStdString();
        }
    }
}
}

// F1 in the dialogs on the X display: the dialog's help topic opens wholly on the screen, and the
// help window takes clicks while the modal dialog is still open.

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/ui/frmHelp.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "print/DemoLabel.h"
#include "tests/gui/LiveSession.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

frmHelp* shownHelp()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<frmHelp*>(w); h && h->isVisible())
            return h;
    return nullptr;
}

struct HelpCase {
    const char* menuItem;  // the command that opens the dialog
    const char* key;       // or the key that does, on the drawing surface
    const char* dialog;    // its object name
    const char* page;      // the help page F1 shows
    const char* heading;   // a word of that page that names a control of the dialog
};

class HelpKeyOnDisplay : public LiveSession, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpKeyOnDisplay, F1ShowsTheDialogsTopicAndTheHelpWindowIsUsable)
{
    const HelpCase c = GetParam();
    const QString path = Folder() + QStringLiteral("/help-%1.lab").arg(QString::fromLatin1(c.dialog));
    QFile::remove(path);
    ASSERT_EQ(DemoLabel::Write(path), QString());
    Start({path});
    ASSERT_NE(Child(), nullptr);
    // The Source dialog opens on the selected object.
    for (classAtom* a : Child()->BucketLocal()->Atoms())
        if (a->GetType() == AtomKind::Text) {
            a->SelectMe(true, 1);
            break;
        }
    QAction* item = Child()->MenuItem(QString::fromLatin1(c.menuItem));
    ASSERT_NE(item, nullptr);

    QString page, afterContents, topic;
    QRect helpFrame, screen;
    bool dialogOpenThroughout = false;
    bool acted = false;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (acted || !d || d->objectName() != QLatin1String(c.dialog) || !d->isActiveWindow())
            return;
        acted = true;
        poll.stop();
        LiveDisplay::Settle(300);
        LiveDisplay::Keys({QStringLiteral("F1")});
        if (LiveDisplay::WaitFor([] { return shownHelp() && shownHelp()->isActiveWindow(); }, 10000)) {
            frmHelp* h = shownHelp();
            LiveDisplay::Settle(300);
            page = h->Page();
            topic = h->txtHelp->toPlainText();
            helpFrame = h->frameGeometry();
            screen = h->screen()->availableGeometry();
            LiveDisplay::Grab(helpFrame.united(d->frameGeometry()))
                .save(Folder() + QStringLiteral("/help-over-%1.png").arg(QString::fromLatin1(c.dialog)));
            // A real click on the help window's Contents button while the dialog is modal.
            LiveDisplay::Click(ScreenRect(h->cmdContents).center());
            LiveDisplay::WaitFor([h] { return h->Page().endsWith(QLatin1String("/0.html")); }, 5000);
            afterContents = h->Page();
            dialogOpenThroughout = d->isVisible();
            h->close();
        }
        d->reject();
    });
    poll.start();
    if (c.key) {
        Child()->picDraw->setFocus();
        LiveDisplay::Keys({QString::fromLatin1(c.key)});
    } else {
        item->trigger();
    }
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return acted && !QApplication::activeModalWidget(); }, 30000))
        << "the dialog " << c.dialog << " did not come up";
    EXPECT_TRUE(page.endsWith(QStringLiteral("/%1.html").arg(QString::fromLatin1(c.page)))) << page.toStdString();
    EXPECT_TRUE(topic.contains(QString::fromLatin1(c.heading))) << topic.toStdString();
    EXPECT_TRUE(screen.contains(helpFrame)) << "help at " << helpFrame.x() << "," << helpFrame.y() << " "
                                            << helpFrame.width() << "x" << helpFrame.height();
    EXPECT_TRUE(afterContents.endsWith(QStringLiteral("/0.html"))) << "the help window took no click while "
                                                                   << c.dialog << " was open";
    EXPECT_TRUE(dialogOpenThroughout);
}

const HelpCase kCases[] = {
    {"mnuFilePageSetup", nullptr, "frmPageSetup", "25", "Space Between Labels"},
    {"mnuFilePrint", nullptr, "frmPrint1", "26", "Number of copies"},
    {"mnuObjValDef", "F6", "frmObjectSource", "38", "Source Type"},
    {"mnuFilePassword", nullptr, "frmPassword", "18", "New Password"},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, HelpKeyOnDisplay, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HelpCase>& i) { return std::string(i.param.dialog); });
}

// F1 in the dialogs on the X display: the dialog's help topic opens wholly on the screen, and the
// help window takes clicks while the modal dialog is still open.

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "app/frmGreet.h"
#include "app/frmMain.h"
#include "data/classEDS.h"
#include "data/ui/frmDBEdit.h"
#include "data/ui/frmEDS.h"
#include "platform/Folders.h"
#include "platform/jet/Database.h"
#include "wizard/LabelWizardArt.h"
#include "core/ui/frmHelp.h"
#include "core/ui/frmPassword.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "print/DemoLabel.h"
#include "tests/gui/LiveSession.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <functional>
#include <memory>

namespace {

// Finds the help window by scanning the top-level widgets. A closed frmHelp may still be in that
// list but hidden, so the visibility test makes a null result mean that no help is open. The tests
// rely on that both to wait for the window and to wait for it to go. The caller doesn't own the
// pointer.
frmHelp* shownHelp()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<frmHelp*>(w); h && h->isVisible())
            return h;
    return nullptr;
}

// One row of the table behind the parameterised test. A null key means the dialog is opened
// through menuItem; otherwise the key is pressed, though menuItem must still name an existing
// command. page is the bare file name, so "25" is matched as "/25.html".
struct HelpCase {
    const char* menuItem;  // the command that opens the dialog
    const char* key;       // or the key that does, on the drawing surface
    const char* dialog;    // its object name
    const char* page;      // the help page F1 shows
    const char* heading;   // a word of that page that names a control of the dialog
    int16_t selected = AtomKind::Text;   // the kind of object selected first
};

// The parameter serves just the TEST_P below. The TEST_F tests share the fixture for its live
// session and must not call GetParam, since they have no parameter.
class HelpKeyOnDisplay : public LiveSession, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpKeyOnDisplay, F1ShowsTheDialogsTopicAndTheHelpWindowIsUsable)
{
    const HelpCase c = GetParam();
    // The wizard's tab pictures as an installation has them in the program folder.
    if (QLatin1String(c.dialog) == QLatin1String("frmLabelWizard")) {
        ASSERT_TRUE(LabelWizardArt::WriteProgramFolderPictures(Folders::ProgramFolder()));
    }
    const QString path = Folder() + QStringLiteral("/help-%1.lab").arg(QString::fromLatin1(c.dialog));
    QFile::remove(path);
    ASSERT_EQ(DemoLabel::Write(path), QString());
    Start({path});
    ASSERT_NE(Child(), nullptr);
    // The Source dialog and the image export open on the selected object.
    for (classAtom* a : Child()->BucketLocal()->Atoms())
        if (a->GetType() == c.selected) {
            // Just the first object of the wanted type is selected. The menu refresh comes after
            // this loop, so it runs with the selection already made.
            a->SelectMe(true, 1);
            break;
        }
    Child()->RefreshMenuContext(3);
    QAction* item = Child()->MenuItem(QString::fromLatin1(c.menuItem));
    ASSERT_NE(item, nullptr);

    QString page, afterContents, topic;
    QRect helpFrame, screen;
    bool dialogOpenThroughout = false;
    // Set once the poll handler has taken hold of the dialog. It keeps the handler from running
    // twice and tells the wait at the end that the right dialog was found.
    bool acted = false;
    QTimer poll;
    poll.setInterval(100);
    // The work inside the open dialog is done from a timer, because a modal dialog runs its own
    // event loop and the line that opened it need not return until it closes. The results go into
    // the locals above, captured by reference, and are checked after the dialog has gone.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A tick does nothing until the expected dialog is both modal and active. The key goes to
        // whichever window has the keyboard, so F1 sent earlier could reach the main window
        // instead.
        if (acted || !d || d->objectName() != QLatin1String(c.dialog) || !d->isActiveWindow())
            return;
        // Marked before the first wait, so that a tick arriving during the waits below can't start
        // the sequence again.
        acted = true;
        poll.stop();
        LiveDisplay::Settle(300);
        LiveDisplay::Keys({QStringLiteral("F1")});
        if (LiveDisplay::WaitFor([] { return shownHelp() && shownHelp()->isActiveWindow(); }, 10000)) {
            frmHelp* h = shownHelp();
            LiveDisplay::Settle(300);
            // Page, text and geometry are read before the click on Contents, which moves the
            // window to page 0.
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
            // Read after the click and before reject, so it shows that the dialog survived the use
            // of the help window.
            dialogOpenThroughout = d->isVisible();
            h->close();
        }
        // Outside the if on purpose: the dialog must be closed even when no help came up, or its
        // modal loop would not end. In that case page, topic and the rectangles are still empty
        // and the expectations below fail one by one.
        d->reject();
    });
    // Must be running before the dialog is opened, for the code after the opening may not be
    // reached until the handler has rejected it.
    poll.start();
    if (c.key) {
        // The shortcut belongs to the drawing surface, so that widget takes the focus before the
        // key is sent.
        Child()->picDraw->setFocus();
        LiveDisplay::Keys({QString::fromLatin1(c.key)});
    } else {
        item->trigger();
    }
    // acted alone isn't enough, as it turns true while the dialog is still open. The wait also
    // needs the modal widget to be gone.
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return acted && !QApplication::activeModalWidget(); }, 30000))
        << "the dialog " << c.dialog << " did not come up";
    // The slash is part of the match: for page "5", "/5.html" fits but "/75.html" does not.
    EXPECT_TRUE(page.endsWith(QStringLiteral("/%1.html").arg(QString::fromLatin1(c.page)))) << page.toStdString();
    EXPECT_TRUE(topic.contains(QString::fromLatin1(c.heading))) << topic.toStdString();
    // Compares the frame, title bar and borders included, with the available area of the help
    // window's own screen. One edge outside is enough to fail.
    EXPECT_TRUE(screen.contains(helpFrame)) << "help at " << helpFrame.x() << "," << helpFrame.y() << " "
                                            << helpFrame.width() << "x" << helpFrame.height();
    EXPECT_TRUE(afterContents.endsWith(QStringLiteral("/0.html"))) << "the help window took no click while "
                                                                   << c.dialog << " was open";
    EXPECT_TRUE(dialogOpenThroughout);
}

// Two rows expect page 18, frmPassword and SaveFile; the heading tells which part of the page each
// relies on. The image export row selects a Devezor object, while the others keep the default,
// Text.
const HelpCase kCases[] = {
    {"mnuFilePageSetup", nullptr, "frmPageSetup", "25", "Space Between Labels"},
    {"mnuFilePrint", nullptr, "frmPrint1", "26", "Number of copies"},
    {"mnuObjValDef", "F6", "frmObjectSource", "38", "There is no Cancel: Esc does what Finish does"},
    {"mnuFilePassword", nullptr, "frmPassword", "18", "New Password"},
    {"mnuAllToolBars", nullptr, "frmTulBaarz", "20", "Chooses which toolbars"},
    {"mnuGrid", nullptr, "frmGrid", "35", "divisions per inch"},
    {"mnuOptions", nullptr, "frmOptions", "36", "Print-only mode"},
    {"mnuFileSaveAs", nullptr, "SaveFile", "18", "Save As"},
    {"mnuExportAsImageFile", nullptr, "frmSaveAsGraphic", "72", "image file", AtomKind::Devezor},
    {"mnuFileRunLabelWizard", nullptr, "frmLabelWizard", "4", "label stock"},
};

// The dialog name becomes the last part of the test name, as in
// Dialogs/HelpKeyOnDisplay.F1ShowsTheDialogsTopicAndTheHelpWindowIsUsable/frmGrid. GoogleTest
// wants these names unique and made of letters, digits and underscores, so a second row for the
// same dialog would need another naming scheme.
INSTANTIATE_TEST_SUITE_P(Dialogs, HelpKeyOnDisplay, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HelpCase>& i) { return std::string(i.param.dialog); });

// F1 in the Welcome window, the record grid and each stage of the data-source wizard, each shown
// as the program shows it; the wizard's topics describe the page.
TEST_F(HelpKeyOnDisplay, F1InTheWelcomeWindowAndTheRecordGridShowsTheirTopics)
{
    const QString lab = Folder() + QStringLiteral("/help-windows.lab");
    QFile::remove(lab);
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    Start({lab});
    const QString db = Folder() + QStringLiteral("/help-grid.sqlite");
    QFile::remove(db);
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db).constData(), &handle), SQLITE_OK);
    sqlite3_exec(handle, "CREATE TABLE Items (Code TEXT, Qty INTEGER); INSERT INTO Items VALUES ('A', 1);", nullptr,
                 nullptr, nullptr);
    // The connection is closed before eds is pointed at the file, so the windows open a finished
    // database.
    sqlite3_close(handle);
    classEDS eds;
    eds.SetLabelFileName(lab);
    eds.AddATable(db, "Items", 0, ",", true);
    for (const char* c : {"Code", "Qty"})
        eds.AddASelectedField("Items", c);

    // Builds the wizard at a given stage. The stage is set before Form_Load, so loading already
    // finds it: (4, 2) brings up the filter page and (4, 3) the sort page.
    const auto wizardOn = [&](int16_t nMajor, int16_t nMinor) {
        auto w = std::make_unique<frmEDS>(eds);
        w->Friend_PreLoadInit(nMajor, nMinor);
        w->Form_Load();
        return std::unique_ptr<QDialog>(std::move(w));
    };
    // Holds factories, not windows, so that each window is built when its turn comes and destroyed
    // at the end of its pass. They capture eds and lab by reference and must be called within this
    // test.
    const struct {
        std::function<std::unique_ptr<QDialog>()> make;
        const char* page;
        const char* says;   // words of the page about the window, or null
    } windows[] = {
        {[&] { return std::unique_ptr<QDialog>(std::make_unique<frmGreet>(QStringList{lab})); }, "63", nullptr},
        {[&] { return std::unique_ptr<QDialog>(std::make_unique<frmDBEdit>(eds)); }, "7", nullptr},
        {[&] { return wizardOn(1, 2); }, "5", "Source Type"},
        {[&] { return wizardOn(2, 3); }, "74", "Add Link"},
        {[&] { return wizardOn(3, 2); }, "73", "Select All"},
        {[&] { return wizardOn(4, 2); }, "9", "Filter Settings"},
        {[&] { return wizardOn(4, 3); }, "8", "Sort Settings"},
        {[&] { return wizardOn(5, 1); }, "75", "Data Table Links"},
    };
    for (const auto& [make, page, says] : windows) {
        std::unique_ptr<QDialog> w = make();
        // Shown with show() and not run modally, so the test goes straight on without the poll
        // timer that the dialogs need.
        w->show();
        w->raise();
        w->activateWindow();
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return w->isActiveWindow(); }, 10000)) << page;
        LiveDisplay::Settle(500);
        // Pictures are taken only when the variable is set and not empty. The rectangle grows by 4
        // pixels left, right and below and by 30 above, so a 400x300 window gives a 408x334
        // picture.
        if (says && !qEnvironmentVariableIsEmpty("VELTRANE_TEST_SHOTS"))
            LiveDisplay::Grab(LiveDisplay::OnScreen(w.get()).adjusted(-4, -30, 4, 4))
                .save(LiveDisplay::ShotPath(Folder(), QStringLiteral("window-%1.png").arg(QLatin1String(page))));
        LiveDisplay::Keys({QStringLiteral("F1")});
        ASSERT_TRUE(LiveDisplay::WaitFor([] { return shownHelp() != nullptr; }, 10000)) << page;
        LiveDisplay::Settle(300);
        EXPECT_TRUE(shownHelp()->Page().endsWith(QStringLiteral("/%1.html").arg(QString::fromLatin1(page))))
            << shownHelp()->Page().toStdString();
        if (says) {
            auto* text = shownHelp()->findChild<QTextBrowser*>();
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->toPlainText().contains(QLatin1String(says))) << page;
            if (!qEnvironmentVariableIsEmpty("VELTRANE_TEST_SHOTS"))
                LiveDisplay::Grab(QGuiApplication::primaryScreen()->geometry())
                    .save(LiveDisplay::ShotPath(Folder(), QStringLiteral("help-%1.png").arg(QLatin1String(page))));
        }
        shownHelp()->close();
        // Waits until the help is gone; otherwise the next pass could find this window and read
        // its old page.
        LiveDisplay::WaitFor([] { return shownHelp() == nullptr; }, 5000);
        w->close();
    }
}

// F1 in the document window shows the page on the document window.
TEST_F(HelpKeyOnDisplay, F1InTheDocumentWindowShowsItsPageAndEscClosesIt)
{
    const QString lab = Folder() + QStringLiteral("/help-document.lab");
    QFile::remove(lab);
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    Start({lab});
    ASSERT_TRUE(Child());
    Main().activateWindow();
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return Main().isActiveWindow(); }, 10000));
    // Clicks inside the document window, 20 pixels in from its lower right corner, so that F1 is
    // pressed with that window in use. A corner at (800, 600) gives a click at (780, 580).
    LiveDisplay::Click(ScreenRect(Child()).bottomRight() - QPoint(20, 20));
    LiveDisplay::Settle(300);
    LiveDisplay::Keys({QStringLiteral("F1")});
    ASSERT_TRUE(LiveDisplay::WaitFor([] { return shownHelp() != nullptr; }, 10000));
    LiveDisplay::Settle(300);
    EXPECT_TRUE(shownHelp()->Page().endsWith(QStringLiteral("/design.html"))) << shownHelp()->Page().toStdString();
    // Esc closes the help window.
    ASSERT_TRUE(LiveDisplay::WaitFor([] { return shownHelp() && shownHelp()->isActiveWindow(); }, 10000));
    LiveDisplay::Keys(shownHelp(), {QStringLiteral("Escape")});
    EXPECT_TRUE(LiveDisplay::WaitFor([] { return shownHelp() == nullptr; }, 5000));
    // Reached with a window only if Esc failed; closing it keeps it out of the tests that follow.
    if (shownHelp())
        shownHelp()->close();
}

// Help > Search for Help On: the help window asks for words; typed with Enter they list the
// pages that hold them, and a click on one opens it.
TEST_F(HelpKeyOnDisplay, SearchForHelpOnFindsThePagesThatHoldTheWords)
{
    const QString lab = Folder() + QStringLiteral("/help-search.lab");
    QFile::remove(lab);
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    Start({lab});
    ASSERT_NE(Child(), nullptr);
    QAction* search = Child()->MenuItem(QStringLiteral("mnuHelp"), 1);
    ASSERT_NE(search, nullptr);
    search->trigger();
    ASSERT_TRUE(LiveDisplay::WaitFor([] { return shownHelp() && shownHelp()->isActiveWindow(); }, 10000));
    frmHelp* h = shownHelp();
    // Type is given no target here, so the words go to the focused widget. Typing before the
    // search box has the focus would lose them.
    ASSERT_TRUE(LiveDisplay::WaitFor([h] { return h->txtSearch->hasFocus(); }, 5000));
    LiveDisplay::Type(QStringLiteral("delimiter"));
    LiveDisplay::Keys({QStringLiteral("Return")});
    ASSERT_TRUE(LiveDisplay::WaitFor([h] { return h->txtHelp->toPlainText().contains(QLatin1String("choosing the source")); }, 5000))
        << h->txtHelp->toPlainText().toStdString();
    // A word from an unrelated page must be absent, which tells a real result list from one that
    // shows all the pages.
    EXPECT_FALSE(h->txtHelp->toPlainText().contains(QLatin1String("Toolbars")));
    LiveDisplay::Grab(h->frameGeometry()).save(Folder() + QStringLiteral("/help-search.png"));
    // The link of the page found, clicked.
    const QTextDocument* doc = h->txtHelp->document();
    const int at = doc->toPlainText().indexOf(QLatin1String("choosing the source"));
    QTextCursor cursor(const_cast<QTextDocument*>(doc));
    // Two characters into the link text, so the point lies within the link and not on its edge: a
    // match at 120 puts the cursor at 122. The match can't be -1, as the wait above has just found
    // the same words.
    cursor.setPosition(at + 2);
    const QRect r = h->txtHelp->cursorRect(cursor);
    // cursorRect is in viewport coordinates, so the point is mapped from the viewport and not from
    // the text widget itself.
    LiveDisplay::Click(h->txtHelp->viewport()->mapToGlobal(r.center()));
    EXPECT_TRUE(LiveDisplay::WaitFor([h] { return h->Page().endsWith(QLatin1String("/5.html")); }, 5000))
        << h->Page().toStdString();
    h->close();
}
}

namespace {

// A label file given at start-up that has a password: the password window asks for it before the
// document opens, F1 in it shows its topic, and the typed password opens the document.
TEST_F(HelpKeyOnDisplay, AProtectedLabelFileAsksItsPasswordInTheWindowWithItsTopic)
{
    const QString path = Folder() + QStringLiteral("/help-protected.lab");
    QFile::remove(path);
    ASSERT_EQ(DemoLabel::Write(path), QString());
    {
        // The password is set and the database closed before Start opens the file. Jet changes a
        // database password only on an exclusive connection.
        jet::Database db = jet::Database::Open(path, {.exclusive = true});
        db.NewPassword(QString(), QStringLiteral("pw7"));
        db.Close();
    }

    QString title, page, topic;
    bool acted = false;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (acted)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        auto* d = qobject_cast<frmPassword*>(modal);
        // Any other modal dialog is rejected so that Start isn't held up by it. acted then stays
        // false and the assertion after Start reports the failure.
        if (auto* other = qobject_cast<QDialog*>(modal); other && !d) {
            other->reject();   // another window asked: the test fails below
            return;
        }
        if (!d || !d->isActiveWindow())
            return;
        acted = true;
        poll.stop();
        // The texts are copied into locals while the window exists; it may be gone by the time
        // Start returns and they are checked.
        title = d->windowTitle();
        LiveDisplay::Settle(300);
        LiveDisplay::Keys({QStringLiteral("F1")});
        if (LiveDisplay::WaitFor([] { return shownHelp() && shownHelp()->isActiveWindow(); }, 10000)) {
            page = shownHelp()->Page();
            topic = shownHelp()->txtHelp->toPlainText();
            shownHelp()->close();
        }
        // The help window had the keyboard, so the password window is made active again before
        // typing. This runs even if no help appeared, so that the window is still answered.
        d->activateWindow();
        LiveDisplay::WaitFor([d] { return d->isActiveWindow(); }, 5000);
        LiveDisplay::Type(d->txtNewPwd, QStringLiteral("pw7"));
        LiveDisplay::Keys(d->txtNewPwd, {QStringLiteral("Return")});
    });
    // Started before Start, which is expected to return only after the password window has been
    // answered.
    poll.start();
    Start({path});
    ASSERT_TRUE(acted) << "the password window did not come up";
    EXPECT_TRUE(title.startsWith(QStringLiteral("Configuration File Password"))) << title.toStdString();
    EXPECT_TRUE(page.endsWith(QStringLiteral("/18.html"))) << page.toStdString();
    EXPECT_TRUE(topic.contains(QStringLiteral("New Password"))) << topic.toStdString();
    ASSERT_NE(Child(), nullptr);
    // A document window alone could be empty; a count above zero shows that the label's objects
    // were read with the typed password.
    EXPECT_GT(Child()->BucketLocal()->Count(), 0);
}

}

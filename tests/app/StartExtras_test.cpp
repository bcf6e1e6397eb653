// Start-up's extras: File New's wizard question and its stored answer, the splash window's
// timing and picture, the summary window, the barcode fonts, and the support commands' web and
// mail addresses going to the desktop's handlers.

#include "app/AppObjects.h"
#include "app/FileNewWindows.h"
#include "app/StartMDI.h"
#include "app/classBoss.h"
#include "app/frmFileNewDoYouNeedHelp.h"
#include "app/frmGreet.h"
#include "app/frmMain.h"
#include "app/frmSplashCm.h"
#include "app/frmSummary.h"
#include "app/modVeltraneCommon_support.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/classFont.h"
#include "core/mod_FileNewDoYouNeedHelp.h"
#include "model/AtomDefaultsBas.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/ScriptedDialogService.h"
#include "platform/Settings.h"
#include "print/DemoLabel.h"
#include "tests/common/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// sendEvent delivers the press before it returns, so a dialog that closes on Enter or Esc has
// already handled it when this function comes back. No release event follows.
void key(QWidget& w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

// Reads the raw stored text instead of asking GetBotherUser, so the tests see the exact spelling
// "True" or "False". The default "<missing>" tells an absent value apart from both.
QString storedBother()
{
    return Settings::GetSetting(QString::fromLatin1(Settings::kProductName), QStringLiteral("FileNewDoYouNeedHelp"),
                                QStringLiteral("BotherUser"), QStringLiteral("<missing>"));
}

// Answers the question window with a key or a button once it is up, ticking the box first
// when asked.
void answerWith(const std::function<void(frmFileNewDoYouNeedHelp&)>& act)
{
    // The zero timer fires once an event loop runs, and that is the modal loop the question itself
    // starts. answerWith must therefore be called before the call that opens the window, because
    // that call blocks. The action is captured by value, since the parameter is gone by the time
    // the timer fires.
    QTimer::singleShot(0, [act] {
        auto* dlg = qobject_cast<frmFileNewDoYouNeedHelp*>(QApplication::activeModalWidget());
        // A different modal window, or none at all, gives null from the cast. The assertion then
        // leaves the lambda and the action is not run.
        ASSERT_TRUE(dlg);
        act(*dlg);
    });
}

TEST(FileNewOffer, AnswersAndTheStoredChoice)
{
    (void)Settings::DeleteSetting(QString::fromLatin1(Settings::kProductName), QStringLiteral("FileNewDoYouNeedHelp"));
    ASSERT_TRUE(mod_FileNewDoYouNeedHelp::GetBotherUser());   // missing: ask
    AppFileNewWindows::Install();
    AppFileNewWindows::OfferWizard(true);
    // What is stored depends on the tick and not on the answer: the four unticked rows leave
    // "True" whichever way they close, and the last row stores "False" although it is answered
    // Cancel.
    const struct {
        const char* name;
        bool tick;
        std::function<void(frmFileNewDoYouNeedHelp&)> press;
        int answer;
        const char* stored;
    } rows[] = {
        {"Enter answers Yes", false, [](frmFileNewDoYouNeedHelp& d) { key(d, Qt::Key_Return); }, Vb::vbYes, "True"},
        {"Esc answers Cancel", false, [](frmFileNewDoYouNeedHelp& d) { key(d, Qt::Key_Escape); }, Vb::vbCancel, "True"},
        {"No", false, [](frmFileNewDoYouNeedHelp& d) { d.cmdNo->click(); }, Vb::vbNo, "True"},
        {"the close button is Cancel", false, [](frmFileNewDoYouNeedHelp& d) { d.close(); }, Vb::vbCancel, "True"},
        {"ticked and Cancel stores False", true, [](frmFileNewDoYouNeedHelp& d) { d.cmdCancel->click(); }, Vb::vbCancel, "False"},
    };
    for (const auto& r : rows) {
        // Each row starts from a stored True. After a stored False the question would not come up,
        // and the queued answer would find no window.
        mod_FileNewDoYouNeedHelp::SaveBotherUser(true);
        // The row can be captured by reference because the answer is given inside AskAboutWizard,
        // before the loop moves on to the next row.
        answerWith([&r](frmFileNewDoYouNeedHelp& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Pellucor Veltrane - Create New Label"));
            EXPECT_FALSE(d.chkDontAskMe->isChecked());
            // The response is Cancel before anything is pressed, so a way of closing that sets no
            // answer of its own, such as the window's close button, still ends as Cancel.
            EXPECT_EQ(d.ResponseYesNoCancel(), Vb::vbCancel);
            d.chkDontAskMe->setChecked(r.tick);
            r.press(d);
        });
        EXPECT_EQ(mod_FileNewDoYouNeedHelp::AskAboutWizard(), r.answer) << r.name;
        EXPECT_EQ(storedBother(), QString::fromLatin1(r.stored)) << r.name;
    }
    // Ticked and No: a blank label now, and no question afterwards.
    mod_FileNewDoYouNeedHelp::SaveBotherUser(true);
    answerWith([](frmFileNewDoYouNeedHelp& d) {
        d.chkDontAskMe->setChecked(true);
        d.cmdNo->click();
    });
    EXPECT_EQ(mod_FileNewDoYouNeedHelp::AskAboutWizard(), Vb::vbNo);
    EXPECT_EQ(storedBother(), QStringLiteral("False"));
    EXPECT_EQ(mod_FileNewDoYouNeedHelp::AskAboutWizard(), Vb::vbNo);   // no window: nothing answers it
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    AppFileNewWindows::Uninstall();
    (void)Settings::DeleteSetting(QString::fromLatin1(Settings::kProductName), QStringLiteral("FileNewDoYouNeedHelp"));
}

TEST(FileNewOffer, FileNewInTheProgramAsksThroughTheWindow)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    (void)Settings::DeleteSetting(QString::fromLatin1(Settings::kProductName), QStringLiteral("FileNewDoYouNeedHelp"));
    StartMDI::Options o;
    // The process id in the name keeps test processes that run side by side from meeting as
    // instances of one program, which would turn a start into a hand-off.
    o.serverName = QStringLiteral("vtrn-extras-%1").arg(QCoreApplication::applicationPid());
    o.handOffDelayMs = 0;
    auto s = StartMDI::Main({"-Q"}, o);
    ASSERT_TRUE(s->boss);
    // Queued before the inquiry below, whose modal loop runs it. The tick makes the later inquiry
    // silent.
    answerWith([](frmFileNewDoYouNeedHelp& d) {
        d.chkDontAskMe->setChecked(true);
        d.cmdNo->click();
    });
    // The result is merely required to differ from -1. That the window really came up and was
    // ticked is shown by the stored "False" checked next.
    EXPECT_NE(s->boss->FileNewInquireAboutWizard(), -1);
    EXPECT_EQ(storedBother(), QStringLiteral("False"));
    EXPECT_NE(s->boss->FileNewInquireAboutWizard(), -1);   // asks nothing now
    // subWindowList returns a list of its own, so closing windows inside the loop does not disturb
    // the iteration.
    for (QMdiSubWindow* w : s->main->MdiArea()->subWindowList())
        w->close();
    // The session ends before the setting is deleted, which leaves the clean-up as the last step
    // to touch the stored answer.
    s.reset();
    (void)Settings::DeleteSetting(QString::fromLatin1(Settings::kProductName), QStringLiteral("FileNewDoYouNeedHelp"));
}

TEST(Splash, StaysItsMinimumTimeAndShowsTheMainWindowOnce)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    int shown = 0;
    QElapsedTimer t;
    t.start();
    // The first figure is the delay before the callback that shows the main window, the second the
    // minimum time on screen, both in milliseconds.
    frmSplashCm splash([&shown] { ++shown; }, frmSplashCm::Timing{60, 300});
    splash.show();
    splash.Unload();   // asked early: waits for the minimum time
    // The limit is 290 and not 300 to leave 10 ms for timers that fire slightly early.
    EXPECT_GE(t.elapsed(), 290);
    EXPECT_TRUE(splash.bTimerUnloadOK);
    // The test runs no event loop of its own between show and Unload, so the callback due at 60 ms
    // can run because Unload keeps handling events while it waits.
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(splash.isVisible());
    // Asked after the minimum time: closes at once.
    frmSplashCm late([] {}, frmSplashCm::Timing{10, 20});
    late.show();
    // Lets the 20 ms minimum pass first, so that Unload finds the flag already set and has nothing
    // to wait for.
    ASSERT_TRUE(TestEnv::WaitFor([&] { return late.bTimerUnloadOK; }));
    t.restart();
    late.Unload();
    EXPECT_LT(t.elapsed(), 250);
}

TEST(Splash, AFailureShowingTheMainWindowClosesItAfterItsMinimumTime)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    // The callback throws when its 10 ms are over, inside the splash's own timer handling. The
    // splash has to turn that into a message, because an exception must not travel on through Qt's
    // event loop.
    frmSplashCm splash([] { throw std::runtime_error("no main window"); }, frmSplashCm::Timing{10, 400});
    splash.show();
    ASSERT_TRUE(TestEnv::WaitFor([&] { return dialogs.LastQuestion().text.startsWith(QStringLiteral("SystemError=")); }));
    EXPECT_TRUE(dialogs.LastQuestion().text.endsWith(QStringLiteral("[Details: frmSplashCm::tmrTime_Timer()]")));
    // Nothing in this test calls Unload: after the failure the splash has to close by itself.
    ASSERT_TRUE(TestEnv::WaitFor([&] { return !splash.isVisible(); }));
    // Closed only once the minimum time was over.
    EXPECT_TRUE(splash.bTimerUnloadOK);
    // A stopped timer cannot fire again on the splash that has just closed.
    EXPECT_FALSE(splash.tmrSplashUnload->isActive());
}

TEST(Splash, ThePictureOfTheProgramFolderOrTheMessage)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    const QString file = frmSplashCm::PictureFile();
    // Makes the first half independent of a picture left by an earlier run. It also matters to the
    // copy further down, since QFile::copy refuses to overwrite an existing file.
    QFile::remove(file);
    {
        // The splash is never shown and leaves its scope long before either 1000 ms time is up.
        // What is checked here is therefore the constructor's work, including the attempt to load
        // the picture.
        frmSplashCm splash([] {}, frmSplashCm::Timing{1000, 1000});
        EXPECT_TRUE(splash.PicLoadFailed());
        ASSERT_EQ(dialogs.Questions().size(), 1);
        EXPECT_EQ(dialogs.LastQuestion().text, QStringLiteral("Error loading file: ") + file);
        EXPECT_TRUE(splash.lblVersion->text().startsWith(QStringLiteral("Veltrane ")));
        EXPECT_TRUE(splash.lblCopyright->text().startsWith(QStringLiteral("Copyright 1998-2026 ")));
    }
    // The picture the build draws.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane/vtrn.bmp"), file));
    // Drops the message of the first half, so that the empty list checked below speaks for the
    // second splash alone.
    dialogs.Clear();
    {
        frmSplashCm splash([] {}, frmSplashCm::Timing{1000, 1000});
        EXPECT_FALSE(splash.PicLoadFailed());
        EXPECT_TRUE(dialogs.Questions().isEmpty());
        EXPECT_TRUE(splash.lblVersion->text().startsWith(QStringLiteral("Version ")));
        ASSERT_TRUE(splash.imgSplash->pixmap().width() > 0);
        // The picture has to cover the whole window, starting at its corner and without a margin.
        EXPECT_EQ(splash.imgSplash->geometry(), splash.rect());
    }
    QFile::remove(file);
}

TEST(SummaryWindow, DetailsRebuildAndCopyFillsTheClipboard)
{
    // The build number becomes part of the text, so a kept copy would give itself away: after two
    // clicks the window must show "details 3", while a cached text would still read "details 1".
    int builds = 0;
    frmSummary dlg(nullptr, [&builds](bool bDetails) {
        ++builds;
        return QStringLiteral("summary %1 %2").arg(bDetails ? QStringLiteral("details") : QStringLiteral("short")).arg(builds);
    });
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Summary - "));
    EXPECT_TRUE(dlg.chkDetails->isChecked());
    EXPECT_EQ(dlg.txtSum->toPlainText(), QStringLiteral("summary details 1"));
    dlg.chkDetails->click();
    EXPECT_EQ(dlg.txtSum->toPlainText(), QStringLiteral("summary short 2"));
    dlg.chkDetails->click();
    EXPECT_EQ(dlg.txtSum->toPlainText(), QStringLiteral("summary details 3"));   // rebuilt, not kept
    EXPECT_TRUE(dlg.txtSum->isReadOnly());
    // An image is put on the clipboard first. The text found afterwards can then come from the
    // Copy button alone, not from something an earlier test left there.
    QApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
    dlg.cmdCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("summary details 3"));
    EXPECT_TRUE(dlg.cmdClose->isDefault());
}

// A quiet program, whose objects give their blocks of the summary.
std::unique_ptr<StartMDI::Session> quietProgram()
{
    StartMDI::Options o;
    // The counter gives each session of this process a name of its own, in addition to the process
    // id that separates processes.
    static int n = 0;
    o.serverName = QStringLiteral("vtrn-extras-%1-%2").arg(QCoreApplication::applicationPid()).arg(++n);
    o.handOffDelayMs = 0;
    // A fixed locale keeps dates and times in the summary the same on every machine; the test
    // under a fixed clock compares them literally.
    o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    return StartMDI::Main({"-Q"}, o);
}

TEST(SummaryWindow, TheCurrentLabelsSummaryUnderAFixedClock)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    auto s = quietProgram();
    // The clock stays fixed just for the two summaries. It is released before the first assertion,
    // because an ASSERT that fails leaves the test at once and would otherwise leave the clock
    // fixed for later tests.
    Clock::Fix(QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)));
    classLabel none;
    const QString brief = none.GetGlobalSummary(false, true);
    const QString detailed = none.GetGlobalSummary(true, true);
    Clock::Release();
    const QStringList b = brief.split(QStringLiteral("\r\n")), d = detailed.split(QStringLiteral("\r\n"));
    // Guards the direct indexing of the lines below.
    ASSERT_GT(b.size(), 6);
    const QString rule(72, u'-');
    EXPECT_EQ(b[0], rule);
    EXPECT_EQ(b[1], QStringLiteral("------ SUMMARY INFORMATION"));
    EXPECT_EQ(d[1], QStringLiteral("------ SUMMARY INFORMATION  (Details)"));
    // The fixed moment, 4 March 2026 at 09:05:07, comes out as "3/4/2026 9:05:07": month first, no
    // leading zero for month, day or hour, but two digits for minutes and seconds.
    EXPECT_TRUE(b[3].endsWith(QStringLiteral("  (32 bit)       3/4/2026 9:05:07"))) << b[3].toStdString();
    // Either mode is accepted, because this test does not set g_bPlivant itself.
    EXPECT_TRUE(b[4] == QStringLiteral("Mode: Veltrane") || b[4] == QStringLiteral("Mode: Plivant"));
    EXPECT_TRUE(brief.contains(QStringLiteral("Trace Log : ")));
    EXPECT_TRUE(brief.contains(QStringLiteral("Enumeration of DBEngine")));
    EXPECT_TRUE(brief.contains(QStringLiteral("DEFAULT OBJECT TEMPLATE")));
    EXPECT_FALSE(brief.contains(QStringLiteral("Label File : ")));   // no label open
    // The same lines apart from the title, with the printer catalogue and property bags added.
    EXPECT_EQ(d.mid(2, 3), b.mid(2, 3));
    EXPECT_GT(d.size(), b.size());
}

// The Details box chooses the detailed lines of the label's objects and of the object templates.
TEST(SummaryWindow, DetailsChooseTheDetailedObjectListAndTemplates)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    QTemporaryDir dir;
    const QString lab = dir.filePath(QStringLiteral("Demo.lab"));
    // Write returns an empty text on success, so when it fails the assertion prints what it
    // returned.
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    StartMDI::Options o;
    o.serverName = QStringLiteral("vtrn-extras-details-%1").arg(QCoreApplication::applicationPid());
    o.handOffDelayMs = 0;
    o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    auto s = StartMDI::Main({"-Q", lab}, o);
    // The demo label must be open and active here, otherwise the "OBJECT LIST" block would have no
    // objects to show.
    ASSERT_TRUE(s->main && s->main->ActiveChild());
    // One text template is added so that the "DEFAULT OBJECT TEMPLATE" block has an object whose
    // detailed line can carry an internal ID.
    auto text = std::make_shared<classAtom>();
    text->AtomSetUp(AtomKind::Text, 0.1f, 0.1f, 1.0f, 0.3f, false);
    AtomDefaultsBas::clsAtomDef().AddAtom(text);
    frmSummary dlg(s->main.get());
    // The block under a title, up to the next empty line.
    const auto block = [&dlg](const QString& title) {
        // The window's text is read afresh on each call, so the same helper serves before and
        // after the click. toPlainText separates lines with "\n", which is why the empty line is
        // searched as "\n\n".
        const QString all = dlg.txtSum->toPlainText();
        const qsizetype at = all.indexOf(title);
        EXPECT_GE(at, 0) << title.toStdString();
        return at < 0 ? QString() : all.mid(at, all.indexOf(QStringLiteral("\n\n"), at) - at);
    };
    ASSERT_TRUE(dlg.chkDetails->isChecked());
    EXPECT_TRUE(block(QStringLiteral("OBJECT LIST")).contains(QStringLiteral("(InternalID=")));
    EXPECT_TRUE(block(QStringLiteral("DEFAULT OBJECT TEMPLATE")).contains(QStringLiteral("(InternalID=")));
    dlg.chkDetails->click();
    EXPECT_FALSE(block(QStringLiteral("OBJECT LIST")).contains(QStringLiteral("(InternalID=")));
    EXPECT_FALSE(block(QStringLiteral("DEFAULT OBJECT TEMPLATE")).contains(QStringLiteral("(InternalID=")));
    for (QMdiSubWindow* w : s->main->MdiArea()->subWindowList())
        w->close();
}

TEST(SummaryWindow, PlivantModeShowsInTheProgramBlock)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    auto s = quietProgram();
    ASSERT_TRUE(s->boss);
    // Running true before false leaves the program-wide flag false for the tests that follow.
    for (bool plivant : {true, false}) {
        g_bPlivant = plivant;
        // value(4) yields an empty string when the summary is too short, so the comparison fails
        // instead of reading past the end of the list.
        EXPECT_EQ(s->boss->GetSummary(false).split(QStringLiteral("\r\n")).value(4),
                  plivant ? QStringLiteral("Mode: Plivant") : QStringLiteral("Mode: Veltrane"));
    }
}

TEST(MainProgress, TheCounterIsCappedAndRaised)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    auto s = quietProgram();
    ASSERT_TRUE(s->boss);
    // The counter is capped at 100, shown, and then raised if asked, without passing 100. So 99
    // with the raise shows 99 and leaves 100, while 150 without it shows 100 and is itself brought
    // down to 100.
    const struct {
        int16_t in;
        bool inc;
        int shown;
        int16_t after;
    } rows[] = {{150, false, 100, 100}, {99, true, 99, 100}, {100, true, 100, 100}, {40, false, 40, 40}};
    for (const auto& r : rows) {
        // A copy is needed because fnbMainProgress changes the counter it is given, and the rows
        // are const.
        int16_t n = r.in;
        s->boss->fnbMainProgress(n, r.inc);
        EXPECT_EQ(s->main->findChild<QProgressBar*>(QStringLiteral("pbProgress"))->value(), r.shown) << r.in;
        EXPECT_EQ(n, r.after) << r.in;
    }
}

TEST(BarcodeFonts, RegisteredForTheRunAndRemoved)
{
    QTemporaryDir dir;
    const QString source = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    ASSERT_TRUE(QFile::exists(source));
    // A real font under a name ending in ".DLL": it has to be recognised by its contents, not by
    // its extension.
    ASSERT_TRUE(QFile::copy(source, dir.filePath(QStringLiteral("GLIXOA.DLL"))));
    QFile notAFont(dir.filePath(QStringLiteral("GLIXOB.DLL")));
    ASSERT_TRUE(notAFont.open(QIODevice::WriteOnly));
    notAFont.write("not a font");
    notAFont.close();
    classFont fonts(dir.path());
    EXPECT_GT(fonts.AddFnt(QStringLiteral("GLIXOA.DLL")), 0);
    EXPECT_EQ(fonts.AddFnt(QStringLiteral("GLIXOB.DLL")), 0);   // not a font
    EXPECT_EQ(fonts.AddFnt(QStringLiteral("GLIXMR.DLL")), 0);   // missing
    EXPECT_EQ(fonts.Registered(), QStringList{QStringLiteral("GLIXOA.DLL")});
    const QStringList families = fonts.Families(QStringLiteral("GLIXOA.DLL"));
    ASSERT_FALSE(families.isEmpty());
    // While registered, the family is visible to the whole application through QFontDatabase, not
    // just through this object.
    EXPECT_TRUE(QFontDatabase::families().contains(families[0]));
    fonts.RemoveAll();
    EXPECT_TRUE(fonts.Registered().isEmpty());
    fonts.RemoveAll();   // nothing left: nothing happens
}

TEST(BarcodeFonts, OneProgramWideObjectForTheRun)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    {
        auto s = quietProgram();
        ASSERT_TRUE(s->font);
        // g_Font is a plain pointer to the object the session owns. It has to be cleared when the
        // session ends, as checked after the block, or it would point at a destroyed object.
        EXPECT_EQ(g_Font, s->font.get());
    }
    EXPECT_EQ(g_Font, nullptr);
}

TEST(WelcomeDialog, ShowsItsPictures)
{
    frmGreet dlg({});
    ASSERT_TRUE(dlg.imgLogo);
    // At 15 twips to the pixel, 1800 / 15 = 120 and 3900 / 15 = 260.
    EXPECT_EQ(dlg.imgLogo->pixmap().size(), QSize(120, 260));   // 1800 x 3900 twips
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(dlg.imgChoice[i]) << i;
        EXPECT_FALSE(dlg.imgChoice[i]->pixmap().isNull()) << i;
        // allGray is true for a picture without any colour, such as a plain white or black area,
        // so this shows that something coloured was drawn.
        EXPECT_FALSE(dlg.imgChoice[i]->pixmap().toImage().allGray()) << i;
    }
}

// Records the addresses the desktop would open, by scheme.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Must be a slot, because setUrlHandler is given the method's name as text and calls it
    // through Qt's meta-object system. That is also why the class needs Q_OBJECT and the file
    // includes its own .moc at the end.
    void open(const QUrl& url) { urls << url; }
};

TEST(SupportCommands, WebAndMailGoToTheDesktopsHandlers)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    auto s = quietProgram();
    UrlRecorder rec;
    // URL handlers apply to the whole process. While they are set, openUrl passes these schemes to
    // the recorder and no browser or mail program starts.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &rec, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &rec, "open");
    modVeltraneCommon::lc_mnuHelpWeb();
    // Answers have to be queued before the command that asks. With No the command ends without a
    // mail address, so the total further down is two: one web address and one mail.
    dialogs.PushResult(Vb::vbNo);
    modVeltraneCommon::lc_mnuHelpEmail(nullptr, QStringLiteral("&Technical Support via Email..."));
    // The menu caption goes into the question without its "&", and with no file name given nothing
    // follows the last question mark.
    EXPECT_EQ(dialogs.LastQuestion().text,
              QStringLiteral("If you want to register an email tech support request for problems or issues regarding a "
                             "particular label file, then open that label file first before selecting the 'Technical "
                             "Support via Email...' menu choice.\r\n\r\nDo you want to continue with the current label "
                             "file?"));
    dialogs.PushResult(Vb::vbYes);
    modVeltraneCommon::lc_mnuHelpEmail(nullptr, QStringLiteral("&Technical Support via Email..."));
    // Taken off before the next ASSERT, which could leave the test early while the handlers still
    // refer to the local recorder.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    ASSERT_EQ(rec.urls.size(), 2);
    EXPECT_EQ(rec.urls[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(rec.urls[1].scheme(), QStringLiteral("mailto"));
    // Continuing with Yes also leaves the detailed summary on the clipboard, ready to be pasted
    // into the mail.
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("SUMMARY INFORMATION  (Details)")));
    // With a label file named, its path is added in brackets after the question.
    EXPECT_TRUE(modVeltraneCommon::HelpEmailConfirmText(QStringLiteral("&Tech Support via Email..."),
                                                      QStringLiteral("/labels/Box.lab"))
                  .endsWith(QStringLiteral("'Tech Support via Email...' menu choice.\r\n\r\nDo you want to continue "
                                           "with the current label file? (/labels/Box.lab)")));
}
}

#include "StartExtras_test.moc"

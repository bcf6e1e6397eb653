// Temporary files, file deletion, dates, notices, help, web and mail, settings helpers, form helpers.
#include "core/CoreUrl.h"
#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/HelpViewer.h"
#include "core/classEmailTS.h"
#include "core/classWebVisit.h"
#include "core/ini.h"
#include "core/mod_Localization.h"
#include "core/ui/CommonForm.h"
#include "core/ui/Globals1_ui.h"
#include "core/winapi.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "platform/Vb.h"
#include "tests/core/CoreTestFixture.h"
#include "tests/core/ScriptedCoreDialogs.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace {
// Opening with WriteOnly creates the file empty, or truncates one already there, and the local
// QFile closes it on the way out. The path is handed back so a call can sit inside an expression
// that also needs the name.
QString touch(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}

// Fixture for the tests that may open an address. Every address the code wants to open lands in
// m_opened and no browser or mail program starts; m_bOpenerWorks decides whether the attempt
// counts as a success.
class ServicesTest : public CoreTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the scripted dialogs live
        // strictly inside its lifetime.
        CoreTest::SetUp();
        m_coreDialogs.emplace();
        // The lambda reads m_bOpenerWorks at each call, so a test can make the opener fail halfway
        // through. The address is recorded before the result is returned, which means m_opened
        // counts attempts, failed ones included.
        m_coreDialogs->openUrl = [this](const QUrl& u) {
            m_opened << u;
            return m_bOpenerWorks;
        };
    }
    void TearDown() override
    {
        // Destroying the object ends its Scoped member, which puts back the dialogs installed
        // before. Skipping this would leave the service pointing at this fixture during the base
        // teardown.
        m_coreDialogs.reset();
        CoreTest::TearDown();
    }
    // Held in an optional because installation is tied to the object's lifetime: emplace() in
    // SetUp installs it and reset() in TearDown removes it.
    std::optional<ScriptedCoreDialogs> m_coreDialogs;
    QList<QUrl> m_opened;
    bool m_bOpenerWorks = true;
};

// The prefix is cut to three characters: "vtbPicture" yields a name starting with "vtb" but not
// with "vtbP". Both files therefore share one prefix, and a single sweep removes them.
TEST_F(ServicesTest, TemporaryFilesStayInThePrivateFolder)
{
    const QString a = Globals2::fn_MyNextTmpFile("vtbPicture");
    const QString b = Globals2::fn_MyNextTmpFile("vtb");
    ASSERT_FALSE(a.isEmpty());
    // Two calls in a row must not hand out the same name, even though the shortened prefixes are
    // equal.
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith("vtb"));
    EXPECT_FALSE(QFileInfo(a).fileName().startsWith("vtbP"));
    EXPECT_TRUE(a.endsWith(".tmp"));
    EXPECT_EQ(QFileInfo(a).size(), 0);
    EXPECT_TRUE(Folders::IsInTempFolder(a));

    // A file of the same prefix outside the private folder is never swept.
    const QString outside = touch(m_dir.path() + "/vtbOutside.tmp");
    // This one lies in the temporary folder but lacks the prefix. Together with the file outside
    // it shows that the sweep needs both the folder and the prefix to match before it deletes.
    const QString other = touch(Folders::TempFolder() + "/keep.tmp");
    Globals1::fnbKillTempFiles_Pic(true);
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFile::exists(other));
    // The sweep must not have gone down the path that ends the program; the fixture counts such
    // endings.
    EXPECT_EQ(m_nEnded, 0);
}

// The second argument names the calling place. It plays no part in the deletion and turns up only
// in the report when the deletion fails.
TEST_F(ServicesTest, KillFile)
{
    m_trace->StartLog();
    const QString f = touch(m_dir.path() + "/gone.txt");
    EXPECT_EQ(Globals1::fnbKillFile(f, "classX::Y()"), 0);
    EXPECT_FALSE(QFile::exists(f));
    EXPECT_EQ(Globals1::fnbKillFile(f, "classX::Y()"), 0); // already missing: success, no report
    EXPECT_EQ(Asked(), 0);
    QDir(m_dir.path()).mkdir("folder");
    // A folder cannot be deleted as a file, so this is the failing case: a nonzero code comes back
    // and the report ends with the caller's place and the full path.
    EXPECT_EQ(Globals1::fnbKillFile(m_dir.path() + "/folder", "classX::Y()"), 75);
    EXPECT_TRUE(Last().text.endsWith("[Details: classX::Y()  Error occurred while trying to delete the file '"
                                     + m_dir.path() + "/folder']"));
    m_trace->StopLog();
    QFile log(m_trace->LogFilePath(1));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The trace names the path in quotes. The log is read as bytes, hence the conversion to UTF-8
    // before the comparison.
    EXPECT_TRUE(log.readAll().contains("fnbKillFile() '" + f.toUtf8() + "'"));
}

// The first argument picks the content: 0 date, 1 time, 2 date then time, 3 time then date. The
// second picks the date format and the third the time format (0 long, 1 medium, 2 short). The last
// three are offsets in years, months and days.
TEST_F(ServicesTest, DateTimeWithOffsets)
{
    // The clock stays fixed until this object leaves scope. January 31 is chosen because adding a
    // month overflows: February 2026 has 28 days, so day 31 becomes March 3.
    Clock::ScopedFix fix(QDateTime(QDate(2026, 1, 31), QTime(14, 5, 9)));
    const QDateTime now = Clock::Now();
    auto fmt = [](const QDateTime& d, const char* f) { return Vb::Format(d, QString::fromLatin1(f)); };
    const QDateTime mar3(QDate(2026, 3, 3), QTime(0, 0));    // January 31 + 1 month carries into March
    const QDateTime feb1(QDate(2026, 2, 1), QTime(0, 0));
    // One year back gives January 2025; one month further back gives month 0 of 2025, which is
    // December 2024. Day 31 exists there, so nothing carries over.
    const QDateTime dec31(QDate(2024, 12, 31), QTime(0, 0)); // -1 year, -1 month carries back a year
    EXPECT_EQ(Globals1::fnbDateTimeStr(0, 2, 0, 0, 1, 0), fmt(mar3, "Short Date"));
    EXPECT_EQ(Globals1::fnbDateTimeStr(0, 2, 0, 0, 0, 1), fmt(feb1, "Short Date"));
    EXPECT_EQ(Globals1::fnbDateTimeStr(0, 0, 0, -1, -1, 0), fmt(dec31, "Long Date"));
    // Same call as the first one, now against a literal. The other checks use Vb::Format on the
    // expected side and would not notice a change in the formatter itself.
    EXPECT_EQ(Globals1::fnbDateTimeStr(0, 2, 0, 0, 1, 0), "3/3/2026");
    EXPECT_EQ(Globals1::fnbDateTimeStr(1, 2, 2, 0, 0, 0), fmt(now, "Short Time"));
    EXPECT_EQ(Globals1::fnbDateTimeStr(2, 1, 1, 0, 0, 0), fmt(now, "Medium Date") + " " + fmt(now, "Medium Time"));
    EXPECT_EQ(Globals1::fnbDateTimeStr(3, 1, 0, 0, 0, 0), fmt(now, "Long Time") + " " + fmt(now, "Medium Date"));
    // An unknown content number gives an empty string, and so does an unknown date format on the
    // next line; neither is an error.
    EXPECT_EQ(Globals1::fnbDateTimeStr(4, 1, 0, 0, 0, 0), "");
    EXPECT_EQ(Globals1::fnbDateTimeStr(0, 3, 0, 0, 0, 0), "");
    // Both formats are unknown here, so both halves are empty and only the blank that joins them
    // is left.
    EXPECT_EQ(Globals1::fnbDateTimeStr(2, 3, 9, 0, 0, 0), " ");
}

TEST_F(ServicesTest, Notices)
{
    Globals1::fnbMsgEditingMode();
    EXPECT_EQ(Last().text, "This feature is not available for the editing mode!");
    EXPECT_EQ(Last().title, "Label File Editing");
    EXPECT_EQ(Last().buttons, Vb::vbOKOnly);

    // The French scheme sets a space before the colon, and the text already ends in one, so enFR
    // shows two blanks there. Only the second argument, the list of objects to be reset, appears
    // in the message.
    for (const char* scheme : {"enUS", "enFR"}) {
        g_LangSchemeName = scheme;
        Globals1::fnbMsgBoundObjectsReset("Text1", "Text2, Bar3");
        const QString colon = g_LangSchemeName == "enFR" ? " :" : ":";
        EXPECT_EQ(Last().text, "For Your Infomation\r\n\r\nSince selected object is being deleted, the following "
                               "object(s) will be reset to get their Value from '<static>' rather than "
                               "'<bind to object>' "
                                   + colon + "\r\n\r\n(Text2, Bar3)");
        EXPECT_EQ(Last().icon, Vb::vbInformation);
    }
}

TEST_F(ServicesTest, HelpPages)
{
    // Without a help window a page of the program folder opens in the desktop's browser.
    QDir(Folders::ProgramFolder()).mkpath("help");
    // The fallback is tried with a page that really exists on disk under the program folder.
    touch(Folders::ProgramFolder() + "/help/24.html");
    // No help function is scripted yet, so ShowHelp returns false and the page goes on to the
    // opener instead.
    Globals2::ShowHelpDlgID(24);
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened[0], QUrl::fromLocalFile(Folders::ProgramFolder() + "/help/24.html"));
    EXPECT_EQ(Asked(), 0);
    // The rest of the test deals with the pages built in under ":/help/", so the one on disk is
    // taken away first.
    QFile::remove(Folders::ProgramFolder() + "/help/24.html");
    EXPECT_TRUE(Globals2::GetResourceFolder().endsWith("/PtResource/"));

    // The help window gets a page of ours for every topic the program opens; a topic without
    // a page opens the contents, never an error.
    QStringList shown;
    // From here on ShowHelp returns true, so pages are collected in this list and no longer reach
    // the opener.
    m_coreDialogs->help = [&shown](const QString& page) { shown << page; };
    // Topics the program refers to by number. A topic added to the program needs its own page and
    // an entry here.
    for (int id : {0, 4, 5, 6, 7, 8, 9, 10, 18, 20, 22, 24, 25, 26, 27, 29, 30, 31, 32, 33, 34, 35, 38, 39, 45, 46, 47,
                   50, 52, 55, 63, 72, 74, 76, 77, 999}) {
        const QString page = Globals2::HelpPageForID(id);
        EXPECT_EQ(page, QStringLiteral(":/help/%1.html").arg(id));
        QFile f(page);
        // Opening the resource proves that the page is built in; HelpPageForID returning a name
        // would not be enough.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << id;
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(html.contains("<h1>")) << id;
    }
    for (const char* key : {"search", "index"})
        EXPECT_EQ(Globals2::HelpPageForKeyword(key), QStringLiteral(":/help/%1.html").arg(key)) << key;
    // Other keywords open the page the help's index gives them, whatever their case.
    EXPECT_EQ(Globals2::HelpPageForKeyword("Prompt at Print Time"), Globals2::HelpPageForID(50));
    // Mixed case on purpose: the lookup ignores it and finds topic 7.
    EXPECT_EQ(Globals2::HelpPageForKeyword("record GRID"), Globals2::HelpPageForID(7));
    // Help on Help is topic 24, the page on using the help.
    QFile onHelp(Globals2::HelpPageForID(24));
    ASSERT_TRUE(onHelp.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(onHelp.readAll()).contains("<h1>Using this help</h1>"));
    // An unknown number and an unknown subject each end at page 0, the contents, which is why the
    // list below holds that page twice.
    Globals2::ShowHelpDlgID(99999);
    Globals2::ShowHelpDlg("no such subject");
    EXPECT_EQ(shown, (QStringList{":/help/0.html", ":/help/0.html"}));
    EXPECT_EQ(Asked(), 0);
}

TEST_F(ServicesTest, WebPages)
{
    classWebVisit w;
    w.TargetLang = "enUS";
    EXPECT_EQ(w.sPellucorDevEzorHomePage(), "https://www.pellucor.com");
    EXPECT_EQ(w.sPellucorDevEzorLearningPage(), "https://www.pellucor.com/devezor_education/");
    ini::WriteIniValue("Web", "Domain_enDE", "www.pellucor.de/");
    w.TargetLang = "enDE";
    EXPECT_EQ(w.sPellucorDevEzorHomePage(), "https://www.pellucor.de");
    EXPECT_TRUE(w.VisitPellucorDevEzor());
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened[0].toString(), "https://www.pellucor.de");
    // A file address is refused with a message and never reaches the opener. The count of 2
    // further down confirms this, since only the two web addresses are in it.
    EXPECT_FALSE(w.VisitThisURL("file:///etc/passwd"));
    EXPECT_TRUE(Last().text.contains("[Details: classWebVisit::VisitThisURL()]"));
    // Without a browser the user is told so and given the address; the trace notes it.
    const int asked = Asked();
    m_trace->StartLog();
    m_bOpenerWorks = false;
    EXPECT_FALSE(w.VisitThisURL("https://example.org/"));
    // The opener was called and recorded the address, then reported failure.
    EXPECT_EQ(m_opened.size(), 2);
    ASSERT_EQ(Asked(), asked + 1);
    EXPECT_EQ(Last().icon, Vb::vbExclamation);
    EXPECT_TRUE(Last().text.contains("No web browser could be started")) << Last().text.toStdString();
    EXPECT_TRUE(Last().text.endsWith("https://example.org/")) << Last().text.toStdString();
    m_trace->StopLog();
    QFile log(m_trace->LogFilePath(1));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("no web browser could be started for https://example.org/"));
}

TEST_F(ServicesTest, SupportMail)
{
    classEmailTS m;
    // An empty body is turned away before the user is asked anything.
    EXPECT_EQ(m.Email_TechSupport("Veltrane", "Continue?", ""), classEmailTS::kNoBody);
    EXPECT_EQ(Asked(), 0);

    m.HelpFile = "help";
    // Answers are queued ahead of the call, because the question is asked and answered inside it.
    m_dialogs.PushResult(Vb::vbNo);
    EXPECT_EQ(m.Email_TechSupport("Veltrane", "Continue?", "summary"), classEmailTS::kDeclined);
    // The program name is passed in mixed case and shown in capitals as the title.
    EXPECT_EQ(Last().title, "VELTRANE");
    EXPECT_EQ(Last().text, "Continue?");
    EXPECT_EQ(Last().buttons, Vb::vbYesNo);
    EXPECT_TRUE(Last().flags & 16384);
    // Declining stops before the mail address is opened.
    EXPECT_TRUE(m_opened.isEmpty());

    m_dialogs.PushResult(Vb::vbYes);
    EXPECT_EQ(m.Email_TechSupport("Veltrane", "Continue?", "LABEL SUMMARY"), classEmailTS::kSent);
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened[0].scheme(), "mailto");
    EXPECT_EQ(m_opened[0].path(), "support@pellucor.com");
    // The body also goes to the clipboard. Only the end of the text is checked, so something may
    // stand before the summary.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith("LABEL SUMMARY"));

    m_bOpenerWorks = false;
    EXPECT_EQ(m.Email_TechSupport("Veltrane", "", "x"), classEmailTS::kNoMailProgram);
}

TEST_F(ServicesTest, RegistryAndSettings)
{
    using Settings::RegistryRoot;
    const QString key = "SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\TESTKEY";
    // Writing does not create the key; CreateKey has to come first.
    EXPECT_FALSE(ini::WriteEntryValue(RegistryRoot::LocalMachine, key, "LabelFiles", "/x")); // key missing
    ASSERT_TRUE(ini::CreateKey(RegistryRoot::LocalMachine, key));
    EXPECT_TRUE(ini::WriteEntryValue(RegistryRoot::LocalMachine, key, "LabelFiles", "/labels"));
    EXPECT_TRUE(ini::WriteEntryValue(RegistryRoot::LocalMachine, key, "Count", 42));
    EXPECT_TRUE(ini::WriteEntryValue(RegistryRoot::LocalMachine, key, "Flag", true));

    QString s = "unchanged";
    int32_t n = -1;
    bool b = false;
    // The entry name is trimmed and its letter case ignored: "  labelfiles " finds "LabelFiles".
    EXPECT_TRUE(ini::ReadEntryValue(RegistryRoot::LocalMachine, key, "  labelfiles ", s));
    EXPECT_EQ(s, "/labels");
    EXPECT_TRUE(ini::ReadEntryValue(RegistryRoot::LocalMachine, key, "COUNT", n));
    EXPECT_EQ(n, 42);
    EXPECT_TRUE(ini::ReadEntryValue(RegistryRoot::LocalMachine, key, "Flag", b));
    EXPECT_TRUE(b);
    s = "unchanged";
    EXPECT_FALSE(ini::ReadEntryValue(RegistryRoot::LocalMachine, key, "Missing", s));
    // A failed read leaves the variable as it was, so callers can load their default into it
    // beforehand.
    EXPECT_EQ(s, "unchanged");
    n = 7;
    EXPECT_FALSE(ini::ReadEntryValue(RegistryRoot::LocalMachine, key, "LabelFiles", n)); // not a number
    EXPECT_EQ(n, 7);

    struct Row { QVariant value; const char* stored; };
    // Values are stored as text. True becomes "-1" and false "0", the Visual Basic convention, so
    // code that reads them must not test for "1".
    const Row rows[] = {{true, "-1"}, {false, "0"}, {12, "12"}, {"text", "text"}, {2.5, "2.5"}};
    for (const Row& r : rows) {
        EXPECT_TRUE(ini::WriteIniValue("coretest", "k", r.value));
        EXPECT_EQ(ini::ReadIniValue("coretest", "k", "default"), r.stored);
    }
    // A default passes through the same conversion as a stored value: true comes back as "-1" and
    // 120 as "120".
    EXPECT_EQ(ini::ReadIniValue("coretest", "missing", true), "-1");
    EXPECT_EQ(ini::ReadIniValue("coretest", "missing", 120), "120");

    const QString profile = m_dir.path() + "/NWP_LIST.INI";
    QFile f(profile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Zebra 1]\nDirPort =  COM1  \nPLang=2\n");
    // Closed before reading, so that the buffered text is on disk when the profile is opened by
    // name.
    f.close();
    // Section and key match whatever their case, and the blanks around the value are dropped.
    EXPECT_EQ(ini::ReadIniString("zebra 1", "dirport", "x", 255, profile), "COM1");
    // The size counts a terminating null as the Windows profile functions do: 3 leaves room for
    // two characters, so "COM1" is cut to "CO".
    EXPECT_EQ(ini::ReadIniString("Zebra 1", "DirPort", "x", 3, profile), "CO");
    // The default is trimmed as well.
    EXPECT_EQ(ini::ReadIniString("Zebra 1", "Missing", "  dflt ", 255, profile), "dflt");
}

// Only a stored position of exactly 0,0 asks for centring. The row -1,-1 shows that this is
// decided on the raw values: it is clamped to 0,0 yet not centred.
TEST(CommonFormHelpers, PositionFor)
{
    struct Row { int32_t l, t; bool centre; int32_t left, top; };
    // Screen 19200 x 14400 twips, window 4800 x 3600.
    const Row rows[] = {{0, 0, true, 0, 0},          {100, 200, false, 100, 200},  {-5, 300, false, 0, 300},
                        {20000, 0, false, 12960, 0}, {0, 20000, false, 0, 9360},   {-1, -1, false, 0, 0}};
    for (const Row& r : rows) {
        const auto p = CommonForm::PositionFor(r.l, r.t, 19200, 14400, 4800, 3600);
        EXPECT_EQ(p.bCentre, r.centre) << r.l << "," << r.t;
        // Left and top are compared only when the window is not to be centred.
        if (!r.centre) {
            EXPECT_EQ(p.lLeft, r.left) << r.l;
            EXPECT_EQ(p.lTop, r.top) << r.t;
        }
    }
}

TEST_F(ServicesTest, WindowPlacementKeptInTwips)
{
    // 10 twips per pixel across and 20 down, until the end of the test. The unequal factors expose
    // any mix-up of the two axes.
    const ScreenMetrics::Override metrics(10, 20);
    QWidget w;
    w.move(100, 40);
    w.resize(300, 200);
    // The width key is left empty, so the width is neither saved nor loaded.
    const CommonForm::PlacementKeys keys{"Veltrane", "PlacementTest", "L", "T", {}, "H"};
    ASSERT_TRUE(CommonForm::SavePlacement(&w, keys));
    // 100 pixels x 10 = 1000, 40 x 20 = 800 and 200 x 20 = 4000.
    EXPECT_EQ(Settings::GetSetting("Veltrane", "PlacementTest", "L"), "1000");
    EXPECT_EQ(Settings::GetSetting("Veltrane", "PlacementTest", "T"), "800");
    EXPECT_EQ(Settings::GetSetting("Veltrane", "PlacementTest", "H"), "4000");
    EXPECT_EQ(Settings::GetAllSettings("Veltrane", "PlacementTest").size(), 3);

    // A measure not kept, or not stored yet, is the default's.
    const CommonForm::TwipsRect got = CommonForm::LoadPlacement(keys, {1, 2, 3, 4});
    EXPECT_EQ(got.left, 1000);
    EXPECT_EQ(got.top, 800);
    EXPECT_EQ(got.width, 3);
    EXPECT_EQ(got.height, 4000);
    const CommonForm::TwipsRect none = CommonForm::LoadPlacement({"Veltrane", "PlacementNone", "L", "T", "W", "H"}, {-1, 5, 6, 7});
    EXPECT_EQ((QList<int32_t>{none.left, none.top, none.width, none.height}), (QList<int32_t>{-1, 5, 6, 7}));
    // Pixels are rounded, not cut: 3004 / 10 = 300.4 gives 300, and 4010 / 20 = 200.5 gives 201.
    EXPECT_EQ(CommonForm::PixelRect({1000, 800, 3004, 4010}), QRect(100, 40, 300, 201));

    // The 16-bit store limits a far-off window instead of wrapping.
    EXPECT_EQ(CommonForm::ShortTwipsX(7), 70);
    // 5000 x 10 = 50000 does not fit in 16 bits and stops at the upper limit. Below, -3000 x 20 =
    // -60000 stops at the lower one.
    EXPECT_EQ(CommonForm::ShortTwipsX(5000), 32767);
    EXPECT_EQ(CommonForm::ShortTwipsY(-3000), -32768);
}

TEST(CommonFormHelpers, TextAndLists)
{
    QLineEdit t;
    t.setText("-1a2-3");
    COMutils::TextBoxNumericOnly(&t);
    // A minus sign survives only at the front; the letter and the second minus are dropped.
    EXPECT_EQ(t.text(), "-123");
    t.setText("A1B2");
    COMutils::TextBoxAllowedChars(&t, "AB");
    EXPECT_EQ(t.text(), "AB");
    t.setText("hello");
    CommonForm::SelectAllText(&t);
    EXPECT_EQ(t.selectedText(), "hello");

    QComboBox c;
    c.addItems({"Left", "Centered", "Right"});
    int changes = 0;
    // Connected after the items are added, because filling an empty combo box already selects its
    // first item and would be counted.
    QObject::connect(&c, &QComboBox::currentIndexChanged, [&] { ++changes; });
    COMutils::ComboSelectText(&c, "Right");
    EXPECT_EQ(c.currentIndex(), 2);
    COMutils::ComboSelectText(&c, "right"); // case-sensitive: none
    EXPECT_EQ(c.currentIndex(), -1);
    COMutils::ComboSelectText(&c, "right");
    // Two changes, 0 to 2 and 2 to -1. The third call finds the selection already cleared, so no
    // signal follows.
    EXPECT_EQ(changes, 2);

    QListWidget l;
    for (int i = 0; i < 3; ++i) {
        // Passing the list as parent appends the item and gives the list ownership of it.
        auto* item = new QListWidgetItem(QString::number(i), &l);
        item->setData(Qt::UserRole, 10 * i);
    }
    COMutils::ListSelectItemData(&l, 20);
    EXPECT_EQ(l.currentRow(), 2);
    // No item carries 5, so the selection is cleared and the earlier row does not stay selected.
    COMutils::ListSelectItemData(&l, 5);
    EXPECT_EQ(l.currentRow(), -1);
}

TEST(Globals1Controls, TextModeList)
{
    struct Row { int16_t mode; int index; };
    const Row rows[] = {{2, 0}, {3, 1}, {1, -1}, {0, -1}};
    for (const Row& r : rows) {
        QComboBox c;
        // An entry left from before must be gone after filling, hence the count of exactly 2.
        c.addItem("stale");
        Globals1::fnbFillTextModeCbo(&c, r.mode);
        ASSERT_EQ(c.count(), 2);
        EXPECT_EQ(c.itemText(0), "As Objects");
        EXPECT_EQ(c.itemData(0).toInt(), 2);
        EXPECT_EQ(c.itemText(1), "As an Image");
        EXPECT_EQ(c.itemData(1).toInt(), 3);
        // The selection follows the item data, not the position: mode 2 is entry 0 and mode 3
        // entry 1. A mode without an entry selects nothing.
        EXPECT_EQ(c.currentIndex(), r.index) << r.mode;
    }
}

TEST(WindowSearch, ByTitlePart)
{
    QWidget w;
    w.setWindowTitle("Veltrane - [Label1.lab]");
    // A top-level widget gets its native window when shown; before that windowHandle() may be null
    // and there is nothing to find.
    w.show();
    ASSERT_NE(w.windowHandle(), nullptr);
    EXPECT_EQ(winapi::FindWindowByTitlePart("[Label1.lab]"), w.windowHandle());
    EXPECT_EQ(winapi::FindWindowByTitlePart("label1.lab"), nullptr); // letter case counts
    EXPECT_EQ(winapi::FindWindowByTitlePart("no such window title"), nullptr);
}

}

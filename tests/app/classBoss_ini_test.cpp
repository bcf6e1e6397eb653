/*
 * Checks how classBoss fills itself from the settings store in SetUp_IniRead() and writes itself
 * back in Terminate(). The tests plant and inspect raw rows with store() and stored(), past the
 * controller, and compare its values through snapshot(). The order of calls matters: Terminate()
 * writes nothing unless a read came first. Some values live in globals, in ProgramOptions or in
 * the recent list, which outlive a classBoss, so a test that plays a second program start renews
 * that state before it reads again.
 */
#include "app/classBoss.h"
#include "tests/app/ScriptedAppServices.h"
#include "core/AppState.h"
#include "app/AppObjects.h"
#include "design/DesignObjects.h"
#include "core/ProgramOptions.h"
#include "core/classRecent.h"
#include "design/classUndo.h"
#include "platform/IniFile.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "platform/VbError.h"
#include "print/classPrinterMDI.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Shared by store(), stored() and the direct Settings calls, so planted rows and inspected rows
// lie under the same application name.
const QString kApp = QString::fromLatin1(Settings::kProductName);

// An empty store, a 1024 x 768 screen at 15 twips per pixel, the recent list as a program-wide
// object, and the program-wide options at their defaults.
class BossIni : public ::testing::Test {
protected:
    // As a member it exists before SetUp() runs and until after TearDown(). The screen size has to
    // be set before SetUp_IniRead(), which derives the first geometry from it.
    ScriptedAppServices app;
    void SetUp() override
    {
        // Rows left in the file by an earlier run would be read in place of the defaults.
        QFile::remove(Settings::SettingsFile());
        app.screenSize = QSize(1024, 768);
        ProgramObjects::RegisterStandardFactories();
        ASSERT_TRUE(ProgramObjects::CreateOne(ProgramObjects::All().g_Recent));
    }
    void TearDown() override { QFile::remove(Settings::SettingsFile()); }
    // Dereferences the program-wide list without a check. After ProgramObjects::ReleaseAll() a
    // test has to create g_Recent again before it calls this or reads the store.
    static classRecent& recent() { return *ProgramObjects::Recent(); }
    // The assertion ends only this helper when it fails, not the calling test, which runs on with
    // the failure recorded.
    static void store(const QString& section, const QString& key, const QString& value)
    {
        ASSERT_TRUE(Settings::SaveSetting(kApp, section, key, value));
    }
    // Loads the file anew on each call, so it sees what is on disk and not what a controller
    // holds. A missing key gives nullopt, which lets a test tell "never written" from a written
    // value.
    static std::optional<QString> stored(const QString& section, const QString& key)
    {
        IniFile ini;
        ini.Load(Settings::SettingsFile());
        return ini.StoredValue(Settings::SettingsSection(kApp, section), key);
    }
    // Opening for writing creates an empty file, which is enough for the recent list, since that
    // only asks whether a path exists. EXPECT is used because ASSERT cannot stand in a function
    // that returns a value.
    static QString makeFile(const QTemporaryDir& dir, const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
        return path;
    }
};

// Every value of the store as the controller shows it.
struct Shown {
    // Key of the row in the snapshot() maps, and the name that firstLost is compared with in the
    // test of broken values.
    const char* what;
    std::function<QVariant(const classBoss&)> get;
};
// The rows stand in the order in which the controller reads them. The test of broken values relies
// on this: it takes every row from the broken one onwards as not read. A new row belongs at its
// place in the read order, not simply at the end.
const QList<Shown>& shownValues()
{
    // PropertiesOnTop, ShowNames and OverrideExeMrg come from globals and ignore the controller
    // passed in. Two controllers alive at the same time therefore show the same value for these
    // three.
    static const QList<Shown> s = {
        {"PropertiesVis", [](const classBoss& b) { return QVariant(int(b.GetPropertiesVis())); }},
        {"PropertiesOnTop", [](const classBoss&) { return QVariant(g_bPropertiesOnTop); }},
        {"ToolBarVis", [](const classBoss& b) { return QVariant(b.GetToolBarVis()); }},
        {"EditBarVis", [](const classBoss& b) { return QVariant(b.GetEditBarVis()); }},
        {"FontBarVis", [](const classBoss& b) { return QVariant(b.GetFontBarVis()); }},
        {"ToolBoxVis", [](const classBoss& b) { return QVariant(b.GetToolBoxVis()); }},
        {"StatusBarVis", [](const classBoss& b) { return QVariant(b.GetStatusBarVis()); }},
        {"RulersVis", [](const classBoss& b) { return QVariant(b.GetRulersVis()); }},
        {"MainTop", [](const classBoss& b) { return QVariant(b.GetMainTop()); }},
        {"MainLeft", [](const classBoss& b) { return QVariant(b.GetMainLeft()); }},
        {"MainWidth", [](const classBoss& b) { return QVariant(b.GetMainWidth()); }},
        {"MainHeight", [](const classBoss& b) { return QVariant(b.GetMainHeight()); }},
        {"MainMaximized", [](const classBoss& b) { return QVariant(b.GetMainMaximized()); }},
        {"PropertiesTop", [](const classBoss& b) { return QVariant(b.GetPropertiesTop()); }},
        {"PropertiesLeft", [](const classBoss& b) { return QVariant(b.GetPropertiesLeft()); }},
        {"PropertiesWidth", [](const classBoss& b) { return QVariant(b.GetPropertiesWidth()); }},
        {"PropertiesHeight", [](const classBoss& b) { return QVariant(b.GetPropertiesHeight()); }},
        {"LAYTop", [](const classBoss& b) { return QVariant(b.GetLAYTop()); }},
        {"LAYLeft", [](const classBoss& b) { return QVariant(b.GetLAYLeft()); }},
        {"MAPTop", [](const classBoss& b) { return QVariant(b.GetMAPTop()); }},
        {"MAPLeft", [](const classBoss& b) { return QVariant(b.GetMAPLeft()); }},
        {"ChildWidth", [](const classBoss& b) { return QVariant(b.GetChildWidth()); }},
        {"ChildHeight", [](const classBoss& b) { return QVariant(b.GetChildHeight()); }},
        {"PFKTop", [](const classBoss& b) { return QVariant(b.GetPFKTop()); }},
        {"PFKLeft", [](const classBoss& b) { return QVariant(b.GetPFKLeft()); }},
        {"EDSTop", [](const classBoss& b) { return QVariant(b.GetEDSTop()); }},
        {"EDSLeft", [](const classBoss& b) { return QVariant(b.GetEDSLeft()); }},
        {"MaxUndo", [](const classBoss& b) { return QVariant(int(b.GetMaxUndo())); }},
        {"EndDoc_vs_NewPage", [](const classBoss& b) { return QVariant(b.EndDoc_vs_NewPage()); }},
        {"ShowWelcome", [](const classBoss& b) { return QVariant(b.bShowWelcome()); }},
        {"CheckLabVer", [](const classBoss& b) { return QVariant(b.bCheckLabVer()); }},
        {"ShowPageSetup", [](const classBoss& b) { return QVariant(b.bShowPageSetup()); }},
        {"EDSPicHdrLen", [](const classBoss& b) { return QVariant(int(b.nEDSPicHdrLen())); }},
        {"ShowNames", [](const classBoss&) { return QVariant(g_bShowNames); }},
        {"PrinterOneCopy", [](const classBoss& b) { return QVariant(b.bPtrOneCopy()); }},
        {"OverrideExeMrg", [](const classBoss&) { return QVariant(g_bPlivant); }},
        {"UseDefaultPrinter", [](const classBoss& b) { return QVariant(b.GetOpenWithDefPtr()); }},
        {"RespectMaxCopies", [](const classBoss& b) { return QVariant(b.GetRespectCopy()); }},
    };
    return s;
}

// The map sorts by name, so two snapshots compare by content alone; the read order is kept only in
// shownValues(). Because of the globals the result holds for the moment of the call, not for the
// life of the controller.
QMap<QString, QVariant> snapshot(const classBoss& b)
{
    QMap<QString, QVariant> m;
    for (const Shown& s : shownValues())
        m.insert(QString::fromLatin1(s.what), s.get(b));
    return m;
}

TEST_F(BossIni, AFirstStartTakesEveryDefaultAndCentresTheMainWindow)
{
    classBoss b;
    b.SetUp_IniRead();
    // The main window takes 80 % of the screen and is centred. The width is 1024 * 15 = 15360
    // twips, of which 80 % is 12288, and the left edge is (15360 - 12288) / 2 = 1536. In height,
    // 768 * 15 = 11520 gives 9216 and a top of 1152.
    const QMap<QString, QVariant> want = {
        {"PropertiesVis", 0},      {"PropertiesOnTop", true},  {"ToolBarVis", true},         {"EditBarVis", true},
        {"FontBarVis", true},      {"ToolBoxVis", true},       {"StatusBarVis", true},       {"RulersVis", true},
        {"MainTop", 1152},         {"MainLeft", 1536},         {"MainWidth", 12288},         {"MainHeight", 9216},
        {"MainMaximized", false},  {"PropertiesTop", 50},      {"PropertiesLeft", 50},       {"PropertiesWidth", 4000},
        {"PropertiesHeight", 5000}, {"LAYTop", 0},             {"LAYLeft", 0},               {"MAPTop", 0},
        {"MAPLeft", 0},            {"ChildWidth", 1440},       {"ChildHeight", 1440},        {"PFKTop", 0},
        {"PFKLeft", 0},            {"EDSTop", 0},              {"EDSLeft", 0},               {"MaxUndo", 5},
        {"EndDoc_vs_NewPage", false}, {"ShowWelcome", true},   {"CheckLabVer", true},        {"ShowPageSetup", false},
        {"EDSPicHdrLen", 120},     {"ShowNames", true},        {"PrinterOneCopy", false},    {"OverrideExeMrg", false},
        {"UseDefaultPrinter", false}, {"RespectMaxCopies", false},
    };
    const auto got = snapshot(b);
    // Compared as text, so that a difference in number type does not matter. A name missing from
    // the snapshot gives an empty text and fails.
    for (auto it = want.begin(); it != want.end(); ++it)
        EXPECT_EQ(got.value(it.key()).toString(), it.value().toString()) << qPrintable(it.key());
    EXPECT_TRUE(b.IsPromptScreenShowAll());
    EXPECT_EQ(recent().Count(), 0);
}

TEST_F(BossIni, TheFirstGeometryFollowsTheScreen)
{
    const struct {
        int w, h;
        // Twips per pixel, used for both directions. At 12, a width of 1920 pixels is 23040 twips,
        // which gives a window of 18432 and a left edge of 2304.
        float tpp;
        int32_t top, left, width, height;
    } cases[] = {
        {1024, 768, 15, 1152, 1536, 12288, 9216},
        {800, 600, 15, 900, 1200, 9600, 7200},
        {1366, 768, 15, 1152, 2049, 16392, 9216},   // (20490 - 16392) / 2 = 2049
        {1920, 1080, 12, 1296, 2304, 18432, 10368},
        {3840, 2160, 15, 3240, 5760, 46080, 25920}, // beyond 16 bits: kept whole
    };
    // No pass calls Terminate(): a written geometry would be read back by the next case instead of
    // being derived from its screen.
    for (const auto& c : cases) {
        app.screenSize = QSize(c.w, c.h);
        // Holds for one pass of the loop and has to be in place before the read, where pixels
        // become twips.
        ScreenMetrics::Override tpp(c.tpp, c.tpp);
        classBoss b;
        b.SetUp_IniRead();
        EXPECT_EQ(b.GetMainTop(), c.top) << c.w;
        EXPECT_EQ(b.GetMainLeft(), c.left) << c.w;
        EXPECT_EQ(b.GetMainWidth(), c.width) << c.w;
        EXPECT_EQ(b.GetMainHeight(), c.height) << c.w;
    }
}

TEST_F(BossIni, EveryValueGoesRoundTheStore)
{
    QTemporaryDir dir;
    // Both files have to exist, or the second read would leave them out of the recent list.
    const QString f1 = makeFile(dir, "one.lab"), f2 = makeFile(dir, "two.lab");
    QMap<QString, QVariant> before;
    {
        classBoss b;
        b.SetUp_IniRead();
        // Each value set from here on differs from its first-start default. A row that is not
        // written, or not read back, then returns as the default and breaks the comparison.
        b.SetPropertiesVis(-1);
        g_bPropertiesOnTop = false;
        b.SetToolBarVis(0);
        b.SetEditBarVis(0);
        b.SetFontBarVis(0);
        b.SetToolBoxVis(0);
        b.SetStatusBarVis(0);
        b.SetRulersVis(0);
        b.SetMainDimen(11, 12, 13000, 14000);
        b.SetMainMaximized(true);
        b.SetPropertiesTop(21);
        b.SetPropertiesLeft(22);
        b.SetPropertiesWidth(2300);
        b.SetPropertiesHeight(2400);
        b.SetLAYTop(31);
        b.SetLAYLeft(32);
        b.SetMAPTop(41);
        b.SetMAPLeft(42);
        b.SetChildWidth(5100);
        b.SetChildHeight(5200);
        b.SetPFKTop(61);
        b.SetPFKLeft(62);
        b.SetEDSTop(71);
        b.SetEDSLeft(72);
        b.SetMaxUndo(3);
        b.bShowWelcome(false);
        b.bShowPageSetup(true);
        b.nEDSPicHdrLen(64);
        g_bShowNames = false;
        b.bPtrOneCopy(true);
        recent().Add(f1, 1);
        recent().Add(f2, 1);
        // Taken before Terminate() and the resets below, while the globals still hold the values
        // set above.
        before = snapshot(b);
        b.Terminate();
    }
    // The stored text of a few rows: Booleans -1 and 0, numbers in decimal.
    EXPECT_EQ(stored("config", "PropertiesVis"), QStringLiteral("-1"));
    EXPECT_EQ(stored("view", "RulersVis"), QStringLiteral("0"));
    EXPECT_EQ(stored("config", "MainMaximized"), QStringLiteral("-1"));
    EXPECT_EQ(stored("config", "MainWidth"), QStringLiteral("13000"));
    EXPECT_EQ(stored("MRU_Files", "1"), f1);
    EXPECT_EQ(stored("MRU_Files", "2"), f2);

    // Plays a new program start. Without the reset and the release, a value missing from the store
    // could still be found in memory and the test would pass. The release also drops the recent
    // list, so it is created again before the read.
    ProgramOptions::Reset();
    ProgramObjects::ReleaseAll();
    ASSERT_TRUE(ProgramObjects::CreateOne(ProgramObjects::All().g_Recent));
    classBoss again;
    again.SetUp_IniRead();
    EXPECT_EQ(snapshot(again), before);
    EXPECT_EQ(recent().Files(), (QStringList{f1, f2}));
    // What code outside the application reads follows the controller.
    EXPECT_EQ(ProgramOptions::Current().nEDSPicHdrLen, 64);
    EXPECT_TRUE(classPrinterMDI::AppOptions().bPtrOneCopy);
}

// Of the four bars switched off, only the tool bar reaches the store. EditBarVis is planted and
// the font bar and tool box rows are absent, so the test covers both a row that must keep its text
// and rows that must not appear.
TEST_F(BossIni, InPlivantModeTheStoredBarChoicesOfTheNormalModeStay)
{
    // This row is what turns g_bPlivant on during the read.
    store("config", "OverrideExeMrg", "-1");
    store("view", "EditBarVis", "-1");
    classBoss b;
    b.SetUp_IniRead();
    ASSERT_TRUE(g_bPlivant);
    b.SetToolBoxVis(0);
    b.SetEditBarVis(0);
    b.SetFontBarVis(0);
    b.SetToolBarVis(0);
    b.Terminate();
    EXPECT_EQ(stored("view", "EditBarVis"), QStringLiteral("-1"));
    EXPECT_EQ(stored("view", "FontBarVis"), std::nullopt);
    EXPECT_EQ(stored("view", "ToolBoxVis"), std::nullopt);
    EXPECT_EQ(stored("view", "ToolBarVis"), QStringLiteral("0"));
    EXPECT_EQ(stored("config", "OverrideExeMrg"), QStringLiteral("-1"));
}

TEST_F(BossIni, RecentFilesAreReadUpToTheFirstMissingKeyAndOnlyWhenTheyExist)
{
    QTemporaryDir dir;
    const QString a = makeFile(dir, "a.lab"), b = makeFile(dir, "b.lab"), d = makeFile(dir, "d.lab");
    // A real file whose path is longer than the 128 characters read.
    QString longName = QString(129 - dir.path().size() - 1 - 4, u'x') + QStringLiteral(".lab");
    const QString longPath = makeFile(dir, longName);
    // With a folder path of 20 characters the name gets 104 times x: 20 + 1 + 104 + 4 = 129, one
    // more than is read. The path cut to 128 characters ends in ".la" and names no file, so the
    // entry is skipped and key 2 becomes the only one.
    ASSERT_EQ(longPath.size(), 129);
    const struct {
        const char* what;
        // A gap and a missing file act differently. With keys 1, 2 and 4 the read stops at the
        // absent 3 and never reaches d, though d exists. A key whose file is gone is passed over
        // and the next key is still read.
        QList<QPair<QString, QString>> keys;
        QStringList want;
    } cases[] = {
        {"keys 1, 2 and 4", {{"1", a}, {"2", b}, {"4", d}}, {a, b}},
        {"a missing file is skipped", {{"1", a}, {"2", dir.filePath("gone.lab")}, {"3", d}}, {a, d}},
        {"blanks around are trimmed", {{"1", "  " + a + "  "}}, {a}},
        {"a path beyond 128 characters", {{"1", longPath}, {"2", b}}, {b}},
        {"nothing stored", {}, {}},
    };
    // Each case starts without stored keys and with a new list. Otherwise key 4 of the first case
    // would follow key 3 of the second and add an entry.
    for (const auto& c : cases) {
        (void)Settings::DeleteSetting(kApp, QStringLiteral("MRU_Files"));
        for (const auto& [k, v] : c.keys)
            store("MRU_Files", k, v);
        ProgramObjects::ReleaseAll();
        ASSERT_TRUE(ProgramObjects::CreateOne(ProgramObjects::All().g_Recent));
        classBoss boss;
        boss.SetUp_IniRead();
        EXPECT_EQ(recent().Files(), c.want) << c.what;
    }
}

// Keys above the written list keep what an earlier run wrote; a later read takes up those whose
// files exist by then.
TEST_F(BossIni, TheWrittenRecentListKeepsTheKeysAboveIt)
{
    QTemporaryDir dir;
    const QString a = makeFile(dir, "a.lab");
    const QString gone = dir.filePath("gone.lab");
    const QString later = dir.filePath("later.lab");
    store("MRU_Files", "1", a);
    store("MRU_Files", "2", gone);
    store("MRU_Files", "3", later);
    {
        // The list read here has one entry, so Terminate() writes key 1 only and leaves keys 2 and
        // 3 alone.
        classBoss b;
        b.SetUp_IniRead();
        EXPECT_EQ(recent().Files(), QStringList{a});
        b.Terminate();
    }
    EXPECT_EQ(stored("MRU_Files", "1"), a);
    EXPECT_EQ(stored("MRU_Files", "2"), gone);
    EXPECT_EQ(stored("MRU_Files", "3"), later);
    // Now the third path exists. The next read takes key 1, passes over key 2 and reaches key 3;
    // had key 2 been removed, the gap would have ended the read before it.
    makeFile(dir, "later.lab");
    ProgramObjects::ReleaseAll();
    ASSERT_TRUE(ProgramObjects::CreateOne(ProgramObjects::All().g_Recent));
    classBoss again;
    again.SetUp_IniRead();
    EXPECT_EQ(recent().Files(), (QStringList{a, later}));
}

TEST_F(BossIni, EditingModeLeavesTheRecentKeysAsTheyWere)
{
    QTemporaryDir dir;
    const QString a = makeFile(dir, "a.lab"), b = makeFile(dir, "b.lab");
    store("MRU_Files", "1", a);
    store("MRU_Files", "2", QStringLiteral("Undefined"));
    store("MRU_Files", "5", QStringLiteral("/x/y.lab"));
    // Set before the read, because the mode affects both directions: the existing file under key 1
    // is not taken up, and nothing is written at the end.
    g_bEditMode = true;
    classBoss boss;
    boss.SetUp_IniRead();
    EXPECT_EQ(recent().Count(), 0);
    // Gives the list an entry that differs from key 1, so a write would change the stored rows.
    recent().Add(b, 0);
    boss.Terminate();
    // Compares the whole section, so a key added, changed or removed would show, including those
    // beyond the gap at 3 and 4.
    EXPECT_EQ(Settings::GetAllSettings(kApp, QStringLiteral("MRU_Files")),
              (QList<std::pair<QString, QString>>{{"1", a}, {"2", "Undefined"}, {"5", "/x/y.lab"}}));
}

TEST_F(BossIni, TheDefaultPrinterAndCopiesOptionsAreReadButNeverWritten)
{
    const struct {
        const char* stored;   // null: missing
        bool want;
    } cases[] = {{"-1", true}, {"True", true}, {"0", false}, {nullptr, false}};
    for (const auto& c : cases) {
        // The case with no stored text needs a store without the rows of the pass before.
        QFile::remove(Settings::SettingsFile());
        if (c.stored) {
            store("config", "UseDefaultPrinter", QString::fromLatin1(c.stored));
            store("config", "RespectMaxCopies", QString::fromLatin1(c.stored));
        }
        classBoss b;
        b.SetUp_IniRead();
        EXPECT_EQ(b.GetOpenWithDefPtr(), c.want) << c.stored;
        EXPECT_EQ(b.GetRespectCopy(), c.want) << c.stored;
        EXPECT_EQ(classPrinterMDI::AppOptions().bOpenWithDefPtr, c.want) << c.stored;
        EXPECT_EQ(classPrinterMDI::AppOptions().bRespectMaxCopies, c.want) << c.stored;
        b.Terminate();
        // The stored text must come back letter for letter. "True" staying "True" shows that the
        // row was not rewritten, since a written Boolean would read "-1".
        const auto want = c.stored ? std::optional<QString>(QString::fromLatin1(c.stored)) : std::nullopt;
        EXPECT_EQ(stored("config", "UseDefaultPrinter"), want);
        EXPECT_EQ(stored("config", "RespectMaxCopies"), want);
        // Proves that Terminate() did write the store; otherwise the two unchanged rows would
        // prove nothing.
        EXPECT_TRUE(stored("config", "ShowWelcome").has_value());
    }
}

TEST_F(BossIni, AValueThatIsNotOfItsTypeEndsTheReadAtItsRow)
{
    const struct {
        const char* section;
        const char* key;
        const char* value;
        // In these cases 13 goes with a text that is no value of the type, the empty text
        // included, and 6 with a number too large for it. 40000 is beyond 16 signed bits and
        // 99999999999 beyond 32, while "1e9" is accepted as a number and then found too large.
        int error;
        const char* firstLost;   // the first row left at its value at creation
    } cases[] = {
        {"config", "MainTop", "abc", 13, "MainTop"},
        {"config", "PropertiesVis", "40000", 6, "PropertiesVis"},
        {"view", "StatusBarVis", "maybe", 13, "StatusBarVis"},
        {"config", "MaxUndo", "", 13, "MaxUndo"},
        {"config", "EDSPicHdrLen", "1e9", 6, "EDSPicHdrLen"},
        {"config", "ChildWidth", "99999999999", 6, "ChildWidth"},
    };
    for (const auto& c : cases) {
        // The file, the options and the globals all outlast a pass, so each is put back before the
        // next broken value is planted.
        QFile::remove(Settings::SettingsFile());
        ProgramOptions::Reset();
        g_bPlivant = false;
        store(c.section, c.key, QString::fromLatin1(c.value));
        // A stored value of every row, none of them its value at creation.
        const QMap<QString, QString> others = {
            {"PropertiesOnTop", "0"}, {"ToolBarVis", "-1"}, {"MainMaximized", "-1"}, {"PFKLeft", "9"},
            {"ShowWelcome", "-1"},    {"ShowNames", "0"},   {"RespectMaxCopies", "-1"}};
        // None of these names is a broken key of the table, so the loop cannot overwrite the value
        // under test.
        for (auto it = others.begin(); it != others.end(); ++it)
            store(it.key() == QLatin1String("ToolBarVis") ? "view" : "config", it.key(), it.value());
        classBoss b;
        try {
            b.SetUp_IniRead();
            ADD_FAILURE() << c.key << " read without an error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), c.error) << c.key;
        }
        // A controller that never read the store supplies the values at creation. These are what
        // unread rows keep, not the defaults that a read fills in for missing keys.
        const classBoss fresh;
        const auto got = snapshot(b), atCreation = snapshot(fresh);
        // Turns true at the broken row and stays so. For MaxUndo, PFKLeft comes earlier and must
        // be the stored 9, while ShowWelcome comes later and must be as at creation. Earlier rows
        // with no planted value are not compared.
        bool lost = false;
        for (const Shown& s : shownValues()) {
            const QString what = QString::fromLatin1(s.what);
            lost = lost || what == QLatin1String(c.firstLost);
            const QVariant v = got.value(what);
            int want = 0;
            if (what == QLatin1String("PropertiesOnTop") || what == QLatin1String("ShowNames"))
                want = lost ? 1 : 0;   // the globals: stored False, True when not read
            else if (lost)
                want = atCreation.value(what).toInt();
            else if (others.contains(what))
                want = others.value(what) == QLatin1String("-1") ? 1 : others.value(what).toInt();
            else
                continue;
            EXPECT_EQ(v.toInt(), want)
                    << c.key << " " << s.what;
        }
    }
}

TEST_F(BossIni, TheStoreIsWrittenOnceAndOnlyAfterItWasRead)
{
    {
        classBoss b;
        b.bShowWelcome(false);
        b.Terminate();
    }
    // SetUp() removed the file, so its absence shows that a controller which never read leaves the
    // store untouched instead of filling it with its creation values.
    EXPECT_FALSE(QFile::exists(Settings::SettingsFile()));
    classBoss b;
    b.SetUp_IniRead();
    b.bShowWelcome(false);
    b.Terminate();
    EXPECT_EQ(stored("config", "ShowWelcome"), QStringLiteral("0"));
    // The change comes after the first write, so the row staying "0" shows that a second
    // Terminate() writes nothing.
    b.bShowWelcome(true);
    b.Terminate();
    EXPECT_EQ(stored("config", "ShowWelcome"), QStringLiteral("0"));
}

TEST_F(BossIni, TheUndoDepthIsTheStandAloneUndoObjects)
{
    // The fixture creates only the recent list. This object has to exist before the read, which
    // hands it the depth, and it serves all the cases below.
    ASSERT_TRUE(ProgramObjects::CreateOne(ProgramObjects::All().g_UndoStackStag));
    auto* undo = ProgramObjects::UndoStackStag();
    const struct {
        const char* stored;   // null: missing
        int16_t depth;
        const char* written;
    } cases[] = {{nullptr, 5, "5"}, {"3", 3, "3"}, {"0", 0, "0"}, {"9", 5, "5"}};
    // A stored 0 is kept as a depth, while 9 ends as 5 and is written back as 5. As the case
    // before leaves the depth at 0, that 5 cannot be a leftover.
    for (const auto& c : cases) {
        QFile::remove(Settings::SettingsFile());
        if (c.stored)
            store("config", "MaxUndo", QString::fromLatin1(c.stored));
        classBoss b;
        b.SetUp_IniRead();
        EXPECT_EQ(undo->GetMax(), c.depth) << c.stored;
        b.Terminate();
        EXPECT_EQ(stored("config", "MaxUndo"), QString::fromLatin1(c.written)) << c.stored;
    }
}

TEST_F(BossIni, TheVisibilitySettersTakeAnyNonZeroAsTrue)
{
    classBoss b;
    // Each value is preceded by a 0, so a setter that ignored it would leave the rulers off and
    // fail, instead of showing the result of the pass before.
    for (int v : {1, -1, 2, 255}) {
        b.SetRulersVis(0);
        b.SetRulersVis(v);
        EXPECT_TRUE(b.GetRulersVis()) << v;
    }
    b.SetPropertiesVis(7);   // stored unchanged
    EXPECT_EQ(b.GetPropertiesVis(), 7);
}

}

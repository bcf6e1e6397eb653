#include "platform/Settings.h"
#include "platform/SettingsWriteHold.h"

#include "platform/Folders.h"
#include "tests/common/TestEnv.h"

#include <QFile>

#include <gtest/gtest.h>

using Settings::RegistryRoot;

namespace {

class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The results are ignored because a missing file is the normal case. The tests count on
        // the store treating a removed file as empty.
        QFile::remove(Settings::RegistryFile());
        QFile::remove(Settings::SettingsFile());
    }
};

TEST_F(SettingsStore, AWriteHoldReplacesTheFileOnceAtItsEnd)
{
    const QString app = QStringLiteral("Veltrane");
    ASSERT_TRUE(Settings::SaveSetting(app, QStringLiteral("config"), QStringLiteral("Kept"), QStringLiteral("1")));
    // The file as it stands before the hold, to compare with while changes are pending.
    const QByteArray before = TestEnv::ReadFile(Settings::SettingsFile());
    {
        // Collects changes to the settings file until the end of this block. Reads have to go
        // through the pending state in the meantime.
        Settings::SettingsWriteHold hold;
        ASSERT_TRUE(Settings::SaveSetting(app, QStringLiteral("config"), QStringLiteral("A"), QStringLiteral("-1")));
        {
            // Holds nest: the end of this one must not write, because the outer hold is still
            // open. The comparison with the earlier bytes further down would fail if it did.
            Settings::SettingsWriteHold inner;
            ASSERT_TRUE(Settings::SaveSetting(app, QStringLiteral("MRU_Files"), QStringLiteral("1"), QStringLiteral("/x.lab")));
        }
        // A deletion is held like a save. The key is still in the file at this point, yet reads
        // must no longer find it.
        ASSERT_TRUE(Settings::DeleteSetting(app, QStringLiteral("config"), QStringLiteral("Kept")));
        // Reads see the held changes; the file is as it was.
        EXPECT_EQ(Settings::GetSetting(app, QStringLiteral("config"), QStringLiteral("A")), QStringLiteral("-1"));
        // Getting the default back shows that the pending deletion is seen; the value still on
        // disk is "1".
        EXPECT_EQ(Settings::GetSetting(app, QStringLiteral("config"), QStringLiteral("Kept"), QStringLiteral("gone")),
                  QStringLiteral("gone"));
        EXPECT_EQ(TestEnv::ReadFile(Settings::SettingsFile()), before);
        // The registry is not held.
        ASSERT_TRUE(Settings::WriteValue(RegistryRoot::CurrentUser, QStringLiteral("Software\\T"), QStringLiteral("v"),
                                         QStringLiteral("1")));
        EXPECT_EQ(Settings::ReadValue(RegistryRoot::CurrentUser, QStringLiteral("Software\\T"), QStringLiteral("v")),
                  QStringLiteral("1"));
    }
    // With the outer hold gone, the saves from both levels and the deletion are in the file
    // together. Sections are separated by one blank line, and Kept has left no trace.
    EXPECT_EQ(TestEnv::ReadFile(Settings::SettingsFile()), QByteArray("[config]\nA=-1\n\n[MRU_Files]\n1=/x.lab\n"));
}

TEST_F(SettingsStore, FilesLiveInTheDataFolder)
{
    // Both paths hang off the test environment's own folder, which is what makes deleting the
    // files in the fixture acceptable.
    EXPECT_EQ(Settings::RegistryFile(), TestEnv::Home() + QStringLiteral("/registry.ini"));
    EXPECT_EQ(Settings::SettingsFile(), TestEnv::Home() + QStringLiteral("/settings.ini"));
}

TEST_F(SettingsStore, ValuesRoundTripExactly)
{
    // Texts as the program writes them, and ones the file format could bend.
    const char* values[] = {"-1",          "0",     "True", "False", "C:\\Labels\\", "/home/u/labels/",
                            "  blanks  ",  "\"quoted\"", "'single'", "a=b; c", "café €", "[not a section]",
                            "\"",          " ",     ""};
    // Gives each value a key of its own, "Key 0", "Key 1" and so on, so the values pile up in one
    // file and an awkward one could also damage its neighbours.
    int n = 0;
    for (const char* v : values) {
        const QString key = QStringLiteral("Key %1").arg(n++);
        // The literals are UTF-8, which matters for the accented letter and the euro sign.
        const QString value = QString::fromUtf8(v);
        ASSERT_TRUE(Settings::SaveSetting(QStringLiteral("Veltrane"), QStringLiteral("config"), key, value)) << v;
        // The default differs from the values in the list, so a lost one shows. This matters most
        // for the last, empty value, which must come back as empty and not as "dflt".
        EXPECT_EQ(Settings::GetSetting(QStringLiteral("Veltrane"), QStringLiteral("config"), key, QStringLiteral("dflt")),
                  value)
            << v;
        // The same value goes through the registry file too, as both have to survive quotes, outer
        // blanks, brackets and semicolons.
        ASSERT_TRUE(Settings::WriteValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\DIRECTORIES"),
                                         key, value));
        // Read with the key in lower case although it was written in upper case. The optional
        // separates a stored empty text from a value that does not exist.
        EXPECT_EQ(Settings::ReadValue(RegistryRoot::LocalMachine,
                                      QStringLiteral("software\\pellucor technologies\\veltrane\\directories"), key),
                  std::optional<QString>(value))
            << v;
    }
}

TEST_F(SettingsStore, PerUserSettings)
{
    const QString app = QStringLiteral("Veltrane");
    // Nothing has been saved yet, so this answer can only be the caller's default.
    EXPECT_EQ(Settings::GetSetting(app, QStringLiteral("config"), QStringLiteral("ShowWelcome"), QStringLiteral("-1")),
              QStringLiteral("-1"));
    ASSERT_TRUE(Settings::SaveSetting(app, QStringLiteral("config"), QStringLiteral("ShowWelcome"), QStringLiteral("0")));
    ASSERT_TRUE(Settings::SaveSetting(app, QStringLiteral("config"), QStringLiteral("MainTop"), QStringLiteral("1200")));
    // Application, section and key all differ in case from the first save, yet this must overwrite
    // that entry and not add a second one. The value goes from 0 back to -1.
    ASSERT_TRUE(Settings::SaveSetting(QStringLiteral("VELTRANE"), QStringLiteral("CONFIG"), QStringLiteral("showwelcome"),
                                      QStringLiteral("-1")));
    ASSERT_TRUE(Settings::SaveSetting(app, QStringLiteral("Ports"), QStringLiteral("COM1"), QStringLiteral("/dev/ttyUSB0")));
    // Same section and key as above but for another application; the two values, 1200 and 7, must
    // not mix.
    ASSERT_TRUE(Settings::SaveSetting(QStringLiteral("Other Tool"), QStringLiteral("config"), QStringLiteral("MainTop"),
                                      QStringLiteral("7")));

    // Covers lookups in other spellings, the two applications side by side, and a missing key and
    // a missing application, which both fall back to the default.
    const struct {
        const char* app;
        const char* section;
        const char* key;
        const char* expected;
    } rows[] = {
        {"Veltrane", "config", "ShowWelcome", "-1"},  {"veltrane", "Config", "SHOWWELCOME", "-1"},
        {"Veltrane", "config", "MainTop", "1200"},    {"Other Tool", "config", "MainTop", "7"},
        {"Veltrane", "Ports", "com1", "/dev/ttyUSB0"}, {"Veltrane", "config", "Missing", "dflt"},
        {"Nobody", "config", "MainTop", "dflt"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Settings::GetSetting(QString::fromUtf8(r.app), QString::fromUtf8(r.section), QString::fromUtf8(r.key),
                                       QStringLiteral("dflt")),
                  QString::fromUtf8(r.expected))
            << r.app << "/" << r.section << "/" << r.key;

    using Pairs = QList<std::pair<QString, QString>>;
    // Entries come in the order they were first saved, and ShowWelcome keeps its first spelling
    // after being overwritten as showwelcome. The parentheses around the list keep the macro from
    // splitting it at its commas.
    EXPECT_EQ(Settings::GetAllSettings(app, QStringLiteral("CONFIG")),
              (Pairs{{QStringLiteral("ShowWelcome"), QStringLiteral("-1")}, {QStringLiteral("MainTop"), QStringLiteral("1200")}}));
    // An unknown section gives an empty list, not an error.
    EXPECT_TRUE(Settings::GetAllSettings(app, QStringLiteral("nothing")).isEmpty());

    // The product's sections stand under their own names; others under app\section.
    EXPECT_EQ(TestEnv::ReadFile(Settings::SettingsFile()),
              QByteArray("[config]\nShowWelcome=-1\nMainTop=1200\n\n[Ports]\nCOM1=/dev/ttyUSB0\n\n"
                         "[Other Tool\\config]\nMainTop=7\n"));

    // Deletes one value under yet another spelling; its neighbour ShowWelcome must survive.
    ASSERT_TRUE(Settings::DeleteSetting(app, QStringLiteral("config"), QStringLiteral("mainTOP")));
    EXPECT_EQ(Settings::GetSetting(app, QStringLiteral("config"), QStringLiteral("MainTop"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(Settings::GetSetting(app, QStringLiteral("config"), QStringLiteral("ShowWelcome")), QStringLiteral("-1"));
    // Without a key the call removes the whole section. The Ports section of the same application
    // has to stay.
    ASSERT_TRUE(Settings::DeleteSetting(app, QStringLiteral("config")));
    EXPECT_TRUE(Settings::GetAllSettings(app, QStringLiteral("config")).isEmpty());
    EXPECT_EQ(Settings::GetSetting(app, QStringLiteral("Ports"), QStringLiteral("COM1")), QStringLiteral("/dev/ttyUSB0"));
}

TEST_F(SettingsStore, RegistryKeys)
{
    const QString dirs = QStringLiteral("SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\DIRECTORIES");
    const QString user = QStringLiteral("Software\\Pellucor Technologies\\Veltrane");

    // A key that was never created does not exist, and reading from it gives no value instead of
    // failing.
    EXPECT_FALSE(Settings::KeyExists(RegistryRoot::LocalMachine, dirs));
    EXPECT_EQ(Settings::ReadValue(RegistryRoot::LocalMachine, dirs, QStringLiteral("LabSaveAsPath")), std::nullopt);
    ASSERT_TRUE(Settings::CreateKey(RegistryRoot::LocalMachine, dirs));
    // Forward slashes, a trailing slash and lower case all name the same key.
    EXPECT_TRUE(Settings::KeyExists(RegistryRoot::LocalMachine, QStringLiteral("software/pellucor technologies/veltrane/directories/")));
    ASSERT_TRUE(Settings::CreateKey(RegistryRoot::LocalMachine, dirs)) << "opening an existing key succeeds";
    // The key exists now, but that alone must not make up a value.
    EXPECT_EQ(Settings::ReadValue(RegistryRoot::LocalMachine, dirs, QStringLiteral("LabSaveAsPath")), std::nullopt);

    ASSERT_TRUE(Settings::WriteValue(RegistryRoot::LocalMachine, dirs, QStringLiteral("LabSaveAsPath"), QStringLiteral("/home/u/labels/")));
    ASSERT_TRUE(Settings::WriteValue(RegistryRoot::CurrentUser, user, QStringLiteral("Write To DC"), QStringLiteral("1")));
    ASSERT_TRUE(Settings::WriteValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\OPTIONS"),
                                     QStringLiteral("OneUp"), QStringLiteral("0")));
    // An empty name addresses the key's default value, which the list of names below reports as
    // "@".
    ASSERT_TRUE(Settings::WriteValue(RegistryRoot::LocalMachine, dirs, QString(), QStringLiteral("default value")));

    // The roots are separate trees: "Write To DC" is found under the current user and not under
    // the local machine. Blanks around a value name are ignored, and a missing key answers the
    // same way as a missing value.
    const struct {
        RegistryRoot root;
        const char* key;
        const char* name;
        std::optional<QString> expected;
    } rows[] = {
        {RegistryRoot::LocalMachine, "SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\DIRECTORIES", "labsaveaspath", QStringLiteral("/home/u/labels/")},
        {RegistryRoot::LocalMachine, "SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\DIRECTORIES", " LabSaveAsPath ", QStringLiteral("/home/u/labels/")},
        {RegistryRoot::CurrentUser, "SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE", "write to dc", QStringLiteral("1")},
        {RegistryRoot::LocalMachine, "Software\\Pellucor Technologies\\Veltrane", "Write To DC", std::nullopt},
        {RegistryRoot::CurrentUser, "Software\\Pellucor Technologies\\Veltrane", "Max Devezor Width", std::nullopt},
        {RegistryRoot::LocalMachine, "SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\Options", "ONEUP", QStringLiteral("0")},
        {RegistryRoot::LocalMachine, "SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\DIRECTORIES", "", QStringLiteral("default value")},
        {RegistryRoot::LocalMachine, "SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\QBselection", "Country", std::nullopt},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Settings::ReadValue(r.root, QString::fromUtf8(r.key), QString::fromUtf8(r.name)), r.expected)
            << r.key << " / " << r.name;

    // Names are listed in the order of writing and with their first spelling.
    EXPECT_EQ(Settings::ValueNames(RegistryRoot::LocalMachine, dirs), (QStringList{QStringLiteral("LabSaveAsPath"), QStringLiteral("@")}));
    // Removing a value must leave its key in place; removing the key itself is tested after that.
    ASSERT_TRUE(Settings::DeleteValue(RegistryRoot::LocalMachine, dirs, QStringLiteral("LABSAVEASPATH")));
    EXPECT_EQ(Settings::ReadValue(RegistryRoot::LocalMachine, dirs, QStringLiteral("LabSaveAsPath")), std::nullopt);
    EXPECT_TRUE(Settings::KeyExists(RegistryRoot::LocalMachine, dirs));
    ASSERT_TRUE(Settings::DeleteKey(RegistryRoot::LocalMachine, dirs));
    EXPECT_FALSE(Settings::KeyExists(RegistryRoot::LocalMachine, dirs));
    // Deleting a key under one root leaves the other root's values alone.
    EXPECT_EQ(Settings::ReadValue(RegistryRoot::CurrentUser, user, QStringLiteral("Write To DC")), QStringLiteral("1"));

    // The file is searched for fragments and not compared as a whole, so these checks do not fix
    // the order of its sections. The line after a header must be the value itself.
    const QByteArray text = TestEnv::ReadFile(Settings::RegistryFile());
    EXPECT_TRUE(text.contains("[HKEY_CURRENT_USER\\Software\\Pellucor Technologies\\Veltrane]\nWrite To DC=1\n")) << text.constData();
    EXPECT_TRUE(text.contains("[HKEY_LOCAL_MACHINE\\SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\OPTIONS]\nOneUp=0\n")) << text.constData();
}

TEST_F(SettingsStore, UnwritableValuesAreRefusedWithAMessage)
{
    QString error;
    // A line feed would split the value over two lines of a file that is read line by line, so the
    // save has to be refused.
    EXPECT_FALSE(Settings::SaveSetting(QStringLiteral("Veltrane"), QStringLiteral("config"), QStringLiteral("k"),
                                       QStringLiteral("two\nlines"), &error));
    EXPECT_FALSE(error.isEmpty());
    // Cleared so that the next message must come from WriteValue and not from the refused save.
    error.clear();
    // In the file, the name "a=b" with value "v" would read as name "a" with value "b=v". An
    // equals sign inside a value is fine, as the round trip of "a=b; c" shows.
    EXPECT_FALSE(Settings::WriteValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\X"), QStringLiteral("a=b"),
                                      QStringLiteral("v"), &error));
    EXPECT_FALSE(error.isEmpty());
    // A refused save must not leave a new file behind.
    EXPECT_FALSE(QFile::exists(Settings::SettingsFile()));
}

// Builds paths without touching the files, so it does without the fixture.
TEST(SettingsPaths, RegistryKeyPath)
{
    // Leading, doubled and trailing separators disappear, slashes become backslashes, and the case
    // is kept. An empty subkey gives the bare root name with no backslash after it.
    const struct {
        RegistryRoot root;
        const char* sub;
        const char* expected;
    } rows[] = {
        {RegistryRoot::LocalMachine, "SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\DIRECTORIES",
         "HKEY_LOCAL_MACHINE\\SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\DIRECTORIES"},
        {RegistryRoot::CurrentUser, "\\Software\\\\Pellucor Technologies\\Veltrane\\",
         "HKEY_CURRENT_USER\\Software\\Pellucor Technologies\\Veltrane"},
        {RegistryRoot::ClassesRoot, "SOFTWARE/Classes/HTTP", "HKEY_CLASSES_ROOT\\SOFTWARE\\Classes\\HTTP"},
        {RegistryRoot::Users, "", "HKEY_USERS"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Settings::RegistryKeyPath(r.root, QString::fromUtf8(r.sub)), QString::fromUtf8(r.expected)) << r.sub;
}

}

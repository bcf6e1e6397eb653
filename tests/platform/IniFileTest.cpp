/*
 * Checks how IniFile reads and rewrites INI files, working on real files in temporary folders.
 * Reads run from a table of cases over one sample list, and writes run from a second table that
 * compares the whole resulting file byte for byte. The remaining tests cover number parsing,
 * listings, encodings, refused input and targets that cannot be read as a file. Each test makes
 * its own QTemporaryDir, so no file carries over from one to the next and the order they run in
 * does not matter.
 */
#include "platform/IniFile.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A thermal-printer list in the shape the program keeps, with the quirks of
// hand-edited files: blanks, case, comments, duplicates, CRLF line ends.
const QByteArray kList = "; thermal printers\r\n"
                         "stray=before any section\r\n"
                         "[NWP_]\r\n"
                         "NWP_Count = 2\r\n"
                         "NWP_0=  Zebra 105SL , 203 dpi  \r\n"
                         "NWP_1=\r\n"
                         ";NWP_2=commented out\r\n"
                         "Printer Name = Front Desk EPL\r\n"
                         "Quoted=\"  keeps inner blanks  \"\r\n"
                         "Single='x'\r\n"
                         "Half=\"open\r\n"
                         "Formula=a=b=c\r\n"
                         "Inline=value ; not a comment\r\n"
                         "no equals sign here\r\n"
                         "Dup=first\r\n"
                         "dup=second\r\n"
                         "[ Ports ]\r\n"
                         "COM1=/dev/ttyS0\r\n"
                         "[nwp_]\r\n"
                         "Late=from the second copy\r\n";

// One lookup in kList. The size is the buffer size a caller would pass, counting the place of the
// terminating null, so a text of n characters needs size n + 1 to come back whole.
struct ReadCase {
    const char* name;
    const char* section;
    const char* key;
    const char* def;
    int32_t size;
    const char* expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {
protected:
    // GoogleTest builds a new fixture for each case, so every row starts from a freshly written
    // copy of the list in its own folder.
    void SetUp() override { TestEnv::WriteFile(path(), kList); }
    QString path() const { return m_dir.filePath(QStringLiteral("NWP_LIST.INI")); }
    QTemporaryDir m_dir;
};

TEST_P(IniRead, GetPrivateProfileString)
{
    const ReadCase& c = GetParam();
    // The buffer starts with text in it, so the rows that expect an empty result also prove that
    // the call clears what was there before.
    QString buffer = QStringLiteral("junk");
    const int32_t n = IniFile::GetPrivateProfileString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                                       QString::fromUtf8(c.def), buffer, c.size, path());
    EXPECT_EQ(buffer, QString::fromUtf8(c.expected));
    // The return value counts the characters delivered, not those stored: "Zebra 105SL , 203 dpi"
    // read with size 6 gives "Zebra" and 5. A default counts in the same way as a found value.
    EXPECT_EQ(n, buffer.size());
}

// Names are matched without case and with outer blanks removed. An empty value counts as missing
// here, so NWP_1 gives the default. Of repeated keys or sections the first one is used and later
// copies are not merged in, which is why Late, present only under the second [nwp_], is not found.
// A default loses its trailing blanks but keeps its leading one: " pad  " becomes " pad". Quotes
// come off only as a matching pair, and blanks inside them survive.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(
        ReadCase{"Plain", "NWP_", "NWP_Count", "0", 80, "2"},
        ReadCase{"SectionWithoutCase", "nwp_", "NWP_Count", "0", 80, "2"},
        ReadCase{"KeyWithoutCase", "NWP_", "nwp_count", "0", 80, "2"},
        ReadCase{"ValueTrimmed", "NWP_", "NWP_0", "", 80, "Zebra 105SL , 203 dpi"},
        ReadCase{"KeyWithBlanks", "NWP_", "Printer Name", "", 80, "Front Desk EPL"},
        ReadCase{"KeyWithBlanksOtherCase", "NWP_", "  PRINTER NAME ", "", 80, "Front Desk EPL"},
        ReadCase{"EmptyValueGivesDefault", "NWP_", "NWP_1", "tEsTsTrInG", 80, "tEsTsTrInG"},
        ReadCase{"MissingKeyGivesDefault", "NWP_", "NWP_7", "tEsTsTrInG", 80, "tEsTsTrInG"},
        ReadCase{"MissingSectionGivesDefault", "Nope", "NWP_0", "d", 80, "d"},
        ReadCase{"CommentIsNoKey", "NWP_", "NWP_2", "free", 80, "free"},
        ReadCase{"CommentWithSemicolonKey", "NWP_", ";NWP_2", "free", 80, "free"},
        ReadCase{"LineBeforeSectionsIsNoKey", "", "stray", "none", 80, "none"},
        ReadCase{"LineWithoutEqualsIsNoKey", "NWP_", "no equals sign here", "none", 80, "none"},
        ReadCase{"DefaultLosesTrailingBlanks", "NWP_", "missing", " pad  ", 80, " pad"},
        ReadCase{"QuotesRemoved", "NWP_", "Quoted", "", 80, "  keeps inner blanks  "},
        ReadCase{"SingleQuotesRemoved", "NWP_", "Single", "", 80, "x"},
        ReadCase{"UnmatchedQuoteKept", "NWP_", "Half", "", 80, "\"open"},
        ReadCase{"EqualsInValue", "NWP_", "Formula", "", 80, "a=b=c"},
        ReadCase{"SemicolonInValueKept", "NWP_", "Inline", "", 80, "value ; not a comment"},
        ReadCase{"FirstDuplicateKeyWins", "NWP_", "DUP", "", 80, "first"},
        ReadCase{"FirstDuplicateSectionWins", "NWP_", "Late", "none", 80, "none"},
        ReadCase{"SectionNameTrimmed", "Ports", "com1", "", 80, "/dev/ttyS0"},
        // Buffer sizes: at most size - 1 characters, as the Windows call copies.
        ReadCase{"TruncatedValue", "NWP_", "NWP_0", "", 6, "Zebra"},
        ReadCase{"ExactFit", "NWP_", "NWP_Count", "", 2, "2"},
        ReadCase{"SizeOneGivesNothing", "NWP_", "NWP_Count", "", 1, ""},
        ReadCase{"SizeZeroGivesNothing", "NWP_", "NWP_Count", "", 0, ""},
        ReadCase{"NegativeSizeGivesNothing", "NWP_", "NWP_Count", "", -3, ""},
        ReadCase{"TruncatedDefault", "NWP_", "NWP_9", "tEsTsTrInG", 5, "tEsT"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniFile, MissingFileReadsAsEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("none.ini"));
    QString buffer;
    // With no file to read the default goes through the same path as for a missing key, so the
    // result is the length of "def".
    EXPECT_EQ(IniFile::GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def"), buffer,
                                               80, path),
              3);
    EXPECT_EQ(buffer, QStringLiteral("def"));
    EXPECT_EQ(IniFile::GetPrivateProfileInt(QStringLiteral("S"), QStringLiteral("K"), 7, path), 7);
    EXPECT_TRUE(IniFile::GetPrivateProfileSectionNames(path).isEmpty());
    EXPECT_TRUE(IniFile::GetPrivateProfileKeys(QStringLiteral("S"), path).isEmpty());
    EXPECT_FALSE(QFile::exists(path)) << "reading never creates the file";
}

// The default, 99, stands in only for a key that is missing or empty. A value that is present but
// does not start with a number gives 0, so callers can't tell "word=abc" from a stored 0.
TEST(IniFile, GetPrivateProfileInt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("n.ini"));
    TestEnv::WriteFile(path, "[N]\nplain=42\nneg= -5 \nplus=+8\nhex=0x1F\noct=0o17\nbin=0b101\ntail=12abc\nword=abc\nempty=\n"
                   "big=4294967295\n");
    // Parsing takes an optional sign and the prefixes 0x, 0o and 0b: 0x1F is 31, 0o17 is 15 and
    // 0b101 is 5. It stops at the first character that is no digit, so 12abc is 12. 4294967295 has
    // all 32 bits set and wraps to -1 in an int32_t instead of being capped.
    const struct {
        const char* key;
        int32_t expected;
    } rows[] = {{"plain", 42}, {"neg", -5},  {"plus", 8},  {"hex", 31},    {"oct", 15},      {"bin", 5},
                {"tail", 12},  {"word", 0},  {"empty", 99}, {"missing", 99}, {"big", -1}};
    for (const auto& row : rows)
        EXPECT_EQ(IniFile::GetPrivateProfileInt(QStringLiteral("n"), QString::fromUtf8(row.key), 99, path), row.expected)
            << row.key;
}

TEST(IniFile, SectionAndKeyListing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("l.ini"));
    TestEnv::WriteFile(path, kList);
    // The blanks inside "[ Ports ]" are gone, and the second [nwp_] adds no entry because it
    // differs from the first only in case.
    EXPECT_EQ(IniFile::GetPrivateProfileSectionNames(path), (QStringList{QStringLiteral("NWP_"), QStringLiteral("Ports")}));
    // Keys come in file order with the spelling of the file. NWP_1 is listed although its value is
    // empty; the commented NWP_2, the line without an equals sign, the second "dup" and the key of
    // the repeated section are not.
    EXPECT_EQ(IniFile::GetPrivateProfileKeys(QStringLiteral("nwp_"), path),
              (QStringList{QStringLiteral("NWP_Count"), QStringLiteral("NWP_0"), QStringLiteral("NWP_1"),
                           QStringLiteral("Printer Name"), QStringLiteral("Quoted"), QStringLiteral("Single"),
                           QStringLiteral("Half"), QStringLiteral("Formula"), QStringLiteral("Inline"),
                           QStringLiteral("Dup")}));
    EXPECT_EQ(IniFile::GetPrivateProfileKeys(QStringLiteral("PORTS"), path), QStringList{QStringLiteral("COM1")});
}

// One change to a file and the exact bytes expected afterwards. Which of key and value is null
// selects the operation, so an empty string is not the same as nullptr here.
struct WriteCase {
    const char* name;
    const char* before;  // file content, nullptr for no file
    const char* section;
    const char* key;
    const char* value;  // nullptr: delete the key; with key nullptr: delete the section
    const char* after;
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, RewritesKeepingTheRest)
{
    const WriteCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.ini"));
    // Without content no file is made at all, so these rows also check that a write creates the
    // file.
    if (c.before)
        TestEnv::WriteFile(path, c.before);
    QString error;
    bool ok = false;
    // The key has to be tested before the value: a section deletion has both set to nullptr and
    // would otherwise be taken for a key deletion.
    if (!c.key)
        ok = IniFile::DeletePrivateProfileSection(QString::fromUtf8(c.section), path, &error);
    else if (!c.value)
        ok = IniFile::DeletePrivateProfileKey(QString::fromUtf8(c.section), QString::fromUtf8(c.key), path, &error);
    else
        ok = IniFile::WritePrivateProfileString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                                QString::fromUtf8(c.value), path, &error);
    EXPECT_TRUE(ok) << error.toStdString();
    // The comparison is on raw bytes, so a changed line end, a lost comment or a different
    // encoding fails the row even if the file would still read the same.
    EXPECT_EQ(TestEnv::ReadFile(path), QByteArray(c.after));
    // Hidden files are listed too, since a temporary file left behind under a dot name would
    // otherwise go unseen.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("w.ini")})
        << "no temporary file left";
}

// An update keeps the line up to its equals sign and replaces the rest, so "NWP_Count = 2" becomes
// "NWP_Count =3". A new key goes after the last key of its section, ahead of the blank line that
// parts it from the next. Deleting a section removes every copy of it, [A] and [a] alike, although
// reads look at the first only. A Windows-1252 file is converted as a whole: the untouched byte E9
// comes out as C3 A9.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    ::testing::Values(
        WriteCase{"CreatesFile", nullptr, "NWP_", "NWP_Count", "1", "[NWP_]\nNWP_Count=1\n"},
        WriteCase{"KeyWithBlanks", nullptr, "Settings", "Write To DC", "-1", "[Settings]\nWrite To DC=-1\n"},
        WriteCase{"ValueWrittenAsGiven", "[S]\n", "S", "k", "  True  ", "[S]\nk=  True  \n"},
        WriteCase{"UpdateWithoutCaseKeepsSpelling", "[NWP_]\nNWP_Count = 2\n", "nwp_", "nwp_count", "3",
                  "[NWP_]\nNWP_Count =3\n"},
        WriteCase{"NewKeyAfterLastOfSection", "[A]\nx=1\n\n[B]\ny=2\n", "a", "z", "3", "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
        WriteCase{"NewSectionAtEnd", "; top\n[A]\nx=1\n", "B", "k", "v", "; top\n[A]\nx=1\n\n[B]\nk=v\n"},
        WriteCase{"CommentsAndOddLinesKept", "; c\n[A]\n;x=old\nx=1\nodd line\n", "A", "x", "2",
                  "; c\n[A]\n;x=old\nx=2\nodd line\n"},
        WriteCase{"CrLfKept", "[A]\r\nx=1\r\n", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        WriteCase{"DeleteKey", "[A]\nx=1\ny=2\n", "a", "X", nullptr, "[A]\ny=2\n"},
        WriteCase{"DeleteMissingKeyChangesNothing", "[A]\nx=1\n", "A", "q", nullptr, "[A]\nx=1\n"},
        WriteCase{"DeleteSection", "[A]\nx=1\n[B]\ny=2\n[a]\nz=3\n", "A", nullptr, nullptr, "[B]\ny=2\n"},
        WriteCase{"Utf8Written", nullptr, "S", "k", "caf\xC3\xA9 \xE2\x82\xAC", "[S]\nk=caf\xC3\xA9 \xE2\x82\xAC\n"},
        WriteCase{"Cp1252FileRewrittenAsUtf8", "[S]\nold=caf\xE9 \x80\n", "S", "new", "1",
                  "[S]\nold=caf\xC3\xA9 \xE2\x82\xAC\nnew=1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same text is stored three ways and must read back the same. The first row holds bytes that
// are not valid UTF-8, such as E9 followed by a blank, so it has to be read as Windows-1252; a
// leading byte order mark must not become part of the first section line.
TEST(IniFile, ReadsWindows1252AndUtf8)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"cp1252", QByteArray("[S]\nk=caf\xE9 \x80 \x93q\x94\n")},
        {"utf8", QByteArray("[S]\nk=caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D\n")},
        {"utf8-bom", QByteArray("\xEF\xBB\xBF[S]\nk=caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D\n")},
    };
    for (const auto& row : rows) {
        const QString path = dir.filePath(QString::fromUtf8(row.name));
        TestEnv::WriteFile(path, row.bytes);
        // This overload returns the text itself and has no buffer size, so nothing is cut off.
        EXPECT_EQ(IniFile::GetPrivateProfileString(QStringLiteral("s"), QStringLiteral("K"), {}, path),
                  QStringLiteral("café € “q”"))
            << row.name;
    }
}

// Each row has a name or value that would change the structure of the file when read again. A line
// break in a value starts a new line, "k=v" splits at the wrong equals sign, ";k" reads as a
// comment, "[k" looks like a section header and "A]" closes its header early.
TEST(IniFile, RefusedWritesLeaveTheFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.ini"));
    TestEnv::WriteFile(path, "[A]\nx=1\n");
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } rows[] = {
        {"A", "x", "two\nlines"}, {"A", "x", "cr\rhere"}, {"A", "k=v", "1"}, {"A", "", "1"},  {"A", "[k", "1"},
        {"A", ";k", "1"},         {"", "k", "1"},         {"A]", "k", "1"}, {"A\nB", "k", "1"},
    };
    for (const auto& row : rows) {
        QString error;
        EXPECT_FALSE(IniFile::WritePrivateProfileString(QString::fromUtf8(row.section), QString::fromUtf8(row.key),
                                                        QString::fromUtf8(row.value), path, &error))
            << row.section << "/" << row.key;
        EXPECT_FALSE(error.isEmpty());
    }
    // One comparison after the loop is enough, because no row may write anything.
    EXPECT_EQ(TestEnv::ReadFile(path), QByteArray("[A]\nx=1\n"));
}

TEST(IniFile, RoundTripOfManyKeys)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rt.ini"));
    // Each call loads the file, changes it and saves it again, so an error that builds up over
    // repeated saves would show. The values hold a comma and an equals sign, and the read uses the
    // other case.
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(IniFile::WritePrivateProfileString(QStringLiteral("NWP_"), QStringLiteral("NWP_%1").arg(i),
                                                       QStringLiteral("Printer %1, setting a=b").arg(i), path));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(IniFile::GetPrivateProfileString(QStringLiteral("nwp_"), QStringLiteral("nwp_%1").arg(i), {}, path),
                  QStringLiteral("Printer %1, setting a=b").arg(i));
    EXPECT_EQ(IniFile::GetPrivateProfileKeys(QStringLiteral("NWP_"), path).size(), 20);
}

// Value treats an empty entry as missing, while StoredValue tells the two apart: "empty=" gives
// nullopt from the first and an empty string from the second, and a key that is not there gives
// nullopt from both. A pair of quotes with nothing between them counts as empty. HasKey follows
// StoredValue here, being true for EMPTY.
TEST(IniFile, DocumentValues)
{
    IniFile ini;
    ini.Parse(QStringLiteral("[A]\nempty=\nquotedEmpty=\"\"\nv = x \n"));
    const struct {
        const char* key;
        std::optional<QString> value;
        std::optional<QString> stored;
    } rows[] = {
        {"empty", std::nullopt, QString()},
        {"quotedEmpty", std::nullopt, QString()},
        {"v", QStringLiteral("x"), QStringLiteral("x")},
        {"none", std::nullopt, std::nullopt},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ini.Value(QStringLiteral("a"), QString::fromUtf8(r.key)), r.value) << r.key;
        EXPECT_EQ(ini.StoredValue(QStringLiteral("a"), QString::fromUtf8(r.key)), r.stored) << r.key;
    }
    EXPECT_TRUE(ini.HasKey(QStringLiteral("A"), QStringLiteral("EMPTY")));
    EXPECT_FALSE(ini.HasKey(QStringLiteral("B"), QStringLiteral("v")));
}

TEST(IniFile, UnreadableTargetFailsWithAMessage)
{
    QTemporaryDir dir;
    QString error;
    // A folder where the file should be.
    EXPECT_FALSE(IniFile::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"),
                                                    dir.path(), &error));
    EXPECT_FALSE(error.isEmpty());
    // Reading is more lenient than writing: the same folder path yields the default and no error.
    EXPECT_EQ(IniFile::GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d"), dir.path()),
              QStringLiteral("d"));
}

// A save that would write what the file already holds leaves the file as it is (same inode,
// nothing renamed); a change replaces it.
TEST(IniFile, SavingTheSameContentLeavesTheFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SCHEMA.INI"));
    TestEnv::WriteFile(path, "[items.csv]\nFormat=CSVDelimited\nColNameHeader=true\n");
    // Gives the inode number of the file now under the path, or 0 if stat fails. A file replaced
    // by renaming another over it gets a new number, while one that is left alone keeps its own.
    auto inode = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t before = inode();
    IniFile ini;
    ASSERT_TRUE(ini.Load(path));
    // Setting a value to what it already is must succeed and still leave nothing to save.
    ASSERT_TRUE(ini.SetValue(QStringLiteral("items.csv"), QStringLiteral("Format"), QStringLiteral("CSVDelimited")));
    ASSERT_TRUE(ini.Save(path));
    EXPECT_EQ(inode(), before);
    ASSERT_TRUE(IniFile::WritePrivateProfileString(QStringLiteral("items.csv"), QStringLiteral("ColNameHeader"),
                                                   QStringLiteral("true"), path));
    EXPECT_EQ(inode(), before);
    ASSERT_TRUE(IniFile::WritePrivateProfileString(QStringLiteral("items.csv"), QStringLiteral("ColNameHeader"),
                                                   QStringLiteral("false"), path));
    EXPECT_NE(inode(), before);
    EXPECT_EQ(TestEnv::ReadFile(path), QByteArray("[items.csv]\nFormat=CSVDelimited\nColNameHeader=false\n"));
}

// Something other than a file under the name (a named pipe, a device) is not read: the load
// fails at once with a message instead of waiting on it.
TEST(IniFile, ANamedPipeIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SCHEMA.INI"));
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // here does, so a load that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
    IniFile ini;
    QString error;
    EXPECT_FALSE(ini.Load(path, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("SCHEMA.INI"))) << error.toStdString();
    EXPECT_EQ(IniFile::GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d"), path),
              QStringLiteral("d"));
}

}

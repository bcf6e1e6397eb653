/*
 * Checks how the program finds its folders and files: the data, program, documents and temporary
 * folders, and the path helpers built around them. Most lookups are steered through environment
 * variables, which take effect at the next call, so a ScopedEnv in front of a call is enough to
 * change its answer. The program folder setting and the current directory belong to the whole
 * process, so the tests that change them put them back by hand. Removal of the temporary folder
 * happens at process exit, so it is checked on a child process that runs one of the tests here.
 */
#include "platform/Folders.h"

#include "tests/common/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using TestEnv::ScopedEnv;

TEST(Folders, VeltraneHomeIsTheDataFolderOnly)
{
    EXPECT_EQ(Folders::DataFolder(), TestEnv::Home());
    EXPECT_EQ(Folders::DataFile(QStringLiteral("NWP_LIST.INI")), TestEnv::Home() + QStringLiteral("/NWP_LIST.INI"));
    // The program folder of a test process is its own (test_main), not VELTRANE_HOME.
    EXPECT_EQ(Folders::ProgramFolder(), TestEnv::ProgramFolder());
    // The two must differ, or the checks below could not tell which of them the variable moves.
    EXPECT_NE(Folders::ProgramFolder(), Folders::DataFolder());
    EXPECT_EQ(Folders::ProgramFile(QStringLiteral("BCmaskPatterns.txt")),
              TestEnv::ProgramFolder() + QStringLiteral("/BCmaskPatterns.txt"));
    QTemporaryDir other;
    ScopedEnv env("VELTRANE_HOME", other.path().toUtf8());
    EXPECT_EQ(Folders::DataFolder(), other.path());
    EXPECT_EQ(Folders::ProgramFolder(), TestEnv::ProgramFolder());
}

// The user's documents folder as XDG names it, never the data folder; the home folder when
// it does not exist, and it is not created.
TEST(Folders, DocumentsFolderIsTheUsersXdgFolder)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("config"));
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString docs = dir.filePath(QStringLiteral("home/My Labels"));
    ASSERT_TRUE(QDir().mkpath(config));
    ASSERT_TRUE(QDir().mkpath(home));
    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // The blank in the name and the $HOME inside the quotes are both part of the check: the value
    // has to be unquoted and expanded to home + "/My Labels".
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/My Labels\"\n");
    dirs.close();
    // Both variables are needed: this one leads to the user-dirs.dirs file written above, HOME
    // expands the entry in it and is also the fallback.
    ScopedEnv c("XDG_CONFIG_HOME", config.toUtf8());
    ScopedEnv h("HOME", home.toUtf8());
    // Asked before docs is made. The next check then shows that the lookup did not create the
    // folder, which is possible only in this order.
    EXPECT_EQ(Folders::DocumentsFolder(), home) << "a documents folder that does not exist";
    EXPECT_FALSE(QFileInfo::exists(docs));
    ASSERT_TRUE(QDir().mkpath(docs));
    EXPECT_EQ(Folders::DocumentsFolder(), docs);
    EXPECT_NE(Folders::DocumentsFolder(), Folders::DataFolder());
}

TEST(Folders, DataFolderIsCreatedOnDemand)
{
    QTemporaryDir dir;
    // Two levels are missing, so the parent has to be created as well.
    const QString home = dir.filePath(QStringLiteral("new/home"));
    ScopedEnv env("VELTRANE_HOME", home.toUtf8());
    EXPECT_EQ(Folders::DataFolder(), home);
    EXPECT_TRUE(QFileInfo(home).isDir());
    // Made for its user only (trace logs and settings live there).
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    // Compared for equality, so any right for group or others fails. Qt reports the owner's rights
    // and the current user's rights as separate flags; the owner is the current user here, so both
    // sets are expected.
    EXPECT_EQ(QFileInfo(home).permissions(), own);
}

TEST(Folders, WithoutVeltraneHome)
{
    QTemporaryDir xdg;
    ScopedEnv home("VELTRANE_HOME", QByteArray());
    ScopedEnv data("XDG_DATA_HOME", xdg.path().toUtf8());
    const QString dataFolder = Folders::DataFolder();
    // The added '/' demands a folder below the XDG path; a sibling whose name merely starts with
    // the same text would not pass.
    EXPECT_TRUE(dataFolder.startsWith(xdg.path() + QLatin1Char('/'))) << dataFolder.toStdString();
    EXPECT_TRUE(QFileInfo(dataFolder).isDir());
    // The program's own folder is its user's alone, also when an older start made it open.
    QFile::setPermissions(dataFolder, QFileInfo(dataFolder).permissions() | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Called for its side effect: the lookup also tightens the rights of a folder that already
    // exists.
    Folders::DataFolder();
    EXPECT_FALSE(QFileInfo(dataFolder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup));
}

// Where the program is installed: ../share/veltrane beside the executable when it exists, else
// the executable's folder; VELTRANE_HOME never moves it.
TEST(Folders, ProgramFolderIsWhereTheProgramIsInstalled)
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    // cleanPath removes the "..": an executable in /usr/bin gives /usr/share/veltrane.
    const QString share = QDir::cleanPath(exeDir + QStringLiteral("/../share/veltrane"));
    const QString installed = QFileInfo(share).isDir() ? share : exeDir;
    // A null string drops the folder set for the tests, so that the real search runs.
    Folders::SetProgramFolder(QString());
    for (const QByteArray& home : {QByteArray(), QByteArray("/nonexistent/home"), TestEnv::Home().toUtf8()}) {
        ScopedEnv env("VELTRANE_HOME", home);
        EXPECT_EQ(Folders::ProgramFolder(), installed) << home.constData();
    }
    // Other tests expect the test program folder, so it has to be set again. The loop uses EXPECT,
    // not ASSERT, so a failure there does not skip this line.
    Folders::SetProgramFolder(TestEnv::ProgramFolder());
    EXPECT_EQ(Folders::ProgramFolder(), TestEnv::ProgramFolder());
}

TEST(Folders, EnsureDataFileCopiesShippedFilesOnce)
{
    QTemporaryDir program;
    QTemporaryDir data;
    TestEnv::WriteFile(program.filePath(QStringLiteral("NWP_LIST.INI")), "[NWP_]\nNWP_Count=0\n");
    // Only the program side gets the subfolder; the one in the data folder has to be made by the
    // copy.
    QDir(program.path()).mkpath(QStringLiteral("lists"));
    TestEnv::WriteFile(program.filePath(QStringLiteral("lists/Cities.txt")), "Boston\n");
    // The shipped file is read-only, as in a system-wide install, so that a copy which took over
    // its rights would fail the isWritable check below.
    QFile::setPermissions(program.filePath(QStringLiteral("NWP_LIST.INI")), QFileDevice::ReadOwner);

    struct Row {
        const char* name;
        QByteArray expected;
    };
    const Row rows[] = {
        {"NWP_LIST.INI", "[NWP_]\nNWP_Count=0\n"},
        {"lists/Cities.txt", "Boston\n"},
        {"NotShipped.ini", "<missing>"},
    };
    for (const Row& r : rows) {
        const QString name = QString::fromUtf8(r.name);
        const QString path = Folders::EnsureDataFile(name, program.path(), data.path());
        // The path in the data folder is returned in each case, even for a file that is not
        // shipped and so does not exist afterwards.
        EXPECT_EQ(path, data.path() + QLatin1Char('/') + name);
        EXPECT_EQ(TestEnv::ReadFile(path), r.expected) << r.name;
    }
    // The copy belongs to the user: writable, and never overwritten again.
    const QString copy = data.filePath(QStringLiteral("NWP_LIST.INI"));
    EXPECT_TRUE(QFileInfo(copy).isWritable());
    // Stands for the user's own edit, which the second call must leave alone.
    TestEnv::WriteFile(copy, "changed");
    Folders::EnsureDataFile(QStringLiteral("NWP_LIST.INI"), program.path(), data.path());
    EXPECT_EQ(TestEnv::ReadFile(copy), QByteArray("changed"));
    EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral(".part")));
}

TEST(Folders, FromStoredPath)
{
    // Backslashes turn into slashes and nothing else changes: a drive letter stays, a server path
    // keeps its two leading separators, and an empty path stays empty. The literals double each
    // backslash, so the server row starts with two real ones.
    const struct {
        const char* in;
        const char* out;
    } rows[] = {
        {"C:\\Program Files\\Veltrane\\Examples\\a.lab", "C:/Program Files/Veltrane/Examples/a.lab"},
        {"Examples\\sub\\b.lab", "Examples/sub/b.lab"},
        {"\\\\server\\share\\c.lab", "//server/share/c.lab"},
        {"/already/linux.lab", "/already/linux.lab"},
        {"", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Folders::FromStoredPath(QString::fromUtf8(r.in)), QString::fromUtf8(r.out)) << r.in;
}

TEST(Folders, TempFileNamesKeepThePrefixAndAreUnique)
{
    const QString folder = Folders::TempFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(Folders::TempFolder(), folder) << "one folder per process";
    EXPECT_TRUE(folder.startsWith(QDir::tempPath() + QLatin1Char('/')));

    QSet<QString> seen;
    // Each call leaves an empty file behind that holds its name, so names stay taken even though
    // nothing is written to them.
    for (int i = 0; i < 200; ++i) {
        const QString name = Folders::TempFileName(QStringLiteral("vtb"));
        ASSERT_FALSE(name.isEmpty());
        const QFileInfo info(name);
        EXPECT_EQ(info.absolutePath(), folder);
        EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("vtb"))) << name.toStdString();
        EXPECT_TRUE(info.fileName().endsWith(QStringLiteral(".tmp")));
        EXPECT_TRUE(info.exists()) << "the name is reserved by an empty file";
        EXPECT_EQ(info.size(), 0);
        EXPECT_TRUE(Folders::IsInTempFolder(name));
        EXPECT_FALSE(seen.contains(name));
        seen.insert(name);
    }
    const QString bmp = Folders::TempFileName(QStringLiteral("img"), QStringLiteral(".bmp"));
    EXPECT_TRUE(bmp.endsWith(QStringLiteral(".bmp")));
    // A prefix with path parts must not lead out of the temporary folder.
    const QString sneaky = Folders::TempFileName(QStringLiteral("../../x"));
    EXPECT_TRUE(Folders::IsInTempFolder(sneaky)) << sneaky.toStdString();

    EXPECT_FALSE(Folders::IsInTempFolder(QDir::tempPath() + QStringLiteral("/vtb0001.tmp")));
    // This path starts with the folder's own text but resolves to a place outside it, so a plain
    // prefix comparison would give the wrong answer. The folder itself does not count as being
    // inside.
    EXPECT_FALSE(Folders::IsInTempFolder(folder + QStringLiteral("/../elsewhere")));
    EXPECT_FALSE(Folders::IsInTempFolder(folder));
}

TEST(Folders, CommandLineFilesAndPathComparison)
{
    QTemporaryDir work;
    const QString program = Folders::ProgramFolder();  // the test's own program folder
    TestEnv::WriteFile(work.filePath(QStringLiteral("here.lab")), "w");
    TestEnv::WriteFile(work.filePath(QStringLiteral("both.lab")), "w");
    TestEnv::WriteFile(program + QStringLiteral("/both.lab"), "p");
    TestEnv::WriteFile(program + QStringLiteral("/shipped.lab"), "p");
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    // Read back instead of using work.path(), because the current directory may be reported with
    // symbolic links resolved.
    const QString cwd = QDir::currentPath();
    const struct {
        const char* name;
        QString expected;
    } rows[] = {
        {"here.lab", cwd + QStringLiteral("/here.lab")},
        {"both.lab", cwd + QStringLiteral("/both.lab")},
        {"shipped.lab", program + QStringLiteral("/shipped.lab")},
        {"nowhere.lab", cwd + QStringLiteral("/nowhere.lab")},
        {"sub/x.lab", cwd + QStringLiteral("/sub/x.lab")},
        {"sub\\y.lab", cwd + QStringLiteral("/sub/y.lab")},
        {"/abs/z.lab", QStringLiteral("/abs/z.lab")},
        {"", QString()},
    };
    // The current directory wins, then the program folder. A name found in neither is taken as
    // relative to the current directory, so the caller still gets a full path to report. Thus
    // both.lab resolves to the working copy and shipped.lab to the program's.
    for (const auto& r : rows)
        EXPECT_EQ(Folders::ResolveCommandLineFile(QString::fromUtf8(r.name)), r.expected) << r.name;

    QDir(work.path()).mkpath(QStringLiteral("d"));
    QFile::link(work.filePath(QStringLiteral("here.lab")), work.filePath(QStringLiteral("d/link.lab")));
    EXPECT_TRUE(Folders::SamePath(QStringLiteral("here.lab"), work.filePath(QStringLiteral("d/../here.lab"))));
    // Links are followed, so the link and its target count as one file.
    EXPECT_TRUE(Folders::SamePath(work.filePath(QStringLiteral("d/link.lab")), QStringLiteral("here.lab")));
    EXPECT_FALSE(Folders::SamePath(QStringLiteral("here.lab"), QStringLiteral("HERE.lab")));
    // Neither path exists, so there is no file to resolve; the cleaned absolute paths are
    // compared, and "missing/./a.lab" becomes "missing/a.lab".
    EXPECT_TRUE(Folders::SamePath(QStringLiteral("missing/a.lab"), work.filePath(QStringLiteral("missing/./a.lab"))));
    // An empty path names no file, so it equals nothing, not even another empty one.
    EXPECT_FALSE(Folders::SamePath(QString(), QString()));
    // Must come before work goes out of scope, since its destructor deletes the directory the
    // process is standing in.
    QDir::setCurrent(old);
    // The program folder is shared by the tests, and files left there would be found by later
    // lookups.
    QFile::remove(program + QStringLiteral("/both.lab"));
    QFile::remove(program + QStringLiteral("/shipped.lab"));
}

// Run in a child process by the next test: makes temporary files and prints
// the folder's path.
TEST(Folders, DISABLED_TempFolderChild)
{
    // Puts a file in the folder, so that the removal at exit has to cope with one that is not
    // empty.
    Folders::TempFileName(QStringLiteral("vtb"));
    std::printf("TEMPFOLDER=%s\n", qPrintable(Folders::TempFolder()));
}

TEST(Folders, TempFolderIsRemovedAtExit)
{
    // Starts as a failure, so a helper that never sets it is not taken for a success.
    int rc = -1;
    const QString out = TestEnv::RunHelperTest(QStringLiteral("Folders.DISABLED_TempFolderChild"), {}, &rc);
    ASSERT_EQ(rc, 0) << out.toStdString();
    const qsizetype at = out.indexOf(QStringLiteral("TEMPFOLDER="));
    ASSERT_GE(at, 0) << out.toStdString();
    // 11 is the length of "TEMPFOLDER=". The rest of that line is the path; the child's output
    // also holds the test runner's own lines, so the marker is searched for.
    const QString folder = out.mid(at + 11).section(QLatin1Char('\n'), 0, 0).trimmed();
    ASSERT_FALSE(folder.isEmpty());
    // The child must have had a folder of its own; this process's folder still exists and would
    // fail the next check.
    EXPECT_NE(folder, Folders::TempFolder());
    EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
}

}

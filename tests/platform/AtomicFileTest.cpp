#include "platform/AtomicFile.h"
#include "platform/IniFile.h"
#include "tests/common/PeerUser.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

enum class Outcome { Writes, Fails, Throws };

struct ReplaceCase {
    const char* name;
    bool oldExists;
    Outcome outcome;
    const char* expectedContent;  // content of the target afterwards
};

class AtomicReplace : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(AtomicReplace, OldFileUntouchedUnlessTheWriteSucceeds)
{
    const ReplaceCase& c = GetParam();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("NWP_LIST.INI"));
    if (c.oldExists)
        TestEnv::WriteFile(target, "old");

    QString seenTemp;
    const auto writer = [&](const QString& temp, QString* error) {
        seenTemp = temp;
        EXPECT_EQ(QFileInfo(temp).absolutePath(), QFileInfo(target).absolutePath()) << "temp beside the target";
        EXPECT_TRUE(QFileInfo::exists(temp));
        QFile f(temp);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("partial new");
        f.close();
        QFile::copy(temp, temp + QStringLiteral("-journal"));  // a companion left behind
        if (c.outcome == Outcome::Throws)
            throw std::runtime_error("disk gone");
        if (c.outcome == Outcome::Fails) {
            *error = QStringLiteral("writer said no");
            return false;
        }
        QFile g(temp);
        EXPECT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write("new");
        return true;
    };

    QString error;
    bool ok = false;
    if (c.outcome == Outcome::Throws) {
        EXPECT_THROW(AtomicFile::Replace(target, writer, &error), std::runtime_error);
    } else {
        ok = AtomicFile::Replace(target, writer, &error);
    }

    EXPECT_EQ(ok, c.outcome == Outcome::Writes);
    EXPECT_EQ(TestEnv::ReadFile(target), QByteArray(c.expectedContent));
    if (c.outcome == Outcome::Fails) {
        EXPECT_EQ(error, QStringLiteral("writer said no"));
    }
    // Nothing but the target is left in the folder.
    const QStringList expected = QFileInfo::exists(target) ? QStringList{QStringLiteral("NWP_LIST.INI")} : QStringList{};
    EXPECT_EQ(entries(dir.path()), expected);
    EXPECT_FALSE(seenTemp.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, AtomicReplace,
                         ::testing::Values(ReplaceCase{"NewFile", false, Outcome::Writes, "new"},
                                           ReplaceCase{"Overwrite", true, Outcome::Writes, "new"},
                                           ReplaceCase{"FailKeepsOld", true, Outcome::Fails, "old"},
                                           ReplaceCase{"FailCreatesNothing", false, Outcome::Fails, "<missing>"},
                                           ReplaceCase{"ThrowKeepsOld", true, Outcome::Throws, "old"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFile, ReplacementKeepsTheOldPermissions)
{
    using P = QFileDevice;
    const bool root = ::geteuid() == 0;
    const struct {
        QFileDevice::Permissions mode;
        bool replaced;  // a read-only file is refused unless we are root
    } rows[] = {
        {P::ReadOwner | P::WriteOwner, true},
        {P::ReadOwner | P::WriteOwner | P::ReadGroup | P::ReadOther, true},
        {P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::WriteGroup, true},
        {P::WriteOwner, true},
        {P::ReadOwner | P::ReadGroup | P::ReadOther, root},
    };
    for (const auto& r : rows) {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("a.ini"));
        TestEnv::WriteFile(target, "first version, longer than the second");
        ASSERT_TRUE(QFile::setPermissions(target, r.mode));
        QString error;
        EXPECT_EQ(AtomicFile::Write(target, "second", &error), r.replaced) << error.toStdString();
        QFile::setPermissions(target, r.mode | P::ReadOwner);
        EXPECT_EQ(TestEnv::ReadFile(target), r.replaced ? QByteArray("second") : QByteArray("first version, longer than the second"));
        // Owner, group and other bits (not Qt's "user" bits).
        EXPECT_EQ(QFile::permissions(target) & 0x7077, (r.mode | P::ReadOwner) & 0x7077) << std::hex << int(r.mode);
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("a.ini")});
    }
}

TEST(AtomicFile, NewFileGetsTheUsualMode)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("fresh.ini"));
    ASSERT_TRUE(AtomicFile::Write(target, "x"));
    const QString probe = dir.filePath(QStringLiteral("probe"));
    TestEnv::WriteFile(probe, "y");  // created the ordinary way, under the same umask
    EXPECT_EQ(QFile::permissions(target) & 0x7777, QFile::permissions(probe) & 0x7777);
}

TEST(AtomicFile, SymbolicLinkKeepsPointingAtTheNewContent)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.ini"));
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    TestEnv::WriteFile(real, "old");
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(AtomicFile::Write(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(TestEnv::ReadFile(real), QByteArray("new"));
}

TEST(AtomicFile, AnOutputFileReplacesALinkPlantedUnderItsNameAndLeavesItsTargetAlone)
{
    QTemporaryDir dir;
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    const QString out = dir.filePath(QStringLiteral("label.pdf"));
    TestEnv::WriteFile(victim, "precious");
    ASSERT_TRUE(QFile::link(victim, out));
    ASSERT_TRUE(AtomicFile::Write(out, "pdf", nullptr, AtomicFile::Links::Replace));
    EXPECT_FALSE(QFileInfo(out).isSymLink());
    EXPECT_EQ(TestEnv::ReadFile(out), QByteArray("pdf"));
    EXPECT_EQ(TestEnv::ReadFile(victim), QByteArray("precious"));
    // A dangling link and a link to a folder are replaced the same way.
    const QString dangling = dir.filePath(QStringLiteral("dangling.pdf"));
    const QString toFolder = dir.filePath(QStringLiteral("folder.pdf"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere/x")), dangling));
    ASSERT_TRUE(QFile::link(dir.path(), toFolder));
    for (const QString& p : {dangling, toFolder}) {
        ASSERT_TRUE(AtomicFile::Write(p, "pdf", nullptr, AtomicFile::Links::Replace)) << p.toStdString();
        EXPECT_FALSE(QFileInfo(p).isSymLink());
        EXPECT_EQ(TestEnv::ReadFile(p), QByteArray("pdf"));
    }
}

// A file kept beside the user's data is written only as a regular file of its folder: a link
// there, of whatever kind, fails the write with a message naming it, and nothing changes; a
// regular file or none is written as usual. Reading it for a rewrite refuses the link the same way.
TEST(AtomicFile, AFileBesideTheDataRefusesALinkAndWritesNothing)
{
    QTemporaryDir dir;
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    TestEnv::WriteFile(victim, "precious");
    const QString own = dir.filePath(QStringLiteral("own.ini"));
    const QString dangling = dir.filePath(QStringLiteral("dangling.ini"));
    const QString toFolder = dir.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QFile::link(victim, own));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dangling));
    ASSERT_TRUE(QFile::link(dir.path(), toFolder));
    for (const QString& p : {own, dangling, toFolder}) {
        QString error;
        EXPECT_FALSE(AtomicFile::Write(p, "[x]\n", &error, AtomicFile::Links::Refuse)) << p.toStdString();
        EXPECT_EQ(error, AtomicFile::LinkRefusedText(p));
        EXPECT_TRUE(error.contains(QStringLiteral("is a symbolic link"))) << error.toStdString();
        EXPECT_TRUE(QFileInfo(p).isSymLink());
        EXPECT_FALSE(AtomicFile::Holds(p, "precious", AtomicFile::Links::Refuse));
        IniFile ini;
        EXPECT_FALSE(ini.Load(p, &error, AtomicFile::Links::Refuse));
        EXPECT_EQ(error, AtomicFile::LinkRefusedText(p));
    }
    EXPECT_EQ(TestEnv::ReadFile(victim), QByteArray("precious"));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".*")}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{});
    const QString plain = dir.filePath(QStringLiteral("SCHEMA.INI"));
    for (const char* content : {"[a]\n", "[b]\n"}) {
        ASSERT_TRUE(AtomicFile::Write(plain, content, nullptr, AtomicFile::Links::Refuse));
        EXPECT_EQ(TestEnv::ReadFile(plain), QByteArray(content));
    }
}

// The temporary files of a replacement whose process was killed are removed by the next
// replacement; those of a running process and names that only look alike stay.
namespace {
// A file "a.lab" ("old") in a folder of its own, the temporary name of its replacement by a
// process that has ended (a child reaped before its name is used) and that of a running one.
struct Replaced {
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("a.lab"));
    pid_t gone = -1;
    QString stale, live;
    Replaced()
    {
        TestEnv::WriteFile(target, "old");
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        if (child > 0 && ::waitpid(child, nullptr, 0) == child)
            gone = child;
        stale = AtomicFile::TempName(target, gone, 0x1234abcd);
        live = AtomicFile::TempName(target, ::getppid(), 0x00000001);
    }
};
}

TEST(AtomicFile, TheNextReplacementRemovesTheStaleTemporaryFilesOfAKilledOne)
{
    Replaced r;
    ASSERT_GT(r.gone, 0);
    const QTemporaryDir& dir = r.dir;
    const QString& target = r.target;
    const pid_t gone = r.gone;
    const QString& stale = r.stale;
    const QString& live = r.live;
    TestEnv::WriteFile(stale, "half");
    TestEnv::WriteFile(stale + QStringLiteral("-journal"), "j");
    TestEnv::WriteFile(live, "busy");
    const QStringList keep = {
        QStringLiteral(".a.lab.%1-1234abcd.tmp.bak").arg(gone),   // not our pattern
        QStringLiteral(".b.lab.%1-1234abcd.tmp").arg(gone),       // another file's
        QStringLiteral(".a.lab.%1-XYZ.tmp").arg(gone),
        QStringLiteral("a.lab.%1-1234abcd.tmp").arg(gone),
    };
    for (const QString& k : keep)
        TestEnv::WriteFile(dir.filePath(k), "k");
    ASSERT_TRUE(AtomicFile::Write(target, "new"));
    EXPECT_EQ(TestEnv::ReadFile(target), QByteArray("new"));
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_FALSE(QFile::exists(stale + QStringLiteral("-journal")));
    EXPECT_TRUE(QFile::exists(live));
    for (const QString& k : keep)
        EXPECT_TRUE(QFile::exists(dir.filePath(k))) << k.toStdString();
    EXPECT_EQ(AtomicFile::RemoveStaleTemps(target), 0);
}

// What a killed replacement may leave without its temporary file: SQLite's companions of it.
// The next replacement removes them too, for a process that has ended, and only those names.
TEST(AtomicFile, TheNextReplacementRemovesTheCompanionsAKilledOneLeftAlone)
{
    Replaced r;
    ASSERT_GT(r.gone, 0);
    const QString& target = r.target;
    const QString& stale = r.stale;
    const QString& live = r.live;
    const QStringList goes = {stale + QStringLiteral("-journal"), stale + QStringLiteral("-wal"), stale + QStringLiteral("-shm")};
    const QStringList stays = {stale + QStringLiteral("-journalx"), stale + QStringLiteral("-wal.bak"),
                               stale + QStringLiteral("-SHM"), stale + QStringLiteral("-"), live + QStringLiteral("-wal")};
    for (const QString& f : goes + stays)
        TestEnv::WriteFile(f, "left");
    ASSERT_TRUE(AtomicFile::Write(target, "new"));
    for (const QString& f : goes)
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    for (const QString& f : stays)
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
}

TEST(AtomicFile, RefusalsLeaveNothingBehind)
{
    QTemporaryDir dir;
    struct Row {
        QString path;
        const char* why;
    };
    const Row rows[] = {
        {dir.filePath(QStringLiteral("no/such/folder/x.ini")), "missing folder"},
        {dir.path(), "a folder as target"},
        {QString(), "no name"},
    };
    for (const Row& row : rows) {
        QString error;
        EXPECT_FALSE(AtomicFile::Write(row.path, "x", &error)) << row.why;
        EXPECT_FALSE(error.isEmpty()) << row.why;
    }
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

// Root writes into any folder: as root the write runs as the second local user, in a folder of
// that user's without write permission.
TEST(AtomicFile, ReadOnlyFolderFailsAndKeepsOld)
{
    const std::optional<PeerUser::Peer> peer = PeerUser::Find();
    if (::geteuid() == 0 && !peer)
        SKIP_OR_FAIL_IN_CI("root writes into read-only folders; the check needs the local user veltrane-peer");
    QTemporaryDir dir;
    const QString sub = dir.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(sub));
    const QString target = sub + QStringLiteral("/x.ini");
    TestEnv::WriteFile(target, "old");
    if (peer) {
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        for (const QString& p : {sub, target})
            ASSERT_EQ(::chown(QFile::encodeName(p).constData(), peer->uid, peer->gid), 0);
    }
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (peer) {
        EXPECT_TRUE(PeerUser::RunAs(*peer, [&] {
            QString why;
            return !AtomicFile::Write(target, "new", &why) && !why.isEmpty();
        })) << "the write was not refused with a message";
    } else {
        QString error;
        EXPECT_FALSE(AtomicFile::Write(target, "new", &error));
        EXPECT_FALSE(error.isEmpty());
    }
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(TestEnv::ReadFile(target), QByteArray("old"));
    EXPECT_EQ(entries(sub), QStringList{QStringLiteral("x.ini")});
}

// Links between users, in a sticky folder open to all (like /tmp): a link another user planted
// under the name is never written through; the user's own links still are.
TEST(AtomicFile, ALinkOfAnotherUserIsNeverWrittenThrough)
{
    REQUIRE_PEER(peer);
    QTemporaryDir home, tmp;
    ASSERT_TRUE(home.isValid() && tmp.isValid());
    const QString shared = tmp.path();
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString victim = home.filePath(QStringLiteral("important.lab"));
    TestEnv::WriteFile(victim, "precious");
    auto ownerOf = [](const QString& p) {
        struct stat st {};
        return ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? long(st.st_uid) : -1L;
    };

    // The other user's link to our file: replaced by a file of ours.
    const QString planted = shared + QStringLiteral("/SCHEMA.INI");
    ASSERT_TRUE(PeerUser::PlantLink(*peer, victim, planted));
    EXPECT_EQ(AtomicFile::WriteTarget(planted), planted);
    EXPECT_FALSE(AtomicFile::Holds(planted, "precious"));
    QString error;
    EXPECT_TRUE(AtomicFile::Write(planted, "[x.csv]\n", &error)) << error.toStdString();
    EXPECT_EQ(TestEnv::ReadFile(victim), QByteArray("precious"));
    EXPECT_FALSE(QFileInfo(planted).isSymLink());
    EXPECT_EQ(ownerOf(planted), long(::geteuid()));
    EXPECT_EQ(TestEnv::ReadFile(planted), QByteArray("[x.csv]\n"));

    // Our own link to the other user's link: ours is followed, theirs replaced.
    const QString theirs = shared + QStringLiteral("/theirs.lab");
    const QString mine = shared + QStringLiteral("/mine.lab");
    ASSERT_TRUE(PeerUser::PlantLink(*peer, victim, theirs));
    ASSERT_TRUE(QFile::link(theirs, mine));
    EXPECT_EQ(AtomicFile::WriteTarget(mine), theirs);
    EXPECT_TRUE(AtomicFile::Write(mine, "new", &error)) << error.toStdString();
    EXPECT_EQ(TestEnv::ReadFile(victim), QByteArray("precious"));
    EXPECT_TRUE(QFileInfo(mine).isSymLink());
    EXPECT_FALSE(QFileInfo(theirs).isSymLink());
    EXPECT_EQ(TestEnv::ReadFile(mine), QByteArray("new"));

    // A user who is not root cannot replace another user's link in a sticky folder: the write
    // fails with a message and changes nothing. The peer is the victim here; the link belongs
    // to a third user.
    const QString peerFile = shared + QStringLiteral("/peer.lab");
    ASSERT_TRUE(PeerUser::RunAs(*peer, [&] {
        QFile f(peerFile);
        return f.open(QIODevice::WriteOnly) && f.write("peer's") == 6;
    }));
    const QString third = shared + QStringLiteral("/third.ini");
    ASSERT_TRUE(QFile::link(peerFile, third));
    ASSERT_EQ(::lchown(QFile::encodeName(third).constData(), peer->uid + 1, peer->gid), 0);
    EXPECT_TRUE(PeerUser::RunAs(*peer, [&] {
        QString why;
        return !AtomicFile::Write(third, "x", &why) && why.contains(QStringLiteral("third.ini"));
    }));
    EXPECT_EQ(TestEnv::ReadFile(peerFile), QByteArray("peer's"));
    EXPECT_TRUE(QFileInfo(third).isSymLink());
    // The peer's own link in the same folder is followed as before.
    const QString peerLink = shared + QStringLiteral("/peer-link.lab");
    ASSERT_TRUE(PeerUser::PlantLink(*peer, peerFile, peerLink));
    EXPECT_TRUE(PeerUser::RunAs(*peer, [&] { return AtomicFile::Write(peerLink, "peer's new"); }));
    EXPECT_EQ(TestEnv::ReadFile(peerFile), QByteArray("peer's new"));
    EXPECT_TRUE(QFileInfo(peerLink).isSymLink());
}

TEST(AtomicFile, ChainsOfOwnLinksAreFollowedAndALoopIsRefused)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("sub/real.ini"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("sub"))));
    TestEnv::WriteFile(real, "old");
    // A relative link is taken from its own folder.
    ASSERT_EQ(::symlink("sub/real.ini", QFile::encodeName(dir.filePath(QStringLiteral("a.ini"))).constData()), 0);
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("a.ini")), dir.filePath(QStringLiteral("b.ini"))));
    EXPECT_TRUE(AtomicFile::Holds(dir.filePath(QStringLiteral("b.ini")), "old"));
    ASSERT_TRUE(AtomicFile::Write(dir.filePath(QStringLiteral("b.ini")), "new"));
    EXPECT_EQ(TestEnv::ReadFile(real), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("a.ini"))).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("b.ini"))).isSymLink());

    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("loop2")), dir.filePath(QStringLiteral("loop1"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("loop1")), dir.filePath(QStringLiteral("loop2"))));
    QString error;
    EXPECT_FALSE(AtomicFile::Write(dir.filePath(QStringLiteral("loop1")), "x", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("loop1"))) << error.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("loop1"))).isSymLink());
}

}

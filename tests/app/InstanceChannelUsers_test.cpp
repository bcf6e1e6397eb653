// The single-instance channel between users: its folder must be the user's own, and neither
// side talks to a process of another user. The two-user cases need root and the local user
// "veltrane-peer" (scripts/test.sh adds it when it runs as root).

#include "core/InstanceChannel.h"
#include "tests/common/PeerUser.h"
#include "tests/common/TestEnv.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <grp.h>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using TestEnv::ScopedEnv;

TEST(InstanceChannelFolder, OnlyADirectoryOfTheUserThatNobodyElseMayEnterIsPrivate)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString base = tmp.path();
    struct Case {
        const char* name;
        int mode;   // -1: a link to the private folder, -2: a plain file
        bool isPrivate;
    } cases[] = {
        {"private", 0700, true}, {"group", 0750, false}, {"open", 0777, false},
        {"others-x", 0701, false}, {"link", -1, false}, {"file", -2, false},
    };
    // The order of the cases matters: "private" is created on the first pass and "link" later
    // points at that same folder, so a refusal of the link comes from its being a link and not
    // from what it leads to.
    for (const Case& c : cases) {
        const QString path = base + u'/' + QLatin1String(c.name);
        if (c.mode == -1)
            ASSERT_TRUE(QFile::link(base + QStringLiteral("/private"), path));
        else if (c.mode == -2) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        } else {
            ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), 0700), 0);
            // mkdir filters its mode through the umask, so chmod sets the exact bits. With a umask
            // of 022 the "open" folder would otherwise end up as 0755 and not 0777.
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        }
        QString why;
        EXPECT_EQ(InstanceChannel::IsPrivateFolder(path, &why), c.isPrivate) << c.name;
        // The reason has to be filled in exactly when the answer is no: a private folder leaves it
        // empty, each refused case must give some text.
        EXPECT_EQ(why.isEmpty(), c.isPrivate) << c.name << ": " << why.toStdString();
    }
}

TEST(InstanceChannelFolder, ARuntimeFolderOpenToOthersGivesWayToAPrivateFolderOfOurs)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString open = tmp.path() + QStringLiteral("/run");
    ASSERT_TRUE(QDir().mkdir(open));
    // The folder belongs to this user, but 0755 lets others read and enter it, so the mode alone
    // rules it out.
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(open));
    ScopedEnv temp("TMPDIR", QFile::encodeName(tmp.path()));
    // The fallback name carries the effective user id, so user 1000 gets veltrane-run-1000 and
    // different users do not compete for one name.
    const QString own = tmp.path() + QStringLiteral("/veltrane-run-%1").arg(::geteuid());
    EXPECT_EQ(InstanceChannel::ChannelFolder(), own);
    struct stat st {};
    // lstat does not follow links, so a link standing at this path would be seen as a link and not
    // pass with the mode of its target.
    ASSERT_EQ(::lstat(QFile::encodeName(own).constData(), &st), 0);
    // The mask drops the file type but keeps setuid, setgid and sticky along with the permissions,
    // so the folder must be exactly 0700 with none of the three set.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(InstanceChannel::ServerNameFor(QStringLiteral("/data")),
              own + u'/' + InstanceChannel::SocketFileName(QStringLiteral("/data")));

    // A private runtime folder is used as it is.
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0700), 0);
    EXPECT_EQ(InstanceChannel::ChannelFolder(), open);

    // Our own folder name taken by something that is not private: a private folder in the data
    // folder serves instead; without one there is no channel, and the reason names both.
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    // The folder made by the first call is still ours. Widening it to 0777 is enough to disqualify
    // it, and with the runtime folder open again only the data folder is left.
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0777), 0);
    const QString data = tmp.path() + QStringLiteral("/data");
    ASSERT_TRUE(QDir().mkdir(data));
    EXPECT_EQ(InstanceChannel::ChannelFolder(nullptr, data), data + QStringLiteral("/.veltrane-run"));
    EXPECT_EQ(InstanceChannel::ServerNameFor(data),
              data + QStringLiteral("/.veltrane-run/") + InstanceChannel::SocketFileName(data));
    ASSERT_EQ(::lstat(QFile::encodeName(data + QStringLiteral("/.veltrane-run")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    QString why;
    // The parents of this path do not exist either, so no channel folder can be made in it, while
    // the fallback folder is still at 0777.
    const QString missing = tmp.path() + QStringLiteral("/no/such/data");
    EXPECT_TRUE(InstanceChannel::ServerNameFor(missing, &why).isEmpty());
    EXPECT_TRUE(why.contains(own) && why.contains(missing)) << why.toStdString();
    EXPECT_TRUE(InstanceChannel::NoChannelText(why).contains(why));
    // A data folder too deep for a socket path is refused with that reason.
    const QString deep = data + u'/' + QString(100, u'd');
    ASSERT_TRUE(QDir().mkdir(deep));
    // On Linux a socket path has to fit in 108 bytes. The 100 letters plus the 15 characters of
    // "/.veltrane-run/" already make 115, before the temporary folder and the socket's own name
    // are counted.
    EXPECT_TRUE(InstanceChannel::ServerNameFor(deep, &why).isEmpty());
    EXPECT_TRUE(why.contains(QStringLiteral("too long"))) << why.toStdString();
}

// A later start whose command line the running instance never acknowledges fails with a message.
TEST(InstanceChannelHandOff, AnUnacknowledgedHandOffExitsNonZeroWithAMessage)
{
    if (!QFile::exists(TestEnv::Program()))
        GTEST_SKIP() << "vtrn32 not built";
    QTemporaryDir runtime, home;
    ASSERT_TRUE(runtime.isValid() && home.isValid());
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    // The socket name is derived from the data folder's path, so the test and the program must use
    // the same spelling. This string goes both into SocketFileName and into VELTRANE_HOME.
    const QString dataFolder = QDir(home.path()).absolutePath();
    // A listener of this user that takes connections but never answers.
    const QByteArray sock = QFile::encodeName(runtime.path() + u'/' + InstanceChannel::SocketFileName(dataFolder));
    const int ls = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    // The address is zeroed first and at most size - 1 bytes are copied, so the path always ends
    // with a null byte.
    std::strncpy(addr.sun_path, sock.constData(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(ls, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // accept is never called. The kernel completes connections into the listen queue by itself, so
    // the program can connect and write, and then waits for an answer that does not come.
    ASSERT_EQ(::listen(ls, 8), 0);

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELTRANE_HOME"), dataFolder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    p.setProcessEnvironment(env);
    p.start(TestEnv::Program(), {home.path() + QStringLiteral("/a.lab"), QStringLiteral("-P"), QStringLiteral("-U")});
    // The listening socket stays open until the program has ended. Closing it earlier would break
    // the connection and test a lost listener instead of a silent one.
    ASSERT_TRUE(p.waitForFinished(30000));
    ::close(ls);
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("did not take this command line")));
}

// ---- two users ----

using PeerUser::Peer;

// Called only in forked children, so the test process itself keeps its user.
void becomePeer(const Peer& p) { PeerUser::Become(p); }

// A listener of the other user: binds path (making its folder first when asked), answers every
// connection with an acknowledgement and counts the bytes it receives. It runs until stop() and
// reports that count.
class Squatter {
public:
    // Forks the listener and waits until it has reported. Three pipes join the two processes:
    // ready brings back one byte once the socket is set up, result brings back the byte count, and
    // ctrl carries no data, its closing being the signal to stop. If a pipe cannot be made, no
    // child exists and ready() stays false. The child leaves through _exit, so it runs none of the
    // parent's destructors, such as the one that deletes the temporary folder.
    Squatter(const Peer& peer, const QString& path, const QString& folderToMake = {})
    {
        int ready[2], result[2], ctrl[2];
        if (::pipe(ready) != 0 || ::pipe(result) != 0 || ::pipe(ctrl) != 0)
            return;
        const QByteArray sock = QFile::encodeName(path);
        const QByteArray folder = QFile::encodeName(folderToMake);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(result[0]);
            ::close(ctrl[1]);
            // The switch comes before the folder and socket are made, so both belong to the peer,
            // and the credentials the kernel records for the listening socket are the peer's too.
            becomePeer(peer);
            if (!folder.isEmpty()) {
                ::mkdir(folder.constData(), 0777);
                ::chmod(folder.constData(), 0777);
            }
            const int ls = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr {};
            addr.sun_family = AF_UNIX;
            std::strncpy(addr.sun_path, sock.constData(), sizeof addr.sun_path - 1);
            ::unlink(sock.constData());
            // Connecting to a socket file needs write permission on Linux, hence the 0777. 'Y' is
            // sent only when bind, listen and chmod have all succeeded; the first failure skips
            // the rest and gives 'N'.
            char ok = (::bind(ls, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(ls, 8) == 0 &&
                       ::chmod(sock.constData(), 0777) == 0)
                          ? 'Y'
                          : 'N';
            (void)!::write(ready[1], &ok, 1);
            long total = 0;
            for (;;) {
                pollfd fds[2] = {{ls, POLLIN, 0}, {ctrl[0], POLLIN, 0}};
                // Closing the parent's end of ctrl shows up as a hang-up in revents, which poll
                // reports without being asked. An error, or 30 seconds without any event, ends the
                // loop as well, so a forgotten child does not stay for ever.
                if (::poll(fds, 2, 30000) <= 0 || fds[1].revents)
                    break;
                const int c = ::accept(ls, nullptr, nullptr);
                if (c < 0)
                    continue;
                char buf[4096];
                for (;;) {
                    pollfd in {c, POLLIN, 0};
                    // A connection is given up after one second of silence, at end of file or on a
                    // read error; the outer loop then waits for the next one.
                    if (::poll(&in, 1, 1000) <= 0)
                        break;
                    const ssize_t n = ::read(c, buf, sizeof buf);
                    if (n <= 0)
                        break;
                    // Each read is counted and answered with one "A", the byte a sender takes as
                    // acknowledgement. A 5000-byte message needs at least two reads of this
                    // 4096-byte buffer and so gets at least two answers.
                    total += n;
                    (void)!::write(c, "A", 1);
                }
                ::close(c);
            }
            (void)!::write(result[1], &total, sizeof total);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(result[1]);
        ::close(ctrl[0]);
        m_result = result[0];
        m_ctrl = ctrl[1];
        char ok = 0;
        // The parent has already closed its own write end, so a child that dies before reporting
        // gives end of file here, and ready() is false, instead of blocking the test.
        m_ready = ::read(ready[0], &ok, 1) == 1 && ok == 'Y';
        ::close(ready[0]);
    }
    // Covers tests that leave early through a failed assertion. Nothing is done when no child was
    // forked or when stop() has already closed the pipes and reaped the child.
    ~Squatter()
    {
        if (m_pid > 0 && !m_stopped)
            stop();
    }
    bool ready() const { return m_ready; }
    // Ends the child, collects its count and reaps it; to be called once, as it closes both
    // descriptors. It blocks until the child has finished with its current connection. A child
    // that ended without reporting gives -1, so a test that expects 0 cannot mistake a lost
    // listener for one that heard nothing.
    long stop()
    {
        m_stopped = true;
        ::close(m_ctrl);
        long total = -1;
        if (::read(m_result, &total, sizeof total) != sizeof total)
            total = -1;
        ::close(m_result);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        return total;
    }

private:
    pid_t m_pid = -1;
    int m_result = -1;
    int m_ctrl = -1;
    bool m_ready = false;
    bool m_stopped = false;
};

// Builds by hand the bytes a sender writes, so that a test can send them over a plain socket.
// QDataStream writes the number in four bytes, then the text as a four-byte length and UTF-16
// units: "-U" gives 4 + 4 + 4 = 12 bytes. The stream version is fixed so the encoding does not
// vary with the Qt in use.
QByteArray commandBlock(const QString& text)
{
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << quint32(0x56544e31) << text;
    return block;
}

// A folder both users may enter.
QString sharedFolder(const QTemporaryDir& tmp)
{
    ::chmod(QFile::encodeName(tmp.path()).constData(), 0777);
    // QTemporaryDir creates its folder for the owner alone; without the wider mode set above, the
    // peer could not bind a socket inside it.
    return tmp.path();
}

TEST(InstanceChannelUsers, ASquattingServerOfAnotherUserReceivesNothing)
{
    REQUIRE_PEER(peer);
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString path = sharedFolder(tmp) + QStringLiteral("/squat");
    Squatter squatter(*peer, path);
    ASSERT_TRUE(squatter.ready());
    EXPECT_FALSE(InstanceChannel::IsAnotherInstanceRunning(path));
    // The squatter acknowledges whatever it reads, so a sender that relied on the answer alone
    // would report success here. The send must fail before the first byte is written.
    EXPECT_FALSE(InstanceChannel::SendCommand(QStringLiteral("-P x.lab -PW secret"), 1500, path));
    EXPECT_EQ(squatter.stop(), 0);
}

TEST(InstanceChannelUsers, TheListenerTakesNoCommandFromAnotherUser)
{
    REQUIRE_PEER(peer);
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString path = sharedFolder(tmp) + QStringLiteral("/own");
    InstanceChannel ch;
    QStringList got;
    ch.SetHandler([&](const QString& c) { got << c; });
    ch.SetReady(true);
    ASSERT_TRUE(ch.Listen(path));
    // Opens the socket file to the peer, so that its connect succeeds and any refusal has to come
    // from the listener and not from file permissions.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0777), 0);

    // 0: not acknowledged, 1: acknowledged, 2: no connection at all.
    const QByteArray block = commandBlock(QStringLiteral("-U"));
    const QByteArray sock = QFile::encodeName(path);
    // Sends the block from a forked client, as the given user or, for a null pointer, as the
    // current one, and returns the client's exit code.
    auto sendAs = [&](const Peer* as) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (as)
                becomePeer(*as);
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr {};
            addr.sun_family = AF_UNIX;
            std::strncpy(addr.sun_path, sock.constData(), sizeof addr.sun_path - 1);
            if (::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
                ::_exit(2);
            (void)!::write(s, block.constData(), static_cast<size_t>(block.size()));
            pollfd in {s, POLLIN, 0};
            char c = 0;
            // A listener that closes the connection without answering makes read return 0, which
            // counts as not acknowledged, just like three seconds of silence.
            const bool acked = ::poll(&in, 1, 3000) > 0 && ::read(s, &c, 1) == 1 && c == 'A';
            ::_exit(acked ? 1 : 0);
        }
        int status = 0;
        QElapsedTimer t;
        t.start();
        // The listener lives in this process and needs its event loop to run, so the wait polls
        // with WNOHANG and handles events in between. A blocking waitpid would keep the listener
        // from answering until the client had given up.
        while (::waitpid(pid, &status, WNOHANG) == 0 && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // One more pass handles what was still queued when the client exited, so the checks on got
        // see the final state.
        QCoreApplication::processEvents();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // The value 0, as opposed to 2, shows that the peer did connect and was turned down
    // afterwards.
    EXPECT_EQ(sendAs(&*peer), 0);
    EXPECT_TRUE(got.isEmpty());
    // The command must not be kept for later either, which an empty got alone would not show.
    EXPECT_EQ(ch.PendingCount(), 0);

    // The same command from this user is taken.
    EXPECT_EQ(sendAs(nullptr), 1);
    EXPECT_EQ(got, QStringList{QStringLiteral("-U")});
}

// The program itself: a channel folder squatted by another user, and a listener of another user
// placed in the user's own private folder; neither hears the command line.
TEST(InstanceChannelUsers, TheProgramHandsNothingToAnotherUsersListener)
{
    REQUIRE_PEER(peer);
    if (!QFile::exists(TestEnv::Program()))
        GTEST_SKIP() << "vtrn32 not built";
    QTemporaryDir tmp, home;
    ASSERT_TRUE(tmp.isValid() && home.isValid());
    const QString shared = sharedFolder(tmp);
    const QString dataFolder = QDir(home.path()).absolutePath();
    const QString sockName = InstanceChannel::SocketFileName(dataFolder);

    // Runs the program to its end with a changed copy of the environment; the test's own stays as
    // it was. An empty argument removes XDG_RUNTIME_DIR, so the program has to look for its folder
    // under TMPDIR, which both users share.
    auto runProgram = [&](const QString& runtime) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELTRANE_HOME"), dataFolder);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TMPDIR"), shared);
        if (runtime.isEmpty())
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        p.setProcessEnvironment(env);
        p.start(TestEnv::Program(), {QStringLiteral("-U")});
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a lambda that returns the exit code.
        EXPECT_TRUE(p.waitForFinished(30000));
        return p.exitCode();
    };

    {   // the fallback folder's name taken by the other user first
        const QString squatted = shared + QStringLiteral("/veltrane-run-%1").arg(::geteuid());
        // The third argument has the peer create the folder too, so the peer owns it, and its mode
        // of 0777 would let our program in.
        Squatter squatter(*peer, squatted + u'/' + sockName, squatted);
        ASSERT_TRUE(squatter.ready());
        EXPECT_EQ(runProgram(QString()), 0);
        EXPECT_EQ(squatter.stop(), 0);
    }
    {   // the other user's socket moved into our private runtime folder
        const QString runtime = shared + QStringLiteral("/run");
        ASSERT_EQ(::mkdir(QFile::encodeName(runtime).constData(), 0700), 0);
        Squatter squatter(*peer, shared + QStringLiteral("/elsewhere"));
        ASSERT_TRUE(squatter.ready());
        // The peer cannot create anything in a 0700 folder of ours, so its socket is bound outside
        // and then moved in. A rename keeps the socket file tied to its listener, so connecting to
        // the new path still reaches the squatter. The folder itself passes as private here, which
        // leaves only the check on who is listening.
        ASSERT_TRUE(QFile::rename(shared + QStringLiteral("/elsewhere"), runtime + u'/' + sockName));
        EXPECT_EQ(runProgram(runtime), 0);
        EXPECT_EQ(squatter.stop(), 0);
    }
}
// Another user takes the fallback folder's name in the shared temporary folder before our first
// start: the channel moves into the data folder and single instance still works.
TEST(InstanceChannelUsers, AFolderNameTakenByAnotherUserMovesTheChannelIntoTheDataFolder)
{
    REQUIRE_PEER(peer);
    QTemporaryDir tmp, home;
    ASSERT_TRUE(tmp.isValid() && home.isValid());
    const QString shared = sharedFolder(tmp);
    // Adds the sticky bit, as on a usual /tmp: anyone may create entries, but an ordinary user
    // cannot remove or rename those of others. It has to follow sharedFolder, which sets plain
    // 0777.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString squatted = shared + QStringLiteral("/veltrane-run-%1").arg(::geteuid());
    const QByteArray squattedBytes = QFile::encodeName(squatted);
    // With 0700 the folder has the right mode and only its owner is wrong; with 0777 both are
    // wrong. Ownership alone must therefore be enough to reject it.
    for (const int mode : {0700, 0777}) {
        // On the first pass there is nothing to remove and the failed rmdir is ignored. On the
        // second it clears the folder of the first pass, without which mkdir would fail.
        ASSERT_TRUE(PeerUser::RunAs(*peer, [&] {
            ::rmdir(squattedBytes.constData());
            return ::mkdir(squattedBytes.constData(), 0700) == 0 && ::chmod(squattedBytes.constData(), mode) == 0;
        }));
        ScopedEnv runtime("XDG_RUNTIME_DIR", QByteArray());
        ScopedEnv temp("TMPDIR", QFile::encodeName(shared));
        const QString data = QDir(home.path()).absolutePath();
        const QString name = InstanceChannel::ServerNameFor(data);
        EXPECT_EQ(name, data + QStringLiteral("/.veltrane-run/") + InstanceChannel::SocketFileName(data)) << mode;
        InstanceChannel first;
        QStringList got;
        first.SetHandler([&](const QString& c) { got << c; });
        first.SetReady(true);
        ASSERT_TRUE(first.Listen(name));
        // The counterpart of the squatter test: a listener of the same user does count as a
        // running instance.
        EXPECT_TRUE(InstanceChannel::IsAnotherInstanceRunning(name));
        // Both passes arrive at the same name, since the data folder outlives the loop, so the
        // channel is closed before the next pass listens there again.
        first.Close();
    }
}
}


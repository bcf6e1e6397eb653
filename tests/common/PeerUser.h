#pragma once
// The second local user of the tests between users, "veltrane-peer" (scripts/test.sh adds it
// when it runs as root). Those tests need root and that user: they skip without them on a
// developer's machine and fail under CI=true, where the test script provides both.

#include "tests/common/ToolCheck.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>
#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace PeerUser {

struct Peer {
    uid_t uid = 0;
    gid_t gid = 0;
};

inline std::optional<Peer> Find()
{
    if (::geteuid() != 0)
        return std::nullopt;
    const passwd* pw = ::getpwnam("veltrane-peer");
    if (!pw)
        return std::nullopt;
    return Peer{pw->pw_uid, pw->pw_gid};
}

// In a forked child: becomes the peer for good (ends the child with 90 when it cannot).
inline void Become(const Peer& p)
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(p.gid) != 0 || ::setuid(p.uid) != 0)
        ::_exit(90);
}

// Runs work in a child process as the peer; its result (true for success) is the child's.
inline bool RunAs(const Peer& p, const std::function<bool()>& work)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        Become(p);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The peer makes a symbolic link at link pointing at target.
inline bool PlantLink(const Peer& p, const QString& target, const QString& link)
{
    const QByteArray to = QFile::encodeName(target);
    const QByteArray at = QFile::encodeName(link);
    return RunAs(p, [&] { return ::symlink(to.constData(), at.constData()) == 0; });
}

}

#define REQUIRE_PEER(peer)                                                                   \
    const std::optional<PeerUser::Peer> peer = PeerUser::Find();                             \
    if (!peer)                                                                               \
        SKIP_OR_FAIL_IN_CI("needs root and the local user veltrane-peer");

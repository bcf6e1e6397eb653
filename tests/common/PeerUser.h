#pragma once
// The second local user of the tests between users: scripts/test.sh adds veltrane-peer when it
// runs as root. A test run as root acts as that user in a child process, for what root itself
// is allowed to do (write into a folder that is not its own, reach another user's socket).

#include <gtest/gtest.h>

#include <grp.h>
#include <optional>
#include <pwd.h>
#include <unistd.h>

struct PeerUser {
    uid_t uid = 0;
    gid_t gid = 0;
};

// The user when this process is root and the user exists.
inline std::optional<PeerUser> FindPeerUser()
{
    if (::geteuid() != 0)
        return std::nullopt;
    const passwd* pw = ::getpwnam("veltrane-peer");
    if (!pw)
        return std::nullopt;
    return PeerUser{pw->pw_uid, pw->pw_gid};
}

// Becomes the user; in a child process after fork (system calls only). Exits with 90 when it cannot.
inline void BecomePeerUser(const PeerUser& p)
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(p.gid) != 0 || ::setuid(p.uid) != 0)
        ::_exit(90);
}

#define REQUIRE_PEER_USER(peer)                                                                              \
    const std::optional<PeerUser> peer = FindPeerUser();                                                     \
    if (!peer)                                                                                               \
        GTEST_SKIP() << "needs root and the local user veltrane-peer";

#include "platform/AtomicFile.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <csignal>
#include <limits>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {
namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString errnoText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// A link is followed only when it is this user's own (or root's): a link another user planted
// in a shared folder would aim the write at a file of ours. The kernel's protection of sticky
// folders does not help here, since the path written is the one resolved below.
bool trustedLinkOwner(uid_t owner) { return owner == ::geteuid() || owner == 0; }

constexpr int kMaxLinks = 40;

// The file that is really replaced. With Follow, a chain of trusted links is walked one link at
// a time (owner and content read from the same link); the first link that is not trusted is
// itself replaced, its target never touched. Empty on a loop of links.
QString resolveTarget(const QString& path, Links links, QString* error)
{
    QString current = QFileInfo(path).absoluteFilePath();
    if (links == Links::Replace)
        return current;
    if (links == Links::Refuse) {
        if (!IsLink(current))
            return current;
        setError(error, LinkRefusedText(path));
        return {};
    }
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        const QByteArray bytes = QFile::encodeName(current);
        const int fd = ::open(bytes.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return current;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISLNK(st.st_mode) || !trustedLinkOwner(st.st_uid)) {
            ::close(fd);
            return current;
        }
        QByteArray to(PATH_MAX, '\0');
        const ssize_t n = ::readlinkat(fd, "", to.data(), static_cast<size_t>(to.size()));
        ::close(fd);
        if (n <= 0 || n >= to.size())
            return current;
        to.truncate(n);
        const QString next = QFile::decodeName(to);
        current = QDir::isAbsolutePath(next) ? next : QFileInfo(current).absolutePath() + u'/' + next;
    }
    setError(error, QStringLiteral("Cannot replace \"%1\": %2.").arg(QDir::toNativeSeparators(path), errnoText(ELOOP)));
    return {};
}

// What the replacement file gets when it is renamed into place.
struct FinalMode {
    mode_t mode = 0;
    bool chown = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

// Creates an empty file with a unique name beside target, readable and
// writable by us while it is being written; returns its path and fills in the
// mode it is to get at the end: the old file's mode and owner when one is
// replaced, else the usual mode of a new file (0666 less the umask).
QString createTemp(const QString& target, FinalMode& final, QString* error)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        setError(error, QStringLiteral("The folder \"%1\" does not exist.").arg(QDir::toNativeSeparators(folder)));
        return {};
    }
    struct stat st {};
    const QByteArray targetBytes = QFile::encodeName(target);
    // A link still here is one to be replaced: the new file is made as a new one.
    const bool exists = ::lstat(targetBytes.constData(), &st) == 0 && S_ISREG(st.st_mode);
    if (exists && ::access(targetBytes.constData(), W_OK) != 0) {
        setError(error, QStringLiteral("Cannot replace \"%1\": %2.").arg(QDir::toNativeSeparators(target), errnoText(errno)));
        return {};
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = TempName(target, ::getpid(), QRandomGenerator::global()->generate());
        const QByteArray bytes = QFile::encodeName(name);
        // Recorded first: a process killed from here on leaves a name the next start finds.
        Folders::RecordPendingFile(name);
        const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            struct stat created {};
            ::fstat(fd, &created);
            final.mode = exists ? (st.st_mode & 07777) : (created.st_mode & 07777);
            final.chown = exists && ::geteuid() == 0 && (st.st_uid != created.st_uid || st.st_gid != created.st_gid);
            final.uid = st.st_uid;
            final.gid = st.st_gid;
            ::fchmod(fd, S_IRUSR | S_IWUSR);
            ::close(fd);
            return name;
        }
        if (errno != EEXIST) {
            setError(error, QStringLiteral("Cannot create a file in \"%1\": %2.")
                                .arg(QDir::toNativeSeparators(folder), errnoText(errno)));
            return {};
        }
    }
    setError(error, QStringLiteral("Cannot find a free temporary name in \"%1\".").arg(QDir::toNativeSeparators(folder)));
    return {};
}

void removeTemp(const QString& temp)
{
    for (const char* companion : {"", "-journal", "-wal", "-shm"}) {
        const QByteArray bytes = QFile::encodeName(temp + QLatin1String(companion));
        ::unlink(bytes.constData());
    }
}

bool syncPath(const QString& path, int flags, QString* error, const QString& what)
{
    const QByteArray bytes = QFile::encodeName(path);
    const int fd = ::open(bytes.constData(), flags | O_CLOEXEC);
    if (fd < 0) {
        setError(error, QStringLiteral("Cannot open %1 \"%2\": %3.").arg(what, QDir::toNativeSeparators(path), errnoText(errno)));
        return false;
    }
    const int rc = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    if (rc != 0) {
        setError(error, QStringLiteral("Cannot flush %1 \"%2\" to disk: %3.").arg(what, QDir::toNativeSeparators(path), errnoText(err)));
        return false;
    }
    return true;
}

// Give the temporary file its final mode, fsync it, rename it over target,
// fsync the folder.
bool commit(const QString& temp, const QString& target, const FinalMode& final, QString* error)
{
    const QByteArray from = QFile::encodeName(temp);
    const QByteArray to = QFile::encodeName(target);
    const int fd = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, QStringLiteral("Cannot open \"%1\": %2.").arg(QDir::toNativeSeparators(temp), errnoText(errno)));
        return false;
    }
    QString failure;
    if (final.chown && ::fchown(fd, final.uid, final.gid) != 0)
        failure = QStringLiteral("Cannot give \"%1\" its owner: %2.");
    else if (::fchmod(fd, final.mode) != 0)
        failure = QStringLiteral("Cannot set the permissions of \"%1\": %2.");
    else if (::fsync(fd) != 0)
        failure = QStringLiteral("Cannot flush \"%1\" to disk: %2.");
    const int err = errno;
    ::close(fd);
    if (!failure.isEmpty()) {
        setError(error, failure.arg(QDir::toNativeSeparators(temp), errnoText(err)));
        return false;
    }
    if (::rename(from.constData(), to.constData()) != 0) {
        setError(error, QStringLiteral("Cannot replace \"%1\": %2.").arg(QDir::toNativeSeparators(target), errnoText(errno)));
        return false;
    }
    // The rename is done; a folder that cannot be flushed does not undo it.
    syncPath(QFileInfo(target).absolutePath(), O_RDONLY | O_DIRECTORY, nullptr, QStringLiteral("the folder"));
    return true;
}

bool writeAll(const QString& temp, const QByteArray& data, QString* error)
{
    const QByteArray bytes = QFile::encodeName(temp);
    const int fd = ::open(bytes.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        setError(error, QStringLiteral("Cannot open \"%1\": %2.").arg(QDir::toNativeSeparators(temp), errnoText(errno)));
        return false;
    }
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            setError(error, QStringLiteral("Cannot write \"%1\": %2.").arg(QDir::toNativeSeparators(temp), errnoText(err)));
            return false;
        }
        p += n;
        left -= n;
    }
    if (::close(fd) != 0) {
        setError(error, QStringLiteral("Cannot write \"%1\": %2.").arg(QDir::toNativeSeparators(temp), errnoText(errno)));
        return false;
    }
    return true;
}

}

QString LinkRefusedText(const QString& path)
{
    return QStringLiteral("\"%1\" is a symbolic link: a file is not written through a link, so nothing was written.")
        .arg(QDir::toNativeSeparators(path));
}

bool IsLink(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

QString TempName(const QString& target, qint64 pid, quint32 unique)
{
    const QFileInfo info(target);
    return QStringLiteral("%1/.%2.%3-%4.tmp")
        .arg(info.absolutePath(), info.fileName())
        .arg(pid)
        .arg(unique, 8, 16, QLatin1Char('0'));
}

int RemoveStaleTemps(const QString& path)
{
    const QFileInfo info(path);
    const QDir folder(info.absolutePath());
    const QString prefix = QLatin1Char('.') + info.fileName() + QLatin1Char('.');
    // Listed with the name as a literal prefix; the rest must match exactly.
    // A companion SQLite left may outlive its file: its name is taken for the file's.
    static const QRegularExpression tail(QStringLiteral("^(\\d{1,10})-[0-9a-f]{8}\\.tmp(-journal|-wal|-shm)?$"));
    int removed = 0;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!name.startsWith(prefix))
            continue;
        const QRegularExpressionMatch m = tail.match(QStringView(name).mid(prefix.size()));
        if (!m.hasMatch())
            continue;
        const qint64 pid = m.captured(1).toLongLong();
        if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
            continue;
        // A process that still runs may be writing it (EPERM: it runs as someone else).
        if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        const QString full = folder.filePath(name);
        struct stat st {};
        if (::lstat(QFile::encodeName(full).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (m.capturedLength(2) > 0) {
            removed += ::unlink(QFile::encodeName(full).constData()) == 0 ? 1 : 0;
            continue;
        }
        removeTemp(full);
        ++removed;
    }
    return removed;
}

QString WriteTarget(const QString& path, Links links) { return resolveTarget(path, links, nullptr); }

bool Holds(const QString& path, const QByteArray& data, Links links)
{
    const QString target = resolveTarget(path, links, nullptr);
    if (target.isEmpty())
        return false;
    const int fd = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == data.size();
    QByteArray buffer(65536, Qt::Uninitialized);
    qsizetype at = 0;
    while (same && at < data.size()) {
        const ssize_t n = ::read(fd, buffer.data(), static_cast<size_t>(std::min<qsizetype>(buffer.size(), data.size() - at)));
        if (n < 0 && errno == EINTR)
            continue;
        same = n > 0 && std::memcmp(buffer.constData(), data.constData() + at, static_cast<size_t>(n)) == 0;
        at += n;
    }
    ::close(fd);
    return same;
}

bool Write(const QString& path, const QByteArray& data, QString* error, Links links)
{
    return Replace(
        path, [&data](const QString& temp, QString* err) { return writeAll(temp, data, err); }, error, links);
}

bool Replace(const QString& path, const Writer& writer, QString* error, Links links)
{
    Pending pending;
    if (!pending.Begin(path, error, links))
        return false;
    QString writerError;
    // An exception from the writer leaves through the pending file's clean-up.
    if (!writer(pending.TempPath(), &writerError)) {
        setError(error, writerError.isEmpty()
                            ? QStringLiteral("Writing \"%1\" failed.").arg(QDir::toNativeSeparators(pending.TargetPath()))
                            : writerError);
        return false;
    }
    return pending.Commit(error);
}

bool Pending::Begin(const QString& path, QString* error, Links links)
{
    Abandon();
    if (path.isEmpty()) {
        setError(error, QStringLiteral("No file name given."));
        return false;
    }
    const QString target = resolveTarget(path, links, error);
    if (target.isEmpty())
        return false;
    RemoveStaleTemps(target);
    struct stat st {};
    if (::lstat(QFile::encodeName(target).constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
        setError(error, QStringLiteral("\"%1\" is a folder.").arg(QDir::toNativeSeparators(target)));
        return false;
    }
    FinalMode final;
    const QString temp = createTemp(target, final, error);
    if (temp.isEmpty())
        return false;
    m_temp = temp;
    m_target = target;
    m_mode = final.mode;
    m_chown = final.chown;
    m_uid = final.uid;
    m_gid = final.gid;
    return true;
}

bool Pending::Commit(QString* error)
{
    if (m_temp.isEmpty()) {
        setError(error, QStringLiteral("No file is being written."));
        return false;
    }
    FinalMode final;
    final.mode = mode_t(m_mode);
    final.chown = m_chown;
    final.uid = uid_t(m_uid);
    final.gid = gid_t(m_gid);
    if (!commit(m_temp, m_target, final, error)) {
        Abandon();
        return false;
    }
    // A writer may leave empty SQLite companions of the temporary name.
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        const QByteArray bytes = QFile::encodeName(m_temp + QLatin1String(companion));
        ::unlink(bytes.constData());
    }
    m_temp.clear();
    return true;
}

void Pending::Abandon()
{
    if (m_temp.isEmpty())
        return;
    removeTemp(m_temp);
    m_temp.clear();
}

}

#include "platform/Folders.h"

#include "platform/ServiceHook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Folders {
namespace {

QString homeOverride()
{
    const QString home = qEnvironmentVariable("VELTRANE_HOME");
    if (home.isEmpty())
        return {};
    return QDir::cleanPath(QDir(home).absolutePath());
}

// Set by tests only (SetProgramFolder).
QString& programFolderOverride()
{
    static QString folder;
    return folder;
}

QString executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before the application object exists: /proc knows the executable.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    const QString target = exe.symLinkTarget();
    if (!target.isEmpty())
        return QFileInfo(target).absolutePath();
    return QDir::currentPath();
}

QString join(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return folder;
    return folder + QLatin1Char('/') + name;
}

struct TempState {
    QMutex mutex;
    std::unique_ptr<QTemporaryDir> dir;
};

TempState& tempState()
{
    static TempState state;  // destroyed at exit, which removes the folder
    return state;
}

// The private temporary folder's path for the signal handler (no allocation there).
char g_tempPath[4096];
// A file being written outside it (a print job's output beside its final name); none again on a
// program-state reset.
char g_pendingFile[4096];
const bool kPendingFileReset = (Services::OnReset([] { g_pendingFile[0] = 0; }), true);

struct Dirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

// Removes what folder fd holds, with system calls only (safe in a signal handler).
void removeContents(int fd, int depth)
{
    alignas(8) char buf[4096];
    for (int pass = 0; pass < 64; ++pass) {
        ::lseek(fd, 0, SEEK_SET);
        bool removed = false;
        for (;;) {
            const long n = ::syscall(SYS_getdents64, fd, buf, sizeof buf);
            if (n <= 0)
                break;
            for (long off = 0; off < n;) {
                const auto* d = reinterpret_cast<const Dirent64*>(buf + off);
                off += d->d_reclen;
                const char* name = d->d_name;
                if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                    continue;
                if (d->d_type == DT_DIR && depth < 8) {
                    const int sub = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                    if (sub >= 0) {
                        removeContents(sub, depth + 1);
                        ::close(sub);
                    }
                    removed = ::unlinkat(fd, name, AT_REMOVEDIR) == 0 || removed;
                } else {
                    removed = ::unlinkat(fd, name, 0) == 0 || removed;
                }
            }
        }
        if (!removed)
            return;
    }
}

void onEndingSignal(int sig)
{
    if (g_pendingFile[0] == '/')
        ::unlink(g_pendingFile);
    if (g_tempPath[0] == '/') {
        const int fd = ::open(g_tempPath, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            removeContents(fd, 0);
            ::close(fd);
        }
        ::rmdir(g_tempPath);
    }
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

}

void RemoveFileOnSignals(const QString& path)
{
    g_pendingFile[0] = 0;
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.isEmpty() || bytes[0] != '/' || bytes.size() >= qsizetype(sizeof g_pendingFile))
        return;
    std::memcpy(g_pendingFile + 1, bytes.constData() + 1, size_t(bytes.size()));   // with its 0
    g_pendingFile[0] = '/';   // set last: the handler only uses a complete path
}

void RemoveTempFolderOnSignals()
{
    struct sigaction sa {};
    sa.sa_handler = onEndingSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}

QString ProgramFolder()
{
    const QString& chosen = programFolderOverride();
    if (!chosen.isEmpty())
        return chosen;
    const QString exeDir = executableFolder();
    const QString share = QDir::cleanPath(exeDir + QStringLiteral("/../share/veltrane"));
    if (QFileInfo(share).isDir())
        return share;
    return QDir::cleanPath(exeDir);
}

void SetProgramFolder(const QString& folder)
{
    programFolderOverride() = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

QString DataFolder()
{
    QString folder = homeOverride();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())  // no home folder known
        folder = QDir::homePath() + QStringLiteral("/.veltrane");
    folder = QDir::cleanPath(folder);
    // Trace logs, settings and passwords' hashes live here: a folder the program makes,
    // and its own default one, are for their user only.
    const bool made = !QFileInfo::exists(folder) && QDir().mkpath(folder);
    if (made || homeOverride().isEmpty())
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    return folder;
}

QString DocumentsFolder()
{
    for (const auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    return DataFolder();
}

QString ProgramFile(const QString& name) { return join(ProgramFolder(), name); }

QString DataFile(const QString& name) { return join(DataFolder(), name); }

QString EnsureDataFile(const QString& name) { return EnsureDataFile(name, ProgramFolder(), DataFolder()); }

QString EnsureDataFile(const QString& name, const QString& programFolder, const QString& dataFolder)
{
    const QString target = join(dataFolder, name);
    if (QFileInfo::exists(target))
        return target;
    const QString shipped = join(programFolder, name);
    if (shipped != target && QFileInfo(shipped).isFile()) {
        QDir().mkpath(QFileInfo(target).absolutePath());
        // Copy under a temporary name first, so a half-copied file never
        // stands under the real name.
        const QString part = target + QStringLiteral(".part");
        QFile::remove(part);
        if (QFile::copy(shipped, part)) {
            QFile copied(part);
            // The shipped file may be read-only; the data-folder copy is the user's.
            copied.setPermissions(copied.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
            if (!QFile::rename(part, target))
                QFile::remove(part);
        }
    }
    return target;
}

QString FromStoredPath(const QString& path)
{
    QString out = path;
    out.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return out;
}

QString ResolveCommandLineFile(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString path = FromStoredPath(name);
    if (path.contains(QLatin1Char('/')))
        return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString here = QDir::current().absoluteFilePath(path);
    if (QFileInfo::exists(here))
        return here;
    const QString shipped = ProgramFile(path);
    if (QFileInfo::exists(shipped))
        return shipped;
    return here;
}

bool SamePath(const QString& a, const QString& b)
{
    const auto canonical = [](const QString& p) {
        const QFileInfo info(p);
        const QString c = info.canonicalFilePath();
        return c.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : c;
    };
    if (a.isEmpty() || b.isEmpty())
        return false;
    return canonical(a) == canonical(b);
}

QString TempFolder()
{
    TempState& state = tempState();
    QMutexLocker lock(&state.mutex);
    if (!state.dir || !state.dir->isValid()) {
        // The process id in the name: a later start can tell a folder whose process has ended.
        state.dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/veltrane-%1-XXXXXX")
                                                                           .arg(QCoreApplication::applicationPid()));
        if (!state.dir->isValid())
            return {};
        const QByteArray path = QFile::encodeName(state.dir->path());
        if (path.size() < qsizetype(sizeof g_tempPath)) {
            g_tempPath[0] = 0;
            std::memcpy(g_tempPath + 1, path.constData() + 1, size_t(path.size()));   // with its 0
            g_tempPath[0] = path[0];   // set last: the handler only uses a complete path
        }
    }
    return state.dir->path();
}

QString TempFileName(const QString& prefix, const QString& suffix)
{
    const QString folder = TempFolder();
    if (folder.isEmpty())
        return {};
    // Names the caller can rely on: no folder parts in the prefix or suffix.
    QString cleanPrefix = prefix;
    QString cleanSuffix = suffix;
    cleanPrefix.replace(QLatin1Char('/'), QLatin1Char('_'));
    cleanSuffix.replace(QLatin1Char('/'), QLatin1Char('_'));
    static QMutex mutex;
    static quint32 counter = QRandomGenerator::global()->bounded(0x10000u);
    QMutexLocker lock(&mutex);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        ++counter;
        const QString unique = QString::number(counter, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        const QString path = folder + QLatin1Char('/') + cleanPrefix + unique + cleanSuffix;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
    }
    return {};
}

bool IsInTempFolder(const QString& path)
{
    const QString folder = TempFolder();
    if (folder.isEmpty() || path.isEmpty())
        return false;
    // Absolute and without "." or ".." parts.
    const QString clean = QFileInfo(path).absoluteFilePath();
    return clean.startsWith(folder + QLatin1Char('/'));
}

namespace {
// The list of pending files of this process, once kept.
QString& pendingList()
{
    static QString path;
    return path;
}

QString pendingFolder() { return DataFolder() + QStringLiteral("/.pending"); }

// True when no process with this id runs (one of another user's counts as running).
bool hasEnded(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max() || pid == ::getpid())
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// This user's own entry (not a link) of the given type.
bool ownEntry(const QString& path, mode_t type)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & S_IFMT) == type
        && st.st_uid == ::geteuid();
}
}

int RemoveWhatEndedProcessesLeft()
{
    int removed = 0;
    // Private temporary folders.
    static const QRegularExpression folderName(QStringLiteral("^veltrane-(\\d{1,10})-[A-Za-z0-9]{6}$"));
    const QDir temp(QDir::tempPath());
    for (const QString& name : temp.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QRegularExpressionMatch m = folderName.match(name);
        const QString path = temp.filePath(name);
        if (!m.hasMatch() || !hasEnded(m.captured(1).toLongLong()) || !ownEntry(path, S_IFDIR))
            continue;
        const QByteArray bytes = QFile::encodeName(path);
        const int fd = ::open(bytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        removeContents(fd, 0);
        ::close(fd);
        removed += ::rmdir(bytes.constData()) == 0 ? 1 : 0;
    }
    // Files being written beside their targets, from the lists of ended processes.
    static const QRegularExpression pendingName(QStringLiteral("^\\..+\\.(\\d{1,10})-[0-9a-f]{8}\\.tmp$"));
    const QDir lists(pendingFolder());
    for (const QString& name : lists.entryList(QDir::Files | QDir::Hidden)) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        if (!ok || !hasEnded(pid))
            continue;
        QFile list(lists.filePath(name));
        if (list.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : list.readAll().split('\n')) {
                const QString path = QFile::decodeName(line);
                const QRegularExpressionMatch m = pendingName.match(QFileInfo(path).fileName());
                if (!path.startsWith(QLatin1Char('/')) || !m.hasMatch() || m.captured(1).toLongLong() != pid)
                    continue;
                // The file, and what SQLite kept beside it while writing it (the file may be gone).
                for (const char* companion : {"", "-journal", "-wal", "-shm"}) {
                    const QString entry = path + QLatin1String(companion);
                    if (ownEntry(entry, S_IFREG))
                        removed += ::unlink(QFile::encodeName(entry).constData()) == 0 ? 1 : 0;
                }
            }
            list.close();
        }
        list.remove();
    }
    if (QDir().mkpath(pendingFolder()) && pendingList().isEmpty()) {
        pendingList() = pendingFolder() + u'/' + QString::number(QCoreApplication::applicationPid());
        // A process that ends normally has finished or removed what it listed.
        static const struct Forget {
            ~Forget() { QFile::remove(pendingList()); }
        } forget;
    }
    return removed;
}

void RecordPendingFile(const QString& path)
{
    if (pendingList().isEmpty())
        return;
    QFile list(pendingList());
    if (list.open(QIODevice::WriteOnly | QIODevice::Append))
        list.write(QFile::encodeName(path) + '\n');
}

}

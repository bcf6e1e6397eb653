/*
 * Passes command texts from a later start of the program to the running one over a local socket
 * and runs them there one after another. ServerName gives the socket path, in a folder that
 * ChannelFolder has checked. SendCommand writes one block and reads the answers; at the other end
 * onNewConnection reads the block, Enqueue stores it in m_queue and drain calls the handler.
 * Meanwhile countHeldTime takes out commands whose senders waited too long. The listening side
 * needs an event loop for its timers and socket signals.
 */
#include "core/InstanceChannel.h"

#include "platform/Folders.h"

#include <QCryptographicHash>
#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringList>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr quint32 kMagic = 0x56544e31;         // "VTN1": a command
constexpr quint32 kMagicResult = 0x56544e32;   // "VTN2": a command whose sender waits for its status
constexpr char kAck = 'A';
constexpr char kDone = 'D';   // followed by the command's status (qint32)
constexpr char kRefused = 'R';   // followed by a failure status (qint32) and the reason (QString)
constexpr char kFailed = 'F';    // followed by the command's failure status (qint32) and its reason (QString)
constexpr const char* kTaken = "vtnTaken";   // set on a connection whose command was read
}

InstanceChannel::InstanceChannel(QObject* parent) : QObject(parent) {}

InstanceChannel::~InstanceChannel() { Close(); }

QString InstanceChannel::ServerName(QString* why) { return ServerNameFor(Folders::DataFolder(), why); }

QString InstanceChannel::ServerNameFor(const QString& sDataFolder, QString* why)
{
    const QString folder = ChannelFolder(why, sDataFolder);
    if (folder.isEmpty())
        return {};
    return folder + u'/' + SocketFileName(sDataFolder);
}

// The path is hashed, so the name stays at 21 characters however long the path is: "veltrane-"
// plus 12 hex digits. The path is taken as text, so two spellings of one folder give two channels.
QString InstanceChannel::SocketFileName(const QString& sDataFolder)
{
    const QByteArray h = QCryptographicHash::hash(sDataFolder.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("veltrane-") + QString::fromLatin1(h);
}

bool InstanceChannel::IsPrivateFolder(const QString& path, QString* why)
{
    auto fail = [&](const QString& reason) {
        if (why)
            *why = path + QStringLiteral(": ") + reason;
        return false;
    };
    struct stat st {};
    // lstat looks at the entry itself, so a symbolic link fails the directory test below even when
    // it points to a private folder.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(st.st_mode))
        return fail(QStringLiteral("not a directory"));
    if (st.st_uid != ::geteuid())
        return fail(QStringLiteral("owned by user %1").arg(st.st_uid));
    // Mode 0700 gives 0 and passes; 0750 gives 050 and is refused, with "0750" in the reason.
    if ((st.st_mode & 077) != 0)
        return fail(QStringLiteral("open to other users (mode %1)").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')));
    return true;
}

namespace {
// Makes folder (0700) when missing and tells whether it is a private folder of ours; mkdir does
// not follow a link planted under the name, and an existing entry is checked.
bool makePrivateFolder(const QString& folder, QString* why)
{
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
        if (why)
            *why = folder + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return InstanceChannel::IsPrivateFolder(folder, why);
}

// The longest socket path a local socket takes (sockaddr_un's sun_path less its terminator).
constexpr qsizetype kMaxSocketPath = 107;
}

// Tries three places in turn and returns the first that passes. *why may hold the first place's
// reason even when a later one serves, so only an empty return tells of failure.
QString InstanceChannel::ChannelFolder(QString* why, const QString& sDataFolder)
{
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime, why))
        return QDir::cleanPath(runtime);
    const QString own = QDir::tempPath() + QStringLiteral("/veltrane-run-%1").arg(static_cast<qulonglong>(::geteuid()));
    QString tempWhy;
    if (makePrivateFolder(own, &tempWhy))
        return own;
    // Another user may take that name in the shared temporary folder first: the data folder,
    // where nobody else can make a folder, serves instead.
    const QString data = sDataFolder.isEmpty() ? Folders::DataFolder() : sDataFolder;
    const QString inData = QDir::cleanPath(data) + QStringLiteral("/.veltrane-run");
    QString dataWhy;
    // The limit counts bytes of the whole path: "/.veltrane-run/" and the 21-character name take
    // 36, which leaves 71 for the data folder.
    if (QFileInfo(inData + u'/' + SocketFileName(data)).filePath().toLocal8Bit().size() > kMaxSocketPath)
        dataWhy = inData + QStringLiteral(": the path is too long for a local socket");
    else if (makePrivateFolder(inData, &dataWhy))
        return inData;
    if (why)
        *why = tempWhy + QStringLiteral("; ") + dataWhy;
    return {};
}

QString InstanceChannel::NoChannelText(const QString& sWhy)
{
    return QStringLiteral("Veltrane found no private folder for the channel between its windows (%1). "
                          "Starting Veltrane again opens another copy of the program instead of using this one.")
        .arg(sWhy);
}

bool InstanceChannel::PeerIsSameUser(qintptr socketDescriptor)
{
    if (socketDescriptor < 0)
        return false;
    struct ucred cred {};
    socklen_t len = sizeof cred;
    // The kernel fills in SO_PEERCRED, so the user id is not the peer's own claim. A failed call
    // or an answer of another size counts as a different user.
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 ||
        len != sizeof cred)
        return false;
    return cred.uid == ::geteuid();
}

namespace {
// Connects to name and keeps the connection only when the listener runs as this user.
bool connectToOwn(QLocalSocket& s, const QString& name, int timeoutMs)
{
    if (name.isEmpty())
        return false;
    s.connectToServer(name);
    if (!s.waitForConnected(timeoutMs))
        return false;
    // Checked before anything is written, so a listener of another user gets no command text.
    if (!InstanceChannel::PeerIsSameUser(s.socketDescriptor())) {
        s.abort();
        return false;
    }
    return true;
}
}

bool InstanceChannel::IsAnotherInstanceRunning(const QString& name)
{
    QLocalSocket s;
    const bool ok = connectToOwn(s, name, 1500);
    if (ok)
        s.disconnectFromServer();
    return ok;
}

bool InstanceChannel::SendCommand(const QString& sCommand, int timeoutMs, const QString& name,
                                  std::optional<int>* result, bool* notTaken, QString* refusal)
{
    if (result)
        result->reset();
    if (notTaken)
        *notTaken = false;
    if (refusal)
        refusal->clear();
    QLocalSocket s;
    // Only a connection that ended before any answer says the command was not taken; a silent
    // one may still run it.
    auto gone = [&] {
        // After a timeout on a live connection *notTaken stays false: the command may already be
        // queued at the other end, and a caller that ran it too would run it twice.
        if (notTaken && s.state() != QLocalSocket::ConnectedState && s.bytesAvailable() == 0)
            *notTaken = true;
        return false;
    };
    if (!connectToOwn(s, name, timeoutMs))
        return gone();
    QByteArray block;
    {
        QDataStream out(&block, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << (result ? kMagicResult : kMagic) << sCommand;
    }
    s.write(block);
    if (!s.waitForBytesWritten(timeoutMs))
        return gone();
    while (s.bytesAvailable() < 1)
        if (!s.waitForReadyRead(timeoutMs))
            return gone();
    char c = 0;
    s.getChar(&c);
    if (c != kAck)
        return false;
    if (result) {
        // The command may wait its turn and run for long: the connection is the only limit (the
        // running instance gives up a command a window held too long, and says so).
        QDataStream in(&s);
        in.setVersion(QDataStream::Qt_6_0);
        for (;;) {
            // The status or reason may arrive in parts: a transaction that can't complete puts its
            // bytes back, and the next pass reads from the kind again.
            in.startTransaction();
            qint8 kind = 0;
            qint32 status = 0;
            QString why;
            in >> kind >> status;
            if (kind == kRefused || kind == kFailed)
                in >> why;
            if (in.commitTransaction()) {
                if (kind == kDone || kind == kRefused || kind == kFailed)
                    *result = int(status);
                if ((kind == kRefused || kind == kFailed) && refusal)
                    *refusal = why;
                break;
            }
            // Tested only after the read, so a reply that came just before the connection closed
            // still counts. Without one the call returns True with *result empty.
            if (s.state() != QLocalSocket::ConnectedState)
                break;
            s.waitForReadyRead(-1);
        }
    }
    s.disconnectFromServer();
    return true;
}

bool InstanceChannel::Listen(const QString& name)
{
    Close();
    if (name.isEmpty())
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::onNewConnection);
    if (m_server->listen(name))
        return true;
    // A name in use on which no instance of this user answers is taken as left behind: it is
    // removed and listening is tried once more. When one does answer, its socket stays.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError && !IsAnotherInstanceRunning(name)) {
        QLocalServer::removeServer(name);
        if (m_server->listen(name))
            return true;
    }
    delete m_server;
    m_server = nullptr;
    return false;
}

void InstanceChannel::Close()
{
    if (m_server) {
        m_server->close();
        // Accepted sockets are children of the server and go with it. Queued commands stay; their
        // replyTo pointers turn null, so drain runs them without a reply.
        delete m_server;
        m_server = nullptr;
    }
}

// The order matters: accept what is pending, give up the name, read the accepted connections, then
// run the queue. Events are processed between the runs so that a hold can end.
void InstanceChannel::Finish(int waitMs)
{
    if (m_server) {
        // Connections already made are accepted before the name goes; a start that connects
        // later finds no instance and runs on its own.
        for (int i = 0; i < 256; ++i) {
            bool timedOut = false;
            // A wait of 0 ms takes only connections already pending, and newConnection leads them
            // to onNewConnection. The 256 passes bound the loop when new starts keep coming.
            m_server->waitForNewConnection(0, &timedOut);
            if (timedOut || !m_server->isListening())
                break;
        }
        m_server->close();
        for (QLocalSocket* s : m_server->findChildren<QLocalSocket*>()) {
            QElapsedTimer t;
            t.start();
            // kTaken ends the wait as soon as the reader in onNewConnection has queued the
            // command.
            while (!s->property(kTaken).toBool() && s->state() == QLocalSocket::ConnectedState &&
                   t.elapsed() < waitMs)
                s->waitForReadyRead(int(waitMs - t.elapsed()));
        }
    }
    SetReady(true);
    while (!m_queue.empty()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, m_nRetryMs);
        drain();
    }
}

bool InstanceChannel::IsListening() const { return m_server && m_server->isListening(); }

void InstanceChannel::onNewConnection()
{
    while (QLocalSocket* s = m_server->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        // Commands come only from this user's own processes.
        if (!PeerIsSameUser(s->socketDescriptor())) {
            s->abort();
            s->deleteLater();
            continue;
        }
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            QString text;
            QDataStream in(s);
            in.setVersion(QDataStream::Qt_6_0);
            // The block may come in pieces: nothing is consumed until both magic and text are
            // complete, and the next readyRead starts over.
            in.startTransaction();
            quint32 magic = 0;
            in >> magic >> text;
            if (!in.commitTransaction())
                return;   // wait for the rest
            if (magic != kMagic && magic != kMagicResult) {
                s->abort();
                return;
            }
            s->setProperty(kTaken, true);
            // Enqueue only posts the run, so kAck is written before drain can write the status
            // that the sender expects after it.
            Enqueue(text, magic == kMagicResult ? s : nullptr);
            s->putChar(kAck);
            s->flush();
        });
    }
}

void InstanceChannel::SetHandler(Handler handler)
{
    // An empty handler must stay empty: wrapped in the lambda it would make HasHandler True and
    // throw when called.
    if (!handler) {
        m_handler = {};
        return;
    }
    m_handler = [h = std::move(handler)](const QString& sCommand, QString*) {
        h(sCommand);
        return 0;
    };
}

// The reason stays empty here, so drain reports a failure of such a handler as kDone with a
// nonzero status, not as kFailed.
void InstanceChannel::SetStatusHandler(StatusHandler handler)
{
    if (!handler) {
        m_handler = {};
        return;
    }
    m_handler = [h = std::move(handler)](const QString& sCommand, QString*) { return h(sCommand); };
}

void InstanceChannel::SetWaitLimit(std::function<QString()> blocker, int limitMs)
{
    m_blocker = std::move(blocker);
    m_nWaitLimitMs = limitMs;
}

void InstanceChannel::Enqueue(const QString& sCommand, QLocalSocket* replyTo)
{
    m_queue.push_back(Pending{sCommand, replyTo});
    emit commandQueued(sCommand);
    // Only a command with a waiting sender needs the clock; countHeldTime stops it when none is
    // left.
    if (replyTo && m_blocker) {
        if (!m_waitClock) {
            m_waitClock = new QTimer(this);
            connect(m_waitClock, &QTimer::timeout, this, &InstanceChannel::countHeldTime);
        }
        m_waitClock->setInterval(m_nRetryMs);
        if (!m_waitClock->isActive())
            m_waitClock->start();
    }
    // The zero timer runs drain from the event loop, after the caller has returned. If drain is
    // already running, its loop picks the command up; m_bDrainPosted keeps a burst of commands to
    // one posted call.
    if (m_bReady && !m_bRunning && !m_bDrainPosted) {
        m_bDrainPosted = true;
        QTimer::singleShot(0, this, [this] {
            m_bDrainPosted = false;
            drain();
        });
    }
}

void InstanceChannel::SetReady(bool bReady)
{
    m_bReady = bReady;
    if (bReady)
        drain();
}

void InstanceChannel::drain()
{
    if (m_bRunning)
        return;
    m_bRunning = true;
    while (m_bReady && !m_queue.empty()) {
        if (m_hold && m_hold()) {
            // Keeps a single retry timer going, however often drain is called during a hold.
            if (!m_bRetryPosted) {
                m_bRetryPosted = true;
                QTimer::singleShot(m_nRetryMs, this, [this] {
                    m_bRetryPosted = false;
                    drain();
                });
            }
            break;
        }
        const Pending cmd = m_queue.front();
        // Copied and taken out before the handler runs, since a handler that processes events may
        // let Enqueue or countHeldTime change the queue.
        m_queue.pop_front();
        QString why;
        const int status = m_handler ? m_handler(cmd.sCommand, &why) : 0;
        // A sender waiting for the outcome hears it; it goes out before this instance may end.
        if (cmd.replyTo && cmd.replyTo->state() == QLocalSocket::ConnectedState) {
            QByteArray reply;
            QDataStream out(&reply, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_6_0);
            if (status != 0 && !why.isEmpty())
                out << qint8(kFailed) << qint32(status) << why;
            else
                out << qint8(kDone) << qint32(status);
            cmd.replyTo->write(reply);
            cmd.replyTo->waitForBytesWritten(1500);
        }
    }
    m_bRunning = false;
}

void InstanceChannel::countHeldTime()
{
    // Only the time between two ticks that both found a blocker counts.
    const QString why = m_blocker ? m_blocker() : QString();
    // With ticks every 100 ms and a limit of 250, the first tick that finds a blocker adds 0 and
    // later ones about 100 each: 0, 100, 200, 300, so the fourth refuses. A tick without a blocker
    // stops the measuring, but nHeldMs keeps its sum.
    const qint64 step = !why.isEmpty() && m_sinceTick.isValid() ? m_sinceTick.restart() : 0;
    if (why.isEmpty())
        m_sinceTick.invalidate();
    else if (!m_sinceTick.isValid())
        m_sinceTick.start();
    bool bWaiting = false;
    QStringList refused;
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        QLocalSocket* to = it->replyTo;
        // A command whose sender has gone or never waited is not refused; it stays until drain
        // runs it.
        if (!to || to->state() != QLocalSocket::ConnectedState) {
            ++it;
            continue;
        }
        it->nHeldMs += step;
        if (it->nHeldMs < m_nWaitLimitMs) {
            bWaiting = true;
            ++it;
            continue;
        }
        const QString sCommand = it->sCommand;
        it = m_queue.erase(it);
        QByteArray reply;
        QDataStream out(&reply, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << qint8(kRefused) << qint32(kRefusedStatus) << why;
        to->write(reply);
        to->flush();
        refused << sCommand;
    }
    // Enqueue starts the clock again; invalidating m_sinceTick keeps the idle time between from
    // counting.
    if (!bWaiting) {
        m_waitClock->stop();
        m_sinceTick.invalidate();
    }
    // Emitted after the loop, because a slot that queues a command would invalidate the iterator.
    for (const QString& sCommand : refused)
        emit commandRefused(sCommand, why);
}

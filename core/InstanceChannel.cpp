#include "core/InstanceChannel.h"

#include "platform/Folders.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <unistd.h>

namespace {
constexpr quint32 kMagic = 0x56544e31;   // "VTN1"
constexpr char kAck = 'A';
}

InstanceChannel::InstanceChannel(QObject* parent) : QObject(parent) {}

InstanceChannel::~InstanceChannel() { Close(); }

QString InstanceChannel::ServerName() { return ServerNameFor(Folders::DataFolder()); }

QString InstanceChannel::ServerNameFor(const QString& sDataFolder)
{
    const QByteArray folder = sDataFolder.toUtf8();
    const QByteArray h = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("veltrane-%1-%2").arg(static_cast<qulonglong>(::getuid())).arg(QString::fromLatin1(h));
}

bool InstanceChannel::IsAnotherInstanceRunning(const QString& name)
{
    QLocalSocket s;
    s.connectToServer(name);
    const bool ok = s.waitForConnected(1500);
    if (ok)
        s.disconnectFromServer();
    return ok;
}

bool InstanceChannel::SendCommand(const QString& sCommand, int timeoutMs, const QString& name)
{
    QLocalSocket s;
    s.connectToServer(name);
    if (!s.waitForConnected(timeoutMs))
        return false;
    QByteArray block;
    {
        QDataStream out(&block, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << kMagic << sCommand;
    }
    s.write(block);
    if (!s.waitForBytesWritten(timeoutMs))
        return false;
    while (s.bytesAvailable() < 1)
        if (!s.waitForReadyRead(timeoutMs))
            return false;
    char c = 0;
    s.getChar(&c);
    s.disconnectFromServer();
    return c == kAck;
}

bool InstanceChannel::Listen(const QString& name)
{
    Close();
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::onNewConnection);
    if (m_server->listen(name))
        return true;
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
        delete m_server;
        m_server = nullptr;
    }
}

bool InstanceChannel::IsListening() const { return m_server && m_server->isListening(); }

void InstanceChannel::onNewConnection()
{
    while (QLocalSocket* s = m_server->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            QString text;
            QDataStream in(s);
            in.setVersion(QDataStream::Qt_6_0);
            in.startTransaction();
            quint32 magic = 0;
            in >> magic >> text;
            if (!in.commitTransaction())
                return;   // wait for the rest
            if (magic != kMagic) {
                s->abort();
                return;
            }
            Enqueue(text);
            s->putChar(kAck);
            s->flush();
        });
    }
}

void InstanceChannel::Enqueue(const QString& sCommand)
{
    m_queue.push_back(sCommand);
    emit commandQueued(sCommand);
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
        const QString cmd = m_queue.front();
        m_queue.pop_front();
        if (m_handler)
            m_handler(cmd);
    }
    m_bRunning = false;
}

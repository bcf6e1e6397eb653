#include "data/QBXMLRPLib.h"

#include "core/ini.h"
#include "data/DataWindowService.h"
#include "platform/ServiceHook.h"
#include "platform/VbError.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QtEndian>
#include <algorithm>
#include <limits>
#include <utility>

namespace QBXMLRPLib {
namespace {
const QString kSource = QStringLiteral("QBXMLRP.RequestProcessor");
const QString kQBSelectionKey = QStringLiteral("SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\QBselection");
// The error of a connection that breaks off or answers nonsense.
constexpr int32_t kConnectionLost = int32_t(0x80040400u);
// How long one call may take, all of it: sending the call and reading the whole answer.
constexpr std::chrono::milliseconds kCallTimeout = std::chrono::minutes(10);

std::chrono::milliseconds& callTimeout()
{
    static std::chrono::milliseconds t = kCallTimeout;
    static const bool registered = (Services::OnReset([] { t = kCallTimeout; }), true);
    (void)registered;
    return t;
}

// The QBselection value "Timeout" (seconds) when set, else the call timeout.
std::chrono::milliseconds exchangeTimeout()
{
    int32_t seconds = 0;
    if (ini::ReadEntryValue(Settings::RegistryRoot::LocalMachine, kQBSelectionKey, QStringLiteral("Timeout"), seconds)
        && seconds > 0)
        return std::chrono::seconds(seconds);
    return callTimeout();
}

class SocketProcessor : public RequestProcessor {
public:
    explicit SocketProcessor(const QString& endpoint) : m_timeout(exchangeTimeout())
    {
        m_socket.connectToServer(endpoint);
        if (!m_socket.waitForConnected(5000))
            throw VbError(kCannotCreateObject, CannotCreateObjectText(), kSource);
    }

    void OpenConnection(const QString& appID, const QString& appName) override
    {
        call(QStringLiteral("OPEN"), {appID, appName});
    }
    QString BeginSession(const QString& companyFile, int fileMode) override
    {
        return call(QStringLiteral("BEGIN"), {companyFile, QString::number(fileMode)});
    }
    QString ProcessRequest(const QString& ticket, const QString& requestXML) override
    {
        return call(QStringLiteral("REQUEST"), {ticket, requestXML});
    }
    QStringList QBXMLVersionsForSession(const QString& ticket) override
    {
        const QString list = call(QStringLiteral("VERSIONS"), {ticket});
        return list.isEmpty() ? QStringList() : list.split(QLatin1Char('\n'));
    }
    void EndSession(const QString& ticket) override { call(QStringLiteral("END"), {ticket}); }
    void CloseConnection() override { call(QStringLiteral("CLOSE")); }

private:
    // A call that found no answer ends the exchange: its answer may still come and be taken
    // for the next call's, and a silent server is not waited on again (ending the session and
    // closing the connection fail at once with the same error).
    QString call(const QString& verb, const QStringList& args = {})
    {
        if (m_failure)
            throw *m_failure;
        try {
            return exchange(verb, args);
        } catch (const VbError& e) {
            if (e.Number() == kConnectionLost) {
                m_failure = e;
                m_socket.abort();
            }
            throw;
        }
    }

    QString exchange(const QString& verb, const QStringList& args)
    {
        if (m_socket.state() != QLocalSocket::ConnectedState)
            lost();
        const QDeadlineTimer deadline(m_timeout);
        m_socket.write(Wire::Frame(Wire::Call(verb, args)));
        while (m_socket.bytesToWrite() > 0)
            if (!m_socket.waitForBytesWritten(Wire::RemainingMs(deadline)))
                deadline.hasExpired() ? late() : lost();
        const std::optional<QString> answer = Wire::ReadFrame(m_socket, deadline);
        if (!answer)
            deadline.hasExpired() ? late() : lost();
        const QStringList parts = Wire::SplitCall(*answer, 2);
        if (parts.value(0) == QLatin1String("OK"))
            return parts.value(1);
        if (parts.value(0) == QLatin1String("ERR")) {
            const QStringList err = parts.value(1).split(QLatin1Char('\n'));
            bool ok = false;
            const int32_t number = err.value(0).toInt(&ok);
            throw VbError(ok ? number : kConnectionLost, err.mid(1).join(QLatin1Char('\n')), kSource);
        }
        lost();
    }

    [[noreturn]] static void lost()
    {
        throw VbError(kConnectionLost, QStringLiteral("The connection to QuickBooks was lost."), kSource);
    }
    [[noreturn]] void late() const
    {
        throw VbError(kConnectionLost,
                      QStringLiteral("QuickBooks did not answer within %1 seconds.").arg(m_timeout.count() / 1000.0),
                      kSource);
    }

    const std::chrono::milliseconds m_timeout;
    std::optional<VbError> m_failure;
    QLocalSocket m_socket;
};
}

QString CannotCreateObjectText() { return QStringLiteral("ActiveX component can't create object"); }

QString Endpoint()
{
    const QString env = qEnvironmentVariable("VELTRANE_QB_ENDPOINT");
    if (!env.isEmpty())
        return env;
    QString value;
    if (ini::ReadEntryValue(Settings::RegistryRoot::LocalMachine, kQBSelectionKey, QStringLiteral("Endpoint"), value)
        && !value.trimmed().isEmpty())
        return value.trimmed();
    return QStringLiteral("veltrane-qbxml");
}

std::unique_ptr<RequestProcessor> CreateRequestProcessor()
{
    if (const QBRequestProcessorMaker& make = QBRequestProcessorFactory())
        if (std::unique_ptr<RequestProcessor> made = make())
            return made;
    return std::make_unique<SocketProcessor>(Endpoint());
}

std::chrono::milliseconds SetCallTimeout(std::chrono::milliseconds timeout)
{
    return std::exchange(callTimeout(), timeout);
}

namespace Wire {
QByteArray Frame(const QString& payload)
{
    const QByteArray body = payload.toUtf8();
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), out.data());
    return out + body;
}

int RemainingMs(const QDeadlineTimer& deadline)
{
    if (deadline.isForever())
        return -1;
    return int(std::min<qint64>(deadline.remainingTime(), std::numeric_limits<int>::max()));
}

namespace {
bool readExactly(QIODevice& device, qint64 n, QByteArray& out, const QDeadlineTimer& deadline)
{
    out.clear();
    while (out.size() < n) {
        if (device.bytesAvailable() == 0 && (deadline.hasExpired() || !device.waitForReadyRead(RemainingMs(deadline))))
            return false;
        out += device.read(n - out.size());
    }
    return true;
}
}

std::optional<QString> ReadFrame(QIODevice& device, const QDeadlineTimer& deadline)
{
    QByteArray head;
    if (!readExactly(device, 4, head, deadline))
        return std::nullopt;
    const quint32 size = qFromBigEndian<quint32>(head.constData());
    if (qint64(size) > kMaxFrame)
        return std::nullopt;
    QByteArray body;
    if (!readExactly(device, size, body, deadline))
        return std::nullopt;
    return QString::fromUtf8(body);
}

QString Call(const QString& verb, const QStringList& args)
{
    QString out = verb;
    for (const QString& a : args)
        out += QLatin1Char('\n') + a;
    return out;
}

QStringList SplitCall(const QString& payload, int nArgs)
{
    QStringList parts;
    qsizetype from = 0;
    for (int i = 0; i < nArgs; ++i) {
        const qsizetype nl = payload.indexOf(QLatin1Char('\n'), from);
        if (nl < 0 || i == nArgs - 1) {
            parts.append(payload.mid(from));
            return parts;
        }
        parts.append(payload.mid(from, nl - from));
        from = nl + 1;
    }
    return parts;
}

QString Ok(const QString& result) { return QStringLiteral("OK\n") + result; }

QString Err(int32_t number, const QString& description)
{
    return QStringLiteral("ERR\n") + QString::number(number) + QLatin1Char('\n') + description;
}
}

}

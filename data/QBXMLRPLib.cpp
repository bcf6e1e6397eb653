/*
 * Carries calls to a QuickBooks request processor over a local socket and turns their answers into
 * return values or thrown VbErrors. Each public call of the socket processor goes through one
 * private path that checks for an earlier failure, sends a frame, reads the reply and charges the
 * time taken to an allowance. That allowance, and the timeout that ends it, sit in a state object
 * which processors made during one exchange share through a single static pointer. An exchange
 * must therefore begin before its processors are made. The framing and splitting functions at the
 * end serve both directions of the wire.
 */
#include "data/QBXMLRPLib.h"

#include "core/ini.h"
#include "data/DataWindowService.h"
#include "platform/ServiceHook.h"
#include "platform/VbError.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QRegularExpression>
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
// How long an exchange may wait on QuickBooks in all.
constexpr std::chrono::milliseconds kCallTimeout = std::chrono::minutes(10);

std::chrono::milliseconds& callTimeout()
{
    static std::chrono::milliseconds t = kCallTimeout;
    // The static initialiser runs once, so the reset handler is registered a single time however
    // often the timeout is asked for.
    static const bool registered = (Services::OnReset([] { t = kCallTimeout; }), true);
    (void)registered;
    return t;
}

// The QBselection value "Timeout" (seconds) when set, else the call timeout.
std::chrono::milliseconds exchangeTimeout()
{
    // Zero, a negative number or a missing entry falls through to the call timeout.
    int32_t seconds = 0;
    if (ini::ReadEntryValue(Settings::RegistryRoot::LocalMachine, kQBSelectionKey, QStringLiteral("Timeout"), seconds)
        && seconds > 0)
        return std::chrono::seconds(seconds);
    return callTimeout();
}

// What the calls of one exchange have left to wait, and the error that ended it.
struct ExchangeState {
    explicit ExchangeState(std::chrono::milliseconds limit) : limit(limit), left(limit) { }
    const std::chrono::milliseconds limit;
    // Starts equal to the limit and only shrinks; the limit itself is kept for the wording of the
    // timeout error.
    std::chrono::milliseconds left;
    std::optional<VbError> failure;
};

// Null while no exchange is open. Returned by reference so that Exchange can set and clear it.
std::shared_ptr<ExchangeState>& currentExchange()
{
    static std::shared_ptr<ExchangeState> current;
    return current;
}

// The call as a timeout names it: its verb, and for a request the first message it holds.
QString stepOf(const QString& verb, const QStringList& args)
{
    if (verb != QLatin1String("REQUEST"))
        return verb;
    static const QRegularExpression firstMessage(QStringLiteral("<QBXMLMsgsRq\\b[^>]*>\\s*<([A-Za-z][A-Za-z0-9]{0,63})\\b"));
    // For a request the arguments are the ticket and the text, so index 1 is the text. One holding
    // "<QBXMLMsgsRq onError="x"><CustomerQueryRq" gives "REQUEST (CustomerQueryRq)"; the ticket
    // never enters the message.
    const QRegularExpressionMatch m = firstMessage.match(args.value(1));
    return m.hasMatch() ? verb + QStringLiteral(" (") + m.captured(1) + QLatin1Char(')') : verb;
}

class SocketProcessor : public RequestProcessor {
public:
    // Joins the open exchange or makes a state of its own. The wait for the connection, up to five
    // seconds, is not taken off the allowance.
    explicit SocketProcessor(const QString& endpoint)
        : m_exchange(currentExchange() ? currentExchange() : std::make_shared<ExchangeState>(exchangeTimeout()))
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
        // Splitting an empty text would give a list of one empty string, so no versions is handled
        // apart.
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
        // The shared failure stops all processors of the exchange; the processor's own failure,
        // tested next, stops this one alone.
        if (m_exchange->failure)
            throw *m_exchange->failure;
        if (m_failure)
            throw *m_failure;
        QElapsedTimer waited;
        waited.start();
        try {
            QString answer = exchange(verb, args);
            spend(waited);
            return answer;
        } catch (const VbError& e) {
            spend(waited);
            // An error QuickBooks itself reports has been read to its end, so the socket stays in
            // step and usable. After a lost connection or an unreadable answer it is dropped, and
            // the error is kept for later calls.
            if (e.Number() == kConnectionLost) {
                m_failure = e;
                m_socket.abort();
            }
            throw;
        }
    }

    void spend(const QElapsedTimer& waited)
    {
        // With 600000 ms left, a call of 2500 ms leaves 597500. The floor of zero keeps the next
        // deadline from being negative, which Qt takes as no deadline at all.
        m_exchange->left = std::max(std::chrono::milliseconds(0), m_exchange->left - std::chrono::milliseconds(waited.elapsed()));
    }

    QString exchange(const QString& verb, const QStringList& args)
    {
        if (m_socket.state() != QLocalSocket::ConnectedState)
            lost();
        // One deadline covers both sending the call and reading its answer.
        const QDeadlineTimer deadline(m_exchange->left);
        m_socket.write(Wire::Frame(Wire::Call(verb, args)));
        while (m_socket.bytesToWrite() > 0)
            if (!m_socket.waitForBytesWritten(Wire::RemainingMs(deadline)))
                deadline.hasExpired() ? late(verb, args) : lost();
        const std::optional<QString> answer = Wire::ReadFrame(m_socket, deadline);
        // A missing answer has two causes: past the deadline it ends the whole exchange, before it
        // (closed connection, oversized frame) just this processor.
        if (!answer)
            deadline.hasExpired() ? late(verb, args) : lost();
        // Two parts at most, so line breaks inside a result survive in the second.
        const QStringList parts = Wire::SplitCall(*answer, 2);
        if (parts.value(0) == QLatin1String("OK"))
            return parts.value(1);
        if (parts.value(0) == QLatin1String("ERR")) {
            const QStringList err = parts.value(1).split(QLatin1Char('\n'));
            bool ok = false;
            const int32_t number = err.value(0).toInt(&ok);
            // An error number that does not parse counts as a lost connection, which makes the
            // caller drop the socket.
            throw VbError(ok ? number : kConnectionLost, err.mid(1).join(QLatin1Char('\n')), kSource);
        }
        lost();
    }

    [[noreturn]] static void lost()
    {
        throw VbError(kConnectionLost, QStringLiteral("The connection to QuickBooks was lost."), kSource);
    }
    [[noreturn]] void late(const QString& verb, const QStringList& args)
    {
        // Stored before it is thrown, so that later calls and the making of another processor find
        // it.
        m_exchange->failure = VbError(kConnectionLost,
                                      QStringLiteral("QuickBooks did not answer %1 within the exchange's limit of %2 seconds.")
                                          .arg(stepOf(verb, args))
                                          .arg(m_exchange->limit.count() / 1000.0),
                                      kSource);
        throw *m_exchange->failure;
    }

    // Shared ownership keeps the state alive for a processor that outlasts its Exchange.
    const std::shared_ptr<ExchangeState> m_exchange;
    std::optional<VbError> m_failure;
    QLocalSocket m_socket;
};
}

Exchange::Exchange()
{
    // A nested exchange leaves its flag false, so its destructor does not clear the outer one's
    // state.
    if (currentExchange())
        return;
    currentExchange() = std::make_shared<ExchangeState>(exchangeTimeout());
    m_bBegun = true;
}

Exchange::~Exchange()
{
    if (m_bBegun)
        currentExchange().reset();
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
    // Tested ahead of the factory, so an installed maker is not asked either once the exchange has
    // failed.
    if (const std::shared_ptr<ExchangeState>& exchange = currentExchange(); exchange && exchange->failure)
        throw *exchange->failure;
    if (const QBRequestProcessorMaker& make = QBRequestProcessorFactory())
        if (std::unique_ptr<RequestProcessor> made = make())
            return made;
    return std::make_unique<SocketProcessor>(Endpoint());
}

std::chrono::milliseconds SetCallTimeout(std::chrono::milliseconds timeout)
{
    // An exchange already begun keeps the limit it copied at its start.
    return std::exchange(callTimeout(), timeout);
}

namespace Wire {
QByteArray Frame(const QString& payload)
{
    const QByteArray body = payload.toUtf8();
    QByteArray out(4, '\0');
    // The length counts UTF-8 bytes, not characters: "OK\n" is sent as 00 00 00 03 4F 4B 0A.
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
        // Bytes already received are taken even after the deadline; only waiting for more is
        // refused.
        if (device.bytesAvailable() == 0 && (deadline.hasExpired() || !device.waitForReadyRead(RemainingMs(deadline))))
            return false;
        // Asks for no more than is missing, leaving the start of a following frame in the device.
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
    // Checked before the body is read, so an oversized length does not make the reader collect
    // that much data.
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

// The count includes the verb: "REQUEST\nT1\na\nb" split into 3 gives "REQUEST", "T1" and "a\nb".
// Fewer line breaks give a shorter list, which is why callers read parts with value().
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

// The description goes last, so it may hold line breaks; the receiving side joins them again.
QString Err(int32_t number, const QString& description)
{
    return QStringLiteral("ERR\n") + QString::number(number) + QLatin1Char('\n') + description;
}
}

}

#pragma once
// The QuickBooks request processor as the program sees it: the calls the
// QuickBooks SDK's RequestProcessor offers (open a connection, begin a
// session, process a request, list the qbXML versions, end the session,
// close the connection). A failing call throws VbError with a number and a
// description.
//
// On Linux the processor is reached over a local socket (QLocalSocket) at the
// endpoint named by the QBselection value "Endpoint" (VELTRANE_QB_ENDPOINT
// overrides it): a bridge to QuickBooks, or the test responder. The SDK's own
// COM processor is not part of this program.
//
// Wire format, both ways: frames of a 32-bit big-endian length and that many
// bytes of UTF-8. A call is its verb and its arguments, one a line, the last
// argument taking the rest of the frame (a request text may hold line breaks):
//   OPEN appID appName | BEGIN companyFile mode | REQUEST ticket text |
//   VERSIONS ticket | END ticket | CLOSE
// An answer is "OK" and a line break followed by the result (the ticket, the
// response text, the versions one a line), or "ERR", the error number and its
// description on three lines.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace QBXMLRPLib {

// File modes of BeginSession.
inline constexpr int qbFileOpenSingleUser = 0;
inline constexpr int qbFileOpenMultiUser = 1;
inline constexpr int qbFileOpenDoNotCare = 2;

// The error of a processor that cannot be made (no listener at the endpoint).
inline constexpr int32_t kCannotCreateObject = 429;
QString CannotCreateObjectText();   // "ActiveX component can't create object"

class RequestProcessor {
public:
    virtual ~RequestProcessor() = default;
    virtual void OpenConnection(const QString& appID, const QString& appName) = 0;
    virtual QString BeginSession(const QString& companyFile, int fileMode) = 0;
    virtual QString ProcessRequest(const QString& ticket, const QString& requestXML) = 0;
    virtual QStringList QBXMLVersionsForSession(const QString& ticket) = 0;
    virtual void EndSession(const QString& ticket) = 0;
    virtual void CloseConnection() = 0;
};

// The endpoint: VELTRANE_QB_ENDPOINT, else the QBselection value "Endpoint",
// else "veltrane-qbxml". A name, or an absolute socket path.
QString Endpoint();

// Makes a processor ("New QBXMLRPLib.RequestProcessor"): the one the installed
// QuickBooks windows make (tests), else one that connects to the endpoint;
// error 429 when nothing listens there.
std::unique_ptr<RequestProcessor> CreateRequestProcessor();
// How long the socket processor may wait on QuickBooks in all over one exchange (10 minutes;
// tests shorten it; the program-state reset puts it back); the previous value. The QBselection
// value "Timeout" (seconds), when set, takes its place.
std::chrono::milliseconds SetCallTimeout(std::chrono::milliseconds timeout);

// One exchange with QuickBooks (a fetch, with the probe of its versions). While it lives, the
// calls of every socket processor share one allowance of waiting time: what each call waits for
// its answer comes off it. A call that gets no answer within what is left ends the exchange,
// naming the call: the later calls of its processors (ending the session, closing the
// connection) fail at once with the same error, and so does making another processor, so no
// second session is opened. An exchange begun inside another joins it. A processor made
// outside any exchange is an exchange of its own.
class Exchange {
public:
    Exchange();
    ~Exchange();
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

private:
    bool m_bBegun = false;   // this one began the exchange (it did not join another)
};

// --- the wire format, shared with the responder -----------------------------
namespace Wire {
// The largest frame either side accepts.
inline constexpr qint64 kMaxFrame = 64 * 1024 * 1024;
QByteArray Frame(const QString& payload);
// Reads one frame from a connected device, all of it before the deadline.
// nullopt on a closed connection, a passed deadline or a frame above kMaxFrame.
std::optional<QString> ReadFrame(QIODevice& device, const QDeadlineTimer& deadline);
// The milliseconds left before a deadline, as the waits of Qt's devices take them (-1: none).
int RemainingMs(const QDeadlineTimer& deadline);
QString Call(const QString& verb, const QStringList& args = {});
// Splits a call into its verb and its arguments (nArgs at most; the last
// takes the rest).
QStringList SplitCall(const QString& payload, int nArgs);
QString Ok(const QString& result = {});
QString Err(int32_t number, const QString& description);
}

}

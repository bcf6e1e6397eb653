#pragma once
// The program's one gateway to QuickBooks: one request processor, one
// connection and one session; request and response texts pass through it
// unread. Every operation catches its own errors and keeps the last one.
// Releasing a started wrapper ends its session and closes its connection.

#include "data/QBXMLRPLib.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class classQbXMLRPWrapper {
public:
    classQbXMLRPWrapper() = default;
    ~classQbXMLRPWrapper();
    classQbXMLRPWrapper(const classQbXMLRPWrapper&) = delete;
    classQbXMLRPWrapper& operator=(const classQbXMLRPWrapper&) = delete;

    // Makes the processor, opens the connection and begins the session.
    bool Start(const QString& appID, const QString& appName, const QString& companyFile);
    // Sends one request; the response goes into responseXML (unchanged on failure).
    bool DoRequest(const QString& requestXML, QString& responseXML);
    // The qbXML versions of the session in the processor's order; empty on failure.
    QStringList GetVersionSupportedByQB();
    // Ends the session and closes the connection; releases the processor.
    bool Finish();
    void GetErrorInfo(int32_t& errNumber, QString& errMsg) const;

    bool HasSession() const { return !m_Ticket.isEmpty(); }

private:
    void keep(int32_t number, const QString& description);
    void keepCurrent();

    int32_t m_ErrNumber = 0;
    QString m_ErrMsg;
    std::unique_ptr<QBXMLRPLib::RequestProcessor> m_RP;
    QString m_Ticket;
    bool m_bConnected = false;
};

// The identity the program gives QuickBooks.
namespace QBAppIdentity {
inline const QString kAppID = QStringLiteral("0490");
inline const QString kAppName = QStringLiteral("Pellucor Bar Code Veltrane");
}

#include "data/classQbXMLRPWrapper.h"

#include "core/classTrace.h"
#include "platform/VbError.h"

#include <exception>

namespace {
const QString kClass = QStringLiteral("classQbXMLRPWrapper::");

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kClass + s);
}
}

classQbXMLRPWrapper::~classQbXMLRPWrapper()
{
    // The callers leave the end of the session to the release.
    if (m_RP)
        Finish();
}

void classQbXMLRPWrapper::keep(int32_t number, const QString& description)
{
    m_ErrNumber = number;
    m_ErrMsg = description;
}

void classQbXMLRPWrapper::keepCurrent()
{
    try {
        throw;
    } catch (const VbError& e) {
        keep(e.Number(), e.Description());
    } catch (const std::exception& e) {
        keep(5, QString::fromLocal8Bit(e.what()));
    }
}

bool classQbXMLRPWrapper::Start(const QString& appID, const QString& appName, const QString& companyFile)
{
    try {
        trace(QStringLiteral("Start() BEGIN"));
        trace(QStringLiteral("Start() 'Set m_RP = New QBXMLRPLib.RequestProcessor'"));
        m_RP = QBXMLRPLib::CreateRequestProcessor();
        trace(QStringLiteral("Start() 'm_RP.OpenConnection appID, appName'"));
        m_RP->OpenConnection(appID, appName);
        m_bConnected = true;
        trace(QStringLiteral("Start() 'm_Ticket = m_RP.BeginSession(companyFile, QBXMLRPLib.qbFileOpenDoNotCare)'"));
        m_Ticket = m_RP->BeginSession(companyFile, QBXMLRPLib::qbFileOpenDoNotCare);
        trace(QStringLiteral("Start() END"));
        return true;
    } catch (...) {
        keepCurrent();
        trace(QStringLiteral("Start() ERROR, m_ErrNumber=") + QString::number(m_ErrNumber) +
              QStringLiteral(" m_ErrMsg=") + m_ErrMsg);
        return false;
    }
}

bool classQbXMLRPWrapper::DoRequest(const QString& requestXML, QString& responseXML)
{
    try {
        if (!m_RP)
            throw VbError(91, QStringLiteral("Object variable or With block variable not set"), kClass + "DoRequest");
        responseXML = m_RP->ProcessRequest(m_Ticket, requestXML);
        return true;
    } catch (...) {
        keepCurrent();
        return false;
    }
}

QStringList classQbXMLRPWrapper::GetVersionSupportedByQB()
{
    try {
        if (!m_RP)
            throw VbError(91, QStringLiteral("Object variable or With block variable not set"),
                          kClass + "GetVersionSupportedByQB");
        return m_RP->QBXMLVersionsForSession(m_Ticket);
    } catch (...) {
        keepCurrent();
        return {};
    }
}

bool classQbXMLRPWrapper::Finish()
{
    try {
        if (!m_Ticket.isEmpty()) {
            m_RP->EndSession(m_Ticket);
            m_Ticket.clear();
        }
        if (m_bConnected) {
            m_bConnected = false;
            m_RP->CloseConnection();
        }
        m_RP.reset();
        return true;
    } catch (...) {
        keepCurrent();
        // A processor that failed to end its session is dropped all the same.
        m_Ticket.clear();
        m_bConnected = false;
        m_RP.reset();
        return false;
    }
}

void classQbXMLRPWrapper::GetErrorInfo(int32_t& errNumber, QString& errMsg) const
{
    errNumber = m_ErrNumber;
    errMsg = m_ErrMsg;
}

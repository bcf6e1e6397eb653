#include "printers/classNWOSpool.h"

#include "core/classTrace.h"
#include "platform/DialogService.h"
#include "printers/CupsQueues.h"
#include "printers/PrinterDevice.h"

#include <QIODevice>
#include <cups/cups.h>

namespace {
const QString kPre = QStringLiteral("classNWOSpool::");
}

struct classNWOSpool::Conn {
    http_t* http = nullptr;
    QByteArray queue;
    ~Conn()
    {
        if (http)
            httpClose(http);
    }
};

classNWOSpool::classNWOSpool() = default;

classNWOSpool::~classNWOSpool()
{
    // A document dropped without CloseTarget is cancelled, never printed half.
    if (m_conn && m_jobId > 0 && m_bDocStarted)
        cupsCancelJob2(m_conn->http, m_conn->queue.constData(), m_jobId, 0);
}

void classNWOSpool::trace(const QString& s) const { classTrace::Current().Log(kPre + s); }

void classNWOSpool::openFailed(const QString& text) const
{
    DialogService::Current().MsgBox(text, Vb::vbExclamation, kPre + QStringLiteral("OpenTarget"));
}

int16_t classNWOSpool::OpenTarget()
{
    const QString queue = m_sQueue.isEmpty() ? PrinterDevice::Current().DeviceName() : m_sQueue;
    const QString server = CupsQueues::Server();
    cupsSetServer(server.isEmpty() ? nullptr : server.toLocal8Bit().constData());
    auto conn = std::make_unique<Conn>();
    conn->queue = queue.toUtf8();
    bool ok = false;
    for (const CupsQueues::Queue& q : CupsQueues::List())
        ok = ok || (!q.isPdf && q.name == queue);
    if (ok) {
        conn->http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 10000, nullptr);
        ok = conn->http != nullptr;
    }
    trace(QStringLiteral("OpenTarget - Ret / hPrinter: ") + QString::number(ok ? 1 : 0) + QStringLiteral(" / ") + queue);
    if (!ok) {
        openFailed(QStringLiteral("An error occurred opening the printer.") + QStringLiteral("\r\n") +
                   QStringLiteral("Make sure it is on-line and set up correctly."));
        return -1;
    }
    m_conn = std::move(conn);
    const QString startFailed = QStringLiteral("An error occurred starting the print job.") + QStringLiteral("\r\n") +
                                QStringLiteral("Make sure the printer is on-line and set up correctly.");
    m_jobId = cupsCreateJob(m_conn->http, m_conn->queue.constData(), kDocName, 0, nullptr);
    trace(QStringLiteral("OpenTarget - JobID:  ") + QString::number(m_jobId));
    if (m_jobId <= 0) {
        trace(QStringLiteral("OpenTarget - ") + QString::fromUtf8(cupsLastErrorString()));
        openFailed(startFailed);
        return -2;
    }
    const http_status_t st =
        cupsStartDocument(m_conn->http, m_conn->queue.constData(), m_jobId, kDocName, CUPS_FORMAT_RAW, 1);
    trace(QStringLiteral("OpenTarget - StartPagePrinter:  ") + QString::number(int(st)));
    if (st != HTTP_STATUS_CONTINUE) {
        openFailed(startFailed);
        return -3;
    }
    m_bDocStarted = true;
    return 0;
}

int16_t classNWOSpool::write(const QByteArray& bytes)
{
    if (!m_conn || !m_bDocStarted)
        return -1;
    if (bytes.isEmpty())
        return 0;
    // cupsWriteRequestData sends all of the buffer or fails.
    if (cupsWriteRequestData(m_conn->http, bytes.constData(), size_t(bytes.size())) != HTTP_STATUS_CONTINUE) {
        trace(QStringLiteral("WritePrinter failed: ") + QString::fromUtf8(cupsLastErrorString()));
        return -1;
    }
    return 0;
}

int16_t classNWOSpool::Blurt(const QString& sOutTxt)
{
    QByteArray bytes;
    if (!NWOChannels::EncodeText(sOutTxt, bytes)) {
        classTrace::Current().SysError(kPre + QStringLiteral("BlurtStr(), sOutTxt=") + sOutTxt,
                                       TraceErr{NWOChannels::kErrNoByteCode,
                                                QStringLiteral("A character has no single-byte code."), kPre});
        return NWOChannels::kErrNoByteCode;
    }
    return write(bytes);
}

int16_t classNWOSpool::BlurtByte(uint8_t bByte) { return write(QByteArray(1, char(bByte))); }

int16_t classNWOSpool::BlurtChunk(QIODevice& src, int32_t lSrcFileSize)
{
    if (lSrcFileSize <= 0)
        return 0;
    const QByteArray bytes = src.read(lSrcFileSize);
    if (bytes.size() != lSrcFileSize) {
        trace(QStringLiteral("BlurtChunk - read ") + QString::number(std::max<qsizetype>(bytes.size(), 0)) +
              QStringLiteral(" of ") + QString::number(lSrcFileSize));
        classTrace::Current().SysError(kPre + QStringLiteral("BlurtChunk()"),
                                       TraceErr{NWOChannels::kErrShortSource,
                                                QStringLiteral("The source ended before its byte count."), kPre});
        return NWOChannels::kErrShortSource;
    }
    return write(bytes);
}

int16_t classNWOSpool::CloseTarget()
{
    // Form feed, end of document, end of job, close: each step runs; any
    // failure fails the close (a job that was not committed did not print).
    bool failed = false;
    const int16_t ff = m_bDocStarted ? write(QByteArray(1, '\x0C')) : int16_t(-1);
    trace(QStringLiteral("CloseTarget - Ret / Wrote: ") + QString::number(ff == 0 ? 1 : 0) + QStringLiteral(" / ") +
          QString::number(ff == 0 ? 1 : 0));
    failed |= ff != 0;
    if (m_conn && m_bDocStarted) {
        const ipp_status_t st = cupsFinishDocument(m_conn->http, m_conn->queue.constData());
        trace(QStringLiteral("CloseTarget - EndDoc: ") + QString::number(int(st)));
        if (st > IPP_STATUS_OK_CONFLICTING) {
            trace(QStringLiteral("CloseTarget - ") + QString::fromUtf8(cupsLastErrorString()));
            failed = true;
        }
    } else if (m_conn && m_jobId > 0) {
        // A job whose document never started is removed.
        cupsCancelJob2(m_conn->http, m_conn->queue.constData(), m_jobId, 0);
    }
    m_bDocStarted = false;
    const bool hadPrinter = m_conn != nullptr;
    m_conn.reset();
    trace(QStringLiteral("CloseTarget - ClosePrinter: ") + QString::number(hadPrinter ? 1 : 0));
    if (!hadPrinter)
        return -1;
    return failed ? int16_t(-1) : int16_t(0);
}

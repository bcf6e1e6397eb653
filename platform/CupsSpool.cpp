/*
 * Spools a print document to a temporary file and hands it to the CUPS scheduler as one
 * single-document job. Control runs Open, then Write as often as needed, then Submit; a failed
 * Submit, a Discard or the destructor removes the file and cancels a job already created. Each
 * contact with the scheduler uses its own short-lived connection, so none is held while the
 * document is being made.
 */
#include "platform/CupsSpool.h"

#include "platform/CupsQueues.h"
#include "platform/Folders.h"

#include <cups/cups.h>

#include <memory>

namespace {
constexpr qint64 kChunk = 65536;

struct HttpCloser {
    void operator()(http_t* h) const { httpClose(h); }
};
using Http = std::unique_ptr<http_t, HttpCloser>;

Http connectToScheduler()
{
    const QString server = CupsQueues::Server();
    // Set before cupsServer() is read below, since that call returns what was set here; null
    // brings back the default server.
    cupsSetServer(server.isEmpty() ? nullptr : server.toLocal8Bit().constData());
    return Http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 10000, nullptr));
}

struct CupsOptions {
    int count = 0;
    cups_option_t* options = nullptr;
    CupsOptions() = default;
    CupsOptions(const CupsOptions&) = delete;
    CupsOptions& operator=(const CupsOptions&) = delete;
    ~CupsOptions() { cupsFreeOptions(count, options); }
};

QString lastError() { return QString::fromUtf8(cupsLastErrorString()); }
}

CupsSpool::CupsSpool(const QString& sQueue, const QString& sTitle, const char* sFormat, Options options)
    : m_queue(CupsQueues::SchedulerName(sQueue).toUtf8()), m_title(sTitle.toUtf8()), m_format(sFormat), m_options(std::move(options))
{
}

CupsSpool::~CupsSpool()
{
    // An object that was never opened also gets here; Discard then finds no file name and no job
    // and does nothing.
    if (!m_bDone)
        Discard();
}

bool CupsSpool::Open(QString& sError)
{
    if (!connectToScheduler()) {
        sError = QStringLiteral("The print service cannot be reached");
        return false;
    }
    const bool pdf = m_format == CUPS_FORMAT_PDF;
    m_spool.setFileName(Folders::TempFileName(QStringLiteral("vtb"), pdf ? QStringLiteral(".pdf") : QStringLiteral(".prn")));
    if (!m_spool.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        sError = QStringLiteral("The print file %1 could not be written: %2").arg(m_spool.fileName(), m_spool.errorString());
        m_spool.setFileName(QString());
        return false;
    }
    m_bDone = false;
    m_bSent = false;
    return true;
}

bool CupsSpool::Write(const char* data, qint64 len, QString& sError)
{
    if (m_sWriteError.isEmpty() && !m_spool.isOpen())
        m_sWriteError = QStringLiteral("The print file is not open");
    // The first failure is kept and repeated by later calls, so a document with a gap in it can
    // never reach the scheduler through Submit.
    if (m_sWriteError.isEmpty() && m_spool.write(data, len) != len)
        m_sWriteError = QStringLiteral("The print file could not be written: ") + m_spool.errorString();
    sError = m_sWriteError;
    return m_sWriteError.isEmpty();
}

// Every failure goes through fail, which hands out the reason and then discards, so the caller has
// nothing to clean up.
bool CupsSpool::Submit(QString& sError)
{
    auto fail = [&](const QString& why) {
        sError = why;
        Discard();
        return false;
    };
    if (!m_sWriteError.isEmpty())
        return fail(m_sWriteError);
    if (!m_spool.isOpen())
        return fail(QStringLiteral("The print file is not open"));
    if (!m_spool.flush())
        return fail(QStringLiteral("The print file could not be written: ") + m_spool.errorString());
    // The file was opened for writing only, so it is reopened to be read from its start.
    m_spool.close();
    if (!m_spool.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The print file could not be read: ") + m_spool.errorString());
    const Http http = connectToScheduler();
    if (!http)
        return fail(QStringLiteral("The print service cannot be reached"));
    CupsOptions opts;
    for (const auto& kv : m_options)
        opts.count = cupsAddOption(kv.first.constData(), kv.second.constData(), opts.count, &opts.options);
    m_jobId = cupsCreateJob(http.get(), m_queue.constData(), m_title.constData(), opts.count, opts.options);
    // cupsCreateJob gives 0 on failure; with the id at 0, Discard has no job to cancel.
    if (m_jobId <= 0) {
        m_jobId = 0;
        return fail(lastError());
    }
    if (cupsStartDocument(http.get(), m_queue.constData(), m_jobId, m_title.constData(), m_format.constData(), 1) !=
        HTTP_STATUS_CONTINUE)
        return fail(lastError());
    QByteArray chunk;
    while (!(chunk = m_spool.read(kChunk)).isEmpty())
        if (cupsWriteRequestData(http.get(), chunk.constData(), size_t(chunk.size())) != HTTP_STATUS_CONTINUE)
            return fail(lastError());
    // read() gives an empty array both at the end and on an error; only atEnd() tells a whole
    // document from a cut one.
    if (!m_spool.atEnd())
        return fail(QStringLiteral("The print file could not be read: ") + m_spool.errorString());
    // The IPP success codes run up to this one, so a job accepted with ignored or conflicting
    // options still counts as sent.
    if (cupsFinishDocument(http.get(), m_queue.constData()) > IPP_STATUS_OK_CONFLICTING)
        return fail(lastError());
    m_bDone = true;
    m_bSent = true;
    removeFile();
    return true;
}

void CupsSpool::Discard()
{
    removeFile();
    // A sent job keeps its id, so JobId() still answers after a later Discard.
    if (!m_bSent)
        cancelJob();
    m_bDone = true;
}

void CupsSpool::removeFile()
{
    if (m_spool.fileName().isEmpty())
        return;
    // Closed first, because QFile does not take a new name while open. The empty name then marks
    // that there is no file.
    m_spool.close();
    m_spool.remove();
    m_spool.setFileName(QString());
}

void CupsSpool::cancelJob()
{
    const int id = m_jobId;
    // Cleared before the request, so a second call does not cancel again.
    m_jobId = 0;
    if (id <= 0)
        return;
    // A job begun for a document that did not arrive whole goes with its history.
    if (const Http http = connectToScheduler())
        cupsCancelJob2(http.get(), m_queue.constData(), id, 1);
}

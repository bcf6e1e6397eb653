/*
 * Collects raw printer output in one spooled CUPS document and sends it as a job at the end.
 * OpenTarget checks the queue and opens the spool, the Blurt methods turn their input into bytes
 * for write, and CloseTarget adds the form feed and submits. m_spool is the state they share: it
 * is set from a successful open until the close, and without it write returns -1. Failures are
 * traced and come back as return codes.
 */
#include "printers/classNWOSpool.h"

#include "core/classTrace.h"
#include "platform/CupsQueues.h"
#include "platform/CupsSpool.h"
#include "platform/DialogService.h"
#include "platform/PrinterDevice.h"

#include <QIODevice>
#include <cups/cups.h>

namespace {
const QString kPre = QStringLiteral("classNWOSpool::");
}

classNWOSpool::classNWOSpool() = default;

// A document dropped without CloseTarget is discarded (its spool file removed), never printed half.
classNWOSpool::~classNWOSpool() = default;

void classNWOSpool::trace(const QString& s) const { classTrace::Current().Log(kPre + s); }

void classNWOSpool::openFailed(const QString& text) const
{
    DialogService::Current().MsgBox(text, Vb::vbExclamation, kPre + QStringLiteral("OpenTarget"));
}

int16_t classNWOSpool::OpenTarget()
{
    const QString queue = m_sQueue.isEmpty() ? PrinterDevice::Current().DeviceName() : m_sQueue;
    bool ok = false;
    // The queue must be listed under exactly this name, letter case included, and must not be the
    // PDF queue. If it is not found, Open is not called and why stays empty, so just the general
    // message is shown.
    for (const CupsQueues::Queue& q : CupsQueues::List())
        ok = ok || (!q.isPdf && q.name == queue);
    auto spool = std::make_unique<CupsSpool>(queue, QString::fromLatin1(kDocName), CUPS_FORMAT_RAW);
    QString why;
    ok = ok && spool->Open(why);
    trace(QStringLiteral("OpenTarget - Ret / hPrinter: ") + QString::number(ok ? 1 : 0) + QStringLiteral(" / ") + queue);
    if (!ok) {
        if (!why.isEmpty())
            trace(QStringLiteral("OpenTarget - ") + why);
        openFailed(QStringLiteral("An error occurred opening the printer.") + QStringLiteral("\r\n") +
                   QStringLiteral("Make sure it is on-line and set up correctly."));
        return -1;
    }
    // The member is replaced only after a successful open, so a failed OpenTarget leaves an
    // earlier open document in place.
    m_spool = std::move(spool);
    m_jobId = 0;
    return 0;
}

int16_t classNWOSpool::write(const QByteArray& bytes)
{
    if (!m_spool)
        return -1;
    // Empty input succeeds without touching the spool, but only while a document is open, because
    // the check above comes first.
    if (bytes.isEmpty())
        return 0;
    QString why;
    if (!m_spool->Write(bytes, why)) {
        trace(QStringLiteral("WritePrinter failed: ") + why);
        return -1;
    }
    return 0;
}

int16_t classNWOSpool::Blurt(const QString& sOutTxt)
{
    // The whole text is encoded before anything is written, so a text with one character that has
    // no code sends nothing at all.
    QByteArray bytes;
    if (!NWOChannels::EncodeText(sOutTxt, bytes)) {
        classTrace::Current().SysError(kPre + QStringLiteral("BlurtStr(), sOutTxt=") + sOutTxt,
                                       TraceErr{NWOChannels::kErrNoByteCode,
                                                QStringLiteral("A character has no single-byte code."), kPre});
        return NWOChannels::kErrNoByteCode;
    }
    return write(bytes);
}

// The array is built from a length and a value, so a zero byte is sent like the others instead of
// ending the data.
int16_t classNWOSpool::BlurtByte(uint8_t bByte) { return write(QByteArray(1, char(bByte))); }

int16_t classNWOSpool::BlurtChunk(QIODevice& src, int32_t lSrcFileSize)
{
    if (lSrcFileSize <= 0)
        return 0;
    const QByteArray bytes = src.read(lSrcFileSize);
    // A short read sends nothing: with 100 bytes asked for and 60 left, the result is
    // kErrShortSource and none of the 60 reach the spool, although they have been taken from src.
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
    // Form feed, then the spooled document goes out as the job: any failure
    // fails the close (a job that was not committed did not print).
    const int16_t ff = m_spool ? write(QByteArray(1, '\x0C')) : int16_t(-1);
    trace(QStringLiteral("CloseTarget - Ret / Wrote: ") + QString::number(ff == 0 ? 1 : 0) + QStringLiteral(" / ") +
          QString::number(ff == 0 ? 1 : 0));
    if (!m_spool) {
        trace(QStringLiteral("CloseTarget - ClosePrinter: 0"));
        return -1;
    }
    // The document leaves the member before it is submitted or discarded, so the channel is closed
    // whatever the outcome, and a second CloseTarget returns -1.
    std::unique_ptr<CupsSpool> spool = std::move(m_spool);
    QString why;
    bool sent = false;
    if (ff == 0) {
        sent = spool->Submit(why);
        m_jobId = spool->JobId();
    } else {
        // Without its form feed the document is incomplete, so it is dropped and m_jobId keeps the
        // 0 that OpenTarget gave it.
        spool->Discard();
    }
    trace(QStringLiteral("CloseTarget - JobID:  ") + QString::number(m_jobId));
    // The submitted document is the job's end.
    trace(QStringLiteral("CloseTarget - EndDoc: ") + QString::number(sent ? 1 : 0));
    // The message box is for a failed submit alone; a failed form feed was already traced by write
    // and shows only in the return value.
    if (!sent && ff == 0) {
        trace(QStringLiteral("CloseTarget - ") + why);
        DialogService::Current().MsgBox(QStringLiteral("An error occurred starting the print job.") + QStringLiteral("\r\n") +
                                            QStringLiteral("Make sure the printer is on-line and set up correctly.") +
                                            QStringLiteral("\r\n\r\n") + why,
                                        Vb::vbExclamation, kPre + QStringLiteral("CloseTarget"));
    }
    trace(QStringLiteral("CloseTarget - ClosePrinter: 1"));
    return sent ? int16_t(0) : int16_t(-1);
}

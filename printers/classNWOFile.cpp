/*
 * Writes printer output to a file, as text lines or as raw bytes. classNWOFile_Setup() must come
 * first, since OpenTarget() takes the name and both mode flags from it. What Blurt(), BlurtByte()
 * and BlurtChunk() put out passes through writeBytes(), the one place that touches the file's
 * contents. Results are status numbers, 0 for success, and failures also go to the trace. m_bOpen,
 * set by OpenTarget() and cleared by CloseTarget(), decides whether a write may go ahead.
 */
#include "printers/classNWOFile.h"

#include "core/AppInfo.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "platform/DialogService.h"

namespace {
const QString kPre = QStringLiteral("classNWOFile::");

TraceErr ioError(int16_t n, const QString& desc) { return TraceErr{n, desc, kPre}; }
}

// Closes a file still open, but an error found here reaches nobody. A caller that needs the result
// calls CloseTarget() first.
classNWOFile::~classNWOFile()
{
    if (m_bOpen)
        m_file.close();
}

void classNWOFile::trace(const QString& s) const { classTrace::Current().Log(kPre + s); }

// Touches no file: an existing one stays as it is until OpenTarget() runs.
int16_t classNWOFile::classNWOFile_Setup(const QString& sFilename, bool bOpenAsBinary, bool bAppend)
{
    m_sFilename = sFilename;
    m_bBinary = bOpenAsBinary;
    m_bAppend = bAppend;
    return 0;
}

int16_t classNWOFile::OpenTarget()
{
    trace(QStringLiteral("OpenTarget() begin"));
    // A repeated open must stop here, before the delete below, or it would remove what this
    // channel has already written.
    if (m_bOpen) {
        trace(QStringLiteral("OpenTarget - already open"));
        return 0;
    }
    // Without append the old file is deleted first. If that fails, its error number is returned
    // and the channel stays closed, with the old file never opened for writing.
    if (!m_bAppend && QFile::exists(m_sFilename)) {
        trace(QStringLiteral("OpenTarget() deleting '") + m_sFilename + QStringLiteral("'"));
        const int16_t n = Globals1::fnbKillFile(m_sFilename, kPre + QStringLiteral("OpenTarget()"));
        if (n != 0) {
            trace(QStringLiteral("OpenTarget() fnbKillFile() returned error, ") + QStringLiteral("Error ") +
                  QString::number(n) + QStringLiteral(" occurred while trying to delete the file '") + m_sFilename +
                  QStringLiteral("'"));
            return n;
        }
    }
    m_file.setFileName(m_sFilename);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | (m_bAppend ? QIODevice::Append : QIODevice::Truncate);
    if (!m_file.open(mode)) {
        const int16_t n = 75;   // path/file access error
        classTrace::Current().SysError(
            kPre + QStringLiteral("OpenTarget() Error while trying to open '") + m_sFilename + QStringLiteral("'"),
            ioError(n, m_file.errorString()));
        return n;
    }
    m_bOpen = true;
    return 0;
}

// The flush hands Qt's buffer to the system at once, so an error such as a full disk is reported
// by the call that wrote the bytes and not by a later one.
int16_t classNWOFile::writeBytes(const QByteArray& bytes, const QString& what)
{
    // Every byte reaches the file or the write fails.
    if (m_file.write(bytes) != bytes.size() || !m_file.flush()) {
        classTrace::Current().SysError(kPre + what, ioError(NWOChannels::kErrDeviceIO, m_file.errorString()));
        return NWOChannels::kErrDeviceIO;
    }
    return 0;
}

// In text mode an empty string still writes its CR LF, a blank line. In binary mode nothing is
// added to the text, and an empty string returns 0 before the open check, even on a closed
// channel.
int16_t classNWOFile::Blurt(const QString& sOutTxt)
{
    const QString name = QStringLiteral("Blurt(), sOutTxt=") + sOutTxt;
    QByteArray bytes;
    if (!m_bBinary) {
        if (!m_bOpen) {
            trace(QStringLiteral("Blurt() Error, Blurt() called when file is closed."));
            return NWOChannels::kErrNotOpen;
        }
        // The whole text is encoded before the first byte is written, so a character without a
        // code leaves no half line in the file.
        if (!NWOChannels::EncodeText(sOutTxt, bytes)) {
            classTrace::Current().SysError(kPre + name, ioError(NWOChannels::kErrNoByteCode,
                                                                QStringLiteral("A character has no single-byte code.")));
            return NWOChannels::kErrNoByteCode;
        }
        return writeBytes(bytes + "\r\n", name);
    }
    if (sOutTxt.isEmpty())
        return 0;
    if (!NWOChannels::EncodeText(sOutTxt, bytes)) {
        classTrace::Current().SysError(kPre + name, ioError(NWOChannels::kErrNoByteCode,
                                                            QStringLiteral("A character has no single-byte code.")));
        return NWOChannels::kErrNoByteCode;
    }
    int16_t status = 0;
    if (!m_bOpen) {
        trace(QStringLiteral("BlurtByte() Error, file is closed."));
        status = NWOChannels::kErrNotOpen;
    } else {
        status = writeBytes(bytes, QStringLiteral("BlurtByte()"));
    }
    // Binary mode shows the user a message for a closed file or a failed write. Text mode and the
    // encoding error above return their status without one.
    if (status != 0) {
        const QString msg = QStringLiteral("Error encountered while writing to '") + m_sFilename + QStringLiteral("'") +
                            QStringLiteral("\r\n\r\n") + QStringLiteral("Error = ") + QString::number(status) +
                            QStringLiteral("\r\n\r\n") + QStringLiteral("[Details - ") + kPre +
                            QStringLiteral("Blurt(), BlurtByte() returned error]");
        DialogService::Current().MsgBox(msg, Vb::vbOKOnly, AppInfo::ProgramTitle());
        trace(QStringLiteral("Blurt() ") + msg);
    }
    return status;
}

// Meant for binary mode alone: in text mode it logs a logic error and returns 1, whether or not
// the file is open.
int16_t classNWOFile::BlurtByte(uint8_t bByte)
{
    if (!m_bBinary) {
        classTrace::Current().LogicErr(kPre, QStringLiteral("BlurtByte()"),
                                       QStringLiteral("called when object not opened 'as binary'"));
        return 1;
    }
    if (!m_bOpen) {
        trace(QStringLiteral("BlurtByte() Error, file is closed."));
        return NWOChannels::kErrNotOpen;
    }
    return writeBytes(QByteArray(1, char(bByte)), QStringLiteral("BlurtByte()"));
}

// Copies lSrcFileSize bytes from the source's current position in pieces of at most kPiece. 40000
// bytes go out as 16384, 16384 and 7232. A size of 0 or less copies nothing and returns 0.
int16_t classNWOFile::BlurtChunk(QIODevice& src, int32_t lSrcFileSize)
{
    if (!m_bBinary) {
        classTrace::Current().LogicErr(kPre, QStringLiteral("BlurtChunk()"),
                                       QStringLiteral("called when object not opened 'as binary'"));
        return 1;
    }
    if (!m_bOpen) {
        trace(QStringLiteral("BlurtChunk() Error, file is closed."));
        return NWOChannels::kErrNotOpen;
    }
    int32_t copied = 0;
    while (copied < lSrcFileSize) {
        const int32_t piece = std::min(kPiece, lSrcFileSize - copied);
        const QByteArray bytes = src.read(piece);
        // A read error also lands here, as read() then gives an empty array. Pieces copied before
        // it stay in the file.
        if (bytes.size() != piece) {
            // A short source would leave a damaged graphic: the copy fails.
            classTrace::Current().SysError(kPre + QStringLiteral("BlurtChunk()"),
                                           ioError(NWOChannels::kErrShortSource,
                                                   QStringLiteral("The source ended after %1 of %2 bytes.")
                                                       .arg(copied + std::max<qsizetype>(bytes.size(), 0))
                                                       .arg(lSrcFileSize)));
            return NWOChannels::kErrShortSource;
        }
        if (const int16_t s = writeBytes(bytes, QStringLiteral("BlurtChunk()")); s != 0)
            return s;
        copied += piece;
    }
    return 0;
}

int16_t classNWOFile::CloseTarget()
{
    if (!m_bOpen)
        return 0;
    // The handle is read for the error text below and must be taken before close(), after which
    // the file has none.
    const int fd = m_file.handle();
    const bool flushed = m_file.flush();
    m_file.close();
    // Cleared even when the close fails, so a second CloseTarget() returns 0 and the channel can
    // be opened again.
    m_bOpen = false;
    if (!flushed || m_file.error() != QFileDevice::NoError) {
        classTrace::Current().SysError(kPre + QStringLiteral("CloseTarget() Error while trying to close File='") +
                                           m_sFilename + QStringLiteral("' m_nFileNum=") + QString::number(fd),
                                       ioError(NWOChannels::kErrDeviceIO, m_file.errorString()));
        return NWOChannels::kErrDeviceIO;
    }
    return 0;
}

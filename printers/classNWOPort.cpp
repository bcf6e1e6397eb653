/*
 * Sends printer output to a serial port or to a device file, a choice classNWOPort_Setup() makes
 * from the port name. OpenTarget() then runs serialOpen() or deviceOpen(), and the Blurt methods
 * hand their bytes to commWrite() or deviceWrite(). The serial path goes through one QSerialPort
 * shared by all objects of the class, while the device path has its own descriptor, m_fd. Serial
 * writes are buffered: each waits for the output before it to drain, and CloseTarget() waits for
 * the last. Setup must precede the open, and a write to a channel that is not open returns
 * kErrNotOpen.
 */
#include "printers/classNWOPort.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/ini.h"
#include "platform/DialogService.h"
#include "printers/PrinterServices.h"
#include "printers/SerialLine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIODevice>
#include <QRegularExpression>
#include <QSerialPort>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace {
const QString kPre = QStringLiteral("classNWOPort::");

// "COM12:" -> 12; 0 when the name is not COMn or LPTn with that prefix.
int portNumber(const QString& sPort, const QString& prefix)
{
    // One to three digits are taken, with or without the colon. "COM0" gives 0, which callers
    // treat as no match, so numbering starts at 1.
    static const QRegularExpression re(QStringLiteral("^(COM|LPT)(\\d{1,3}):?$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sPort.trimmed());
    if (!m.hasMatch() || m.captured(1).compare(prefix, Qt::CaseInsensitive) != 0)
        return 0;
    return m.captured(2).toInt();
}

// The settings string and flow code in the form QSerialPort takes. parseSettings() never touches
// bXonToo except for flow code 3, so it relies on a freshly made object.
struct SerialSettings {
    qint32 baud = 0;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits data = QSerialPort::Data8;
    QSerialPort::StopBits stop = QSerialPort::OneStop;
    QSerialPort::FlowControl flow = QSerialPort::NoFlowControl;
    bool bXonToo = false;   // flow code 3: XON/XOFF besides RTS/CTS
};

// Empty text when the settings can be given, else what is wrong.
QString parseSettings(const QString& sSet, int16_t nFlow, SerialSettings& out)
{
    // Takes a string such as "9600,N,8,1". Empty fields count, so "9600,,8,1" passes this test and
    // fails at the parity.
    const QStringList f = sSet.split(QLatin1Char(','));
    if (f.size() != 4)
        return QStringLiteral("The serial settings \"%1\" are not baud rate, parity, data bits and stop bits.").arg(sSet);
    bool ok = false;
    const QString baud = f[0].trimmed();
    out.baud = baud.toInt(&ok);
    // Zero and negative rates are refused along with text that is no number.
    if (!ok || out.baud <= 0)
        return QStringLiteral("The baud rate \"%1\" is not a number.").arg(baud);
    const QString p = f[1].trimmed().toUpper();
    if (p == QLatin1String("N")) out.parity = QSerialPort::NoParity;
    else if (p == QLatin1String("O")) out.parity = QSerialPort::OddParity;
    else if (p == QLatin1String("E")) out.parity = QSerialPort::EvenParity;
    else if (p == QLatin1String("M")) out.parity = QSerialPort::MarkParity;
    else if (p == QLatin1String("S")) out.parity = QSerialPort::SpaceParity;
    else return QStringLiteral("The parity \"%1\" is not N, O, E, M or S.").arg(f[1].trimmed());
    const QString d = f[2].trimmed();
    if (d == QLatin1String("5")) out.data = QSerialPort::Data5;
    else if (d == QLatin1String("6")) out.data = QSerialPort::Data6;
    else if (d == QLatin1String("7")) out.data = QSerialPort::Data7;
    else if (d == QLatin1String("8")) out.data = QSerialPort::Data8;
    else return QStringLiteral("%1 data bits cannot be set on a serial port of this system (it takes 5 to 8); "
                               "set the printer and this port to 7 or 8.").arg(d);
    const QString s = f[3].trimmed();
    if (s == QLatin1String("1")) out.stop = QSerialPort::OneStop;
    else if (s == QLatin1String("2")) out.stop = QSerialPort::TwoStop;
    else return QStringLiteral("%1 stop bits cannot be set on a serial port of this system (it takes 1 or 2); "
                               "set the printer and this port to 1 or 2.").arg(s);
    switch (nFlow) {
    case 0: out.flow = QSerialPort::NoFlowControl; break;
    case 1: out.flow = QSerialPort::SoftwareControl; break;
    case 2: out.flow = QSerialPort::HardwareControl; break;
    // QSerialPort holds one kind of flow control at a time. RTS/CTS is chosen here, and bXonToo
    // tells serialOpen() to add XON/XOFF through termios.
    case 3:
        out.flow = QSerialPort::HardwareControl;
        out.bXonToo = true;
        break;
    default: return QStringLiteral("The flow control %1 is not 0, 1, 2 or 3.").arg(nFlow);
    }
    return {};
}
}


// Since every channel gets this same object, opening a second serial channel takes the port away
// from the first.
QSerialPort& classNWOPort::commNWP()
{
    static QSerialPort* port = new QSerialPort();   // lives for the whole run
    return *port;
}

// "COM3:" reads setting COM3 and falls back to /dev/ttyS2; "LPT1" falls back to /dev/usb/lp0. A
// relative path gives an empty string, which both open methods treat as an error.
QString classNWOPort::DevicePath(const QString& sPort)
{
    if (const int n = portNumber(sPort, QStringLiteral("COM")); n > 0)
        return ini::ReadIniValue(QStringLiteral("Ports"), QStringLiteral("COM%1").arg(n),
                                 QStringLiteral("/dev/ttyS%1").arg(n - 1));
    if (const int n = portNumber(sPort, QStringLiteral("LPT")); n > 0)
        return ini::ReadIniValue(QStringLiteral("Ports"), QStringLiteral("LPT%1").arg(n),
                                 QStringLiteral("/dev/usb/lp%1").arg(n - 1));
    const QString t = sPort.trimmed();
    return t.startsWith(QLatin1Char('/')) ? t : QString();
}

// Covers the device path alone. The shared serial port is closed by CloseTarget() or by the next
// serialOpen().
classNWOPort::~classNWOPort()
{
    if (m_fd >= 0)
        ::close(m_fd);   // releases the lock too
}

void classNWOPort::trace(const QString& s) const { classTrace::Current().Log(kPre + s); }

void classNWOPort::classNWOPort_Setup(const QString& sPrinterLoc, const QString& sCSet, int16_t nCFlow)
{
    m_sPort = sPrinterLoc;
    m_sSettings = sCSet;
    m_nFlow = nCFlow;
    // Looks at three letters only, so "COMX" counts as serial too and is turned down later, in
    // serialOpen(), for having no number.
    m_bSerial = sPrinterLoc.left(3).toUpper() == QLatin1String("COM");
}

int16_t classNWOPort::OpenTarget()
{
    if (m_bOpen) {
        trace(QStringLiteral("OpenTarget - already open"));
        return 0;
    }
    return m_bSerial ? serialOpen() : deviceOpen();
}

// Checks the settings text, opens the device, then applies the settings one by one. m_bOpen is set
// only when none was refused; after a refusal the port is closed again.
int16_t classNWOPort::serialOpen()
{
    QSerialPort& port = commNWP();
    auto fail = [&](int16_t n, const QString& desc) {
        classTrace::Current().SysError(kPre + QStringLiteral("OpenTarget"), TraceErr{n, desc, kPre});
        return n;
    };
    // Another channel may have left the shared port open, and it has to be closed before it can be
    // opened under a new name.
    if (port.isOpen())
        port.close();
    SerialSettings s;
    if (const QString why = parseSettings(m_sSettings, m_nFlow, s); !why.isEmpty())
        return fail(kErrSettings, why);
    const QString device = DevicePath(m_sPort);
    if (device.isEmpty() || portNumber(m_sPort, QStringLiteral("COM")) == 0)
        return fail(kErrNoPort, QStringLiteral("\"%1\" names no serial port.").arg(m_sPort));
    port.setPortName(device);
    if (!port.open(QIODevice::WriteOnly)) {
        // The error code and text are copied before clearError() resets them.
        const QSerialPort::SerialPortError e = port.error();
        const QString desc = QStringLiteral("%1 (%2): %3").arg(m_sPort, device, port.errorString());
        port.clearError();
        return fail(e == QSerialPort::DeviceNotFoundError ? kErrNoPort : kErrPortBusy, desc);
    }
    // A pseudo-terminal has no line: it refuses parity and data bits, which mean nothing there.
    struct stat st {};
    // Linux gives the device majors 136 to 143 to the slave side of pseudo-terminals.
    const bool pty = ::fstat(port.handle(), &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) >= 136 &&
                     major(st.st_rdev) <= 143;
    QStringList refused;
    // Refusals are collected instead of ending at the first, so one message names them all.
    // Clearing the error lets the next setting report its own text.
    auto apply = [&](const char* what, bool ok, bool lineOnly) {
        if (ok)
            return;
        if (pty && lineOnly)
            trace(QStringLiteral("OpenTarget - the pseudo-terminal ignores the ") + QLatin1String(what));
        else
            refused << QLatin1String(what) + QStringLiteral(": ") + port.errorString();
        port.clearError();
    };
    // A rate off the fixed list is set last, through the kernel's own rate field.
    const bool fixedRate = SerialLine::IsStandardRate(s.baud);
    if (fixedRate)
        apply("baud rate", port.setBaudRate(s.baud), false);
    apply("data bits", port.setDataBits(s.data), true);
    apply("parity", port.setParity(s.parity), true);
    apply("stop bits", port.setStopBits(s.stop), false);
    apply("flow control", port.setFlowControl(s.flow), false);
    // Has to follow setFlowControl(), which sets the same flags for RTS/CTS alone.
    if (s.bXonToo) {
        termios tio {};
        bool ok = ::tcgetattr(port.handle(), &tio) == 0;
        if (ok) {
            tio.c_iflag |= IXON | IXOFF;
            tio.c_cflag |= CRTSCTS;
            // tcsetattr() reports success when it could make just some of the changes, so the
            // flags are read back to see that both kinds of flow control were taken.
            ok = ::tcsetattr(port.handle(), TCSANOW, &tio) == 0 && ::tcgetattr(port.handle(), &tio) == 0 &&
                 (tio.c_iflag & IXON) != 0 && (tio.c_cflag & CRTSCTS) != 0;
        }
        if (!ok)
            refused << QStringLiteral("flow control: RTS/CTS with Xon/Xoff not taken");
    }
    // Falling back to the nearest rate is not a refusal and the open goes on. It fails only if the
    // port turns that rate down as well.
    if (!fixedRate && !SerialLine::SetRate(port.handle(), s.baud)) {
        const int32_t nearest = SerialLine::NearestStandardRate(s.baud);
        trace(QStringLiteral("OpenTarget - %1 takes no baud rate of %2; the nearest, %3, is used")
                  .arg(device)
                  .arg(s.baud)
                  .arg(nearest));
        apply("baud rate", port.setBaudRate(nearest), false);
    }
    if (!refused.isEmpty()) {
        const QString desc = QStringLiteral("%1 (%2) refused the settings %3, %4: %5")
                                 .arg(m_sPort, device, m_sSettings, QString::number(m_nFlow), refused.join(QStringLiteral("; ")));
        port.close();
        return fail(kErrSettings, desc);
    }
    trace(QStringLiteral("OpenTarget - Comm open on: ") + m_sPort);
    m_bOpen = true;
    return 0;
}

// n carries the system's error number through the steps, with 0 meaning success. Each failing step
// leaves m_fd at -1, so the destructor has nothing to close.
int16_t classNWOPort::deviceOpen()
{
    const QString device = DevicePath(m_sPort);
    int n = 0;
    if (device.isEmpty()) {
        n = ENOENT;
    } else {
        // Non-blocking open, so a device nobody reads (a FIFO) fails instead of hanging.
        m_fd = ::open(device.toLocal8Bit().constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0) {
            // A FIFO that nobody reads ends here with ENXIO, an effect of the non-blocking open.
            n = errno;
        } else if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            // errno is saved before close(), which may change it. The lock is advisory: it keeps
            // out programs that also call flock() on the device, such as another copy of this one,
            // and not those that simply write.
            n = errno;
            ::close(m_fd);
            m_fd = -1;
        } else {
            ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
            // A regular file is an output file, never written over in place.
            struct stat st {};
            // The test uses the open descriptor, so it concerns the very file that will be
            // written. Emptying waits until the lock is held, which is why the open has no
            // O_TRUNC: a file another job has locked keeps its contents.
            if (::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode)) {
                const bool ok = m_bAppend ? ::lseek(m_fd, 0, SEEK_END) >= 0 : ::ftruncate(m_fd, 0) == 0;
                // Again errno has to be read before the close.
                if (!ok) {
                    n = errno;
                    ::close(m_fd);
                    m_fd = -1;
                } else if (m_bAppend) {
                    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_APPEND);
                }
            }
        }
    }
    if (n == 0) {
        trace(QStringLiteral("OpenTarget - 32 bit - ") + m_sPort + QStringLiteral(" - ") + QString::number(m_fd));
        m_bOpen = true;
        return 0;
    }
    trace(QStringLiteral("OpenTarget - ERROR - CreateFile:m_lPort32 = ") + QString::number(m_fd) +
          QStringLiteral(" error=") + QString::number(n));
    m_bOpen = false;
    const QString crlf = QStringLiteral("\r\n");
    DialogService::Current().MsgBox(
        QStringLiteral("The printer port could not be opened:  ") + m_sPort + crlf + crlf +
            QStringLiteral("It may be in use by another program or peripheral.") + crlf +
            QStringLiteral("You may need to stop the conflicting program and re-start the Veltrane.") + crlf +
            QStringLiteral("Make sure the port's device (") + (device.isEmpty() ? QStringLiteral("none") : device) +
            QStringLiteral(") exists and that you may write to it; the section [Ports] of settings.ini names it.") +
            crlf + crlf + QStringLiteral("[System error ") + QString::number(n) + QStringLiteral(": ") +
            QString::fromLocal8Bit(std::strerror(n)) + QStringLiteral("]"),
        Vb::vbCritical, classTrace::ErrorTitle());
    // This is a plain system error number, unlike the kErr numbers the serial path returns.
    return int16_t(n);
}

// Waits until nothing is left to send and returns 0. It gives up with kErrWaitGivenUp on a cancel,
// or when the count of waiting bytes has not fallen for SerialDrain::TimeoutMs(). The limit
// restarts with progress, so a slow printer may take far longer in total.
int16_t classNWOPort::waitDrained(const QString& routine)
{
    QSerialPort& port = commNWP();
    // Adds Qt's own buffer to the kernel's output queue: 300 bytes in the first and 200 in the
    // second count as 500. If the kernel cannot tell its queue, that part counts as 0.
    auto pending = [&port]() -> qint64 {
        int queued = 0;
        if (port.handle() >= 0 && ::ioctl(port.handle(), TIOCOUTQ, &queued) != 0)
            queued = 0;
        return port.bytesToWrite() + queued;
    };
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    qint64 last = -1;
    for (;;) {
        // Keeps the program's windows responding during a long wait.
        QCoreApplication::processEvents();
        if (port.bytesToWrite() > 0)
            port.waitForBytesWritten(20);
        const qint64 now = pending();
        // Tested before the cancel, so output that has already gone out counts as success even in
        // a cancelled job.
        if (now == 0)
            return 0;
        if (!port.isOpen())
            break;
        // last holds the lowest count so far. Going from 500 to 480 restarts the clock; staying at
        // 480 does not. The -1 makes the first pass store its count.
        if (last < 0 || now < last) {
            last = now;
            sinceProgress.restart();
        }
        const bool cancelled = SerialDrain::Cancelled();
        if (cancelled || sinceProgress.elapsed() >= SerialDrain::TimeoutMs()) {
            const QString why = cancelled ? QStringLiteral("the print job was cancelled")
                                          : QStringLiteral("the printer took no data for %1 seconds")
                                                .arg(SerialDrain::TimeoutMs() / 1000.0);
            trace(routine + QStringLiteral(" - output not drained: ") + why + QStringLiteral(", ") +
                  QString::number(now) + QStringLiteral(" bytes left"));
            // A cancel is only traced, while a printer that stopped taking data is reported as an
            // error.
            if (!cancelled)
                classTrace::Current().SysError(
                    kPre + routine,
                    TraceErr{kErrWaitGivenUp,
                             QStringLiteral("The printer on %1 does not take its data (%2 bytes waiting).")
                                 .arg(m_sPort)
                                 .arg(now),
                             kPre});
            return kErrWaitGivenUp;
        }
        // With bytes in Qt's buffer, waitForBytesWritten() above already paces the loop. Once just
        // the kernel's queue is left, it is polled every 10 ms, and without the pause the loop
        // would spin.
        if (port.bytesToWrite() == 0)
            ::usleep(10000);
    }
    return kErrSerialIO;
}

// Success means that QSerialPort accepted the bytes, not that they were sent. If they get stuck,
// the next write or CloseTarget() returns the error.
int16_t classNWOPort::commWrite(const QByteArray& bytes, const QString& routine)
{
    if (!m_bOpen)
        return NWOChannels::kErrNotOpen;
    if (const int16_t s = waitDrained(routine); s != 0)
        return s;
    QSerialPort& port = commNWP();
    if (port.write(bytes) != bytes.size()) {
        classTrace::Current().SysError(kPre + routine, TraceErr{kErrSerialIO, port.errorString(), kPre});
        port.clearError();
        return kErrSerialIO;
    }
    return 0;
}

// Repeats until all bytes are taken. If the device takes 600 of 1000, a warning is logged and the
// next write starts at offset 600. After an error, bytes already taken are not called back.
int16_t classNWOPort::deviceWrite(const QByteArray& bytes, const QString& routine)
{
    if (!m_bOpen || m_fd < 0)
        return NWOChannels::kErrNotOpen;
    qsizetype done = 0;
    while (done < bytes.size()) {
        // deviceOpen() made the descriptor blocking again, so a busy printer holds the program in
        // this call, with no time limit or cancel as on the serial path.
        const ssize_t w = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        // A signal interrupted the call before any byte was taken, so the same write is simply
        // repeated.
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0) {
            // Kept before the logging, which may overwrite errno.
            const int n = errno;
            classTrace::Current().Log(QStringLiteral("ERROR - ") + routine +
                                      QStringLiteral(" - WriteFile failed - GetLastError: ") + QString::number(n));
            return int16_t(n);
        }
        if (w < bytes.size() - done)
            classTrace::Current().Log(QStringLiteral("WARNING - ") + routine + QStringLiteral(" - wrote ") +
                                      QString::number(done + w) + QStringLiteral(" of ") + QString::number(bytes.size()));
        // A device that takes nothing fails the write; the rest of a short one is written on.
        if (w == 0)
            return int16_t(EIO);
        done += w;
    }
    return 0;
}

// Sends the text with no line end added, so the caller supplies any CR LF. Encoding comes first,
// so a character without a code sends nothing.
int16_t classNWOPort::Blurt(const QString& sOut)
{
    QByteArray bytes;
    if (!NWOChannels::EncodeText(sOut, bytes)) {
        classTrace::Current().SysError(kPre + QStringLiteral("BlurtStr(), sOutTxt=") + sOut,
                                       TraceErr{NWOChannels::kErrNoByteCode,
                                                QStringLiteral("A character has no single-byte code."), kPre});
        return NWOChannels::kErrNoByteCode;
    }
    return m_bSerial ? commWrite(bytes, QStringLiteral("fnCommBlurtStr()"))
                     : deviceWrite(bytes, QStringLiteral("fnParallelBlurtStr"));
}

// On a serial port each byte first waits for the one before it to drain, so longer data goes
// better through Blurt() or BlurtChunk().
int16_t classNWOPort::BlurtByte(uint8_t bByte)
{
    const QByteArray b(1, char(bByte));
    return m_bSerial ? commWrite(b, QStringLiteral("fnCommBlurtByte()")) : deviceWrite(b, QStringLiteral("fnParallelBlurtByte"));
}

int16_t classNWOPort::BlurtChunk(QIODevice& src, int32_t lSrcFileSize)
{
    // Serial pieces are 511 bytes, so 1200 bytes go out as 511, 511 and 178. The device path reads
    // the whole source into memory as one piece.
    const int32_t piece = m_bSerial ? kOutBufferSize - 1 : std::max<int32_t>(lSrcFileSize, 1);
    int32_t sent = 0;
    while (sent < lSrcFileSize) {
        const int32_t n = std::min(piece, lSrcFileSize - sent);
        const QByteArray bytes = src.read(n);
        // The pieces before this one have already been passed on, so the printer may hold part of
        // a graphic when the error is returned.
        if (bytes.size() != n) {
            classTrace::Current().Log(kPre + QStringLiteral("BlurtChunk - the source ended after ") +
                                      QString::number(sent + std::max<qsizetype>(bytes.size(), 0)) +
                                      QStringLiteral(" of ") + QString::number(lSrcFileSize));
            return NWOChannels::kErrShortSource;
        }
        const int16_t s = m_bSerial ? commWrite(bytes, QStringLiteral("fnCommBlurtChunk()"))
                                    : deviceWrite(bytes, QStringLiteral("fnParallelBlurtChunk"));
        if (s != 0)
            return s;
        sent += n;
    }
    return 0;
}

// The channel ends up closed whatever happens; the status says whether the output got out. A call
// on a channel that is not open returns 0.
int16_t classNWOPort::CloseTarget()
{
    if (!m_bOpen)
        return 0;
    int16_t status = 0;
    if (m_bSerial) {
        status = waitDrained(QStringLiteral("CloseTarget()"));
        QSerialPort& port = commNWP();
        // Must come before close(), since closing a serial device with output still queued can
        // block while the driver goes on trying to send it.
        if (status != 0)
            port.clear(QSerialPort::Output);   // what the printer never took is dropped
        port.close();
    } else {
        if (::close(m_fd) != 0) {
            status = int16_t(errno);
            trace(QStringLiteral("CloseTarget - ERROR - CloseHandle: GetLastError=") + QString::number(status));
        }
        // Reset after a failed close too: Linux frees the descriptor even then, and a second close
        // could hit another file that was given the same number.
        m_fd = -1;
    }
    m_bOpen = false;
    return status;
}

#pragma once
// Output channel to a port the program opens itself.
// - "COMn:" (any case) takes the serial path: the program's one serial port
//   (QSerialPort) on the device of setting COMn of section Ports (default
//   /dev/ttyS{n-1}), with a settings string "baud,parity,data,stop" and a
//   flow code (0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both). A rate off the fixed
//   list (56700) is set as such, or the nearest fixed rate with a trace line
//   when the device refuses it. Settings Linux cannot give (4 data bits,
//   1.5 stop bits) fail the open with a message. Every write and the close
//   first wait until the output has drained; the wait gives up after a time
//   without progress or when the print job is cancelled, and the operation
//   fails.
// - Any other name takes the device path: "LPTn:" maps through setting LPTn
//   of section Ports (default /dev/usb/lp{n-1}), an absolute path stands for
//   itself. The device is opened write-only and exclusively (flock); every
//   byte is written or the operation fails with the system's error number.
//   A path naming a regular file is written as an output file: emptied when
//   opened, or appended to by a later document of the same job.

#include "printers/INWOChannel.h"

#include <functional>

class QSerialPort;

class classNWOPort : public INWOChannel {
public:
    classNWOPort() = default;
    ~classNWOPort() override;

    void classNWOPort_Setup(const QString& sPrinterLoc, const QString& sCSet, int16_t nCFlow);
    // A later document of the job: a regular file is appended to.
    void SetAppend(bool bAppend) { m_bAppend = bAppend; }

    QString sClassName() const override { return QStringLiteral("classNWOPort"); }
    int16_t OpenTarget() override;
    int16_t Blurt(const QString& sOut) override;
    int16_t BlurtByte(uint8_t bByte) override;
    int16_t BlurtChunk(QIODevice& src, int32_t lSrcFileSize) override;
    int16_t CloseTarget() override;

    bool IsSerial() const { return m_bSerial; }
    bool IsOpen() const { return m_bOpen; }
    int32_t m_lPort32() const { return m_fd; }

    // The device a port name opens: COMn and LPTn through the Ports
    // settings, an absolute path as given; empty when the name maps to none.
    static QString DevicePath(const QString& sPort);

    // Serial output buffer size; chunks go out one byte short of it.
    static constexpr int32_t kOutBufferSize = 512;
    // Error numbers of the serial path.
    static constexpr int16_t kErrSettings = 380;     // a setting the port cannot take
    static constexpr int16_t kErrNoPort = 8002;      // no such serial port
    static constexpr int16_t kErrPortBusy = 8005;    // in use or not permitted
    static constexpr int16_t kErrSerialIO = 8015;    // a write the port refused
    static constexpr int16_t kErrWaitGivenUp = 8020; // the output did not drain

    // The drain wait's limit and the job's cancel: SerialDrain (printers/PrinterServices.h).
    // The program's one serial port (created on first use).
    static QSerialPort& commNWP();

private:
    int16_t serialOpen();
    int16_t deviceOpen();
    int16_t waitDrained(const QString& routine);
    int16_t commWrite(const QByteArray& bytes, const QString& routine);
    int16_t deviceWrite(const QByteArray& bytes, const QString& routine);
    void trace(const QString& s) const;

    QString m_sPort;
    QString m_sSettings;
    int16_t m_nFlow = 0;
    bool m_bSerial = false;
    bool m_bOpen = false;
    bool m_bAppend = false;
    int m_fd = -1;
};

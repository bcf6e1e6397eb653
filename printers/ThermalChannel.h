#pragma once
// The output channel a thermal driver opens for one document: a port, a raw
// job through the spooler (the printer object selects the queue first) or a
// file.

#include "printers/INWOChannel.h"

#include <QString>
#include <cstdint>
#include <memory>

class classPrinterMDI;

namespace ThermalChannel {

struct Request {
    int16_t nDest = 1;   // 1 port, 2 spooler, 3 file
    classPrinterMDI* owner = nullptr;
    QString sPrinterName;
    QString sPort;
    QString sComSettings;
    int16_t nComFlow = 1;
    QString sFile;
    bool bBinaryFile = true;
    // A later document of the same job: the file (or a port that is a
    // regular file) is appended to.
    bool bAppend = false;
};

// Makes the channel for the destination. 0; or the spooler's error after the
// message that its queue cannot be found; or 1 after the logic error of an
// unknown destination (reported under sModule and sRoutine).
// sSpoolTrace: the trace line of a spooler destination without its Windows
// printer (followed by the error); empty: sModule, sRoutine and
// " SetWinPrinter() failed, returned error=".
int16_t Make(const Request& req, const QString& sModule, const QString& sRoutine, std::unique_ptr<INWOChannel>& out,
             const QString& sSpoolTrace = {});

// Command text on its way to a channel: handed over in large pieces (and
// before any binary data), so that a job of many labels makes few writes.
class CommandQueue {
public:
    // Queues the text, with CR LF when bLine. 0, or the status of the flush a
    // large queue makes; kErrNotOpen without a channel.
    int16_t Add(INWOChannel* pipe, const QString& sText, bool bLine, const QString& sPlace);
    // Hands the queue to the channel: 0, or the channel's status (traced under
    // sPlace, which also names an unexpected error).
    int16_t Flush(INWOChannel* pipe, const QString& sPlace);
    void Clear() { m_sOut.clear(); }

private:
    QString m_sOut;
};

}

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
    // A later document of the same job: the file is appended to.
    bool bAppend = false;
};

// Makes the channel for the destination. 0; or the spooler's error after the
// message that its queue cannot be found; or 1 after the logic error of an
// unknown destination (reported under sModule and sRoutine).
int16_t Make(const Request& req, const QString& sModule, const QString& sRoutine, std::unique_ptr<INWOChannel>& out);

}

#include "printers/ThermalChannel.h"

#include "core/classTrace.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "print/classPrinterMDI.h"
#include "printers/classNWOFile.h"
#include "printers/classNWOPort.h"
#include "printers/classNWOSpool.h"
#include "text/classPtResource.h"

#include <utility>

namespace ThermalChannel {

int16_t Make(const Request& req, const QString& sModule, const QString& sRoutine, std::unique_ptr<INWOChannel>& out,
             const QString& sSpoolTrace)
{
    out.reset();
    switch (req.nDest) {
    case 1: {
        auto port = std::make_unique<classNWOPort>();
        port->classNWOPort_Setup(req.sPort, req.sComSettings, req.nComFlow);
        port->SetAppend(req.bAppend);
        out = std::move(port);
        return 0;
    }
    case 2: {
        // The printer object reports only a failure.
        int16_t err = 0;
        if (req.owner)
            req.owner->SetWinPrinter(req.sPrinterName, req.sPort, true, err);
        else
            err = 1;
        if (err != 0) {
            if (g_bTraceOn)
                classTrace::Current().Log((sSpoolTrace.isEmpty()
                                               ? sModule + sRoutine + QStringLiteral(" SetWinPrinter() failed, returned error=")
                                               : sSpoolTrace) +
                                          QString::number(err));
            DialogService::Current().MsgBox(g_objPtResource.ID_EXTRA_String18() + req.sPort + QStringLiteral(". ") +
                                                g_objPtResource.ID_EXTRA_String19(),
                                            Vb::vbExclamation, g_objPtResource.ID_EXTRA_String20());
            return err;
        }
        out = std::make_unique<classNWOSpool>();
        return 0;
    }
    case 3: {
        auto file = std::make_unique<classNWOFile>();
        file->classNWOFile_Setup(req.sFile, req.bBinaryFile, req.bAppend);
        out = std::move(file);
        return 0;
    }
    default:
        classTrace::Current().LogicErr(sModule, sRoutine, QStringLiteral("nNWP_Dest invalid"));
        return 1;
    }
}

int16_t CommandQueue::Add(INWOChannel* pipe, const QString& sText, bool bLine, const QString& sPlace)
{
    if (!pipe) {
        if (g_bTraceOn)
            classTrace::Current().Log(sPlace + QStringLiteral(" BUT m_Pipe is NOTHING!!!"));
        return NWOChannels::kErrNotOpen;
    }
    m_sOut += sText;
    if (bLine)
        m_sOut += QStringLiteral("\r\n");
    return m_sOut.size() >= 32768 ? Flush(pipe, sPlace) : int16_t(0);
}

int16_t CommandQueue::Flush(INWOChannel* pipe, const QString& sPlace)
{
    if (m_sOut.isEmpty())
        return 0;
    if (!pipe) {
        m_sOut.clear();
        return NWOChannels::kErrNotOpen;
    }
    const QString out = std::exchange(m_sOut, QString());
    try {
        const int16_t r = pipe->Blurt(out);
        if (r != 0 && g_bTraceOn)
            classTrace::Current().Log(sPlace + QStringLiteral(" m_Pipe.Blurt() returned error=") + QString::number(r) +
                                      QStringLiteral(" String='") + out + QStringLiteral("'"));
        return r;
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(sPlace, err);
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
}

}

// Making the document's office printer the current printer device.
#include "print/classPrinterMDI.h"

#include "core/classTrace.h"
#include "platform/CupsQueues.h"
#include "platform/DialogService.h"
#include "platform/PrinterDevice.h"
#include "print/IPrinterCatalogue.h"
#include "print/PrintServices.h"
#include "text/classPtResource.h"

#include <QCoreApplication>

void classPrinterMDI::SetWinPrinter(const QString& sName, const QString& sLoc, bool bErrorWhenNotFound,
                                    int16_t& nReturnedError)
{
    const QString pre = QStringLiteral("classPrinterMDI::");
    classTrace& trace = classTrace::Current();
    trace.Log(pre + QStringLiteral("SetWinPrinter - setting:  ") + sName + QStringLiteral(" - ") + sLoc);

    QString device, port;
    if (m_nPType == kPRN_Win) {
        device = sName.isEmpty() ? m_sPrinterName : sName;
        port = sLoc.isEmpty() ? m_sPrinterLoc : sLoc;
    } else {
        port = sLoc;
        device = PrinterCatalogue::Current().GetSpoolName(sLoc);
    }

    bool found = false;
    for (const CupsQueues::Queue& q : CupsQueues::List()) {
        if (q.port == port && q.name == device) {
            PrinterDevice& printer = PrinterDevice::Current();
            // A document in progress on this very printer is kept.
            if (!printer.IsDocOpen() || printer.DeviceName() != q.name || printer.Port() != q.port)
                printer.Select(q);
            found = true;
            break;
        }
    }

    if (!found && bErrorWhenNotFound) {
        nReturnedError = 1;
        return;
    }
    QCoreApplication::processEvents();
    if (found)
        return;

    DialogService::Current().MsgBox(g_objPtResource.ID_CLS_PTRMDI_SELECTED_PRINTER_NOT_AVAIL() + QStringLiteral(" (") +
                                        device + port + QStringLiteral(")") + QStringLiteral("\n") +
                                        g_objPtResource.ID_CLS_PTRMDI_ENSURE_NOT_DELETED(),
                                    Vb::vbExclamation, g_objPtResource.ID_CLS_PTRMDI_PRINTER_NOT_AVAIL());
    PrinterCatalogue::Current().InitAvailPtrs();
    nReturnedError = kPrinterNotInstalled;
    trace.Log(pre + QStringLiteral("SetWinPrinter - NotFound - ") + QString::number(kPrinterNotInstalled) +
              QStringLiteral("  ") + device + port);
}

bool classPrinterMDI::m_bNoPrinters() const { return PrinterCatalogue::Current().bNoPrinters(); }

// The printer's settings screens and the texts that say where it prints.

#include "print/classPrinterMDI.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "platform/CupsQueues.h"
#include "platform/DialogService.h"
#include "print/IThermalDriver.h"
#include "print/PrintWindowService.h"
#include "text/classPtResource.h"

namespace {
const QString kPre = QStringLiteral("classPrinterMDI::");

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kPre + s);
}
}

QString classPrinterMDI::sDisp_PrinterLoc() const
{
    if (bIsNonWin() && HasActiveSlave())
        return m_oSlave->sDisp_PrinterLoc();
    return g_objPtResource.ID_CLS_PTRMDI_PORT() + mod_Chars::LocalizedColon() + u' ' + m_sPrinterLoc;
}

QString classPrinterMDI::sNWP_DispSettings() const
{
    if (bIsNonWin() && HasActiveSlave())
        return m_oSlave->sNWP_DispSettings();
    classTrace::Current().LogicErr(kPre, QStringLiteral("sNWP_DispSettings()"), QStringLiteral("called when NOT bIsNonWin"));
    return QStringLiteral("???");
}

bool classPrinterMDI::ShowMySetupScreen(QObject* oForm)
{
    try {
        if (m_nPType == kPRN_Win)
            ShowWinSetupScreen(oForm);
        else if (m_nPType == kPRN_NWP && HasActiveSlave())
            m_oSlave->ShowSetupScreen();
    } catch (...) {
        classTrace::Current().SysError(kPre + QStringLiteral("ShowMySetupScreen()"), TraceErr::FromCurrentException());
    }
    return bIsNonWin();
}

void classPrinterMDI::ShowWinSetupScreen(QObject* oForm)
{
    try {
        showQueueSetup(oForm);
    } catch (...) {
        classTrace::Current().SysError(kPre + QStringLiteral("ShowWinSetupScreen()"), TraceErr::FromCurrentException());
    }
}

void classPrinterMDI::showQueueSetup(QObject* oForm)
{
    const classPtResource& r = g_objPtResource;
    if (!CupsQueues::Find(m_sPrinterName, m_sPrinterLoc)) {
        trace(QStringLiteral("ShowWinSetupScreen - OpenPrinter failed for: ") + m_sPrinterName);
        DialogService::Current().MsgBox(r.ID_CLS_PTRMDI_ERROR_PRINTER_NOT_OPENED() + QStringLiteral(" (") +
                                            m_sPrinterName + QStringLiteral(")\r\n\r\n") +
                                            r.ID_CLS_PTRMDI_MAYBE_PROBLEM_WITH_DRIVER_SETUP(),
                                        Vb::vbExclamation, r.ID_CLS_PTRMDI_ERROR_OPENING_PRINTER());
        return;
    }
    QueueSettings s;
    s.nPaperSize = m_nPaperSize;
    s.nPaperSource = m_nPaperSource;
    s.nOrientation = m_nOrientation;
    s.nCopies = copiesFor(2, 0);
    s.fUserWidth = m_fUserWidth;
    s.fUserHeight = m_fUserHeight;
    if (msDMcached == m_sPrinterName) {
        s.options = DMbufToOptions(m_DMbuf);
    } else {
        trace(QStringLiteral("StartThisPage - Devmode size: ") + QString::number(OptionsToDMbuf(s.options).size()) +
              QStringLiteral(" - ") + m_sPrinterName);
        if (!CupsQueues::Query(m_sPrinterName)) {
            // Without settings of its own for this printer the screen starts from the queue's, which
            // cannot be read.
            trace(QStringLiteral("ShowWinSetupScreen - DocumentProperties failed for: ") + m_sPrinterName +
                  QStringLiteral(" = -1"));
            DialogService::Current().MsgBox(r.ID_CLS_PTRMDI_ERROR_OBTAINING_SETTINGS_FROM_DRIVER(), Vb::vbExclamation,
                                            r.ID_CLS_PTRMDI_ERROR_GETTING_SETTINGS_FROM_DRIVER());
            return;
        }
    }
    const int16_t answer = PrintWindowService::Current().QueueSetup(oForm, *this, s);
    trace(QStringLiteral("ShowWinSetupScreen - DocProp/ShowForm ret = ") + QString::number(answer));
    if (answer < 0) {
        trace(QStringLiteral("ShowWinSetupScreen - DocumentProperties failed for: ") + m_sPrinterName +
              QStringLiteral(" = ") + QString::number(answer));
        DialogService::Current().MsgBox(r.ID_CLS_PTRMDI_ERROR_OPENING_PRINTERS_SETUP_SCREEN(), Vb::vbExclamation,
                                        r.ID_CLS_PTRMDI_ERROR_SHOWING_SETUP_SCREEN());
        return;
    }
    // OK and Cancel alike: the settings the screen hands back are taken and cached.
    SetOrientation(s.nOrientation);
    SetnPaperSize(s.nPaperSize);
    SetUserHeight(s.fUserHeight);
    SetUserWidth(s.fUserWidth);
    SetLblCopies(s.nCopies);
    SetPaperSource(s.nPaperSource);
    if (s.nPaperSize == kPaperUser) {
        // An empty user size is made usable: the page's, else 4 in.
        if (m_fUserHeight == 0)
            SetUserHeight(m_fPageHeight);
        if (m_fUserHeight == 0)
            SetUserHeight(4.0f);
        if (m_fUserWidth == 0)
            SetUserWidth(m_fPageWidth);
        if (m_fUserWidth == 0)
            SetUserWidth(4.0f);
        trace(QStringLiteral("cmdSetup - WARNING - ") +
              QStringLiteral("a user size without a height takes the page's height, else 4 in"));
    }
    m_DMbuf = OptionsToDMbuf(s.options);
    msDMcached = m_sPrinterName;
    SetPaperSize(m_nPaperSize);
}

// The operations of a print job on the document's printer.
#include "print/classPrinterMDI.h"

#include "core/mod_Chars.h"
#include "core/classTrace.h"
#include "model/classAtomCol.h"
#include "model/AtomRow.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "platform/VbError.h"
#include "print/IProgressPrinting.h"
#include "print/IThermalDriver.h"
#include "platform/PrinterDevice.h"
#include "text/classPtResource.h"

#include <cmath>

namespace {
// Runs a print job on the document's printer, sending each operation either to the thermal driver
// m_oSlave or to PrinterDevice, as bIsNonWin() decides. PrintJob_Begin resets the job's state, and
// PrimeThisPage then opens, turns or ends the document and prepares the next page.
// PrintJob_DrawLabel draws labels on m_canvas, which lasts from one fresh page until End_Doc or
// Kill_Doc drops its surface. m_bDocBegun tells PrimeThisPage whether a failure leaves a document
// to abandon, and m_nNWBlankCounter holds the blank labels owed at the end. A status of 0 means
// success.
const QString kPre = QStringLiteral("classPrinterMDI::");
constexpr int kMidPage = 396;
constexpr int kPrinterError = 482;

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kPre + s);
}
// Entry and exit lines: the class name, then the text ("::Kill_Doc() entry").
void traceEdge(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classPrinterMDI") + s);
}
}

int16_t classPrinterMDI::copiesFor(int16_t nPCopiesType, int16_t nOvrNum) const
{
    IPrintServices* s = PrintServices::Current();
    // Without installed print services a page is printed once.
    return s ? s->PageCopies(nPCopiesType, nOvrNum) : int16_t(1);
}

// Writes one "key=value" line for each option, so key a with value 1 becomes "a=1" and a line
// break. An empty list gives two zero bytes, which DMbufToOptions reads back as an empty list. A
// key must not contain '=', and neither part may contain a line break, or the pair will not read
// back the same.
QByteArray classPrinterMDI::OptionsToDMbuf(const DriverOptions& options)
{
    if (options.isEmpty())
        return QByteArray(2, '\0');
    QByteArray out;
    for (const auto& kv : options)
        out += kv.first + '=' + kv.second + '\n';
    return out;
}

classPrinterMDI::DriverOptions classPrinterMDI::DMbufToOptions(const QByteArray& buf)
{
    DriverOptions out;
    for (const QByteArray& line : buf.split('\n')) {
        // Splits at the first '=', so a value may hold more of them: "a=b=c" gives key a and value
        // b=c. Lines without a key are skipped, as is the empty piece after the last line break.
        const int eq = line.indexOf('=');
        if (eq <= 0 || line.contains('\0'))
            continue;
        out.append({line.left(eq), line.mid(eq + 1)});
    }
    return out;
}

// --- job ------------------------------------------------------------------------

int16_t classPrinterMDI::PrintJob_Begin()
{
    // Makes the first label prepare its page even if the caller does not announce a fresh one.
    m_bFirstLabelPending = true;
    const LayoutMetrics m = PrintServices::CurrentLayout();
    // Blank labels after the job are owed only when the layout holds a single label per page; a 2
    // by 1 layout gets 0.
    m_nNWBlankCounter = (m.nAcross == 1 && m.nDown == 1) ? m.nPostJobBlanks : int16_t(0);
    return 0;
}

// nWhichPage selects the step: 1 opens the document, 2 moves on to a further page, and 3 closes
// off the last page without preparing another. The choice between ending the document and turning
// the page depends on g_sOneUp and bFlush.
int16_t classPrinterMDI::PrimeThisPage(int16_t nPCopiesType, int16_t nOvrNum, int16_t nWhichPage, bool bFlush)
{
    int16_t status = 0;
    try {
        if (nWhichPage == 1) {
            switch (m_nPType) {
            case kPRN_Win: {
                int16_t err = 0;
                SetWinPrinter(m_sPrinterName, m_sPrinterLoc, false, err);
                status = err;
                if (status != 0)
                    trace(QStringLiteral("PrimeThisPage() [kPRN_Win] SetWinPrinter() failed, returned error=") +
                          QString::number(status));
                break;
            }
            case kPRN_NWP:
                // A missing driver is given status 1 so that the job stops here instead of running
                // on without output.
                if (!HasActiveSlave()) {
                    status = 1;
                    classTrace::Current().TError(kPre + QStringLiteral("PrimeThisPage() no driver for language ") +
                                                 QString::number(m_nNWPClassID));
                } else {
                    status = m_oSlave->StartDoc();
                }
                break;
            default:
                status = 1;
                classTrace::Current().LogicErr(kPre, QStringLiteral("PrimeThisPage()"),
                                               QStringLiteral("nPType illegal = ") + QString::number(m_nPType));
                break;
            }
            if (status != 0)
                return status;
            // Raised only once the document has been started, so that a later failure in
            // StartThisPage leads to Kill_Doc below.
            m_bDocBegun = true;
        } else if (nWhichPage == 2 && bIsNonWin()) {
            // A thermal printer's job is one document whatever ends an office document
            // (OneUp, the end-document option): the graphics it stores and the warnings it
            // shows hold for every sheet, and it is one job in the spooler. A sheet turns
            // the page; the post-job blank labels come at the end of the job.
            status = HasActiveSlave() ? m_oSlave->NewPage() : int16_t(1);
        } else {
            bool ended = false;
            // This test comes before bFlush, so with "0" the document ends here without its blank
            // labels. Otherwise bFlush ends it with them, and without bFlush only the page is
            // turned.
            if (g_sOneUp == QLatin1String("0")) {
                status = End_Doc(false);
                ended = true;
            } else if (bFlush) {
                status = End_Doc(true);
                ended = true;
            } else {
                status = New_Page();
            }
            // End_Doc has just cleared the flag. On an office printer the page begun by
            // StartThisPage opens a new document, so the flag must be up again before that call
            // for a failure there to be cleaned up.
            if (status == 0 && ended && !bIsNonWin() && nWhichPage != 3)
                m_bDocBegun = true;
        }
        if (status == 0 && nWhichPage != 3)
            status = StartThisPage(nPCopiesType, nOvrNum);
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(QStringLiteral("PrimeThisPage()"), err);
        // An exception without a number becomes 1, because 0 would be taken for success.
        status = int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
    if (status != 0 && m_bDocBegun)
        Kill_Doc();   // never leave a half-begun document open
    return status;
}

// For a thermal printer this only works out the copies. For an office printer it applies the
// settings one by one and then begins the page. Errors have two grades: note() traces a refused
// setting and goes on, while fail() makes the error the returned status.
int16_t classPrinterMDI::StartThisPage(int16_t nPCopiesType, int16_t nOvrNum)
{
    if (m_nPType != kPRN_Win) {
        m_nLblCopies = copiesFor(nPCopiesType, nOvrNum);
        return 0;
    }
    PrinterDevice& printer = PrinterDevice::Current();
    int16_t status = 0;
    auto note = [&](const VbError& e) {
        trace(QStringLiteral("StartThisPage - NOTE - ") + QString::number(e.Number()) + QStringLiteral(": ") +
              e.Description());
    };
    auto fail = [&](const VbError& e) {
        // This error leaves status unchanged, so a setting refused in the middle of a page does
        // not stop the job.
        if (e.Number() == kMidPage) {
            trace(QStringLiteral("...") + QStringLiteral("Ignoring err=396, cannot set a Printer attribute in the middle of page"));
            return;
        }
        if (status != 0)
            return;   // the first real error is the one reported
        status = int16_t(e.Number());
        // Only this error is shown to the user, with the printer's name and port; others go to the
        // error log.
        if (e.Number() == kPrinterError) {
            const QString colon = mod_Chars::LocalizedColon();
            DialogService::Current().MsgBox(
                g_objPtResource.ID_ERROR_WORD() + QStringLiteral(" ") + QString::number(e.Number()) + colon +
                    QStringLiteral(" ") + g_objPtResource.ID_CLS_PTRMDI_ERRRO_WHILE_ACCESING_PRINTER() +
                    QStringLiteral(" [") + printer.DeviceName() + QStringLiteral("]") + colon + QStringLiteral(" [") +
                    printer.Port() + QStringLiteral("]") + QStringLiteral(".") + QStringLiteral(" ") +
                    g_objPtResource.ID_CLS_PTRMDI_VERIFY_PRINTER_INSTALLED_PROPERLY() +
                    (e.Description().isEmpty() ? QString() : QStringLiteral("\n\n") + e.Description()),
                Vb::vbCritical, g_objPtResource.ID_CLS_PTRMDI_PRINTER_ERROR());
        } else {
            classTrace::Current().SysError(QStringLiteral("classPrinterMDI::StartThisPage(), Printer=") +
                                               printer.DeviceName() + QStringLiteral(",Port=") + printer.Port(),
                                           TraceErr::FromVbError(e));
        }
    };

    // 1. copies
    int16_t nCopies = 1;
    if (lPrintCopies() >= 1) {
        nCopies = copiesFor(nPCopiesType, nOvrNum);
        trace(QStringLiteral("setting PO Copies to") + QString::number(nCopies));
        try {
            printer.SetCopies(nCopies);
        } catch (const VbError& e) {
            note(e);
        }
    } else {
        trace(QStringLiteral("StartThisPage() - MePrintCopies is less than 1, skipping Printer.Copies statement") +
              QStringLiteral("..."));
    }
    // 2. bin; 3. paper and user size; 4. orientation. A value the printer
    // refuses leaves the printer's own for this job; the document keeps its setting.
    if (m_bPOSource) {
        trace(QStringLiteral("setting PO Paper Source to") + QString::number(m_nPaperSource));
        try {
            printer.SetPaperBin(m_nPaperSource);
        } catch (const VbError& e) {
            note(e);
        }
    } else {
        trace(QStringLiteral("Printer.PaperSource=") + QStringLiteral(" UNSUPPORTED"));
    }
    if (m_bPOSize) {
        trace(QStringLiteral("setting PO Paper Size to") + QString::number(m_nPaperSize));
        // Each statement runs even when one before it failed; the first failure is noted.
        bool noted = false;
        // Wraps each statement in its own try, so a refused paper size does not keep the width and
        // height from being set.
        auto attempt = [&](auto&& statement) {
            try {
                statement();
            } catch (const VbError& e) {
                if (!noted)
                    note(e);
                noted = true;
            }
        };
        attempt([&] { printer.SetPaperSize(m_nPaperSize); });
        // Both sides must be positive; otherwise the paper number alone is sent.
        if (m_nPaperSize == kPaperUser && m_fUserWidth > 0 && m_fUserHeight > 0) {
            // The user size in twips: inches by twips per pixel by pixels per inch, one twip over.
            const double perInchX = double(printer.TwipsPerPixelX()) * double(printer.DpiX());
            // With 2.4 twips per pixel at 600 dots per inch, an inch comes to 1440 twips, so 4
            // inches are set as 5761.
            const double perInchY = double(printer.TwipsPerPixelY()) * double(printer.DpiY());
            attempt([&] { printer.SetWidth(int32_t(std::lround(double(m_fUserWidth) * perInchX + 1.0))); });
            attempt([&] { printer.SetHeight(int32_t(std::lround(double(m_fUserHeight) * perInchY + 1.0))); });
            attempt([&] { printer.SetScaleMode(5); });
        }
    } else {
        trace(QStringLiteral("Printer.PaperSize=") + QStringLiteral(" UNSUPPORTED"));
    }
    if (m_bPOOrient) {
        try {
            printer.SetOrientation(m_nOrientation);
        } catch (const VbError& e) {
            note(e);
        }
    } else {
        trace(QStringLiteral("Printer.Orientation=") + QStringLiteral(" UNSUPPORTED"));
    }
    // 5. the cached driver settings of this printer, or else the driver's current ones (the
    // queue's own defaults, which the scheduler applies: no options of ours).
    DriverOptions block;
    // The cached settings belong to one printer, known by its name. After a change of printer they
    // no longer match, and the block stays empty.
    if (msDMcached == m_sPrinterName) {
        block = DMbufToOptions(m_DMbuf);
    } else {
        // The block is empty here, so the traced size is 2, the two zero bytes that OptionsToDMbuf
        // gives for no options.
        const int32_t size = int32_t(OptionsToDMbuf(block).size());
        trace(QStringLiteral("StartThisPage - Devmode size: ") + QString::number(size) + QStringLiteral(" - ") +
              m_sPrinterName);
    }
    // 6. the block carries the page's copies, even when the printer refused them above
    // (a queue that says it makes one copy), and one copy when it makes none.
    // 7. the block goes with the printer's document from this page on.
    printer.SetDriverOptions(block);
    try {
        // Unlike a refusal by SetCopies above, which is only noted, an error here becomes the
        // status. BeginPage is still tried afterwards.
        printer.SetDriverCopies(nCopies);
    } catch (const VbError& e) {
        fail(e);
    }
    trace(QStringLiteral("StartThisPage - ResetDC return: ") + QString::number(printer.IsSelected() ? 1 : 0));
    // 8. the page begins with these settings.
    try {
        // Comes last because printer attributes cannot be set in the middle of a page.
        printer.BeginPage();
    } catch (const VbError& e) {
        fail(e);
    }
    return status;
}

// Finishes the current page without beginning the next one; for an office printer, StartThisPage
// does that once the settings are in place.
int16_t classPrinterMDI::New_Page()
{
    traceEdge(QStringLiteral("::New_Page() entry"));
    int16_t status = 0;
    // With this option each page is a document of its own. Blank labels are not sent here, so the
    // counter keeps them for a later End_Doc(true).
    if (AppOptions().bEndDocVsNewPage) {
        if (bIsNonWin())
            status = HasActiveSlave() ? m_oSlave->EndDoc(0) : int16_t(1);
        else
            status = End_Doc(false);
    } else if (bIsNonWin()) {
        status = HasActiveSlave() ? m_oSlave->NewPage() : int16_t(1);
    } else {
        try {
            PrinterDevice::Current().NewPage();
        } catch (const VbError& e) {
            classTrace::Current().SysError(kPre + QStringLiteral("New_Page()"), TraceErr::FromVbError(e), false);
            status = int16_t(e.Number());
        }
    }
    traceEdge(QStringLiteral("::New_Page() exit"));
    return status;
}

// Ends the document, on request with the blank labels still owed. PrimeThisPage calls it between
// documents and at the end of the job.
int16_t classPrinterMDI::End_Doc(bool bConsiderBlanks)
{
    traceEdge(QStringLiteral("::End_Doc() entry"));
    m_canvas.dc = nullptr;   // the page's surface goes with its document
    int16_t status = 0;
    const int16_t blanks = bConsiderBlanks ? m_nNWBlankCounter : int16_t(0);
    if (bIsNonWin()) {
        status = HasActiveSlave() ? m_oSlave->EndDoc(blanks) : int16_t(1);
    } else {
        PrinterDevice& printer = PrinterDevice::Current();
        try {
            // Blank labels are blank pages at the end of the same document; after a document
            // that has ended they are a document of their own.
            for (int i = 0; i < blanks; ++i) {
                // With the document open, two blanks run as NewPage, BeginPage, NewPage,
                // BeginPage. After an ended document the first NewPage is left out, since there is
                // no page to turn.
                if (i > 0 || printer.IsDocOpen())
                    printer.NewPage();
                printer.BeginPage();
            }
            printer.EndDoc();
        } catch (const VbError& e) {
            classTrace::Current().SysError(kPre + QStringLiteral("End_Doc()"), TraceErr::FromVbError(e), false);
            status = int16_t(e.Number());
            // A document that could not be ended is abandoned, so it does not stay open for the
            // next job.
            printer.KillDoc();
        }
    }
    // Cleared even after an error, so a second call does not send the same blank labels again.
    if (bConsiderBlanks)
        m_nNWBlankCounter = 0;
    // Also cleared on failure, which keeps PrimeThisPage from calling Kill_Doc for a document that
    // was dealt with here.
    m_bDocBegun = false;
    traceEdge(QStringLiteral("::End_Doc() exit"));
    return status;
}

// Abandons the open document instead of finishing it. The canvas loses its surface too, so a label
// drawn without a fresh page fails in PrintJob_DrawLabel.
void classPrinterMDI::Kill_Doc()
{
    traceEdge(QStringLiteral("::Kill_Doc() entry"));
    m_canvas.dc = nullptr;
    if (bIsNonWin()) {
        // Without a driver there is no document to abandon, but the flag below still has to fall.
        if (HasActiveSlave())
            m_oSlave->KillDoc();
    } else {
        PrinterDevice::Current().KillDoc();
    }
    m_bDocBegun = false;
    traceEdge(QStringLiteral("::Kill_Doc() exit"));
}

// Offers the whole label to the thermal driver, which may print it in its own language. bHandled
// tells the caller whether to stop there or draw the objects itself; for an office printer it
// stays false.
int16_t classPrinterMDI::PrintJob_CustomLanguage(classAtomCol& bucket, bool bFirst, int16_t& rc,
                                                 IProgressPrinting* clsGress, bool& bHandled)
{
    trace(QStringLiteral("PrintJob_CustomLanguage()"));
    bHandled = false;
    rc = 0;
    if (!bIsNonWin())
        return 0;
    if (!HasActiveSlave()) {
        // Counts as handled, with an error, so that the caller stops instead of drawing for a
        // driver that is not there.
        bHandled = true;
        rc = 1;
        classTrace::Current().TError(kPre + QStringLiteral("PrintJob_CustomLanguage() no driver for language ") +
                                     QString::number(m_nNWPClassID));
        return rc;
    }
    bool bRetCustomLang = false;
    rc = m_oSlave->DrawCustom(bRetCustomLang, bucket, bFirst, clsGress);
    // An error counts as handled even if the driver did not claim the label; otherwise the caller
    // would go on to draw it and lose the error.
    bHandled = bRetCustomLang || rc != 0;
    return rc;
}

// Tries the driver's own language first and draws object by object only if the label was not
// handled there. Drawing stops at the first object that returns an error, and that error is the
// result.
int16_t classPrinterMDI::PrintJob_DrawLabel(classAtomCol& theBucket, int16_t nTargetFormDpi, bool bFreshPage,
                                            bool& io_bIgnoreAll, IProgressPrinting* clsGress)
{
    int16_t rc = 0;
    bool handled = false;
    PrintJob_CustomLanguage(theBucket, bFreshPage || m_bFirstLabelPending, rc, clsGress, handled);
    if (handled) {
        if (rc != 0)
            trace(QStringLiteral("PrintJob_CustomLanguage() failed, rc=") + QString::number(rc));
        m_bFirstLabelPending = false;
        return rc;
    }
    // Later labels on the same page reuse m_canvas; preparing it again would start a new surface
    // in the middle of the page.
    if (bFreshPage || m_bFirstLabelPending) {
        rc = PrintJob_FreshPage(nTargetFormDpi, m_canvas);
        // A new surface does not yet have the label's offset, so the values kept by SetLabelOrigin
        // are applied again. Without a surface the call does nothing.
        applyLabelOrigin();
    }
    // Catches a canvas whose surface was dropped by End_Doc or Kill_Doc when no fresh page was
    // announced.
    if (rc == 0 && !m_canvas.dc)
        rc = 1;
    IPrintServices* services = PrintServices::Current();
    // An empty label passes without print services. With objects in the bucket, this test ensures
    // that services is not null in the loop below.
    if (rc == 0 && !(services && services->DrawsObjects()) && theBucket.Count() > 0) {
        classTrace::Current().TError(kPre + QStringLiteral("PrintJob_DrawLabel() no object drawing is installed"));
        rc = 1;
    }
    // Items count from 1, and an earlier error keeps the loop from starting.
    for (int i = 1; rc == 0 && i <= theBucket.Count(); ++i) {
        std::shared_ptr<AtomRow> atom = theBucket.Item(i);
        if (!atom)
            continue;
        rc = services->DrawObject(*atom, m_canvas, io_bIgnoreAll);
        if (rc != 0) {
            trace(QStringLiteral("PrintJob_DrawLabel() DrawMe() returned error=") + QString::number(rc));
            break;
        }
        if (clsGress)
            clsGress->LabPercent();
    }
    // Falls after a failure too, so a following label prepares a page only if the caller asks for
    // a fresh one.
    m_bFirstLabelPending = false;
    return rc;
}

int16_t classPrinterMDI::PrintJob_DrawLabel(classAtomCol& theBucket, bool bFreshPage, bool& io_bIgnoreAll,
                                            IProgressPrinting& clsGress)
{
    // Uses the screen's horizontal resolution, rounded to a whole number, as the target.
    return PrintJob_DrawLabel(theBucket, int16_t(std::lround(ScreenMetrics::DpiX())), bFreshPage, io_bIgnoreAll, &clsGress);
}

int16_t classPrinterMDI::PrintJob_PageIsDone()
{
    trace(QStringLiteral("PrintJob_PageIsDone()"));
    // Only a thermal driver has work to do at the end of a page; for an office printer this
    // reports success.
    if (!bIsNonWin() || !HasActiveSlave())
        return 0;
    const int16_t rc = m_oSlave->PrintJob_PageIsDone();
    if (rc != 0)
        trace(QStringLiteral("m_oSlave.PrintJob_PageIsDone() - returned error = ") + QString::number(rc));
    return rc;
}

// Lets the thermal driver close its job. It does not end the document, which is left to End_Doc.
void classPrinterMDI::PrintJob_End()
{
    if (bIsNonWin() && HasActiveSlave())
        m_oSlave->PrintJob_End();
}

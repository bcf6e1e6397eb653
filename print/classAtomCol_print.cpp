// The print side of the object list: the checks before a job, the fixed-quantity loop, the
// end of the document, and the queries the print paths ask.

#include "model/classAtomCol.h"

#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/WindowServices.h"
#include "core/CmdLineValues.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "model/classAtom.h"
#include "model/ModelServices.h"
#include "model/classLabel.h"
#include "data/classRSStuff.h"
#include "platform/DialogService.h"
#include "platform/VbError.h"
#include "print/IPrintJob.h"
#include "print/PrintOneBas.h"
#include "print/PrintProgress.h"
#include "print/PrintWindowService.h"
#include "print/RecordPrinting.h"
#include "print/LabelPositions.h"
#include "print/LoopLogic_Bas.h"
#include "print/classLayout.h"
#include "print/classPrinterMDI.h"
#include "text/classPtResource.h"

#include <QScopeGuard>

namespace {
const QString kModule = QStringLiteral("classAtomCol::");

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kModule + s);
}

// May be null. PrintNormal and PrintAll look the label and layout up when they run, so nothing is
// held between jobs.
classLabel* currentLabel() { return CurrentDocument::Label(); }
classLayout* currentLayout() { return CurrentDocument::Layout(); }

// A frequency other than once (2), as a damaged file may hold, asks on each label (1).
bool promptOnEveryLabel(const classAtom& a) { return a.IsOfPromptableSourceType() && a.PromptFrequency() != 2; }
// Together with promptOnEveryLabel this splits the promptable objects in two: frequency 2 falls
// here, and 0, 1 or 7 fall there, so no promptable object is in both groups or in neither.
bool promptOnce(const classAtom& a) { return a.IsOfPromptableSourceType() && a.PromptFrequency() == 2; }
}

// More than a query: when it returns true it has already told the user, so a caller should not add
// a message of its own.
bool classAtomCol::NoStuffToPrint() const
{
    bool any = false;
    for (const classAtom* a : Atoms())
        any = any || a->IsToBePrinted();
    if (Count() > 0 && any)
        return false;
    DialogService::Current().MsgBox(g_objPtResource.ID_CLS_ATOMCOL_NO_VISIBLE_OBJS(), Vb::vbInformation | Vb::vbOKOnly,
                                    AppInfo::ProgramTitle());
    trace(QStringLiteral("NoStuffToPrint() Cannot initiate a print job because there are no visible Objects defined."));
    return true;
}

// Appends the names to sList without clearing it, so the caller has to pass an empty text. Two
// unmapped objects A and B give "A, B".
bool classAtomCol::AnyExtNotMapped(QString& sList) const
{
    bool any = false;
    for (const classAtom* a : Atoms())
        if (a->GetSVType() == AtomSource::ExternalData && a->GetDbTableDotField().isEmpty()) {
            sList = sList.isEmpty() ? a->GetName() : sList + QStringLiteral(", ") + a->GetName();
            any = true;
        }
    return any;
}

// One such object is enough to send the whole job through the prompt window in PrintLabels, and to
// make CanPrintHere refuse a command-line print.
bool classAtomCol::AnyArePromptOnEveryLabel() const
{
    for (const classAtom* a : Atoms())
        if (promptOnEveryLabel(*a))
            return true;
    return false;
}

int16_t classAtomCol::NumOfPromptOnEveryLabelAtoms() const
{
    int16_t n = 0;
    for (const classAtom* a : Atoms())
        n += promptOnEveryLabel(*a) ? 1 : 0;
    return n;
}

// Counts hidden objects too, so it can be higher than the number of questions
// PrintTime_HandlePromptOnceAtoms asks.
int16_t classAtomCol::NumOfPromptOnceAtoms() const
{
    int16_t n = 0;
    for (const classAtom* a : Atoms())
        n += promptOnce(*a) ? 1 : 0;
    return n;
}

// PrintExtFile calls this before its first record and again after each printed one, so values do
// not carry over from one record to the next.
void classAtomCol::ClearAllExternAtoms(int16_t nSVType)
{
    for (classAtom* a : Atoms())
        a->ClearExternalAtom(nSVType);
}

// Both PrintNormal and PrintExtFile call this once per job, after checking that the document ended
// without an error. A failed or cancelled job therefore repeats the same seeds next time.
void classAtomCol::PrintJobIsComplete(int16_t nIncSeedsBy)
{
    for (classAtom* a : Atoms())
        a->PrintJobIsDone(nIncSeedsBy);
}

// True means the print may go on: either no unsuitable font was found or the user answered Yes to
// the list.
bool classAtomCol::fnbPrinterFontWarning(const IPrintJob& job) const
{
    QStringList fonts;
    for (const classAtom* a : Atoms()) {
        // Stops at five fonts to keep the message short; a sixth unsuitable font is not mentioned.
        if (fonts.size() >= 5)
            break;
        // A Devezor object uses a font only for its caption, so one without a caption is not
        // tested. Objects that will not print are passed over too.
        const bool tested = a->GetType() == AtomKind::Text || (a->GetType() == AtomKind::Devezor && a->IfBCHasCaption());
        if (!tested || !a->IsToBePrinted())
            continue;
        // Whole names: "Arial" is listed after "Arial Black".
        const QString font = a->GetFontName();
        if (fonts.contains(font) || job.IsValidFont(font))
            continue;
        fonts << font;
    }
    if (fonts.isEmpty())
        return true;
    QString text = g_objPtResource.ID_CLS_ATOMCOL_FONTS_NOT_VALID_FOR_PRINTER() + QStringLiteral("  (") +
                   job.sPrinterName() + QStringLiteral(")\r\n\r\n");
    for (const QString& f : fonts)
        text += f + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n") + g_objPtResource.ID_CLS_ATOMCOL_TEXT_WILL_BE_PRINTED_IN_GOOD_FONT() +
            QStringLiteral("\r\n") + g_objPtResource.ID_DO_YOU_WANT_TO_CONTINUE_QUESTION();
    // Only Yes continues; another result of the box ends the print.
    return DialogService::Current().MsgBox(text, Vb::vbYesNo, AppInfo::ProgramTitle()) == Vb::vbYes;
}

// Returns false only when a question is cancelled. The first loop changes nothing: it logs the
// objects whose stored frequency is neither 1 nor 2, and the questions come after it.
bool classAtomCol::PrintTime_HandlePromptOnceAtoms()
{
    for (const classAtom* a : Atoms())
        if (promptOnEveryLabel(*a) && a->PromptFrequency() != 1)
            classTrace::Current().Log(kModule + QStringLiteral("PrintTime_HandlePromptOnceAtoms() object '") + a->GetName() +
                                      QStringLiteral("': prompt frequency ") + QString::number(a->PromptFrequency()) +
                                      QStringLiteral(" is not 1 or 2, read as 1 (asked on each label)"));
    if (NumOfPromptOnceAtoms() <= 0)
        return true;
    // Each value asked once for the whole job; its current value is the default answer.
    for (classAtom* a : Atoms()) {
        // Hidden objects keep their current value without a question.
        if (!a->GetVisible() || !promptOnce(*a))
            continue;
        bool cancelled = false;
        const QString prompt = a->GetSVPrompt().isEmpty() ? a->GetName() : a->GetSVPrompt();
        // The separate flag tells Cancel from an empty answer: an empty text confirmed by the user
        // is stored as the value.
        const QString value =
            DialogService::Current().InputBox(prompt, AppInfo::ProgramTitle(), a->GetSValue(), &cancelled);
        // Answers given before the cancel stay in their objects. PrintAll then ends the job
        // without printing a label.
        if (cancelled)
            return false;
        a->SetSV_EV(value);
    }
    return true;
}

// Mode 1 finishes the document and mode 2 discards it; another mode is logged and handled as 1.
// Only mode 1 can give a status other than 0, so callers that discard return the status they
// already had.
int16_t classAtomCol::EndMyPrint(IPrintJob& job, int16_t nMode, IProgressPrinting& objProgress)
{
    if (nMode != 1 && nMode != 2) {
        classTrace::Current().LogicErr(kModule, QStringLiteral("EndMyPrint()"),
                                       QStringLiteral("nMode is illegal = ") + QString::number(nMode));
        nMode = 1;
    }
    int16_t status = 0;
    if (nMode == 1)
        status = job.End_Doc(true);
    else
        job.Kill_Doc();
    // Switched off in both modes and before the status is looked at, so the progress display does
    // not stay up after a failure.
    objProgress.State(false, 1);
    // A document that could not be finished (a file not put in place, a job the spooler
    // refused) did not print.
    if (status != 0)
        classTrace::Current().TError(kModule + QStringLiteral("EndMyPrint() the document could not be finished, error=") +
                                     QString::number(status));
    return status;
}

// Prints a fixed number of labels, sheet by sheet. An outer and an inner loop visit the positions
// of a sheet, printed counts labels over all sheets, and both loops stop as soon as it reaches
// total, even in mid-sheet.
int16_t classAtomCol::PrintNormal(IPrintJob& job, IProgressPrinting& objProgress)
{
    classLabel* label = currentLabel();
    // Thrown before the try block, so it is the handler in PrintAll that logs it and returns 91.
    if (!label)
        throw VbError(91, QStringLiteral("Object variable not set"), QStringLiteral("classAtomCol::PrintNormal()"));
    bool bStarted = false;
    try {
        const int32_t total = label->GetEffectiveTotalLabs();
        // Held at 1 or more because it is the divisor in printed % m below.
        const int16_t m = std::max<int16_t>(1, label->GetFilePrint_LabMult(1));
        // A sheet without a label would print empty sheets for ever.
        const LoopLogic_Bas::Sheet layoutSheet = LoopLogic_Bas::CurrentSheet();
        if (layoutSheet.nAcross < 1 || layoutSheet.nDown < 1)
            throw VbError(5,
                          QStringLiteral("The sheet holds no label (%1 across, %2 down): nothing was printed.")
                              .arg(layoutSheet.nAcross)
                              .arg(layoutSheet.nDown),
                          QStringLiteral("classAtomCol::PrintNormal()"));
        int16_t rc = job.PrimeThisPage(2, 0, 1, false);
        if (rc != 0)
            return rc;   // no document began: nothing to end
        bStarted = true;
        label->SetCurrentPageNumZB(0);
        label->SetCurrentLabelNumZB(0);
        objProgress.State(true, 1);
        // Read after the first page is primed. The loops use this reading; layoutSheet serves only
        // for the check above.
        const LoopLogic_Bas::Sheet sheet = LoopLogic_Bas::CurrentSheet();
        const int16_t outerCount = LoopLogic_Bas::GetLoopCount(sheet, LoopLogic_Bas::kLevelOuter);
        const int16_t innerCount = LoopLogic_Bas::GetLoopCount(sheet, LoopLogic_Bas::kLevelInner);
        const classLayout* layout = currentLayout();
        const LayoutPrinterPage page = classLayout::CurrentPrinterPage();
        bool bFresh = true;
        bool bIgnoreAll = false;
        int32_t printed = 0;
        int32_t labelNo = 0;
        int32_t sheetZB = 0;
        while (printed < total) {
            objProgress.PageZB(sheetZB);
            const bool first = printed == 0;
            int16_t row = 0, col = 0;
            bool firstOuter = true;
            // The start position applies to the first sheet, and its inner part to the first outer
            // pass only. With a start at outer 1, inner 2 and an inner count of 3, the labels go
            // to (1, 2), (2, 0), (2, 1), and the next sheet begins at (0, 0).
            for (int16_t o = first ? LoopLogic_Bas::GetLoopStart(sheet, LoopLogic_Bas::kLevelOuter) : int16_t(0);
                 o < outerCount && printed < total; ++o) {
                LoopLogic_Bas::SetRowColFromLoop(sheet, LoopLogic_Bas::kLevelOuter, o, 0, row, col);
                const int16_t innerStart =
                    first && firstOuter ? LoopLogic_Bas::GetLoopStart(sheet, LoopLogic_Bas::kLevelInner) : int16_t(0);
                firstOuter = false;
                for (int16_t i = innerStart; i < innerCount && printed < total; ++i) {
                    // The loop counters are turned into a row and a column here, so the loops
                    // themselves do not depend on the order in which the sheet is filled.
                    LoopLogic_Bas::SetRowColFromLoop(sheet, LoopLogic_Bas::kLevelInner, o, i, row, col);
                    if (layout)
                        job.SetLabelOrigin(LabelPositions::ColumnLeft(*layout, col, page.fOffsetLeft),
                                           LabelPositions::RowTop(*layout, row, page.fOffsetTop));
                    // bFresh is true for the first label of each sheet, wherever on the sheet it
                    // lies.
                    rc = job.PrintJob_DrawLabel(*this, bFresh, bIgnoreAll, objProgress);
                    if (rc != 0) {
                        // The result of EndMyPrint is not used: rc already holds the reason for
                        // the failure.
                        EndMyPrint(job, 2, objProgress);
                        return rc;
                    }
                    bFresh = false;
                    ++printed;
                    // The label number moves on only after its m copies: with m = 3, the first
                    // three labels carry number 0 and the fourth carries 1.
                    if (printed % m == 0) {
                        ++labelNo;
                        label->SetCurrentLabelNumZB(labelNo);
                    }
                    objProgress.Percent(static_cast<float>(printed), static_cast<float>(total));
                }
            }
            // Done before the total is compared, so a partly filled last sheet is closed as well.
            rc = job.PrintJob_PageIsDone();
            if (rc != 0) {
                EndMyPrint(job, 2, objProgress);
                return rc;
            }
            // Leaving here keeps PrimeThisPage from starting an empty sheet after the last label.
            // It also means that a cancel is not looked for once everything is drawn.
            if (printed >= total)
                break;
            // Looked for between sheets only, so a sheet that was begun is completed first.
            if (objProgress.CheckForCancel()) {
                EndMyPrint(job, 2, objProgress);
                return kPrintCancelled;
            }
            rc = job.PrimeThisPage(2, 0, 2, false);
            if (rc != 0) {
                EndMyPrint(job, 2, objProgress);
                return rc;
            }
            ++sheetZB;
            // Reset together with the new sheet; left false, the first label there would not be
            // drawn as the one that starts it.
            bFresh = true;
            label->SetCurrentPageNumZB(sheetZB);
        }
        // The seeds advance only when the document was finished.
        rc = EndMyPrint(job, 1, objProgress);
        if (rc == 0)
            PrintJobIsComplete(1);
        return rc;
    } catch (...) {
        const TraceErr e = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kModule + QStringLiteral("PrintNormal()"), e);
        // Unlike PrintExtFile, which keeps the document once a record is completed, this discards
        // what was drawn before the error.
        if (bStarted)
            EndMyPrint(job, 2, objProgress);
        return static_cast<int16_t>(e.lNumber != 0 ? e.lNumber : 1);
    }
}

// Looks up the current print job and passes everything on to the overload below. Without one,
// bShowEDSView is cleared so that the caller is not left with a request to show that view.
int16_t classAtomCol::PrintAll(bool bShowPrintForm, bool& bShowEDSView, IProgressPrinting& objProgress,
                               int16_t intForceFetchData)
{
    IPrintJob* job = PrintJobs::Current();
    if (!job) {
        DialogService::Current().MsgBox(g_objPtResource.ID_CLS_ATOMCOL_SORRY_CANT_PRINT_NO_PRINTERS_EXIST(),
                                        Vb::vbCritical, AppInfo::ProgramTitle());
        bShowEDSView = false;
        return kPrintNotStarted;
    }
    return PrintAll(*job, bShowPrintForm, bShowEDSView, objProgress, intForceFetchData);
}

namespace {
void TracePrintStart(bool bShowPrintForm)
{
    if (g_bTraceOn) {
        classTrace::Current().Log(QStringLiteral("\r\n\r\n\r\n") + QString(50, u'-') + QStringLiteral("\r\n") +
                                  QString(50, u'-'));
        trace(QStringLiteral("PrintAll() bShowPrintForm=") + (bShowPrintForm ? QStringLiteral("True") : QStringLiteral("False")));
    }
}

// Something to print, and no value asked on every label of a print from the command line.
bool CanPrintHere(const classAtomCol& list, bool& bShowEDSView)
{
    // Comes first so that an empty label gets its own message, whichever way the print was
    // started.
    if (list.NoStuffToPrint()) {
        bShowEDSView = false;
        return false;
    }
    // Values typed label by label need a person at the prompt window; a print from the
    // command line has none and no switch gives them.
    if (g_bCmdLinePrinting && list.AnyArePromptOnEveryLabel()) {
        const QString why = QStringLiteral(
            "The label asks for values on every label at print time; a print from the command line "
            "cannot ask for them: nothing was printed.");
        classTrace::Current().TError(kModule + QStringLiteral("PrintAll() ") + why);
        DialogService::Current().MsgBox(why, Vb::vbCritical | Vb::vbOKOnly, AppInfo::ProgramTitle());
        bShowEDSView = false;
        return false;
    }
    return true;
}

// The job's records, when objects take external data.
bool OpenRecords(bool bAnyEDF, bool& bShowEDSView, std::unique_ptr<RecordPrinting::Run>& records)
{
    // Without external data records stays null, and PrintAll then skips the fetch. When Ready
    // fails, the Run is released as PrintAll returns.
    if (bAnyEDF) {
        records = std::make_unique<RecordPrinting::Run>();
        if (!records->Ready()) {
            bShowEDSView = false;
            return false;
        }
    }
    return true;
}

// The print dialog, when asked for: true when the user chose to print.
bool PrintDialogAccepted(bool bShowPrintForm, bool& bShowEDSView, bool bAnyEDF)
{
    if (bShowPrintForm) {
        // bShowEDSView goes in as the caller's wish and comes out as the user's choice. The wish
        // is dropped when no object takes external data.
        if (bShowEDSView)
            bShowEDSView = bAnyEDF;
        // The dialog shows the totals of the job's records (RecordPrinting::CurrentRecords).
        int16_t cmd = PrintDialogModel::kCmdCancel;
        // Needs OpenRecords to have run, since Ready is what makes CurrentRecords point at this
        // job's set. At this time Fill has not been called yet.
        PrintOneBas::ShowPrintDialog(PrintDialogModel::kModePrint, bShowEDSView, cmd, RecordPrinting::CurrentRecords());
        // This answer ends the print but leaves bShowEDSView true, which is how the caller learns
        // of the choice.
        if (cmd == 3) {
            bShowEDSView = true;
            return false;
        }
        bShowEDSView = false;
        // Only 1 goes on to print; Cancel, the value cmd starts with, ends here.
        if (cmd != 1)
            return false;
    } else {
        bShowEDSView = false;
    }
    return true;
}

// Every object that takes external data has its column; otherwise the list of those without
// one, and the offer of the mappings window where a person can take it up.
bool ObjectsMapped(const classAtomCol& list, bool bAnyEDF, const ModelServices::PrintGates& gates)
{
    // Starts empty because AnyExtNotMapped appends to it.
    QString sList;
    if (bAnyEDF && list.AnyExtNotMapped(sList)) {
        QString text = g_objPtResource.ID_CLS_ATOMCOL_CANT_PRINT_WITH_EDS() + QStringLiteral("\r\n") +
                       g_objPtResource.ID_CLS_ATOMCOL_FOLLOWING_OBJS_NOT_MAPPED() + QStringLiteral(".\r\n\r\n(") +
                       sList + QStringLiteral(")");
        // Unattended, nobody could take up the offer of the mappings window.
        if (g_bCmdLinePrinting || !gates.showMappings) {
            DialogService::Current().MsgBox(text, Vb::vbInformation | Vb::vbOKOnly, AppInfo::ProgramTitle());
            return false;
        }
        text += QStringLiteral("\r\n\r\n") + g_objPtResource.ID_CLS_ATOMCOL_LIKE_TO_GO_TO_OBJ_TO_COL_MAP();
        if (DialogService::Current().MsgBox(text, Vb::vbInformation | Vb::vbYesNo, AppInfo::ProgramTitle()) ==
            Vb::vbYes)
            gates.showMappings();
        // False even if the mappings window was shown: the print is not resumed, and the user
        // starts it again.
        return false;
    }
    return true;
}

// A printer exists, and the label's own printer is there for a print from the command line.
bool PrinterAvailable(const ModelServices::PrintGates& gates)
{
    // The gates are optional callbacks. One that is not set is skipped, and here that counts as
    // having a printer.
    if (gates.noPrinters && gates.noPrinters()) {
        DialogService::Current().MsgBox(g_objPtResource.ID_CLS_ATOMCOL_SORRY_CANT_PRINT_NO_PRINTERS_EXIST(),
                                        Vb::vbCritical, AppInfo::ProgramTitle());
        return false;
    }
    // A label whose printer is gone prints nowhere else unless a person chose so.
    if (const classPrinterMDI* printer = CurrentDocument::Printer();
        g_bCmdLinePrinting && printer && !printer->MissingPrinter().isEmpty()) {
        const QString why = g_objPtResource.ID_CLS_PBOSS_PRINTER_NOT_AVAILABLE() + QStringLiteral(" (") +
                            printer->MissingPrinter() +
                            QStringLiteral(")\r\n\r\nA print from the command line has nobody to select another "
                                           "printer: nothing was printed.");
        // simplified() turns the line breaks of the message into single spaces, so the log gets
        // one line while the box keeps its paragraphs.
        classTrace::Current().TError(kModule + QStringLiteral("PrintAll() ") + why.simplified());
        DialogService::Current().MsgBox(why, Vb::vbCritical | Vb::vbOKOnly, AppInfo::ProgramTitle());
        return false;
    }
    return true;
}

// Refuses only when all the conditions hold together. A print started by a person passes, as does
// a layout of one label, whose size is not compared with the stock.
bool LayoutFitsStock(const classLayout* layout)
{
    // Unattended, a sheet of several labels that does not lie on a thermal printer's stock
    // would put labels beyond it: nobody chose that.
    if (const classPrinterMDI* printer = CurrentDocument::Printer();
        g_bCmdLinePrinting && layout && printer && printer->HasActiveSlave() && !layout->Is_1x1() &&
        !layout->FitsOn(printer->GetPaperWidth(), printer->GetPaperHeight())) {
        const QString why =
            QStringLiteral("The page layout (%1 across, %2 down, labels %3 x %4 in) does not fit the label stock of "
                           "the thermal printer %5 (%6 x %7 in): nothing was printed. Choose the printer in Page "
                           "Setup to give the label a layout of its stock.")
                .arg(layout->GetNumAcross())
                .arg(layout->GetNumDown())
                .arg(double(layout->GetLabelWidth()))
                .arg(double(layout->GetLabelHeight()))
                .arg(printer->sPrinterName())
                .arg(double(printer->GetPaperWidth()))
                .arg(double(printer->GetPaperHeight()));
        classTrace::Current().TError(kModule + QStringLiteral("PrintAll() ") + why);
        DialogService::Current().MsgBox(why, Vb::vbCritical | Vb::vbOKOnly, AppInfo::ProgramTitle());
        return false;
    }
    return true;
}

// The page margin, objects-outside-the-label and printer font warnings, each confirmed.
bool WarningsConfirmed(const classAtomCol& list, const IPrintJob& job, const ModelServices::PrintGates& gates,
                       classLayout* layout)
{
    // The three questions come one after another, and the first one not confirmed ends the print
    // without asking the rest. A missing layout skips the margin question.
    if (layout && !layout->CheckMarginsWarning(g_objPtResource.ID_PRINTING_WORD() + QStringLiteral(" -"))) {
        trace(QStringLiteral("PrintAll() the page margin warning was not confirmed"));
        return false;
    }
    if (gates.outtaBoundsWarning && !gates.outtaBoundsWarning(true)) {
        trace(QStringLiteral("PrintAll() the objects-outside-the-label warning was not confirmed"));
        return false;
    }
    if (!list.fnbPrinterFontWarning(job)) {
        trace(QStringLiteral("PrintAll() the printer font warning was not confirmed"));
        return false;
    }
    return true;
}

// Overwrites a global that PrintAll puts back when it returns. The name is compared whole but
// without regard to case: "pdf" gets the rule "1", while "PDF Writer" keeps what ReadOneUp gave.
void SetSheetRule(const IPrintJob& job)
{
    g_sOneUp = PrintJobs::ReadOneUp();
    // The queue "PDF" writes one file a job: its sheets are the pages of one document (a
    // document a sheet would write each sheet over the one before).
    if (job.sPrinterName().compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0)
        g_sOneUp = QStringLiteral("1");
}

// The labels: asked label by label, a fixed quantity, or one set a record.
int16_t PrintLabels(classAtomCol& list, IPrintJob& job, IProgressPrinting& objProgress, bool bAnyEDF,
                    RecordPrinting::Run* records)
{
    int16_t rc = 0;
    // Tested before external data, so a label that has both goes through the prompt window; the
    // records are then reached through RecordPrinting::CurrentRecords.
    if (list.AnyArePromptOnEveryLabel()) {
        // The properties window goes out of the way; the print-only mode keeps it.
        if (!g_bPlivant)
            if (IPropertiesWindow* prop = WindowServices::PropertiesWindow())
                prop->HideWindow();
        // Up only while the prompt window runs. If PrintPromptable throws, the line that lowers it
        // is skipped and the handler in PrintAll does it.
        list.m_bPFK_FormIsUpSema = true;
        rc = PrintWindowService::Current().PrintPromptable(list, job, objProgress);
        list.m_bPFK_FormIsUpSema = false;
    } else if (!bAnyEDF) {
        rc = list.PrintNormal(job, objProgress);
    } else {
        // records is not null here: OpenRecords makes the Run whenever bAnyEDF is true.
        rc = records->Print(list, job, objProgress);
    }
    return rc;
}
}

// Runs the checks in order and returns kPrintNotStarted at the first that fails. Only then does it
// begin the job, ask the values needed once and print. The checks come before PrintJob_Begin, so a
// refusal among them leaves no job to end.
int16_t classAtomCol::PrintAll(IPrintJob& job, bool bShowPrintForm, bool& bShowEDSView,
                               IProgressPrinting& objProgress, int16_t intForceFetchData)
{
    TracePrintStart(bShowPrintForm);
    const ModelServices::PrintGates& gates = ModelServices::Gates();
    bool bJobBegun = false;
    // The job sets the sheet rule for itself: what was there before is back when it ends.
    const auto oneUpBack = qScopeGuard([before = g_sOneUp] { g_sOneUp = before; });
    try {
        const bool bAnyEDF = AnyAreEDF();
        if (!bAnyEDF)
            bShowEDSView = false;
        if (!CanPrintHere(*this, bShowEDSView))
            return kPrintNotStarted;
        std::unique_ptr<RecordPrinting::Run> records;
        if (!OpenRecords(bAnyEDF, bShowEDSView, records))
            return kPrintNotStarted;
        if (!PrintDialogAccepted(bShowPrintForm, bShowEDSView, bAnyEDF))
            return kPrintNotStarted;
        if (!ObjectsMapped(*this, bAnyEDF, gates))
            return kPrintNotStarted;
        if (!PrinterAvailable(gates))
            return kPrintNotStarted;
        classLayout* layout = currentLayout();
        if (!LayoutFitsStock(layout))
            return kPrintNotStarted;
        if (!WarningsConfirmed(*this, job, gates, layout))
            return kPrintNotStarted;
        // Fetched after the dialog and the warnings, so a print given up there has not asked for
        // filter values or waited for the records.
        if (records && !records->Fill(intForceFetchData)) {
            trace(QStringLiteral("PrintAll() the records were not fetched or a filter prompt was cancelled"));
            return kPrintNotStarted;
        }
        int16_t rc = job.PrintJob_Begin();
        // A job that could not begin is not ended: bJobBegun is still false and PrintJob_End is
        // not called.
        if (rc != 0)
            return rc;
        // From here on each way out has to call PrintJob_End; the flag lets the handler do so when
        // something throws.
        bJobBegun = true;
        // One flush of the trace log at the end of the job (and one for each error).
        const classTrace::FlushHold traceHold(classTrace::Current());
        // These questions come inside the begun job, so a cancel has to end it before returning.
        if (!PrintTime_HandlePromptOnceAtoms()) {
            job.PrintJob_End();
            return kPrintNotStarted;
        }
        SetSheetRule(job);
        // The status is kept in rc while the job is ended, so the caller sees the result of the
        // printing.
        rc = PrintLabels(*this, job, objProgress, bAnyEDF, records.get());
        job.PrintJob_End();
        return rc;
    } catch (...) {
        const TraceErr e = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kModule + QStringLiteral("PrintAll()"), e);
        // Lowered in case the error came out of the prompt window; otherwise the list would go on
        // saying that the window is up.
        m_bPFK_FormIsUpSema = false;
        if (bJobBegun)
            job.PrintJob_End();
        return static_cast<int16_t>(e.lNumber != 0 ? e.lNumber : 1);
    }
}

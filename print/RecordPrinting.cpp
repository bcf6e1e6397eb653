/*
 * Prints labels from data records: a Run checks the data source, fetches the records and calls
 * PrintExtFile, which walks the rows while RecordLoop places the copies on positions and sheets.
 * Ready has to succeed before Fill and Print, because it sets the two pointers they dereference. A
 * record set handed in for the next job and a pointer to the running job's set are kept in one
 * static state, so other code can reach them. A status of 0 lets the loop go on; another value
 * ends it, and a document already begun is then discarded through classAtomCol::EndMyPrint.
 */
#include "print/RecordPrinting.h"

#include "core/AppInfo.h"
#include "core/CmdLineValues.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/modVeltraneCommon.h"
#include "core/classTrace.h"
#include "data/classEDS.h"
#include "data/classRSStuff.h"
#include "data/criteria/FilterPrompt.h"
#include "model/AtomColRecords.h"
#include "model/classAtomCol.h"
#include "model/classAtom.h"
#include "model/classLabel.h"
#include "platform/DialogService.h"
#include "platform/ServiceHook.h"
#include "platform/VbError.h"
#include "platform/source/SourceDb.h"
#include "print/IPrintJob.h"
#include "print/IProgressPrinting.h"
#include "print/LabelPositions.h"
#include "print/LoopLogic_Bas.h"
#include "print/classLayout.h"
#include "text/classPtResource.h"

#include <QScopeGuard>
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

namespace RecordPrinting {
namespace {
const QString kModule = QStringLiteral("classAtomCol::");

// next shares ownership of the set waiting for a job. current owns nothing: it points into the Run
// that holds the set, and that Run's destructor clears it.
struct State {
    std::shared_ptr<classRSStuff> next;
    classRSStuff* current = nullptr;
};
State& state()
{
    static State s;
    // The static initializer runs on the first call only, so the reset hook is registered once;
    // the comma expression just gives the variable a value.
    static const bool registered = (Services::OnReset([] { s = State{}; }), true);
    (void)registered;
    return s;
}

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kModule + s);
}

// One record's copies on the next free positions; the sheet turns when it is full.
struct RecordLoop {
    // PrintExtFile fills the members from list to page by position in a braced list, so their
    // order must match that list.
    classAtomCol& list;
    IPrintJob& job;
    IProgressPrinting& progress;
    const LoopLogic_Bas::Sheet sheet;
    const classLayout* layout;
    LayoutPrinterPage page;
    bool bIgnoreAll = false;
    int32_t lngPageNum = 0;
    // The zero-based position of the next label. It carries over from record to record: after a
    // first record of 2 copies on an empty sheet, the next record starts at the third position.
    int16_t col = 0, row = 0;

    // readRecord puts the record's values into the objects (0, or the status that ends the job);
    // it runs before the first copy drawn on a sheet the job draws.
    int16_t PrintExtRecord(bool bFirstRecord, bool& io_bEndOfPage, bool bLastRecord, int32_t intNumCopiesToPrint,
                           const std::function<int16_t()>& readRecord)
    {
        if (g_bTraceOn)
            trace(QStringLiteral("PrintExtRecord() io_lngPageNum=") + QString::number(lngPageNum) +
                  QStringLiteral(" ColZB=") + QString::number(col) + QStringLiteral(" RowZB=") + QString::number(row) +
                  QStringLiteral(" io_bEndOfPage=") + (io_bEndOfPage ? QStringLiteral("True") : QStringLiteral("False")));
        // Returns before a position is used. PrintExtFile takes the 1 as a failure and discards
        // the document.
        if (intNumCopiesToPrint < 1) {
            if (g_bTraceOn)
                classTrace::Current().LogicErr(kModule, QStringLiteral("PrintExtRecord()"),
                                               QStringLiteral("intNumCopiesToPrint (") +
                                                   QString::number(intNumCopiesToPrint) +
                                                   QStringLiteral(") is set to be less than 1."),
                                               false);
            return 1;
        }
        int16_t status = 0;
        bool lastSheetDone = false, read = false;
        for (int32_t c = 1; c <= intNumCopiesToPrint; ++c) {
            // Held at the 16-bit maximum: copy 40000 gives 32767 instead of wrapping to a negative
            // index.
            g_nCopyIndexZB = static_cast<int16_t>(std::min<int32_t>(c - 1, std::numeric_limits<int16_t>::max()));
            // The values are read once per record, and only when needed. If a record begins on a
            // sheet the job skips and runs on to one it draws, the read happens at its first copy
            // on the drawn sheet.
            if (!read && job.DrawsCurrentSheet()) {
                status = readRecord();
                if (status != 0)
                    break;
                read = true;
            }
            if (layout)
                job.SetLabelOrigin(LabelPositions::ColumnLeft(*layout, col, page.fOffsetLeft),
                                   LabelPositions::RowTop(*layout, row, page.fOffsetTop));
            // The first label drawn on a sheet starts it.
            const bool fresh = (row == 0 && col == 0) || (bFirstRecord && c == 1);
            // fresh also covers a job that starts on a partly used sheet: with a start at row 1,
            // its first label is not at 0, 0 but still starts the sheet.
            status = job.PrintJob_DrawLabel(list, fresh, bIgnoreAll, progress);
            if (status != 0)
                break;
            // False while the sheet has free positions. On a sheet of 2 across and 5 down begun at
            // the top, the tenth label makes it true and the sheet is closed below.
            if (!LoopLogic_Bas::StepToNextPosition(sheet, row, col))
                continue;
            ++lngPageNum;
            // Tells PrintExtFile that a sheet was completed, which is when it looks for a cancel.
            io_bEndOfPage = true;
            const int16_t done = job.PrintJob_PageIsDone();
            // Leaving before PrimeThisPage keeps an empty sheet from being started after the last
            // label.
            if (bLastRecord && c == intNumCopiesToPrint) {
                // The job's last label filled the sheet: the document ends after the loop.
                lastSheetDone = true;
                status = done;
                break;
            }
            if (done != 0) {
                status = done;
                break;
            }
            status = job.PrimeThisPage(2, 0, 2, false);
            if (status != 0)
                break;
        }
        // Closes a last sheet that is only partly filled: with 12 single labels on sheets of 10,
        // the first is closed in the loop and the second, holding 2, here.
        if (bLastRecord && !lastSheetDone && status == 0)
            status = job.PrintJob_PageIsDone();
        return status;
    }
};

}

int16_t PrintExtFile(classAtomCol& list, IPrintJob& job, IProgressPrinting& progress, classRSStuff& rsMeta,
                     classEDS& eds)
{
    classLabel* label = CurrentDocument::Label();
    int32_t printed = 0;
    bool bStarted = false;
    // The copy index counts within this job's records only.
    const auto copyIndexBack = qScopeGuard([] { g_nCopyIndexZB = 0; });
    try {
        const LoopLogic_Bas::Sheet sheet = LoopLogic_Bas::CurrentSheet();
        // Thrown before a document is begun; the handler below shows the message and returns 5.
        if (sheet.nAcross < 1 || sheet.nDown < 1)
            throw VbError(5,
                          QStringLiteral("The sheet holds no label (%1 across, %2 down): nothing was printed.")
                              .arg(sheet.nAcross)
                              .arg(sheet.nDown),
                          kModule + QStringLiteral("PrintExtFile()"));
        std::shared_ptr<source::Recordset> rs;
        rsMeta.GetRS(rs);
        // The loop counts printed rows against this total, so it has to be the number of rows
        // IfPrintThisRow accepts. If it were larger, no record would be taken as the last and a
        // partly filled sheet would stay open.
        const int32_t total = rsMeta.ResultantTotalRows();
        // Nothing to print: no document is begun.
        if (!rs || total < 1) {
            progress.State(false, 1);
            return 1;
        }
        RecordLoop loop{list, job, progress, sheet, CurrentDocument::Layout(), classLayout::CurrentPrinterPage()};
        // Only the first sheet starts at the chosen position; later sheets are filled from their
        // first one.
        loop.row = sheet.nStartRowZB;
        loop.col = sheet.nStartColZB;
        int16_t status = job.PrimeThisPage(2, 0, 1, false);
        if (status != 0)
            return status;
        // From here on the handler has a document to end, even if no record has been printed yet.
        bStarted = true;
        progress.State(true, 1);
        if (label) {
            label->SetCurrentPageNumZB(0);
            label->SetCurrentLabelNumZB(0);
        }
        // Removes values left from earlier use, so that the first record does not start with them.
        list.ClearAllExternAtoms(AtomSource::ExternalData);
        // Column positions are found afresh for every job.
        AtomColRecords::ResetMappedFlag(list);
        progress.TotalRecs(total);
        // A multiplier of 0 or less counts as 1, since PrintExtRecord refuses fewer than 1 copy.
        const int16_t mult = label ? std::max<int16_t>(1, label->GetFilePrint_LabMult(1)) : int16_t(1);
        int32_t row = 0;
        // row and the record cursor must move together: the print choice is looked up by row
        // number, but the values are taken from the cursor.
        rs->MoveFirst();
        while (!rs->Eof() && status == 0 && printed < total) {
            const bool bFirst = printed == 0;
            int32_t copies = -1, drawn = 0;
            const bool bPrints = rsMeta.IfPrintThisRow(row, copies, true, drawn, false);
            // The job hears of skipped rows too, with bPrints false.
            job.RecordReached(row, bPrints);
            if (bPrints) {
                if (label)
                    label->SetCurrentLabelNumZB(printed);
                progress.Percent(static_cast<float>(printed), static_cast<float>(total));
                const bool bLast = printed + 1 >= total;
                bool bEndOfPage = false;
                // The row's own count is used only if it is defined and the data source supplies
                // copies. A row asking for 3 with a multiplier of 2 prints 3 labels then,
                // otherwise 2.
                if (copies == classRSStuff::ValueUndefined() || !eds.PrntCopiesComeFromEDS())
                    copies = mult;
                status = loop.PrintExtRecord(bFirst, bEndOfPage, bLast, copies,
                                             [&] { return job.ReadRecord(row, [&] { eds.ExtractDataForThisRow(*rs, &list); }); });
                if (status != 0) {
                    list.EndMyPrint(job, 2, progress);
                    return status;
                }
                progress.PageZB(loop.lngPageNum);
                if (label)
                    label->SetCurrentPageNumZB(loop.lngPageNum);
                // Without this, a value from this record could still be in an object when the next
                // one is printed.
                list.ClearAllExternAtoms(AtomSource::ExternalData);
                // Asked after the whole record, so one whose copies span three sheets is checked
                // once. The early return leaves the seeds as they were.
                if (bEndOfPage && progress.CheckForCancel()) {
                    list.EndMyPrint(job, 2, progress);
                    return 0;
                }
                ++printed;
            }
            ++row;
            rs->MoveNext();
        }
        int16_t ended = 0;
        if (printed > 0)
            ended = list.EndMyPrint(job, 1, progress);
        else
            progress.State(false, 1);
        // A document that could not be finished did not print: the seeds stay.
        if (ended != 0)
            return ended;
        list.PrintJobIsComplete(1);
        modVeltraneCommon::lc_fnStatus(QString::number(printed) + u' ' +
                                       g_objPtResource.ID_CLS_ATOMCOL_X_RECORDS_HAVE_BEEN_PRINTED());
        return status;
    } catch (...) {
        const TraceErr e = TraceErr::FromCurrentException();
        // After an error the document is finished with what was drawn if at least one record was
        // completed, and discarded if none was. The seeds are not advanced in either case.
        if (printed > 0)
            list.EndMyPrint(job, 1, progress);
        else if (bStarted)
            list.EndMyPrint(job, 2, progress);
        if (g_bTraceOn)
            classTrace::Current().Log(kModule + QStringLiteral("PrintExtFile() Error=") + QString::number(e.lNumber) +
                                      u' ' + e.sDescription);
        DialogService::Current().MsgBox(g_objPtResource.ID_CLS_ATOMCOL_ERROR_NUM_ERROR_DESC() + QStringLiteral(" (") +
                                            QString::number(e.lNumber) + QStringLiteral(", ") + e.sDescription +
                                            QStringLiteral(")"),
                                        Vb::vbCritical, AppInfo::ProgramTitle());
        progress.State(false, 1);
        // An error number of 0 becomes 1, so that the caller does not read it as success.
        return static_cast<int16_t>(e.lNumber != 0 ? e.lNumber : 1);
    }
}

Run::Run() = default;

Run::~Run()
{
    // Compared first, because a later Run may have put its own set there in the meantime.
    if (state().current == m_rs.get())
        state().current = nullptr;
}

bool Run::Ready()
{
    m_eds = CurrentDocument::EDS();
    if (m_eds && m_eds->IfGoodToGo()) {
        // A handed-over set is taken in place of a new one; Fill runs on either.
        m_rs = state().next ? std::move(state().next) : std::make_shared<classRSStuff>(m_eds);
        state().next.reset();
        state().current = m_rs.get();
        return true;
    }
    // Dropped on failure as well, so that rows chosen for this job are not printed by a later one.
    state().next.reset();
    // A print from the command line has nobody to set the source up: it ends here.
    if (g_bCmdLinePrinting) {
        classTrace::Current().TError(kModule + QStringLiteral("PrintAll() ") +
                                     g_objPtResource.ID_CLS_ATOMCOL_CANT_PRINT_DATA_SRC_NOT_INIT());
        DialogService::Current().MsgBox(g_objPtResource.ID_CLS_ATOMCOL_CANT_PRINT_DATA_SRC_NOT_INIT(),
                                        Vb::vbCritical | Vb::vbOKOnly, AppInfo::ProgramTitle());
        return false;
    }
    const int answer = DialogService::Current().MsgBox(
        g_objPtResource.ID_CLS_ATOMCOL_CANT_PRINT_DATA_SRC_NOT_INIT() + QStringLiteral("\r\n\r\n") +
            g_objPtResource.ID_CLS_ATOMCOL_LIKE_TO_GO_TO_DATASRC_WINDOW(),
        Vb::vbInformation | Vb::vbYesNo, AppInfo::ProgramTitle());
    // The result stays false after the setup window: the print has to be started again. m_eds is
    // tested because a missing data source also leads here.
    if (answer == Vb::vbYes && m_eds)
        m_eds->ShowForm();
    return false;
}

bool Run::Fill(int16_t intForceFetchData, bool bStopOnCancel)
{
    // Lowered first, so that only a cancel during this fetch counts.
    g_bStopAllPrinting = false;
    // Lives until the method returns, and so throughout the fetch below.
    std::optional<StopFlagReader> reader;
    if (bStopOnCancel)
        reader.emplace();
    const bool ok = m_eds->EnsureRsMetaObjIsPopulatedWithAll(*m_rs, 1, intForceFetchData);
    // Read once; nothing is left raised for a later query.
    const bool stop = std::exchange(g_bStopAllPrinting, false);
    if (!ok) {
        classTrace::Current().Log(
            QStringLiteral("clsEDS.EnsureRsMetaObjIsPopulatedWithAll() returned FALSE...ERROR MUST HAVE OCCURRED."));
        return false;
    }
    // A person who cancelled a prompt gets no message; a command-line print is told which values
    // it lacked.
    if (stop) {
        if (g_bCmdLinePrinting)
            DialogService::Current().MsgBox(
                QStringLiteral("A filter of the data source asks for a value at print time that the command line "
                               "does not give (-FFn and -FVn): nothing was printed."),
                Vb::vbCritical, AppInfo::ProgramTitle());
        return false;
    }
    return true;
}

int16_t Run::Print(classAtomCol& list, IPrintJob& job, IProgressPrinting& progress)
{
    return PrintExtFile(list, job, progress, *m_rs, *m_eds);
}

// A second call replaces the set of the first, and a null pointer makes the next job use a new
// one.
void UseForNextJob(std::shared_ptr<classRSStuff> rsMeta) { state().next = std::move(rsMeta); }

classRSStuff* CurrentRecords() { return state().current; }


}

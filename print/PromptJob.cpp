/*
 * Runs a print job label by label while the operator supplies the prompted values. Load resets the
 * counters and Start then collects the objects and prepares the first label; both come before any
 * drawing. cmdOK and cmdPrint store the typed text, refuse to go on while a prompted value is
 * empty, and let fnbDrawLabel place the copies on the sheet. FinishPage moves on to the next
 * sheet, and m_bDocOpen tells later steps whether a document still has to be ended or discarded. A
 * sheet that fails sets m_nStatus, which ends the job. CloseRequest settles pending labels before
 * Unload cleans up.
 */
#include "print/PromptJob.h"

#include "core/AppInfo.h"
#include "core/COMutils.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "data/classEDS.h"
#include "data/classRSStuff.h"
#include "model/AtomColRecords.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "platform/source/SourceDb.h"
#include "print/IPrintJob.h"
#include "print/LabelPositions.h"
#include "print/RecordPrinting.h"
#include "print/classLayout.h"
#include "print/modFork.h"
#include "text/PtText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const QString kForm = QStringLiteral("frmPrompt::");

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kForm + s);
}

int msg(const QString& text, int flags) { return DialogService::Current().MsgBox(text, flags, AppInfo::ProgramTitle()); }

// Prompted at print time: typed in the window (a value from a list is typed too).
bool isPrompted(const classAtom& a)
{
    return a.GetSVType() == AtomSource::Prompt || a.GetSVType() == AtomSource::PromptUserList;
}
}

namespace {
// The run's record set, one label a record; a record's values go into the objects of the list.
class RunRecordSet : public IPromptRecords {
public:
    RunRecordSet(classRSStuff& rs, classEDS& eds, classAtomCol& list) : m_rs(rs), m_eds(eds), m_list(list)
    {
        m_rs.GetRS(m_set);
        AtomColRecords::ResetMappedFlag(m_list);
    }
    int32_t ResultantTotalRows() override { return m_set ? m_rs.ResultantTotalRows() : 0; }
    // A missing record set counts as being at its end, so GetEDSData stops before it asks for a
    // row or extracts data.
    bool EndOfRecords() const override { return !m_set || m_set->Eof(); }
    void MoveFirst() override
    {
        if (m_set)
            m_set->MoveFirst();
    }
    void MoveNext() override
    {
        if (m_set && !m_set->Eof())
            m_set->MoveNext();
    }
    // Needs no null test as long as callers check EndOfRecords() first, as GetEDSData does. The
    // drawn count is not passed on.
    bool IfPrintThisRow(int32_t nRowZB, int32_t& nCopies) override
    {
        int32_t drawn = 0;
        return m_rs.IfPrintThisRow(nRowZB, nCopies, true, drawn, false);
    }
    void ExtractDataForThisRow() override
    {
        if (m_set)
            m_eds.ExtractDataForThisRow(*m_set, &m_list);
    }
    bool CopiesComeFromEDS() const override { return m_eds.PrntCopiesComeFromEDS(); }

private:
    classRSStuff& m_rs;
    classEDS& m_eds;
    classAtomCol& m_list;
    std::shared_ptr<source::Recordset> m_set;
};
}

// The returned object keeps references to the run's records, its data source and the bucket, so it
// must not outlive them.
std::unique_ptr<IPromptRecords> PromptJob::RunRecords(classAtomCol& bucket)
{
    classRSStuff* rs = RecordPrinting::CurrentRecords();
    classEDS* eds = rs ? rs->EDS() : nullptr;
    if (!rs || !eds)
        return nullptr;
    return std::make_unique<RunRecordSet>(*rs, *eds, bucket);
}

// The bucket and the job are held by reference and the records by plain pointer; none is deleted
// here, so all must outlive this object.
PromptJob::PromptJob(classAtomCol& bucket, IPrintJob& job, IPromptRecords* records)
    : m_bucket(bucket), m_job(job), m_records(records)
{
}

void PromptJob::clearPromptValues()
{
    m_bucket.ClearAllExternAtoms(AtomSource::Prompt);
    m_bucket.ClearAllExternAtoms(AtomSource::PromptUserList);
}

void PromptJob::Load()
{
    m_sheet = LoopLogic_Bas::CurrentSheet();
    m_bOneDocument = m_job.sPrinterName().compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0;
    m_nTotalRecs = 0;
    m_nRecNum = 1;
    // The document's count is taken as it is, except that -1 means "read the text" to SetCopies,
    // and the empty text then gives 1.
    SetCopies(modFork::GetFilePrint_LabMult(4), QString());
    m_nCurAtomZB = 0;
    m_nLabsOnPage = 0;
    m_nPageZB = 0;
    SetLabelNumZB(0);
    m_nLabsSent = 0;
    // The first sheet may begin at a later position; FinishPage puts the following sheets back to
    // row 0, column 0.
    m_nRowZB = m_sheet.nStartRowZB;
    m_nColZB = m_sheet.nStartColZB;
    clearPromptValues();
    // Both conditions are needed: without records, or without objects that use them, the job runs
    // as a purely typed one and has no record count that could end it.
    m_bEDS = m_bucket.AnyAreEDF() && m_records;
    if (m_bEDS) {
        m_nTotalRecs = std::max<int32_t>(0, m_records->ResultantTotalRows());
        m_records->MoveFirst();
    }
}

bool PromptJob::Start()
{
    CollectObjects();
    if (m_colPrompt.isEmpty()) {
        msg(QStringLiteral("frmPrompt::fnbLoadPListBox() FATAL SOFTWARE ERROR, no Atoms found to be promptable."),
            Vb::vbCritical);
        return false;
    }
    // PrepareNextLabel answers True when there is nothing to print, hence the negation: a
    // data-source job without a selected record makes Start return False as well.
    return !PrepareNextLabel(true, true);
}

void PromptJob::CollectObjects()
{
    m_colPrompt.clear();
    m_colNonPrompt.clear();
    // An object that neither prompts nor is of one of the three kinds below lands in neither list,
    // but it is still drawn, because fnbDrawLabel hands over the whole bucket.
    for (classAtom* a : m_bucket.Atoms()) {
        if (isPrompted(*a))
            AddPromptObject(m_colPrompt, a);
        else if (a->GetType() == AtomKind::Text || a->GetType() == AtomKind::Devezor ||
                 a->GetType() == AtomKind::Proton)
            m_colNonPrompt << a;
    }
}

// Builds the order by insertion, one object a call. A substring member looks for the member of the
// same parent whose mode is one lower: mode 3 goes directly behind mode 2. If that one is not in
// the list yet, the member goes to the end, so the order of the calls matters.
void PromptJob::AddPromptObject(QList<classAtom*>& col, classAtom* atom)
{
    if (atom->Is_SubS_Kid()) {
        for (int i = 0; i < col.size(); ++i)
            if (col[i]->GetParent() == atom->GetParent() && col[i]->GetSubSMode() + 1 == atom->GetSubSMode()) {
                col.insert(i + 1, atom);
                return;
            }
        col << atom;
        return;
    }
    // Inserting before the first larger index keeps equal indexes in order of arrival: a new 2 in
    // 1, 2, 3 goes behind the existing 2.
    for (int i = 0; i < col.size(); ++i)
        if (col[i]->GetSVIndexPrompt() > atom->GetSVIndexPrompt()) {
            col.insert(i, atom);
            return;
        }
    col << atom;
}

QString PromptJob::PromptListText(int nIndex) const
{
    // value() yields a null pointer for an index outside the list, which also covers an empty
    // list.
    const classAtom* a = m_colPrompt.value(nIndex);
    if (!a)
        return {};
    const QString value = a->GetType() == AtomKind::Picture ? COMutils::FileNameFromPath(a->GetSV_EV()) : a->GetSV_EV();
    return a->GetName(true) + QStringLiteral("- ") + value;
}

QStringList PromptJob::NonPromptListTexts() const
{
    QStringList out;
    for (classAtom* a : m_colNonPrompt) {
        QString v;
        // An object whose text cannot be produced is traced and listed with an empty value, so the
        // remaining entries still appear.
        try {
            v = a->GimmeTextBCStringValue(AtomTarget::Printer);
        } catch (...) {
            classTrace::Current().SysError(kForm + QStringLiteral("LoadNonPListBox()"), TraceErr::FromCurrentException());
        }
        const QString name = a->GetName(true) + QStringLiteral("- ");
        switch (a->GetSVType()) {
        case AtomSource::ExternalData: out << name + u'<' + PtText("ID_FRM_PROMPT_EDS") + QStringLiteral("> ") + v; break;
        case AtomSource::BoundObject: out << name + v + QStringLiteral(" <") + PtText("ID_FRM_PROMPT_BIND") + u'>'; break;
        default: out << name + v + u' ' + Globals1::fnbSVTypeStr(a->GetSVType()); break;
        }
    }
    // After sorting, a position in the result no longer matches the same position in
    // m_colNonPrompt.
    out.sort();
    return out;
}

// The upper bound is held at 0 for an empty list, because std::clamp needs bounds in order. The
// index is stored before the view is told, since Buttons() works from it.
void PromptJob::GoToPromptObject(int nIndex, bool bSelectInList)
{
    // Only objects of the list can become current.
    nIndex = std::clamp(nIndex, 0, std::max(0, int(m_colPrompt.size()) - 1));
    m_nCurAtomZB = nIndex;
    if (m_view) {
        m_view->ShowPromptObject(nIndex, bSelectInList);
        m_view->ShowButtons();
    }
}

// Must run before m_nCurAtomZB changes, or the typed text would go to the wrong object. Without a
// view the object keeps the value it has.
void PromptJob::StoreEnteredValue()
{
    if (classAtom* a = m_colPrompt.value(m_nCurAtomZB); a && m_view)
        a->SetSV_EV(m_view->EnteredText());
    if (m_view)
        m_view->RefreshLists();
}

// Stops at the first empty value, and moves there before the message opens, so the operator
// already sees which object is meant. An empty list counts as populated.
bool PromptJob::fnbAllAtomsPopulated(bool bShowMsg, bool bGoTo)
{
    for (int i = 0; i < m_colPrompt.size(); ++i) {
        if (!m_colPrompt[i]->GetSV_EV().isEmpty())
            continue;
        if (bGoTo)
            GoToPromptObject(i, true);
        if (bShowMsg)
            msg(PtText("ID_FRM_PROMPT_OBJ_NOT_INITIALIZED"), Vb::vbCritical);
        return false;
    }
    return true;
}

void PromptJob::SetCopies(int32_t nCopies, const QString& sText)
{
    if (nCopies == -1) {
        // An emptied field counts as 1 copy, but ShowCopies is not called, so the field is not
        // refilled while the operator is still typing.
        if (sText.isEmpty()) {
            m_nCopies = 1;
            if (m_view)
                m_view->ShowButtons();
            return;   // the field shows "1" once it loses the focus
        }
        // Rounding comes before the test: "2.5" gives 2, while "0.5" gives 0 and is refused. The
        // upper limit is that of a 16-bit count, and the message names the range only when the
        // number was too large.
        const double v = Vb::RoundHalfEven(Vb::Val(sText));
        if (v > 0 && v <= std::numeric_limits<int16_t>::max()) {
            m_nCopies = int32_t(v);
        } else {
            m_nCopies = 1;
            msg(PtText("ID_FRM_PROMPT_NUM_COPIES_MUST_BE_GREATER_THAN_ZERO") +
                    (v > 0 ? QStringLiteral(" (1 - %1)").arg(std::numeric_limits<int16_t>::max()) : QString()),
                Vb::vbInformation);
        }
    } else {
        // Not checked here; fnbDrawLabel raises a count below 1 to 1 before it draws.
        m_nCopies = nCopies;
    }
    if (m_view) {
        m_view->ShowCopies(QString::number(m_nCopies));
        m_view->ShowButtons();
    }
}

PromptJob::ButtonState PromptJob::Buttons() const
{
    ButtonState b;
    const int i = m_nCurAtomZB;
    b.bPrevious = i != 0;
    // Next walks the objects that prompt on every label and stays in the list.
    const int everyLabel = std::min<int>(m_bucket.NumOfPromptOnEveryLabelAtoms(), int(m_colPrompt.size()));
    b.bNext = i + 1 < everyLabel;
    // Print is offered when the copies fill the sheet exactly: with 10 labels a page and 8 drawn,
    // 2 copies give Print, while 1 or 3 give OK. The sum is made in 64 bits so that a large count
    // cannot overflow.
    const bool fills = int64_t(m_nLabsOnPage) + m_nCopies == GetLabelsPerPage();
    b.bOK = !fills;
    b.bPrint = fills;
    // Next takes precedence as the default while more objects wait for a value, even though OK or
    // Print is enabled at the same time.
    if (b.bNext) {
        b.nDefault = kNext;
        b.sInstruct = PtText("ID_FRM_PROMPT_TYPE_VALUE_SELECT_NEXT");
    } else if (b.bOK) {
        b.nDefault = kOK;
        b.sInstruct = PtText("ID_FRM_PROMPT_TYPE_VALUE_SELECT_OK");
    } else {
        b.nDefault = kPrint;
        b.sInstruct = PtText("ID_FRM_PROMPT_TYPE_VALUE_SELECT_PRINT");
    }
    return b;
}

void PromptJob::Next()
{
    if (!Buttons().bNext)
        return;
    StoreEnteredValue();
    GoToPromptObject(m_nCurAtomZB + 1, true);
}

void PromptJob::Previous()
{
    if (m_nCurAtomZB <= 0)
        return;
    StoreEnteredValue();
    GoToPromptObject(m_nCurAtomZB - 1, true);
}

void PromptJob::ListClick(int nIndex)
{
    // A click on the current entry changes nothing. This also ends the recursion if selecting the
    // entry in the view reports a click again, because GoToPromptObject has set the index by then.
    if (nIndex < 0 || nIndex >= m_colPrompt.size() || nIndex == m_nCurAtomZB)
        return;
    // The value typed for the object left is kept.
    StoreEnteredValue();
    GoToPromptObject(nIndex, true);
}

int32_t PromptJob::GetLabelsPerPage() const { return int32_t(m_sheet.nAcross) * m_sheet.nDown; }

int32_t PromptJob::GetCurrentLabelPos() const
{
    // A phone-book sheet is numbered down its columns, others along their rows. With 3 across and
    // 10 down, row 2 and column 1 (zero-based) are label 10 * 1 + 2 + 1 = 13 there and 3 * 2 + 1 +
    // 1 = 8 otherwise.
    if (m_sheet.bPhoneBook)
        return int32_t(m_sheet.nDown) * m_nColZB + m_nRowZB + 1;
    return int32_t(m_sheet.nAcross) * m_nRowZB + m_nColZB + 1;
}

QString PromptJob::CurrentLabelText() const
{
    return QString::number(GetCurrentLabelPos()) + QStringLiteral(" / ") + QString::number(GetLabelsPerPage()) +
           QStringLiteral(", ") + PtText("ID_FRM_PROMPT_ON_PAGE_NUMBER") + u' ' + QString::number(m_nPageZB + 1);
}

QString PromptJob::PageSetupText() const
{
    return PtText("ID_FRM_PROMPT_LABELS_ACROSS_DOWN_TOTAL_PER_PAGE") + QStringLiteral(" (") +
           QString::number(m_sheet.nAcross) + QStringLiteral(", ") + QString::number(m_sheet.nDown) +
           QStringLiteral(", ") + QString::number(GetLabelsPerPage()) + u')';
}

QString PromptJob::EdsText() const
{
    if (!m_bEDS)
        return {};
    return PtText("ID_FRM_PROMPT_EDS_COLON") + u' ' + QString::number(m_nLabelZB + 1) + QStringLiteral(" / ") +
           QString::number(m_nTotalRecs);
}

// Keeps the job's counter and the document label's number in step, so change m_nLabelZB only
// through here.
void PromptJob::SetLabelNumZB(int32_t n)
{
    m_nLabelZB = n;
    if (classLabel* label = CurrentDocument::Label())
        label->SetCurrentLabelNumZB(n);
}

void PromptJob::refresh()
{
    if (!m_view)
        return;
    m_view->RefreshLists();
    GoToPromptObject(m_nCurAtomZB, true);
    m_view->ShowCurrentLabel();
}

// ---- drawing ----

bool PromptJob::fnbDrawLabel(bool bFinish)
{
    // D is the return value: True means that the job is over and the window can close.
    bool D = false;
    try {
        if (m_nCopies < 1)
            SetCopies(1, QString());
        const int32_t n = m_nCopies;
        m_lObjsDrawn = 0;
        m_lObjsToDraw = int64_t(n) * m_bucket.Count();
        if (m_view)
            m_view->SetBusy(true);
        SetLabelNumZB(m_nLabelZB);
        StartProgress(true);
        // L is the last copy this loop draws itself, and A is how many pages a full sheet counts
        // for (-1 means one). S holds the last status, and F records that the sheet was already
        // finished, so that it is not finished again below.
        int32_t L = n, A = -1;
        int16_t S = 0;
        bool F = false;
        bool bIgnoreAll = false;
        const classLayout* layout = CurrentDocument::Layout();
        const LayoutPrinterPage page = classLayout::CurrentPrinterPage();
        for (int32_t k = 1; k <= n; ++k) {
            if (S != 0)
                break;
            // Read before drawing, because the counter and the position change as soon as the
            // label is on the sheet.
            const bool fresh = fnbIsFreshPage();
            if (fresh) {
                // A sheet begins a document; in a one-document job a later sheet turns the page.
                const int16_t which = m_bOneDocument && m_bDocOpen ? 2 : 1;
                const int32_t limit = m_job.lPrintCopies();
                // With one label a page and a count within the job's limit, the count goes to
                // PrimeThisPage and the label is drawn once. For 5 copies the loop ends after the
                // first pass (L = 1) and the page number advances by 5 (A = 5).
                if (limit > 0 && n >= 2 && n <= limit && GetLabelsPerPage() == 1) {
                    S = m_job.PrimeThisPage(6, int16_t(n), which, false);
                    A = n;
                    L = 1;
                } else {
                    S = m_job.PrimeThisPage(5, -1, which, false);
                }
                if (S != 0)
                    break;
                // Set only after the page was started without error, since MyEndOfDoc,
                // CloseRequest and Unload rely on this flag to end or discard a document. Clearing
                // m_bPageDone lets MyEndOfDoc finish the new sheet.
                m_bDocOpen = true;
                m_bPageDone = false;
            }
            if (layout)
                m_job.SetLabelOrigin(LabelPositions::ColumnLeft(*layout, m_nColZB, page.fOffsetLeft),
                                     LabelPositions::RowTop(*layout, m_nRowZB, page.fOffsetTop));
            S = m_job.PrintJob_DrawLabel(m_bucket, fresh, bIgnoreAll, *this);
            if (S == 0) {
                ++m_nLabsOnPage;
                if (LoopLogic_Bas::StepToNextPosition(m_sheet, m_nRowZB, m_nColZB)) {
                    // The sheet is full: its document ends (the post-job blanks come at the end
                    // of the job only).
                    ShowStatusPrinting();
                    S = m_job.PrintJob_PageIsDone();
                    m_bPageDone = true;
                    if (S != 0) {
                        m_job.Kill_Doc();
                        m_bDocOpen = false;
                    } else if (!m_bOneDocument) {
                        S = m_job.End_Doc(false);
                        m_bDocOpen = false;
                    }
                    if (sheetFailed(S, QStringLiteral("fnbDrawLabel()"))) {
                        D = true;
                        F = true;
                        break;
                    }
                    // No record is fetched here: copies still to come must carry the same values
                    // on the next sheet. The document needs no ending either, as that was dealt
                    // with above.
                    D = FinishPage(false, false, A);
                    F = true;
                }
            } else {
                trace(QStringLiteral("fnbDrawLabel() clsPrinter.PrintJob_DrawLabel() returned error=") +
                      QString::number(S));
            }
            if (m_view)
                m_view->ShowCurrentLabel();
            if (k >= L)
                break;
        }
        // Counts once per call, not per copy: 3 copies of a record advance the label number by 1,
        // which keeps it comparable with the number of records.
        if (S == 0)
            SetLabelNumZB(m_nLabelZB + 1);
        if ((bFinish || S != 0) && !F)
            D = FinishPage(true, true, -1);
        // With 5 records the number is 5 after the fifth label, and 5 < 6 ends the job.
        if (m_bEDS && m_nTotalRecs < int64_t(m_nLabelZB) + 1)
            D = true;
        if (m_nStatus != 0)
            D = true;
    } catch (...) {
        classTrace::Current().SysError(kForm + QStringLiteral("fnbDrawLabel()"), TraceErr::FromCurrentException());
    }
    // Placed after the try block so that the progress display and the busy state are also reset
    // when drawing threw.
    StopProgress();
    if (m_view)
        m_view->SetBusy(false);
    return D;
}

bool PromptJob::FinishPage(bool bFetch, bool bEndDoc, int32_t nPagesAdv)
{
    // Kept aside because the counter is cleared before the sheet's outcome is known; the labels
    // count as sent only at the end.
    const int32_t nOnPage = m_nLabsOnPage;
    m_nPageZB += nPagesAdv == -1 ? 1 : nPagesAdv;
    m_nCurAtomZB = 0;
    m_nLabsOnPage = 0;
    m_nRowZB = 0;
    m_nColZB = 0;
    // The next label is prepared before the document is ended, and its answer is kept for the
    // return value; a failed end overrides it with True.
    const bool D = PrepareNextLabel(bFetch, false);
    ShowStatusPrinting();
    if (bEndDoc && sheetFailed(MyEndOfDoc(false), QStringLiteral("FinishPage()")))
        return true;
    m_nLabsSent += nOnPage;
    ShowStatusSent();
    return D;
}

// Only the first failure is stored, traced and shown; later ones just return True. A status of 0
// returns False even after an earlier failure, so the state of the whole job is in m_nStatus.
bool PromptJob::sheetFailed(int16_t nStatus, const QString& sStep)
{
    if (nStatus == 0)
        return false;
    if (m_nStatus != 0)
        return true;
    m_nStatus = nStatus;
    m_nLabsOnPage = 0;   // the sheet's labels went with it
    classTrace::Current().TError(kForm + sStep + QStringLiteral(" the sheet could not be sent, error=") +
                                 QString::number(nStatus));
    msg(QStringLiteral("The sheet could not be sent to the printer (error %1): the print job ends here.\r\n"
                       "Labels sent before it are not affected.")
            .arg(nStatus),
        Vb::vbCritical);
    return true;
}

bool PromptJob::PrepareNextLabel(bool bFetch, bool bFirst)
{
    if (bFetch && m_bEDS) {
        // The old values go first, so that nothing from the previous record can remain if the next
        // one supplies no value. When no record is left, the method returns before the window is
        // refreshed.
        m_bucket.ClearAllExternAtoms(AtomSource::ExternalData);
        if (GetEDSData(bFirst))
            return true;
    }
    refresh();
    return false;
}

// Moves to the next record that prints and loads its values; True means that there is none. The
// first call rewinds and tests record 1 itself, later calls step on before testing.
bool PromptJob::GetEDSData(bool bFirst)
{
    if (!m_records || m_records->EndOfRecords())
        return true;
    int32_t copies = -1;
    if (bFirst) {
        m_records->MoveFirst();
        m_nRecNum = 1;
    } else {
        m_records->MoveNext();
        ++m_nRecNum;
    }
    // m_nRecNum counts from 1 and skipped records count too: if the first two do not print, the
    // third is asked for as row 2 and m_nRecNum is 3.
    while (!m_records->EndOfRecords()) {
        if (m_records->IfPrintThisRow(m_nRecNum - 1, copies))
            break;
        m_records->MoveNext();
        ++m_nRecNum;
    }
    if (m_records->EndOfRecords())
        return true;
    if (m_nTotalRecs < int64_t(m_nLabelZB) + 1)
        return true;
    m_records->ExtractDataForThisRow();
    // A record's own count replaces what the operator typed. If copies were still -1, SetCopies
    // would read the empty text and take 1.
    if (m_records->CopiesComeFromEDS())
        SetCopies(copies, QString());
    return false;
}

int16_t PromptJob::MyEndOfDoc(bool bConsiderBlanks, bool bFinal)
{
    // Every full sheet ended its own document already: the end of the job still feeds the
    // blank labels after it.
    if (!m_bDocOpen)
        return bFinal && bConsiderBlanks && m_nStatus == 0 ? m_job.End_Doc(true) : int16_t(0);
    // A one-document job can arrive here with a sheet that fnbDrawLabel already finished; the flag
    // keeps PrintJob_PageIsDone from running twice for it.
    if (!m_bPageDone) {
        m_bPageDone = true;
        if (const int16_t s = m_job.PrintJob_PageIsDone(); s != 0) {
            m_job.Kill_Doc();
            m_bDocOpen = false;
            return s;
        }
    }
    // The sheet is finished but the document stays open for the next one, so 0 means "no error"
    // here, not "sent".
    if (m_bOneDocument && !bFinal)
        return 0;
    // Cleared before the outcome is known, so Unload does not try to discard this document even if
    // ending it fails.
    m_bDocOpen = false;
    return m_job.End_Doc(bConsiderBlanks);
}

bool PromptJob::GoAheadAndPrint()
{
    StoreEnteredValue();
    if (!fnbAllAtomsPopulated(true, true))
        return false;
    bool D = fnbDrawLabel(true);
    // A label that fills its sheet passes through FinishPage without fetching, so the next record
    // is fetched here.
    if (!D)
        D = PrepareNextLabel(true, false);
    return D;
}

bool PromptJob::cmdOK()
{
    // Storing comes before the check, otherwise the value just typed would still count as missing.
    // False covers both a refused label and a job that goes on.
    StoreEnteredValue();
    if (!fnbAllAtomsPopulated(true, true))
        return false;
    if (fnbDrawLabel(false))
        return true;
    m_nCurAtomZB = 0;
    return PrepareNextLabel(true, false);
}

bool PromptJob::cmdPrint() { return GoAheadAndPrint(); }

bool PromptJob::PrintNow()
{
    // Only labels already drawn are sent; the value being typed is neither stored nor drawn by
    // this command.
    if (fnbIsFreshPage()) {
        msg(PtText("ID_FRM_PROMPT_MUST_ENTER_ONE_LABELS_WORTH"), Vb::vbCritical);
        return false;
    }
    const bool D = FinishPage(true, true, -1);
    // A job kept open (the PDF queue's one document) is written only when the window is left.
    if (m_nStatus == 0)
        msg(PtText(m_bDocOpen ? "ID_FRM_PROMPT_JOB_ENDS_ON_EXIT" : "ID_FRM_PROMPT_JOB_WAS_SENT_TO_PRINTER"),
            Vb::vbInformation);
    return D;
}

bool PromptJob::CloseRequest()
{
    // Nothing is pending, but a one-document job still has to be written and the blank labels at
    // the end fed. The window closes whether or not that succeeds.
    if (m_nLabsOnPage == 0) {
        sheetFailed(MyEndOfDoc(true, true), QStringLiteral("Form_QueryUnload()"));
        return true;
    }
    if (m_bEDS) {
        // The pending labels of a data-source job are printed without a question.
        if (!sheetFailed(MyEndOfDoc(true, true), QStringLiteral("Form_QueryUnload()")))
            m_nLabsSent += m_nLabsOnPage;
        return true;
    }
    const QString ask = PtText("ID_FRM_PROMPT_IN_MIDDLE_OF_PRINT_JOB") + QStringLiteral("\r\n") +
                        PtText("ID_FRM_PROMPT_LABELS_ARE_PENDING") + QStringLiteral("\r\n\r\n") +
                        PtText("ID_FRM_PROMPT_WANT_TO_EXIT");
    // Answering No leaves the job untouched, so the operator can carry on with the same sheet.
    if (msg(ask, Vb::vbQuestion | Vb::vbYesNo) != Vb::vbYes)
        return false;
    const QString pending = PtText("ID_FRM_PROMPT_WISH_TO_PRINT_PENDING_LABELS") + QStringLiteral(" (") +
                            QString::number(m_nLabsOnPage) + u')';
    if (msg(pending, Vb::vbQuestion | Vb::vbYesNo) == Vb::vbYes) {
        if (!sheetFailed(MyEndOfDoc(true, true), QStringLiteral("Form_QueryUnload()")))
            m_nLabsSent += m_nLabsOnPage;
    } else if (m_bDocOpen && m_bOneDocument && m_nLabsSent > 0) {
        // The file holds the sheets sent before: it is kept (the open sheet goes with it).
        sheetFailed(MyEndOfDoc(true, true), QStringLiteral("Form_QueryUnload()"));
    } else if (m_bDocOpen) {
        // Reached when the pending labels are declined and no earlier sheet depends on this
        // document: either each sheet was its own document, or nothing has been sent yet.
        m_job.Kill_Doc();
        m_bDocOpen = false;
    }
    m_nLabsOnPage = 0;
    return true;
}

// Expects CloseRequest to have run, because m_nLabsSent decides whether the job counts as
// complete. Completion is reported before the prompted values are cleared, so the bucket still
// holds them at that point.
void PromptJob::Unload()
{
    auto step = [](const std::function<void()>& f) { classTrace::Guarded(kForm + QStringLiteral("Form_Unload()"), f); };
    step([this] {
        // A one-document job whose end failed delivered nothing.
        if (m_nLabsSent > 0 && !(m_bOneDocument && m_nStatus != 0))
            m_bucket.PrintJobIsComplete(m_bEDS ? 1 : 0);
    });
    step([this] { clearPromptValues(); });
    step([this] {
        if (m_bDocOpen) {
            m_job.Kill_Doc();
            m_bDocOpen = false;
        }
    });
}

// ---- progress ----

void PromptJob::LabPercent()
{
    // Counts even without a view. With 3 copies of 4 objects the total is 12, so the fifth call
    // shows 42 per cent; the cap at 100 covers more calls than expected.
    ++m_lObjsDrawn;
    if (!m_view)
        return;
    m_view->SetActivity(PtText("ID_FRM_PROMPT_DRAWING_LABELS"));
    const double p = m_lObjsToDraw > 0 ? double(m_lObjsDrawn) * 100.0 / double(m_lObjsToDraw) : 100.0;
    m_view->SetProgress(int(std::min(100.0, Vb::RoundHalfEven(p))), true);
}

void PromptJob::StartProgress(bool bReset)
{
    if (!m_view)
        return;
    m_view->SetActivity(PtText("ID_FRM_PROMPT_DRAWING_LABELS"));
    if (bReset)
        m_view->SetProgress(0, true);
}

void PromptJob::StopProgress()
{
    if (!m_view)
        return;
    m_view->SetProgress(0, false);
}

void PromptJob::ShowStatusPrinting()
{
    if (m_view)
        m_view->SetActivity(u' ' + PtText("ID_FRM_PROMPT_PRINTING_PAGE") + QStringLiteral("..."));
}

void PromptJob::ShowStatusSent()
{
    // FinishPage calls this after ending the document, so one that is still open means the sheet
    // was only added to the job.
    if (m_view)
        m_view->SetActivity(u' ' + PtText(m_bDocOpen ? "ID_FRM_PROMPT_PAGE_ADDED_TO_JOB" : "ID_FRM_PROMPT_PRINT_JOB_SENT"));
}

/*
 * Draws one page of the current job into an image by running the real print loop against a target
 * that paints instead of printing. RenderPage works out the job's length, prepares a white page
 * and replays the job from its first label; PreviewTarget counts the sheets, passes over labels of
 * other sheets and stops the loop once the wanted sheet is done. A single program-wide state
 * records that a drawing is under way and whether it was cancelled, which keeps renderings from
 * nesting. Page and sheet numbers count from zero.
 */
#include "print/PrintPreview.h"

#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "data/classEDS.h"
#include "data/classRSStuff.h"
#include "model/LabelPages.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/DeviceContext.h"
#include "print/IPrintJob.h"
#include "print/IProgressPrinting.h"
#include "print/LabelPositions.h"
#include "print/LoopLogic_Bas.h"
#include "print/RecordPrinting.h"
#include "print/classLayout.h"
#include "print/classPrinterMDI.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

namespace PrintPreview {
namespace {
// The loop stops once the requested page is drawn.
constexpr int16_t kPageDrawn = 32001;

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmPreview::") + s);
}

// Shared by the target, the quiet progress and the public functions. RenderPage clears cancel when
// it starts drawing, so a cancel made before that has no effect on it.
struct State {
    bool drawing = false;
    bool cancel = false;
};
State& state()
{
    static State s;
    return s;
}

// The preview as the print loop's job target.
class PreviewTarget : public IPrintJob {
public:
    // The image is held by reference and has to outlive the target.
    PreviewTarget(int32_t nPageZB, QImage& image, double dpi, const LayoutPrinterPage& page, IProgressPrinting* shown,
                  int32_t nPerPage, int16_t nSkipOn1stPage)
        : m_page(nPageZB), m_image(image), m_dpi(dpi), m_printerPage(page), m_shown(shown), m_perPage(nPerPage),
          m_skip(nSkipOn1stPage)
    {
    }
    void RecordReached(int32_t nRowZB, bool bPrints) override
    {
        if (bPrints)
            m_record = nRowZB;
        else
            trace(QStringLiteral("fnb_PrintPreview() record not selected, skipping ahead to lngRunningRsRowZB=") +
                  QString::number(nRowZB + 1));
    }
    // A record that cannot be read stops the rendering before its label; the message box only
    // when no position was skipped on the first sheet, else the error is traced.
    int16_t ReadRecord(int32_t nRowZB, const std::function<void()>& read) override
    {
        try {
            read();
            return 0;
        } catch (...) {
            const TraceErr e = TraceErr::FromCurrentException();
            classTrace::Current().SysError(QStringLiteral("frmPreview::") +
                                               QStringLiteral("fn_GetAndSet_ExtRow(), RowNumber=") +
                                               QString::number(nRowZB) + QStringLiteral(" nSkipOn1stPage=") +
                                               QString::number(m_skip),
                                           e, m_skip == 0);
            // Error numbers from 1 to 32767 pass through and all others become 1, so a failed read
            // is never returned as 0, which means success.
            return e.lNumber > 0 && e.lNumber <= 32767 ? int16_t(e.lNumber) : int16_t(1);
        }
    }
    int16_t PrintJob_Begin() override { return 0; }
    int16_t PrimeThisPage(int16_t, int16_t, int16_t nWhichPage, bool) override
    {
        // m_sheet starts at 0 and grows with each call for 2, so it compares directly with the
        // zero-based m_page.
        if (nWhichPage == 2)
            ++m_sheet;
        return 0;
    }
    int16_t PrintJob_DrawLabel(classAtomCol& bucket, bool, bool& io_bIgnoreAll, IProgressPrinting&) override
    {
        trace(QStringLiteral("fnb_PrintPreview() Just inside both loops, rowZB=") + QString::number(m_row) +
              QStringLiteral(" colZB=") + QString::number(m_col));
        // Lets a cancel click arrive while the loop runs. Other window code can run here too, and
        // a second RenderPage started from it is turned away by the drawing flag.
        QCoreApplication::processEvents();
        if (state().cancel)
            return classAtomCol::kPrintCancelled;
        // The record row of a data-source job; the label number of any other.
        const classLabel* label = CurrentDocument::Label();
        const QString record = QString::number(m_record >= 0 ? m_record : label ? label->GetCurrentLabelNumZB() : 0);
        // Labels before the wanted sheet report success without being drawn, so the loop keeps its
        // count of records and positions up to that sheet.
        if (m_sheet != m_page) {
            trace(QStringLiteral("fnb_PrintPreview() skipping previously drawn page, record(ZB)=") + record +
                  QStringLiteral(" lngRunningRsRowZB=") + record + QStringLiteral(" lngPageToDrawZB=") +
                  QString::number(m_page));
            return 0;
        }
        trace(QStringLiteral("fnb_PrintPreview() ||******************************||"));
        trace(QStringLiteral("fnb_PrintPreview() ||**** PRINTING RECORD (ZB)=") + record +
              QStringLiteral(" lngPageToDrawZB=") + QString::number(m_page));
        trace(QStringLiteral("fnb_PrintPreview() ||******************************||"));
        // Made at the first label that is really drawn and reused for the rest of the page.
        if (!m_dc) {
            m_dc = std::make_unique<DeviceContext>(&m_image, int(std::lround(m_dpi)), int(std::lround(m_dpi)));
            m_dc->SetScaleMode(Gdi::vbInches);
            // Text as the printed page sets it: shaded and unhinted, so a small zoom keeps its spacing.
            m_dc->SetSmoothText(true);
        }
        // Label positions count from the printable corner; the page image starts at the paper's edge.
        m_dc->SetScaleOrigin(-(m_left + m_printerPage.fOffsetLeft), -(m_top + m_printerPage.fOffsetTop));
        // The page's resolution carries the zoom already: objects draw unmagnified on it.
        int16_t rc = 0;
        // The first object that fails ends the label; its code is kept for the cross below and for
        // the caller.
        for (classAtom* a : bucket.Atoms()) {
            rc = a->DrawMe(*m_dc, AtomTarget::Preview, 0, 0, 100, io_bIgnoreAll);
            if (rc != 0)
                break;
            if (m_shown)
                m_shown->LabPercent();
        }
        // The outline over the objects; a label that failed to draw is crossed out.
        drawOutline();
        // The failed label stays visible on the page with its cross, and the code is handed back
        // to the loop.
        if (rc != 0) {
            drawCross();
            return rc;
        }
        // Only labels drawn without error count. The total is the full sheet, so a partly filled
        // page ends below it.
        ++m_drawn;
        if (m_shown && m_perPage > 0)
            m_shown->Percent(float(m_drawn), float(m_perPage));
        return 0;
    }
    // The nonzero code ends the loop after the wanted sheet, so later sheets are not replayed;
    // RenderPage turns it back into 0.
    int16_t PrintJob_PageIsDone() override { return m_sheet == m_page ? kPageDrawn : int16_t(0); }
    int16_t End_Doc(bool) override { return 0; }
    void Kill_Doc() override {}
    void PrintJob_End() override {}
    void SetLabelOrigin(float fLeft, float fTop) override
    {
        m_left = fLeft;
        m_top = fTop;
        // The row and column of that origin, for the trace.
        m_row = m_col = 0;
        // The origin arrives as inches, so the row and column are found by comparing it with each
        // position of the layout. The small tolerance absorbs float rounding; without a match both
        // stay 0. Only the trace uses them, the drawing goes by m_left and m_top.
        if (const classLayout* l = CurrentDocument::Layout()) {
            for (int16_t c = 0; c < std::max<int16_t>(1, l->GetNumAcross()); ++c)
                if (std::abs(LabelPositions::ColumnLeft(*l, c, m_printerPage.fOffsetLeft) - fLeft) < 1e-4f)
                    m_col = c;
            for (int16_t r = 0; r < std::max<int16_t>(1, l->GetNumDown()); ++r)
                if (std::abs(LabelPositions::RowTop(*l, r, m_printerPage.fOffsetTop) - fTop) < 1e-4f)
                    m_row = r;
        }
    }
    bool DrawsCurrentSheet() const override { return m_sheet == m_page; }
    QString sPrinterName() const override { return QStringLiteral("Preview"); }
    bool IsValidFont(const QString&) const override { return true; }

private:
    // The label's rectangle in image pixels, from the paper's edge: with m_left 0.5, an offset of
    // 0.25 and 96 dpi the left side is at pixel 72. Without a layout its size is zero.
    QRectF labelRect() const
    {
        const classLayout* l = CurrentDocument::Layout();
        const double x = (m_left + m_printerPage.fOffsetLeft) * m_dpi, y = (m_top + m_printerPage.fOffsetTop) * m_dpi;
        return QRectF(x, y, (l ? l->GetLabelWidth() : 0) * m_dpi, (l ? l->GetLabelHeight() : 0) * m_dpi);
    }
    void drawOutline()
    {
        const classLayout* l = CurrentDocument::Layout();
        QPainter p(&m_image);
        p.setPen(QPen(QColor(128, 128, 128), 1));   // dark grey of the 16-colour palette
        const QRectF r = labelRect();
        if (l && l->GetRoundedBorder()) {
            // The corner follows the shorter side: a label of 200 x 100 pixels gets a radius of
            // 15.
            const double radius = 0.15 * std::min(r.width(), r.height());
            p.drawRoundedRect(r, radius, radius);
        } else {
            p.drawRect(r);
        }
    }
    void drawCross()
    {
        QPainter p(&m_image);
        p.setPen(QPen(QColor(255, 0, 0), 4));
        const QRectF r = labelRect();
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
    }

    int32_t m_page;
    int32_t m_sheet = 0;
    QImage& m_image;
    double m_dpi;
    LayoutPrinterPage m_printerPage;
    IProgressPrinting* m_shown;
    int32_t m_perPage;
    int16_t m_skip;
    int32_t m_record = -1;   // the record row being drawn (data-source jobs)
    int32_t m_drawn = 0;   // labels drawn on the page
    float m_left = 0, m_top = 0;
    int16_t m_row = 0, m_col = 0;
    std::unique_ptr<DeviceContext> m_dc;
};

// Serves the print loop where no window shows progress: only cancelling does anything, through the
// shared state. The progress a caller passes to RenderPage is fed by PreviewTarget instead.
class QuietProgress : public IProgressPrinting {
public:
    void State(bool, int16_t) override {}
    void CancelMe() override { state().cancel = true; }
    void Percent(float, float) override {}
    bool CheckForCancel() override { return state().cancel; }
    void LabPercent() override {}
    void PageZB(int32_t) override {}
    void Title(const QString&) override {}
    void CancelButton(bool) override {}
    void TotalRecs(int32_t) override {}
};

}

int16_t ModeOf(const classAtomCol& bucket)
{
    // Data-source fields are tested first, so a bucket that also has prompted objects runs as a
    // data-source job.
    if (bucket.AnyAreEDF())
        return kModeEDS;
    if (bucket.AnyArePromptOnEveryLabel())
        return kModePrompt;
    return kModePlain;
}

int16_t GetEdsReferences(const classRSStuff& records, int32_t& nJobTotal)
{
    nJobTotal = 0;
    try {
        const classLabel* label = CurrentDocument::Label();
        // With copies from a column the total already includes them. Otherwise the rows are
        // multiplied by the label's copies: 40 rows with 3 copies give 120. Negative row totals
        // count as 0, and copies below 1 as 1.
        if (records.PrntCopiesEdsEngaged())
            nJobTotal = std::max<int32_t>(0, records.ResultantTotalWithCopies());
        else
            nJobTotal = std::max<int32_t>(0, records.ResultantTotalRows()) *
                        (label ? std::max<int16_t>(1, label->GetFilePrint_LabMult(1)) : int16_t(1));
        return 0;
    } catch (...) {
        // An exception leaves nJobTotal at the 0 set on entry, because the assignment comes after
        // the reads that can throw.
        const TraceErr e = TraceErr::FromCurrentException();
        classTrace::Current().SysError(QStringLiteral("frmPreview::") + QStringLiteral("GetEdsReferences()"), e);
        return e.lNumber > 0 && e.lNumber <= 32767 ? int16_t(e.lNumber) : int16_t(1);
    }
}

Job CurrentJob(const classAtomCol& bucket, const classRSStuff* records)
{
    Job j;
    j.nMode = ModeOf(bucket);
    const classLabel* label = CurrentDocument::Label();
    const LoopLogic_Bas::Sheet sheet = LoopLogic_Bas::CurrentSheet();
    const int32_t perPage = int32_t(sheet.nAcross) * sheet.nDown;
    // A prompted job has no known length yet, so it gets a fixed one. A data-source job without
    // records has no labels at all.
    if (j.nMode == kModePrompt)
        j.nJobTotal = 16384;
    else if (j.nMode == kModeEDS && !records)
        j.nJobTotal = 0;
    else if (j.nMode == kModeEDS)
        GetEdsReferences(*records, j.nJobTotal);
    else
        j.nJobTotal = label ? label->GetEffectiveTotalLabs() : 0;
    const int16_t first = LoopLogic_Bas::GetLabsOnFirstPage(sheet.nAcross, sheet.nDown, int16_t(sheet.nStartColZB + 1),
                                                           int16_t(sheet.nStartRowZB + 1), sheet.bPhoneBook);
    // On a sheet of 3 x 10 in across order that begins at row 4, column 2, 20 positions remain and
    // 10 are skipped.
    if (first != perPage)
        j.nSkipOn1stPage = int16_t(perPage - first);
    // Skipped positions take up room like labels: 45 labels after 10 skipped positions fill 55
    // places and so reach a second sheet of 30.
    j.nLastPageZB = LabelPages::PagesNeededZB(j.nJobTotal + j.nSkipOn1stPage, perPage);
    if (j.nMode == kModePrompt)
        j.nLastPageZB = 999;
    return j;
}

QSizeF PaperSize()
{
    const LayoutPrinterPage page = classLayout::CurrentPrinterPage();
    double w = page.fPageWidth, h = page.fPageHeight;
    // An orientation of 2 swaps the sides, so 8.5 x 11 inches becomes 11 x 8.5.
    if (const classPrinterMDI* p = CurrentDocument::Printer(); p && p->nOrientation() == 2)
        std::swap(w, h);
    return QSizeF(w, h);
}

bool IsDrawing() { return state().drawing; }
bool CancelRequested() { return state().cancel; }
// Only sets the flag; the drawing stops when the loop next asks for it or reaches another label.
void Cancel() { state().cancel = true; }

// Returns 0 for a drawn or blank page, 1 for a nested call, a negative page or an exception, and
// otherwise the code with which the loop stopped, a cancel included.
int16_t RenderPage(classAtomCol& bucket, int32_t nPageZB, double dpi, QImage& out, classRSStuff* records,
                   IProgressPrinting* shown)
{
    if (state().drawing)
        return 1;   // no nested renderings: the page being drawn finishes first
    const Job job = CurrentJob(bucket, records);
    trace(QStringLiteral("fnb_PrintPreview() ---------------------------------"));
    trace(QStringLiteral("fnb_PrintPreview() *** PAGE ***    lngPageToDrawZB=") + QString::number(nPageZB) +
          QStringLiteral("  nJobTotal=") + QString::number(job.nJobTotal));
    trace(QStringLiteral("fnb_PrintPreview() ---------------------------------"));
    classLabel* label = CurrentDocument::Label();
    // The replay starts at the job's first label, so both counters go back to 0, whichever page is
    // wanted.
    if (label) {
        label->SetCurrentPageNumZB(0);
        label->SetCurrentLabelNumZB(0);
    }
    if (nPageZB < 0) {
        classTrace::Current().LogicErr(QStringLiteral("frmPreview::"), QStringLiteral("fnb_PrintPreview()"),
                                       QStringLiteral("lngPageToDrawZB is < 0"));
        return 1;
    }
    const LayoutPrinterPage page = classLayout::CurrentPrinterPage();
    const QSizeF paper = PaperSize();
    // At 96 dpi, 8.5 x 11 inches give 816 x 1056 pixels; very small sizes still give one pixel.
    // The resolution stored with the image matches dpi, so its physical size stays that of the
    // paper.
    out = QImage(std::max(1, int(std::lround(paper.width() * dpi))), std::max(1, int(std::lround(paper.height() * dpi))),
                 QImage::Format_RGB32);
    out.fill(Qt::white);
    out.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    out.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    // A page past the job's last stays blank (the loop would end the job and move its serials).
    const LoopLogic_Bas::Sheet sheet = LoopLogic_Bas::CurrentSheet();
    // The image is already white here, so the caller gets a blank page and a success code.
    if (nPageZB > LabelPages::PagesNeededZB(job.nJobTotal + job.nSkipOn1stPage, int32_t(sheet.nAcross) * sheet.nDown))
        return 0;
    // A prompted job's length is known only as its values are typed: its pages are replayed as
    // a job of the preview's own length.
    struct LengthForPreview {
        classLabel* label;
        int32_t kept;
        LengthForPreview(classLabel* l, const Job& j) : label(l), kept(l ? l->GetFilePrint_NumLabs() : 0)
        {
            // The fixed total is divided by the copies because the label stores labels and copies
            // apart: 16384 with 3 copies gives 5461 labels.
            if (label && j.nMode == kModePrompt)
                label->SetFilePrint_NumLabs(
                    std::max<int32_t>(1, j.nJobTotal / std::max<int16_t>(1, label->GetFilePrint_LabMult(1))));
        }
        // Runs on every way out of RenderPage from here on, so the preview's length never stays in
        // the document.
        ~LengthForPreview()
        {
            if (label)
                label->SetFilePrint_NumLabs(kept);
        }
    } length(label, job);
    // The replay begins with the first record, so copies counted by an earlier rendering must not
    // carry over.
    if (records)
        records->ResetAlreadyDrawnCopies();
    // Set after the early returns above, so none of them can leave the flag on and block later
    // renderings.
    state().drawing = true;
    state().cancel = false;
    int16_t rc = 0;
    try {
        PreviewTarget target(nPageZB, out, dpi, page, shown, int32_t(sheet.nAcross) * sheet.nDown,
                             job.nSkipOn1stPage);
        QuietProgress progress;
        classEDS* eds = records ? records->EDS() : nullptr;
        // A data-source job without records or their source runs no loop: rc stays 0 and the page
        // stays white.
        if (job.nMode != kModeEDS)
            rc = bucket.PrintNormal(target, progress);
        else if (records && eds)
            rc = RecordPrinting::PrintExtFile(bucket, target, progress, *records, *eds);
    } catch (...) {
        state().drawing = false;
        classTrace::Current().SysError(QStringLiteral("frmPreview::") + QStringLiteral("fnb_PrintPreview(lngPageToDrawZB=") +
                                           QString::number(nPageZB) + QStringLiteral(", nJobTotal=") +
                                           QString::number(job.nJobTotal) + u')',
                                       TraceErr::FromCurrentException());
        rc = 1;
    }
    // The document's page and label numbers stay as the rendering left them.
    state().drawing = false;
    // Reaching the wanted page is the normal end, so its code becomes 0; the others go to the
    // caller unchanged.
    return rc == kPageDrawn ? int16_t(0) : rc;
}
}

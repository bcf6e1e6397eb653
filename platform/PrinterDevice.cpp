/*
 * Keeps the settings of the selected printer and turns drawing into a PDF that goes to a file or a
 * CUPS queue. The first Canvas or NewPage call opens the document; drawing passes through a
 * DeviceContext to a QPdfWriter, which writes to a temporary file or to CupsJob. NewPage merely
 * notes a page, and the next drawing starts it, so paper and orientation set in between apply to
 * it. EndDoc and KillDoc close the painter, then the writer, and after that deliver or drop the
 * result. Failures are thrown as VbError.
 */
#include "platform/PrinterDevice.h"

#include "platform/AtomicFile.h"
#include "platform/CupsSpool.h"
#include "platform/DeviceContext.h"
#include "platform/Folders.h"
#include "platform/VbError.h"

#include <QFile>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cups/cups.h>

#include <cmath>

namespace {
constexpr int kInvalidProperty = 380;     // Invalid property value
constexpr int kMidPage = 396;             // cannot be set within a page
constexpr int kPrinterError = 482;        // Printer error

QString src() { return QStringLiteral("Printer"); }

}

// A job on a CUPS queue: the PDF writer's bytes are spooled (CupsSpool) and the job is
// created and sent when the document ends.
class PrinterDevice::CupsJob : public QIODevice {
public:
    CupsJob(const QString& queue, const PrinterDevice::Options& options, const QString& title)
        : m_place(QStringLiteral(" (%1)").arg(queue)),
          m_spool(queue, title.isEmpty() ? QStringLiteral("Veltrane") : title, CUPS_FORMAT_PDF, options)
    {
        QString why;
        if (!m_spool.Open(why))
            throw VbError(kPrinterError, why + m_place, src());
        // QIODevice takes writes only once it is open, so no bytes reach writeData before the
        // spool has been opened.
        open(QIODevice::WriteOnly);
    }

    int Id() const { return m_spool.JobId(); }
    // Raises 482 when the document could not be spooled.
    void Check() const
    {
        if (!m_error.isEmpty())
            throw VbError(kPrinterError, m_error + m_place, src());
    }
    // Creates the job, sends the spooled document and closes it: the job is complete.
    void Finish()
    {
        // Comes first so that a document with a failed write is not submitted.
        Check();
        QString why;
        if (!m_spool.Submit(why))
            throw VbError(kPrinterError, why + m_place, src());
    }
    // Drops the document and removes a job begun for it with its history.
    void Cancel() { m_spool.Discard(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        // After the first failure every further write is refused, and the first reason is kept. It
        // is stored instead of thrown because the call comes from inside Qt's PDF writer; Check
        // raises it at the next page or in Finish.
        if (!m_error.isEmpty())
            return -1;
        QString why;
        if (!m_spool.Write(data, len, why)) {
            m_error = why;
            return -1;
        }
        return len;
    }

private:
    QString m_place;
    CupsSpool m_spool;
    QString m_error;
};

// The order of the members matters: they are destroyed from last to first, so the painter goes
// before the writer, and the writer before the job or file it writes to. This also holds when
// beginDoc throws halfway.
struct PrinterDevice::Doc {
    ~Doc() { Folders::RemoveFileOnSignals({}); }
    // Queue "PDF": the output file's temporary sibling, renamed at the end
    // (and removed when a signal ends the program meanwhile).
    AtomicFile::Pending output;
    // A CUPS queue: the job the document streams into.
    std::unique_ptr<CupsJob> job;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<DeviceContext> dc;
    int pages = 0;
    bool pending = false;   // a page asked for by NewPage, begun at the next drawing
    bool drawn = false;     // the open page has been handed out for drawing
};

PrinterDevice::PrinterDevice() = default;

// A document still open at this point is dropped, not sent.
PrinterDevice::~PrinterDevice()
{
    if (m_doc)
        KillDoc();
}

PrinterDevice& PrinterDevice::Current()
{
    static PrinterDevice device;
    return device;
}

// Drops an open document and resets the settings to the new queue's defaults. Custom size and
// driver options are cleared, as they were made for the previous queue. If the query yields
// nothing, default-constructed capabilities take its place.
void PrinterDevice::Select(const CupsQueues::Queue& queue)
{
    if (m_doc)
        KillDoc();
    std::optional<CupsQueues::Capabilities> caps = CupsQueues::Query(queue.name);
    m_queue = queue;
    m_caps = caps ? *caps : CupsQueues::Capabilities{};
    m_nCopies = 1;
    m_nPaperBin = m_caps.nDefaultBin;
    m_nPaperSize = m_caps.nDefaultPaper;
    m_nOrientation = m_caps.nDefaultOrientation;
    m_userWidthIn = m_userHeightIn = 0;
    m_driverOptions.clear();
}

void PrinterDevice::checkNotMidPage(const char* property) const
{
    // A page counts as begun once Canvas has handed it out. Settings are then locked until
    // NewPage; with no document open they can be changed freely.
    if (m_doc && !m_doc->pending && m_doc->drawn)
        throw VbError(kMidPage, QStringLiteral("'%1' property cannot be set within a page").arg(QLatin1String(property)),
                      src());
}

void PrinterDevice::SetCopies(int32_t n)
{
    // The value is tested before the page state, so a bad number raises 380 even within a page.
    // The lower bound of 1 lets a single copy pass when the queue reports a maximum of 0.
    if (n < 1 || n > std::max<int32_t>(1, m_caps.lMaxCopies))
        throw VbError(kInvalidProperty, QStringLiteral("Invalid property value"), src());
    checkNotMidPage("Copies");
    m_nCopies = n;
}

// Unlike SetCopies, this does not compare with the queue's maximum, and a number below 1 becomes 1
// instead of an error.
void PrinterDevice::SetDriverCopies(int32_t n)
{
    checkNotMidPage("Copies");
    m_nCopies = std::max<int32_t>(1, n);
}

void PrinterDevice::SetPaperBin(int16_t n)
{
    if (!m_caps.FindBin(n))
        throw VbError(kInvalidProperty, QStringLiteral("Invalid property value"), src());
    checkNotMidPage("PaperBin");
    m_nPaperBin = n;
}

void PrinterDevice::SetPaperSize(int16_t n)
{
    // 256 stands for a custom size and is accepted without being in the queue's list. Until a
    // width or height has been set, paperInches falls back to another paper for it.
    if (n != 256 && !m_caps.FindPaper(n))
        throw VbError(kInvalidProperty, QStringLiteral("Invalid property value"), src());
    checkNotMidPage("PaperSize");
    m_nPaperSize = n;
}

void PrinterDevice::SetOrientation(int16_t n)
{
    if (n != 1 && n != 2)
        throw VbError(kInvalidProperty, QStringLiteral("Invalid property value"), src());
    checkNotMidPage("Orientation");
    m_nOrientation = n;
}

namespace {
// Portrait width and height in inches of the current paper.
QSizeF paperInches(const CupsQueues::Capabilities& caps, int16_t paper, double userW, double userH)
{
    // Tries the custom size, the chosen paper, the queue's default paper and at last 8.5 x 11
    // inches, so callers get a size even when the capabilities are empty.
    if (paper == 256 && userW > 0 && userH > 0)
        return {userW, userH};
    if (const CupsQueues::Paper* p = caps.FindPaper(paper))
        return {p->fWidth, p->fHeight};
    if (const CupsQueues::Paper* p = caps.FindPaper(caps.nDefaultPaper))
        return {p->fWidth, p->fHeight};
    return {8.5, 11.0};
}
}

// There are 1440 twips to an inch: 8.5 inches give 12240. The value is that of the upright sheet;
// orientation does not swap it with Height.
int32_t PrinterDevice::Width() const
{
    const QSizeF s = paperInches(m_caps, m_nPaperSize, m_userWidthIn, m_userHeightIn);
    return int32_t(std::lround(s.width() * 1440.0));
}

int32_t PrinterDevice::Height() const
{
    const QSizeF s = paperInches(m_caps, m_nPaperSize, m_userWidthIn, m_userHeightIn);
    return int32_t(std::lround(s.height() * 1440.0));
}

void PrinterDevice::SetWidth(int32_t twips)
{
    if (twips <= 0)
        throw VbError(kInvalidProperty, QStringLiteral("Invalid property value"), src());
    checkNotMidPage("Width");
    // The current size must be read before the paper becomes 256, because the side not being set
    // is carried over: on 8.5 x 11 paper, a width of 5760 twips gives 4 x 11 inches.
    const QSizeF s = paperInches(m_caps, m_nPaperSize, m_userWidthIn, m_userHeightIn);
    m_userWidthIn = s.width();
    m_userHeightIn = s.height();
    m_userWidthIn = twips / 1440.0;
    m_nPaperSize = 256;
}

void PrinterDevice::SetHeight(int32_t twips)
{
    if (twips <= 0)
        throw VbError(kInvalidProperty, QStringLiteral("Invalid property value"), src());
    checkNotMidPage("Height");
    // As in SetWidth, with the width being the side that is carried over.
    const QSizeF s = paperInches(m_caps, m_nPaperSize, m_userWidthIn, m_userHeightIn);
    m_userWidthIn = s.width();
    m_userHeightIn = s.height();
    m_userHeightIn = twips / 1440.0;
    m_nPaperSize = 256;
}

float PrinterDevice::OffsetLeft() const
{
    const CupsQueues::Paper* p = m_caps.FindPaper(m_nPaperSize);
    // In landscape the sheet is turned, so its top margin is used at the left. A paper missing
    // from the queue's list gives 0.
    return p ? (m_nOrientation == 2 ? p->fTop : p->fLeft) : 0.0f;
}

float PrinterDevice::OffsetTop() const
{
    const CupsQueues::Paper* p = m_caps.FindPaper(m_nPaperSize);
    return p ? (m_nOrientation == 2 ? p->fLeft : p->fTop) : 0.0f;
}

PrinterDevice::Options PrinterDevice::JobOptions() const
{
    Options o;
    // These names are skipped among the driver's options, since the settings held here decide them
    // and would otherwise be contradicted by a second entry.
    static const QList<QByteArray> ours = {"media", "media-source", "copies", "orientation-requested", "InputSlot",
                                           "PageSize", "landscape"};
    for (const auto& kv : m_driverOptions)
        if (!ours.contains(kv.first))
            o.append(kv);
    // A custom size of 4 x 11 inches becomes Custom.4.000x11.000in. If neither this nor the list
    // knows the paper, no media option is sent.
    if (m_nPaperSize == 256 && m_userWidthIn > 0 && m_userHeightIn > 0)
        o.append({"media", QStringLiteral("Custom.%1x%2in").arg(QString::number(m_userWidthIn, 'f', 3), QString::number(m_userHeightIn, 'f', 3)).toUtf8()});
    else if (const CupsQueues::Paper* p = m_caps.FindPaper(m_nPaperSize))
        o.append({"media", p->sKeyword.toUtf8()});
    if (const CupsQueues::Bin* b = m_caps.FindBin(m_nPaperBin))
        o.append({"media-source", b->sKeyword.toUtf8()});
    o.append({"copies", QByteArray::number(m_nCopies)});
    // IPP numbers: 3 is portrait, 4 is landscape.
    o.append({QByteArray("orientation-requested"), QByteArray(m_nOrientation == 2 ? "4" : "3")});
    return o;
}

bool PrinterDevice::IsDocOpen() const { return m_doc != nullptr; }

int PrinterDevice::PageCount() const { return m_doc ? m_doc->pages : 0; }

namespace {
QPageLayout layoutFor(const CupsQueues::Capabilities& caps, int16_t paper, double userW, double userH,
                      int16_t orientation)
{
    // The size is passed upright and QPageLayout turns it for landscape. With zero margins the
    // page covers the whole sheet.
    const QSizeF in = paperInches(caps, paper, userW, userH);
    const QPageSize size(in, QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}
}

void PrinterDevice::beginDoc()
{
    if (!IsSelected())
        throw VbError(kPrinterError, QStringLiteral("No printer is selected."), src());
    // Built in a local pointer and moved to m_doc at the very end, so an exception on the way
    // leaves no half-open document behind.
    auto doc = std::make_unique<Doc>();
    // The job's options are fixed here. Later pages refresh only their layout, so a new copy count
    // or paper bin waits for the next document.
    m_lastJobOptions = JobOptions();
    m_lastJobId = 0;
    if (m_queue.isPdf) {
        if (m_pdfOutput.isEmpty())
            throw VbError(kPrinterError, QStringLiteral("No file was chosen for the PDF output."), src());
        QString error;
        if (!doc->output.Begin(m_pdfOutput, &error, AtomicFile::Links::Replace))
            throw VbError(kPrinterError, QStringLiteral("The PDF file %1 could not be written: %2").arg(m_pdfOutput, error),
                          src());
        Folders::RemoveFileOnSignals(doc->output.TempPath());
        doc->writer = std::make_unique<QPdfWriter>(doc->output.TempPath());
    } else {
        doc->job = std::make_unique<CupsJob>(m_queue.name, m_lastJobOptions, m_jobTitle);
        doc->writer = std::make_unique<QPdfWriter>(doc->job.get());
    }
    // Resolution and layout have to be in place before the DeviceContext starts painting, as they
    // shape the first page.
    doc->writer->setResolution(DpiX());
    doc->writer->setCreator(QStringLiteral("Veltrane"));
    doc->writer->setTitle(m_jobTitle);
    doc->writer->setPageLayout(layoutFor(m_caps, m_nPaperSize, m_userWidthIn, m_userHeightIn, m_nOrientation));
    doc->dc = std::make_unique<DeviceContext>(doc->writer.get());
    if (!doc->dc->Painter() || !doc->dc->Painter()->isActive())
        throw VbError(kPrinterError, QStringLiteral("The print file could not be written."), src());
    // The first page exists as soon as painting starts, without a NewPage call.
    doc->pages = 1;
    m_doc = std::move(doc);
}

void PrinterDevice::applyPendingPage()
{
    if (!m_doc || !m_doc->pending)
        return;
    // Reports a spooling failure at the page change instead of drawing on until the end of the
    // document.
    if (m_doc->job)
        m_doc->job->Check();
    // Must come before the page is started, because a QPdfWriter applies a new layout to the page
    // that follows.
    m_doc->writer->setPageLayout(layoutFor(m_caps, m_nPaperSize, m_userWidthIn, m_userHeightIn, m_nOrientation));
    if (!m_doc->dc->NewPage())
        throw VbError(kPrinterError, QStringLiteral("The next page could not be started"), src());
    // Counted only after the page has started; if that throws, the page stays pending.
    m_doc->pages++;
    m_doc->pending = false;
    m_doc->drawn = false;
}

DeviceContext& PrinterDevice::Canvas()
{
    if (!m_doc)
        beginDoc();
    applyPendingPage();
    // From here on the page counts as begun, and checkNotMidPage refuses changes.
    m_doc->drawn = true;
    return *m_doc->dc;
}

// A page already pending is started first, so two calls in a row leave a blank page between them.
// A last call with no drawing after it adds no page, since EndDoc does not start pending ones.
void PrinterDevice::NewPage()
{
    if (!m_doc)
        beginDoc();
    else
        applyPendingPage();
    m_doc->pending = true;
}

void PrinterDevice::KillDoc()
{
    if (!m_doc)
        return;
    // The painter and then the writer are closed before the job is cancelled, since both may still
    // write to it while closing. A PDF output is not committed.
    m_doc->dc->End();
    m_doc->dc.reset();
    m_doc->writer.reset();
    if (m_doc->job)
        m_doc->job->Cancel();
    m_doc.reset();
}

void PrinterDevice::EndDoc()
{
    if (!m_doc)
        return;
    // Taken out of m_doc first, so that if finishing throws, the document is already closed and
    // the next drawing opens a new one.
    std::unique_ptr<Doc> doc = std::move(m_doc);
    doc->dc->End();
    doc->dc.reset();
    // Closing the writer completes the PDF, so this must precede Finish and Commit, which deliver
    // what has been written.
    doc->writer.reset();
    if (doc->job) {
        doc->job->Finish();
        // The job is created in Finish, so its number can be read only now; after a failure
        // m_lastJobId stays 0.
        m_lastJobId = doc->job->Id();
        return;
    }
    QString error;
    if (!doc->output.Commit(&error))
        throw VbError(kPrinterError, QStringLiteral("The PDF file %1 could not be written: %2").arg(m_pdfOutput, error),
                      src());
}

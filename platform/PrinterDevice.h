#pragma once
// The program's current office printer (one per process) and its print
// document: what a label job draws on when it prints to a CUPS queue or to
// the queue "PDF".
//
// - Select() makes a queue current; its capabilities are read then.
// - The page settings (copies, paper, bin, orientation, user size) are
//   checked against the queue and apply from the next page on. Changing one
//   while a page that has been drawn on is open raises 396; a value the
//   queue does not offer raises 380. Both are VbError.
// - Canvas() begins the document and the page when none is open (as the
//   first output does); NewPage() turns the page (beginning a document with
//   a blank page when none is open); a page begun by NewPage and never
//   drawn on is dropped by EndDoc.
// - The document is a PDF written once: for a CUPS queue it is spooled to
//   the private temporary folder and EndDoc() creates the job (media,
//   media-source, copies, orientation and the driver options) and sends it,
//   so a document drawn slowly never idles on an open request; for the
//   queue "PDF" it is written beside the output file and renamed over it by
//   EndDoc(). KillDoc() removes the unfinished file (and a job begun for
//   it). A failed submission raises 482 with the scheduler's message.

#include "platform/CupsQueues.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>
#include <memory>

class DeviceContext;

class PrinterDevice {
public:
    PrinterDevice();
    ~PrinterDevice();
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    // The program's one current printer.
    static PrinterDevice& Current();

    // Makes a queue current (an open document is discarded first). The page
    // settings take the queue's defaults.
    void Select(const CupsQueues::Queue& queue);
    bool IsSelected() const { return !m_queue.name.isEmpty(); }
    QString DeviceName() const { return m_queue.name; }
    QString Port() const { return m_queue.port; }
    const CupsQueues::Capabilities& Caps() const { return m_caps; }

    // --- page settings ---
    int32_t Copies() const { return m_nCopies; }
    void SetCopies(int32_t n);
    // The copies of the driver settings applied to the printer: taken as asked (1 at least),
    // whatever copy limit the queue reports; the scheduler makes them.
    void SetDriverCopies(int32_t n);
    int16_t PaperBin() const { return m_nPaperBin; }
    void SetPaperBin(int16_t n);
    int16_t PaperSize() const { return m_nPaperSize; }   // 256: the user size
    void SetPaperSize(int16_t n);
    int16_t Orientation() const { return m_nOrientation; }   // 1 portrait, 2 landscape
    void SetOrientation(int16_t n);
    // Paper width and height in twips as the paper lies in the printer
    // (portrait, whatever the orientation); setting one gives the
    // user-defined paper 256.
    int32_t Width() const;
    int32_t Height() const;
    void SetWidth(int32_t twips);
    void SetHeight(int32_t twips);
    // The VB scale mode of the canvas (5 inches); kept for the caller.
    int16_t ScaleMode() const { return m_nScaleMode; }
    void SetScaleMode(int16_t n) { m_nScaleMode = n; }
    int32_t DpiX() const { return m_caps.lResH > 0 ? m_caps.lResH : CupsQueues::kPdfResolution; }
    int32_t DpiY() const { return m_caps.lResV > 0 ? m_caps.lResV : CupsQueues::kPdfResolution; }
    float TwipsPerPixelX() const { return 1440.0f / float(DpiX()); }
    float TwipsPerPixelY() const { return 1440.0f / float(DpiY()); }
    // The unprintable margins of the current paper, inches.
    float OffsetLeft() const;
    float OffsetTop() const;

    // The driver settings: CUPS options sent with every job (name, value).
    using Options = QList<QPair<QByteArray, QByteArray>>;
    void SetDriverOptions(const Options& options) { m_driverOptions = options; }
    const Options& DriverOptions() const { return m_driverOptions; }

    // The file a job on the queue "PDF" is written to.
    void SetPdfOutputFile(const QString& path) { m_pdfOutput = path; }
    QString PdfOutputFile() const { return m_pdfOutput; }
    void SetJobTitle(const QString& title) { m_jobTitle = title; }

    // --- document ---
    bool IsDocOpen() const;
    // The page being drawn, in device pixels of DpiX/DpiY; begins the
    // document and the page when none is open.
    DeviceContext& Canvas();
    // As VB's Print "": begins the document and the page.
    void BeginPage() { (void)Canvas(); }
    void NewPage();
    void EndDoc();
    void KillDoc();
    // Pages of the open document so far (those begun).
    int PageCount() const;

    // The last submitted job: the scheduler's job id (0 for the queue "PDF")
    // and the options it was sent with.
    int LastJobId() const { return m_lastJobId; }
    const Options& LastJobOptions() const { return m_lastJobOptions; }

    // The options a job is sent with now (tests, traces).
    Options JobOptions() const;

private:
    struct Doc;
    class CupsJob;
    void beginDoc();
    void applyPendingPage();
    void checkNotMidPage(const char* property) const;

    CupsQueues::Queue m_queue;
    CupsQueues::Capabilities m_caps;
    int32_t m_nCopies = 1;
    int16_t m_nPaperBin = 0;
    int16_t m_nPaperSize = 0;
    int16_t m_nOrientation = 1;
    int16_t m_nScaleMode = 1;
    double m_userWidthIn = 0;    // portrait inches of the user size
    double m_userHeightIn = 0;
    Options m_driverOptions;
    QString m_pdfOutput;
    QString m_jobTitle;
    std::unique_ptr<Doc> m_doc;
    int m_lastJobId = 0;
    Options m_lastJobOptions;
};

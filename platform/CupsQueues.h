#pragma once
// The installed office printers: the CUPS queues of the scheduler libcups
// talks to, plus the queue "PDF", which is always listed and writes a job
// to a PDF file.
//
// A queue's port is its device URI with any user name and password removed.
// Paper numbers are Windows paper codes (QPageSize::windowsId); a paper with
// no Windows code gets 257 and up in list order. Bin numbers come from the
// input-slot keywords: auto 7, manual 4, envelope 5, large-capacity 11,
// tractor 8, upper/top 1, lower/bottom 2, middle 3, cassette 14, any other
// 256 + its zero-based position in the queue's list.

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace CupsQueues {

inline constexpr const char* kPdfQueueName = "PDF";
inline constexpr const char* kPdfQueuePort = "PDF:";
// The resolution of PDF output, dots per inch.
inline constexpr int32_t kPdfResolution = 600;

// A scheduler queue whose name is the PDF queue's (in any case) is listed under its name with
// this after it: a scheduler name holds no blank, so no other queue can have that name.
inline constexpr const char* kSchedulerQueueMark = " (CUPS)";
// The name the program lists a scheduler queue under, and the scheduler's name of a listed one.
QString ListedName(const QString& schedulerName);
QString SchedulerName(const QString& listedName);

struct Queue {
    QString name;        // as listed (ListedName)
    QString port;        // device URI without user information
    bool isDefault = false;
    bool isRaw = false;  // no driver: bytes go to the device as sent
    bool isPdf = false;  // our own PDF queue
    QString makeAndModel;
};

struct Paper {
    int16_t nNumber = 0;   // Windows paper code
    QString sName;         // shown name ("Letter", "A4")
    QString sKeyword;      // the CUPS media name sent with a job
    float fWidth = 0;      // inches, portrait
    float fHeight = 0;
    // Unprintable margins, inches.
    float fLeft = 0, fTop = 0, fRight = 0, fBottom = 0;
};

struct Bin {
    int16_t nNumber = 0;
    QString sName;
    QString sKeyword;      // the media-source keyword sent with a job
};

struct Capabilities {
    QList<Paper> papers;
    QList<Bin> bins;
    int32_t lResH = 0;
    int32_t lResV = 0;
    int32_t lMaxCopies = 1;
    int16_t nDefaultPaper = 0;
    int16_t nDefaultBin = 0;
    int16_t nDefaultOrientation = 1;   // 1 portrait, 2 landscape
    bool bCustomSize = false;           // the queue takes a page size of the user's own

    const Paper* FindPaper(int16_t nNumber) const;
    const Bin* FindBin(int16_t nNumber) const;
};

// Which scheduler libcups talks to: a host:port or a socket path; empty
// restores the default (CUPS_SERVER, client.conf, the local scheduler).
void SetServer(const QString& server);
QString Server();

// The queues in the scheduler's order, then "PDF". A scheduler that cannot
// be reached gives "PDF" alone.
QList<Queue> List();
// The default queue: the scheduler's default, else "PDF".
Queue Default();
std::optional<Queue> Find(const QString& name, const QString& port);

// What a queue can do; nullopt when the queue is unknown or cannot be asked.
std::optional<Capabilities> Query(const QString& name);
Capabilities PdfCapabilities();

// One option of a queue's driver (PPD): its keyword, text, choices and default.
struct QueueOption {
    QString sKeyword;
    QString sText;
    QList<QPair<QString, QString>> choices;   // (keyword, text)
    QString sDefault;
};
// The driver options of a queue, without those the page settings hold (paper, input slot);
// empty for a queue without a driver or one that cannot be asked.
QList<QueueOption> QueueOptions(const QString& name);

// "ipp://user:pw@host/x" -> "ipp://host/x"; other texts unchanged.
QString SanitizeDeviceUri(const QString& uri);
// The bin number of an input-slot keyword at its position in the list.
int16_t BinForKeyword(const QString& keyword, int index);
// The Windows paper code of a size in millimetres (portrait); 0 when none.
int16_t WindowsPaperForSize(double widthMm, double heightMm);

// The name a person reads for a queue's paper: the driver's text unless it is a bare media
// keyword ("om_juuro-ku-kai_198x275mm", "iso-ra4", "roc16k"), which becomes the common name of
// its size or its words with the size ("Juuro Ku Kai 198 x 275 mm").
QString ReadablePaperName(const QString& text, const QString& keyword, double widthMm, double heightMm);
// A queue's papers as the paper box lists them: sorted by name, each paper once. Papers of the
// same name and size are one paper (the first kept) unless one of them has no unprintable edge,
// which is told by " (Borderless)"; papers of the same name and another size are told by their size.
void TidyPapers(QList<Paper>& papers);

}

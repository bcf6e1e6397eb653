/*
 * Lists the print queues of the CUPS scheduler together with a built-in PDF queue, and reports a
 * queue's papers, bins, resolution, copies and driver options. List, Query and QueueOptions each
 * open their own connection through connect, which first applies the shared server setting. Query
 * numbers and names the papers, has TidyPapers clean the list, and then chooses the defaults from
 * what is left. Paper sizes come from libcups in hundredths of millimetres and are stored in
 * inches. Names handed in are the listed ones; SchedulerName turns them back before the scheduler
 * is asked.
 */
#include "platform/CupsQueues.h"

#include "platform/ServiceHook.h"

#include <QLocale>
#include <QPageSize>
#include <QRegularExpression>
#include <QSet>
#include <QSizeF>

#include <cups/cups.h>
#include <cups/ppd.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <memory>

namespace CupsQueues {
namespace {

// The scheduler set for the run; the default one again on a program-state reset.
QString& serverSetting()
{
    static QString s;
    // The static initialiser registers the reset once, however often the setting is read. The
    // lambda needs no capture because s is static.
    static const bool registered = (Services::OnReset([] { s.clear(); }), true);
    (void)registered;
    return s;
}

// RAII owners of the libcups handles.
struct HttpCloser {
    void operator()(http_t* h) const { httpClose(h); }
};
using HttpPtr = std::unique_ptr<http_t, HttpCloser>;

// Owns the destination array of cupsGetDests2. A pointer from cupsGetDest points into this array,
// so the owner must outlive every use of that pointer.
struct Dests {
    int count = 0;
    cups_dest_t* dests = nullptr;
    Dests() = default;
    Dests(const Dests&) = delete;
    Dests& operator=(const Dests&) = delete;
    ~Dests() { cupsFreeDests(count, dests); }
};

struct DinfoCloser {
    void operator()(cups_dinfo_t* d) const { cupsFreeDestInfo(d); }
};
using DinfoPtr = std::unique_ptr<cups_dinfo_t, DinfoCloser>;

void applyServer()
{
    const QString& s = serverSetting();
    // Null sends libcups back to its own default server. The converted bytes live until the call
    // ends, which is enough since libcups copies the name.
    cupsSetServer(s.isEmpty() ? nullptr : s.toLocal8Bit().constData());
}

// The PPD interface is deprecated, but the destination-information calls do not give a driver's
// own texts and options.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
// A queue's PPD, fetched into a temporary file that goes with it; null for a queue without one.
struct Ppd {
    ppd_file_t* p = nullptr;
    QString file;
    Ppd() = default;
    Ppd(const Ppd&) = delete;
    Ppd& operator=(const Ppd&) = delete;
    ~Ppd()
    {
        if (p)
            ppdClose(p);
        if (!file.isEmpty())
            QFile::remove(file);
    }
    static std::unique_ptr<Ppd> Of(http_t* http, const QString& queue)
    {
        time_t modtime = 0;
        char path[1024] = "";
        if (cupsGetPPD3(http, queue.toUtf8().constData(), &modtime, path, sizeof path) != HTTP_STATUS_OK)
            return nullptr;
        auto ppd = std::make_unique<Ppd>();
        // Stored before the file is opened, so the destructor removes the temporary file even when
        // ppdOpenFile fails and the caller gets null.
        ppd->file = QString::fromLocal8Bit(path);
        ppd->p = ppdOpenFile(path);
        return ppd->p ? std::move(ppd) : nullptr;
    }
    // The driver's own text of the paper of this size (hundredths of millimetres), borderless or
    // not; empty when the driver lists no such paper.
    QString PaperText(const cups_size_t& size) const
    {
        const ppd_option_t* option = ppdFindOption(p, "PageSize");
        const bool borderless = size.left == 0 && size.right == 0 && size.top == 0 && size.bottom == 0;
        // Converts to PostScript points, the unit of PPD sizes. A width of 21000 gives 595.28,
        // which matches a PPD's 595 for A4 within the tolerance of 1.5 points that absorbs such
        // rounding.
        const auto points = [](int hmm) { return hmm * 72.0 / 2540.0; };
        // The first paper of the right size but the other edge kind. It serves as the answer when
        // no entry agrees on both.
        QString loose;
        for (int i = 0; i < p->num_sizes; ++i) {
            const ppd_size_t& z = p->sizes[i];
            if (std::abs(z.width - points(size.width)) > 1.5 || std::abs(z.length - points(size.length)) > 1.5)
                continue;
            const ppd_choice_t* choice = option ? ppdFindChoice(const_cast<ppd_option_t*>(option), z.name) : nullptr;
            const QString text = QString::fromUtf8(choice && choice->text[0] ? choice->text : z.name);
            // PPD margins are coordinates of the printable area, not widths of the border, so a
            // paper without edges has right and top reaching its full width and length.
            const bool noEdge = z.left <= 0 && z.bottom <= 0 && z.right >= z.width && z.top >= z.length;
            if (noEdge == borderless)
                return text;
            if (loose.isEmpty())
                loose = text;
        }
        return loose;
    }
};
#pragma GCC diagnostic pop

HttpPtr connect()
{
    // Has to come before the connection is made, because cupsServer() below returns the name set
    // here.
    applyServer();
    // Blocks for at most 5000 ms. A failed connection gives a null pointer, which callers must
    // test before use.
    return HttpPtr(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr));
}

// The name a paper shows: the driver's text, else libcups's text of the queue's paper, else the
// common name of its size; the media keyword last.
QString paperName(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const Ppd* ppd, cups_size_t& size)
{
    if (ppd)
        if (const QString t = ppd->PaperText(size); !t.isEmpty())
            return t;
    if (const char* t = cupsLocalizeDestMedia(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size); t && *t)
        return QString::fromUtf8(t);
    const QPageSize::PageSizeId id =
        QPageSize::id(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter, QPageSize::FuzzyMatch);
    return id != QPageSize::Custom ? QPageSize::name(id) : QString::fromUtf8(size.media);
}

QString opt(const cups_dest_t& d, const char* name)
{
    // An option the queue does not carry gives an empty string. List relies on this when it takes
    // a queue without a make and model for a raw one.
    const char* v = cupsGetOption(name, d.num_options, d.options);
    return v ? QString::fromUtf8(v) : QString();
}

Queue pdfQueue()
{
    Queue q;
    q.name = QString::fromLatin1(kPdfQueueName);
    q.port = QString::fromLatin1(kPdfQueuePort);
    q.isPdf = true;
    q.makeAndModel = QStringLiteral("PDF file");
    return q;
}

// 2540 hundredths of a millimetre make an inch, so 21000 becomes about 8.27.
float mmToIn(double hundredthsMm) { return float(hundredthsMm / 2540.0); }

struct BinName {
    const char* keyword;
    int16_t number;
};
// Input-slot keywords (PPD choice names and IPP media-source keywords).
constexpr BinName kBins[] = {
    {"main", 14},
    {"auto", 7},     {"manual", 4},   {"envelope", 5}, {"large-capacity", 11}, {"largecapacity", 11},
    {"tractor", 8},  {"upper", 1},    {"top", 1},      {"lower", 2},           {"bottom", 2},
    {"middle", 3},   {"cassette", 14},
};

}

// The pointer refers to an element of papers and is valid only while that list stays unchanged;
// null when the number is not listed.
const Paper* Capabilities::FindPaper(int16_t nNumber) const
{
    for (const Paper& p : papers)
        if (p.nNumber == nNumber)
            return &p;
    return nullptr;
}

// Two bins may share a number, as "main" and "cassette" both map to 14; the first one listed is
// then returned. The pointer lives no longer than the unchanged list.
const Bin* Capabilities::FindBin(int16_t nNumber) const
{
    for (const Bin& b : bins)
        if (b.nNumber == nNumber)
            return &b;
    return nullptr;
}

// A scheduler queue named like the PDF queue, in whatever case, gets the mark added, so its listed
// name differs from that of the built-in queue. Other names pass unchanged.
QString ListedName(const QString& schedulerName)
{
    if (schedulerName.compare(QLatin1String(kPdfQueueName), Qt::CaseInsensitive) == 0)
        return schedulerName + QLatin1String(kSchedulerQueueMark);
    return schedulerName;
}

// The reverse of ListedName. The mark is taken off only when the PDF queue's name remains, so
// another queue whose real name happens to end in the mark keeps it.
QString SchedulerName(const QString& listedName)
{
    const QLatin1String mark(kSchedulerQueueMark);
    if (listedName.endsWith(mark)) {
        const QString base = listedName.chopped(mark.size());
        if (base.compare(QLatin1String(kPdfQueueName), Qt::CaseInsensitive) == 0)
            return base;
    }
    return listedName;
}

void SetServer(const QString& server) { serverSetting() = server; }
QString Server() { return serverSetting(); }

QString SanitizeDeviceUri(const QString& uri)
{
    // Drops the user information between "://" and "@" and keeps the scheme through the first
    // group. An "@" that comes after a slash belongs to the path and stays.
    static const QRegularExpression userInfo(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://)[^/@]*@"));
    QString s = uri;
    s.replace(userInfo, QStringLiteral("\\1"));
    return s;
}

int16_t BinForKeyword(const QString& keyword, int index)
{
    const QString k = keyword.toLower();
    for (const BinName& b : kBins)
        if (k == QLatin1String(b.keyword))
            return b.number;
    // An unknown keyword is numbered by its place in the queue's list: index 3 gives 259. This
    // stays above the numbers in kBins, but the number changes if the queue lists its sources in
    // another order.
    return int16_t(256 + index);
}

namespace {
// A media keyword rather than a text for people: no blank and either a "_" or no capital.
bool isBareKeyword(const QString& text, const QString& keyword)
{
    if (text.isEmpty() || text == keyword)
        return true;
    if (text.contains(u' '))
        return false;
    // "iso_a4_210x297mm" and "a4" count as keywords, while "Letter" has a capital and no
    // underscore and is left as it is.
    return text.contains(u'_') || text == text.toLower();
}

QString sizeText(double widthMm, double heightMm, bool inches)
{
    const auto num = [](double v, int decimals) {
        QString t = QString::number(v, 'f', decimals);
        // Zeros are cut only behind a decimal point, so 100 never turns into 1. For 215.9 by 279.4
        // mm in inches, "8.50" and "11.00" become "8.5 x 11 in".
        if (t.contains(u'.')) {
            while (t.endsWith(u'0'))
                t.chop(1);
            if (t.endsWith(u'.'))
                t.chop(1);
        }
        return t;
    };
    if (inches)
        return num(widthMm / 25.4, 2) + QStringLiteral(" x ") + num(heightMm / 25.4, 2) + QStringLiteral(" in");
    return num(widthMm, 1) + QStringLiteral(" x ") + num(heightMm, 1) + QStringLiteral(" mm");
}

// The size classes of media names; those read as part of the name keep their letters.
struct MediaClass {
    const char* prefix;
    const char* shown;   // empty: the class is left out of the name
    // The unit for a legacy name of this class. A self-describing name states its own unit, which
    // is used instead.
    bool inches;
};
constexpr MediaClass kClasses[] = {
    {"iso", "", false}, {"na", "", true},     {"jis", "JIS", false}, {"jpn", "", false},
    {"prc", "PRC", false}, {"roc", "ROC", true}, {"om", "", false},   {"oe", "", true},
    {"asme", "ASME", true}, {"oufuku", "", false},
};

// Names in the order a person expects: without case, and numbers by their value ("A4" before
// "A10").
bool naturalLess(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // A run of digits is compared as one number: for "A4" and "A10" the letters agree, then 4
        // < 10 decides, where a comparison by character would put "A10" first.
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            const qulonglong x = a.mid(i, ei - i).toULongLong(), y = b.mid(j, ej - j).toULongLong();
            if (x != y)
                return x < y;
            i = ei;
            j = ej;
            continue;
        }
        const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
        if (x != y)
            return x < y;
        ++i;
        ++j;
    }
    // One name ran out while everything before agreed, so the one with less left comes first:
    // "Letter" before "Letter Small".
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    return a < b;   // the same without case: a fixed order all the same
}

QString tidyWords(const QString& part)
{
    QStringList words;
    // Runs of separators count as one and empty pieces are dropped, so the leading "-" left after
    // a class prefix is cut off does no harm: "-letter" gives "Letter".
    for (const QString& w : part.split(QRegularExpression(QStringLiteral("[-_.]+")), Qt::SkipEmptyParts)) {
        if (std::any_of(w.cbegin(), w.cend(), [](QChar c) { return c.isDigit(); }))
            words << w.toUpper();   // "a4", "16k", "10x13"
        else
            words << w.left(1).toUpper() + w.mid(1);
    }
    return words.join(u' ');
}
}

// Turns a media keyword into a name for people and returns other text untouched.
// "iso_a4_210x297mm" splits into class "iso" and name "a4" and ends as "A4", since that is the
// standard's name for the size. "na_index-4x6_4x6in" ends as "Index 4X6 4 x 6 in", because its
// name is not a standard one and so needs the size beside it.
QString ReadablePaperName(const QString& text, const QString& keyword, double widthMm, double heightMm)
{
    if (!isBareKeyword(text, keyword))
        return text;
    const QString raw = (text.isEmpty() ? keyword : text).toLower();
    // A self-describing name: class_name_WxHunit; a legacy one: class-name or classname.
    QString cls, name = raw;
    bool inches = false;
    static const QRegularExpression pwg(QStringLiteral("^([a-z0-9]+)_(.+)_[0-9.]+x[0-9.]+(mm|in)$"));
    if (const QRegularExpressionMatch m = pwg.match(raw); m.hasMatch()) {
        cls = m.captured(1);
        name = m.captured(2);
        inches = m.captured(3) == QLatin1String("in");
    }
    const MediaClass* found = nullptr;
    for (const MediaClass& c : kClasses) {
        const QLatin1String prefix(c.prefix);
        if (cls == prefix) {
            found = &c;
            break;
        }
        if (cls.isEmpty() && name.startsWith(prefix) && name.size() > prefix.size()) {
            const QChar next = name.at(prefix.size());
            // The prefix counts as a class only before a separator or a digit; before a letter it
            // is just the start of a word, as "na" is in "national".
            if (next == u'-' || next == u'_' || next.isDigit()) {
                found = &c;
                name = name.mid(prefix.size());
                break;
            }
        }
    }
    // An empty cls means a legacy name, which carries no unit, so the class table supplies it. For
    // a self-describing name the unit was already read from the pattern.
    if (found && cls.isEmpty())
        inches = found->inches;
    QString shown = tidyWords(name);
    if (found && *found->shown)
        shown = QLatin1String(found->shown) + (shown.isEmpty() ? QString() : QStringLiteral(" ") + shown);
    // Without a usable size there is nothing to match or append, so the bare name has to do.
    if (widthMm <= 0 || heightMm <= 0)
        return shown;
    // The name of a standard size needs no size beside it; a size without a name of its own
    // takes the standard's name.
    const QPageSize::PageSizeId id =
        QPageSize::id(QSizeF(widthMm, heightMm), QPageSize::Millimeter, QPageSize::FuzzyMatch);
    if (id != QPageSize::Custom) {
        const auto bare = [](QString t) { return t.remove(u' ').toLower(); };
        if (shown.isEmpty())
            return QPageSize::name(id);
        // Blanks and case are ignored, and either the key or the name of the standard size may
        // match.
        if (bare(shown) == bare(QPageSize::key(id)) || bare(shown) == bare(QPageSize::name(id)))
            return shown;
    }
    return (shown.isEmpty() ? QString() : shown + u' ') + sizeText(widthMm, heightMm, inches);
}

// Removes repeated papers, makes shared names distinct, then sorts by name. Two papers "A4" of one
// size, one of them without edges, become "A4" and "A4 (Borderless)"; two of different sizes each
// get their size in millimetres behind the name.
void TidyPapers(QList<Paper>& papers)
{
    const auto sameSize = [](const Paper& a, const Paper& b) {
        // Sizes are in inches, so papers less than 0.01 inch (about a quarter of a millimetre)
        // apart in both directions count as equal.
        return std::abs(a.fWidth - b.fWidth) < 0.01f && std::abs(a.fHeight - b.fHeight) < 0.01f;
    };
    const auto noEdge = [](const Paper& p) { return p.fLeft == 0 && p.fTop == 0 && p.fRight == 0 && p.fBottom == 0; };
    QList<Paper> kept;
    for (const Paper& p : papers) {
        bool twin = false;
        for (Paper& k : kept) {
            if (k.sName != p.sName)
                continue;
            if (sameSize(k, p) && noEdge(k) == noEdge(p)) {
                twin = true;   // the same paper listed again
                break;
            }
        }
        // The first of several twins stays, and with it its number; the numbers of the dropped
        // ones vanish from the list.
        if (!twin)
            kept << p;
    }
    // Names still shared: told apart by their size, and a paper without edges from its twin with them.
    QList<Paper> named = kept;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        bool otherSize = false, edgedTwin = false;
        for (qsizetype j = 0; j < kept.size(); ++j) {
            if (j == i || kept[j].sName != kept[i].sName)
                continue;
            if (!sameSize(kept[j], kept[i]))
                otherSize = true;
            else
                edgedTwin = true;   // the same size, so the other edge (twins are gone)
        }
        // Compares the names in kept but changes those in named. Renaming in place would hide the
        // shared name from the entries that come later in the loop.
        if (otherSize)
            named[i].sName += QStringLiteral(" (") + sizeText(kept[i].fWidth * 25.4, kept[i].fHeight * 25.4, false) + u')';
        if (edgedTwin && noEdge(kept[i]))
            named[i].sName += QStringLiteral(" (Borderless)");
    }
    kept = named;
    // Sorting comes last so that the added sizes and marks take part in the order. Papers with
    // equal names keep the order of the queue.
    std::stable_sort(kept.begin(), kept.end(), [](const Paper& a, const Paper& b) { return naturalLess(a.sName, b.sName); });
    papers = kept;
}

int16_t WindowsPaperForSize(double widthMm, double heightMm)
{
    const QPageSize::PageSizeId id =
        QPageSize::id(QSizeF(widthMm, heightMm), QPageSize::Millimeter, QPageSize::FuzzyMatch);
    // 0 means no Windows number for this size; Query then gives the paper one of its own.
    if (id == QPageSize::Custom)
        return 0;
    return int16_t(QPageSize::windowsId(id));
}

QList<Queue> List()
{
    QList<Queue> out;
    // Without a connection the scheduler part is skipped and the result holds just the PDF queue,
    // so the list is never empty.
    if (HttpPtr http = connect()) {
        Dests d;
        d.count = cupsGetDests2(http.get(), &d.dests);
        for (int i = 0; i < d.count; ++i) {
            const cups_dest_t& dest = d.dests[i];
            if (dest.instance)   // instances are option sets of a queue, not queues
                continue;
            Queue q;
            q.name = ListedName(QString::fromUtf8(dest.name));
            // The port is stored without user information, and Find compares against this form, so
            // a saved port must be the one listed here.
            q.port = SanitizeDeviceUri(opt(dest, "device-uri"));
            q.isDefault = dest.is_default != 0;
            q.makeAndModel = opt(dest, "printer-make-and-model");
            q.isRaw = q.makeAndModel.isEmpty() || q.makeAndModel == QLatin1String("Local Raw Printer");
            out.append(q);
        }
    }
    out.append(pdfQueue());
    return out;
}

Queue Default()
{
    const QList<Queue> all = List();
    for (const Queue& q : all)
        if (q.isDefault)
            return q;
    // Reached when the scheduler cannot be contacted or marks no queue as the default.
    return pdfQueue();
}

std::optional<Queue> Find(const QString& name, const QString& port)
{
    for (const Queue& q : List())
        if (q.name == name && q.port == port)
            return q;
    return std::nullopt;
}

Capabilities PdfCapabilities()
{
    Capabilities c;
    QSet<int> seen;
    for (int i = 0; i < int(QPageSize::LastPageSize); ++i) {
        const auto id = QPageSize::PageSizeId(i);
        const int w = QPageSize::windowsId(id);
        // Takes only sizes with a Windows number from 1 to 255, and each number once: when two
        // sizes share one, the first in Qt's order is listed.
        if (w <= 0 || w >= 256 || seen.contains(w))
            continue;
        seen.insert(w);
        const QSizeF in = QPageSize::size(id, QPageSize::Inch);
        Paper p;
        p.nNumber = int16_t(w);
        p.sName = QPageSize::name(id);
        p.sKeyword = QPageSize::key(id);
        p.fWidth = float(in.width());
        p.fHeight = float(in.height());
        c.papers.append(p);
    }
    c.bins.append(Bin{7, QStringLiteral("Automatically Select"), QStringLiteral("auto")});
    c.lResH = c.lResV = kPdfResolution;
    c.lMaxCopies = 1;
    // Windows paper numbers: 9 is A4 for metric locales, 1 is Letter for the others.
    c.nDefaultPaper = QLocale().measurementSystem() == QLocale::MetricSystem ? int16_t(9) : int16_t(1);
    c.nDefaultBin = 7;
    c.nDefaultOrientation = 1;
    return c;
}

std::optional<Capabilities> Query(const QString& name)
{
    // Compared with case, unlike in ListedName: a scheduler queue of the same name reaches this
    // point with its mark and is not taken for the PDF queue.
    if (name == QLatin1String(kPdfQueueName))
        return PdfCapabilities();
    HttpPtr http = connect();
    if (!http)
        return std::nullopt;
    Dests d;
    d.count = cupsGetDests2(http.get(), &d.dests);
    // Points into d.dests, so d must stay alive until the last use of dest; the destination
    // information is declared later and therefore freed first.
    cups_dest_t* dest = cupsGetDest(SchedulerName(name).toUtf8().constData(), nullptr, d.count, d.dests);
    if (!dest)
        return std::nullopt;
    DinfoPtr info(cupsCopyDestInfo(http.get(), dest));
    if (!info)
        return std::nullopt;

    Capabilities c;
    // Papers, named as the queue names them.
    const std::unique_ptr<Ppd> ppd = Ppd::Of(http.get(), SchedulerName(name));
    const int n = cupsGetDestMediaCount(http.get(), dest, info.get(), CUPS_MEDIA_FLAGS_DEFAULT);
    QSet<int> seen;
    // Numbers for papers without a Windows number or whose number is taken. If a queue lists A4
    // with and without edges, both sizes give 9; the first keeps it and the second gets 257.
    int16_t nextCustom = 257;
    for (int i = 0; i < n; ++i) {
        cups_size_t size{};
        if (!cupsGetDestMediaByIndex(http.get(), dest, info.get(), i, CUPS_MEDIA_FLAGS_DEFAULT, &size))
            continue;
        Paper p;
        p.sKeyword = QString::fromUtf8(size.media);
        p.nNumber = WindowsPaperForSize(size.width / 100.0, size.length / 100.0);
        if (p.nNumber == 0 || seen.contains(p.nNumber))
            p.nNumber = nextCustom++;
        seen.insert(p.nNumber);
        p.sName = ReadablePaperName(paperName(http.get(), dest, info.get(), ppd.get(), size), p.sKeyword,
                                    size.width / 100.0, size.length / 100.0);
        p.fWidth = mmToIn(size.width);
        p.fHeight = mmToIn(size.length);
        p.fLeft = mmToIn(size.left);
        p.fTop = mmToIn(size.top);
        p.fRight = mmToIn(size.right);
        p.fBottom = mmToIn(size.bottom);
        c.papers.append(p);
    }
    // Must run before the defaults are chosen: it drops repeated papers, and a default taken
    // earlier could name a number that is no longer listed.
    TidyPapers(c.papers);
    // A page size of the user's own: the queue lists the range it takes ("custom_min_...").
    if (ipp_attribute_t* a = cupsFindDestSupported(http.get(), dest, info.get(), "media"))
        for (int i = 0; i < ippGetCount(a) && !c.bCustomSize; ++i)
            c.bCustomSize = QByteArray(ippGetString(a, i, nullptr)).startsWith("custom_min_");
    // The default paper: the size of media-col-default, else libcups's choice.
    if (ipp_attribute_t* col = cupsFindDestDefault(http.get(), dest, info.get(), "media-col")) {
        ipp_t* c0 = ippGetCollection(col, 0);
        ipp_attribute_t* size = c0 ? ippFindAttribute(c0, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
        if (ipp_t* sz = size ? ippGetCollection(size, 0) : nullptr) {
            ipp_attribute_t* x = ippFindAttribute(sz, "x-dimension", IPP_TAG_INTEGER);
            ipp_attribute_t* y = ippFindAttribute(sz, "y-dimension", IPP_TAG_INTEGER);
            if (x && y) {
                // Matched by size with a tolerance of 0.02 inch. A default of 0 means none chosen
                // yet, so the first paper that fits wins and later ones do not replace it.
                const float w = mmToIn(ippGetInteger(x, 0)), h = mmToIn(ippGetInteger(y, 0));
                for (const Paper& p : c.papers)
                    if (std::abs(p.fWidth - w) < 0.02f && std::abs(p.fHeight - h) < 0.02f && c.nDefaultPaper == 0)
                        c.nDefaultPaper = p.nNumber;
            }
        }
    }
    cups_size_t def{};
    // Second attempt, by media keyword, when the size gave no match. The last resort after it is
    // the first paper in name order, not in the queue's own order.
    if (c.nDefaultPaper == 0 && cupsGetDestMediaDefault(http.get(), dest, info.get(), CUPS_MEDIA_FLAGS_DEFAULT, &def)) {
        for (const Paper& p : c.papers)
            if (p.sKeyword == QString::fromUtf8(def.media))
                c.nDefaultPaper = p.nNumber;
    }
    if (c.nDefaultPaper == 0 && !c.papers.isEmpty())
        c.nDefaultPaper = c.papers.first().nNumber;

    // Bins.
    if (ipp_attribute_t* a = cupsFindDestSupported(http.get(), dest, info.get(), "media-source")) {
        // The position goes into BinForKeyword, which needs it to number unknown keywords. The
        // keyword also serves as the shown name.
        for (int i = 0; i < ippGetCount(a); ++i) {
            const QString k = QString::fromUtf8(ippGetString(a, i, nullptr));
            c.bins.append(Bin{BinForKeyword(k, i), k, k});
        }
    }
    ipp_attribute_t* defSource = cupsFindDestDefault(http.get(), dest, info.get(), "media-source");
    // Some queues give the default source only inside the media-col collection. IPP_TAG_ZERO
    // accepts the attribute whatever its value type.
    if (!defSource) {
        if (ipp_attribute_t* col = cupsFindDestDefault(http.get(), dest, info.get(), "media-col"))
            if (ipp_t* c0 = ippGetCollection(col, 0))
                defSource = ippFindAttribute(c0, "media-source", IPP_TAG_ZERO);
    }
    if (defSource) {
        const QString k = QString::fromUtf8(ippGetString(defSource, 0, nullptr));
        // Compares keywords rather than numbers, since several keywords can map to one number.
        for (const Bin& b : c.bins)
            if (b.sKeyword == k)
                c.nDefaultBin = b.nNumber;
    }
    if (c.nDefaultBin == 0 && !c.bins.isEmpty())
        c.nDefaultBin = c.bins.first().nNumber;

    // Resolution.
    ipp_attribute_t* r = cupsFindDestDefault(http.get(), dest, info.get(), "printer-resolution");
    if (!r)
        r = cupsFindDestSupported(http.get(), dest, info.get(), "printer-resolution");
    if (r && ippGetValueTag(r) == IPP_TAG_RESOLUTION) {
        ipp_res_t units = IPP_RES_PER_INCH;
        int y = 0;
        int x = ippGetResolution(r, 0, &y, &units);
        // Converted to dots per inch and rounded: 118 per centimetre is 299.72 and becomes 300.
        if (units == IPP_RES_PER_CM) {
            x = int(x * 2.54 + 0.5);
            y = int(y * 2.54 + 0.5);
        }
        c.lResH = x;
        c.lResV = y;
    }
    if (c.lResH <= 0 || c.lResV <= 0)
        c.lResH = c.lResV = 300;   // a queue that does not say (a raw queue)

    // Copies.
    if (ipp_attribute_t* a = cupsFindDestSupported(http.get(), dest, info.get(), "copies")) {
        // Stays 1 when the attribute is neither a range nor an integer. For a range, ippGetRange
        // returns the lower bound, which is ignored, and stores the upper one here.
        int upper = 1;
        if (ippGetValueTag(a) == IPP_TAG_RANGE)
            ippGetRange(a, 0, &upper);
        else if (ippGetValueTag(a) == IPP_TAG_INTEGER)
            upper = ippGetInteger(a, 0);
        c.lMaxCopies = upper;
    }

    // Orientation.
    if (ipp_attribute_t* a = cupsFindDestDefault(http.get(), dest, info.get(), "orientation-requested"))
        c.nDefaultOrientation = ippGetInteger(a, 0) == IPP_ORIENT_LANDSCAPE ? 2 : 1;
    return c;
}


// The PPD interface is deprecated, but the destination-information calls do not list a driver's
// own options.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
QList<QueueOption> QueueOptions(const QString& name)
{
    // Stays empty for the PDF queue, without a connection and for a queue without a PPD; callers
    // cannot tell these cases apart.
    QList<QueueOption> out;
    if (name == QLatin1String(kPdfQueueName))
        return out;
    HttpPtr http = connect();
    if (!http)
        return out;
    const std::unique_ptr<Ppd> ppd = Ppd::Of(http.get(), SchedulerName(name));
    if (!ppd)
        return out;
    // Paper and input slot are already reported by Query as papers and bins, so they are left out
    // of the driver's options.
    static const QStringList ours = {"PageSize", "PageRegion", "InputSlot"};
    for (int g = 0; g < ppd->p->num_groups; ++g) {
        const ppd_group_t& group = ppd->p->groups[g];
        for (int o = 0; o < group.num_options; ++o) {
            const ppd_option_t& opt = group.options[o];
            const QString key = QString::fromUtf8(opt.keyword);
            if (ours.contains(key))
                continue;
            QueueOption q;
            q.sKeyword = key;
            // An option without a text of its own shows its keyword. The texts are copied into
            // QStrings because the PPD is closed when the function returns.
            q.sText = QString::fromUtf8(opt.text[0] ? opt.text : opt.keyword);
            q.sDefault = QString::fromUtf8(opt.defchoice);
            for (int c = 0; c < opt.num_choices; ++c)
                q.choices.append({QString::fromUtf8(opt.choices[c].choice), QString::fromUtf8(opt.choices[c].text)});
            out.append(q);
        }
    }
    return out;
}
#pragma GCC diagnostic pop

}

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

#include <cmath>
#include <memory>

namespace CupsQueues {
namespace {

// The scheduler set for the run; the default one again on a program-state reset.
QString& serverSetting()
{
    static QString s;
    static const bool registered = (Services::OnReset([] { s.clear(); }), true);
    (void)registered;
    return s;
}

// RAII owners of the libcups handles.
struct HttpCloser {
    void operator()(http_t* h) const { httpClose(h); }
};
using HttpPtr = std::unique_ptr<http_t, HttpCloser>;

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
        const auto points = [](int hmm) { return hmm * 72.0 / 2540.0; };
        QString loose;
        for (int i = 0; i < p->num_sizes; ++i) {
            const ppd_size_t& z = p->sizes[i];
            if (std::abs(z.width - points(size.width)) > 1.5 || std::abs(z.length - points(size.length)) > 1.5)
                continue;
            const ppd_choice_t* choice = option ? ppdFindChoice(const_cast<ppd_option_t*>(option), z.name) : nullptr;
            const QString text = QString::fromUtf8(choice && choice->text[0] ? choice->text : z.name);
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
    applyServer();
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

const Paper* Capabilities::FindPaper(int16_t nNumber) const
{
    for (const Paper& p : papers)
        if (p.nNumber == nNumber)
            return &p;
    return nullptr;
}

const Bin* Capabilities::FindBin(int16_t nNumber) const
{
    for (const Bin& b : bins)
        if (b.nNumber == nNumber)
            return &b;
    return nullptr;
}

QString ListedName(const QString& schedulerName)
{
    if (schedulerName.compare(QLatin1String(kPdfQueueName), Qt::CaseInsensitive) == 0)
        return schedulerName + QLatin1String(kSchedulerQueueMark);
    return schedulerName;
}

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
    return int16_t(256 + index);
}

int16_t WindowsPaperForSize(double widthMm, double heightMm)
{
    const QPageSize::PageSizeId id =
        QPageSize::id(QSizeF(widthMm, heightMm), QPageSize::Millimeter, QPageSize::FuzzyMatch);
    if (id == QPageSize::Custom)
        return 0;
    return int16_t(QPageSize::windowsId(id));
}

QList<Queue> List()
{
    QList<Queue> out;
    if (HttpPtr http = connect()) {
        Dests d;
        d.count = cupsGetDests2(http.get(), &d.dests);
        for (int i = 0; i < d.count; ++i) {
            const cups_dest_t& dest = d.dests[i];
            if (dest.instance)   // instances are option sets of a queue, not queues
                continue;
            Queue q;
            q.name = ListedName(QString::fromUtf8(dest.name));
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
    c.nDefaultPaper = QLocale().measurementSystem() == QLocale::MetricSystem ? int16_t(9) : int16_t(1);
    c.nDefaultBin = 7;
    c.nDefaultOrientation = 1;
    return c;
}

std::optional<Capabilities> Query(const QString& name)
{
    if (name == QLatin1String(kPdfQueueName))
        return PdfCapabilities();
    HttpPtr http = connect();
    if (!http)
        return std::nullopt;
    Dests d;
    d.count = cupsGetDests2(http.get(), &d.dests);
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
        p.sName = paperName(http.get(), dest, info.get(), ppd.get(), size);
        p.fWidth = mmToIn(size.width);
        p.fHeight = mmToIn(size.length);
        p.fLeft = mmToIn(size.left);
        p.fTop = mmToIn(size.top);
        p.fRight = mmToIn(size.right);
        p.fBottom = mmToIn(size.bottom);
        c.papers.append(p);
    }
    // The default paper: the size of media-col-default, else libcups's choice.
    if (ipp_attribute_t* col = cupsFindDestDefault(http.get(), dest, info.get(), "media-col")) {
        ipp_t* c0 = ippGetCollection(col, 0);
        ipp_attribute_t* size = c0 ? ippFindAttribute(c0, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
        if (ipp_t* sz = size ? ippGetCollection(size, 0) : nullptr) {
            ipp_attribute_t* x = ippFindAttribute(sz, "x-dimension", IPP_TAG_INTEGER);
            ipp_attribute_t* y = ippFindAttribute(sz, "y-dimension", IPP_TAG_INTEGER);
            if (x && y) {
                const float w = mmToIn(ippGetInteger(x, 0)), h = mmToIn(ippGetInteger(y, 0));
                for (const Paper& p : c.papers)
                    if (std::abs(p.fWidth - w) < 0.02f && std::abs(p.fHeight - h) < 0.02f && c.nDefaultPaper == 0)
                        c.nDefaultPaper = p.nNumber;
            }
        }
    }
    cups_size_t def{};
    if (c.nDefaultPaper == 0 && cupsGetDestMediaDefault(http.get(), dest, info.get(), CUPS_MEDIA_FLAGS_DEFAULT, &def)) {
        for (const Paper& p : c.papers)
            if (p.sKeyword == QString::fromUtf8(def.media))
                c.nDefaultPaper = p.nNumber;
    }
    if (c.nDefaultPaper == 0 && !c.papers.isEmpty())
        c.nDefaultPaper = c.papers.first().nNumber;

    // Bins.
    if (ipp_attribute_t* a = cupsFindDestSupported(http.get(), dest, info.get(), "media-source")) {
        for (int i = 0; i < ippGetCount(a); ++i) {
            const QString k = QString::fromUtf8(ippGetString(a, i, nullptr));
            c.bins.append(Bin{BinForKeyword(k, i), k, k});
        }
    }
    ipp_attribute_t* defSource = cupsFindDestDefault(http.get(), dest, info.get(), "media-source");
    if (!defSource) {
        if (ipp_attribute_t* col = cupsFindDestDefault(http.get(), dest, info.get(), "media-col"))
            if (ipp_t* c0 = ippGetCollection(col, 0))
                defSource = ippFindAttribute(c0, "media-source", IPP_TAG_ZERO);
    }
    if (defSource) {
        const QString k = QString::fromUtf8(ippGetString(defSource, 0, nullptr));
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
    QList<QueueOption> out;
    if (name == QLatin1String(kPdfQueueName))
        return out;
    HttpPtr http = connect();
    if (!http)
        return out;
    const std::unique_ptr<Ppd> ppd = Ppd::Of(http.get(), SchedulerName(name));
    if (!ppd)
        return out;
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

/*
 * Keeps the list of printers the program can offer and answers questions about their names, ports,
 * papers and fonts. InitAvailPtrs rebuilds m_entries from the CUPS queues, then the thermal
 * printers of the list file, then a placeholder; many queries refresh it first through
 * CachePrinterList. GetAPrinter turns an entry into a capability object and stores it in m_cache,
 * which outlives the rebuilds and serves the paper, size and font queries. Positions in the list
 * count from 1 and hold only until the next rebuild.
 */
#include "printers/classPBoss.h"

#include "core/Globals1.h"
#include "core/classTrace.h"
#include "core/ini.h"
#include "print/PrintServices.h"
#include "printers/classAPrinter.h"
#include "print/classPrinterMDI.h"
#include "platform/CupsQueues.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/OfficePrinterCatalogue.h"
#include "printers/classNWPPBagList.h"
#include "printers/PrinterObjects.h"
#include "printers/PrinterServices.h"
#include "platform/IniFile.h"
#include "platform/VbError.h"


namespace {
const QString kPre = QStringLiteral("classPBoss::");
void trace(const QString& s) { classTrace::Current().Log(kPre + s); }

// Name and port together identify an entry, so one name on two ports makes two entries.
bool sameKey(const classPtrListItem& e, const QString& n, const QString& p)
{
    return e.sName.compare(n, Qt::CaseInsensitive) == 0 && e.sPort.compare(p, Qt::CaseInsensitive) == 0;
}

// "Name" + "Port" keys as the font lookups receive them.
bool keyIs(const classPtrListItem& e, const QString& sKey)
{
    // Name and port are joined without a separator: "Office" on "LPT1:" has the key "OfficeLPT1:".
    return (e.sName + e.sPort).compare(sKey, Qt::CaseInsensitive) == 0;
}
}

classPBoss::classPBoss()
{
    trace(QStringLiteral("Initialize"));
    // A failure to read the default queue is logged and absorbed, so the object is still built,
    // with both names left empty. They also stay empty when the default is the PDF queue.
    try {
        const CupsQueues::Queue def = CupsQueues::Default();
        if (!def.isPdf) {
            m_sWinDefName = def.name;
            m_sWinDefLoc = def.port;
        }
    } catch (...) {
        classTrace::Current().SysError(kPre + QStringLiteral("Class_Initialize() - ErrHandlerTwo"),
                                       TraceErr::FromCurrentException());
    }
}

classPBoss::~classPBoss()
{
    // The installed catalogue must not go on referring to a destroyed object. Another catalogue
    // installed in the meantime is left alone.
    if (&PrinterCatalogue::Current() == this)
        PrinterCatalogue::Install(nullptr);
}

classNWPPBagList* classPBoss::Bag() const
{
    // A bag set on this object takes precedence over the program-wide one.
    if (m_bag)
        return m_bag;
    return ProgramObjects::PBagList();
}

namespace {
// A catalogue entry, traced as it is made and set up.
void traceEntry(const classPtrListItem& e)
{
    // Leaves before the texts are put together, since the list is rebuilt often.
    if (!g_bTraceOn)
        return;
    const QString pre = QStringLiteral("classPtrListItem::");
    classTrace::Current().Log(pre + QStringLiteral("Initialize"));
    classTrace::Current().Log(pre + QStringLiteral("classPtrListItem_Setup - ") + e.sName + QStringLiteral(" , ") +
                              e.sPort + QStringLiteral(" , ") + QString::number(e.nPType) + QStringLiteral(" , ") +
                              (e.bGot ? QStringLiteral("True") : QStringLiteral("False")));
}
}

bool classPBoss::addEntry(const classPtrListItem& e)
{
    // Traced before the duplicate check, so rejected entries appear in the trace too.
    traceEntry(e);
    // The first entry with a given name and port wins. As queues are added before thermal
    // printers, a queue keeps its place over a listed printer with the same key.
    for (const classPtrListItem& o : m_entries)
        if (sameKey(o, e.sName, e.sPort))
            return false;
    m_entries.push_back(e);
    return true;
}

void classPBoss::CachePrinterList()
{
    trace(QStringLiteral("CachePrinterList - calling InitAvailPtrs"));
    InitAvailPtrs();
}

// Rebuilds the whole list, which invalidates positions and references into m_entries taken
// earlier. Errors in either source are traced and absorbed, so what was gathered up to then
// remains and the placeholder is still added.
void classPBoss::InitAvailPtrs()
{
    m_entries.clear();
    m_ports.clear();
    m_sDefQueueName.clear();
    m_sDefQueueLoc.clear();
    m_sListFile = NWP_Ini_Bas::GetNWPListIni();

    // Office printers: raw queues, and queues mapped by hand, take raw jobs.
    IniFile list;
    list.Load(m_sListFile);
    try {
        for (const CupsQueues::Queue& q : CupsQueues::List()) {
            // A queue counts as mapped by hand only if its value under Map is exactly the text -1.
            const bool mapped = list.Value(QStringLiteral("Map"), q.name).value_or(QString()) == QLatin1String("-1");
            // The PDF queue is treated as an office printer even when it is raw or mapped. Other
            // raw or mapped queues become generic text entries, which the printer choices leave
            // out.
            const int16_t kind = !q.isPdf && (q.isRaw || mapped) ? kPRN_GenericText : kPRN_Win;
            if (kind == kPRN_GenericText)
                AddNWPort(q.port, true, Globals1::fnbIsDirectPort(q.port) ? QString() : q.name);
            if (!addEntry(classPtrListItem{q.name, q.port, kind, false, -1}))
                trace(QStringLiteral("InitAvailPtrs - ERROR - duplicate printer ") + q.name + QStringLiteral(" ") + q.port);
            // The default is noted whatever its kind, so it may be a raw queue; GetDefPrinter
            // checks the kind before using it.
            if (q.isDefault && !q.isPdf) {
                m_sDefQueueName = q.name;
                m_sDefQueueLoc = q.port;
            }
        }
    } catch (...) {
        trace(QStringLiteral("ERROR - classPBoss::InitAvailPtrs - ") +
              QString::number(TraceErr::FromCurrentException().lNumber));
    }
    trace(QStringLiteral("InitAvailPtrs - win printers count: ") + QString::number(m_entries.size()));

    // Thermal printers of the list, as far as NWP_Count says, and the fixed port choices.
    try {
        addListedPrinters();
    } catch (...) {
        trace(QStringLiteral("ERROR - classPBoss::InitAvailPtrs - Getting NWP - ") +
              QString::number(TraceErr::FromCurrentException().lNumber));
    }
    const classPtrListItem none{Globals1::fnbNoPrintersStr(), QStringLiteral("None"), kPRN_Placeholder, false, -1};
    traceEntry(none);
    // The placeholder goes in last and on every rebuild, so the list is never empty afterwards and
    // GetDefPrinter has a final choice.
    m_entries.push_back(none);
    trace(QStringLiteral("InitAvailPtrs - qty loaded: ") + QString::number(m_entries.size()));
}

void classPBoss::addListedPrinters()
{
    bool ok = false;
    const int count =
        ini::ReadIniString(QStringLiteral("NWP_"), QStringLiteral("NWP_Count"), QStringLiteral("0"), 80, m_sListFile)
            .toInt(&ok);
    // A count that is not a number or does not fit 16 bits is ignored, and the previous value
    // stays.
    if (ok && count >= -32768 && count <= 32767)
        m_nNWPCount = int16_t(count);
    int found = 0;
    for (int n = 0; n <= NWP_Ini_Bas::kLastSlot; ++n) {
        // The text "default" stands for an empty slot, because it is what the read returns when
        // the key is absent.
        const QString name = ini::ReadIniString(QStringLiteral("NWP_"), QStringLiteral("NWP_%1").arg(n),
                                                QStringLiteral("default"), NWP_Ini_Bas::kNameBuffer, m_sListFile);
        if (name != QLatin1String("default")) {
            ++found;
            const QString port = ini::ReadIniString(QStringLiteral("NWP_%1").arg(n), QStringLiteral("DirPort"), QString(),
                                                    NWP_Ini_Bas::kPortBuffer, m_sListFile);
            // The slot number is kept with the entry, since GetAPrinter passes it on to the
            // printer's setup.
            addEntry(classPtrListItem{name, port, kPRN_NWP, false, int16_t(n)});
            trace(QStringLiteral("InitAvailPtrs - NWP added: ") + name + QStringLiteral(" ") + port);
        }
        // Slots may have gaps, so the count is of names found and not of slots visited. With a
        // count of 2 and names in slots 0, 3 and 5, the search stops after slot 3.
        if (found == m_nNWPCount)
            break;
    }

    for (const char* p : {"LPT1:", "LPT2:", "LPT3:", "LPT4:", "COM1:", "COM2:", "COM3:", "COM4:", "FILE:"})
        AddNWPort(QString::fromLatin1(p), false, QString());
}

// Returns the position counted from 1, or 0 if there is no such entry; subtract 1 before indexing
// m_entries.
int16_t classPBoss::Find(const QString& sName, const QString& sLoc) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (sameKey(m_entries[i], sName, sLoc))
            return int16_t(i + 1);
    return 0;
}

// Looks in the cache only and never loads a printer. The keys are stored in upper case, which
// makes the lookup ignore case.
classPrinterMDI* classPBoss::cached(const QString& sName, const QString& sLoc) const
{
    auto it = m_cache.find(CacheKey{sName.toUpper(), sLoc.toUpper()});
    return it == m_cache.end() ? nullptr : it->second->m_PtrMDI.get();
}

classAPrinter* classPBoss::cachedCaps(const QString& sName, const QString& sLoc)
{
    auto it = m_cache.find(CacheKey{sName.toUpper(), sLoc.toUpper()});
    if (it != m_cache.end())
        return it->second.get();
    // GetAPrinter may change its arguments and rebuilds m_entries. capsByKey passes references
    // into that list, so after the call only these copies may be used.
    QString n = sName, l = sLoc;
    if (!GetAPrinter(n, l))
        return nullptr;
    // The search uses the name and port that GetAPrinter settled on, which differ from the request
    // if one of them was empty and the default was taken.
    it = m_cache.find(CacheKey{n.toUpper(), l.toUpper()});
    return it == m_cache.end() ? nullptr : it->second.get();
}

// Returns the printer's object, or null if it is not listed or cannot be read. On a successful
// load the arguments receive the spelling of the list; an empty name or port is replaced by the
// default printer's beforehand.
classPrinterMDI* classPBoss::GetAPrinter(QString& sName, QString& sLoc)
{
    trace(QStringLiteral("GetAPrinter - ") + sName + QStringLiteral(" - ") + sLoc);
    CachePrinterList();
    if (sName.isEmpty() || sLoc.isEmpty())
        GetDefPrinter(sName, sLoc);
    // The position is looked up after GetDefPrinter, because that call rebuilds the list once
    // more.
    const int16_t pos = Find(sName, sLoc);
    if (pos == 0) {
        trace(QStringLiteral("ERROR - classPBoss::GetAPrinter - no printer ") + sName + QStringLiteral(" on ") + sLoc);
        return nullptr;
    }
    classPtrListItem& e = m_entries[size_t(pos - 1)];
    const CacheKey key{e.sName.toUpper(), e.sPort.toUpper()};
    if (e.bGot && m_cache.count(key))
        return m_cache[key]->m_PtrMDI.get();
    auto caps = std::make_shared<classAPrinter>();
    // A raw queue prints as a generic text-only printer: its name, port and kind.
    caps->classAPrinter_Setup(e.sName, e.sPort, e.nPType, e.nNWPini);
    if (!caps->bAvailable()) {
        trace(QStringLiteral("ERROR - classPBoss::GetAPrinter - cannot read the printer ") + e.sName);
        return nullptr;
    }
    // Callers may still hold raw pointers into the object being replaced, so it is moved to
    // m_retired and kept alive instead of being destroyed here.
    if (auto old = m_cache.find(key); old != m_cache.end())
        m_retired.push_back(std::move(old->second));
    m_cache[key] = caps;
    e.bGot = true;
    sName = e.sName;
    sLoc = e.sPort;
    trace(QStringLiteral("GetAPrinter - added  ") + e.sName + e.sPort);
    return caps->m_PtrMDI.get();
}

// Serves only printers that GetAPrinter has already loaded and throws error 5 for others, so
// FillSize_cbo and FillSource_cbo need a loaded printer too.
classAPrinter& classPBoss::GetPrinterCaps(const QString& sKey) const
{
    for (const auto& [key, caps] : m_cache)
        if (key.name + key.port == sKey.toUpper())
            return *caps;
    throw VbError(5, QStringLiteral("Invalid procedure call or argument"), kPre + QStringLiteral("GetPrinterCaps"));
}

int16_t classPBoss::FillSize_cbo(QList<PBossListItem>& list, const QString& sKey, int16_t nTarget) const
{
    return GetPrinterCaps(sKey).FillSize_cbo(list, nTarget);
}

int16_t classPBoss::FillSource_cbo(QList<PBossListItem>& list, const QString& sKey, int16_t nTarget) const
{
    return GetPrinterCaps(sKey).FillSource_cbo(list, nTarget);
}

void classPBoss::GetDefPrinter(QString& sName, QString& sLoc)
{
    CachePrinterList();
    try {
        const auto take = [&](const classPtrListItem& e) {
            sName = e.sName;
            sLoc = e.sPort;
            trace(QStringLiteral("GetDefPrinter - ") + sName + QStringLiteral(" @ ") + sLoc);
        };
        // When a default queue is named but cannot be used, for instance because it is raw, the
        // search for another office queue is skipped and control goes on to the thermal printers
        // below.
        if (!m_sDefQueueName.isEmpty()) {
            // The scheduler's (or the user's) default queue, when it is an office printer.
            sName = m_sDefQueueName;
            sLoc = m_sDefQueueLoc;
            const int16_t pos = Find(sName, sLoc);
            if (pos != 0 && m_entries[size_t(pos - 1)].nPType == kPRN_Win) {
                take(m_entries[size_t(pos - 1)]);
                return;
            }
            if (pos == 0)
                trace(QStringLiteral("ERROR = 5 (kvbErrInvalidProc) - classPBoss::GetDefPrinter - looking for:  ") +
                      sName + QStringLiteral(" @ ") + sLoc);
        } else {
            // CUPS may hold queues without naming a default: the first office queue stands in.
            for (const classPtrListItem& e : m_entries) {
                // The PDF queue is passed over at first, so a real office queue is preferred even
                // if it comes later in the list.
                if (e.nPType == kPRN_Win && e.sPort != QLatin1String(CupsQueues::kPdfQueuePort)) {
                    take(e);
                    return;
                }
            }
            // No queue at all: the queue "PDF", which always works, rather than a thermal
            // printer on a port that may not exist.
            for (const classPtrListItem& e : m_entries) {
                if (e.nPType == kPRN_Win) {
                    take(e);
                    return;
                }
            }
        }
        // Then the first thermal printer, the queue "PDF", the placeholder.
        for (int16_t kind : {kPRN_NWP, kPRN_Win, kPRN_Placeholder}) {
            // The order of kinds decides, not the order of the list: a thermal printer at position
            // 5 is taken before an office entry at position 1.
            for (const classPtrListItem& e : m_entries) {
                if (e.nPType == kind) {
                    take(e);
                    return;
                }
            }
        }
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("ERROR - classPBoss::GetDefPrinter"), TraceErr::FromCurrentException());
    }
}

bool classPBoss::PrinterExists(const QString& sName, const QString& sLoc)
{
    CachePrinterList();
    const int16_t pos = Find(sName, sLoc);
    if (pos == 0)
        return false;
    // The key lookup ignores case; the name must match as it is spelled.
    const classPtrListItem& e = m_entries[size_t(pos - 1)];
    // Raw queues and the placeholder do not count as existing printers, although Find can return
    // them.
    return e.sName == sName && (e.nPType == kPRN_Win || e.nPType == kPRN_NWP);
}

// The PDF queue is listed as an office printer, so its presence alone makes the answer false.
bool classPBoss::bNoPrinters()
{
    CachePrinterList();
    for (const classPtrListItem& e : m_entries)
        if (e.nPType == kPRN_Win || e.nPType == kPRN_NWP)
            return false;
    return true;
}

void classPBoss::PickAnother(QString& sName, QString& sLoc)
{
    // The installed service is asked first. If there is none, or it returns false, the default
    // printer replaces the name and port.
    if (IPrinterServices* s = PrinterServices::Current(); s && s->PickPrinter(sName, sLoc))
        return;
    trace(QStringLiteral("PickAnother() ") + sName + QStringLiteral(", ") + sLoc +
          QStringLiteral(" is not available: the default printer is taken"));
    GetDefPrinter(sName, sLoc);
}

QString classPBoss::GetSpoolName(const QString& sLoc)
{
    // The same rule as the port choices: ports compare without case.
    for (const classPtrListItem& e : m_entries)
        if (e.nPType == kPRN_GenericText && e.sPort.compare(sLoc, Qt::CaseInsensitive) == 0)
            return e.sName;
    // Each rebuild leaves at least the placeholder, so the list is empty only before the first
    // one. Otherwise the search uses the list as it stands, without a refresh.
    if (m_entries.empty()) {
        InitAvailPtrs();
        for (const classPtrListItem& e : m_entries)
            if (e.nPType == kPRN_GenericText && e.sPort.compare(sLoc, Qt::CaseInsensitive) == 0)
                return e.sName;
    }
    return {};
}

// A thermal printer already in the cache answers with its own page width, whatever paper is asked
// for. Other printers are loaded if needed, and the result is 0 when that fails or there are no
// papers.
float classPBoss::GetPaperWidth(const QString& sName, const QString& sLoc, int16_t nPaper)
{
    if (classPrinterMDI* p = cached(sName, sLoc); p && p->nPType() == kPRN_NWP)
        return p->fPageWidth();
    classAPrinter* caps = cachedCaps(sName, sLoc);
    return caps && caps->Papers().Count() > 0 ? caps->GetPaperWidth(nPaper) : 0.0f;
}

float classPBoss::GetPaperHeight(const QString& sName, const QString& sLoc, int16_t nPaper)
{
    if (classPrinterMDI* p = cached(sName, sLoc); p && p->nPType() == kPRN_NWP)
        return p->fPageHeight();
    classAPrinter* caps = cachedCaps(sName, sLoc);
    return caps && caps->Papers().Count() > 0 ? caps->GetPaperHeight(nPaper) : 0.0f;
}

// Returns false without filling out when the printer is a cached thermal one or cannot be loaded.
bool classPBoss::GetPaperMargins(const QString& sName, const QString& sLoc, int16_t nPaper, PaperMargins& out)
{
    if (classPrinterMDI* p = cached(sName, sLoc); p && p->nPType() == kPRN_NWP)
        return false;
    classAPrinter* caps = cachedCaps(sName, sLoc);
    return caps && caps->GetPaperMargins(nPaper, out);
}

classAPrinter* classPBoss::capsByKey(const QString& sKey)
{
    for (const classPtrListItem& e : m_entries)
        if (keyIs(e, sKey))
            return cachedCaps(e.sName, e.sPort);
    return nullptr;
}

// Loads the printer if it is not cached yet. An unknown key, or a printer that cannot be read, is
// traced and gives 0.
int16_t classPBoss::GetFontCount(const QString& sKey)
{
    // Each printer's capability object holds its own font list.
    if (classAPrinter* caps = capsByKey(sKey))
        return caps->GetFontCount();
    trace(QStringLiteral("GetFontCount - ERROR - 5 - ") + sKey);
    return 0;
}

// A text key asks whether that font exists, and other keys are passed through as they are. An
// empty result means no such font or no such printer.
QString classPBoss::GetAFont(const QString& sKey, const QVariant& vKey)
{
    classAPrinter* caps = capsByKey(sKey);
    if (!caps)
        return {};
    const QString font = caps->GetAFont(vKey);
    // A name is confirmed only in its exact letter case.
    if (vKey.typeId() == QMetaType::QString)
        return font == vKey.toString() ? font : QString();
    return font;
}

// Counts in the list as it stands, without refreshing it.
int16_t classPBoss::getGenCount()
{
    int16_t n = 0;
    for (const classPtrListItem& e : m_entries)
        n += e.nPType == kPRN_GenericText ? 1 : 0;
    return n;
}

QString classPBoss::GetSummary()
{
    CachePrinterList();
    const QString crlf = QStringLiteral("\r\n");
    auto line = [&](int n, const classPtrListItem& e) {
        QString s = crlf + QString::number(n) + QStringLiteral(".    Name = ") + e.sName + QStringLiteral("    Port = ") +
                    e.sPort + QStringLiteral("    Type = ") + QString::number(e.nPType);
        // -1 marks an entry that does not come from a slot of the list file.
        if (e.nNWPini != -1)
            s += QStringLiteral("    Ini = ") + QString::number(e.nNWPini);
        return s;
    };
    QString s = crlf + crlf + crlf + QStringLiteral("--- Available Printers : ");
    int n = 0;
    for (const classPtrListItem& e : m_entries)
        if (e.nPType == kPRN_Win || e.nPType == kPRN_NWP)
            s += line(++n, e);
    s += crlf + crlf + QStringLiteral("--- Generic/Text only drivers : ");
    // Numbering starts again for the second group, so these numbers are not positions in
    // m_entries. The placeholder appears in neither group.
    n = 0;
    for (const classPtrListItem& e : m_entries)
        if (e.nPType == kPRN_GenericText)
            s += line(++n, e);
    return s + crlf + crlf;
}

// Fills the choices and returns the row of the target key counted from 0, or -1 if it is not among
// them. Unlike the font lookups, the key must match in letter case.
int16_t classPBoss::FillPrinters_cbo(QList<PBossListItem>& list, const QString& sTargetKey, bool bLoc)
{
    trace(QStringLiteral("FillPrinters_cbo - key - ") + sTargetKey);
    CachePrinterList();
    list.clear();
    int16_t found = -1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const classPtrListItem& e = m_entries[i];
        if (e.nPType == kPRN_Placeholder || e.nPType == kPRN_GenericText)
            continue;
        // Each row carries its position in m_entries for GetName and GetLoc. If a raw queue is at
        // position 1, "Office" at 2 and "Labels" at 3, the rows 0 and 1 carry 2 and 3, and the key
        // of "Labels" returns 1.
        list << PBossListItem{bLoc ? e.sName + QStringLiteral("  ") + e.sPort : e.sName, int16_t(i + 1)};
        if (found < 0 && e.sName + e.sPort == sTargetKey)
            found = int16_t(list.size() - 1);
    }
    if (!list.isEmpty())
        return found;
    // Reached only when there is no office or thermal printer. The placeholder then becomes the
    // single row and is selected, with its port text "None" left blank.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const classPtrListItem& e = m_entries[i];
        if (e.nPType != kPRN_Placeholder)
            continue;
        const QString port = e.sPort == QLatin1String("None") ? QString() : e.sPort;
        list << PBossListItem{bLoc ? e.sName + QStringLiteral("  ") + port : e.sName, int16_t(i + 1)};
        return 0;
    }
    return -1;
}

int16_t classPBoss::FillNWP_ListBox(QList<PBossListItem>& list, bool bLoc)
{
    trace(QStringLiteral("FillNWP_ListBox"));
    list.clear();
    CachePrinterList();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const classPtrListItem& e = m_entries[i];
        // As in FillPrinters_cbo, the number stored is the position in the whole list and not the
        // row.
        if (e.nPType == kPRN_NWP)
            list << PBossListItem{bLoc ? e.sName + QStringLiteral("  ") + e.sPort : e.sName, int16_t(i + 1)};
    }
    return 0;
}

// Takes a position from the fill methods. It does not refresh the list, so the number fits as long
// as no rebuild came in between; values outside 1 to the list size are traced and give an empty
// text.
QString classPBoss::GetName(int16_t i) const
{
    if (i < 1 || size_t(i) > m_entries.size()) {
        trace(QStringLiteral("ERROR - classPBoss::GetName - 9"));
        return {};
    }
    return m_entries[size_t(i - 1)].sName;
}

// Follows the same rules for positions as GetName, so the two together give the name and port that
// identify a printer.
QString classPBoss::GetLoc(int16_t i) const
{
    if (i < 1 || size_t(i) > m_entries.size()) {
        trace(QStringLiteral("ERROR - classPBoss::GetLoc - 9"));
        return {};
    }
    return m_entries[size_t(i - 1)].sPort;
}

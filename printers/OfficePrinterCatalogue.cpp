/*
 * Answers questions about office printers from a queue list read on first use. Names, ports and
 * counts come straight from that list; papers, margins, fonts and printer objects need a template,
 * which caps builds on demand and keeps under name and port joined. InitAvailPtrs rereads the
 * queues and drops the templates, so a printer pointer obtained before it must not be used
 * afterwards.
 */
#include "printers/OfficePrinterCatalogue.h"

#include "core/classTrace.h"
#include "print/classPrinterMDI.h"
#include "printers/classAPrinter.h"


// Defined here, where classAPrinter is complete: the map's unique_ptr cannot destroy a type that
// is only forward declared.
OfficePrinterCatalogue::OfficePrinterCatalogue() = default;
OfficePrinterCatalogue::~OfficePrinterCatalogue() = default;

const QList<CupsQueues::Queue>& OfficePrinterCatalogue::Queues()
{
    if (!m_loaded)
        InitAvailPtrs();
    return m_queues;
}

void OfficePrinterCatalogue::InitAvailPtrs()
{
    m_queues = CupsQueues::List();
    m_templates.clear();
    // Set even when no queue was found, so an empty list is not asked for again on each call.
    m_loaded = true;
}

bool OfficePrinterCatalogue::bNoPrinters() { return Queues().isEmpty(); }

classAPrinter* OfficePrinterCatalogue::caps(const QString& sName, const QString& sPort)
{
    const QString key = sName + sPort;
    auto it = m_templates.find(key);
    if (it != m_templates.end())
        return it->second.get();
    for (const CupsQueues::Queue& q : Queues()) {
        if (q.name != sName || q.port != sPort)
            continue;
        auto p = std::make_unique<classAPrinter>();
        p->classAPrinter_Setup(q.name, q.port, kPRN_Win);
        // The failed template is discarded, not cached, so the next request asks the queue again.
        if (!p->bAvailable()) {
            classTrace::Current().Log(QStringLiteral("classPBoss::GetAPrinter() cannot read the printer ") + sName +
                                      QStringLiteral(" on ") + sPort);
            return nullptr;
        }
        return m_templates.emplace(key, std::move(p)).first->second.get();
    }
    return nullptr;
}

classPrinterMDI* OfficePrinterCatalogue::GetAPrinter(QString& sName, QString& sPort)
{
    // One empty part replaces both, and the caller sees the printer chosen. A named printer that
    // is missing yields null, not the default.
    if (sName.isEmpty() || sPort.isEmpty())
        GetDefPrinter(sName, sPort);
    classAPrinter* c = caps(sName, sPort);
    return c ? c->m_PtrMDI.get() : nullptr;
}

// Leaves both arguments as they were when there are no queues at all.
void OfficePrinterCatalogue::GetDefPrinter(QString& sName, QString& sPort)
{
    const QList<CupsQueues::Queue>& all = Queues();
    for (const CupsQueues::Queue& q : all) {
        if (q.isDefault) {
            sName = q.name;
            sPort = q.port;
            return;
        }
    }
    // No default queue: the PDF queue, always last in the list.
    if (!all.isEmpty()) {
        sName = all.last().name;
        sPort = all.last().port;
    }
}

bool OfficePrinterCatalogue::PrinterExists(const QString& sName, const QString& sPort)
{
    for (const CupsQueues::Queue& q : Queues())
        if (q.name == sName && q.port == sPort)
            return true;
    return false;
}

void OfficePrinterCatalogue::PickAnother(QString& sName, QString& sPort)
{
    if (m_picker) {
        m_picker(sName, sPort);
        return;
    }
    classTrace::Current().Log(QStringLiteral("classPBoss::PickAnother() ") + sName + QStringLiteral(", ") + sPort +
                              QStringLiteral(" is not available: the default printer is taken"));
    GetDefPrinter(sName, sPort);
}

QString OfficePrinterCatalogue::GetSpoolName(const QString& sPort)
{
    // The first raw queue on the port wins; the PDF queue is passed over even if marked raw.
    for (const CupsQueues::Queue& q : Queues())
        if (q.isRaw && !q.isPdf && q.port == sPort)
            return q.name;
    return {};
}

float OfficePrinterCatalogue::GetPaperWidth(const QString& sName, const QString& sPort, int16_t nPaper)
{
    classAPrinter* c = caps(sName, sPort);
    // A queue that cannot be asked or lists no papers gives 0.
    return c && c->Papers().Count() > 0 ? c->GetPaperWidth(nPaper) : 0.0f;
}

float OfficePrinterCatalogue::GetPaperHeight(const QString& sName, const QString& sPort, int16_t nPaper)
{
    classAPrinter* c = caps(sName, sPort);
    return c && c->Papers().Count() > 0 ? c->GetPaperHeight(nPaper) : 0.0f;
}

bool OfficePrinterCatalogue::GetPaperMargins(const QString& sName, const QString& sPort, int16_t nPaper, PaperMargins& out)
{
    classAPrinter* c = caps(sName, sPort);
    return c && c->GetPaperMargins(nPaper, out);
}

classAPrinter* OfficePrinterCatalogue::capsByKey(const QString& sKey)
{
    // The key has no separator to split at, so joined names and ports are compared: "Laser" on
    // "LPT1:" matches "LaserLPT1:".
    for (const CupsQueues::Queue& q : Queues())
        if (q.name + q.port == sKey)
            return caps(q.name, q.port);
    return nullptr;
}

int16_t OfficePrinterCatalogue::GetFontCount(const QString& sKey)
{
    // Each queue's capability object holds its own font list.
    if (classAPrinter* c = capsByKey(sKey))
        return c->GetFontCount();
    classTrace::Current().Log(QStringLiteral("classPBoss::GetFontCount() no printer ") + sKey);
    return 0;
}

QString OfficePrinterCatalogue::GetAFont(const QString& sKey, const QVariant& vTarget)
{
    classAPrinter* c = capsByKey(sKey);
    if (!c || c->GetFontCount() == 0)
        return {};
    if (vTarget.typeId() == QMetaType::QString) {
        const QString want = vTarget.toString().trimmed();
        const QString f = c->GetAFont(QVariant(want));
        // Any answer other than the wanted font becomes an empty string; a difference in case
        // passes, and the printer object's spelling is returned.
        return f.compare(want, Qt::CaseInsensitive) == 0 ? f : QString();
    }
    bool ok = false;
    const int i = vTarget.toInt(&ok);
    // Positions count from 1: with 5 fonts, 0 and 6 both give an empty string.
    return ok && i >= 1 && i <= c->GetFontCount() ? c->GetAFont(QVariant(i)) : QString();
}

int16_t OfficePrinterCatalogue::GetPtrCount() { return int16_t(Queues().size()); }

int16_t OfficePrinterCatalogue::getGenCount()
{
    int16_t n = 0;
    for (const CupsQueues::Queue& q : Queues())
        n += (q.isRaw && !q.isPdf) ? 1 : 0;
    return n;
}

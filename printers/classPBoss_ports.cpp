// Port choices of thermal printers and the generic text-only mapping.
#include "printers/classPBoss.h"

#include "core/Globals1.h"
#include "core/classTrace.h"
#include "platform/DialogService.h"
#include "platform/IniFile.h"
#include "print/classPrinterMDI.h"
#include "platform/CupsQueues.h"
#include "printers/ThermalWindowService.h"
#include "text/classPtResource.h"

namespace {
const QString kPre = QStringLiteral("classPBoss::");
void trace(const QString& s) { classTrace::Current().Log(kPre + s); }

// A port choice, traced as it is made and set up.
classNWPPort newPort(const QString& sPort, bool bSpooled, bool bDirect, const QString& sName)
{
    if (g_bTraceOn) {
        const QString pre = QStringLiteral("classNWPPort::");
        const auto tf = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
        classTrace::Current().Log(pre + QStringLiteral("Initialize"));
        classTrace::Current().Log(pre + QStringLiteral("Setup - ") + sPort + QStringLiteral(" , ") + tf(bSpooled) +
                                  QStringLiteral(" , ") + tf(bDirect) + QStringLiteral(" , ") + sName);
    }
    return classNWPPort{sName, sPort, bSpooled, bDirect};
}
}

// Whether a port is direct follows from its name alone; the caller decides only whether it is
// spooled.
void classPBoss::AddNWPort(const QString& sPort, bool bSpooled, const QString& sName)
{
    // Built before the search for duplicates, so with tracing on even a port that is then dropped
    // appears in the trace.
    classNWPPort port = newPort(sPort, bSpooled, Globals1::fnbIsDirectPort(sPort), sName);
    // The first addition of a port wins; ports compare without case.
    for (const classNWPPort& p : m_ports)
        if (p.sPort.compare(sPort, Qt::CaseInsensitive) == 0)
            return;
    // Appending keeps the positions of earlier ports, which the fillers hand out as item data and
    // portIndex accepts as keys.
    m_ports.push_back(std::move(port));
}

// Returns a 0-based index into m_ports, or -1. The type of the key decides its meaning: a string
// is searched as a port name, so the text "2" is not position 2.
int classPBoss::portIndex(const QVariant& vKey) const
{
    if (vKey.typeId() == QMetaType::QString) {
        for (size_t i = 0; i < m_ports.size(); ++i)
            if (m_ports[i].sPort.compare(vKey.toString(), Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
    // Position 3 becomes index 2. A position of 0, or a value that does not convert to a number,
    // becomes -1 and is rejected below.
    const int i = vKey.toInt() - 1;
    return i >= 0 && size_t(i) < m_ports.size() ? i : -1;
}

// An unknown port is traced and answered with false. GetNWPdirect and GetNWPport treat it quietly,
// with false and an empty string.
bool classPBoss::GetNWPspooled(const QVariant& vKey) const
{
    const int i = portIndex(vKey);
    if (i < 0) {
        trace(QStringLiteral("GetNWPspooled - ERROR - 5 - ") + vKey.toString());
        return false;
    }
    return m_ports[size_t(i)].bSpooled;
}

bool classPBoss::GetNWPdirect(const QVariant& vKey) const
{
    const int i = portIndex(vKey);
    return i >= 0 && m_ports[size_t(i)].bDirect;
}

QString classPBoss::GetNWPport(const QVariant& vKey) const
{
    const int i = portIndex(vKey);
    // Gives the port in its stored spelling, which may differ in case from the key that found it.
    return i >= 0 ? m_ports[size_t(i)].sPort : QString();
}

// The shared frame of the three port fillers: each supplies its own filter and the name under
// which an error is reported.
int16_t classPBoss::fillPorts(QList<PBossListItem>& list, const QString& sTarget,
                              const std::function<bool(const classNWPPort&)>& keep, const char* sFiller) const
{
    try {
        return fillPortsOf(list, sTarget, keep);
    } catch (...) {
        // The list keeps the items added so far.
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QString::fromLatin1(sFiller), err);
        // An exception without a number of its own is returned as 1, so that it does not read as
        // 0.
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
}

// Two numberings meet here. The item data is the 1-based position in m_ports, while the result is
// a 0-based line of the filled list. With ports LPT1:, COM1: and FILE:, and a filter that drops
// the first, the items carry 2 and 3, and the target FILE: gives 1.
int16_t classPBoss::fillPortsOf(QList<PBossListItem>& list, const QString& sTarget,
                                const std::function<bool(const classNWPPort&)>& keep) const
{
    list.clear();
    int16_t found = -1;
    for (size_t i = 0; i < m_ports.size(); ++i) {
        const classNWPPort& p = m_ports[i];
        if (!keep(p))
            continue;
        // The position is that in m_ports, not in the list, so it stays valid as a key for
        // GetNWPport, GetNWPspooled and GetNWPdirect.
        list << PBossListItem{p.sPort + QStringLiteral(" ") + p.sName, int16_t(i + 1)};
        // The target must match exactly, case included, although portIndex finds ports without
        // regard to case.
        if (p.sPort == sTarget)
            found = int16_t(list.size() - 1);
    }
    if (found >= 0)
        return found;
    // When the target is not among the items, the first line is selected; -1 is left for an empty
    // list.
    return list.isEmpty() ? int16_t(-1) : int16_t(0);
}

int16_t classPBoss::Fill_NWPPort_cbo(QList<PBossListItem>& list, const QString& sTarget) const
{
    return fillPorts(list, sTarget, [](const classNWPPort&) { return true; }, "Fill_NWPPort_cbo()");
}

int16_t classPBoss::FillPortCbo_Dir(QList<PBossListItem>& list, const QString& sTarget) const
{
    // FILE: is accepted by name, whatever its bDirect flag says.
    return fillPorts(
        list, sTarget, [](const classNWPPort& p) { return p.sPort == QLatin1String("FILE:") || p.bDirect; },
        "FillPortCbo_Dir()");
}

bool classPBoss::IsLocalPort(const QString& sPort)
{
    if (Globals1::fnbIsDirectPort(sPort))
        return true;
    static const char* const kLocalSchemes[] = {"usb:", "serial:", "parallel:"};
    for (const char* scheme : kLocalSchemes)
        if (sPort.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    return false;
}

int16_t classPBoss::FillPortCbo_Spool(QList<PBossListItem>& list, const QString& sTarget, bool bNet) const
{
    // The inequality chooses the side: with bNet true, spooled ports that are not local are kept,
    // and with bNet false, the local ones.
    return fillPorts(
        list, sTarget, [bNet](const classNWPPort& p) { return p.bSpooled && IsLocalPort(p.sPort) != bNet; },
        "FillPortCbo_Spool()");
}

// Lists the entries of one kind, nTarget. The item data is the 1-based position in m_entries, the
// index MapGeneric takes, and holds only until the entries are rebuilt or changed.
bool classPBoss::Fill_PrintersListBox(QList<PBossListItem>& list, int16_t nTarget) const
{
    list.clear();
    // The queue "PDF" makes PDF files: it never takes raw jobs.
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].nPType == nTarget && m_entries[i].sPort != QLatin1String(CupsQueues::kPdfQueuePort))
            list << PBossListItem{m_entries[i].sName, int16_t(i + 1)};
    return true;
}

// Turns an office queue into a generic text-only printer (bWtoGen true) or back. The entry's kind,
// the port choices and section Map of the list file have to change together; the file entry is
// what a later rebuild goes by.
bool classPBoss::MapGeneric(bool bWtoGen, int16_t nIndex)
{
    if (nIndex < 1 || size_t(nIndex) > m_entries.size()) {
        classTrace::Current().SysError(kPre + QStringLiteral("MapGeneric"),
                                       TraceErr{9, QStringLiteral("Subscript out of range"), kPre});
        return false;
    }
    classPtrListItem& e = m_entries[size_t(nIndex - 1)];
    const QString file = m_sListFile.isEmpty() ? QString() : m_sListFile;
    QString error;
    if (bWtoGen) {
        // The name goes into the list file as a key: one that cannot stand there is refused.
        if (const QString why = IniFile::CheckKeyName(e.sName); !why.isEmpty()) {
            classTrace::Current().SysError(kPre + QStringLiteral("MapGeneric"), TraceErr{5, why, kPre});
            return false;
        }
        e.nPType = kPRN_GenericText;
        bool have = false;
        // A port already among the choices only gains the spooled flag and keeps its direct flag,
        // so COM1: can be offered both ways.
        for (classNWPPort& p : m_ports) {
            if (p.sPort.compare(e.sPort, Qt::CaseInsensitive) == 0) {
                p.bSpooled = true;
                have = true;
            }
        }
        // The loop above has ruled out a duplicate, so the port is appended without going through
        // AddNWPort.
        if (!have)
            m_ports.push_back(newPort(e.sPort, true, false, QString()));
        if (!IniFile::WritePrivateProfileString(QStringLiteral("Map"), e.sName, QStringLiteral("-1"), file, &error)) {
            classTrace::Current().SysError(kPre + QStringLiteral("MapGeneric"), TraceErr{75, error, kPre});
            return false;
        }
    } else {
        e.nPType = kPRN_Win;
        for (size_t i = 0; i < m_ports.size(); ++i) {
            classNWPPort& p = m_ports[i];
            if (p.sPort.compare(e.sPort, Qt::CaseInsensitive) != 0)
                continue;
            // A direct port stays a choice without its queue and loses only the spooled flag. Any
            // other port was offered just for spooling and is removed.
            if (p.bDirect)
                p.bSpooled = false;
            else
                m_ports.erase(m_ports.begin() + long(i));
            // Leaves the loop at the first match; after the erase, p no longer refers to the port
            // that was examined.
            break;
        }
        if (!IniFile::DeletePrivateProfileKey(QStringLiteral("Map"), e.sName, file, &error)) {
            classTrace::Current().SysError(kPre + QStringLiteral("MapGeneric"), TraceErr{75, error, kPre});
            return false;
        }
    }
    return true;
}

// Counts the same entries that Fill_PrintersListBox can show, office and generic queues without
// the PDF queue, so the dialog does not open with nothing to map. The message also appears when no
// window service is registered.
bool classPBoss::GenMap()
{
    bool any = false;
    for (const classPtrListItem& e : m_entries)
        any = any || ((e.nPType == kPRN_Win || e.nPType == kPRN_GenericText) &&
                      e.sPort != QLatin1String(CupsQueues::kPdfQueuePort));
    IThermalWindows* w = ThermalWindows::Current();
    if (any && w)
        w->ShowGenMap();
    else
        DialogService::Current().MsgBox(g_objPtResource.ID_EXTRA_String199(), Vb::vbInformation,
                                        g_objPtResource.ID_EXTRA_String200());
    return true;
}

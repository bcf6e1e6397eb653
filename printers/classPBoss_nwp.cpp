// Thermal-printer management: add, modify and delete printers of the list
// file, the property bag and the catalogue.
#include "printers/classPBoss.h"

#include "core/COMutils.h"
#include "core/classTrace.h"
#include "core/ini.h"
#include "core/mod_Chars.h"
#include "platform/DialogService.h"
#include "platform/IniFile.h"
#include "print/classPrinterMDI.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/ThermalWindowService.h"
#include "printers/classNWPPBagList.h"
#include "printers/PrinterServices.h"
#include "text/classPtResource.h"

namespace {
const QString kPre = QStringLiteral("classPBoss::");
// The same text names the list file's main section and prefixes its slots. Slot 3 has its printer
// name under key NWP_3 in section NWP_, and its port and language in a section of its own, NWP_3.
const QString kSec = QStringLiteral("NWP_");
void trace(const QString& s) { classTrace::Current().Log(kPre + s); }
}

// Trims twice because the cut can end on a blank: if character 79 of a longer name is a space, 78
// characters remain. The result is empty when IniFile::CheckValue objects to the text, so callers
// need to test only for emptiness.
QString classPBoss::CleanPrinterName(const QString& sName)
{
    const QString t = sName.trimmed().left(NWP_Ini_Bas::kNameBuffer - 1).trimmed();
    return IniFile::CheckValue(t).isEmpty() ? t : QString();
}

void classPBoss::SetupNWP()
{
    // While a label is open the list is not rebuilt, and the manager window works with the entries
    // as they are. With no services registered the rebuild does take place.
    if (IPrinterServices* s = PrinterServices::Current(); !s || !s->LabelIsOpen())
        InitAvailPtrs();
    if (IThermalWindows* w = ThermalWindows::Current())
        w->ShowManager();
}

// Ignores the port and the case, and looks at thermal and generic text-only entries. An office
// queue (kPRN_Win) of the same name does not count as a clash.
bool classPBoss::NWNameExists(const QString& sName) const
{
    for (const classPtrListItem& e : m_entries)
        if ((e.nPType == kPRN_NWP || e.nPType == kPRN_GenericText) && e.sName.toUpper() == sName.toUpper())
            return true;
    return false;
}

// Turns a 1-based catalogue position into the printer's slot in the list file. The result is -1
// both for a position out of range, which is traced, and for an entry that is not a thermal
// printer.
int16_t classPBoss::GetNWPini(int16_t nIndex) const
{
    if (nIndex < 1 || size_t(nIndex) > m_entries.size()) {
        trace(QStringLiteral("GetNWPini - ERROR - vKey = ") + QString::number(nIndex) + QStringLiteral(" - 9"));
        return -1;
    }
    const classPtrListItem& e = m_entries[size_t(nIndex - 1)];
    return e.nPType == kPRN_NWP ? e.nNWPini : int16_t(-1);
}

bool classPBoss::fnbPrinterInUse(const QString& sName, const QString& sLoc)
{
    // The list belongs to the latest call: it is emptied even when no services are registered, and
    // InUseFiles() then returns an empty list with the answer false.
    m_inUse.clear();
    IPrinterServices* s = PrinterServices::Current();
    if (!s)
        return false;
    // This comparison respects case, unlike NWNameExists. Two open documents with the same label
    // file add it twice.
    for (const OpenDocPrinter& d : s->OpenDocuments())
        if (d.sPrinterName == sName && d.sPrinterLoc == sLoc)
            m_inUse << d.sLabelFile;
    return !m_inUse.isEmpty();
}

// Adds a printer when ioMode is 1, otherwise modifies the one at list position nListIdx. The
// wizard edits only the local state w; storeWizard carries the result to the catalogue, the list
// file and the bag. An empty result comes back when no slot is free, the position has no thermal
// printer, or the printer is in use.
QString classPBoss::ShowNWP_AddMod(int16_t& ioMode, int16_t nListIdx)
{
    NWPWizardState w;
    int16_t slot = -1;
    QString oldName, oldLoc;
    const QString file = NWP_Ini_Bas::GetNWPListIni();
    if (ioMode == 1) {
        // A slot is free when the read hands back its own default text, meaning the key is absent.
        // The lowest free slot wins, so gaps left by DeleteNWP are reused: with slots 0, 1 and 3
        // taken, a new printer gets 2.
        for (int n = 0; n < NWP_Ini_Bas::kMaxPrinters && slot < 0; ++n)
            if (ini::ReadIniString(kSec, kSec + QString::number(n), QStringLiteral("tEsTsTrInG"), 80, file) ==
                QLatin1String("tEsTsTrInG"))
                slot = int16_t(n);
        if (slot < 0) {
            DialogService::Current().MsgBox(g_objPtResource.ID_EXTRA_String14() + QStringLiteral("100") +
                                                QStringLiteral("."),
                                            Vb::vbInformation, g_objPtResource.ID_EXTRA_String15());
            return {};
        }
        w.m_nMode = 1;
        w.m_nClassID = 1;
        w.m_nDest = 0;
    } else {
        slot = GetNWPini(nListIdx);
        if (slot < 0)
            return {};
        // The old name and port come from the list file, not from the catalogue entry. The in-use
        // check and the comparisons in storeWizard both work with these values.
        oldName = ini::ReadIniString(kSec, kSec + QString::number(slot), QString(), 80, file);
        oldLoc = ini::ReadIniString(kSec + QString::number(slot), QStringLiteral("DirPort"), QString(),
                                     NWP_Ini_Bas::kPortBuffer, file);
        if (fnbPrinterInUse(oldName, oldLoc)) {
            QString files;
            // At most six files are named, however many documents use the printer; with eight, the
            // last two are left out of the message.
            for (int i = 0; i < std::min<int>(6, int(m_inUse.size())); ++i)
                files += COMutils::FileNameFromPath(m_inUse[i]) + QStringLiteral(", ");
            DialogService::Current().MsgBox(g_objPtResource.ID_EXTRA_String196() + mod_Chars::LocalizedColon() +
                                                QStringLiteral("\r\n\r\n") + files + QStringLiteral("\r\n\r\n") +
                                                g_objPtResource.ID_EXTRA_String195(),
                                            Vb::vbExclamation, g_objPtResource.ID_EXTRA_String194());
            // Tells the caller that the wizard was not opened because the printer is in use.
            ioMode = 3;
            return {};
        }
        w.m_nMode = 2;
        w.m_sPName = oldName;
        w.m_sPLoc = oldLoc;
        w.m_nClassID = int16_t(
            ini::ReadIniString(kSec + QString::number(slot), QStringLiteral("PLang"), QStringLiteral("0"), 80, file).toInt());
        classNWPPBagList* bag = Bag();
        // Without a bag the destination is 1, and a stored 0 is raised to 1 as well, so a modified
        // printer does not enter the wizard with the 0 that a new one starts with.
        w.m_nDest = bag ? pbaglist_BAS::pbag_Get_NWPDest(*bag, w.m_nClassID, oldName) : int16_t(1);
        if (w.m_nDest == 0)
            w.m_nDest = 1;
    }
    // Cancelled is the starting state, so nothing is stored when no window service is registered
    // or when the wizard leaves the flag alone.
    w.m_bCancel = true;
    if (IThermalWindows* windows = ThermalWindows::Current())
        windows->ShowWizard(w);
    if (!w.m_bCancel)
        storeWizard(w, ioMode, slot, oldName, oldLoc);
    return w.m_sPName;
}

// Works in the order catalogue entry, list file, bag. The name is cleaned again here, and one that
// cannot be stored ends the call before anything changes.
void classPBoss::storeWizard(const NWPWizardState& w, int16_t nMode, int16_t nSlot, const QString& sOldName,
                             const QString& sOldLoc)
{
    const QString file = NWP_Ini_Bas::GetNWPListIni();
    const QString name = CleanPrinterName(w.m_sPName);
    if (name.isEmpty())
        return;
    const QString sec = kSec + QString::number(nSlot);
    IniFile list;
    QString error;
    // Loading comes before the first change, so a list file that cannot be read leaves the
    // catalogue and the bag as they were.
    if (!list.Load(file, &error)) {
        trace(QStringLiteral("ShowNWP_AddMod - ERROR - ") + QString::number(75));
        classTrace::Current().SysError(kPre + QStringLiteral("ShowNWP_AddMod"), TraceErr{75, error, kPre});
        return;
    }
    if (nMode == 1) {
        // The count is a separate value in the file, not derived from the slot keys, so an
        // addition must raise it (3 becomes 4). A modification leaves it alone.
        const int count = list.Value(kSec, QStringLiteral("NWP_Count"), QStringLiteral("0")).toInt();
        list.SetValue(kSec, QStringLiteral("NWP_Count"), QString::number(count + 1));
        addEntry(classPtrListItem{name, w.m_sPLoc, kPRN_NWP, false, nSlot});
    } else if (name == sOldName && w.m_sPLoc == sOldLoc) {
        // With the same name and port the entry keeps its position, and only its bGot flag is
        // cleared. Find returns 0 for no match, which skips the step.
        if (const int16_t pos = Find(name, w.m_sPLoc))
            m_entries[size_t(pos - 1)].bGot = false;
    } else {
        // A new name or port means a new key, so the old entry is removed and another added with
        // the same slot number.
        if (const int16_t pos = Find(sOldName, sOldLoc))
            m_entries.erase(m_entries.begin() + (pos - 1));
        addEntry(classPtrListItem{name, w.m_sPLoc, kPRN_NWP, false, nSlot});
    }
    list.SetValue(kSec, kSec + QString::number(nSlot), name);
    list.SetValue(sec, QStringLiteral("DirPort"), w.m_sPLoc);
    list.SetValue(sec, QStringLiteral("PLang"), QString::number(w.m_nClassID));
    // The SetValue calls change only the loaded copy; this one save writes them together. If it
    // fails, the bag is not touched.
    if (!list.Save(file, &error)) {
        trace(QStringLiteral("ShowNWP_AddMod - ERROR - ") + QString::number(75));
        classTrace::Current().SysError(kPre + QStringLiteral("ShowNWP_AddMod"), TraceErr{75, error, kPre});
        return;
    }
    if (classNWPPBagList* bag = Bag()) {
        // A renamed printer keeps all of its settings.
        if (nMode == 2 && name != sOldName)
            bag->RenamePrinter(sOldName, name);
        // Comes after the rename so that the destination is stored under the name that now owns
        // the settings.
        pbaglist_BAS::pbag_Save_NWPDest(*bag, w.m_nClassID, name, w.m_nDest);
    }
}

// Returns false for a bad position or a list file that cannot be loaded or saved. True also covers
// the printer in use, where a message is shown and nothing is removed.
bool classPBoss::DeleteNWP(int16_t nIndex)
{
    if (nIndex < 1 || size_t(nIndex) > m_entries.size()) {
        trace(QStringLiteral("DeleteNWP - ERROR - 9 - ") + QString::number(nIndex));
        return false;
    }
    // A copy, not a reference: the erase below would invalidate a reference, and the name, port
    // and slot are still needed afterwards.
    const classPtrListItem e = m_entries[size_t(nIndex - 1)];
    if (fnbPrinterInUse(e.sName, e.sPort)) {
        DialogService::Current().MsgBox(g_objPtResource.ID_EXTRA_String198(), Vb::vbExclamation,
                                        g_objPtResource.ID_EXTRA_String2());
        return true;
    }
    // The map compares keys exactly, so both parts must be upper-cased as CacheKey expects.
    m_cache.erase(CacheKey{e.sName.toUpper(), e.sPort.toUpper()});
    m_entries.erase(m_entries.begin() + (nIndex - 1));
    if (classNWPPBagList* bag = Bag())
        bag->CleanCache(e.sName);
    const QString file = NWP_Ini_Bas::GetNWPListIni();
    IniFile list;
    QString error;
    if (!list.Load(file, &error)) {
        trace(QStringLiteral("DeleteNWP - ERROR - 75 - ") + QString::number(nIndex));
        return false;
    }
    // Both the slot's own section and its name key go. The missing key is what lets ShowNWP_AddMod
    // find the slot free again. An entry without a slot (-1) has neither.
    if (e.nNWPini >= 0) {
        list.RemoveSection(kSec + QString::number(e.nNWPini));
        list.RemoveKey(kSec, kSec + QString::number(e.nNWPini));
    }
    const int count = list.Value(kSec, QStringLiteral("NWP_Count"), QStringLiteral("0")).toInt();
    // A missing or unreadable count reads as 0, and the lower bound keeps it from becoming -1.
    list.SetValue(kSec, QStringLiteral("NWP_Count"), QString::number(std::max(0, count - 1)));
    if (!list.Save(file, &error)) {
        trace(QStringLiteral("DeleteNWP - ERROR - 75 - ") + QString::number(nIndex));
        return false;
    }
    return true;
}

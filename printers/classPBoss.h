#pragma once
// The printer catalogue: every printer a label can go to. Office printers
// are the CUPS queues (kind 1; a raw queue, or one named in section Map of
// the thermal-printer list, is a generic text-only printer, kind 4, the
// spooler target of thermal printers on its port), the thermal printers of
// NWP_LIST.INI (kind 2, with their slot) and the placeholder "No Printers are
// Installed" (kind 3, always last). Printers are keyed by the (name, port)
// pair, compared without case. The catalogue also keeps the port choices of
// thermal printers (LPT1: to LPT4:, COM1: to COM4:, FILE: and the ports of
// the generic printers) and the cache of template printer objects, which
// survives rebuilds; a replaced template stays alive for whoever holds it.
//
// Every list filler and GetAPrinter, PrinterExists, GetDefPrinter,
// bNoPrinters and GetSummary first rebuild the catalogue.

#include "print/IPrinterCatalogue.h"
#include "printers/PrinterServices.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class classAPrinter;
class classNWPPBagList;

struct classPtrListItem {
    QString sName;
    QString sPort;
    int16_t nPType = 0;
    bool bGot = false;
    int16_t nNWPini = -1;
};

struct classNWPPort {
    QString sName;      // the generic printer's queue name on a network port; empty otherwise
    QString sPort;
    bool bSpooled = false;
    bool bDirect = false;
};

// One item of a list the catalogue fills: text and item data (a 1-based position).
struct PBossListItem {
    QString text;
    int16_t data = 0;
};

// What the add/modify wizard exchanges with the catalogue.
struct NWPWizardState {
    int16_t m_nMode = 1;   // 1 add, 2 modify, 3 in use
    QString m_sPName;
    QString m_sPLoc;
    int16_t m_nClassID = 1;
    int16_t m_nDest = 0;
    bool m_bCancel = true;
};


class classPBoss : public IPrinterCatalogue {
public:
    classPBoss();
    ~classPBoss() override;

    // --- IPrinterCatalogue ---
    bool bNoPrinters() override;
    void InitAvailPtrs() override;
    classPrinterMDI* GetAPrinter(QString& sName, QString& sLoc) override;
    // The default printer: the default queue (the scheduler's or the user's) when it is an office
    // printer; when no queue is the default, the first office queue other than "PDF"; otherwise
    // the first thermal printer, then "PDF", then the placeholder.
    void GetDefPrinter(QString& sName, QString& sLoc) override;
    bool PrinterExists(const QString& sName, const QString& sLoc) override;
    void PickAnother(QString& sName, QString& sLoc) override;
    QString GetSpoolName(const QString& sLoc) override;
    float GetPaperWidth(const QString& sName, const QString& sLoc, int16_t nPaper) override;
    bool GetPaperMargins(const QString& sName, const QString& sLoc, int16_t nPaper, PaperMargins& out) override;
    float GetPaperHeight(const QString& sName, const QString& sLoc, int16_t nPaper) override;
    int16_t GetFontCount(const QString& sKey) override;
    QString GetAFont(const QString& sKey, const QVariant& vKey) override;
    int16_t GetPtrCount() override { return int16_t(m_entries.size()); }
    int16_t getGenCount() override;

    QString GetSummary();
    // The capabilities of a printer by key (name followed by port), as GetAPrinter cached them;
    // a key not cached raises VbError 5.
    classAPrinter& GetPrinterCaps(const QString& sKey) const;
    // The printer's papers or bins into a list (text, paper or bin number): the line of the
    // target number, 0 when it is missing, -1 for an empty list. A key not cached raises.
    int16_t FillSize_cbo(QList<PBossListItem>& list, const QString& sKey, int16_t nTarget) const;
    int16_t FillSource_cbo(QList<PBossListItem>& list, const QString& sKey, int16_t nTarget) const;
    // List fillers: the index of the item to select (-1 for none).
    int16_t FillPrinters_cbo(QList<PBossListItem>& list, const QString& sTargetKey, bool bLoc);
    int16_t FillNWP_ListBox(QList<PBossListItem>& list, bool bLoc);
    QString GetName(int16_t i) const;
    QString GetLoc(int16_t i) const;
    const std::vector<classPtrListItem>& Entries() const { return m_entries; }
    // Position (from 1) of the entry of a printer; 0 when none.
    int16_t Find(const QString& sName, const QString& sLoc) const;
    QString sWinDefName() const { return m_sWinDefName; }
    QString sWinDefLoc() const { return m_sWinDefLoc; }

    // --- port choices ---
    const std::vector<classNWPPort>& Ports() const { return m_ports; }
    // vKey: a port (without case) or a 1-based position.
    bool GetNWPspooled(const QVariant& vKey) const;
    bool GetNWPdirect(const QVariant& vKey) const;
    QString GetNWPport(const QVariant& vKey) const;
    int16_t Fill_NWPPort_cbo(QList<PBossListItem>& list, const QString& sTarget) const;
    int16_t FillPortCbo_Dir(QList<PBossListItem>& list, const QString& sTarget) const;
    int16_t FillPortCbo_Spool(QList<PBossListItem>& list, const QString& sTarget, bool bNet) const;
    // A port of this machine: COMn and LPTn, and the device of a queue on a local connection
    // (usb://, serial:, parallel:). Any other port is reached over the network.
    static bool IsLocalPort(const QString& sPort);

    // --- generic text-only mapping ---
    bool Fill_PrintersListBox(QList<PBossListItem>& list, int16_t nTarget) const;
    bool MapGeneric(bool bWtoGen, int16_t nIndex);
    // Shows the mapping dialog, or the message that there are no office printers.
    bool GenMap();

    // --- thermal-printer management ---
    void SetupNWP();
    QString ShowNWP_AddMod(int16_t& ioMode, int16_t nListIdx);
    bool DeleteNWP(int16_t nIndex);
    bool NWNameExists(const QString& sName) const;
    int16_t GetNWPini(int16_t nIndex) const;
    // The label files of open documents that use the printer (name and port exact).
    bool fnbPrinterInUse(const QString& sName, const QString& sLoc);
    const QStringList& InUseFiles() const { return m_inUse; }
    // A name as the list keeps it: trimmed, at most 79 characters; empty when it cannot be stored.
    static QString CleanPrinterName(const QString& sName);

    // (what the windows and the documents provide: printers/PrinterServices.h and
    // printers/ThermalWindowService.h)
    // The disk bag the management writes (the program's g_PBagList by default).
    void SetBag(classNWPPBagList* bag) { m_bag = bag; }
    classNWPPBagList* Bag() const;

private:
    void CachePrinterList();
    void AddNWPort(const QString& sPort, bool bSpooled, const QString& sName);
    int portIndex(const QVariant& vKey) const;
    // The port choices keep accepts; an unexpected error is reported under sFiller and its number returned.
    int16_t fillPorts(QList<PBossListItem>& list, const QString& sTarget,
                      const std::function<bool(const classNWPPort&)>& keep, const char* sFiller) const;
    int16_t fillPortsOf(QList<PBossListItem>& list, const QString& sTarget,
                        const std::function<bool(const classNWPPort&)>& keep) const;
    bool addEntry(const classPtrListItem& e);
    // The thermal printers of the list file, then the fixed port choices.
    void addListedPrinters();
    classPrinterMDI* cached(const QString& sName, const QString& sLoc) const;
    classAPrinter* cachedCaps(const QString& sName, const QString& sLoc);
    // The capability object of the entry with the printer key sKey; null when none.
    classAPrinter* capsByKey(const QString& sKey);
    void storeWizard(const NWPWizardState& w, int16_t nMode, int16_t nSlot, const QString& sOldName,
                     const QString& sOldLoc);

    std::vector<classPtrListItem> m_entries;
    std::vector<classNWPPort> m_ports;
    struct CacheKey {
        QString name, port;   // upper-cased
        bool operator<(const CacheKey& o) const { return name != o.name ? name < o.name : port < o.port; }
    };
    std::map<CacheKey, std::shared_ptr<classAPrinter>> m_cache;
    std::vector<std::shared_ptr<classAPrinter>> m_retired;   // replaced templates, kept for their holders
    QStringList m_inUse;
    QString m_sWinDefName, m_sWinDefLoc;
    QString m_sDefQueueName, m_sDefQueueLoc;   // the default queue of the last build (none: empty)
    QString m_sListFile;
    int16_t m_nNWPCount = 0;
    classNWPPBagList* m_bag = nullptr;
};

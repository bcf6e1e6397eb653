#pragma once
// What one installed printer offers: its papers, its bins, its copies limit,
// resolution, printable area and offsets, which page settings can change, and
// its fonts. The printer catalogue makes one per printer (name and port), sets
// it up once and hands out its printer object m_PtrMDI, the template a
// document copies.
//
// Office printers (kind 1) are measured by asking their CUPS queue by name;
// a queue that cannot be asked is left unmeasured and marked unavailable, so
// no other printer's values are ever taken for it. Thermal printers (kind 2)
// get fixed paper settings and their language from NWP_LIST.INI; the
// placeholder (kind 3) a fixed set of values; the generic text-only printer
// (kind 4, a raw queue) is measured like an office printer.

#include "platform/CupsQueues.h"
#include "print/IPrinterCatalogue.h"
#include "print/classPapers.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

class classPrinterMDI;
struct PBossListItem;

class classAPrinter {
public:
    classAPrinter();
    ~classAPrinter();
    classAPrinter(const classAPrinter&) = delete;
    classAPrinter& operator=(const classAPrinter&) = delete;

    // The printer object that receives the name, port, kind and every measured value.
    std::unique_ptr<classPrinterMDI> m_PtrMDI;

    // nNWPini: the section number of a thermal printer in NWP_LIST.INI (-1 when the catalogue does not know it).
    void classAPrinter_Setup(const QString& sName, const QString& sLoc, int16_t nType, int16_t nNWPini = -1);
    // False when the printer's queue could not be asked (nothing was measured).
    bool bAvailable() const { return m_bAvailable; }

    QString GetPaperSourceDesc() const;
    bool IsValidFont(const QString& sFontName);
    // Fill a list with the papers (name, paper number) or the bins (name, bin
    // number); the line of the target number, else 0, or -1 for an empty list.
    int16_t FillSize_cbo(QList<PBossListItem>& oDest, int16_t nTarget) const;
    int16_t FillSource_cbo(QList<PBossListItem>& oDest, int16_t nTarget) const;
    void DumpBins() const {}
    // The size of a paper by number (the first paper's when the number is not
    // held); an empty list raises VbError 5.
    float GetPaperWidth(int16_t nPNum);
    float GetPaperHeight(int16_t nPNum);
    // The unprintable edges the queue gives for a paper number; false when it gives none.
    bool GetPaperMargins(int16_t nPNum, PaperMargins& out) const;
    bool InitFonts(int16_t nType);
    int16_t GetFontCount();
    QString GetAFont(const QVariant& vKey);

    classPapers& Papers() { return m_papers; }
    classPaperBins& Bins() { return m_bins; }

private:
    bool InitPaperSources(const CupsQueues::Capabilities& caps);
    bool InitPapers(const CupsQueues::Capabilities& caps);
    int16_t InitCopies(const CupsQueues::Capabilities& caps);
    void InitPage(const CupsQueues::Capabilities& caps);
    bool POTest(const CupsQueues::Capabilities& caps);
    void CacheFontList();
    void setupWin(const QString& sName, const QString& sLoc);

    classPaperBins m_bins;
    classPapers m_papers;
    QList<CupsQueues::Paper> m_queuePapers;   // as the queue lists them, with their edges
    QStringList m_fonts;
    bool m_bFontsLoaded = false;
    bool m_bAvailable = true;
};

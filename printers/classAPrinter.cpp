/*
 * Builds the description of one printer: classAPrinter_Setup fills a classPrinterMDI with sizes,
 * resolution, copies and what may be changed, from a queue's capabilities, from the thermal list's
 * ini file or from fixed values, depending on the type. For a queue, setupWin runs the Init steps
 * in a fixed order, since the page step looks up the papers an earlier step collected. The paper
 * and bin collections then serve the list-filling and size methods. Fonts are independent of all
 * this: they come from the display and are loaded at the first request for a count or a name.
 */
#include "platform/FontFamilies.h"
#include "printers/classAPrinter.h"

#include "core/classTrace.h"
#include "platform/IniFile.h"
#include "platform/VbError.h"
#include "print/classPrinterMDI.h"
#include "printers/classPBoss.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/PrinterServices.h"
#include "text/classPtResource.h"


namespace {
const QString kPre = QStringLiteral("classAPrinter::");
constexpr int kOverflow = 6;   // the run-time error of a number too large for its type

// The switch is tested inside, so callers need no check of their own, but they build the message
// text even with tracing off.
void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kPre + s);
}
void traceErr(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("ERROR - ") + kPre + s);
}

std::optional<CupsQueues::Capabilities> askQueue(const QString& sName, const QString& sLoc)
{
    return PrinterSources::Current().QueueCapabilities(sName, sLoc);
}

QStringList displayFonts() { return PrinterSources::Current().DisplayFonts(); }

// The driver's fixed-size name buffers: cut at the first NUL character and at the buffer's length.
QString driverName(const QString& s, int maxLen)
{
    // With a maximum of 24, "Tray 1" followed by a NUL and leftovers gives "Tray 1", and a name of
    // 30 characters keeps its first 24.
    const qsizetype nul = s.indexOf(QChar(0));
    return (nul >= 0 ? s.left(nul) : s).left(maxLen);
}

// The lines of a list and the one of the target number (the last one when it occurs twice), else
// 0, or -1 for an empty list.
int16_t fillList(QList<PBossListItem>& oDest, QList<PBossListItem> lines, int16_t nTarget)
{
    oDest = std::move(lines);
    int16_t found = -1;
    // The loop runs on after a match, which is what makes the last one win: numbers 1, 9, 1 with
    // target 1 give index 2. The result is a position in oDest, not the item's number.
    for (qsizetype i = 0; i < oDest.size(); ++i)
        if (oDest[i].data == nTarget)
            found = int16_t(i);
    if (found >= 0)
        return found;
    return oDest.isEmpty() ? int16_t(-1) : int16_t(0);
}
}

classAPrinter::classAPrinter() : m_PtrMDI(std::make_unique<classPrinterMDI>()) { trace(QStringLiteral("Initialize")); }

classAPrinter::~classAPrinter()
{
    // The cleanup runs in the destructor body, while m_PtrMDI and the other members still exist;
    // the unique_ptr deletes the object afterwards.
    if (m_PtrMDI)
        m_PtrMDI->PreDestructCleanup();
}

// Identity and type are stored first, so they are set even when the printer cannot be asked. An
// unknown type gets nothing more than these.
void classAPrinter::classAPrinter_Setup(const QString& sName, const QString& sLoc, int16_t nType, int16_t nNWPini)
{
    trace(QStringLiteral("classAPrinter_SetUp - ") + sName + QStringLiteral(" - ") + sLoc + QStringLiteral(" - ") +
          QString::number(nType));
    classPrinterMDI& p = *m_PtrMDI;
    p.SetPrinterName(sName);
    p.SetPrinterLoc(sLoc);
    p.SetPType(nType);
    switch (nType) {
    case kPRN_Win:
    case kPRN_GenericText:
        // A raw queue is measured like any queue: its jobs still go through it.
        setupWin(sName, sLoc);
        break;
    case kPRN_NWP: {
        // A failure while reading the ini file is traced and not passed on; the values set before
        // it stay. With nNWPini 3 the section read is NWP_3.
        try {
            const QString section = QStringLiteral("NWP_") + QString::number(nNWPini);
            p.SetnPaperSize(kPaperUser);
            p.SetPaperSource(0);
            p.SetOrientation(1);
            p.SetPOSource(false);
            p.SetPOSize(false);
            p.SetPOOrient(true);
            const int32_t lang =
                IniFile::GetPrivateProfileInt(section, QStringLiteral("PLang"), 0, NWP_Ini_Bas::GetNWPListIni());
            // Tested before narrowing, so that 70000 becomes 0 and not 4464, which could pass for
            // another class number.
            p.SetNWPClassID(lang >= -32768 && lang <= 32767 ? int16_t(lang) : int16_t(0));
        } catch (...) {
            traceErr(QStringLiteral("classAPrinter_SetUp - ") + TraceErr::FromCurrentException().sDescription);
        }
        break;
    }
    case kPRN_Placeholder:
        // No queue is asked here: the placeholder is a portrait Letter page of 8.5 by 11 at 300
        // dpi, without margins, whose source, size and orientation cannot be changed. Its paper
        // and bin collections are not filled.
        p.SetnPaperSize(kPaperUser);
        p.SetPaperSource(0);
        p.SetOrientation(1);
        p.SetOffsetLeft(0);
        p.SetOffsetTop(0);
        p.SetPOSource(false);
        p.SetPOSize(false);
        p.SetPOOrient(false);
        p.SetPrintCopies(1);
        p.SetPrinterWidth(8.5f);
        p.SetPageWidth(8.5f);
        p.SetPrinterHeight(11.0f);
        p.SetPageHeight(11.0f);
        p.SetUserWidth(8.5f);
        p.SetUserHeight(11.0f);
        p.SetPrinterResH(300);
        p.SetPrinterResV(300);
        break;
    default:
        break;
    }
    // Reached after an unavailable queue too, since setupWin returns normally in that case.
    p.SavedOK();
}

void classAPrinter::setupWin(const QString& sName, const QString& sLoc)
{
    classPrinterMDI& p = *m_PtrMDI;
    p.SetOffsetLeft(0);
    p.SetOffsetTop(0);
    // An exception leaves this empty, so a queue that throws and one that gives no answer end in
    // the same branch below.
    std::optional<CupsQueues::Capabilities> caps;
    try {
        caps = askQueue(sName, sLoc);
    } catch (...) {
        traceErr(QStringLiteral("classAPrinter_SetUp - ") + TraceErr::FromCurrentException().sDescription);
    }
    if (!caps) {
        // Nothing of another printer is measured in its place.
        m_bAvailable = false;
        traceErr(QStringLiteral("classAPrinter_SetUp - the printer cannot be asked: ") + sName + QStringLiteral(" - ") +
                 sLoc);
        return;
    }
    // The paper number must be set before InitPage, which looks up its size. Without listed papers
    // it is kPaperUser, the number of the single entry InitPapers adds in that case.
    p.SetnPaperSize(caps->papers.isEmpty() ? kPaperUser : caps->nDefaultPaper);
    p.SetPaperSource(caps->nDefaultBin);
    p.SetOrientation(caps->nDefaultOrientation);
    InitPaperSources(*caps);
    InitPapers(*caps);
    const int16_t copies = InitCopies(*caps);
    trace(QStringLiteral("classAPrinter_Setup - PrintCopies returned:  ") + QString::number(copies));
    // Three cases: the PDF queue and the respect option keep the queue's number as it is, even 0;
    // otherwise 0 or 1 is replaced by 999, while a limit of 50 stays 50.
    int32_t limit = copies;
    // The queue "PDF" writes one copy of each page, whatever the option says.
    if (sName == QLatin1String(CupsQueues::kPdfQueueName)) {
        trace(QStringLiteral("classAPrinter_Setup - Respect - Kept at:  ") + QString::number(limit));
    } else if (classPrinterMDI::AppOptions().bRespectMaxCopies) {
        trace(QStringLiteral("classAPrinter_Setup - Respect - Kept at:  ") + QString::number(limit));
    } else {
        if (limit <= 1)
            limit = 999;
        trace(QStringLiteral("classAPrinter_Setup - overrode to:  ") + QString::number(limit));
    }
    p.SetPrintCopies(limit);
    // Caught here so that POTest still runs when the page cannot be measured.
    try {
        InitPage(*caps);
    } catch (...) {
        traceErr(QStringLiteral("classAPrinter_SetUp - ") + TraceErr::FromCurrentException().sDescription);
    }
    POTest(*caps);
}

bool classAPrinter::InitPaperSources(const CupsQueues::Capabilities& caps)
{
    // No bins is a normal answer and not a failure; POTest later turns the choice of source off
    // for it.
    if (caps.bins.isEmpty()) {
        trace(QStringLiteral("InitPaperSources - Printer Driver not returning paper bins or no bins"));
        return true;
    }
    try {
        // Bins added before an exception stay in the collection.
        for (const CupsQueues::Bin& b : caps.bins)
            m_bins.Add(driverName(b.sName, 24), b.nNumber);
        return true;
    } catch (...) {
        traceErr(QStringLiteral("InitPaperSources - ") + QString::number(TraceErr::FromCurrentException().lNumber));
        return false;
    }
}

bool classAPrinter::InitPapers(const CupsQueues::Capabilities& caps)
{
    try {
        if (caps.papers.isEmpty()) {
            trace(QStringLiteral("InitPapers - Printer Driver not returning paper names"));
            // Size 0 by 0 marks a paper without dimensions of its own; InitPage replaces the zeros
            // if this is the current paper.
            m_papers.Add(g_objPtResource.ID_CLS_APRINTER_USER_DEFINED(), 0, 0, kPaperUser);
            return true;
        }
        for (const CupsQueues::Paper& pp : caps.papers)
            m_papers.Add(driverName(pp.sName, 64), pp.fWidth, pp.fHeight, pp.nNumber);
        // A queue that takes a size of the user's own lists it last, as drivers do.
        if (caps.bCustomSize)
            m_papers.Add(g_objPtResource.ID_CLS_APRINTER_USER_DEFINED(), 0, 0, kPaperUser);
        // Kept beside m_papers because the entries added there carry no margins; GetPaperMargins
        // reads them from this copy. It is assigned only after every Add has succeeded.
        m_queuePapers = caps.papers;
        return true;
    } catch (...) {
        traceErr(QStringLiteral("InitPapers - ") + QString::number(TraceErr::FromCurrentException().lNumber));
        return false;
    }
}

bool classAPrinter::GetPaperMargins(int16_t nPNum, PaperMargins& out) const
{
    // Entries without a positive size are passed over. On false, out is untouched, so the caller
    // must test the result before using it.
    for (const CupsQueues::Paper& pp : m_queuePapers)
        if (pp.nNumber == nPNum && pp.fWidth > 0 && pp.fHeight > 0) {
            out = PaperMargins{pp.fLeft, pp.fTop, pp.fRight, pp.fBottom};
            return true;
        }
    return false;
}

int16_t classAPrinter::InitCopies(const CupsQueues::Capabilities& caps)
{
    // A negative limit counts as 0. From there 32767 is the largest number passed on; 32768 takes
    // the branch below.
    const int32_t most = std::max<int32_t>(caps.lMaxCopies, 0);
    // A limit that does not fit in 16 bits cannot be trusted: one copy.
    if (most > 32767) {
        traceErr(QStringLiteral("InitCopies - No Integrity - ") + QString::number(kOverflow));
        return 1;
    }
    return int16_t(most);
}

// Needs the paper number and the collection from InitPapers. It sets two sizes: the printer size
// is the printable area, the page size the whole sheet. For a Letter paper with margins of 0.25 on
// each side the printer size is 8.0 by 10.5, both offsets are 0.25 and the page is 8.5 by 11.
void classAPrinter::InitPage(const CupsQueues::Capabilities& caps)
{
    classPrinterMDI& p = *m_PtrMDI;
    const int32_t x = caps.lResH > 0 ? caps.lResH : 300;
    const int32_t y = caps.lResV > 0 ? caps.lResV : 300;
    // The printable area of the queue's current paper (Letter without margins when it lists none).
    const CupsQueues::Paper* cur = caps.FindPaper(p.nPaperSize());
    // The fallback goes from the current paper to the first one listed, and a paper without a
    // positive size is then dropped in favour of the fixed Letter values.
    if (!cur && !caps.papers.isEmpty())
        cur = &caps.papers.first();
    if (cur && (cur->fWidth <= 0 || cur->fHeight <= 0))
        cur = nullptr;
    const float fLeft = cur ? cur->fLeft : 0.0f, fTop = cur ? cur->fTop : 0.0f;
    const float fPW = cur ? cur->fWidth - cur->fLeft - cur->fRight : 8.5f;
    const float fPH = cur ? cur->fHeight - cur->fTop - cur->fBottom : 11.0f;
    p.SetOffsetTop(fTop);
    p.SetOffsetLeft(fLeft);
    p.SetPrinterResH(x);
    p.SetPrinterResV(y);
    p.SetPrinterWidth(fPW);
    p.SetPrinterHeight(fPH);
    if (m_papers.Count() == 0) {
        trace(QStringLiteral("InitPage - WARNING - no papers in collection"));
        p.SetPageWidth(fPW);
        p.SetPageHeight(fPH);
        return;
    }
    // Held by reference, so replacing a zero below changes the paper itself. An exception here is
    // caught in setupWin, with offsets, resolution and printer size already set but not the page
    // size.
    classPaper& paper = m_papers.item(QVariant(QString::number(p.nPaperSize())));
    // Width and height are tested apart, so a paper that lacks only one keeps the other. A
    // user-defined paper of a queue without papers becomes 8.5 by 11 this way.
    if (paper.fPaperWid == 0) {
        paper.fPaperWid = fPW;
        trace(QStringLiteral("InitPage - overriding clsPaper Width with:  ") + QString::number(fPW));
    }
    if (paper.fPaperHt == 0) {
        paper.fPaperHt = fPH;
        trace(QStringLiteral("InitPage - overriding clsPaper Height with:  ") + QString::number(fPH));
    }
    p.SetPageWidth(paper.fPaperWid);
    p.SetPageHeight(paper.fPaperHt);
}

bool classAPrinter::POTest(const CupsQueues::Capabilities& caps)
{
    classPrinterMDI& p = *m_PtrMDI;
    // A queue takes a paper it lists and a slot it lists; orientation always.
    p.SetPOSize(true);
    if (caps.papers.isEmpty()) {
        trace(QStringLiteral("ERROR - POTest PaperSize test - 380 = Invalid property value"));
        // Without listed papers the size can still be changed when the collection holds exactly
        // one entry, the user-defined one from InitPapers; this is why that step must come first.
        p.SetPOSize(m_papers.Count() == 1);
    }
    p.SetPOSource(true);
    if (caps.bins.isEmpty()) {
        trace(QStringLiteral("ERROR - POTest PaperBin test - 380 = Invalid property value"));
        p.SetPOSource(false);
    }
    p.SetPOOrient(true);
    return true;
}

QString classAPrinter::GetPaperSourceDesc() const
{
    const classPtResource& r = g_objPtResource;
    // Goes by the number alone and does not consult the queue's own bin names, which
    // FillSource_cbo lists. Numbers without a case, such as 12 and 13, get the device-specific
    // text.
    switch (m_PtrMDI->nPaperSource()) {
    case 1: return r.ID_CLS_APRINTER_UPPER_TRAY();
    case 2: return r.ID_CLS_APRINTER_LOWER_TRAY();
    case 3: return r.ID_CLS_APRINTER_MIDDLE_TRAY();
    case 4: return r.ID_CLS_APRINTER_MANUAL_FEED();
    case 5: return r.ID_CLS_APRINTER_ENVELOPE();
    case 6: return r.ID_CLS_APRINTER_ENVELOPE_MANUAL();
    case 7: return r.ID_CLS_APRINTER_AUTO_SELECT();
    case 8: return r.ID_CLS_APRINTER_TRACTOR_FEED();
    case 9: return r.ID_CLS_APRINTER_FORMAT_SMALL();
    case 10: return r.ID_CLS_APRINTER_FORMAT_LARGE();
    case 11: return r.ID_CLS_APRINTER_LARGE_CAPACITY();
    case 14: return r.ID_CLS_APRINTER_CASSETTE();
    default: return r.ID_CLS_APRINTER_DEVICE_SPECIFIC();
    }
}

// Replaces the contents of oDest and returns the index to select: the target's, 0 when it is not
// listed, -1 when there are no papers.
int16_t classAPrinter::FillSize_cbo(QList<PBossListItem>& oDest, int16_t nTarget) const
{
    trace(QStringLiteral("FillSize_cbo"));
    QList<PBossListItem> lines;
    for (const classPaper& p : m_papers.Items())
        lines << PBossListItem{p.sPaperName, p.nPaperNum};
    return fillList(oDest, lines, nTarget);
}

int16_t classAPrinter::FillSource_cbo(QList<PBossListItem>& oDest, int16_t nTarget) const
{
    trace(QStringLiteral("FillSource_cbo"));
    QList<PBossListItem> lines;
    for (const classPaperBin& b : m_bins.Items())
        lines << PBossListItem{b.sBinName, b.nBinNum};
    return fillList(oDest, lines, nTarget);
}

// The number is turned into text to serve as the key. A user-defined paper gives 0 here unless
// InitPage has filled its size in.
float classAPrinter::GetPaperWidth(int16_t nPNum) { return m_papers.item(QVariant(QString::number(nPNum))).fPaperWid; }
float classAPrinter::GetPaperHeight(int16_t nPNum) { return m_papers.item(QVariant(QString::number(nPNum))).fPaperHt; }

void classAPrinter::CacheFontList()
{
    // The flag keeps an empty display list from being loaded again at each call. After a failure
    // the flag is still unset, so a load that brought no font is tried again, while a partial list
    // is kept and used.
    if (m_fonts.isEmpty() && !m_bFontsLoaded) {
        trace(QStringLiteral("CacheFontList() - calling InitFonts"));
        InitFonts(m_PtrMDI->nPType());
    }
}

// nType only appears in the trace; the list is the same for each printer type.
bool classAPrinter::InitFonts(int16_t nType)
{
    trace(QStringLiteral("InitFonts - starting load for nType = ") + QString::number(nType));
    try {
        // Every printer prints the display's fonts (they are embedded in the job).
        for (const QString& f : displayFonts()) {
            // Names differing only in case count as one and the first spelling stays: "Arial"
            // followed by "ARIAL" leaves "Arial".
            if (!m_fonts.contains(f, Qt::CaseInsensitive))
                m_fonts << f;
            else if (g_bTraceOn)
                classTrace::Current().Log(QStringLiteral("classFontCol::     Add - font exists: ") + f);
        }
        m_bFontsLoaded = true;
        trace(QStringLiteral("InitFonts - loaded: ") + QString::number(m_fonts.size()));
        return true;
    } catch (...) {
        const TraceErr e = TraceErr::FromCurrentException();
        trace(QStringLiteral("InitFonts - ERROR - ") + QString::number(e.lNumber));
        classTrace::Current().SysError(kPre + QStringLiteral("InitFonts"), e);
        return false;
    }
}

int16_t classAPrinter::GetFontCount()
{
    CacheFontList();
    // Capped to fit the 16-bit result; fonts beyond 32767 can still be reached through GetAFont.
    return int16_t(std::min<qsizetype>(m_fonts.size(), 32767));
}

QString classAPrinter::GetAFont(const QVariant& vKey)
{
    CacheFontList();
    if (m_fonts.isEmpty()) {
        trace(QStringLiteral("GetAFont - ERROR - vKey: ") + vKey.toString() + QStringLiteral(" - 5"));
        return {};
    }
    // The key's type decides, so the text "3" is looked up as a font name and the number 3 as a
    // position. An unknown name gives the first font.
    if (vKey.typeId() == QMetaType::QString) {
        const QString want = vKey.toString();
        for (const QString& f : m_fonts)
            if (f.compare(want, Qt::CaseInsensitive) == 0)
                return f;
        return m_fonts.first();
    }
    bool ok = false;
    const qlonglong i = vKey.toLongLong(&ok);
    // Positions count from 1: with 10 fonts, 1 to 10 are valid, and 0, 11 or a key that is no
    // number gives the first font.
    return ok && i >= 1 && i <= m_fonts.size() ? m_fonts.at(int(i - 1)) : m_fonts.first();
}

bool classAPrinter::IsValidFont(const QString& sFontName)
{
    // Asks the display anew instead of using m_fonts, so it neither needs nor triggers
    // CacheFontList.
    return FontFamilies::IsAvailable(sFontName, displayFonts());
}

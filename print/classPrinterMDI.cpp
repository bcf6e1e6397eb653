/*
 * Keeps the settings of one label printer and answers questions about its page, fonts and copies,
 * either from stored members or from the thermal driver selected for its language. The constructor
 * makes one set of drivers per object, and EquateMeTo copies settings and driver data from another
 * object before it selects the matching driver. Many getters switch to that driver while one is
 * active, whereas the setters write only the stored members. New data, loading, saving and the
 * changed check are passed to every driver in turn, with failures caught per driver. Papers and
 * fonts come from the current printer catalogue, looked up by the printer's name and location.
 */
#include "print/classPrinterMDI.h"
#include "platform/FontFamilies.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "platform/DialogService.h"
#include "platform/ServiceHook.h"
#include "print/IPrinterCatalogue.h"
#include "print/IThermalDriver.h"
#include "print/PrintServices.h"
#include "text/classPtResource.h"

#include <algorithm>
#include <atomic>
#include <exception>

namespace {
// Shared by all instances; atomic, so that objects made or destroyed on different threads are
// still counted correctly.
std::atomic<int> g_liveCount{0};

// Seven significant digits suit a float: 4.1f widened to double would otherwise show its rounding
// noise, but prints as 4.1.
QString num(double v) { return QString::number(v, 'g', 7); }
}

classPrinterMDI::classPrinterMDI()
{
    ++g_liveCount;
    NLO_Initialize();
}

// Drivers are released here explicitly, while the object's other members still exist. If
// PreDestructCleanup has already run, the second call finds an empty list and does nothing more.
classPrinterMDI::~classPrinterMDI()
{
    PreDestructCleanup();
    --g_liveCount;
}

int classPrinterMDI::LiveCount() { return g_liveCount.load(); }

PrinterAppOptions& classPrinterMDI::AppOptions()
{
    // The initialiser runs once, so the reset hook is registered once, at first use. The hook
    // assigns into the same object, which keeps references handed out earlier valid.
    static PrinterAppOptions& o = [] () -> PrinterAppOptions& {
        static PrinterAppOptions options;
        // Program state: the reset puts the defaults back (start-up reads the options again).
        Services::OnReset([] { options = PrinterAppOptions{}; });
        return options;
    }();
    return o;
}


// --- settings that mark a change -------------------------------------------

void classPrinterMDI::SetPrinterName(const QString& s)
{
    // The comparison must come before the store, or no change would ever be seen. The flag is only
    // ever raised here: setting the old value back does not clear it. The setters below follow the
    // same pattern.
    if (s != m_sPrinterName)
        setDirty();
    m_sPrinterName = s;
}

void classPrinterMDI::SetPrinterLoc(const QString& s)
{
    if (s != m_sPrinterLoc)
        setDirty();
    m_sPrinterLoc = s;
}

void classPrinterMDI::SetPType(int16_t n)
{
    if (n != m_nPType)
        setDirty();
    m_nPType = n;
}

void classPrinterMDI::SetUserAuto(int16_t n)
{
    if (n != m_nUserAuto)
        setDirty();
    m_nUserAuto = n;
}

void classPrinterMDI::SetPaperSource(int16_t n)
{
    if (n != m_nPaperSource)
        setDirty();
    m_nPaperSource = n;
}

// Stores the paper number alone; SetPaperSize is the one that also brings the page dimensions into
// line with it.
void classPrinterMDI::SetnPaperSize(int16_t n)
{
    if (n != m_nPaperSize)
        setDirty();
    m_nPaperSize = n;
}

void classPrinterMDI::SetPOSize(bool b)
{
    if (b != m_bPOSize)
        setDirty();
    m_bPOSize = b;
}

void classPrinterMDI::SetPOSource(bool b)
{
    if (b != m_bPOSource)
        setDirty();
    m_bPOSource = b;
}

void classPrinterMDI::SetPOOrient(bool b)
{
    if (b != m_bPOOrient)
        setDirty();
    m_bPOOrient = b;
}

void classPrinterMDI::SetOrientation(int16_t n)
{
    // Compares with the stored value, not with nOrientation(), which may be answered by the
    // driver.
    if (n != m_nOrientation)
        setDirty();
    m_nOrientation = n;
}

void classPrinterMDI::SetUserWidth(float v)
{
    if (v != m_fUserWidth)
        setDirty();
    m_fUserWidth = v;
}

void classPrinterMDI::SetUserHeight(float v)
{
    if (v != m_fUserHeight)
        setDirty();
    m_fUserHeight = v;
}

// --- values that defer to the selected driver --------------------------------

int32_t classPrinterMDI::lPrinterResH() const { return HasActiveSlave() ? m_oSlave->lPrinterResH() : m_lPrinterResH; }
int32_t classPrinterMDI::lPrinterResV() const { return HasActiveSlave() ? m_oSlave->lPrinterResV() : m_lPrinterResV; }

// A one-copy source, when set, decides alone, and the program option is not consulted even if the
// source says no. Otherwise an active driver gives its maximum number of copies, and the stored
// count serves the rest.
int32_t classPrinterMDI::lPrintCopies() const
{
    const std::function<bool()>& source = PrintServices::OneCopySource();
    if (source ? source() : AppOptions().bPtrOneCopy)
        return 1;
    return HasActiveSlave() ? m_oSlave->lMaxCopies() : m_lPrintCopies;
}

float classPrinterMDI::fPageWidth() const { return HasActiveSlave() ? m_oSlave->fPageWidth() : m_fPageWidth; }
float classPrinterMDI::fPageHeight() const { return HasActiveSlave() ? m_oSlave->fPageHeight() : m_fPageHeight; }
// With an active driver the printable width equals the page width, as the driver is asked for the
// same value; the height below works alike.
float classPrinterMDI::fPrinterWidth() const { return HasActiveSlave() ? m_oSlave->fPageWidth() : m_fPrinterWidth; }
float classPrinterMDI::fPrinterHeight() const { return HasActiveSlave() ? m_oSlave->fPageHeight() : m_fPrinterHeight; }
float classPrinterMDI::fOffsetLeft() const { return HasActiveSlave() ? m_oSlave->fOffsetLeft() : m_fOffsetLeft; }
float classPrinterMDI::fOffsetTop() const { return HasActiveSlave() ? m_oSlave->fOffsetTop() : m_fOffsetTop; }
int16_t classPrinterMDI::nOrientation() const { return HasActiveSlave() ? m_oSlave->nOrientation() : m_nOrientation; }
// An active driver's page also stands in for the user-defined size, so a stored user width is not
// seen through this getter then. EMT_fUserWidth still reads it.
float classPrinterMDI::fUserWidth() const { return HasActiveSlave() ? m_oSlave->fPageWidth() : m_fUserWidth; }
float classPrinterMDI::fUserHeight() const { return HasActiveSlave() ? m_oSlave->fPageHeight() : m_fUserHeight; }

// --- page size ----------------------------------------------------------------

float classPrinterMDI::GetPaperWidth() const
{
    const float w = m_nPaperSize == kPaperUser ? fUserWidth() : fPageWidth();
    if (w != 0)
        return w;
    const LayoutMetrics m = PrintServices::CurrentLayout();
    // Each column counts its label and one gap, the last column included. Labels 4 wide with a gap
    // of 0.125, 2 across and a left margin of 0.25 give 4.125 * 2 + 0.25 = 8.5.
    return (m.fLabelWidth + m.fSpaceHorz) * m.nAcross + m.fMarginLeft;
}

float classPrinterMDI::GetPaperHeight() const
{
    const float h = m_nPaperSize == kPaperUser ? fUserHeight() : fPageHeight();
    if (h != 0)
        return h;
    const LayoutMetrics m = PrintServices::CurrentLayout();
    // Same rule by rows: labels 1 high without a gap, 10 down and a top margin of 0.5 give 10.5.
    return (m.fLabelHeight + m.fSpaceVert) * m.nDown + m.fMarginTop;
}

void classPrinterMDI::takeCataloguePaper(int16_t nPaperNum)
{
    IPrinterCatalogue& cat = PrinterCatalogue::Current();
    const float w = cat.GetPaperWidth(m_sPrinterName, m_sPrinterLoc, nPaperNum);
    const float h = cat.GetPaperHeight(m_sPrinterName, m_sPrinterLoc, nPaperNum);
    // Both sides must be known before anything is written, so width and height always come from
    // the same paper.
    if (w <= 0 || h <= 0)
        return;
    m_fPageWidth = w;
    m_fPageHeight = h;
    // The printable area is the paper's: none of another paper's edges stays.
    if (PaperMargins m; cat.GetPaperMargins(m_sPrinterName, m_sPrinterLoc, nPaperNum, m)) {
        // The offsets are the left and top edges, and the printable size is what remains: a page
        // 8.5 wide with edges of 0.25 on both sides leaves 8.
        m_fOffsetLeft = m.fLeft;
        m_fOffsetTop = m.fTop;
        m_fPrinterWidth = m_fPageWidth - m.fLeft - m.fRight;
        m_fPrinterHeight = m_fPageHeight - m.fTop - m.fBottom;
    }
}

// Marks the object changed even when the same paper is chosen again. The printer's name and
// location must already be set, because the catalogue looks the paper up under them.
void classPrinterMDI::SetPaperSize(int16_t nPaperNum)
{
    setDirty();
    m_nPaperSize = nPaperNum;
    if (nPaperNum != kPaperUser) {
        // Stored even when the catalogue answers 0, which takeCataloguePaper would refuse and so
        // leave the previous paper's size standing. A stored 0 makes GetPaperWidth and
        // GetPaperHeight compute the size from the layout when no driver is active.
        m_fPageWidth = PrinterCatalogue::Current().GetPaperWidth(m_sPrinterName, m_sPrinterLoc, nPaperNum);
        m_fPageHeight = PrinterCatalogue::Current().GetPaperHeight(m_sPrinterName, m_sPrinterLoc, nPaperNum);
        takeCataloguePaper(nPaperNum);
        return;
    }
    m_fPageWidth = fUserWidth();
    m_fPageHeight = fUserHeight();
    // A user paper with either side at 0 has no usable size, so automatic sizing is switched on.
    if (fUserWidth() == 0 || fUserHeight() == 0)
        SetUserAuto(1);
}

// --- kind, copy, changed flag ------------------------------------------------------

bool classPrinterMDI::bIsNonWin() const
{
    switch (m_nPType) {
    case kPRN_NWP:
    case kPRN_GenericText: return true;
    case kPRN_None:
    case kPRN_Win:
    case kPRN_Placeholder: return false;
    default:
        // An unknown kind is logged and then treated as an office printer, so no thermal driver is
        // selected for it.
        classTrace::Current().LogicErr(QStringLiteral("classPrinterMDI::"), QStringLiteral("bIsNonWin()"),
                                       QStringLiteral("m_nPType=") + QString::number(m_nPType) +
                                           QStringLiteral(" is unknown"));
        return false;
    }
}

void classPrinterMDI::Setup(const QString& sName, const QString& sLoc)
{
    QString name = sName, loc = sLoc;
    if (classPrinterMDI* p = PrinterCatalogue::Current().GetAPrinter(name, loc)) {
        EquateMeTo(*p);
        return;
    }
    // No match in the catalogue: copying a new object puts settings and driver data back to their
    // initial values, so nothing of the former printer stays, its name included.
    classPrinterMDI blank;
    EquateMeTo(blank);
}

// Copies settings, not the running state: the job flags, page canvas, label offset, blank counter
// and missing-printer name stay this object's own.
void classPrinterMDI::EquateMeTo(const classPrinterMDI& o)
{
    if (&o == this)
        return;
    m_sPrinterName = o.m_sPrinterName;
    m_sPrinterLoc = o.m_sPrinterLoc;
    m_nPaperSize = o.m_nPaperSize;
    m_nPaperSource = o.m_nPaperSource;
    m_nUserAuto = o.m_nUserAuto;
    m_nPType = o.m_nPType;
    // The EMT_ getters read the source's stored members. The plain getters could return its
    // driver's values, which would then overwrite the stored settings here.
    m_nOrientation = o.EMT_nOrientation();
    m_fUserWidth = o.EMT_fUserWidth();
    m_fUserHeight = o.EMT_fUserHeight();
    m_fPrinterWidth = o.EMT_fPrinterWidth();
    m_fPrinterHeight = o.EMT_fPrinterHeight();
    m_fPageWidth = o.EMT_fPageWidth();
    m_fPageHeight = o.EMT_fPageHeight();
    m_fOffsetLeft = o.EMT_fOffsetLeft();
    m_fOffsetTop = o.EMT_fOffsetTop();
    m_lPrinterResH = o.EMT_lPrinterResH();
    m_lPrinterResV = o.EMT_lPrinterResV();
    m_lPrintCopies = o.EMT_lPrintCopies();
    m_bPOSource = o.m_bPOSource;
    m_bPOSize = o.m_bPOSize;
    m_bPOOrient = o.m_bPOOrient;
    m_nNWPClassID = o.m_nNWPClassID;
    m_nLblCopies = o.m_nLblCopies;
    msDMcached = o.msDMcached;
    m_DMbuf = o.m_DMbuf;
    // The source's driver changes count too, so a copy of an object whose only change is in a
    // driver is itself marked changed.
    m_bDirty = o.IsDirty();
    NLO_EquateMeTo(o);
    // Must come after the kind and class ID are copied, since both decide the selection. The
    // source's own driver pointer is not copied, because that driver belongs to the source.
    NLO_ObjectSet();
}

// The drivers are asked only when the object's own flag is clear.
bool classPrinterMDI::IsDirty() const { return m_bDirty || NLO_IsDirty(); }

// --- summary ----------------------------------------------------------------------

QString classPrinterMDI::GetSummary() const
{
    const QString crlf = QStringLiteral("\r\n");
    const QString rule(72, QLatin1Char('-'));
    QString s;
    // Each line is built inside the try, so a value that cannot be read loses its own line and the
    // rest of the summary still appears.
    auto line = [&](const std::function<QString()>& make) {
        try {
            s += make() + crlf;
        } catch (...) {
            classTrace::Current().SysError(QStringLiteral("classPrinterMDI::") + QStringLiteral("GetSummary()"));
        }
    };
    s += rule + crlf + QStringLiteral("------ ") + QStringLiteral("PRINTER INFORMATION") + crlf + rule + crlf;
    line([] {
        IPrinterCatalogue& cat = PrinterCatalogue::Current();
        return QStringLiteral("Printers      : ") + QString::number(cat.GetPtrCount()) + QStringLiteral("      GTO: ") +
               QString::number(cat.getGenCount());
    });
    line([this] { return QStringLiteral("Name          : ") + m_sPrinterName; });
    line([this] { return QStringLiteral("Location      : ") + m_sPrinterLoc; });
    // An active driver's summary replaces the office printer lines below.
    if (bIsNonWin() && HasActiveSlave()) {
        s += m_oSlave->GetSummary();
        return s;
    }
    line([this] {
        return QStringLiteral("Orientation   : ") +
               (nOrientation() == 2 ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
    });
    line([this] { return QStringLiteral("Paper Size    : ") + QString::number(m_nPaperSize); });
    line([this] { return QStringLiteral("Paper Source  : ") + QString::number(m_nPaperSource); });
    // The dimensions are listed for the user-defined size only; other papers are identified by
    // their number above.
    if (m_nPaperSize == kPaperUser) {
        line([this] { return QStringLiteral("Paper Width   : ") + num(fPageWidth()); });
        line([this] { return QStringLiteral("Paper Height  : ") + num(fPageHeight()); });
        line([this] {
            return QStringLiteral("Auto Size Calc: ") + (m_nUserAuto == 1 ? QStringLiteral("Yes") : QStringLiteral("No"));
        });
    }
    return s;
}

// --- fonts ------------------------------------------------------------------------

int16_t classPrinterMDI::GetFontCount() const
{
    // Name and location are joined without a separator to form the catalogue's font key; GetAFont
    // must build it the same way to reach the same list.
    return PrinterCatalogue::Current().GetFontCount(m_sPrinterName + m_sPrinterLoc);
}

QString classPrinterMDI::GetAFont(const QVariant& vTarget) const
{
    return PrinterCatalogue::Current().GetAFont(m_sPrinterName + m_sPrinterLoc, vTarget);
}

bool classPrinterMDI::IsValidFont(const QString& sString) const
{
    // Valid when the printer's list gives back exactly this name, letter case included.
    if (sString.isEmpty())
        return false;
    const auto listed = [this](const QString& f) { return GetAFont(QVariant(f)) == f; };
    if (listed(sString))
        return true;
    const QString standIn = FontFamilies::StandIn(sString);
    return !standIn.isEmpty() && listed(standIn);
}

bool classPrinterMDI::CheckValidFont(const QString& sFont) const
{
    if (IsValidFont(sFont))
        return true;
    const QString text = g_objPtResource.ID_CLS_PTRMDI_FONT_NOT_VALID() + QStringLiteral(" [") + sFont +
                         QStringLiteral("]") + QStringLiteral(" ") + QStringLiteral("\n") +
                         g_objPtResource.ID_CLS_PTRMDI_TEXT_WILL_BE_IN_DIFF_FONT() + QStringLiteral("\n") +
                         g_objPtResource.ID_DO_YOU_WANT_TO_CONTINUE_QUESTION();
    const int answer = DialogService::Current().MsgBox(text, Vb::vbQuestion | Vb::vbYesNo,
                                                       g_objPtResource.ID_CLS_PTRMDI_INVALID_FONT_NAME());
    // Only an explicit No refuses the font; any other answer lets the caller go on.
    return answer != Vb::vbNo;
}

// --- thermal drivers ------------------------------------------------------------------

void classPrinterMDI::NLO_Initialize()
{
    // One step per language: a driver that cannot be made or linked is reported; the next follows.
    for (const ThermalDrivers::Factory& make : ThermalDrivers::Factories()) {
        try {
            std::unique_ptr<IThermalDriver> d = make();
            if (!d)
                continue;
            // Linked before it joins the list: if this throws, the driver is destroyed with its
            // pointer and never becomes selectable.
            d->SavePtrRef(this);
            m_slaves.push_back(std::move(d));
        } catch (...) {
            classTrace::Current().SysError(QStringLiteral("classPrinterMDI::NLO_Initialize()"),
                                           TraceErr::FromCurrentException());
        }
    }
}

// Selects the owned driver whose class ID matches. SetPType and SetNWPClassID only store their
// values and do not run this, so the selection can lag behind them; HasActiveSlave therefore tests
// the kind as well as the pointer.
void classPrinterMDI::NLO_ObjectSet()
{
    // A language without a driver leaves none selected: no job step reaches a
    // driver of another language.
    m_oSlave = nullptr;
    if (!bIsNonWin())
        return;
    for (auto& d : m_slaves) {
        if (d->nNWPClassID() == m_nNWPClassID) {
            m_oSlave = d.get();
            return;
        }
    }
    classTrace::Current().LogicErr(QStringLiteral("classPrinterMDI::"), QStringLiteral("NLO_ObjectSet()"),
                                   QStringLiteral("m_nNWPClassID=") + QString::number(m_nNWPClassID) +
                                       QStringLiteral(" not found"));
}

void classPrinterMDI::NLO_EquateMeTo(const classPrinterMDI& o)
{
    for (auto& mine : m_slaves) {
        const int16_t id = mine->nNWPClassID();
        // Drivers are paired by class ID, not by position, because a driver that could not be made
        // leaves the two lists different in length or order.
        const auto theirs = std::find_if(o.m_slaves.begin(), o.m_slaves.end(),
                                         [id](const auto& d) { return d->nNWPClassID() == id; });
        // A source without a driver of this language leaves this one as it is.
        if (theirs == o.m_slaves.end())
            continue;
        // Only class IDs 1 to 3 are copied; a driver with another ID is logged and keeps its own
        // data.
        if (id < 1 || id > 3) {
            classTrace::Current().LogicErr(QStringLiteral("classPrinterMDI::"), QStringLiteral("NLO_EquateMeTo()"),
                                           QStringLiteral("mmm.nNWPClassID=") + QString::number(id) +
                                               QStringLiteral(" not found"));
            continue;
        }
        try {
            mine->NLO_EquateMeTo(**theirs);
        } catch (...) {
            classTrace::Current().SysError(QStringLiteral("classPrinterMDI::NLO_EquateMeTo()"),
                                           TraceErr::FromCurrentException());
        }
    }
}

void classPrinterMDI::NLO_NewData()
{
    // A driver that fails is reported; the next one still runs.
    for (auto& d : m_slaves) {
        try {
            d->NLO_NewData();
        } catch (...) {
            classTrace::Current().SysError(QStringLiteral("classPrinterMDI::NLO_NewData()"), TraceErr::FromCurrentException());
        }
    }
}

// A driver that fails to load is traced and the others still load; the caller gets no exception,
// in contrast to NLO_SaveData.
void classPrinterMDI::NLO_OpenData(jet::Database& db)
{
    for (auto& d : m_slaves) {
        try {
            d->NLO_OpenData(db);
        } catch (...) {
            classTrace::Current().SysError(QStringLiteral("classPrinterMDI::NLO_OpenData()"), TraceErr::FromCurrentException());
        }
    }
}

void classPrinterMDI::NLO_SaveData(jet::Database& db)
{
    // Every driver writes its table; the first failure then fails the save,
    // so a label file is never written without one of them.
    std::exception_ptr first;
    for (auto& d : m_slaves) {
        try {
            d->NLO_SaveData(db);
        } catch (...) {
            classTrace::Current().SysError(QStringLiteral("classPrinterMDI::NLO_SaveData()"), TraceErr::FromCurrentException());
            // Later failures are only traced, so the caller sees the one that came first.
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

// Stops at the first driver that reports a change, so the remaining ones are not asked.
bool classPrinterMDI::NLO_IsDirty() const
{
    for (const auto& d : m_slaves) {
        try {
            if (d->IsDirty())
                return true;
        } catch (...) {
            // A driver that cannot tell counts as changed.
            classTrace::Current().SysError(QStringLiteral("classPrinterMDI::NLO_IsDirty()"),
                                           TraceErr::FromCurrentException());
            return true;
        }
    }
    return false;
}

void classPrinterMDI::PreDestructCleanup()
{
    // Drivers are released in the reverse order of their creation. This may run
    // while the program's services are going away: a failure is shown, not traced.
    const QString crlf2 = QStringLiteral("\r\n\r\n");
    while (!m_slaves.empty()) {
        // Taken out of the list before its cleanup runs, so the loop ends even if every cleanup
        // throws. After a throw the driver is still destroyed as the pointer leaves scope.
        std::unique_ptr<IThermalDriver> d = std::move(m_slaves.back());
        m_slaves.pop_back();
        try {
            d->PreTerminateCleanup();
            d.reset();
        } catch (...) {
            const TraceErr err = TraceErr::FromCurrentException();
            DialogService::Current().MsgBox(QStringLiteral("SystemError = ") + QString::number(err.lNumber) + crlf2 +
                                                QStringLiteral("Description = ") + err.sDescription + crlf2 +
                                                QStringLiteral("[Details: classPrinterMDI::PreDestructCleanup()"),
                                            Vb::vbOKOnly, AppInfo::ProgramTitle());
        }
    }
    // The pointer never owned its driver. Clearing it makes HasActiveSlave false, so the getters
    // fall back on the stored values.
    m_oSlave = nullptr;
}

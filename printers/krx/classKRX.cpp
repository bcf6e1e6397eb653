// The KRX driver object, its print job and line writers, and the check made
// before a label prints with commands.
#include "printers/krx/classKRX.h"

#include "core/AtomSymbology.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "print/IProgressPrinting.h"
#include "printers/ThermalChoices.h"
#include "printers/ThermalWindowService.h"
#include "text/classPtResource.h"

#include <atomic>
#include <utility>

namespace {
const QString kPre = QStringLiteral("classKRX::");
const QString kCrLf = QStringLiteral("\r\n");
// Counts drivers now alive: the constructor adds one and the destructor takes it away. It is
// atomic, so drivers made or destroyed on different threads keep the count right.
std::atomic<int> g_live{0};

// Symbologies the printer has no command for: the label prints as one image.
bool forcesImage(const classAtom& a)
{
    using namespace AtomSym;
    const int16_t nSym = a.GetBcSym();
    if (IsRss(nSym) || nSym == kItf14 || nSym == kIsbn)
        return true;
    // The Code 128 family with the UCC/EAN-128 option has no KRX type name.
    return IsCode128Family(nSym) && a.GetBcUCCEAN128();
}
}

int classKRX::LiveCount() { return g_live.load(); }

classKRX::classKRX()
    : ThermalDriverBase({kClassID, kPre, QStringLiteral("KRX.txt"), 4, 1, QStringLiteral("KRX_"), QStringLiteral("CLS "),
                         QStringLiteral("PRINT "), false, QStringLiteral("classKRX"), 4, forcesImage, true, true})
{
    trace(QStringLiteral("Initialize()"));
    ++g_live;
    KRXDefaultSettings();
}

classKRX::~classKRX() { --g_live; }

void classKRX::Register()
{
    // The table gets a factory and not an object, so a driver made through it starts with its own
    // counters, settings and graphic names.
    ThermalDrivers::Register(kClassID, [] { return std::make_unique<classKRX>(); });
}

// ---- channel -------------------------------------------------------------------------

int16_t classKRX::KRX_OpenTarget()
{
    trace(QStringLiteral("KRX_OpenTarget()"));
    // A missing pipe is traced here, but the status still comes from openTarget().
    if (!m_Pipe)
        trace(QStringLiteral("KRX_OpenTarget() BUT m_Pipe is NOTHING!!!"));
    return openTarget(QStringLiteral("KRX_OpenTarget() m_Pipe.OpenTarget()"));
}

// ---- line writers ----------------------------------------------------------------------

int16_t classKRX::KRX_BlurtNoCR(const QString& sText)
{
    if (g_bTraceOn)
        trace(QStringLiteral("KRX_BlurtNoCR() ^^^^^^^^^^^^^BLURTING : '") + sText + QStringLiteral("'"));
    const QString place = kPre + QStringLiteral("KRX_BlurtNoCR()");
    // The text goes through m_out and is flushed at once. FilePCX_Send() relies on this: it writes
    // picture bytes straight to m_Pipe, and they must not overtake a header still waiting in
    // m_out.
    const int16_t s = m_out.Add(m_Pipe.get(), sText, false, place);
    return s != 0 ? s : m_out.Flush(m_Pipe.get(), place);
}

// ---- document operations ---------------------------------------------------------------

void classKRX::snapshotJobSettings()
{
    // The old job values go first; then the font choice is read and kept before the base class
    // takes its own snapshot.
    dropJobSettings();
    m_lJobFontUse = lFontUse();
    ThermalDriverBase::snapshotJobSettings();
}

int16_t classKRX::StartDoc()
{
    trace(QStringLiteral("StartDoc()"));
    // These counts start again with each document. m_lJobLabels is left alone here, since
    // preCheck() passes it on as the label's number within the whole job.
    m_nGraphicsCount = 0;
    m_lGraphicsBytes = 0;
    m_lLabelCount = 0;
    KRX_ClearGraphicSizes();
    int16_t s = KRX_InitPipe();
    if (s == 0)
        s = KRX_OpenTarget();
    // Without an open target there is no settings snapshot and no command is written.
    if (s != 0)
        return s;
    if (nNWP_Dest() != 2)
        m_bJobFileStarted = true;   // later documents of this job append
    const QString size = QStringLiteral("SIZE ") + ThermalChoices::StrSng(fStockWidth()) + QStringLiteral(",") +
                         ThermalChoices::StrSng(fStockHeight());
    snapshotJobSettings();
    // The setup block goes out in this order. m_nPrntDir is 1 or 2 in the option list while the
    // command counts from 0, so a setting of 2 sends direction 1. KILL with the wildcard clears
    // graphics left in the printer before this document downloads its own.
    const QString lines[] = {
        size,
        QStringLiteral("DENSITY ") + Vb::Str(m_nDencity),
        QStringLiteral("SPEED ") + Vb::Str(m_nSpeeed),
        QStringLiteral("DIRECTION ") + Vb::Str(int32_t(m_nPrntDir) - 1),
        QStringLiteral("KILL \"*\""),
    };
    // After the first failure the remaining lines are skipped, and that status is what StartDoc()
    // returns.
    for (const QString& l : lines) {
        if (s == 0)
            s = KRX_BlurtCR(l);
    }
    if (s == 0)
        s = KRX_ClearImageBuffer(true);
    if (s == 0)
        s = KRX_Flush();
    return s;
}

void classKRX::startLabel()
{
    // Tested before the increment, because overflowing a signed integer is undefined. The
    // document's count raises an error at its limit; the job's count below just stays at its
    // maximum.
    if (m_lLabelCount == INT32_MAX)
        throw VbError(6, QStringLiteral("Overflow"), kPre + QStringLiteral("DrawCustom()"));
    ++m_lLabelCount;
    if (m_lJobLabels < INT32_MAX)
        ++m_lJobLabels;
    // Forgets which graphics belong to the previous label. m_storedGraphics is kept, because
    // FilePCX_Send() still needs it to know which names to KILL before a new download.
    m_labelGraphics.Clear();
}

int16_t classKRX::downloadTextObject(classAtom& atom) { return downloadCaption(atom); }


// ---- the check before a label prints with commands -----------------------------------------

bool classKRX::isSloped(const classAtom& a) const { return a.GetX1() != a.GetX2() && a.GetY1() != a.GetY2(); }

// Collects one entry per finding and leaves the message and the returned status to
// PreCheckReport(), which is called even when nothing was found.
int16_t classKRX::NativeJobPreValidate(classAtomCol& objects, int32_t lLabelCount)
{
    const classPtResource& r = g_objPtResource;
    QString entries;
    bool abort = false, any = false;
    auto add = [&](const QString& e) {
        entries += kCrLf + QStringLiteral("\t") + e;
        any = true;
    };
    for (classAtom* a : objects.AtomList()) {
        if (!a || !a->IsToBePrinted())
            continue;
        switch (a->GetType()) {
        case 1:
            // A line is sloped when both its coordinates differ: (0,0) to (2,0) passes, (0,0) to
            // (2,1) is listed. It is a warning, as drawLine() skips such a line and returns 0.
            if (isSloped(*a))
                add(r.ID_EXTRA_String125() + a->GetName() + QStringLiteral(" - ") + r.ID_EXTRA_String192());
            break;
        case 4: add(r.ID_EXTRA_String125() + a->GetName() + QStringLiteral(" - ") + r.ID_EXTRA_String131()); break;
        case 6:
            if (a->GetBcSym() == AtomSym::kMaxiCode) {
                const QString head = r.ID_EXTRA_String124() + Globals1::fnbBcSymStr(AtomSym::kMaxiCode) + r.ID_EXTRA_String125() +
                                     a->GetName() + r.ID_EXTRA_String126();
                // Mode 6 is the one finding that sets abort; the others just add an entry.
                if (a->GetBcMaxiMode() == 6) {
                    add(head + a->PropTitle(41) + r.ID_EXTRA_String129() + QStringLiteral("6"));
                    abort = true;
                }
                // Tested apart from the mode, so one turned MaxiCode in mode 6 gives two entries.
                if (a->GetRotation() != 0)
                    add(head + a->PropTitle(5) + r.ID_EXTRA_String127() + r.ID_EXTRA_String128());
            }
            break;
        default: break;
        }
    }
    return ThermalGraphics::PreCheckReport(entries, abort, any, lLabelCount, sPreenterName(), kPre);
}

// ---- windows ----------------------------------------------------------------------------------

void classKRX::ShowSetupScreen()
{
    trace(QStringLiteral("ShowSetupScreen()"));
    if (IThermalWindows* w = ThermalWindows::Current())
        w->ShowKrxSettings(*this);
    // The bag is saved even when no window service is present and no window was shown.
    saveBag();
}

void classKRX::ShowKRX_Debug() const { trace(QStringLiteral("ShowKRX_Debug()")); }

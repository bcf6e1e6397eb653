// The EPL2 driver object, its print job and the per-label hand-off.
#include "printers/epl/classEPL.h"

#include "core/AtomSymbology.h"
#include "core/classTrace.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/VbError.h"
#include "print/IProgressPrinting.h"
#include "printers/ThermalWindowService.h"

#include <atomic>

namespace {
const QString kPre = QStringLiteral("classEPL::");
std::atomic<int> g_live{0};

// The constructor hands this test to ThermalDriverBase. It looks at the symbology alone: true for
// the RSS family, ITF-14 and ISBN, whatever the object's other settings.
bool forcesImage(const classAtom& a)
{
    const int16_t nSym = a.GetBcSym();
    return AtomSym::IsRss(nSym) || nSym == AtomSym::kItf14 || nSym == AtomSym::kIsbn;
}
}

// Constructor and destructor keep this count, and copying is deleted, so no object escapes it. The
// counter is atomic, so drivers may come and go on different threads.
int classEPL::LiveCount() { return g_live.load(); }

classEPL::classEPL()
    : ThermalDriverBase({kClassID, kPre, QStringLiteral("epl2.txt"), 2, 0, QStringLiteral("epl_"), QStringLiteral("N"),
                         QStringLiteral("P"), true, QStringLiteral("classEPL"), 6, forcesImage, false, false})
{
    trace(QStringLiteral("Initialize()"));
    ++g_live;
    EPLDefaultSettings();
}

classEPL::~classEPL() { --g_live; }

// ---- document operations ---------------------------------------------------------

int16_t classEPL::StartDoc()
{
    trace(QStringLiteral("StartDoc()"));
    // These counts and the caption sizes belong to one document, so they are cleared before the
    // channel is opened.
    m_nGraphicsCount = 0;
    m_lGraphicsBytes = 0;
    m_lLabelCount = 0;
    m_captionSizes.Clear();
    int16_t r = epl_InitPipe();
    if (r == 0)
        r = epl_OpenTarget();
    // Each step runs only while r is 0, so the first error is the one returned and no header is
    // written to a channel that failed to open.
    if (r == 0) {
        if (nNWP_Dest() != 2)
            m_bJobFileStarted = true;   // later documents of this job append
        snapshotJobSettings();
        r = epl_JobHeader();
    }
    return r;
}

// ---- one label ---------------------------------------------------------------------

int16_t classEPL::downloadObject(classAtom& atom, const QList<classAtom*>& atoms)
{
    // Both conditions matter. The stored name comes from the atom's ID alone (12 gives "ID12"),
    // not from its value, so a changing object must be sent again or the label would recall the
    // old text.
    if (atom.AmIAllStatic(atoms) && m_storedGraphics.IsStored(epl_GraphicName(atom.GetAtomID())))
        return 0;
    return ThermalDriverBase::downloadObject(atom, atoms);
}

int16_t classEPL::downloadTextObject(classAtom& atom)
{
    float w = 0, h = 0;
    return epl_DownloadText(atom, 2, w, h);
}

int16_t classEPL::epl_SendAsImage()
{
    return guarded(QStringLiteral("epl_SendAsImage()"), [this]() -> int16_t {
        QByteArray pcx;
        if (const int16_t r = ThermalGraphics::PagePcx(m_nOORR == 2, lPrinterResH(), pcx, kPre + QStringLiteral("epl_SendAsImage() "));
            r != 0)
            return r;
        // The sheet is stored under ID 0 and must be stored before epl_RecallSAI(0) can name it.
        // The flush comes last, and only after a successful recall.
        int16_t r = SendPCX(0, pcx);
        if (r != 0) {
            trace(QStringLiteral("epl_SendAsImage() ReadSendPCX() returned error=") + QString::number(r));
            return r;
        }
        r = epl_RecallSAI(0);
        if (r == 0)
            r = epl_Flush();
        if (r != 0)
            trace(QStringLiteral("epl_SendAsImage() epl_RecallSAI() returned error=") + QString::number(r));
        return r;
    });
}

int16_t classEPL::epl_RecallSAI(int16_t n)
{
    trace(QStringLiteral("epl_RecallSAI() ID=") + QString::number(n));
    return epl_BlurtCR(QStringLiteral("GG0,0,\"") + epl_GraphicName(n) + QStringLiteral("\""));
}

// ---- windows -------------------------------------------------------------------------

void classEPL::ShowSetupScreen()
{
    trace(QStringLiteral("ShowSetupScreen()"));
    if (IThermalWindows* w = ThermalWindows::Current())
        w->ShowEplSettings(*this);
    // Runs even when no window service is registered and nothing was shown.
    saveBag();
}

void classEPL::ShowEPL_Debug()
{
    trace(QStringLiteral("ShowEPL_Debug()"));
    if (IThermalWindows* w = ThermalWindows::Current())
        w->ShowEplDebug(*this);
}

void classEPL::ShowMemoryDialog()
{
    if (IThermalWindows* w = ThermalWindows::Current())
        w->ShowEplMemory(*this);
}

void EplDriver::Register()
{
    // Registers a factory, not an object: each call of it builds a separate driver and raises the
    // live count.
    ThermalDrivers::Register(classEPL::kClassID, [] { return std::make_unique<classEPL>(); });
}

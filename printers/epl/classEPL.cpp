// The EPL2 driver object, its print job and the per-label hand-off.
#include "printers/epl/classEPL.h"

#include "core/classTrace.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ServiceHook.h"
#include "platform/VbError.h"
#include "print/IProgressPrinting.h"

#include <atomic>

namespace {
const QString kPre = QStringLiteral("classEPL::");
std::atomic<int> g_live{0};

struct Windows {
    classEPL::Window settings, memory, debug;
};
ServiceHook<Windows> g_windows;
Windows& windows() { return *g_windows; }

int16_t errorNumber(const TraceErr& e) { return int16_t(e.lNumber != 0 ? e.lNumber : 1); }

bool forcesImage(const classAtom& a)
{
    switch (a.GetBcSym()) {
    case 15: case 16: case 17: case 18: case 20: case 21: case 26: case 27: return true;
    default: return false;
    }
}
}

int classEPL::LiveCount() { return g_live.load(); }

classEPL::classEPL()
    : ThermalDriverBase({kClassID, kPre, QStringLiteral("epl2.txt"), 2, 0, QStringLiteral("epl_"), QStringLiteral("N"),
                         QStringLiteral("P"), true, QStringLiteral("classEPL"), 6})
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
    m_nGraphicsCount = 0;
    m_lGraphicsBytes = 0;
    m_lLabelCount = 0;
    m_captionSizes.Clear();
    int16_t r = epl_InitPipe();
    if (r == 0)
        r = epl_OpenTarget();
    if (r == 0) {
        if (nNWP_Dest() == 3)
            m_bJobFileStarted = true;   // later documents of this job append
        snapshotJobSettings();
        r = epl_JobHeader();
    }
    return r;
}

// ---- one label ---------------------------------------------------------------------

int16_t classEPL::DrawCustom(bool& bRetCustomLang, classAtomCol& bucket, bool, IProgressPrinting* clsGress)
{
    trace(QStringLiteral("DrawCustom()"));
    try {
        if (ThermalGraphics::AnyBarcode(bucket.AtomList(), forcesImage))
            SetNWP_Opt(3);
        if (m_nNWP_Opt == 3) {
            bRetCustomLang = false;
            return 0;
        }
        bRetCustomLang = true;
        if (const int16_t r = NativeJobPreValidate(bucket, m_lLabelCount); r != 0)
            return r;
        ++m_lLabelCount;
        return drawCustomPasses(bucket, clsGress);
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QStringLiteral("DrawCustom()"), err);
        if (epl_CloseThePipe() != 0)
            trace(QStringLiteral("ERROR - DrawCustom - epl_CloseThePipe in ErrHandler returned error"));
        bRetCustomLang = true;
        return errorNumber(err);
    }
}

int16_t classEPL::drawCustomPasses(classAtomCol& bucket, IProgressPrinting* clsGress)
{
    const QList<classAtom*> atoms = bucket.AtomList();
    m_pBucket = &bucket;
    struct Reset {
        classAtomCol*& p;
        ~Reset() { p = nullptr; }
    } reset{m_pBucket};
    // First pass: store text, captions and pictures as graphics.
    for (classAtom* a : atoms) {
        if (!a)
            continue;
        if (clsGress)
            clsGress->LabPercent();
        if (!a->IsToBePrinted()) {
            trace(QStringLiteral("DrawCustom() pre-proc skip kid : ") + QString::number(a->GetAtomID()) +
                  QStringLiteral(" - ") + a->GetName());
            continue;
        }
        trace(QStringLiteral("DrawCustom() pre-proc: ") + QString::number(a->GetAtomID()) + QStringLiteral(" - ") +
              a->GetName());
        if (a->AmIAllStatic(atoms) && m_storedGraphics.IsStored(epl_GraphicName(a->GetAtomID())))
            continue;
        int16_t r = 0;
        switch (a->GetType()) {
        case 5: {
            float w = 0, h = 0;
            r = epl_DownloadText(*a, 2, w, h);
            break;
        }
        case 6:
            if (epl_bCaptionAsGraphic(*a) && epl_bBcShowsCaption(*a)) {
                float w = 0, h = 0;
                r = epl_DownloadText(*a, 1, w, h);
                if (r == 0)
                    DrawnCap_Set(a->GetName(), w, h);
            }
            break;
        case 7: r = epl_PictureObject(*a, lPrinterResH()); break;
        default: break;
        }
        if (r != 0)
            return r;
    }
    // Second pass: one command per object, one recall per graphic.
    for (classAtom* a : atoms) {
        if (!a)
            continue;
        if (clsGress)
            clsGress->LabPercent();
        if (!a->IsToBePrinted())
            continue;
        int16_t r = 0;
        switch (a->GetType()) {
        case 1: r = epl_DrawAsLine(*a); break;
        case 2: r = epl_DrawAsRectangle(*a); break;
        case 5:
        case 7: r = epl_RecallGraphic(*a, 2); break;
        case 6:
            if (epl_bCaptionAsGraphic(*a) && epl_bBcShowsCaption(*a))
                r = epl_RecallGraphic(*a, 1);
            if (r == 0)
                r = epl_AsDevEzor(*a);
            break;
        default: break;   // circles and ellipses have no command
        }
        if (r != 0)
            return r;
    }
    return 0;
}

int16_t classEPL::epl_SendAsImage()
{
    try {
        QByteArray pcx;
        if (const int16_t r = ThermalGraphics::PagePcx(m_nOORR == 2, lPrinterResH(), pcx, kPre + QStringLiteral("epl_SendAsImage() "));
            r != 0)
            return r;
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
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QStringLiteral("epl_SendAsImage()"), err);
        return errorNumber(err);
    }
}

int16_t classEPL::epl_RecallSAI(int16_t n)
{
    trace(QStringLiteral("epl_RecallSAI() ID=") + QString::number(n));
    return epl_BlurtCR(QStringLiteral("GG0,0,\"") + epl_GraphicName(n) + QStringLiteral("\""));
}

// ---- windows -------------------------------------------------------------------------

void classEPL::SetSettingsWindow(Window w) { windows().settings = std::move(w); }
void classEPL::SetMemoryWindow(Window w) { windows().memory = std::move(w); }
void classEPL::SetDebugWindow(Window w) { windows().debug = std::move(w); }

void classEPL::ShowSetupScreen()
{
    trace(QStringLiteral("ShowSetupScreen()"));
    if (windows().settings)
        windows().settings(*this);
    saveBag();
}

void classEPL::ShowEPL_Debug()
{
    trace(QStringLiteral("ShowEPL_Debug()"));
    if (windows().debug)
        windows().debug(*this);
}

void classEPL::ShowMemoryDialog()
{
    if (windows().memory)
        windows().memory(*this);
}

void EplDriver::Register()
{
    ThermalDrivers::Register(classEPL::kClassID, [] { return std::make_unique<classEPL>(); });
}

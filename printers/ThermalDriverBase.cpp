#include "printers/ThermalDriverBase.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "model/AtomDrawContext.h"
#include "model/AtomSymbolFit.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "platform/jet/Database.h"
#include "platform/ScreenMetrics.h"
#include "platform/Vb.h"
#include "print/IProgressPrinting.h"
#include "print/classPrinterMDI.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/ThermalChoices.h"
#include "text/classPtResource.h"

#include <utility>

namespace {
// Property numbers of the bag beyond ThermalPrinterSettings'.
enum Prop : int16_t {
    kFormLenType = 10, kFormLenP2 = 11, kFormLenP3 = 12, kMemTotal = 13, kMemImage = 14, kMemForms = 15,
    kMemGraphics = 16, kClearImage = 17,
};

QString tf(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

int16_t errorStatus(const TraceErr& e) { return int16_t(e.lNumber != 0 ? e.lNumber : 1); }
}

ThermalDriverBase::ThermalDriverBase(Traits traits)
    : ThermalPrinterSettings(traits.nClassID, traits.sModule, traits.sDefaultFile), ThermalLabelSettings(traits.nDefaultSpeed, traits.nTab),
      m_traits(std::move(traits)),
      m_columns{{
          {"nPrntDir", 1, 3}, {"nTOFBackup", 1, 3}, {"nErrRep", 1, 3}, {"nDencity", 0, 15},
          {"nSpeeed", 0, m_traits.nSpeedMax}, {"nNWP_Opt", 2, 3}, {"sUSS", 0, 0}, {"nApplyUSS", 0, 8},
          {"nOrientation", 1, 2},
      }}
{
}

ThermalDriverBase::~ThermalDriverBase()
{
    trace(QStringLiteral("Terminate()"));
    try {
        closeThePipe();
    } catch (...) {
        classTrace::Current().SysError(m_traits.sModule + QStringLiteral("Terminate()"), TraceErr::FromCurrentException(),
                                       false);
    }
}

void ThermalDriverBase::trace(const QString& s) const
{
    if (g_bTraceOn)
        classTrace::Current().Log(m_traits.sModule + s);
}

// ---- the printer object --------------------------------------------------------------------

void ThermalDriverBase::SavePtrRef(classPrinterMDI* pPrinter)
{
    trace(QStringLiteral("SavePtrRef()"));
    m_owner = pPrinter;
}

QString ThermalDriverBase::sDisp_PrinterLoc() const
{
    const QString lang = NWP_BAS::GetPLangName(m_traits.nClassID);
    if (nNWP_Dest() == 3)
        return lang + g_objPtResource.ID_EXTRA_String147() + sNWP_File();
    return lang + g_objPtResource.ID_EXTRA_String148() + sPorteName();
}

// Objects draw at the working palette's margins from the label's corner on the page.
float ThermalDriverBase::MarginLeft() const
{
    return float(AtomDrawContext::Margins().x()) + (m_owner ? m_owner->fLabelLeft() : 0.0f);
}
float ThermalDriverBase::MarginTop() const
{
    return float(AtomDrawContext::Margins().y()) + (m_owner ? m_owner->fLabelTop() : 0.0f);
}

// ---- per-printer settings ------------------------------------------------------------------

int32_t ThermalDriverBase::lPrinterResH() const
{
    return m_job.valid ? m_job.lRes : ThermalPrinterSettings::lPrinterResH();
}
float ThermalDriverBase::fStockWidth() const
{
    return m_job.valid ? m_job.fStockW : ThermalPrinterSettings::fStockWidth();
}
float ThermalDriverBase::fStockHeight() const
{
    return m_job.valid ? m_job.fStockH : ThermalPrinterSettings::fStockHeight();
}
int16_t ThermalDriverBase::nSetFormLenType() const { return getInt(kFormLenType, 1); }
void ThermalDriverBase::SetSetFormLenType(int16_t n) { putLong(kFormLenType, n); }
int32_t ThermalDriverBase::lSetFormLenP2() const { return getLong(kFormLenP2, 24); }
void ThermalDriverBase::SetSetFormLenP2(int32_t v) { putLong(kFormLenP2, v); }
int32_t ThermalDriverBase::lSetFormLenP3() const { return getLong(kFormLenP3, 0); }
void ThermalDriverBase::SetSetFormLenP3(int32_t v) { putLong(kFormLenP3, v); }
int16_t ThermalDriverBase::nMemTotal() const { return getInt(kMemTotal, 128); }
void ThermalDriverBase::SetMemTotal(int16_t n) { putLong(kMemTotal, n); }
int16_t ThermalDriverBase::nMemImage() const { return getInt(kMemImage, 60); }
void ThermalDriverBase::SetMemImage(int16_t n) { putLong(kMemImage, n); }
int16_t ThermalDriverBase::nMemForms() const { return getInt(kMemForms, 5); }
void ThermalDriverBase::SetMemForms(int16_t n) { putLong(kMemForms, n); }
int16_t ThermalDriverBase::nMemGraphics() const { return getInt(kMemGraphics, 55); }
void ThermalDriverBase::SetMemGraphics(int16_t n) { putLong(kMemGraphics, n); }
int16_t ThermalDriverBase::nClearImageEachLabel() const
{
    return m_job.valid ? m_job.nClearImage : getInt(kClearImage, 1);
}
void ThermalDriverBase::SetClearImageEachLabel(int16_t n) { putLong(kClearImage, n); }

// ---- per-label settings and the label file ------------------------------------------------

void ThermalDriverBase::DefaultSettings()
{
    labelDefaults();
    m_storedGraphics.Clear();
    m_captionSizes.Clear();
}

void ThermalDriverBase::NLO_NewData()
{
    trace(QStringLiteral("NLO_NewData()"));
    DefaultSettings();
}

void ThermalDriverBase::NLO_OpenData(jet::Database& db)
{
    trace(QStringLiteral("NLO_OpenData()"));
    openLabelTable(db, m_traits.sTable, m_columns, [this](const QString& s) { trace(s); });
}

void ThermalDriverBase::NLO_CreateTbl(jet::Database& db)
{
    trace(QStringLiteral("NLO_CreateTbl()"));
    ThermalLabelTable::Create(db, m_traits.sTable, m_columns);
}

void ThermalDriverBase::NLO_SaveData(jet::Database& db)
{
    trace(QStringLiteral("NLO_SaveData()"));
    saveLabelTable(db, m_traits.sTable, m_columns, [&] { NLO_CreateTbl(db); });
}

void ThermalDriverBase::NLO_EquateMeTo(const IThermalDriver& other)
{
    trace(QStringLiteral("NLO_EquateMeTo()"));
    // Only a driver of the same language.
    const auto* src = dynamic_cast<const ThermalDriverBase*>(&other);
    if (src && src->nNWPClassID() == nNWPClassID())
        equateLabel(*src);
}

void ThermalDriverBase::snapshotJobSettings()
{
    m_job.valid = false;
    JobSettings j;
    j.lRes = lPrinterResH();
    j.nClearImage = nClearImageEachLabel();
    j.fStockW = fStockWidth();
    j.fStockH = fStockHeight();
    j.valid = true;
    m_job = j;
}

void ThermalDriverBase::SetOrientation(int16_t)
{
    classTrace::Current().LogicErr(m_traits.sModule, QStringLiteral("Let nOrientation()"),
                                   QStringLiteral("Let property called when never expected"));
}

QString ThermalDriverBase::sNWP_DispSettings() const
{
    return ThermalChoices::DispSettings(m_traits.nClassID, m_nNWP_Opt, m_nOORR, fStockWidth(), fStockHeight(),
                                        lPrinterResH(), lPrinterResV());
}

// ---- one label ------------------------------------------------------------------------------

int16_t ThermalDriverBase::DrawCustom(bool& bRetCustomLang, classAtomCol& bucket, bool, IProgressPrinting* clsGress)
{
    trace(QStringLiteral("DrawCustom()"));
    try {
        if (ThermalGraphics::AnyBarcode(bucket.AtomList(), m_traits.pfnForcesImage))
            SetNWP_Opt(3);
        if (m_nNWP_Opt == 3) {
            bRetCustomLang = false;
            return 0;
        }
        bRetCustomLang = true;
        if (const int16_t r = preCheck(bucket); r != 0)
            return r;
        startLabel();
        return runPasses(bucket, clsGress);
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(m_traits.sModule + QStringLiteral("DrawCustom()"), err);
        if (closeThePipe() != 0 && g_bTraceOn) {
            const QString s = QStringLiteral("ERROR - DrawCustom - ") +
                              cmd(QStringLiteral("CloseThePipe in ErrHandler returned error"));
            classTrace::Current().Log(m_traits.bPlainPassTrace ? s : m_traits.sModule + s);
        }
        bRetCustomLang = true;
        return errorStatus(err);
    }
}

void ThermalDriverBase::tracePass(const QString& sHead, const classAtom& atom) const
{
    if (!g_bTraceOn)
        return;
    if (m_traits.bPlainPassTrace)
        classTrace::Current().Log(sHead + Vb::Str(atom.GetAtomID()) + QStringLiteral(" - ") + atom.GetName());
    else
        trace(sHead + QString::number(atom.GetAtomID()) + QStringLiteral(" - ") + atom.GetName());
}

int16_t ThermalDriverBase::runPasses(classAtomCol& bucket, IProgressPrinting* clsGress)
{
    const QList<classAtom*> atoms = bucket.AtomList();
    m_pBucket = &bucket;
    struct Reset {
        classAtomCol*& p;
        ~Reset() { p = nullptr; }
    } reset{m_pBucket};
    for (classAtom* a : atoms) {
        if (!a)
            continue;
        if (clsGress)
            clsGress->LabPercent();
        if (!a->IsToBePrinted()) {
            tracePass(QStringLiteral("DrawCustom() pre-proc skip kid : "), *a);
            continue;
        }
        tracePass(QStringLiteral("DrawCustom() pre-proc: "), *a);
        if (const int16_t r = downloadObject(*a, atoms); r != 0)
            return r;
    }
    for (classAtom* a : atoms) {
        if (!a)
            continue;
        if (clsGress)
            clsGress->LabPercent();
        if (!a->IsToBePrinted())
            continue;
        if (const int16_t r = placeObject(*a); r != 0)
            return r;
    }
    return 0;
}

int16_t ThermalDriverBase::downloadObject(classAtom& atom, const QList<classAtom*>&)
{
    switch (atom.GetType()) {
    case 5: return downloadTextObject(atom);
    case 6: return captionAsGraphic(atom) ? downloadCaption(atom) : int16_t(0);
    case 7: return pictureObject(atom, lPrinterResH());
    default: return 0;
    }
}

int16_t ThermalDriverBase::downloadCaption(classAtom& atom)
{
    float w = 0, h = 0;
    const int16_t r = downloadText(atom, 1, w, h);
    if (r == 0)
        DrawnCap_Set(atom.GetName(), w, h);
    return r;
}

int16_t ThermalDriverBase::placeObject(classAtom& atom)
{
    switch (atom.GetType()) {
    case 1: return drawLine(atom);
    case 2: return drawRectangle(atom);
    case 5:
    case 7: return recallGraphic(atom, 2);
    case 6: {
        // The printer draws the symbol itself: it is measured first, so that one running past
        // the label is reported rather than cut or printed onto the next label.
        bool bPlace = true;
        if (const int16_t r = AtomSymbolFit::PrinterCheck(atom, lPrinterResH(), lPrinterResV(), m_bIgnoreAllDrawErrors, bPlace);
            r != 0 || !bPlace)
            return r;
        const int16_t r = captionAsGraphic(atom) ? recallGraphic(atom, 1) : int16_t(0);
        return r != 0 ? r : drawBarcode(atom);
    }
    default: return 0;   // circles and ellipses have no command
    }
}

// ---- helpers of the command writers ----------------------------------------------------------

int16_t ThermalDriverBase::guarded(const QString& sRoutine, const std::function<int16_t()>& body) const
{
    int16_t nStatus = 0;
    TraceErr e;
    if (!classTrace::Guarded(m_traits.sModule + sRoutine, [&] { nStatus = body(); }, &e))
        return errorStatus(e);
    return nStatus;
}

QString ThermalDriverBase::penDots(const classAtom& atom) const
{
    return inchesToDots(float(double(atom.GetDrawWidth()) * ScreenMetrics::TwipsPerPixelX() / 1440.0));
}

int16_t ThermalDriverBase::shiftPastCaption(const classAtom& atom, bool bTurnedByHeight, float& fN, float& fS,
                                            float& fE, float& fW) const
{
    float w = 0, h = 0;
    if (!m_captionSizes.Get(atom.GetName(), w, h)) {
        classTrace::Current().LogicErr(m_traits.sModule, QStringLiteral("BCPosition_GivenCaption()"),
                                       QStringLiteral("DrawnCap_Get() failed for ") + atom.GetName());
        return 1;
    }
    const int16_t align = atom.GetBcCapAlign();
    if (align < 4 || align > 6)
        return 0;
    const float across = bTurnedByHeight ? h : w;
    switch (atom.GetRotation()) {
    case 0: fN += h; fS += h; break;
    case 1: fW += across; fE += across; break;
    case 2: fN -= h; fS -= h; break;
    case 3: fW -= across; fE -= across; break;
    default: break;
    }
    return 0;
}

// ---- the end of a sheet, of a document and of a job ----------------------------------------

int16_t ThermalDriverBase::PrintJob_PageIsDone()
{
    trace(QStringLiteral("PrintJob_PageIsDone()"));
    if (m_nNWP_Opt != 3)
        return 0;
    trace(QStringLiteral("PrintJob_PageIsDone() calling SendAsImage()..."));
    const int16_t r = sendPageImage();
    if (r != 0)
        trace(QStringLiteral("SendAsImage() - returned error = ") + QString::number(r));
    return r;
}

int16_t ThermalDriverBase::NewPage()
{
    trace(QStringLiteral("NewPage()"));
    int16_t r = endOfPage(true);
    if (r == 0 && nClearImageEachLabel() == 1) {
        trace(QStringLiteral("NewPage() calling ") + cmd(QStringLiteral("ClearImageBuffer()")));
        r = clearImageBuffer(false);
    }
    return r;
}

int16_t ThermalDriverBase::EndDoc(int16_t nBlankLabels)
{
    trace(QStringLiteral("EndDoc()"));
    if (!m_Pipe)
        return 0;
    int16_t r = endOfPage(true);
    if (r == 0 && nBlankLabels > 0)
        r = blank(nBlankLabels);
    // A close that fails (a job the scheduler did not take, a file not
    // written out) fails the document.
    const int16_t rClose = closeThePipe();
    if (r == 0)
        r = rClose;
    trace(QStringLiteral("EndDoc() -- DEBUG INFO --  # of Graphics = ") + QString::number(m_nGraphicsCount) +
          QStringLiteral(" Cummulative Filesize = ") + QString::number(m_lGraphicsBytes));
    return r;
}

int16_t ThermalDriverBase::KillDoc()
{
    trace(QStringLiteral("KillDoc()"));
    return killTheDoc();
}

void ThermalDriverBase::PrintJob_End()
{
    trace(QStringLiteral("PrintJob_End()"));
    m_lLabelCount = 0;
    m_lJobLabels = 0;
    m_bJobFileStarted = false;
    m_bIgnoreAllDrawErrors = false;
    endValueReports();
    closeThePipe();
}

// ---- the document's channel and the command writers ----------------------------------------

int16_t ThermalDriverBase::initPipe()
{
    const QString where = cmd(QStringLiteral("InitPipe()"));
    trace(where);
    const QString spool = m_traits.bPlainSpoolTrace ? where + QStringLiteral(" SetWinPrinter() failed, returned error=")
                                                    : QString();
    return ThermalChannel::Make(channelRequest(m_bJobFileStarted), m_traits.sModule, where, m_Pipe, spool);
}

int16_t ThermalDriverBase::openTarget(const QString& sWhere)
{
    if (!m_Pipe)
        return NWOChannels::kErrNotOpen;
    const int16_t r = m_Pipe->OpenTarget();
    if (r != 0) {
        const QString text = g_objPtResource.ID_EXTRA_String155() + QString::number(r) + QStringLiteral("\r\n\r\n - ") +
                             m_traits.sModule + sWhere;
        DialogService::Current().MsgBox(text, Vb::vbOKOnly, AppInfo::ProgramTitle());
        trace(text);
    }
    return r;
}

int16_t ThermalDriverBase::closeThePipe()
{
    trace(cmd(QStringLiteral("CloseThePipe()")));
    dropJobSettings();
    if (!m_Pipe) {
        m_out.Clear();
        return 0;
    }
    const int16_t rFlush = flush();
    std::unique_ptr<INWOChannel> pipe = std::move(m_Pipe);
    const int16_t rClose = pipe->CloseTarget();
    return rFlush != 0 ? rFlush : rClose;
}

int16_t ThermalDriverBase::blurtCR(const QString& sText)
{
    if (g_bTraceOn)
        trace(cmd(QStringLiteral("BlurtCR()^^^^^^^^^^^^^BLURTING : '")) + sText + QStringLiteral("'"));
    return m_out.Add(m_Pipe.get(), sText, true, m_traits.sModule + cmd(QStringLiteral("BlurtCR()")));
}

int16_t ThermalDriverBase::flush()
{
    return m_out.Flush(m_Pipe.get(), m_traits.sModule + cmd(QStringLiteral("BlurtCR()")));
}

int16_t ThermalDriverBase::clearImageBuffer(bool bLead)
{
    if (m_traits.bTraceClear)
        trace(cmd(QStringLiteral("ClearImageBuffer()")));
    return blurtCR(bLead ? QStringLiteral("\r\n") + m_traits.sClearCmd : m_traits.sClearCmd);
}

int16_t ThermalDriverBase::endOfPage(bool bCopies)
{
    trace(cmd(QStringLiteral("EndOfPage(")) + tf(bCopies) + QStringLiteral(")"));
    if (!bCopies)
        return blurtCR(m_traits.sPrintCmd + QStringLiteral("1,1"));
    const int16_t copies = m_owner ? m_owner->nLblCopies() : int16_t(1);
    return blurtCR(m_traits.sPrintCmd + QString::number(copies) + QStringLiteral(",1"));
}

int16_t ThermalDriverBase::blank(int16_t n)
{
    trace(cmd(QStringLiteral("Blank(")) + QString::number(n) + QStringLiteral(")"));
    const QString failed = cmd(QStringLiteral("Blank() "));
    for (int16_t i = 1; i <= n; ++i) {
        int16_t r = clearImageBuffer(false);
        if (r != 0) {
            trace(failed + cmd(QStringLiteral("ClearImageBuffer() returned error=")) + QString::number(r));
            return r;
        }
        r = endOfPage(false);
        if (r != 0) {
            trace(failed + cmd(QStringLiteral("EndOfPage() returned error=")) + QString::number(r));
            return r;
        }
    }
    return 0;
}

int16_t ThermalDriverBase::killTheDoc()
{
    const QString name = cmd(QStringLiteral("KillTheDoc()"));
    trace(name);
    int16_t r = 0;
    if (!m_Pipe) {
        trace(name + QStringLiteral(" BUT m_Pipe is NOTHING!!!"));
    } else {
        trace(name + QStringLiteral(" calling ") + cmd(QStringLiteral("BlurtCR(ClearImageBuffer)")));
        r = blurtCR(m_traits.sClearCmd);
        if (r == 0)
            r = flush();
    }
    closeThePipe();
    return r;
}

QString ThermalDriverBase::inchesToDots(float fInches) const
{
    double n = Vb::RoundHalfEven(double(fInches) * double(lPrinterResH()));
    if (n < 0)
        n = 1;
    if (n > 9999)
        n = 9999;
    return QString::number(int32_t(n));
}

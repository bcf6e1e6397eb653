// The ZPL II driver: the object, the job flow and the channel, and the
// geometry helpers the object writers share.
#include "printers/zpl/classZPL.h"

#include "core/AppInfo.h"
#include "core/AtomSymbology.h"
#include "core/classTrace.h"
#include "model/AtomSymbolFit.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "print/IProgressPrinting.h"
#include "print/classPrinterMDI.h"
#include "printers/ThermalChannel.h"
#include "printers/ThermalGraphics.h"
#include "text/classPtResource.h"

#include <atomic>
#include <cmath>

namespace {
const QString kPre = QStringLiteral("classZPL::");
// Counts the living drivers, including short-lived ones such as the defaults object in the
// settings dialog.
std::atomic<int> g_liveCount{0};

// Symbologies the printer has no field for: the label prints as one image.
bool forcesImage(const classAtom& a)
{
    using namespace AtomSym;
    const int16_t nSym = a.GetBcSym();
    return IsPdf417Family(nSym) || nSym == kDataMatrix || IsRss(nSym) || nSym == kItf14 || nSym == kIsbn;
}

// Symbologies whose printer command draws its own human-readable line (or none).
bool noCaptionDownload(int16_t nSym)
{
    using namespace AtomSym;
    return IsUpcEanFamily(nSym) || nSym == kPdf417 || nSym == kMaxiCode || nSym == kDataMatrix;
}
}

classZPL::classZPL() : ThermalPrinterSettings(kClassID, kPre, QStringLiteral("out.txt"))
{
    ++g_liveCount;
    trace(kPre + QStringLiteral("Initialize()"));
    DefaultSettings();
}

classZPL::~classZPL()
{
    --g_liveCount;
    trace(kPre + QStringLiteral("Terminate()"));
    // An exception that left a destructor would end the program, so a failing close is logged and
    // dropped.
    try {
        zpl_CloseThePipe();
    } catch (...) {
        classTrace::Current().SysError(kPre + QStringLiteral("Terminate()"), TraceErr::FromCurrentException());
    }
    m_Pipe.reset();
}

int classZPL::LiveCount() { return g_liveCount; }

void classZPL::Register()
{
    ThermalDrivers::Register(kClassID, [] { return std::make_unique<classZPL>(); });
}

void classZPL::trace(const QString& s) const
{
    if (g_bTraceOn)
        classTrace::Current().Log(s);
}

// Writes one piece of ZPL to the channel. Without a channel it returns an error code instead of
// failing on a null pointer, so callers need to test just the status.
int16_t classZPL::blurt(const QString& s)
{
    if (!m_Pipe) {
        trace(kPre + QStringLiteral("write without an open document: ") + s.left(40));
        return NWOChannels::kErrNotOpen;
    }
    return m_Pipe->Blurt(s);
}

// --- channel -----------------------------------------------------------------

int16_t classZPL::zpl_InitPipe(bool bAppend)
{
    m_Pipe.reset();
    // A channel source replaces the whole choice of destination, and bAppend has no effect on it.
    // A source that yields nothing counts as error 1.
    if (m_channelSource) {
        m_Pipe = m_channelSource();
        return m_Pipe ? int16_t(0) : int16_t(1);
    }
    ThermalChannel::Request req = channelRequest(bAppend);
    req.bBinaryFile = false;
    return ThermalChannel::Make(req, kPre, QStringLiteral("StartDoc()"), m_Pipe,
                                QStringLiteral("zpl_InitPipe() SetWinPrinter() failed, returned error="));
}

int16_t classZPL::zpl_CloseThePipe()
{
    // Ends the document's fixed resolution and height, so zpl_InchesToDots() and stockHeight()
    // read the live settings again. m_Pipe itself stays set until the next zpl_InitPipe() or the
    // destructor; KillDoc() followed by PrintJob_End() therefore calls CloseTarget() twice.
    m_lDocResH = 0;
    m_fDocStockHeight = 0;
    return m_Pipe ? m_Pipe->CloseTarget() : int16_t(0);
}

// --- job ---------------------------------------------------------------------

int16_t classZPL::StartDoc()
{
    // A job's later documents (after an EndDoc between sheets) continue its file.
    int16_t status = zpl_InitPipe(m_bJobStarted);
    if (status == 0)
        status = m_Pipe->OpenTarget();
    if (status != 0) {
        trace(kPre + QStringLiteral("StartDoc - zpl_InitPipe or OpenTarget failed:  ") + QString::number(status));
        return status;
    }
    // Set after a successful open, so a failed first attempt doesn't make the next one append.
    m_bJobStarted = true;
    // Resolution and height are fixed for the whole document, so a settings change halfway can't
    // mix two scales. Both must be set before the header below converts its length.
    m_lDocResH = lPrinterResH();
    m_fDocStockHeight = fStockHeight();
    // The first short format deletes stored objects; the second ^XA opens the label and stays open
    // until NewPage() or EndDoc(). Six inches at 203 dots per inch gives ^LL1218. The setup string
    // comes after the length, so it can replace it, but ^LH0,0 then puts the label home back to
    // the corner.
    return blurt(QStringLiteral("^XA^ID*.*^XZ^XA^LL") + zpl_InchesToDots(fStockHeight()) + m_sUSS +
                 QStringLiteral("^LH0,0"));
}

int16_t classZPL::NewPage()
{
    // Closes the current label with its copy count and at once opens the next, so the fields that
    // follow have a format to go into.
    return blurt(QStringLiteral("^PQ") + QString::number(copies()) + QStringLiteral(",0,1,N^XZ^XA"));
}

int16_t classZPL::EndDoc(int16_t nBlanks)
{
    if (!m_Pipe)
        return 0;
    int16_t status = blurt(QStringLiteral("^PQ") + QString::number(copies()) + QStringLiteral(",0,1,N^XZ"));
    // Blanks are left out when the closing text couldn't be written, but the channel is closed in
    // either case. The first error wins over one from closing. m_bJobStarted stays true, so a
    // following StartDoc() continues the job.
    if (status == 0 && nBlanks > 0)
        status = zpl_Blanks(nBlanks);
    const int16_t closed = zpl_CloseThePipe();
    if (closed != 0)
        trace(kPre + QStringLiteral("EndDoc - ERROR - Close Target returned FALSE"));
    return status != 0 ? status : closed;
}

int16_t classZPL::zpl_Blanks(int16_t nCount)
{
    int16_t status = 0;
    for (int i = 1; i <= nCount; ++i) {
        // An empty format with ^PH feeds one label. A count of zero or less sends nothing and
        // returns 0.
        status = blurt(QStringLiteral("^XA^PH^XZ"));
        if (status != 0) {
            trace(kPre + QStringLiteral("zpl_Blanks() m_Pipe.Blurt() returned error=") + QString::number(status));
            break;
        }
    }
    return status;
}

int16_t classZPL::KillDoc()
{
    // Cleared even without a channel, so the next StartDoc() begins a new file instead of
    // appending.
    m_bJobStarted = false;
    if (!m_Pipe)
        return 0;
    // Cancel all: whether the printer took it or not, the document closes.
    m_Pipe->Blurt(QStringLiteral("~JA"));
    return zpl_CloseThePipe();
}

void classZPL::PrintJob_End()
{
    m_bJobStarted = false;
    // Back to zero so that the next job shows its warnings about unsupported objects again.
    m_nLabelsSoFar = 0;
    m_bIgnoreAllDrawErrors = false;
    endValueReports();
    zpl_CloseThePipe();
}

int16_t classZPL::PrintJob_PageIsDone()
{
    // In the other mode DrawCustom() has already written the label as fields, and sending an image
    // as well would print it twice.
    if (m_nNWP_Opt != 3)
        return 0;
    trace(kPre + QStringLiteral("PrintJob_PageIsDone() calling zpl_SendAsImage()..."));
    const int16_t status = zpl_SendAsImage();
    if (status != 0)
        trace(kPre + QStringLiteral("zpl_SendAsImage() - returned error = ") + QString::number(status));
    return status;
}

// Writes one label as ZPL in two passes: first the graphics the printer must hold, then the fields
// that recall them. With bRetCustomLang false and status 0 nothing was written, and the label goes
// out through PrintJob_PageIsDone(). An error status returned from either pass leaves the channel
// open for the caller to end; an exception closes it here.
int16_t classZPL::DrawCustom(bool& bRetCustomLang, classAtomCol& objBeachPail, bool bFirstLabelInJob,
                             IProgressPrinting* clsPROGress)
{
    int16_t status = 0;
    try {
        const QList<classAtom*> atoms = objBeachPail.Atoms();
        m_pBucket = &objBeachPail;
        // 1. Symbologies without a ZPL field switch the document to one image.
        if (ThermalGraphics::AnyBarcode(atoms, forcesImage))
            SetNWP_Opt(3);
        if (m_nNWP_Opt == 3) {
            bRetCustomLang = false;
            return 0;
        }
        bRetCustomLang = true;
        if (m_nLabelsSoFar == 0)
            nativeWarnings(atoms);
        // Stops at the maximum, since signed overflow is undefined and a wrap could come back to 0
        // and repeat the warnings.
        if (m_nLabelsSoFar < INT32_MAX)
            ++m_nLabelsSoFar;

        // 2. Downloads.
        QList<int32_t> notLoaded;
        for (classAtom* a : atoms) {
            if (clsPROGress)
                clsPROGress->LabPercent();
            const bool printable = a->IsToBePrinted();
            if (g_bTraceOn)
                trace((printable ? QStringLiteral("DrawCustom() pre-proc: ") : QStringLiteral("DrawCustom() pre-proc skip kid : ")) +
                      QStringLiteral(" ") + QString::number(a->GetAtomID()) + QStringLiteral(" - ") + a->GetName());
            if (!printable)
                continue;
            // An object that is static throughout was downloaded with the job's first label, so
            // its graphic is reused.
            if (!bFirstLabelInJob && a->AmIAllStatic(atoms))
                continue;
            switch (a->GetType()) {
            case 5:
                status = zpl_DownloadText(*a);
                break;
            case 6:
                // Skipped when the printer draws the readable line itself or when the caption
                // alignment is 0, which stands for no caption.
                if (!noCaptionDownload(a->GetBcSym()) && a->GetBcCapAlign() != 0)
                    status = zpl_DownloadHRC(*a);
                break;
            case 7:
                status = zpl_DownloadPicture(*a);
                if (status == -1) {   // nothing to show: its old graphic is gone, and not recalled
                    notLoaded << a->GetAtomID();
                    status = 0;
                }
                break;
            default:
                break;
            }
            if (status != 0)
                return status;
        }

        // 3. Fields.
        for (classAtom* a : atoms) {
            if (clsPROGress)
                clsPROGress->LabPercent();
            if (!a->IsToBePrinted())
                continue;
            bool escaped = false;
            // The name is escaped because a ^ or ~ in it would end the comment and start a
            // command.
            const QString comment = QStringLiteral("^FX---") + zpl_Escape(a->GetName(), escaped) + QStringLiteral("---^FS");
            if (g_bTraceOn)
                trace(QStringLiteral("DrawCustom() writing - ") + comment);
            status = blurt(comment);
            if (status != 0)
                return status;
            switch (a->GetType()) {
            case 1:
                status = zpl_AsLine(*a);
                break;
            case 2:
                status = zpl_AsRectangle(*a);
                break;
            case 5:
                // Text was downloaded as a graphic in the first pass, so it is recalled the same
                // way as a picture.
                status = zpl_AsPicture(*a);
                break;
            case 7:
                if (!notLoaded.contains(a->GetAtomID()))
                    status = zpl_AsPicture(*a);
                break;
            case 6: {
                // Measured before the printer draws it, as the office path does.
                bool bPlace = true;
                status = AtomSymbolFit::PrinterCheck(*a, lPrinterResH(), lPrinterResV(), m_bIgnoreAllDrawErrors, bPlace);
                // With bPlace false the barcode is left out and the label carries on without an
                // error.
                if (status == 0 && bPlace)
                    status = zpl_AsDevEzor(*a);
                break;
            }
            default:
                break;
            }
            if (status != 0)
                return status;
        }
        return 0;
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QStringLiteral("DrawCustom() caught error"), err);
        if (zpl_CloseThePipe() != 0)
            trace(QStringLiteral("ERROR - DrawCustom - zpl_CloseThePipe in ErrHandler returned error"));
        // Never passes on an error number of 0, which the caller would take for success.
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
}

// Collects one line for each printable object of type 3 or 4 and each sloped line, then shows them
// in a single message. A label without such objects shows nothing.
void classZPL::nativeWarnings(const QList<classAtom*>& atoms)
{
    QString lines;
    for (const classAtom* a : atoms) {
        if (!a->IsToBePrinted())
            continue;
        QString what;
        if (a->GetType() == 3)
            what = g_objPtResource.ID_CLS_ZPL_CIRCLES_NOT_SUPPORTED();
        else if (a->GetType() == 4)
            what = g_objPtResource.ID_EXTRA_String131();
        else if (a->GetType() == 1 && !zpl_bIsHorizontal(*a) && !zpl_bIsVertical(*a))
            what = g_objPtResource.ID_CLS_ZPL_SLOPED_LINES_NOT_SUPPORTED();
        if (!what.isEmpty())
            lines += QStringLiteral("\r\n\t\t") + g_objPtResource.ID_EXTRA_String125() + a->GetName() +
                     QStringLiteral(" - ") + what;
    }
    if (lines.isEmpty())
        return;
    const QString title = AppInfo::ProductName() + QStringLiteral(" ") + g_objPtResource.ID_EXTRA_String122() +
                          QStringLiteral(" ") + g_objPtResource.ID_EXTRA_String133() + QStringLiteral(" - '") +
                          sPreenterName() + QStringLiteral("'");
    const QString prompt = g_objPtResource.ID_EXTRA_String133() + QStringLiteral("\r\n") + lines;
    trace(kPre + QStringLiteral("DrawCustom() WARNING - ") + title + QStringLiteral(" // ") + prompt);
    DialogService::Current().MsgBox(prompt, Vb::vbOKOnly, title);
}

QString classZPL::sDisp_PrinterLoc() const
{
    QString s = QStringLiteral("ZPLII");
    if (nNWP_Dest() == 3)
        return s + g_objPtResource.ID_EXTRA_String147() + sNWP_File();
    return s + g_objPtResource.ID_EXTRA_String148() + sPorteName();
}

// --- helpers -----------------------------------------------------------------

int16_t classZPL::copies() const { return m_owner ? m_owner->nLblCopies() : int16_t(1); }
float classZPL::labelLeft() const { return m_owner ? m_owner->fLabelLeft() : 0.0f; }
float classZPL::labelTop() const { return m_owner ? m_owner->fLabelTop() : 0.0f; }

QString classZPL::zpl_InchesToDots(double v) const
{
    const double dots = double(m_lDocResH > 0 ? m_lDocResH : lPrinterResH()) * v;
    double r = Vb::RoundHalfEven(dots);
    if (r < 0)
        r = 1;
    if (r > 9999)
        r = 9999;
    return QString::number(int32_t(r));
}

float classZPL::stockHeight() const { return m_fDocStockHeight > 0 ? m_fDocStockHeight : fStockHeight(); }

// Landscape turns the label a quarter, so the design's right edge becomes the printed top,
// measured back from the stock height. With a height of 6, no label offset and an object from 1 to
// 2.5 across, the top is 3.5 and zpl_Bottom() gives 5: the width of 1.5 has become the height.
float classZPL::zpl_Top(const classAtom& a) const
{
    if (m_nOrient == 2) {
        const float H = stockHeight();
        // For text turned by a quarter, GetHeight() is taken as its extent across the design, in
        // place of the object's east edge.
        if (a.GetType() == 5 && (a.GetRotation() == 1 || a.GetRotation() == 3))
            return H - (labelLeft() + a.GetLeft() + a.GetHeight());
        return H - (labelLeft() + a.MyEast());
    }
    return labelTop() + a.MyNorth();
}

float classZPL::zpl_Right(const classAtom& a) const
{
    return m_nOrient == 2 ? labelTop() + a.MySouth() : labelLeft() + a.MyEast();
}

float classZPL::zpl_Bottom(const classAtom& a) const
{
    return m_nOrient == 2 ? stockHeight() - (labelLeft() + a.MyWest()) : labelTop() + a.MySouth();
}

float classZPL::zpl_Left(const classAtom& a) const
{
    return m_nOrient == 2 ? labelTop() + a.MyNorth() : labelLeft() + a.MyWest();
}

bool classZPL::zpl_bIsHorizontal(const classAtom& a) const
{
    // Judges the line as printed: in landscape a line with equal X values comes out horizontal.
    // The comparison is exact, so the slightest slope counts as neither horizontal nor vertical.
    return m_nOrient == 2 ? a.GetX1() == a.GetX2() : a.GetY1() == a.GetY2();
}

bool classZPL::zpl_bIsVertical(const classAtom& a) const
{
    return m_nOrient == 2 ? a.GetY1() == a.GetY2() : a.GetX1() == a.GetX2();
}

int16_t classZPL::zpl_PrinterRotation(int16_t nRotation) const
{
    // Landscape adds one quarter turn and wraps: 3 becomes 0. Portrait passes the number through
    // unchecked, so zpl_RotationLetter() has to cope with others.
    if (m_nOrient != 2)
        return nRotation;
    switch (nRotation) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    default: return 0;
    }
}

QString classZPL::zpl_RotationLetter(int16_t nRotation)
{
    // The numbers count quarter turns counter-clockwise, while ZPL's R is a clockwise one; hence 1
    // maps to B and 3 to R. An unknown number gives an empty string.
    switch (nRotation) {
    case 0: return QStringLiteral("N");
    case 1: return QStringLiteral("B");
    case 2: return QStringLiteral("I");
    case 3: return QStringLiteral("R");
    default: return {};
    }
}

float classZPL::penInches(const classAtom& a) const
{
    // Pixels to twips to inches, at 1440 twips an inch. A width of 2 at 15 twips per pixel is
    // about 0.0208 inch, or 4 dots at 203 per inch.
    return float(a.GetDrawWidth()) * float(ScreenMetrics::TwipsPerPixelX()) / 1440.0f;
}

QString classZPL::zpl_Escape(const QString& value, bool& bEscaped)
{
    bEscaped = false;
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        const ushort u = c.unicode();
        // The underscore is escaped as well, since it introduces the hex codes and a literal one
        // could be read as a code. "A^B" becomes "A_5EB". The printer decodes this in fields
        // marked with ^FH, and bEscaped tells the caller that something was replaced.
        if (u == '^' || u == '~' || u == '_' || u < 0x20 || u == 0x7F) {
            out += QLatin1Char('_') + QStringLiteral("%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
            bEscaped = true;
        } else {
            out += c;
        }
    }
    return out;
}

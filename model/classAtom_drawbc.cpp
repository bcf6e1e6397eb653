// Barcode objects: the drawing record and its side records, the hand-over to
// the barcode drawing library, the error note on the target, the caption
// text, and the PDF417 size estimate of the thermal drivers.

#include "model/classAtom.h"

#include "barform/barform32.h"
#include "core/AtomSymbology.h"
#include "core/COMutils.h"
#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "model/AtomBarRecords.h"
#include "model/AtomDrawContext.h"
#include "model/AtomSymbolFit.h"
#include "model/AtomValueRules.h"
#include "model/IAtomDocument.h"
#include "platform/Codec1252.h"
#include "platform/DeviceContext.h"
#include "platform/VbError.h"
#include "text/PtText.h"

#include <QImage>

#include <vector>

namespace {

// Turns a barcode object's stored fields into the record the barcode library draws from, draws it
// and keeps the size that came out. DrawAsDevEzor() has bcInfo() fill the record, checks the fit
// when printing, draws, and stores the size only on success. The caption comes from
// DeriveTheCaption(), which reads m_sLastCaptionText and m_sLastValue instead of an argument, so
// these must be current when it runs. GetPDF417_EstRowCol() fills a record of its own and draws it
// into memory to learn the rows and columns. Object lengths are in inches and record lengths in
// thousandths of an inch.
const QString kModule = QStringLiteral("classAtom::");
// A value the library's single-byte text cannot hold.
constexpr int16_t kErrIllegalCharacter = 32505;
// The last number of the range 30000 to 30031 that AtomDrawErrorText::Of() looks up in the
// program's own texts; 32505 lies outside it and gets its text from the drawing library.
constexpr int16_t kErrNotPdf417 = 30031;

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kModule + s);
}

// For a symbology not listed here m_bBcCheckInCaption has no effect on the caption.
bool hasCaptionCheck(int16_t nSym)
{
    using namespace AtomSym;
    return IsCode39(nSym) || IsCode128Family(nSym) || nSym == kI2of5 || nSym == kCodabar || nSym == kMsi ||
           nSym == kItf14;
}

// Keeps the low byte only, so callers must sort out negative results first: -1 would become 255
// and show as a letter.
QString charOfCode(int32_t d) { return QString(Codec1252::DecodeByte(static_cast<unsigned char>(d & 0xFF))); }

}

// ---- caption ----

bool classAtom::IsCodabarStartStop(const QString& sChar)
{
    // Capitals only. An empty string gives false, so right(1) of an empty caption can be passed
    // in.
    return sChar == QLatin1String("A") || sChar == QLatin1String("B") || sChar == QLatin1String("C")
        || sChar == QLatin1String("D");
}

// Builds the readable text in a fixed order: clean and trim, append the check character, then add
// or remove start and stop characters. The check character therefore lands inside the start and
// stop pair.
QString classAtom::DeriveTheCaption(const QString& sHrText) const
{
    Q_UNUSED(sHrText);
    // Control characters become blanks; then the blanks at both ends go.
    QString sCap = m_sLastCaptionText;
    for (QChar& c : sCap)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    while (sCap.startsWith(QLatin1Char(' ')))
        sCap.remove(0, 1);
    while (sCap.endsWith(QLatin1Char(' ')))
        sCap.chop(1);
    if (m_nType != AtomKind::Devezor)
        return sCap;

    const int16_t nSym = m_nBcSym;
    if (hasCaptionCheck(nSym) && m_bBcCheckInCaption) {
        const int32_t nEncoder = Globals1::fnbBcSymDLLConvert(nSym);
        // Room for the MSI digit that the first call appends.
        const QByteArray bytes = Codec1252::Encode(m_sLastValue);
        const int32_t nBufSize = int32_t(bytes.size()) + 8;
        // A copy, because the library writes into the buffer. Five data bytes make a buffer of 13
        // whose zero filling ends the text.
        std::vector<char> text(bytes.constBegin(), bytes.constEnd());
        text.resize(size_t(nBufSize), '\0');
        const int32_t d = BC_GetCheckDigit(nEncoder, text.data(), nBufSize);
        // A failed calculation costs the caption its check character only; the start and stop
        // handling below still runs.
        if (d < 0) {
            trace(QStringLiteral("Derive the caption: BC_GetCheckDigit failed, returned error = ") + QString::number(d)
                  + QStringLiteral(" for input string of '") + m_sLastCaptionText + QLatin1Char('\''));
        } else {
            QString sCheck = charOfCode(d);
            // The digit shown here is worked out from the value itself; the library's result
            // serves only to tell that its call succeeded.
            if (nSym == AtomSym::kUccEan128 || (nSym == AtomSym::kCode128 && m_bBcUCCEAN128))
                sCheck = AtomValueRules::UccCheckDigit(m_sLastValue);
            // The check character belongs before the stop letter, so that letter goes first:
            // "A1234A" with check 5 becomes "A12345", and the block below closes it with A again
            // when start and stop are shown.
            if (nSym == AtomSym::kCodabar) {
                if (!sCap.isEmpty() && IsCodabarStartStop(sCap.right(1)))
                    sCap.chop(1);
                if (m_nBcCheckDigitType == 1)
                    sCheck = Globals2::fn_CodabarChkDigit1(m_sLastValue);
            }
            // Codes 176 to 179 stand for Code 39 punctuation here. Decoded as plain bytes they
            // would show as a degree sign, a plus-minus sign and raised digits.
            if (AtomSym::IsCode39(nSym)) {
                switch (d) {
                case 178: sCheck = QStringLiteral("$"); break;
                case 179: sCheck = QStringLiteral("%"); break;
                case 176: sCheck = QStringLiteral("+"); break;
                case 177: sCheck = QStringLiteral("/"); break;
                default: break;
                }
            }
            sCap += sCheck;
            // Interleaved 2 of 5 encodes digits in pairs, so the count must be even: "1234" with
            // check 8 is "12348" and becomes "012348".
            if ((nSym == AtomSym::kI2of5 || nSym == AtomSym::kItf14) && sCap.size() % 2 == 1)
                sCap.prepend(QLatin1Char('0'));
            // The same buffer goes in again because it now ends with the first digit, and the
            // second digit is computed over both. Starting afresh from m_sLastValue would yield
            // the first digit twice.
            if (nSym == AtomSym::kMsi && m_bBcCheck) {
                const int32_t d2 = BC_GetCheckDigit(nEncoder, text.data(), nBufSize);
                if (d2 >= 0)
                    sCap += charOfCode(d2);
            }
        }
    }

    if (AtomSym::IsCode39(nSym)) {
        if (m_bBcShowStartStop)
            sCap = QLatin1Char('*') + sCap + QLatin1Char('*');
    } else if (nSym == AtomSym::kCodabar) {
        // Only missing letters are added: "1234" becomes "A1234A", while "C1234D" stays as it is.
        if (m_bBcShowStartStop) {
            if (sCap.isEmpty() || !IsCodabarStartStop(sCap.left(1)))
                sCap.prepend(QLatin1Char('A'));
            if (!IsCodabarStartStop(sCap.right(1)))
                sCap += QLatin1Char('A');
        } else {
            // At most one letter goes from each end. The second test for empty is needed because a
            // caption of just "A" is used up by the first removal.
            if (!sCap.isEmpty() && IsCodabarStartStop(sCap.left(1)))
                sCap.remove(0, 1);
            if (!sCap.isEmpty() && IsCodabarStartStop(sCap.right(1)))
                sCap.chop(1);
        }
    } else if (AtomSym::IsCode128Family(nSym)) {
        // Drops at most two leading characters of code 178 or 185; one further inside the text
        // stays. The length is tested on each turn as the first removal may empty the caption.
        for (int i = 0; i < 2; ++i)
            if (!sCap.isEmpty() && (sCap.at(0).unicode() == 178 || sCap.at(0).unicode() == 185))
                sCap.remove(0, 1);
    }
    return sCap;
}

// ---- the record ----

float classAtom::Get_Derived_BcBarWidth() const
{
    // The record's width field has two meanings: a UPC/EAN percentage such as 100 goes in
    // unchanged, while 0.013 inch goes in as 13.
    return AtomSym::IsUpcEanFamily(m_nBcSym) ? m_fBcBarWidth_Percent : m_fBcBarWidth * 1000.0f;
}

// Fills r and returns 0 or an error number. The caller must not draw when r.value is empty or the
// result is not 0. Each way out calls r.Bind() after the last change to the byte arrays; a new
// exit or field has to keep that order.
int16_t classAtom::bcInfo(DeviceContext& oTarget, int16_t nWorkPallette, int16_t nMagnification,
                          AtomBarRecords& r)
{
    trace(QStringLiteral("bcInfo() BEGIN"));
    trace(QStringLiteral("DrawAsDevEzor() Symbology=") + Globals1::fnbBcSymStr(m_nBcSym));
    const int16_t nSym = m_nBcSym;
    r.rec.bCheckDigit = m_bBcCheck && nSym != AtomSym::kUpcE ? 1 : 0;

    QString sValue = GimmeTextBCStringValue(nWorkPallette, 2, true);
    // An empty value is no error: nothing is drawn, nothing is reported and the object keeps its
    // stored size.
    if (sValue.isEmpty()) {
        r.Bind();
        return 0;
    }
    // Must precede the encoding, since the PDF417 data length further down counts the bytes of the
    // converted text.
    if (m_bBcMapCrLfToCr)
        sValue = COMutils::CrLfToCr(sValue);
    if (!Codec1252::CanEncode(sValue)) {
        // The library's text is single-byte: a character without a byte would
        // encode other data than the value shows.
        trace(QStringLiteral("bcInfo() the value holds a character the barcode cannot carry"));
        r.value = Codec1252::Encode(sValue);
        r.Bind();
        return kErrIllegalCharacter;
    }
    r.value = Codec1252::Encode(sValue);
    const QPointF m = AtomDrawContext::Margins();
    r.rec.nSymbology = Globals1::fnbBcSymDLLConvert(nSym);
    r.rec.nUnits = 5;
    r.rec.fTotalHeight = AtomSym::IsUpcEanFamily(nSym) && !m_bBcSpecifyHeight ? 1.0f : 0.0f;
    r.rec.fBarHeight = (AtomSym::IsUpcEanFamily(nSym) ? m_fBcUpcEanBarHeight : m_fBcBarHeight) * 1000.0f;
    // The position is taken relative to the target's own origin: margin 0.25 plus left 1.5 less an
    // origin of 0.25 gives 1500.
    r.rec.fLeft = float((m.x() + m_fLeft - oTarget.ScaleLeft()) * 1000.0);
    r.rec.fTop = float((m.y() + m_fTop - oTarget.ScaleTop()) * 1000.0);
    r.rec.fDrawnWidth = 0;
    r.rec.fDrawnHeight = 0;
    r.rec.nRatio = m_nBcRatio;
    r.rec.fBarWidth = Get_Derived_BcBarWidth();
    r.rec.nRotation = m_nRotation;
    r.rec.nZoomPercent = nMagnification;
    r.rec.lBarColor = BarColorRef(m_lForeColor);
    r.rec.lBackColor = BarColorRef(m_lFillColor);

    // The returned text is dropped; the call with 1 is made for the state it leaves to
    // DeriveTheCaption() on the next line. The data was already taken with 2 above, so the two
    // calls cannot be merged.
    GimmeTextBCStringValue(nWorkPallette, 1, true);
    r.caption = Codec1252::Encode(DeriveTheCaption(QString()));
    r.fontName = Codec1252::Encode(m_sFontName);
    r.rec.nFontSize = m_nFontSize;
    // One bit for each style, so bold and italic together give 3.
    r.rec.nFontStyle = (m_bFontBold ? 1 : 0) | (m_bFontItalic ? 2 : 0) | (m_bFontUnder ? 4 : 0) | (m_bFontStrike ? 8 : 0);
    r.rec.nCapAlign = m_nBcCapAlign;
    r.rec.lTextColor = BarColorRef(m_lForeColor);

    int16_t nResult = 0;
    if (AtomSym::IsPdf417Family(nSym)) {
        r.pdf.nCols = m_n2Dcols;
        r.pdf.nRows = m_n2DRows;
        r.pdf.nErrLevel = m_n2DErrLvl;
        r.pdf.bTruncate = m_b2DTruncate ? -1 : 0;
        r.pdf.nDataLength = int32_t(r.value.size());
    } else if (nSym == AtomSym::kMaxiCode) {
        r.maxi.nMode = m_nBcMaxiMode;
        IAtomDocument* doc = AtomDocuments::Find(m_nInternalID);
        QByteArray* fields[3] = {&r.postalCode, &r.countryCode, &r.serviceClass};
        const int16_t props[3] = {42, 43, 44};
        // Properties 42, 43 and 44 fill postal code, country code and class of service in that
        // order. The first error ends the loop and becomes the result, which keeps the caller from
        // drawing with the remaining fields unset.
        for (int i = 0; i < 3 && nResult == 0; ++i) {
            int16_t nErr = 0;
            const QString s = GetProton_SValue(props[i], false, nWorkPallette, doc, nErr);
            if (nErr != 0)
                nResult = nErr;
            else
                *fields[i] = Codec1252::Encode(s);
        }
    } else if (nSym == AtomSym::kDataMatrix) {
        r.dataMatrix.nOption = 0;
    } else if (nSym == AtomSym::kI2of5 || nSym == AtomSym::kItf14) {
        r.bearer.nBearerType = m_nBearerBarType;
        r.bearer.fBearerWidth = m_fBearerBarWidth * 1000.0f;
    }
    r.Bind();
    trace(QStringLiteral("bcInfo() END"));
    return nResult;
}

// Returns 0 or an error number for DrawMe() to report. A symbol that does not fit is thrown
// instead, as a returned number would be explained by its general text and the edges named in sWhy
// would be lost.
int16_t classAtom::DrawAsDevEzor(DeviceContext& oTarget, int16_t nWorkPallette, int16_t nMagnification)
{
    trace(QStringLiteral("DrawAsDevEzor() BEGIN"));
    AtomBarRecords r;
    const int16_t nInfo = bcInfo(oTarget, nWorkPallette, nMagnification, r);
    if (r.value.isEmpty() || nInfo != 0)
        return nInfo;

    const int32_t resH = AtomDrawContext::PrinterResH();
    const int32_t resV = AtomDrawContext::PrinterResV();
    if (nWorkPallette == AtomTarget::Printer) {
        // A print-time value can make the symbol larger than the label: measured before the
        // first bar, so nothing is cut at the page edge or lands on the next label.
        // A symbol the library cannot measure fails below, in the drawing, as it always did.
        // The message names the edges passed and by how much.
        float w = 0, h = 0;
        int16_t nFit = 0;
        QString sWhy;
        // Measure() answers in thousandths of an inch and Status() is given inches.
        if (AtomSymbolFit::Measure(*this, r, oTarget.DpiX(), oTarget.DpiY(), resH, resV, w, h) == 0)
            nFit = AtomSymbolFit::Status(*this, w / 1000.0f, h / 1000.0f, &sWhy);
        if (nFit != 0) {
            trace(QStringLiteral("DrawAsDevEzor() error=") + QString::number(nFit));
            throw VbError(nFit, sWhy, QStringLiteral("classAtom"));
        }
    }
    const int32_t nResult = AtomSymbolFit::Draw(*this, oTarget, resH, resV, r);
    // Leaves before the size is stored, so a failed drawing keeps the size of the last good one.
    if (nResult != 0) {
        trace(QStringLiteral("DrawAsDevEzor() error=") + QString::number(nResult));
        DrawErrorText(oTarget, nWorkPallette, int16_t(nResult));
        return int16_t(nResult);
    }
    float fDrawnWidth = r.rec.fDrawnWidth, fDrawnHeight = r.rec.fDrawnHeight;
    if (nMagnification != 100 && nWorkPallette != AtomTarget::Printer) {
        // Bars rounded to the pixels of another zoom measure another size: the size the
        // object keeps (and its file stores) is the one at zoom 100 on this target.
        float w = 0, h = 0;
        // If the measuring fails, the size just drawn is used.
        if (AtomSymbolFit::Measure(*this, r, oTarget.DpiX(), oTarget.DpiY(), resH, resV, w, h) == 0) {
            fDrawnWidth = w;
            fDrawnHeight = h;
        }
    }
    // SetDrawnWidth() and SetDrawnHeight() neither snap to the grid nor mark the document changed,
    // so merely painting a barcode does not make it look edited. A drawn width of 2150 is stored
    // as 2.15.
    SetDrawnWidth(fDrawnWidth / 1000.0f);
    SetDrawnHeight(fDrawnHeight / 1000.0f);
    return 0;
}

void classAtom::DrawErrorText(DeviceContext& oTarget, int16_t nWorkPallette, int16_t nError)
{
    // The note never goes on a printed label; there the returned error number alone carries the
    // failure.
    if (nWorkPallette == AtomTarget::Printer)
        return;
    // Red, as the low byte of a colour value is its red part. Other targets keep their current
    // text colour.
    if (nWorkPallette == AtomTarget::Screen || nWorkPallette == AtomTarget::Preview)
        oTarget.SetTextColor(0x0000FF);
    // Starts from the target's current font, so the note keeps its height; escapement 0 keeps it
    // level even for a rotated barcode.
    LogFont f = oTarget.GetFont();
    f.faceName = QStringLiteral("Arial");
    f.weight = 700;
    f.italic = true;
    f.escapement = 0;
    oTarget.SelectFont(f);
    oTarget.SetTextAlign(Gdi::TA_LEFT | Gdi::TA_TOP);
    const QPointF m = AtomDrawContext::Margins();
    oTarget.TextOutF(m.x() + m_fLeft, m.y() + m_fTop,
                     QLatin1Char('\'') + m_sName + QStringLiteral("' : ") + PtText("ID_ERROR_WORD") + QLatin1Char('=')
                         + QString::number(nError));
}

// Gets the rows and columns by really drawing the symbol at the given printer resolution and
// asking the library what it chose. Both outputs are zeroed first, so they stay 0 on every
// failure; exceptions from the drawing steps are logged and come back as an error number.
int16_t classAtom::GetPDF417_EstRowCol(int32_t lPrinterResH, int32_t lPrinterResV, int16_t& nRetRows,
                                       int16_t& nRetCols)
{
    const QString sProc = QStringLiteral("GetPDF417_EstRowCol()");
    nRetRows = 0;
    nRetCols = 0;
    if (m_nType != AtomKind::Devezor) {
        classTrace::Current().LogicErr(kModule, sProc,
                                       QStringLiteral("GetType = ") + QString::number(m_nType)
                                           + QStringLiteral(" is unexpected"));
        return kErrNotPdf417;
    }
    // Accepts this one symbology, not everything IsPdf417Family() covers in bcInfo().
    if (m_nBcSym != AtomSym::kPdf417) {
        classTrace::Current().LogicErr(kModule, sProc,
                                       QStringLiteral("GetBcSym = ") + QString::number(m_nBcSym)
                                           + QStringLiteral(" is unexpected"));
        return kErrNotPdf417;
    }
    try {
        AtomBarRecords r;
        r.value = Codec1252::Encode(GimmeTextBCStringValue(AtomTarget::Printer, 2, true));
        r.rec.nSymbology = BARSYM_PDF417;
        r.rec.nUnits = 5;
        r.rec.fBarWidth = Get_Derived_BcBarWidth();
        r.rec.fBarHeight = m_fBcBarHeight * 1000.0f;
        r.rec.nRatio = m_nBcRatio;
        r.rec.bCheckDigit = m_bBcCheck ? 1 : 0;
        r.rec.nRotation = m_nRotation;
        // Fixed at 100, because the estimate is for the printer and must not follow the zoom of a
        // window.
        r.rec.nZoomPercent = 100;
        r.rec.lBarColor = BarColorRef(m_lForeColor);
        r.rec.lBackColor = BarColorRef(m_lFillColor);
        r.caption = Codec1252::Encode(DeriveTheCaption(QString()));
        r.fontName = Codec1252::Encode(m_sFontName);
        r.rec.nFontSize = m_nFontSize;
        r.rec.nFontStyle = 0;
        r.rec.nCapAlign = m_nBcCapAlign;
        r.rec.lTextColor = BarColorRef(m_lForeColor);
        r.pdf.nCols = m_n2Dcols;
        r.pdf.nRows = m_n2DRows;
        r.pdf.nErrLevel = m_n2DErrLvl;
        r.pdf.bTruncate = m_b2DTruncate ? -1 : 0;
        r.pdf.nDataLength = int32_t(r.value.size());
        r.Bind();

        // A picture of its own, cleared before and after: only the size is wanted.
        auto pBox = DeviceContext::CreateMemory(64, 64);
        // No pixel is read back, so the picture need not be large enough for the symbol. Without a
        // picture the error takes the same path as a failed drawing.
        int32_t nRet = pBox ? DrawTheDevEzor(pBox.get(), lPrinterResH, lPrinterResV, &r.rec, &r.pdf)
                            : int32_t(BARSTS_INVALID_DC);
        if (nRet != 0) {
            trace(QStringLiteral("GetPDF417_EstRowCol() error=") + QString::number(nRet));
        } else {
            // The call takes no argument and tells of the symbol just drawn, so no other drawing
            // may come in between. Rows are in the low 32 bits and columns in the high ones: 30
            // rows and 4 columns arrive as 4 * 2^32 + 30.
            const int64_t rc = fnGetPdfRowCols();
            nRetRows = int16_t(rc & 0xFFFFFFFF);
            nRetCols = int16_t((rc >> 32) & 0xFFFFFFFF);
        }
        trace(QStringLiteral("GetPDF417_EstRowCol - ret, nRetRows, nRetCols:  ") + QString::number(nRet)
              + QStringLiteral(", ") + QString::number(nRetRows) + QStringLiteral(", ") + QString::number(nRetCols));
        return int16_t(nRet);
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kModule + sProc, err);
        return int16_t(err.lNumber);
    }
}

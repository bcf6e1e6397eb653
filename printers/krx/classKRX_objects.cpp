// KRX native objects: lines (BAR), boxes (BOX) and barcodes (DEVEZOR,
// PDF417, DMATRIX, MAXICODE), with the placement of captions the driver
// prints itself.
#include "printers/krx/classKRX.h"

#include "core/AppInfo.h"
#include "core/AtomSymbology.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "printers/BarcodeCommands.h"

#include <cmath>

namespace {
const QString kPre = QStringLiteral("classKRX::");
const QChar kComma = QLatin1Char(',');

using BarcodeCommands::Form;

// KRX's barcode commands: DEVEZOR's type names, PDF417, MAXICODE and DMATRIX.
// UPC/EAN types carry their add-on after a plus (UPCA+2, UPCA+5); the Code
// 128 family with the UCC/EAN-128 option has no type (the label prints as
// one image).
const BarcodeCommands::Table& barcodes()
{
    using namespace AtomSym;
    // Each row gives one symbology's command form and the facts its method needs. nAddOnTwo and
    // nAddOnFive go with the value's length to ThermalGraphics::UpcAddOn; a zero nAddOnTwo means
    // the type name is never extended. bOwnCaption keeps KRX_bCaptionAsGraphic false, so a new
    // symbology whose caption the printer or symbol handles itself must set it. The table is
    // static because callers keep the Row pointers that Find returns.
    static const BarcodeCommands::Table t{
        {.nSym = kCode39Ext, .form = Form::Linear, .type = "39", .typeChecked = "39C"},
        {.nSym = kCode39, .form = Form::Linear, .type = "39", .typeChecked = "39C"},
        {.nSym = kI2of5, .form = Form::Linear, .type = "25", .typeChecked = "25C"},
        {.nSym = kCodabar, .form = Form::Linear, .type = "CODA", .bCodabarCheck = true},
        {.nSym = kMsi, .form = Form::Linear, .type = "MSI"},
        {.nSym = kCode93, .form = Form::Linear, .type = "93"},
        {.nSym = kPostnet, .form = Form::Linear, .type = "POST", .bDigitsOnly = true},
        {.nSym = kCode128, .form = Form::Linear, .type = "128", .typeUccEan = nullptr},
        {.nSym = kCode128A, .form = Form::Linear, .type = "128", .typeUccEan = nullptr},
        {.nSym = kCode128B, .form = Form::Linear, .type = "128", .typeUccEan = nullptr},
        {.nSym = kCode128C, .form = Form::Linear, .type = "128", .typeUccEan = nullptr},
        {.nSym = kUccEan128, .form = Form::Linear, .type = "128", .typeUccEan = nullptr},
        {.nSym = kUpcA, .form = Form::Linear, .type = "UPCA", .nAddOnTwo = 13, .nAddOnFive = 16, .bOwnCaption = true},
        {.nSym = kUpcE, .form = Form::Linear, .type = "UPCE", .nAddOnTwo = 8, .nAddOnFive = 11, .bOwnCaption = true},
        {.nSym = kEan8, .form = Form::Linear, .type = "EAN8", .nAddOnTwo = 9, .nAddOnFive = 12, .bOwnCaption = true},
        {.nSym = kEan13, .form = Form::Linear, .type = "EAN13", .nAddOnTwo = 14, .nAddOnFive = 17, .bOwnCaption = true},
        {.nSym = kIsbn, .form = Form::Linear, .type = "EAN13", .nAddOnTwo = 14, .nAddOnFive = 17, .bOwnCaption = true},
        {.nSym = kPdf417, .form = Form::Pdf417, .bOwnCaption = true},
        {.nSym = kMicroPdf, .form = Form::Pdf417, .bOwnCaption = true},
        {.nSym = kMaxiCode, .form = Form::MaxiCode, .bOwnCaption = true},
        {.nSym = kDataMatrix, .form = Form::DataMatrix, .bOwnCaption = true},
    };
    return t;
}
}

// ---- helpers ---------------------------------------------------------------------------------

bool classKRX::quoted(classAtom& atom, const QString& sValue, QString& sOut, int16_t& nStatus) const
{
    // The value is tested, not escaped: a quotation mark inside it would end the quoted parameter
    // early and shift what follows. On refusal sOut stays as it was and nStatus holds the result,
    // which callers return as their own.
    if (!carriesValue(atom, sValue, {.bControl = true, .bQuote = true}, nStatus))
        return false;
    sOut = KRX_Quote() + sValue + KRX_Quote();
    return true;
}

// ---- lines and boxes ---------------------------------------------------------------------------

int16_t classKRX::KRX_DrawAsLine(classAtom& atom)
{
    return guarded(QStringLiteral("KRX_DrawAsLine()"), [&]() -> int16_t {
        const float L = MarginLeft(), T = MarginTop();
        QString x, y, w, h;
        // BAR takes a corner, a width and a height, so a straight line lends its pen thickness to
        // the side it lacks. With no margins, 200 dots per inch and a 4-dot pen, a horizontal line
        // from 1 to 3 inches at height 0.5 becomes BAR 200,100,400,4.
        if (atom.GetY1() == atom.GetY2()) {
            x = KRX_InchesToDots(atom.MyWest() + L);
            y = KRX_InchesToDots(atom.MyNorth() + T);
            // A length is a difference of two sides, so the margin belongs in the position only.
            w = KRX_InchesToDots(atom.MyEast() - atom.MyWest());
            h = KRX_PenDots(atom);
        } else if (atom.GetX1() == atom.GetX2()) {
            // For a vertical line the roles swap: the pen is the width and the extent from north
            // to south is the height.
            x = KRX_InchesToDots(atom.MyWest() + L);
            y = KRX_InchesToDots(atom.MyNorth() + T);
            w = KRX_PenDots(atom);
            h = KRX_InchesToDots(atom.MySouth() - atom.MyNorth());
        } else {
            x = KRX_InchesToDots(atom.GetX1() + L);
            y = KRX_InchesToDots(atom.GetY1() + T);
            w = KRX_InchesToDots(atom.MyEast() - atom.MyWest());
            h = KRX_InchesToDots(atom.MySouth() - atom.MyNorth());
        }
        return KRX_BlurtCR(QStringLiteral("BAR ") + x + kComma + y + kComma + w + kComma + h);
    });
}

// Unlike BAR, BOX takes two opposite corners, so the margins are added to the east and south sides
// as well. The pen thickness comes last.
int16_t classKRX::KRX_DrawAsRectangle(classAtom& atom)
{
    return guarded(QStringLiteral("KRX_DrawAsRectangle()"), [&]() -> int16_t {
        const float L = MarginLeft(), T = MarginTop();
        return KRX_BlurtCR(QStringLiteral("BOX ") + KRX_InchesToDots(atom.MyWest() + L) + kComma +
                           KRX_InchesToDots(atom.MyNorth() + T) + kComma + KRX_InchesToDots(atom.MyEast() + L) +
                           kComma + KRX_InchesToDots(atom.MySouth() + T) + kComma + KRX_PenDots(atom));
    });
}

// ---- barcodes ------------------------------------------------------------------------------------

bool classKRX::KRX_bCaptionAsGraphic(const classAtom& atom)
{
    // True when the caption is to be drawn apart from the barcode command: it has an alignment and
    // its symbology does not bring its own. A symbology without a row counts as not bringing one.
    // The same answer must steer both the caption flag and the origin in KRX_DevEzor_1D, or the
    // caption could appear twice or the bars could take its space.
    const BarcodeCommands::Row* row = barcodes().Find(atom.GetBcSym());
    return !(row && row->bOwnCaption) && atom.GetBcCapAlign() != 0;
}

int16_t classKRX::KRX_AsDevEzor(classAtom& atom)
{
    return guarded(QStringLiteral("KRX_AsDevEzor()"), [&]() -> int16_t {
        const BarcodeCommands::Row* row = barcodes().Find(atom.GetBcSym());
        // A symbology without a row becomes Form::None and takes the default branch, where
        // KRX_DevEzor_1D logs it and returns 1. Each call has a guard of its own, so the inner
        // method is named in its reports.
        switch (row ? row->form : Form::None) {
        case Form::Pdf417: return guarded(QStringLiteral("KRX_DevEzor_PDF417()"), [&] { return KRX_DevEzor_PDF417(atom); });
        case Form::MaxiCode: return guarded(QStringLiteral("KRX_DevEzor_Maxicode()"), [&] { return KRX_DevEzor_Maxicode(atom); });
        case Form::DataMatrix:
            return guarded(QStringLiteral("KRX_DevEzor_DataMatrix()"), [&] { return KRX_DevEzor_DataMatrix(atom); });
        default: return guarded(QStringLiteral("KRX_DevEzor_1D()"), [&] { return KRX_DevEzor_1D(atom); });
        }
    });
}

// Works out the rotation word and the anchor in dots that a barcode command expects. The outputs
// are set only at the end, so a nonzero status from the caption step leaves them as they were.
int16_t classKRX::origin(classAtom& atom, bool bCaptionAsGraphic, bool bPdf, QString& sRot, QString& sX, QString& sY)
{
    const float L = MarginLeft(), T = MarginTop();
    // Copies rather than constants, because BCPosition_GivenCaption works on these sides to leave
    // the caption its room; the corner below must use the result.
    float W = atom.MyWest(), E = atom.MyEast(), N = atom.MyNorth(), S = atom.MySouth();
    // Only atoms of type 6 get a quiet zone and a caption adjustment; for others Q is zero and the
    // corner is that of the plain box.
    const bool barcode = atom.GetType() == 6;
    const float Q = barcode ? KRX_QuietZone(atom) : 0.0f;
    if (barcode && bCaptionAsGraphic) {
        if (const int16_t r = BCPosition_GivenCaption(atom, N, S, E, W); r != 0)
            return r;
    }
    // The rotation text and the corner of the box that goes with it.
    QString text;
    // PDF417 uses the quarter turns the other way round: rotation 1 is 270 for DEVEZOR but 90 for
    // PDF417, and rotation 3 the reverse. A rotation outside 1 to 3 prints unturned.
    switch (atom.GetRotation()) {
    case 1: text = bPdf ? QStringLiteral("90") : QStringLiteral("270"); break;
    case 2: text = QStringLiteral("180"); break;
    case 3: text = bPdf ? QStringLiteral("270") : QStringLiteral("90"); break;
    default: text = QStringLiteral("0"); break;
    }
    float x = 0, y = 0;
    // The anchor is the corner where the turned symbol starts, and the quiet zone moves it along
    // the reading direction: right for 0, down for 90, left for 180, up for 270. With W 1, N 1, S
    // 2, Q 0.25 and no margins, 270 gives x 1 and y 1.75, or 200 and 350 at 200 dots per inch. The
    // test is on the word, not the rotation number, so it holds for PDF417's swapped turns too.
    if (text == QLatin1String("90")) {
        x = L + E;
        y = T + N + Q;
    } else if (text == QLatin1String("180")) {
        x = L + E - Q;
        y = T + S;
    } else if (text == QLatin1String("270")) {
        x = L + W;
        y = T + S - Q;
    } else {
        x = L + W + Q;
        y = T + N;
    }
    sRot = text;
    sX = KRX_InchesToDots(x);
    sY = KRX_InchesToDots(y);
    return 0;
}

// Used by DEVEZOR and MAXICODE, which share one sense of rotation.
int16_t classKRX::KRX_BcOrigin(classAtom& atom, bool bCaptionAsGraphic, QString& sRot, QString& sX, QString& sY)
{
    return origin(atom, bCaptionAsGraphic, false, sRot, sX, sY);
}

// The PDF417 counterpart, with the words for the two quarter turns exchanged.
int16_t classKRX::KRX_PdfOrigin(classAtom& atom, bool bCaptionAsGraphic, QString& sRot, QString& sX, QString& sY)
{
    return origin(atom, bCaptionAsGraphic, true, sRot, sX, sY);
}

// Gathers all parameters before sending anything, so an empty or refused value or a failed origin
// leaves no partial command behind. An empty value is no error: nothing prints and the result is
// 0.
int16_t classKRX::KRX_DevEzor_1D(classAtom& atom)
{
    QString value = atom.GimmeTextBCStringValue(AtomTarget::Printer, 2, false);
    if (value.isEmpty())
        return 0;
    const int16_t sym = atom.GetBcSym();
    const BarcodeCommands::Row* row = barcodes().Find(sym);
    // A two-dimensional symbology is refused here as well as an unlisted one, since the fields
    // read below make sense for linear rows only.
    if (!row || row->form != Form::Linear) {
        classTrace::Current().LogicErr(kPre, QStringLiteral("KRX_DevEzor_1D()"),
                                       QStringLiteral("classAtom::GetBcSym = ") + QString::number(sym) +
                                           QStringLiteral(" unknown."));
        return 1;
    }
    const bool chk = atom.GetBcCheck();
    const char* name = BarcodeCommands::Table::TypeOf(*row, chk, atom.GetBcUCCEAN128());
    if (!name)
        return 0;   // such a label prints as one image; never reached
    QString type = QString::fromLatin1(name);
    if (row->nAddOnTwo != 0) {
        // The length of the value decides the add-on, so this looks at the value before anything
        // alters it. An add-on of 5 turns EAN13 into EAN13+5; zero leaves the name alone.
        const int addOn = ThermalGraphics::UpcAddOn(value.size(), row->nAddOnTwo, row->nAddOnFive);
        if (addOn != 0)
            type += QStringLiteral("+") + QString::number(addOn);
    }
    // Codabar has no separate type name for a check digit, so the digit is worked into the data
    // itself. Code 39 and I2of5 have the names 39C and 25C for this instead.
    if (row->bCodabarCheck && chk)
        value = Globals2::fn_CodabarChkDigit(value);
    const bool capGraphic = KRX_bCaptionAsGraphic(atom);
    // A caption drawn as a graphic forces the flag to 0; otherwise the atom's own caption setting
    // decides.
    const QString hr = capGraphic ? QStringLiteral("0")
                                  : (ThermalGraphics::BcShowsCaption(atom) ? QStringLiteral("1") : QStringLiteral("0"));
    QString narrow, wide, height;
    const double res = lPrinterResH();
    // For this family GetBcBarWidth is a percentage, not inches: 100 stands for a bar of 0.013
    // inch and a height of 0.965 inch. At 200 dots per inch that is 2.6, rounded to 3 dots, and
    // 193 dots. A height set by the user is in inches and ignores the percentage.
    if (AtomSym::IsUpcEanFamily(sym)) {
        const double percent = atom.GetBcBarWidth();
        narrow = QString::number(Vb::CInt(res * 0.013 * percent / 100.0));
        wide = QStringLiteral("4");
        height = atom.GetBcSpecifyHeight() ? KRX_InchesToDots(atom.GetBcUpcEanBarHeight())
                                           : QString::number(Vb::CInt(res * 0.965 * percent / 100.0));
    } else {
        narrow = KRX_InchesToDots(atom.GetBcBarWidth());
        // The ratio is stored in tenths and applied to the narrow bar already in whole dots, so
        // both widths match what prints. A ratio of 25 with a narrow bar of 3 dots gives 7.5, cut
        // down to 7.
        const float ratio = float(atom.GetBcRatio()) / 10.0f;
        wide = QString::number(int32_t(std::floor(float(ratio * narrow.toFloat()))));
        height = KRX_InchesToDots(atom.GetBcBarHeight());
    }
    QString rot, x, y;
    // The origin depends on capGraphic, because a separately drawn caption takes part of the box.
    if (const int16_t r = KRX_BcOrigin(atom, capGraphic, rot, x, y); r != 0)
        return r;
    // POST takes bare digits, so 12345-6789 goes out as 123456789.
    if (row->bDigitsOnly) {
        value.remove(QLatin1Char('-'));
        value.remove(QLatin1Char(' '));
    }
    QString q;
    // Quoted last, after the check digit and the removal of separators, so the test sees exactly
    // the text that is sent.
    if (int16_t r = 0; !quoted(atom, value, q, r))
        return r;
    return KRX_BlurtCR(QStringLiteral("DEVEZOR ") + x + kComma + y + kComma + KRX_Quote() + type + KRX_Quote() +
                       kComma + height + kComma + hr + kComma + rot + kComma + narrow + kComma + wide + kComma + q);
}

int16_t classKRX::KRX_DevEzor_PDF417(classAtom& atom)
{
    // The caption argument is false because PDF417 rows have bOwnCaption set, so no room is set
    // aside for one.
    QString rot, x, y;
    if (const int16_t r = KRX_PdfOrigin(atom, false, rot, x, y); r != 0)
        return r;
    // The error level is an optional parameter: -1 drops it together with its comma, while 5 gives
    // E5 and a comma ahead of the truncation flag.
    const QString level = atom.Get2DErrLvl() == -1 ? QString()
                                                   : QStringLiteral("E") + QString::number(atom.Get2DErrLvl()) + kComma;
    const QString trunc = atom.Get2DTruncate() ? QStringLiteral("T1") : QStringLiteral("T0");
    const QString value = atom.GimmeTextBCStringValue(AtomTarget::Printer, 2, true);
    if (value.isEmpty())
        return 0;
    // Width and height are given in the symbol's own direction, so a quarter turn swaps them. A
    // box 3 inches wide and 1 inch high, turned 90 at 200 dots per inch, sends 200 and then 600.
    const bool turned = rot == QLatin1String("90") || rot == QLatin1String("270");
    const QString a = KRX_InchesToDots(turned ? atom.MyHeight() : atom.MyWidth());
    const QString b = KRX_InchesToDots(turned ? atom.MyWidth() : atom.MyHeight());
    QString q;
    if (int16_t r = 0; !quoted(atom, value, q, r))
        return r;
    return KRX_BlurtCR(QStringLiteral("PDF417 ") + x + kComma + y + kComma + a + kComma + b + kComma + rot + kComma +
                       level + trunc + kComma + q);
}

int16_t classKRX::KRX_DevEzor_DataMatrix(classAtom& atom)
{
    const QString value = atom.GimmeTextBCStringValue(AtomTarget::Printer, 2, true);
    if (value.isEmpty())
        return 0;
    QString q;
    if (int16_t r = 0; !quoted(atom, value, q, r))
        return r;
    const float L = MarginLeft(), T = MarginTop();
    // DMATRIX is sent without a rotation or a quiet zone, so the anchor is simply the box's top
    // left corner plus the margins, and origin is not needed.
    return KRX_BlurtCR(QStringLiteral("DMATRIX ") + KRX_InchesToDots(atom.MyWest() + L) + kComma +
                       KRX_InchesToDots(atom.MyNorth() + T) + kComma + KRX_InchesToDots(atom.MyWidth()) + kComma +
                       KRX_InchesToDots(atom.MyHeight()) + kComma + q);
}

int16_t classKRX::KRX_DevEzor_Maxicode(classAtom& atom)
{
    QString rot, x, y;
    if (const int16_t r = KRX_BcOrigin(atom, false, rot, x, y); r != 0)
        return r;
    int16_t err = 0;
    const QString svc = atom.GetProton_SValue(44, false, AtomTarget::Printer, m_pBucket, err);
    if (err != 0)
        return err;
    const QString country = atom.GetProton_SValue(43, false, AtomTarget::Printer, m_pBucket, err);
    if (err != 0)
        return err;
    // The postal status has its own variable and is tested after the reshaping below, which
    // touches only the local text.
    int16_t errPostal = 0;
    QString postal = atom.GetProton_SValue(42, false, AtomTarget::Printer, m_pBucket, errPostal);
    const QString mode = QString::number(atom.GetBcMaxiMode());
    // Country 840 in mode 2 splits the code after five digits. Parsing the rest drops leading
    // zeros, so it is padded back to four: 123450012 becomes 12345,0012. A rest that is no number
    // of zero or more stays as it is, and a code of five characters or fewer gets no comma.
    if (country == QLatin1String("840") && mode == QLatin1String("2") && postal.size() > 5) {
        const QString rest = postal.mid(5);
        bool ok = false;
        const long long n = rest.toLongLong(&ok);
        postal = postal.left(5) + kComma + (ok && n >= 0 ? QString::number(n).rightJustified(4, QLatin1Char('0')) : rest);
    } else if (country != QLatin1String("840") && postal.size() > 6) {
        postal = postal.left(6);
    }
    if (errPostal != 0)
        return errPostal;
    const QString value = atom.GimmeTextBCStringValue(AtomTarget::Printer, 2, true);
    if (value.isEmpty())
        return 0;
    QString q;
    if (int16_t r = 0; !quoted(atom, value, q, r))
        return r;
    QString line = QStringLiteral("MAXICODE ") + x + kComma + y + kComma + mode + kComma;
    // Only modes 2 and 3 carry service, country and postal code; the others go from the mode
    // straight to the value.
    if (mode == QLatin1String("2") || mode == QLatin1String("3")) {
        QString fields;
        // The carrier fields are parameters of their own: no quote or control character either.
        if (int16_t r = 0; !quoted(atom, svc + country + postal, fields, r))
            return r;
        line += svc + kComma + country + kComma + postal + kComma;
    }
    return KRX_BlurtCR(line + q);
}

// ---- caption position --------------------------------------------------------------------------

int16_t classKRX::CaptionPosition(classAtom& atom, float& fX, float& fY)
{
    const float Q = KRX_QuietZone(atom);
    float w = 0, h = 0;
    if (!DrawnCap_Get(atom.GetName(), w, h)) {
        classTrace::Current().LogicErr(kPre, QStringLiteral("CaptionPosition()"),
                                       QStringLiteral("DrawnCap_Get() failed for ") + atom.GetName());
        return 1;
    }
    const float W = atom.MyWest(), E = atom.MyEast(), N = atom.MyNorth(), S = atom.MySouth();
    // C centres the caption across the box and M down it. M also uses w, since a quarter turn
    // makes the caption's width run vertically. With W 1, E 4 and w 1, C is 4 - 1.5 - 0.5 = 2.
    const float C = E - (E - W) / 2 - w / 2;
    const float M = S - (S - N) / 2 - w / 2;
    const int16_t rot = atom.GetRotation(), align = atom.GetBcCapAlign();
    // The incoming position is the fallback: an alignment outside 1 to 6 or a rotation outside 0
    // to 3 keeps it and only adds the margins, so callers must set fX and fY first.
    float x = fX, y = fY;
    if (align >= 1 && align <= 6) {
        switch (rot) {
        case 0: {
            const float xs[] = {W + Q, C, E - w - Q};
            // Alignments 1 to 3 lie below the symbol and 4 to 6 above it, each in the order left,
            // centre, right. Alignment 5 gives index 1, the centre, at the north side.
            x = xs[(align - 1) % 3];
            y = align <= 3 ? S - h : N;
            break;
        }
        case 1: {
            // Rotation 1 turns the symbol counterclockwise: what was below is now at the east
            // side, and the left end is at the south, so the list runs upwards.
            const float ys[] = {S - w - Q, M, N + Q};
            x = align <= 3 ? E - h : W;
            y = ys[(align - 1) % 3];
            break;
        }
        case 2: {
            // Upside down, left and right trade places, and so do above and below.
            const float xs[] = {E - w - Q, C, W + Q};
            x = xs[(align - 1) % 3];
            y = align <= 3 ? N : S - h;
            break;
        }
        case 3: {
            // Rotation 3 mirrors rotation 1: below becomes the west side and the left end lies at
            // the north.
            const float ys[] = {N + Q, M, S - w - Q};
            x = align <= 3 ? W : E - h;
            y = ys[(align - 1) % 3];
            break;
        }
        default: break;
        }
    }
    fX = x + MarginLeft();
    fY = y + MarginTop();
    return 0;
}

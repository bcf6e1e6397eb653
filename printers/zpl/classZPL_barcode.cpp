// ZPL II barcode fields: ^FW ^FO ^BY, the symbology command and ^FD, a ^BS
// add-on field for UPC/EAN and the caption graphic's ^XG field.
#include "printers/zpl/classZPL.h"

#include "barpaint/barpaint32.h"
#include "core/AtomSymbology.h"
#include "core/COMutils.h"
#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/Codec1252.h"
#include "platform/VbError.h"

#include <cmath>

namespace {
const QString kPre = QStringLiteral("classZPL::");

QString chr(int c) { return QString(QChar(char16_t(c))); }

// The single-byte code of a character (Windows-1252); values are checked to
// have one before they are mapped.
int byteOf(QChar c)
{
    // A character without a Windows-1252 code comes back as 0x3F, the question mark, so the maps
    // below encode it as one: zpl_Map39 gives "%J" for it (63 + 11 = 74).
    unsigned char b = 0;
    return Codec1252::EncodeChar(c.unicode(), &b) ? int(b) : 0x3F;
}

using namespace AtomSym;

// Needs kUpcA to kEan13 to be consecutive, with no other symbology between them. zpl_UpcEanFields
// relies on the same run when it indexes its command table.
bool isUpcEan(int16_t nSym) { return nSym >= kUpcA && nSym <= kEan13; }

// Field orientations (^FW): upright, turned 90 degrees, upside down, turned 270 degrees.
constexpr int16_t kFieldNormal = 0, kFieldRotated = 1, kFieldInverted = 2;

// Caption alignments: none; below at the start, centred, at the end (1 to 3); the same above (4 to 6).
constexpr int16_t kCaptionNone = 0;
bool captionAbove(int16_t n) { return n >= 4 && n <= 6; }
bool captionAtStart(int16_t n) { return n == 1 || n == 4; }
bool captionCentred(int16_t n) { return n == 2 || n == 5; }

// UPC and EAN at 100 %: a 0.013 in module, a 0.13 in quiet zone before the bars, bars of nine
// tenths of the symbol's height, and the add-on lowered by 0.135 in.
constexpr float kUpcModule = 0.013f, kUpcQuietZone = 0.13f, kUpcBarShare = 0.9f;
constexpr double kUpcAddOnDrop = 0.135;
// The other linear symbols: a quiet zone of ten modules before the bars.
constexpr float kQuietModules = 10.0f;
// POSTNET: a fixed symbol 0.13 in high on the label, sent as 0.02 in bars 0.125 in high.
constexpr float kPostnetHeight = 0.13f;
constexpr double kPostnetBar = 0.02, kPostnetFieldHeight = 0.125;
// Code 128's wide-to-narrow ratio (^BY), which the printer ignores for it.
const QString kCode128Ratio = QStringLiteral("2.5");
}

// Spells full ASCII as pairs of a shift character and a capital. Digits, capitals, space, hyphen,
// full stop and codes above 127 pass unchanged.
QString classZPL::zpl_Map39(const QString& value)
{
    QString out;
    for (const QChar ch : value) {
        const int c = byteOf(ch);
        // Each range has an offset that lands on a capital: carriage return (13) gives "$M" as 13
        // + 64 = 77, and "a" (97) gives "+A" as 97 - 32 = 65. The shift characters $ % / + are
        // themselves mapped, "+" to "/K" for instance, so one in the value is not read as the
        // start of a pair.
        if (c == 0) out += QStringLiteral("%U");
        else if (c >= 1 && c <= 26) out += QLatin1Char('$') + chr(c + 64);
        else if (c >= 27 && c <= 31) out += QLatin1Char('%') + chr(c + 38);
        else if ((c >= 33 && c <= 44) || c == 47 || c == 58) out += QLatin1Char('/') + chr(c + 32);
        else if (c >= 59 && c <= 63) out += QLatin1Char('%') + chr(c + 11);
        else if (c == 64) out += QStringLiteral("%V");
        else if (c >= 91 && c <= 95) out += QLatin1Char('%') + chr(c - 16);
        else if (c == 96) out += QStringLiteral("%W");
        else if (c >= 97 && c <= 122) out += QLatin1Char('+') + chr(c - 32);
        else if (c >= 123 && c <= 127) out += QLatin1Char('%') + chr(c - 43);
        else out += ch;
    }
    return out;
}

// Works like zpl_Map39, but the shifts are & ' ( and ), the characters ^BA reads as Code 93's four
// shift codes. Here $ % + / stay as they are, while the four shift characters are mapped: "&" (38)
// becomes "(F" and "a" becomes ")A".
QString classZPL::zpl_Map93(const QString& value)
{
    QString out;
    for (const QChar ch : value) {
        const int c = byteOf(ch);
        if (c == 0) out += QStringLiteral("'U");
        else if (c >= 1 && c <= 26) out += QLatin1Char('&') + chr(c + 64);
        else if (c >= 27 && c <= 31) out += QLatin1Char('\'') + chr(c + 38);
        else if ((c >= 33 && c <= 35) || (c >= 38 && c <= 42) || c == 44 || c == 58) out += QLatin1Char('(') + chr(c + 32);
        else if (c >= 59 && c <= 63) out += QLatin1Char('\'') + chr(c + 11);
        else if (c == 64) out += QStringLiteral("'V");
        else if (c >= 91 && c <= 95) out += QLatin1Char('\'') + chr(c - 16);
        else if (c == 96) out += QStringLiteral("'W");
        else if (c >= 97 && c <= 122) out += QLatin1Char(')') + chr(c - 32);
        else if (c >= 123 && c <= 127) out += QLatin1Char('\'') + chr(c - 43);
        else out += ch;
    }
    return out;
}

// Keeps what the printable list holds and writes the rest, lower-case letters included, as an
// escape character and two hex digits. The caller must name the character returned in sEscape in
// its ^FH, or the printer would print the digits as text.
QString classZPL::zpl_MapMaxi(const QString& value, QString& sEscape)
{
    static const QString candidates = QStringLiteral("_=+<>ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QString printable =
        QStringLiteral("\"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@%[&\\,](_)*!+'#-$./:;<=>? ");
    sEscape.clear();
    // The escape character must not occur in the value, or the printer would take that occurrence
    // for an escape. The first free candidate wins: "a_b" already uses "_", so "=" is chosen and
    // the result is "=61_=62". If the value contains every candidate, sEscape stays empty and
    // unprintable characters turn into spaces.
    for (const QChar c : candidates) {
        if (!value.contains(c)) {
            sEscape = c;
            break;
        }
    }
    QString out;
    for (const QChar c : value) {
        if (printable.contains(c))
            out += c;
        else if (!sEscape.isEmpty())
            out += sEscape + QStringLiteral("%1").arg(byteOf(c), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QLatin1Char(' ');
    }
    return out;
}

// Cuts the value at the fixed number of digits the main symbol takes, without its check digit.
// Whatever follows is the add-on; a value no longer than that leaves sExt empty.
classZPL::Extension classZPL::zpl_SplitExtension(int16_t nSym, const QString& value)
{
    Extension e;
    int main = 0;
    switch (nSym) {
    case kUpcA: main = 11; e.nOffset = 105; break;
    case kUpcE: main = 6; e.nOffset = 61; break;
    case kEan8: main = 7; e.nOffset = 77; break;
    case kEan13: main = 12; e.nOffset = 105; break;
    default: e.sMain = value; return e;
    }
    e.sMain = value.left(main);
    e.sExt = value.mid(main);
    // A two-digit add-on comes to 9 * 2 + 4 = 22 modules and a five-digit one to 49.
    e.nWidth = 9 * int(e.sExt.size()) + 4;
    return e;
}

// Builds the strings first and sends them last, so a value that is refused puts nothing on the
// channel. UPC and EAN have their own builder because the printer writes their digits; the other
// captions are graphics placed by zpl_BarcodeFields.
int16_t classZPL::zpl_AsDevEzor(classAtom& a)
{
    try {
        const int16_t sym = a.GetBcSym();
        // A MaxiCode is always sent upright.
        const int16_t orient = sym == kMaxiCode ? kFieldNormal : zpl_PrinterRotation(a.GetRotation());
        BarcodeFields f;
        f.field = QStringLiteral("^FW") + zpl_RotationLetter(orient);
        const int16_t built = isUpcEan(sym) ? zpl_UpcEanFields(a, orient, f) : zpl_BarcodeFields(a, orient, f);
        // A status of 0 with bReady still false means there is nothing to print, as for an empty
        // value, and the label goes on without this barcode.
        if (built != 0 || !f.bReady)
            return built;
        // MaxiCode data is already escaped by zpl_MapMaxi, and its ^FH is in the field. A second
        // pass would escape the "_" of those escapes again. For the others ^FH has to stand before
        // ^FD to apply to the data.
        if (sym != kMaxiCode) {
            bool esc = false;
            f.data = zpl_Escape(f.data, esc);
            if (esc)
                f.field += QStringLiteral("^FH");
        }
        f.field += QStringLiteral("^FD") + f.data + QStringLiteral("^FS");
        if (g_bTraceOn)
            trace(QStringLiteral("zpl_AsDevEzor(): '") + f.field + QStringLiteral("'"));
        // The main symbol goes first because the add-on field carries no ^BY or ^FW and prints
        // with the values this one leaves set in the printer. The first failing status stops the
        // rest.
        int16_t status = blurt(f.field);
        if (status == 0 && !f.addOnField.isEmpty()) {
            trace(QStringLiteral("ZPL Extension: ") + f.addOnField);
            status = blurt(f.addOnField);
        }
        if (status == 0 && !f.captionField.isEmpty()) {
            trace(QStringLiteral("zpl_AsDevEzor(): '") + f.captionField + QStringLiteral("'"));
            status = blurt(f.captionField);
        }
        return status;
    } catch (...) {
        // The missing caption width thrown by zpl_BarcodeFields ends up here too. An error number
        // of 0 is returned as 1 so that the caller does not read it as success.
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QStringLiteral("zpl_AsDevEzor()"), err);
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
}

// Works in inches scaled by the magnification, then in whole dots, to place the main symbol and
// its add-on. It leaves bReady false on every return before the last.
int16_t classZPL::zpl_UpcEanFields(classAtom& a, int16_t orient, BarcodeFields& f)
{
    const int16_t sym = a.GetBcSym();
    const bool above = captionAbove(a.GetBcCapAlign());
    const float left = zpl_Left(a), top = zpl_Top(a);
    // The bar-width row is the magnification in percent.
    const float mag = a.GetBcBarWidth() / 100.0f;
    const float quiet = kUpcQuietZone * mag;
    const float module = kUpcModule * mag;
    // Without a height of its own the symbol is as many inches high as its magnification: at 100 %
    // it is 1 in, with bars of 0.9 in, and at 80 % it is 0.8 in, with bars of 0.72 in.
    const float height = a.GetBcSpecifyHeight() ? a.GetBcUpcEanBarHeight() : mag;
    const float bars = kUpcBarShare * height;
    const QString value = a.GimmeTextBCStringValue(AtomTarget::Printer, 2, true);
    if (value.isEmpty())
        return 0;
    if (int16_t r = 0; !carriesValue(a, value, {}, r))
        return r;
    const Extension ext = zpl_SplitExtension(sym, value);
    f.data = ext.sMain;
    const auto at = [this](double v) { return zpl_InchesToDots(v).toInt(); };
    // The add-on's offset is counted in this dot size, the same one ^BY gets, rather than
    // converted from inches, so it keeps step with the bars the printer draws. With 3 dots a
    // module a UPC-A add-on starts 105 * 3 = 315 dots after the main symbol.
    const int moduleDots = at(module);
    // The main symbol's origin and the add-on's, which stands beside it lowered by the guard
    // bars' text.
    int xMain = 0, yMain = 0, xAddOn = 0, yAddOn = 0;
    // ^FO takes the top left corner of a field however it is turned. In the rotated and inverted
    // cases the add-on therefore has the smaller coordinate and is placed first, and the main
    // symbol follows after its width: 22 * 3 = 66 dots for two digits at 3 dots a module, plus
    // half a quiet zone.
    switch (orient) {
    case kFieldNormal:
        xMain = at(left + quiet);
        yMain = at(top);
        xAddOn = xMain + ext.nOffset * moduleDots;
        yAddOn = yMain + at(kUpcAddOnDrop * double(mag));
        break;
    case kFieldRotated:
        xMain = at(left);
        yAddOn = at(float(top + quiet / 2));
        xAddOn = xMain + at(kUpcAddOnDrop * double(mag));
        yMain = yAddOn + ext.nWidth * moduleDots + at(quiet / 2);
        break;
    case kFieldInverted:
        xAddOn = at(float(left + quiet / 2));
        yMain = at(float(top + quiet));
        yAddOn = yMain;
        xMain = xAddOn + ext.nWidth * moduleDots + at(quiet / 2);
        break;
    default:
        xMain = at(float(left + quiet));
        yMain = at(float(top + quiet));
        xAddOn = xMain;
        yAddOn = yMain + ext.nOffset * moduleDots;
        break;
    }
    f.field += QStringLiteral("^FO") + QString::number(xMain) + QStringLiteral(",") + QString::number(yMain);
    f.field += QStringLiteral("^BY") + zpl_InchesToDots(module) + QStringLiteral(",,") + zpl_InchesToDots(bars);
    // UPC-A, UPC-E, EAN-8 and EAN-13 in symbology order; the UPCs also print their check digit.
    static const char* const commands[] = {"^BU", "^B9", "^B8", "^BE"};
    // The Y has the printer write the digits itself, which is why these symbols get no caption
    // graphic. The orientation and height are left empty and come from ^FW and ^BY.
    f.field += QString::fromLatin1(commands[sym - kUpcA]) + QStringLiteral(",,Y,") + zpl_YesNo(above);
    if (sym == kUpcA || sym == kUpcE)
        f.field += QStringLiteral(",Y");
    // zpl_AsDevEzor escapes only f.data, so the add-on's digits are escaped here. Its bars are
    // shorter by the amount they are lowered, so both symbols end level: at 100 %, 0.135 + (0.9 -
    // 0.135) = 0.9 in.
    if (!ext.sExt.isEmpty()) {
        bool esc = false;
        const QString e = zpl_Escape(ext.sExt, esc);
        f.addOnField = QStringLiteral("^FO") + QString::number(xAddOn) + QStringLiteral(",") + QString::number(yAddOn) +
                       QStringLiteral("^BS,") + zpl_InchesToDots(double(bars) - kUpcAddOnDrop * double(mag)) +
                       QStringLiteral(",Y,Y") + (esc ? QStringLiteral("^FH") : QString()) + QStringLiteral("^FD") + e +
                       QStringLiteral("^FS");
    }
    f.bReady = true;
    return 0;
}

// Places the bars and the caption graphic inside the object's rectangle, then leaves the command
// and any recoding of the data to zpl_SymbologyField.
int16_t classZPL::zpl_BarcodeFields(classAtom& a, int16_t orient, BarcodeFields& f)
{
    const int16_t sym = a.GetBcSym();
    const bool maxi = sym == kMaxiCode;
    const int16_t align = maxi ? kCaptionNone : a.GetBcCapAlign();
    const bool above = captionAbove(align);
    float width = a.MyWidth(), height = a.MyHeight();
    // On a label of orientation 2 the two sides trade places, because below width is always added
    // to left and height to top.
    if (m_nOrient == 2)
        std::swap(width, height);
    const float left = zpl_Left(a), top = zpl_Top(a), right = zpl_Right(a);
    const float module = a.GetBcBarWidth();
    const float quiet = maxi ? 0.0f : kQuietModules * module;
    const float bars = sym == kPostnet ? kPostnetHeight : a.GetBcBarHeight();
    float caption = 0;   // the caption graphic's width
    QString value = a.GimmeTextBCStringValue(AtomTarget::Printer, 2, true);
    if (value.isEmpty())
        return 0;
    if (int16_t r = 0; !carriesValue(a, value, {}, r))
        return r;
    // The caption's width has to be recorded under the object's ID before its barcode is written,
    // since end and centre alignment are worked out from it. CaptionWidth gives -1 for an unknown
    // object, which is raised as an error rather than used as a length.
    if (align != kCaptionNone) {
        caption = CaptionWidth(a.GetAtomID());
        if (caption < 0)
            throw VbError(5, QStringLiteral("Invalid procedure call or argument"), kPre + QStringLiteral("zpl_AsDevEzor"));
    }
    // The Codabar check digit is put into the data here, because zpl_SymbologyField sends ^BK with
    // the printer's own check digit switched off.
    if (sym == kCodabar && a.GetBcCheck())
        value = Globals2::fn_CodabarChkDigit(value);
    value = COMutils::CrLfToCr(value);

    // The bars' origin and the caption's: the caption above or below the bars, at their start,
    // centre or end along them.
    const auto captionX = [&]() {   // upright and upside down
        // The caption's start is where the bars begin to read, so for an upside-down symbol it is
        // at the right: with right 3 in, quiet zone 0.1 in and caption 0.8 in, x is 3 - 0.1 - 0.8
        // = 2.1 in.
        if (captionAtStart(align))
            return orient == kFieldNormal ? left + quiet : right - quiet - caption;
        if (captionCentred(align))
            return left + width / 2 - caption / 2;
        return orient == kFieldNormal ? right - quiet - caption : left + quiet;
    };
    const auto captionY = [&]() {   // turned a quarter either way
        // In the rotated case the symbol reads from bottom to top, so its start is at the lower
        // end; turned the other way it starts at the top.
        if (captionAtStart(align))
            return orient == kFieldRotated ? top + height - quiet - caption : top + quiet;
        if (captionCentred(align))
            return top + height / 2 - caption / 2;
        return orient == kFieldRotated ? top + quiet : top + height - quiet - caption;
    };
    float xBars = 0, yBars = 0, xCaption = 0, yCaption = 0;
    // Above and below are meant as the symbol reads, so the side changes with the orientation.
    // Upright, with top 1 in, height 0.8 in and bars 0.6 in, a caption above puts the bars at 1.2
    // in and the caption at 1 in; one below puts them at 1 in and 1.6 in.
    switch (orient) {
    case kFieldNormal:
        xBars = left + quiet;
        yBars = above ? top + height - bars : top;
        xCaption = captionX();
        yCaption = above ? top : top + bars;
        break;
    case kFieldRotated:
        xBars = above ? left + width - bars : left;
        yBars = top + quiet;
        xCaption = above ? left : left + bars;
        yCaption = captionY();
        break;
    case kFieldInverted:
        xBars = left + quiet;
        yBars = above ? top : top + height - bars;
        xCaption = captionX();
        yCaption = above ? top + bars : top;
        break;
    default:
        xBars = above ? left : left + width - bars;
        yBars = top + quiet;
        xCaption = above ? left + bars : left;
        yCaption = captionY();
        break;
    }
    f.field += QStringLiteral("^FO") + zpl_InchesToDots(xBars) + QStringLiteral(",") + zpl_InchesToDots(yBars);
    f.field += zpl_ModuleField(a);
    // The plain value is the default and must be set before the next call, which replaces it for
    // the symbologies that need their data recoded.
    f.data = value;
    if (const int16_t status = zpl_SymbologyField(a, value, above, f); status != 0 || !f.bReady)
        return status;
    // ^XG recalls a graphic by name, so IMG with this object's ID must already have been
    // downloaded to the printer. The two ones print it at its own size.
    if (!maxi && align != kCaptionNone)
        f.captionField = QStringLiteral("^FO") + zpl_InchesToDots(xCaption) + QStringLiteral(",") +
                         zpl_InchesToDots(yCaption) + QStringLiteral("^XGIMG") + QString::number(a.GetAtomID()) +
                         QStringLiteral(".GRF,1,1^FS");
    return 0;
}

// ^BY takes module width, wide-to-narrow ratio and bar height, in that order. The height matters
// because the symbology commands leave theirs empty and fall back on it.
QString classZPL::zpl_ModuleField(const classAtom& a) const
{
    const int16_t sym = a.GetBcSym();
    const QString module = zpl_InchesToDots(a.GetBcBarWidth());
    const QString barHeight = zpl_InchesToDots(a.GetBcNormBarHeight());
    // The ratio is held in tenths: 25 is sent as "2.5" and 30 as "3".
    const QString ratio = QString::number(a.GetBcRatio() / 10.0);
    if (IsCode39(sym) || sym == kI2of5 || sym == kCodabar || sym == kMsi)
        return QStringLiteral("^BY") + module + QStringLiteral(",") + ratio + QStringLiteral(",") + barHeight;
    // Code 93 has no wide-to-narrow ratio to set, so that place stays empty, but its comma must
    // remain to keep the height third.
    if (sym == kCode93)
        return QStringLiteral("^BY") + module + QStringLiteral(",,") + barHeight;
    if (sym == kPostnet)
        return QStringLiteral("^BY") + zpl_InchesToDots(kPostnetBar) + QStringLiteral(",,") +
               zpl_InchesToDots(kPostnetFieldHeight);
    if (IsCode128Family(sym))
        return QStringLiteral("^BY") + module + QStringLiteral(",") + kCode128Ratio + QStringLiteral(",") + barHeight;
    return {};
}

// Appends the symbology command with the printer's own text line off, since the caption is a
// separate graphic. The place of the check digit flag differs between commands: second in ^B3,
// last in ^B2 and ^BA.
int16_t classZPL::zpl_SymbologyField(classAtom& a, const QString& value, bool above, BarcodeFields& f)
{
    const int16_t sym = a.GetBcSym();
    const QString check = zpl_YesNo(a.GetBcCheck());
    const QString interpretationAbove = zpl_YesNo(above);
    f.bReady = true;
    if (IsCode39(sym)) {
        f.field += QStringLiteral("^B3,") + check + QStringLiteral(",,N,") + interpretationAbove;
        // Code 39 Standard sends the value as it is; full ASCII is Code 39 Extended's.
        if (sym == kCode39Ext)
            f.data = zpl_Map39(value);
    } else if (sym == kI2of5) {
        f.field += QStringLiteral("^B2,,N,") + interpretationAbove + QStringLiteral(",") + check;
    } else if (sym == kCodabar) {
        f.field += QStringLiteral("^BK,N,,N,") + interpretationAbove + QStringLiteral(",") + zpl_CodabarStartStop(a);
    } else if (sym == kMsi) {
        // ^BM takes a letter instead of Y or N: B adds one Mod 10 check digit and C two, so an MSI
        // symbol carries at least one.
        f.field += QStringLiteral("^BM,") + (a.GetBcCheck() ? QStringLiteral("C") : QStringLiteral("B")) +
                   QStringLiteral(",,N,") + interpretationAbove;
    } else if (sym == kCode93) {
        if (a.GetBcCheck())
            trace(QStringLiteral("WARNING - CODE93 CHECK DIGIT TRUE <------------------"));
        f.field += QStringLiteral("^BA,,N,") + interpretationAbove + QStringLiteral(",") + check;
        f.data = zpl_Map93(value);
    } else if (sym == kPostnet) {
        f.field += QStringLiteral("^BZ,,N,") + interpretationAbove;
    } else if (IsCode128Family(sym)) {
        // The last N turns off the printer's automatic choice of code sets, so the switches must
        // be in the data; zpl_Code128Data puts them there.
        f.field += QStringLiteral("^BC,,N,") + interpretationAbove + QStringLiteral(",N,N");
        f.data = zpl_Code128Data(value);
    } else if (sym == kMaxiCode) {
        // Taken back until zpl_MaxiCodeField has all its parts, so that a refused carrier field
        // sends nothing.
        f.bReady = false;
        return zpl_MaxiCodeField(a, value, f);
    }
    return 0;
}

QString classZPL::zpl_CodabarStartStop(const classAtom& a)
{
    QString start = Globals1::fn_CodabarSS_Str(a.GetBcStartChar(), true);
    QString stop = Globals1::fn_CodabarSS_Str(a.GetBcStopChar(), true);
    if (a.GetBcAppend()) {
        // The appended part takes the start or the stop character (or both) as "D".
        const int16_t pos = a.GetBcAppendPos();
        // Position 0 changes only the stop character, 2 only the start and 1 both, so characters A
        // and B at position 1 go out as "D,D".
        if (pos == 1 || pos == 2)
            start = QStringLiteral("D");
        if (pos == 0 || pos == 1)
            stop = QStringLiteral("D");
    }
    return start + QStringLiteral(",") + stop;
}

QString classZPL::zpl_Code128Data(const QString& value) const
{
    // The value with its code-set switches; unchanged when the translation fails.
    const QByteArray in = Codec1252::Encode(value);
    // The buffer is zeroed and one byte longer than the limit passed on, so the text in it stays
    // terminated. A result other than 0 means the translation succeeded; its text is trimmed, so
    // spaces at either end are lost.
    char buf[256] = {};
    if (fnZTrans128(in.constData(), buf, 255) != 0) {
        const QString data = Codec1252::Decode(buf, qsizetype(qstrnlen(buf, 255))).trimmed();
        if (g_bTraceOn)
            trace(kPre + QStringLiteral("zpl_AsDevEzor - 128Xlate TRUE: ") + data);
        return data;
    }
    trace(kPre + QStringLiteral("zpl_AsDevEzor - 128Xlate FALSE: ") + QString::fromLatin1(buf));
    return value;
}

// Needs m_pBucket to be the label being written, as the carrier fields are read through it. The
// first one that fails ends the method with its error.
int16_t classZPL::zpl_MaxiCodeField(classAtom& a, const QString& value, BarcodeFields& f)
{
    // The structured carrier message: class of service, country code and postal code first.
    IAtomDocument* doc = m_pBucket;
    QString parts;
    for (int16_t prop : {AtomProp::kPropBcMaxiClassOfService, AtomProp::kPropBcMaxiCountryCode,
                         AtomProp::kPropBcMaxiPostCode}) {
        int16_t err = 0;
        const QString v = a.GetProton_SValue(prop, false, AtomTarget::Printer, doc, err);
        if (err != 0)
            return err;
        parts += v;
    }
    if (int16_t r = 0; !carriesValue(a, parts, {}, r))
        return r;
    QString escChar;
    f.data = parts + zpl_MapMaxi(value, escChar);
    f.field += QStringLiteral("^BD") + QString::number(a.GetBcMaxiMode());
    // A character straight after ^FH replaces the default "_" as the escape mark, so this must be
    // the one zpl_MapMaxi chose: "^FH=" for data such as "=61_=62".
    if (!escChar.isEmpty())
        f.field += QStringLiteral("^FH") + escChar;
    f.bReady = true;
    return 0;
}

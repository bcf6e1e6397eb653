// Symbology tables, sub-value maps and small helpers of Globals1.
#include "core/Globals1.h"

#include "barpaint/barpaint32.h"
#include "core/AtomSymbology.h"
#include "core/COMutils.h"
#include "core/classTrace.h"

#include <iterator>

namespace Globals1 {
namespace {
const QString kModule = QStringLiteral("Globals1");
}

bool fnbIsBcSym2D(int16_t nSym) { return AtomSym::Is2D(nSym); }

int16_t fnbBcSymDLLConvert(int16_t nSym)
{
    // Program symbology number -> encoder library number, in program order.
    static const int16_t table[] = {
        BARSYM_CODE39_EXTENDED,
        BARSYM_I2OF5,
        BARSYM_CODABAR,
        BARSYM_MSI,
        BARSYM_CODE93,
        BARSYM_POSTNET,
        BARSYM_CODE128,
        BARSYM_UPCA,
        BARSYM_UPCE,
        BARSYM_EAN8,
        BARSYM_EAN13,
        BARSYM_CODE39_STANDARD,
        BARSYM_PDF417,
        BARSYM_MAXICODE,
        BARSYM_DATAMATRIX,
        BARSYM_RSS14,
        BARSYM_RSS14_TRUNCATED,
        BARSYM_RSS14_LIMITED,
        BARSYM_RSS14_EXPANDED,
        BARSYM_MICROPDF,
        BARSYM_RSS14_STACKED,
        BARSYM_RSS14_STACKED_OMNI,
        BARSYM_CODE128A,
        BARSYM_CODE128B,
        BARSYM_CODE128C,
        BARSYM_UCCEAN128,
        BARSYM_ITF14,
        BARSYM_ISBN,
    };
    // Compares the length with the symbology count at build time. The order is not checked, so a
    // misplaced entry would have the wrong barcode drawn.
    static_assert(std::size(table) == AtomSym::kLast + 1);
    if (AtomSym::IsKnown(nSym))
        return table[nSym];
    classTrace::Current().LogicErr(kModule, QStringLiteral("fnbBcSymDLLConvert()"),
                                   QStringLiteral("nSym=") + QString::number(nSym) + QStringLiteral(" is illegal"));
    // The table is not read for an unknown number, so callers must test for this value before
    // passing the result to the encoder.
    return 999;
}

// One formula serves both directions, because the result is 1 / (input * modules per character).
// Code 39 with nRatio 30 has 3 * 3 + 7 = 16 modules: a width of 0.01 gives a density of 6.25, and
// 6.25 gives 0.01 again.
void fnbBarWidthDensityConvert(float fInput, int16_t nRatio, int16_t nSym, const QString& sData, float& fResult)
{
    if (fInput == 0.0f) {
        // No width or density follows from zero: the result is left as it was.
        classTrace::Current().LogicErr(kModule, QStringLiteral("fnbBarWidthDensityConvert()"),
                                       QStringLiteral("fInput=0 is illegal..."));
        return;
    }
    const double f = fInput;
    // The ratio arrives in tenths, so 25 means that a wide bar is 2.5 times a narrow one. Dividing
    // by 10.0 keeps the fraction.
    const double r = nRatio / 10.0;
    using namespace AtomSym;
    switch (nSym) {
    case kCode39Ext:
    case kCode39:
        // A character has three wide elements and seven narrow ones, the gap between characters
        // included.
        fResult = static_cast<float>(1.0 / (f * (3.0 * r + 7.0)));
        break;
    case kI2of5:
    case kItf14:
        // Each digit has two wide and three narrow elements, so a ratio of 3 gives 9 modules.
        fResult = static_cast<float>(1.0 / (f * (2.0 * r + 3.0)));
        break;
    case kCodabar:
        fResult = static_cast<float>(1.0 / ((2.0 * r + 6.0) * f));
        break;
    case kMsi:
        fResult = static_cast<float>(1.0 / (f * 4.0 * r));
        break;
    case kCode93:
        // Characters have a fixed width of nine modules, so the ratio plays no part.
        fResult = static_cast<float>(1.0 / (f * 9.0));
        break;
    case kCode128: // and its sets; numeric data packs two digits per character
    case kCode128A:
    case kCode128B:
    case kCode128C:
    case kUccEan128:
        // Eleven modules carry one character, or two digits when the data is numeric: 0.01 gives
        // about 9.09, or 18.18 for digits. sData is used in this case alone.
        fResult = static_cast<float>((COMutils::IsAllDigits(sData) ? 2.0 : 1.0) / (f * 11.0));
        break;
    default:
        // The other symbologies leave fResult untouched and are not reported, so the caller should
        // set it before the call.
        break;
    }
}

// The two numberings run in opposite directions, and each matching pair adds up to 45.
// fnMapPropIDToProtonID() is the exact reverse, so a pair added here has to be added there too.
int16_t fnMapProtonIDToPropID(int16_t nProtonID, int16_t& nPropID)
{
    switch (nProtonID) {
    case 1:
        nPropID = 44;
        return 0;
    case 2:
        nPropID = 43;
        return 0;
    case 3:
        nPropID = 42;
        return 0;
    default:
        classTrace::Current().LogicErr(kModule, QStringLiteral("fnMapProtonIDToPropID()"),
                                       QStringLiteral("nProtonID=") + QString::number(nProtonID)
                                           + QStringLiteral(" is unknown"));
        // The output keeps its old value on failure, so the status must be looked at before the
        // number is used.
        return 1;
    }
}

int16_t fnMapPropIDToProtonID(int16_t nPropID, int16_t& nProtonID)
{
    switch (nPropID) {
    case 42:
        nProtonID = 3;
        return 0;
    case 43:
        nProtonID = 2;
        return 0;
    case 44:
        nProtonID = 1;
        return 0;
    default:
        classTrace::Current().LogicErr(kModule, QStringLiteral("fnMapPropIDToProtonID()"),
                                       QStringLiteral("nPropID=") + QString::number(nPropID)
                                           + QStringLiteral(" is unknown"));
        // As in the other direction, nProtonID is left as it was.
        return 1;
    }
}

float fnbMinSng(float a, float b) { return a > b ? b : a; }
float fnbMaxSng(float a, float b) { return b > a ? b : a; }

QString fnbNumericCharsOnly(const QString& sText)
{
    QString out;
    // Tests the plain range 0 to 9 and not QChar::isDigit(), which would also let digits of other
    // scripts through. "A1-23" becomes "123"; a text without digits becomes empty.
    for (QChar c : sText)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out.append(c);
    return out;
}

bool fnbIsDirectPort(const QString& sPort)
{
    // Just the prefix counts, so "com1" and "LPT2:" both pass, and the port number is not checked.
    const QString p = sPort.left(3).toUpper();
    return p == QLatin1String("COM") || p == QLatin1String("LPT");
}

namespace {
// Both kinds of separator are accepted, even mixed: in "C:\a/b.txt" the last one is at index 4.
// The result is -1 when neither occurs, which both callers test for.
qsizetype lastSep(const QString& s)
{
    return std::max(s.lastIndexOf(QLatin1Char('\\')), s.lastIndexOf(QLatin1Char('/')));
}
}

QString fnGetPathPart(const QString& sPath)
{
    const qsizetype i = lastSep(sPath);
    // The + 1 keeps the separator, so this part followed by fnGetFilePart() gives back the whole
    // path.
    return i < 0 ? QString() : sPath.left(i + 1);
}

QString fnGetFilePart(const QString& sPath)
{
    const qsizetype i = lastSep(sPath);
    // A path that ends in a separator has an empty file part.
    return i < 0 ? sPath : sPath.mid(i + 1);
}
}

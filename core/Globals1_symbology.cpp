// Symbology tables, sub-value maps and small helpers of Globals1.
#include "core/Globals1.h"

#include "core/COMutils.h"
#include "core/classTrace.h"

namespace Globals1 {
namespace {
const QString kModule = QStringLiteral("Globals1");
}

bool fnbIsBcSym2D(int16_t nSym) { return nSym == 12 || nSym == 13 || nSym == 14 || nSym == 19; }

int16_t fnbBcSymDLLConvert(int16_t nSym)
{
    // Program symbology number -> encoder library number.
    static const int16_t table[28] = {
        1,  // 0 Code 39 Extended
        2,  // 1 Interleaved 2 of 5
        3,  // 2 Codabar
        4,  // 3 MSI
        5,  // 4 Code 93
        8,  // 5 PostNet
        11, // 6 Code 128
        6,  // 7 UPC-A
        7,  // 8 UPC-E
        9,  // 9 EAN/JAN 8
        10, // 10 EAN/JAN 13
        12, // 11 Code 39 Standard
        13, // 12 PDF417
        14, // 13 MaxiCode
        15, // 14 Data Matrix
        17, // 15 RSS 14
        18, // 16 RSS 14 Truncated
        19, // 17 RSS 14 Limited
        20, // 18 RSS Expanded
        21, // 19 MicroPDF
        22, // 20 RSS 14 Stacked
        23, // 21 RSS 14 Stacked Omnidirectional
        24, // 22 Code 128A
        25, // 23 Code 128B
        26, // 24 Code 128C
        27, // 25 UCC/EAN 128
        28, // 26 ITF 14
        29, // 27 ISBN
    };
    if (nSym >= 0 && nSym <= 27)
        return table[nSym];
    classTrace::Current().LogicErr(kModule, QStringLiteral("fnbBcSymDLLConvert()"),
                                   QStringLiteral("nSym=") + QString::number(nSym) + QStringLiteral(" is illegal"));
    return 999;
}

void fnbBarWidthDensityConvert(float fInput, int16_t nRatio, int16_t nSym, const QString& sData, float& fResult)
{
    if (fInput == 0.0f) {
        // No width or density follows from zero: the result is left as it was.
        classTrace::Current().LogicErr(kModule, QStringLiteral("fnbBarWidthDensityConvert()"),
                                       QStringLiteral("fInput=0 is illegal..."));
        return;
    }
    const double f = fInput;
    const double r = nRatio / 10.0;
    switch (nSym) {
    case 0:  // Code 39 Extended
    case 11: // Code 39 Standard
        fResult = static_cast<float>(1.0 / (f * (3.0 * r + 7.0)));
        break;
    case 1:  // Interleaved 2 of 5
    case 26: // ITF 14
        fResult = static_cast<float>(1.0 / (f * (2.0 * r + 3.0)));
        break;
    case 2: // Codabar
        fResult = static_cast<float>(1.0 / ((2.0 * r + 6.0) * f));
        break;
    case 3: // MSI
        fResult = static_cast<float>(1.0 / (f * 4.0 * r));
        break;
    case 4: // Code 93
        fResult = static_cast<float>(1.0 / (f * 9.0));
        break;
    case 6:  // Code 128 and its sets; numeric data packs two digits per character
    case 22:
    case 23:
    case 24:
    case 25:
        fResult = static_cast<float>((COMutils::IsAllDigits(sData) ? 2.0 : 1.0) / (f * 11.0));
        break;
    default:
        break;
    }
}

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
        return 1;
    }
}

float fnbMinSng(float a, float b) { return a > b ? b : a; }
float fnbMaxSng(float a, float b) { return b > a ? b : a; }

QString fnbNumericCharsOnly(const QString& sText)
{
    QString out;
    for (QChar c : sText)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out.append(c);
    return out;
}

bool fnbIsDirectPort(const QString& sPort)
{
    const QString p = sPort.left(3).toUpper();
    return p == QLatin1String("COM") || p == QLatin1String("LPT");
}

namespace {
qsizetype lastSep(const QString& s)
{
    return std::max(s.lastIndexOf(QLatin1Char('\\')), s.lastIndexOf(QLatin1Char('/')));
}
}

QString fnGetPathPart(const QString& sPath)
{
    const qsizetype i = lastSep(sPath);
    return i < 0 ? QString() : sPath.left(i + 1);
}

QString fnGetFilePart(const QString& sPath)
{
    const qsizetype i = lastSep(sPath);
    return i < 0 ? sPath : sPath.mid(i + 1);
}
}

#include "core/SYMQ_API.h"

#include "barpaint/barpaint32.h"
#include "core/classTrace.h"

#include <iterator>

namespace SYMQ_API {
QString SymbologyName(int16_t nSym)
{
    static const char* const names[] = {
        nullptr,
        "Code 3 of 9 Extended",          // 1
        "Interleaved 2 of 5",            // 2
        "Codabar",                       // 3
        "MSI",                           // 4
        "Code 93",                       // 5
        "UPC-A",                         // 6
        "UPC-E",                         // 7
        "PostNet",                       // 8
        "EAN/JAN 8",                     // 9
        "EAN/JAN 13",                    // 10
        "Code 128",                      // 11
        "Code 3 of 9 Standard",          // 12
        "PDF417",                        // 13
        "MaxiCode",                      // 14
        "Data Matrix",                   // 15
        "LOGMARS",                       // 16
        "RSS14",                         // 17
        "RSS14 Truncated",               // 18
        "RSS14 Limited",                 // 19
        "RSS14 Expanded",                // 20
        "MicroPDF",                      // 21
        "RSS14 Stacked",                 // 22
        "RSS14 Stacked Omnidirectional", // 23
        "Code 128A",                     // 24
        "Code 128B",                     // 25
        "Code 128C",                     // 26
        "UCC/EAN 128",                   // 27
        "ITF 14",                        // 28
        "ISBN",                          // 29
    };
    if (nSym == 50)
        return QStringLiteral("Normal Text");
    static_assert(std::size(names) == BARSYM_ISBN + 1);
    if (nSym >= BARSYM_CODE39_EXTENDED && nSym <= BARSYM_ISBN)
        return QString::fromLatin1(names[nSym]);
    return QString();
}

QString fnb_kSymbologyStr(int16_t nSym)
{
    const QString s = SymbologyName(nSym);
    if (!s.isEmpty())
        return s;
    classTrace::Current().ShowPlainError(QStringLiteral("fnb_kSymbologyStr() SOFTWARE LOGIC ERROR; nSym=")
                                         + QString::number(nSym) + QStringLiteral(" is unknown"));
    return QStringLiteral("Unknown");
}
}

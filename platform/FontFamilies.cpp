#include "platform/FontFamilies.h"

#include <QFontDatabase>
#include <iterator>

namespace FontFamilies {

namespace {
struct Pair {
    const char* windows;
    const char* standIn;
};
// Metric-compatible pairs as fontconfig's own aliases give them (fonts-liberation), and the
// program's own family names with the installed family that draws them.
constexpr Pair kStandIns[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    // The caption font of EAN and UPC barcodes: Debian's OCR-B (fonts-ocr-b).
    {"PELLUCOR OCR B", "OCR B"},
};

bool listed(const QString& family, const QStringList& installed)
{
    for (const QString& f : installed)
        if (f.compare(family, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
}

QString StandIn(const QString& family)
{
    const QString want = family.trimmed();
    for (const Pair& p : kStandIns)
        if (want.compare(QLatin1String(p.windows), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(p.standIn);
    return {};
}

bool IsAvailable(const QString& family, const QStringList& installed)
{
    const QString want = family.trimmed();
    if (want.isEmpty())
        return false;
    if (listed(want, installed))
        return true;
    const QString standIn = StandIn(want);
    return !standIn.isEmpty() && listed(standIn, installed);
}

bool IsAvailable(const QString& family) { return IsAvailable(family, QFontDatabase::families()); }

}

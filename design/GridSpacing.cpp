#include "design/GridSpacing.h"

#include "core/COMutils.h"
#include "platform/Vb.h"
#include "text/classPtResource.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace GridSpacing {

namespace {
constexpr int16_t kInches = 5;

int32_t reciprocalRounded(float fStep)
{
    if (fStep <= 0)
        return 0;
    const double r = COMutils::RoundSingle(1.0f / fStep);
    return r > double(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max() : int32_t(r);
}
}

int32_t PerInchToUnit(int16_t nPerInch, int16_t nUnits)
{
    if (nUnits != 6 && nUnits != 7)
        return nPerInch;
    if (nPerInch == 0)
        return 0;
    return reciprocalRounded(COMutils::ConvertUnitsValue(1.0f / float(nPerInch), kInches, nUnits));
}

int32_t ToInchDivisions(int32_t nPerUnit, int16_t nUnits)
{
    if (nUnits != 6 && nUnits != 7)
        return nPerUnit;
    if (nPerUnit == 0)
        return 0;
    return reciprocalRounded(COMutils::ConvertUnitsValue(1.0f / float(nPerUnit), nUnits, kInches));
}

double NumericValue(const QString& sText) { return Vb::Val(sText); }

int32_t WholeCount(const QString& sText)
{
    const double v = Vb::RoundHalfEven(NumericValue(sText));
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

QString FormatOnLeave(const QString& sText)
{
    bool ok = false;
    const double v = QLocale().toDouble(sText.trimmed(), &ok);
    if (!ok)
        return sText;
    return QString::number(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5), 'f', 0);
}

Verdict Check(const QString& sText, int16_t nUnits, int16_t& nPerInch)
{
    bool ok = false;
    QLocale().toDouble(sText.trimmed(), &ok);
    if (!ok || NumericValue(sText) < 1)
        return Verdict::Invalid;
    const int32_t count = WholeCount(sText);
    if (count < 1)
        return Verdict::Invalid;
    const int32_t perInch = ToInchDivisions(count, nUnits);
    if (perInch > std::numeric_limits<int16_t>::max())
        return Verdict::TooLarge;
    if (perInch < 1)
        return Verdict::Invalid;
    nPerInch = int16_t(perInch);
    return Verdict::Ok;
}

bool TooDense(int16_t nPerInch, int16_t nZoomPct, int16_t nMax)
{
    return nZoomPct > 0 && double(nPerInch) * 100.0 / double(nZoomPct) > double(nMax);
}

QString DivisionsCaption(int16_t nUnits)
{
    switch (nUnits) {
    case 7: return g_objPtResource.Text(QStringLiteral("ID_FRM_GRID_DIVISIONS_PER_CM"));
    case 6: return g_objPtResource.Text(QStringLiteral("ID_FRM_GRID_DIVISIONS_PER_MM"));
    default: return g_objPtResource.Text(QStringLiteral("ID_FRM_GRID_DIVISIONS_PER_INCH"));
    }
}

}

// Number texts and readings shared by the properties-window rows and the
// bar-size setters.

#include "model/classAtom_props_util.h"

#include "core/COMutils.h"
#include "core/ProgramObjects.h"
#include "core/classUnits.h"
#include "core/mod_Localization.h"
#include "model/IAtomDocument.h"
#include "platform/Vb.h"

#include <QRegularExpression>
#include <cmath>

namespace PropsUtil {

// Supplies the unit, the grid and the conversions between numbers and their texts that the
// property rows share. Numbers are held with a decimal point and pass through the language scheme
// on the way out and back, so texts made here can be read here. Both readers leave the result
// untouched when they fail. Without a document unit, or with an unknown one, inches are used.
int16_t DocUnits()
{
    const classUnits* pUnits = CurrentDocument::Units();
    const int16_t u = pUnits ? pUnits->GetUnits() : classUnits::kInches;
    return (u == classUnits::kMillimetres || u == classUnits::kCentimetres) ? u : classUnits::kInches;
}

int16_t GridDivisions(const IAtomDocument* pDoc)
{
    // Falls back to 16 without a document or for a count of 0 or less, because callers divide by
    // the result.
    const int16_t n = pDoc ? pDoc->GridDivisions() : int16_t(16);
    return n > 0 ? n : int16_t(16);
}

bool InRange(float v, float lo, float hi)
{
    // A bound typed in millimetres or centimetres comes back a few units in
    // the last place away from the inch bound it stands for.
    const double tol = 1e-6;
    // The tolerance is 0.000001, growing with bounds above 1: for a bound of 10 it is 0.00001.
    return double(v) >= double(lo) - tol * std::max(1.0, std::fabs(double(lo))) &&
           double(v) <= double(hi) + tol * std::max(1.0, std::fabs(double(hi)));
}

QString NumberText(double v)
{
    QString s = QString::number(v, 'g', 7);
    // Very small or large values come out with an exponent, which the rows do not read, so they
    // are written in full and trailing zeros cut: 1e-05 becomes 0.00001.
    if (s.contains(QLatin1Char('e')))
        s = QString::number(v, 'f', 10).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    return ToSchemeText(s);
}

QString LengthText(float fInches, int16_t u)
{
    return NumberText(double(COMutils::ConvertUnitsValue(fInches, classUnits::kInches, u)));
}

QString RangeText(float fLoInches, float fHiInches, int16_t u)
{
    return LengthText(fLoInches, u) + QStringLiteral("...") + LengthText(fHiInches, u) + QLatin1Char(' ') +
           classUnits::UnitsText(u);
}

QString ToSchemeText(const QString& sNumber)
{
    return mod_Localization::TargetLanguage_NumStrConvert(2, sNumber, g_LangSchemeName);
}

QString RowNumberText(float v) { return ToSchemeText(Vb::CStr(v)); }

bool ReadNumber(const QString& sTxt, double& dResult)
{
    const QString s = mod_Localization::TargetLanguage_NumStrConvert(1, sTxt, g_LangSchemeName).trimmed();
    // Accepts "12.", ".5" and "-3", but not "1e3" or "12 mm".
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!number.match(s).hasMatch())
        return false;
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    dResult = d;
    return true;
}

bool ReadLeadingNumber(const QString& sTxt, double& dResult)
{
    QString s = mod_Localization::TargetLanguage_NumStrConvert(1, sTxt, g_LangSchemeName);
    s.remove(QRegularExpression(QStringLiteral("[ \\t\\r\\n]")));
    // Val gives 0 for a text without a number, so a digit is required at the start. Blanks are
    // already gone: "1 000 mm" reads as 1000.
    static const QRegularExpression start(QStringLiteral("^[+-]?(\\d|\\.\\d)"));
    if (!start.match(s).hasMatch())
        return false;
    double d = 0;
    try {
        d = Vb::Val(s);
    } catch (...) {
        return false;   // beyond what a number holds
    }
    if (!std::isfinite(d))
        return false;
    dResult = d;
    return true;
}

}

/*
 * Turns the typed texts into numbers, tests them against the bounds and hands them to the driver.
 * Check() and Persist() parse the same Values with the same readers, so what was tested is what
 * gets written.
 */
#include "printers/zpl/ZplSettingsCheck.h"

#include "core/ProgramObjects.h"
#include "core/classUnits.h"
#include "platform/Vb.h"
#include "printers/zpl/classZPL.h"
#include "text/classPtResource.h"

#include <cmath>
#include <limits>

namespace ZplSettingsCheck {

namespace {
double leading(const QString& s)
{
    try {
        return Vb::Val(s);
    } catch (...) {
        // Infinity fails ReadWhole()'s finite test and the upper stock limit, so an exception from
        // parsing ends as a refused box.
        return std::numeric_limits<double>::infinity();   // too large for any box
    }
}

float toInches(float v)
{
    const classUnits* u = CurrentDocument::Units();
    // Without a current document the number is taken as inches.
    return u ? u->fConvert2Inches(v) : v;
}
}

bool ReadWhole(const QString& s, int32_t& out)
{
    const double r = Vb::RoundHalfEven(leading(s));
    // The range test must precede the cast, as converting an out-of-range double is undefined.
    // "202.5" rounds to 202 and "203.5" to 204.
    if (!std::isfinite(r) || r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        return false;
    out = int32_t(r);
    return true;
}

float ReadSingle(const QString& s) { return float(leading(s)); }

QString BoxText(double v) { return Vb::CStr(float(v)); }

Result Check(const Values& v)
{
    int32_t n = 0;
    if (!ReadWhole(v.sResH, n) || n < 1 || n > kMaxRes)
        return {kResH, g_objPtResource.ID_EXTRA_String118()};
    if (!ReadWhole(v.sMaxCopies, n) || n < 1 || n > kMaxCopiesLimit)
        return {kMaxCopies, g_objPtResource.ID_EXTRA_String120()};
    const float w = toInches(ReadSingle(v.sWidth));
    // Written as a negation so that NaN is refused too. Exactly 200 inches passes.
    if (!(w > 0) || w > kMaxStock)
        return {kWidth, g_objPtResource.ID_EXTRA_String119()};
    const float h = toInches(ReadSingle(v.sHeight));
    if (!(h > 0) || h > kMaxStock)
        return {kHeight, g_objPtResource.ID_EXTRA_String121()};
    if (v.nOpt != 2 && v.nOpt != 3)
        return {kMode, g_objPtResource.ID_FRMKRXSETTINGS_String11()};
    if (v.nDest < 1 || v.nDest > 3)
        return {kDest, g_objPtResource.ID_FRMKRXSETTINGS_String19()};
    return {};
}

void Persist(classZPL& zpl, const Values& v)
{
    int32_t n = 0;
    // The result is ignored because Check() has already accepted this text; calling Persist()
    // without it could store 0.
    ReadWhole(v.sResH, n);
    zpl.SetPrinterResH(n);
    zpl.SetPrinterResV(zpl.lPrinterResH());
    ReadWhole(v.sMaxCopies, n);
    zpl.SetMaxCopies(n);
    zpl.SetStockWidth(toInches(ReadSingle(v.sWidth)));
    zpl.SetStockHeight(toInches(ReadSingle(v.sHeight)));
    zpl.SetUSS(v.sUSS);
    zpl.SetOrient(v.bLandscape ? 2 : 1);
    zpl.SetNWP_Opt(v.nOpt);
}

}

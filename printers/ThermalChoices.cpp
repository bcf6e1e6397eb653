#include "printers/ThermalChoices.h"

#include "core/AppInfo.h"
#include "core/ProgramObjects.h"
#include "core/classUnits.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "printers/NWP_Ini_Bas.h"
#include "text/classPtResource.h"

#include <QLocale>
#include <cmath>

namespace ThermalChoices {

QString OORR(int16_t n)
{
    switch (n) {
    case 1: return g_objPtResource.ID_EXTRA_String17();
    case 2: return g_objPtResource.ID_EXTRA_String16();
    default: return QStringLiteral("???");
    }
}

QString PrntDir(int16_t n)
{
    switch (n) {
    case 1: return g_objPtResource.ID_EXTRA_String156();
    case 2: return g_objPtResource.ID_EXTRA_String157();
    case 3: return g_objPtResource.ID_EXTRA_String158();
    default: return QStringLiteral("???");
    }
}

QString OnOff(int16_t n)
{
    switch (n) {
    case 1: return g_objPtResource.ID_EXTRA_String159();
    case 2: return g_objPtResource.ID_EXTRA_String160();
    case 3: return g_objPtResource.ID_EXTRA_String158();
    default: return QStringLiteral("???");
    }
}

QString SetFormLenType(int16_t n)
{
    switch (n) {
    case 1: return g_objPtResource.ID_EXTRA_String163();
    case 2: return g_objPtResource.ID_EXTRA_String164();
    default: return QStringLiteral("???");
    }
}

QString SetFormLenP2Hdr(int16_t n)
{
    switch (n) {
    case 1: return g_objPtResource.ID_EXTRA_String161();
    case 2: return g_objPtResource.ID_EXTRA_String162();
    default: return QStringLiteral("???");
    }
}

QString ClearImageEachLabel(int16_t n)
{
    switch (n) {
    case 1: return g_objPtResource.ID_EXTRA_String167();
    case 2: return g_objPtResource.ID_EXTRA_String168();
    default: return QStringLiteral("???");
    }
}

QString Dencity(int16_t n)
{
    if (n == 0)
        return g_objPtResource.ID_EXTRA_String165();
    if (n == 15)
        return g_objPtResource.ID_EXTRA_String166();
    return QString::number(n);
}

QString ApplyUSS(int16_t n)
{
    const classPtResource& r = g_objPtResource;
    const QString names[] = {r.ID_EXTRA_String169(), r.ID_EXTRA_String170(), r.ID_EXTRA_String171(),
                             r.ID_EXTRA_String172(), r.ID_EXTRA_String173(), r.ID_EXTRA_String174(),
                             r.ID_EXTRA_String175(), r.ID_EXTRA_String176(), r.ID_EXTRA_String177()};
    const QString head = QString::number(int32_t(n) + 1) + QStringLiteral(". ");
    return head + ((n >= 0 && n <= 8) ? names[n] : QStringLiteral("???"));
}

QString StrSng(float value)
{
    const QString s = Vb::CStr(value);
    return value >= 0 || std::isnan(value) ? QLatin1Char(' ') + s : s;
}

bool WholeIn(const QString& sVal, int32_t lo, int32_t hi, const QString& sMessage)
{
    const int32_t n = Vb::CLng(Vb::Val(sVal));
    if (n >= lo && n <= hi)
        return true;
    DialogService::Current().MsgBox(sMessage, Vb::vbOKOnly, AppInfo::ProgramTitle());
    return false;
}

QString OffsetLengthMessage()
{
    QString t = g_objPtResource.ID_EXTRA_String181();
    t.remove(QLatin1Char('*'));
    t.remove(QLatin1Char(':'));
    return t + QStringLiteral(" ") + g_objPtResource.ID_EXTRA_String185() + QStringLiteral(" [-9999, 9999]");
}

int Fill(ChoiceList& l, std::initializer_list<int16_t> values, QString (*text)(int16_t), int16_t current)
{
    l.clear();
    int sel = -1;
    for (int16_t v : values) {
        l.append(PBossListItem{text(v), v});
        if (v == current)
            sel = int(l.size()) - 1;
    }
    return sel;
}

QString DispSettings(int16_t nClassID, int16_t nNWP_Opt, int16_t nOORR, float fStockWidth, float fStockHeight,
                     int32_t lResH, int32_t lResV)
{
    const classPtResource& r = g_objPtResource;
    const QString crlf = QStringLiteral("\r\n");
    classUnits fallback;
    const classUnits* u = CurrentDocument::Units();
    if (!u)
        u = &fallback;
    auto inUnits = [&](float inches) {
        QString s = Vb::CStr(u->fConvertUnits(inches));
        const QString sep = QLocale().decimalPoint();
        if (sep != QLatin1String("."))
            s.replace(QLatin1Char('.'), sep);
        return s;
    };
    QString opt;
    if (nNWP_Opt == 2)
        opt = r.ID_BAS_GLOBALS1_AS_OBJECTS();
    else if (nNWP_Opt == 3)
        opt = r.ID_BAS_GLOBALS1_AS_AN_IMAGE();
    else
        opt = QStringLiteral("???");
    QString s;
    s += r.ID_EXTRA_String21() + NWP_BAS::GetPLangName(nClassID) + crlf;
    s += r.ID_EXTRA_String22() + opt + crlf;
    s += r.ID_EXTRA_String23() + OORR(nOORR) + crlf;
    s += r.ID_EXTRA_String75() + QStringLiteral(" :  = ") + inUnits(fStockWidth) + QStringLiteral(" (") +
         u->GetUnitsText() + QStringLiteral(")") + crlf;
    s += r.ID_EXTRA_String76() + QStringLiteral(" : = ") + inUnits(fStockHeight) + QStringLiteral(" (") +
         u->GetUnitsText() + QStringLiteral(")") + crlf;
    s += r.ID_EXTRA_String24() + QStringLiteral(" ") + r.ID_EXTRA_String193() + QString::number(lResH) + crlf;
    s += r.ID_EXTRA_String25() + QStringLiteral(" ") + r.ID_EXTRA_String193() + QString::number(lResV) + crlf;
    return s;
}

}

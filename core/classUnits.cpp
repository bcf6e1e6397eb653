#include "core/classUnits.h"

#include "core/CoreRes.h"
#include "core/mod_Localization.h"

int16_t classUnits::SetUnits(int16_t nUnits, bool bNotify)
{
    const int16_t old = m_nUnits;
    m_nUnits = nUnits;
    m_bDirty = true;
    if (bNotify && m_notify)
        m_notify();
    return old;
}

void classUnits::InitDefaultUnitsForCurrentLanguage()
{
    switch (g_nDefaultUnits) {
    case 2:
        m_nUnits = kMillimetres;
        break;
    case 3:
        m_nUnits = kCentimetres;
        break;
    default:
        m_nUnits = kInches;
        break;
    }
    m_bDirty = true;
}

QString classUnits::UnitsText(int16_t nUnits)
{
    switch (nUnits) {
    case kMillimetres:
        return CoreRes("ID_UNIT_MM_WORD");
    case kCentimetres:
        return CoreRes("ID_UNIT_CM_WORD");
    default:
        return CoreRes("ID_UNIT_INCHES_WORD");
    }
}

QString classUnits::GetUnitsText() const { return UnitsText(m_nUnits); }

QString classUnits::GetSummary() const { return QStringLiteral("Units: ") + GetUnitsText() + QStringLiteral("\r\n"); }

float classUnits::fConvertUnits(float fInches) const
{
    switch (m_nUnits) {
    case kMillimetres:
        return static_cast<float>(fInches * 25.4);
    case kCentimetres:
        return static_cast<float>(fInches * 2.54);
    default:
        return fInches;
    }
}

float classUnits::fConvert2Inches(float fValue) const
{
    switch (m_nUnits) {
    case kMillimetres:
        return static_cast<float>(fValue / 25.4);
    case kCentimetres:
        return static_cast<float>(fValue / 2.54);
    default:
        return fValue;
    }
}

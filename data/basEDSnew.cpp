/*
 * Translates Windows locale identifiers to Qt locales through one fixed table and answers three
 * items from it: the abbreviated language name, the decimal sign and the thousands separator.
 * GetLocaleString takes identifier 0 as the user's default, which GetUserDefaultLCID finds by
 * matching Qt's default locale against the same table. An unlisted identifier or item gives an
 * empty string.
 */
#include "data/basEDSnew.h"

#include <QLocale>

namespace basEDSnew {
namespace {
struct Lang {
    int32_t lcid;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* abbrev;   // LOCALE_SABBREVLANGNAME
};
// The locales of the program's catalogues and their neighbours.
constexpr Lang kLangs[] = {
    {1033, QLocale::English, QLocale::UnitedStates, "ENU"},   {2057, QLocale::English, QLocale::UnitedKingdom, "ENG"},
    {4105, QLocale::English, QLocale::Canada, "ENC"},         {3081, QLocale::English, QLocale::Australia, "ENA"},
    {1031, QLocale::German, QLocale::Germany, "DEU"},         {1036, QLocale::French, QLocale::France, "FRA"},
    {3084, QLocale::French, QLocale::Canada, "FRC"},          {1040, QLocale::Italian, QLocale::Italy, "ITA"},
    {3082, QLocale::Spanish, QLocale::Spain, "ESN"},          {1034, QLocale::Spanish, QLocale::Spain, "ESP"},
    {2070, QLocale::Portuguese, QLocale::Portugal, "PTG"},    {1046, QLocale::Portuguese, QLocale::Brazil, "PTB"},
    {1043, QLocale::Dutch, QLocale::Netherlands, "NLD"},
};

// The result points into the static table, so it stays valid; null means the identifier is not
// listed.
const Lang* find(int32_t lcid)
{
    for (const Lang& l : kLangs)
        if (l.lcid == lcid)
            return &l;
    return nullptr;
}
}

int32_t GetUserDefaultLCID()
{
    const QLocale loc;
    // Spanish in Spain has two entries and the first one wins, so the default is 3082, and 1034
    // comes only from a caller.
    for (const Lang& l : kLangs)
        if (l.language == loc.language() && l.territory == loc.territory())
            return l.lcid;
    // Without an exact match the language's first entry decides, so table order matters: French in
    // Belgium gives 1036, not 3084.
    for (const Lang& l : kLangs)
        if (l.language == loc.language())
            return l.lcid;
    return 1033;
}

QString GetLocaleString(int32_t locale, int32_t item)
{
    const Lang* l = find(locale == 0 ? GetUserDefaultLCID() : locale);
    if (!l)
        return {};
    const QLocale q(l->language, l->territory);
    switch (item) {
    case LOCALE_SABBREVLANGNAME:
        return QString::fromLatin1(l->abbrev);
    case LOCALE_SDECIMAL:
        return q.decimalPoint();
    case LOCALE_STHOUSAND:
        return q.groupSeparator();
    default:
        return {};
    }
}

}

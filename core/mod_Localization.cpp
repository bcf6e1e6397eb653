/*
 * Turns a locale into the program's language scheme: a locale number, a language abbreviation, a
 * scheme name and a default unit. A table leads from language and territory to the number, the
 * number leads to the abbreviation, and the abbreviation leads to scheme and unit.
 * InitLanguageScheme stores the outcome in three globals, which hold the US English values until
 * it has run. The same table answers requests for locale strings, and a helper swaps decimal signs
 * for the schemes that use a comma.
 */
#include "core/mod_Localization.h"

#include "platform/ResetToStart.h"

// Globals of one file are initialised from top to bottom, so these three must stay above
// kSchemeReset, which passes them on during start-up.
QString g_LangSchemeName = QStringLiteral("enUS");
QString g_sLangAbbrev = QStringLiteral("ENU");
// classUnits reads 2 as millimetres, 3 as centimetres and any other number, such as this 1, as
// inches.
int32_t g_nDefaultUnits = 1;

namespace {
// Part of the program-state reset: the US English scheme start-up replaces.
const bool kSchemeReset = Services::ResetToStart(g_LangSchemeName, g_sLangAbbrev, g_nDefaultUnits);
}

namespace mod_Localization {
namespace {
// One locale the program knows. A language's default row repeats the number and abbreviation of
// one of its territories, so a number can occur twice.
struct LocaleRow {
    QLocale::Language language;
    QLocale::Territory territory; // AnyTerritory: the language's default row
    int32_t lcid;
    const char* abbrev;
};

// Windows locale identifiers and LOCALE_SABBREVLANGNAME values of the locales
// whose language the program distinguishes, plus their close relatives.
const LocaleRow kLocales[] = {
    {QLocale::English, QLocale::UnitedStates, 1033, "ENU"},
    {QLocale::English, QLocale::UnitedKingdom, 2057, "ENG"},
    {QLocale::English, QLocale::Australia, 3081, "ENA"},
    {QLocale::English, QLocale::Canada, 4105, "ENC"},
    {QLocale::English, QLocale::NewZealand, 5129, "ENZ"},
    {QLocale::English, QLocale::Ireland, 6153, "ENI"},
    {QLocale::English, QLocale::SouthAfrica, 7177, "ENS"},
    {QLocale::English, QLocale::AnyTerritory, 1033, "ENU"},
    {QLocale::German, QLocale::Germany, 1031, "DEU"},
    {QLocale::German, QLocale::Switzerland, 2055, "DES"},
    {QLocale::German, QLocale::Austria, 3079, "DEA"},
    {QLocale::German, QLocale::Luxembourg, 4103, "DEL"},
    {QLocale::German, QLocale::Liechtenstein, 5127, "DEC"},
    {QLocale::German, QLocale::AnyTerritory, 1031, "DEU"},
    {QLocale::French, QLocale::France, 1036, "FRA"},
    {QLocale::French, QLocale::Belgium, 2060, "FRB"},
    {QLocale::French, QLocale::Canada, 3084, "FRC"},
    {QLocale::French, QLocale::Switzerland, 4108, "FRS"},
    {QLocale::French, QLocale::Luxembourg, 5132, "FRL"},
    {QLocale::French, QLocale::AnyTerritory, 1036, "FRA"},
    {QLocale::Italian, QLocale::Italy, 1040, "ITA"},
    {QLocale::Italian, QLocale::Switzerland, 2064, "ITS"},
    {QLocale::Italian, QLocale::AnyTerritory, 1040, "ITA"},
    {QLocale::Spanish, QLocale::Spain, 3082, "ESN"},
    {QLocale::Spanish, QLocale::Spain, 1034, "ESP"},
    {QLocale::Spanish, QLocale::Mexico, 2058, "ESM"},
    {QLocale::Spanish, QLocale::AnyTerritory, 3082, "ESN"},
    {QLocale::Portuguese, QLocale::Portugal, 2070, "PTG"},
    {QLocale::Portuguese, QLocale::Brazil, 1046, "PTB"},
    {QLocale::Portuguese, QLocale::AnyTerritory, 2070, "PTG"},
    {QLocale::Dutch, QLocale::Netherlands, 1043, "NLD"},
    {QLocale::Dutch, QLocale::Belgium, 2067, "NLB"},
};

const LocaleRow* findRow(const QLocale& locale)
{
    const LocaleRow* fallback = nullptr;
    for (const LocaleRow& r : kLocales) {
        if (r.language != locale.language())
            continue;
        // An exact territory returns at once, while the default row is only remembered until the
        // table ends. German in Belgium has no row of its own and gets 1031; Dutch has no default
        // row, so other Dutch territories give null. Spain has two rows and the first, 3082, wins
        // here; 1034 is found only by its number.
        if (r.territory == locale.territory())
            return &r;
        if (r.territory == QLocale::AnyTerritory && !fallback)
            fallback = &r;
    }
    return fallback;
}

const LocaleRow* findLcid(int32_t lcid)
{
    for (const LocaleRow& r : kLocales)
        if (r.lcid == lcid && r.territory != QLocale::AnyTerritory)
            return &r;
    return nullptr;
}
}

int32_t LocaleIdentifier(const QLocale& locale)
{
    const LocaleRow* r = findRow(locale);
    return r ? r->lcid : 0;
}

int32_t GetUserDefaultLCID()
{
    const int32_t lcid = LocaleIdentifier(QLocale());
    return lcid ? lcid : 1033;
}

QString GetLocaleString(int32_t locale, int32_t item)
{
    const int32_t user = GetUserDefaultLCID();
    // 0 stands for the user's locale. With a Polish default locale, which has no row, user is
    // 1033: 0 and 1033 then both give the abbreviation "ENU" but the Polish decimal sign.
    const LocaleRow* r = findLcid(locale == 0 ? user : locale);
    if (!r)
        return {};
    // The user's own locale answers with the user's number settings, also where no row of
    // the table matches them (the identifier then falls back to English).
    const QLocale q = (locale == 0 || locale == user) ? QLocale() : QLocale(r->language, r->territory);
    switch (item) {
    case LOCALE_SABBREVLANGNAME:
        return QString::fromLatin1(r->abbrev);
    case LOCALE_SDECIMAL:
        return q.decimalPoint();
    case LOCALE_STHOUSAND:
        return q.groupSeparator();
    default:
        return {};
    }
}

QString AbbreviatedLanguageName(const QLocale& locale)
{
    if (const LocaleRow* r = findRow(locale))
        return QString::fromLatin1(r->abbrev);
    // The C locale names no language; SchemeForAbbrev turns the empty text into "ENU".
    if (locale.language() == QLocale::C)
        return QString();
    // Languages without a row get their three-letter ISO code, such as "POL" for Polish.
    return QLocale::languageToCode(locale.language(), QLocale::ISO639Part2).toUpper();
}

LanguageScheme SchemeForAbbrev(const QString& sAbbrev)
{
    LanguageScheme s;
    // In capitals because the rows below are compared exactly.
    s.sLangAbbrev = sAbbrev.isEmpty() ? QStringLiteral("ENU") : sAbbrev.toUpper();
    struct Row {
        const char* abbrev;
        const char* scheme;
        int32_t units;
    };
    static const Row rows[] = {
        {"ENU", "enUS", 1}, {"ENG", "enUK", 3}, {"ENC", "enCA", 3}, {"DEU", "enDE", 3},
        {"FRA", "enFR", 3}, {"ITA", "enIT", 3}, {"ESN", "enSP", 3}, {"PTG", "enSP", 3},
    };
    // Set before the search, for abbreviations without a row: "DEA" keeps its own abbreviation but
    // gets scheme "enUS" and unit 1.
    s.sScheme = QStringLiteral("enUS");
    s.nDefaultUnits = 1;
    for (const Row& r : rows) {
        if (s.sLangAbbrev == QLatin1String(r.abbrev)) {
            s.sScheme = QString::fromLatin1(r.scheme);
            s.nDefaultUnits = r.units;
            break;
        }
    }
    return s;
}

LanguageScheme DeriveLanguageScheme(const QLocale& locale)
{
    int32_t lcid = LocaleIdentifier(locale);
    // Portugal is handled as Spain from here on, so the result carries 3082, "ESN" and "enSP".
    // Brazil has its own number, 1046, and is not affected.
    if (lcid == 2070)
        lcid = 3082;
    // A language without an identifier keeps its own code.
    const QString abbrev = lcid ? GetLocaleString(lcid, LOCALE_SABBREVLANGNAME) : AbbreviatedLanguageName(locale);
    // SchemeForAbbrev knows only the abbreviation, so the number is added afterwards; it stays 0
    // for a language without a row.
    LanguageScheme s = SchemeForAbbrev(abbrev);
    s.lLCID = lcid;
    return s;
}

LanguageScheme InitLanguageScheme(const QLocale& locale)
{
    // Deriving leaves the globals alone, so a scheme can be worked out without switching the
    // program to it. Code that reads the globals needs this function to have run first.
    LanguageScheme s = DeriveLanguageScheme(locale);
    g_LangSchemeName = s.sScheme;
    g_sLangAbbrev = s.sLangAbbrev;
    g_nDefaultUnits = s.nDefaultUnits;
    return s;
}

QString TargetLanguage_NumStrConvert(int16_t nDirection, const QString& sNumber, const QString& sScheme)
{
    QString s = sNumber.trimmed();
    // Other schemes get the number back trimmed but otherwise unchanged, "enIT" and "enSP"
    // included.
    if (sScheme != QLatin1String("enDE") && sScheme != QLatin1String("enFR"))
        return s;
    // Direction 2 goes to the comma form and any other value to the point form: ".5" becomes
    // "0,5", and "0,5" becomes "0.5". Every sign is swapped, so the number must come without
    // thousands separators; "1.234,5" would turn into "1.234.5".
    if (nDirection == 2) {
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        if (s.startsWith(QLatin1Char(',')))
            s.prepend(QLatin1Char('0'));
    } else {
        s.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return s;
}

bool IsQuickBooksAllowedForTargetLanguage(const QString& sScheme)
{
    return sScheme == QLatin1String("enUS") || sScheme == QLatin1String("enCA");
}
}

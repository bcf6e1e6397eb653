#pragma once
// The language scheme of the program, derived once at start-up from the
// user's locale, and the checks keyed by it.

#include <QLocale>
#include <QString>
#include <cstdint>

// "enUS", "enUK", "enCA", "enDE", "enFR", "enIT" or "enSP".
extern QString g_LangSchemeName;
// The user's three-letter language abbreviation, upper case ("ENU", "DEU", ...).
extern QString g_sLangAbbrev;
// Program-wide default unit: 1 inches, 3 centimetres.
extern int32_t g_nDefaultUnits;

namespace mod_Localization {

struct LanguageScheme {
    int32_t lLCID = 0;       // locale identifier after the 2070 -> 3082 substitution (0 when unknown)
    QString sLangAbbrev;     // upper case, "ENU" when the locale gives none
    QString sScheme;         // g_LangSchemeName
    int32_t nDefaultUnits = 1;
};

// The Windows-style locale identifier of a locale (0 when it has none we know).
int32_t LocaleIdentifier(const QLocale& locale);
// The Windows-style three-letter abbreviated language name of a locale ("ENU", "FRA", "ESN").
QString AbbreviatedLanguageName(const QLocale& locale);
inline constexpr int32_t LOCALE_SABBREVLANGNAME = 3;
inline constexpr int32_t LOCALE_SDECIMAL = 14;
inline constexpr int32_t LOCALE_STHOUSAND = 15;
// One item of a locale's information (a Windows locale identifier such as 1033 or 3082, 0 for
// the user's, and a LOCALE_* number); "" for an item or a locale it does not know.
QString GetLocaleString(int32_t locale, int32_t item);
// The user's locale identifier: the one Qt's default locale has, 1033 when it has none we know.
int32_t GetUserDefaultLCID();
// Scheme and default unit for a three-letter abbreviation (empty counts as "ENU").
LanguageScheme SchemeForAbbrev(const QString& sAbbrev);
// The whole derivation for a locale: 2070 is treated as 3082.
LanguageScheme DeriveLanguageScheme(const QLocale& locale);
// Sets g_LangSchemeName, g_sLangAbbrev and g_nDefaultUnits from the locale; returns what it set.
LanguageScheme InitLanguageScheme(const QLocale& locale = QLocale::system());

// nDirection 2: "." -> "," (and "0" before a leading ","), any other direction: "," -> ".",
// for the schemes "enDE" and "enFR"; other schemes get the trimmed text back unchanged.
QString TargetLanguage_NumStrConvert(int16_t nDirection, const QString& sNumber, const QString& sScheme);

// True for the schemes "enUS" and "enCA" (exact comparison) only.
bool IsQuickBooksAllowedForTargetLanguage(const QString& sScheme);
}

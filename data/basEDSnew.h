#pragma once
// The data-source wizard's small helpers: one item of the locale's information (the Windows
// LCID and LOCALE_* numbers the callers pass) and the centring of a window on the screen's
// work area. The QuickBooks refresh setting is in basEDSnew_QuickBooks.h.

#include <QString>
#include <cstdint>


namespace basEDSnew {

inline constexpr int32_t LOCALE_SABBREVLANGNAME = 3;
inline constexpr int32_t LOCALE_SDECIMAL = 14;
inline constexpr int32_t LOCALE_STHOUSAND = 15;

// The item's text for the locale (a Windows locale identifier such as 1033 or 3082, 0 for the
// user's); "" for an item or a locale it does not know.
QString GetLocaleString(int32_t locale, int32_t item);
// The user's locale identifier (1033 for English, United States; the one Qt's default locale has).
int32_t GetUserDefaultLCID();

}

#pragma once
// The data-source wizard's small helpers: one item of the locale's information (the Windows
// LCID and LOCALE_* numbers the callers pass) and the centring of a window on the screen's
// work area. The QuickBooks refresh setting is in basEDSnew_QuickBooks.h.

#include "core/mod_Localization.h"


namespace basEDSnew {

using mod_Localization::LOCALE_SABBREVLANGNAME;
using mod_Localization::LOCALE_SDECIMAL;
using mod_Localization::LOCALE_STHOUSAND;
using mod_Localization::GetLocaleString;
using mod_Localization::GetUserDefaultLCID;

}

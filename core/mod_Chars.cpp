/*
 * Picks the caption colon by an exact match of the scheme name; without an argument the current
 * global scheme is read on each call.
 */
#include "core/mod_Chars.h"

#include "core/mod_Localization.h"

namespace mod_Chars {
QString LocalizedColon(const QString& sScheme)
{
    return sScheme == QLatin1String("enFR") ? QStringLiteral(" :") : QStringLiteral(":");
}

QString LocalizedColon() { return LocalizedColon(g_LangSchemeName); }
}

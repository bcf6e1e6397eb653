#pragma once
// Small text helpers that depend on the program's language scheme.

#include <QString>

namespace mod_Chars {
// The colon written after captions: " :" for the scheme "enFR", ":" otherwise.
QString LocalizedColon();
QString LocalizedColon(const QString& sScheme);
}

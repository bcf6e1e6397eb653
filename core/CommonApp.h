#pragma once
// The program's folder and file name.

#include <QString>

namespace CommonApp {
// The program folder, ending in exactly one "/" when bTrailingSeparator is True, in none otherwise.
QString GetAppPath(bool bTrailingSeparator);
// The executable's name without extension and without a trailing "32" or "16"
// (names of two characters or fewer stay as they are).
QString GetAppBaseName();
QString AppBaseName(const QString& sExecutableName);
}

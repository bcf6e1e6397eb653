/*
 * Checks file names by their form or on disk and completes a bare name with a folder.
 */
#include "core/com_file.h"

#include <QFileInfo>

namespace com_file {
bool FileExists(const QString& sPath)
{
    if (sPath.isEmpty())
        return false;
    const QFileInfo fi(sPath);
    return fi.exists() && !fi.isDir();
}

bool IsFullyQualFName(const QString& sPath)
{
    if (sPath.startsWith(QLatin1Char('/')) || sPath.startsWith(QLatin1String("\\\\")))
        return true;
    // Only the letter and the colon count, so "C:name" passes without a backslash.
    return sPath.size() >= 2 && sPath[0].isLetter() && sPath[1] == QLatin1Char(':');
}

QString ResolveFullyQualFName(const QString& sName, const QString& sFolder)
{
    // A relative name that exists from the current directory wins over the same name in sFolder.
    if (IsFullyQualFName(sName) || FileExists(sName))
        return sName;
    // No separator is added, so sFolder must end with one.
    return sFolder + sName;
}
}

#pragma once
// File-name helpers.

#include <QString>

namespace com_file {
// True when a file (not a folder) of that name exists; False for an empty name.
bool FileExists(const QString& sPath);
// True for an absolute path: "/...", a drive letter and ":", or "\\" (a UNC name).
bool IsFullyQualFName(const QString& sPath);
// sName when it is fully qualified or names an existing file; else sFolder followed directly by sName.
QString ResolveFullyQualFName(const QString& sName, const QString& sFolder);
}

#pragma once
#include <QString>

namespace AppInfo {
// The product's title as the frame, message boxes and reports show it.
QString ProgramTitle();
void SetProgramTitle(const QString& title);
QString ProductName();
QString VersionText();
}

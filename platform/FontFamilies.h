#pragma once
// Font families as the printers and the screen know them. Labels made on Windows name its
// families (Arial, Times New Roman, Courier New); Linux ships metric-compatible stand-ins that
// fontconfig puts in their place, so such a label draws and prints with the same measures.

#include <QString>
#include <QStringList>

namespace FontFamilies {

// The metric-compatible family that stands in for a Windows family, or an empty text.
QString StandIn(const QString& family);

// True when the family (blanks around it and letter case aside) is among the installed ones,
// or its stand-in is.
bool IsAvailable(const QString& family, const QStringList& installed);

// The same against every family installed on this machine.
bool IsAvailable(const QString& family);

}

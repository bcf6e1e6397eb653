#pragma once
// Finding one of the program's top-level windows by a part of its title.

#include <QString>

class QWindow;

namespace winapi {
// The first top-level window of the program whose title contains sSearch (letter case
// counts); null when none does. Only the program's own windows can be searched.
QWindow* FindWindowByTitlePart(const QString& sSearch);
}

#pragma once
// The Data menu's Filter and Sort commands: the criteria list of the document's data source.

#include <cstdint>

class QWidget;
class classEDS;

namespace CriteriaWindows {
// Opens the data source and shows the list of its filter (1) or sort (2) criteria; nothing
// when the source's password was not given. Whether the default criterion changed.
bool ShowCriteriaList(classEDS& eds, int32_t nKind, QWidget* parent);
}

#pragma once
// Globals1 helpers that fill controls.

#include <cstdint>

class QComboBox;

namespace Globals1 {
// Clears the list, adds "As Objects" (item data 2) and "As an Image" (3), and selects the
// entry of the current mode (none when it is neither).
void fnbFillTextModeCbo(QComboBox* cbo, int16_t nCurrentMode);
}

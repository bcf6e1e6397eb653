#pragma once
// The text of a drawing error number of a label object: the program's own drawing errors
// (30000 to 30031), else the barcode engine's.

#include <QString>
#include <cstdint>

namespace AtomDrawErrorText {
QString Of(int32_t nError);
}

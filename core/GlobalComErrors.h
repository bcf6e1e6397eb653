#pragma once
// Texts of the drawing error numbers 30000 to 30031.

#include <QString>
#include <cstdint>

namespace GlobalComErrors {
// The text of a drawing error number; "Unknown error" for a number outside the table.
QString fnbGlobErrStr(int32_t nCode);
// The catalogue identifier of a drawing error number (empty for 30009 and 30010).
const char* GlobErrId(int32_t nCode);
}

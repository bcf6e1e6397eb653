#pragma once
// Display names of the encoder library's symbology numbers.

#include <QString>
#include <cstdint>

namespace SYMQ_API {
// 1 "Code 3 of 9 Extended" ... 29 "ISBN", 50 "Normal Text"; any other number
// reports a software logic error and gives "Unknown".
QString fnb_kSymbologyStr(int16_t nSym);
// The name without any report; empty for a number without one.
QString SymbologyName(int16_t nSym);
}

#pragma once
// Internals shared by the symbology encoders of barform32.

#include "barform/barform32.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace barform {

using Bytes = std::basic_string<uint8_t>;
using Data = std::basic_string_view<uint8_t>;

// Encoder symbology numbers.
enum Symbology : int32_t {
    SymCode39Ext = 1,
    SymI2of5 = 2,
    SymCodabar = 3,
    SymMsi = 4,
    SymCode93 = 5,
    SymUpcA = 6,
    SymUpcE = 7,
    SymPostnet = 8,
    SymEan8 = 9,
    SymEan13 = 10,
    SymCode128 = 11,
    SymCode39 = 12,
    SymPdf417 = 13,
    SymMaxiCode = 14,
    SymDataMatrix = 15,
    SymLogmars = 16,
    SymRss14 = 17,
    SymRss14Truncated = 18,
    SymRss14Limited = 19,
    SymRss14Expanded = 20,
    SymMicroPdf = 21,
    SymRss14Stacked = 22,
    SymRss14StackedOmni = 23,
    SymCode128A = 24,
    SymCode128B = 25,
    SymCode128C = 26,
    SymUccEan128 = 27,
    SymItf14 = 28,
    SymIsbn = 29
};

// Result of an encoder: a status and, on success, the symbol's bytes.
struct Encoded {
    int32_t status = BC_OK;
    Bytes bytes;
};

inline Encoded failed(int32_t status) { return Encoded{status, {}}; }
inline bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }

// Status of the first non-digit in data: 0 when all are digits.
int32_t checkDigits(Data data);

// Modulo-10 check digit of the GS1 scheme (weights 3, 1, 3, ... from the right).
int gs1CheckDigit(Data digits);

// Each family: its encoder, its check character and its character acceptance.
Encoded encodeCode39(Data data, bool extended, bool check);
int32_t checkCode39(Data data, bool extended);
bool acceptsCode39(uint8_t c, bool extended);

Encoded encodeCodabar(Data data, bool check);
int32_t checkCodabar(Data data);
bool acceptsCodabar(uint8_t c);

Encoded encodeCode93(Data data);
int32_t checkCode93(Data data);

Encoded encodeCode128(Data data, int32_t symbology);
int32_t checkCode128(Data data, int32_t symbology);
bool acceptsCode128(uint8_t c, int32_t symbology);

Encoded encodeI2of5(Data data, bool check);
Encoded encodeItf14(Data data);
int32_t checkI2of5(Data data);
int32_t checkItf14(Data data);

Encoded encodeMsi(Data data, bool check);
int32_t checkMsi(Data data);

Encoded encodePostnet(Data data);
int32_t checkPostnet(Data data);

Encoded encodeUpcEan(Data data, int32_t symbology);
int32_t checkUpcEan(Data data, int32_t symbology);

} // namespace barform

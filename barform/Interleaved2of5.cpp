// Interleaved 2 of 5 (ISO/IEC 16390) and ITF-14 (GS1 General Specifications 5.3).
#include "barform/Encoder.h"

namespace barform {

namespace {

constexpr uint8_t kStart = 151;
constexpr uint8_t kStop = 152;

// Pairs 0..4 map to 146..150 and pairs 5..99 to 161..255; the gap keeps them clear of the start
// and stop bytes 151 and 152.
uint8_t pairByte(int p) { return uint8_t(p < 5 ? 146 + p : 156 + p); }

// Start, one byte per digit pair (a leading '0' when the count is odd), stop.
Bytes symbol(Bytes digits)
{
    // Padding comes after the check digit has been added, since that digit changes the parity.
    // "123" alone becomes "0123", giving bytes 147 and 179; with its check digit it is "1236" and
    // needs no zero.
    if (digits.size() % 2)
        digits.insert(digits.begin(), '0');
    Bytes out(1, kStart);
    for (size_t i = 0; i < digits.size(); i += 2)
        out += pairByte((digits[i] - '0') * 10 + (digits[i + 1] - '0'));
    out += kStop;
    return out;
}

// Requires exactly 13 digits, so that the check digit completes an even 14. A non-digit is
// reported before a wrong length, and empty data fails as too short.
int32_t checkItf14Data(Data data)
{
    if (int32_t st = checkDigits(data))
        return st;
    if (data.size() > 13)
        return BC_ERR_TOO_MANY;
    if (data.size() < 13)
        return BC_ERR_NO_VALID_SYMBOL;
    return BC_OK;
}

} // namespace

Encoded encodeI2of5(Data data, bool check)
{
    if (data.empty())
        return failed(BC_ERR_NO_VALID_SYMBOL);
    if (int32_t st = checkDigits(data))
        return failed(st);
    Bytes digits(data);
    if (check)
        digits += uint8_t('0' + gs1CheckDigit(data));
    return Encoded{BC_OK, symbol(std::move(digits))};
}

// A result above zero is the ASCII code of the digit, not its value.
int32_t checkI2of5(Data data)
{
    if (data.empty())
        return -BC_ERR_NO_VALID_SYMBOL;
    if (int32_t st = checkDigits(data))
        return -st;
    return '0' + gs1CheckDigit(data);
}

Encoded encodeItf14(Data data)
{
    if (int32_t st = checkItf14Data(data))
        return failed(st);
    Bytes digits(data);
    digits += uint8_t('0' + gs1CheckDigit(data));
    return Encoded{BC_OK, symbol(std::move(digits))};
}

int32_t checkItf14(Data data)
{
    if (int32_t st = checkItf14Data(data))
        return -st;
    return '0' + gs1CheckDigit(data);
}

} // namespace barform

// Code 93: AIM USS-93, full ASCII with the four shift characters.
#include "barform/Encoder.h"

#include <cstring>
#include <vector>

namespace barform {

namespace {

// Character values 0..42; the shift characters ($) (%) (/) (+) are 43..46.
constexpr char kCharset[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
// These numbers continue straight on from the 43 entries of kCharset, so a value of 43 or more is
// a shift and must not be used as an index into that string.
enum Shift { ShiftDollar = 43, ShiftPercent = 44, ShiftSlash = 45, ShiftPlus = 46 };

constexpr uint8_t kStart = 125;
constexpr uint8_t kStop = 126;

// Returns the position of c in kCharset, or -1 when absent. NUL is tested first because strchr
// would match the string's own terminator and yield 43, which is ShiftDollar.
int valueOf(char c)
{
    const char *p = c ? std::strchr(kCharset, c) : nullptr;
    return p ? int(p - kCharset) : -1;
}

// Character values of ASCII a in the full-ASCII table of AIM USS-93.
void fullAscii(uint8_t a, std::vector<int> &values)
{
    // The shift and its letter are two separate values, so both take a weight in the check sums.
    // For example, 'a' gives 46 then 10.
    auto pair = [&](int shift, char letter) {
        values.push_back(shift);
        values.push_back(valueOf(letter));
    };
    // The order of the tests matters: the valueOf branch must come before the 33..58 range, which
    // also contains digits and direct characters such as '$' and '-'. The last branch relies on
    // expand having refused bytes above 127.
    if (a == 0)
        pair(ShiftPercent, 'U');
    else if (a <= 26)
        pair(ShiftDollar, char('A' + a - 1));
    else if (a <= 31)
        pair(ShiftPercent, char('A' + a - 27));
    else if (valueOf(char(a)) >= 0)
        values.push_back(valueOf(char(a)));
    else if (a >= 33 && a <= 58)
        pair(ShiftSlash, char('A' + a - 33)); // ! " # & ' ( ) * , : (others are direct)
    else if (a >= 59 && a <= 63)
        pair(ShiftPercent, char('F' + a - 59));
    else if (a == '@')
        pair(ShiftPercent, 'V');
    else if (a >= 91 && a <= 95)
        pair(ShiftPercent, char('K' + a - 91));
    else if (a == '`')
        pair(ShiftPercent, 'W');
    else if (a >= 'a' && a <= 'z')
        pair(ShiftPlus, char('A' + a - 'a'));
    else
        pair(ShiftPercent, char('P' + a - 123)); // { | } ~ DEL
}

// Output byte of character value v (used for the check characters).
uint8_t byteOfValue(int v)
{
    // Shift values 43..46 become bytes 121..124. Other values use the same mapping as data
    // characters in encodeCode93, so value 10 ('A') gives 193 and the space gives 80.
    if (v >= ShiftDollar)
        return uint8_t(121 + v - ShiftDollar);
    const uint8_t a = uint8_t(kCharset[v]);
    return a == ' ' ? uint8_t(48 + 32) : uint8_t(128 + a);
}

// Weighted modulo-47 check over values, weights 1..maxWeight cycling from the right.
int weighted(const std::vector<int> &values, int maxWeight)
{
    int sum = 0;
    int weight = 1;
    for (size_t i = values.size(); i-- > 0;) {
        sum += values[i] * weight;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return sum % 47;
}

// Unlike the output bytes, values can hold two entries for one data character.
int32_t expand(Data data, std::vector<int> &values)
{
    if (data.empty())
        return BC_ERR_NO_VALID_SYMBOL;
    for (uint8_t a : data) {
        if (a > 127)
            return BC_ERR_NOT_ASCII;
        fullAscii(a, values);
    }
    return BC_OK;
}

} // namespace

Encoded encodeCode93(Data data)
{
    std::vector<int> values;
    if (int32_t st = expand(data, values))
        return failed(st);
    Encoded out;
    out.bytes += kStart;
    for (uint8_t a : data)
        out.bytes += uint8_t(a <= 32 ? 48 + a : 128 + a);
    // The first check value must be appended before the second is computed, because the second
    // covers it. For "A" the values are {10}, so c is 10, and k is 10 * 1 + 10 * 2 = 30, the
    // letter 'U'.
    const int c = weighted(values, 20);
    values.push_back(c);
    const int k = weighted(values, 15);
    out.bytes += byteOfValue(c);
    out.bytes += byteOfValue(k);
    out.bytes += kStop;
    return out;
}

// Returns the first check character only: its ASCII code, or 121..124 for a shift value. A failure
// comes back as the negated status.
int32_t checkCode93(Data data)
{
    std::vector<int> values;
    if (int32_t st = expand(data, values))
        return -st;
    const int c = weighted(values, 20);
    return c >= ShiftDollar ? byteOfValue(c) : uint8_t(kCharset[c]);
}

} // namespace barform

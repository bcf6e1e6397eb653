// MSI (Modified Plessey) with modulo-10 check digits.
#include "barform/Encoder.h"

namespace barform {

namespace {

constexpr uint8_t kStart = 96;
constexpr uint8_t kStop = 126;

// Modulo-10 check digit of MSI: from the right, every other digit starting with the
// rightmost is doubled and the digits of the products summed (as the Luhn scheme).
int mod10(Data digits)
{
    int sum = 0;
    bool doubled = true;
    for (size_t i = digits.size(); i-- > 0;) {
        int d = digits[i] - '0';
        if (doubled) {
            d *= 2;
            d = d / 10 + d % 10;
        }
        sum += d;
        doubled = !doubled;
    }
    return (10 - sum % 10) % 10;
}

int32_t validate(Data data)
{
    return data.empty() ? BC_ERR_NO_VALID_SYMBOL : checkDigits(data);
}

} // namespace

Encoded encodeMsi(Data data, bool check)
{
    if (int32_t st = validate(data))
        return failed(st);
    Bytes digits(data);
    if (check) {
        digits += uint8_t('0' + mod10(digits));
        digits += uint8_t('0' + mod10(digits));
    }
    return Encoded{BC_OK, Bytes(1, kStart) + digits + Bytes(1, kStop)};
}

int32_t checkMsi(Data data)
{
    if (int32_t st = validate(data))
        return -st;
    return '0' + mod10(data);
}

} // namespace barform

/*
 * Digit helpers for the numeric symbologies; gs1CheckDigit reads each byte as a digit, so its
 * callers run checkDigits first.
 */
#include "barform/Encoder.h"

namespace barform {

int32_t checkDigits(Data data)
{
    for (uint8_t c : data)
        if (!isDigit(c))
            return BC_ERR_NOT_NUMERIC;
    return BC_OK;
}

int gs1CheckDigit(Data digits)
{
    int sum = 0;
    int weight = 3;
    for (size_t i = digits.size(); i-- > 0;) {
        sum += (digits[i] - '0') * weight;
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

} // namespace barform

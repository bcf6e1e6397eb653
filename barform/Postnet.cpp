// POSTNET (USPS Domestic Mail Manual 708.4): ZIP, ZIP+4 or delivery point code.
#include "barform/Encoder.h"

namespace barform {

namespace {

constexpr uint8_t kFrame = '*';

int32_t validate(Data data)
{
    if (int32_t st = checkDigits(data))
        return st;
    if (data.size() > 11)
        return BC_ERR_TOO_MANY;
    if (data.size() != 5 && data.size() != 9 && data.size() != 11)
        return BC_ERR_POSTNET_LENGTH;
    return BC_OK;
}

// The correction digit makes the sum of all digits a multiple of ten.
int checkDigit(Data digits)
{
    int sum = 0;
    for (uint8_t c : digits)
        sum += c - '0';
    return (10 - sum % 10) % 10;
}

} // namespace

Encoded encodePostnet(Data data)
{
    if (int32_t st = validate(data))
        return failed(st);
    Encoded out;
    out.bytes += kFrame;
    out.bytes += data;
    out.bytes += uint8_t('0' + checkDigit(data));
    out.bytes += kFrame;
    return out;
}

int32_t checkPostnet(Data data)
{
    if (int32_t st = validate(data))
        return -st;
    return '0' + checkDigit(data);
}

} // namespace barform

// Codabar: AIM USS-Codabar, EN 798.
#include "barform/Encoder.h"

#include <cstring>

namespace barform {

namespace {

// Character values 0..15 of the data characters; A-D (and a-d) are 16..19. The
// modulo-16 check (AIM USS-Codabar, annex) sums the values of every character,
// start and stop included.
constexpr char kData[] = "0123456789-$:/.+";

bool isStartStop(uint8_t c) { return (c >= 'A' && c <= 'D') || (c >= 'a' && c <= 'd'); }

int valueOf(uint8_t c)
{
    if (isStartStop(c))
        return 16 + ((c | 0x20) - 'a');
    const char *p = c ? std::strchr(kData, c) : nullptr;
    return p ? int(p - kData) : -1;
}

// The framed symbol text (start, data, stop), or a status.
int32_t frame(Data data, Bytes &framed)
{
    if (data.empty())
        return BC_ERR_NO_VALID_SYMBOL;
    for (uint8_t c : data)
        if (valueOf(c) < 0)
            return c > 127 ? BC_ERR_NOT_ASCII : BC_ERR_ILLEGAL_CHAR;
    const bool starts = isStartStop(data.front());
    const bool stops = data.size() > 1 && isStartStop(data.back());
    if (!starts && !isStartStop(data.back())) {
        framed = Bytes(1, 'A') + Bytes(data) + Bytes(1, 'A');
    } else if (starts && stops) {
        framed = Bytes(data);
    } else {
        return BC_ERR_NO_VALID_SYMBOL;
    }
    for (size_t i = 1; i + 1 < framed.size(); ++i)
        if (isStartStop(framed[i]))
            return BC_ERR_ILLEGAL_CHAR;
    if (framed.size() < 3)
        return BC_ERR_NO_VALID_SYMBOL;
    return BC_OK;
}

uint8_t checkChar(const Bytes &framed)
{
    int sum = 0;
    for (uint8_t c : framed)
        sum += valueOf(c);
    return uint8_t(kData[(16 - sum % 16) % 16]);
}

} // namespace

bool acceptsCodabar(uint8_t c) { return valueOf(c) >= 0; }

Encoded encodeCodabar(Data data, bool check)
{
    Encoded out;
    if (int32_t st = frame(data, out.bytes))
        return failed(st);
    if (check)
        out.bytes.insert(out.bytes.size() - 1, 1, checkChar(out.bytes));
    return out;
}

int32_t checkCodabar(Data data)
{
    Bytes framed;
    if (int32_t st = frame(data, framed))
        return -st;
    return checkChar(framed);
}

} // namespace barform

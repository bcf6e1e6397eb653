// Code 128 symbol -> field data of the ZPL ^BC command.

#include "barpaint/barpaint32.h"

#include "barform/barform32.h"

#include <cstring>

namespace {
// Symbol value of an encoder code (the Code 128 alphabet of the encoder),
// -1 for a code without one; cForm is set for the digit-pair codes.
int ValueOf(uint8_t b, bool& cForm)
{
    cForm = (b >= 33 && b <= 125) || (b >= 236 && b <= 242);
    if (b >= 33 && b <= 125) return b - 33;
    if (b >= 236 && b <= 242) return b - 143;
    if ((b >= 130 && b <= 140) || (b >= 145 && b <= 156)) return b - 127;
    if (b >= 161 && b <= 234) return b - 128;
    if (b >= 243 && b <= 245) return b - 243;
    if (b >= 246 && b <= 249) return b - 232;
    if (b >= 250 && b <= 252) return b - 220;
    return -1;
}

// The ZPL text of a code: digit pairs for set C, the set B character,
// ">0" for '>', "><" for '^', the invocations ">1" to ">;".
int TextOf(uint8_t b, char out[3])
{
    bool cForm = false;
    const int v = ValueOf(b, cForm);
    if (v < 0 || v == 106)
        return 0;
    if (cForm) {
        out[0] = char('0' + v / 10);
        out[1] = char('0' + v % 10);
        return 2;
    }
    if (v == 30) {
        out[0] = '>';
        out[1] = '0';
        return 2;
    }
    if (v == 62) {
        out[0] = '>';
        out[1] = '<';
        return 2;
    }
    if (v <= 94) {
        out[0] = char(v + 32);
        return 1;
    }
    out[0] = '>';
    out[1] = char('1' + (v - 95));
    return 2;
}
}

BARPAINT32_API int32_t fnZTrans128(const char* data, char* buffer, int32_t bufferSize)
{
    if (!data || !buffer || bufferSize < 0)
        return 0;
    uint8_t codes[256];
    int32_t length = 0;
    if (BC_Encode(BARSYM_CODE128, data, 1, codes, int32_t(sizeof codes), &length) != 0)
        return 0;
    enum Subset { A, B, C } subset = B;
    bool shiftPending = false;
    int32_t written = 0;
    auto put = [&](const char* text, int n) {
        if (written + n > bufferSize)
            return false;
        std::memcpy(buffer + written, text, size_t(n));
        written += n;
        return true;
    };
    for (int32_t i = 0; i + 2 < length; ++i) {
        const uint8_t b = codes[i];
        bool cForm = false;
        const int v = ValueOf(b, cForm);
        char text[3] = {};
        int n = TextOf(b, text);
        bool isShift = false;
        if (!cForm && (v == 103 || v == 101)) {
            subset = A;
        } else if (!cForm && (v == 104 || v == 100)) {
            subset = B;
        } else if (v == 105 || v == 99) {
            subset = C;
        } else if (!cForm && v == 98) {
            subset = subset == A ? B : A;
            shiftPending = true;
            isShift = true;
        } else if (subset == A && v == 102) {
            // FNC1 keeps its invocation in subset A too.
        } else if (subset == A) {
            text[0] = char('0' + v / 10);
            text[1] = char('0' + v % 10);
            n = 2;
        }
        if (!put(text, n))
            return 0;
        if (!isShift && shiftPending) {
            subset = subset == A ? B : A;
            shiftPending = false;
        }
    }
    return 1;
}

// Code 39 (Code 3 of 9), standard and full-ASCII extended: ISO/IEC 16388, AIM USS-39.
#include "barform/Encoder.h"

#include <cstring>

namespace barform {

namespace {

// Code 39 character values 0..42 (ISO/IEC 16388, table 1); the check character is
// the sum of the values modulo 43.
constexpr char kCharset[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

constexpr uint8_t kStartStop = 42;

int valueOf(char c)
{
    const char *p = std::strchr(kCharset, c);
    return (p && c) ? int(p - kCharset) : -1;
}

// Output byte of one single Code 39 character (see the header's alphabet).
uint8_t byteOfChar(char c)
{
    switch (c) {
    case ' ': return 95;
    case '+': return 176;
    case '/': return 177;
    case '$': return 178;
    case '%': return 179;
    default: return uint8_t(c);
    }
}

// Full-ASCII representation of ASCII a (AIM USS-39 full ASCII table): one or two
// Code 39 characters.
std::string fullAscii(uint8_t a)
{
    static const char *const kLow[32] = {
        "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J",
        "$K", "$L", "$M", "$N", "$O", "$P", "$Q", "$R", "$S", "$T", "$U",
        "$V", "$W", "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E"};
    if (a < 32)
        return kLow[a];
    if (a == ' ' || a == '-' || a == '.' || isDigit(a) || (a >= 'A' && a <= 'Z'))
        return std::string(1, char(a));
    if (a >= 33 && a <= 44)
        return std::string{'/', char('A' + a - 33)};
    if (a == '/')
        return "/O";
    if (a == ':')
        return "/Z";
    if (a >= 59 && a <= 63)
        return std::string{'%', char('F' + a - 59)};
    if (a == '@')
        return "%V";
    if (a >= 91 && a <= 95)
        return std::string{'%', char('K' + a - 91)};
    if (a == '`')
        return "%W";
    if (a >= 'a' && a <= 'z')
        return std::string{'+', char('A' + a - 'a')};
    if (a >= 123 && a <= 127)
        return std::string{'%', char('P' + a - 123)};
    return {};
}

// Output byte of ASCII a in the extended alphabet (one byte per data character).
uint8_t extendedByte(uint8_t a)
{
    switch (a) {
    case 0: return 167;   // %U
    case 1: return 168;   // $A
    case ' ': return 95;
    case '*': return 165; // /J
    case '_': return 161; // %O
    case '`': return 162; // %W
    case '~': return 163; // %S
    case 127: return 166; // %T
    default: break;
    }
    if (a >= 13 && a <= 16)
        return uint8_t(156 + a); // $M..$P
    if (a >= 29 && a <= 31)
        return uint8_t(144 + a); // %C..%E
    if (a < 32)
        return uint8_t(128 + a); // $B..$L, $Q..$Z, %A, %B
    return a;
}

bool acceptsStandard(uint8_t c) { return c != '*' && valueOf(char(c)) >= 0; }

// The symbol's characters (for the check) and its data bytes, or a status.
int32_t expand(Data data, bool extended, std::string &chars, Bytes &bytes)
{
    if (data.empty())
        return BC_ERR_NO_VALID_SYMBOL;
    for (uint8_t c : data) {
        if (extended) {
            if (c > 127)
                return BC_ERR_NOT_ASCII;
            chars += fullAscii(c);
            bytes += extendedByte(c);
        } else {
            if (!acceptsStandard(c))
                return c > 127 ? BC_ERR_NOT_ASCII : BC_ERR_ILLEGAL_CHAR;
            chars += char(c);
            bytes += byteOfChar(char(c));
        }
    }
    return BC_OK;
}

char checkChar(const std::string &chars)
{
    int sum = 0;
    for (char c : chars)
        sum += valueOf(c);
    return kCharset[sum % 43];
}

} // namespace

bool acceptsCode39(uint8_t c, bool extended)
{
    return extended ? (c >= 1 && c <= 127) : acceptsStandard(c);
}

Encoded encodeCode39(Data data, bool extended, bool check)
{
    std::string chars;
    Encoded out;
    out.bytes += kStartStop;
    if (int32_t st = expand(data, extended, chars, out.bytes))
        return failed(st);
    if (check)
        out.bytes += byteOfChar(checkChar(chars));
    out.bytes += kStartStop;
    return out;
}

int32_t checkCode39(Data data, bool extended)
{
    std::string chars;
    Bytes bytes;
    if (int32_t st = expand(data, extended, chars, bytes))
        return -st;
    const char c = checkChar(chars);
    return c == ' ' ? 32 : byteOfChar(c);
}

} // namespace barform

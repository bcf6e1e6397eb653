/*
 * Maps bytes to Code 39 characters and supplies nine-element patterns to the width and layout code
 * inherited from CodabarFamily. Translate yields one index for a byte with a character of its own,
 * or a shift character and a letter in the manner of extended Code 39. Bits then turns each index
 * into a pattern.
 */
#include "barpaint/Code39Family.h"

namespace BarPaint {

namespace {
// ISO/IEC 16388 character patterns by character value ("0"-"9" 0-9, "A"-"Z"
// 10-35, "-" 36, "." 37, space 38, "$" 39, "/" 40, "+" 41, "%" 42) and the
// start/stop "*" as 43: five bars and four spaces, 1 = wide.
constexpr uint16_t kCode39[44] = {
    0x034, 0x121, 0x061, 0x160, 0x031, 0x130, 0x070, 0x025, 0x124, 0x064, // 0-9
    0x109, 0x049, 0x148, 0x019, 0x118, 0x058, 0x00D, 0x10C, 0x04C, 0x01C, // A-J
    0x103, 0x043, 0x142, 0x013, 0x112, 0x052, 0x007, 0x106, 0x046, 0x016, // K-T
    0x181, 0x0C1, 0x1C0, 0x091, 0x190, 0x0D0,                             // U-Z
    0x085, 0x184, 0x0C4, 0x0A8, 0x0A2, 0x08A, 0x02A, 0x094,               // - . sp $ / + % *
};

constexpr uint8_t kDollar = 39, kSlash = 40, kPlus = 41, kPercent = 42, kStar = 43;

// Letters follow the ten digits, so 'A' is 10 and 'Z' is 35.
constexpr uint8_t Letter(char c) { return uint8_t(10 + (c - 'A')); }
}

// An index past the table gives 0, which reads as nine narrow elements.
uint16_t Code39Family::Bits(uint8_t index) const { return index < 44 ? kCode39[index] : 0; }

BarFamily::Translation Code39Family::Translate(uint8_t b) const
{
    auto one = [](uint8_t i) { return Translation{1, {i, 0}}; };
    auto two = [](uint8_t first, char letter) { return Translation{2, {first, Letter(letter)}}; };
    if (b >= '0' && b <= '9')
        return one(uint8_t(b - '0'));
    if (b >= 'A' && b <= 'Z')
        return one(Letter(char(b)));
    // Byte 95 selects the space character, while 32 itself has no translation. Bytes 176 to 179
    // give the four shift characters alone.
    switch (b) {
    case '-': return one(36);
    case '.': return one(37);
    case 95: return one(38);
    case 42: case 96: case 126: return one(kStar);
    case 176: return one(kPlus);
    case 177: return one(kSlash);
    case 178: return one(kDollar);
    case 179: return one(kPercent);
    case 43: return two(kSlash, 'K');
    case 44: return two(kSlash, 'L');
    case 47: return two(kSlash, 'O');
    case 58: return two(kSlash, 'Z');
    case 64: return two(kPercent, 'V');
    case 123: return two(kPercent, 'P');
    case 124: return two(kPercent, 'Q');
    case 125: return two(kPercent, 'R');
    case 155: return two(kPercent, 'A');
    case 156: return two(kPercent, 'B');
    case 161: return two(kPercent, 'O');
    case 162: return two(kPercent, 'W');
    case 163: return two(kPercent, 'S');
    case 165: return two(kSlash, 'J');
    case 166: return two(kPercent, 'T');
    case 167: return two(kPercent, 'U');
    case 168: return two(kDollar, 'A');
    case 173: return two(kPercent, 'C');
    case 174: return two(kPercent, 'D');
    case 175: return two(kPercent, 'E');
    default: break;
    }
    // '!' is 33 and becomes '/' and 'A', the indices 40 and 10.
    if (b >= 33 && b <= 41)
        return two(kSlash, char('A' + (b - 33)));
    if (b >= 59 && b <= 63)
        return two(kPercent, char('F' + (b - 59)));
    if (b >= 91 && b <= 94)
        return two(kPercent, char('K' + (b - 91)));
    if (b >= 97 && b <= 122)
        return two(kPlus, char('A' + (b - 97)));
    // The '$' pairs are spread over four places: 168 gives A, 130 to 140 B to L, 169 to 172 M to
    // P, and 145 to 154 Q to Z.
    if (b >= 130 && b <= 140)
        return two(kDollar, char('B' + (b - 130)));
    if (b >= 145 && b <= 154)
        return two(kDollar, char('Q' + (b - 145)));
    if (b >= 169 && b <= 172)
        return two(kDollar, char('M' + (b - 169)));
    // A count of 0 marks a byte that cannot be encoded.
    return {0, {0, 0}};
}

}

#include "barpaint/ModuleFamily.h"

#include <cstring>

namespace BarPaint {

int32_t ModuleFamily::Modules(uint8_t index) const
{
    int32_t sum = 0;
    for (const char* p = Widths(index); p && *p; ++p)
        sum += *p - '0';
    return sum;
}

float ModuleFamily::GetBarWidth(const uint8_t* pattern, int32_t length)
{
    float sum = 0.0f;
    for (int32_t i = 0; i < length; ++i)
        sum += float(Modules(pattern[i])) * m_fNarrow;
    return sum;
}

float ModuleFamily::GetFullWidth(const uint8_t* pattern, int32_t length)
{
    return 10.0f * m_fNarrow + GetBarWidth(pattern, length) + 10.0f * m_fNarrow;
}

void ModuleFamily::Elements(const uint8_t* pattern, int32_t length, std::vector<float>& widths) const
{
    widths.clear();
    widths.reserve(size_t(length) * 7);
    for (int32_t c = 0; c < length; ++c)
        for (const char* p = Widths(pattern[c]); p && *p; ++p)
            widths.push_back(float(*p - '0') * m_fNarrow);
}

// ---- Code 93 ----

namespace {
// AIM USS-93 character patterns by value: "0"-"9", "A"-"Z", "-", ".", space,
// "$", "/", "+", "%", the shifts ($) (%) (/) (+); 47 start/stop; 48 stop with
// the termination bar.
const char* const kCode93[49] = {
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114", "131211", "141111",
    "211113", "211212", "211311", "221112", "221211", "231111", "112113", "112212", "112311", "122112",
    "132111", "111123", "111222", "111321", "121122", "131121", "212112", "212211", "211122", "211221",
    "221121", "222111", "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211", "111141", "1111411",
};

constexpr uint8_t kShiftDollar = 43, kShiftPercent = 44, kShiftSlash = 45, kShiftPlus = 46;

// Code 93 full ASCII: one or two character values per ASCII character.
struct Pair {
    uint8_t count;
    uint8_t value[2];
};

Pair FullAscii(int c)
{
    auto one = [](int v) { return Pair{1, {uint8_t(v), 0}}; };
    auto two = [](uint8_t shift, char letter) { return Pair{2, {shift, uint8_t(10 + letter - 'A')}}; };
    if (c >= '0' && c <= '9')
        return one(c - '0');
    if (c >= 'A' && c <= 'Z')
        return one(10 + c - 'A');
    switch (c) {
    case '-': return one(36);
    case '.': return one(37);
    case ' ': return one(38);
    case '$': return one(39);
    case '/': return one(40);
    case '+': return one(41);
    case '%': return one(42);
    case 0: return two(kShiftPercent, 'U');
    case '@': return two(kShiftPercent, 'V');
    case '`': return two(kShiftPercent, 'W');
    case ',': return two(kShiftSlash, 'L');
    case ':': return two(kShiftSlash, 'Z');
    case 127: return two(kShiftPercent, 'T');
    default: break;
    }
    if (c >= 1 && c <= 26)
        return two(kShiftDollar, char('A' + c - 1));
    if (c >= 27 && c <= 31)
        return two(kShiftPercent, char('A' + c - 27));
    if (c >= '!' && c <= ',')
        return two(kShiftSlash, char('A' + c - '!'));
    if (c >= ';' && c <= '?')
        return two(kShiftPercent, char('F' + c - ';'));
    if (c >= '[' && c <= '_')
        return two(kShiftPercent, char('K' + c - '['));
    if (c >= 'a' && c <= 'z')
        return two(kShiftPlus, char('A' + c - 'a'));
    if (c >= '{' && c <= '~')
        return two(kShiftPercent, char('P' + c - '{'));
    return {0, {0, 0}};
}
}

const char* Code93Family::Widths(uint8_t index) const { return index < 49 ? kCode93[index] : ""; }

int32_t Code93Family::TranslatePattern(const uint8_t* codes, int32_t length, uint8_t* out, int32_t outSize)
{
    if (length < 1)
        return 0;
    int32_t n = 0;
    for (int32_t i = 0; i < length; ++i) {
        const uint8_t b = codes[i];
        Pair p{0, {0, 0}};
        if (b >= 48 && b <= 80)
            p = FullAscii(b - 48);
        else if (b >= 161)
            p = FullAscii(b - 161 + 33);
        else if (b >= 121 && b <= 124)
            p = Pair{1, {uint8_t(kShiftDollar + (b - 121)), 0}};
        else if (b == 125)
            p = Pair{1, {47, 0}};
        else if (b == 126)
            p = Pair{1, {48, 0}};
        if (p.count == 0 || n + p.count > outSize)
            return -1;
        for (int k = 0; k < p.count; ++k)
            out[n++] = p.value[k];
    }
    return n;
}

// ---- Code 128 ----

namespace {
// ISO/IEC 15417 symbol character patterns, values 0 to 105, and the stop
// character with its final bar as 106.
const char* const kCode128[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};
}

const char* Code128Family::Widths(uint8_t index) const { return index < 107 ? kCode128[index] : ""; }

BarFamily::Translation Code128Family::Translate(uint8_t b) const
{
    int v = -1;
    if (b >= 33 && b <= 125)
        v = b - 33;
    else if ((b >= 130 && b <= 140) || (b >= 145 && b <= 156))
        v = b - 127;
    else if (b >= 161 && b <= 234)
        v = b - 128;
    else if (b >= 236 && b <= 242)
        v = b - 143;
    else if (b >= 243 && b <= 245)
        v = b - 243;
    else if (b >= 246 && b <= 249)
        v = b - 232;
    else if (b >= 250 && b <= 252)
        v = b - 220;
    if (v < 0)
        return {0, {0, 0}};
    return {1, {uint8_t(v), 0}};
}

}

// Code 128: the encoder's output read back by an independent decoder, the shortest
// symbol checked by exhaustive search, and the byte forms the drawing and ZPL tables
// expect (digit pairs of set C in the C form, characters of sets A and B in theirs).
#include "ModuleReference.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

using namespace barformtest;

namespace {

constexpr uint8_t kFnc1 = 185, kFnc2 = 178, kFnc3 = 179;

// The same value can be sent as different bytes: 12 is byte 45 as the digit pair 12 and byte 139
// as a comma. Control covers the values 95 to 106 when they are not digit pairs.
enum class Form { C, AB, Control };

// Value and form of an output byte (ISO/IEC 15417 value, alphabet of the header).
bool valueOf(uint8_t b, int &v, Form &form)
{
    if (b >= 33 && b <= 125) { v = b - 33; form = Form::C; return true; }
    if (b >= 236 && b <= 242) { v = b - 143; form = Form::C; return true; }
    if (b >= 243 && b <= 245) { v = b - 243; form = Form::AB; return true; }
    if ((b >= 130 && b <= 140) || (b >= 145 && b <= 156)) { v = b - 127; form = Form::AB; return true; }
    if (b >= 246 && b <= 249) { v = b - 232; form = Form::AB; return true; }
    if (b >= 250 && b <= 252) { v = b - 220; form = Form::AB; return true; }
    if (b >= 161 && b <= 222) { v = b - 128; form = Form::AB; return true; }
    if (b >= 223 && b <= 234) { v = b - 128; form = Form::Control; return true; }
    return false;
}

// Decodes a symbol back to the encoder's input bytes; failures are test failures.
std::string decode(const std::vector<uint8_t> &bytes)
{
    std::vector<int> values;
    std::vector<Form> forms;
    for (uint8_t b : bytes) {
        int v = -1;
        Form f = Form::Control;
        EXPECT_TRUE(valueOf(b, v, f)) << "byte " << int(b);
        values.push_back(v);
        forms.push_back(f);
    }
    if (values.size() < 3)
        return "<short>";
    EXPECT_EQ(values.back(), 106);
    // The start value counts once and each later value by its position: a space and a 1 in set B
    // give 104 + 1*0 + 2*17 = 138, and 138 mod 103 = 35.
    long sum = values[0];
    for (size_t i = 1; i + 2 < values.size(); ++i)
        sum += long(i) * values[i];
    EXPECT_EQ(values[values.size() - 2], sum % 103) << "check character";

    char set = values[0] == 103 ? 'A' : values[0] == 104 ? 'B' : values[0] == 105 ? 'C' : '?';
    EXPECT_NE(set, '?');
    std::string out;
    bool fnc4 = false;
    char shifted = 0;
    for (size_t i = 1; i + 2 < values.size(); ++i) {
        const int v = values[i];
        // A shift holds for one symbol character, so it is read and cleared before that character
        // is decoded; set stays as it was.
        const char cur = shifted ? shifted : set;
        shifted = 0;
        if (cur == 'C') {
            if (v < 100) {
                EXPECT_EQ(forms[i], Form::C) << "pair " << v;
                out += char('0' + v / 10);
                out += char('0' + v % 10);
            } else if (v == 100) set = 'B';
            else if (v == 101) set = 'A';
            else if (v == 102) out += char(kFnc1);
            else ADD_FAILURE() << "value " << v << " in set C";
            continue;
        }
        if (v < 96) {
            EXPECT_EQ(forms[i], v < 95 ? Form::AB : Form::Control) << "character " << v;
            // In set A the values 64 to 95 are the control characters: 73 is a tab there and a
            // small i in set B.
            int c = cur == 'A' ? (v < 64 ? v + 32 : v - 64) : v + 32;
            // FNC4 moves the next character up by 128, so 73 in set B becomes 0xE9. The flag then
            // drops, as it covers one character.
            if (fnc4)
                c += 128;
            fnc4 = false;
            out += char(c);
            continue;
        }
        switch (v) {
        case 96: out += char(kFnc3); break;
        case 97: out += char(kFnc2); break;
        case 98: shifted = cur == 'A' ? 'B' : 'A'; break;
        case 99: set = 'C'; break;
        // Value 100 is FNC4 within set B but the switch to B from set A; 101 is the mirror image.
        case 100: if (cur == 'B') fnc4 = true; else set = 'B'; break;
        case 101: if (cur == 'A') fnc4 = true; else set = 'A'; break;
        case 102: out += char(kFnc1); break;
        default: ADD_FAILURE() << "value " << v;
        }
    }
    return out;
}

// Exhaustive search for the fewest symbol characters between start and check.
class Shortest {
public:
    explicit Shortest(const std::string &data) : d(data) {}

    int length()
    {
        // Budgets grow from 0, so the first that fits is the minimum. The loop ends because each
        // byte is a function character or fits set A or B. Trying the three start sets costs
        // nothing, as start and check are not counted.
        for (int budget = 0;; ++budget)
            for (char s : {'A', 'B', 'C'})
                if (fits(0, s, budget))
                    return budget;
    }

private:
    bool fnc(uint8_t c) const { return c == kFnc1 || c == kFnc2 || c == kFnc3; }
    bool in(uint8_t c, char set) const
    {
        // Bit 7 is dropped because FNC4 supplies it: 0xE9 is judged as 0x69, which is in set B
        // only.
        const int base = c & 0x7f;
        return set == 'A' ? base < 96 : base >= 32;
    }
    bool digit(size_t i) const { return i < d.size() && d[i] >= '0' && d[i] <= '9'; }

    bool fits(size_t pos, char set, int budget)
    {
        if (budget < 0)
            return false;
        if (pos == d.size())
            return true;
        // The budget belongs to the key, since an end out of reach with 3 characters may be in
        // reach with 4. Stored results therefore stay valid from one round of length to the next.
        const auto key = std::make_tuple(pos, set, budget);
        if (auto it = memo.find(key); it != memo.end())
            return it->second;
        bool ok = false;
        // A switch of set costs one character and takes no data; the falling budget is what ends a
        // chain of switches.
        for (char t : {'A', 'B', 'C'})
            if (t != set && fits(pos, t, budget - 1))
                ok = true;
        const uint8_t c = uint8_t(d[pos]);
        if (set == 'C') {
            if (uint8_t(c) == kFnc1 && fits(pos + 1, set, budget - 1))
                ok = true;
            if (digit(pos) && digit(pos + 1) && fits(pos + 2, set, budget - 1))
                ok = true;
        } else if (fnc(c)) {
            if (fits(pos + 1, set, budget - 1))
                ok = true;
        } else {
            // Above 127 the FNC4 has to be paid for as well, hence 2.
            const int cost = c >= 128 ? 2 : 1;
            if (in(c, set) && fits(pos + 1, set, budget - cost))
                ok = true;
            // A shift and its character cost 2 and leave the set unchanged, where switching there
            // and back would make it 3.
            if (c < 128 && in(c, set == 'A' ? 'B' : 'A') && fits(pos + 1, set, budget - 2))
                ok = true;
        }
        memo[key] = ok;
        return ok;
    }

    std::string d;
    std::map<std::tuple<size_t, char, int>, bool> memo;
};

TEST(Code128, RandomValuesDecodeAndAreShortest)
{
    // Runs of digits bring in set C, the tab and 0x1F need set A, and the small letters and the
    // tilde need set B. The fixed seed below repeats the same 400 values on each run.
    const std::string alphabet = std::string("0123456789012345aAzZ \t\x1F~") + char(0xE9) + char(0xC1)
                                 + char(kFnc1) + char(kFnc2);
    std::mt19937 rng(128);
    for (int n = 0; n < 400; ++n) {
        std::string data;
        const int len = 1 + int(rng() % 7);
        for (int i = 0; i < len; ++i)
            data += alphabet[rng() % alphabet.size()];
        const EncodeResult r = encode(11, data, false);
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ(decode(r.bytes), data);
        EXPECT_EQ(int(r.bytes.size()) - 3, Shortest(data).length()) << "not the shortest";
    }
}

TEST(Code128, ForcedSetsAndUccEan)
{
    struct Case {
        int32_t symbology;
        std::string data;
        uint8_t start;
        std::string decoded;
    };
    const Case cases[] = {
        {24, "ABC\t123", 231, "ABC\t123"},
        {25, "abc 123", 232, "abc 123"},
        {26, "123456", 233, "123456"},
        {26, std::string(1, char(kFnc1)) + "0112", 233, std::string(1, char(kFnc1)) + "0112"},
        {27, "0112345678901231", 233, std::string(1, char(kFnc1)) + "0112345678901231"},
        {27, std::string(1, char(kFnc1)) + "10AB", 232, std::string(1, char(kFnc1)) + "10AB"},
        {11, std::string(1, char(kFnc2)) + "12345678", 232, std::string(1, char(kFnc2)) + "12345678"},
    };
    for (const Case &c : cases) {
        const EncodeResult r = encode(c.symbology, c.data, false);
        ASSERT_EQ(r.status, 0) << c.data;
        EXPECT_EQ(r.bytes.front(), c.start) << c.data;
        EXPECT_EQ(decode(r.bytes), c.decoded);
    }
}

TEST(Code128, ForcedSetsStayInTheirSet)
{
    for (int32_t sym : {24, 25}) {
        const EncodeResult r = encode(sym, "ABCD1234567890", false);
        ASSERT_EQ(r.status, 0);
        // In set C the ten digits would take five characters. A forced set forgoes that, so 14
        // data characters plus start, check and stop make 17.
        EXPECT_EQ(r.bytes.size(), 14u + 3u) << "one symbol character per data character";
    }
}

// Where zint's choice of code sets is not the shortest, ours is never longer.
TEST(Code128, NeverLongerThanZint)
{
    for (const char *data : {"AAAA1234567890aaaa", "a\tb\tc\td", "X12345678Y", "12345", "abc123456def7890",
                             "1a2b3c4d5e", "\t\tab\t\t"}) {
        const EncodeResult r = encode(11, data, false);
        ASSERT_EQ(r.status, 0);
        std::string esc;
        for (const char *p = data; *p; ++p)
            esc += *p == '\t' ? std::string("\\t") : std::string(1, *p);
        const std::string zint = zintModules({"-b", "20", "--esc", "-d", esc});
        ASSERT_FALSE(zint.empty());
        // Each character is 11 modules wide and the stop 13, so taking off 2 leaves a multiple of
        // 11: 57 modules are 5 characters. Start, check and stop are included, as they are in
        // r.bytes.
        const size_t zintSymbols = (zint.size() - 2) / 11;
        EXPECT_LE(r.bytes.size(), zintSymbols) << data;
        EXPECT_EQ(decode(r.bytes), data);
    }
}

} // namespace

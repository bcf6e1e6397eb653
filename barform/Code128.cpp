// Code 128 and UCC/EAN-128 (GS1-128): ISO/IEC 15417.
#include "barform/Encoder.h"

#include <array>
#include <limits>
#include <vector>

namespace barform {

namespace {

// Data bytes that stand for function characters.
constexpr uint8_t kInFnc1 = 185;
constexpr uint8_t kInFnc2 = 178;
constexpr uint8_t kInFnc3 = 179;

// Symbol values of ISO/IEC 15417, table 1.
enum Value {
    // Values 100 and 101 have two uses: a change to the other set, or FNC4 when the set they name
    // is already in force.
    ValFnc3 = 96, ValFnc2 = 97, ValShift = 98, ValCodeC = 99, ValCodeB = 100,
    ValCodeA = 101, ValFnc1 = 102, ValStartA = 103, ValStartB = 104, ValStartC = 105,
    ValStop = 106
};

// The numbers serve as indexes into the Optimiser's cost rows.
enum Set { SetA = 0, SetB = 1, SetC = 2 };
constexpr int kSets = 3;

// One unit of the data: a function character or a character (with its extended flag).
struct Unit {
    enum Kind { Char, Fnc1, Fnc2, Fnc3 } kind;
    uint8_t base; // the character's low seven bits
    bool ext;     // a character 128-255, written with FNC4
};

// Sets A and B share the characters 32 to 95; A adds 0 to 31 and B adds 96 to 127. Function
// characters fit both, and C takes FNC1 alone. Digits count as outside C here because they go
// there in pairs. The ext flag is ignored, so callers must allow for FNC4 themselves.
bool inSet(const Unit &u, Set s)
{
    if (u.kind != Unit::Char)
        return s != SetC || u.kind == Unit::Fnc1;
    if (s == SetA)
        return u.base < 96;
    if (s == SetB)
        return u.base >= 32;
    return false;
}

bool isPairDigit(const Unit &u) { return u.kind == Unit::Char && !u.ext && isDigit(u.base); }

// Value of a character in set A or B.
int charValue(uint8_t base, Set s)
{
    // Control characters follow the printable ones in set A: TAB (9) gives 73, while 'A' (65)
    // gives 33 in either set. The caller must have checked that the set holds the character.
    if (s == SetA && base < 32)
        return base + 64;
    return base - 32;
}

int fncValue(Unit::Kind k) { return k == Unit::Fnc1 ? ValFnc1 : k == Unit::Fnc2 ? ValFnc2 : ValFnc3; }

// Output byte of a value: C form for digit pairs, A/B form for characters of sets A
// and B, 128+v for the values above 94 (see the header's alphabet).
uint8_t cForm(int v) { return uint8_t(v <= 92 ? 33 + v : 143 + v); }
// Each piece lands in its own byte range, so no two values share a byte: 0-2 give 243-245, 3-13
// give 130-140, 14-17 give 246-249, 18-29 give 145-156, 30-32 give 250-252 and 33-95 give 161-223.
uint8_t abForm(int v)
{
    if (v <= 2)
        return uint8_t(243 + v);
    if (v <= 13)
        return uint8_t(127 + v);
    if (v <= 17)
        return uint8_t(232 + v);
    if (v <= 29)
        return uint8_t(127 + v);
    if (v <= 32)
        return uint8_t(220 + v);
    return uint8_t(128 + v);
}
uint8_t controlForm(int v) { return uint8_t(128 + v); }

// The function bytes are tested first, so they never count as extended characters. Byte 233
// becomes base 105 with ext set.
std::vector<Unit> parse(Data data)
{
    std::vector<Unit> units;
    units.reserve(data.size());
    for (uint8_t c : data) {
        if (c == kInFnc1)
            units.push_back({Unit::Fnc1, 0, false});
        else if (c == kInFnc2)
            units.push_back({Unit::Fnc2, 0, false});
        else if (c == kInFnc3)
            units.push_back({Unit::Fnc3, 0, false});
        else
            units.push_back({Unit::Char, uint8_t(c & 0x7f), c >= 128});
    }
    return units;
}

// Symbol values with the running set, written into a byte sequence.
class Writer {
public:
    // Keeps both sequences in step: finish computes the check from the values, while the caller
    // receives the bytes.
    void value(int v, uint8_t b)
    {
        values.push_back(v);
        bytes += b;
    }
    void control(int v) { value(v, controlForm(v)); }
    void character(const Unit &u, Set s)
    {
        if (u.kind != Unit::Char) {
            control(fncValue(u.kind));
            return;
        }
        // FNC4 is written before each extended character, not once for a run. Byte 233 in set B
        // gives the values 100 and 73.
        if (u.ext)
            control(s == SetA ? ValCodeA : ValCodeB); // FNC4 of the set
        const int v = charValue(u.base, s);
        value(v, abForm(v));
    }
    void pair(const Unit &hi, const Unit &lo)
    {
        // The digits 4 and 2 make the value 42, written as byte 75.
        const int v = (hi.base - '0') * 10 + (lo.base - '0');
        value(v, cForm(v));
    }
    void finish(Set last)
    {
        // The start character and the first symbol after it both have weight 1, so start must have
        // run before. "A" in set B has the values 104 and 33: 104 + 1 * 33 = 137, and 137 mod 103
        // = 34.
        long sum = values.front();
        for (size_t i = 1; i < values.size(); ++i)
            sum += long(i) * values[i];
        check = int(sum % 103);
        bytes += check > 94 ? controlForm(check) : last == SetC ? cForm(check) : abForm(check);
        bytes += controlForm(ValStop);
    }

    std::vector<int> values;
    Bytes bytes;
    int check = 0;
};

void start(Writer &w, Set s) { w.control(s == SetA ? ValStartA : s == SetB ? ValStartB : ValStartC); }

// Code 128 with automatic code sets: the shortest symbol, found by dynamic
// programming over (position, code set in force).
class Optimiser {
public:
    // Marks a choice that can't be made; it lies far enough below the int maximum for symbol
    // counts to be added without overflow.
    static constexpr int kInf = std::numeric_limits<int>::max() / 4;

    // cost[i][s] is the number of symbols needed from unit i to the end with set s in force. The
    // loop runs backwards because stay reads the rows i + 1 and i + 2. The units are held by
    // reference and must outlive this object.
    explicit Optimiser(const std::vector<Unit> &units) : u(units), cost(units.size() + 1)
    {
        cost[u.size()].fill(0);
        for (size_t i = u.size(); i-- > 0;) {
            std::array<int, kSets> st;
            for (int s = 0; s < kSets; ++s)
                st[s] = stay(i, Set(s)).cost;
            // A second pass, since a change to set t needs the finished st[t]: one symbol for the
            // change, then the cost of staying there.
            for (int s = 0; s < kSets; ++s) {
                int best = st[s];
                for (int t = 0; t < kSets; ++t)
                    if (t != s && st[t] < kInf)
                        best = std::min(best, 1 + st[t]);
                cost[i][s] = best;
            }
        }
    }

    // Writes the symbol; false when the data has no encoding.
    bool write(Writer &w)
    {
        // Ties prefer B, then A, then C.
        const Set order[kSets] = {SetB, SetA, SetC};
        Set s = SetB;
        int best = kInf;
        for (Set t : order) {
            // The start character costs the same in each set, so only the data counts: "1234"
            // needs 2 symbols in C and 4 in B.
            const int c = stay(0, t).cost;
            if (c < best) {
                best = c;
                s = t;
            }
        }
        if (best >= kInf)
            return false;
        start(w, s);
        size_t i = 0;
        while (i < u.size()) {
            Step here = stay(i, s);
            Set next = s;
            int bestCost = here.cost;
            for (Set t : order) {
                if (t == s)
                    continue;
                const int c = stay(i, t).cost;
                // A change must be strictly cheaper, so ties stay in the set in force. In "A12"
                // the digits cost 2 in B and also 2 as a change to C plus one pair, so B stays.
                if (c < kInf && 1 + c < bestCost) {
                    bestCost = 1 + c;
                    next = t;
                }
            }
            if (bestCost >= kInf)
                return false;
            if (next != s) {
                w.control(next == SetA ? ValCodeA : next == SetB ? ValCodeB : ValCodeC);
                s = next;
                here = stay(i, s);
            }
            switch (here.how) {
            case Step::Plain:
                w.character(u[i], s);
                break;
            case Step::Shifted:
                // The shift holds for one character only, so s is left as it is.
                w.control(ValShift);
                w.character(u[i], s == SetA ? SetB : SetA);
                break;
            case Step::Pair:
                w.pair(u[i], u[i + 1]);
                break;
            }
            i += here.used;
        }
        w.finish(s);
        return true;
    }

private:
    struct Step {
        enum How { Plain, Shifted, Pair } how = Plain;
        size_t used = 1;
        int cost = kInf;
    };

    // Encode the unit(s) at i staying in set s (a shift counts as staying).
    Step stay(size_t i, Set s) const
    {
        Step r;
        const Unit &x = u[i];
        if (s == SetC) {
            // FNC1 stands alone in C, and digits go two at a time; whatever else comes up keeps
            // the cost kInf and forces a change of set.
            if (x.kind == Unit::Fnc1)
                r.cost = 1 + cost[i + 1][s];
            else if (i + 1 < u.size() && isPairDigit(x) && isPairDigit(u[i + 1])) {
                r.how = Step::Pair;
                r.used = 2;
                r.cost = 1 + cost[i + 2][s];
            }
            return r;
        }
        if (inSet(x, s)) {
            r.cost = (x.ext ? 2 : 1) + cost[i + 1][s];
        } else if (!x.ext && inSet(x, s == SetA ? SetB : SetA)) {
            // Pays for a lone stranger: a TAB between lower-case letters costs 2 symbols as a
            // shift, against 3 for changing to A, writing it and changing back.
            r.how = Step::Shifted;
            r.cost = 2 + cost[i + 1][s];
        }
        return r;
    }

    const std::vector<Unit> &u;
    std::vector<std::array<int, kSets>> cost;
};

// Code 128A or B: every unit in the one set.
int32_t writeSingleSet(const std::vector<Unit> &units, Set s, Writer &w)
{
    start(w, s);
    for (const Unit &x : units) {
        // Stops with the writer half filled; the callers drop it on an error status.
        if (!inSet(x, s))
            return BC_ERR_ILLEGAL_CHAR;
        w.character(x, s);
    }
    w.finish(s);
    return BC_OK;
}

// Code 128C: digit pairs and FNC1 only.
int32_t writeSetC(const std::vector<Unit> &units, Writer &w)
{
    start(w, SetC);
    for (size_t i = 0; i < units.size();) {
        if (units[i].kind == Unit::Fnc1) {
            w.control(ValFnc1);
            ++i;
            continue;
        }
        if (!isPairDigit(units[i]))
            return BC_ERR_NOT_NUMERIC;
        // Pairs can't span FNC1, so each run of digits between FNC1s must be even: "12", FNC1,
        // "34" passes, "123" doesn't.
        if (i + 1 >= units.size() || units[i + 1].kind == Unit::Fnc1)
            return BC_ERR_NO_VALID_SYMBOL; // odd number of digits
        if (!isPairDigit(units[i + 1]))
            return BC_ERR_NOT_NUMERIC;
        w.pair(units[i], units[i + 1]);
        i += 2;
    }
    w.finish(SetC);
    return BC_OK;
}

int32_t build(Data data, int32_t symbology, Writer &w)
{
    if (data.empty())
        return BC_ERR_NO_VALID_SYMBOL;
    std::vector<Unit> units = parse(data);
    switch (symbology) {
    case SymCode128A:
        return writeSingleSet(units, SetA, w);
    case SymCode128B:
        return writeSingleSet(units, SetB, w);
    case SymCode128C:
        return writeSetC(units, w);
    case SymUccEan128:
        // Added only when missing, so data that brings its own leading FNC1 doesn't get two. It
        // must happen before the Optimiser measures the units.
        if (units.front().kind != Unit::Fnc1)
            units.insert(units.begin(), Unit{Unit::Fnc1, 0, false});
        break;
    default:
        break;
    }
    Optimiser opt(units);
    return opt.write(w) ? BC_OK : BC_ERR_LOGIC;
}

bool isGs1Char(uint8_t c)
{
    // The GS1 character set 82 (GS1 General Specifications, figure 7.11-1).
    if (isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    // The string_view leaves out the literal's closing zero, which a loop over the bare literal
    // would match against a zero byte.
    for (char g : std::string_view("!\"%&'()*+,-./:;<=>?_"))
        if (c == uint8_t(g))
            return true;
    return false;
}

} // namespace

// Judges one byte by itself, so accepted bytes can still fail together: digits pass for 128C, yet
// an odd count of them is refused when the symbol is built.
bool acceptsCode128(uint8_t c, int32_t symbology)
{
    if (c == 0)
        return false;
    const bool fnc = c == kInFnc1 || c == kInFnc2 || c == kInFnc3;
    const uint8_t base = c & 0x7f;
    switch (symbology) {
    case SymCode128A:
        return fnc || base < 96;
    case SymCode128B:
        return fnc || base >= 32;
    case SymCode128C:
        return c == kInFnc1 || isDigit(c);
    case SymUccEan128:
        return c == kInFnc1 || isGs1Char(c);
    default:
        return true;
    }
}

Encoded encodeCode128(Data data, int32_t symbology)
{
    Writer w;
    if (int32_t st = build(data, symbology, w))
        return failed(st);
    return Encoded{BC_OK, std::move(w.bytes)};
}

// Builds the whole symbol as encodeCode128 does, so both agree on the check. "A" in 128B has the
// check 34 and returns 66.
int32_t checkCode128(Data data, int32_t symbology)
{
    Writer w;
    if (int32_t st = build(data, symbology, w))
        return -st;
    return 32 + w.check;
}

} // namespace barform

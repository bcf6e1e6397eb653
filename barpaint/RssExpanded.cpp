/*
 * Encodes text as the element widths of an RSS Expanded symbol in two stages. First the data
 * becomes a bit string: a header picked by the shape of the data, fixed fields for known item
 * layouts, and general compaction by Compact for the rest. The string is padded to whole 12-bit
 * characters, and each of those becomes eight widths through RssWidths. The check character comes
 * last, although it leads the symbol, because it depends on the widths of the others and on their
 * number. Errors while adding bits are remembered in Bits and tested once, after the data has been
 * written.
 */
#include "barpaint/RssFamily.h"

#include "barpaint/Diagnostics.h"

#include <QString>

#include <algorithm>
#include <array>

namespace BarPaint {

namespace {

// RSS Expanded character groups (ISO/IEC 24724, RSS Expanded character table).
constexpr int32_t kGsum[5] = {0, 348, 1388, 2948, 3988};
// Number of even patterns in the group: group 0 holds 348 values, 87 odd patterns times 4 even
// ones.
constexpr int32_t kTeven[5] = {4, 20, 52, 104, 204};
// Odd and even modules add up to 17 in each group.
constexpr int32_t kModulesOdd[5] = {12, 10, 8, 6, 4};
constexpr int32_t kModulesEven[5] = {5, 7, 9, 11, 13};
// The widest odd and even elements of a group add up to 9.
constexpr int32_t kWidestOdd[5] = {7, 5, 4, 3, 1};
constexpr int32_t kWidestEven[5] = {2, 4, 5, 6, 8};

// Checksum weights (ISO/IEC 24724, RSS Expanded checksum weight table):
// 3^k mod 211, eight to a weight row.
constexpr int32_t kWeights[184] = {
    1, 3, 9, 27, 81, 32, 96, 77, 20, 60, 180, 118, 143, 7, 21, 63,
    189, 145, 13, 39, 117, 140, 209, 205, 193, 157, 49, 147, 19, 57, 171, 91,
    62, 186, 136, 197, 169, 85, 44, 132, 185, 133, 188, 142, 4, 12, 36, 108,
    113, 128, 173, 97, 80, 29, 87, 50, 150, 28, 84, 41, 123, 158, 52, 156,
    46, 138, 203, 187, 139, 206, 196, 166, 76, 17, 51, 153, 37, 111, 122, 155,
    43, 129, 176, 106, 107, 110, 119, 146, 16, 48, 144, 10, 30, 90, 59, 177,
    109, 116, 137, 200, 178, 112, 125, 164, 70, 210, 208, 202, 184, 130, 179, 115,
    134, 191, 151, 31, 93, 68, 204, 190, 148, 22, 66, 198, 172, 94, 71, 2,
    6, 18, 54, 162, 64, 192, 154, 40, 120, 149, 25, 75, 14, 42, 126, 167,
    79, 26, 78, 23, 69, 207, 199, 175, 103, 98, 83, 38, 114, 131, 182, 124,
    161, 61, 183, 127, 170, 88, 53, 159, 55, 165, 73, 8, 24, 72, 5, 15,
    45, 135, 194, 160, 58, 174, 100, 89,
};

// Finder patterns A1 (1) to F2 (12) (ISO/IEC 24724, RSS Expanded finder
// pattern table); the even ones, the "B" forms, are the mirrored A forms.
constexpr uint8_t kFinder[12][5] = {
    {1, 8, 4, 1, 1}, {1, 1, 4, 8, 1}, {3, 6, 4, 1, 1}, {1, 1, 4, 6, 3}, {3, 4, 6, 1, 1}, {1, 1, 6, 4, 3},
    {3, 2, 8, 1, 1}, {1, 1, 8, 2, 3}, {2, 6, 5, 1, 1}, {1, 1, 5, 6, 2}, {2, 2, 9, 1, 1}, {1, 1, 9, 2, 2},
};

// Finder sequences by the number of finders less two (ISO/IEC 24724,
// finder sequence table).
constexpr uint8_t kSequence[10][11] = {
    {1, 2}, {1, 4, 3}, {1, 6, 3, 8}, {1, 10, 3, 8, 5}, {1, 10, 3, 8, 7, 12},
    {1, 10, 3, 8, 9, 12, 11}, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 10, 9},
    {1, 2, 3, 4, 5, 6, 7, 10, 11, 12}, {1, 2, 3, 4, 5, 8, 7, 10, 9, 12, 11},
};

// Weight row of each data character, by (data characters - 2) / 2: the
// position of the character within the finder sequence.
constexpr uint8_t kWeightRows[10][21] = {
    {0, 1, 2},
    {0, 5, 6, 3, 4},
    {0, 9, 10, 3, 4, 13, 14},
    {0, 17, 18, 3, 4, 13, 14, 7, 8},
    {0, 17, 18, 3, 4, 13, 14, 11, 12, 21, 22},
    {0, 17, 18, 3, 4, 13, 14, 15, 16, 21, 22, 19, 20},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 15, 16},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 19, 20, 21, 22},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 11, 12, 17, 18, 15, 16, 21, 22, 19, 20},
};

// Room in the bit buffer, well above what a symbol takes, so moderate excess is found by the size
// test and gross excess by Bits::Put.
constexpr int32_t kMaxBits = 1184;
// 21 data characters of 12 bits.
constexpr int32_t kMaxDataBits = 252;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// "#" stands for FNC1 in the data and counts as numeric, because the numeric mode can pair it with
// a digit.
bool IsNumeric(char c) { return IsDigit(c) || c == '#'; }
bool IsAlnum(char c)
{
    return IsNumeric(c) || (c >= 'A' && c <= 'Z') || c == '*' || c == ',' || c == '-' || c == '.' || c == '/';
}

// The characters of the ISO/IEC 646 subset and their 8-bit values.
int32_t IsoValue(char c)
{
    static const char kChars[] = "!\"%&'()*+,-./:;<=>?_ ";
    static const int32_t kValues[] = {232, 233, 234, 235, 236, 237, 238, 239, 240, 241, 242,
                                      243, 244, 245, 246, 247, 248, 249, 250, 251, 252};
    // The two lists run in parallel, so "%", the third character, gives 234. The terminator ends
    // the search, so a NUL has no value here.
    for (int32_t i = 0; kChars[i]; ++i)
        if (kChars[i] == c)
            return kValues[i];
    return -1;
}

// Compact relies on this test having passed: what is left for its last ISO branch then has a value
// in IsoValue.
bool IsLegal(char c)
{
    return IsNumeric(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsoValue(c) >= 0;
}

// Data symbol characters for a bit count, and the bits they hold.
int32_t DataCharacters(int32_t bits)
{
    // Rounds up to whole characters with a minimum of 3 and steps over 16: 181 to 192 bits take 17
    // characters, that is 204 bits.
    int32_t d = (bits + 11) / 12;
    if (d < 3)
        d = 3;
    if (d == 16)
        d = 17;
    return d;
}

// Bit string that grows at its end, with an error flag that stays set once raised.
class Bits {
public:
    // Appends the low count bits of value, highest first. A refused call changes nothing but the
    // flag and is reported the first time; callers here do not look at the result but ask Error()
    // later.
    bool Put(int32_t count, uint32_t value)
    {
        if (count < 1 || count > 16 || m_nPos + count > kMaxBits) {
            if (!m_bError)
                Diagnose(QStringLiteral("putBits error, %1, %2").arg(m_nPos).arg(count));
            m_bError = true;
            return false;
        }
        for (int32_t i = count - 1; i >= 0; --i)
            m_bits[m_nPos++] = (value >> i) & 1u;
        return true;
    }
    void Zeros(int32_t count)
    {
        // Split up because Put takes at most 16 bits; a count of 0 or less adds nothing.
        while (count > 0) {
            const int32_t n = count > 16 ? 16 : count;
            Put(n, 0);
            count -= n;
        }
    }
    // Overwrites a bit already placed without moving the end, for the length bits that are known
    // last.
    void Set(int32_t pos, bool v) { m_bits[pos] = v; }
    int32_t Size() const { return m_nPos; }
    bool At(int32_t i) const { return m_bits[i]; }
    bool Error() const { return m_bError; }
    // Bits left to the end of the symbol size the bits so far need.
    int32_t Remaining() const { return 12 * DataCharacters(m_nPos) - m_nPos; }

private:
    bool m_bits[kMaxBits] = {};
    int32_t m_nPos = 0;
    bool m_bError = false;
};

// Expects n digits inside the string; callers check this first with DigitsAt or an equal test.
int32_t Digits(const QByteArray& s, int32_t from, int32_t n)
{
    int32_t v = 0;
    for (int32_t i = from; i < from + n; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

bool DigitsAt(const QByteArray& s, int32_t from, int32_t n)
{
    // Tested before reading, so a range that runs past the end is a plain no.
    if (from + n > s.size())
        return false;
    for (int32_t i = from; i < from + n; ++i)
        if (!IsDigit(s[i]))
            return false;
    return true;
}

// The item number after "019": four groups of three digits in 10 bits.
void ItemGroups(Bits& bits, const QByteArray& s, int32_t from)
{
    // Twelve digits take 40 bits: "123" becomes 0001111011. The last digit of the item number,
    // right after these groups, is not stored.
    for (int32_t g = 0; g < 4; ++g)
        bits.Put(10, uint32_t(Digits(s, from + 3 * g, 3)));
}

enum class Mode { Numeric, Alpha, Iso };

// General-purpose compaction of s from position p.
void Compact(Bits& bits, const QByteArray& s, int32_t p)
{
    // The bit string starts in numeric mode, so text that opens with a letter pays for a latch
    // first.
    Mode mode = Mode::Numeric;
    const int32_t L = int32_t(s.size());
    auto numericValue = [](char c) { return c == '#' ? 10 : c - '0'; };
    while (p < L && !bits.Error()) {
        const char c = s[p];
        switch (mode) {
        case Mode::Numeric:
            // "##" is kept out because 11 * 10 + 10 + 8 = 128 does not fit 7 bits.
            if (p + 1 < L && IsNumeric(c) && IsNumeric(s[p + 1]) && !(c == '#' && s[p + 1] == '#')) {
                // "12" gives 11 + 2 + 8 = 21. The 8 keeps the first four bits from being 0000, the
                // latch to alphanumeric.
                bits.Put(7, uint32_t(11 * numericValue(c) + numericValue(s[p + 1]) + 8));
                p += 2;
            } else if (p + 1 == L && IsDigit(c)) {
                // A last lone digit has a 4-bit form that works if 4 to 6 bits are left in the
                // symbol. It stores the digit plus 1, again to stay clear of 0000: with 5 bits
                // left, "7" becomes 1000 and a single 0.
                const int32_t r = bits.Remaining();
                if (r >= 4 && r <= 6) {
                    bits.Put(4, uint32_t(c - '0' + 1));
                    bits.Zeros(r - 4);
                } else {
                    // Paired with FNC1; what is left is filled, or latched.
                    bits.Put(7, uint32_t(11 * (c - '0') + 10 + 8));
                    // Negative when the pair ran over into a further character; like 5 or more
                    // bits left, that calls for the latch.
                    const int32_t rest = r - 7;
                    if (rest >= 1 && rest <= 4)
                        bits.Zeros(rest);
                    else if (rest != 0)
                        bits.Put(4, 0);
                }
                // The fill is already done here, so the closing step after the loop must not run.
                return;
            } else {
                // A latch does not consume the character: p stays, and the next turn encodes it in
                // the new mode.
                bits.Put(4, 0);
                mode = Mode::Alpha;
            }
            break;
        case Mode::Alpha:
            if (!IsAlnum(c)) {
                bits.Put(5, 4);
                mode = Mode::Iso;
                break;
            }
            // A switch to numeric costs 3 bits, so it waits for a run of 6, or of 4 that reaches
            // the end of the data. A digit right before "#" does not start the search.
            if (IsDigit(c) && !(p + 1 < L && s[p + 1] == '#')) {
                int32_t numeric = 0;
                while (p + numeric < L && IsNumeric(s[p + numeric]))
                    ++numeric;
                if (numeric >= 6 || (p + numeric == L && numeric >= 4)) {
                    bits.Put(3, 0);
                    mode = Mode::Numeric;
                    break;
                }
            }
            if (IsDigit(c)) {
                // Digits take 5 to 14 and FNC1 takes 15, which leaves 4 (00100) free as the latch
                // and the values below it for the 3-bit latch 000.
                bits.Put(5, uint32_t(c - '0' + 5));
            } else if (c == '#') {
                bits.Put(5, 15);
                // FNC1 returns to numeric mode by itself, so no latch is written.
                mode = Mode::Numeric;
            } else if (c >= 'A' && c <= 'Z') {
                // Letters fill 32 to 57 and the five signs 58 to 62. The leading 1 tells these
                // 6-bit codes from the 5-bit ones.
                bits.Put(6, uint32_t(32 + c - 'A'));
            } else {
                static const char kPunct[] = "*,-./";
                int32_t i = 0;
                // Ends because IsAlnum leaves just these five signs for this branch.
                while (kPunct[i] != c)
                    ++i;
                bits.Put(6, uint32_t(58 + i));
            }
            ++p;
            break;
        case Mode::Iso: {
            // Leaves ISO mode when the next 10 characters, or everything up to the end if that is
            // less, are alphanumeric: to numeric if the run starts with 4 numeric ones, otherwise
            // to alphanumeric if it has at least 5 characters.
            if (IsAlnum(c) && c != '#') {
                const int32_t n = std::min<int32_t>(10, L - p);
                bool all = true;
                for (int32_t i = 0; i < n; ++i)
                    all = all && IsAlnum(s[p + i]);
                if (all && (n == 10 || p + n == L)) {
                    int32_t numeric = 0;
                    while (p + numeric < L && IsNumeric(s[p + numeric]))
                        ++numeric;
                    if (numeric >= 4) {
                        bits.Put(3, 0);
                        mode = Mode::Numeric;
                        break;
                    }
                    if (n == 10 || n >= 5) {
                        bits.Put(5, 4);
                        mode = Mode::Alpha;
                        break;
                    }
                }
            }
            if (IsDigit(c)) {
                bits.Put(5, uint32_t(c - '0' + 5));
            } else if (c == '#') {
                bits.Put(5, 15);
                mode = Mode::Numeric;
            } else if (c >= 'A' && c <= 'Z') {
                // Capitals take 64 to 89 and small letters 90 to 115. The 8-bit codes start at
                // 232, whose first seven bits read 116, so no code is the start of another.
                bits.Put(7, uint32_t(64 + c - 'A'));
            } else if (c >= 'a' && c <= 'z') {
                bits.Put(7, uint32_t(90 + c - 'a'));
            } else {
                bits.Put(8, uint32_t(IsoValue(c)));
            }
            ++p;
            break;
        }
        }
    }
    // The padding that follows is read in alphanumeric mode, so numeric mode must be left if 5 or
    // more bits remain; a shorter rest is just zeros.
    if (mode == Mode::Numeric && !bits.Error()) {
        const int32_t r = bits.Remaining();
        if (r >= 5)
            bits.Put(4, 0);
        else
            bits.Zeros(r);
    }
}

}

// Returns 0 with the widths in out, or a status code with out empty, since nothing is added to it
// before the last test has passed.
int32_t RssExpandedEncode(const QByteArray& s, RssElements& out)
{
    out.clear();
    // 1. Characters. "^" has no value in the alphanumeric or ISO/IEC 646
    // sets: refused wherever it stands.
    for (char c : s) {
        if (!IsLegal(c)) {
            // A control character or a byte from 127 up is named by its code.
            const uint8_t b = uint8_t(c);
            // Printable characters are shown as they are; a tab appears as \x09.
            const QString shown = b >= 32 && b < 127 ? QString(QChar(b))
                                                     : QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
            Diagnose(QStringLiteral("illegal character in RSS Expanded data = '%1'").arg(shown));
            return BARSTS_RSS_ILLEGAL;
        }
    }
    // 2, 3. Linkage flag; the length limit.
    if (s.size() > 500)
        return BARSTS_TOO_MANY_CHARACTERS;
    Bits bits;
    bits.Put(1, 0);

    // 4. Encodation method.
    const int32_t L = int32_t(s.size());
    int32_t vlsAt = -1; // position of the two variable-length bits
    // Item number with the leading digit 9. The fixed layouts below leave that digit out, as their
    // headers imply it.
    const bool gtin9 = L >= 16 && s.startsWith("019") && DigitsAt(s, 0, 16);
    const bool weight6 = L >= 26 && DigitsAt(s, 20, 6);
    // The compact layouts are tried before the general ones, so the order of the branches decides
    // the symbol size. Here the weight must fit 15 bits.
    if (gtin9 && L == 26 && s.mid(16, 4) == "3103" && weight6 && Digits(s, 20, 6) < 32768) {
        bits.Put(4, 0b0100);
        ItemGroups(bits, s, 3);
        bits.Put(15, uint32_t(Digits(s, 20, 6)));
    } else if (gtin9 && L == 26 && s.mid(16, 4) == "3202" && weight6 && Digits(s, 20, 6) <= 9999) {
        bits.Put(4, 0b0101);
        ItemGroups(bits, s, 3);
        bits.Put(15, uint32_t(Digits(s, 20, 6)));
    } else if (gtin9 && L == 26 && s.mid(16, 4) == "3203" && weight6 && Digits(s, 20, 6) < 22768) {
        bits.Put(4, 0b0101);
        ItemGroups(bits, s, 3);
        // Shares its header with 3202, whose weights end at 9999. Adding 10000 tells the two apart
        // and, with the limit of 22767, still fits 15 bits.
        bits.Put(15, uint32_t(Digits(s, 20, 6) + 10000));
    } else if (gtin9 && L >= 21 && s.mid(16, 3) == "392" && s[19] >= '0' && s[19] <= '3') {
        bits.Put(5, 0b01100);
        // The two length bits are held open with zeros, because the symbol size is not known yet.
        vlsAt = bits.Size();
        bits.Put(2, 0);
        ItemGroups(bits, s, 3);
        bits.Put(2, uint32_t(s[19] - '0'));
        // What follows position 19 has no fixed length and goes through general compaction.
        Compact(bits, s, 20);
    } else if (gtin9 && L >= 24 && s.mid(16, 3) == "393" && s[19] >= '0' && s[19] <= '3' && DigitsAt(s, 20, 3)) {
        bits.Put(5, 0b01101);
        vlsAt = bits.Size();
        bits.Put(2, 0);
        ItemGroups(bits, s, 3);
        bits.Put(2, uint32_t(s[19] - '0'));
        // Three digits, at most 999, fit 10 bits.
        bits.Put(10, uint32_t(Digits(s, 20, 3)));
        Compact(bits, s, 23);
    } else if (gtin9 && (L == 26 || L == 34) && s[16] == '3' && (s[17] == '1' || s[17] == '2') && s[18] == '0'
               && DigitsAt(s, 19, 7) && Digits(s, 20, 6) <= 99999
               && (L == 26
                   || (DigitsAt(s, 26, 8) && s[26] == '1'
                       && (s[27] == '1' || s[27] == '3' || s[27] == '5' || s[27] == '7')))) {
        // The date prefixes 11, 13, 15 and 17 become 0 to 3; without a date the kind is 0.
        const int32_t dateKind = L == 34 ? (s[27] - '1') / 2 : 0;
        bits.Put(4, 0b0111);
        // A 320x weight with date prefix 15 gives 2 * 2 + 1 = 5.
        bits.Put(3, uint32_t(dateKind * 2 + (s[17] == '2' ? 1 : 0)));
        ItemGroups(bits, s, 3);
        // The last digit of the weight prefix takes the place of the leading zero of the weight:
        // 3103 with 040000 gives 340000. That is a 20-bit value, so it is written in two parts, 5
        // and 12320.
        const uint32_t weight = uint32_t((s[19] - '0') * 100000 + Digits(s, 20, 6));
        bits.Put(4, weight >> 16);
        bits.Put(16, weight & 0xFFFF);
        // Month and day get 12 and 32 steps: 240315 gives 24 * 384 + 2 * 32 + 15 = 9295. 38400
        // marks a missing date and lies one above 991231, which gives 38399.
        if (L == 34)
            bits.Put(16, uint32_t(Digits(s, 28, 2) * 384 + (Digits(s, 30, 2) - 1) * 32 + Digits(s, 32, 2)));
        else
            bits.Put(16, 38400);
    } else if (L >= 16 && s.startsWith("01")) {
        // Data that opens with 01 must carry 14 digits there; it does not fall back to the general
        // layout.
        if (!DigitsAt(s, 2, 14))
            return BARSTS_RSS_ILLEGAL;
        bits.Put(1, 1);
        vlsAt = bits.Size();
        bits.Put(2, 0);
        // Here the first digit of the item number can be any, so it is stored in 4 bits ahead of
        // the groups.
        bits.Put(4, uint32_t(s[2] - '0'));
        ItemGroups(bits, s, 3);
        Compact(bits, s, 16);
    } else {
        // General layout: the data is compacted from its first character, prefixes included.
        bits.Put(2, 0);
        vlsAt = bits.Size();
        bits.Put(2, 0);
        Compact(bits, s, 0);
    }
    // The bit string overflowed: far more than a symbol holds.
    if (bits.Error()) {
        Diagnose(QStringLiteral("RSS Exp encoding error occurred."));
        return BARSTS_TOO_MANY_CHARACTERS;
    }

    // 6. Symbol size and padding.
    if (bits.Size() > kMaxDataBits)
        return BARSTS_TOO_MANY_CHARACTERS;
    const int32_t D = DataCharacters(bits.Size());
    if (12 * D > kMaxDataBits)
        return BARSTS_TOO_MANY_CHARACTERS;
    // Repeats 00100 from its first bit and may stop in the middle of it. In alphanumeric mode this
    // pattern is the latch to ISO mode, so it adds no character.
    for (int32_t i = 0; bits.Size() < 12 * D; ++i)
        bits.Put(1, (0b00100 >> (4 - i % 5)) & 1);

    // 7. Variable-length bits: K odd, K above 14.
    const int32_t K = D + 1;
    // Filled in before the bits are cut into characters, or the widths and the checksum would miss
    // them. K = 8 gives 0 and 0, K = 15 gives 1 and 1.
    if (vlsAt >= 0) {
        bits.Set(vlsAt, K % 2 == 1);
        bits.Set(vlsAt + 1, K > 14);
    }

    // 8. Data characters, the check character.
    std::vector<std::array<int32_t, 8>> chars(static_cast<size_t>(K));
    // Splits a value into group, odd rank and even rank: 1000 falls in group 1 with rest 652,
    // which gives odd 32 and even 12. The even elements may all be wide, the odd ones must include
    // a one-module element.
    auto widthsOf = [](int32_t v, std::array<int32_t, 8>& w) {
        int32_t g = 0;
        while (g < 4 && v >= kGsum[g + 1])
            ++g;
        const int32_t rest = v - kGsum[g];
        const std::vector<int32_t> odd = RssWidths(rest / kTeven[g], kModulesOdd[g], 4, kWidestOdd[g], false);
        const std::vector<int32_t> even = RssWidths(rest % kTeven[g], kModulesEven[g], 4, kWidestEven[g], true);
        for (int32_t i = 0; i < 4; ++i) {
            w[size_t(2 * i)] = odd[size_t(i)];
            w[size_t(2 * i + 1)] = even[size_t(i)];
        }
    };
    int32_t checksum = 0;
    for (int32_t i = 0; i < D; ++i) {
        int32_t v = 0;
        for (int32_t b = 0; b < 12; ++b)
            v = (v << 1) | (bits.At(12 * i + b) ? 1 : 0);
        // Entry 0 is left free for the check character, so data character i goes to i + 1.
        widthsOf(v, chars[size_t(i + 1)]);
        // D = 3 uses row 0, 4 and 5 use row 1, and 21 uses row 9; a row lists enough entries for
        // the larger D of its pair.
        const int32_t row = kWeightRows[(D - 2) / 2][i];
        for (int32_t j = 0; j < 8; ++j)
            checksum += chars[size_t(i + 1)][size_t(j)] * kWeights[row * 8 + j];
    }
    // The check character carries the number of characters as well as the checksum: K = 8 and a
    // sum of 500 give 211 * 4 + 78 = 922.
    widthsOf(211 * (K - 4) + checksum % 211, chars[0]);

    // 9. Pairs: the left character, its finder, the right character mirrored.
    const int32_t finders = (K + 1) / 2;
    // One finder serves two characters. K = 5 takes three finders and yields 5 * 8 + 3 * 5 = 55
    // widths.
    for (int32_t f = 0; f < finders; ++f) {
        const auto& left = chars[size_t(2 * f)];
        for (int32_t j = 0; j < 8; ++j)
            out.push_back(uint8_t(left[size_t(j)]));
        // Finder numbers in kSequence count from 1, hence the second subtraction; the shortest
        // symbol has K = 4 and two finders, which is row 0.
        const uint8_t* finder = kFinder[kSequence[finders - 2][f] - 1];
        for (int32_t j = 0; j < 5; ++j)
            out.push_back(finder[j]);
        // With an odd K the last finder has no right-hand character, and the symbol ends on the
        // finder.
        if (2 * f + 1 < K) {
            const auto& right = chars[size_t(2 * f + 1)];
            for (int32_t j = 7; j >= 0; --j)
                out.push_back(uint8_t(right[size_t(j)]));
        }
    }
    return 0;
}

}

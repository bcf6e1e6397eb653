/*
 * Turns a number of up to 13 digits into the element widths of an RSS14 or RSS Limited symbol, and
 * hands RSS Expanded data to its own encoder. The number is split by division into character
 * values, each value is placed in a group, and the rest within the group is split again into a
 * rank for the odd and one for the even elements. RssWidths turns such a rank into widths. The
 * weighted sum of those widths then picks the finders or the check character, so the characters
 * must be complete before the symbol is put together. RssFamily::Encode chooses the encoder and
 * copies the widths out.
 */
#include "barpaint/RssFamily.h"

#include <algorithm>
#include <cstring>

namespace BarPaint {

namespace {

// RSS14 character groups (ISO/IEC 24724, tables of the outside and inside
// characters): groups 0 to 4 outside, 5 to 8 inside; the value below which
// a group starts (G_SUM), the combinations of the other set (T), the modules
// of the odd and even elements and the widest element of each.
constexpr int32_t kGsum[9] = {0, 161, 961, 2015, 2715, 0, 336, 1036, 1516};
// Divisor that splits a value within its group into two ranks. Group 1 holds 961 - 161 = 800
// values, 80 odd patterns times 10 even ones.
constexpr int32_t kT[9] = {1, 10, 34, 70, 126, 4, 20, 48, 81};
// Odd and even modules of a group add up to 16 for outside characters and to 15 for inside ones;
// change one table and the other must follow.
constexpr int32_t kModulesOdd[9] = {12, 10, 8, 6, 4, 5, 7, 9, 11};
constexpr int32_t kModulesEven[9] = {4, 6, 8, 10, 12, 10, 8, 6, 4};
// The widest odd and even elements of a group add up to 9. Where the limit is 1, four elements
// share 4 modules and one pattern is left.
constexpr int32_t kWidestOdd[9] = {8, 6, 4, 3, 1, 2, 4, 6, 8};
constexpr int32_t kWidestEven[9] = {1, 3, 5, 6, 8, 7, 5, 3, 1};

// RSS14 finder patterns (ISO/IEC 24724, finder pattern table), five widths each.
constexpr uint8_t kFinder[9][5] = {
    {3, 8, 2, 1, 1}, {3, 5, 5, 1, 1}, {3, 3, 7, 1, 1}, {3, 1, 9, 1, 1}, {2, 7, 4, 1, 1},
    {2, 5, 6, 1, 1}, {2, 3, 8, 1, 1}, {1, 5, 7, 1, 1}, {1, 3, 9, 1, 1},
};

// RSS14 checksum weights (ISO/IEC 24724, checksum weight table): 3^k mod 79
// for characters 1, 2, 4 and 3 in turn.
constexpr int32_t kWeights[32] = {
    1, 3, 9, 27, 2, 6, 18, 54, 4, 12, 36, 29, 8, 24, 72, 58,
    16, 48, 65, 37, 32, 17, 51, 74, 64, 34, 23, 69, 49, 68, 46, 59,
};

// RSS Limited character groups (ISO/IEC 24724, RSS Limited character table).
constexpr int32_t kLtdGsum[7] = {0, 183064, 820064, 1000776, 1491021, 1979845, 1996939};
// Number of even patterns in the group, the divisor between the odd and the even rank.
constexpr int32_t kLtdTeven[7] = {28, 728, 6454, 203, 2408, 1, 16632};
// Odd and even modules add up to 26 in each group, spread over seven elements each.
constexpr int32_t kLtdModulesOdd[7] = {17, 13, 9, 15, 11, 19, 7};
constexpr int32_t kLtdModulesEven[7] = {9, 13, 17, 11, 15, 7, 19};
constexpr int32_t kLtdWidestOdd[7] = {6, 5, 3, 5, 4, 8, 1};
constexpr int32_t kLtdWidestEven[7] = {3, 4, 6, 4, 5, 1, 8};

// RSS Limited checksum weights: 3^k mod 89, left character then right.
constexpr int32_t kLtdWeights[28] = {
    1, 3, 9, 27, 81, 65, 17, 51, 64, 14, 42, 37, 22, 66,
    20, 60, 2, 6, 18, 54, 73, 41, 34, 13, 39, 28, 84, 74,
};

// RSS Limited check character patterns (ISO/IEC 24724, table of the 89
// check character element widths), 14 elements each.
constexpr uint8_t kLtdCheck[89][14] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 2, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 3, 2, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 3, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 3, 1, 1, 1},
    {1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 3, 2, 1, 1}, {1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 3, 1, 1, 1},
    {1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 3, 1, 1, 1}, {1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 3, 1, 1, 1},
    {1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 3, 2, 1, 1}, {1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 3, 1, 1, 1},
    {1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 3, 1, 1, 1}, {1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 3, 1, 1, 1},
    {1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1}, {1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2, 1, 1},
    {1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 3, 1, 1, 1}, {1, 2, 1, 1, 1, 1, 1, 2, 1, 1, 3, 1, 1, 1},
    {1, 2, 1, 1, 1, 2, 1, 1, 1, 1, 3, 1, 1, 1}, {1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1},
    {1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 3, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 2, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 2, 2, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 3, 2, 1, 2, 1, 1, 1}, {1, 1, 1, 1, 1, 2, 1, 1, 2, 1, 2, 2, 1, 1},
    {1, 1, 1, 1, 1, 2, 1, 1, 2, 2, 2, 1, 1, 1}, {1, 1, 1, 1, 1, 2, 1, 2, 2, 1, 2, 1, 1, 1},
    {1, 1, 1, 1, 1, 3, 1, 1, 2, 1, 2, 1, 1, 1}, {1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1},
    {1, 1, 1, 2, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1}, {1, 1, 1, 2, 1, 1, 1, 2, 2, 1, 2, 1, 1, 1},
    {1, 1, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 1}, {1, 1, 1, 3, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1},
    {1, 2, 1, 1, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1}, {1, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1},
    {1, 2, 1, 1, 1, 1, 1, 2, 2, 1, 2, 1, 1, 1}, {1, 2, 1, 1, 1, 2, 1, 1, 2, 1, 2, 1, 1, 1},
    {1, 2, 1, 2, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1}, {1, 3, 1, 1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 3, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 3, 2, 1, 2, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 2, 3, 1, 1, 2, 1, 1}, {1, 1, 1, 2, 1, 1, 1, 1, 3, 1, 1, 2, 1, 1},
    {1, 2, 1, 1, 1, 1, 1, 1, 3, 1, 1, 2, 1, 1}, {1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 3, 1, 1},
    {1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 2, 2, 1, 1}, {1, 1, 1, 1, 1, 1, 2, 1, 1, 3, 2, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1}, {1, 1, 1, 2, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1},
    {1, 1, 1, 2, 1, 1, 2, 1, 1, 2, 2, 1, 1, 1}, {1, 1, 1, 2, 1, 1, 2, 2, 1, 1, 2, 1, 1, 1},
    {1, 1, 1, 2, 1, 2, 2, 1, 1, 1, 2, 1, 1, 1}, {1, 1, 1, 3, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1},
    {1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1}, {1, 2, 1, 1, 1, 1, 2, 1, 1, 2, 2, 1, 1, 1},
    {1, 2, 1, 2, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1}, {1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 3, 1, 1},
    {1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 2, 2, 1, 1}, {1, 1, 1, 1, 2, 1, 1, 1, 1, 3, 2, 1, 1, 1},
    {1, 1, 1, 1, 2, 1, 1, 2, 1, 1, 2, 2, 1, 1}, {1, 1, 1, 1, 2, 1, 1, 2, 1, 2, 2, 1, 1, 1},
    {1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 2, 2, 1, 1}, {1, 2, 1, 1, 2, 1, 1, 1, 1, 1, 2, 2, 1, 1},
    {1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 1, 1, 1}, {1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 1},
    {1, 2, 1, 1, 2, 2, 1, 1, 1, 1, 2, 1, 1, 1}, {1, 2, 1, 2, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1},
    {1, 3, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1}, {1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 3, 1, 1},
    {1, 1, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1}, {1, 1, 2, 1, 1, 1, 1, 1, 1, 3, 2, 1, 1, 1},
    {1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 2, 2, 1, 1}, {1, 1, 2, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1, 1},
    {1, 1, 2, 1, 1, 1, 1, 3, 1, 1, 2, 1, 1, 1}, {1, 1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 1, 1},
    {1, 1, 2, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1, 1}, {1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1},
    {2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1}, {2, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2, 1, 1, 1},
    {2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 2, 1, 1}, {2, 1, 1, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1, 1},
    {2, 1, 1, 1, 1, 1, 1, 3, 1, 1, 2, 1, 1, 1}, {2, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1, 1},
    {2, 1, 1, 1, 1, 2, 1, 2, 1, 1, 2, 1, 1, 1}, {2, 1, 1, 2, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1},
    {2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 2, 1, 1},
};

// Binomial coefficient, 0 when r is negative or above n. RssWidths relies on that 0 when too few
// modules are left for the remaining elements.
int64_t Combinations(int32_t n, int32_t r)
{
    if (r < 0 || n < r)
        return 0;
    int64_t result = 1;
    r = std::min(r, n - r);
    // Multiplying before dividing keeps the division exact, since the product after step i is
    // itself a binomial coefficient: for 5 over 2 it runs 4 / 1 = 4, then 4 * 5 / 2 = 10.
    for (int32_t i = 1; i <= r; ++i)
        result = result * (n - r + i) / i;
    return result;
}

// An empty string passes, and Value makes 0 of it, so empty data encodes like the number 0.
bool AllDigits(const QByteArray& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits that have been checked; the limit of 13 in both callers keeps the result well
// inside 64 bits.
uint64_t Value(const QByteArray& digits)
{
    uint64_t v = 0;
    for (char c : digits)
        v = v * 10 + uint64_t(c - '0');
    return v;
}

// Odd and even widths of one character, interleaved (odd first).
void Character(int32_t vOdd, int32_t vEven, int32_t modOdd, int32_t modEven, int32_t elements, int32_t widestOdd,
               int32_t widestEven, bool oddNoNarrow, int32_t* out)
{
    // The two sets get opposite flags: one may consist of wide elements alone, while the other
    // must contain a one-module element.
    const std::vector<int32_t> odd = RssWidths(vOdd, modOdd, elements, widestOdd, oddNoNarrow);
    const std::vector<int32_t> even = RssWidths(vEven, modEven, elements, widestEven, !oddNoNarrow);
    for (int32_t i = 0; i < elements; ++i) {
        out[2 * i] = odd[size_t(i)];
        out[2 * i + 1] = even[size_t(i)];
    }
}

}

// Finds the pattern of the given rank among the ordered lists of widths that add up to n, none
// above widest. For each element it tries widths from 1 up and subtracts the number of patterns
// that start that way until the rank falls inside one. Without noNarrow, patterns lacking a
// one-module element are left out of the count. Rank 2 with n 5, four elements and widest 2 gives
// 1, 2, 1, 1, the third of 1112, 1121, 1211 and 2111.
std::vector<int32_t> RssWidths(int32_t value, int32_t n, int32_t elements, int32_t widest, bool noNarrow)
{
    // At least one entry, because the last element is written even when the loop does not run.
    std::vector<int32_t> widths(size_t(std::max(elements, 1)), 0);
    int64_t val = value;
    uint32_t narrowMask = 0;
    int32_t bar = 0;
    for (bar = 0; bar < elements - 1; ++bar) {
        int32_t width = 1;
        int64_t subVal = 0;
        narrowMask |= 1u << bar;
        // The bit of this element is set while its width is 1 and cleared once it grows, so a mask
        // of 0 means that no element so far is one module wide.
        for (;; ++width, narrowMask &= ~(1u << bar)) {
            // Ways to share the remaining modules among the remaining elements, with no upper
            // limit yet.
            subVal = Combinations(n - width - 1, elements - bar - 2);
            // Takes off the patterns whose remaining elements are all two modules or wider; they
            // exist when at least two modules are left for each.
            if (!noNarrow && narrowMask == 0 && n - width - (elements - bar - 1) >= elements - bar - 1)
                subVal -= Combinations(n - width - (elements - bar), elements - bar - 2);
            if (elements - bar - 1 > 1) {
                int64_t lessVal = 0;
                // Counts the patterns in which one given remaining element is wider than allowed;
                // the product below covers each place where it can stand.
                for (int32_t mxw = n - width - (elements - bar - 2); mxw > widest; --mxw)
                    lessVal += Combinations(n - width - mxw - 1, elements - bar - 3);
                // One element is left and must take all the remaining modules, so there is a
                // single pattern to drop if that is too wide.
                subVal -= lessVal * (elements - 1 - bar);
            } else if (n - width > widest) {
                --subVal;
            }
            val -= subVal;
            if (val < 0)
                break;
        }
        // Undoes the last subtraction, leaving the rank among the patterns that share the widths
        // chosen so far.
        val += subVal;
        n -= width;
        widths[size_t(bar)] = width;
    }
    widths[size_t(bar)] = n;
    return widths;
}

bool Rss14Encode(const QByteArray& digits, RssElements& out)
{
    out.clear();
    // Thirteen digits keep the left half at 2204062 or less, so both halves fit 32 bits.
    if (digits.size() > 13 || !AllDigits(digits))
        return false;
    const uint64_t V = Value(digits);
    // 4537077 is 2841 * 1597, the number of value pairs in one half. 1234567890123 gives halves
    // 272106 and 2015961, and from these the values 170, 616, 1262 and 547.
    const int32_t left = int32_t(V / 4537077), right = int32_t(V % 4537077);
    // Characters 1, 2, 4 and 3: the order of the checksum weights.
    const int32_t value[4] = {left / 1597, left % 1597, right / 1597, right % 1597};
    int32_t widths[4][8];
    for (int32_t c = 0; c < 4; ++c) {
        const bool outside = c == 0 || c == 2;
        int32_t g = outside ? 0 : 5;
        const int32_t last = outside ? 4 : 8;
        // The search must stop at last, because the entry after group 4 is the 0 that starts the
        // inside groups. Value 170 falls in group 1 with rest 9, value 616 in group 6 with rest
        // 280.
        while (g < last && value[c] >= kGsum[g + 1])
            ++g;
        const int32_t v = value[c] - kGsum[g];
        // The even rank runs fastest in outside characters and the odd rank in inside ones. Rest 9
        // in group 1 gives odd 0 and even 9; rest 280 in group 6 gives odd 0 and even 14.
        const int32_t vOdd = outside ? v / kT[g] : v % kT[g];
        const int32_t vEven = outside ? v % kT[g] : v / kT[g];
        Character(vOdd, vEven, kModulesOdd[g], kModulesEven[g], 4, kWidestOdd[g], kWidestEven[g], outside,
                  widths[c]);
    }
    int32_t checksum = 0;
    for (int32_t c = 0; c < 4; ++c)
        for (int32_t i = 0; i < 8; ++i)
            checksum += kWeights[8 * c + i] * widths[c][i];
    checksum %= 79;
    // Steps over 8 and 72, which stand for the finder pairs (0, 8) and (8, 0). The order matters:
    // 71 first becomes 72 and then 73. The result runs from 0 to 80, so both finder indexes stay
    // within 0 to 8.
    if (checksum >= 8)
        ++checksum;
    if (checksum >= 72)
        ++checksum;
    const uint8_t* leftFinder = kFinder[checksum / 9];
    const uint8_t* rightFinder = kFinder[checksum % 9];

    // Character 1, the left finder, character 2 reversed, character 3, the
    // right finder reversed, character 4 reversed.
    for (int32_t i = 0; i < 8; ++i)
        out.push_back(uint8_t(widths[0][i]));
    for (int32_t i = 0; i < 5; ++i)
        out.push_back(leftFinder[i]);
    for (int32_t i = 7; i >= 0; --i)
        out.push_back(uint8_t(widths[1][i]));
    // The array follows the order of the weights, so the third character of the symbol sits in its
    // last row and is written before row 2.
    for (int32_t i = 0; i < 8; ++i)
        out.push_back(uint8_t(widths[3][i]));
    for (int32_t i = 4; i >= 0; --i)
        out.push_back(rightFinder[i]);
    for (int32_t i = 7; i >= 0; --i)
        out.push_back(uint8_t(widths[2][i]));
    // The list now holds 42 widths: four characters of 8 and two finders of 5.
    return true;
}

bool RssLimitedEncode(const QByteArray& digits, RssElements& out)
{
    out.clear();
    if (digits.size() > 13 || !AllDigits(digits))
        return false;
    const uint64_t V = Value(digits);
    // With this limit the left value stays below 1000000, so the left character uses groups 0 to
    // 2.
    if (V > 1999999999999ULL)
        return false;
    // 5000000 splits into 2 and 972858; the second falls in group 2 with rest 152794, which gives
    // odd rank 23 and even rank 4352.
    const int32_t value[2] = {int32_t(V / 2013571), int32_t(V % 2013571)};
    int32_t widths[2][14];
    for (int32_t c = 0; c < 2; ++c) {
        int32_t g = 0;
        while (g < 6 && value[c] >= kLtdGsum[g + 1])
            ++g;
        const int32_t v = value[c] - kLtdGsum[g];
        Character(v / kLtdTeven[g], v % kLtdTeven[g], kLtdModulesOdd[g], kLtdModulesEven[g], 7, kLtdWidestOdd[g],
                  kLtdWidestEven[g], true, widths[c]);
    }
    int32_t checksum = 0;
    for (int32_t i = 0; i < 14; ++i)
        checksum += kLtdWeights[i] * widths[0][i] + kLtdWeights[i + 14] * widths[1][i];
    // Leaves 0 to 88, one row of kLtdCheck for each remainder.
    checksum %= 89;
    for (int32_t i = 0; i < 14; ++i)
        out.push_back(uint8_t(widths[0][i]));
    // The check character stands between the two data characters; unlike in RSS14 none is
    // mirrored.
    for (int32_t i = 0; i < 14; ++i)
        out.push_back(kLtdCheck[checksum][i]);
    for (int32_t i = 0; i < 14; ++i)
        out.push_back(uint8_t(widths[1][i]));
    return true;
}

// Writes raw width values, not digits, followed by a zero byte. No element is 0 wide, so that byte
// cannot be taken for a width.
int32_t RssFamily::Encode(int32_t, const QByteArray& data, int32_t, uint8_t* buffer, int32_t bufferSize,
                          int32_t& length)
{
    m_nLastStatus = 0;
    length = 0;
    // Data ends at its first NUL, if it has one before its size.
    const QByteArray text(data.constData(), qsizetype(qstrnlen(data.constData(), size_t(data.size()))));
    RssElements elements;
    bool ok = false;
    switch (m_nVariant) {
    case RSS_LIMITED:
        ok = RssLimitedEncode(text, elements);
        break;
    case RSS_EXPANDED:
        m_nLastStatus = RssExpandedEncode(text, elements);
        ok = m_nLastStatus == 0;
        break;
    default:
        ok = Rss14Encode(text, elements);
        break;
    }
    if (buffer && bufferSize > 0) {
        // One byte is held back for the terminator. A failed encoder leaves the list empty, so the
        // buffer then gets just the terminator and length is 0.
        const int32_t n = std::min<int32_t>(int32_t(elements.size()), bufferSize - 1);
        if (n > 0)
            std::memcpy(buffer, elements.data(), size_t(n));
        buffer[n] = 0;
        length = n;
    }
    // RSS Expanded can name its own reason, such as too many characters; the other encoders report
    // a plain failure, which becomes BARSTS_RSS_ILLEGAL.
    if (!ok)
        return m_nLastStatus != 0 ? m_nLastStatus : BARSTS_RSS_ILLEGAL;
    return 0;
}

}

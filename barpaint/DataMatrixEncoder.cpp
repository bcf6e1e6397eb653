// Data Matrix ECC 200 encodation, error correction and module placement (ISO/IEC 16022).

#include "barpaint/DataMatrixEncoder.h"

#include <algorithm>
#include <array>

namespace BarPaint {

// ISO/IEC 16022 Table 7, the 24 square sizes: symbol size, data region size, number of
// data regions, data codewords, error-correction codewords, interleaved blocks.
const DataMatrixSize kDataMatrixSizes[24] = {
    {10, 8, 1, 3, 5, 1},          {12, 10, 1, 5, 7, 1},         {14, 12, 1, 8, 10, 1},
    {16, 14, 1, 12, 12, 1},       {18, 16, 1, 18, 14, 1},       {20, 18, 1, 22, 18, 1},
    {22, 20, 1, 30, 20, 1},       {24, 22, 1, 36, 24, 1},       {26, 24, 1, 44, 28, 1},
    {32, 14, 4, 62, 36, 1},       {36, 16, 4, 86, 42, 1},       {40, 18, 4, 114, 48, 1},
    {44, 20, 4, 144, 56, 1},      {48, 22, 4, 174, 68, 1},      {52, 24, 4, 204, 84, 2},
    {64, 14, 16, 280, 112, 2},    {72, 16, 16, 368, 144, 4},    {80, 18, 16, 456, 192, 4},
    {88, 20, 16, 576, 224, 4},    {96, 22, 16, 696, 272, 4},    {104, 24, 16, 816, 336, 6},
    {120, 18, 36, 1050, 408, 6},  {132, 20, 36, 1304, 496, 8},  {144, 22, 36, 1558, 620, 10},
};

namespace {

// Has to match the length of kDataMatrixSizes, which firstSizeFor walks by this count.
constexpr int kSizes = 24;
// Twelve divides by 2, 3 and 4, so half, two-thirds and three-quarters of a codeword stay exact
// integers.
constexpr int kUnit = 12; // look-ahead counts are kept in twelfths

bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool isC40Basic(uint8_t c) { return c == ' ' || isDigit(c) || (c >= 'A' && c <= 'Z'); }
bool isTextBasic(uint8_t c) { return c == ' ' || isDigit(c) || (c >= 'a' && c <= 'z'); }
bool isX12(uint8_t c) { return c == 13 || c == '*' || c == '>' || isC40Basic(c); }
bool isEdifact(uint8_t c) { return c >= 32 && c <= 94; }
int64_t ceilUnit(int64_t v) { return (v + kUnit - 1) / kUnit * kUnit; }

// The C40 or Text values of one byte (Shift 1, 2 and 3 sets; Upper Shift above 127).
void charValues(uint8_t b, bool text, std::vector<int> &v)
{
    // Upper Shift is the pair 1, 30, and the low seven bits follow as an ordinary character: 0xE9
    // gives 1, 30 and then the values of 'i'.
    if (b > 127) {
        v.push_back(1);
        v.push_back(30);
        b = uint8_t(b - 128);
    }
    if (b == ' ') v.push_back(3);
    else if (isDigit(b)) v.push_back(b - '0' + 4);
    else if (!text && b >= 'A' && b <= 'Z') v.push_back(b - 'A' + 14);
    else if (text && b >= 'a' && b <= 'z') v.push_back(b - 'a' + 14);
    else if (b < 32) { v.push_back(0); v.push_back(b); }
    else if (b <= 47) { v.push_back(1); v.push_back(b - 33); }
    else if (b <= 64) { v.push_back(1); v.push_back(b - 58 + 15); }
    else if (b >= 91 && b <= 95) { v.push_back(1); v.push_back(b - 91 + 22); }
    else if (text && b >= 'A' && b <= 'Z') { v.push_back(2); v.push_back(b - 'A' + 1); }
    else { v.push_back(2); v.push_back(b - 96); }
}

// Number of C40 or Text values of one byte: 1 in the basic set, 2 shifted, 2 more above 127.
int valueCount(uint8_t b, bool text)
{
    // Has to agree with charValues for each byte, since EncodeC40Text plans its triples from these
    // counts before it builds the values.
    const uint8_t low = uint8_t(b & 0x7F);
    const int base = (text ? isTextBasic(low) : isC40Basic(low)) ? 1 : 2;
    return base + (b > 127 ? 2 : 0);
}

int x12Value(uint8_t c)
{
    if (c == 13) return 0;
    if (c == '*') return 1;
    if (c == '>') return 2;
    if (c == ' ') return 3;
    if (isDigit(c)) return c - '0' + 4;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 14;
    return -1;
}

// Relies on the table rising in capacity. A count of 0 still gets index 0, and one above 1558
// gives -1.
int firstSizeFor(int64_t count)
{
    for (int i = 0; i < kSizes; ++i)
        if (kDataMatrixSizes[i].dataCodewords >= count) return i;
    return -1;
}

// Logarithm and power tables of the 256-element field, in which a product becomes a sum of
// logarithms. Zero has no logarithm, so log[0] means nothing and mul tests for zero first.
struct Gf256 {
    std::array<uint8_t, 256> log{};
    std::array<uint8_t, 512> exp{};   // twice over: exp[log a + log b] needs no reduction
    Gf256()
    {
        int v = 1;
        for (int i = 0; i < 255; ++i) {
            exp[size_t(i)] = exp[size_t(i + 255)] = uint8_t(v);
            log[size_t(v)] = uint8_t(i);
            v <<= 1;
            // Brings v back below 256 when the doubling leaves the byte range: 256 becomes 256 ^
            // 301 = 45.
            if (v & 0x100) v ^= 301;
        }
    }
    uint8_t mul(uint8_t a, uint8_t b) const
    {
        if (!a || !b) return 0;
        return exp[size_t(log[a] + log[b])];
    }
};
const Gf256 &gf()
{
    static const Gf256 field;
    return field;
}

} // namespace

// Writes the remainder of the data polynomial times x^k, divided by a generator with the roots
// exp[1] to exp[k], highest degree first. k must be at least 1 and output must hold k bytes; a
// count of 0 gives zeros.
void DataMatrixRs::Encode(const uint8_t *data, int count, uint8_t *output, int k)
{
    const Gf256 &f = gf();
    // Generator coefficients, g[k] = 1 for x^k, g[j] for x^j.
    std::vector<uint8_t> g(size_t(k) + 1, 0);
    g[0] = 1;
    for (int i = 1; i <= k; ++i) {
        const uint8_t root = f.exp[size_t(i % 255)];
        // Multiplies the generator by (x + root) in place. Running j downwards keeps g[j - 1] at
        // its old value until it has been used.
        for (int j = i; j >= 1; --j) g[size_t(j)] = uint8_t(g[size_t(j - 1)] ^ f.mul(g[size_t(j)], root));
        g[0] = f.mul(g[0], root);
    }
    // The division, with the multiplier's logarithm taken once a codeword; a
    // zero coefficient (logarithm -1) contributes nothing.
    std::vector<int> logG(size_t(k) + 1);
    for (size_t j = 0; j <= size_t(k); ++j) logG[j] = g[j] ? f.log[g[j]] : -1;
    std::vector<uint8_t> reg(size_t(k), 0); // reg[0] is the highest degree
    for (int i = 0; i < count; ++i) {
        const uint8_t fb = uint8_t(data[i] ^ reg[0]);
        // With no feedback the division step is a plain shift of the register.
        if (fb == 0) {
            std::copy(reg.begin() + 1, reg.end(), reg.begin());
            reg[size_t(k - 1)] = 0;
            continue;
        }
        // Both logarithms are at most 254, so their sum, at most 508, stays inside the filled part
        // of the doubled table.
        const int logFb = f.log[fb];
        for (int j = 0; j < k - 1; ++j) {
            const int lg = logG[size_t(k - 1 - j)];
            reg[size_t(j)] = uint8_t(reg[size_t(j + 1)] ^ (lg < 0 ? 0 : f.exp[size_t(logFb + lg)]));
        }
        reg[size_t(k - 1)] = logG[0] < 0 ? uint8_t(0) : f.exp[size_t(logFb + logG[0])];
    }
    std::copy(reg.begin(), reg.end(), output);
}

// ---- encodation ----

int32_t DataMatrixEncoder::LookAhead(int32_t p, int32_t w, bool last, Mode &chosen) const
{
    // Only the closing window may be shorter than three bytes.
    if (w < 3 && !last) return kDmModeFailed;
    int64_t c[6];
    // Starting costs are the codewords needed to enter each mode: none for the current one, one
    // latch from ASCII, or an unlatch and a latch from elsewhere. Base 256 is charged a quarter
    // codeword more, hence 15 and 27.
    if (m_mode == kAscii) {
        c[kAscii] = 0;
        c[kC40] = c[kText] = c[kX12] = c[kEdifact] = kUnit;
        c[kBase256] = 15;
    } else {
        for (int64_t &x : c) x = 2 * kUnit;
        c[kAscii] = kUnit;
        c[kBase256] = 27;
        c[m_mode] = 0;
    }
    for (int32_t i = p; i < p + w; ++i) {
        const uint8_t b = m_data[i];
        // Two digits share an ASCII codeword, so one costs 6. The count is rounded up before
        // another kind of byte because a lone digit fills its codeword: "7A" costs 6, then 12 + 12
        // = 24.
        if (isDigit(b)) c[kAscii] += 6;
        else c[kAscii] = ceilUnit(c[kAscii]) + (b > 127 ? 2 : 1) * kUnit;
        // C40, Text and X12 pack three values into two codewords, so a value costs 8. EDIFACT
        // packs four bytes into three codewords, so a byte costs 9.
        c[kC40] += isC40Basic(b) ? 8 : b > 127 ? 32 : 16;
        c[kText] += isTextBasic(b) ? 8 : b > 127 ? 32 : 16;
        c[kX12] += isX12(b) ? 8 : b > 127 ? 52 : 40;
        c[kEdifact] += isEdifact(b) ? 9 : b > 127 ? 51 : 39;
        c[kBase256] += (b == 232 || b == 233 || b == 234 || b == 241) ? 4 * kUnit : kUnit;
    }
    chosen = ChooseMode(c, last, p + w);
    return 0;
}

// Mid-message, ASCII, Base 256, EDIFACT, Text and X12 are tried in turn and need a lead of one
// codeword, with C40 as the fallback. At the end the counts are rounded up to whole codewords and
// compared without that margin. For "ABCD" in ASCII mode, mid-message, C40 and X12 both cost 12 +
// 4 * 8 = 44 and ASCII 48, so the choice falls through to the tie below.
DataMatrixEncoder::Mode DataMatrixEncoder::ChooseMode(const int64_t counts[6], bool last, int32_t after) const
{
    int64_t c[6];
    for (int i = 0; i < 6; ++i) c[i] = last ? ceilUnit(counts[i]) : counts[i];
    const int64_t a = last ? 0 : kUnit;
    if (c[kAscii] + a <= c[kC40] && c[kAscii] + a <= c[kText] && c[kAscii] + a <= c[kX12] &&
        c[kAscii] + a <= c[kEdifact] && c[kAscii] + a <= c[kBase256])
        return kAscii;
    if (c[kBase256] + a < c[kEdifact] && c[kBase256] + a < c[kText] && c[kBase256] + a < c[kX12] &&
        c[kBase256] + a < c[kC40])
        return kBase256;
    if (c[kEdifact] + a < c[kText] && c[kEdifact] + a < c[kX12] && c[kEdifact] + a < c[kC40]) return kEdifact;
    if (c[kText] + a < c[kX12] && c[kText] + a < c[kC40]) return kText;
    if (c[kX12] + a < c[kC40]) return kX12;
    if (last || c[kC40] != c[kX12]) return kC40;
    // On an exact tie the bytes after the window decide: 13, '*' or '>' picks X12 if it comes
    // before a byte outside the basic C40 set.
    for (int32_t i = after; i < m_length; ++i) {
        const uint8_t b = m_data[i];
        if (b == 13 || b == '*' || b == '>') return kX12;
        if (!isC40Basic(b)) return kC40;
    }
    return kC40;
}

// Tests only X12 and EDIFACT, because the other modes can express all byte values.
bool DataMatrixEncoder::Encodable(int32_t p, int32_t w, Mode mode) const
{
    for (int32_t i = p; i < p + w; ++i) {
        if (mode == kX12 && !isX12(m_data[i])) return false;
        if (mode == kEdifact && !isEdifact(m_data[i])) return false;
    }
    return true;
}

// Lets a window end only where the mode has filled whole groups of codewords. In C40 "ABCD" makes
// 4 values and is refused, while "ABCDEF" makes 6 and passes. The last window is exempt because
// the encoders deal with a remainder there.
bool DataMatrixEncoder::CanEncode(int32_t p, int32_t w, Mode mode, bool last) const
{
    if (last) return true;
    switch (mode) {
    case kC40:
    case kText: {
        int64_t values = 0;
        for (int32_t i = p; i < p + w; ++i) values += valueCount(m_data[i], mode == kText);
        return values % 3 == 0;
    }
    case kX12: return w % 3 == 0;
    case kEdifact: return w > 0 && w % 4 == 0;
    default: return true;
    }
}

// Writes bytes one by one; digit pairs are formed in EncodeData. Above 127 the shift codeword
// comes first, so 200 gives 235 and 73.
void DataMatrixEncoder::EncodeAscii(int32_t p, int32_t w)
{
    for (int32_t i = p; i < p + w; ++i) {
        const uint8_t b = m_data[i];
        if (b > 127) {
            m_cw.push_back(235);
            m_cw.push_back(uint8_t(b - 128 + 1));
        } else {
            m_cw.push_back(uint8_t(b + 1));
        }
    }
}

namespace {
void packTriple(std::vector<uint8_t> &cw, int a, int b, int c)
{
    // "ABC" has the values 14, 15, 16 and gives 22400 + 600 + 16 + 1 = 23017, sent as 89 and 233.
    // The largest triple, three times 39, gives 64000 and still fits 16 bits.
    const int v = 1600 * a + 40 * b + c + 1;
    cw.push_back(uint8_t(v >> 8));
    cw.push_back(uint8_t(v & 0xFF));
}
} // namespace

int32_t DataMatrixEncoder::EncodeC40Text(int32_t p, int32_t w, bool last)
{
    // The caller must have set m_mode already, since it selects the character set here.
    if (m_mode != kC40 && m_mode != kText) return kDmC40Failed;
    const bool text = m_mode == kText;
    std::vector<int> v;
    int32_t end = p + w;
    int64_t total = 0;
    for (int32_t i = p; i < end; ++i) total += valueCount(m_data[i], text);
    if (total % 3 != 0 && !last) return kDmTripleFailed;
    int32_t asciiFrom = end;
    if (total % 3 == 1) {
        // One value would stand alone in the last triple: end the C40 or Text part at the
        // last character boundary that fills whole triples and write the rest in ASCII.
        int64_t t = total;
        // A last window "ABCD" in C40 has 4 values: dropping D leaves 3, so ABC fills one triple
        // and D follows in ASCII. Whole bytes are dropped, so a shift pair is not split.
        while (asciiFrom > p && t % 3 != 0) {
            --asciiFrom;
            t -= valueCount(m_data[asciiFrom], text);
        }
    }
    // With two values left over, the bytes all stay in this mode and a single 0 completes the
    // triple.
    for (int32_t i = p; i < asciiFrom; ++i) charValues(m_data[i], text, v);
    while (v.size() % 3) v.push_back(0);
    for (size_t k = 0; k < v.size(); k += 3) packTriple(m_cw, v[k], v[k + 1], v[k + 2]);
    if (asciiFrom < end) {
        m_cw.push_back(254);
        // Recording ASCII here keeps Pad from adding a second unlatch.
        m_mode = kAscii;
        EncodeAscii(asciiFrom, end - asciiFrom);
    }
    return 0;
}

int32_t DataMatrixEncoder::EncodeX12(int32_t p, int32_t w, bool last)
{
    // One or two bytes beyond the whole triples are accepted only in the last window, where they
    // follow the unlatch in ASCII: "ABCDE" gives one triple, 254 and two ASCII codewords.
    const int32_t whole = w / 3 * 3;
    if (whole != w && !last) return kDmTripleFailed;
    for (int32_t i = p; i < p + whole; i += 3) {
        const int a = x12Value(m_data[i]), b = x12Value(m_data[i + 1]), c = x12Value(m_data[i + 2]);
        if (a < 0 || b < 0 || c < 0) return kDmX12Failed;
        packTriple(m_cw, a, b, c);
    }
    if (whole < w) {
        m_cw.push_back(254);
        m_mode = kAscii;
        EncodeAscii(p + whole, w - whole);
    }
    return 0;
}

void DataMatrixEncoder::EncodeEdifact(int32_t p, int32_t w, bool last)
{
    const int32_t whole = w / 4 * 4;
    // Six bits of each byte are kept, and four such values fill three codewords: "ABCD" is 1, 2,
    // 3, 4 and becomes 4, 32, 196.
    auto val = [&](int32_t i) { return m_data[i] & 0x3F; };
    auto pack = [&](int a, int b, int c, int d) {
        m_cw.push_back(uint8_t(((a << 2) | (b >> 4)) & 0xFF));
        m_cw.push_back(uint8_t(((b << 4) | (c >> 2)) & 0xFF));
        m_cw.push_back(uint8_t(((c << 6) | d) & 0xFF));
    };
    for (int32_t i = p; i < p + whole; i += 4) pack(val(i), val(i + 1), val(i + 2), val(i + 3));
    const int32_t rest = w - whole;
    // When no bytes are left over the mode stays EDIFACT, and Pad decides whether an unlatch is
    // written.
    if (!last || rest == 0) return;
    if (rest == 3) {
        // Three leftover bytes leave one six-bit slot free, which takes the unlatch value 31.
        pack(val(p + whole), val(p + whole + 1), val(p + whole + 2), 31);
    } else {
        // The unlatch sits in the top six bits, 31 << 2 = 124. Its position is kept because
        // EncodeData may take it out once the symbol size is known.
        m_edifactUnlatch = int32_t(m_cw.size());
        m_cw.push_back(124);
        m_mode = kAscii;
        EncodeAscii(p + whole, rest);
    }
    m_mode = kAscii;
}

// Masks a value by its 1-based position in the codeword stream, so the codewords before it must
// already be in place. Value 10 at position 2 becomes 10 + 298 % 255 + 1 = 54.
void DataMatrixEncoder::PushRandomised255(uint8_t value)
{
    const int pos = int(m_cw.size()) + 1;
    int v = value + (149 * pos) % 255 + 1;
    if (v > 255) v -= 256;
    m_cw.push_back(uint8_t(v));
}

int32_t DataMatrixEncoder::EncodeBase256(int32_t p, int32_t w, bool last)
{
    const size_t before = m_cw.size();
    bool lengthZero = false;
    if (last) {
        // A length of 0 means that the data runs to the end of the symbol, which holds only if
        // this run fills a size exactly. With 1 codeword before it and 3 bytes, 1 + 1 + 3 = 5
        // fills the 12 x 12 size.
        const int64_t exact = int64_t(before) + 1 + w;
        for (const DataMatrixSize &s : kDataMatrixSizes)
            if (s.dataCodewords == exact) lengthZero = true;
    }
    // Tested before the length limits, so a closing run of 1556 bytes after its latch still fits
    // the largest size: 1 + 1 + 1556 = 1558.
    if (lengthZero) {
        PushRandomised255(0);
    } else if (w <= 249) {
        PushRandomised255(uint8_t(w));
    } else if (w <= 1555) {
        // 300 bytes give the two length codewords 300 / 250 + 249 = 250 and 300 % 250 = 50, before
        // masking.
        PushRandomised255(uint8_t(w / 250 + 249));
        PushRandomised255(uint8_t(w % 250));
    } else {
        return kDmTooLong;
    }
    for (int32_t i = p; i < p + w; ++i) PushRandomised255(m_data[i]);
    return 0;
}

// Dispatches on m_mode, which must be set first. In the last window an encoder may finish in ASCII
// and leave m_mode there.
int32_t DataMatrixEncoder::EncodeWindow(int32_t p, int32_t w, bool last)
{
    switch (m_mode) {
    case kAscii: EncodeAscii(p, w); return 0;
    case kC40:
    case kText: return EncodeC40Text(p, w, last);
    case kX12: return EncodeX12(p, w, last);
    case kEdifact: EncodeEdifact(p, w, last); return 0;
    case kBase256: return EncodeBase256(p, w, last);
    }
    return 0;
}

void DataMatrixEncoder::Pad(int capacity)
{
    // A symbol that is already full gets neither an unlatch nor padding.
    int remaining = capacity - int(m_cw.size());
    if (remaining <= 0) return;
    // C40, Text and X12 end with the unlatch, even in the last codeword; EDIFACT only
    // when three codewords or more remain (with fewer a reader is back in ASCII).
    if (m_mode == kC40 || m_mode == kText || m_mode == kX12) m_cw.push_back(254);
    else if (m_mode == kEdifact && remaining >= 3) m_cw.push_back(124);
    m_mode = kAscii;
    if (int(m_cw.size()) >= capacity) return;
    // The first pad is a plain 129 and later ones vary with their position. With 3 ASCII codewords
    // in a capacity of 5, the fifth is 129 + 745 % 253 + 1 = 369, less 254 = 115.
    m_cw.push_back(129);
    while (int(m_cw.size()) < capacity) {
        const int pos = int(m_cw.size()) + 1;
        int v = 129 + (149 * pos) % 253 + 1;
        if (v > 254) v -= 254;
        m_cw.push_back(uint8_t(v));
    }
}

// Works through the data in windows: choose a mode, widen the window until that mode can end
// there, switch, encode, and start again at four bytes. Then it takes the smallest size that fits,
// pads, and appends the check codewords. A nonzero status leaves out and sizeIndex untouched. Null
// or empty data gives the 10 x 10 size with the padding 129, 175, 70.
int32_t DataMatrixEncoder::EncodeData(const uint8_t *data, int32_t length, std::vector<uint8_t> &out, int &sizeIndex)
{
    m_data = data;
    m_length = data ? std::max<int32_t>(0, length) : 0;
    m_mode = kAscii;
    m_cw.clear();
    m_edifactUnlatch = -1;
    const int32_t n = m_length;
    int32_t p = 0, w = 4, m = 4;
    bool lastFlag = false;
    for (;;) {
        if (p + w >= n) {
            if (p >= n) break;
            w = m = n - p;
        }
        if (p + w >= n) lastFlag = true;
        // In ASCII a digit pair goes straight into one codeword without look-ahead: "42" becomes
        // 130 + 42 = 172.
        if (m_mode == kAscii && p + 1 < n && isDigit(m_data[p]) && isDigit(m_data[p + 1])) {
            m_cw.push_back(uint8_t(130 + (m_data[p] - '0') * 10 + (m_data[p + 1] - '0')));
            p += 2;
            w = m = 4;
            continue;
        }
        Mode chosen = kAscii;
        if (int32_t st = LookAhead(p, w, lastFlag, chosen)) return st;
        if (chosen == kBase256) {
            // Looks ahead in steps of four for the first window that prefers another mode, so that
            // one latch and one length cover the whole run. If none turns up, the run extends to
            // the end of the data.
            int32_t window = n - p;
            if (!lastFlag) {
                for (int32_t s = p + 4;; s += 4) {
                    if (s + w + 4 >= n) break;
                    Mode blockMode = kAscii;
                    if (int32_t st = LookAhead(s, w, false, blockMode)) return st;
                    if (blockMode != kBase256) {
                        window = s - p;
                        break;
                    }
                }
            }
            w = m = std::max(window, m);
        }
        // Worked out again here because a Base 256 run may have widened the window to the end.
        const bool last = lastFlag || p + w >= n;
        // X12 and EDIFACT cannot hold every byte; such a window goes to ASCII.
        if (!Encodable(p, w, chosen)) chosen = kAscii;
        if (!CanEncode(p, w, chosen, last)) {
            // Look-ahead runs again on the wider window and may choose another mode. The widening
            // stops at the latest at the end of the data, where CanEncode accepts the window.
            ++w;
            ++m;
            continue;
        }
        // Base 256 comes in here even when it is already the current mode, since each run needs
        // its own latch and length.
        if (chosen != m_mode || chosen == kBase256) {
            if (m_mode == kEdifact) {
                if (m_cw.empty()) return kDmEdifactFailed;
                // EDIFACT windows end on a full group of four, with no slot free for the unlatch.
                // The low six bits of the last codeword, which hold the last byte, are therefore
                // replaced by 31, and p steps back so that this byte is encoded again from ASCII.
                m_cw.back() = uint8_t((m_cw.back() & 0xC0) | 31);
                m_mode = kAscii;
                p -= 1;
                w = m = 4;
                continue;
            }
            // The latches apply from ASCII, so these modes unlatch first. Base 256 ends by its
            // length and needs no unlatch.
            if (m_mode == kC40 || m_mode == kText || m_mode == kX12) m_cw.push_back(254);
            static const uint8_t kLatch[6] = {0, 230, 239, 238, 240, 231};
            if (chosen != kAscii) m_cw.push_back(kLatch[chosen]);
        }
        // Has to precede the encoding, because EncodeWindow and EncodeC40Text read it.
        m_mode = chosen;
        if (int32_t st = EncodeWindow(p, w, last)) return st;
        p += w;
        w = m = 4;
    }
    int index = firstSizeFor(int64_t(m_cw.size()));
    if (index < 0) return kDmTooLong;
    // An EDIFACT end of "124 + one ASCII codeword" in the symbol's last two codewords
    // would be read as ASCII "{": leave the unlatch out, the reader returns by itself.
    if (m_edifactUnlatch >= 0 && kDataMatrixSizes[index].dataCodewords - m_edifactUnlatch <= 2) {
        // With capacity 8 and the unlatch at index 6, 8 - 6 = 2, so it is taken out and the size
        // is looked up again for 7 codewords.
        m_cw.erase(m_cw.begin() + m_edifactUnlatch);
        index = firstSizeFor(int64_t(m_cw.size()));
    }
    const DataMatrixSize &size = kDataMatrixSizes[index];
    Pad(size.dataCodewords);
    // Error correction, interleaved over the blocks.
    const int blocks = size.blocks;
    const int ecPerBlock = size.ecCodewords / blocks;
    out.assign(m_cw.begin(), m_cw.end());
    out.resize(size_t(size.dataCodewords + size.ecCodewords));
    std::vector<uint8_t> blockData, blockEc(static_cast<size_t>(ecPerBlock));
    for (int b = 0; b < blocks; ++b) {
        blockData.clear();
        // Block b takes the codewords b, b + blocks and so on. In the 52 x 52 size block 1 reads
        // indices 1, 3 up to 203, and its check codewords go to 205, 207 and onwards.
        for (int i = b; i < size.dataCodewords; i += blocks) blockData.push_back(m_cw[size_t(i)]);
        DataMatrixRs::Encode(blockData.data(), int(blockData.size()), blockEc.data(), ecPerBlock);
        // In the 144 x 144 size, whose first eight blocks are one data codeword longer,
        // readers take the check codewords of block b from column (b + 2) mod 10.
        const int column = size.size == 144 ? (b + 2) % blocks : b;
        for (int j = 0; j < ecPerBlock; ++j) out[size_t(size.dataCodewords + column + j * blocks)] = blockEc[size_t(j)];
    }
    sizeIndex = index;
    return 0;
}

// ---- module matrix ----

namespace {

// ISO/IEC 16022 Annex F: symbol character placement over the mapping matrix. Entries:
// 0 unset, 1 fixed dark, codeword number * 10 + bit (bit 1 the most significant).
class Placement {
public:
    Placement(int rows, int cols) : m_rows(rows), m_cols(cols), m_a(size_t(rows) * size_t(cols), 0) {}

    // Sweeps the matrix diagonally, up to the right and then down to the left, and sets one
    // codeword at each free anchor. chr++ is evaluated only when a shape is placed, so the
    // codewords are numbered without gaps.
    std::vector<int32_t> run()
    {
        int chr = 1, row = 4, col = 0;
        do {
            // Corner shapes are set before the sweep, which then finds their modules taken.
            // corner2 and corner3 exclude each other, since m_cols % 8 == 4 implies m_cols % 4 ==
            // 0.
            if (row == m_rows && col == 0) corner1(chr++);
            if (row == m_rows - 2 && col == 0 && m_cols % 4) corner2(chr++);
            if (row == m_rows - 2 && col == 0 && m_cols % 8 == 4) corner3(chr++);
            if (row == m_rows + 4 && col == 2 && !(m_cols % 8)) corner4(chr++);
            do {
                if (row < m_rows && col >= 0 && !at(row, col)) utah(row, col, chr++);
                row -= 2;
                col += 2;
            } while (row >= 0 && col < m_cols);
            row += 1;
            col += 3;
            do {
                if (row >= 0 && col < m_cols && !at(row, col)) utah(row, col, chr++);
                row += 2;
                col -= 2;
            } while (row < m_rows && col >= 0);
            row += 3;
            col += 1;
        } while (row < m_rows || col < m_cols);
        // Some sizes leave a 2 x 2 corner free: a 10 x 10 matrix has 100 modules, and its 12
        // codewords use 96. Two of the four on a diagonal become dark, and the others stay 0,
        // which is drawn light.
        if (!at(m_rows - 1, m_cols - 1)) {
            at(m_rows - 1, m_cols - 1) = 1;
            at(m_rows - 2, m_cols - 2) = 1;
        }
        return m_a;
    }

private:
    int32_t &at(int r, int c) { return m_a[size_t(r) * size_t(m_cols) + size_t(c)]; }
    // A module above the top edge comes back at the bottom and one left of the first column at the
    // right, each with a sideways shift. For 10 rows the column shift is 4 - 14 % 8 = -2, for 8
    // rows it is 0.
    void module(int row, int col, int chr, int bit)
    {
        if (row < 0) {
            row += m_rows;
            col += 4 - ((m_rows + 4) % 8);
        }
        if (col < 0) {
            col += m_cols;
            row += 4 - ((m_cols + 4) % 8);
        }
        at(row, col) = chr * 10 + bit;
    }
    // The anchor (row, col) is the bottom right module of the shape and holds bit 8, the least
    // significant.
    void utah(int row, int col, int chr)
    {
        module(row - 2, col - 2, chr, 1);
        module(row - 2, col - 1, chr, 2);
        module(row - 1, col - 2, chr, 3);
        module(row - 1, col - 1, chr, 4);
        module(row - 1, col, chr, 5);
        module(row, col - 2, chr, 6);
        module(row, col - 1, chr, 7);
        module(row, col, chr, 8);
    }
    // This shape and the next two split a codeword, with bits 1 to 3 at the lower left and bits 4
    // to 8 at the upper right.
    void corner1(int chr)
    {
        module(m_rows - 1, 0, chr, 1);
        module(m_rows - 1, 1, chr, 2);
        module(m_rows - 1, 2, chr, 3);
        module(0, m_cols - 2, chr, 4);
        module(0, m_cols - 1, chr, 5);
        module(1, m_cols - 1, chr, 6);
        module(2, m_cols - 1, chr, 7);
        module(3, m_cols - 1, chr, 8);
    }
    void corner2(int chr)
    {
        module(m_rows - 3, 0, chr, 1);
        module(m_rows - 2, 0, chr, 2);
        module(m_rows - 1, 0, chr, 3);
        module(0, m_cols - 4, chr, 4);
        module(0, m_cols - 3, chr, 5);
        module(0, m_cols - 2, chr, 6);
        module(0, m_cols - 1, chr, 7);
        module(1, m_cols - 1, chr, 8);
    }
    void corner3(int chr)
    {
        module(m_rows - 3, 0, chr, 1);
        module(m_rows - 2, 0, chr, 2);
        module(m_rows - 1, 0, chr, 3);
        module(0, m_cols - 2, chr, 4);
        module(0, m_cols - 1, chr, 5);
        module(1, m_cols - 1, chr, 6);
        module(2, m_cols - 1, chr, 7);
        module(3, m_cols - 1, chr, 8);
    }
    // Uses both lower corners for bits 1 and 2 and a block of two rows by three columns at the
    // upper right for the rest.
    void corner4(int chr)
    {
        module(m_rows - 1, 0, chr, 1);
        module(m_rows - 1, m_cols - 1, chr, 2);
        module(0, m_cols - 3, chr, 3);
        module(0, m_cols - 2, chr, 4);
        module(0, m_cols - 1, chr, 5);
        module(1, m_cols - 3, chr, 6);
        module(1, m_cols - 2, chr, 7);
        module(1, m_cols - 1, chr, 8);
    }

    int m_rows, m_cols;
    std::vector<int32_t> m_a;
};

} // namespace

// sizeIndex must be a valid index into kDataMatrixSizes, and codewords must hold the data and
// check codewords in their final order. After kDmPlacementFailed, out may be partly filled, so it
// counts only when 0 is returned.
int32_t DataMatrixBuildMatrix(int sizeIndex, const std::vector<uint8_t> &codewords, DataMatrixSymbol &out)
{
    const DataMatrixSize &s = kDataMatrixSizes[sizeIndex];
    int across = 1;
    while (across * across < s.regions) ++across;
    if (across * across != s.regions) return kDmFinderFailed;
    const int rr = s.regionSize, rc = s.regionSize;
    out.sizeIndex = sizeIndex;
    out.rows = out.cols = s.size;
    out.modules.assign(size_t(s.size) * size_t(s.size), 0);
    auto set = [&](int r, int c, uint8_t v) { out.modules[size_t(r) * size_t(out.cols) + size_t(c)] = v; };
    // Finder of every region: solid left column and bottom row, alternating top row
    // (dark first) and right column (light first).
    for (int gy = 0; gy < across; ++gy)
        for (int gx = 0; gx < across; ++gx) {
            // A region takes rr + 2 modules each way, because a finder line runs along each of its
            // sides.
            const int top = gy * (rr + 2), left = gx * (rc + 2);
            for (int c = 0; c < rc + 2; ++c) {
                set(top + rr + 1, left + c, 1);
                set(top, left + c, uint8_t(c % 2 == 0));
            }
            for (int r = 0; r < rr + 2; ++r) {
                set(top + r, left, 1);
                set(top + r, left + rc + 1, uint8_t(r % 2 == 1));
            }
        }
    const int mapRows = across * rr, mapCols = across * rc;
    if (mapRows < 6 || mapCols < 6 || mapRows % 2 || mapCols % 2) return kDmPlacementFailed;
    const std::vector<int32_t> map = Placement(mapRows, mapCols).run();
    const int count = int(codewords.size());
    for (int r = 0; r < mapRows; ++r)
        for (int c = 0; c < mapCols; ++c) {
            // Drawing skips the finder lines of the regions passed: with regions of 14 modules,
            // map row 14 lands on symbol row 14 + 2 + 1 = 17.
            const int32_t e = map[size_t(r) * size_t(mapCols) + size_t(c)];
            uint8_t dark = 0;
            if (e == 1) {
                dark = 1;
            } else if (e >= 10) {
                // An entry of 25 is codeword 2, bit 5, which is shifted down by 8 - 5 = 3.
                const int chr = e / 10, bit = e % 10;
                // A codeword list too short for the size stops here instead of being read past its
                // end.
                if (chr > count) return kDmPlacementFailed;
                dark = uint8_t((codewords[size_t(chr - 1)] >> (8 - bit)) & 1);
            }
            set(r + 2 * (r / rr) + 1, c + 2 * (c / rc) + 1, dark);
        }
    return 0;
}

// A status from the encoding step is passed on before out is touched.
int32_t DataMatrixEncodeSymbol(const uint8_t *data, int32_t length, DataMatrixSymbol &out)
{
    std::vector<uint8_t> codewords;
    int sizeIndex = 0;
    DataMatrixEncoder encoder;
    if (int32_t st = encoder.EncodeData(data, length, codewords, sizeIndex)) return st;
    return DataMatrixBuildMatrix(sizeIndex, codewords, out);
}

} // namespace BarPaint

// PDF417 compaction, error correction, size choice and row elements (ISO/IEC 15438).

#include "barpaint/Pdf417Encoder.h"

#include "barpaint/PdfRowCols.h"
#include "barpaint/Pdf417Tables.h"

#include <algorithm>

namespace BarPaint {

namespace {

constexpr int kLatchText = 900;
constexpr int kLatchByte = 901;
constexpr int kLatchNumeric = 902;
constexpr int kShiftByte = 913;
constexpr int kLatchByte6 = 924;
constexpr int kMaxDataCodewords = 928; // length descriptor + data + pads
constexpr int kMaxStore = 2700;

bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool isText(uint8_t c) { return (c >= 0x20 && c <= 0x7E) || c == 9 || c == 10 || c == 13; }
// '~' (0x7E) passes both this test and isText. It starts a text run, but inside a byte run it does
// not end the run, so 0x80 '~' 0x81 is one run of three bytes.
bool isByteRun(uint8_t c) { return !((c >= 0x20 && c <= 0x7D) || c == 9 || c == 10 || c == 13); }
bool isUpper(uint8_t c) { return (c >= 'A' && c <= 'Z') || c == ' '; }
bool isLower(uint8_t c) { return (c >= 'a' && c <= 'z') || c == ' '; }
bool isMixed(uint8_t c)
{
    return c == 9 || c == 13 || c == 0x20 || (c >= 0x23 && c <= 0x26) || (c >= 0x2A && c <= 0x3A) || c == 0x3D ||
           c == 0x5E;
}
bool isPunct(uint8_t c)
{
    return c == 9 || c == 10 || c == 13 || c == 0x21 || c == 0x22 || c == 0x24 || (c >= 0x27 && c <= 0x2A) ||
           (c >= 0x2C && c <= 0x2F) || (c >= 0x3A && c <= 0x3C) || (c >= 0x3E && c <= 0x40) ||
           (c >= 0x5B && c <= 0x5D) || c == 0x5F || c == 0x60 || (c >= 0x7B && c <= 0x7E);
}

// ISO/IEC 15438 text sub-mode tables: the Mixed values of "0-9 & CR HT , : # - . $ / + % * = ^"
// and the Punctuation values of "; < > @ [ \ ] _ ` ~ ! CR HT , : LF - . $ / " | * ( ) ? { } '".
int mixedValue(uint8_t c)
{
    if (isDigit(c)) return c - '0';
    switch (c) {
    case '&': return 10;
    case 13: return 11;
    case 9: return 12;
    case ',': return 13;
    case ':': return 14;
    case '#': return 15;
    case '-': return 16;
    case '.': return 17;
    case '$': return 18;
    case '/': return 19;
    case '+': return 20;
    case '%': return 21;
    case '*': return 22;
    case '=': return 23;
    case '^': return 24;
    case ' ': return 26;
    default: return -1;
    }
}

int punctValue(uint8_t c)
{
    // A character's position is its value, so the order is fixed: ';' is 0 and the apostrophe 28,
    // which leaves 29 for the latch back to Alpha.
    static const char kPunct[] = ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'";
    for (int i = 0; kPunct[i]; ++i)
        if (uint8_t(kPunct[i]) == c) return i;
    return -1;
}

int runLength(const uint8_t *d, int32_t from, int32_t end, bool (*pred)(uint8_t))
{
    int32_t i = from;
    while (i < end && pred(d[i])) ++i;
    return i - from;
}


} // namespace

int Pdf417Compactor::TextValues(SubMode sub, uint8_t c)
{
    switch (sub) {
    case kAlpha: return c == ' ' ? 26 : (c >= 'A' && c <= 'Z' ? c - 'A' : -1);
    case kLower: return c == ' ' ? 26 : (c >= 'a' && c <= 'z' ? c - 'a' : -1);
    case kMixed: return mixedValue(c);
    case kPunct: return punctValue(c);
    }
    return -1;
}

// Writes a text segment as sub-mode values below 30, two to a codeword. It starts in m_subMode and
// leaves there the sub-mode the reader will be in, so text that resumes after a byte shift
// continues from it.
bool Pdf417Compactor::CompactText(int32_t start, int32_t length)
{
    const int32_t end = start + length;
    std::vector<int> values;
    values.reserve(size_t(length) * 2 + 2);
    auto take = [&](SubMode sub, int32_t from, int count) {
        for (int k = 0; k < count; ++k) values.push_back(TextValues(sub, m_data[from + k]));
    };
    int32_t i = start;
    while (i < end) {
        const int U = runLength(m_data, i, end, isUpper);
        const int L = runLength(m_data, i, end, isLower);
        const int M = runLength(m_data, i, end, isMixed);
        const int P = runLength(m_data, i, end, isPunct);
        int used = 0;
        switch (m_subMode) {
        // From Alpha, 27 latches Lower, 28 latches Mixed and 29 shifts a single character into
        // Punctuation. With ",." the mixed and punctuation runs are both 2 long, so the pair
        // latches Mixed; a lone '!' is shifted.
        case kAlpha:
            if (U >= 1) { take(kAlpha, i, U); used = U; }
            else if (L >= 1) { values.push_back(27); m_subMode = kLower; take(kLower, i, L); used = L; }
            else if (P >= 1 && P <= 3 && M != 2 && M != 3) { values.push_back(29); take(kPunct, i, 1); used = 1; }
            else if (M >= 1) { values.push_back(28); m_subMode = kMixed; take(kMixed, i, M); used = M; }
            else if (P >= 4) { values.push_back(28); values.push_back(25); m_subMode = kPunct; take(kPunct, i, P); used = P; }
            break;
        // In Lower 27 is a shift for one capital, and Alpha is latched through Mixed with 28 28.
        // One or two capitals are therefore shifted one at a time, three or more latched.
        case kLower:
            if (L >= 1) { take(kLower, i, L); used = L; }
            else if (U >= 3) { values.push_back(28); values.push_back(28); m_subMode = kAlpha; take(kAlpha, i, U); used = U; }
            else if (U >= 1) { values.push_back(27); take(kAlpha, i, 1); used = 1; }
            else if (P >= 1 && P <= 3 && M != 2 && M != 3) { values.push_back(29); take(kPunct, i, 1); used = 1; }
            else if (M >= 1) { values.push_back(28); m_subMode = kMixed; take(kMixed, i, M); used = M; }
            else if (P >= 4) { values.push_back(28); values.push_back(25); m_subMode = kPunct; take(kPunct, i, P); used = P; }
            break;
        case kMixed:
            if (M >= 1) { take(kMixed, i, M); used = M; }
            else if (U >= 1) { values.push_back(28); m_subMode = kAlpha; take(kAlpha, i, U); used = U; }
            else if (L >= 1) { values.push_back(27); m_subMode = kLower; take(kLower, i, L); used = L; }
            else if (P >= 3) { values.push_back(25); m_subMode = kPunct; take(kPunct, i, P); used = P; }
            else if (P >= 1) { values.push_back(29); take(kPunct, i, 1); used = 1; }
            break;
        // 29 is the way out of Punctuation and it leads to Alpha, so Lower and Mixed take a second
        // latch from there.
        case kPunct:
            if (P >= 1) { take(kPunct, i, P); used = P; }
            else if (U >= 1) { values.push_back(29); m_subMode = kAlpha; take(kAlpha, i, U); used = U; }
            else if (L >= 1) { values.push_back(29); values.push_back(27); m_subMode = kLower; take(kLower, i, L); used = L; }
            else if (M >= 1) { values.push_back(29); values.push_back(28); m_subMode = kMixed; take(kMixed, i, M); used = M; }
            break;
        }
        if (used == 0) return false;
        i += used;
    }
    if (values.size() % 2) {
        values.push_back(29);
        // In Punctuation 29 latches to Alpha: the reader is in Alpha from here on, and
        // text after a byte shift must be written in Alpha too.
        if (m_subMode == kPunct) m_subMode = kAlpha;
    }
    // "Ab" gives 0, 27, 1 and the pad 29, so codewords 27 and 59. The largest pair, 30 * 29 + 29 =
    // 899, stays below the mode latches, which start at 900.
    for (size_t k = 0; k < values.size(); k += 2) m_out->push_back(30 * values[k] + values[k + 1]);
    return true;
}

// Writes each six bytes as one number in five base-900 digits, which fits because 256^6 is less
// than 900^5; one to five leftover bytes take a codeword each. The caller has already written the
// latch.
void Pdf417Compactor::EmitBytes(int32_t start, int32_t length)
{
    int32_t i = start;
    const int32_t end = start + length;
    for (; end - i >= 6; i += 6) {
        uint64_t v = 0;
        for (int k = 0; k < 6; ++k) v = (v << 8) | m_data[i + k];
        int cw[5];
        // Remainders come lowest digit first, hence the backward fill. Bytes 1 to 6 give 1, 620,
        // 89, 74, 846.
        for (int k = 4; k >= 0; --k) {
            cw[k] = int(v % 900);
            v /= 900;
        }
        m_out->insert(m_out->end(), cw, cw + 5);
    }
    for (; i < end; ++i) m_out->push_back(m_data[i]);
}

void Pdf417Compactor::EmitNumeric(int32_t start, int32_t length)
{
    for (int32_t g = 0; g < length; g += 44) {
        const int n = int(std::min<int32_t>(44, length - g));
        // Decimal digits of "1" followed by the group, divided repeatedly by 900.
        std::vector<int> dec;
        dec.reserve(size_t(n) + 1);
        // The leading 1 keeps leading zeros: a group "000" becomes 1000, written as 1, 100, from
        // which a reader recovers all three digits.
        dec.push_back(1);
        for (int k = 0; k < n; ++k) dec.push_back(m_data[start + g + k] - '0');
        std::vector<int> cws;
        while (!(dec.size() == 1 && dec[0] == 0)) {
            std::vector<int> quotient;
            int rem = 0;
            for (int dgt : dec) {
                rem = rem * 10 + dgt;
                const int q = rem / 900;
                rem %= 900;
                if (!quotient.empty() || q != 0) quotient.push_back(q);
            }
            cws.push_back(rem);
            dec = quotient.empty() ? std::vector<int>{0} : quotient;
        }
        m_out->insert(m_out->end(), cws.rbegin(), cws.rend());
    }
}

// Chooses the segment at m_pos without writing or advancing; Compact moves on after EmitSegment. A
// long digit run is tested first, then text, then bytes.
bool Pdf417Compactor::NextSegment(Segment &seg)
{
    const uint8_t *d = m_data;
    const int32_t n = m_length;
    const int32_t p = m_pos;
    // Text run, cut before the first run of more than threshold digits.
    int32_t t = p;
    while (t < n && isText(d[t])) {
        if (isDigit(d[t])) {
            int32_t j = t;
            while (j < n && isDigit(d[j])) ++j;
            // With threshold 13, 13 digits stay in the text and 14 end it.
            if (j - t > m_threshold) break;
            t = j;
        } else {
            ++t;
        }
    }
    const int32_t textRun = t - p;
    const int32_t digitRun = runLength(d, p, n, isDigit);
    const int32_t byteRun = runLength(d, p, n, isByteRun);
    m_prevMode = m_mode;
    if (digitRun > m_threshold) {
        seg = {kNumeric, digitRun};
    } else if (textRun >= 1) {
        seg = {kText, textRun};
        if (m_prevMode != kText) m_subMode = kAlpha;
    } else if (byteRun == 1) {
        // The shift works only from text mode; after another mode a lone byte needs the full
        // latch.
        seg = {m_prevMode == kText ? kShift : kByte901, 1};
    } else if (byteRun >= 2) {
        seg = {byteRun % 6 == 0 ? kByte924 : kByte901, byteRun};
    } else {
        return false;
    }
    return true;
}

void Pdf417Compactor::EmitSegment(const Segment &seg)
{
    switch (seg.mode) {
    case kText:
        // PDF417 readers begin in text mode, so a first text segment and one after a byte shift
        // need no latch. A latch also puts the reader back in Alpha, which m_subMode must follow.
        if (m_micro || !(m_pos == 0 || m_prevMode == kText)) {
            m_out->push_back(kLatchText);
            m_subMode = kAlpha;
        }
        if (!CompactText(m_pos, seg.length)) m_failed = true;
        m_mode = kText;
        break;
    case kNumeric:
        m_out->push_back(kLatchNumeric);
        EmitNumeric(m_pos, seg.length);
        m_mode = kNumeric;
        break;
    case kByte901:
    case kByte924:
        m_out->push_back(seg.mode == kByte924 ? kLatchByte6 : kLatchByte);
        EmitBytes(m_pos, seg.length);
        m_mode = seg.mode;
        break;
    case kShift:
        m_out->push_back(kShiftByte);
        m_out->push_back(m_data[m_pos]);
        m_mode = kText;
        break;
    }
}

// Null data, or a length of zero or less, gives kPdfCompactionFailed with out empty. All state is
// reset first, so one object can serve several calls.
int32_t Pdf417Compactor::Compact(const uint8_t *data, int32_t length, std::vector<int> &out, int threshold)
{
    out.clear();
    m_data = data;
    m_length = data ? std::max<int32_t>(0, length) : 0;
    m_pos = 0;
    m_threshold = threshold;
    m_micro = threshold == 7;
    m_mode = m_prevMode = kText;
    m_subMode = kAlpha;
    m_failed = false;
    m_out = &out;
    if (m_length == 0) return kPdfCompactionFailed;
    while (m_pos < m_length) {
        Segment seg;
        if (!NextSegment(seg)) return kPdfCompactionFailed;
        EmitSegment(seg);
        if (m_failed) return kPdfCompactionFailed;
        m_pos += seg.length;
    }
    // Cost of the whole data in byte mode, latch included: 14 bytes give 1 + 5 * 2 + 2 = 13
    // codewords. It replaces the segmented form only when strictly shorter.
    const int64_t asBytes = 1 + 5 * int64_t(m_length / 6) + m_length % 6;
    if (asBytes < int64_t(out.size())) {
        out.clear();
        out.push_back(m_length % 6 == 0 ? kLatchByte6 : kLatchByte);
        EmitBytes(0, m_length);
    }
    return 0;
}

int Pdf417EcCount(int level)
{
    if (level < 0 || level > 8) level = 0;
    return 2 << level;
}

// Divides the message polynomial, shifted up by k places, by the generator and writes the negated
// remainder. k must be at least 1.
void Pdf417ReedSolomon(int k, const int *codewords, int count, int *output)
{
    // Generator coefficients a[0..k-1] of prod(x - 3^i), the x^k coefficient being 1.
    std::vector<int> g(size_t(k) + 1, 0);
    g[0] = 1;
    int root = 1;
    // Coefficients are updated from the top down, so g[j - 1] still holds its old value when g[j]
    // needs it. For k = 2 the result is 27, 917, 1, which is x^2 - 12x + 27 modulo 929.
    for (int i = 1; i <= k; ++i) {
        root = root * 3 % 929;
        // multiply by (x - root)
        for (int j = i; j >= 1; --j) g[size_t(j)] = (g[size_t(j - 1)] + 929 - g[size_t(j)] * root % 929) % 929;
        g[0] = (929 - g[0] * root % 929) % 929;
    }
    // g[j] is the coefficient of x^j.
    const std::vector<int> &a = g;
    std::vector<int> ec(size_t(k), 0);
    for (int i = 0; i < count; ++i) {
        const int t1 = (codewords[i] + ec[size_t(k - 1)]) % 929;
        for (int j = k - 1; j >= 1; --j) {
            const int t2 = t1 * a[size_t(j)] % 929;
            ec[size_t(j)] = (ec[size_t(j - 1)] + 929 - t2) % 929;
        }
        ec[0] = (929 - t1 * a[0] % 929) % 929;
    }
    for (int j = 0; j < k; ++j) {
        const int v = ec[size_t(k - 1 - j)];
        // The negation makes message and check codewords together divisible by the generator. With
        // k = 2 the single codeword 1 gives 917, 27.
        output[j] = v ? 929 - v : 0;
    }
}

void Pdf417EcCodewords(int level, const int *codewords, int count, int *output)
{
    Pdf417ReedSolomon(Pdf417EcCount(level), codewords, count, output);
}

// Compacts the data, picks level and size, then lays down descriptor, data, pads and check
// codewords in that order. out is written only once a size is found, so a failed call leaves it
// unchanged.
int32_t Pdf417EncodeSymbol(const uint8_t *data, int32_t length, const Pdf417Request &req, Pdf417Symbol &out)
{
    std::vector<int> cws;
    Pdf417Compactor compactor;
    if (int32_t st = compactor.Compact(data, length, cws, 13)) return st;
    const int d = int(cws.size());
    int level = req.errLevel;
    // More data gets a higher level: 40 codewords take level 2 with 8 check codewords, 41 take
    // level 3 with 16.
    if (level < 0) level = d == 0 ? 0 : d <= 40 ? 2 : d <= 160 ? 3 : d <= 320 ? 4 : 5;
    if (level > 8) level = 0;
    const int e = Pdf417EcCount(level);
    const int needed = d + e + 1;
    SetLastPdfSize(req.rows, req.cols);
    // A size holds the data when it has room for it and its length descriptor (data,
    // pads and itself) stays within the 928 codewords a reader accepts.
    auto fits = [&](int c, int r) { return c * r >= needed && c * r - e <= kMaxDataCodewords; };
    int c = 0, r = 0;
    // A row count without columns is ignored. Columns are kept if some height fits them, even when
    // the requested rows do not; otherwise the automatic search decides.
    const bool colsGiven = req.cols > 0 && req.cols <= 30;
    const bool rowsGiven = req.rows >= 3 && req.rows <= 90;
    if (colsGiven && rowsGiven && fits(req.cols, req.rows)) {
        c = req.cols;
        r = req.rows;
    } else if (colsGiven) {
        for (int rr = 3; rr <= 90 && !r; ++rr)
            if (fits(req.cols, rr)) {
                c = req.cols;
                r = rr;
            }
    }
    // Takes the narrowest symbol no taller than three rows a column. 20 data codewords at level 2
    // need 29 places: 3 columns reach 27, so 4 columns by 8 rows is chosen.
    for (int cc = 1; cc <= 30 && !r; ++cc)
        for (int rr = 3; rr <= 3 * cc; ++rr)
            if (fits(cc, rr)) {
                c = cc;
                r = rr;
                break;
            }
    if (!r || c * r > kMaxStore) return kPdfTooLong;
    SetLastPdfSize(r, c);
    out.cols = c;
    out.rows = r;
    out.level = level;
    out.truncated = req.truncate;
    out.codewords.clear();
    out.codewords.reserve(size_t(c) * size_t(r));
    // The length descriptor counts itself, data and pads but not the check codewords: 32 - 8 = 24
    // for a symbol of 4 by 8 at level 2.
    out.codewords.push_back(c * r - e);
    out.codewords.insert(out.codewords.end(), cws.begin(), cws.end());
    out.codewords.resize(size_t(c * r - e), kLatchText);
    std::vector<int> ec(static_cast<size_t>(e));
    // The check codewords cover the descriptor and pads too, so both must be in place first.
    Pdf417EcCodewords(level, out.codewords.data(), int(out.codewords.size()), ec.data());
    out.codewords.insert(out.codewords.end(), ec.begin(), ec.end());
    return 0;
}

// Left and right carry the three parts in a different order, so each side shows row count, level
// and column count within three rows. For 8 rows, 4 columns and level 2, row 4 gives 30 + 7 = 37
// left and 30 + 2 = 32 right.
int Pdf417RowIndicator(const Pdf417Symbol &sym, int row, int side)
{
    const int base = 30 * (row / 3);
    const int rowsPart = (sym.rows - 1) / 3;
    // rowsPart loses the remainder of the division by 3, so the level part carries it. Each part
    // stays below 30 and cannot run into the base.
    const int levelPart = 3 * sym.level + (sym.rows - 1) % 3;
    const int colsPart = sym.cols - 1;
    switch (row % 3) {
    case 0: return base + (side == 0 ? rowsPart : colsPart);
    case 1: return base + (side == 0 ? levelPart : rowsPart);
    default: return base + (side == 0 ? colsPart : levelPart);
    }
}

namespace {
void appendWord(std::vector<uint8_t> &out, uint32_t word, int count)
{
    for (int i = 0; i < count; ++i) out.push_back(uint8_t(PatternWidth(word, i)));
}
} // namespace

std::vector<uint8_t> Pdf417RowElements(const Pdf417Symbol &sym, int row)
{
    std::vector<uint8_t> out;
    // Neighbouring rows use different pattern tables, so a reader can tell when a scan crosses
    // from one row into the next.
    const int cluster = row % 3;
    const uint32_t *table = kPdf417Clusters[cluster];
    out.reserve(size_t(sym.cols + 4) * 8 + 1);
    // Each full pattern adds eight elements, so the next one begins at an even position, and
    // Pdf417Family::Draw paints the even positions as bars.
    appendWord(out, kPdf417Start, 8);
    appendWord(out, table[Pdf417RowIndicator(sym, row, 0)], 8);
    for (int k = 0; k < sym.cols; ++k) appendWord(out, table[sym.codewords[size_t(row * sym.cols + k)]], 8);
    if (sym.truncated) {
        appendWord(out, kPdf417TruncatedBar, 1);
    } else {
        appendWord(out, table[Pdf417RowIndicator(sym, row, 1)], 8);
        appendWord(out, kPdf417Stop, 8);
        out.push_back(1);
    }
    return out;
}

} // namespace BarPaint

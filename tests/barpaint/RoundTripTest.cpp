// Random round trips through real readers: PDF417 (ZXingReader) and Data Matrix
// (ZXingReader and dmtxread) at and near each size's capacity, at 0 and 90 degrees;
// module grids against zint where no reader of ours reads the symbol (MicroPDF417).

#include "SymbolOracle.h"

#include "barpaint/DataMatrixEncoder.h"
#include "barpaint/Pdf417Encoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace BarPaint;
using namespace barpainttest;

namespace {

// Builds pseudo-random strings from fixed seeds, encodes them, and turns each symbol into rows of
// '0' and '1' text. From there a test takes one of two paths. Round trips render the rows to
// images, gather them as cases, decode the whole batch with an outside reader and compare bytes.
// Module tests turn the rows into hex and compare them with zint's dump for the same data. Decoded
// results are matched to cases by index alone, so the image list must keep the order of the case
// list.
const uint8_t *u8(const std::string &s) { return reinterpret_cast<const uint8_t *>(s.data()); }

// Random data of one kind; NUL never occurs in the records' texts.
struct Kind {
    const char *name;
    // Takes the engine by reference, so each draw advances the one sequence that a whole set of
    // samples shares.
    std::function<char(std::mt19937 &)> pick;
};

// The distribution includes both bounds, hence size() - 1. The alphabet must not be empty, since
// the bound would then wrap to the largest size_t.
char from(std::mt19937 &rng, const std::string &alphabet)
{
    return alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(rng)];
}

std::vector<Kind> kinds()
{
    // These four are static so that the lambdas below can name them without a capture and still
    // use them after this function has returned.
    static const std::string digits = "0123456789";
    static const std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789";
    static const std::string lower = "abcdefghijklmnopqrstuvwxyz ";
    static const std::string x12 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 *>\r";
    // Locals, so their lambdas capture them by value; a reference would dangle once the vector is
    // returned.
    std::string edifact, text;
    for (int c = 32; c <= 94; ++c) edifact += char(c);
    for (int c = 32; c <= 126; ++c) text += char(c);
    text += "\t\r\n";
    // The "bytes" entry draws an int from 1 to 255 and narrows it, because
    // uniform_int_distribution is not defined for char.
    return {
        {"digits", [](std::mt19937 &r) { return from(r, digits); }},
        {"upper", [](std::mt19937 &r) { return from(r, upper); }},
        {"lower", [](std::mt19937 &r) { return from(r, lower); }},
        {"x12", [](std::mt19937 &r) { return from(r, x12); }},
        {"edifact", [edifact](std::mt19937 &r) { return from(r, edifact); }},
        {"text", [text](std::mt19937 &r) { return from(r, text); }},
        {"bytes", [](std::mt19937 &r) { return char(std::uniform_int_distribution<int>(1, 255)(r)); }},
    };
}

// Runs of the other kinds, 1 to 12 characters each.
std::string mixed(std::mt19937 &rng, size_t length)
{
    const std::vector<Kind> k = kinds();
    std::string s;
    while (s.size() < length) {
        const Kind &kind = k[std::uniform_int_distribution<size_t>(0, k.size() - 1)(rng)];
        const int run = std::uniform_int_distribution<int>(1, 12)(rng);
        // The length is tested here too, so the last run is cut short and the result has exactly
        // the requested length. Two draws in a row may name the same kind, which joins their runs.
        for (int i = 0; i < run && s.size() < length; ++i) s += kind.pick(rng);
    }
    return s;
}

// Gives one string per kind, then a mixed one. A single engine runs through them in order, so
// adding, removing or moving a kind changes the data of every later entry. The same seed repeats
// the same strings with a given standard library, but distributions may differ between libraries.
std::vector<std::pair<std::string, std::string>> samples(size_t length, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<std::pair<std::string, std::string>> out;
    for (const Kind &k : kinds()) {
        std::string s;
        for (size_t i = 0; i < length; ++i) s += k.pick(rng);
        out.emplace_back(k.name, s);
    }
    out.emplace_back("mixed", mixed(rng, length));
    return out;
}

std::vector<std::string> pdfRows(const Pdf417Symbol &sym)
{
    std::vector<std::string> rows;
    for (int r = 0; r < sym.rows; ++r) rows.push_back(expandElements(Pdf417RowElements(sym, r)));
    return rows;
}

std::vector<std::string> dmRows(const DataMatrixSymbol &sym)
{
    std::vector<std::string> rows;
    for (int r = 0; r < sym.rows; ++r) {
        std::string row;
        for (int c = 0; c < sym.cols; ++c) row += sym.at(r, c) ? '1' : '0';
        rows.push_back(row);
    }
    return rows;
}

// One rendered symbol with the text it must give back. The image is already turned when the label
// ends in "at 90".
struct Case {
    std::string label;
    std::string data;
    QImage image;
};

// Needs an entry in decoded for every case, in the same order; an empty entry is reported as
// "nothing".
void expectDecoded(const std::vector<Case> &cases, const std::vector<std::optional<Bytes>> &decoded, const char *reader)
{
    int failures = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Bytes want = toBytes(cases[i].data);
        if (decoded[i] && *decoded[i] == want) continue;
        ADD_FAILURE() << reader << ": " << cases[i].label << " data \"" << printable(want) << "\" read as "
                      << (decoded[i] ? "\"" + printable(*decoded[i]) + "\"" : std::string("nothing"));
        // ADD_FAILURE does not stop the test, so this limits the output: the eleventh mismatch is
        // still reported, then the rest are skipped.
        if (++failures > 10) return;
    }
}

} // namespace

TEST(Pdf417RoundTrip, EveryLevelAtCapacityReadsBack)
{
    std::vector<Case> cases;
    for (int level = 0; level <= 8; ++level) {
        for (const auto &[name, pool] : samples(3000, 1000u + uint32_t(level))) {
            Pdf417Request req;
            req.errLevel = level;
            // Largest prefix that fits, found by bisection; one more character is refused.
            int32_t lo = 1, hi = int32_t(pool.size());
            Pdf417Symbol sym;
            // Relies on every shorter prefix of a fitting one fitting too. The middle is rounded
            // up because lo = mid must make progress: with lo 1 and hi 2, rounding down would give
            // 1 again and never end.
            while (lo < hi) {
                const int32_t mid = (lo + hi + 1) / 2;
                if (Pdf417EncodeSymbol(u8(pool), mid, req, sym) == 0) lo = mid;
                else hi = mid - 1;
            }
            // The search never tries its starting value of 1, so if every probe failed, this is
            // the first check that lo fits at all.
            ASSERT_EQ(Pdf417EncodeSymbol(u8(pool), lo, req, sym), 0);
            if (lo < int32_t(pool.size())) {
                // The search took any non-zero status as too long; this checks that the refusal
                // just past the limit really is that one.
                EXPECT_EQ(Pdf417EncodeSymbol(u8(pool), lo + 1, req, sym), kPdfTooLong) << name << " level " << level;
            }
            // The third length is a short one that varies with the level: 1 at level 0, 38 at
            // level 1, 15 at level 2.
            for (int32_t n : {lo, lo - 1, int32_t(1 + (level * 37) % 60)}) {
                // Skips the empty prefix that lo - 1 gives when lo is 1.
                if (n < 1) continue;
                ASSERT_EQ(Pdf417EncodeSymbol(u8(pool), n, req, sym), 0);
                const std::string data = pool.substr(0, size_t(n));
                QImage img = renderGrid(pdfRows(sym), 2, 3, 2);
                const std::string label = std::string(name) + " level " + std::to_string(level) + " length " +
                                          std::to_string(n);
                // A quarter of them turned by 90 degrees.
                if ((n + level) % 4 == 0) cases.push_back({label + " at 90", data, rotate90(img)});
                else cases.push_back({label, data, img});
            }
        }
    }
    expectDecoded(cases, zxingDecode([&] {
                      std::vector<QImage> v;
                      for (const Case &c : cases) v.push_back(c.image);
                      return v;
                  }(), "PDF417"),
                  "ZXingReader");
}

TEST(Pdf417RoundTrip, ShiftsAndSubModesReadBack)
{
    // Byte shifts between punctuation, mixed and lower-case runs of odd and even length.
    const std::vector<std::string> rows = {
        "A!!!!\x80!", "a!!!\xA9!a", "A1\xE9" "1A", "ab,\xFF,ab", "!!!!!\x81!!!!\x82!", "Ab1!\xC0" "aB1!",
        "((((\xE4))))", "A\x80", "\x80" "A", "~~~~\xE9~", "1234567890123\xE9" "45", "A\tB\r\nC",
    };
    std::vector<Case> cases;
    for (const std::string &data : rows) {
        Pdf417Symbol sym;
        ASSERT_EQ(Pdf417EncodeSymbol(u8(data), int32_t(data.size()), {}, sym), 0);
        cases.push_back({printable(toBytes(data)), data, renderGrid(pdfRows(sym), 2, 3, 2)});
        cases.push_back({printable(toBytes(data)) + " at 90", data, rotate90(renderGrid(pdfRows(sym), 2, 3, 2))});
    }
    std::vector<QImage> images;
    for (const Case &c : cases) images.push_back(c.image);
    expectDecoded(cases, zxingDecode(images, "PDF417"), "ZXingReader");
}

TEST(DataMatrixRoundTrip, EverySizeAtCapacityReadsBack)
{
    std::vector<Case> cases;
    for (const auto &[name, pool] : samples(3200, 77u)) {
        // For every size the longest prefix that still fits it, and one character more.
        int lastSize = -1;
        int32_t n = 1;
        DataMatrixSymbol sym;
        std::vector<int32_t> lengths;
        for (; n <= int32_t(pool.size()); ++n) {
            const int32_t st = DataMatrixEncodeSymbol(u8(pool), n, sym);
            if (st) {
                ASSERT_EQ(st, kDmTooLong) << name << " length " << n;
                break;
            }
            // A change of size marks a boundary: n - 1 was the last length in the old size and n
            // is the first in the new one. The test on n ignores the change from the initial -1.
            if (sym.sizeIndex != lastSize && n > 1) {
                lengths.push_back(n - 1);
                lengths.push_back(n);
            }
            lastSize = sym.sizeIndex;
        }
        // After a refusal n is the first length that failed; after a full run it is one past the
        // pool's length. Either way n - 1 is the longest prefix that encoded.
        lengths.push_back(n - 1);
        for (int32_t len : lengths) {
            ASSERT_EQ(DataMatrixEncodeSymbol(u8(pool), len, sym), 0);
            // The size in parentheses is more than a message: the dmtxread step below picks out
            // the largest symbols by searching for it, so the format must stay in step.
            const std::string label = std::string(name) + " length " + std::to_string(len) + " (" +
                                      std::to_string(sym.rows) + "x" + std::to_string(sym.cols) + ")";
            QImage img = renderGrid(dmRows(sym), 3, 1, 3);
            // The two lengths at a boundary differ by one, so exactly one of each such pair is
            // turned.
            if (len % 2) cases.push_back({label + " at 90", pool.substr(0, size_t(len)), rotate90(img)});
            else cases.push_back({label, pool.substr(0, size_t(len)), img});
        }
    }
    std::vector<QImage> images;
    for (const Case &c : cases) images.push_back(c.image);
    expectDecoded(cases, zxingDecode(images, "DataMatrix"), "ZXingReader");
    // dmtxread (libdmtx 0.7) reads the 144 x 144 size only with the check codewords of
    // every block in its own column, where zint and ZXingReader expect them two columns on.
    std::vector<Case> notLargest;
    std::vector<QImage> notLargestImages;
    for (const Case &c : cases)
        if (c.label.find("(144x144)") == std::string::npos) {
            notLargest.push_back(c);
            notLargestImages.push_back(c.image);
        }
    expectDecoded(notLargest, dmtxDecode(notLargestImages), "dmtxread");
}

TEST(DataMatrixModules, DigitsMatchZint)
{
    for (size_t len : {1u, 6u, 44u, 71u, 300u, 1000u, 3116u}) {
        std::string data;
        // Stepping by 7 modulo 10 visits all ten digits before repeating; length 6 gives 630741.
        for (size_t i = 0; i < len; ++i) data += char('0' + (i * 7 + len) % 10);
        DataMatrixSymbol sym;
        ASSERT_EQ(DataMatrixEncodeSymbol(u8(data), int32_t(data.size()), sym), 0);
        EXPECT_EQ(zintHex(dmRows(sym)), zintDump({"-b", "71", "--square", "-d", data})) << len << " digits";
    }
}

TEST(Pdf417Modules, DigitsMatchZint)
{
    // Long digit runs compact alike in both encoders; columns and level are given.
    for (int level : {0, 2, 5}) {
        for (int cols : {1, 3, 8}) {
            std::string data;
            for (int i = 0; i < 50 + cols * 13; ++i) data += char('0' + (i * 3 + level) % 10);
            Pdf417Request req;
            req.cols = cols;
            req.errLevel = level;
            Pdf417Symbol sym;
            ASSERT_EQ(Pdf417EncodeSymbol(u8(data), int32_t(data.size()), req, sym), 0);
            EXPECT_EQ(zintHex(pdfRows(sym)), zintDump({"-b", "55", "--cols=" + std::to_string(cols),
                                              "--secure=" + std::to_string(level), "-d", data}))
                << cols << " columns, level " << level;
        }
    }
}

TEST(MicroPdf417Modules, EveryVariantMatchesZint)
{
    // Digits compact alike in both encoders: 902 and base 900. For every variant, as many
    // digits as its data capacity holds, with its columns given to both.
    for (const MicroPdfVariant &v : kMicroPdfVariants) {
        const int capacity = v.cols * v.rows - v.ecCount;
        // 902 then 15 codewords per 44 digits; the last group of g digits takes g/3 + 1.
        std::string data;
        // Grows the string a digit at a time and keeps the longest one whose symbol has exactly
        // this variant's rows. By the formula above, the first 8 digits take 902 and 8/3 + 1 = 3
        // codewords, four in all.
        for (int digits = 8;; ++digits) {
            std::string d;
            for (int i = 0; i < digits; ++i) d += char('0' + (i * 7 + v.rows) % 10);
            MicroPdfSymbol sym;
            Pdf417Request req;
            req.cols = v.cols;
            if (MicroPdfEncodeSymbol(u8(d), int32_t(d.size()), req, sym) || sym.rows > v.rows) break;
            if (sym.rows == v.rows) data = d;
            // Ends the search even if the encoder never moves to more rows: 44 digits in 15
            // codewords is under 3 digits each, so 3 * capacity digits cannot fit.
            if (digits > 3 * capacity) break;
        }
        if (data.empty()) continue; // a variant never the smallest for its columns
        MicroPdfSymbol sym;
        Pdf417Request req;
        req.cols = v.cols;
        ASSERT_EQ(MicroPdfEncodeSymbol(u8(data), int32_t(data.size()), req, sym), 0);
        std::vector<std::string> rows;
        for (int r = 0; r < sym.rows; ++r) rows.push_back(expandElements(MicroPdfRowElements(sym, r)));
        // zint is given the columns but not the rows, so a match also shows that both chose the
        // same number of rows.
        EXPECT_EQ(zintHex(rows), zintDump({"-b", "84", "--cols=" + std::to_string(v.cols), "-d", data}))
            << v.cols << " x " << v.rows;
    }
}

TEST(DataMatrixRoundTrip, UnlatchAsTheLastDataCodewordReadsBack)
{
    // C40, Text and X12 data whose last triple leaves one data codeword: the
    // unlatch 254 fills it, and both readers take it.
    std::vector<Case> cases;
    const std::vector<std::string> alphabets = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ",
                                                "abcdefghijklmnopqrstuvwxyz0123456789 ", "ABC*>\r 0123456789"};
    std::mt19937 rng(5);
    for (const std::string &a : alphabets)
        for (int len = 3; len < 120; ++len)
            for (int k = 0; k < 3; ++k) {
                std::string s;
                for (int i = 0; i < len; ++i) s += a[std::uniform_int_distribution<size_t>(0, a.size() - 1)(rng)];
                std::vector<uint8_t> cw;
                int index = 0;
                DataMatrixEncoder enc;
                // Encoding and matrix building are called separately here, so that the data
                // codewords can be inspected before a symbol is made.
                ASSERT_EQ(enc.EncodeData(u8(s), int32_t(s.size()), cw, index), 0) << s;
                // Indexes the last data codeword of the chosen size, not the last one the text
                // needed, so cw must already be filled to the size's full data length.
                if (cw[size_t(kDataMatrixSizes[index].dataCodewords - 1)] != 254) continue;
                DataMatrixSymbol sym;
                ASSERT_EQ(DataMatrixBuildMatrix(index, cw, sym), 0);
                cases.push_back({s, s, renderGrid(dmRows(sym), 3, 1, 3)});
            }
    // The filter above decides how many cases remain; without this floor, a run that kept none
    // would pass with nothing read.
    ASSERT_GE(cases.size(), 30u);
    std::vector<QImage> images;
    for (const Case &c : cases) images.push_back(c.image);
    expectDecoded(cases, zxingDecode(images, "DataMatrix"), "ZXingReader");
    expectDecoded(cases, dmtxDecode(images), "dmtxread");
}

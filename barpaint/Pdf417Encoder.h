#pragma once
// PDF417 and MicroPDF417 encoding: compaction of the data into codewords, size and
// error-correction level choice, Reed-Solomon over GF(929), and the bar-space elements
// of each row.

#include <cstddef>
#include <cstdint>

#include <vector>

namespace BarPaint {

// Status codes of the two encoders.
enum Pdf417Status : int32_t {
    kPdfOutOfMemory = 32529,
    kPdfTooLong = 32531,
    kPdfEccFailed = 32532,
    kPdfCompactionFailed = 32533,
    kMicroPdfTooLong = 32557,
    kMicroPdfBadSize = 32558,
};

// Turns data bytes into the codewords of the three compaction modes (text, numeric,
// byte, and the byte shift inside text).
class Pdf417Compactor {
public:
    // threshold: the digit count above which a digit run is numeric-compacted; 13 for
    // PDF417, 7 for MicroPDF417 (which also writes the text latch before every text
    // segment). Result 0 or kPdfCompactionFailed.
    int32_t Compact(const uint8_t *data, int32_t length, std::vector<int> &out, int threshold);

private:
    enum Mode { kText = 0, kNumeric = 1, kByte901 = 2, kByte924 = 3, kShift = 4 };
    enum SubMode { kAlpha = 0, kLower = 1, kMixed = 2, kPunct = 3 };
    struct Segment {
        Mode mode = kText;
        int32_t length = 0;
    };

    bool NextSegment(Segment &seg);
    void EmitSegment(const Segment &seg);
    bool CompactText(int32_t start, int32_t length);
    static int TextValues(SubMode sub, uint8_t c);
    void EmitBytes(int32_t start, int32_t length);
    void EmitNumeric(int32_t start, int32_t length);

    const uint8_t *m_data = nullptr;
    int32_t m_length = 0;
    int32_t m_pos = 0;
    int m_threshold = 13;
    bool m_micro = false;
    Mode m_mode = kText;
    Mode m_prevMode = kText;
    SubMode m_subMode = kAlpha;
    bool m_failed = false;
    std::vector<int> *m_out = nullptr;
};

// Number of PDF417 error-correction codewords of a level: 2^(level+1); a level outside
// 0 to 8 counts as 0.
int Pdf417EcCount(int level);
// The k check codewords over GF(929) of the generator prod(x - 3^i), i = 1..k, written
// highest degree first into output (k entries).
void Pdf417ReedSolomon(int k, const int *codewords, int count, int *output);
// The check codewords of a PDF417 level.
void Pdf417EcCodewords(int level, const int *codewords, int count, int *output);

// Requested size and options, as the draw companion gives them.
struct Pdf417Request {
    int32_t cols = 0;      // 0 or less: automatic
    int32_t rows = 0;      // 0 or less: automatic
    int32_t errLevel = -1; // negative: automatic (PDF417 only)
    bool truncate = false; // PDF417 only
};

// One encoded PDF417 symbol: rows x cols codewords, row by row, each row left to right.
struct Pdf417Symbol {
    int32_t cols = 0;
    int32_t rows = 0;
    int32_t level = 0;
    bool truncated = false;
    std::vector<int> codewords;
};

int32_t Pdf417EncodeSymbol(const uint8_t *data, int32_t length, const Pdf417Request &req, Pdf417Symbol &out);

// Row indicator codeword of a PDF417 row (side 0 left, 1 right).
int Pdf417RowIndicator(const Pdf417Symbol &sym, int row, int side);

// The elements of one row, widths in modules, bar first, without quiet zones: start,
// left row indicator, data, then the right row indicator and stop, or the single bar of
// a truncated symbol.
std::vector<uint8_t> Pdf417RowElements(const Pdf417Symbol &sym, int row);

// A MicroPDF417 size of ISO/IEC 24728.
struct MicroPdfVariant {
    int16_t cols;
    int16_t rows;
    int16_t ecCount;
    int16_t leftRap;   // row address pattern numbers (1 to 52) of row 0
    int16_t centreRap;
    int16_t rightRap;
    int16_t startCluster; // 0, 3 or 6
    int16_t width() const;  // modules, with the 2-module leading quiet zone, up to the final bar
    int16_t height() const { return int16_t(2 * rows + 2); }
};
extern const MicroPdfVariant kMicroPdfVariants[34];
const MicroPdfVariant *FindMicroPdfVariant(int cols, int rows);

struct MicroPdfSymbol {
    const MicroPdfVariant *variant = nullptr;
    int32_t cols = 0;
    int32_t rows = 0;
    std::vector<int> codewords;
};

int32_t MicroPdfEncodeSymbol(const uint8_t *data, int32_t length, const Pdf417Request &req, MicroPdfSymbol &out);

// The elements of one MicroPDF417 row, bar first, without quiet zones: left address
// pattern, data (with the centre pattern for 3 and 4 columns), right pattern and its
// final bar.
std::vector<uint8_t> MicroPdfRowElements(const MicroPdfSymbol &sym, int row);


} // namespace BarPaint

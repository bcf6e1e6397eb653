// MicroPDF417 sizes, size choice and row elements (ISO/IEC 24728).

#include "barpaint/Pdf417Encoder.h"

#include "barpaint/PdfRowCols.h"
#include "barpaint/Pdf417Tables.h"

namespace BarPaint {

// ISO/IEC 24728 symbol sizes: columns, rows, error-correction codewords, and the row
// address pattern numbers of the first row (left, centre, right) with its cluster.
const MicroPdfVariant kMicroPdfVariants[34] = {
    {1, 11, 7, 1, 0, 9, 0},      {1, 14, 7, 8, 0, 8, 3},      {1, 17, 7, 36, 0, 36, 6},
    {1, 20, 8, 19, 0, 19, 0},    {1, 24, 8, 9, 0, 17, 6},     {1, 28, 8, 25, 0, 33, 0},
    {2, 8, 8, 1, 0, 1, 0},       {2, 11, 9, 1, 0, 9, 0},      {2, 14, 9, 8, 0, 8, 3},
    {2, 17, 10, 36, 0, 36, 6},   {2, 20, 11, 19, 0, 19, 0},   {2, 23, 13, 9, 0, 17, 6},
    {2, 26, 15, 27, 0, 35, 6},   {3, 6, 12, 1, 1, 1, 0},      {3, 8, 14, 7, 7, 7, 0},
    {3, 10, 16, 15, 15, 15, 6},  {3, 12, 18, 25, 25, 25, 0},  {3, 15, 21, 37, 37, 37, 0},
    {3, 20, 26, 1, 17, 33, 0},   {3, 26, 32, 1, 9, 17, 0},    {3, 32, 38, 21, 29, 37, 6},
    {3, 38, 44, 15, 31, 47, 6},  {3, 44, 50, 1, 25, 49, 0},   {4, 4, 8, 47, 19, 43, 3},
    {4, 6, 12, 1, 1, 1, 0},      {4, 8, 14, 7, 7, 7, 0},      {4, 10, 16, 15, 15, 15, 6},
    {4, 12, 18, 25, 25, 25, 0},  {4, 15, 21, 37, 37, 37, 0},  {4, 20, 26, 1, 17, 33, 0},
    {4, 26, 32, 1, 9, 17, 0},    {4, 32, 38, 21, 29, 37, 6},  {4, 38, 44, 15, 31, 47, 6},
    {4, 44, 50, 1, 25, 49, 0},
};

int16_t MicroPdfVariant::width() const
{
    static const int16_t kWidths[5] = {0, 40, 57, 84, 101};
    return cols >= 1 && cols <= 4 ? kWidths[cols] : 0;
}

const MicroPdfVariant *FindMicroPdfVariant(int cols, int rows)
{
    for (const MicroPdfVariant &v : kMicroPdfVariants)
        if (v.cols == cols && v.rows == rows) return &v;
    return nullptr;
}

int32_t MicroPdfEncodeSymbol(const uint8_t *data, int32_t length, const Pdf417Request &req, MicroPdfSymbol &out)
{
    std::vector<int> cws;
    Pdf417Compactor compactor;
    if (int32_t st = compactor.Compact(data, length, cws, 7)) return st;
    const int d = int(cws.size());
    int cols = 0, rows = 0;
    if (req.cols > 0 && req.rows > 0 && int64_t(req.cols) * req.rows >= d) {
        cols = req.cols;
        rows = req.rows;
    } else {
        const MicroPdfVariant *best = nullptr;
        for (const MicroPdfVariant &v : kMicroPdfVariants) {
            if (req.rows > 0 && v.rows != req.rows) continue;
            if (req.cols > 0 && v.cols != req.cols) continue;
            if (v.cols * v.rows - v.ecCount < d) continue;
            if (!best || v.width() * v.height() < best->width() * best->height()) best = &v;
        }
        if (!best) return kMicroPdfTooLong;
        cols = best->cols;
        rows = best->rows;
    }
    const MicroPdfVariant *variant = FindMicroPdfVariant(cols, rows);
    if (!variant) return kMicroPdfBadSize;
    SetLastPdfSize(rows, cols);
    const int e = variant->ecCount;
    if (cols * rows - e < d) return kMicroPdfBadSize;
    out.variant = variant;
    out.cols = cols;
    out.rows = rows;
    out.codewords = cws;
    out.codewords.resize(size_t(cols * rows - e), 900);
    std::vector<int> ec(static_cast<size_t>(e));
    Pdf417ReedSolomon(e, out.codewords.data(), int(out.codewords.size()), ec.data());
    out.codewords.insert(out.codewords.end(), ec.begin(), ec.end());
    return 0;
}

namespace {
void appendWord(std::vector<uint8_t> &out, uint32_t word, int count)
{
    for (int i = 0; i < count; ++i) out.push_back(uint8_t(PatternWidth(word, i)));
}
} // namespace

std::vector<uint8_t> MicroPdfRowElements(const MicroPdfSymbol &sym, int row)
{
    std::vector<uint8_t> out;
    const MicroPdfVariant &v = *sym.variant;
    const int cluster = (v.startCluster / 3 + row) % 3;
    const uint32_t *table = kPdf417Clusters[cluster];
    out.reserve(size_t(sym.cols) * 8 + 19);
    appendWord(out, kMicroPdfSideRap[(v.leftRap + row - 1) % 52], 6);
    for (int k = 0; k < sym.cols; ++k) {
        appendWord(out, table[sym.codewords[size_t(row * sym.cols + k)]], 8);
        if ((sym.cols == 3 && k == 0) || (sym.cols == 4 && k == 1))
            appendWord(out, kMicroPdfCentreRap[(v.centreRap + row - 1) % 52], 6);
    }
    appendWord(out, kMicroPdfSideRap[(v.rightRap + row - 1) % 52], 7);
    return out;
}

} // namespace BarPaint

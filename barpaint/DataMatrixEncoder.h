#pragma once
// Data Matrix ECC 200 (ISO/IEC 16022), square sizes: encodation of the data into
// codewords window by window, size choice, pad codewords, Reed-Solomon over GF(256) and
// the module matrix.

#include <cstddef>
#include <cstdint>

#include <vector>

namespace BarPaint {

enum DataMatrixStatus : int32_t {
    kDmOutOfMemory = 32529,
    kDmEccFailed = 32546,
    kDmFinderFailed = 32548,
    kDmPlacementFailed = 32549,
    kDmModeFailed = 32550,
    kDmX12Failed = 32551,
    kDmEdifactFailed = 32552,
    kDmC40Failed = 32553,
    kDmTripleFailed = 32554,
    kDmTooLong = 32555,
};

// One square ECC 200 size.
struct DataMatrixSize {
    int16_t size;        // modules a side
    int16_t regionSize;  // data region rows and columns
    int16_t regions;     // 1, 4, 16 or 36
    int16_t dataCodewords;
    int16_t ecCodewords;
    int16_t blocks;
};
extern const DataMatrixSize kDataMatrixSizes[24];

// Reed-Solomon coder over GF(256), prime polynomial 301, generator roots 2^1 .. 2^k.
class DataMatrixRs {
public:
    // The k check codewords of one block, first check codeword first.
    static void Encode(const uint8_t *data, int count, uint8_t *output, int k);
};

// The encodation of ISO/IEC 16022 with a window-by-window choice of modes.
class DataMatrixEncoder {
public:
    // Encodes length bytes into data and check codewords; on success sizeIndex is the
    // chosen size and out holds its data codewords followed by its check codewords.
    int32_t EncodeData(const uint8_t *data, int32_t length, std::vector<uint8_t> &out, int &sizeIndex);

    enum Mode { kAscii = 0, kC40 = 1, kText = 2, kX12 = 3, kEdifact = 4, kBase256 = 5 };

private:
    int32_t LookAhead(int32_t p, int32_t w, bool last, Mode &chosen) const;
    Mode ChooseMode(const int64_t counts[6], bool last, int32_t after) const;
    bool CanEncode(int32_t p, int32_t w, Mode mode, bool last) const;
    bool Encodable(int32_t p, int32_t w, Mode mode) const;
    int32_t EncodeWindow(int32_t p, int32_t w, bool last);
    void EncodeAscii(int32_t p, int32_t w);
    int32_t EncodeC40Text(int32_t p, int32_t w, bool last);
    int32_t EncodeX12(int32_t p, int32_t w, bool last);
    void EncodeEdifact(int32_t p, int32_t w, bool last);
    int32_t EncodeBase256(int32_t p, int32_t w, bool last);
    void Pad(int capacity);
    void PushRandomised255(uint8_t value);

    const uint8_t *m_data = nullptr;
    int32_t m_length = 0;
    Mode m_mode = kAscii;
    std::vector<uint8_t> m_cw;
    int32_t m_edifactUnlatch = -1; // position of an EDIFACT end's unlatch codeword 124
};

// The module matrix of one symbol: rows x cols, row 0 at the top, 1 dark and 0 light.
struct DataMatrixSymbol {
    int sizeIndex = 0;
    int rows = 0;
    int cols = 0;
    std::vector<uint8_t> modules;
    uint8_t at(int r, int c) const { return modules[size_t(r) * size_t(cols) + size_t(c)]; }
};

// Finder patterns, symbol character placement and fill for the codewords of a size.
int32_t DataMatrixBuildMatrix(int sizeIndex, const std::vector<uint8_t> &codewords, DataMatrixSymbol &out);

// Data to module matrix.
int32_t DataMatrixEncodeSymbol(const uint8_t *data, int32_t length, DataMatrixSymbol &out);

} // namespace BarPaint

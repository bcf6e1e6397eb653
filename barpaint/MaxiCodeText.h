#pragma once
// MaxiCode text encoding: the five code sets of ISO/IEC 16023 with the
// numeric shift, shifts and latches, then the pad codewords up to the
// capacity of the mode.

#include <cstdint>

namespace BarPaint {

// Status codes of the MaxiCode encoder and painter.
enum : int32_t {
    BARSTS_MAXI_SYMBOL_CHARACTER = 32534, // a character has no value in its code set
    BARSTS_MAXI_TOO_LONG = 32535,         // more codewords than the mode holds
    BARSTS_MAXI_MESSAGE = 32537,          // postal code, country or class cannot be encoded
    BARSTS_MAXI_BULLSEYE = 32538,
    BARSTS_MAXI_MODULES = 32539,
};

// Code sets, in the order of their numbers.
enum MaxiSet : int32_t { MAXI_SET_A = 0, MAXI_SET_B, MAXI_SET_C, MAXI_SET_D, MAXI_SET_E };

// The codeword value of a byte in a code set; -1 when the set does not hold it.
int32_t MaxiCharValue(int32_t set, uint8_t byte);

class MaxiTextEncoder {
public:
    static constexpr int32_t kMaxCodewords = 144;

    // Stores the mode and its capacity; 0, or 32536 for a mode outside 2 to 6.
    int32_t SetMode(int32_t mode);
    int32_t Capacity() const { return m_nCapacity; }
    // Encodes length bytes of data and pads to the capacity. The codewords
    // written so far, and their count, are handed out even on failure.
    int32_t EncodeText(const uint8_t* data, int32_t length, uint8_t* out, int32_t& count);

private:
    bool Put(uint8_t codeword);
    // Writes n characters from p in the given set; false on a character the
    // set does not hold (m_nStatus says which failure).
    bool EncodeIn(int32_t set, const uint8_t* data, int32_t& p, int32_t n);
    int32_t Run(int32_t set, const uint8_t* data, int32_t p) const;
    int32_t RunA(const uint8_t* data, int32_t p) const;
    int32_t Digits(const uint8_t* data, int32_t p) const;

    int32_t m_nLength = 0;
    int32_t m_nCapacity = 0;
    int32_t m_nSet = MAXI_SET_A;
    uint8_t m_codewords[kMaxCodewords] = {};
    int32_t m_nCount = 0;
    int32_t m_nMode = 0;
    int32_t m_nStatus = 0;
};

}

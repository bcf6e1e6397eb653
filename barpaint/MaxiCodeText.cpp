#include "barpaint/MaxiCodeText.h"

#include "barpaint/barpaint32.h"

#include <array>

namespace BarPaint {

namespace {

// Code sets A to E of ISO/IEC 16023 (table of the symbol character values):
// for each codeword value 0 to 63 the byte it stands for; -1 for the
// function codewords (ECI, numeric shift, pads, shifts, latches, locks).
constexpr int16_t F = -1;
constexpr int16_t kSets[5][64] = {
    // Code set A
    {0x0D, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O',
     'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', F, 0x1C, 0x1D, 0x1E, F,
     ' ', F, '"', '#', '$', '%', '&', '\'', '(', ')', '*', '+', ',', '-', '.', '/',
     '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', ':', F, F, F, F, F},
    // Code set B
    {'`', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o',
     'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', F, 0x1C, 0x1D, 0x1E, F,
     '{', F, '}', '~', 0x7F, ';', '<', '=', '>', '?', '[', '\\', ']', '^', '_', ' ',
     ',', '.', '/', ':', '@', '!', '|', F, F, F, F, F, F, F, F, F},
    // Code set C
    {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,
     0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, F, 0x1C, 0x1D, 0x1E, F,
     0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xAA, 0xAC, 0xB1, 0xB2, 0xB3, 0xB5, 0xB9, 0xBA, 0xBC, 0xBD, 0xBE,
     0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, F, ' ', F, F, F, F},
    // Code set D
    {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF,
     0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, F, 0x1C, 0x1D, 0x1E, F,
     0xFB, 0xFC, 0xFD, 0xFE, 0xFF, 0xA1, 0xA8, 0xAB, 0xAF, 0xB0, 0xB4, 0xB7, 0xB8, 0xBB, 0xBF, 0x8A,
     0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x91, 0x92, 0x93, 0x94, F, ' ', F, F, F, F},
    // Code set E
    {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, F, F, F, 0x1B, F,
     0x1C, 0x1D, 0x1E, 0x1F, 0x9F, 0xA0, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA9, 0xAD, 0xAE, 0xB6,
     0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, F, ' ', F, F, F, F},
};

// Byte -> value per set, built once from the sets above.
struct CharTable {
    std::array<std::array<int8_t, 256>, 5> value;
    CharTable()
    {
        for (auto& set : value)
            set.fill(-1);
        for (int s = 0; s < 5; ++s)
            for (int v = 0; v < 64; ++v)
                if (kSets[s][v] >= 0 && value[size_t(s)][size_t(kSets[s][v])] < 0)
                    value[size_t(s)][size_t(kSets[s][v])] = int8_t(v);
    }
};

const CharTable& Table()
{
    static const CharTable table;
    return table;
}

// Codewords of the code-set machinery.
constexpr uint8_t kNumericShift = 31;
constexpr uint8_t kPadAB = 33;
constexpr uint8_t kPadE = 28;
constexpr uint8_t kShiftB = 59;   // in A
constexpr uint8_t kLatchB = 63;   // in A, C, D, E
constexpr uint8_t kShiftA = 59;   // in B
constexpr uint8_t kShift2A = 56;  // in B
constexpr uint8_t kShift3A = 57;  // in B
constexpr uint8_t kLatchA_B = 63; // in B
constexpr uint8_t kLatchA = 58;   // in C, D, E
constexpr uint8_t kShiftC = 60, kShiftD = 61, kShiftE = 62;

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

uint8_t ShiftTo(int32_t set)
{
    return set == MAXI_SET_C ? kShiftC : set == MAXI_SET_D ? kShiftD : kShiftE;
}

}

int32_t MaxiCharValue(int32_t set, uint8_t byte)
{
    if (set < 0 || set > 4)
        return -1;
    return Table().value[size_t(set)][byte];
}

int32_t MaxiTextEncoder::SetMode(int32_t mode)
{
    switch (mode) {
    case 2: case 3: m_nCapacity = 84; break;
    case 4: case 6: m_nCapacity = 93; break;
    case 5: m_nCapacity = 77; break;
    default: return BARSTS_MAXICODE_MODE;
    }
    m_nMode = mode;
    return 0;
}

bool MaxiTextEncoder::Put(uint8_t codeword)
{
    if (m_nCount + 1 > m_nCapacity || m_nCount >= kMaxCodewords) {
        m_nStatus = BARSTS_MAXI_TOO_LONG;
        return false;
    }
    m_codewords[m_nCount++] = codeword;
    return true;
}

bool MaxiTextEncoder::EncodeIn(int32_t set, const uint8_t* data, int32_t& p, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) {
        const int32_t v = MaxiCharValue(set, data[p]);
        if (v < 0) {
            m_nStatus = BARSTS_MAXI_SYMBOL_CHARACTER;
            return false;
        }
        if (!Put(uint8_t(v)))
            return false;
        ++p;
    }
    return true;
}

int32_t MaxiTextEncoder::Digits(const uint8_t* data, int32_t p) const
{
    int32_t n = 0;
    while (p + n < m_nLength && IsDigit(data[p + n]))
        ++n;
    return n;
}

int32_t MaxiTextEncoder::Run(int32_t set, const uint8_t* data, int32_t p) const
{
    int32_t n = 0;
    while (p + n < m_nLength && MaxiCharValue(set, data[p + n]) >= 0)
        ++n;
    return n;
}

int32_t MaxiTextEncoder::RunA(const uint8_t* data, int32_t p) const
{
    // An A run ends before ten or more digits in a row: those go by numeric shift.
    const int32_t run = Run(MAXI_SET_A, data, p);
    for (int32_t q = p; q < p + run; ++q) {
        if (IsDigit(data[q]) && (q == p || !IsDigit(data[q - 1])) && Digits(data, q) >= 10)
            return q - p;
    }
    return run;
}

int32_t MaxiTextEncoder::EncodeText(const uint8_t* data, int32_t length, uint8_t* out, int32_t& count)
{
    m_nLength = length < 0 ? 0 : length;
    m_nSet = MAXI_SET_A;
    m_nCount = 0;
    m_nStatus = 0;
    int32_t p = 0;
    bool ok = true;

    // One character shifted into another set, or encoded in the current one.
    auto oneByOne = [&](int32_t target, int32_t n) {
        for (int32_t i = 0; i < n && ok; ++i) {
            if (MaxiCharValue(m_nSet, data[p]) >= 0) {
                ok = EncodeIn(m_nSet, data, p, 1);
            } else {
                ok = Put(ShiftTo(target)) && EncodeIn(target, data, p, 1);
            }
        }
    };
    auto latch = [&](int32_t target, int32_t n) {
        const uint8_t c = ShiftTo(target);
        ok = Put(c) && Put(c);
        m_nSet = target;
        ok = ok && EncodeIn(target, data, p, n);
    };

    while (ok && p < m_nLength) {
        const int32_t digits = Digits(data, p);
        if (digits >= 9) {
            int32_t value = 0;
            for (int32_t i = 0; i < 9; ++i)
                value = value * 10 + (data[p + i] - '0');
            ok = Put(kNumericShift);
            for (int32_t shift = 24; ok && shift >= 0; shift -= 6)
                ok = Put(uint8_t((value >> shift) & 0x3F));
            p += 9;
            continue;
        }
        const int32_t runA = RunA(data, p);
        const int32_t runB = Run(MAXI_SET_B, data, p);
        const int32_t runC = Run(MAXI_SET_C, data, p);
        const int32_t runD = Run(MAXI_SET_D, data, p);
        const int32_t runE = Run(MAXI_SET_E, data, p);
        const int32_t runs[5] = {runA, runB, runC, runD, runE};

        // C, D and E from set A or B: latch for four or more, else one by one.
        auto upper = [&]() {
            for (int32_t s = MAXI_SET_C; s <= MAXI_SET_E; ++s) {
                if (runs[s] >= 4) {
                    latch(s, runs[s]);
                    return true;
                }
                if (runs[s] >= 1) {
                    oneByOne(s, runs[s]);
                    return true;
                }
            }
            return false;
        };

        switch (m_nSet) {
        case MAXI_SET_A: {
            if (runA >= 1) {
                ok = EncodeIn(MAXI_SET_A, data, p, runA);
            } else if (runB == 1 || (runB >= 2 && RunA(data, p + 1) >= 2)) {
                ok = Put(kShiftB) && EncodeIn(MAXI_SET_B, data, p, 1);
            } else if (runB >= 2) {
                ok = Put(kLatchB);
                m_nSet = MAXI_SET_B;
                ok = ok && EncodeIn(MAXI_SET_B, data, p, runB);
            } else if (!upper()) {
                m_nStatus = BARSTS_MAXI_SYMBOL_CHARACTER;
                ok = false;
            }
            break;
        }
        case MAXI_SET_B: {
            if (runB >= 1) {
                ok = EncodeIn(MAXI_SET_B, data, p, runB);
            } else if (runA >= 4) {
                ok = Put(kLatchA_B);
                m_nSet = MAXI_SET_A;
                ok = ok && EncodeIn(MAXI_SET_A, data, p, runA);
            } else if (runA >= 1) {
                ok = Put(runA == 1 ? kShiftA : runA == 2 ? kShift2A : kShift3A)
                     && EncodeIn(MAXI_SET_A, data, p, runA);
            } else if (!upper()) {
                m_nStatus = BARSTS_MAXI_SYMBOL_CHARACTER;
                ok = false;
            }
            break;
        }
        default: {
            const int32_t own = m_nSet;
            if (runs[own] >= 1) {
                ok = EncodeIn(own, data, p, runs[own]);
            } else if (runA >= 1) {
                ok = Put(kLatchA);
                m_nSet = MAXI_SET_A;
                ok = ok && EncodeIn(MAXI_SET_A, data, p, runA);
            } else if (runB >= 1) {
                ok = Put(kLatchB);
                m_nSet = MAXI_SET_B;
                ok = ok && EncodeIn(MAXI_SET_B, data, p, runB);
            } else {
                bool done = false;
                for (int32_t s = MAXI_SET_C; s <= MAXI_SET_E && !done; ++s) {
                    if (s == own)
                        continue;
                    if (runs[s] >= 2) {
                        latch(s, runs[s]);
                        done = true;
                    } else if (runs[s] == 1) {
                        ok = Put(ShiftTo(s)) && EncodeIn(s, data, p, 1);
                        done = true;
                    }
                }
                if (!done) {
                    m_nStatus = BARSTS_MAXI_SYMBOL_CHARACTER;
                    ok = false;
                }
            }
            break;
        }
        }
    }

    if (ok) {
        int32_t r = m_nCapacity - m_nCount;
        // The pads fill the capacity exactly: a pad refused is a fault of this step, not ignored.
        if (m_nSet == MAXI_SET_C || m_nSet == MAXI_SET_D) {
            if (r >= 1) {
                ok = Put(kLatchA);
                --r;
            }
            while (ok && r-- > 0)
                ok = Put(kPadAB);
        } else {
            const uint8_t pad = m_nSet == MAXI_SET_E ? kPadE : kPadAB;
            while (ok && r-- > 0)
                ok = Put(pad);
        }
    }
    for (int32_t i = 0; i < m_nCount; ++i)
        out[i] = m_codewords[i];
    count = m_nCount;
    return ok ? 0 : m_nStatus;
}

}

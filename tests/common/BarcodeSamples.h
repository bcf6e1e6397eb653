#pragma once
// Sample values of the barcode symbologies (the program's numbering) shared by the drawing and the
// document tests.

#include <cstdint>
#include <vector>

// One value of every one-dimensional symbology (the program's numbering) and
// what a reader gives for it.
struct LinearSample {
    int16_t sym;
    const char* value;
    const char* read;   // null: no reader here takes the symbology (MSI, PostNet, RSS Limited and the
                        // stacked RSS, compared with zint by the library's own tests)
};

inline const std::vector<LinearSample>& LinearSamples()
{
    static const std::vector<LinearSample> samples = {
        {0, "CODE39", "CODE39"},
        {1, "12345678", "12345678"},
        {2, "12345", "12345"},   // the value gains its start and stop characters
        {3, "1234567", nullptr},
        {4, "CODE 93", "CODE 93"},
        {5, "12345", nullptr},
        {6, "Hello 128", "Hello 128"},
        {7, "03600029145", "036000291452"},
        {8, "425261", "04252614"},
        {9, "9638507", "96385074"},
        {10, "590123412345", "5901234123457"},
        {11, "CODE 39", "CODE 39"},
        {15, "2001234567890", "20012345678909"},
        {16, "2001234567890", "20012345678909"},
        {17, "1501234567890", nullptr},
        {18, "01988987654321063103012345", "(01)98898765432106(3103)012345"},
        {20, "2001234567890", nullptr},
        {21, "2001234567890", nullptr},
        {22, "CODE 128A", "CODE 128A"},
        {23, "Code 128b", "Code 128b"},
        {24, "12345678", "12345678"},
        {25, "0112345678901231", "0112345678901231"},
        {26, "1234567890123", "12345678901231"},
        {27, "0306406152", "9780306406157"},
    };
    return samples;
}

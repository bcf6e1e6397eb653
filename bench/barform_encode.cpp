// Encoder throughput: Code 128 (automatic code sets) and EAN-13 values per second.
#include "barform/barform32.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The pattern must hold exactly one int conversion, since i is its only argument; text past 63
// characters is cut to fit buf. With "400638%06d", i = 42 gives "400638000042".
std::vector<std::string> values(const char *pattern, int count)
{
    std::vector<std::string> out;
    char buf[64];
    for (int i = 0; i < count; ++i) {
        std::snprintf(buf, sizeof buf, pattern, i);
        out.emplace_back(buf);
    }
    return out;
}

void encodeAll(benchmark::State &state, int32_t symbology, const std::vector<std::string> &data)
{
    uint8_t out[500];
    int32_t len = 0;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BC_Encode(symbology, data[i].c_str(), 1, out, sizeof out, &len));
        // Starts over after the last value; data must not be empty, or the remainder has a zero
        // divisor.
        i = (i + 1) % data.size();
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

void BM_Code128Mixed(benchmark::State &state)
{
    // Static, so the strings are built once even when the library calls this function again to
    // settle its iteration count.
    static const auto data = values("LOT-%06d/abc123456789", 10000);
    encodeAll(state, 11, data);
}

void BM_Ean13(benchmark::State &state)
{
    static const auto data = values("400638%06d", 10000);
    encodeAll(state, 10, data);
}

BENCHMARK(BM_Code128Mixed);
BENCHMARK(BM_Ean13);

} // namespace

BENCHMARK_MAIN();

/*
 * Times three things with Google Benchmark: the model calculation, a bare version of the same
 * arithmetic as a baseline, and the display formatter. The two model benchmarks load the benchmark
 * case into the shared state once, before timing starts.
 */
#include "BareModel.h"
#include "CalculateModel.h"
#include "FormatForDisplay.h"
#include "ModelCases.h"
#include "SimulationState.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

void BM_CalculateModel(benchmark::State& state) {
    SimulationState& s = sim();
    setBenchmarkCase(s);
    for (auto _ : state) {
        const ModelResult result = CalculateModel();
        benchmark::DoNotOptimize(result.fault);
        // Forces the stores of each pass to count, so the loop body is not dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalculateModel);

// The anchor: the same arithmetic on the same case with plain stores.
void BM_BareModel(benchmark::State& state) {
    SimulationState& s = sim();
    setBenchmarkCase(s);
    for (auto _ : state) {
        bareModel(s);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareModel);

// One value from each range of the formatter.
void BM_FormatForDisplay(benchmark::State& state) {
    const std::array<float, 12> values = {-2.5E+05f, -1234.5f, -42.125f, -5E-03f,
                                          0.0f,      3.3E-03f, 0.0456f,  0.789f,
                                          5.55f,     42.42f,   1234.5f,  2.5E+07f};
    std::size_t i = 0;
    for (auto _ : state) {
        QString text = FormatForDisplay(values[i]);
        benchmark::DoNotOptimize(text);
        // Cycles through the twelve values, so successive calls format different magnitudes and
        // signs.
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_FormatForDisplay);

} // namespace

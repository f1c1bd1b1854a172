#pragma once

#include <QString>
#include <array>
#include <benchmark/benchmark.h>

namespace bench {

// The sizes of the chemical table that the steps are timed over: the shipped table, whose 13
// rows are the anchor, and generated ones.
inline constexpr int ShippedRows = 13;
inline constexpr std::array<int, 4> StepSizes = {ShippedRows, 1000, 10000, 100000};

// A chemical database whose table holds `rows` rows (0, the shipped 13 or one of StepSizes),
// made once per process with every other size, in a folder of its own; the tables as
// writeChemicalDatabase makes them.
const QString& generatedTable(int rows);

// A benchmark of steps in the open dialog: one instance for each of StepSizes, each run of a
// few iterations, so that its repetitions take turns with the other benchmarks, timed by the
// manual clock.
void overStepSizes(benchmark::internal::Benchmark* benchmark);

} // namespace bench

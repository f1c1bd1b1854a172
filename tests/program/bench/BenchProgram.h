#pragma once

#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace bench {

// The program's start-up state with the main window loaded, as the windows expect it.
void startProgram();

// Runs pending events, deferred deletions included, so that an unloaded window is gone.
void settle();

// A copy of the shipped chemical database in the folder whose table Chemicals holds `rows`
// rows: the shipped ones first, then generated ones named "Generated Chemical 00001" and on.
// Returns its path.
QString chemicalDatabase(const QTemporaryDir& folder, const QString& fileName, int rows);
// The name of the last row of such a table.
QString lastGeneratedName(int rows);

// Times one run of `work` for the benchmark's manual clock.
template <class Work>
void timeIteration(benchmark::State& state, Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
}

} // namespace bench

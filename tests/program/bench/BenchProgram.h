#pragma once

#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>

namespace bench {

// The program's start-up state with the main window loaded, as the windows expect it.
void startProgram();

// Runs pending events, deferred deletions included, so that an unloaded window is gone.
void settle();

// Writes a copy of the shipped chemical database, as the program's start finds it, whose table
// Chemicals holds `rows` rows: the shipped ones first, cut where there are more, then generated
// ones named "Generated Chemical 00014" and on. Ends the process when it cannot.
void writeChemicalDatabase(const QString& path, int rows);

// Times one run of `work` for the benchmark's manual clock.
template <class Work>
void timeIteration(benchmark::State& state, Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
}

// The CPU time the process has used so far, every thread, in seconds.
double processCpuSeconds();

// Starts measuring the process's peak memory afresh. What earlier work freed goes back to the
// system first, so that the work measured cannot hide its own need in it. Returns the memory
// in use, kB.
double startMemoryPeak();
// The peak of the process's memory since startMemoryPeak, kB.
double memoryPeak();

// Whether a user's action or a script of the modal seam has gone wrong so far in this
// process; they report their failures through GoogleTest.
bool actionsFailed();

} // namespace bench

#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>

namespace bench {

// What one step of a user cost: the process's CPU time and the rows that SQLite stepped
// through in full table scans (watchTableReads).
struct StepCost {
    double seconds = 0;
    long long scanSteps = 0;
};

// Measures from its making to each call of elapsed().
class StepMeter {
public:
    StepMeter();
    StepCost elapsed() const;

private:
    double m_cpu;
    long long m_steps;
};

// The costs of several named steps over a benchmark's iterations. Each step becomes two
// counters per iteration: "<step>_ms", its CPU time, and "<step>_reads", its scanned rows
// as whole reads of a table of `rows` rows. A user's action that went wrong in the benchmark
// ends it with an error.
class StepTotals {
public:
    void add(const std::string& step, const StepCost& cost);
    // The CPU time of every step of this iteration, for the benchmark's manual clock.
    double takeIterationSeconds();
    void report(benchmark::State& state, int rows) const;

private:
    std::map<std::string, StepCost> m_totals;
    double m_iteration = 0;
};

} // namespace bench

/*
 * StepMeter records the CPU time and the full-scan step count when it is made, and elapsed returns
 * the differences since then. StepTotals adds each named cost to a total and to a running sum for
 * the iteration, which takeIterationSeconds hands to the manual clock and then resets. report
 * turns the totals into counters that Google Benchmark averages over the iterations.
 */
#include "StepCosts.h"

#include "BenchProgram.h"
#include "TableReads.h"

#include <utility>

namespace bench {

StepMeter::StepMeter() : m_cpu(processCpuSeconds()), m_steps(fullScanSteps()) {}

StepCost StepMeter::elapsed() const {
    return StepCost{processCpuSeconds() - m_cpu, fullScanSteps() - m_steps};
}

void StepTotals::add(const std::string& step, const StepCost& cost) {
    StepCost& total = m_totals[step];
    total.seconds += cost.seconds;
    total.scanSteps += cost.scanSteps;
    m_iteration += cost.seconds;
}

double StepTotals::takeIterationSeconds() {
    // Returns the sum and sets it back to zero, so that each iteration's time starts fresh.
    return std::exchange(m_iteration, 0.0);
}

void StepTotals::report(benchmark::State& state, int rows) const {
    using benchmark::Counter;
    for (const auto& [step, total] : m_totals) {
        state.counters[step + "_ms"] = Counter(total.seconds * 1e3, Counter::kAvgIterations);
        // For example, 2997 scan steps over 3 iterations of a 1000-row table give 2.997 here,
        // averaged to about one whole read per iteration.
        state.counters[step + "_reads"] =
            Counter(double(total.scanSteps) / rows, Counter::kAvgIterations);
    }
    if (actionsFailed()) {
        state.SkipWithError("a user's action or a scripted window went wrong");
    }
}

} // namespace bench

#include "BenchProgram.h"
#include "ChemicalStep.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {

long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

} // namespace

// Opens Chemical Properties once over the chemical database named, as a user first opens it
// in a new process, and prints what the opening cost:
//   cpu_s=... wall_s=... added_kB=... faults=... listed=...
// CPU and wall time from the press of "Chemical Properties" until the dialog is up with its
// events handled; the peak of the process's memory in that time above its memory before; the
// page faults in that time; the names listed.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_first_open CHEMICAL_DATABASE\n");
        return 2;
    }
    bench::ChemicalStep step(QString::fromLocal8Bit(argv[1]));
    const double before = bench::startMemoryPeak();
    const long faults = pageFaults();
    const double cpu = bench::processCpuSeconds();
    const auto wall = std::chrono::steady_clock::now();
    int listed = -1;
    double cpuSpent = 0;
    double wallSpent = 0;
    double added = 0;
    long faulted = 0;
    step.open([&](frmChemProp& dialog) {
        cpuSpent = bench::processCpuSeconds() - cpu;
        wallSpent = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        added = bench::memoryPeak() - before;
        faulted = pageFaults() - faults;
        listed = dialog.cboChemName.ListCount();
    });
    if (bench::actionsFailed()) {
        return 1;
    }
    std::printf("cpu_s=%.6f wall_s=%.6f added_kB=%.0f faults=%ld listed=%d\n", cpuSpent, wallSpent,
                added, faulted, listed);
    return 0;
}

#include "BenchProgram.h"

#include "KnownSimulation.h"
#include "PagePrintTarget.h"
#include "Printer.h"
#include "ProgramState.h"
#include "SimulationState.h"
#include "WindowRegistry.h"
#include "frmChemProp.h"
#include "frmDiagram.h"
#include "frmEnvProp.h"
#include "frmPrint.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The output tests' known simulation, the property dialogs holding its names, and the
// program's printer writing PDF files into a folder of its own.
struct Printing {
    Printing() {
        bench::startProgram();
        known = std::make_unique<KnownSimulation>();
        qb::form<frmChemProp>().cboChemName.setText(sim().chem.ChemName);
        qb::form<frmEnvProp>().cboEnvName.setText(sim().env.EnvName);
        auto pdf = std::make_unique<qb::PagePrintTarget>(qb::PagePrintTarget::Destination::Pdf,
                                                         folder.path());
        target = pdf.get();
        qb::Printer::instance().setTarget(std::move(pdf));
    }
    std::unique_ptr<KnownSimulation> known;
    QTemporaryDir folder;
    qb::PagePrintTarget* target = nullptr;
};

Printing& printing() {
    static Printing set;
    return set;
}

// Prints one document and returns the size of its file, which is removed.
template <class Print>
qint64 printDocument(benchmark::State& state, Print&& print) {
    bench::timeIteration(state, [&] {
        print();
        if (!qb::Printer::instance().endDocument().ok()) {
            state.SkipWithError("the printout failed");
        }
    });
    const QString path = printing().target->documentFile();
    const qint64 size = QFileInfo(path).size();
    QFile::remove(path);
    return size;
}

void printTables() {
    qb::form<frmPrint>().PrintSim();
}

// As the print dialog prints the diagram alone: from y 750, the diagram window made anew as by
// the first print of a simulation.
void printDiagram() {
    qb::Printer::instance().setCurrentY(750);
    qb::form<frmPrint>().PrintDiag();
}

void forgetDiagram() {
    qb::unloadForm<frmDiagram>();
    bench::settle();
}

// How far above the memory in use before it one diagram print takes the process at its peak.
double diagramPeakAboveBeforeMB() {
    forgetDiagram();
    const double before = bench::startMemoryPeak();
    printDiagram();
    static_cast<void>(qb::Printer::instance().endDocument());
    QFile::remove(printing().target->documentFile());
    return (bench::memoryPeak() - before) / 1024;
}

void BM_PrintTables(benchmark::State& state) {
    printing();
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = printDocument(state, printTables);
    }
    state.counters["file_kB"] = double(bytes) / 1024;
}
BENCHMARK(BM_PrintTables)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PrintDiagram(benchmark::State& state) {
    printing();
    const double peak = diagramPeakAboveBeforeMB();
    qint64 bytes = 0;
    for (auto _ : state) {
        forgetDiagram();
        bytes = printDocument(state, printDiagram);
    }
    state.counters["file_kB"] = double(bytes) / 1024;
    state.counters["peak_above_MB"] = peak;
}
BENCHMARK(BM_PrintDiagram)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

#include "GeneratedTables.h"

#include "BenchProgram.h"
#include "TableReads.h"

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace bench {

namespace {

struct Tables {
    Tables() {
        // Every benchmark over the tables comes here first, before the program opens any.
        watchTableReads();
        // The shipped database is copied from where the program's start puts it.
        startProgram();
        make(0); // the anchor of the first opening
        for (int rows : StepSizes) {
            make(rows);
        }
    }
    void make(int rows) {
        paths[rows] = folder.filePath(QStringLiteral("chem%1.db").arg(rows));
        writeChemicalDatabase(paths[rows], rows);
    }
    QTemporaryDir folder;
    std::map<int, QString> paths;
};

} // namespace

const QString& generatedTable(int rows) {
    static const Tables made;
    const auto found = made.paths.find(rows);
    if (found == made.paths.end()) {
        std::fprintf(stderr, "no generated table of %d rows\n", rows);
        std::exit(1);
    }
    return found->second;
}

void overStepSizes(benchmark::internal::Benchmark* benchmark) {
    for (int rows : StepSizes) {
        benchmark->Arg(rows);
    }
    benchmark->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace bench

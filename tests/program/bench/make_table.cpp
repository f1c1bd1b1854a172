#include "BenchProgram.h"
#include "ProgInitialize.h"

#include <QCoreApplication>
#include <cstdio>

// Writes a copy of the shipped chemical database with a table of ROWS rows, as the benchmarks
// generate them, for measuring the program itself over it (scripts/measure-under-x).
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool number = false;
    const int rows = argc == 3 ? QString::fromLocal8Bit(argv[2]).toInt(&number) : 0;
    if (!number || rows < 0) {
        std::fprintf(stderr, "usage: bench_make_table NEW_FILE ROWS\n");
        return 2;
    }
    ProgInitialize(); // where the shipped database is
    bench::writeChemicalDatabase(QString::fromLocal8Bit(argv[1]), rows);
    return 0;
}

#include "BenchProgram.h"
#include "ChemicalStep.h"
#include "GeneratedTables.h"
#include "StepCosts.h"

#include <sqlite3.h>

namespace {

constexpr int Rows = 10000;

// The anchor: the table read once, every value of every row, straight through SQLite. Its
// count of table reads checks the counting itself.
void BM_PlainScan(benchmark::State& state) {
    const QByteArray path = bench::generatedTable(Rows).toUtf8();
    bench::StepTotals totals;
    for (auto _ : state) {
        const bench::StepMeter meter;
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* scan = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM \"Chemicals\"", -1, &scan, nullptr);
        int rows = 0;
        while (sqlite3_step(scan) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(scan, 0));
            for (int column = 1; column < sqlite3_column_count(scan); ++column) {
                benchmark::DoNotOptimize(sqlite3_column_double(scan, column));
            }
            ++rows;
        }
        sqlite3_finalize(scan);
        sqlite3_close(db);
        totals.add("scan", meter.elapsed());
        if (rows != Rows) {
            state.SkipWithError("the table does not hold the generated rows");
        }
    }
    totals.report(state, Rows);
}
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMillisecond);

// The name list as the chemical dialog fills it: Chemical Properties opened from the main
// window over 10,000 rows in a process that has opened it before; the same dialog over an
// empty table is the anchor.
void BM_ChemPropOpen(benchmark::State& state) {
    const int rows = int(state.range(0));
    for (auto _ : state) {
        bench::ChemicalStep step(bench::generatedTable(rows));
        int listed = -1;
        const bench::StepMeter meter;
        step.open([&](frmChemProp& dialog) {
            state.SetIterationTime(meter.elapsed().seconds);
            listed = dialog.cboChemName.ListCount();
        });
        if (listed != rows || bench::actionsFailed()) {
            state.SkipWithError("the dialog did not list the table");
        }
    }
}
BENCHMARK(BM_ChemPropOpen)
    ->Arg(0)
    ->Arg(Rows)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

#include "BenchProgram.h"

#include "DataControl.h"
#include "FieldTable.h"
#include "ProgramState.h"
#include "WindowRegistry.h"
#include "frmChemProp.h"

#include <QStringList>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

constexpr int Rows = 10000;
const QString Table = QStringLiteral("Chemicals");

// The generated databases, made once for every benchmark of this file.
struct Databases {
    Databases() {
        bench::startProgram();
        large = bench::chemicalDatabase(folder, QStringLiteral("large.db"), Rows);
        empty = bench::chemicalDatabase(folder, QStringLiteral("empty.db"), 0);
    }
    QTemporaryDir folder;
    QString large;
    QString empty;
};

const Databases& databases() {
    static const Databases made;
    return made;
}

// The anchor: the table read once, every value of every row, straight through SQLite.
void BM_PlainScan(benchmark::State& state) {
    const QByteArray path = databases().large.toUtf8();
    for (auto _ : state) {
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
        if (rows != Rows) {
            state.SkipWithError("the table does not hold the generated rows");
        }
    }
}
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMillisecond);

// The name list as the chemical dialog fills it.
void BM_NameList(benchmark::State& state) {
    qb::DataControl data;
    for (auto _ : state) {
        QStringList names;
        if (!qb::openTable(data, databases().large, Table).ok() ||
            !qb::readNames(data, QStringLiteral("ChemName"), names).ok() || names.size() != Rows) {
            state.SkipWithError("the name list was not read");
        }
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_NameList)->Unit(benchmark::kMillisecond);

// The name search behind Save and Delete, letter case ignored, for the last row.
void BM_FindLastName(benchmark::State& state) {
    qb::DataControl data;
    const QString wanted = bench::lastGeneratedName(Rows).toUpper();
    for (auto _ : state) {
        bool found = false;
        if (!qb::searchName(data, databases().large, Table, wanted, found).ok() || !found) {
            state.SkipWithError("the last name was not found");
        }
    }
}
BENCHMARK(BM_FindLastName)->Unit(benchmark::kMillisecond);

// The chemical properties dialog created, loaded from its table and shown; the same dialog
// over an empty table is the anchor: the same controls without a row to read or list.
void openChemProp(benchmark::State& state, const QString& database, int listed) {
    for (auto _ : state) {
        prog().db.ChemDBPath = database;
        int count = 0;
        bench::timeIteration(state, [&] {
            frmChemProp& dialog = qb::form<frmChemProp>();
            dialog.Show();
            bench::settle();
            count = dialog.cboChemName.ListCount();
        });
        if (count != listed) {
            state.SkipWithError("the dialog did not list the table");
        }
        qb::unloadForm<frmChemProp>();
        bench::settle();
    }
}

void BM_ChemPropOpenEmptyTable(benchmark::State& state) {
    openChemProp(state, databases().empty, 0);
}
BENCHMARK(BM_ChemPropOpenEmptyTable)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ChemPropOpen10000Rows(benchmark::State& state) {
    openChemProp(state, databases().large, Rows);
}
BENCHMARK(BM_ChemPropOpen10000Rows)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

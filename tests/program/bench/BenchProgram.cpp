/*
 * Shared helpers for the benchmarks: they reset the program's state and load the main window,
 * flush pending events, write chemical databases of a chosen row count through SQLite, read the
 * process's CPU time and measure its peak resident memory from /proc. A setup step that cannot go
 * on ends the process with a message instead of returning an error. Call startMemoryPeak before
 * the work and memoryPeak after it, so that the peak covers only that work.
 */
#include "BenchProgram.h"

#include "ProgInitialize.h"
#include "ProgramState.h"
#include "SimulationState.h"
#include "WindowRegistry.h"
#include "frmMain.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sqlite3.h>
#include <string>

namespace bench {

namespace {

// Ends the whole run with exit status 1, because a benchmark cannot go on over a missing database.
[[noreturn]] void giveUp(const QString& why) {
    std::fprintf(stderr, "bench: %s\n", qPrintable(why));
    std::exit(1);
}

void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    // sqlite3_exec runs the statements of `sql` one after another and stops at the first that
    // fails, whose message ends the process.
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        giveUp(QString::fromUtf8(error));
    }
}

// kB from a line of /proc/self/status ("VmHWM:    123456 kB").
double statusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // A prefix test only: for "VmHWM:    123456 kB" the rest after the colon is "    123456
        // kB", and stod skips the spaces and stops at " kB", giving 123456.
        if (line.rfind(key + ":", 0) == 0) {
            return std::stod(line.substr(key.size() + 1));
        }
    }
    // -1 when the key is not in the file.
    return -1;
}

} // namespace

void startProgram() {
    // New state objects, so that values left by an earlier benchmark never reach ProgInitialize.
    prog() = ProgramState{};
    sim() = SimulationState{};
    // The main window may be loaded already by another benchmark: the start values anew.
    qb::form<frmMain>();
    ProgInitialize();
}

void settle() {
    QCoreApplication::processEvents();
    // processEvents alone leaves deleteLater deletions queued when there is no running event loop,
    // so they are sent here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void writeChemicalDatabase(const QString& path, int rows) {
    // QFile::copy does not overwrite an existing file, and the copy is made writable for the owner
    // so the benchmarks can change it.
    if (!QFile::copy(prog().db.ChemDBPath, path) ||
        !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)) {
        giveUp(QStringLiteral("cannot copy %1").arg(prog().db.ChemDBPath));
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) {
        giveUp(QStringLiteral("cannot open %1").arg(path));
    }
    // The shipped rows, cut to `rows` where there are more, then generated ones numbered on
    // after them, so that the last row is Generated Chemical <rows>.
    QByteArray fill("BEGIN;"
                    "DELETE FROM Chemicals WHERE _rowid_ IN"
                    " (SELECT _rowid_ FROM Chemicals ORDER BY _rowid_ LIMIT -1 OFFSET ROWS);"
                    "WITH RECURSIVE n(i) AS (SELECT (SELECT count(*) FROM Chemicals) + 1"
                    " UNION ALL SELECT i + 1 FROM n WHERE i < ROWS)"
                    " INSERT INTO Chemicals (ChemName, W, TC, S, P, LKOW, KPM, TSH)"
                    " SELECT printf('Generated Chemical %05d', i), 100 + i / 1000.0, 25, 1000 + i,"
                    " 10 + i / 100.0, 1 + (i % 50) / 10.0, 0.1, 5000 FROM n WHERE i <= ROWS;"
                    "COMMIT;");
    // With rows 1000, OFFSET 1000 deletes none of the 13 shipped rows and i runs from 14 to 1000.
    // With rows 0, every row is deleted and the single seed value 1 fails i <= 0, so the table
    // ends up empty.
    fill.replace("ROWS", QByteArray::number(rows));
    exec(db, fill.constData());
    sqlite3_close(db);
}

double processCpuSeconds() {
    timespec now{};
    // Counts every thread of the process. For example, tv_sec 2 and tv_nsec 500000000 give 2.5
    // seconds.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double startMemoryPeak() {
    malloc_trim(0);
    // Writing 5 resets the kernel's VmHWM to the current resident size, so a later memoryPeak
    // reports the peak since this point.
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusKilobytes("VmRSS");
}

double memoryPeak() {
    return statusKilobytes("VmHWM");
}

bool actionsFailed() {
    // Failures reported while no test is running are recorded in the ad hoc result, and that is
    // where GuiActions and the seam land during benchmarks.
    return ::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
}

} // namespace bench

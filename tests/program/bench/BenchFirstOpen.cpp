#include "BenchProgram.h"
#include "GeneratedTables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <cstdio>

namespace {

// The figures that bench_first_open prints ("cpu_s=0.1 wall_s=0.2 ..."); empty when it failed.
QMap<QString, double> firstOpenIn(const QString& database) {
    QProcess child;
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_first_open"),
                {database});
    QMap<QString, double> figures;
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        std::fprintf(stderr, "bench_first_open failed:\n%s%s", child.readAllStandardOutput().data(),
                     child.readAllStandardError().data());
        return figures;
    }
    const QString line = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    for (const QString& pair : line.split(QLatin1Char(' '))) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        figures.insert(pair.left(equals), pair.mid(equals + 1).toDouble());
    }
    return figures;
}

// Chemical Properties created, loaded and shown as a user first opens it: in a new process
// each time, so that nothing of an earlier opening is in its caches. The manual time is the
// process's CPU time; the wall time, the memory added at the peak and the page faults are
// counters, and so is the database file's size.
void BM_FirstOpen(benchmark::State& state) {
    const int rows = int(state.range(0));
    const QString& database = bench::generatedTable(rows);
    double wall = 0;
    double added = 0;
    double faults = 0;
    for (auto _ : state) {
        const QMap<QString, double> figures = firstOpenIn(database);
        if (figures.value(QStringLiteral("listed"), -1) != rows) {
            state.SkipWithError("the dialog was not opened over the table");
            break;
        }
        state.SetIterationTime(figures.value(QStringLiteral("cpu_s")));
        wall += figures.value(QStringLiteral("wall_s"));
        added += figures.value(QStringLiteral("added_kB"));
        faults += figures.value(QStringLiteral("faults"));
    }
    using benchmark::Counter;
    state.counters["wall_ms"] = Counter(wall * 1e3, Counter::kAvgIterations);
    state.counters["added_MB"] = Counter(added / 1024, Counter::kAvgIterations);
    state.counters["faults"] = Counter(faults, Counter::kAvgIterations);
    state.counters["file_MB"] = double(QFileInfo(database).size()) / (1024 * 1024);
}
// One opening per repetition, so that the sizes take turns with the other benchmarks.
BENCHMARK(BM_FirstOpen)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

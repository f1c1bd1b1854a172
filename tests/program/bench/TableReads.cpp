#include "TableReads.h"

#include <mutex>
#include <set>
#include <sqlite3.h>

namespace bench {

namespace {

struct Watch {
    std::mutex lock;
    std::set<sqlite3*> connections;
    long long finished = 0; // steps of statement runs that have ended
};

Watch& watch() {
    static Watch made;
    return made;
}

// A statement run that has ended hands its count over and starts again from zero, so that a
// statement run again counts each run once; a closed connection leaves the watch.
int traced(unsigned event, void* /*context*/, void* subject, void* /*detail*/) {
    Watch& w = watch();
    const std::lock_guard<std::mutex> held(w.lock);
    if (event == SQLITE_TRACE_PROFILE) {
        w.finished += sqlite3_stmt_status(static_cast<sqlite3_stmt*>(subject),
                                          SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
    } else if (event == SQLITE_TRACE_CLOSE) {
        w.connections.erase(static_cast<sqlite3*>(subject));
    }
    return 0;
}

int connectionOpened(sqlite3* db, const char** /*error*/, const void* /*api*/) {
    Watch& w = watch();
    const std::lock_guard<std::mutex> held(w.lock);
    w.connections.insert(db);
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE | SQLITE_TRACE_CLOSE, traced, nullptr);
    return SQLITE_OK;
}

} // namespace

void watchTableReads() {
    static const bool watching = [] {
        // SQLite calls the entry point, declared of the generic type, with the arguments of an
        // extension's init function.
        return sqlite3_auto_extension(reinterpret_cast<void (*)()>(connectionOpened)) == SQLITE_OK;
    }();
    static_cast<void>(watching);
}

long long fullScanSteps() {
    Watch& w = watch();
    const std::lock_guard<std::mutex> held(w.lock);
    // Statements still running (a scan kept open between steps) count as far as they got.
    long long steps = w.finished;
    for (sqlite3* db : w.connections) {
        for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s != nullptr;
             s = sqlite3_next_stmt(db, s)) {
            steps += sqlite3_stmt_status(s, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0);
        }
    }
    return steps;
}

} // namespace bench

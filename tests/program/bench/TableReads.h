#pragma once

namespace bench {

// Watches every SQLite connection that the process opens from now on, the program's own
// included, and counts the rows its statements step through in full table scans. Call it
// before the first connection is opened.
void watchTableReads();

// Rows stepped through in full table scans so far by every watched connection. A scan of
// every row of a table of N rows adds N - 1 (the first row is reached without a step).
long long fullScanSteps();

} // namespace bench

#pragma once

#include "Status.h"

#include <QString>
#include <sqlite3.h>

namespace qb::sqlite {

// Whether the open database file is whole: the engine's own quick check of every page and of
// the file's structure, and a file that ends where its last page ends (a file cut off in the
// middle of a page reads as zeros there). Damaged, naming the first fault found, or success.
// Run inside the read transaction whose rows it vouches for, which then holds the file's lock,
// with the length of the open file measured under that lock: the length and the count of pages
// are of the same state.
[[nodiscard]] Status checkDatabaseFile(sqlite3* db, qint64 fileBytes);

} // namespace qb::sqlite

#pragma once

#include "FileStamp.h"
#include "Status.h"

#include <QString>
#include <optional>
#include <sqlite3.h>

namespace qb::sqlite {

// The database file a connection holds open, which need not be the one its path names now:
// another program may have put another file in its place. Read inside a transaction that
// holds the file's lock, these are figures of the one state the transaction sees.

// The length of the file the connection holds, from the open file itself.
[[nodiscard]] Status heldFileBytes(sqlite3* db, qint64& bytes);

// The stamp of the file the connection holds, while the path names that file; none where the
// path names another file or none, and none when it fails.
[[nodiscard]] Status heldFileStamp(sqlite3* db, const QString& path,
                                   std::optional<FileStamp>& stamp);

} // namespace qb::sqlite

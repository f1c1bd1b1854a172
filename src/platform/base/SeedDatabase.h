#pragma once

#include "Status.h"

#include <QString>

namespace qb {

// Creates the database file from an SQL text, all or nothing, but only where no file exists:
// an existing database, with the user's records, is never touched. `created` says which.
[[nodiscard]] Status seedDatabase(const QString& sqlPath, const QString& dbPath, bool& created);

} // namespace qb

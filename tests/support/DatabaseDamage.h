#pragma once

#include <QString>

namespace qb::testing {

// Damage to a database file of 4096-byte pages, done behind SQLite's back.

// Overwrites the page with random bytes, always the same ones.
void writeRandomPage(const QString& path, int page);
// Cuts the file off 1,904 bytes into the page: inside it, not at its boundary.
void cutInsidePage(const QString& path, int page);

} // namespace qb::testing

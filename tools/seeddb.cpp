// Build step: creates a shipped database from its SQL text where none exists yet.
#include "SeedDatabase.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: seeddb <sql-file> <database-file>\n");
        return 2;
    }
    bool created = false;
    const qb::Status seeded =
        qb::seedDatabase(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), created);
    if (!seeded.ok()) {
        std::fprintf(stderr, "seeddb: %s\n", qPrintable(seeded.errorText()));
        return 1;
    }
    return 0;
}

#include "RowChanges.h"

#include "NameCompare.h"

#include <cstring>

namespace qb {

RowChanges::RowChanges(sqlite3* db, const QString& table) : m_db(db), m_table(table) {
    sqlite3_update_hook(m_db, &RowChanges::onChange, this);
}

RowChanges::~RowChanges() {
    sqlite3_update_hook(m_db, nullptr, nullptr);
}

bool RowChanges::otherThan(sqlite3_int64 rowid) const {
    return m_several || (m_first && *m_first != rowid);
}

void RowChanges::onChange(void* watch, int /*operation*/, const char* database, const char* table,
                          sqlite3_int64 rowid) {
    auto& changes = *static_cast<RowChanges*>(watch);
    // Tables are named as SQLite matches names; a trigger's log in another table is no row
    // of this one.
    if (std::strcmp(database, "main") != 0 ||
        !sameColumnName(QString::fromUtf8(table), changes.m_table)) {
        return;
    }
    if (!changes.m_first) {
        changes.m_first = rowid;
    } else if (*changes.m_first != rowid) {
        changes.m_several = true;
    }
}

} // namespace qb

#pragma once

#include <QString>
#include <optional>
#include <sqlite3.h>

namespace qb {

// The rows of one table that the connection's statements change while the watch lasts, as
// SQLite's update hook tells them: a statement's own rows and its triggers'. A row that a
// REPLACE conflict clause deletes is not told.
class RowChanges {
public:
    RowChanges(sqlite3* db, const QString& table);
    ~RowChanges();
    RowChanges(const RowChanges&) = delete;
    RowChanges& operator=(const RowChanges&) = delete;

    // Whether a row other than `rowid` changed.
    bool otherThan(sqlite3_int64 rowid) const;

private:
    static void onChange(void* watch, int operation, const char* database, const char* table,
                         sqlite3_int64 rowid);

    sqlite3* m_db;
    QString m_table;
    std::optional<sqlite3_int64> m_first;
    bool m_several = false;
};

} // namespace qb

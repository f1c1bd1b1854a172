#pragma once

#include <QString>

struct sqlite3;

namespace qb {
class DataControl;
}

namespace qb::testing {

// Another program's own connection to a database file.
class OtherConnection {
public:
    explicit OtherConnection(const QString& path);
    // Closing rolls back what is not committed, so a held lock ends with the connection.
    ~OtherConnection();
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    // Runs SQL; a failure fails the test.
    void exec(const QString& sql) const;
    // Takes the write lock, held until a commit or the connection's end.
    void holdWriteLock() const;
    // Takes the write lock and runs the SQL in it; the control's next wait for the lock hands
    // over to this connection, which commits (no sleeping). The control's busy handler then
    // refers to this connection: reset it, or end the control first.
    void actDuringLockWait(DataControl& data, const QString& sql) const;

private:
    sqlite3* m_db = nullptr;
};

} // namespace qb::testing

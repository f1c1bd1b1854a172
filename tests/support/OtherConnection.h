#pragma once

#include <QString>
#include <functional>

struct sqlite3;

namespace qb {
class DataControl;
}

namespace qb::testing {

// Another program's own connection to a database file.
class OtherConnection {
public:
    // The lock the other program holds: Write lets readers on, Exclusive keeps them waiting too.
    enum class Lock { Write, Exclusive };

    explicit OtherConnection(const QString& path);
    // Closing rolls back what is not committed, so a held lock ends with the connection.
    ~OtherConnection();
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    // Runs SQL; a failure fails the test.
    void exec(const QString& sql) const;
    // Takes the write lock, held until a commit or the connection's end.
    void holdWriteLock() const;
    // Takes the lock; the control's next wait for it hands over to this connection, which runs
    // the SQL and commits (no sleeping). The control's busy handler then refers to this
    // connection: reset it, or end the control first.
    void actDuringLockWait(DataControl& data, const QString& sql, Lock lock = Lock::Write) const;
    // The same with any act of the other program's before its commit.
    void actDuringLockWait(DataControl& data, std::function<void()> act, Lock lock) const;

private:
    sqlite3* m_db = nullptr;
};

// Puts the file in place of the database at `path` as a sync tool does, in one rename; the
// file there before stays reachable as `aside`.
void putInPlace(const QString& file, const QString& path, const QString& aside);
// Points the symbolic link at `path` at another file, in one rename of a new link over it.
void repointLink(const QString& path, const QString& file);

} // namespace qb::testing

/*
 * Gives a test a second SQLite connection to the program's database file, so it can take a write
 * or exclusive lock and act while the program's DataControl waits on it. The lock-wait calls
 * install a busy handler on the control that captures this connection, so the connection has to
 * outlive that handler. The two free functions swap the file or link under the program's path in
 * one rename.
 */
#include "OtherConnection.h"

#include <DataControl.h>

#include <cstdio>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace qb::testing {

OtherConnection::OtherConnection(const QString& path) {
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &m_db), SQLITE_OK);
}

OtherConnection::~OtherConnection() {
    sqlite3_close(m_db);
}

void OtherConnection::exec(const QString& sql) const {
    char* error = nullptr;
    // sqlite3_exec fills error with a message it allocated, which sqlite3_free releases; when it
    // leaves none, the connection's last error message is reported instead.
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << "SQL failed: " << (error != nullptr ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
    }
}

void OtherConnection::holdWriteLock() const {
    exec(QStringLiteral("BEGIN IMMEDIATE;"));
}

void OtherConnection::actDuringLockWait(DataControl& data, const QString& sql, Lock lock) const {
    // The SQL overload wraps the statement in a lambda that captures this and the text by value,
    // then defers to the general overload.
    actDuringLockWait(
        data, [this, sql] { exec(sql); }, lock);
}

void OtherConnection::actDuringLockWait(DataControl& data, std::function<void()> act,
                                        Lock lock) const {
    // Write maps to BEGIN IMMEDIATE and Exclusive to BEGIN EXCLUSIVE; the transaction stays open
    // until the handler's COMMIT or the connection closes.
    exec(lock == Lock::Write ? QStringLiteral("BEGIN IMMEDIATE;")
                             : QStringLiteral("BEGIN EXCLUSIVE;"));
    // Once: a later wait of the control's is for someone else's lock.
    data.setBusyHandler([this, act = std::move(act), done = false](int) mutable {
        if (done) {
            return false;
        }
        done = true;
        act();
        exec(QStringLiteral("COMMIT;"));
        return true;
    });
}

void putInPlace(const QString& file, const QString& path, const QString& aside) {
    // link gives the current database file the second name `aside` before the rename replaces
    // `path`. ASSERT_EQ returns from this function on failure, so a failed link skips the rename.
    ASSERT_EQ(::link(path.toUtf8().constData(), aside.toUtf8().constData()), 0);
    ASSERT_EQ(std::rename(file.toUtf8().constData(), path.toUtf8().constData()), 0);
}

void repointLink(const QString& path, const QString& file) {
    // The new link is made beside the old one as path plus ".new" and renamed over it, so `path`
    // never goes missing. A .new left over from an earlier run makes symlink fail.
    const QByteArray made = (path + QStringLiteral(".new")).toUtf8();
    ASSERT_EQ(::symlink(file.toUtf8().constData(), made.constData()), 0);
    ASSERT_EQ(std::rename(made.constData(), path.toUtf8().constData()), 0);
}

} // namespace qb::testing

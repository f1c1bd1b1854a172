#include "OtherConnection.h"

#include <DataControl.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qb::testing {

OtherConnection::OtherConnection(const QString& path) {
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &m_db), SQLITE_OK);
}

OtherConnection::~OtherConnection() {
    sqlite3_close(m_db);
}

void OtherConnection::exec(const QString& sql) const {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << "SQL failed: " << (error != nullptr ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
    }
}

void OtherConnection::holdWriteLock() const {
    exec(QStringLiteral("BEGIN IMMEDIATE;"));
}

void OtherConnection::actDuringLockWait(DataControl& data, const QString& sql) const {
    holdWriteLock();
    exec(sql);
    data.setBusyHandler([this](int) {
        exec(QStringLiteral("COMMIT;"));
        return true;
    });
}

} // namespace qb::testing

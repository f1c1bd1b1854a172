#pragma once

#include "Status.h"

#include <QString>
#include <memory>
#include <sqlite3.h>

namespace qb::sqlite {

struct CloseConnection {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

// Opens an existing database file for reading and writing (read-only where the file is
// write-protected); never creates one.
[[nodiscard]] Status openExisting(const QString& path, int busyTimeoutMs, Connection& db);

// Quotes a name as an SQL identifier, so that no outside text is ever read as SQL.
QString quoteIdentifier(const QString& name);

// The text of the last error on the connection.
QString errorMessage(sqlite3* db);

// A column of the statement's current row as text.
QString columnText(sqlite3_stmt* statement, int column);

// Damaged for the result codes of a damaged file, else General.
FailureKind failureKindOf(int resultCode);

// One prepared statement. Binding errors are kept and reported by the next step().
class Statement {
public:
    Statement(sqlite3* db, const QString& sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    void bind(int index, const QString& text);
    void bind(int index, double number);
    void bind(int index, sqlite3_int64 number);

    enum class Step { Row, Done, Error };
    Step step();
    // The failure of preparing, binding or stepping, with the statement's context.
    Status failure() const;

    int columnCount() const;
    QString columnName(int column) const;
    sqlite3_stmt* handle() const { return m_stmt; }

private:
    void keepError(int rc);

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    int m_errorCode = SQLITE_OK;
    QString m_error;
};

// Runs a statement that returns no rows.
[[nodiscard]] Status execute(sqlite3* db, const QString& sql);

} // namespace qb::sqlite

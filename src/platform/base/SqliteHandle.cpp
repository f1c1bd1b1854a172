/*
 * Wraps SQLite's C calls for the platform: opening an existing file into an owning Connection,
 * quoting identifiers, reading column text and mapping result codes to a FailureKind. A Statement
 * prepares its SQL when built and keeps the first failing code of prepare, bind or step. step()
 * then answers Error, and failure() turns the kept message into a Status. execute joins both for
 * SQL that returns no rows.
 */
#include "SqliteHandle.h"

namespace qb::sqlite {

Status openExisting(const QString& path, int busyTimeoutMs, Connection& db) {
    db.reset();
    sqlite3* raw = nullptr;
    // One thread uses a connection: the engine need not lock it around every call.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Wrapped before the check because SQLite can return a handle even when opening fails, and the
    // Connection closes it on every return path.
    Connection opened(raw);
    if (rc != SQLITE_OK) {
        // The handle is null only when SQLite could not allocate one; then the text comes from the
        // code alone.
        const QString reason = raw ? errorMessage(raw) : QString::fromUtf8(sqlite3_errstr(rc));
        return Status::failure(
            QStringLiteral("Cannot open the database \"%1\": %2").arg(path, reason));
    }
    // Extended codes give finer detail, and failureKindOf masks them back to the primary code:
    // SQLITE_CORRUPT_VTAB (267) & 0xff is 11, SQLITE_CORRUPT, so it counts as Damaged.
    sqlite3_extended_result_codes(raw, 1);
    // Another copy of the program may be writing: wait for it rather than fail at once.
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    // The caller's Connection was reset at the start, so on failure it holds no handle.
    db = std::move(opened);
    return Status::success();
}

QString quoteIdentifier(const QString& name) {
    QString quoted = name;
    // Inner quotes are doubled: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString columnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(statement, column));
}

QString errorMessage(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

FailureKind failureKindOf(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? FailureKind::Damaged
                                                                 : FailureKind::General;
}

Statement::Statement(sqlite3* db, const QString& sql) : m_db(db) {
    const QByteArray utf8 = sql.toUtf8();
    // A failed prepare leaves m_stmt null, so bind does nothing and step answers Error. SQL
    // holding no statement also leaves it null, without an error; failure() then gives the
    // unknown-error text.
    keepError(sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr));
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

void Statement::bind(int index, const QString& text) {
    if (m_stmt) {
        const QByteArray utf8 = text.toUtf8();
        keepError(
            sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
    }
}

void Statement::bind(int index, double number) {
    if (m_stmt) {
        keepError(sqlite3_bind_double(m_stmt, index, number));
    }
}

void Statement::bind(int index, sqlite3_int64 number) {
    if (m_stmt) {
        keepError(sqlite3_bind_int64(m_stmt, index, number));
    }
}

Statement::Step Statement::step() {
    if (!m_error.isEmpty() || !m_stmt) {
        return Step::Error;
    }
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        return Step::Row;
    }
    if (rc == SQLITE_DONE) {
        return Step::Done;
    }
    keepError(rc);
    return Step::Error;
}

Status Statement::failure() const {
    if (m_error.isEmpty()) {
        return Status::failure(QStringLiteral("Unknown database error"));
    }
    return Status::failure(m_error, failureKindOf(m_errorCode));
}

int Statement::columnCount() const {
    return m_stmt ? sqlite3_column_count(m_stmt) : 0;
}

QString Statement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

void Statement::keepError(int rc) {
    // Only the first error is kept, so later calls on a broken statement never hide its cause.
    if (rc != SQLITE_OK && m_error.isEmpty()) {
        m_errorCode = rc;
        m_error = errorMessage(m_db);
    }
}

Status execute(sqlite3* db, const QString& sql) {
    Statement statement(db, sql);
    if (statement.step() == Statement::Step::Error) {
        return statement.failure();
    }
    return Status::success();
}

} // namespace qb::sqlite

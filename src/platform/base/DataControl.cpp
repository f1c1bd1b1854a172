#include "DataControl.h"

#include "NameCompare.h"

#include <algorithm>

namespace qb {

namespace {

const QString kNoCurrentRecord = QStringLiteral("No current record.");

FieldValue readValue(sqlite3_stmt* stmt, int column) {
    FieldValue value;
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        value.kind = FieldValue::Kind::Number;
        value.number = sqlite3_column_double(stmt, column);
        break;
    default: {
        value.kind = FieldValue::Kind::Text;
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        value.text = QString::fromUtf8(bytes, sqlite3_column_bytes(stmt, column));
        break;
    }
    }
    return value;
}

} // namespace

DataControl::DataControl(int busyTimeoutMs) : m_busyTimeoutMs(busyTimeoutMs) {}

DbStatus DataControl::Refresh() {
    clearBuffer();
    m_row.reset();
    m_position.reset();
    m_columns.clear();
    m_db.reset();
    m_openTable = m_recordSource;
    if (m_databaseName.isEmpty()) {
        return DbStatus::failure(QStringLiteral("No database name is set."));
    }
    sqlite::Connection db;
    if (DbStatus opened = sqlite::openExisting(m_databaseName, m_busyTimeoutMs, db); !opened.ok()) {
        return opened;
    }
    sqlite::Statement columns(db.get(),
                              QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quotedTable()));
    if (columns.step() == sqlite::Statement::Step::Error) {
        return DbStatus::failure(
            QStringLiteral("Cannot read table \"%1\" of \"%2\": %3")
                .arg(m_openTable, m_databaseName, columns.failure().errorText()));
    }
    for (int column = 0; column < columns.columnCount(); ++column) {
        m_columns.append(columns.columnName(column));
    }
    m_db = std::move(db);
    return MoveFirst();
}

DbStatus DataControl::MoveFirst() {
    clearBuffer();
    return moveAfter(std::nullopt);
}

DbStatus DataControl::MoveNext() {
    clearBuffer();
    if (!m_position) {
        return DbStatus::failure(kNoCurrentRecord);
    }
    return moveAfter(m_position);
}

DbStatus DataControl::field(int index, FieldValue& value) const {
    if (!m_row) {
        return DbStatus::failure(kNoCurrentRecord);
    }
    if (index < 0 || index >= int(m_row->values.size())) {
        return DbStatus::failure(
            QStringLiteral("Table \"%1\" has no column %2.").arg(m_openTable).arg(index));
    }
    value = m_row->values[size_t(index)];
    return DbStatus::success();
}

DbStatus DataControl::field(const QString& column, FieldValue& value) const {
    const int index = columnIndex(column);
    if (index < 0) {
        return DbStatus::failure(
            QStringLiteral("Table \"%1\" has no column \"%2\".").arg(m_openTable, column));
    }
    return field(index, value);
}

DbStatus DataControl::findName(const QString& name, NameMatch match, bool& found) {
    found = false;
    if (DbStatus refreshed = Refresh(); !refreshed.ok()) {
        return refreshed;
    }
    while (!isEOF()) {
        const FieldValue& stored = m_row->values.front();
        if (stored.kind == FieldValue::Kind::Text &&
            (match == NameMatch::Exact ? stored.text == name
                                       : sameNameIgnoringCase(stored.text, name))) {
            found = true;
            return DbStatus::success();
        }
        if (DbStatus moved = MoveNext(); !moved.ok()) {
            return moved;
        }
    }
    return DbStatus::success();
}

DbStatus DataControl::AddNew() {
    return startBuffer(Pending::Add);
}

DbStatus DataControl::Edit() {
    if (!m_row) {
        clearBuffer();
        return DbStatus::failure(kNoCurrentRecord);
    }
    return startBuffer(Pending::Edit);
}

DbStatus DataControl::setField(const QString& column, const QString& text) {
    Assignment assignment;
    assignment.text = text;
    return assign(column, std::move(assignment));
}

DbStatus DataControl::setField(const QString& column, double number) {
    Assignment assignment;
    assignment.number = number;
    return assign(column, std::move(assignment));
}

DbStatus DataControl::Update() {
    if (m_pending == Pending::None) {
        return DbStatus::failure(QStringLiteral("Update without AddNew or Edit."));
    }
    if (!m_bufferError.isEmpty()) {
        const QString error = m_bufferError;
        clearBuffer();
        return DbStatus::failure(error);
    }
    QStringList columns;
    for (const Assignment& assignment : m_buffer) {
        columns.append(sqlite::quoteIdentifier(m_columns[assignment.column]));
    }
    const Pending mode = m_pending;
    QString sql;
    if (mode == Pending::Add) {
        QStringList placeholders;
        for (size_t i = 1; i <= m_buffer.size(); ++i) {
            placeholders.append(QStringLiteral("?%1").arg(i));
        }
        sql = m_buffer.empty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedTable())
                               : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(quotedTable(), columns.join(QLatin1String(", ")),
                                          placeholders.join(QLatin1String(", ")));
    } else {
        QStringList sets;
        for (int i = 0; i < columns.size(); ++i) {
            sets.append(QStringLiteral("%1 = ?%2").arg(columns[i]).arg(i + 1));
        }
        // An edit that sets nothing still proves that the row is there.
        const QString setList =
            sets.isEmpty() ? QStringLiteral("_rowid_ = _rowid_") : sets.join(QLatin1String(", "));
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_ = ?%3")
                  .arg(quotedTable(), setList)
                  .arg(m_buffer.size() + 1);
    }
    sqlite::Statement statement(m_db.get(), sql);
    int index = 1;
    for (const Assignment& assignment : m_buffer) {
        if (assignment.text) {
            statement.bind(index++, *assignment.text);
        } else {
            statement.bind(index++, assignment.number);
        }
    }
    if (mode == Pending::Edit) {
        statement.bind(index, m_row->rowid);
    }
    clearBuffer();
    if (DbStatus written = writeInTransaction(statement); !written.ok()) {
        return written;
    }
    reloadRow(mode == Pending::Add ? sqlite3_last_insert_rowid(m_db.get()) : m_row->rowid);
    return DbStatus::success();
}

DbStatus DataControl::Delete() {
    clearBuffer();
    if (!m_row) {
        return DbStatus::failure(kNoCurrentRecord);
    }
    sqlite::Statement statement(
        m_db.get(), QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?1").arg(quotedTable()));
    statement.bind(1, m_row->rowid);
    if (DbStatus written = writeInTransaction(statement); !written.ok()) {
        return written;
    }
    m_row.reset();
    return DbStatus::success();
}

DbStatus DataControl::requireOpen() const {
    if (!m_db) {
        return DbStatus::failure(
            QStringLiteral("The database \"%1\" is not open.").arg(m_databaseName));
    }
    return DbStatus::success();
}

DbStatus DataControl::moveAfter(std::optional<sqlite3_int64> rowid) {
    m_row.reset();
    m_position.reset();
    if (DbStatus open = requireOpen(); !open.ok()) {
        return open;
    }
    const QString where = rowid ? QStringLiteral("WHERE _rowid_ > ?1 ") : QString();
    sqlite::Statement statement(
        m_db.get(), QStringLiteral("SELECT _rowid_, * FROM %1 %2ORDER BY _rowid_ LIMIT 1")
                        .arg(quotedTable(), where));
    if (rowid) {
        statement.bind(1, *rowid);
    }
    return takeRow(statement);
}

DbStatus DataControl::takeRow(sqlite::Statement& statement) {
    switch (statement.step()) {
    case sqlite::Statement::Step::Done:
        return DbStatus::success();
    case sqlite::Statement::Step::Error:
        return statement.failure();
    case sqlite::Statement::Step::Row:
        break;
    }
    Row row;
    row.rowid = sqlite3_column_int64(statement.handle(), 0);
    for (int column = 1; column < statement.columnCount(); ++column) {
        row.values.push_back(readValue(statement.handle(), column));
    }
    m_position = row.rowid;
    m_row = std::move(row);
    return DbStatus::success();
}

void DataControl::reloadRow(sqlite3_int64 rowid) {
    m_row.reset();
    m_position = rowid;
    sqlite::Statement statement(
        m_db.get(),
        QStringLiteral("SELECT _rowid_, * FROM %1 WHERE _rowid_ = ?1").arg(quotedTable()));
    statement.bind(1, rowid);
    // The write is stored; a row that cannot be read back just leaves no current row.
    if (!takeRow(statement).ok()) {
        m_row.reset();
    }
}

DbStatus DataControl::startBuffer(Pending mode) {
    clearBuffer();
    if (DbStatus open = requireOpen(); !open.ok()) {
        return open;
    }
    m_pending = mode;
    return DbStatus::success();
}

DbStatus DataControl::assign(const QString& column, Assignment assignment) {
    if (m_pending == Pending::None) {
        return DbStatus::failure(QStringLiteral("A field is set without AddNew or Edit."));
    }
    assignment.column = columnIndex(column);
    if (assignment.column < 0) {
        DbStatus failed = DbStatus::failure(
            QStringLiteral("Table \"%1\" has no column \"%2\".").arg(m_openTable, column));
        if (m_bufferError.isEmpty()) {
            m_bufferError = failed.errorText();
        }
        return failed;
    }
    auto same = std::find_if(m_buffer.begin(), m_buffer.end(), [&](const Assignment& existing) {
        return existing.column == assignment.column;
    });
    if (same != m_buffer.end()) {
        *same = std::move(assignment);
    } else {
        m_buffer.push_back(std::move(assignment));
    }
    return DbStatus::success();
}

DbStatus DataControl::writeInTransaction(sqlite::Statement& statement) {
    sqlite3* db = m_db.get();
    // IMMEDIATE takes the write lock up front, waiting out another copy within the busy timeout.
    if (DbStatus begun = sqlite::execute(db, QStringLiteral("BEGIN IMMEDIATE")); !begun.ok()) {
        return begun;
    }
    DbStatus result = DbStatus::success();
    if (statement.step() == sqlite::Statement::Step::Error) {
        result = statement.failure();
    } else if (sqlite3_changes(db) != 1) {
        result = DbStatus::failure(
            QStringLiteral("The record is no longer in table \"%1\".").arg(m_openTable));
    } else {
        result = sqlite::execute(db, QStringLiteral("COMMIT"));
    }
    if (!result.ok() && !sqlite3_get_autocommit(db)) {
        static_cast<void>(sqlite::execute(db, QStringLiteral("ROLLBACK")));
    }
    return result;
}

int DataControl::columnIndex(const QString& column) const {
    // Column names are matched as SQLite matches them, without regard to ASCII case.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

void DataControl::clearBuffer() {
    m_pending = Pending::None;
    m_buffer.clear();
    m_bufferError.clear();
}

} // namespace qb

#include "DataControl.h"

#include "NameCompare.h"
#include "SqliteHandle.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

namespace {

const QString kNoCurrentRecord = QStringLiteral("No current record.");

} // namespace

class DataControl::Impl {
public:
    void setDatabaseName(const QString& path) { m_databaseName = path; }
    void setRecordSource(const QString& table) { m_recordSource = table; }
    void setBusyTimeout(int milliseconds) { m_busyTimeoutMs = milliseconds; }

    [[nodiscard]] Status refresh();
    void close();
    [[nodiscard]] Status moveFirst();
    [[nodiscard]] Status moveNext();
    bool isEOF() const { return !m_current.has_value(); }
    const QStringList& columnNames() const { return m_columns; }
    bool hasColumn(const QString& column) const { return columnIndex(column) >= 0; }
    [[nodiscard]] Status field(int index, FieldValue& value) const;
    [[nodiscard]] Status field(const QString& column, FieldValue& value) const;
    [[nodiscard]] Status findName(const QString& name, NameMatch match, bool& found);
    [[nodiscard]] Status addNew();
    [[nodiscard]] Status edit();
    [[nodiscard]] Status setField(const QString& column, const QString& text);
    [[nodiscard]] Status setField(const QString& column, double number);
    [[nodiscard]] Status update();
    [[nodiscard]] Status remove();

private:
    struct Assignment {
        int column = 0;
        std::optional<QString> text;
        double number = 0.0;
    };
    enum class Pending { None, Add, Edit };
    // One stored value, small so that a large table is read into little memory: a number, a
    // text (by its place among the texts) or nothing.
    struct Cell {
        double number = 0.0;
        std::uint32_t text = 0;
        FieldValue::Kind kind = FieldValue::Kind::Null;
    };

    [[nodiscard]] Status requireOpen() const;
    [[nodiscard]] Status readTable(sqlite::Statement& scan);
    // Makes the row at the index current; past the last row, the end of the table.
    [[nodiscard]] Status moveTo(std::size_t row);
    std::size_t rowCount() const { return m_rowids.size(); }
    const Cell& cell(std::size_t row, int column) const {
        return m_cells[row * std::size_t(m_columns.size()) + std::size_t(column)];
    }
    // The values of the statement's columns from 1 on.
    void readCells(sqlite3_stmt* stmt, std::vector<Cell>& cells);
    // Reads the written row back into the rowset at its rowid's place and makes it current; a
    // row that cannot be read back leaves no current row, the next move going on after it.
    void reloadRow(sqlite3_int64 rowid);
    void eraseRow(std::size_t row);
    [[nodiscard]] Status startBuffer(Pending mode);
    [[nodiscard]] Status assign(const QString& column, Assignment assignment);
    [[nodiscard]] Status writeInTransaction(sqlite::Statement& statement);
    int columnIndex(const QString& column) const;
    QString quotedTable() const { return sqlite::quoteIdentifier(m_openTable); }
    void clearBuffer();

    int m_busyTimeoutMs = kDefaultBusyTimeoutMs;
    QString m_databaseName;
    QString m_recordSource;
    sqlite::Connection m_db;
    QString m_openTable; // the record source as last refreshed
    QStringList m_columns;
    // The rowset in rowid order: each row's rowid, and its values one row after the other;
    // a deleted or rewritten row's texts stay behind until the next Refresh.
    std::vector<sqlite3_int64> m_rowids;
    std::vector<Cell> m_cells;
    std::vector<QString> m_texts;
    // The fault that ended the reading of the table early, reported by the move that reaches it.
    Status m_readFault = Status::success();
    std::optional<std::size_t> m_current;
    // The row the next MoveNext makes current; kept when the current row is deleted.
    std::optional<std::size_t> m_next;
    Pending m_pending = Pending::None;
    std::vector<Assignment> m_buffer;
    QString m_bufferError;
};

DataControl::DataControl() : m_impl(std::make_unique<Impl>()) {}

DataControl::~DataControl() = default;

void DataControl::setDatabaseName(const QString& path) {
    m_impl->setDatabaseName(path);
}

void DataControl::setRecordSource(const QString& table) {
    m_impl->setRecordSource(table);
}

void DataControl::setBusyTimeout(int milliseconds) {
    m_impl->setBusyTimeout(milliseconds);
}

Status DataControl::Refresh() {
    return m_impl->refresh();
}

void DataControl::close() {
    m_impl->close();
}

Status DataControl::MoveFirst() {
    return m_impl->moveFirst();
}

Status DataControl::MoveNext() {
    return m_impl->moveNext();
}

bool DataControl::isEOF() const {
    return m_impl->isEOF();
}

const QStringList& DataControl::columnNames() const {
    return m_impl->columnNames();
}

bool DataControl::hasColumn(const QString& column) const {
    return m_impl->hasColumn(column);
}

Status DataControl::field(int index, FieldValue& value) const {
    return m_impl->field(index, value);
}

Status DataControl::field(const QString& column, FieldValue& value) const {
    return m_impl->field(column, value);
}

Status DataControl::findName(const QString& name, NameMatch match, bool& found) {
    return m_impl->findName(name, match, found);
}

Status DataControl::AddNew() {
    return m_impl->addNew();
}

Status DataControl::Edit() {
    return m_impl->edit();
}

Status DataControl::setField(const QString& column, const QString& text) {
    return m_impl->setField(column, text);
}

Status DataControl::setField(const QString& column, double number) {
    return m_impl->setField(column, number);
}

Status DataControl::Update() {
    return m_impl->update();
}

Status DataControl::Delete() {
    return m_impl->remove();
}

void DataControl::Impl::close() {
    clearBuffer();
    m_current.reset();
    m_next.reset();
    m_rowids.clear();
    m_cells.clear();
    m_texts.clear();
    m_readFault = Status::success();
    m_columns.clear();
    m_db.reset();
}

Status DataControl::Impl::refresh() {
    close();
    m_openTable = m_recordSource;
    if (m_databaseName.isEmpty()) {
        return Status::failure(QStringLiteral("No database name is set."));
    }
    sqlite::Connection db;
    if (Status opened = sqlite::openExisting(m_databaseName, m_busyTimeoutMs, db); !opened.ok()) {
        return opened;
    }
    // One statement reads the whole table; it is done before Refresh returns, so no read lock
    // is held while the rows are shown.
    sqlite::Statement scan(
        db.get(), QStringLiteral("SELECT _rowid_, * FROM %1 ORDER BY _rowid_").arg(quotedTable()));
    if (scan.columnCount() == 0) {
        return Status::failure(QStringLiteral("Cannot read table \"%1\" of \"%2\": %3")
                                   .arg(m_openTable, m_databaseName, scan.failure().errorText()));
    }
    for (int column = 1; column < scan.columnCount(); ++column) {
        m_columns.append(scan.columnName(column));
    }
    m_db = std::move(db);
    m_readFault = readTable(scan);
    return moveTo(0);
}

Status DataControl::Impl::readTable(sqlite::Statement& scan) {
    for (;;) {
        switch (scan.step()) {
        case sqlite::Statement::Step::Done:
            return Status::success();
        case sqlite::Statement::Step::Error:
            return scan.failure();
        case sqlite::Statement::Step::Row:
            break;
        }
        m_rowids.push_back(sqlite3_column_int64(scan.handle(), 0));
        readCells(scan.handle(), m_cells);
    }
}

void DataControl::Impl::readCells(sqlite3_stmt* stmt, std::vector<Cell>& cells) {
    for (int column = 1; column <= m_columns.size(); ++column) {
        Cell value;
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
            value.text = std::uint32_t(m_texts.size());
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            m_texts.push_back(QString::fromUtf8(bytes, sqlite3_column_bytes(stmt, column)));
            break;
        }
        }
        cells.push_back(value);
    }
}

Status DataControl::Impl::moveFirst() {
    clearBuffer();
    if (Status open = requireOpen(); !open.ok()) {
        m_current.reset();
        m_next.reset();
        return open;
    }
    return moveTo(0);
}

Status DataControl::Impl::moveNext() {
    clearBuffer();
    if (!m_next) {
        return Status::failure(kNoCurrentRecord);
    }
    return moveTo(*m_next);
}

Status DataControl::Impl::moveTo(std::size_t row) {
    m_current.reset();
    m_next.reset();
    if (row < rowCount()) {
        m_current = row;
        m_next = row + 1;
        return Status::success();
    }
    return m_readFault;
}

Status DataControl::Impl::field(int index, FieldValue& value) const {
    if (!m_current) {
        return Status::failure(kNoCurrentRecord);
    }
    if (index < 0 || index >= m_columns.size()) {
        return Status::failure(
            QStringLiteral("Table \"%1\" has no column %2.").arg(m_openTable).arg(index));
    }
    const Cell& stored = cell(*m_current, index);
    value.kind = stored.kind;
    value.number = stored.kind == FieldValue::Kind::Number ? stored.number : 0.0;
    value.text = stored.kind == FieldValue::Kind::Text ? m_texts[stored.text] : QString();
    return Status::success();
}

Status DataControl::Impl::field(const QString& column, FieldValue& value) const {
    const int index = columnIndex(column);
    if (index < 0) {
        return Status::failure(
            QStringLiteral("Table \"%1\" has no column \"%2\".").arg(m_openTable, column));
    }
    return field(index, value);
}

Status DataControl::Impl::findName(const QString& name, NameMatch match, bool& found) {
    found = false;
    if (Status refreshed = refresh(); !refreshed.ok()) {
        return refreshed;
    }
    const QString wanted = match == NameMatch::Exact ? name : foldedName(name);
    for (std::size_t row = 0; row < rowCount(); ++row) {
        const Cell& stored = cell(row, 0);
        if (stored.kind != FieldValue::Kind::Text) {
            continue;
        }
        const QString& text = m_texts[stored.text];
        if (match == NameMatch::Exact ? text == wanted : hasFoldedName(text, wanted)) {
            found = true;
            return moveTo(row);
        }
    }
    return moveTo(rowCount());
}

Status DataControl::Impl::addNew() {
    return startBuffer(Pending::Add);
}

Status DataControl::Impl::edit() {
    if (!m_current) {
        clearBuffer();
        return Status::failure(kNoCurrentRecord);
    }
    return startBuffer(Pending::Edit);
}

Status DataControl::Impl::setField(const QString& column, const QString& text) {
    Assignment assignment;
    assignment.text = text;
    return assign(column, std::move(assignment));
}

Status DataControl::Impl::setField(const QString& column, double number) {
    Assignment assignment;
    assignment.number = number;
    return assign(column, std::move(assignment));
}

Status DataControl::Impl::update() {
    if (m_pending == Pending::None) {
        return Status::failure(QStringLiteral("Update without AddNew or Edit."));
    }
    if (!m_bufferError.isEmpty()) {
        const QString error = m_bufferError;
        clearBuffer();
        return Status::failure(error);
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
        statement.bind(index, m_rowids[*m_current]);
    }
    clearBuffer();
    if (Status written = writeInTransaction(statement); !written.ok()) {
        return written;
    }
    reloadRow(mode == Pending::Add ? sqlite3_last_insert_rowid(m_db.get()) : m_rowids[*m_current]);
    return Status::success();
}

Status DataControl::Impl::remove() {
    clearBuffer();
    if (!m_current) {
        return Status::failure(kNoCurrentRecord);
    }
    sqlite::Statement statement(
        m_db.get(), QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?1").arg(quotedTable()));
    statement.bind(1, m_rowids[*m_current]);
    if (Status written = writeInTransaction(statement); !written.ok()) {
        return written;
    }
    const std::size_t row = *m_current;
    eraseRow(row);
    m_current.reset();
    m_next = row;
    return Status::success();
}

Status DataControl::Impl::requireOpen() const {
    if (!m_db) {
        return Status::failure(
            QStringLiteral("The database \"%1\" is not open.").arg(m_databaseName));
    }
    return Status::success();
}

void DataControl::Impl::reloadRow(sqlite3_int64 rowid) {
    // The row leaves its old place in the rowset: an edited row is read again, and an added
    // one may take the rowid of a row another copy deleted.
    auto place = std::lower_bound(m_rowids.begin(), m_rowids.end(), rowid);
    const std::size_t row = std::size_t(place - m_rowids.begin());
    if (place != m_rowids.end() && *place == rowid) {
        eraseRow(row);
    }
    m_current.reset();
    m_next = row;
    sqlite::Statement statement(
        m_db.get(),
        QStringLiteral("SELECT _rowid_, * FROM %1 WHERE _rowid_ = ?1").arg(quotedTable()));
    statement.bind(1, rowid);
    // The write is stored; a row that cannot be read back just leaves no current row.
    if (statement.step() != sqlite::Statement::Step::Row ||
        statement.columnCount() != m_columns.size() + 1) {
        return;
    }
    std::vector<Cell> cells;
    readCells(statement.handle(), cells);
    m_rowids.insert(m_rowids.begin() + std::ptrdiff_t(row), rowid);
    m_cells.insert(m_cells.begin() + std::ptrdiff_t(row * std::size_t(m_columns.size())),
                   cells.begin(), cells.end());
    m_current = row;
    m_next = row + 1;
}

void DataControl::Impl::eraseRow(std::size_t row) {
    const auto columns = std::ptrdiff_t(m_columns.size());
    m_rowids.erase(m_rowids.begin() + std::ptrdiff_t(row));
    const auto first = m_cells.begin() + std::ptrdiff_t(row) * columns;
    m_cells.erase(first, first + columns);
}

Status DataControl::Impl::startBuffer(Pending mode) {
    clearBuffer();
    if (Status open = requireOpen(); !open.ok()) {
        return open;
    }
    m_pending = mode;
    return Status::success();
}

Status DataControl::Impl::assign(const QString& column, Assignment assignment) {
    if (m_pending == Pending::None) {
        return Status::failure(QStringLiteral("A field is set without AddNew or Edit."));
    }
    assignment.column = columnIndex(column);
    if (assignment.column < 0) {
        Status failed = Status::failure(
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
    return Status::success();
}

Status DataControl::Impl::writeInTransaction(sqlite::Statement& statement) {
    sqlite3* db = m_db.get();
    // IMMEDIATE takes the write lock up front, waiting out another copy within the busy timeout.
    if (Status begun = sqlite::execute(db, QStringLiteral("BEGIN IMMEDIATE")); !begun.ok()) {
        return begun;
    }
    Status result = Status::success();
    if (statement.step() == sqlite::Statement::Step::Error) {
        result = statement.failure();
    } else if (sqlite3_changes(db) != 1) {
        result = Status::failure(
            QStringLiteral("The record is no longer in table \"%1\".").arg(m_openTable));
    } else {
        result = sqlite::execute(db, QStringLiteral("COMMIT"));
    }
    if (!result.ok() && !sqlite3_get_autocommit(db)) {
        // The write's own fault is the one to report. A rollback fails only where the disk or
        // memory gives out; the transaction then ends at the latest when the next Refresh
        // closes the connection.
        static_cast<void>(sqlite::execute(db, QStringLiteral("ROLLBACK")));
    }
    return result;
}

int DataControl::Impl::columnIndex(const QString& column) const {
    // Column names are matched as SQLite matches them, without regard to ASCII case.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

void DataControl::Impl::clearBuffer() {
    m_pending = Pending::None;
    m_buffer.clear();
    m_bufferError.clear();
}

} // namespace qb

#include "DataControl.h"

#include "DatabaseCheck.h"
#include "HeldFile.h"
#include "NameCompare.h"
#include "NumberText.h"
#include "RowChanges.h"
#include "SqliteHandle.h"
#include "TableRows.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace qb {

namespace {

const QString kNoCurrentRecord = QStringLiteral("No current record.");
// How often a read opens the file under the path anew when another file takes its place while
// it is opened.
constexpr int kOpenAttempts = 3;

FieldValue valueOf(sqlite3_stmt* statement, int column) {
    FieldValue value;
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        value.kind = FieldValue::Kind::Number;
        value.number = sqlite3_column_double(statement, column);
        break;
    default:
        value.kind = FieldValue::Kind::Text;
        value.text = sqlite::columnText(statement, column);
        break;
    }
    return value;
}

} // namespace

class DataControl::Impl {
public:
    void setDatabaseName(const QString& path) { m_databaseName = path; }
    void setRecordSource(const QString& table) { m_recordSource = table; }
    void setBusyTimeout(int milliseconds) {
        m_busyTimeoutMs = milliseconds;
        applyBusyHandling();
    }
    void setBusyHandler(BusyHandler handler);

    [[nodiscard]] Status refresh();
    void close();
    [[nodiscard]] Status moveFirst();
    [[nodiscard]] Status moveNext();
    bool isEOF() const { return !m_current.has_value(); }
    const QStringList& columnNames() const { return m_rows.columns(); }
    TextList names() const { return m_rows.names(); }
    QStringList namesIgnoringCase(const QString& name) const {
        return m_rows.namesIgnoringCase(name);
    }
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
    bool otherRowsChanged() const { return m_otherRowsChanged; }

private:
    struct Assignment {
        int column = 0;
        std::optional<QString> text;
        double number = 0.0;
    };
    enum class Pending { None, Add, Edit, Delete };
    // One write and what it must still find in the table when it runs.
    struct Write {
        Pending mode = Pending::None;
        QString sql;
        std::vector<Assignment> values;  // bound from 1 on, then the rowid of a change
        sqlite3_int64 rowid = 0;         // the row changed or deleted
        std::optional<QString> heldName; // its name when it was read
        std::optional<QString> newName;  // the name stored, where the write sets one
    };
    // What a write stored, as the file holds it inside the write's transaction.
    struct Written {
        sqlite3_int64 rowid = 0;
        std::optional<QString> name; // the row's name, where the row is there
        bool stored = false;         // the row is there (an addition or a change)
        bool otherRows = false;      // the table's own rules changed other rows too
        bool rowsReread = false;     // the rows held were read again inside the transaction
    };

    // A new connection to the file under the path and the rows read in a read transaction of
    // their own; no row current.
    [[nodiscard]] Status reread();
    [[nodiscard]] Status readOnce();
    // Inside the caller's transaction: the lock, the file's state and check, then its rows.
    // Fails as FileReplaced where the path no longer names the file the connection holds;
    // nothing is held after a failure.
    [[nodiscard]] Status readRows();
    [[nodiscard]] Status readLockedRows();
    // Runs `read` in a read transaction of its own: what it finds is of one state of the file.
    [[nodiscard]] Status inReadTransaction(const std::function<Status()>& read) const;
    // Commits where `result` is a success, else rolls back; the one place where a transaction
    // ends, and so where damage it found is remembered.
    [[nodiscard]] Status endTransaction(Status result) const;
    void applyBusyHandling();
    static int onBusy(void* impl, int count);
    bool rowsUsable() const { return m_db && m_rowsValid; }
    [[nodiscard]] Status requireOpen() const;
    void dropConnection();
    [[nodiscard]] Status moveTo(std::size_t row);
    [[nodiscard]] Status fetchCurrentRow() const;
    [[nodiscard]] Status fetchRow(sqlite3_int64 rowid) const;
    Status recordGone() const;
    [[nodiscard]] Status startBuffer(Pending mode);
    [[nodiscard]] Status assign(const QString& column, Assignment assignment);
    [[nodiscard]] Status run(Write write);
    [[nodiscard]] Status writeLocked(const Write& write, Written& written);
    [[nodiscard]] Status execute(const Write& write, Written& written);
    [[nodiscard]] Status replacedDuringWrite();
    [[nodiscard]] Status checkWrite(const Write& write) const;
    [[nodiscard]] Status storedName(Written& written) const;
    [[nodiscard]] Status countRows(qint64& count) const;
    int columnIndex(const QString& column) const;
    QString quotedTable() const { return sqlite::quoteIdentifier(m_openTable); }
    void clearBuffer();
    // The current row as a change or deletion must still find it.
    void holdCurrentRow(Write& write) const;

    int m_busyTimeoutMs = kDefaultBusyTimeoutMs;
    BusyHandler m_busyHandler;
    QString m_databaseName;
    QString m_recordSource;
    sqlite::Connection m_db;
    QString m_openPath;  // the database name as last read
    QString m_openTable; // the record source as last read
    TableRows m_rows;
    bool m_rowsValid = false;
    // What the rows were read from; reads of a row's values, const to the caller, find damage
    // too.
    mutable HeldFile m_file;
    std::optional<std::size_t> m_current;
    // The row the next MoveNext makes current; kept when the current row is deleted.
    std::optional<std::size_t> m_next;
    // The values of the row last read whole, by rowid.
    mutable std::optional<sqlite3_int64> m_fetchedRowid;
    mutable std::vector<FieldValue> m_fetched;
    Pending m_pending = Pending::None;
    std::vector<Assignment> m_buffer;
    QString m_bufferError;
    bool m_otherRowsChanged = false;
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

void DataControl::setBusyHandler(BusyHandler handler) {
    m_impl->setBusyHandler(std::move(handler));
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

TextList DataControl::names() const {
    return m_impl->names();
}

QStringList DataControl::namesIgnoringCase(const QString& name) const {
    return m_impl->namesIgnoringCase(name);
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

bool DataControl::otherRowsChanged() const {
    return m_impl->otherRowsChanged();
}

void DataControl::Impl::setBusyHandler(BusyHandler handler) {
    m_busyHandler = std::move(handler);
    applyBusyHandling();
}

void DataControl::Impl::applyBusyHandling() {
    if (!m_db) {
        return;
    }
    if (m_busyHandler) {
        sqlite3_busy_handler(m_db.get(), &Impl::onBusy, this);
    } else {
        sqlite3_busy_timeout(m_db.get(), m_busyTimeoutMs);
    }
}

int DataControl::Impl::onBusy(void* impl, int count) {
    return static_cast<Impl*>(impl)->m_busyHandler(count) ? 1 : 0;
}

void DataControl::Impl::dropConnection() {
    m_current.reset();
    m_next.reset();
    m_rows.clear();
    m_rowsValid = false;
    m_fetchedRowid.reset();
    m_fetched.clear();
    m_db.reset();
}

void DataControl::Impl::close() {
    clearBuffer();
    dropConnection();
}

Status DataControl::Impl::refresh() {
    clearBuffer();
    if (m_databaseName.isEmpty()) {
        dropConnection();
        return Status::failure(QStringLiteral("No database name is set."));
    }
    if (Status damage = m_file.knownDamage(m_databaseName); !damage.ok()) {
        dropConnection();
        return damage;
    }
    if (rowsUsable() && m_openPath == m_databaseName && m_openTable == m_recordSource &&
        !m_file.changed(m_db.get(), m_openPath)) {
        return moveTo(0);
    }
    if (Status read = reread(); !read.ok()) {
        return read;
    }
    return moveTo(0);
}

Status DataControl::Impl::reread() {
    Status read = readOnce();
    // Another file put under the path while it was opened is opened in its turn.
    for (int attempt = 1; attempt < kOpenAttempts && read.is(FailureKind::FileReplaced);
         ++attempt) {
        read = readOnce();
    }
    return read;
}

Status DataControl::Impl::readOnce() {
    dropConnection();
    m_openPath = m_databaseName;
    m_openTable = m_recordSource;
    sqlite::Connection db;
    if (Status opened = sqlite::openExisting(m_openPath, m_busyTimeoutMs, db); !opened.ok()) {
        return opened;
    }
    m_db = std::move(db);
    applyBusyHandling();
    // One read transaction: the check vouches for the very rows read, and no lock is held
    // once they are.
    if (Status read = inReadTransaction([this] { return readRows(); }); !read.ok()) {
        dropConnection();
        return read;
    }
    return Status::success();
}

Status DataControl::Impl::inReadTransaction(const std::function<Status()>& read) const {
    if (Status begun = sqlite::execute(m_db.get(), QStringLiteral("BEGIN")); !begun.ok()) {
        return begun;
    }
    return endTransaction(read());
}

Status DataControl::Impl::endTransaction(Status result) const {
    sqlite3* db = m_db.get();
    if (result.ok()) {
        result = sqlite::execute(db, QStringLiteral("COMMIT"));
    }
    if (!result.ok()) {
        m_file.transactionFailed(db, m_openPath, result);
        if (!sqlite3_get_autocommit(db)) {
            // The transaction's own fault is the one to report. A rollback fails only where
            // the disk or memory gives out; the transaction then ends with the connection.
            static_cast<void>(sqlite::execute(db, QStringLiteral("ROLLBACK")));
        }
    }
    return result;
}

Status DataControl::Impl::readRows() {
    m_current.reset();
    m_next.reset();
    m_rowsValid = false;
    m_fetchedRowid.reset();
    Status read = readLockedRows();
    if (read.ok()) {
        m_rowsValid = true;
    } else {
        m_rows.clear();
        m_file.forget();
    }
    return read;
}

Status DataControl::Impl::readLockedRows() {
    sqlite3* db = m_db.get();
    // The first read takes the file's lock, waiting out another program's write: every figure
    // after it is of the one state the rows are read in.
    if (Status locked = sqlite::execute(db, QStringLiteral("PRAGMA schema_version"));
        !locked.ok()) {
        return locked;
    }
    if (Status taken = m_file.take(db, m_openPath); !taken.ok()) {
        return taken;
    }
    qint64 bytes = 0;
    if (Status measured = heldFileBytes(db, bytes); !measured.ok()) {
        return measured;
    }
    if (Status whole = sqlite::checkDatabaseFile(db, bytes); !whole.ok()) {
        return whole;
    }
    return m_rows.read(db, m_openTable, bytes);
}

Status DataControl::Impl::recordGone() const {
    return Status::failure(
        QStringLiteral("The record is no longer in table \"%1\".").arg(m_openTable),
        FailureKind::RecordGone);
}

Status DataControl::Impl::requireOpen() const {
    if (!rowsUsable()) {
        return Status::failure(
            QStringLiteral("The database \"%1\" is not open.").arg(m_databaseName));
    }
    return Status::success();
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
    if (row < m_rows.size()) {
        m_current = row;
        m_next = row + 1;
    }
    return Status::success();
}

Status DataControl::Impl::field(int index, FieldValue& value) const {
    if (!m_current) {
        return Status::failure(kNoCurrentRecord);
    }
    if (index < 0 || index >= m_rows.columns().size()) {
        return Status::failure(
            QStringLiteral("Table \"%1\" has no column %2.").arg(m_openTable).arg(index));
    }
    if (index == 0) {
        value = FieldValue{};
        if (std::optional<QString> name = m_rows.nameOf(*m_current)) {
            value.kind = FieldValue::Kind::Text;
            value.text = *name;
        }
        return Status::success();
    }
    if (Status fetched = fetchCurrentRow(); !fetched.ok()) {
        return fetched;
    }
    value = m_fetched[std::size_t(index)];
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

Status DataControl::Impl::fetchCurrentRow() const {
    const sqlite3_int64 rowid = m_rows.rowid(*m_current);
    if (m_fetchedRowid == rowid) {
        return Status::success();
    }
    if (Status damage = m_file.knownDamage(m_openPath); !damage.ok()) {
        return damage;
    }
    return inReadTransaction([this, rowid] { return fetchRow(rowid); });
}

Status DataControl::Impl::fetchRow(sqlite3_int64 rowid) const {
    sqlite::Statement query(
        m_db.get(),
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1").arg(quotedTable(), m_rows.rowidName()));
    query.bind(1, rowid);
    switch (query.step()) {
    case sqlite::Statement::Step::Error:
        return query.failure();
    case sqlite::Statement::Step::Done:
        return recordGone();
    case sqlite::Statement::Step::Row:
        break;
    }
    if (query.columnCount() != m_rows.columns().size()) {
        return Status::failure(
            QStringLiteral("The columns of table \"%1\" changed since it was read.")
                .arg(m_openTable));
    }
    // A row id given out again since the read is another record's.
    if (nameOfColumn(query.handle(), 0) != m_rows.nameOf(*m_current)) {
        return recordGone();
    }
    m_fetched.clear();
    for (int column = 0; column < query.columnCount(); ++column) {
        m_fetched.push_back(valueOf(query.handle(), column));
    }
    m_fetchedRowid = rowid;
    return Status::success();
}

Status DataControl::Impl::findName(const QString& name, NameMatch match, bool& found) {
    found = false;
    if (Status refreshed = refresh(); !refreshed.ok()) {
        return refreshed;
    }
    const TableRows::Found row = m_rows.find(name, match);
    found = row.row.has_value();
    static_cast<void>(moveTo(row.row.value_or(m_rows.size())));
    if (row.ambiguous) {
        return Status::failure(
            QStringLiteral("No record of table \"%1\" is named \"%2\" exactly so, and more than "
                           "one is with letter case ignored.")
                .arg(m_openTable, name),
            FailureKind::AmbiguousName);
    }
    return Status::success();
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
    Write write;
    write.mode = m_pending;
    if (write.mode == Pending::Edit) {
        // Every move clears the buffer: the row edited is still the current one.
        holdCurrentRow(write);
    }
    write.values = m_buffer;
    QStringList columns;
    for (const Assignment& assignment : m_buffer) {
        columns.append(sqlite::quoteIdentifier(m_rows.columns()[assignment.column]));
        if (assignment.column == 0) {
            write.newName = assignment.text ? *assignment.text : doubleText(assignment.number);
        }
    }
    if (write.mode == Pending::Add) {
        QStringList placeholders;
        for (std::size_t i = 1; i <= m_buffer.size(); ++i) {
            placeholders.append(QStringLiteral("?%1").arg(i));
        }
        write.sql = m_buffer.empty()
                        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedTable())
                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(quotedTable(), columns.join(QLatin1String(", ")),
                                   placeholders.join(QLatin1String(", ")));
    } else {
        QStringList sets;
        for (int i = 0; i < columns.size(); ++i) {
            sets.append(QStringLiteral("%1 = ?%2").arg(columns[i]).arg(i + 1));
        }
        // An edit that sets nothing still proves that the row is there.
        const QString& rowid = m_rows.rowidName();
        const QString setList =
            sets.isEmpty() ? QStringLiteral("%1 = %1").arg(rowid) : sets.join(QLatin1String(", "));
        write.sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?%4")
                        .arg(quotedTable(), setList, rowid)
                        .arg(m_buffer.size() + 1);
    }
    clearBuffer();
    return run(std::move(write));
}

Status DataControl::Impl::remove() {
    clearBuffer();
    if (!m_current) {
        return Status::failure(kNoCurrentRecord);
    }
    Write write;
    write.mode = Pending::Delete;
    holdCurrentRow(write);
    write.sql =
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?1").arg(quotedTable(), m_rows.rowidName());
    return run(std::move(write));
}

Status DataControl::Impl::run(Write write) {
    m_otherRowsChanged = false;
    if (Status damage = m_file.knownDamage(m_openPath); !damage.ok()) {
        return damage;
    }
    if (Status open = requireOpen(); !open.ok()) {
        return open;
    }
    const bool hadCurrent = m_current.has_value();
    const sqlite3_int64 current = hadCurrent ? m_rows.rowid(*m_current) : 0;
    sqlite3* db = m_db.get();
    // IMMEDIATE takes the write lock up front, waiting out another copy as the busy handling
    // says; from here to COMMIT no other connection changes the file.
    if (Status begun = sqlite::execute(db, QStringLiteral("BEGIN IMMEDIATE")); !begun.ok()) {
        return begun;
    }
    Written written;
    if (Status result = endTransaction(writeLocked(write, written)); !result.ok()) {
        if (result.is(FailureKind::FileReplaced)) {
            return replacedDuringWrite();
        }
        // Rows read with the write's own changes went with its rollback.
        if (written.rowsReread) {
            static_cast<void>(reread());
        }
        // The row that was current stays so where the table still holds it.
        const std::size_t place = m_rows.placeOf(current);
        static_cast<void>(moveTo(hadCurrent && m_rows.has(place, current) ? place : m_rows.size()));
        return result;
    }
    m_file.restamp(db, m_openPath);
    m_fetchedRowid.reset();
    m_otherRowsChanged = written.otherRows;
    const std::size_t place = m_rows.placeOf(written.rowid);
    if (write.mode == Pending::Delete) {
        if (!written.rowsReread) {
            m_rows.erase(place);
        }
        m_current.reset();
        m_next = place;
        return Status::success();
    }
    if (!written.rowsReread) {
        m_rows.store(written.rowid, written.name);
    }
    return moveTo(m_rows.has(place, written.rowid) ? place : m_rows.size());
}

Status DataControl::Impl::replacedDuringWrite() {
    // The rows held, and their row ids, are of a file no longer under the path: the file in
    // its place is read, with no row current, and the write is left to the user to do again.
    if (Status read = reread(); !read.ok()) {
        return read;
    }
    return Status::failure(
        QStringLiteral("Another file was put in place of the database \"%1\" since its records "
                       "were read. The records shown now are that file's.")
            .arg(m_openPath),
        FailureKind::FileReplaced);
}

Status DataControl::Impl::writeLocked(const Write& write, Written& written) {
    // A file put in place of the one read, or a link on the path pointed at another, has
    // another stamp: reading the rows again finds it.
    if (m_file.changed(m_db.get(), m_openPath)) {
        if (Status read = readRows(); !read.ok()) {
            return read;
        }
    }
    if (Status allowed = checkWrite(write); !allowed.ok()) {
        return allowed;
    }
    const std::size_t rowsBefore = m_rows.size();
    if (Status executed = execute(write, written); !executed.ok()) {
        return executed;
    }
    if (write.mode != Pending::Delete) {
        if (Status named = storedName(written); !named.ok()) {
            return named;
        }
        // Rows that a conflict clause of the table replaces go untold: the count shows them.
        qint64 rows = 0;
        if (Status counted = countRows(rows); !counted.ok()) {
            return counted;
        }
        const std::size_t expected = rowsBefore + (write.mode == Pending::Add ? 1 : 0);
        written.otherRows = written.otherRows || !written.stored || std::size_t(rows) != expected;
    }
    if (!written.otherRows) {
        return Status::success();
    }
    // The rows held become the file's as the write leaves it.
    written.rowsReread = true;
    qint64 bytes = 0;
    if (Status measured = heldFileBytes(m_db.get(), bytes); !measured.ok()) {
        return measured;
    }
    return m_rows.read(m_db.get(), m_openTable, bytes);
}

Status DataControl::Impl::execute(const Write& write, Written& written) {
    sqlite3* db = m_db.get();
    const RowChanges changes(db, m_openTable);
    sqlite::Statement statement(db, write.sql);
    int index = 1;
    for (const Assignment& assignment : write.values) {
        if (assignment.text) {
            statement.bind(index++, *assignment.text);
        } else {
            statement.bind(index++, assignment.number);
        }
    }
    if (write.mode != Pending::Add) {
        statement.bind(index, write.rowid);
    }
    if (statement.step() == sqlite::Statement::Step::Error) {
        return statement.failure();
    }
    if (sqlite3_changes(db) == 0) {
        // The row is there: a rule of the table itself set the write aside.
        return Status::failure(
            QStringLiteral("Table \"%1\" took the write without storing it.").arg(m_openTable),
            FailureKind::NothingChanged);
    }
    // A trigger's own insertions leave the statement's row id.
    written.rowid = write.mode == Pending::Add ? sqlite3_last_insert_rowid(db) : write.rowid;
    written.otherRows = changes.otherThan(written.rowid);
    return Status::success();
}

Status DataControl::Impl::checkWrite(const Write& write) const {
    std::optional<std::size_t> place;
    if (write.mode != Pending::Add) {
        const std::size_t row = m_rows.placeOf(write.rowid);
        // Exactly: a name that now differs in letter case may be another record's, as a
        // table made elsewhere may hold both.
        const bool holdsItsName =
            m_rows.has(row, write.rowid) && m_rows.nameOf(row) == write.heldName;
        if (!holdsItsName) {
            return recordGone();
        }
        place = row;
    }
    if (write.newName) {
        // A row may change the letter case of its own name, where another row holds it in a
        // third case too; a name that another row holds exactly so it may not take.
        const bool ownNameRecased = write.mode == Pending::Edit && write.heldName &&
                                    foldedName(*write.heldName) == foldedName(*write.newName);
        const NameMatch taken = ownNameRecased ? NameMatch::Exact : NameMatch::ExactElseIgnoreCase;
        if (m_rows.holdsName(*write.newName, place, taken)) {
            return Status::failure(
                QStringLiteral("Another record of table \"%1\" already holds the name \"%2\".")
                    .arg(m_openTable, *write.newName),
                FailureKind::NameInUse);
        }
    }
    return Status::success();
}

Status DataControl::Impl::storedName(Written& written) const {
    sqlite::Statement query(m_db.get(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1")
                                            .arg(sqlite::quoteIdentifier(m_rows.columns()[0]),
                                                 quotedTable(), m_rows.rowidName()));
    query.bind(1, written.rowid);
    switch (query.step()) {
    case sqlite::Statement::Step::Error:
        return query.failure();
    case sqlite::Statement::Step::Done:
        // A rule of the table took the row away again.
        written.stored = false;
        return Status::success();
    case sqlite::Statement::Step::Row:
        break;
    }
    written.stored = true;
    written.name = nameOfColumn(query.handle(), 0);
    return Status::success();
}

Status DataControl::Impl::countRows(qint64& count) const {
    sqlite::Statement query(m_db.get(),
                            QStringLiteral("SELECT count(*) FROM %1").arg(quotedTable()));
    if (query.step() != sqlite::Statement::Step::Row) {
        return query.failure();
    }
    count = sqlite3_column_int64(query.handle(), 0);
    return Status::success();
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

int DataControl::Impl::columnIndex(const QString& column) const {
    const QStringList& columns = m_rows.columns();
    for (int i = 0; i < columns.size(); ++i) {
        if (sameColumnName(columns[i], column)) {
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

void DataControl::Impl::holdCurrentRow(Write& write) const {
    write.rowid = m_rows.rowid(*m_current);
    write.heldName = m_rows.nameOf(*m_current);
}

} // namespace qb

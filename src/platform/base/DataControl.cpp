#include "DataControl.h"

#include "DatabaseCheck.h"
#include "HeldFile.h"
#include "RowWrite.h"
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

Status fileReplaced(const QString& path) {
    return Status::failure(
        QStringLiteral("Another file was put in place of the database \"%1\" since its records "
                       "were read. The records shown now are that file's.")
            .arg(path),
        FailureKind::FileReplaced);
}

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
    bool rowTakenAway() const { return m_rowTakenAway; }
    std::uint64_t fileSerial() const { return m_file.fileSerial(); }
    [[nodiscard]] Status sameFileAs(std::uint64_t fileSerial) const {
        return !rowsUsable() || fileSerial == m_file.fileSerial() ? Status::success()
                                                                  : fileReplaced(m_openPath);
    }

private:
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
    [[nodiscard]] Status startBuffer(RowWrite::Mode mode);
    [[nodiscard]] Status assign(const QString& column, RowWrite::Value value);
    [[nodiscard]] Status run(const RowWrite& write);
    // Inside the write's transaction: the rows again where the file changed, the checks, the
    // write, and the rows again where the table's own rules changed others or took the row
    // away (`rowsReread`).
    [[nodiscard]] Status writeLocked(const RowWrite& write, Written& written, bool& rowsReread);
    [[nodiscard]] Status replacedDuringWrite();
    int columnIndex(const QString& column) const;
    QString quotedTable() const { return sqlite::quoteIdentifier(m_openTable); }
    void clearBuffer();
    // The current row as a change or deletion must still find it.
    void holdCurrentRow(RowWrite& write) const;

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
    std::optional<RowWrite::Mode> m_pending; // an addition or a change
    std::vector<RowWrite::Value> m_buffer;
    QString m_bufferError;
    bool m_otherRowsChanged = false;
    bool m_rowTakenAway = false;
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

bool DataControl::rowTakenAway() const {
    return m_impl->rowTakenAway();
}

std::uint64_t DataControl::fileSerial() const {
    return m_impl->fileSerial();
}

Status DataControl::sameFileAs(std::uint64_t fileSerial) const {
    return m_impl->sameFileAs(fileSerial);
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
        return recordGone(m_openTable);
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
        return recordGone(m_openTable);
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
    return startBuffer(RowWrite::Mode::Add);
}

Status DataControl::Impl::edit() {
    if (!m_current) {
        clearBuffer();
        return Status::failure(kNoCurrentRecord);
    }
    return startBuffer(RowWrite::Mode::Change);
}

Status DataControl::Impl::setField(const QString& column, const QString& text) {
    RowWrite::Value value;
    value.text = text;
    return assign(column, std::move(value));
}

Status DataControl::Impl::setField(const QString& column, double number) {
    RowWrite::Value value;
    value.number = number;
    return assign(column, std::move(value));
}

Status DataControl::Impl::update() {
    if (!m_pending) {
        return Status::failure(QStringLiteral("Update without AddNew or Edit."));
    }
    if (!m_bufferError.isEmpty()) {
        const QString error = m_bufferError;
        clearBuffer();
        return Status::failure(error);
    }
    RowWrite write;
    write.mode = *m_pending;
    if (write.mode == RowWrite::Mode::Change) {
        // Every move clears the buffer: the row edited is still the current one.
        holdCurrentRow(write);
    }
    write.values = std::move(m_buffer);
    clearBuffer();
    return run(write);
}

Status DataControl::Impl::remove() {
    clearBuffer();
    if (!m_current) {
        return Status::failure(kNoCurrentRecord);
    }
    RowWrite write;
    write.mode = RowWrite::Mode::Delete;
    holdCurrentRow(write);
    return run(write);
}

Status DataControl::Impl::run(const RowWrite& write) {
    m_otherRowsChanged = false;
    m_rowTakenAway = false;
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
    bool rowsReread = false;
    if (Status result = endTransaction(writeLocked(write, written, rowsReread)); !result.ok()) {
        if (result.is(FailureKind::FileReplaced)) {
            return replacedDuringWrite();
        }
        // Rows read with the write's own changes went with its rollback.
        if (rowsReread) {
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
    m_rowTakenAway = written.rowTakenAway;
    const std::size_t place = m_rows.placeOf(written.rowid);
    if (write.mode == RowWrite::Mode::Delete) {
        if (!rowsReread) {
            m_rows.erase(place);
        }
        m_current.reset();
        // A row the table's rules put back is passed over as the deleted one.
        m_next = m_rows.has(place, written.rowid) ? place + 1 : place;
        return Status::success();
    }
    if (!rowsReread) {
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
    return fileReplaced(m_openPath);
}

Status DataControl::Impl::writeLocked(const RowWrite& write, Written& written, bool& rowsReread) {
    // A file put in place of the one read, or a link on the path pointed at another, has
    // another stamp: reading the rows again finds it.
    if (m_file.changed(m_db.get(), m_openPath)) {
        if (Status read = readRows(); !read.ok()) {
            return read;
        }
    }
    if (Status allowed = checkWrite(write, m_rows, m_openTable); !allowed.ok()) {
        return allowed;
    }
    if (Status ran = runWrite(m_db.get(), write, m_rows, m_openTable, written); !ran.ok()) {
        return ran;
    }
    if (!written.otherRows && !written.rowTakenAway) {
        return Status::success();
    }
    // The rows held become the file's as the write leaves it.
    rowsReread = true;
    qint64 bytes = 0;
    if (Status measured = heldFileBytes(m_db.get(), bytes); !measured.ok()) {
        return measured;
    }
    if (Status read = m_rows.read(m_db.get(), m_openTable, bytes); !read.ok()) {
        return read;
    }
    // A row the rules stored anew under another row id keeps the record.
    std::optional<QString> name = write.newName();
    if (!name) {
        name = write.heldName;
    }
    if (written.rowTakenAway && name && m_rows.find(*name, NameMatch::Exact).row) {
        written.rowTakenAway = false;
        written.otherRows = true;
    }
    return Status::success();
}

Status DataControl::Impl::startBuffer(RowWrite::Mode mode) {
    clearBuffer();
    if (Status open = requireOpen(); !open.ok()) {
        return open;
    }
    m_pending = mode;
    return Status::success();
}

Status DataControl::Impl::assign(const QString& column, RowWrite::Value value) {
    if (!m_pending) {
        return Status::failure(QStringLiteral("A field is set without AddNew or Edit."));
    }
    value.column = columnIndex(column);
    if (value.column < 0) {
        Status failed = Status::failure(
            QStringLiteral("Table \"%1\" has no column \"%2\".").arg(m_openTable, column));
        if (m_bufferError.isEmpty()) {
            m_bufferError = failed.errorText();
        }
        return failed;
    }
    auto same = std::find_if(m_buffer.begin(), m_buffer.end(), [&](const RowWrite::Value& set) {
        return set.column == value.column;
    });
    if (same != m_buffer.end()) {
        *same = std::move(value);
    } else {
        m_buffer.push_back(std::move(value));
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
    m_pending.reset();
    m_buffer.clear();
    m_bufferError.clear();
}

void DataControl::Impl::holdCurrentRow(RowWrite& write) const {
    write.rowid = m_rows.rowid(*m_current);
    write.heldName = m_rows.nameOf(*m_current);
}

} // namespace qb

#pragma once

#include "SqliteHandle.h"
#include "Status.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

// One value of the current row.
struct FieldValue {
    enum class Kind { Null, Number, Text };
    Kind kind = Kind::Null;
    double number = 0.0; // Kind::Number only
    QString text;        // Kind::Text only

    bool isNull() const { return kind == Kind::Null; }
};

enum class NameMatch { Exact, IgnoreCase };

// A data control bound to one table of an SQLite database. Refresh reads the whole table in
// rowid order with one statement; the moves then walk that rowset, one current row at a time,
// and the control's own writes keep it up to date. Rows are written one at a time, each write
// one transaction by rowid. Another copy's changes show from the next Refresh on.
class DataControl {
public:
    static constexpr int kDefaultBusyTimeoutMs = 5000;

    explicit DataControl(int busyTimeoutMs = kDefaultBusyTimeoutMs);
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    void setDatabaseName(const QString& path) { m_databaseName = path; }
    void setRecordSource(const QString& table) { m_recordSource = table; }
    // How long a write waits for another connection's lock, from the next Refresh on.
    void setBusyTimeout(int milliseconds) { m_busyTimeoutMs = milliseconds; }

    // Opens the database and reads the table afresh, first row current. Drops a pending
    // AddNew/Edit. A row that cannot be read ends the rowset there; the move that reaches it
    // reports the fault.
    [[nodiscard]] Status Refresh();
    [[nodiscard]] Status MoveFirst();
    // Moves past the last row into the end-of-table state.
    [[nodiscard]] Status MoveNext();
    // True when there is no current row: past the last row, an empty or unopened table.
    bool isEOF() const { return !m_current.has_value(); }
    // The table's columns in their order, as the last successful Refresh found them.
    const QStringList& columnNames() const { return m_columns; }

    [[nodiscard]] Status field(int index, FieldValue& value) const;
    [[nodiscard]] Status field(const QString& column, FieldValue& value) const;

    // Refresh, then the first row whose first column equals the name becomes current; one scan
    // of the table, letter case folded here, not by the database. Not found leaves the
    // end-of-table state; a row without a text name matches nothing.
    [[nodiscard]] Status findName(const QString& name, NameMatch match, bool& found);

    // AddNew or Edit starts a row buffer, setField fills it, Update stores it. A setField that
    // fails spoils the buffer: Update then stores nothing and reports that failure.
    [[nodiscard]] Status AddNew();
    [[nodiscard]] Status Edit();
    [[nodiscard]] Status setField(const QString& column, const QString& text);
    [[nodiscard]] Status setField(const QString& column, double number);
    // After an addition the new row is current; after a change the changed row, read back.
    [[nodiscard]] Status Update();
    // Deletes the current row; afterwards there is no current row, and MoveNext goes on after it.
    [[nodiscard]] Status Delete();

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

    int m_busyTimeoutMs;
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
    std::optional<Status> m_readFault;
    std::optional<std::size_t> m_current;
    // The row the next MoveNext makes current; kept when the current row is deleted.
    std::optional<std::size_t> m_next;
    Pending m_pending = Pending::None;
    std::vector<Assignment> m_buffer;
    QString m_bufferError;
};

} // namespace qb

#pragma once

#include "DbStatus.h"
#include "SqliteHandle.h"

#include <QString>
#include <QStringList>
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

// A data control bound to one table of an SQLite database: the table is read in rowid order,
// one current row at a time, and written one row at a time. Each write is one transaction.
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

    // Opens the database and the table afresh, first row current. Drops a pending AddNew/Edit.
    [[nodiscard]] DbStatus Refresh();
    [[nodiscard]] DbStatus MoveFirst();
    // Moves past the last row into the end-of-table state.
    [[nodiscard]] DbStatus MoveNext();
    // True when there is no current row: past the last row, an empty or unopened table.
    bool isEOF() const { return !m_row.has_value(); }
    // The table's columns in their order, as the last successful Refresh found them.
    const QStringList& columnNames() const { return m_columns; }

    [[nodiscard]] DbStatus field(int index, FieldValue& value) const;
    [[nodiscard]] DbStatus field(const QString& column, FieldValue& value) const;

    // Refresh, then the first row whose first column equals the name becomes current.
    // Not found leaves the end-of-table state; a row without a text name matches nothing.
    [[nodiscard]] DbStatus findName(const QString& name, NameMatch match, bool& found);

    // AddNew or Edit starts a row buffer, setField fills it, Update stores it. A setField that
    // fails spoils the buffer: Update then stores nothing and reports that failure.
    [[nodiscard]] DbStatus AddNew();
    [[nodiscard]] DbStatus Edit();
    [[nodiscard]] DbStatus setField(const QString& column, const QString& text);
    [[nodiscard]] DbStatus setField(const QString& column, double number);
    // After an addition the new row is current; after a change the changed row, read back.
    [[nodiscard]] DbStatus Update();
    // Deletes the current row; afterwards there is no current row, and MoveNext goes on after it.
    [[nodiscard]] DbStatus Delete();

private:
    struct Row {
        sqlite3_int64 rowid = 0;
        std::vector<FieldValue> values;
    };
    struct Assignment {
        int column = 0;
        std::optional<QString> text;
        double number = 0.0;
    };
    enum class Pending { None, Add, Edit };

    [[nodiscard]] DbStatus requireOpen() const;
    [[nodiscard]] DbStatus moveAfter(std::optional<sqlite3_int64> rowid);
    [[nodiscard]] DbStatus takeRow(sqlite::Statement& statement);
    void reloadRow(sqlite3_int64 rowid);
    [[nodiscard]] DbStatus startBuffer(Pending mode);
    [[nodiscard]] DbStatus assign(const QString& column, Assignment assignment);
    [[nodiscard]] DbStatus writeInTransaction(sqlite::Statement& statement);
    int columnIndex(const QString& column) const;
    QString quotedTable() const { return sqlite::quoteIdentifier(m_openTable); }
    void clearBuffer();

    int m_busyTimeoutMs;
    QString m_databaseName;
    QString m_recordSource;
    sqlite::Connection m_db;
    QString m_openTable; // the record source as last refreshed
    QStringList m_columns;
    // Rowid the next MoveNext starts after; kept when the current row is deleted.
    std::optional<sqlite3_int64> m_position;
    std::optional<Row> m_row;
    Pending m_pending = Pending::None;
    std::vector<Assignment> m_buffer;
    QString m_bufferError;
};

} // namespace qb

#pragma once

#include "Status.h"

#include <QString>
#include <QStringList>
#include <memory>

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
// one transaction by rowid. Another copy's changes show from the next Refresh on. The database
// stays behind this interface: windows that hold a data control never see SQLite.
class DataControl {
public:
    static constexpr int kDefaultBusyTimeoutMs = 5000;

    DataControl();
    ~DataControl();
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    void setDatabaseName(const QString& path);
    void setRecordSource(const QString& table);
    // How long a write waits for another connection's lock, from the next Refresh on.
    void setBusyTimeout(int milliseconds);

    // Opens the database and reads the table afresh, first row current. Drops a pending
    // AddNew/Edit. A row that cannot be read ends the rowset there; the move that reaches it
    // reports the fault.
    [[nodiscard]] Status Refresh();
    // Lets go of the database and the rows held: no row is current until the next Refresh.
    void close();
    [[nodiscard]] Status MoveFirst();
    // Moves past the last row into the end-of-table state.
    [[nodiscard]] Status MoveNext();
    // True when there is no current row: past the last row, an empty or unopened table.
    bool isEOF() const;
    // The table's columns in their order, as the last successful Refresh found them.
    const QStringList& columnNames() const;
    // Whether the table has the column, its name matched as SQLite matches it (ASCII case
    // ignored).
    bool hasColumn(const QString& column) const;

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
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace qb

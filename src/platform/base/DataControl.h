#pragma once

#include "NameCompare.h"
#include "Status.h"
#include "TextList.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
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

// A data control bound to one table of an SQLite database whose first column names its rows.
//
// Refresh makes the table's rows current as the file holds them, first row current. The rows
// are read afresh, and the file checked for damage, on the first Refresh and whenever the file
// changed since the last read (another program wrote it, changed its permissions or put
// another file in its place); otherwise the rows already read stay, so that a Refresh of an
// unchanged file costs nothing. Of each row the name is kept; its other values are read when
// asked for. A read meets the whole table or fails: a damaged file gives no rows, and takes no
// write, until it changes.
//
// Rows are told apart by their row ids, under a name of SQLite's for them that no column of the
// table hides; a table without usable row ids is not read. Rows are written one at a time,
// each write one transaction whose checks see the file as it stands then: the file the
// control holds must still be the one under the path (a link on the path is followed anew), a
// change or deletion writes its row only while the row still holds the name it held when read
// (letter case included), and no write stores a name that another row already holds (letter
// case ignored; a row may keep its name however often it is stored, and change its letter
// case while no other row holds the new one exactly so). After every write the rows held are
// the file's: where the table's own rules (its triggers, or a conflict clause that replaces
// rows) changed other rows as well, took the row written away or left a deleted one there,
// they are read again inside the write's transaction. The database stays behind this
// interface: windows that hold a data control never see SQLite.
class DataControl {
public:
    static constexpr int kDefaultBusyTimeoutMs = 5000;
    // Called while the control waits for another connection's lock, with the number of calls
    // before; returns whether to wait on. Without one the control waits the busy timeout.
    using BusyHandler = std::function<bool(int)>;

    DataControl();
    ~DataControl();
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    void setDatabaseName(const QString& path);
    void setRecordSource(const QString& table);
    // How long the control waits for another connection's lock.
    void setBusyTimeout(int milliseconds);
    void setBusyHandler(BusyHandler handler);

    // Drops a pending AddNew/Edit. A damaged file fails as Damaged, with the fault found; a
    // table that cannot be read fails and leaves no rows.
    [[nodiscard]] Status Refresh();
    // Lets go of the database and the rows held: no row is current until the next Refresh.
    // Damage found stays known.
    void close();
    [[nodiscard]] Status MoveFirst();
    // Moves past the last row into the end-of-table state.
    [[nodiscard]] Status MoveNext();
    // True when there is no current row: past the last row, an empty or unopened table.
    bool isEOF() const;
    // The table's columns in their order, as the last successful read found them.
    const QStringList& columnNames() const;
    // Every row's name in table order, as the last read found it and the control's own writes
    // left it (empty where a row has none); shared, not copied.
    TextList names() const;
    // The stored names that equal `name` with letter case ignored, each once, in table order.
    QStringList namesIgnoringCase(const QString& name) const;
    // Whether the table has the column, its name matched as SQLite matches it (ASCII case
    // ignored).
    bool hasColumn(const QString& column) const;

    // The first column reads as the row's name: its text (a number as its text), or Null.
    // Another column's values are read from the file the first time one of the row's is asked
    // for; a row deleted since the last read fails as RecordGone.
    [[nodiscard]] Status field(int index, FieldValue& value) const;
    [[nodiscard]] Status field(const QString& column, FieldValue& value) const;

    // Refresh, then the row of the name as the match picks it becomes current; letter case
    // folded here, not by the database. Not found leaves the end-of-table state; a row without
    // a name matches nothing. A name that rows hold in more than one letter case, none of
    // them the one given, fails as AmbiguousName with no row current.
    [[nodiscard]] Status findName(const QString& name, NameMatch match, bool& found);

    // AddNew or Edit starts a row buffer, setField fills it, Update stores it. A setField that
    // fails spoils the buffer: Update then stores nothing and reports that failure.
    [[nodiscard]] Status AddNew();
    [[nodiscard]] Status Edit();
    [[nodiscard]] Status setField(const QString& column, const QString& text);
    [[nodiscard]] Status setField(const QString& column, double number);
    // After an addition the new row is current; after a change the changed row. Fails as
    // RecordGone when the edited row no longer holds its name, as NameInUse when another row
    // holds the name to store, as NothingChanged when the table took the write and stored
    // nothing, as FileReplaced when the path names another file than the one read (its rows
    // are then the ones held, none current); nothing is stored then.
    [[nodiscard]] Status Update();
    // Deletes the current row, with the check of a change; afterwards there is no current row,
    // and MoveNext goes on after it.
    [[nodiscard]] Status Delete();
    // Whether the last Update or Delete, stored, changed other rows as well by the table's own
    // rules (a deleted row there again counts as one), and whether they took the row of the
    // Update away again; the rows held are then as the file holds them after it.
    bool otherRowsChanged() const;
    bool rowTakenAway() const;

    // Which file the control last read: the same while every read finds the file read before
    // under the path, however it was written meanwhile, another once another file came there.
    std::uint64_t fileSerial() const;
    // Fails as FileReplaced where the rows held are of another file than the one `fileSerial`
    // named; they are that file's then. Without rows held none are another file's.
    [[nodiscard]] Status sameFileAs(std::uint64_t fileSerial) const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace qb

#pragma once

#include "Status.h"
#include "TableRows.h"

#include <QString>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace qb {

// One write of one row of a table, as a data control runs it inside its own transaction: the
// values it stores and what the table must still hold when it runs.
struct RowWrite {
    enum class Mode { Add, Change, Delete };
    struct Value {
        int column = 0;
        std::optional<QString> text; // else the number
        double number = 0.0;
    };

    Mode mode = Mode::Add;
    std::vector<Value> values;
    sqlite3_int64 rowid = 0;                // the row changed or deleted
    std::optional<QString> heldName;        // its name when it was read
    std::optional<QString> newName() const; // the name stored, where the write sets one
};

// What a write stored, as the file holds it inside the write's transaction.
struct Written {
    sqlite3_int64 rowid = 0;
    std::optional<QString> name; // the row's name, where it has one
    // The table's own rules (its triggers, or a conflict clause that replaces rows) changed
    // other rows as well; a deleted row that is there again counts as one.
    bool otherRows = false;
    // They took the row added or changed away again: its row id is gone.
    bool rowTakenAway = false;
};

// Whether the write may run on the table whose rows, as the file holds them now, are `rows`: a
// change or deletion only while its row holds the name it held, letter case included (else
// RecordGone), and no name that another row holds (else NameInUse). A row may keep the name it
// holds, and change its letter case while no other row holds the new one exactly so.
[[nodiscard]] Status checkWrite(const RowWrite& write, const TableRows& rows, const QString& table);

// Runs the write on the table inside the caller's transaction, `rows` being its rows as the
// file holds them before it. Fails as NothingChanged where the table set the write aside.
[[nodiscard]] Status runWrite(sqlite3* db, const RowWrite& write, const TableRows& rows,
                              const QString& table, Written& written);

// The failure of a row that no longer holds the record it held.
Status recordGone(const QString& table);

} // namespace qb

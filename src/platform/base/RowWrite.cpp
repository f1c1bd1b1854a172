#include "RowWrite.h"

#include "NumberText.h"
#include "RowChanges.h"
#include "SqliteHandle.h"

#include <QStringList>

namespace qb {

namespace {

QString sqlOf(const RowWrite& write, const TableRows& rows, const QString& table) {
    const QString quoted = sqlite::quoteIdentifier(table);
    const QString& rowid = rows.rowidName();
    if (write.mode == RowWrite::Mode::Delete) {
        return QStringLiteral("DELETE FROM %1 WHERE %2 = ?1").arg(quoted, rowid);
    }
    QStringList columns;
    for (const RowWrite::Value& value : write.values) {
        columns.append(sqlite::quoteIdentifier(rows.columns()[value.column]));
    }
    if (write.mode == RowWrite::Mode::Add) {
        if (columns.isEmpty()) {
            return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted);
        }
        QStringList placeholders;
        for (qsizetype i = 1; i <= columns.size(); ++i) {
            placeholders.append(QStringLiteral("?%1").arg(i));
        }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoted, columns.join(QLatin1String(", ")), placeholders.join(QLatin1String(", ")));
    }
    QStringList sets;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        sets.append(QStringLiteral("%1 = ?%2").arg(columns[i]).arg(i + 1));
    }
    // A change that sets nothing still proves that the row is there.
    const QString setList =
        sets.isEmpty() ? QStringLiteral("%1 = %1").arg(rowid) : sets.join(QLatin1String(", "));
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?%4")
        .arg(quoted, setList, rowid)
        .arg(columns.size() + 1);
}

// The statement with its values bound from 1 on, then the rowid of a change or deletion.
Status execute(sqlite3* db, const RowWrite& write, const TableRows& rows, const QString& table,
               Written& written) {
    const RowChanges changes(db, table);
    sqlite::Statement statement(db, sqlOf(write, rows, table));
    int index = 1;
    for (const RowWrite::Value& value : write.values) {
        if (value.text) {
            statement.bind(index++, *value.text);
        } else {
            statement.bind(index++, value.number);
        }
    }
    if (write.mode != RowWrite::Mode::Add) {
        statement.bind(index, write.rowid);
    }
    if (statement.step() == sqlite::Statement::Step::Error) {
        return statement.failure();
    }
    if (sqlite3_changes(db) == 0) {
        // The row is there: a rule of the table itself set the write aside.
        return Status::failure(
            QStringLiteral("Table \"%1\" took the write without storing it.").arg(table),
            FailureKind::NothingChanged);
    }
    // A trigger's own insertions leave the statement's row id.
    written.rowid = write.mode == RowWrite::Mode::Add ? sqlite3_last_insert_rowid(db) : write.rowid;
    written.otherRows = changes.otherThan(written.rowid);
    return Status::success();
}

// The row written as the table holds it after the write: its name, or none where the row is
// not there.
Status readBack(sqlite3* db, const TableRows& rows, const QString& table, Written& written,
                bool& there) {
    sqlite::Statement query(db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1")
                                    .arg(sqlite::quoteIdentifier(rows.columns()[0]),
                                         sqlite::quoteIdentifier(table), rows.rowidName()));
    query.bind(1, written.rowid);
    switch (query.step()) {
    case sqlite::Statement::Step::Error:
        return query.failure();
    case sqlite::Statement::Step::Done:
        there = false;
        return Status::success();
    case sqlite::Statement::Step::Row:
        break;
    }
    there = true;
    written.name = nameOfColumn(query.handle(), 0);
    return Status::success();
}

Status countRows(sqlite3* db, const QString& table, qint64& count) {
    sqlite::Statement query(
        db, QStringLiteral("SELECT count(*) FROM %1").arg(sqlite::quoteIdentifier(table)));
    if (query.step() != sqlite::Statement::Step::Row) {
        return query.failure();
    }
    count = sqlite3_column_int64(query.handle(), 0);
    return Status::success();
}

} // namespace

std::optional<QString> RowWrite::newName() const {
    for (const Value& value : values) {
        if (value.column == 0) {
            return value.text ? *value.text : doubleText(value.number);
        }
    }
    return std::nullopt;
}

Status recordGone(const QString& table) {
    return Status::failure(QStringLiteral("The record is no longer in table \"%1\".").arg(table),
                           FailureKind::RecordGone);
}

Status checkWrite(const RowWrite& write, const TableRows& rows, const QString& table) {
    std::optional<std::size_t> place;
    if (write.mode != RowWrite::Mode::Add) {
        const std::size_t row = rows.placeOf(write.rowid);
        // Exactly: a name that now differs in letter case may be another record's, as a
        // table made elsewhere may hold both.
        if (!rows.has(row, write.rowid) || rows.nameOf(row) != write.heldName) {
            return recordGone(table);
        }
        place = row;
    }
    const std::optional<QString> name = write.newName();
    // A row keeps the name it holds, though a table made elsewhere may hold it twice.
    const bool nameKept = write.mode == RowWrite::Mode::Change && name == write.heldName;
    if (name && !nameKept) {
        // A row may change the letter case of its own name, where another row holds it in a
        // third case too; a name that another row holds exactly so it may not take.
        const bool ownNameRecased = write.mode == RowWrite::Mode::Change && write.heldName &&
                                    foldedName(*write.heldName) == foldedName(*name);
        const NameMatch taken = ownNameRecased ? NameMatch::Exact : NameMatch::ExactElseIgnoreCase;
        if (rows.holdsName(*name, place, taken)) {
            return Status::failure(
                QStringLiteral("Another record of table \"%1\" already holds the name \"%2\".")
                    .arg(table, *name),
                FailureKind::NameInUse);
        }
    }
    return Status::success();
}

Status runWrite(sqlite3* db, const RowWrite& write, const TableRows& rows, const QString& table,
                Written& written) {
    if (Status executed = execute(db, write, rows, table, written); !executed.ok()) {
        return executed;
    }
    bool there = false;
    if (Status read = readBack(db, rows, table, written, there); !read.ok()) {
        return read;
    }
    // A deleted row that a trigger put back under its own row id goes untold by the hook.
    const bool deleted = write.mode == RowWrite::Mode::Delete;
    if (deleted && there) {
        written.otherRows = true;
    }
    written.rowTakenAway = !deleted && !there;
    // Rows that a conflict clause of the table replaces go untold: the count shows them.
    qint64 count = 0;
    if (Status counted = countRows(db, table, count); !counted.ok()) {
        return counted;
    }
    std::size_t expected = rows.size();
    if (write.mode == RowWrite::Mode::Add) {
        ++expected;
    }
    if (deleted || written.rowTakenAway) {
        --expected;
    }
    written.otherRows = written.otherRows || std::size_t(count) != expected;
    return Status::success();
}

} // namespace qb

/*
 * Opens and searches a side's record table through a data control. A table is refused unless its
 * first column is the side's name column and each listed value column exists. A search that meets
 * a name stored in several letter cases fails with a prompt listing them. Every search records its
 * outcome in the side's found flag.
 */
#include "RecordTable.h"

#include "RecordFault.h"

#include <FieldTable.h>

namespace {

qb::Status checkColumns(const RecordSide& side, const qb::DataControl& data) {
    const QStringList& columns = data.columnNames();
    // The name column is compared with letter case ignored; a table with no columns fails here
    // too.
    if (columns.isEmpty() || columns.front().compare(side.nameColumn, Qt::CaseInsensitive) != 0) {
        return qb::Status::failure(QStringLiteral("The first column of table \"%1\" is not \"%2\".")
                                       .arg(side.table, side.nameColumn));
    }
    for (const RecordColumn& value : side.columns) {
        if (!data.hasColumn(value.column)) {
            return qb::Status::failure(
                QStringLiteral("Table \"%1\" has no column \"%2\".").arg(side.table, value.column));
        }
    }
    return qb::Status::success();
}

} // namespace

qb::Status openRecords(const RecordSide& side, qb::DataControl& data) {
    // An open that fails is returned as it is; the columns are checked only on a table that
    // opened.
    if (qb::Status opened = qb::openTable(data, prog().db.*side.path, side.table); !opened.ok()) {
        return opened;
    }
    return checkColumns(side, data);
}

qb::Status searchRecords(const RecordSide& side, qb::DataControl& data, const QString& name,
                         bool& found) {
    qb::Status searched = qb::searchName(data, prog().db.*side.path, side.table, name, found);
    if (searched.is(qb::FailureKind::AmbiguousName)) {
        searched = qb::Status::failure(ambiguousPrompt(side, name, data.namesIgnoringCase(name)),
                                       qb::FailureKind::AmbiguousName);
    } else if (searched.ok()) {
        searched = checkColumns(side, data);
    }
    // Any failure, including a column check after a successful search, clears found, so the flag
    // never reports a row from a refused table.
    if (!searched.ok()) {
        found = false;
    }
    prog().db.*side.found = found ? FlagTrue : FlagFalse;
    return searched;
}

#include "RecordTable.h"

#include <FieldTable.h>

#include <algorithm>

namespace {

// Column names match as SQLite matches them, without regard to ASCII case.
bool sameColumn(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

qb::DbStatus checkColumns(const RecordSide& side, const qb::DataControl& data) {
    const QStringList& columns = data.columnNames();
    if (columns.isEmpty() || !sameColumn(columns.front(), side.nameColumn)) {
        return qb::DbStatus::failure(
            QStringLiteral("The first column of table \"%1\" is not \"%2\".")
                .arg(side.table, side.nameColumn));
    }
    for (const RecordColumn& value : side.columns) {
        const bool present = std::any_of(columns.begin(), columns.end(), [&](const QString& c) {
            return sameColumn(c, value.column);
        });
        if (!present) {
            return qb::DbStatus::failure(
                QStringLiteral("Table \"%1\" has no column \"%2\".").arg(side.table, value.column));
        }
    }
    return qb::DbStatus::success();
}

} // namespace

qb::DbStatus openRecords(const RecordSide& side, qb::DataControl& data) {
    if (qb::DbStatus opened = qb::openTable(data, prog().db.*side.path, side.table); !opened.ok()) {
        return opened;
    }
    return checkColumns(side, data);
}

void closeRecords(qb::DataControl& data) {
    data.setDatabaseName(QString());
    (void)data.Refresh();
}

qb::DbStatus searchRecords(const RecordSide& side, qb::DataControl& data, const QString& name,
                           bool& found) {
    qb::DbStatus searched = qb::searchName(data, prog().db.*side.path, side.table, name, found);
    if (searched.ok()) {
        searched = checkColumns(side, data);
    }
    if (!searched.ok()) {
        found = false;
    }
    return searched;
}

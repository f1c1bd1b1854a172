#include "RecordTable.h"

#include <FieldTable.h>

#include <algorithm>

namespace {

// Column names match as SQLite matches them, without regard to ASCII case.
bool sameColumn(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

qb::Status checkColumns(const RecordSide& side, const qb::DataControl& data) {
    const QStringList& columns = data.columnNames();
    if (columns.isEmpty() || !sameColumn(columns.front(), side.nameColumn)) {
        return qb::Status::failure(QStringLiteral("The first column of table \"%1\" is not \"%2\".")
                                       .arg(side.table, side.nameColumn));
    }
    for (const RecordColumn& value : side.columns) {
        const bool present = std::any_of(columns.begin(), columns.end(), [&](const QString& c) {
            return sameColumn(c, value.column);
        });
        if (!present) {
            return qb::Status::failure(
                QStringLiteral("Table \"%1\" has no column \"%2\".").arg(side.table, value.column));
        }
    }
    return qb::Status::success();
}

} // namespace

qb::Status openRecords(const RecordSide& side, qb::DataControl& data) {
    if (qb::Status opened = qb::openTable(data, prog().db.*side.path, side.table); !opened.ok()) {
        return opened;
    }
    return checkColumns(side, data);
}

void closeRecords(qb::DataControl& data) {
    data.setDatabaseName(QString());
    (void)data.Refresh(); // fails by design without a database: it only drops the rows held
}

qb::Status searchRecords(const RecordSide& side, qb::DataControl& data, const QString& name,
                         bool& found) {
    qb::Status searched = qb::searchName(data, prog().db.*side.path, side.table, name, found);
    if (searched.ok()) {
        searched = checkColumns(side, data);
    }
    if (!searched.ok()) {
        found = false;
    }
    return searched;
}

#include "TableRows.h"

#include "NumberText.h"
#include "SqliteHandle.h"

#include <algorithm>

namespace qb {

namespace {

// A row's least share of a table page: its cell pointer and the smallest cell.
constexpr qint64 kLeastRowBytes = 4;
// The most file bytes room is reserved for (some 400,000 rows of a property table). The lists
// of a larger file grow as they fill: room for all of it at once could be more memory than the
// system grants.
constexpr qint64 kMostReservedFileBytes = qint64(32) << 20;

// How the table names its row id: the first of SQLite's names for it that no declared column
// takes (a column of that name hides the row id). Fails for a table without row ids (WITHOUT
// ROWID, or a view) and for one whose columns take every name.
Status rowidNameOf(sqlite3* db, const QString& table, const QStringList& columns,
                   QString& rowidName) {
    sqlite::Statement kind(db, QStringLiteral("SELECT type, wr FROM pragma_table_list(?1)"));
    kind.bind(1, table);
    const sqlite::Statement::Step found = kind.step();
    if (found == sqlite::Statement::Step::Error) {
        return Status::failure(
            QStringLiteral("Cannot read table \"%1\": %2").arg(table, kind.failure().errorText()),
            kind.failure().kind());
    }
    if (found == sqlite::Statement::Step::Row &&
        (sqlite3_column_int(kind.handle(), 1) != 0 ||
         sqlite::columnText(kind.handle(), 0) == QLatin1String("view"))) {
        return Status::failure(
            QStringLiteral("The rows of table \"%1\" cannot be told apart: it has no row ids.")
                .arg(table));
    }
    for (const char* name : {"_rowid_", "rowid", "oid"}) {
        const QString candidate = QLatin1String(name);
        if (std::none_of(columns.begin(), columns.end(), [&](const QString& column) {
                return sameColumnName(column, candidate);
            })) {
            rowidName = candidate;
            return Status::success();
        }
    }
    return Status::failure(
        QStringLiteral("The rows of table \"%1\" cannot be told apart: its columns "
                       "\"_rowid_\", \"rowid\" and \"oid\" hide their row ids.")
            .arg(table));
}

} // namespace

std::optional<QString> nameOfColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        // A foreign file's name column without a declared type may hold numbers.
        return doubleText(sqlite3_column_double(statement, column));
    default:
        return sqlite::columnText(statement, column);
    }
}

Status TableRows::read(sqlite3* db, const QString& table, qint64 fileBytes) {
    clear();
    const QString quoted = sqlite::quoteIdentifier(table);
    QStringList columns;
    {
        sqlite::Statement shape(db, QStringLiteral("SELECT * FROM %1").arg(quoted));
        if (shape.columnCount() == 0) {
            return Status::failure(QStringLiteral("Cannot read table \"%1\": %2")
                                       .arg(table, shape.failure().errorText()),
                                   shape.failure().kind());
        }
        for (int column = 0; column < shape.columnCount(); ++column) {
            columns.append(shape.columnName(column));
        }
    }
    QString rowidName;
    if (Status named = rowidNameOf(db, table, columns, rowidName); !named.ok()) {
        return named;
    }
    sqlite::Statement scan(db,
                           QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1")
                               .arg(rowidName, sqlite::quoteIdentifier(columns.front()), quoted));
    // A name takes at least a byte of the file for each of its characters, and a row at least
    // a few bytes; memory that is reserved but never filled is never touched.
    const qint64 bytes = std::clamp<qint64>(fileBytes, 0, kMostReservedFileBytes);
    const qsizetype rows = qsizetype(bytes / kLeastRowBytes);
    m_names.reserve(qsizetype(bytes), rows);
    m_rowids.reserve(std::size_t(rows));
    m_named.reserve(std::size_t(rows));
    for (;;) {
        switch (scan.step()) {
        case sqlite::Statement::Step::Row:
            break;
        case sqlite::Statement::Step::Done:
            m_columns = columns;
            m_rowidName = rowidName;
            return Status::success();
        case sqlite::Statement::Step::Error: {
            // Nothing of a table that cannot be read to its end is kept.
            const Status failed = scan.failure();
            clear();
            return failed;
        }
        }
        m_rowids.push_back(sqlite3_column_int64(scan.handle(), 0));
        sqlite3_stmt* row = scan.handle();
        if (sqlite3_column_type(row, 1) == SQLITE_TEXT) {
            // The common case straight from the engine's own text, without a string of its own.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            m_names.appendUtf8(text, sqlite3_column_bytes(row, 1));
            m_named.push_back(1);
        } else {
            const std::optional<QString> name = nameOfColumn(row, 1);
            m_names.append(name.value_or(QString()));
            m_named.push_back(name ? 1 : 0);
        }
    }
}

void TableRows::clear() {
    m_columns.clear();
    m_rowidName.clear();
    m_rowids.clear();
    m_names.clear();
    m_named.clear();
}

TableRows::Found TableRows::find(const QString& name, NameMatch match) const {
    const bool anyCaseToo = match == NameMatch::ExactElseIgnoreCase;
    const QString folded = anyCaseToo ? foldedName(name) : QString();
    Found anyCase;
    for (std::size_t row = 0; row < size(); ++row) {
        if (!isNamed(row)) {
            continue;
        }
        const QStringView stored = m_names.at(qsizetype(row));
        if (stored == name) {
            return Found{row, false};
        }
        if (anyCaseToo && !anyCase.ambiguous && hasFoldedName(stored, folded)) {
            // Rows of one stored name are found as that name itself is: the first.
            if (!anyCase.row) {
                anyCase.row = row;
            } else if (stored != m_names.at(qsizetype(*anyCase.row))) {
                anyCase.ambiguous = true;
            }
        }
    }
    if (anyCase.ambiguous) {
        anyCase.row.reset();
    }
    return anyCase;
}

QStringList TableRows::namesIgnoringCase(const QString& name) const {
    const QString folded = foldedName(name);
    QStringList names;
    for (std::size_t row = 0; row < size(); ++row) {
        const QStringView stored = m_names.at(qsizetype(row));
        if (isNamed(row) && hasFoldedName(stored, folded) && !names.contains(stored)) {
            names.append(stored.toString());
        }
    }
    return names;
}

bool TableRows::holdsName(const QString& name, std::optional<std::size_t> except,
                          NameMatch match) const {
    const bool anyCase = match == NameMatch::ExactElseIgnoreCase;
    const QString folded = anyCase ? foldedName(name) : QString();
    for (std::size_t row = 0; row < size(); ++row) {
        if (row == except || !isNamed(row)) {
            continue;
        }
        const QStringView stored = m_names.at(qsizetype(row));
        if (stored == name || (anyCase && hasFoldedName(stored, folded))) {
            return true;
        }
    }
    return false;
}

std::size_t TableRows::placeOf(sqlite3_int64 rowid) const {
    return std::size_t(std::lower_bound(m_rowids.begin(), m_rowids.end(), rowid) -
                       m_rowids.begin());
}

bool TableRows::has(std::size_t place, sqlite3_int64 rowid) const {
    return place < size() && m_rowids[place] == rowid;
}

void TableRows::store(sqlite3_int64 rowid, const std::optional<QString>& name) {
    const std::size_t place = placeOf(rowid);
    const QString text = name.value_or(QString());
    if (has(place, rowid)) {
        m_names.replace(qsizetype(place), text);
    } else {
        m_rowids.insert(m_rowids.begin() + std::ptrdiff_t(place), rowid);
        m_names.insert(qsizetype(place), text);
        m_named.insert(m_named.begin() + std::ptrdiff_t(place), 0);
    }
    m_named[place] = name ? 1 : 0;
}

void TableRows::erase(std::size_t row) {
    m_rowids.erase(m_rowids.begin() + std::ptrdiff_t(row));
    m_names.remove(qsizetype(row));
    m_named.erase(m_named.begin() + std::ptrdiff_t(row));
}

} // namespace qb

#pragma once

#include "NameCompare.h"
#include "Status.h"
#include "TextList.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace qb {

// The rows of a table as a data control keeps them between reads: each row's rowid and its
// name, the first column as text (a number as its text, a row without a value there unnamed),
// in rowid order. The other values stay in the file until a row's are asked for.
class TableRows {
public:
    // Reads the columns and every row's rowid and name; all or nothing. A table whose rows
    // cannot be told apart, without row ids or with every name of them taken by its columns,
    // fails. The file's size bounds
    // what its rows can hold, so that the room for them is taken once, up to a limit.
    [[nodiscard]] Status read(sqlite3* db, const QString& table, qint64 fileBytes);
    void clear();

    const QStringList& columns() const { return m_columns; }
    // The name the table's row ids go by in SQL, one that no declared column hides.
    const QString& rowidName() const { return m_rowidName; }
    std::size_t size() const { return m_rowids.size(); }
    sqlite3_int64 rowid(std::size_t row) const { return m_rowids[row]; }
    // Empty for a row without a name; valid until the rows change.
    QStringView name(std::size_t row) const { return m_names.at(qsizetype(row)); }
    bool isNamed(std::size_t row) const { return m_named[row] != 0; }
    // The row's name as a string of its own; none for a row without one.
    std::optional<QString> nameOf(std::size_t row) const {
        return isNamed(row) ? std::optional(name(row).toString()) : std::nullopt;
    }
    // Every row's name in table order, empty where a row has none.
    const TextList& names() const { return m_names; }

    // The row of the name as the match picks it; a row without a name matches nothing. With
    // ExactElseIgnoreCase and no row named exactly so, a name that rows hold in more than one
    // letter case picks none: it is ambiguous.
    struct Found {
        std::optional<std::size_t> row;
        bool ambiguous = false;
    };
    Found find(const QString& name, NameMatch match) const;
    // The stored names that equal `name` with letter case ignored, each once, in table order.
    QStringList namesIgnoringCase(const QString& name) const;
    // Whether a row other than `except` holds the name: exactly so, or with ExactElseIgnoreCase
    // also with letter case ignored.
    bool holdsName(const QString& name, std::optional<std::size_t> except, NameMatch match) const;
    // The place of the rowid, or where it would go.
    std::size_t placeOf(sqlite3_int64 rowid) const;
    bool has(std::size_t place, sqlite3_int64 rowid) const;

    // Keeps the row's name after a write: a new rowid is placed in order, a known one renamed.
    void store(sqlite3_int64 rowid, const std::optional<QString>& name);
    void erase(std::size_t row);

private:
    QStringList m_columns;
    QString m_rowidName;
    std::vector<sqlite3_int64> m_rowids;
    TextList m_names;
    std::vector<char> m_named;
};

// The first column's value as the rows' name: its text, or none where it holds no value.
std::optional<QString> nameOfColumn(sqlite3_stmt* statement, int column);

} // namespace qb

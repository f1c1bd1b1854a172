/*
 * Reads and writes a test database outside the program's own use: tableRows walks a table with the
 * program's data control, turning each row into one string, and execSql opens the file directly
 * with SQLite, runs the statement and closes it again.
 */
#include "DatabaseRows.h"

#include <DataControl.h>
#include <FieldTable.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qb::testing {

QStringList tableRows(const QString& databasePath, const QString& table,
                      const QStringList& columns) {
    DataControl data;
    QStringList result;
    EXPECT_TRUE(openTable(data, databasePath, table).ok());
    while (!data.isEOF()) {
        QStringList values;
        for (const QString& column : columns) {
            QString text;
            // A value valueText cannot read is written as NULL rather than failing the test.
            values.append(valueText(data, column, text).ok() ? text : QStringLiteral("NULL"));
        }
        result.append(values.join(QLatin1Char('|')));
        EXPECT_TRUE(data.MoveNext().ok());
    }
    return result;
}

void execSql(const QString& databasePath, const QString& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(databasePath.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    // The error text goes into the failure message; sqlite3_free given a null pointer does
    // nothing.
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

} // namespace qb::testing

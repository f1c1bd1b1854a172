/*
 * Implements the test database helper. It opens its own SQLite connection to a file in a temporary
 * folder and runs the given SQL there. It dumps tables as text rows, either through that
 * connection or through a separate read-only one opened just for the dump. SQL errors are recorded
 * as test failures without ending the test.
 */
#include "TestDatabase.h"

#include <gtest/gtest.h>

// A small table with only the name, W and TC columns, and three rows.
const char* const kChemicalsFixture = R"(
    CREATE TABLE "Chemicals" ("ChemName" TEXT, "W" REAL, "TC" REAL);
    INSERT INTO "Chemicals" VALUES ('Benzene', 78.11, 25), ('Toluene', 92.14, 25),
                                   ('Pyrene', 202.25, 25);
)";

// m_path is built from m_dir in the initializer list, which works only because m_dir is declared
// before m_path and so is constructed first.
TestDatabase::TestDatabase(const QString& sql) : m_path(m_dir.filePath(QStringLiteral("test.db"))) {
    EXPECT_TRUE(m_dir.isValid());
    EXPECT_EQ(sqlite3_open(m_path.toUtf8().constData(), &m_db), SQLITE_OK);
    exec(sql);
}

TestDatabase::~TestDatabase() {
    sqlite3_close(m_db);
}

void TestDatabase::exec(const QString& sql) const {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // ADD_FAILURE records the failure but lets the test go on, so the message from SQLite is
        // freed afterwards.
        ADD_FAILURE() << "SQL failed: " << error;
        sqlite3_free(error);
    }
}

QStringList dumpTable(sqlite3* db, const QString& table) {
    QStringList rows;
    // sqlite3_exec calls this once per row with the row's values as text; returning 0 lets the
    // scan go on.
    const auto collect = [](void* out, int count, char** values, char**) {
        QStringList row;
        for (int i = 0; i < count; ++i) {
            // SQLite passes a null pointer for a NULL value, which shows as NULL so that it
            // differs from an empty text.
            row.append(values[i] ? QString::fromUtf8(values[i]) : QStringLiteral("NULL"));
        }
        static_cast<QStringList*>(out)->append(row.join(QLatin1Char('|')));
        return 0;
    };
    // A whole scan goes in rowid order, whichever names the table's columns take.
    const QString sql = QStringLiteral("SELECT * FROM \"%1\"").arg(table);
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), collect, &rows, &error) != SQLITE_OK) {
        ADD_FAILURE() << "dump failed: " << error;
        sqlite3_free(error);
    }
    return rows;
}

QStringList TestDatabase::dump(const QString& table) const {
    return dumpTable(m_db, table);
}

// The read-only connection sees only what has been committed to the file, as another program
// would.
QStringList dumpFile(const QString& path, const QString& table) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    const QStringList rows = dumpTable(db, table);
    sqlite3_close(db);
    return rows;
}

#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <sqlite3.h>

// A database file in a temporary folder, with a connection of its own that stands for the
// test's eye and for a second copy of the program.
class TestDatabase {
public:
    explicit TestDatabase(const QString& sql);
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;
    ~TestDatabase();

    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    sqlite3* connection() const { return m_db; }

    // Runs SQL on the own connection; a failure fails the test.
    void exec(const QString& sql) const;
    // Every row of the table in rowid order, its values joined by "|", NULL as "NULL".
    QStringList dump(const QString& table) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    sqlite3* m_db = nullptr;
};

// Every row of the table in rowid order, its values joined by "|", NULL as "NULL".
QStringList dumpTable(sqlite3* db, const QString& table);
// The same of a file's table, read through a connection of its own.
QStringList dumpFile(const QString& path, const QString& table);

// Chemicals-like table with three rows.
extern const char* const kChemicalsFixture;

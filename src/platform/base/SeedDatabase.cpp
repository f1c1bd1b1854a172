#include "SeedDatabase.h"

#include "SqliteHandle.h"

#include <QFile>
#include <QFileInfo>

namespace qb {

namespace {

Status runScript(const QString& sql, const QString& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite::Connection db(raw);
    if (rc != SQLITE_OK) {
        return Status::failure(QStringLiteral("Cannot create \"%1\": %2")
                                   .arg(path, raw ? sqlite::errorMessage(raw)
                                                  : QString::fromUtf8(sqlite3_errstr(rc))));
    }
    // Our own committed script: run as one transaction so a fault leaves nothing behind.
    const QByteArray script = "BEGIN;\n" + sql.toUtf8() + "\nCOMMIT;";
    char* error = nullptr;
    if (sqlite3_exec(db.get(), script.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(error);
        sqlite3_free(error);
        return Status::failure(QStringLiteral("Cannot seed \"%1\": %2").arg(path, reason));
    }
    return Status::success();
}

} // namespace

Status seedDatabase(const QString& sqlPath, const QString& dbPath, bool& created) {
    created = false;
    if (QFileInfo::exists(dbPath)) {
        return Status::success();
    }
    QFile sqlFile(sqlPath);
    if (!sqlFile.open(QIODevice::ReadOnly)) {
        return Status::failure(
            QStringLiteral("Cannot read \"%1\": %2").arg(sqlPath, sqlFile.errorString()));
    }
    const QString sql = QString::fromUtf8(sqlFile.readAll());

    // Built under another name and renamed at the end, so a half-made file never counts as
    // an existing database.
    const QString partial = dbPath + QStringLiteral(".seeding");
    QFile::remove(partial);
    if (Status run = runScript(sql, partial); !run.ok()) {
        QFile::remove(partial);
        return run;
    }
    if (!QFile::rename(partial, dbPath)) {
        QFile::remove(partial);
        if (QFileInfo::exists(dbPath)) {
            return Status::success(); // made meanwhile by a parallel build: leave it be
        }
        return Status::failure(QStringLiteral("Cannot create \"%1\".").arg(dbPath));
    }
    created = true;
    return Status::success();
}

} // namespace qb

#include "HeldFile.h"

#include "SqliteHandle.h"

namespace qb {

namespace {

Status openFile(sqlite3* db, sqlite3_file*& file) {
    file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr) {
        return Status::failure(QStringLiteral("The database file is not open."));
    }
    return Status::success();
}

// Whether the name the engine resolved the path to when it opened the file (every link
// followed) no longer names the file it holds open.
Status hasMoved(sqlite3* db, bool& moved) {
    int answer = 0;
    if (const int rc = sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &answer);
        rc != SQLITE_OK) {
        return Status::failure(QStringLiteral("Cannot tell which file the database is: %1")
                                   .arg(QString::fromUtf8(sqlite3_errstr(rc))));
    }
    moved = answer != 0;
    return Status::success();
}

// The stamp of the file the connection holds, while the path names that very file; none where
// the path names another file or none, or where the held file cannot be told.
std::optional<FileStamp> heldStamp(sqlite3* db, const QString& path) {
    const char* resolved = sqlite3_db_filename(db, "main");
    if (resolved == nullptr || *resolved == '\0') {
        return std::nullopt;
    }
    // The resolved name names the held file just before and just after the stat, so the stat
    // read that file.
    bool movedBefore = true;
    bool movedAfter = true;
    if (!hasMoved(db, movedBefore).ok() || movedBefore) {
        return std::nullopt;
    }
    const FileStamp held = stampOf(resolved);
    if (!hasMoved(db, movedAfter).ok() || movedAfter) {
        return std::nullopt;
    }
    // A link on the path may have been pointed at another file since the engine followed it.
    if (!held.sameFile(stampOf(path))) {
        return std::nullopt;
    }
    return held;
}

// Changes only when another connection commits; the connection's own commits leave it.
Status readDataVersion(sqlite3* db, sqlite3_int64& version) {
    sqlite::Statement query(db, QStringLiteral("PRAGMA data_version"));
    if (query.step() != sqlite::Statement::Step::Row) {
        return query.failure();
    }
    version = sqlite3_column_int64(query.handle(), 0);
    return Status::success();
}

} // namespace

Status HeldFile::take(sqlite3* db, const QString& path) {
    forget();
    std::optional<FileStamp> stamp = heldStamp(db, path);
    if (!stamp) {
        return Status::failure(
            QStringLiteral("Another file was put in place of the database \"%1\" meanwhile.")
                .arg(path),
            FailureKind::FileReplaced);
    }
    if (Status version = readDataVersion(db, m_dataVersion); !version.ok()) {
        return version;
    }
    if (!m_takenFile.sameFile(*stamp)) {
        ++m_serial;
    }
    m_takenFile = *stamp;
    m_stamp = stamp;
    return Status::success();
}

void HeldFile::restamp(sqlite3* db, const QString& path) {
    m_stamp = heldStamp(db, path);
}

void HeldFile::forget() {
    m_stamp.reset();
}

bool HeldFile::changed(sqlite3* db, const QString& path) const {
    if (!m_stamp || stampOf(path) != *m_stamp) {
        return true;
    }
    sqlite3_int64 version = 0;
    return !readDataVersion(db, version).ok() || version != m_dataVersion;
}

Status HeldFile::knownDamage(const QString& path) const {
    if (!m_damage.ok() && m_damagePath == path && stampOf(path) == m_damageStamp) {
        return m_damage;
    }
    return Status::success();
}

void HeldFile::transactionFailed(sqlite3* db, const QString& path, const Status& failure) {
    // Outside the lock the file may already stand otherwise: another look at it decides.
    if (!failure.is(FailureKind::Damaged) || sqlite3_txn_state(db, "main") == SQLITE_TXN_NONE) {
        return;
    }
    if (const std::optional<FileStamp> found = heldStamp(db, path)) {
        m_damage = failure;
        m_damagePath = path;
        m_damageStamp = *found;
    }
}

Status heldFileBytes(sqlite3* db, qint64& bytes) {
    sqlite3_file* file = nullptr;
    if (Status open = openFile(db, file); !open.ok()) {
        return open;
    }
    sqlite3_int64 size = 0;
    if (const int rc = file->pMethods->xFileSize(file, &size); rc != SQLITE_OK) {
        return Status::failure(QStringLiteral("Cannot read the length of the database file: %1")
                                   .arg(QString::fromUtf8(sqlite3_errstr(rc))));
    }
    bytes = size;
    return Status::success();
}

} // namespace qb

#include "HeldFile.h"

namespace qb::sqlite {

namespace {

Status openFile(sqlite3* db, sqlite3_file*& file) {
    file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr) {
        return Status::failure(QStringLiteral("The database file is not open."));
    }
    return Status::success();
}

// Whether the path no longer names the file the connection holds, as the engine itself tells.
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

} // namespace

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

Status heldFileStamp(sqlite3* db, const QString& path, std::optional<FileStamp>& stamp) {
    stamp.reset();
    // The path names the held file just before and just after the stat, so the stat read that
    // file.
    bool movedBefore = true;
    bool movedAfter = true;
    if (Status before = hasMoved(db, movedBefore); !before.ok()) {
        return before;
    }
    const FileStamp read = stampOf(path);
    if (Status after = hasMoved(db, movedAfter); !after.ok()) {
        return after;
    }
    if (!movedBefore && !movedAfter && read.size >= 0) {
        stamp = read;
    }
    return Status::success();
}

} // namespace qb::sqlite

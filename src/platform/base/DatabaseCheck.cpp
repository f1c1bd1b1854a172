#include "DatabaseCheck.h"

#include "SqliteHandle.h"

#include <QStringList>

namespace qb::sqlite {

namespace {

Status damaged(const QString& why) {
    return Status::failure(QStringLiteral("The database file is damaged: %1").arg(why),
                           FailureKind::Damaged);
}

// The first value of a statement's first row.
Status readFirst(sqlite3* db, const QString& sql, QString& text) {
    Statement statement(db, sql);
    if (statement.step() != Statement::Step::Row) {
        return statement.failure();
    }
    text = columnText(statement.handle(), 0);
    return Status::success();
}

Status checkPages(sqlite3* db) {
    // Reports at most one fault; "ok" when there is none.
    QString verdict;
    if (Status ran = readFirst(db, QStringLiteral("PRAGMA quick_check(1)"), verdict); !ran.ok()) {
        return ran.is(FailureKind::Damaged) ? damaged(ran.errorText()) : ran;
    }
    if (verdict != QLatin1String("ok")) {
        // The engine heads its report with the schema's name on a line of its own.
        const QStringList lines = verdict.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return damaged(lines.last().trimmed());
    }
    return Status::success();
}

Status checkLength(sqlite3* db, qint64 length) {
    QString mode;
    QString pageSize;
    QString pageCount;
    for (auto [sql, text] : {std::pair{QStringLiteral("PRAGMA journal_mode"), &mode},
                             std::pair{QStringLiteral("PRAGMA page_size"), &pageSize},
                             std::pair{QStringLiteral("PRAGMA page_count"), &pageCount}}) {
        if (Status read = readFirst(db, sql, *text); !read.ok()) {
            return read;
        }
    }
    // A write-ahead log holds pages of its own until they are copied back into the file.
    if (mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0) {
        return Status::success();
    }
    const qint64 page = pageSize.toLongLong();
    const qint64 pages = pageCount.toLongLong() * page;
    if (page > 0 && (length % page != 0 || length < pages)) {
        return damaged(QStringLiteral("the file ends after %1 bytes, in the middle of its pages "
                                      "(%2 bytes); it was cut off.")
                           .arg(length)
                           .arg(pages));
    }
    return Status::success();
}

} // namespace

Status checkDatabaseFile(sqlite3* db, qint64 fileBytes) {
    if (Status pages = checkPages(db); !pages.ok()) {
        return pages;
    }
    return checkLength(db, fileBytes);
}

} // namespace qb::sqlite

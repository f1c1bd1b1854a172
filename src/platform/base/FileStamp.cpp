/*
 * Reads with stat, following links, which file a path names and when it last changed; a path stat
 * fails on gives the default stamp, size -1.
 */
#include "FileStamp.h"

#include <QFile>
#include <sys/stat.h>

namespace qb {

FileStamp stampOf(const QString& path) {
    return stampOf(QFile::encodeName(path).constData());
}

FileStamp stampOf(const char* nativePath) {
    FileStamp stamp;
    struct stat info {};
    if (::stat(nativePath, &info) != 0) {
        return stamp;
    }
    stamp.device = std::uint64_t(info.st_dev);
    stamp.inode = std::uint64_t(info.st_ino);
    stamp.size = std::int64_t(info.st_size);
    // Seconds and nanoseconds joined into one count: 2 s and 5 ns gives 2000000005.
    stamp.modifiedNs = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.statusChangedNs = std::int64_t(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

} // namespace qb

#pragma once

#include <QString>
#include <cstdint>

namespace qb {

// What tells one state of a file from another without reading it: which file the path names,
// its size, its modification time and its permissions with the time they last changed. A file
// replaced under the same path, written by a program that bypasses the database engine, or
// made writable or read-only gets another stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1; // -1 where there is no file
    std::int64_t modifiedNs = 0;
    std::uint32_t mode = 0;
    std::int64_t statusChangedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path);

} // namespace qb

#pragma once

#include <QString>
#include <cstdint>

namespace qb {

// What tells one state of a file from another without reading it: which file the path names
// (device and inode), its size, its modification time and its status-change time. The system
// sets the status-change time at every write, change of permissions (a file made writable or
// read-only) and rename, and no program can set it back; the size and the modification time
// still tell states apart on file systems that keep no status-change time of their own.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1; // -1 where there is no file
    std::int64_t modifiedNs = 0;
    std::int64_t statusChangedNs = 0;

    bool operator==(const FileStamp&) const = default;
    // Whether both stamps are of one file, in whatever state.
    bool sameFile(const FileStamp& other) const {
        return size >= 0 && other.size >= 0 && device == other.device && inode == other.inode;
    }
};

// The stamp of the file the path names, a link followed to its target.
FileStamp stampOf(const QString& path);
// The same of a path in the system's own encoding.
FileStamp stampOf(const char* nativePath);

} // namespace qb

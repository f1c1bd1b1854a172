#pragma once

#include <QString>

#include <sys/resource.h>

// Ways to make writing a file fail although its folder exists (the tests run as root, for whom
// permission bits mean nothing).

// Lowers the largest file size the process may write, as a full disk would stop it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
};

// Makes a folder immutable: nothing in it can be created, renamed or removed. ok() is false
// where the file system or the process's rights do not allow it.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const QString& folder);
    ~ImmutableFolder();
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;
    bool ok() const { return m_ok; }

private:
    QString m_folder;
    bool m_ok = false;
};

#pragma once

#include <QByteArray>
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

// Mounts a file system of that many bytes on the folder, as a nearly full disk, where the
// process may mount (root outside a locked-down container); mounted() is false elsewhere, and
// the folder is left as it was. The file system and what was written on it go with the object.
class SmallFileSystem {
public:
    SmallFileSystem(const QString& folder, qint64 bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool mounted() const { return m_mounted; }
    // Why it could not be mounted.
    const QString& errorText() const { return m_errorText; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    QString m_errorText;
};

/*
 * Gives tests scoped ways to make writes fail. Each class changes process or file-system state in
 * its constructor and undoes it in its destructor, so the failure lasts while the object lives.
 */
#include "WriteFailures.h"

#include <QFile>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
    // Only the soft limit rlim_cur is lowered; the hard limit stays, and the saved pair is
    // restored whole later.
    getrlimit(RLIMIT_FSIZE, &m_saved);
    rlimit lowered = m_saved;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_saved);
    // SIGXFSZ returns to its default action, whatever handler was set before the object.
    std::signal(SIGXFSZ, SIG_DFL);
}

namespace {

bool runChattr(const QString& flag, const QString& folder) {
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {flag, folder});
    // Success needs a finish within 10 s, a normal exit and exit code 0; a chattr that cannot
    // start counts as a failure.
    return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit &&
           chattr.exitCode() == 0;
}

} // namespace

ImmutableFolder::ImmutableFolder(const QString& folder)
    : m_folder(folder), m_ok(runChattr(QStringLiteral("+i"), folder)) {}

ImmutableFolder::~ImmutableFolder() {
    // -i is run only when +i succeeded.
    if (m_ok) {
        runChattr(QStringLiteral("-i"), m_folder);
    }
}

SmallFileSystem::SmallFileSystem(const QString& folder, qint64 bytes)
    : m_folder(QFile::encodeName(folder)) {
    const QByteArray options = "size=" + QByteArray::number(bytes);
    // size= caps the tmpfs at the given byte count; MS_NOSUID and MS_NODEV stop set-user-id bits
    // and device files on it from taking effect.
    m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                        options.constData()) == 0;
    if (!m_mounted) {
        // errno is read right after the failed mount, before anything else can change it.
        m_errorText = QString::fromLocal8Bit(std::strerror(errno));
    }
}

SmallFileSystem::~SmallFileSystem() {
    // MNT_DETACH detaches the mount at once, even while files on it are still open.
    if (m_mounted) {
        ::umount2(m_folder.constData(), MNT_DETACH);
    }
}

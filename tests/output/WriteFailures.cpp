/*
 * Implements two guards that make file writes fail. One lowers the process's file-size limit and
 * restores the saved limit on destruction. The other sets a folder's immutable attribute with
 * chattr and clears it on destruction.
 */
#include "WriteFailures.h"

#include <QProcess>

#include <csignal>

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
    getrlimit(RLIMIT_FSIZE, &m_saved);
    rlimit lowered = m_saved;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, SIG_DFL);
}

namespace {

bool runChattr(const QString& flag, const QString& folder) {
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {flag, folder});
    // True only when chattr finishes within ten seconds, exits normally and returns 0.
    return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit &&
           chattr.exitCode() == 0;
}

} // namespace

ImmutableFolder::ImmutableFolder(const QString& folder)
    : m_folder(folder), m_ok(runChattr(QStringLiteral("+i"), folder)) {}

ImmutableFolder::~ImmutableFolder() {
    // The attribute is cleared only when setting it succeeded.
    if (m_ok) {
        runChattr(QStringLiteral("-i"), m_folder);
    }
}

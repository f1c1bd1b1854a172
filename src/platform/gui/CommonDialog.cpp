/*
 * Runs the save-file dialog through the modal seam and turns the program's filter text into the
 * dialog's form. ShowSave copies the settings into one request and shows it. It resolves the
 * answer against the initial folder and adds the default extension, then checks the name's length
 * and, with filePathMustExist, its folder. A refused name brings the dialog back with that name
 * proposed. FileName holds the result afterwards.
 */
#include "CommonDialog.h"

#include "ModalSeam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>

namespace qb {

namespace {

const QString cancelledText = QStringLiteral("The save dialog was cancelled.");

// Whether the system refuses the path for its length, of the whole or of one of its names.
bool nameTooLong(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENAMETOOLONG;
}

// Adds the extension only where the name has none: with "csv", "report" becomes "report.csv" and
// "report.txt" stays as it is.
QString withDefaultExtension(const QString& path, const QString& extension) {
    if (extension.isEmpty() || !QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    return path + QLatin1Char('.') + extension;
}

} // namespace

QString dialogFilterText(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Walks the parts in pairs, and a trailing description without patterns is dropped. "CSV
    // (*.csv)|*.csv|All|*.*" gives "CSV (*.csv);;All (*.*)", because the first description already
    // ends in its bracketed patterns.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString inBrackets = QLatin1Char('(') + patterns + QLatin1Char(')');
        entries.append(description.endsWith(inBrackets)
                           ? description
                           : description + QLatin1Char(' ') + inBrackets);
    }
    return entries.join(QStringLiteral(";;"));
}

Status CommonDialog::ShowSave() {
    SaveFileRequest request;
    request.title = m_dialogTitle;
    request.folder = m_initDir;
    request.fileName = m_fileName;
    request.filter = dialogFilterText(m_filter);
    request.defaultSuffix = m_defaultExt;
    request.confirmOverwrite = (m_flags & fileOverwritePrompt) != 0;
    for (;;) {
        const SaveFileAnswer answer = showSaveFileDialog(request);
        // Cancel with CancelError set returns before FileName is touched, so it keeps its earlier
        // value.
        if (!answer.accepted && m_cancelError) {
            return Status::failure(cancelledText);
        }
        // An accepted but empty path is handled like a cancel without error.
        if (!answer.accepted || answer.path.isEmpty()) {
            m_fileName.clear();
            return Status::success();
        }
        // A bare name counts from the folder the dialog opened in.
        const QString path =
            QFileInfo(QDir(m_initDir), withDefaultExtension(answer.path, m_defaultExt))
                .absoluteFilePath();
        const QFileInfo chosen(path);
        // The system's length refusal is checked before the folder. The next round proposes only
        // the file name, and the request's folder stays the initial one.
        if (nameTooLong(path)) {
            MsgBox(QStringLiteral("The name is too long for the system.\r\nChoose a shorter name "
                                  "or a folder with a shorter path."),
                   mbExclamation, m_dialogTitle);
            request.fileName = chosen.fileName();
            continue;
        }
        if ((m_flags & filePathMustExist) != 0 && !chosen.absoluteDir().exists()) {
            MsgBox(chosen.fileName() + QStringLiteral("\r\nThe folder ") + chosen.absolutePath() +
                       QStringLiteral(" does not exist.\r\nChoose an existing folder."),
                   mbExclamation, m_dialogTitle);
            request.fileName = chosen.fileName();
            continue;
        }
        m_fileName = path;
        return Status::success();
    }
}

} // namespace qb

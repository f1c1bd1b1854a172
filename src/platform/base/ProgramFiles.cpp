/*
 * Finds the program's own files. programFolder gives the executable's folder unless a test has set
 * another. findProgramFile walks a relative path part by part from there, taking the exact name
 * where it exists, and otherwise the first entry in name order that matches without regard to
 * letter case.
 */
#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qb {

namespace {
QString s_testFolder;
}

QString programFolder() {
    if (!s_testFolder.isEmpty()) {
        return s_testFolder;
    }
    return QCoreApplication::applicationDirPath();
}

void setProgramFolderForTesting(const QString& folder) {
    s_testFolder = folder;
}

FoundFile findProgramFile(const QString& relativePath) {
    const QStringList parts =
        QString(relativePath).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    QString current = programFolder();
    for (const QString& part : parts) {
        // Dot parts are refused, so no part of the path can step up out of the program's folder.
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            return FoundFile{
                false, QString(),
                QStringLiteral("Not a path inside the program's folder: %1").arg(relativePath)};
        }
        const QString exact = current + u'/' + part;
        if (QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        const QStringList entries = QDir(current).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& e) {
            return e.compare(part, Qt::CaseInsensitive) == 0;
        });
        if (match == entries.end()) {
            // On a miss, the path still reports the spelling that was tried, below the parts found
            // so far.
            return FoundFile{false, exact,
                             QStringLiteral("The program's file %1 is missing").arg(relativePath)};
        }
        current = current + u'/' + *match;
    }
    return FoundFile{true, current, QString()};
}

} // namespace qb

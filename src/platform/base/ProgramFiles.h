#pragma once

#include <QString>

namespace qb {

// The folder that holds the program's executable, without a trailing separator.
QString programFolder();

// Tests point the program's folder elsewhere; an empty text goes back to the executable's.
void setProgramFolderForTesting(const QString& folder);

struct [[nodiscard]] FoundFile {
    bool ok = false;
    QString path;      // the file as it is named on disk
    QString errorText; // why it was not found
};

// One of the program's own files, from a path relative to the program's folder written with
// "\" or "/" ("\Images\check.ico"); each part is matched without regard to letter case.
FoundFile findProgramFile(const QString& relativePath);

} // namespace qb

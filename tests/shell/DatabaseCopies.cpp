/*
 * Copies both database files named in the program state into the folder, makes each copy owner
 * read-write, and points the path at it.
 */
#include "DatabaseCopies.h"

#include "ProgramState.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

void useDatabaseCopies(const QTemporaryDir& folder) {
    ASSERT_TRUE(folder.isValid());
    for (QString* path : {&prog().db.ChemDBPath, &prog().db.EnvDBPath}) {
        const QString copy = folder.filePath(QFileInfo(*path).fileName());
        // A failed copy returns at once, leaving this path and later ones unchanged.
        ASSERT_TRUE(QFile::copy(*path, copy)) << path->toStdString();
        ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
        *path = copy;
    }
}

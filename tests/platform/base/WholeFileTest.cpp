/*
 * Checks writeWholeFile. It replaces a file's whole content. When the folder is a plain file it
 * fails with an error text and creates nothing. When a write fails it keeps the earlier file
 * intact and leaves no temporary file beside it.
 */
#include "WholeFile.h"

#include "FileBytes.h"
#include "WriteFailures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ASSERT only leaves this helper, so a failure here is recorded while the calling test goes on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(WholeFile, ReplacesAnExistingFileWithOnlyTheNewContent) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Sim1.csv"));
    // A longer earlier file shows that the new content does not just overwrite the start of the
    // old.
    writeBytes(path, QByteArray(5000, 'x'));
    ASSERT_TRUE(qb::writeWholeFile(path, "new\r\n").ok());
    EXPECT_EQ(qb::testing::fileBytes(path), QByteArray("new\r\n"));
    // Only the target remains in the folder afterwards.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Sim1.csv")});
}

TEST(WholeFile, AFolderThatIsAFileFailsAndCreatesNothing) {
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath(QStringLiteral("plain"));
    writeBytes(notAFolder, "a file\r\n");
    const qb::Status status = qb::writeWholeFile(notAFolder + QStringLiteral("/Sim1.csv"), "x");
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.errorText().isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("plain")});
}

TEST(WholeFile, AFailedWriteLeavesTheEarlierFileWholeAndNoTemporaryFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Sim1.csv"));
    const QByteArray earlier = "the earlier simulation\r\n";
    writeBytes(path, earlier);
    qb::Status status = qb::Status::success();
    {
        // The write runs inside the scope of a FileSizeLimit of 64 while writing 4096 bytes, and
        // the limit ends with the scope before the file is read back.
        FileSizeLimit full(64);
        status = qb::writeWholeFile(path, QByteArray(4096, 'y'));
    }
    EXPECT_FALSE(status.ok());
    // The earlier content survives byte for byte.
    EXPECT_EQ(qb::testing::fileBytes(path), earlier);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Sim1.csv")});
}

} // namespace

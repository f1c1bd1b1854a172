/*
 * Checks findProgramFile against a temporary program folder that holds two empty files with
 * mixed-case names. A path written with backslashes or slashes, with or without a leading
 * separator and in any letter case, resolves to the file's real name on disk. A missing file, or
 * one reached through "..", fails.
 */
#include "ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qb;

namespace {

class ProgramFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Images")));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("DataFile")));
        // Only the names matter, so each file is created empty.
        for (const char* name : {"Images/Check.ico", "DataFile/dbChem_Qubd.db"}) {
            QFile file(m_dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // Points the lookup at the temporary folder; TearDown clears it again so that no later
        // test looks in a folder that is gone.
        setProgramFolderForTesting(m_dir.path());
    }
    void TearDown() override { setProgramFolderForTesting(QString()); }

    QTemporaryDir m_dir;
};

TEST_F(ProgramFilesTest, FindsFilesWrittenWithEitherSeparatorInAnyLetterCase) {
    struct Case {
        const char* written;
        const char* onDisk;
    } const cases[] = {
        {"\\Images\\check.ico", "Images/Check.ico"},
        {"\\Images\\Check.ico", "Images/Check.ico"},
        {"/images/CHECK.ICO", "Images/Check.ico"},
        {"DataFile\\dbchem_qubd.DB", "DataFile/dbChem_Qubd.db"},
    };
    for (const Case& c : cases) {
        const FoundFile found = findProgramFile(QString::fromLatin1(c.written));
        EXPECT_TRUE(found.ok) << c.written;
        EXPECT_EQ(found.path, m_dir.filePath(QString::fromLatin1(c.onDisk))) << c.written;
    }
}

TEST_F(ProgramFilesTest, AMissingFileOrAPathLeavingTheFolderFails) {
    const FoundFile missing = findProgramFile(QStringLiteral("\\Images\\Point.ico"));
    EXPECT_FALSE(missing.ok);
    // The error text names the file that was asked for.
    EXPECT_TRUE(missing.errorText.contains(QStringLiteral("Point.ico")));
    // The file exists one level down, so this fails only because the path climbs out of the
    // program folder first.
    EXPECT_FALSE(findProgramFile(QStringLiteral("\\..\\Images\\Check.ico")).ok);
}

} // namespace

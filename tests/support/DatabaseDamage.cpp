/*
 * Damages a SQLite file of 4096-byte pages: one function overwrites a page in place, the other
 * cuts the file off partway into a page. Each checks first that the file is long enough, and on
 * any failed check records a fatal failure and returns without touching the file further.
 */
#include "DatabaseDamage.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace qb::testing {

namespace {

constexpr qint64 kPageSize = 4096;

} // namespace

void writeRandomPage(const QString& path, int page) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Pages count from 0, so page 2 needs at least 3 * 4096 = 12288 bytes.
    ASSERT_GE(file.size(), (page + 1) * kPageSize) << "the page is not in the file";
    QByteArray noise(kPageSize, '\0');
    // A fixed seed of 10, so every run writes the same bytes.
    QRandomGenerator generator(10);
    for (char& byte : noise) {
        byte = static_cast<char>(generator.bounded(256));
    }
    ASSERT_TRUE(file.seek(page * kPageSize));
    ASSERT_EQ(file.write(noise), noise.size());
}

void cutInsidePage(const QString& path, int page) {
    ASSERT_EQ(QFile(path).size() % kPageSize, 0) << "not a file of whole pages";
    // The file must reach past the cut point; for page 1 that is 4096 + 1904 = 6000 bytes.
    ASSERT_GT(QFile(path).size(), page * kPageSize + 1904);
    ASSERT_TRUE(QFile::resize(path, page * kPageSize + 1904));
}

} // namespace qb::testing

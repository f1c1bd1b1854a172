/*
 * Builds a folder with only RoomBytes of room for tests of writing on a full disk. The constructor
 * makes the folder, hands it to a SmallFileSystem of that size and records in the test's
 * properties whether it mounted. pdfTarget picks its writer from that outcome: the plain target
 * when the mount holds, otherwise a writer that writes each file under a FileSizeLimit of the same
 * size.
 */
#include "FullFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace qb::testing {
namespace {

const QString& madeFolder(const QString& folder) {
    EXPECT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
    return folder;
}

} // namespace

FullFolder::FullFolder(const QString& folder)
    : m_folder(folder), m_disk(madeFolder(folder), RoomBytes) {
    ::testing::Test::RecordProperty(
        "full_disk", m_disk.mounted() ? std::string("a 20 KB tmpfs")
                                      : "a 20 KB file-size limit in the writer (no tmpfs: " +
                                            m_disk.errorText().toStdString() + ")");
}

QStringList FullFolder::entries() const {
    return QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot);
}

std::unique_ptr<PagePrintTarget> FullFolder::pdfTarget() const {
    if (m_disk.mounted()) {
        return std::make_unique<PagePrintTarget>(PagePrintTarget::Destination::Pdf, m_folder);
    }
    return std::make_unique<PagePrintTarget>(PagePrintTarget::Destination::Pdf, m_folder,
                                             [](const QString& path, const QByteArray& bytes) {
                                                 // full is a local, so it is destroyed as soon as
                                                 // this one write returns.
                                                 const FileSizeLimit full(RoomBytes);
                                                 return writeWholeFile(path, bytes);
                                             });
}

} // namespace qb::testing

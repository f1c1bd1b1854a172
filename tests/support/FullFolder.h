#pragma once

#include "PagePrintTarget.h"
#include "WriteFailures.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace qb::testing {

// A folder with room for only 20 KB, as a nearly full disk: a small file system mounted on it
// where the process may mount one, otherwise a file writer for the PDF target that writes
// under a file-size limit of the same room. The test's property "full_disk" says which.
class FullFolder {
public:
    static constexpr qint64 RoomBytes = 20 * 1024;

    // Creates the folder when it does not exist.
    explicit FullFolder(const QString& folder);

    // A PDF target that writes its documents into the folder.
    std::unique_ptr<PagePrintTarget> pdfTarget() const;
    const QString& folder() const { return m_folder; }
    // Every entry in the folder, hidden ones too: what a failed write may have left.
    QStringList entries() const;

private:
    QString m_folder;
    SmallFileSystem m_disk;
};

} // namespace qb::testing

/*
 * Reads a whole file in one call; a file that will not open gives an empty array and a non-fatal
 * failure, so the test goes on.
 */
#include "FileBytes.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qb::testing {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

} // namespace qb::testing

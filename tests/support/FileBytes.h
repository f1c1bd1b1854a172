#pragma once

#include <QByteArray>
#include <QString>

namespace qb::testing {

// The whole content of a file; a file that cannot be read fails the test and gives no bytes.
QByteArray fileBytes(const QString& path);

} // namespace qb::testing

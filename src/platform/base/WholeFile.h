#pragma once

#include "Status.h"

#include <QByteArray>
#include <QString>

namespace qb {

// Writes the bytes to a temporary file beside the target, every write checked, and renames it
// over the target only once complete, so that a failure leaves any earlier file as it was and
// no part of the new one.
[[nodiscard]] Status writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace qb

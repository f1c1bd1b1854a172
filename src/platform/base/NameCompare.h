#pragma once

#include <QString>

namespace qb {

// Names are equal when their Unicode lower-case forms are; nothing is trimmed.
bool sameNameIgnoringCase(const QString& a, const QString& b);

} // namespace qb

#pragma once

#include <QString>

namespace qb {

// With letter case ignored, names are equal when their folded forms are: their Unicode
// lower-case forms; nothing is trimmed.
QString foldedName(const QString& name);

} // namespace qb

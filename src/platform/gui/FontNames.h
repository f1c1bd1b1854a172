#pragma once

#include <QString>

namespace qb {

// The font installed for a design-time font name: the two sans-serif faces the program's
// windows and printouts name are drawn in Liberation Sans; any other name is kept.
QString installedFontFamily(const QString& designName);

} // namespace qb

#pragma once

#include <QString>

namespace qb {

// CR LF and LF CR each make one line break, as do a lone CR or LF.
QString normalizeLineBreaks(const QString& text);

// The text a caption shows: "&x" marks an access key and shows "x"; "&&" shows "&".
QString withoutAccessKeys(const QString& caption);

} // namespace qb

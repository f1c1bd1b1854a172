#pragma once

#include <QString>

namespace qb {

// The number format patterns the display uses: "Scientific" and "0", "0.0" ... "0.0000".
enum class FormatPattern { Scientific, Fixed0, Fixed1, Fixed2, Fixed3, Fixed4 };

// Formats by the pattern: fixed patterns show as many decimals as they have zeros after the
// point; Scientific is one digit, two decimals, E and a signed exponent of two or more digits.
QString formatNumber(double value, FormatPattern pattern);

} // namespace qb

/*
 * Maps each format pattern to the NumberText call with its decimal count.
 */
#include "FormatPattern.h"

#include "NumberText.h"

namespace qb {

QString formatNumber(double value, FormatPattern pattern) {
    switch (pattern) {
    case FormatPattern::Scientific:
        return scientificText(value, 2);
    case FormatPattern::Fixed0:
        return fixedText(value, 0);
    case FormatPattern::Fixed1:
        return fixedText(value, 1);
    case FormatPattern::Fixed2:
        return fixedText(value, 2);
    case FormatPattern::Fixed3:
        return fixedText(value, 3);
    case FormatPattern::Fixed4:
        return fixedText(value, 4);
    }
    // Reached only for a value outside the listed enumerators, which then formats as Scientific.
    return scientificText(value, 2);
}

} // namespace qb

#include "NameCompare.h"

namespace qb {

bool sameNameIgnoringCase(const QString& a, const QString& b) {
    return a.toLower() == b.toLower();
}

} // namespace qb

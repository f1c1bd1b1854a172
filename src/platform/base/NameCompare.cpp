#include "NameCompare.h"

namespace qb {

QString foldedName(const QString& name) {
    return name.toLower();
}

} // namespace qb

#include "NameCompare.h"

#include <algorithm>

namespace qb {

QString foldedName(const QString& name) {
    return name.toLower();
}

bool hasFoldedName(QStringView name, const QString& folded) {
    const auto ascii = [](QChar c) { return c.unicode() < 0x80; };
    if (!std::all_of(name.begin(), name.end(), ascii)) {
        return name.toString().toLower() == folded; // the lowering may change the length
    }
    // Plain ASCII lowers letter by letter.
    const auto lower = [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; };
    return name.size() == folded.size() &&
           std::equal(name.begin(), name.end(), folded.begin(),
                      [&](QChar a, QChar b) { return lower(a) == b; });
}

} // namespace qb

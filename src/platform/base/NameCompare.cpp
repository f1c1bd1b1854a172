/*
 * Compares names in two ways: by their folded Unicode lower-case forms, with an ASCII shortcut
 * that skips building the folded text, and by SQLite's rule that lowers only ASCII letters.
 */
#include "NameCompare.h"

#include <algorithm>

namespace qb {

QString foldedName(const QString& name) {
    return name.toLower();
}

bool hasFoldedName(QStringView name, const QString& folded) {
    const auto ascii = [](QChar c) { return c.unicode() < 0x80; };
    if (!std::all_of(name.begin(), name.end(), ascii)) {
        return foldedName(name.toString()) == folded; // the lowering may change the length
    }
    // Plain ASCII lowers letter by letter.
    return name.size() == folded.size() &&
           std::equal(name.begin(), name.end(), folded.begin(),
                      [](QChar a, QChar b) { return asciiLower(a) == b; });
}

bool sameColumnName(QStringView a, QStringView b) {
    // Unlike hasFoldedName, any non-ASCII letter must match as it stands, so "É" and "é" differ
    // here.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](QChar x, QChar y) {
               return asciiLower(x) == asciiLower(y);
           });
}

} // namespace qb

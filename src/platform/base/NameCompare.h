#pragma once

#include <QString>
#include <QStringView>

namespace qb {

enum class NameMatch { Exact, IgnoreCase };

// With letter case ignored, names are equal when their folded forms are: their Unicode
// lower-case forms; nothing is trimmed.
QString foldedName(const QString& name);

// An ASCII letter in lower case, any other character as it stands: how SQLite folds names.
inline QChar asciiLower(QChar c) {
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
}

// Whether the name's folded form is `folded` (itself a folded form), without making the folded
// form where the name is plain ASCII: a table's names are compared one after the other.
bool hasFoldedName(QStringView name, const QString& folded);

} // namespace qb

#pragma once

#include <QString>
#include <QStringView>

namespace qb {

// How a name search picks its row: Exact takes the first row named exactly so; with
// ExactElseIgnoreCase the row named exactly so, letter case included, is the one where there is
// one, else the one whose name equals it with letter case ignored. A table made elsewhere may
// hold names that differ only in letter case, each its own record: where rows hold the name in
// more than one letter case, none of them as given, the name is ambiguous and picks none.
enum class NameMatch { Exact, ExactElseIgnoreCase };

// With letter case ignored, names are equal when their folded forms are: their Unicode
// lower-case forms; nothing is trimmed.
QString foldedName(const QString& name);

// An ASCII letter in lower case, any other character as it stands: how SQLite folds names.
inline QChar asciiLower(QChar c) {
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
}

// Column and other SQL names match as SQLite matches them: ASCII letters without regard to
// case, every other character as it stands.
bool sameColumnName(QStringView a, QStringView b);

// Whether the name's folded form is `folded` (itself a folded form), without making the folded
// form where the name is plain ASCII: a table's names are compared one after the other.
bool hasFoldedName(QStringView name, const QString& folded);

} // namespace qb

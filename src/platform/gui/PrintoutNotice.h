#pragma once

#include <QString>
#include <optional>

namespace qb {

class Printer;

// Once a document has ended well: when it was saved in a file for want of a printer, tells the
// user so and where, in an information box with the printing window's title, and gives its
// answer. Nothing is shown when a printer took the document.
std::optional<int> tellWherePrintoutWent(const Printer& printer, const QString& title);

} // namespace qb

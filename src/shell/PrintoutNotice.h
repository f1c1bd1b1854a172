#pragma once

#include <QString>

namespace qb {
class Printer;
}

// Once a document has ended well: when it was saved in a file for want of a printer, tells the
// user so and where, in an information box with the printing window's title. Nothing is shown
// when a printer took the document.
void tellWherePrintoutWent(const qb::Printer& printer, const QString& title);

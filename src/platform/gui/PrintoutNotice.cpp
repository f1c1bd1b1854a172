/*
 * Turns the printer's record of a document saved to a file into an information box that names the
 * file by its full native path.
 */
#include "PrintoutNotice.h"

#include "ModalSeam.h"
#include "Printer.h"

#include <QDir>
#include <QFileInfo>

namespace qb {

std::optional<int> tellWherePrintoutWent(const Printer& printer, const QString& title) {
    const QString file = printer.documentFile();
    // The path is empty when a printer took the document, or when it failed or held nothing, and
    // then no box is shown.
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return MsgBox(QStringLiteral("No printer is set up. The printout was saved as\r\n") +
                      QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()),
                  mbInformation, title);
}

} // namespace qb

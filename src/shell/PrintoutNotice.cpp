/*
 * Tells the user where a printout went when no printer took it, using the printer's document file.
 * An empty file name means a printer took the document, so nothing is shown.
 */
#include "PrintoutNotice.h"

#include "ShowMessage.h"

#include <ModalSeam.h>
#include <Printer.h>

#include <QDir>
#include <QFileInfo>

void tellWherePrintoutWent(const qb::Printer& printer, const QString& title) {
    const QString file = printer.documentFile();
    if (file.isEmpty()) {
        return;
    }
    showMessage(QStringLiteral("No printer is set up. The printout was saved as\r\n") +
                    QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()),
                qb::mbInformation, title);
}

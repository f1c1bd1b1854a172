/*
 * Lists every picture that failed to load, one per line, in a single exclamation box; an empty
 * list shows nothing.
 */
#include "MissingPictures.h"

#include "ModalSeam.h"
#include "ShowMessage.h"

void reportMissingPictures(const QStringList& errorTexts) {
    if (errorTexts.isEmpty()) {
        return;
    }
    showMessage(QStringLiteral("Some of the program's pictures could not be loaded:\r\n") +
                    errorTexts.join(QStringLiteral("\r\n")) +
                    QStringLiteral("\r\nThe program goes on without them."),
                qb::mbExclamation, QStringLiteral("Missing Program File"));
}

#include "MissingPictures.h"

#include "ModalSeam.h"
#include "ProgramState.h"

void reportMissingPictures(const QStringList& errorTexts) {
    if (errorTexts.isEmpty()) {
        return;
    }
    const int answer =
        qb::MsgBox(QStringLiteral("Some of the program's pictures could not be loaded:\r\n") +
                       errorTexts.join(QStringLiteral("\r\n")) +
                       QStringLiteral("\r\nThe program goes on without them."),
                   qb::mbExclamation, QStringLiteral("Missing Program File"));
    prog().ui.MsgAnswer = QString::number(answer);
}

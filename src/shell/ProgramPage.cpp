/*
 * Loads one of the program's rich-text pages into a view. On failure it puts the error text into
 * the view in place of the page and shows that same text in a message box.
 */
#include "ProgramPage.h"

#include "ShowMessage.h"

#include <ModalSeam.h>
#include <MousePointer.h>
#include <ProgramFiles.h>
#include <RichTextBox.h>

bool showProgramPage(qb::RichTextBox& view, const QString& relativePath, const QString& title) {
    const qb::FoundFile file = qb::findProgramFile(relativePath);
    const qb::Status shown =
        file.ok ? view.loadFile(file.path) : qb::Status::failure(file.errorText + QLatin1Char('.'));
    if (shown.ok()) {
        return true;
    }
    view.setPlainText(shown.errorText());
    // The caller's hourglass goes: a box waits for the user.
    qb::setMousePointer(qb::MousePointer::Default);
    // Goes through showMessage, so the box's answer is kept in MsgAnswer like every other box's.
    showMessage(shown.errorText(), qb::mbExclamation, title);
    return false;
}

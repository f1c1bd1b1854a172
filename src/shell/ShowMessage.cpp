/*
 * Wraps the modal message box so that each answer is also kept as decimal text in the shared
 * state.
 */
#include "ShowMessage.h"

#include "ProgramState.h"

#include <ModalSeam.h>

int showMessage(const QString& prompt, int style, const QString& title) {
    const int answer = qb::MsgBox(prompt, style, title);
    prog().ui.MsgAnswer = QString::number(answer);
    return answer;
}

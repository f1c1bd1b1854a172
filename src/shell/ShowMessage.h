#pragma once

#include <QString>

// Shows a message box and keeps its answer, as decimal text, in MsgAnswer, as every box of
// the program does; gives the answer.
int showMessage(const QString& prompt, int style, const QString& title);

#pragma once

#include "CommandButton.h"
#include "Label.h"
#include "ModalSeam.h"
#include "ProgramState.h"
#include "WindowRegistry.h"

// The look the three grid views share: the name label in its frame, the OK and Help buttons.
void makeNameLabel(qb::Label& label);
void makeViewButton(qb::CommandButton& button);

// A view's Help: grey its title strip, set the help key, show the viewer; the viewer gives
// the strip its colour back when it closes.
template <class HelpViewer>
void showViewHelp(qb::Label& titleStrip, const QString& helpKey) {
    titleStrip.setBackColor(qb::titleStripGrey);
    prog().ui.HelpKey = helpKey;
    qb::form<HelpViewer>().ShowModal();
}

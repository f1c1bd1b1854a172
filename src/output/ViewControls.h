#pragma once

#include "CommandButton.h"
#include "Label.h"

// The look the three grid views share: the name label in its frame, the OK and Help buttons.
void makeNameLabel(qb::Label& label);
void makeViewButton(qb::CommandButton& button);

/*
 * Gives labels and buttons the shared bold font, at 9.75 and 8.25 points, and also centres the
 * labels.
 */
#include "ViewControls.h"

void makeNameLabel(qb::Label& label) {
    label.setFontSpec(qb::FontSpec{QStringLiteral("MS Sans Serif"), 9.75, true});
    label.setAlignment(qb::alignCenter);
}

void makeViewButton(qb::CommandButton& button) {
    button.setFontSpec(qb::FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true});
}

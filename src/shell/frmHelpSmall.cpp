/*
 * Sizes the small help viewer and gives it the small page set, with a default Close button that
 * closes the viewer.
 */
#include "frmHelpSmall.h"

frmHelpSmall::frmHelpSmall()
    : HelpViewer(QStringLiteral("frmHelpSmall"), 6360, 4875, 6375, {0, 240, 6375, 3855},
                 smallHelpPages()) {
    Command1.setDefault(true);
    Command1.setFontSpec(qb::FontSpec{QStringLiteral("MS Sans Serif"), 9.75, true});
    connect(&Command1, &qb::CommandButton::Click, this, &frmHelpSmall::Command1_Click);
}

void frmHelpSmall::Command1_Click() {
    closeViewer();
}

/*
 * Sizes the large help viewer and gives it the large page set, with a default Close button that
 * closes the viewer.
 */
#include "frmHelpLarge.h"

frmHelpLarge::frmHelpLarge()
    : HelpViewer(QStringLiteral("frmHelpLarge"), 8895, 6075, 8895, {0, 240, 8895, 5055},
                 largeHelpPages()) {
    cmdClose.setDefault(true);
    cmdClose.setFontSpec(qb::FontSpec{QStringLiteral("MS Sans Serif"), 9.75, true});
    connect(&cmdClose, &qb::CommandButton::Click, this, &frmHelpLarge::cmdClose_Click);
}

void frmHelpLarge::cmdClose_Click() {
    closeViewer();
}

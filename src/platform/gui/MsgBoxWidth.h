#pragma once

class QMessageBox;

namespace qb {

// Widens the box for its whole title and prompt. The window manager draws the title in its
// bold title-bar font beside the window icon and the title bar's buttons; Qt, short of a wide
// screen, would break the prompt's lines. Called last before the box is shown: setting its
// texts or icon rebuilds its layout.
void widenToFit(QMessageBox& box);

} // namespace qb

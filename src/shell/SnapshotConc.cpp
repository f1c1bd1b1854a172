/*
 * Saves or restores the concentrations dialog's two fields through the shared snapshot, depending
 * on which request flag is raised.
 */
#include "SnapshotConc.h"

#include "ProgramState.h"
#include "frmConc.h"

#include <NumberText.h>
#include <WindowRegistry.h>

void SnapshotConc() {
    frmConc& dialog = qb::form<frmConc>();
    Snapshot& snap = prog().snap;
    // Snapshot wins when both flags are set. Each branch clears only its own flag, so the other
    // one stays pending for the next call.
    if (prog().ui.SnapshotPending == FlagTrue) {
        // Text that does not round to a float is stored as 0.
        snap.CSED = qb::roundToFloat(qb::readNumber(dialog.Text1.Text()).value).value_or(0);
        snap.CWTOT = qb::roundToFloat(qb::readNumber(dialog.Text2.Text()).value).value_or(0);
        prog().ui.SnapshotPending = FlagFalse;
    } else if (prog().ui.RestorePending == FlagTrue) {
        dialog.Text1.setText(qb::floatText(snap.CSED));
        dialog.Text2.setText(qb::floatText(snap.CWTOT));
        prog().ui.RestorePending = FlagFalse;
    }
}

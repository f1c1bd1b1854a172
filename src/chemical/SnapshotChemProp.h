#pragma once

// Copies the chemical dialog's fields into the snapshot when SnapshotPending is set, or
// writes the snapshot back when RestorePending is set; the caller sets the flag right before.
void SnapshotChemProp();

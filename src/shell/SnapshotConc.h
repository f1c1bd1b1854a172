#pragma once

// Copies the concentrations dialog's two fields into the snapshot when SnapshotPending asks,
// or writes them back when RestorePending asks; creates the dialog if it does not exist.
void SnapshotConc();

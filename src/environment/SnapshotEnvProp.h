#pragma once

// Copies the environment dialog's name and 18 values into the snapshot when SnapshotPending
// asks, or writes them back when RestorePending asks; creates the dialog if it does not exist.
void SnapshotEnvProp();

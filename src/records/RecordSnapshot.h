#pragma once

#include "PropertyRecords.h"

#include <FieldTable.h>
#include <ProgramState.h>

#include <vector>

// One value of the snapshot and the property dialog's box it is taken from and written to.
struct SnapshotValue {
    float Snapshot::*member;
    qb::FieldBox box;
};

// A property dialog's snapshot, in the direction SnapshotPending or RestorePending asks (the
// caller sets the flag right before), the values in the snapshot's own order. The copy takes
// the name box's text and each box's number reading as the nearest 4-byte float (0 for a text
// that reads as none). The write-back makes the snapshotted record's row current again where
// it is still stored, passing a failing scan over, and writes the name and the texts of the
// 4-byte floats back into the boxes.
void snapshotRecord(PropertyRecords& records, QString Snapshot::*name,
                    const std::vector<SnapshotValue>& values);

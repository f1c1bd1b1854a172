/*
 * Copies a property dialog's name box and value boxes into the program snapshot, or writes them
 * back, as the pending flag asks. The value list pairs each snapshot member with its box, so the
 * same list drives both directions.
 */
#include "RecordSnapshot.h"

#include <MousePointer.h>
#include <NumberText.h>

void snapshotRecord(PropertyRecords& records, QString Snapshot::*name,
                    const std::vector<SnapshotValue>& values) {
    const PropertyRecords::Controls& controls = records.controls();
    Snapshot& snap = prog().snap;
    // Snapshot comes first: if both flags were set, only the copy runs and RestorePending stays
    // set for a later call.
    if (prog().ui.SnapshotPending == FlagTrue) {
        snap.*name = controls.name.Text();
        for (const SnapshotValue& value : values) {
            // Where the rounding to a float yields no value, value_or stores 0 in the snapshot.
            snap.*value.member =
                qb::roundToFloat(qb::readNumber(value.box.text()).value).value_or(0.0f);
        }
        prog().ui.SnapshotPending = FlagFalse;
    } else if (prog().ui.RestorePending == FlagTrue) {
        qb::BusyPointer busy;
        // A failing search is passed over: the boxes take the snapshot's values all the same.
        bool found = false;
        (void)controls.data.findName(snap.*name, qb::NameMatch::Exact, found);
        controls.name.setText(snap.*name);
        for (const SnapshotValue& value : values) {
            value.box.setText(qb::floatText(snap.*value.member));
        }
        prog().ui.RestorePending = FlagFalse;
    }
}

#include "SnapshotChemProp.h"

#include "frmChemProp.h"

#include <MousePointer.h>
#include <NumberText.h>
#include <ProgramState.h>
#include <WindowRegistry.h>

namespace {

// The number reading stored as a 4-byte float; a text that reads as no number gives 0.
float snapshotValue(const QString& text) {
    return qb::roundToFloat(qb::readNumber(text).value).value_or(0.0f);
}

} // namespace

void SnapshotChemProp() {
    frmChemProp& w = qb::form<frmChemProp>();
    Snapshot& snap = prog().snap;
    if (prog().ui.SnapshotPending == FlagTrue) {
        snap.ChemName = w.cboChemName.Text();
        snap.W = snapshotValue(w.Text1.Text());
        snap.TC = snapshotValue(w.Text2.Text());
        snap.S = snapshotValue(w.Text3.Text());
        snap.P = snapshotValue(w.Text4.Text());
        snap.LKOW = snapshotValue(w.Text5.Text());
        snap.KPM = snapshotValue(w.Text18.Text());
        snap.TSH = snapshotValue(w.Text6.Text());
        prog().ui.SnapshotPending = FlagFalse;
    } else if (prog().ui.RestorePending == FlagTrue) {
        qb::setMousePointer(qb::MousePointer::Hourglass);
        // The snapshotted chemical's row becomes current again when it is still stored; a
        // failing scan is passed over like the rest of the restore.
        bool found = false;
        (void)w.dbChemData.findName(snap.ChemName, qb::NameMatch::Exact, found);
        w.cboChemName.setText(snap.ChemName);
        w.Text1.setText(qb::floatText(snap.W));
        w.Text2.setText(qb::floatText(snap.TC));
        w.Text3.setText(qb::floatText(snap.S));
        w.Text4.setText(qb::floatText(snap.P));
        w.Text5.setText(qb::floatText(snap.LKOW));
        w.Text18.setText(qb::floatText(snap.KPM));
        w.Text6.setText(qb::floatText(snap.TSH));
        prog().ui.RestorePending = FlagFalse;
        qb::setMousePointer(qb::MousePointer::Default);
    }
}

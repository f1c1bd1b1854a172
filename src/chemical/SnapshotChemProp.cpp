/*
 * Binds the seven value boxes of the chemical properties dialog to their snapshot members and
 * passes them, with the name member and the dialog's records, to snapshotRecord. The list follows
 * the check order, so Text18 (KPM) comes before Text6 (TSH).
 */
#include "SnapshotChemProp.h"

#include "frmChemProp.h"

#include <RecordSnapshot.h>
#include <WindowRegistry.h>

void SnapshotChemProp() {
    frmChemProp& w = qb::form<frmChemProp>();
    snapshotRecord(w.records(), &Snapshot::ChemName,
                   {{&Snapshot::W, w.Text1},
                    {&Snapshot::TC, w.Text2},
                    {&Snapshot::S, w.Text3},
                    {&Snapshot::P, w.Text4},
                    {&Snapshot::LKOW, w.Text5},
                    {&Snapshot::KPM, w.Text18},
                    {&Snapshot::TSH, w.Text6}});
}

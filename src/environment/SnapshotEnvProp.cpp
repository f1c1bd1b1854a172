/*
 * Pairs the property dialog's 18 value boxes with Snapshot members and hands them, together with
 * the dialog's record set and the name member, to snapshotRecord, which does the copying in either
 * direction.
 */
#include "SnapshotEnvProp.h"

#include "frmEnvProp.h"

#include <RecordSnapshot.h>
#include <WindowRegistry.h>

// The snapshot's own order, in which FOCS comes before FOCP.
void SnapshotEnvProp() {
    frmEnvProp& w = qb::form<frmEnvProp>();
    // Pairing is by member pointer, so each value reaches its own Snapshot field whatever the list
    // order; only Text1 and Text2 trade places against envValueFields.
    snapshotRecord(w.records(), &Snapshot::EnvName,
                   {{&Snapshot::A, w.Text5},
                    {&Snapshot::YW, w.Text6},
                    {&Snapshot::YS, w.Text8},
                    {&Snapshot::YD, w.Text10},
                    {&Snapshot::VFS2, w.Text11},
                    {&Snapshot::CSP, w.Text12},
                    {&Snapshot::FOCS, w.Text1},
                    {&Snapshot::FOCP, w.Text2},
                    {&Snapshot::FOCM, w.Text18},
                    {&Snapshot::GDN, w.Text3},
                    {&Snapshot::GRN, w.Text4},
                    {&Snapshot::GBN, w.Text7},
                    {&Snapshot::LW, w.Text9},
                    {&Snapshot::LS, w.Text13},
                    {&Snapshot::BW, w.Text14},
                    {&Snapshot::DEN2, w.Text15},
                    {&Snapshot::DEN3, w.Text16},
                    {&Snapshot::DEN4, w.Text17}});
}

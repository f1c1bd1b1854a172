#include "SnapshotEnvProp.h"

#include "frmEnvProp.h"

#include <MousePointer.h>
#include <NumberText.h>
#include <ProgramState.h>
#include <WindowRegistry.h>

#include <array>

namespace {

struct SnapshotField {
    float Snapshot::*member;
    qb::TextBox EnvPagesForm::*box;
};

// The snapshot's own order, in which FOCS comes before FOCP.
const std::array<SnapshotField, 18> snapshotOrder{{
    {&Snapshot::A, &EnvPagesForm::Text5},
    {&Snapshot::YW, &EnvPagesForm::Text6},
    {&Snapshot::YS, &EnvPagesForm::Text8},
    {&Snapshot::YD, &EnvPagesForm::Text10},
    {&Snapshot::VFS2, &EnvPagesForm::Text11},
    {&Snapshot::CSP, &EnvPagesForm::Text12},
    {&Snapshot::FOCS, &EnvPagesForm::Text1},
    {&Snapshot::FOCP, &EnvPagesForm::Text2},
    {&Snapshot::FOCM, &EnvPagesForm::Text18},
    {&Snapshot::GDN, &EnvPagesForm::Text3},
    {&Snapshot::GRN, &EnvPagesForm::Text4},
    {&Snapshot::GBN, &EnvPagesForm::Text7},
    {&Snapshot::LW, &EnvPagesForm::Text9},
    {&Snapshot::LS, &EnvPagesForm::Text13},
    {&Snapshot::BW, &EnvPagesForm::Text14},
    {&Snapshot::DEN2, &EnvPagesForm::Text15},
    {&Snapshot::DEN3, &EnvPagesForm::Text16},
    {&Snapshot::DEN4, &EnvPagesForm::Text17},
}};

// The number reading stored as a 4-byte float; a text that reads as no number
// gives 0.
float snapshotValue(const QString& text) {
    return qb::roundToFloat(qb::readNumber(text).value).value_or(0.0f);
}

} // namespace

void SnapshotEnvProp() {
    frmEnvProp& w = qb::form<frmEnvProp>();
    Snapshot& snap = prog().snap;
    if (prog().ui.SnapshotPending == FlagTrue) {
        snap.EnvName = w.cboEnvName.Text();
        for (const SnapshotField& field : snapshotOrder) {
            snap.*field.member = snapshotValue((w.*field.box).Text());
        }
        prog().ui.SnapshotPending = FlagFalse;
    } else if (prog().ui.RestorePending == FlagTrue) {
        qb::setMousePointer(qb::MousePointer::Hourglass);
        // The snapshotted environment's row becomes current again when it is still
        // stored; a failing scan is passed over like the rest of the restore.
        bool found = false;
        (void)w.dbEnvData.findName(snap.EnvName, qb::NameMatch::Exact, found);
        w.cboEnvName.setText(snap.EnvName);
        for (const SnapshotField& field : snapshotOrder) {
            (w.*field.box).setText(qb::floatText(snap.*field.member));
        }
        prog().ui.RestorePending = FlagFalse;
        qb::setMousePointer(qb::MousePointer::Default);
    }
}

/*
 * Runs the concentrations step. Load adds the cube sign to the water label and snapshots both
 * fields. OK validates each field and then their sum, hides the dialog, advances the workflow and
 * stores the values into the simulation inputs. Cancel restores the snapshot before hiding. The
 * shared InputError flag carries the result of CheckFields back to OK.
 */
#include "frmConc.h"

#include "FieldChecks.h"
#include "ProgramState.h"
#include "SnapshotConc.h"
#include "Workflow.h"
#include "frmHelpSmall.h"

#include <MousePointer.h>
#include <NumberText.h>
#include <SimulationState.h>

frmConc::frmConc() : Form(QStringLiteral("frmConc"), qb::FormStyle::Dialog, 5895, 2730) {
    qb::makeTitleStrip(Label1);
    for (qb::CommandButton* button : {&cmdEmOK, &cmdCanc, &cmdHelp}) {
        button->setBold(true);
    }
    for (qb::TextBox* field : {&Text1, &Text2}) {
        field->setBackColor(qb::sysWindowBackground);
    }
    cmdEmOK.setDefault(true);
    cmdCanc.setCancel(true);
    connect(&cmdEmOK, &qb::CommandButton::Click, this, &frmConc::cmdEmOK_Click);
    connect(&cmdCanc, &qb::CommandButton::Click, this, &frmConc::cmdCanc_Click);
    connect(&cmdHelp, &qb::CommandButton::Click, this, &frmConc::cmdHelp_Click);
    connect(&Text1, &qb::TextBox::Change, this, &frmConc::Text1_Change);
    connect(&Text2, &qb::TextBox::Change, this, &frmConc::Text2_Change);
}

void frmConc::Form_Load() {
    qb::BusyPointer busy;
    centre();
    Label2.setCaption(QStringLiteral("Total Chemical Concentration in Water (g/m ") +
                      prog().units.Sup3Sign + QStringLiteral(")"));
    // Taken when the dialog loads; Cancel brings these values back.
    prog().ui.SnapshotPending = FlagTrue;
    SnapshotConc();
}

bool frmConc::checkConcentration(qb::TextBox& field) {
    const NumberCheck check = checkNumber(field.Text(), WorkingPrecision::Double);
    // A failed parse ends here, so the sign test only ever sees a parsed value.
    if (check.failure) {
        failField(field, *check.failure);
        return false;
    }
    // Zero passes; only negatives such as "-1" fail here.
    if (check.value < 0) {
        failField(field, FieldFailure{prog().msg.TitleNegative, prog().msg.MsgNegative, true});
        return false;
    }
    return true;
}

void frmConc::CheckFields() {
    // Text2 is checked first. The short-circuit skips Text1 once Text2 fails.
    if (!checkConcentration(Text2) || !checkConcentration(Text1)) {
        return;
    }
    const double sum = qb::readNumber(Text2.Text()).value + qb::readNumber(Text1.Text()).value;
    // Both fields are valid and non-negative but sum to 0, as with "0" and "0.0". Both are cleared
    // and coloured, and the focus goes to the water field.
    if (sum == 0) {
        for (qb::TextBox* field : {&Text2, &Text1}) {
            field->setText(QString());
            field->setBackColor(FailedFieldColour);
        }
        showFieldMessage(FieldFailure{prog().msg.TitleZero, prog().msg.MsgNoConcentration, true});
        Text2.SetFocus();
        prog().ui.InputError = FlagTrue;
    }
}

void frmConc::AssignValues() {
    // The magnitude check keeps both values within the 4-byte range.
    sim().conc.CSED = qb::roundToFloat(qb::readNumber(Text1.Text()).value).value_or(0);
    sim().conc.CWTOT = qb::roundToFloat(qb::readNumber(Text2.Text()).value).value_or(0);
}

void frmConc::cmdEmOK_Click() {
    // Cleared first, since a failure left over from an earlier OK would otherwise block this one.
    prog().ui.InputError = FlagFalse;
    CheckFields();
    if (prog().ui.InputError != FlagFalse) {
        return;
    }
    // AssignValues runs after the workflow has moved on, so anything stepConfirmed reads from
    // sim().conc still holds the earlier values.
    Hide();
    workflow().stepConfirmed(WorkflowStep::Concentrations);
    AssignValues();
}

void frmConc::cmdCanc_Click() {
    // Raising only RestorePending takes the restore branch, because Load already cleared
    // SnapshotPending.
    prog().ui.RestorePending = FlagTrue;
    SnapshotConc();
    Hide();
    workflow().stepCancelled(WorkflowStep::Concentrations);
}

void frmConc::cmdHelp_Click() {
    showHelp<frmHelpSmall>(Label1, QStringLiteral("CONCENTRATION"));
}

// Typing removes the failure colour that validation set.
void frmConc::Text1_Change() {
    Text1.setBackColor(qb::sysWindowBackground);
}

void frmConc::Text2_Change() {
    Text2.setBackColor(qb::sysWindowBackground);
}

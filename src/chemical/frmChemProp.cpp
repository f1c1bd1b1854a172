/*
 * Runs the chemical properties dialog. The constructor styles the controls and wires every event.
 * Form_Load resets the database mode and the input-error flag, loads the list through m_records
 * and snapshots the fields. OK validates with CheckFields and, only if InputError stays FlagFalse,
 * hides the dialog, copies the boxes into sim().chem through AssignVar and confirms the workflow
 * step. Cancel, Save and Delete are passed on to m_records. Editing any box only resets its back
 * colour to the window background.
 */
#include "frmChemProp.h"

#include "ChemicalChecks.h"
#include "SnapshotChemProp.h"
#include "frmNewChem.h"

#include <MousePointer.h>
#include <NumberText.h>
#include <PhysicalConstants.h>
#include <ProgramState.h>
#include <SimulationState.h>
#include <WindowRegistry.h>
#include <Workflow.h>
#include <frmHelpLarge.h>

frmChemProp::frmChemProp()
    : Form(QStringLiteral("frmChemProp"), qb::FormStyle::Dialog, 7515, 5940) {
    qb::makeTitleStrip(Label1);
    // The frames draw their own panel; their labels show it through.
    for (qb::Label* label : {&Label6, &Label7, &Label8, &Label9, &Label10, &Label26, &Label3}) {
        label->setTransparent(true);
    }
    Frame1.setBold(true);
    Frame2.setBold(true);
    for (qb::CommandButton* button : {&cmdSave, &cmdDelete, &cmdCPOK, &cdmCPCanc, &cmdCPHelp}) {
        button->setBold(true);
    }
    cmdCPOK.setDefault(true);
    cdmCPCanc.setCancel(true);

    connect(&cboChemName, &qb::ComboBox::Click, this, &frmChemProp::cboChemName_Click);
    connect(&cboChemName, &qb::ComboBox::Change, this, &frmChemProp::cboChemName_Change);
    for (qb::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text18, &Text6}) {
        // The lambda captures the box pointer, so one handler serves all seven boxes. The boxes
        // are members of this form, so the pointer stays valid for as long as the form exists.
        connect(box, &qb::TextBox::Change, this, [this, box] { valueBox_Change(*box); });
    }
    connect(&cmdCPOK, &qb::CommandButton::Click, this, &frmChemProp::cmdCPOK_Click);
    connect(&cdmCPCanc, &qb::CommandButton::Click, this, &frmChemProp::cdmCPCanc_Click);
    connect(&cmdCPHelp, &qb::CommandButton::Click, this, &frmChemProp::cmdCPHelp_Click);
    connect(&cmdNewChem, &qb::CommandButton::Click, this, &frmChemProp::cmdNewChem_Click);
    connect(&cmdSave, &qb::CommandButton::Click, this, &frmChemProp::cmdSave_Click);
    connect(&cmdDelete, &qb::CommandButton::Click, this, &frmChemProp::cmdDelete_Click);
}

void frmChemProp::Form_Load() {
    prog().db.DBOpMode = DBOperation::None;
    prog().ui.InputError = FlagFalse;
    centre();
    // The busy pointer is held for the rest of Form_Load, covering the list load, the fields and
    // the snapshot.
    qb::BusyPointer busy;
    m_records.loadList();
    SetFormValues();
    // SnapshotChemProp acts on this flag, so the flag is set right before the call. The snapshot
    // records the values as loaded.
    prog().ui.SnapshotPending = FlagTrue;
    SnapshotChemProp();
}

void frmChemProp::Form_Activate() {
    m_records.showPendingBox();
}

void frmChemProp::SetFormValues() {
    // The captions take the degree and superscript-three signs from prog().units, so they are
    // built at run time rather than at declaration.
    Label7.setCaption(QStringLiteral("Data Temperature (") + prog().units.DegSign +
                      QStringLiteral("C)"));
    Label8.setCaption(QStringLiteral("Water Solubility (g/m ") + prog().units.Sup3Sign +
                      QStringLiteral(")"));
    m_records.showRow();
}

void frmChemProp::cboChemName_Click() {
    cboChemName.setBackColor(qb::sysWindowBackground);
    // pick receives SetFormValues, which rewrites both captions and shows the current row through
    // m_records.showRow.
    m_records.pick([this] { SetFormValues(); });
}

void frmChemProp::cboChemName_Change() {
    cboChemName.setBackColor(qb::sysWindowBackground);
}

void frmChemProp::valueBox_Change(qb::TextBox& box) {
    box.setBackColor(qb::sysWindowBackground);
}

void frmChemProp::cmdCPOK_Click() {
    prog().ui.InputError = FlagFalse;
    qb::BusyPointer busy;
    // The outcome is read back from prog().ui.InputError, which is reset above. Without that
    // reset, a failure left over from an earlier click would keep the dialog open.
    CheckFields();
    if (prog().ui.InputError == FlagFalse) {
        Hide();
        AssignVar();
        prog().db.DBOpMode = DBOperation::None;
        workflow().stepConfirmed(WorkflowStep::ChemicalProperties);
    }
}

void frmChemProp::AssignVar() {
    // Validation bounds every value, so none of these stores overflows.
    const auto stored = [](const qb::TextBox& box) {
        // The value falls back to 0 when roundToFloat gives no value. For example, "18.02" is
        // stored as 18.02f.
        return qb::roundToFloat(qb::readNumber(box.Text()).value).value_or(0.0f);
    };
    ChemicalInputs& chem = sim().chem;
    chem.ChemName = cboChemName.Text();
    chem.W = stored(Text1);
    chem.TC = stored(Text2);
    chem.S = stored(Text3);
    chem.P = stored(Text4);
    chem.LKOW = stored(Text5);
    chem.KPM = stored(Text18);
    chem.TSH = stored(Text6);
    // Air density follows the ideal gas law at the data temperature: a constant product over the
    // gas constant, divided by TC in kelvin. TC = 25 divides by 25 + phys::ZeroCelsius.
    const double airDensity = (phys::PressureTimesAirMolarMass / phys::GasConstant) /
                              (double(chem.TC) + phys::ZeroCelsius); // kg/m³
    // Only DEN[1] is set here. The model steps in CalculateModel read DEN[2] to DEN[4].
    sim().env.DEN[1] = static_cast<float>(airDensity);
}

void frmChemProp::cdmCPCanc_Click() {
    // SnapshotChemProp is handed over as a function, so m_records can call it when cancelling,
    // together with the workflow step to report.
    m_records.cancel(SnapshotChemProp, WorkflowStep::ChemicalProperties);
}

void frmChemProp::cmdCPHelp_Click() {
    showHelp<frmHelpLarge>(Label1, QStringLiteral("CHEMPROP"));
}

void frmChemProp::cmdNewChem_Click() {
    Label1.setBackColor(qb::titleStripGrey);
    qb::form<frmNewChem>().ShowModal();
}

void frmChemProp::CheckFields() {
    // The combo box is the name control here. The array must keep the ChemValueBoxes order W, TC,
    // S, P, LKOW, KPM, TSH, which is why Text18 comes before Text6.
    checkChemicalFields(cboChemName, {&Text1, &Text2, &Text3, &Text4, &Text5, &Text18, &Text6});
}

void frmChemProp::cmdSave_Click() {
    // Validation is handed to m_records as a callback rather than run here before the save.
    m_records.save([this] { CheckFields(); });
}

void frmChemProp::cmdDelete_Click() {
    m_records.remove();
}

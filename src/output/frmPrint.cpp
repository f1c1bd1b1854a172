/*
 * Runs the print dialog that stores the edited simulation identity and prints the report, the
 * diagram or both. The constructor lays out and wires the controls. Form_Load fills the names,
 * identity fields and a date text and selects "Tables". Command1_Click copies the two text boxes
 * into the shared identity, writes the chosen pages to the shared Printer and then ends the
 * document; if that fails it restores the identity and keeps the dialog open. A successful print
 * and Cancel both hide the dialog and move the workflow focus to the save-to-file step.
 */
#include "frmPrint.h"

#include "DateTimeText.h"
#include "ModalSeam.h"
#include "MousePointer.h"
#include "Printer.h"
#include "PrintoutNotice.h"
#include "ProgramState.h"
#include "ShowMessage.h"
#include "SimulationState.h"
#include "TabOrder.h"
#include "WindowRegistry.h"
#include "Workflow.h"
#include "frmDiagram.h"
#include "frmHelpLarge.h"

namespace {

// The height the diagram printout starts at, set before each PrintDiag, so the diagram alone and
// the diagram on the page after the report start at the same height.
constexpr double DiagramTopY = 750;

} // namespace

frmPrint::frmPrint() : Form(QStringLiteral("frmPrint"), qb::FormStyle::Dialog, 6945, 7080) {
    makeTitleStrip(Label1);
    for (qb::Label* name : {&Label3, &Label2}) {
        name->setFontSpec(qb::FontSpec{QStringLiteral("MS Sans Serif"), 9.75, true});
        name->setAlignment(qb::alignCenter);
    }
    for (qb::Frame* frame : {&Frame3, &Frame1, &Frame4, &Frame2}) {
        frame->setBold(true);
    }
    // Checked by default; PrintSim and PrintDiag both test for the value 1.
    chkDate.setValue(1);
    OptPrint.add(0, &Frame2, {720, 360, 855, 255}, QStringLiteral("Tables"));
    OptPrint.add(1, &Frame2, {2040, 360, 1095, 255}, QStringLiteral("Diagram"));
    OptPrint.add(2, &Frame2, {3480, 360, 2055, 255}, QStringLiteral("Tables and Diagrams"));
    for (qb::CommandButton* button : {&Command1, &Command2, &cmdPS_Help}) {
        button->setBold(true);
    }
    Command1.setDefault(true);
    Command2.setCancel(true);
    // The options were made after the buttons; they come before them, in reading order.
    qb::setTabOrder({&Frame3, &Frame1, &Frame4, &Frame2, &Command1, &Command2, &cmdPS_Help});

    connect(&Command1, &qb::CommandButton::Click, this, &frmPrint::Command1_Click);
    connect(&Command2, &qb::CommandButton::Click, this, &frmPrint::Command2_Click);
    connect(&cmdPS_Help, &qb::CommandButton::Click, this, &frmPrint::cmdPS_Help_Click);
}

void frmPrint::Form_Load() {
    qb::BusyPointer busy;
    centre();
    Label3.setCaption(sim().chem.ChemName);
    Label2.setCaption(sim().env.EnvName);
    Text2.setText(sim().identity.SimulationID);
    Text1.setText(sim().identity.SimComments);
    // Text3 keeps the time of the load; PrintSim reads the clock again, so the printed time can
    // differ from the one shown.
    const qb::DateTimeTexts now = qb::currentDateTimeTexts();
    Text3.setText(QStringLiteral("Date: ") + now.date + QStringLiteral("      Time: ") + now.time);
    OptPrint(0).setValue(true);
}

// Refreshes only the two names; the identity fields, date text and chosen option keep what
// Form_Load set or the user has edited since.
void frmPrint::Form_Activate() {
    Label3.setCaption(sim().chem.ChemName);
    Label2.setCaption(sim().env.EnvName);
}

void frmPrint::Command1_Click() {
    qb::BusyPointer busy;
    SimulationIdentity& identity = sim().identity;
    // A copy taken before the edits are stored, so a failed print can put the identity back.
    const SimulationIdentity before = identity;
    identity.SimulationID = Text2.Text();
    identity.SimComments = Text1.Text();

    qb::Printer& printer = qb::Printer::instance();
    if (OptPrint(0).Value()) {
        PrintSim();
    } else if (OptPrint(1).Value()) {
        // On its own the diagram stands where it stands after the report.
        printer.setCurrentY(DiagramTopY);
        PrintDiag();
    } else if (OptPrint(2).Value()) {
        PrintSim();
        printer.newPage();
        printer.setCurrentY(DiagramTopY);
        PrintDiag();
    }
    // Ends the document that PrintSim and PrintDiag leave open; this runs even when no option is
    // set.
    const qb::Status printed = printer.endDocument();
    if (!printed.ok()) {
        // Nothing reached the paper: the dialog stays open with the edits, the identity as it was.
        identity = before;
        // The busy pointer is ended before the message box.
        busy.done();
        showMessage(QStringLiteral("The simulation could not be printed.\r\n") +
                        printed.errorText(),
                    qb::mbExclamation, QStringLiteral("Print Simulation"));
        return;
    }
    busy.done();
    tellWherePrintoutWent(printer, Label1.Caption());
    Hide();
    // Hands the focus to the save-to-file step of the workflow.
    workflow().moveFocusTo(WorkflowButton::SaveToFile);
}

void frmPrint::Command2_Click() {
    Hide();
    workflow().moveFocusTo(WorkflowButton::SaveToFile);
}

void frmPrint::cmdPS_Help_Click() {
    showHelp<frmHelpLarge>(Label1, QStringLiteral("PRINT"));
}

void frmPrint::PrintDiag() {
    // A new diagram window builds itself in its load; one kept hidden since an earlier print
    // has only its texts rebuilt.
    const bool existed = qb::formExists<frmDiagram>();
    frmDiagram& diagram = qb::form<frmDiagram>();
    if (existed) {
        diagram.SetForm();
    }
    diagram.cmdDiag_OK.hide();
    diagram.cmdDiag_Help.hide();
    // The date label follows the checkbox; the simulation ID label is always printed.
    diagram.lblDate.setVisible(chkDate.Value() == 1);
    diagram.lblSimID.show();
    qb::Printer::instance().printWindow(diagram);
    // Puts the window back as it shows on screen: buttons back, print-only labels hidden.
    diagram.cmdDiag_OK.show();
    diagram.cmdDiag_Help.show();
    diagram.lblSimID.hide();
    diagram.lblDate.hide();
}

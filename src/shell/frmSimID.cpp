/*
 * Collects the simulation's name or identifier and its comments. OK copies both texts as typed
 * into the simulation identity and confirms the first workflow step. Help opens the small viewer
 * on the SIMID page.
 */
#include "frmSimID.h"

#include "MousePointer.h"
#include "SimulationState.h"
#include "Workflow.h"
#include "frmHelpSmall.h"

frmSimID::frmSimID() : Form(QStringLiteral("frmSimID"), qb::FormStyle::Dialog, 5145, 3015) {
    qb::makeTitleStrip(lblUseID);
    lbUseNm.setAlignment(qb::alignCenter);
    lblAddCom.setAlignment(qb::alignCenter);
    for (qb::CommandButton* button : {&cmdUseOK, &cmdHelp}) {
        button->setBold(true);
    }
    cmdUseOK.setDefault(true);
    connect(&cmdUseOK, &qb::CommandButton::Click, this, &frmSimID::cmdUseOK_Click);
    connect(&cmdHelp, &qb::CommandButton::Click, this, &frmSimID::cmdHelp_Click);
}

void frmSimID::Form_Load() {
    qb::BusyPointer busy;
    centre();
    lbUseNm.setCaption(QStringLiteral("Enter Your Name and/or a Unique Simulation Identifier"));
    lblAddCom.setCaption(QStringLiteral("Additional Description/Comments  (Optional)"));
}

void frmSimID::cmdUseOK_Click() {
    // Hide keeps the window and its texts; only copies of the texts go to the simulation.
    Hide();
    // Empty text is stored as empty, because nothing is checked.
    sim().identity.SimulationID = txtUseNm.Text();
    sim().identity.SimComments = txtComments.Text();
    workflow().stepConfirmed(WorkflowStep::SimulationId);
}

void frmSimID::cmdHelp_Click() {
    showHelp<frmHelpSmall>(lblUseID, QStringLiteral("SIMID"));
}

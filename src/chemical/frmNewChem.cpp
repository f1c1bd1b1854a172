/*
 * Runs the New Chemical dialog. The constructor styles the controls and wires every text box, the
 * name included, so that an edit resets its back colour. Form_Load sets the unit captions. OK and
 * Cancel are passed to the property dialog's records. OK hands over CheckFields as the validation
 * and UpdateChemProp as the step that copies the name and seven values into frmChemProp.
 */
#include "frmNewChem.h"

#include "ChemRecords.h"
#include "ChemicalChecks.h"
#include "frmChemProp.h"

#include <MousePointer.h>
#include <ProgramState.h>
#include <WindowRegistry.h>
#include <frmHelpLarge.h>

frmNewChem::frmNewChem() : Form(QStringLiteral("frmNewChem"), qb::FormStyle::Dialog, 5505, 5580) {
    qb::makeTitleStrip(Label1);
    // The frames draw their own panel; their labels show it through.
    for (qb::Label* label : {&Label6, &Label7, &Label8, &Label9, &Label10, &Label26, &Label3}) {
        label->setTransparent(true);
    }
    Frame1.setBold(true);
    for (qb::CommandButton* button : {&cmdCPOK, &cdmCPCanc, &cmdCPHelp}) {
        button->setBold(true);
    }
    cmdCPOK.setDefault(true);
    cdmCPCanc.setCancel(true);

    for (qb::TextBox* box :
         {&txtChemName, &Text1, &Text2, &Text3, &Text4, &Text5, &Text18, &Text6}) {
        connect(box, &qb::TextBox::Change, this, [this, box] { field_Change(*box); });
    }
    connect(&cmdCPOK, &qb::CommandButton::Click, this, &frmNewChem::cmdCPOK_Click);
    connect(&cdmCPCanc, &qb::CommandButton::Click, this, &frmNewChem::cdmCPCanc_Click);
    connect(&cmdCPHelp, &qb::CommandButton::Click, this, &frmNewChem::cmdCPHelp_Click);
}

void frmNewChem::Form_Load() {
    qb::BusyPointer busy;
    centre();
    Label7.setCaption(QStringLiteral("Data Temperature (") + prog().units.DegSign +
                      QStringLiteral("C)"));
    Label8.setCaption(QStringLiteral("Water Solubility (g/m") + prog().units.Sup3Sign +
                      QStringLiteral(")"));
}

void frmNewChem::field_Change(qb::TextBox& box) {
    box.setBackColor(qb::sysWindowBackground);
}

void frmNewChem::cmdCPOK_Click() {
    // acceptNew receives this form, the check and the copy. This form itself writes neither the
    // database nor sim().
    qb::form<frmChemProp>().records().acceptNew(
        *this, [this] { CheckFields(); }, [this] { UpdateChemProp(); });
}

void frmNewChem::CheckFields() {
    // The name is read from a plain text box here. The values keep the ChemValueBoxes order W, TC,
    // S, P, LKOW, KPM, TSH.
    checkChemicalFields(txtChemName, {&Text1, &Text2, &Text3, &Text4, &Text5, &Text18, &Text6});
}

void frmNewChem::UpdateChemProp() {
    frmChemProp& chemProp = qb::form<frmChemProp>();
    chemProp.cboChemName.setText(txtChemName.Text());
    // Both value tables come from chemValueFields, so each of the seven values is copied to the
    // box with the same key.
    qb::copyFields(chemValueFields(*this), chemValueFields(chemProp));
}

void frmNewChem::cdmCPCanc_Click() {
    // cancelNew receives this form, and m_records decides what closing means.
    qb::form<frmChemProp>().records().cancelNew(*this);
}

void frmNewChem::cmdCPHelp_Click() {
    showHelp<frmHelpLarge>(Label1, QStringLiteral("NEWCHEM"));
}

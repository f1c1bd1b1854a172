#include "frmChemProp.h"

#include "ChemDatabaseFault.h"
#include "ChemFields.h"
#include "ChemicalChecks.h"
#include "SnapshotChemProp.h"
#include "frmDBMessage.h"
#include "frmDatabaseOp.h"
#include "frmNewChem.h"

#include <ModalSeam.h>
#include <MousePointer.h>
#include <NumberText.h>
#include <ProgramState.h>
#include <SimulationState.h>
#include <WindowRegistry.h>
#include <frmHelpLarge.h>
#include <frmMain.h>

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
    prog().db.DBOpMode = QString();
    prog().ui.InputError = FlagFalse;
    centre();
    qb::setMousePointer(qb::MousePointer::Hourglass);
    // A database that cannot be opened or read leaves the list, or the rest of it, empty.
    QStringList names;
    if (qb::openTable(dbChemData, prog().db.ChemDBPath, ChemTable).ok()) {
        (void)qb::readNames(dbChemData, names);
    }
    cboChemName.AddItems(names);
    cboChemName.setText(names.value(0));
    (void)dbChemData.MoveFirst();
    SetFormValues();
    prog().ui.SnapshotPending = FlagTrue;
    SnapshotChemProp();
    qb::setMousePointer(qb::MousePointer::Default);
}

void frmChemProp::SetFormValues() {
    Label7.setCaption(QStringLiteral("Data Temperature (") + prog().units.DegSign +
                      QStringLiteral("C)"));
    Label8.setCaption(QStringLiteral("Water Solubility (g/m ") + prog().units.Sup3Sign +
                      QStringLiteral(")"));
    // Past the last row, or at a row without a value, the boxes from there on keep their texts.
    (void)qb::showRow(dbChemData, chemValueFields(*this));
}

void frmChemProp::cboChemName_Click() {
    cboChemName.setBackColor(qb::sysWindowBackground);
    if (cboChemName.Text().isEmpty()) {
        return;
    }
    qb::setMousePointer(qb::MousePointer::Hourglass);
    bool found = false;
    (void)dbChemData.findName(cboChemName.Text(), qb::NameMatch::Exact, found);
    SetFormValues();
    qb::setMousePointer(qb::MousePointer::Default);
}

void frmChemProp::cboChemName_Change() {
    cboChemName.setBackColor(qb::sysWindowBackground);
}

void frmChemProp::valueBox_Change(qb::TextBox& box) {
    box.setBackColor(qb::sysWindowBackground);
}

void frmChemProp::cmdCPOK_Click() {
    prog().ui.InputError = FlagFalse;
    qb::setMousePointer(qb::MousePointer::Hourglass);
    CheckFields();
    if (prog().ui.InputError == FlagFalse) {
        Hide();
        frmMain& main = qb::form<frmMain>();
        main.cmdEnvP.setEnabled(true);
        main.Image2.setVisible(true);
        AssignVar();
        prog().db.DBOpMode = QString();
        main.cmdEnvP.SetFocus();
    }
    qb::setMousePointer(qb::MousePointer::Default);
}

void frmChemProp::AssignVar() {
    // Validation bounds every value, so none of these stores overflows.
    const auto stored = [](const qb::TextBox& box) {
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
    const double airDensity = (2938.425 / 8.314) / (double(chem.TC) + 273.15); // kg/m³
    sim().env.DEN[1] = static_cast<float>(airDensity);
}

void frmChemProp::cdmCPCanc_Click() {
    prog().ui.RestorePending = FlagTrue;
    SnapshotChemProp();
    prog().db.DBOpMode = QString();
    Hide();
    frmMain& main = qb::form<frmMain>();
    if (main.Image2.Visible()) {
        main.cmdEnvP.SetFocus();
    }
}

void frmChemProp::cmdCPHelp_Click() {
    Label1.setBackColor(qb::titleStripGrey);
    prog().ui.HelpKey = QStringLiteral("CHEMPROP");
    qb::form<frmHelpLarge>().ShowModal();
}

void frmChemProp::cmdNewChem_Click() {
    Label1.setBackColor(qb::titleStripGrey);
    qb::form<frmNewChem>().ShowModal();
}

void frmChemProp::CheckFields() {
    checkChemicalFields(cboChemName, {&Text1, &Text2, &Text3, &Text4, &Text5, &Text18, &Text6});
}

bool frmChemProp::Search_DB() {
    qb::setMousePointer(qb::MousePointer::Hourglass);
    bool found = false;
    const qb::DbStatus searched =
        qb::searchName(dbChemData, prog().db.ChemDBPath, ChemTable, cboChemName.Text(), found);
    prog().db.ChemFoundInDB = found ? FlagTrue : FlagFalse;
    qb::setMousePointer(qb::MousePointer::Default);
    if (!searched.ok()) {
        reportChemDatabaseFault(searched);
        return false;
    }
    return true;
}

bool frmChemProp::CompareFields() {
    qb::setMousePointer(qb::MousePointer::Hourglass);
    bool same = true;
    const qb::DbStatus compared = qb::sameValues(dbChemData, chemValueFields(*this), same);
    prog().db.SameAsDB = same ? FlagTrue : FlagFalse;
    qb::setMousePointer(qb::MousePointer::Default);
    if (!compared.ok()) {
        reportChemDatabaseFault(compared);
        return false;
    }
    return true;
}

void frmChemProp::showDatabaseDialog(qb::Form& dialog) {
    // A confirmation dialog whose Load could not read the stored row has ended the chain.
    if (dialog.isUnloaded()) {
        return;
    }
    Label1.setBackColor(qb::titleStripGrey);
    dialog.ShowModal();
}

void frmChemProp::cmdSave_Click() {
    prog().ui.InputError = FlagFalse;
    qb::setMousePointer(qb::MousePointer::Hourglass);
    CheckFields();
    if (prog().ui.InputError == FlagFalse) {
        prog().db.DBOpMode = QString();
        if (Search_DB()) {
            saveDecision();
        }
    }
    qb::setMousePointer(qb::MousePointer::Default);
}

void frmChemProp::saveDecision() {
    if (prog().db.ChemFoundInDB == FlagFalse) {
        prog().db.DBOpMode = QStringLiteral("ADD");
        showDatabaseDialog(qb::form<frmDatabaseOp>());
    } else if (CompareFields()) {
        if (prog().db.SameAsDB == FlagTrue) {
            const int answer = qb::MsgBox(prog().msg.MsgChemExists, prog().msg.MsgStyle.toInt(),
                                          prog().msg.TitleChemExists);
            prog().ui.MsgAnswer = QString::number(answer);
            prog().db.DBOpMode = QString();
        } else {
            prog().db.DBOpMode = QStringLiteral("SAVE");
            showDatabaseDialog(qb::form<frmDBMessage>());
        }
    }
}

void frmChemProp::cmdDelete_Click() {
    prog().db.DBOpMode = QString();
    if (!Search_DB()) {
        return;
    }
    if (prog().db.ChemFoundInDB == FlagFalse) {
        prog().db.DBOpMode = QStringLiteral("DELETE_SIM");
        showDatabaseDialog(qb::form<frmDatabaseOp>());
    } else if (CompareFields()) {
        if (prog().db.SameAsDB == FlagTrue) {
            prog().db.DBOpMode = QStringLiteral("DELETE_DB");
            showDatabaseDialog(qb::form<frmDatabaseOp>());
        } else {
            prog().db.DBOpMode = QStringLiteral("DELETE");
            showDatabaseDialog(qb::form<frmDBMessage>());
        }
    }
}

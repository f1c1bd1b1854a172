/*
 * Confirms and carries out one chemical database operation chosen by prog().db.DBOpMode. ADD and
 * ADD_R add a row, CHANGE replaces a found row, DELETE_DB removes one, and any other mode writes
 * nothing. Form_Load sets the unit captions and calls FormSettings. FormSettings fills the name
 * and the seven value labels from the property dialog's boxes or, for DELETE_DB, from the stored
 * row; if that read fails, the dialog unloads. OK writes through frmChemProp's dbChemData and, on
 * success, rebuilds that dialog's list and fields with UpdateChemProp. Both OK and Cancel end with
 * endChemicalChain and Unload.
 */
#include "frmDatabaseOp.h"

#include "ChemDatabaseFault.h"
#include "ChemFields.h"
#include "frmChemProp.h"

#include <MousePointer.h>
#include <ProgramState.h>
#include <WindowRegistry.h>
#include <frmHelpLarge.h>

namespace {

// Used when a search succeeds but no row has the name, so that "not found" is treated as a
// failure.
const QString NotStored = QStringLiteral("The chemical is no longer stored under this name.");

bool modeIs(const char* value) {
    // DBOpMode is compared as text with the given mode name.
    return prog().db.DBOpMode == QLatin1String(value);
}

} // namespace

frmDatabaseOp::frmDatabaseOp()
    : Form(QStringLiteral("frmDatabaseOp"), qb::FormStyle::Dialog, 6255, 6240) {
    qb::makeTitleStrip(Label3);
    // The frames draw their own panel; their labels show it through.
    for (qb::Label* label :
         {&Label4, &Label5, &Label11, &Label7, &Label8, &Label9, &Label10, &Label26, &Label6,
          &Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18}) {
        label->setTransparent(true);
    }
    Label1.setAlignment(qb::alignCenter);
    Label2.setAlignment(qb::alignCenter);
    Frame2.setBold(true);
    for (qb::CommandButton* button : {&cmdDB_OK, &cmdDB_Canc, &cmdDB_Help}) {
        button->setBold(true);
    }
    cmdDB_Canc.setCancel(true);

    connect(&cmdDB_OK, &qb::CommandButton::Click, this, &frmDatabaseOp::cmdDB_OK_Click);
    connect(&cmdDB_Canc, &qb::CommandButton::Click, this, &frmDatabaseOp::cmdDB_Canc_Click);
    connect(&cmdDB_Help, &qb::CommandButton::Click, this, &frmDatabaseOp::cmdDB_Help_Click);
}

qb::FieldTable frmDatabaseOp::valueFields() {
    return {{Label12, QStringLiteral("W")},    {Label13, QStringLiteral("TC")},
            {Label14, QStringLiteral("S")},    {Label15, QStringLiteral("P")},
            {Label16, QStringLiteral("LKOW")}, {Label17, QStringLiteral("KPM")},
            {Label18, QStringLiteral("TSH")}};
}

void frmDatabaseOp::Form_Load() {
    // Without its icon file the dialog shows an empty place and works on.
    (void)Image1.loadPicture(QStringLiteral("\\Images\\W95Info.ico"));
    centre();
    Label7.setCaption(QStringLiteral("Data Temperature (") + prog().units.DegSign +
                      QStringLiteral("C)"));
    Label8.setCaption(QStringLiteral("Water Solubility (g/m ") + prog().units.Sup3Sign +
                      QStringLiteral(")"));
    // FormSettings returns false only in DELETE_DB when the stored row cannot be shown, so the
    // dialog unloads from within its own load.
    if (!FormSettings()) {
        Unload();
    }
}

bool frmDatabaseOp::FormSettings() {
    qb::setMousePointer(qb::MousePointer::Hourglass);
    // The shown name comes from the property dialog's combo box. Only ADD_R shows
    // prog().db.NewChemName instead.
    const QString chemName = qb::form<frmChemProp>().cboChemName.Text();
    const QString addMessage =
        QStringLiteral("\n\rThe following addition will be made to the\n\rChemical Database.");
    const QString addInstruction =
        QStringLiteral("Please check your entries,\n\rthen select \"Add\" to proceed, or "
                       "\"Cancel\".");
    const QString deleteInstruction =
        QStringLiteral("Please check your entries,\n\rthen select \"Delete\" to proceed, or "
                       "\"Cancel\".");
    bool ok = true;
    // ADD_R shares all the ADD texts and differs only in the name placed in Label5.
    if (modeIs("ADD") || modeIs("ADD_R")) {
        Label3.setCaption(QStringLiteral("Database Addition"));
        Label1.setCaption(addMessage);
        Label2.setCaption(addInstruction);
        cmdDB_OK.setCaption(QStringLiteral("Add"));
        Label5.setCaption(modeIs("ADD") ? chemName : prog().db.NewChemName);
        SetFrames();
    } else if (modeIs("CHANGE")) {
        Label3.setCaption(QStringLiteral("Database Change"));
        Label1.setCaption(QStringLiteral(
            "The following chemical is currently in the\n\rChemical Database.  Selection of the "
            "\"Change\" Button\n\rwill cause the existing values to be replaced."));
        Label2.setCaption(QStringLiteral(
            "You may select \"Cancel\" to go back and change\n\r the Chemical name, if desired, "
            "or select \"Change\" to proceed."));
        cmdDB_OK.setCaption(QStringLiteral("Change"));
        Label5.setCaption(chemName);
        SetFrames();
    } else if (modeIs("DELETE_DB")) {
        Label3.setCaption(QStringLiteral("Database Deletion"));
        Label1.setCaption(QStringLiteral(
            "\n\rThe following chemical will be deleted from\n\rthe Chemical Database."));
        Label2.setCaption(deleteInstruction);
        cmdDB_OK.setCaption(QStringLiteral("Delete"));
        Label5.setCaption(chemName);
        // A database deletion shows the stored values rather than the boxes, so a failed or empty
        // search stops the dialog here.
        ok = SetFrames_DEL();
    } else {
        // Any other mode shows the boxes, and OK writes nothing for it.
        Label3.setCaption(QStringLiteral("Simulation Deletion"));
        Label1.setCaption(QStringLiteral(
            "\n\rThe following chemical will be deleted from\n\rthe current simulation"));
        Label2.setCaption(deleteInstruction);
        cmdDB_OK.setCaption(QStringLiteral("Delete"));
        Label5.setCaption(chemName);
        SetFrames();
    }
    qb::setMousePointer(qb::MousePointer::Default);
    return ok;
}

void frmDatabaseOp::SetFrames() {
    // copyFields matches the two tables, both keyed W to TSH, so each box's value reaches its
    // label.
    qb::copyFields(chemValueFields(qb::form<frmChemProp>()), valueFields());
}

bool frmDatabaseOp::SetFrames_DEL() {
    bool found = false;
    // A search that succeeds without a match is turned into NotStored, so showRow never displays a
    // row the search merely left current.
    qb::DbStatus read = Search_DB(found);
    if (read.ok() && !found) {
        read = qb::DbStatus::failure(NotStored);
    }
    if (read.ok()) {
        // Runs only when the search found the row.
        read = qb::showRow(qb::form<frmChemProp>().dbChemData, valueFields());
    }
    if (!read.ok()) {
        reportChemDatabaseFault(read);
        return false;
    }
    return true;
}

qb::DbStatus frmDatabaseOp::Search_DB(bool& found) {
    // The search key is Label5's caption, so a change or deletion acts on the name the user saw.
    const qb::DbStatus searched =
        qb::searchName(qb::form<frmChemProp>().dbChemData, prog().db.ChemDBPath, ChemTable,
                       Label5.Caption(), found);
    // ChemFoundInDB is written whatever searchName returns, taken from found as it stands after
    // the call.
    prog().db.ChemFoundInDB = found ? FlagTrue : FlagFalse;
    return searched;
}

qb::DbStatus frmDatabaseOp::AddRecord() {
    qb::DataControl& table = qb::form<frmChemProp>().dbChemData;
    // A failed open is returned unchanged, and nothing is written.
    if (qb::DbStatus opened = qb::openTable(table, prog().db.ChemDBPath, ChemTable); !opened.ok()) {
        return opened;
    }
    // Label5 holds the name to add: the combo box text for ADD, or NewChemName for ADD_R.
    return qb::writeRow(table, qb::RowWrite::Add, ChemNameColumn, Label5.Caption(), valueFields());
}

qb::DbStatus frmDatabaseOp::ChangeRecord() {
    bool found = false;
    if (qb::DbStatus searched = Search_DB(found); !searched.ok()) {
        return searched;
    }
    // Only the row the search found is changed, never a row a failed search left current.
    if (!found) {
        // A failed match is reported as NotStored instead of writing.
        return qb::DbStatus::failure(NotStored);
    }
    return qb::writeRow(qb::form<frmChemProp>().dbChemData, qb::RowWrite::Change, ChemNameColumn,
                        Label5.Caption(), valueFields());
}

qb::DbStatus frmDatabaseOp::DeleteRecord() {
    bool found = false;
    if (qb::DbStatus searched = Search_DB(found); !searched.ok()) {
        return searched;
    }
    if (!found) {
        return qb::DbStatus::failure(NotStored);
    }
    // Deletes the row Search_DB made current, which the found check has shown to carry the name.
    return qb::form<frmChemProp>().dbChemData.Delete();
}

void frmDatabaseOp::UpdateChemProp() {
    frmChemProp& chemProp = qb::form<frmChemProp>();
    qb::DataControl& table = chemProp.dbChemData;
    // Clearing first means a failed open leaves the list empty rather than stale.
    chemProp.cboChemName.Clear();
    // From here on a failing step is passed over: the list stays as far as it was read.
    QStringList names;
    // Names are added only if the table opens. Otherwise the list stays empty.
    if (qb::openTable(table, prog().db.ChemDBPath, ChemTable).ok()) {
        (void)qb::readNames(table, names);
    }
    chemProp.cboChemName.AddItems(names);
    (void)table.MoveFirst();
    // After MoveFirst, DELETE_DB and the simulation mode show the first row. ADD, ADD_R and CHANGE
    // then look for the name just written, to show that row instead.
    if (modeIs("ADD") || modeIs("ADD_R") || modeIs("CHANGE")) {
        bool found = false;
        (void)table.findName(Label5.Caption(), qb::NameMatch::Exact, found);
    }
    QString name;
    // Only a readable current row fills the combo box and the value boxes. Otherwise the combo box
    // stays empty and the boxes keep their values.
    if (qb::valueText(table, ChemNameColumn, name).ok()) {
        chemProp.cboChemName.setText(name);
        (void)qb::showRow(table, chemValueFields(chemProp));
    }
}

void frmDatabaseOp::cmdDB_OK_Click() {
    qb::setMousePointer(qb::MousePointer::Hourglass);
    // Success is the default, so a mode with no write still refreshes the property dialog.
    qb::DbStatus written = qb::DbStatus::success();
    if (modeIs("ADD") || modeIs("ADD_R")) {
        written = AddRecord();
    } else if (modeIs("CHANGE")) {
        written = ChangeRecord();
    } else if (modeIs("DELETE_DB")) {
        written = DeleteRecord();
    }
    if (written.ok()) {
        UpdateChemProp();
        qb::setMousePointer(qb::MousePointer::Default);
    } else {
        // Nothing was written: the property dialog keeps the fields the user had.
        reportChemDatabaseFault(written);
    }
    // endChemicalChain runs on success and on failure alike, before the dialog unloads.
    endChemicalChain();
    Unload();
}

void frmDatabaseOp::cmdDB_Canc_Click() {
    // Cancel writes nothing and refreshes nothing, but still ends the chain.
    endChemicalChain();
    Unload();
}

void frmDatabaseOp::cmdDB_Help_Click() {
    Label3.setBackColor(qb::titleStripGrey);
    prog().ui.HelpKey = QStringLiteral("DB_OP");
    qb::form<frmHelpLarge>().ShowModal();
}

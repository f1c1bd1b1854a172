/*
 * Carries out the confirmation step of an environment database operation, steered by
 * prog().db.DBOpMode. Form_Load sets the unit captions and calls FormSettings, which picks the
 * mode's texts, puts the record name in Label27 and fills the value labels. For DELETE_DB these
 * come from the stored row; for every other mode they come from the properties dialog's boxes. The
 * action button adds, changes or deletes through the properties dialog's data control, refills
 * that dialog, then clears the mode and the new name. Writes take their values from this dialog's
 * labels and their key from Label27, so both must be filled before the action runs.
 */
#include "frmDbOpEnv.h"

#include "EnvDatabaseFault.h"
#include "EnvFields.h"
#include "frmEnvProp.h"

#include <FieldTable.h>
#include <MousePointer.h>
#include <NumberText.h>
#include <ProgramState.h>
#include <SimulationState.h>
#include <WindowRegistry.h>
#include <frmHelpLarge.h>

namespace {

// The value labels in the table's column order.
qb::FieldTable valueLabels(frmDbOpEnv& w) {
    // One table serves SetFrames, SetFrames_DEL, AddRecord and ChangeRecord, so moving a pair here
    // changes what all four read or write.
    return {{w.Label28, QStringLiteral("A")},      {w.Label29, QStringLiteral("YW")},
            {w.Label30, QStringLiteral("YS")},     {w.Label38, QStringLiteral("YD")},
            {w.Label31, QStringLiteral("VFS_2")},  {w.Label32, QStringLiteral("CSP")},
            {w.Label33, QStringLiteral("FOCP")},   {w.Label34, QStringLiteral("FOCS")},
            {w.Label46, QStringLiteral("FOCM")},   {w.Label39, QStringLiteral("GDN")},
            {w.Label40, QStringLiteral("GRN")},    {w.Label41, QStringLiteral("GBN")},
            {w.Label35, QStringLiteral("LW")},     {w.Label36, QStringLiteral("LS")},
            {w.Label37, QStringLiteral("BW")},     {w.Label42, QStringLiteral("DEN(2)")},
            {w.Label43, QStringLiteral("DEN(3)")}, {w.Label44, QStringLiteral("DEN(4)")}};
}

// What the dialog says for one pending operation.
struct ModeTexts {
    QString title;
    QString message;
    QString instruction;
    QString action;
};

// ADD and ADD_R share the addition texts. Any other string, an empty mode included, gets the
// simulation-deletion texts, and such a mode writes nothing to the database when the action button
// is pressed.
ModeTexts modeTexts(const QString& mode) {
    if (mode == QStringLiteral("ADD_R") || mode == QStringLiteral("ADD")) {
        return {QStringLiteral("Database Addition"),
                QStringLiteral("The following addition will be made to the Environment Database."),
                QStringLiteral("Please check your entries then select \"Add\" to proceed, or "
                               "\"Cancel\"."),
                QStringLiteral("Add")};
    }
    if (mode == QStringLiteral("CHANGE")) {
        return {QStringLiteral("Database Change"),
                QStringLiteral("The following environment is currently in the Environment "
                               "Database.  Selection of the \"Change\" Button will cause the "
                               "existing values to be replaced."),
                QStringLiteral("You may select \"Cancel\" to go back and change the environment "
                               "name, if desired, or select \"Change\" to proceed."),
                QStringLiteral("Change")};
    }
    if (mode == QStringLiteral("DELETE_DB")) {
        return {QStringLiteral("Database Deletion"),
                QStringLiteral("The following environment will be deleted from the Environment "
                               "Database."),
                QStringLiteral("Please check your entries, \"Delete\" to proceed, or \"Cancel\"."),
                QStringLiteral("Delete")};
    }
    return {QStringLiteral("Simulation Deletion"),
            QStringLiteral("The following environment will be deleted from the current "
                           "simulation"),
            QStringLiteral("Please check your entries, then select \"Delete\" to proceed, or "
                           "\"Cancel\"."),
            QStringLiteral("Delete")};
}

} // namespace

frmDbOpEnv::frmDbOpEnv()
    : qb::Form(QStringLiteral("frmDbOpEnv"), qb::FormStyle::SizableDialog, 8160, 6150) {
    qb::makeTitleStrip(Label23);
    Frame5.setBold(true);
    Frame2.setBold(true);
    // Captions and values alike are plain text on their panel; a value is level with its
    // caption.
    for (qb::Label* label : findChildren<qb::Label*>()) {
        // Every label except the title strip Label23 is transparent, so the strip alone shows its
        // own background colour.
        label->setTransparent(label != &Label23);
    }
    // Centring vertically lines values up with their captions. For example, caption Label2 spans
    // 285 to 480 and value Label28 spans 240 to 525, so both centres fall near 382.
    for (qb::Label* value : {&Label21, &Label28, &Label29, &Label30, &Label31, &Label32, &Label33,
                             &Label34, &Label35, &Label36, &Label37, &Label38, &Label39, &Label40,
                             &Label41, &Label42, &Label43, &Label44, &Label46}) {
        value->setMiddle(true);
    }
    for (qb::CommandButton* button : {&cmdDB_OK, &cmdDB_Canc, &cmdDB_Help}) {
        button->setBold(true);
    }
    // The window manager's close cancels; Esc does not.
    setCloseBoxButton(&cmdDB_Canc);

    connect(&cmdDB_OK, &qb::CommandButton::Click, this, &frmDbOpEnv::cmdDB_OK_Click);
    connect(&cmdDB_Canc, &qb::CommandButton::Click, this, &frmDbOpEnv::cmdDB_Canc_Click);
    connect(&cmdDB_Help, &qb::CommandButton::Click, this, &frmDbOpEnv::cmdDB_Help_Click);
}

void frmDbOpEnv::Form_Load() {
    const UnitSymbols& units = prog().units;
    // Unit captions are built from the program's superscript signs, so Frame1, Label2, Label6,
    // Label20 and Label19 stay empty until load.
    Frame1.setCaption(QStringLiteral("Densities (kg/m") + units.Sup3Sign + QStringLiteral(")"));
    // Air density from the simulation with three decimals. It is shown only and is not among the
    // labels written to the table.
    Label21.setCaption(qb::fixedText(sim().env.DEN[1], 3));
    Label2.setCaption(QStringLiteral("Area (m") + units.Sup2Sign + QStringLiteral(")"));
    Label6.setCaption(QStringLiteral("Concentration of Susp. Sed. in Water (g/m") + units.Sup3Sign +
                      QStringLiteral(")"));
    Label20.setCaption(QStringLiteral("Transfer Rates (g/m") + units.Sup2Sign +
                       QStringLiteral("/day):"));
    Label19.setCaption(QStringLiteral("Molecular Diffusivity of Chemical in Water (m") +
                       units.Sup2Sign + QStringLiteral("/h)"));
    Frame5.setBackColor(BackColor());
    Label45.setBackColor(BackColor());
    centre();
    // A missing icon leaves its place empty.
    (void)Image1.loadPicture(QStringLiteral("\\Images\\W95Info.ico"));
    SSTab1.setTab(1);
    // FormSettings runs after the captions are set. It reads DBOpMode, so the mode must be stored
    // before the dialog loads.
    FormSettings();
    cmdDB_Help.SetFocus();
}

void frmDbOpEnv::FormSettings() {
    qb::setMousePointer(qb::MousePointer::Hourglass);
    const QString& mode = prog().db.DBOpMode;
    const ModeTexts texts = modeTexts(mode);
    Label23.setCaption(texts.title);
    Label1.setCaption(texts.message);
    Label24.setCaption(texts.instruction);
    cmdDB_OK.setCaption(texts.action);
    // ADD_R takes the name from prog().db.NewEnvName, and every other mode takes the properties
    // dialog's combo text. This caption is the key for every later search and write.
    Label27.setCaption(mode == QStringLiteral("ADD_R") ? prog().db.NewEnvName
                                                       : qb::form<frmEnvProp>().cboEnvName.Text());
    if (mode == QStringLiteral("DELETE_DB")) {
        SetFrames_DEL();
    } else {
        SetFrames();
    }
    qb::setMousePointer(qb::MousePointer::Default);
}

// The values that will be stored, as typed.
void frmDbOpEnv::SetFrames() {
    // Copies the boxes into the labels in column order. AddRecord and ChangeRecord later write
    // these labels, not the boxes.
    qb::copyFields(envValueFields(qb::form<frmEnvProp>()), valueLabels(*this));
}

// The stored values of the row to delete, which may differ from those in the dialog. When the
// row cannot be read the operation is abandoned and only Cancel is left.
void frmDbOpEnv::SetFrames_DEL() {
    bool found = false;
    qb::DbStatus status = Search_envDB(found);
    // A search that succeeds but finds nothing becomes a failure naming the environment, so a
    // vanished row is reported like a read error.
    if (status.ok() && !found) {
        status = qb::DbStatus::failure(
            QStringLiteral("The environment \"%1\" is no longer stored.").arg(Label27.Caption()));
    }
    if (status.ok()) {
        status = qb::showRow(qb::form<frmEnvProp>().dbEnvData, valueLabels(*this));
    }
    if (!status.ok()) {
        // With the action disabled only Cancel and Help remain, so no deletion runs against a row
        // that was not shown.
        cmdDB_OK.setEnabled(false);
        reportEnvDatabaseFault(status);
        Label23.setBackColor(qb::titleStripColour);
    }
}

qb::DbStatus frmDbOpEnv::Search_envDB(bool& found) {
    // The flag is cleared before searching, so a failed search leaves it false; it becomes true
    // only when the search succeeds and finds the name.
    prog().db.EnvFoundInDB = FlagFalse;
    found = false;
    const qb::DbStatus status = qb::searchName(
        qb::form<frmEnvProp>().dbEnvData, prog().db.EnvDBPath, EnvTable, Label27.Caption(), found);
    prog().db.EnvFoundInDB = status.ok() && found ? FlagTrue : FlagFalse;
    return status;
}

void frmDbOpEnv::cmdDB_OK_Click() {
    qb::setMousePointer(qb::MousePointer::Hourglass);
    const QString mode = prog().db.DBOpMode;
    qb::DbStatus status = qb::DbStatus::success();
    // Any other mode leaves the status successful and writes nothing, yet the properties dialog is
    // still refreshed below.
    if (mode == QStringLiteral("ADD_R") || mode == QStringLiteral("ADD")) {
        status = AddRecord();
    } else if (mode == QStringLiteral("CHANGE")) {
        status = ChangeRecord();
    } else if (mode == QStringLiteral("DELETE_DB")) {
        status = DeleteRecord();
    }
    if (!status.ok()) {
        reportEnvDatabaseFault(status);
    }
    // Runs before the mode and new name are cleared and before Unload, because it reads the mode
    // to choose the row to show and reads Label27 for the name to find.
    UpdateEnvParm();
    qb::setMousePointer(qb::MousePointer::Default);
    qb::form<frmEnvProp>().Label1.setBackColor(qb::titleStripColour);
    Unload();
    prog().db.DBOpMode.clear();
    prog().db.NewEnvName.clear();
}

qb::DbStatus frmDbOpEnv::AddRecord() {
    qb::DataControl& dbEnvData = qb::form<frmEnvProp>().dbEnvData;
    // Adding opens the table itself because no search has prepared the data control.
    qb::DbStatus status = qb::openTable(dbEnvData, prog().db.EnvDBPath, EnvTable);
    if (!status.ok()) {
        return status;
    }
    return qb::writeRow(dbEnvData, qb::RowWrite::Add, EnvNameColumn, Label27.Caption(),
                        valueLabels(*this));
}

// Overwrites the row found under the shown name, name included; a name no longer stored
// changes nothing.
qb::DbStatus frmDbOpEnv::ChangeRecord() {
    bool found = false;
    qb::DbStatus status = Search_envDB(found);
    // A name no longer stored returns the successful status, so nothing is written and no fault is
    // reported.
    if (!status.ok() || !found) {
        return status;
    }
    return qb::writeRow(qb::form<frmEnvProp>().dbEnvData, qb::RowWrite::Change, EnvNameColumn,
                        Label27.Caption(), valueLabels(*this));
}

qb::DbStatus frmDbOpEnv::DeleteRecord() {
    bool found = false;
    qb::DbStatus status = Search_envDB(found);
    if (!status.ok() || !found) {
        return status;
    }
    // Delete acts on the same data control straight after Search_envDB has found the name.
    return qb::form<frmEnvProp>().dbEnvData.Delete();
}

// Refills the properties dialog's list and shows the row just stored, or the first row after
// a deletion; a table that cannot be read leaves the list empty and the boxes as they were.
void frmDbOpEnv::UpdateEnvParm() {
    frmEnvProp& properties = qb::form<frmEnvProp>();
    qb::DataControl& dbEnvData = properties.dbEnvData;
    properties.cboEnvName.Clear();
    QStringList names;
    if (!qb::openTable(dbEnvData, prog().db.EnvDBPath, EnvTable).ok()) {
        return;
    }
    // A row that cannot be read ends the list there.
    (void)qb::readNames(dbEnvData, names);
    properties.cboEnvName.AddItems(names);
    const QString& mode = prog().db.DBOpMode;
    // MoveFirst fails on an empty table, which leaves nothing shown. After an add or a change the
    // shown name is sought exactly; any other mode stays on the first row.
    bool atRow = dbEnvData.MoveFirst().ok();
    if (atRow && (mode == QStringLiteral("ADD") || mode == QStringLiteral("ADD_R") ||
                  mode == QStringLiteral("CHANGE"))) {
        bool found = false;
        atRow = dbEnvData.findName(Label27.Caption(), qb::NameMatch::Exact, found).ok() && found;
    }
    qb::FieldValue name;
    // Field 0 is read as the name. A number is turned back into text with doubleText before it
    // enters the combo box, and then SetFormValues_EP fills the boxes.
    if (atRow && dbEnvData.field(0, name).ok()) {
        properties.cboEnvName.setText(
            name.kind == qb::FieldValue::Kind::Number ? qb::doubleText(name.number) : name.text);
        properties.SetFormValues_EP();
    }
}

void frmDbOpEnv::cmdDB_Canc_Click() {
    endEnvironmentChain();
    Unload();
}

void frmDbOpEnv::cmdDB_Help_Click() {
    // The key is set before the help window opens and equals confirmationHelpKey in envRecords.
    Label23.setBackColor(qb::titleStripGrey);
    prog().ui.HelpKey = QStringLiteral("ENVDB_OP");
    qb::form<frmHelpLarge>().ShowModal();
}

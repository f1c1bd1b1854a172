/*
 * Runs the environment properties dialog. Loading resets the database operation mode and the input
 * error flag, loads the record list, shows the current row and takes a snapshot. Picking a name,
 * saving, deleting and cancelling are handed to the PropertyRecords member, which holds this
 * form's title, name box, data connection and value fields. OK checks the name and then the
 * values, and only when no input error was flagged does it hide the dialog, copy the boxes into
 * the simulation's environment inputs and confirm the workflow step. New Environment opens
 * frmNewEnv modally; that form writes its result back into this one's boxes.
 */
#include "frmEnvProp.h"

#include "SnapshotEnvProp.h"
#include "frmNewEnv.h"

#include <MousePointer.h>
#include <NumberText.h>
#include <ProgramState.h>
#include <SimulationState.h>
#include <TabOrder.h>
#include <WindowRegistry.h>
#include <Workflow.h>
#include <frmHelpLarge.h>

namespace {

// The number reading of an accepted box, as the nearest 4-byte float.
float readFloat(const QString& text) {
    // The box text is read as a number first, and that reading is then narrowed to a float; the
    // validation run before this is what makes the text readable.
    return qb::toFloat(qb::readNumber(text).value).value;
}

} // namespace

frmEnvProp::frmEnvProp() : EnvPagesForm(QStringLiteral("frmEnvProp"), 8190, 6030) {
    qb::makeTitleStrip(Label1);
    Frame5.setBold(true);
    for (qb::CommandButton* button :
         {&cmdSave, &cmdDelete, &cmdEP_OK, &cmdEnvParmCanc, &cmdEP_Help}) {
        button->setBold(true);
    }
    cmdEP_OK.setDefault(true);
    cmdEnvParmCanc.setCancel(true);
    qb::setTabOrder(
        {&cboEnvName, &cmdNewEnv, &SSTab1, &Frame5, &cmdEP_OK, &cmdEnvParmCanc, &cmdEP_Help});

    connect(&cboEnvName, &qb::ComboBox::Click, this, &frmEnvProp::cboEnvName_Click);
    connect(&cboEnvName, &qb::ComboBox::Change, this, &frmEnvProp::cboEnvName_Change);
    connect(&cmdEP_OK, &qb::CommandButton::Click, this, &frmEnvProp::cmdEP_OK_Click);
    connect(&cmdEnvParmCanc, &qb::CommandButton::Click, this, &frmEnvProp::cmdEnvParmCanc_Click);
    connect(&cmdEP_Help, &qb::CommandButton::Click, this, &frmEnvProp::cmdEP_Help_Click);
    connect(&cmdNewEnv, &qb::CommandButton::Click, this, &frmEnvProp::cmdNewEnv_Click);
    connect(&cmdSave, &qb::CommandButton::Click, this, &frmEnvProp::cmdSave_Click);
    connect(&cmdDelete, &qb::CommandButton::Click, this, &frmEnvProp::cmdDelete_Click);
}

// A database that cannot be read is reported; the list stays empty.
void frmEnvProp::Form_Load() {
    qb::BusyPointer busy;
    setUnitCaptions(QStringLiteral("Concentration of Susp. Particles in Water (g/m"),
                    QStringLiteral("/day):"));
    // The mode is cleared before the list loads, so a Save or Delete left unfinished earlier does
    // not carry into this session.
    prog().db.DBOpMode = DBOperation::None;
    prog().ui.InputError = FlagFalse;
    centre();
    m_records.loadList();
    // The snapshot follows the display of the current row, so it records the values the user first
    // sees; Cancel later hands SnapshotEnvProp to the records object.
    SetFormValues_EP();
    prog().ui.SnapshotPending = FlagTrue;
    SnapshotEnvProp();
}

void frmEnvProp::Form_Activate() {
    m_records.showPendingBox();
}

void frmEnvProp::SetFormValues_EP() {
    m_records.showRow();
}

void frmEnvProp::cboEnvName_Click() {
    cboEnvName.setBackColor(qb::sysWindowBackground);
    // The callback lets the records object redisplay the boxes once it has moved to the picked
    // row.
    m_records.pick([this] { SetFormValues_EP(); });
}

void frmEnvProp::cboEnvName_Change() {
    cboEnvName.setBackColor(qb::sysWindowBackground);
}

void frmEnvProp::CheckFields() {
    // An empty name fails at once and the value checks are skipped, so only one error is reported
    // per attempt.
    if (cboEnvName.Text().isEmpty()) {
        const MessageTexts& msg = prog().msg;
        failField(cboEnvName, {msg.TitleIncomplete, msg.MsgIncomplete, false});
        return;
    }
    CheckValues();
}

void frmEnvProp::cmdEP_OK_Click() {
    qb::BusyPointer busy;
    // The flag is cleared here because CheckFields only reports failure through it; a value left
    // from an earlier attempt would block OK.
    prog().ui.InputError = FlagFalse;
    CheckFields();
    if (prog().ui.InputError == FlagFalse) {
        // The dialog hides before the values are copied; the output views read cboEnvName and the
        // inputs later, not the live boxes.
        Hide();
        AssignValues();
        workflow().stepConfirmed(WorkflowStep::EnvironmentalProperties);
    }
}

void frmEnvProp::AssignValues() {
    EnvironmentInputs& env = sim().env;
    env.EnvName = cboEnvName.Text();
    env.A = readFloat(Text5.Text());
    env.YW = readFloat(Text6.Text());
    env.YS = readFloat(Text8.Text());
    env.YD = readFloat(Text10.Text());
    // Only the pore water fraction of sediment is entered; the solids' sediment fractions are not
    // set from this form.
    env.VFS[2] = readFloat(Text11.Text());
    env.CSP = readFloat(Text12.Text());
    env.FOCP = readFloat(Text2.Text());
    env.FOCS = readFloat(Text1.Text());
    env.FOCM = readFloat(Text18.Text());
    env.GDN = readFloat(Text3.Text());
    env.GRN = readFloat(Text4.Text());
    env.GBN = readFloat(Text7.Text());
    env.LW = readFloat(Text9.Text());
    env.LS = readFloat(Text13.Text());
    env.BW = readFloat(Text14.Text());
    // The air density is read from a label caption rather than a text box, so it is copied but
    // cannot be edited here.
    env.DEN[1] = readFloat(Label21.Caption());
    env.DEN[2] = readFloat(Text15.Text());
    env.DEN[3] = readFloat(Text16.Text());
    env.DEN[4] = readFloat(Text17.Text());
}

void frmEnvProp::cmdEnvParmCanc_Click() {
    // The snapshot function is passed so the records object can restore the values shown at load.
    m_records.cancel(SnapshotEnvProp, WorkflowStep::EnvironmentalProperties);
}

void frmEnvProp::cmdEP_Help_Click() {
    showHelp<frmHelpLarge>(Label1, QStringLiteral("ENVPROP"));
}

void frmEnvProp::cmdNewEnv_Click() {
    // The title strip turns grey while the modal new-environment dialog has the focus.
    Label1.setBackColor(qb::titleStripGrey);
    qb::form<frmNewEnv>().ShowModal();
}

void frmEnvProp::cmdSave_Click() {
    // Saving validates with the same name and value checks as OK before the records object writes
    // to the table.
    m_records.save([this] { CheckFields(); });
}

void frmEnvProp::cmdDelete_Click() {
    m_records.remove();
}

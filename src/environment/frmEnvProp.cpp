#include "frmEnvProp.h"

#include "EnvDatabaseFault.h"
#include "EnvFields.h"
#include "SnapshotEnvProp.h"
#include "frmDbOpEnv.h"
#include "frmEnvDbMessage.h"
#include "frmNewEnv.h"

#include <FieldTable.h>
#include <ModalSeam.h>
#include <MousePointer.h>
#include <NumberText.h>
#include <ProgramState.h>
#include <SimulationState.h>
#include <WindowRegistry.h>
#include <frmHelpLarge.h>
#include <frmMain.h>

namespace {

// The number reading of an accepted box, as the nearest 4-byte float.
float readFloat(const QString& text) {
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
    QWidget::setTabOrder(&cboEnvName, &cmdNewEnv);
    QWidget::setTabOrder(&cmdNewEnv, &SSTab1);

    connect(&cboEnvName, &qb::ComboBox::Click, this, &frmEnvProp::cboEnvName_Click);
    connect(&cboEnvName, &qb::ComboBox::Change, this, &frmEnvProp::cboEnvName_Change);
    connect(&cmdEP_OK, &qb::CommandButton::Click, this, &frmEnvProp::cmdEP_OK_Click);
    connect(&cmdEnvParmCanc, &qb::CommandButton::Click, this, &frmEnvProp::cmdEnvParmCanc_Click);
    connect(&cmdEP_Help, &qb::CommandButton::Click, this, &frmEnvProp::cmdEP_Help_Click);
    connect(&cmdNewEnv, &qb::CommandButton::Click, this, &frmEnvProp::cmdNewEnv_Click);
    connect(&cmdSave, &qb::CommandButton::Click, this, &frmEnvProp::cmdSave_Click);
    connect(&cmdDelete, &qb::CommandButton::Click, this, &frmEnvProp::cmdDelete_Click);
}

// A database that cannot be read leaves the list and the fields empty.
void frmEnvProp::Form_Load() {
    qb::setMousePointer(qb::MousePointer::Hourglass);
    setUnitCaptions(QStringLiteral("Concentration of Susp. Particles in Water (g/m"),
                    QStringLiteral("/day):"));
    prog().db.DBOpMode.clear();
    prog().ui.InputError = FlagFalse;
    centre();

    QStringList names;
    if (qb::openTable(dbEnvData, prog().db.EnvDBPath, EnvTable).ok() &&
        qb::readNames(dbEnvData, names).ok()) {
        cboEnvName.AddItems(names);
        cboEnvName.setText(names.value(0));
        if (dbEnvData.MoveFirst().ok()) {
            SetFormValues_EP();
        }
    }

    prog().ui.SnapshotPending = FlagTrue;
    SnapshotEnvProp();
    qb::setMousePointer(qb::MousePointer::Default);
}

void frmEnvProp::SetFormValues_EP() {
    // A column that cannot be read ends the showing there; the boxes after it
    // keep their text.
    (void)qb::showRow(dbEnvData, envValueFields(*this));
}

// Shows the picked environment; a name no longer stored leaves the boxes as
// they are.
void frmEnvProp::cboEnvName_Click() {
    cboEnvName.setBackColor(qb::sysWindowBackground);
    if (cboEnvName.Text().isEmpty()) {
        return;
    }
    qb::setMousePointer(qb::MousePointer::Hourglass);
    dbEnvData.setDatabaseName(prog().db.EnvDBPath);
    dbEnvData.setRecordSource(EnvTable);
    bool found = false;
    if (dbEnvData.findName(cboEnvName.Text(), qb::NameMatch::Exact, found).ok() && found) {
        SetFormValues_EP();
    }
    qb::setMousePointer(qb::MousePointer::Default);
}

void frmEnvProp::cboEnvName_Change() {
    cboEnvName.setBackColor(qb::sysWindowBackground);
}

void frmEnvProp::CheckFields() {
    if (cboEnvName.Text().isEmpty()) {
        const MessageTexts& msg = prog().msg;
        failField(cboEnvName, {msg.TitleIncomplete, msg.MsgIncomplete, false});
        return;
    }
    CheckValues();
}

void frmEnvProp::cmdEP_OK_Click() {
    qb::setMousePointer(qb::MousePointer::Hourglass);
    prog().ui.InputError = FlagFalse;
    CheckFields();
    if (prog().ui.InputError == FlagFalse) {
        frmMain& main = qb::form<frmMain>();
        main.cmdEmis.setEnabled(true);
        Hide();
        main.Image3.setVisible(true);
        AssignValues();
        main.cmdEmis.SetFocus();
    }
    qb::setMousePointer(qb::MousePointer::Default);
}

void frmEnvProp::AssignValues() {
    EnvironmentInputs& env = sim().env;
    env.EnvName = cboEnvName.Text();
    env.A = readFloat(Text5.Text());
    env.YW = readFloat(Text6.Text());
    env.YS = readFloat(Text8.Text());
    env.YD = readFloat(Text10.Text());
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
    env.DEN[1] = readFloat(Label21.Caption());
    env.DEN[2] = readFloat(Text15.Text());
    env.DEN[3] = readFloat(Text16.Text());
    env.DEN[4] = readFloat(Text17.Text());
}

void frmEnvProp::cmdEnvParmCanc_Click() {
    prog().ui.RestorePending = FlagTrue;
    SnapshotEnvProp();
    prog().db.DBOpMode.clear();
    Hide();
    frmMain& main = qb::form<frmMain>();
    if (main.Image3.Visible()) {
        main.cmdEmis.SetFocus();
    }
}

void frmEnvProp::cmdEP_Help_Click() {
    Label1.setBackColor(qb::titleStripGrey);
    prog().ui.HelpKey = QStringLiteral("ENVPROP");
    qb::form<frmHelpLarge>().ShowModal();
}

void frmEnvProp::cmdNewEnv_Click() {
    Label1.setBackColor(qb::titleStripGrey);
    qb::form<frmNewEnv>().ShowModal();
}

void frmEnvProp::cmdSave_Click() {
    DBOpState& db = prog().db;
    prog().ui.InputError = FlagFalse;
    qb::setMousePointer(qb::MousePointer::Hourglass);
    CheckFields();
    if (prog().ui.InputError == FlagFalse) {
        db.DBOpMode.clear();
        if (Search_envDB()) {
            if (db.EnvFoundInDB == FlagFalse) {
                db.DBOpMode = QStringLiteral("ADD");
                showDatabaseDialog(qb::form<frmDbOpEnv>());
            } else if (CompareFields()) {
                if (db.SameAsDB == FlagTrue) {
                    const MessageTexts& msg = prog().msg;
                    const int answer =
                        qb::MsgBox(msg.MsgEnvExists, msg.MsgStyle.toInt(), msg.TitleEnvExists);
                    prog().ui.MsgAnswer = QString::number(answer);
                    db.DBOpMode.clear();
                } else {
                    db.DBOpMode = QStringLiteral("SAVE");
                    showDatabaseDialog(qb::form<frmEnvDbMessage>());
                }
            }
        }
    }
    qb::setMousePointer(qb::MousePointer::Default);
}

void frmEnvProp::cmdDelete_Click() {
    DBOpState& db = prog().db;
    db.DBOpMode.clear();
    if (!Search_envDB()) {
        return;
    }
    if (db.EnvFoundInDB == FlagFalse) {
        db.DBOpMode = QStringLiteral("DELETE SIM");
        showDatabaseDialog(qb::form<frmDbOpEnv>());
        return;
    }
    if (!CompareFields()) {
        return;
    }
    if (db.SameAsDB == FlagTrue) {
        db.DBOpMode = QStringLiteral("DELETE_DB");
        showDatabaseDialog(qb::form<frmDbOpEnv>());
    } else {
        db.DBOpMode = QStringLiteral("DELETE");
        showDatabaseDialog(qb::form<frmEnvDbMessage>());
    }
}

bool frmEnvProp::Search_envDB() {
    prog().db.EnvFoundInDB = FlagFalse;
    qb::setMousePointer(qb::MousePointer::Hourglass);
    bool found = false;
    const qb::DbStatus status =
        qb::searchName(dbEnvData, prog().db.EnvDBPath, EnvTable, cboEnvName.Text(), found);
    qb::setMousePointer(qb::MousePointer::Default);
    if (!status.ok()) {
        reportEnvDatabaseFault(status);
        return false;
    }
    prog().db.EnvFoundInDB = found ? FlagTrue : FlagFalse;
    return true;
}

bool frmEnvProp::CompareFields() {
    prog().db.SameAsDB = FlagTrue;
    qb::setMousePointer(qb::MousePointer::Hourglass);
    bool same = false;
    const qb::DbStatus status = qb::sameValues(dbEnvData, envValueFields(*this), same);
    qb::setMousePointer(qb::MousePointer::Default);
    if (!status.ok()) {
        reportEnvDatabaseFault(status);
        return false;
    }
    prog().db.SameAsDB = same ? FlagTrue : FlagFalse;
    return true;
}

void frmEnvProp::showDatabaseDialog(qb::Form& dialog) {
    Label1.setBackColor(qb::titleStripGrey);
    dialog.ShowModal();
}

#include "frmEnvDbMessage.h"

#include "EnvDatabaseFault.h"
#include "EnvFields.h"
#include "frmDbOpEnv.h"
#include "frmEnvProp.h"

#include <FieldChecks.h>
#include <FieldTable.h>
#include <MousePointer.h>
#include <ProgramState.h>
#include <WindowRegistry.h>
#include <frmHelpLarge.h>

namespace {

// The dialog's labels break their lines LF CR.
const QString LineBreak = QStringLiteral("\n\r");

bool saveLayout() {
    return prog().db.DBOpMode == QStringLiteral("SAVE");
}

} // namespace

frmEnvDbMessage::frmEnvDbMessage()
    : qb::Form(QStringLiteral("frmEnvDbMessage"), qb::FormStyle::Dialog, 7890, 6510) {
    qb::makeTitleStrip(Label1);
    for (qb::Label* label : {&Label2, &Label3, &Label6, &Label5, &Label4}) {
        label->setAlignment(qb::alignCenter);
    }
    for (qb::Label* label : {&Label2, &Label3, &Label6, &Label7, &Label5, &Label4}) {
        label->setTransparent(true);
    }
    for (qb::CommandButton* button :
         {&cmdDBMess1, &cmdDBMess2, &cmdDBMess3, &cmdDBMessCanc, &cmdDBOpHelp}) {
        button->setBold(true);
    }
    cmdDBMessCanc.setCancel(true);
    Text1.setFontSize(9.75);

    connect(&cmdDBMess1, &qb::CommandButton::Click, this, &frmEnvDbMessage::cmdDBMess1_Click);
    connect(&cmdDBMess2, &qb::CommandButton::Click, this, &frmEnvDbMessage::cmdDBMess2_Click);
    connect(&cmdDBMess3, &qb::CommandButton::Click, this, &frmEnvDbMessage::cmdDBMess3_Click);
    connect(&cmdDBMessCanc, &qb::CommandButton::Click, this, &frmEnvDbMessage::cmdDBMessCanc_Click);
    connect(&cmdDBOpHelp, &qb::CommandButton::Click, this, &frmEnvDbMessage::cmdDBOpHelp_Click);
    connect(&Text1, &qb::TextBox::Change, this, &frmEnvDbMessage::Text1_Change);
}

void frmEnvDbMessage::Form_Load() {
    centre();
    qb::setMousePointer(qb::MousePointer::Hourglass);
    // A missing icon leaves its place empty.
    (void)Image1.loadPicture(QStringLiteral("\\Images\\W95Quest.ico"));
    prog().db.NewEnvName.clear();
    const bool save = saveLayout();
    Frame2.setVisible(!save);
    Frame4.setVisible(save);
    cmdDBMess2.setVisible(save);
    cmdDBMess3.setVisible(!save);
    if (save) {
        Label2.setCaption(
            QStringLiteral("The environment you have selected to save is in the") + LineBreak +
            QStringLiteral("Environment Database, however one or more of the environment") +
            LineBreak + QStringLiteral("properties differ from those in the Database."));
        Label3.setCaption(
            QStringLiteral("If you wish to change (or overwrite) the original values") + LineBreak +
            QStringLiteral("with the current values, select \"Change\"."));
        Label6.setCaption(
            QStringLiteral("If you wish to save these values without altering the") + LineBreak +
            QStringLiteral("original values, you must rename the environment.") + LineBreak +
            QStringLiteral("After entering a new name, select \"Rename\"."));
        cmdDBMess1.setCaption(QStringLiteral("Change"));
    } else {
        Label2.setCaption(
            QStringLiteral("The environment you have selected for deletion is in the") + LineBreak +
            QStringLiteral("Environment Database, however one or more of the environment") +
            LineBreak + QStringLiteral("properties differ from those in the database."));
        Label3.setCaption(
            QStringLiteral("If you wish to remove this environment and its original values") +
            LineBreak + QStringLiteral("from the Environment Database, select \"Database\"."));
        Label5.setCaption(
            QStringLiteral("If you wish to remove the current environment and its values from") +
            LineBreak + QStringLiteral("this simulation only, select \"Simulation\"."));
        cmdDBMess1.setCaption(QStringLiteral("Database"));
    }
    Label4.setCaption(QStringLiteral("If neither action is desired, select \"Cancel\" to return") +
                      LineBreak + QStringLiteral("to the Environment Properties form."));
    cmdDBMess1.SetFocus();
    qb::setMousePointer(qb::MousePointer::Default);
}

void frmEnvDbMessage::cmdDBMess1_Click() {
    if (cmdDBMess1.Caption() == QStringLiteral("Change")) {
        prog().db.DBOpMode = QStringLiteral("CHANGE");
    } else if (cmdDBMess1.Caption() == QStringLiteral("Database")) {
        prog().db.DBOpMode = QStringLiteral("DELETE_DB");
    }
    confirm();
}

void frmEnvDbMessage::cmdDBMess2_Click() {
    MessageTexts& msg = prog().msg;
    msg.MsgPrompt = QStringLiteral("The new environment name has not\r\n"
                                   "been completed.  Please enter.");
    msg.TitleNameIncomplete = QStringLiteral("Environment Name Incomplete");
    msg.MsgNameInUse = QStringLiteral("This environment name is already in use.\r\n"
                                      "Please enter a different name.");
    msg.TitleNameInUse = QStringLiteral("Duplicate Environment Name");
    if (Text1.Text().isEmpty()) {
        refuseName(msg.MsgPrompt, msg.TitleNameIncomplete);
        return;
    }
    if (!Search_envDB()) {
        Unload();
        return;
    }
    if (prog().db.EnvFoundInDB == FlagTrue) {
        refuseName(msg.MsgNameInUse, msg.TitleNameInUse);
        return;
    }
    prog().db.DBOpMode = QStringLiteral("ADD_R");
    prog().db.NewEnvName = Text1.Text();
    confirm();
}

void frmEnvDbMessage::refuseName(const QString& prompt, const QString& title) {
    Text1.setBackColor(FailedFieldColour);
    showFieldMessage({title, prompt, false});
    Text1.SetFocus();
}

void frmEnvDbMessage::cmdDBMess3_Click() {
    prog().db.DBOpMode = QStringLiteral("DELETE SIM");
    confirm();
}

void frmEnvDbMessage::confirm() {
    Unload();
    qb::form<frmDbOpEnv>().ShowModal();
}

void frmEnvDbMessage::cmdDBMessCanc_Click() {
    endEnvironmentChain();
    Unload();
}

void frmEnvDbMessage::cmdDBOpHelp_Click() {
    Label1.setBackColor(qb::titleStripGrey);
    prog().ui.HelpKey = saveLayout() ? QStringLiteral("ENVDBMessS") : QStringLiteral("ENVDBMessD");
    qb::form<frmHelpLarge>().ShowModal();
}

void frmEnvDbMessage::Text1_Change() {
    Text1.setBackColor(qb::sysWindowBackground);
}

// The search for the new name, with the properties dialog's connection.
bool frmEnvDbMessage::Search_envDB() {
    prog().db.EnvFoundInDB = FlagFalse;
    qb::setMousePointer(qb::MousePointer::Hourglass);
    bool found = false;
    const qb::DbStatus status = qb::searchName(qb::form<frmEnvProp>().dbEnvData,
                                               prog().db.EnvDBPath, EnvTable, Text1.Text(), found);
    qb::setMousePointer(qb::MousePointer::Default);
    if (!status.ok()) {
        reportEnvDatabaseFault(status);
        return false;
    }
    prog().db.EnvFoundInDB = found ? FlagTrue : FlagFalse;
    return true;
}

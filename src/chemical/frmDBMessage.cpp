#include "frmDBMessage.h"

#include "ChemDatabaseFault.h"
#include "ChemFields.h"
#include "frmChemProp.h"
#include "frmDatabaseOp.h"

#include <FieldChecks.h>
#include <ModalSeam.h>
#include <MousePointer.h>
#include <ProgramState.h>
#include <WindowRegistry.h>
#include <frmHelpLarge.h>

frmDBMessage::frmDBMessage()
    : Form(QStringLiteral("frmDBMessage"), qb::FormStyle::Dialog, 7650, 6330) {
    qb::makeTitleStrip(Label1);
    // The frames draw their own panel; their labels show it through.
    for (qb::Label* label : {&Label2, &Label3, &Label6, &Label7, &Label5, &Label4}) {
        label->setTransparent(true);
    }
    for (qb::Label* label : {&Label2, &Label3, &Label6, &Label5, &Label4}) {
        label->setAlignment(qb::alignCenter);
    }
    txtNewChemNm.setFontSize(9.75);
    txtNewChemNm.setBackColor(qb::sysWindowBackground);
    for (qb::CommandButton* button :
         {&cmdDBMess1, &cmdDBMess2, &cmdDBMess3, &cmdDBMessCanc, &cmdDBOpHelp}) {
        button->setBold(true);
    }
    cmdDBMessCanc.setCancel(true);
    Frame4.setVisible(false);
    Frame2.setVisible(false);

    connect(&txtNewChemNm, &qb::TextBox::Change, this, &frmDBMessage::txtNewChemNm_Change);
    connect(&cmdDBMess1, &qb::CommandButton::Click, this, &frmDBMessage::cmdDBMess1_Click);
    connect(&cmdDBMess2, &qb::CommandButton::Click, this, &frmDBMessage::cmdDBMess2_Click);
    connect(&cmdDBMess3, &qb::CommandButton::Click, this, &frmDBMessage::cmdDBMess3_Click);
    connect(&cmdDBMessCanc, &qb::CommandButton::Click, this, &frmDBMessage::cmdDBMessCanc_Click);
    connect(&cmdDBOpHelp, &qb::CommandButton::Click, this, &frmDBMessage::cmdDBOpHelp_Click);
}

void frmDBMessage::Form_Load() {
    centre();
    qb::setMousePointer(qb::MousePointer::Hourglass);
    // Without its icon file the dialog shows an empty place and works on.
    (void)Image1.loadPicture(QStringLiteral("\\Images\\W95Quest.ico"));
    prog().db.NewChemName = QString();
    const bool saveLayout = prog().db.DBOpMode == QLatin1String("SAVE");
    Frame2.setVisible(!saveLayout);
    Frame4.setVisible(saveLayout);
    cmdDBMess2.setVisible(saveLayout);
    cmdDBMess3.setVisible(!saveLayout);
    if (saveLayout) {
        Label2.setCaption(
            QStringLiteral("The chemical you have selected to save is in the\n\rChemical "
                           "Database, however one or more of the chemical\r\nproperties differ "
                           "from those in the Database."));
        Label3.setCaption(QStringLiteral("If you wish to change (or overwrite), the original "
                                         "values\n\rwith the current values, select \"Change\"."));
        Label6.setCaption(
            QStringLiteral("If you wish to save these values without altering the\n\roriginal "
                           "values, you must rename the chemical (ex. Benzene2)\n\rAfter "
                           "entering a name, select \"Rename\"."));
        cmdDBMess1.setCaption(QStringLiteral("Change"));
    } else {
        Label2.setCaption(
            QStringLiteral("The chemical you have selected for deletion is in the\n\rChemical "
                           "Database, however one or more of the chemical\r\nproperties differ "
                           "from those in the Database."));
        Label3.setCaption(QStringLiteral("If you wish to remove this chemical and its original "
                                         "values\n\rfrom the Chemical Database, select "
                                         "\"Database\"."));
        Label5.setCaption(QStringLiteral("If you wish to remove the current chemical and its "
                                         "values from\n\rthis simulation only, select "
                                         "\"Simulation\"."));
        cmdDBMess1.setCaption(QStringLiteral("Database"));
    }
    Label4.setCaption(QStringLiteral("If neither action is desired, select \"Cancel\" to "
                                     "return\n\r to the Chemical Properties form."));
    qb::setMousePointer(qb::MousePointer::Default);
}

void frmDBMessage::txtNewChemNm_Change() {
    txtNewChemNm.setBackColor(qb::sysWindowBackground);
}

void frmDBMessage::showConfirmation() {
    Unload();
    frmDatabaseOp& confirmation = qb::form<frmDatabaseOp>();
    // A confirmation whose Load could not read the stored row has ended the chain.
    if (!confirmation.isUnloaded()) {
        confirmation.ShowModal();
    }
}

void frmDBMessage::cmdDBMess1_Click() {
    if (cmdDBMess1.Caption() == QLatin1String("Change")) {
        prog().db.DBOpMode = QStringLiteral("CHANGE");
    } else if (cmdDBMess1.Caption() == QLatin1String("Database")) {
        prog().db.DBOpMode = QStringLiteral("DELETE_DB");
    }
    showConfirmation();
}

void frmDBMessage::cmdDBMess3_Click() {
    prog().db.DBOpMode = QStringLiteral("DELETE_SIM");
    showConfirmation();
}

void frmDBMessage::cmdDBMessCanc_Click() {
    endChemicalChain();
    Unload();
}

void frmDBMessage::cmdDBOpHelp_Click() {
    Label1.setBackColor(qb::titleStripGrey);
    prog().ui.HelpKey = prog().db.DBOpMode == QLatin1String("SAVE") ? QStringLiteral("DBMessS")
                                                                    : QStringLiteral("DBMessD");
    qb::form<frmHelpLarge>().ShowModal();
}

bool frmDBMessage::SearchDB() {
    qb::setMousePointer(qb::MousePointer::Hourglass);
    bool found = false;
    const qb::DbStatus searched =
        qb::searchName(qb::form<frmChemProp>().dbChemData, prog().db.ChemDBPath, ChemTable,
                       txtNewChemNm.Text(), found);
    prog().db.ChemFoundInDB = found ? FlagTrue : FlagFalse;
    qb::setMousePointer(qb::MousePointer::Default);
    if (!searched.ok()) {
        reportChemDatabaseFault(searched);
        return false;
    }
    return true;
}

void frmDBMessage::failRename(const QString& prompt, const QString& title) {
    txtNewChemNm.setBackColor(FailedFieldColour);
    prog().ui.MsgAnswer = QString::number(qb::MsgBox(prompt, qb::mbExclamation, title));
    txtNewChemNm.SetFocus();
}

void frmDBMessage::cmdDBMess2_Click() {
    MessageTexts& msg = prog().msg;
    msg.MsgPrompt =
        QStringLiteral("The New Chemical Name has not\r\nbeen completed.  Please enter.");
    msg.TitleNameIncomplete = QStringLiteral("Chemical Name Incomplete");
    msg.MsgNameInUse =
        QStringLiteral("This Chemical Name is already in use.\r\nPlease enter a different name.");
    msg.TitleNameInUse = QStringLiteral("Duplicate Chemical Name");
    if (txtNewChemNm.Text().isEmpty()) {
        failRename(msg.MsgPrompt, msg.TitleNameIncomplete);
        return;
    }
    if (!SearchDB()) {
        Unload();
        return;
    }
    if (prog().db.ChemFoundInDB == FlagTrue) {
        failRename(msg.MsgNameInUse, msg.TitleNameInUse);
        return;
    }
    prog().db.DBOpMode = QStringLiteral("ADD_R");
    prog().db.NewChemName = txtNewChemNm.Text();
    showConfirmation();
}

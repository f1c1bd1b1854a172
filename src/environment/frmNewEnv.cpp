/*
 * Runs the dialog for typing a new environment. It opens on the first tab page with the focus in
 * the name box. OK and Cancel are handled by the properties dialog's records object: OK passes it
 * the same name-then-values check as the properties dialog and an update step that copies the name
 * and every value box, as typed, into that dialog.
 */
#include "frmNewEnv.h"

#include "EnvRecords.h"
#include "frmEnvProp.h"

#include <FieldTable.h>
#include <MousePointer.h>
#include <ProgramState.h>
#include <TabOrder.h>
#include <WindowRegistry.h>
#include <frmHelpLarge.h>

frmNewEnv::frmNewEnv() : EnvPagesForm(QStringLiteral("frmNewEnv"), 8190, 6030) {
    qb::makeTitleStrip(Label1);
    for (qb::CommandButton* button : {&cmdEP_OK, &cmdEnvParmCanc, &cmdEP_Help}) {
        button->setBold(true);
    }
    cmdEP_OK.setDefault(true);
    cmdEnvParmCanc.setCancel(true);
    qb::setTabOrder({&txtNewEnv, &SSTab1, &cmdEP_OK, &cmdEnvParmCanc, &cmdEP_Help});

    connect(&txtNewEnv, &qb::TextBox::Change, this, &frmNewEnv::txtNewEnv_Change);
    connect(&cmdEP_OK, &qb::CommandButton::Click, this, &frmNewEnv::cmdEP_OK_Click);
    connect(&cmdEnvParmCanc, &qb::CommandButton::Click, this, &frmNewEnv::cmdEnvParmCanc_Click);
    connect(&cmdEP_Help, &qb::CommandButton::Click, this, &frmNewEnv::cmdEP_Help_Click);
}

void frmNewEnv::Form_Load() {
    qb::BusyPointer busy;
    setUnitCaptions(QStringLiteral("Concentration of Susp. Sed. in Water (g/m"),
                    QStringLiteral("/day)"));
    centre();
    // The first tab page is shown so the name box and its neighbours are visible when the focus
    // lands in the name.
    SSTab1.setTab(1);
    txtNewEnv.SetFocus();
}

void frmNewEnv::txtNewEnv_Change() {
    txtNewEnv.setBackColor(qb::sysWindowBackground);
}

void frmNewEnv::CheckFields() {
    if (txtNewEnv.Text().isEmpty()) {
        const MessageTexts& msg = prog().msg;
        failField(txtNewEnv, {msg.TitleIncomplete, msg.MsgIncomplete, false});
        return;
    }
    CheckValues();
}

void frmNewEnv::cmdEP_OK_Click() {
    // The records object runs CheckFields first and the update only if the check passes; this form
    // does not touch the database or the model.
    qb::form<frmEnvProp>().records().acceptNew(
        *this, [this] { CheckFields(); }, [this] { UpdateEnvProp(); });
}

void frmNewEnv::UpdateEnvProp() {
    frmEnvProp& properties = qb::form<frmEnvProp>();
    properties.cboEnvName.setText(txtNewEnv.Text());
    // The copy is text to text, so the properties dialog shows exactly what was typed, without
    // numeric reformatting.
    qb::copyFields(envValueFields(*this), envValueFields(properties));
}

void frmNewEnv::cmdEnvParmCanc_Click() {
    qb::form<frmEnvProp>().records().cancelNew(*this);
}

void frmNewEnv::cmdEP_Help_Click() {
    showHelp<frmHelpLarge>(Label1, QStringLiteral("NEWENV"));
}

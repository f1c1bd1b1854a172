#include "frmNewEnv.h"

#include "frmEnvProp.h"

#include <FieldTable.h>
#include <MousePointer.h>
#include <ProgramState.h>
#include <WindowRegistry.h>
#include <frmHelpLarge.h>

namespace {

// The order in which OK copies the values into the properties dialog.
template <class Window>
qb::FieldTable copyOrder(Window& window) {
    return {{window.Text5, QStringLiteral("A")},       {window.Text6, QStringLiteral("YW")},
            {window.Text8, QStringLiteral("YS")},      {window.Text10, QStringLiteral("YD")},
            {window.Text11, QStringLiteral("VFS_2")},  {window.Text12, QStringLiteral("CSP")},
            {window.Text1, QStringLiteral("FOCS")},    {window.Text2, QStringLiteral("FOCP")},
            {window.Text18, QStringLiteral("FOCM")},   {window.Text3, QStringLiteral("GDN")},
            {window.Text4, QStringLiteral("GRN")},     {window.Text7, QStringLiteral("GBN")},
            {window.Text9, QStringLiteral("LW")},      {window.Text13, QStringLiteral("LS")},
            {window.Text14, QStringLiteral("BW")},     {window.Text15, QStringLiteral("DEN(2)")},
            {window.Text16, QStringLiteral("DEN(3)")}, {window.Text17, QStringLiteral("DEN(4)")}};
}

} // namespace

frmNewEnv::frmNewEnv() : EnvPagesForm(QStringLiteral("frmNewEnv"), 8190, 6030) {
    qb::makeTitleStrip(Label1);
    for (qb::CommandButton* button : {&cmdEP_OK, &cmdEnvParmCanc, &cmdEP_Help}) {
        button->setBold(true);
    }
    cmdEP_OK.setDefault(true);
    cmdEnvParmCanc.setCancel(true);
    QWidget::setTabOrder(&txtNewEnv, &SSTab1);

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
    qb::form<frmEnvProp>().records().acceptNew(
        *this, [this] { CheckFields(); }, [this] { UpdateEnvProp(); });
}

void frmNewEnv::UpdateEnvProp() {
    frmEnvProp& properties = qb::form<frmEnvProp>();
    properties.cboEnvName.setText(txtNewEnv.Text());
    qb::copyFields(copyOrder(*this), copyOrder(properties));
}

void frmNewEnv::cmdEnvParmCanc_Click() {
    qb::form<frmEnvProp>().records().cancelNew(*this);
}

void frmNewEnv::cmdEP_Help_Click() {
    Label1.setBackColor(qb::titleStripGrey);
    prog().ui.HelpKey = QStringLiteral("NEWENV");
    qb::form<frmHelpLarge>().ShowModal();
}

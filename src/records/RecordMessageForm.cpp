/*
 * Offers the choices of the database chain between the property dialog's Save or Delete and the
 * confirmation dialog. Form_Load picks one of two layouts by whether the pending operation is
 * Save: the rename frame and second button for Save, the simulation frame and third button
 * otherwise. Each choice sets prog().db.DBOpMode, and showConfirmation unloads this dialog before
 * it shows the side's confirmation dialog, which reads that mode. Cancel ends the chain through
 * endRecordChain.
 */
#include "RecordMessageForm.h"

#include "PropertyRecords.h"
#include "RecordFault.h"

#include <FieldChecks.h>
#include <ModalSeam.h>
#include <MousePointer.h>
#include <ShowMessage.h>
#include <frmHelpLarge.h>

RecordMessageForm::RecordMessageForm(const QString& name, int clientWidthTwips,
                                     int clientHeightTwips, const RecordSide& side)
    : qb::Form(name, qb::FormStyle::Dialog, clientWidthTwips, clientHeightTwips), m_side(side) {}

void RecordMessageForm::attach(const Controls& controls) {
    m_controls = std::make_unique<Controls>(controls);
    const Controls& c = *m_controls;
    qb::makeTitleStrip(c.titleStrip);
    // The frames draw their own panel; their labels show it through.
    for (qb::Label* label : {&c.found, &c.firstChoice, &c.renameChoice, &c.newNameCaption,
                             &c.simulationChoice, &c.wayBack}) {
        label->setTransparent(true);
    }
    for (qb::Label* label :
         {&c.found, &c.firstChoice, &c.renameChoice, &c.simulationChoice, &c.wayBack}) {
        label->setAlignment(qb::alignCenter);
    }
    c.newName.setFontSize(9.75);
    for (qb::CommandButton* button :
         {&c.cmdDBMess1, &c.cmdDBMess2, &c.cmdDBMess3, &c.cmdDBMessCanc, &c.cmdDBOpHelp}) {
        button->setBold(true);
    }
    c.cmdDBMessCanc.setCancel(true);
    // Both frames start hidden; Form_Load shows the one the layout needs.
    c.renameFrame.setVisible(false);
    c.simulationFrame.setVisible(false);

    connect(&c.newName, &qb::TextBox::Change, this, &RecordMessageForm::newName_Change);
    connect(&c.cmdDBMess1, &qb::CommandButton::Click, this, &RecordMessageForm::cmdDBMess1_Click);
    connect(&c.cmdDBMess2, &qb::CommandButton::Click, this, &RecordMessageForm::cmdDBMess2_Click);
    connect(&c.cmdDBMess3, &qb::CommandButton::Click, this, &RecordMessageForm::cmdDBMess3_Click);
    connect(&c.cmdDBMessCanc, &qb::CommandButton::Click, this,
            &RecordMessageForm::cmdDBMessCanc_Click);
    connect(&c.cmdDBOpHelp, &qb::CommandButton::Click, this, &RecordMessageForm::cmdDBOpHelp_Click);
}

// The mode is read anew at each call, so Help uses the same layout Load chose.
bool RecordMessageForm::saveLayout() const {
    return prog().db.DBOpMode == DBOperation::Save;
}

void RecordMessageForm::Form_Load() {
    const Controls& c = *m_controls;
    centre();
    qb::BusyPointer busy;
    // Without its icon file the dialog shows an empty place and works on.
    (void)c.icon.loadPicture(QStringLiteral("\\Images\\W95Quest.ico"));
    // A new name left from an earlier rename is cleared, so only a rename accepted in this showing
    // sets one.
    prog().db.*m_side.newName = QString();
    const bool save = saveLayout();
    c.simulationFrame.setVisible(!save);
    c.renameFrame.setVisible(save);
    c.cmdDBMess2.setVisible(save);
    c.cmdDBMess3.setVisible(!save);
    const MessageLayoutTexts& texts = save ? m_side.saveLayout : m_side.deleteLayout;
    c.found.setCaption(texts.found);
    c.firstChoice.setCaption(texts.firstChoice);
    (save ? c.renameChoice : c.simulationChoice).setCaption(texts.otherChoice);
    c.cmdDBMess1.setCaption(texts.firstButton);
    c.wayBack.setCaption(texts.wayBack);
    c.cmdDBMess1.SetFocus();
}

void RecordMessageForm::newName_Change() {
    // Typing undoes the failed-field colour that refuseName set.
    m_controls->newName.setBackColor(qb::sysWindowBackground);
}

void RecordMessageForm::showConfirmation() {
    // Callers set DBOpMode first, because the confirmation dialog picks its texts and values by
    // it.
    Unload();
    qb::Form& confirmation = m_side.confirmationDialog();
    // A confirmation whose Load could not read the stored row has ended the chain.
    if (!confirmation.isUnloaded()) {
        confirmation.ShowModal();
    }
}

void RecordMessageForm::cmdDBMess1_Click() {
    const QString caption = m_controls->cmdDBMess1.Caption();
    // The operation is told by the button's caption; a caption that matches neither layout leaves
    // DBOpMode unchanged.
    if (caption == m_side.saveLayout.firstButton) {
        prog().db.DBOpMode = DBOperation::Change;
    } else if (caption == m_side.deleteLayout.firstButton) {
        prog().db.DBOpMode = DBOperation::DeleteFromDatabase;
    }
    showConfirmation();
}

void RecordMessageForm::cmdDBMess3_Click() {
    prog().db.DBOpMode = DBOperation::DeleteFromSimulation;
    showConfirmation();
}

void RecordMessageForm::cmdDBMessCanc_Click() {
    endRecordChain(m_side);
    Unload();
}

void RecordMessageForm::cmdDBOpHelp_Click() {
    showHelp<frmHelpLarge>(m_controls->titleStrip,
                           saveLayout() ? m_side.saveLayout.helpKey : m_side.deleteLayout.helpKey);
}

void RecordMessageForm::refuseName(const QString& prompt, const QString& title) {
    m_controls->newName.setBackColor(FailedFieldColour);
    showMessage(prompt, qb::mbExclamation, title);
    m_controls->newName.SetFocus();
}

// The rename check: a new name that no stored record carries, letter case ignored.
void RecordMessageForm::cmdDBMess2_Click() {
    MessageTexts& msg = prog().msg;
    // The side's rename texts go into the shared MessageTexts, and both refusals below take their
    // prompt and title from there.
    msg.MsgPrompt = m_side.rename.incompletePrompt;
    msg.TitleNameIncomplete = m_side.rename.incompleteTitle;
    msg.MsgNameInUse = m_side.rename.inUsePrompt;
    msg.TitleNameInUse = m_side.rename.inUseTitle;
    const QString name = m_controls->newName.Text();
    if (name.isEmpty()) {
        refuseName(msg.MsgPrompt, msg.TitleNameIncomplete);
        return;
    }
    bool found = false;
    // With Ambiguous::Stored, a name held in several other letter cases counts as stored and is
    // refused as in use. A failed search has already reported the fault and ended the chain, so
    // this dialog only unloads.
    if (!m_side.properties().search(name, found, PropertyRecords::Ambiguous::Stored)) {
        Unload();
        return;
    }
    if (found) {
        refuseName(msg.MsgNameInUse, msg.TitleNameInUse);
        return;
    }
    // The new name waits in prog().db for the confirmation dialog, which shows it and adds the
    // record under it.
    prog().db.DBOpMode = DBOperation::AddRenamed;
    prog().db.*m_side.newName = name;
    showConfirmation();
}

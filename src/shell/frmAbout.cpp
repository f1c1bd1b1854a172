/*
 * Builds the about window. The constructor fixes the fonts and makes four labels centred and
 * transparent. Each load fills in the description, the ownership and version lines from the shared
 * program info, the publications text and the maker text. New Features passes the help key to the
 * large viewer through shared state and shows it modally on top. Close unloads the window.
 */
#include "frmAbout.h"

#include "ProgramState.h"
#include "frmHelpLarge.h"

#include <MousePointer.h>
#include <WindowRegistry.h>

namespace {

// Lines are joined with CR LF. The tests compare the captions with these exact breaks.
const QString Break = QStringLiteral("\r\n");

QString publications() {
    return QStringLiteral("Based on the following publications:") + Break + Break +
           QStringLiteral("Fugacity capacities in air, water, organic and mineral matter,") +
           Break + QStringLiteral("and how a chemical partitions between these phases.") + Break +
           Break + QStringLiteral("Exchange of a chemical between surface water and bottom") +
           Break + QStringLiteral("sediment: deposition, resuspension, diffusion and burial.");
}

QString maker() {
    return QStringLiteral("Tarnwick") + Break + QStringLiteral("Environmental Modelling Software") +
           Break + QStringLiteral("Mill Lane, Riverside");
}

} // namespace

frmAbout::frmAbout() : Form(QStringLiteral("frmAbout"), qb::FormStyle::Dialog, 6405, 6585) {
    Label1.setFontSpec(qb::FontSpec{QStringLiteral("MS Sans Serif"), 24, true});
    Label3.setFontSpec(qb::FontSpec{QStringLiteral("MS Sans Serif"), 9.75, true});
    Command1.setFontSpec(qb::FontSpec{QStringLiteral("MS Sans Serif"), 9.75, true});
    for (qb::Label* label : {&Label3, &Label7, &Label4, &Label5}) {
        label->setAlignment(qb::alignCenter);
        label->setTransparent(true);
    }
    connect(&cmdNewFeat, &qb::CommandButton::Click, this, &frmAbout::cmdNewFeat_Click);
    connect(&Command1, &qb::CommandButton::Click, this, &frmAbout::Command1_Click);
}

void frmAbout::Form_Load() {
    // Opened under the main window's hourglass, which ends with this load.
    qb::BusyPointer busy;
    centre();
    // The icon is drawn by the program's own build; without it the window still works.
    (void)Image1.loadPicture(QStringLiteral("\\Images\\Qubd.ico"));
    Label3.setCaption(QStringLiteral("A Model to Calculate Chemical Behaviour in") + Break +
                      QStringLiteral("Sediment - Water Systems"));
    // Read at each load, so the program info must be set before the window opens.
    Label7.setCaption(prog().info.OwnerLine + Break + prog().info.VersionText);
    Label4.setCaption(publications());
    Label5.setCaption(maker());
}

void frmAbout::cmdNewFeat_Click() {
    qb::BusyPointer busy;
    // The viewer reads its key from shared state, so the key must be set before the viewer is
    // shown.
    prog().ui.HelpKey = QStringLiteral("NEWFEAT");
    // Restores the pointer before the modal call, which blocks until the viewer closes.
    busy.done();
    qb::form<frmHelpLarge>().ShowModal();
}

void frmAbout::Command1_Click() {
    // Unload destroys the window. The next opening rebuilds it and runs Form_Load again.
    Unload();
}

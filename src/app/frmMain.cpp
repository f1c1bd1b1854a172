/*
 * Runs the main window's workflow. The four input steps (Simulation ID, Chemical Properties,
 * Environmental Properties, Concentrations) open as modal dialogs. A confirmed step shows its
 * check mark and enables the next button through the Workflow callbacks stepConfirmed,
 * stepCancelled and moveFocusTo. Compute runs the model and, on success, leaves the output group
 * on so the parameter, result and diagram views can be opened. The workflow state lives only in
 * the controls (enabled buttons, visible marks), so New Simulation resets it by resetting them and
 * unloading the other windows by name. The constructor's setWorkflow is paired with leaveWorkflow
 * in the destructor.
 */
#include "frmMain.h"

#include "CalculateModel.h"
#include "ComputeFailure.h"
#include "MissingPictures.h"
#include "ModalSeam.h"
#include "MousePointer.h"
#include "ProgInitialize.h"
#include "ProgramFiles.h"
#include "ProgramState.h"
#include "ScreenLayout.h"
#include "ShowMessage.h"
#include "SimulationFile.h"
#include "SimulationState.h"
#include "SnapshotChemProp.h"
#include "SnapshotConc.h"
#include "SnapshotEnvProp.h"
#include "TabOrder.h"
#include "WholeFile.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmCalcs.h"
#include "frmChemParm.h"
#include "frmChemProp.h"
#include "frmConc.h"
#include "frmDiagram.h"
#include "frmEnvParm.h"
#include "frmEnvProp.h"
#include "frmHelpLarge.h"
#include "frmPrint.h"
#include "frmResults.h"
#include "frmSimID.h"

#include <QCoreApplication>
#include <array>
#include <limits>

frmMain::frmMain() : Form(QStringLiteral("frmMain"), qb::FormStyle::Main, 9435, 6225) {
    setCaption(QStringLiteral("Quellbed"));
    const qb::FontSpec groupFont{QStringLiteral("MS Sans Serif"), 12, true};
    fmInputs.setFontSpec(groupFont);
    fmOutpt.setFontSpec(groupFont);
    // Only the nine step and output buttons are bold; the calculation and tool buttons keep the
    // normal weight.
    for (qb::CommandButton* button : {&cmdUseID, &cmdChemP, &cmdEnvP, &cmdEmis, &cmdChemParm,
                                      &cmdEnvParm, &cmdResults, &cmdDiag, &cmdRunSm}) {
        button->setBold(true);
    }
    // Image4 is the check mark of the Concentrations step and stays hidden until that step is
    // confirmed.
    Image4.setVisible(false);

    // The workflow's order, so that the focus starts on Simulation ID.
    qb::setTabOrder({&cmdUseID, &cmdChemP, &cmdEnvP, &cmdEmis, &cmdRunSm, &cmdChemParm, &cmdEnvParm,
                     &cmdResults, &cmdDiag, &cmdCalcs, &cmdNewSm, &cmdPrint, &cmdFile, &cmdAbout,
                     &cmdHelp, &cmdQuit});

    using Button = qb::CommandButton;
    // Each button's Click goes to the handler of the same name; these connections are made once,
    // here.
    connect(&cmdUseID, &Button::Click, this, &frmMain::cmdUseID_Click);
    connect(&cmdChemP, &Button::Click, this, &frmMain::cmdChemP_Click);
    connect(&cmdEnvP, &Button::Click, this, &frmMain::cmdEnvP_Click);
    connect(&cmdEmis, &Button::Click, this, &frmMain::cmdEmis_Click);
    connect(&cmdRunSm, &Button::Click, this, &frmMain::cmdRunSm_Click);
    connect(&cmdChemParm, &Button::Click, this, &frmMain::cmdChemParm_Click);
    connect(&cmdEnvParm, &Button::Click, this, &frmMain::cmdEnvParm_Click);
    connect(&cmdResults, &Button::Click, this, &frmMain::cmdResults_Click);
    connect(&cmdDiag, &Button::Click, this, &frmMain::cmdDiag_Click);
    connect(&cmdCalcs, &Button::Click, this, &frmMain::cmdCalcs_Click);
    connect(&cmdNewSm, &Button::Click, this, &frmMain::cmdNewSm_Click);
    connect(&cmdPrint, &Button::Click, this, &frmMain::cmdPrint_Click);
    connect(&cmdFile, &Button::Click, this, &frmMain::cmdFile_Click);
    connect(&cmdAbout, &Button::Click, this, &frmMain::cmdAbout_Click);
    connect(&cmdHelp, &Button::Click, this, &frmMain::cmdHelp_Click);
    connect(&cmdQuit, &Button::Click, this, &frmMain::cmdQuit_Click);
    // Makes this window the workflow that step dialogs report to; the destructor's leaveWorkflow
    // must stay paired with it.
    setWorkflow(*this);
}

frmMain::~frmMain() {
    leaveWorkflow(*this);
}

// Loaded by the splash window's timer, under the splash's hourglass, which lasts until this
// window is on the screen.
void frmMain::Form_Load() {
    // The window is pinned to the top-left corner; SetScreenLayout below moves only the groups
    // inside it.
    setTop(0);
    setLeft(0);
    QStringList missing;
    // Collects the error text of each picture that fails to load instead of stopping at the first
    // one.
    const auto note = [&missing](const qb::Status& status) {
        if (!status.ok()) {
            missing.append(status.errorText());
        }
    };
    // Every picture is tried even after one fails, so the single report at the end lists all that
    // are missing.
    note(setIconFile(QStringLiteral("\\Images\\Qubd.ico")));
    note(Image1.loadPicture(QStringLiteral("\\Images\\Point.ico")));
    note(Image2.loadPicture(QStringLiteral("\\Images\\Check.ico")));
    note(Image3.loadPicture(QStringLiteral("\\Images\\Check.ico")));
    note(Image4.loadPicture(QStringLiteral("\\Images\\check.ico")));
    note(Image6.loadPicture(QStringLiteral("\\Images\\Check.ico")));
    reportMissingPictures(missing);
    SetScreenLayout();
    // A fresh window allows only Simulation ID; the later steps, Compute and the output group wait
    // for confirmations.
    cmdChemP.setEnabled(false);
    cmdEmis.setEnabled(false);
    cmdEnvP.setEnabled(false);
    switchOutputGroup(false);
    cmdRunSm.setEnabled(false);
    // The pointer mark shows at Simulation ID and the step check marks are hidden; Image4 was
    // already hidden by the constructor.
    Image1.setVisible(true);
    Image2.setVisible(false);
    Image3.setVisible(false);
    Image6.setVisible(false);
    // First in the tab order; set here too for a window shown before it is activated.
    cmdUseID.SetFocus();
    ProgInitialize();
}

// Maps a step, by its position, to its check mark and the button of the following step.
// SimulationId gives Image6 and cmdChemP, and the fourth step gives Image4 and cmdRunSm. at()
// throws std::out_of_range for any value past the fourth.
frmMain::StepControls frmMain::controlsOf(WorkflowStep step) {
    // In the order of the steps.
    const std::array<StepControls, 4> steps = {
        {{Image6, cmdChemP}, {Image2, cmdEnvP}, {Image3, cmdEmis}, {Image4, cmdRunSm}}};
    return steps.at(static_cast<std::size_t>(step));
}

void frmMain::stepConfirmed(WorkflowStep step) {
    const StepControls controls = controlsOf(step);
    // Image6 lies exactly over Image1, so confirming the ID swaps the pointer mark for the check
    // mark.
    if (step == WorkflowStep::SimulationId) {
        Image1.setVisible(false); // the check mark takes the pointer mark's place
    }
    controls.mark.setVisible(true);
    controls.next.setEnabled(true);
    controls.next.SetFocus();
}

// Focus moves on only for a step that was confirmed before; cancelling a step never confirmed
// leaves the focus where it was.
void frmMain::stepCancelled(WorkflowStep step) {
    const StepControls controls = controlsOf(step);
    if (controls.mark.Visible()) {
        controls.next.SetFocus();
    }
}

// Each WorkflowButton value indexes this array by position; a value of 5 or more makes at() throw.
void frmMain::moveFocusTo(WorkflowButton button) {
    // In the order of the focus chain.
    const std::array<qb::CommandButton*, 5> buttons = {&cmdEnvParm, &cmdResults, &cmdDiag,
                                                       &cmdCalcs, &cmdFile};
    buttons.at(static_cast<std::size_t>(button))->SetFocus();
}

void frmMain::SetScreenLayout() {
    // With no places for this screen size, every group keeps its design position.
    const std::optional<GroupPlaces> places = screenLayoutFor(GetScreenSize());
    if (!places) {
        return;
    }
    // The i-th place goes to the i-th group, so this order must match the order of the places.
    // Each coordinate is converted from twips to pixels on its own.
    const std::array<QWidget*, 6> groups = {&fmInputs, &cmdRunSm, &fmOutpt,
                                            &fmCalc,   &Frame3,   &Frame2};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const QPoint& place = places->at(i);
        groups.at(i)->move(qb::twipsToPixels(place.x()), qb::twipsToPixels(place.y()));
    }
}

void frmMain::switchOutputGroup(bool on) {
    // cmdCalcs and the program tools are outside this group, so they stay usable in every workflow
    // state.
    for (QWidget* control :
         std::initializer_list<QWidget*>{&fmOutpt, &cmdChemParm, &cmdEnvParm, &cmdResults, &cmdDiag,
                                         &Frame3, &cmdPrint, &cmdNewSm, &cmdFile}) {
        control->setEnabled(on);
    }
}

// The output group goes off before the dialog opens. A first visit to a step takes no snapshot,
// because its mark is still hidden. busy.done() ends the hourglass before the modal dialog rather
// than at scope end.
template <class Dialog>
void frmMain::openInputStep(const qb::Image& mark, void (&snapshot)()) {
    qb::BusyPointer busy;
    switchOutputGroup(false);
    if (mark.Visible()) {
        prog().ui.SnapshotPending = FlagTrue;
        snapshot();
    }
    busy.done();
    qb::form<Dialog>().ShowModal();
}

void frmMain::endProgram() {
    qb::WindowRegistry::unloadAll();
    QCoreApplication::quit();
}

// Unlike Quit, the close box asks nothing before ending.
void frmMain::Form_CloseBox() {
    endProgram();
}

void frmMain::cmdUseID_Click() {
    qb::BusyPointer busy;
    switchOutputGroup(false);
    busy.done();
    // The ID dialog is filled from the simulation state each time before it is shown.
    qb::form<frmSimID>().txtUseNm.setText(sim().identity.SimulationID);
    qb::form<frmSimID>().txtComments.setText(sim().identity.SimComments);
    qb::form<frmSimID>().ShowModal();
}

void frmMain::cmdChemP_Click() {
    // Each input button passes its own step's check mark: Image2 for chemicals, Image3 for
    // environment and Image4 for concentrations.
    openInputStep<frmChemProp>(Image2, SnapshotChemProp);
}

void frmMain::cmdEnvP_Click() {
    openInputStep<frmEnvProp>(Image3, SnapshotEnvProp);
}

void frmMain::cmdEmis_Click() {
    openInputStep<frmConc>(Image4, SnapshotConc);
}

// The output group is switched on before the run and off again on failure, so it stays on only
// after a successful run. On failure the hourglass ends before the message box and focus returns
// to Compute; on success focus moves to the first output view.
void frmMain::cmdRunSm_Click() {
    qb::BusyPointer busy;
    switchOutputGroup(true);
    const ModelResult result = CalculateModel();
    if (!result.ok()) {
        // No output may be opened on the results of a failed run.
        switchOutputGroup(false);
        busy.done();
        const ComputeFailureMessage message = computeFailureMessage(result);
        showMessage(message.prompt, prog().msg.MsgStyle.toInt(), message.title);
        cmdRunSm.SetFocus();
        return;
    }
    cmdChemParm.SetFocus();
}

namespace {

// An output view is created on each opening; its Load builds it from the state and its OK
// destroys it.
template <class View>
void openOutputView() {
    // busy.done() is never called, so the hourglass guard lasts until it is destroyed at the end
    // of the function, after ShowModal returns.
    qb::BusyPointer busy;
    qb::form<View>().ShowModal();
}

} // namespace

void frmMain::cmdChemParm_Click() {
    openOutputView<frmChemParm>();
}

void frmMain::cmdEnvParm_Click() {
    openOutputView<frmEnvParm>();
}

void frmMain::cmdResults_Click() {
    openOutputView<frmResults>();
}

void frmMain::cmdDiag_Click() {
    openOutputView<frmDiagram>();
}

void frmMain::cmdCalcs_Click() {
    qb::form<frmCalcs>().ShowModal();
}

// The answer comes back through prog().ui.MsgAnswer, not as a return value. OK resets everything,
// Cancel moves focus to Print, and any other answer changes nothing.
void frmMain::cmdNewSm_Click() {
    MessageTexts& msg = prog().msg;
    msg.MsgPrompt = QStringLiteral("\"New Simulation\" results in all program \r\n"
                                   "forms resetting to their defaults values\r\n"
                                   "in order to begin a New Simulation\r\n"
                                   "Select \"OK\" to Proceed.");
    showMessage(msg.MsgPrompt, qb::mbQuestion + qb::mbOKCancel, QStringLiteral(" New Simulation "));
    const int answer = prog().ui.MsgAnswer.toInt();
    if (answer == qb::mbOK) {
        qb::BusyPointer busy;
        cmdUseID.setEnabled(true);
        cmdChemP.setEnabled(false);
        cmdEmis.setEnabled(false);
        cmdEnvP.setEnabled(false);
        // Only the ID and comments are cleared here; the other inputs go back to their defaults by
        // unloading their windows below.
        sim().identity.SimulationID = QString();
        sim().identity.SimComments = QString();
        switchOutputGroup(false);
        cmdRunSm.setEnabled(false);
        Image1.setVisible(true);
        for (qb::Image* mark : {&Image2, &Image3, &Image4, &Image6}) {
            mark->setVisible(false);
        }
        // By name: the main window knows the windows of the other subsystems only so.
        for (const char* name : {"frmSimID", "frmChemProp", "frmEnvProp", "frmConc", "frmChemParm",
                                 "frmEnvParm", "frmResults", "frmDiagram", "frmPrint"}) {
            qb::WindowRegistry::unloadByName(QString::fromLatin1(name));
        }
        cmdUseID.SetFocus();
    } else if (answer == qb::mbCancel) {
        cmdPrint.SetFocus();
    }
}

// The date box is checked and the first print option selected on every opening, whatever was
// chosen last time.
void frmMain::cmdPrint_Click() {
    qb::BusyPointer busy;
    frmPrint& dialog = qb::form<frmPrint>(); // the first access loads it
    dialog.Text2.setText(sim().identity.SimulationID);
    dialog.Text1.setText(sim().identity.SimComments);
    dialog.chkDate.setValue(1);
    dialog.OptPrint(0).setValue(true);
    busy.done();
    dialog.ShowModal();
}

// The proposed name carries the file count: with SimFileNo at 3 it offers Sim3.csv, and after a
// successful save the next offer is Sim4.csv.
void frmMain::cmdFile_Click() {
    CommonDialog.setDefaultExt(QStringLiteral("csv"));
    CommonDialog.setDialogTitle(QStringLiteral("Save Simulation Data"));
    CommonDialog.setFilter(QStringLiteral("CSV (*.csv)|*.csv"));
    CommonDialog.setFilterIndex(2);
    CommonDialog.setFlags(qb::fileOverwritePrompt + qb::fileHideReadOnly + qb::filePathMustExist);
    CommonDialog.setInitDir(qb::programFolder());
    CommonDialog.setFileName(QStringLiteral("Sim") + QString::number(prog().ui.SimFileNo) +
                             QStringLiteral(".csv"));
    // With CancelError set, a cancel comes back as a failed status, which the next line treats as
    // a silent return.
    CommonDialog.setCancelError(true);
    if (!CommonDialog.ShowSave().ok()) {
        return; // the user cancelled: nothing to say
    }
    const QString FileName = CommonDialog.FileName();
    if (FileName.isEmpty()) {
        return;
    }
    // A failed save returns before the count is advanced, so the same name is offered again next
    // time.
    if (!SaveFile(FileName).ok()) {
        showMessage(
            QStringLiteral("The simulation could not be saved as\r\n") + FileName +
                QStringLiteral("\r\n\r\nCheck that the folder can be written to and that the disk "
                               "has room, then save again."),
            qb::mbExclamation, QStringLiteral("Save Simulation Data"));
        return;
    }
    // A save with replaced characters still counts as done: the warning is shown and the count
    // still goes on.
    if (const QStringList replaced = cellsWithReplacedCharacters(sim()); !replaced.isEmpty()) {
        showMessage(replaced.join(QStringLiteral(", ")) +
                        QStringLiteral(": characters that the file's code page cannot hold were "
                                       "written as \"?\""),
                    qb::mbExclamation, QStringLiteral("Save Simulation Data"));
    }
    // The 16-bit count stops at its largest value; the focus then stays.
    if (prog().ui.SimFileNo == std::numeric_limits<std::int16_t>::max()) {
        // At 32767 the count stays, so every later save offers Sim32767.csv again.
        return;
    }
    ++prog().ui.SimFileNo;
    cmdAbout.SetFocus();
}

// The whole file's bytes are built in memory with the current date and time texts, then written in
// one call.
qb::Status frmMain::SaveFile(const QString& FileName) {
    qb::BusyPointer busy;
    return qb::writeWholeFile(FileName,
                              simulationFileBytes(sim(), prog(), qb::currentDateTimeTexts()));
}

void frmMain::cmdAbout_Click() {
    qb::BusyPointer busy;
    qb::form<frmAbout>().ShowModal();
}

void frmMain::cmdHelp_Click() {
    qb::BusyPointer busy;
    // The key is set before the help window opens, on every click.
    prog().ui.HelpKey = QStringLiteral("MAIN");
    qb::form<frmHelpLarge>().ShowModal();
}

void frmMain::cmdQuit_Click() {
    showMessage(QStringLiteral(" Do you wish to exit the Quellbed program? "),
                qb::mbQuestion + qb::mbOKCancel, QStringLiteral("Program Exit"));
    // Only OK ends the program; any other answer leaves everything as it was.
    if (prog().ui.MsgAnswer.toInt() == qb::mbOK) {
        endProgram();
    }
}

#pragma once

#include "CommandButton.h"
#include "CommonDialog.h"
#include "Form.h"
#include "Frame.h"
#include "Image.h"
#include "Workflow.h"

// The program's working window: the input steps, Compute, the output views and the tools.
// The workflow state lives in its controls: enabled buttons, visible marks, the output group.
// It is the workflow that the windows it opens move when they close.
class frmMain : public qb::Form, public Workflow {
    Q_OBJECT
public:
    frmMain();
    ~frmMain() override;

    qb::Frame fmInputs{
        this, QStringLiteral("fmInputs"), {120, 360, 3015, 5175}, QStringLiteral("MODEL INPUT")};
    qb::CommandButton cmdUseID{&fmInputs,
                               QStringLiteral("cmdUseID"),
                               {840, 720, 1935, 495},
                               QStringLiteral("Simulation ID")};
    qb::CommandButton cmdChemP{&fmInputs,
                               QStringLiteral("cmdChemP"),
                               {840, 1920, 1935, 495},
                               QStringLiteral("Chemical Properties")};
    qb::CommandButton cmdEnvP{&fmInputs,
                              QStringLiteral("cmdEnvP"),
                              {840, 3120, 1935, 495},
                              QStringLiteral("Environmental Properties")};
    qb::CommandButton cmdEmis{&fmInputs,
                              QStringLiteral("cmdEmis"),
                              {840, 4200, 1935, 495},
                              QStringLiteral("Concentrations")};
    // The pointer mark, and the check marks of the four steps (Image6 in Image1's place).
    qb::Image Image1{&fmInputs, QStringLiteral("Image1"), {120, 720, 480, 480}};
    qb::Image Image6{&fmInputs, QStringLiteral("Image6"), {120, 720, 480, 480}};
    qb::Image Image2{&fmInputs, QStringLiteral("Image2"), {120, 1920, 480, 480}};
    qb::Image Image3{&fmInputs, QStringLiteral("Image3"), {120, 3120, 480, 480}};
    qb::Image Image4{&fmInputs, QStringLiteral("Image4"), {120, 4200, 480, 480}};

    qb::CommandButton cmdRunSm{this,
                               QStringLiteral("cmdRunSm"),
                               {3240, 2520, 975, 615},
                               QStringLiteral("Compute       -->")};

    qb::Frame fmOutpt{
        this, QStringLiteral("fmOutpt"), {4320, 360, 2895, 5175}, QStringLiteral("MODEL OUTPUT")};
    qb::CommandButton cmdChemParm{&fmOutpt,
                                  QStringLiteral("cmdChemParm"),
                                  {480, 720, 1935, 495},
                                  QStringLiteral("Chemical Parameters")};
    qb::CommandButton cmdEnvParm{&fmOutpt,
                                 QStringLiteral("cmdEnvParm"),
                                 {480, 1920, 1935, 495},
                                 QStringLiteral("Environmental Parameters")};
    qb::CommandButton cmdResults{
        &fmOutpt, QStringLiteral("cmdResults"), {480, 3120, 1935, 495}, QStringLiteral("Results")};
    qb::CommandButton cmdDiag{
        &fmOutpt, QStringLiteral("cmdDiag"), {480, 4200, 1935, 495}, QStringLiteral("Diagram")};

    qb::Frame fmCalc{
        this, QStringLiteral("fmCalc"), {7440, 480, 1815, 1005}, QStringLiteral("Calculations")};
    qb::CommandButton cmdCalcs{
        &fmCalc, QStringLiteral("cmdCalcs"), {240, 360, 1335, 375}, QStringLiteral("&Display")};

    qb::Frame Frame3{this,
                     QStringLiteral("Frame3"),
                     {7440, 1560, 1815, 1935},
                     QStringLiteral("Simulation Tools")};
    qb::CommandButton cmdNewSm{&Frame3,
                               QStringLiteral("cmdNewSm"),
                               {240, 360, 1335, 375},
                               QStringLiteral("&New Simulation")};
    qb::CommandButton cmdPrint{&Frame3,
                               QStringLiteral("cmdPrint"),
                               {240, 840, 1335, 375},
                               QStringLiteral("&Print Simulation")};
    qb::CommandButton cmdFile{&Frame3,
                              QStringLiteral("cmdFile"),
                              {240, 1320, 1335, 375},
                              QStringLiteral("&Save To File")};

    qb::Frame Frame2{
        this, QStringLiteral("Frame2"), {7440, 3600, 1815, 1935}, QStringLiteral("Program Tools")};
    qb::CommandButton cmdAbout{
        &Frame2, QStringLiteral("cmdAbout"), {240, 360, 1335, 375}, QStringLiteral("&About...")};
    qb::CommandButton cmdHelp{
        &Frame2, QStringLiteral("cmdHelp"), {240, 840, 1335, 375}, QStringLiteral("&Help")};
    qb::CommandButton cmdQuit{
        &Frame2, QStringLiteral("cmdQuit"), {240, 1320, 1335, 375}, QStringLiteral("&Quit")};

    // The save-file dialog of Save To File.
    qb::CommonDialog CommonDialog;

    void stepConfirmed(WorkflowStep step) override;
    void stepCancelled(WorkflowStep step) override;
    void moveFocusTo(WorkflowButton button) override;

protected:
    void Form_Load() override;
    // The close box ends the program without a question.
    void Form_CloseBox() override;

private:
    // A step's check mark and the button of the step after it.
    struct StepControls {
        qb::Image& mark;
        qb::CommandButton& next;
    };
    StepControls controlsOf(WorkflowStep step);

    void SetScreenLayout();
    // fmOutpt, its four buttons and the simulation tools, always together and in this order.
    void switchOutputGroup(bool on);
    // Opens an input step's dialog with the output group off; a step confirmed before (its
    // mark visible) sets SnapshotPending and takes its snapshot first.
    template <class Dialog>
    void openInputStep(const qb::Image& mark, void (&snapshot)());
    // Destroys every window, hidden ones included, and ends the event loop.
    void endProgram();

    void cmdUseID_Click();
    void cmdChemP_Click();
    void cmdEnvP_Click();
    void cmdEmis_Click();
    void cmdRunSm_Click();
    void cmdChemParm_Click();
    void cmdEnvParm_Click();
    void cmdResults_Click();
    void cmdDiag_Click();
    void cmdCalcs_Click();
    void cmdNewSm_Click();
    void cmdPrint_Click();
    void cmdFile_Click();
    // Writes the whole simulation as CSV to that full path; the file is complete or untouched.
    [[nodiscard]] qb::Status SaveFile(const QString& FileName);
    void cmdAbout_Click();
    void cmdHelp_Click();
    void cmdQuit_Click();
};
